#include "acoustic/numbertext.h"

#include <QLocale>
#include <charconv>
#include <cmath>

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
  std::size_t used = 0;
  return Parse(text.trimmed().toLatin1(), used);
}

bool IsNumber(const QString& text) {
  const QByteArray bytes = text.trimmed().toLatin1();
  std::size_t used = 0;
  Parse(bytes, used);
  return used > 0 && used == std::size_t(bytes.size());
}

QString Fixed(double value, int decimals) {
  return QLocale::c().toString(std::isfinite(value) ? value : 0.0, 'f', decimals);
}

double Round2(double value) { return std::trunc(value * 100.0 + 0.5) / 100.0; }

}  // namespace numbertext
