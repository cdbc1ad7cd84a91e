/*
 * Turns the typed height text into a HeightReading. It reads the leading number and refuses an
 * unreadable zero, a negative value or a value above the range. Otherwise it decides whether the
 * typed value differs enough from the stored height to replace it.
 */
#include "acoustic/heighttext.h"

#include <QRegularExpression>
#include <cmath>

#include "acoustic/acousticunits.h"
#include "acoustic/numbertext.h"
#include "platform/units.h"

namespace {

bool IsZeroText(const QString& text) {
  static const QRegularExpression zero(QStringLiteral("^(0|0[.,]0+)?$"));
  return zero.match(text).hasMatch();
}

}  // namespace

CCostRange HeightRange(bool metric) {
  const double high = metric ? LengthFromMm(kMaxHeightMm, units::kMetres)
                             : std::floor(LengthFromMm(kMaxHeightMm, units::kFeet) * 100.0) / 100.0;
  return {0.0, high, true};
}

HeightReading ReadHeightText(const QString& text, bool metric, double height, double displayed) {
  HeightReading r{false, height, displayed};
  const double value = numbertext::LeadingNumber(text);
  if ((value == 0.0 && !IsZeroText(text)) || value < 0.0) return r;
  if (value > HeightRange(metric).high) {
    r.tooHigh = true;
    return r;
  }
  r.ok = true;
  if (metric) {
    // A stored 2500 mm and a typed 2.505 differ by 5 mm, which is under 10, so the stored height
    // is kept.
    if (std::fabs(height - 1000.0 * value) >= 10.0) r.height = value * 1000.0;
  } else if (std::fabs(value - displayed) >= 0.01) {
    r.height = LengthToMm(value, units::kFeet);
    r.displayed = value;
  } else {
    r.height = LengthToMm(displayed, units::kFeet);
  }
  return r;
}
