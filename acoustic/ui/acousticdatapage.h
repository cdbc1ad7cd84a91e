/*
 * Declares the Data Window page, which holds only widget pointers and edits the
 * CAcousticSheetModel it references. Refresh redraws every widget from that model, and ApplyHeight
 * pushes the typed height into it.
 */
#pragma once
// The Data Window of the acoustic sheet: rooms, surfaces, materials, heights and times.

#include <QWidget>

#include "acoustic/acousticsheetmodel.h"
#include "platform/ui/propertypage.h"

class QLineEdit;
class QLabel;
class QTreeWidget;
class QTableWidget;
class CReverberationPanel;

class CAcousticDataPage : public CPropertyPage {
  Q_OBJECT
 public:
  explicit CAcousticDataPage(CAcousticSheetModel& model);
  void OnInitPage() override;
  bool OnSetActive() override;
  bool OnKillActive() override;
  void Refresh();

 private:
  bool ApplyHeight();

  CAcousticSheetModel& m_model;
  QTreeWidget* m_tree = nullptr;
  QLineEdit* m_height = nullptr;
  QLabel* m_volume = nullptr;
  CReverberationPanel* m_reverb = nullptr;
  QTableWidget* m_rows = nullptr;
  QWidget* m_preview = nullptr;
};
