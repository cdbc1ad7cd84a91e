#pragma once
// The XML file of a ceiling system's products: its settings, panel, grid
// components, perimeter trim, hanger with hanger accessories and every
// accessory, each with name, item number, packaging and unit price. Written
// for other software; the program never reads it back.
//
// The file declares ISO-8859-1: field values have their markup characters
// escaped, and characters beyond that code page are written as numeric
// character references. Lines end with CR LF.

#include <QByteArray>
#include <QString>

class CUserMessages;
class CAccessories;
class CElement;
class CGridElement;
class CGridSystem;

// The content of one export, built in memory and written in one piece.
class CXmlExport {
 public:
  // The whole file for `system`; `currency` is the project's currency text.
  static QByteArray GridSystemXml(const CGridSystem& system, const QString& currency);
  // Writes that file through a temporary file renamed into place. TRUE when
  // it was written; else the reason is added to `messages` and the previous
  // file, if any, stays as it was.
  static bool SaveGridSystem(const CGridSystem& system, const QString& currency,
                             const QString& path, CUserMessages& messages);

  // Markup written as it stands, then a line break.
  void Line(const char* markup);
  // Tab, start tag, end tag with a line break, e.g. OpenTag("PANELS").
  void OpenTag(const QString& tag);
  void CloseTag(const QString& tag);
  // Two tabs, "<TAG> ", the escaped value, "</TAG>", a line break; with
  // `spaceAfter` the next line begins with one blank.
  void ValueLine(const QString& tag, const QString& value, bool spaceAfter = false);
  // Raw markup without a line break (the file ends in a tab).
  void Append(const char* markup) { m_bytes += markup; }

  const QByteArray& Bytes() const { return m_bytes; }

 private:
  QByteArray m_bytes;
};

// The blocks of one element. Nothing is written when `file` is null.
// Grid block: NAME, ITEM_NR, LENGTH, CARTON_PCS, PRICE; the end tag only
// with `end`.
void WriteGridElementXml(CXmlExport* file, const CGridElement& element, const QString& tag,
                         bool end);
// The grid block without LENGTH.
void WriteElementXml(CXmlExport* file, const CElement& element, const QString& tag, bool end);
// The element block, then TYPE and the end tag.
void WriteAccessoryXml(CXmlExport* file, const CAccessories& accessory, const QString& tag);
