#pragma once
// The cost defaults of new projects, over CCeilingCostPropModel. The last step of
// the first-start wizard.

#include "settings/ceilingcostpropmodel.h"
#include "settings/ui/optionpage.h"

class QLineEdit;

class CCeilingCostProp : public COptionPage {
  Q_OBJECT

 public:
  explicit CCeilingCostProp(CCostBlock* costs = nullptr, QWidget* parent = nullptr);
  CCeilingCostPropModel& Model() { return m_model; }

  void OnInitPage() override;
  bool OnSetActive() override;
  bool OnKillActive() override;
  void OnOK() override;
  bool OnWizardFinish() override;

 private:
  CCeilingCostPropModel m_model;
  QLineEdit* m_waste;
  QLineEdit* m_atticStock;
  QLineEdit* m_carpenter;
  QLineEdit* m_foreman;
  QLineEdit* m_nonSkilled;
  QLineEdit* m_overheadLabour;
  QLineEdit* m_overheadMaterial;
  QLineEdit* m_profit;
};
