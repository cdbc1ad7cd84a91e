#pragma once
// The gallery dialog behind Paint > Gallery: the entries by name, a preview
// of the selected one, Delete, and Insert into the active space of the
// view's document. What it does is CPaintGalleryList's.

#include <QDialog>
#include <QWidget>

#include "annotations/paintgallerylist.h"

class CPaintGallery;
class QListWidget;
class QPushButton;

class CPaintGalleryDlg : public QDialog {
  Q_OBJECT
 public:
  CPaintGalleryDlg(CPaintGallery& gallery, CQuantoraDoc* document, IPaintView* view,
                   QWidget* parent = nullptr);

  CPaintGalleryList& List() { return m_list; }

 private:
  void Reload();
  void OnSelectionChanged();
  void OnDelete();
  void OnInsert();

  CPaintGalleryList m_list;
  QListWidget* m_names;
  QWidget* m_preview;
  QPushButton* m_insert;
  QPushButton* m_delete;
};
