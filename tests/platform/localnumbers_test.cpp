/*
 * Tests the localnumbers functions, which show numbers in the user's regional format and read
 * typed numbers back. Each test sets Qt's default locale through a UserFormat, whose lifetime
 * bounds the change, and then compares results case by case. Plain shown text takes the user's
 * decimal separator with no grouping and no exponent, while text for sentences adds grouping.
 * Typed text accepts the user's separator or a point. FromC turns C-locale text into the user's
 * form.
 */
#include "platform/localnumbers.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// The user's regional format for the length of a test.
class UserFormat {
 public:
  // Keeps the default locale that was in force before replacing it, so the destructor can put it
  // back even after a failed expectation. Nested instances unwind in reverse order, and each one
  // restores the locale that the enclosing one set.
  explicit UserFormat(const QLocale& locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
  ~UserFormat() { QLocale::setDefault(m_saved); }

 private:
  QLocale m_saved;
};

TEST(LocalNumbers, ShownWithTheUsersDecimalPointAndNoGrouping) {
  const struct {
    QLocale locale;
    double value;
    int decimals;
    const char* fixed;
    const char* shortest;
  } cases[] = {
      {QLocale::c(), 1200.0, 2, "1200.00", "1200"},
      {QLocale(QLocale::German, QLocale::Germany), 1200.0, 2, "1200,00", "1200"},
      {QLocale(QLocale::German, QLocale::Germany), 0.42, 2, "0,42", "0,42"},
      {QLocale(QLocale::French, QLocale::France), -1234567.5, 1, "-1234567,5", "-1234567,5"},
      {QLocale(QLocale::English, QLocale::UnitedStates), 1234.5, 1, "1234.5", "1234.5"},
      // Never an exponent, where it would be the shorter text.
      {QLocale(QLocale::German, QLocale::Germany), 100000.0, 0, "100000", "100000"},
      {QLocale(QLocale::English, QLocale::UnitedStates), 1e12, 0, "1000000000000", "1000000000000"},
      {QLocale(QLocale::German, QLocale::Germany), 0.0001, 4, "0,0001", "0,0001"},
      {QLocale::c(), 2e-7, 7, "0.0000002", "0.0000002"},
  };
  // Each case gets its own UserFormat, which is destroyed at the end of the iteration, so no case
  // runs under the locale of the case before it.
  for (const auto& c : cases) {
    UserFormat format(c.locale);
    EXPECT_EQ(localnumbers::Format(c.value, c.decimals), c.fixed) << c.fixed;
    // FormatShortest drops the zeros that Format keeps. Under German, 1200.0 with 2 decimals is
    // "1200,00" from Format but "1200" from FormatShortest.
    EXPECT_EQ(localnumbers::FormatShortest(c.value), c.shortest) << c.shortest;
  }
  // Infinity is checked under a comma locale to show that it stays "inf", with no separator or
  // grouping applied.
  UserFormat german(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(localnumbers::Format(std::numeric_limits<double>::infinity(), 2), "inf");
}

TEST(LocalNumbers, InTextGroupedWithoutExponent) {
  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const struct {
    QLocale locale;
    double value;
    int decimals;
    const char* fixed;
    const char* trimmed;
  } cases[] = {
      {german, 16777216.0, 0, "16.777.216", "16.777.216"},
      {english, 16777216.0, 0, "16,777,216", "16,777,216"},
      {german, 65535.0, 2, "65.535,00", "65.535"},
      {english, 1e12, 6, "1,000,000,000,000.000000", "1,000,000,000,000"},
      {german, 1200.5, 6, "1.200,500000", "1.200,5"},
      {english, 9.999999999999999e-301, 2, "0.00", "0"},
      {german, -1e-300, 6, "-0,000000", "0"},
      {english, -3600.0, 1, "-3,600.0", "-3,600"},
      {QLocale::c(), 1e9, 0, "1000000000", "1000000000"},
  };
  for (const auto& c : cases) {
    UserFormat format(c.locale);
    // FormatInText always writes `decimals` digits and groups the integer part, as in 65535.0 with
    // 2 decimals giving "65.535,00" under German.
    EXPECT_EQ(localnumbers::FormatInText(c.value, c.decimals), c.fixed) << c.fixed;
    // Trimming drops the trailing zeros and then a bare separator, so "65.535,00" becomes
    // "65.535". A value that rounds to all zeros also loses its sign: -1e-300 is "-0,000000" fixed
    // but "0" trimmed.
    EXPECT_EQ(localnumbers::FormatInTextTrimmed(c.value, c.decimals), c.trimmed) << c.trimmed;
  }
}

TEST(LocalNumbers, TypedNumbersReadInTheUsersFormatOrTheCLocales) {
  // Both decimal separators, never a thousands mark: "1.500" is 1.5 wherever
  // the point is no decimal separator of the user's.
  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale french(QLocale::French, QLocale::France);
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const struct {
    QLocale locale;
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {german, "1,5", 1.5},
      {german, "1.5", 1.5},
      {german, " 2,25 ", 2.25},
      {german, "1200", 1200.0},
      {german, "-0,5", -0.5},
      {german, "1.500", 1.5},
      {german, "1.234,5", std::nullopt},
      {german, "", std::nullopt},
      {german, "abc", std::nullopt},
      {german, "1,5x", std::nullopt},
      {german, "inf", std::nullopt},
      {french, "2,5", 2.5},
      {french, "2.5", 2.5},
      {french, "1\u202F500", std::nullopt},
      {english, "2.5", 2.5},
      {english, "1,500", std::nullopt},
      {english, "2,5", std::nullopt},
  };
  for (const auto& c : cases) {
    UserFormat format(c.locale);
    // The trace names the locale, since the same text is read differently under each one.
    EXPECT_EQ(localnumbers::Parse(QString::fromUtf8(c.text)), c.value)
        << c.locale.name().toStdString() << " " << c.text;
  }

  // German stays in force for the ParseLeading checks until the end of the test.
  UserFormat format(german);

  // `used` counts every character read, leading spaces included. For " 2,5 m" that is the space,
  // '2', ',' and '5', so 4. Text with no number gives 0.0 and 0.
  int used = 0;
  EXPECT_DOUBLE_EQ(localnumbers::ParseLeading(" 2,5 m", &used), 2.5);
  EXPECT_EQ(used, 4);
  EXPECT_DOUBLE_EQ(localnumbers::ParseLeading("12.5abc", &used), 12.5);
  EXPECT_EQ(used, 4);
  EXPECT_DOUBLE_EQ(localnumbers::ParseLeading("abc", &used), 0.0);
  EXPECT_EQ(used, 0);
}

// Numbers of the catalogue and of lengths written in the C locale are shown
// with the user's separator and the digits they have.
TEST(LocalNumbers, CTextShownInTheUsersFormat) {
  UserFormat german(QLocale(QLocale::German, QLocale::Germany));
  const struct {
    const char* c;
    const char* shown;
  } cases[] = {
      {"0.70", "0,70"}, {"150.0", "150,0"}, {"34", "34"},   {"-2.125", "-2,125"},
      {"", ""},         {"n/a", "n/a"},     {"1,5", "1,5"},
  };
  // Text that is not a C-locale number comes back unchanged, as with "", "n/a" and "1,5".
  for (const auto& c : cases) EXPECT_EQ(localnumbers::FromC(c.c), c.shown) << c.c;
}

}  // namespace
