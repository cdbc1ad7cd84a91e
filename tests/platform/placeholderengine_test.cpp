/*
 * Tests CPlaceholderEngine, which replaces placeholder names in a QTextDocument with values. The
 * fixture hands the engine the document it edits. Tests set plain text, run replacements or block
 * edits, and read back the text and character formats. The rules they fix: matching ignores case
 * and word boundaries, inserted values are bold, black and not underlined in the surrounding face,
 * and inserted values are never searched again. Block markers pair a begin with a later end, and
 * Normalise turns empty or none-like values into " ? ".
 */
#include "platform/placeholderengine.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

namespace {

class PlaceholderEngine : public ::testing::Test {
 protected:
  void SetText(const QString& text) { doc.setPlainText(text); }
  QString Text() const { return doc.toPlainText(); }
  // A cursor's charFormat is that of the character before it, hence position + 1 to read the
  // character at `position`.
  QTextCharFormat FormatAt(int position) {
    QTextCursor c(&doc);
    c.setPosition(position + 1);
    return c.charFormat();
  }

  QTextDocument doc;
  CPlaceholderEngine engine{&doc};
};

TEST_F(PlaceholderEngine, NormalisesValues) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"", " ? "},    {"0", " ? "}, {"0.00", " ? "}, {"(none)", " ? "}, {"?", ""},
               {"0.0", "0.0"}, {" ", " "},   {"00", "00"},    {"x?", "x?"},      {"600", "600"}};
  for (const auto& c : cases) EXPECT_EQ(engine.Normalise(c.in), c.out) << c.in;
  // SetNoneText replaces the text treated as none, so "(none)" is then kept as it is.
  engine.SetNoneText("(aucun)");
  EXPECT_EQ(engine.Normalise("(aucun)"), " ? ");
  EXPECT_EQ(engine.Normalise("(none)"), "(none)");
}

TEST_F(PlaceholderEngine, FindsInAnyCaseAndInsideWords) {
  SetText("xxpanel_namexx and PANEL_NAME");
  // The result is the match's start plus one: "panel_name" starts at 2, giving 3. ReplaceAll
  // instead returns a count.
  EXPECT_EQ(engine.ReplaceFirst("PANEL_NAME", "Tile"), 3);
  EXPECT_EQ(Text(), "xxTilexx and PANEL_NAME");
  EXPECT_EQ(engine.ReplaceAll("PANEL_NAME", "Tile"), 1);
  EXPECT_EQ(Text(), "xxTilexx and Tile");
  EXPECT_EQ(engine.ReplaceFirst("PANEL_NAME", "Tile"), 0);
}

TEST_F(PlaceholderEngine, ReplacementIsBoldBlackNotUnderlinedAndKeepsTheFace) {
  QTextCursor c(&doc);
  QTextCharFormat f;
  f.setFontFamilies(QStringList{"Times New Roman"});
  f.setFontPointSize(14);
  f.setFontUnderline(true);
  f.setForeground(Qt::red);
  c.insertText("a ", QTextCharFormat());
  c.insertText("NAME", f);
  c.insertText(" b", QTextCharFormat());
  engine.ReplaceFirst("NAME", "value");
  EXPECT_EQ(Text(), "a value b");
  // Position 2 is the "v" of the value, which took the NAME run's font family and size.
  const QTextCharFormat r = FormatAt(2);
  EXPECT_EQ(r.fontWeight(), QFont::Bold);
  EXPECT_FALSE(r.fontUnderline());
  EXPECT_EQ(r.foreground().color(), QColor(Qt::black));
  EXPECT_EQ(r.fontFamilies().toStringList(), QStringList{"Times New Roman"});
  EXPECT_EQ(r.fontPointSize(), 14.0);
  EXPECT_TRUE(engine.IsInsertedValue(2));
  EXPECT_FALSE(engine.IsInsertedValue(0));
}

