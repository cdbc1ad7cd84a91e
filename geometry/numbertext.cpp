#include "geometry/numbertext.h"

#include <climits>
#include <cmath>

#include "geometry/rounding.h"
#include "platform/numbers.h"
#include "platform/units.h"

QString FormatDecimals(const QString& text, int decimals) {
  const double value = numbers::ParseLeadingDouble(text);
  const int places = (decimals == 0 || decimals == 1) ? decimals : 2;
  return numbers::FormatFixed(value, places);
}

QString FormatLength(const QString& mmText, int unit, bool decimals) {
  const double mm = numbers::ParseLeadingDouble(mmText);
  // The display value goes through a float on purpose: the dialogs show the
  // same digits as the stored float lengths give.
  const double shown = LengthFromMm(static_cast<float>(mm), unit);
  if (!decimals) {
    const double whole = RoundHalfUp(shown, 0);
    if (whole >= INT_MIN && whole <= INT_MAX) return numbers::FormatInt(static_cast<int>(whole));
    return numbers::FormatFixed(whole, 0);  // out of int range: no wrap-around
  }
  // Tenths truncated toward zero, kept as a double so that no value overflows.
  const double tenths = std::trunc(mm * 10.0);
  return numbers::FormatFixed(shown, tenths / 10.0 == mm ? 1 : 2);
}

double ParseLength(const QString& text, const QString& tag) {
  const double value = numbers::ParseLeadingDouble(text);
  if (tag == QLatin1String("I")) return LengthToMm(static_cast<float>(value), units::kInches);
  return value;
}

double ConvertLengthByTag(double value, const QString& tag, int unit) {
  if (tag == QLatin1String("I")) return unit == units::kInches ? value : LengthToMm(value, unit);
  return LengthFromMm(value, unit);
}

QString GroupThousands(const QString& text) {
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  QString integer = point < 0 ? text : text.left(point);
  const QString suffix = point < 0 ? QString() : text.mid(point);

  QString sign;
  if (integer.startsWith(QLatin1Char('-')) || integer.startsWith(QLatin1Char('+'))) {
    sign = integer.left(1);
    integer.remove(0, 1);
  }
  QString grouped;
  while (integer.size() > 3) {
    grouped.prepend(QLatin1Char(' ') + integer.right(3));
    integer.chop(3);
  }
  return sign + integer + grouped + suffix;
}
