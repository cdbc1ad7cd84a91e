#pragma once
// The cost defaults of new projects (waste, attic stock, labour rates,
// overheads, profit), kept in the profile. Also the last step of the
// first-start wizard.

struct CCostBlock;

class CCeilingCostPropModel {
 public:
  // The cost block is not used; it is null in the first-start wizard.
  explicit CCeilingCostPropModel(CCostBlock* costs = nullptr) : m_costs(costs) {}

  void OnInitDialog();
  void OnOK();

  int m_waste = 5;
  int m_atticStock = 0;
  double m_carpenterRate = 0.0;
  double m_foremanRate = 0.0;
  double m_nonSkilledRate = 0.0;
  int m_overheadOnLabour = 0;
  int m_overheadOnMaterial = 0;
  int m_profit = 0;

 private:
  [[maybe_unused]] CCostBlock* m_costs;
};
