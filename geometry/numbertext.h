#pragma once
// Number texts shown in dialogs and result pages. Every text is read and
// written in the C locale, whatever the user's locale is.

#include <QString>

// The number at the start of `text` (0 when there is none) written with 0, 1
// or 2 decimals: 0 and 1 decimals as asked, any other count as 2.
QString FormatDecimals(const QString& text, int decimals);

// A millimetre value given as text, shown in `unit`. Without decimals: rounded
// half up to a whole number. With decimals: one decimal when the millimetre
// value itself has at most one decimal, else two (2555 mm in metres is "2.6",
// 2555.25 mm is "2.56").
QString FormatLength(const QString& mmText, int unit, bool decimals);

// The number at the start of `text` in millimetres; with the measurement tag
// "I" the number is in inches and is converted.
double ParseLength(const QString& text, const QString& tag);

// A catalogue length for display: with the tag "I" the value is in inches and
// is converted to millimetres unless the display unit is inches; with any other
// tag it is in millimetres and is converted to the display unit.
double ConvertLengthByTag(double value, const QString& tag, int unit);

// Groups the digits before the decimal point in threes with a blank:
// "1234567.50" gives "1 234 567.50". A leading sign is kept in front and is
// not counted as a digit ("-123.00" stays as it is).
QString GroupThousands(const QString& text);
