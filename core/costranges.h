#pragma once
// The one range of every money, percentage and time value of a project:
// unit prices, discounts and installation times of the items, waste and
// attic stock, labour rates and hours, extraordinary costs, overheads,
// profit, taxes, the exchange rate and the ceiling area entered by hand.
//
// Every place that takes such a value checks it against its range here:
// the fields the user types into (with RangeMessage), the project and
// ceiling-system files (a value outside makes the file damaged) and the
// profile (a value outside gives way to the key's default, logged).
//
// The bounds keep every price, quantity and total a finite number of 0 or
// more: no discount above 100 %, nothing negative but a credit among the
// extraordinary costs, and upper bounds far above any real ceiling yet so
// small that their products (a square kilometre of panels of a square
// millimetre each at the highest price, with every percentage on top) stay
// far below the largest double.

#include <QString>
#include <cmath>

struct CCostRange {
  double low = 0.0;
  double high = 0.0;
  // TRUE when `low` itself is refused (an exchange rate of 0).
  bool lowOpen = false;

  // A finite number inside the range.
  bool Contains(double value) const {
    if (!std::isfinite(value) || value > high) return false;
    return lowOpen ? value > low : value >= low;
  }
};

namespace costranges {

// Unit price of an item (per piece, metre or square metre), in the
// project's currency.
inline constexpr CCostRange kUnitPrice{0.0, 1e9};
// Discount on a price, %.
inline constexpr CCostRange kDiscount{0.0, 100.0};
// Installation time of an item, hours per piece, metre or square metre.
inline constexpr CCostRange kInstallationTime{0.0, 1e4};
// Waste and attic stock, % of the quantity.
inline constexpr CCostRange kWaste{0.0, 100.0};
inline constexpr CCostRange kAtticStock{0.0, 100.0};
// Labour rates per hour and hours.
inline constexpr CCostRange kLabourRate{0.0, 1e9};
inline constexpr CCostRange kHours{0.0, 1e6};
// Extraordinary costs; a negative one is a credit.
inline constexpr CCostRange kExtraCost{-1e12, 1e12};
// Overheads, profit and taxes, %.
inline constexpr CCostRange kOverhead{0.0, 1000.0};
inline constexpr CCostRange kProfit{0.0, 1000.0};
inline constexpr CCostRange kTax{0.0, 1000.0};
// Local currency units per unit of the product database's currency.
inline constexpr CCostRange kExchangeRate{0.0, 1e6, true};
// Ceiling area entered by hand, mm² (a square kilometre).
inline constexpr CCostRange kManualArea{0.0, 1e12};

// The message of a field whose value is outside `range`, the bounds in the
// user's regional format with `decimals` digits after the point.
QString RangeMessage(const CCostRange& range, int decimals = 0);

// A value read from the profile under `key`: `value` when it lies in
// `range`, else `fallback`, and the log says which value gave way.
double FromProfile(const CCostRange& range, double value, double fallback, const QString& key);

}  // namespace costranges
