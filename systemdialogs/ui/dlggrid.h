#pragma once
// The "Grid & Panels" dialog: a thin form over CDlgGridModel. It shows the
// model's members, lists, captions and enabling, and forwards the user's
// acts to the model's handlers.

#include <QDialog>
#include <QHash>

#include "systemdialogs/dlggridmodel.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class CModulePreview;

class CDlgGrid : public QDialog {
  Q_OBJECT
 public:
  CDlgGrid(CQuantoraDoc* document, int guideSpecMode, QWidget* parent = nullptr);
  ~CDlgGrid() override;

  // Runs the dialog: 1 (OK) after a successful apply, 2 after Cancel, 0
  // when the market offers no ceiling system (the dialog is not shown).
  int DoModal();
  // Fills the model and the widgets; FALSE when the dialog must end with 0.
  bool Initialise();

  CDlgGridModel& Model() { return m_model; }

  void accept() override;

  // An edge-detail picture of our own, drawn for a bitmap id of the table.
  static QPixmap EdgeDetailPicture(int pictureId, const QSize& size);

 private slots:
  void OnGuideSpec();

 private:
  void BuildWidgets();
  QGroupBox* BuildPanelTypeGroup();
  QGroupBox* BuildUnitGroup();
  QGroupBox* BuildEdgeDetailGroup();
  QGroupBox* BuildModuleSizeGroup();
  void BuildAreaAndPlenum();
  void BuildHangersGroup();
  void BuildChannelsGroup();
  void BuildBorderGroup();
  QHBoxLayout* BuildGridAngleRow();
  QGroupBox* BuildPreviewGroup();
  QDialogButtonBox* BuildButtons();
  void ConnectChoices();
  void SetTabOrder();
  // Model -> widgets; the edits keep what the user typed unless `edits`.
  void Refresh(bool edits);
  // The edits -> model; FALSE (after a message, with the focus on the
  // edit) when one does not hold a number in its range.
  bool ReadEdits();
  QLineEdit* AddEdit(int id, const QString& name, float* member);
  void TakeFocusRequest();

  CDlgGridModel m_model;
  bool m_refreshing = false;
  QHash<QLineEdit*, float*> m_floatEdits;
  QRadioButton* m_tile = nullptr;
  QRadioButton* m_planks = nullptr;
  QRadioButton* m_metric = nullptr;
  QRadioButton* m_imperial = nullptr;
  QRadioButton* m_nextToConnection = nullptr;
  QRadioButton* m_evenly = nullptr;
  QComboBox* m_typeList = nullptr;
  QComboBox* m_moduleList = nullptr;
  QCheckBox* m_custom = nullptr;
  QLineEdit* m_customWidth = nullptr;
  QLineEdit* m_customLength = nullptr;
  QLineEdit* m_angle = nullptr;
  QLineEdit* m_area = nullptr;
  QLineEdit* m_channelMaxBorder = nullptr;
  QLineEdit* m_channelDistance = nullptr;
  QLineEdit* m_hangerDistance = nullptr;
  QLineEdit* m_maxToWall = nullptr;
  QLineEdit* m_plenum = nullptr;
  QLineEdit* m_borderX = nullptr;
  QLineEdit* m_borderY = nullptr;
  QGroupBox* m_areaGroup = nullptr;
  QGroupBox* m_plenumGroup = nullptr;
  QGroupBox* m_hangersGroup = nullptr;
  QGroupBox* m_primaryGroup = nullptr;
  QGroupBox* m_borderGroup = nullptr;
  QLabel* m_picture = nullptr;
  CModulePreview* m_preview = nullptr;
  QPushButton* m_guideSpec = nullptr;
};