TEST_F(PlaceholderEngine, LongerNameFirstLeavesNoPieceForTheShorter) {
  SetText("SURFACE_UNIT_M2 / SURFACE_UNIT_M");
  // The longer name goes first. Otherwise SURFACE_UNIT_M would match inside SURFACE_UNIT_M2 and
  // leave a stray "2".
  engine.ReplaceAll("SURFACE_UNIT_M2", "m\u00b2");
  engine.ReplaceAll("SURFACE_UNIT_M", "m");
  EXPECT_EQ(Text(), "m\u00b2 / m");
}

TEST_F(PlaceholderEngine, AValueHoldingItsPlaceholderIsNotSearchedAgain) {
  // Without the marking this loops for ever or rewrites the value.
  SetText("A NAME B NAME");
  EXPECT_EQ(engine.ReplaceAll("NAME", "my NAME is"), 2);
  EXPECT_EQ(Text(), "A my NAME is B my NAME is");
  // A value can neither complete a placeholder with the text around it...
  SetText("PANEL_X");
  // The inserted "NAME" sits beside "PANEL_" but is marked, so the next search does not see
  // "PANEL_NAME".
  engine.ReplaceAll("X", "NAME");
  EXPECT_EQ(engine.ReplaceAll("PANEL_NAME", "bad"), 0);
  EXPECT_EQ(Text(), "PANEL_NAME");
  // ...nor hide one behind it.
  SetText("AB_NAME_CD");
  engine.ReplaceAll("AB", "x");
  EXPECT_EQ(engine.ReplaceAll("_NAME_", "-"), 1);
  EXPECT_EQ(Text(), "x-CD");
  // ...nor does a removed one make a new one of the text on either side.
  SetText("xAABBy AB");
  // "?" normalises to empty, so both occurrences vanish. The A and B left touching do not form a
  // new match.
  EXPECT_EQ(engine.ReplaceAll("AB", "?"), 2);
  EXPECT_EQ(Text(), "xABy ");
}

TEST_F(PlaceholderEngine, BlocksKeptRemovedAndOutOfOrder) {
  const struct {
    const char* text;
    bool keep;
    const char* result;
    bool changed;
  } cases[] = {
      {"a TILE_BEGIN tile TILE_END b", true, "a  tile  b", true},
      {"a TILE_BEGIN tile TILE_END b", false, "a  b", true},
      {"a TILE_BEGIN no end", false, "a TILE_BEGIN no end", false},
      {"a no begin TILE_END", false, "a no begin TILE_END", false},
      // An end marker before the begin marker is no block: only an end
      // after the begin counts.
      {"TILE_END x TILE_BEGIN y", false, "TILE_END x TILE_BEGIN y", false},
      {"TILE_END x TILE_BEGIN y TILE_END z", false, "TILE_END x  z", true},
      {"tile_begin\nline\ntile_end.", false, ".", true},
  };
  for (const auto& c : cases) {
    SetText(c.text);
    if (c.keep) {
      engine.KeepBlock("TILE_BEGIN", "TILE_END");
    } else {
      // Only RemoveBlock's result is checked; KeepBlock's is not.
      EXPECT_EQ(engine.RemoveBlock("TILE_BEGIN", "TILE_END"), c.changed) << c.text;
    }
    // Keeping deletes just the markers, and removing deletes the markers and everything between
    // them. The last case shows that matching ignores case and spans lines.
    EXPECT_EQ(Text(), c.result) << c.text;
  }
}

TEST_F(PlaceholderEngine, FirstOnlyLeavesTheSecondOccurrence) {
  SetText("PERIMETER_NR, PERIMETER_NR");
  EXPECT_EQ(engine.ReplaceFirst("PERIMETER_NR", "J1"), 1);
  EXPECT_EQ(Text(), "J1, PERIMETER_NR");
}

TEST_F(PlaceholderEngine, EmptyPlaceholderIsNeverFound) {
  SetText("abc");
  // An empty name matches nothing, so both calls return 0 and the text stays the same.
  EXPECT_EQ(engine.ReplaceFirst("", "x"), 0);
  EXPECT_EQ(engine.ReplaceAll("", "x"), 0);
  EXPECT_EQ(Text(), "abc");
}

}  // namespace
