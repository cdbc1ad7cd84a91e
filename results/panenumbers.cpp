/*
 * Writes and reads results-pane numbers in the user's locale. Format and FormatWhole write with
 * the default QLocale. Parse removes every whitespace character and tries the locale first, then
 * the C locale. ReadLeading falls back to the longest start that parses, and ForExport strips the
 * group separator from texts that parse.
 */
#include "results/panenumbers.h"

#include <QLocale>
#include <cmath>

#include "platform/numbers.h"

namespace panenumbers {

namespace {

// Beyond this the locale's formatting is left aside: every digit printed
// stays exact and no grouping makes a difference to anybody.
constexpr double kLocaleLimit = 1e15;

QString WithoutBlanks(const QString& text) {
  QString plain;
  plain.reserve(text.size());
  for (const QChar c : text)
    if (!c.isSpace()) plain += c;
  return plain;
}

std::optional<double> ParsePlain(const QLocale& locale, const QString& plain) {
  bool ok = false;
  const double value = locale.toDouble(plain, &ok);
  if (ok && std::isfinite(value)) return value;
  return std::nullopt;
}

}  // namespace

QString Format(double value, int decimals) {
  // Values that are not finite, or whose magnitude is at least 1e15, go to numbers::FormatFixed.
  if (!std::isfinite(value) || std::fabs(value) >= kLocaleLimit)
    return numbers::FormatFixed(value, decimals);
  return QLocale().toString(value, 'f', decimals);
}

QString FormatWhole(long long value) { return QLocale().toString(value); }

std::optional<double> Parse(const QString& text) {
  const QString plain = WithoutBlanks(text);
  // Text that is empty after removing blanks gives nothing, without asking either locale.
  if (plain.isEmpty()) return std::nullopt;
  if (const std::optional<double> value = ParsePlain(QLocale(), plain)) return value;
  return ParsePlain(QLocale::c(), plain);
}

double ReadLeading(const QString& text) {
  const QString plain = WithoutBlanks(text);
  if (const std::optional<double> value = Parse(plain)) return *value;
  // The longest start made of what a number in either format holds.
  const QLocale locale;
  const QString marks = QStringLiteral("+-.,") + locale.decimalPoint() + locale.groupSeparator() +
                        locale.negativeSign();
  qsizetype end = 0;
  while (end < plain.size() && (plain[end].isDigit() || marks.contains(plain[end]))) ++end;
  for (qsizetype n = end; n > 0; --n) {
    if (const std::optional<double> value = Parse(plain.left(n))) return *value;
  }
  // This runs only when no start of the text parses in either locale.
  const double value = numbers::ParseLeadingDouble(plain);
  return std::isfinite(value) ? value : 0.0;
}

QString ForExport(const QString& text) {
  const QLocale locale;
  const QString plain = WithoutBlanks(text);
  if (plain.isEmpty() || !ParsePlain(locale, plain)) return text;
  QString out = plain;
  const QString group = locale.groupSeparator();
  // The separator is removed only when it differs from the decimal point, so a decimal point is
  // never stripped.
  if (!group.isEmpty() && group != locale.decimalPoint()) out.remove(group);
  return out;
}

}  // namespace panenumbers
