#pragma once
// Number texts of the acoustic dialogs: shown in the user's regional format,
// read in that format or the C locale's (platform/localnumbers.h).

#include <QString>

#include "acoustic/acousticexport.h"

namespace numbertext {

// The value of the longest number at the start of the text (after blanks),
// as the dialogs read their edits; 0 when there is none or it is not finite.
ACOUSTIC_EXPORT double LeadingNumber(const QString& text);
// True when the whole text (blanks aside) is one finite number.
ACOUSTIC_EXPORT bool IsNumber(const QString& text);
// The value with `decimals` decimals in the user's format; a value that is
// not finite prints as 0.
ACOUSTIC_EXPORT QString Fixed(double value, int decimals);
// Half up to two decimals: ×100, +0.5, truncated, ÷100.
ACOUSTIC_EXPORT double Round2(double value);

}  // namespace numbertext
