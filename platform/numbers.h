#pragma once
// Number text in the C locale, whatever locale the process runs under.

#include <QString>
#include <optional>

namespace numbers {

// Fixed notation with `decimals` digits after the point ("%.*f" in the C locale).
QString FormatFixed(double value, int decimals);
// The shortest text that reads back to exactly `value` ("0.1", "1e+20").
QString FormatShortest(double value);
QString FormatInt(long long value);

// Whole text must be a number (blanks around it allowed); nullopt otherwise.
std::optional<double> ParseDouble(const QString& text);
std::optional<long long> ParseInt(const QString& text);
// Reads a leading number like atof/strtod in the C locale: "12.5abc" -> 12.5,
// "abc" -> 0, and reports how many characters were used.
double ParseLeadingDouble(const QString& text, int* used = nullptr);

}  // namespace numbers
