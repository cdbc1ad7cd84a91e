/*
 * Checks CRtfWriter by building a QTextDocument with varied character and block formats. The
 * document is written to RTF, read back with CRtfReader, and its text, format runs and block
 * formats are compared with the original. EscapeText is checked on its own for braces, backslashes
 * and non-ASCII characters.
 */
#include "platform/rtfwriter.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/rtfreader.h"

namespace {

// Builds a character format; the default invalid colour leaves the foreground unset.
QTextCharFormat Format(const QString& family, qreal size, bool bold, bool italic, bool underline,
                       bool strike, QColor colour = QColor()) {
  QTextCharFormat f;
  f.setFontFamilies(QStringList{family});
  f.setFontPointSize(size);
  f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(italic);
  f.setFontUnderline(underline);
  f.setFontStrikeOut(strike);
  if (colour.isValid()) f.setForeground(colour);
  return f;
}

// Runs of a document as (text, format) for comparison.
struct Run {
  QString text;
  QString family;
  qreal size;
  bool bold, italic, underline, strike;
  QRgb colour;
  bool operator==(const Run&) const = default;
};

std::vector<Run> Runs(const QTextDocument& doc) {
  std::vector<Run> runs;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      // Only a format with a foreground set gets a colour, and the rest compare as 0, so an unset
      // colour matches an unset colour.
      const bool coloured = f.hasProperty(QTextFormat::ForegroundBrush);
      // Weight counts as bold from DemiBold up, so small weight changes in the round trip do not
      // matter.
      Run r{it.fragment().text(), f.fontFamilies().toStringList().value(0),
            f.fontPointSize(),    f.fontWeight() >= QFont::DemiBold,
            f.fontItalic(),       f.fontUnderline(),
            f.fontStrikeOut(),    coloured ? f.foreground().color().rgb() : 0u};
      // Neighbouring fragments with equal formats are merged, since two documents may split the
      // same text into fragments differently.
      if (!runs.empty() && runs.back().family == r.family && runs.back().size == r.size &&
          runs.back().bold == r.bold && runs.back().italic == r.italic &&
          runs.back().underline == r.underline && runs.back().strike == r.strike &&
          runs.back().colour == r.colour) {
        runs.back().text += r.text;
      } else {
        runs.push_back(r);
      }
    }
    // A marker closes each block so that paragraph breaks are compared too.
    runs.push_back(Run{"<par>", {}, 0, false, false, false, false, 0});
  }
  return runs;
}

TEST(RtfWriter, WrittenThenReadGivesTheSameTextAndFormats) {
  QTextDocument doc;
  QTextCursor c(&doc);
  QTextBlockFormat centre;
  centre.setAlignment(Qt::AlignHCenter);
  centre.setTopMargin(12);
  c.setBlockFormat(centre);
  c.insertText("Title {with} braces\\ and \u00e9\u20ac\u0416",
               Format("Arial", 16, true, false, false, false));
  QTextBlockFormat indented;
  indented.setAlignment(Qt::AlignJustify);
  indented.setLeftMargin(36);
  indented.setRightMargin(18);
  indented.setTextIndent(-9);
  indented.setBottomMargin(6);
  indented.setTabPositions({QTextOption::Tab(18, QTextOption::LeftTab)});
  c.insertBlock(indented);
  c.insertText("plain ", Format("Times New Roman", 10, false, false, false, false));
  c.insertText("italic", Format("Times New Roman", 10, false, true, false, false));
  c.insertText("under", Format("Arial", 11, false, false, true, false, Qt::red));
  c.insertText("strike\ttab",
               Format("Arial", 11.5, false, false, false, true, QColor(0, 128, 255)));
  // A line separator, a no-break space, and a character outside the BMP that takes a surrogate
  // pair.
  c.insertText(QString("line") + QChar(QChar::LineSeparator) + "break\u00a0nbsp \U0001F600",
               Format("Courier New", 9, true, true, true, true));
  QTextBlockFormat right;
  right.setAlignment(Qt::AlignRight);
  c.insertBlock(right);
  c.insertText("end", Format("Arial", 10, false, false, false, false));

  const QByteArray rtf = CRtfWriter::Write(doc);
  // Every byte must be ASCII, so all other text has to come out as escapes.
  for (char ch : rtf) ASSERT_LT(static_cast<unsigned char>(ch), 0x80) << "only ASCII is written";

  QTextDocument back;
  ASSERT_EQ(CRtfReader::Read(rtf, &back), CRtfReader::Result::Ok) << rtf.toStdString();
  EXPECT_EQ(back.toPlainText(), doc.toPlainText());
  // Runs compares text and every format field run by run, with the paragraph markers between.
  EXPECT_EQ(Runs(back), Runs(doc));
  ASSERT_EQ(back.blockCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const QTextBlockFormat a = doc.findBlockByNumber(i).blockFormat();
    const QTextBlockFormat b = back.findBlockByNumber(i).blockFormat();
    EXPECT_EQ(a.alignment() & Qt::AlignHorizontal_Mask, b.alignment() & Qt::AlignHorizontal_Mask);
    EXPECT_EQ(a.leftMargin(), b.leftMargin());
    EXPECT_EQ(a.rightMargin(), b.rightMargin());
    EXPECT_EQ(a.textIndent(), b.textIndent());
    EXPECT_EQ(a.topMargin(), b.topMargin());
    EXPECT_EQ(a.bottomMargin(), b.bottomMargin());
    EXPECT_EQ(a.tabPositions(), b.tabPositions());
  }
}

TEST(RtfWriter, EscapesTextThatLooksLikeRtf) {
  EXPECT_EQ(CRtfWriter::EscapeText("{\\b x}"), "\\{\\\\b x\\}");
  EXPECT_EQ(CRtfWriter::EscapeText("\u00e9\u20ac"), "\\u233?\\u8364?");
  // Codes above 32767 are written as signed 16-bit numbers, so 65535 becomes -1.
  EXPECT_EQ(CRtfWriter::EscapeText("\uffff"), "\\u-1?");
}

}  // namespace
