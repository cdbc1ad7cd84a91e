/*
 * Tests pdftounicode's mending of PDF character maps whose destinations are radical code points.
 * After mending, those destinations are the ideographs instead. WritePdf has Qt draw one line of
 * text into an in-memory PDF. RadicalCodes collects destination codes from 2E00 to 2FFF. The tests
 * compare these before and after mending, in memory and through a file.
 */
#include "platform/pdftounicode.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A one-page PDF showing `text` in `family`, as Qt writes it.
QByteArray WritePdf(const QString& text, const QString& family) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    QFont font(family);
    font.setPointSize(12);
    painter.setFont(font);
    painter.drawText(QPointF(100, 400), text);
  }
  return buffer.data();
}

// The codes of the character maps' destinations that are radicals.
QStringList RadicalCodes(const QByteArray& pdf) {
  QStringList found;
  // Matches four hex digits in angle brackets beginning 2E or 2F. The PDF bytes are widened as
  // Latin-1 so each byte stays one character.
  const QRegularExpression code(QStringLiteral("<(2[EF][0-9A-F]{2})>"));
  for (auto it = code.globalMatch(QString::fromLatin1(pdf)); it.hasNext();)
    found << it.next().captured(1);
  return found;
}

}  // namespace

TEST(PdfToUnicode, ChineseTextMapsToItsIdeographsNotToRadicals) {
  // Without this font, Qt's output has no radical mappings to mend.
  if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC")))
    GTEST_SKIP() << "Noto Sans CJK SC (fonts-noto-cjk) is not installed";
  // 用 户 手 龙 骨 长 share their glyphs with radicals of both blocks.
  QByteArray pdf =
      WritePdf(QStringLiteral("用户手册 龙骨 长度"), QStringLiteral("Noto Sans CJK SC"));
  // Fails if Qt no longer maps any glyph to a radical, since the mending would then go untested.
  ASSERT_FALSE(RadicalCodes(pdf).isEmpty()) << "Qt no longer maps glyphs to radicals";
  const qsizetype size = pdf.size();
  EXPECT_GT(pdftounicode::MendRadicals(pdf), 0);
  EXPECT_EQ(pdf.size(), size);  // offsets of the file stay valid
  EXPECT_TRUE(RadicalCodes(pdf).isEmpty()) << qPrintable(RadicalCodes(pdf).join(u' '));
  for (const char* ideograph : {"<7528>", "<9F99>", "<9AA8>", "<957F>"})
    EXPECT_TRUE(pdf.contains(ideograph)) << ideograph;
}

TEST(PdfToUnicode, FilesWithoutRadicalsStayAsTheyAre) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("latin.pdf"));
  const QByteArray pdf =
      WritePdf(QStringLiteral("Main runner 3600"), QStringLiteral("DejaVu Sans"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(pdf);
  file.close();
  // A file with nothing to mend gives true and keeps its bytes, while a missing file gives false.
  EXPECT_TRUE(pdftounicode::MendRadicalsInFile(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), pdf);
  EXPECT_FALSE(pdftounicode::MendRadicalsInFile(dir.filePath(QStringLiteral("missing.pdf"))));
}
