#pragma once
// The General option page: display unit, drawing step, results-grid font and
// the start-up switches, over CGeneralPropModel.

#include "settings/generalpropmodel.h"
#include "settings/ui/optionpage.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

class CGeneralProp : public COptionPage {
  Q_OBJECT

 public:
  explicit CGeneralProp(CGeneralSettings* settings, QWidget* parent = nullptr);

  // Switches to unit code `unit` as a click on its button does (the Regional
  // Settings page calls it when the language changes).
  void SetUnits(int unit);
  CGeneralPropModel& Model() { return m_model; }

  void OnInitPage() override;
  bool OnKillActive() override;
  void OnOK() override;

 private:
  void Load();
  // Reads the fields into the model; false after a message.
  bool ReadControls();
  void OnUnitClicked(int unit);
  void OnChangeFont();

  CGeneralPropModel m_model;
  QButtonGroup* m_unitButtons;
  QLineEdit* m_stepX;
  QLineEdit* m_stepY;
  QCheckBox* m_hideStartUpMenu;
  QCheckBox* m_noWizardAssistant;
  QCheckBox* m_autoDimLines;
  QLabel* m_gridFont;
  int m_pendingUnit = -1;
};
