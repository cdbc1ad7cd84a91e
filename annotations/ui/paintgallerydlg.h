#pragma once
// The gallery dialog behind Paint > Gallery: the entries by name, a preview
// of the selected one, Delete, and Insert into the active space of the
// view's document. What it does is CPaintGalleryDlgModel's.

#include <QDialog>
#include <QWidget>

#include "annotations/paintgallerydlgmodel.h"

class CPaintGallery;
class QListWidget;
class QPushButton;

class CPaintGalleryDlg : public QDialog {
  Q_OBJECT
 public:
  CPaintGalleryDlg(CPaintGallery& gallery, CQuantoraDoc* document, IPaintView* view,
                   QWidget* parent = nullptr);

  CPaintGalleryDlgModel& List() { return m_list; }

 private:
  void Reload();
  void OnSelectionChanged();
  void OnDelete();
  void OnInsert();

  CPaintGalleryDlgModel m_list;
  QListWidget* m_names;
  QWidget* m_preview;
  QPushButton* m_insert;
  QPushButton* m_delete;
};
