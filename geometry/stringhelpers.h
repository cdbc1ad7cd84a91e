#pragma once
// Helpers for the item-number and colour conventions of the product data.

#include <QString>

// The (at most) two characters right after the first "(": the colour code of
// a colour text such as "White (WH)". Empty when the text has no "(".
QString ExtractBracketCode(const QString& text);

// A copy of `text` without any occurrence of `c` (item numbers are stored
// without blanks).
QString RemoveCharacter(const QString& text, QChar c);

// Keyword values such as "Wire(2.5) WireLength(1500)": the key must stand as
// a whole word (so "Wire" is not found inside "WireLength", whatever order
// the keys come in); the value lies between the next "(" after it, which may
// follow other text, and the ")" after that. FALSE, output unchanged, when
// there is no such key, "(" or ")".
// The number is the leading number of that value: blanks skipped, any text
// after it ignored ("Wire( 2.5mm)" gives 2.5), 0 when the value does not
// start with a number ("Wire(abc)" gives 0 and TRUE). Only decimal numbers
// are read; one too large for a double reads as 0.
bool ReadNumberInBrackets(const QString& text, const QString& key, double* value);
bool ReadTextInBrackets(const QString& text, const QString& key, QString* value);
