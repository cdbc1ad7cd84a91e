#pragma once
// Turns the text of a DXF drawing (layer names) into Unicode.

#include <QByteArray>
#include <QString>
#include <string_view>

// Drawings of release 2007 (AC1021) and later are UTF-8. Older ones are in the
// code page named by the header variable $DWGCODEPAGE (Windows-1252 when it is
// missing) and write other characters as \U+XXXX escapes.
class CDxfText {
 public:
  CDxfText() = default;
  void setVersion(std::string_view acadVersion);
  void setCodePage(std::string_view dwgCodePage);

  QString decode(std::string_view raw) const;

  // The Windows-1252 reading of bytes (also the fallback for bad UTF-8).
  static QString FromWindows1252(std::string_view raw);
  // Replaces every \U+XXXX (four hex digits) by its character.
  static QString ReplaceUnicodeEscapes(const QString& text);

 private:
  bool utf8_ = false;
  QByteArray codec_;  // ICU name of an older drawing's code page; empty for Windows-1252
};
