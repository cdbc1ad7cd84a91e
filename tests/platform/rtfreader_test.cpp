/*
 * Checks CRtfReader::Read, which fills a QTextDocument from RTF bytes and reports one Result. The
 * result is Ok, Damaged with a warning, PlainText for input that is not RTF, or TooLarge. Two
 * parameterised suites compare the block text, joined by Text, with what each good or broken input
 * should give. Single tests cover the depth and size limits, character formats read through
 * FormatAt, and block formats. A seeded run of random damage to a template must end in Ok, Damaged
 * or PlainText.
 */
#include "platform/rtfreader.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <random>
#include <string>

#include "testsupport.h"

namespace {

// The document's text with blocks joined by "|".
QString Text(const QTextDocument& doc) {
  QStringList blocks;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) blocks << b.text();
  return blocks.join('|');
}

QTextCharFormat FormatAt(QTextDocument& doc, int position) {
  QTextCursor c(&doc);
  // charFormat gives the format of the character before the cursor, so the cursor goes one past
  // position to read the character at position.
  c.setPosition(position + 1);
  return c.charFormat();
}

// One input that must read as Ok, with the text it should give.
struct GoodCase {
  const char* name;
  const char* rtf;
  const char16_t* text;
};

class ReadsGoodInput : public ::testing::TestWithParam<GoodCase> {};

