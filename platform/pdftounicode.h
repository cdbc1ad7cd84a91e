// Mends the text a PDF reader extracts from a PDF file Qt wrote.
#pragma once

#include <QByteArray>
#include <QString>

namespace pdftounicode {

// Qt's PDF writer tells readers which character each glyph stands for by
// looking the glyph up in the font's character map and taking the lowest code
// that shows it. CJK fonts draw a Kangxi radical (U+2F00..) or a radical of the
// supplement (U+2E80..) with the same glyph as the ideograph it looks like, so
// readers extract "⽤⼾⼿册" for "用户手册" and searching the text fails.
//
// Rewrites each such radical in the file's character maps (ToUnicode) to the
// ideograph the Simplified Chinese face of Noto Sans CJK draws with the same
// glyph, else to the radical's compatibility decomposition. Codes are rewritten
// in place with codes of the same length, so the file's offsets stay valid.
// Returns how many codes were rewritten.
int MendRadicals(QByteArray& pdf);

// The same for the PDF file at PATH, rewritten only when a code changed;
// FALSE when it cannot be read or written.
bool MendRadicalsInFile(const QString& path);

}  // namespace pdftounicode
