/*
 * Turns a QString into the bytes of XML or HTML text for a single-byte file encoding. Escape walks
 * the text by code point and replaces characters XML forbids with U+FFFD. It turns the four markup
 * characters into entities and writes any code point the encoding cannot hold as a decimal
 * reference.
 */
#include "results/markuptext.h"

#include <QList>

namespace markuptext {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsAllowedInXml(char32_t c) {
  // Below 0x20, only tab, line feed and carriage return pass.
  if (c < 0x20) return c == u'\t' || c == u'\n' || c == u'\r';
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

void AppendReference(QByteArray& out, char32_t c) {
  out += "&#";
  out += QByteArray::number(static_cast<unsigned>(c));
  out += ';';
}

}  // namespace

QByteArray Escape(const QString& text, char32_t highest) {
  QByteArray out;
  out.reserve(text.size());
  // toUcs4 joins surrogate pairs and turns unpaired halves into U+FFFD.
  const QList<uint> codes = text.toUcs4();
  for (const uint code : codes) {
    char32_t c = code;
    if (!IsAllowedInXml(c)) c = kReplacement;
    switch (c) {
      case u'&':
        out += "&amp;";
        break;
      case u'<':
        out += "&lt;";
        break;
      case u'>':
        out += "&gt;";
        break;
      case u'"':
        out += "&quot;";
        break;
      default:
        // A raw byte is written only when both limits allow it. With highest 0x7F, é (233) becomes
        // "&#233;", and with 0xFF it is the single byte 0xE9. U+FFFD is above 0xFF, so a replaced
        // character always becomes "&#65533;".
        if (c <= highest && c <= 0xFF)
          out += static_cast<char>(static_cast<unsigned char>(c));
        else
          AppendReference(out, c);
    }
  }
  return out;
}

}  // namespace markuptext
