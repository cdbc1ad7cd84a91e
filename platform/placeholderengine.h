#pragma once
// Finds placeholders in a QTextDocument and replaces them with values.
//
// A placeholder is found without regard to letter case and also inside a
// longer word. Every value the engine inserts carries a private character
// property, and no find ever matches text that holds it: a value is never
// searched again, it cannot complete or hide a placeholder with the text
// around it, and replacing "all occurrences" always ends, whatever the value
// holds. Values are plain text; the RTF writer escapes them.
//
//   CPlaceholderEngine engine(&document);
//   engine.ReplaceAll("PANEL_NAME", panel.GetName());
//   engine.ReplaceFirst("PERIMETER_NR", trim.GetItemNumber());
//   engine.KeepBlock("TILE_BEGIN", "TILE_END");
//   engine.RemoveBlock("PLANKS_BEGIN", "PLANKS_END");

#include <QString>
#include <QTextCharFormat>
#include <QTextFormat>

class QTextDocument;

class CPlaceholderEngine {
 public:
  // The character property that marks inserted values.
  static constexpr int kInsertedValueProperty = QTextFormat::UserProperty + 0x5150;

  explicit CPlaceholderEngine(QTextDocument* document);

  // The values Normalise turns into " ? " besides "", "0" and "0.00"
  // (the text the program shows for "no product", "(none)" by default).
  void SetNoneText(const QString& text) { m_noneText = text; }
  // The attributes the replaced text gets, merged over the format of the
  // placeholder it replaces: bold, not underlined, black unless set.
  void SetReplacementFormat(const QTextCharFormat& format) { m_format = format; }

  // "", "0", "0.00" and the none text become " ? "; "?" becomes "" (the
  // placeholder is removed); any other value stays.
  QString Normalise(const QString& value) const;

  // Position of the first occurrence at or after `from` that holds no
  // inserted text; -1 when there is none. An empty text is never found.
  int Find(const QString& text, int from = 0) const;

  // Replaces the first occurrence by the normalised value. Returns the
  // position + 1 where it was found, 0 when it is not in the text.
  int ReplaceFirst(const QString& placeholder, const QString& value);
  // Replaces every occurrence in the text as it stands, in one pass: text
  // that a removed placeholder joins is not searched again. The number
  // replaced.
  int ReplaceAll(const QString& placeholder, const QString& value);

  // Replaces the text from the begin marker to the end of the first end
  // marker after it, markers included, by `value` (not normalised). Nothing
  // changes, and false is returned, when either marker is missing.
  bool ReplaceBlock(const QString& beginMarker, const QString& endMarker, const QString& value);
  // The block and its markers disappear.
  bool RemoveBlock(const QString& beginMarker, const QString& endMarker) {
    return ReplaceBlock(beginMarker, endMarker, QString());
  }
  // The first begin and the first end marker disappear, the text between
  // them stays.
  void KeepBlock(const QString& beginMarker, const QString& endMarker);

  // True when the character at `position` was inserted by the engine.
  bool IsInsertedValue(int position) const;

 private:
  void ReplaceRange(int start, int end, const QString& value);

  QTextDocument* m_document;
  QString m_noneText = QStringLiteral("(none)");
  QTextCharFormat m_format;
};
