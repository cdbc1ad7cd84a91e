/*
 * Checks the conversion of length texts: FormatDecimals rounding to a count of places,
 * FormatLength taking a millimetre text into a unit and choosing its decimals from that text,
 * ParseLength and ConvertLengthByTag reading unit tags, and GroupThousands spacing digits. The
 * checks live in plain functions so that they can be run again under a comma-decimal Qt locale and
 * a comma-decimal process locale, where they must give the same texts.
 */
#include "geometry/numbertext.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <string>

#include "platform/units.h"

namespace {

TEST(NumberTextTest, FormatDecimalsKeepsZeroOneOrTwoPlaces) {
  struct Case {
    const char* text;
    int decimals;
    const char* expected;
  };
  // A place count above two or below zero gives two places here, as 5 on "1.25" and -1 on "1.50"
  // show; trailing text after the number is dropped, so "2.5abc" reads as 2.5, and text with no
  // number reads as zero.
  const Case cases[] = {
      {"1.26", 0, "1"},    {"1.26", 1, "1.3"},  {"1.26", 2, "1.26"},
      {"1.25", 5, "1.25"}, {"1.5", -1, "1.50"}, {"2.5abc", 2, "2.50"},
      {"abc", 1, "0.0"},   {"", 0, "0"},        {"-3.456", 2, "-3.46"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatDecimals(QString::fromLatin1(c.text), c.decimals),
              QString::fromLatin1(c.expected))
        << c.text << " with " << c.decimals;
  }
}

struct LengthCase {
  const char* mm;
  int unit;
  bool decimals;
  const char* expected;
};

void CheckFormatLength() {
  const LengthCase cases[] = {
      {"1500", 1, true, "1.5"},
      {"1500.25", 1, true, "1.50"},  // two decimals because the mm
                                     // value has two
      {"2555", 1, true, "2.6"},      // the choice looks at the mm value, not at 2.555
      {"2555.25", 1, true, "2.56"},
      {"1500.5", 1, true, "1.5"},  // 1500.5 mm has one decimal
      {"1500", 0, false, "1500"},
      {"1500.5", 0, false, "1501"},  // half up, not half to even
      {"-1500.5", 0, false, "-1501"},
      {"609.6", 2, false, "24"},
      {"600", 2, true, "23.6"},
      {"abc", 1, true, "0.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatLength(QString::fromLatin1(c.mm), c.unit, c.decimals),
              QString::fromLatin1(c.expected))
        << c.mm << " in unit " << c.unit;
  }
}

TEST(NumberTextTest, FormatLengthChoosesDecimalsFromTheMillimetreValue) { CheckFormatLength(); }

// 1e30 lies far beyond any 64-bit integer, so rounding through such an integer would wrap to a
// negative or short text; the result must stay positive and keep every digit.
TEST(NumberTextTest, FormatLengthOfAHugeValueDoesNotWrapAround) {
  const QString text = FormatLength(QStringLiteral("1e30"), 0, false);
  EXPECT_FALSE(text.startsWith(QLatin1Char('-'))) << text.toStdString();
  EXPECT_GT(text.size(), 30);
}

TEST(NumberTextTest, ParseLengthConvertsInchesThroughAFloat) {
  EXPECT_EQ(ParseLength(QStringLiteral("10"), QStringLiteral("I")), 254.0);
  EXPECT_EQ(ParseLength(QStringLiteral("10"), QStringLiteral("M")), 10.0);
  EXPECT_EQ(ParseLength(QStringLiteral("10"), QStringLiteral("i")),
            10.0);  // tags are case-sensitive
  EXPECT_EQ(ParseLength(QStringLiteral("12.5 mm"), QString()), 12.5);
  EXPECT_EQ(ParseLength(QStringLiteral("none"), QStringLiteral("I")), 0.0);
  // 12.7 is narrowed to a float before the conversion, so it is not 322.58.
  EXPECT_EQ(ParseLength(QStringLiteral("12.7"), QStringLiteral("I")), LengthToMm(12.7f, 2));
  EXPECT_NE(ParseLength(QStringLiteral("12.7"), QStringLiteral("I")), 12.7 * 25.4);
}

// The values are compared exactly, so a change in the order of the floating-point steps, as behind
// 304.80000000001144, fails the test.
TEST(NumberTextTest, ConvertLengthByTagReadsTheTagAsTheSourceUnit) {
  const QString inches = QStringLiteral("I");
  EXPECT_EQ(ConvertLengthByTag(24.0, inches, 2), 24.0);
  EXPECT_EQ(ConvertLengthByTag(24.0, inches, 0), 24.0);  // unit 0 converts nothing
  EXPECT_EQ(ConvertLengthByTag(24.0, inches, 4), 240.0);
  EXPECT_EQ(ConvertLengthByTag(1.0, inches, 3), 304.80000000001144);
  EXPECT_EQ(ConvertLengthByTag(1500.0, QStringLiteral("M"), 1), 1.5);
  EXPECT_EQ(ConvertLengthByTag(25.4, QString(), 2), 1.000000000000064);
}

// A space goes in every three digits to the left of the point, counted over the digits alone, so
// the minus sign never opens a group: "-123.00" stays and "-123456.00" gets one space.
void CheckGroupThousands() {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"1234567.50", "1 234 567.50"},
      {"999.00", "999.00"},
      {"100.00", "100.00"},
      {"1000.00", "1 000.00"},
      {"0.00", "0.00"},
      {"-1234.00", "-1 234.00"},
      {"-123.00", "-123.00"},
      {"-123456.00", "-123 456.00"},
      {"1234", "1 234"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GroupThousands(QString::fromLatin1(c.text)), QString::fromLatin1(c.expected))
        << c.text;
  }
}

TEST(NumberTextTest, GroupThousandsGroupsDigitsOnly) { CheckGroupThousands(); }

// Number texts must not follow the user's locale.
void CheckAllTexts() {
  CheckFormatLength();
  CheckGroupThousands();
  // A comma locale must neither group "1234" nor turn the point into a comma.
  EXPECT_EQ(FormatDecimals(QStringLiteral("1234.567"), 2), QStringLiteral("1234.57"));
  EXPECT_EQ(FormatDecimals(QStringLiteral("1,5"), 1),
            QStringLiteral("1.0"));  // a comma ends the number
  EXPECT_EQ(ParseLength(QStringLiteral("2.5"), QString()), 2.5);
}

TEST(NumberTextTest, TextsIgnoreACommaDecimalQtLocale) {
  // The default Qt locale is saved and put back afterwards, and as EXPECT failures do not return
  // early the restore always runs and later tests see the old default.
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  CheckAllTexts();
  QLocale::setDefault(saved);
}

TEST(NumberTextTest, TextsIgnoreACommaDecimalProcessLocale) {
  // The text is copied, because the pointer setlocale returns can be overwritten by the next
  // setlocale call.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // Installed locale names differ between systems, so several spellings are tried and the first
  // one accepted is kept.
  const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                                "nl_NL.UTF-8", "de_DE",      "fr_FR"};
  const char* found = nullptr;
  for (const char* name : commaLocales) {
    if (std::setlocale(LC_ALL, name)) {
      found = name;
      break;
    }
  }
  // A failed setlocale leaves the locale as it was, so a skip needs no restore.
  if (!found) GTEST_SKIP() << "no comma-decimal locale installed";
  CheckAllTexts();
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
