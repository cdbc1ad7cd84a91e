#pragma once
// The cost values of a project that the totals read and the results pages
// show and edit: waste and attic stock, labour rates and hours, the two
// extraordinary costs, overheads, profit and taxes. The document fills it
// from its cost settings and takes edited values back from it.

struct CProjectCosts {
  int waste = 5;                // % waste (WASTE)
  double carpenterRate = 0.0;   // per hour (LABOUR_COST_CARPENTER)
  int atticStock = 0;           // % (ATTIC_STOCK)
  double nonSkilledRate = 0.0;  // per hour (LABOUR_COST_NON_SKILLED)
  double nonSkilledHours = 0.0;
  double foremanRate = 0.0;  // per hour (LABOUR_COST_FOREMAN)
  double foremanHours = 0.0;
  double extraCost1 = 0.0;     // extraordinary cost on material
  double extraCost2 = 0.0;     // extraordinary cost on labour
  int overheadOnLabour = 0;    // % (OVERHEAD_ON_LABOUR)
  int overheadOnMaterial = 0;  // % (OVERHEAD_ON_MATERIAL)
  int profit = 0;              // % (PROFIT)
  double taxOnPanels = 0.0;    // % (VAT2)
  double taxOther = 0.0;       // % on every other item (VAT)
  double taxOnLabour = 0.0;    // % (TAX_ON_LABOUR)

  bool operator==(const CProjectCosts&) const = default;

  double GetNonSkilledCost() const { return nonSkilledRate * nonSkilledHours; }
  double GetForemanCost() const { return foremanRate * foremanHours; }
};
