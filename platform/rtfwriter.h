#pragma once
// Writes a QTextDocument as Rich Text Format that word processors open and
// that CRtfReader reads back to the same text and formats.
//
// Written: a font table of every face used, a colour table of every text
// colour used, and for each paragraph its alignment, indents and spacing,
// for each run its face, size, bold, italic, underline, strike and colour.
// "{", "}" and "\" are escaped, tabs, line breaks and no-break spaces become
// their control words, and every character above 127 is written as \uN? so
// the file is plain ASCII. Images and other objects are left out.

#include <QByteArray>
#include <QString>

class QTextDocument;

class CRtfWriter {
 public:
  static QByteArray Write(const QTextDocument& document);
  // `text` escaped for the body of an RTF file (no formatting).
  static QByteArray EscapeText(const QString& text);
};
