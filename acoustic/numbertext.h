#pragma once
// Number texts of the acoustic dialogs, always in the C locale.

#include <QString>

#include "acoustic/acousticexport.h"

namespace numbertext {

// The value of the longest number at the start of the text (after blanks),
// as the dialogs read their edits; 0 when there is none or it is not finite.
ACOUSTIC_EXPORT double LeadingNumber(const QString& text);
// True when the whole text (blanks aside) is one finite number.
ACOUSTIC_EXPORT bool IsNumber(const QString& text);
// "%.<decimals>f" of the value; a value that is not finite prints as 0.
ACOUSTIC_EXPORT QString Fixed(double value, int decimals);
// Half up to two decimals: ×100, +0.5, truncated, ÷100.
ACOUSTIC_EXPORT double Round2(double value);

}  // namespace numbertext
