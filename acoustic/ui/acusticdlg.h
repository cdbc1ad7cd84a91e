/*
 * Declares the Data Window page, a property page that keeps a reference to the sheet model and
 * owns its own CAcusticDlgModel. The private Build helpers return the layouts and groups of the
 * page. Public commands for the basic and treatment lists sit beside the accessors for the three
 * tree widgets.
 */
#pragma once
// The Data Window of the acoustic sheet: the structure tree, the room's
// height, type and volume, the basic material with its doors and windows,
// the treatments or objects, and the times, over CAcusticDlgModel.

#include <QWidget>
#include <memory>

#include "acoustic/acousticsheetmodel.h"
#include "acoustic/acusticdlgmodel.h"
#include "platform/ui/propertypage.h"

// Only pointers to these classes are held here, so forward declarations are enough and the widget
// headers stay out of this header.
class CReverberationPanel;
class CSXButton;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

class CAcusticDlg : public CPropertyPage {
  Q_OBJECT
 public:
  explicit CAcusticDlg(CAcousticSheetModel& model);
  ~CAcusticDlg() override;
  void OnInitPage() override;
  bool OnSetActive() override;
  bool OnKillActive() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Refresh();

  // Dereferences m_window, so it may be called only while m_window holds a model.
  CAcusticDlgModel& Window() { return *m_window; }
  QTreeWidget* Tree() const { return m_tree; }
  QTreeWidget* BasicList() const { return m_basicList; }
  QTreeWidget* TreatmentList() const { return m_treatmentList; }

  // The commands of the two lists (also run by their buttons).
  void OnAddBasicMaterial();
  void OnEditBasicList();
  void OnAddOpening(bool window);
  void OnRemoveOpening();
  void OnAddTreatment();
  void OnEditTreatment();
  void OnRemoveTreatment();
  void OnClearAllSelections();

 private:
  QVBoxLayout* BuildStructureColumn();
  QHBoxLayout* BuildPictureAndTimes();
  QGroupBox* BuildBasicSurfaceGroup();
  QGroupBox* BuildTreatmentGroup();
  void ConnectWidgets();
  void BuildTree();
  void SelectItem(QTreeWidgetItem* item);
  void UpdateImages();
  void FillLists();
  void UpdateEnabling();
  void AfterChange();
  bool ApplyHeight();
  int BasicRow() const;
  int TreatmentRow() const;

  // A reference, so the sheet model must outlive the page.
  CAcousticSheetModel& m_model;
  // The page owns this model, and it is destroyed with the page.
  std::unique_ptr<CAcusticDlgModel> m_window;
  // Every widget pointer below starts as null and stays null until the page's build helpers set
  // it, so no method may use one before then.
  QTreeWidget* m_tree = nullptr;
  QLineEdit* m_height = nullptr;
  QLineEdit* m_volume = nullptr;
  QPushButton* m_clearAll = nullptr;
  QWidget* m_preview = nullptr;
  QComboBox* m_type = nullptr;
  QLabel* m_range = nullptr;
  CReverberationPanel* m_reverb = nullptr;
  CSXButton* m_addBasic = nullptr;
  CSXButton* m_editBasic = nullptr;
  CSXButton* m_addWindow = nullptr;
  CSXButton* m_door = nullptr;
  CSXButton* m_removeOpening = nullptr;
  QLabel* m_fullArea = nullptr;
  QTreeWidget* m_basicList = nullptr;
  QGroupBox* m_treatmentGroup = nullptr;
  CSXButton* m_addTreatment = nullptr;
  CSXButton* m_editTreatment = nullptr;
  CSXButton* m_removeTreatment = nullptr;
  QTreeWidget* m_treatmentList = nullptr;
};
