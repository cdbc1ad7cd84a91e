/*
 * Tests the string helpers with table-driven cases: taking a short code out of brackets, removing
 * a character, and reading a number or a text from the bracket that follows a key word. Each row
 * goes through the helper, and its input is streamed into the assertion message so that a failing
 * row names itself. The two readers are handed an output that already holds a marker value, so the
 * tests also prove that the output is written only when the reader succeeds.
 */
#include "geometry/stringhelpers.h"

#include <gtest/gtest.h>

namespace {

// The rows show that the result is the two characters after the first '(', whatever they are, and
// that it is empty when there is no '(' or nothing follows it.
TEST(StringHelpersTest, ExtractBracketCode) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"Signal White (WH)", "WH"},
      {"Signal White (W)", "W)"},  // one letter brings the closing
                                   // bracket along
      {"Signal White", ""},
      {"Signal White (", ""},
      {"(ABC)", "AB"},
      {"x(b)(cd)", "b)"},  // the first "(" counts
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtractBracketCode(QString::fromLatin1(c.text)), QString::fromLatin1(c.expected))
        << c.text;
  }
}

TEST(StringHelpersTest, RemoveCharacter) {
  EXPECT_EQ(RemoveCharacter(QStringLiteral("AB 12 3"), QLatin1Char(' ')), QStringLiteral("AB123"));
  EXPECT_EQ(RemoveCharacter(QStringLiteral("AB-12"), QLatin1Char(' ')), QStringLiteral("AB-12"));
  // Removing every character leaves nothing, which compares equal to a null QString.
  EXPECT_EQ(RemoveCharacter(QStringLiteral("  "), QLatin1Char(' ')), QString());
  // 0xDF is ß, so characters outside ASCII are matched too; the space between the two is kept.
  EXPECT_EQ(RemoveCharacter(QStringLiteral("Weiß ß"), QChar(0xDF)), QStringLiteral("Wei "));
}

// The rows show the rules: the key must start a word but may end anywhere, the value is the next
// bracket after it, and a value that does not parse or is infinite reads as 0 yet still counts as
// found; a missing ')' or an empty key finds nothing.
TEST(StringHelpersTest, ReadNumberInBrackets) {
  struct Case {
    const char* text;
    const char* key;
    bool found;
    double value;
  };
  const Case cases[] = {
      {"Wire(2.5) WireLength(1500)", "WireLength", true, 1500},
      {"Wire(2.5) WireLength(1500)", "Wire", true, 2.5},
      {"WireLength(1500) Wire(2.5)", "Wire", true, 2.5},  // not inside the longer word
      {"Bandraster Expandable (1.5)", "Expandable", true, 1.5},
      {"MinDepth( 300 ) MaxDepth(-1)", "MaxDepth", true, -1},
      {"MinDepth( 300 ) MaxDepth(-1)", "MinDepth", true, 300},
      // The value is the next bracket after the key, wherever it stands.
      {"Wire Bandraster(5)", "Wire", true, 5},
      {"Wire: see (3)", "Wire", true, 3},
      {"MyWire(2)", "Wire", false, 0},
      {"MyWire(2) Wire(3)", "Wire", true, 3},
      {"Wire", "Wire", false, 0},
      {"wire(2)", "Wire", false, 0},  // case-sensitive
      {"Rod(2)", "Wire", false, 0},
      // The leading number counts, as the C library reads it.
      {"Wire( 2.5mm)", "Wire", true, 2.5},
      {"Wire(\t+4e1 x)", "Wire", true, 40},
      {"Wire(abc)", "Wire", true, 0},
      {"Wire()", "Wire", true, 0},
      {"Wire(inf)", "Wire", true, 0},
      {"Wire(1e999)", "Wire", true, 0},
      {"Wire(2.5", "Wire", false, 0},
      {"Wire(2.5)", "", false, 0},
  };
  for (const auto& c : cases) {
    // The marker value 42 is preset so that each row with found false proves the output was left
    // untouched.
    double value = 42.0;
    EXPECT_EQ(ReadNumberInBrackets(QString::fromLatin1(c.text), QString::fromLatin1(c.key), &value),
              c.found)
        << c.text << " / " << c.key;
    EXPECT_EQ(value, c.found ? c.value : 42.0) << c.text << " / " << c.key;
  }
}

// The text between the brackets comes back with its spaces, "()" gives an empty text, and a failed
// read leaves the output as it was.
TEST(StringHelpersTest, ReadTextInBracketsKeepsTheTextAsItIs) {
  QString text = QStringLiteral("unchanged");
  EXPECT_TRUE(ReadTextInBrackets(QStringLiteral("Corridor( AB 12 ) ForMR(X)"),
                                 QStringLiteral("Corridor"), &text));
  EXPECT_EQ(text, QStringLiteral(" AB 12 "));
  EXPECT_TRUE(ReadTextInBrackets(QStringLiteral("Accessories(A1,B2) ForMR()"),
                                 QStringLiteral("ForMR"), &text));
  EXPECT_EQ(text, QString());
  EXPECT_TRUE(
      ReadTextInBrackets(QStringLiteral("NotForMR(Y) ForMR(X)"), QStringLiteral("ForMR"), &text));
  EXPECT_EQ(text, QStringLiteral("X"));

  text = QStringLiteral("unchanged");
  EXPECT_FALSE(
      ReadTextInBrackets(QStringLiteral("Corridor(AB"), QStringLiteral("Corridor"), &text));
  EXPECT_FALSE(ReadTextInBrackets(QStringLiteral("Bandraster"), QStringLiteral("Corridor"), &text));
  EXPECT_EQ(text, QStringLiteral("unchanged"));
}

}  // namespace
