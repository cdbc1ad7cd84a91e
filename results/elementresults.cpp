/*
 * Derives a material-list row's cartons, totals and weight from its inputs, rounds quantities up
 * to whole cartons, and reads six value columns by index.
 */
#include "results/elementresults.h"

#include <cmath>
#include <limits>

// Cartons are declared before cartonTotal and weight, so both can use them. For example, q 25, p
// 10 and u 2 give 3 cartons, a total of 50 and a carton total of 3 × 10 × 2 = 60.
CElementResults::CElementResults(const QString& name, const QString& itemNumber, double q, int p,
                                 double g, double m, double u, double w, double c, double t,
                                 double l)
    : name(name),
      itemNumber(itemNumber),
      quantity(q),
      cartons(CartonsFor(q, p)),
      total(q * u),
      cartonTotal(static_cast<double>(cartons) * p * u),
      weight(cartons * g),
      materialCost(m),
      vat(t),
      wasteQuantity(w),
      wasteCost(c),
      labourCost(l) {}

int CElementResults::CartonsFor(double quantity, int perCarton) {
  if (perCarton == 0) return 0;
  // For example, 25 pieces at 10 per carton give ceil(2.5) = 3 cartons.
  const double cartons = std::ceil(quantity / perCarton);
  // A quantity no int can count (or not a number) gives no cartons rather
  // than an undefined conversion.
  if (!(std::fabs(cartons) < static_cast<double>(std::numeric_limits<int>::max()))) return 0;
  return static_cast<int>(cartons);
}

double CElementResults::GetValue(int column) const {
  switch (column) {
    case Weight:
      return weight;
    case MaterialCost:
      return materialCost;
    case Vat:
      return vat;
    case WasteQuantity:
      return wasteQuantity;
    case WasteCost:
      return wasteCost;
    case LabourCost:
      return labourCost;
    default:
      return 0.0;
  }
}
