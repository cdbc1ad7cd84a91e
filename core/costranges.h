#pragma once
// The one range of every money, percentage and time value of a project:
// unit prices, discounts and installation times of the items, waste and
// attic stock, labour rates and hours, extraordinary costs, overheads,
// profit, taxes, the exchange rate and the ceiling area entered by hand.
//
// Every place that takes such a value checks it against its range here:
// the fields the user types into (with RangeMessage), the project and
// ceiling-system files (a value that is not a number makes the file
// damaged; a finite one outside is brought to the nearest bound and the
// user is told) and the profile (a value outside is brought to the nearest
// bound as well, a text that is no number gives the setting's default; both
// are logged, and the reader tells the user).
//
// The bounds keep every price, quantity and total a finite number of 0 or
// more: no discount above 100 % (a negative one is a surcharge), nothing
// else negative but a credit among the extraordinary costs, and upper
// bounds far above any real ceiling yet so small that their products
// (a square kilometre of panels of a square millimetre each at the highest
// price and the largest surcharge, with every percentage on top) stay far
// below the largest double.

#include <QString>
#include <QStringList>
#include <cmath>

class CArchive;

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
  // The value inside the range nearest to a finite `value` (the smallest
  // number above `low` for an open low bound).
  double Clamp(double value) const {
    if (value > high) return high;
    if (lowOpen ? value <= low : value < low) return lowOpen ? std::nextafter(low, high) : low;
    return value;
  }
};

namespace costranges {

// Unit price of an item (per piece, metre or square metre), in the
// project's currency.
inline constexpr CCostRange kUnitPrice{0.0, 1e12};
// Discount on a price, %; a negative one is a surcharge.
inline constexpr CCostRange kDiscount{-1e6, 100.0};
// Installation time of an item, hours per piece, metre or square metre.
inline constexpr CCostRange kInstallationTime{0.0, 1e6};
// Waste and attic stock, % of the quantity; above 100 % orders more than
// twice the material.
inline constexpr CCostRange kWaste{0.0, 1e6};
inline constexpr CCostRange kAtticStock{0.0, 1e6};
// Labour rates per hour and hours.
inline constexpr CCostRange kLabourRate{0.0, 1e12};
inline constexpr CCostRange kHours{0.0, 1e6};
// Extraordinary costs; a negative one is a credit.
inline constexpr CCostRange kExtraCost{-1e12, 1e12};
// Overheads, profit and taxes, %; as waste, far above 100 %.
inline constexpr CCostRange kOverhead{0.0, 1e6};
inline constexpr CCostRange kProfit{0.0, 1e6};
inline constexpr CCostRange kTax{0.0, 1e6};
// Local currency units per unit of the product database's currency.
inline constexpr CCostRange kExchangeRate{0.0, 1e6, true};
// Ceiling area entered by hand, mm² (a square kilometre).
inline constexpr CCostRange kManualArea{0.0, 1e12};

// The message of a field whose value is outside `range`, the bounds in the
// user's regional format with `decimals` digits after the point.
QString RangeMessage(const CCostRange& range, int decimals = 0);

// A value read from a file for the value named `what`: one that is not a
// number raises CArchiveException (BadValue, `damage` says what of the file
// is damaged, marked for the packs in the context "CArchiveException"); a
// finite one outside `range` is brought to its nearest bound, and `ar` notes
// the name with the new value. Returns the value to keep.
double ReadInRange(CArchive& ar, const CCostRange& range, double value, const QString& what,
                   const char* damage);

// The one message after reading `file` of the values `changed` lists (as
// the archive noted them): each with the value it now has.
QString ChangedValuesMessage(const QString& file, const QStringList& changed);

// What reading cost values of the profile changed, for the one message that
// tells the user: a line "name: value now used" for each value.
struct CProfileChanges {
  // Numbers outside their range, brought to the nearest value allowed.
  QStringList outsideRange;
  // Texts that are no number at all ("nan", "inf", "1e400"): the setting's
  // default takes their place.
  QStringList noNumber;
  // The profile value behind each line of the lists above, in their order
  // (ProfileValueId). A line without one is told every time it is reported.
  QStringList outsideRangeValues;
  QStringList noNumberValues;

  bool IsEmpty() const { return outsideRange.isEmpty() && noNumber.isEmpty(); }
};

// A value read from the profile under `key`: `value` when it lies in
// `range`, else its nearest bound (`fallback` instead of a bound the range
// refuses: an exchange rate of 0 or below). The log says which value
// changed, and `changed`, when given, gets a line that names the value by
// `name` (the key when empty) for the reader to tell the user with
// ProfileChangedValuesMessage.
double FromProfile(const CCostRange& range, double value, double fallback, const QString& key,
                   const QString& name = QString(), CProfileChanges* changed = nullptr);
// The same for the text `text` of the profile: its leading number in the C
// locale, as the C library reads it ("12abc" is 12). A text that starts with
// no number ("abc", "nan", "inf", or "1e400", too large for a double) is
// that setting's default, `fallback`, logged and noted as well; an empty
// text is a value never set and gives `fallback` silently.
double FromProfileText(const CCostRange& range, const QString& text, double fallback,
                       const QString& key, const QString& name = QString(),
                       CProfileChanges* changed = nullptr);

// What names a changed value of the profile: its key and the text it held.
QString ProfileValueId(const QString& key, const QString& text);

// The one message after reading the profile values `changed` lists (as
// FromProfile noted them): each with the value it now has.
QString ProfileChangedValuesMessage(const CProfileChanges& changed);
// Reports that message to the user (ReportUserMessages), when `changed`
// lists any value not told before: each changed value of the profile is told
// once while the program runs, however often it is read again (every new or
// opened project, every option sheet).
void ReportProfileChanges(const CProfileChanges& changed);
// The program wrote the profile value `key` (any case): a change of what it
// now holds is told again.
void ForgetToldProfileValue(const QString& key);
// The profile is read anew (another profile file): every value is told again.
void ForgetToldProfileValues();

}  // namespace costranges
