#include "acoustic/numbertext.h"

#include <cmath>

#include "platform/localnumbers.h"

namespace numbertext {

// Both read the user's format first ("0,5" in de_DE), then the C locale's,
// and only finite numbers.
double LeadingNumber(const QString& text) { return localnumbers::ParseLeading(text); }

bool IsNumber(const QString& text) { return localnumbers::Parse(text).has_value(); }

QString Fixed(double value, int decimals) {
  return localnumbers::Format(std::isfinite(value) ? value : 0.0, decimals);
}

double Round2(double value) { return std::trunc(value * 100.0 + 0.5) / 100.0; }

}  // namespace numbertext
