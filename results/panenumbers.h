#pragma once
// The numbers of the results pane. They are shown in the user's regional
// format (the locale's decimal point and digit grouping, QLocale()), the same
// way in every cell; what the user types is read in that format, or in the
// C locale's; and the text export writes them without grouping, so
// that a spreadsheet in the same locale reads them as numbers.

#include <QString>
#include <optional>

namespace panenumbers {

// `value` with `decimals` digits after the decimal point, digits grouped as
// the locale groups them ("6,407.73" in en_GB, "6.407,73" in de_DE, "6407.73"
// in the C locale). Values that are not finite are written as the C locale
// writes them.
QString Format(double value, int decimals);
QString FormatWhole(long long value);

// The number that the whole text is (blanks anywhere ignored), in the
// locale's format or else the C locale's; nothing when it is not a number.
std::optional<double> Parse(const QString& text);
// The number that a cell text starts with, as Parse reads it ("1,234.50 EUR"
// -> 1234.5); 0 when there is none or it is not finite.
double ReadLeading(const QString& text);

// A cell text as the text export writes it: a number in the locale's format
// without group separators and blanks around it ("6.407,73" -> "6407,73" in
// de_DE); any other text as it is.
QString ForExport(const QString& text);

}  // namespace panenumbers
