/*
 * Serialises a QTextDocument to RTF in two passes. The first walks every block and fragment to
 * collect the distinct font families and foreground colours into ordered lists. The second writes
 * the header with the font and colour tables, then each block as a \pard paragraph and each
 * fragment as a brace group with its own formatting. Both passes use the same appending IndexOf
 * lookup, so a family or colour met in the first pass maps to the same table index in the second.
 * Font 0 is the document's default family, which matches \deff0.
 */
#include "platform/rtfwriter.h"

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <cmath>
#include <vector>

namespace {

// Takes the first entry of the FontFamilies property when it is a non-empty name; otherwise it
// takes the document's default family, so a fragment without its own face lands on font 0.
QString FamilyOf(const QTextCharFormat& format, const QTextDocument& document) {
  const QVariant families = format.property(QTextFormat::FontFamilies);
  if (families.isValid()) {
    const QStringList list = families.toStringList();
    if (!list.isEmpty() && !list.front().isEmpty()) return list.front();
  }
  return document.defaultFont().family();
}

// This is a linear search that appends `value` when it is absent, so an index is the first-seen
// position. For example, families A, B, A give 0, 1, 0.
int IndexOf(std::vector<QString>& list, const QString& value) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == value) return static_cast<int>(i);
  }
  list.push_back(value);
  return static_cast<int>(list.size() - 1);
}

int IndexOf(std::vector<QRgb>& list, QRgb value) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == value) return static_cast<int>(i);
  }
  list.push_back(value);
  return static_cast<int>(list.size() - 1);
}

bool HasColour(const QTextCharFormat& format) {
  return format.hasProperty(QTextFormat::ForegroundBrush) &&
         format.foreground().style() != Qt::NoBrush;
}

// Converts points to twips at 20 per point, rounded: 7.2 pt gives 144.
int Twips(qreal points) { return static_cast<int>(std::lround(points * 20.0)); }

QByteArray Num(long long v) { return QByteArray::number(v); }

}  // namespace

QByteArray CRtfWriter::EscapeText(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    // These three characters would otherwise open or close groups or start control words.
    if (u == '\\' || u == '{' || u == '}') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u == '\t') {
      out += "\\tab ";
    } else if (u == QChar::LineSeparator || u == '\n') {
      out += "\\line ";
    } else if (u == 0x00A0) {
      out += "\\~";
    } else if (u == QChar::ParagraphSeparator) {
      out += "\\par ";
    } else if (u == QChar::ObjectReplacementCharacter) {
      // images and other objects are left out
    } else if (u < 0x20) {
      // control characters have no place in the text
    } else if (u < 0x80) {
      out += static_cast<char>(u);
    } else {
      // Signed 16-bit, as the format wants; surrogates go as two units.
      out += "\\u" + Num(static_cast<int16_t>(u)) + "?";
    }
  }
  return out;
}

QByteArray CRtfWriter::Write(const QTextDocument& document) {
  std::vector<QString> fonts;
  std::vector<QRgb> colours;
  // Registering the default family first puts it at index 0, which \deff0 names as the default
  // font.
  IndexOf(fonts, document.defaultFont().family());
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      IndexOf(fonts, FamilyOf(f, document));
      if (HasColour(f)) IndexOf(colours, f.foreground().color().rgb());
    }
  }

  QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
  for (size_t i = 0; i < fonts.size(); ++i) {
    QString name = fonts[i];
    // A semicolon ends a font-table entry, so it cannot stay in the name.
    name.remove(QChar(';'));
    out += "{\\f" + Num(static_cast<long long>(i)) + "\\fnil\\fcharset0 " + EscapeText(name) + ";}";
  }
  // The leading ";" is the empty entry 0, which is why \cf below adds 1 to the list index.
  out += "}\n{\\colortbl;";
  for (QRgb c : colours) {
    out += "\\red" + Num(qRed(c)) + "\\green" + Num(qGreen(c)) + "\\blue" + Num(qBlue(c)) + ";";
  }
  out += "}\n";

  bool first = true;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // \par goes between blocks and not after the last one, so reading the file back adds no empty
    // paragraph at the end.
    if (!first) out += "\\par\n";
    first = false;
    const QTextBlockFormat bf = block.blockFormat();
    out += "\\pard";
    const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter) {
      out += "\\qc";
    } else if (a & Qt::AlignJustify) {
      out += "\\qj";
    } else if (a & Qt::AlignRight) {
      out += "\\qr";
    } else {
      out += "\\ql";
    }
    // Margins and indents are written only when non-zero, converted from points to twips.
    if (bf.leftMargin() != 0) out += "\\li" + Num(Twips(bf.leftMargin()));
    if (bf.rightMargin() != 0) out += "\\ri" + Num(Twips(bf.rightMargin()));
    if (bf.textIndent() != 0) out += "\\fi" + Num(Twips(bf.textIndent()));
    if (bf.topMargin() != 0) out += "\\sb" + Num(Twips(bf.topMargin()));
    if (bf.bottomMargin() != 0) out += "\\sa" + Num(Twips(bf.bottomMargin()));
    for (const QTextOption::Tab& tab : bf.tabPositions()) out += "\\tx" + Num(Twips(tab.position));
    out += ' ';
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat f = fragment.charFormat();
      // Each fragment is its own group, so its formatting ends at the closing brace and runs need
      // no reset between them.
      out += "{\\f" + Num(IndexOf(fonts, FamilyOf(f, document)));
      qreal size = f.fontPointSize();
      // \fs is in half-points, so 10.5 pt gives \fs21. When neither the fragment nor the default
      // font has a point size, \fs is left out.
      if (size <= 0) size = document.defaultFont().pointSizeF();
      if (size > 0) out += "\\fs" + Num(std::lround(size * 2.0));
      // Any weight from DemiBold (600) up is written as bold.
      if (f.fontWeight() >= QFont::DemiBold) out += "\\b";
      if (f.fontItalic()) out += "\\i";
      if (f.fontUnderline()) out += "\\ul";
      if (f.fontStrikeOut()) out += "\\strike";
      if (HasColour(f)) out += "\\cf" + Num(IndexOf(colours, f.foreground().color().rgb()) + 1);
      out += ' ';
      out += EscapeText(fragment.text());
      out += '}';
    }
  }
  out += "}\n";
  return out;
}
