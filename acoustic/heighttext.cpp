#include "acoustic/heighttext.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

#include "acoustic/acousticunits.h"
#include "platform/localnumbers.h"

namespace {

// The value of the longest number at the start of the text (after blanks), 0 without one.
double NumberPrefix(const QString& text) {
  // The user's format first ("2,5" in de_DE), then the C locale's.
  int used = 0;
  const double local = localnumbers::ParseLeading(text, &used);
  if (used > 0) return std::isfinite(local) ? local : 0.0;
  const QByteArray bytes = text.trimmed().toLatin1();
  const char* first = bytes.constData();
  const char* last = first + bytes.size();
  if (first != last && *first == '+') ++first;
  double value = 0.0;
  const auto result = std::from_chars(first, last, value, std::chars_format::fixed);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
  return value;
}

bool IsZeroText(const QString& text) {
  static const QRegularExpression zero(QStringLiteral("^(0|0[.,]0+)?$"));
  return zero.match(text).hasMatch();
}

}  // namespace

HeightReading ReadHeightText(const QString& text, bool metric, double height, double displayed) {
  HeightReading r{false, height, displayed};
  const double value = NumberPrefix(text);
  if ((value == 0.0 && !IsZeroText(text)) || value < 0.0) return r;
  r.ok = true;
  if (metric) {
    if (std::fabs(height - 1000.0 * value) >= 10.0) r.height = value * 1000.0;
  } else if (std::fabs(value - displayed) >= 0.01) {
    r.height = LengthToMm(value, 3);
    r.displayed = value;
  } else {
    r.height = LengthToMm(displayed, 3);
  }
  return r;
}
