#include "acoustic/numbertext.h"

#include <charconv>
#include <cmath>

#include "platform/localnumbers.h"

namespace numbertext {

namespace {

// Parses the number at the start; `used` receives how many bytes it took.
double Parse(const QByteArray& bytes, std::size_t& used) {
  const char* first = bytes.constData();
  const char* last = first + bytes.size();
  const char* start = first;
  if (first != last && *first == '+') ++first;
  double value = 0.0;
  const auto result = std::from_chars(first, last, value, std::chars_format::general);
  if (result.ec != std::errc() || !std::isfinite(value)) {
    used = 0;
    return 0.0;
  }
  used = std::size_t(result.ptr - start);
  return value;
}

}  // namespace

double LeadingNumber(const QString& text) {
  // The user's format first ("0,5" in de_DE), then the C locale's.
  int taken = 0;
  const double value = localnumbers::ParseLeading(text, &taken);
  if (taken > 0) return std::isfinite(value) ? value : 0.0;
  std::size_t used = 0;
  return Parse(text.trimmed().toLatin1(), used);
}

bool IsNumber(const QString& text) {
  if (localnumbers::Parse(text)) return true;
  const QByteArray bytes = text.trimmed().toLatin1();
  std::size_t used = 0;
  Parse(bytes, used);
  return used > 0 && used == std::size_t(bytes.size());
}

QString Fixed(double value, int decimals) {
  return localnumbers::Format(std::isfinite(value) ? value : 0.0, decimals);
}

double Round2(double value) { return std::trunc(value * 100.0 + 0.5) / 100.0; }

}  // namespace numbertext
