/*
 * Converts between doubles and the text the user sees or types, through the default QLocale. Field
 * text has no grouping, running text keeps the locale's grouping, and non-finite values fall back
 * to the C-locale writers. Reading tries the user's locale with grouping rejected, then the C
 * locale.
 */
#include "platform/localnumbers.h"

#include <QLocale>
#include <cmath>

#include "platform/numbers.h"

namespace localnumbers {

namespace {

QLocale UserFormat() {
  QLocale locale;
  // Leaving out thousands marks lets Parse read a shown value back.
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

// The user's format for reading: a group separator makes a text no number.
QLocale UserReading() {
  QLocale locale;
  locale.setNumberOptions(QLocale::RejectGroupSeparator);
  return locale;
}

}  // namespace

QString Format(double value, int decimals) {
  if (!std::isfinite(value)) return numbers::FormatFixed(value, decimals);
  return UserFormat().toString(value, 'f', decimals);
}

QString FormatShortest(double value) {
  if (!std::isfinite(value)) return numbers::FormatShortest(value);
  // 'g' would choose the exponent form whenever it is the shorter text.
  return UserFormat().toString(value, 'f', QLocale::FloatingPointShortest);
}

QString FormatInText(double value, int decimals) {
  if (!std::isfinite(value)) return numbers::FormatFixed(value, decimals);
  return QLocale().toString(value, 'f', decimals);
}

QString FormatInTextTrimmed(double value, int decimals) {
  QString text = FormatInText(value, decimals);
  // Zeros are trimmed only when a decimal point is present, so the zeros of "100" stay.
  if (!std::isfinite(value) || decimals <= 0) return text;
  const QString point = QLocale().decimalPoint();
  if (text.contains(point)) {
    while (text.endsWith(u'0')) text.chop(1);
    // -0.0004 with 2 decimals goes "-0.00", "-0.", "-0", and then becomes "0" below.
    if (text.endsWith(point)) text.chop(point.size());
  }
  // A tiny negative value written as nothing but zeros has no sign.
  if (text == QLatin1String("-0")) text = QStringLiteral("0");
  return text;
}

QString FromC(const QString& cText) {
  const QString trimmed = cText.trimmed();
  const std::optional<double> value = numbers::ParseDouble(trimmed);
  if (!value) return cText;
  if (trimmed.contains(u'e') || trimmed.contains(u'E')) return FormatShortest(*value);
  const qsizetype point = trimmed.indexOf(u'.');
  // The digits after the point set the decimals: "0.70" gives 2 and shows as "0,70" under a comma
  // locale, while "150" gives 0.
  return Format(*value, point < 0 ? 0 : static_cast<int>(trimmed.size() - point - 1));
}

std::optional<double> Parse(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  bool ok = false;
  const double value = UserReading().toDouble(trimmed, &ok);
  // Infinite results are refused in both formats, so an overflow reads as no number.
  if (ok && std::isfinite(value)) return value;
  const std::optional<double> c = numbers::ParseDouble(trimmed);
  if (c && std::isfinite(*c)) return c;
  return std::nullopt;
}

double ParseLeading(const QString& text, int* used) {
  qsizetype start = 0;
  while (start < text.size() && text[start].isSpace()) ++start;
  // The longest start that one of the two formats reads as a number.
  const QLocale locale;
  const QString marks = QStringLiteral("+-.,eE") + locale.decimalPoint() + locale.negativeSign();
  qsizetype end = start;
  while (end < text.size() && (text[end].isDigit() || marks.contains(text[end]))) ++end;
  // Prefixes are tried longest first. In "  12.5kg" the run stops at 'k', "12.5" parses, and used
  // becomes 6, counting the leading blanks.
  for (qsizetype n = end; n > start; --n) {
    if (const std::optional<double> value = Parse(text.mid(start, n - start))) {
      if (used) *used = static_cast<int>(n);
      return *value;
    }
  }
  if (used) *used = 0;
  return 0.0;
}

}  // namespace localnumbers
