#include "platform/localnumbers.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// The user's regional format for the length of a test.
class UserFormat {
 public:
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
  };
  for (const auto& c : cases) {
    UserFormat format(c.locale);
    EXPECT_EQ(localnumbers::Format(c.value, c.decimals), c.fixed) << c.fixed;
    EXPECT_EQ(localnumbers::FormatShortest(c.value), c.shortest) << c.shortest;
  }
  UserFormat german(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(localnumbers::Format(std::numeric_limits<double>::infinity(), 2), "inf");
}

TEST(LocalNumbers, TypedNumbersReadInTheUsersFormatOrTheCLocales) {
  UserFormat german(QLocale(QLocale::German, QLocale::Germany));
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1,5", 1.5},           {"1.5", 1.5},          {" 2,25 ", 2.25},   {"1200", 1200.0},
      {"-0,5", -0.5},         {"1.234,5", 1234.5},   {"", std::nullopt}, {"abc", std::nullopt},
      {"1,5x", std::nullopt}, {"inf", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(localnumbers::Parse(c.text), c.value) << c.text;

  int used = 0;
  EXPECT_DOUBLE_EQ(localnumbers::ParseLeading(" 2,5 m", &used), 2.5);
  EXPECT_EQ(used, 4);
  EXPECT_DOUBLE_EQ(localnumbers::ParseLeading("12.5abc", &used), 12.5);
  EXPECT_EQ(used, 4);
  EXPECT_DOUBLE_EQ(localnumbers::ParseLeading("abc", &used), 0.0);
  EXPECT_EQ(used, 0);
}

}  // namespace
