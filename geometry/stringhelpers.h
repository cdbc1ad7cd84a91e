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
// a whole word (not inside a longer word) and be followed, after optional
// blanks, by "("; the value runs to the next ")". The first such occurrence
// counts. FALSE, output unchanged, when there is none, when the ")" is
// missing, or (for the number) when the text between the brackets is not a
// number.
bool ReadNumberInBrackets(const QString& text, const QString& key, double* value);
bool ReadTextInBrackets(const QString& text, const QString& key, QString* value);
