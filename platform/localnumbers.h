#pragma once
// Numbers as the user reads and types them: in the user's regional format
// (QLocale(), the locale the program runs under), the same way in every
// window. What the user types is read in that format or in the C locale's:
// both decimal separators are taken ("2,5" and "2.5" are 2.5 in German), and
// no separator is ever a thousands mark ("1.500" is 1.5 there, "1,500" is no
// number in English). Files, the profile and database text keep the C locale
// (platform/numbers.h).

#include <QString>
#include <optional>

namespace localnumbers {

// `value` with `decimals` digits after the user's decimal point, without
// digit grouping (fields are edited as they are shown). A value that is not
// finite is written as the C locale writes it.
QString Format(double value, int decimals);
// The shortest text that reads back to exactly `value`, with the user's
// decimal point: digits only, never an exponent (100000, not 1E+05; 0.0001,
// not 1E-04).
QString FormatShortest(double value);

// `value` as messages and other running text write it: in the user's
// regional format with its digit grouping, `decimals` digits after the
// decimal point, never an exponent.
QString FormatInText(double value, int decimals);
// The same with at most `decimals` digits after the point, the zeros after
// the last digit that counts left out ("1,200.5", "65,535").
QString FormatInTextTrimmed(double value, int decimals);

// A number written in the C locale ("150.0", "0.70") as the user reads it,
// with as many digits after the decimal separator; any other text as it is.
QString FromC(const QString& cText);

// The number that the whole text is (blanks around it allowed), in the
// user's format or else in the C locale's, without digit grouping; nothing
// when it is none.
std::optional<double> Parse(const QString& text);
// The number a text starts with (after blanks), read as Parse reads it, and
// how many characters it took; 0 and 0 when there is none.
double ParseLeading(const QString& text, int* used = nullptr);

}  // namespace localnumbers
