#pragma once
// Cell and field texts inside HTML and XML files: markup characters become
// entities, characters the file's encoding cannot hold become numeric
// character references.

#include <QByteArray>
#include <QString>

namespace markuptext {

// The bytes of `text` for element content or a quoted attribute value in a
// file whose encoding holds the code points 0 to `highest` one byte each
// (0x7F for ASCII, 0xFF for ISO-8859-1). "&", "<", ">" and '"' become
// "&amp;", "&lt;", "&gt;" and "&quot;"; code points above `highest` become
// "&#N;". Characters no XML file may carry (control characters other than
// tab, line feed and carriage return, U+FFFE, U+FFFF, unpaired surrogates)
// become U+FFFD, written as a reference.
QByteArray Escape(const QString& text, char32_t highest);

}  // namespace markuptext