TEST_P(ReadsGoodInput, GivesTheText) {
  QTextDocument doc;
  EXPECT_EQ(CRtfReader::Read(QByteArray(GetParam().rtf), &doc), CRtfReader::Result::Ok);
  EXPECT_EQ(Text(doc).toStdU16String(), std::u16string(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Rtf, ReadsGoodInput,
    ::testing::Values(
        GoodCase{"plain", R"({\rtf1\ansi Hello world})", u"Hello world"},
        GoodCase{"escapes", R"({\rtf1 a\\b\{c\}d})", u"a\\b{c}d"},
        GoodCase{"paragraphs", R"({\rtf1 one\par two\par three})", u"one|two|three"},
        GoodCase{"delimiter blank eaten once", R"({\rtf1 \b  bold\b0 x})", u" boldx"},
        GoodCase{
            "tab line and specials",
            R"({\rtf1 a\tab b\line c\~d\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})",
            u"a\tb\u2028c\u00a0d\u2014\u2013\u2022\u2018\u2019\u201c\u201d"},
        GoodCase{"western code page", R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'80})",
                 u"caf\u00e9 \u20ac"},
        GoodCase{"central european code page", R"({\rtf1\ansi\ansicpg1250 \'b9\'9c\'e6})",
                 u"\u0105\u015b\u0107"},
        GoodCase{
            "cyrillic by font charset",
            R"({\rtf1\ansi{\fonttbl{\f0\fnil\fcharset0 Arial;}{\f1\fnil\fcharset204 Arial;}}\f1 \'cf\'f0\f0 \'e9})",
            u"\u041f\u0440\u00e9"},
        GoodCase{"8-bit run in the code page", "{\\rtf1\\ansicpg1251 \xcf\xf0}", u"\u041f\u0440"},
        GoodCase{"unicode skips one fallback", R"({\rtf1 \u8364?x})", u"\u20acx"},
        GoodCase{"unicode negative", R"({\rtf1 \u-3937?})", u"\uf09f"},
        GoodCase{"uc2 skips an escape and a byte", R"({\rtf1\uc2 \u269\'e8c after})",
                 u"\u010d after"},
        GoodCase{"uc0 skips nothing", R"({\rtf1\uc0 \u228 a})", u"\u00e4a"},
        GoodCase{"fallback stops at a group", R"({\rtf1\uc3 \u228{x}y})", u"\u00e4xy"},
        GoodCase{"surrogate pair", R"({\rtf1 \u-10179?\u-8704?})", u"\U0001F600"},
        GoodCase{"lone surrogate replaced", R"({\rtf1 \u-10179?x})", u"\ufffdx"},
        GoodCase{"nesting restores", R"({\rtf1 a{\b b{\i c}d}e})", u"abcde"},
        GoodCase{
            "skipped destinations",
            R"({\rtf1{\info{\title T}}{\*\generator G;}{\stylesheet{\s0 Normal;}}{\header H}{\footer F}{\*\unknown U}{\pict\pngblip 89504e47}{\object O}body})",
            u"body"},
        GoodCase{"unknown word ignored, its text kept", R"({\rtf1 \madeupword text})", u"text"},
        GoodCase{"field shows its result",
                 R"({\rtf1 see {\field{\*\fldinst HYPERLINK "x"}{\fldrslt page}} end})",
                 u"see page end"},
        GoodCase{"table cells tab-separated",
                 R"({\rtf1\trowd\cellx1000\cellx2000 a\cell b\cell\row after})", u"a\tb|after"},
        GoodCase{"binary data skipped", "{\\rtf1 a\\bin3 {}\\b}", u"ab"},
        GoodCase{"text after the end ignored", R"({\rtf1 a}junk)", u"a"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so every other character becomes
      // an underscore; the cast keeps isalnum defined for bytes above 127.
      std::string n = info.param.name;
      for (char& c : n) {
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return n;
    });

struct BrokenCase {
  const char* name;
  // A QByteArray, so that a case can be built by concatenation.
  QByteArray rtf;
  const char16_t* text;  // what is kept
};

class ReadsBrokenInput : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ReadsBrokenInput, KeepsWhatItCanAndSaysSo) {
  QTextDocument doc;
  QString warning;
  EXPECT_EQ(CRtfReader::Read(GetParam().rtf, &doc, &warning), CRtfReader::Result::Damaged);
  EXPECT_FALSE(warning.isEmpty());
  EXPECT_EQ(Text(doc).toStdU16String(), std::u16string(GetParam().text));
}

// Each input keeps the text before its fault. The read stops at a cut escape or at a \bin longer
// than what is left. A bad hex escape is dropped while the letters after it stay. Text nested 5000
// deep is skipped, while the a and b around it are kept.
INSTANTIATE_TEST_SUITE_P(
    Rtf, ReadsBrokenInput,
    ::testing::Values(BrokenCase{"unclosed", "{\\rtf1 abc{\\b def", u"abcdef"},
                      BrokenCase{"binary past the end", "{\\rtf1 a\\bin999 xyz}", u"a"},
                      BrokenCase{"cut escape", "{\\rtf1 a\\'4", u"a"},
                      BrokenCase{"bad hex escape", "{\\rtf1 a\\'zzb}", u"azzb"},
                      BrokenCase{"backslash at the end", "{\\rtf1 a\\", u"a"},
                      BrokenCase{"deep nesting",
                                 "{\\rtf1 a" + QByteArray(5000, '{') + "deep" +
                                     QByteArray(5000, '}') + "b}",
                                 u"ab"}),
    [](const auto& info) {
      // Same naming rule as for the good inputs.
      std::string n = info.param.name;
      for (char& c : n) {
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return n;
    });

TEST(RtfReader, DeepNestingKeepsTheTextAboveTheLimitOnly) {
  // Groups below the limit are read; the part nested deeper is skipped.
  QByteArray rtf = "{\\rtf1 ";
  // Each level opens a group and adds one digit, so the text holds one character for each group
  // that was read.
  for (int i = 0; i < 600; ++i) rtf += "{" + QByteArray::number(i % 10);
  rtf += QByteArray(600, '}') + "}";
  QTextDocument doc;
  EXPECT_EQ(CRtfReader::Read(rtf, &doc), CRtfReader::Result::Damaged);
  // The outer {\rtf1 group takes one level, so kMaxGroupDepth - 1 of the digit groups are read,
  // one character each.
  EXPECT_EQ(Text(doc).size(), CRtfReader::kMaxGroupDepth - 1);
}

TEST(RtfReader, OverlongWordsAndNumbersAreBounded) {
  QTextDocument doc;
  // A 100-letter control word, then \fs and \li- with 40-digit numbers; each must end at its
  // delimiter blank so that a, b and c are kept and the result stays Ok.
  const QByteArray rtf = "{\\rtf1 \\" + QByteArray(100, 'x') + " a\\fs" + QByteArray(40, '9') +
                         " b\\li-" + QByteArray(40, '9') + " c}";
  EXPECT_EQ(CRtfReader::Read(rtf, &doc), CRtfReader::Result::Ok);
  EXPECT_EQ(Text(doc), "abc");
}

TEST(RtfReader, NonRtfReadsAsUtf8Text) {
  QTextDocument doc;
  // Input that does not begin as RTF is taken as UTF-8 text, and its line break starts a new
  // block.
  EXPECT_EQ(CRtfReader::Read(QByteArray("Line one\nZ\xc3\xbcrich"), &doc),
            CRtfReader::Result::PlainText);
  EXPECT_EQ(Text(doc), QString::fromUtf8("Line one|Z\xc3\xbcrich"));
}

TEST(RtfReader, RefusesInputAboveTheLimit) {
  QTextDocument doc;
  doc.setPlainText("old");
  // The 8 bytes of wrapper push the input past kMaxInputSize.
  const QByteArray big = "{\\rtf1 " + QByteArray(CRtfReader::kMaxInputSize, 'a') + "}";
  EXPECT_EQ(CRtfReader::Read(big, &doc), CRtfReader::Result::TooLarge);
  // A refused input still clears what the document held before.
  EXPECT_TRUE(doc.isEmpty());
}

TEST(RtfReader, CharacterFormats) {
  QTextDocument doc;
  // \deff0 makes font 0 the default, and colour 1 is red and 2 blue. Each letter after n sits in a
  // group with its own format, and \plain resets the last letter.
  const QByteArray rtf =
      R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}})"
      R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
      R"(n{\b b}{\i i}{\ul u}{\strike s}{\cf1 r}{\f1\fs36 t}{\b\ul0 x\plain p}})";
  ASSERT_EQ(CRtfReader::Read(rtf, &doc), CRtfReader::Result::Ok);
  ASSERT_EQ(Text(doc), "nbiusrtxp");
  EXPECT_EQ(FormatAt(doc, 0).fontWeight(), QFont::Normal);
  EXPECT_EQ(FormatAt(doc, 0).fontFamilies().toStringList(), QStringList{"Arial"});
  // With no \fs given, 12 points is expected; \fs counts half points, so \fs36 gives 18.
  EXPECT_EQ(FormatAt(doc, 0).fontPointSize(), 12.0);
  EXPECT_EQ(FormatAt(doc, 1).fontWeight(), QFont::Bold);
  EXPECT_TRUE(FormatAt(doc, 2).fontItalic());
  EXPECT_TRUE(FormatAt(doc, 3).fontUnderline());
  EXPECT_TRUE(FormatAt(doc, 4).fontStrikeOut());
  EXPECT_EQ(FormatAt(doc, 5).foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(FormatAt(doc, 6).fontFamilies().toStringList(), QStringList{"Times New Roman"});
  EXPECT_EQ(FormatAt(doc, 6).fontPointSize(), 18.0);
  EXPECT_EQ(FormatAt(doc, 7).fontWeight(), QFont::Bold);
  EXPECT_FALSE(FormatAt(doc, 7).fontUnderline());
  EXPECT_EQ(FormatAt(doc, 8).fontWeight(), QFont::Normal);  // \plain
}

TEST(RtfReader, ParagraphFormats) {
  QTextDocument doc;
  // Lengths are in twips, twenty to a point: \li720 gives 36, \ri360 18, \fi-180 -9, \sb240 12,
  // \sa120 6 and \tx1440 72 points.
  const QByteArray rtf =
      R"({\rtf1\pard\qc centre\par\pard\qr\li720\ri360\fi-180\sb240\sa120\tx360\tx1440 right\par\pard\qj just})";
  ASSERT_EQ(CRtfReader::Read(rtf, &doc), CRtfReader::Result::Ok);
  ASSERT_EQ(doc.blockCount(), 3);
  const QTextBlockFormat centre = doc.findBlockByNumber(0).blockFormat();
  const QTextBlockFormat right = doc.findBlockByNumber(1).blockFormat();
  EXPECT_EQ(centre.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(right.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(right.leftMargin(), 36.0);
  EXPECT_EQ(right.rightMargin(), 18.0);
  EXPECT_EQ(right.textIndent(), -9.0);
  EXPECT_EQ(right.topMargin(), 12.0);
  EXPECT_EQ(right.bottomMargin(), 6.0);
  ASSERT_EQ(right.tabPositions().size(), 2);
  EXPECT_EQ(right.tabPositions()[1].position, 72.0);
  // The first paragraph sets no \tx, so it has no tab stops.
  EXPECT_TRUE(centre.tabPositions().isEmpty());
  EXPECT_EQ(doc.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignJustify);
}

TEST(RtfReader, DefaultTabWidth) {
  QTextDocument doc;
  ASSERT_EQ(CRtfReader::Read(R"({\rtf1\deftab1000 a\tab b})", &doc), CRtfReader::Result::Ok);
  // \deftab1000 twips is 50 points.
  EXPECT_EQ(doc.defaultTextOption().tabStopDistance(), 50.0);
}

}  // namespace

namespace {

// Damaged copies of a real template: every result is one of the outcomes,
// never a crash or a hang.
TEST(RtfReader, SurvivesDamagedCopiesOfATemplate) {
  // A template from the source tree is the base of every damaged copy.
  const QByteArray original =
      testsupport::ReadAll(QStringLiteral(QUANTORA_SOURCE_DIR "/data/templates/spec_pol.rtf"));
  ASSERT_FALSE(original.isEmpty());
  // A fixed seed makes every run apply the same edits, so a failure repeats.
  std::mt19937 random(20240305);
  const char pieces[] = {'{', '}', '\\', '\'', 'u', '-', '9', ' ', 'b', 'i', 'n', '\0', '\xff'};
  for (int round = 0; round < 500; ++round) {
    QByteArray damaged = original;
    // One to eight edits per copy, each an overwrite, an insert or a cut.
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits; ++e) {
      const qsizetype at = static_cast<qsizetype>(random() % damaged.size());
      switch (random() % 3) {
        case 0:
          damaged[at] = pieces[random() % sizeof pieces];
          break;
        case 1:
          damaged.insert(at, pieces[random() % sizeof pieces]);
          break;
        default:
          // A cut keeps at least the first six bytes.
          damaged.truncate(qMax<qsizetype>(6, at));
          break;
      }
    }
    QTextDocument doc;
    const CRtfReader::Result r = CRtfReader::Read(damaged, &doc);
    // Any other result fails the round.
    EXPECT_TRUE(r == CRtfReader::Result::Ok || r == CRtfReader::Result::Damaged ||
                r == CRtfReader::Result::PlainText);
  }
}

}  // namespace
