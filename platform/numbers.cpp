#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace numbers {

namespace {

// The blanks of the C locale's isspace().
bool IsBlank(QChar c) {
  const char16_t u = c.unicode();
  return u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r';
}

bool IsDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// Length of the decimal number that starts at `from` (sign, digits, point,
// digits, exponent when digits follow it); 0 when there is none.
int ScanDecimal(const QString& text, int from) {
  const int n = text.size();
  int i = from;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
  int digits = 0;
  while (i < n && IsDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == u'.') {
    ++i;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    int j = i + 1;
    if (j < n && (text[j] == u'+' || text[j] == u'-')) ++j;
    if (j < n && IsDigit(text[j])) {
      while (j < n && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i - from;
}

// The power of ten of the first significant digit of a scanned decimal token
// whose digits are not all zero ("0.05" -> -2, "12e3" -> 4), saturated.
long long DecimalMagnitude(const std::string& s) {
  std::size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
  long long position = 0;  // of the first significant digit, relative to the point
  bool found = false;
  long long integerDigits = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    if (!found && s[i] != '0') found = true;
    if (found) ++integerDigits;
  }
  if (found) {
    position = integerDigits - 1;
  } else if (i < s.size() && s[i] == '.') {
    long long j = 0;
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
      ++j;
      if (s[i] != '0') {
        found = true;
        break;
      }
    }
    position = -j;
  }
  while (i < s.size() && s[i] != 'e' && s[i] != 'E') ++i;
  long long exponent = 0;
  if (i < s.size()) {
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    for (; i < s.size(); ++i) {
      if (exponent < 1000000) exponent = exponent * 10 + (s[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return position + exponent;
}

// Converts an already scanned decimal token. Underflow gives the nearest
// value (0 or a subnormal), as strtod does; overflow gives nothing.
std::optional<double> ConvertDecimal(const QString& token) {
  std::string s = token.toStdString();  // ASCII only: the scanner saw to that
  const char* first = s.data();
  const char* last = s.data() + s.size();
  bool negative = false;
  if (first != last && (*first == '+' || *first == '-')) {
    negative = *first == '-';
    ++first;
  }
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // from_chars reports both directions alike: a tiny value reads as zero
    // (as strtod gives it), a huge one as no number.
    if (DecimalMagnitude(s) >= 0) return std::nullopt;
    value = 0.0;
    ptr = last;
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  if (ptr != last || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

QString FromChars(const char* first, const char* last) {
  return QString::fromLatin1(first, static_cast<qsizetype>(last - first));
}

}  // namespace

QString FormatFixed(double value, int decimals) {
  // "%.*f" takes a negative precision as if none were given.
  if (decimals < 0) decimals = 6;
  // Every double has an exact decimal expansion of at most 1074 fraction digits.
  if (decimals > 1074) decimals = 1074;
  std::string buffer(static_cast<std::size_t>(decimals) + 330, '\0');
  auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                 std::chars_format::fixed, decimals);
  if (ec != std::errc()) return QString();
  return FromChars(buffer.data(), ptr);
}

QString FormatShortest(double value) {
  char buffer[64];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return QString();
  return FromChars(buffer, ptr);
}

QString FormatInt(long long value) {
  char buffer[32];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return QString();
  return FromChars(buffer, ptr);
}

std::optional<double> ParseDouble(const QString& text) {
  int begin = 0;
  int end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  const int length = ScanDecimal(text, begin);
  if (length == 0 || begin + length != end) return std::nullopt;
  return ConvertDecimal(text.mid(begin, length));
}

std::optional<long long> ParseInt(const QString& text) {
  int begin = 0;
  int end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  if (begin == end) return std::nullopt;
  std::string s = text.mid(begin, end - begin).toStdString();
  const char* first = s.data();
  const char* last = s.data() + s.size();
  // from_chars takes a minus but not a plus.
  if (*first == '+') {
    ++first;
    if (first == last || *first == '-' || *first == '+') return std::nullopt;
  }
  long long value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value, 10);
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

double ParseLeadingDouble(const QString& text, int* used) {
  // Only decimal numbers are read: unlike strtod, no "inf", "nan" or hex
  // floats, so a stray word in a data value can't become a non-finite number.
  // A number too large for a double reads as none at all (0, nothing used).
  if (used) *used = 0;
  int begin = 0;
  while (begin < text.size() && IsBlank(text[begin])) ++begin;
  const int length = ScanDecimal(text, begin);
  if (length == 0) return 0.0;
  const std::optional<double> value = ConvertDecimal(text.mid(begin, length));
  if (!value) return 0.0;
  if (used) *used = begin + length;
  return *value;
}

}  // namespace numbers
