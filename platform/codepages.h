#pragma once
// Decoding of 8-bit text in Windows code pages. 1250, 1251 and 1252 are
// built in; others go through the converters Qt was built with and fall back
// to 1252.

#include <QByteArray>
#include <QString>

namespace codepages {

bool IsBuiltIn(int codePage);
QString Decode(const QByteArray& bytes, int codePage);
// The code page of an RTF/Windows character set number (\fcharset); 0 when
// the set has none of its own.
int CodePageOfCharset(int charset);

}  // namespace codepages
