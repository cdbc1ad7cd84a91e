/*
 * Tests the numbers functions, which write and read numbers in C-locale form whatever locale the
 * process or Qt has set. Every test runs twice through NumbersUnderLocale: once under "C", and
 * once with a decimal-comma locale where the machine has one installed. Any output that took the
 * comma would fail. FormatFixed is compared with printf run under "C", and FormatShortest is read
 * back bit for bit with ParseDouble. The whole-string and leading-number parsers are tested for
 * what they accept and what they reject.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Runs a test body under one process locale: "C", or a locale that writes
// a decimal comma. Qt's default locale follows, so code that leaned on either
// would show it. The C library's comma locale is only there when the machine
// has one installed; Qt's is always there.
class NumbersUnderLocale : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // Querying with a null name changes nothing. The result is copied at once because a later
    // setlocale call may overwrite the buffer it points to.
    m_savedC = std::setlocale(LC_ALL, nullptr);
    m_savedQt = QLocale();
    if (!GetParam()) {
      std::setlocale(LC_ALL, "C");
      QLocale::setDefault(QLocale::c());
      return;
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The names are tried in order and the first one the C library accepts is kept, so German is
    // preferred and French or Dutch are fallbacks.
    for (const char* name :
         {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"}) {
      if (std::setlocale(LC_ALL, name)) {
        m_cLocale = name;
        break;
      }
    }
    // With no comma locale installed, only Qt's default writes a comma, and the C library runs
    // under "C".
    if (m_cLocale.empty())
      std::setlocale(LC_ALL, "C");
    else
      ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }
  void TearDown() override {
    std::setlocale(LC_ALL, m_savedC.c_str());
    QLocale::setDefault(m_savedQt);
  }

  std::string m_savedC;
  QLocale m_savedQt;
  std::string m_cLocale;
};

// The parameter becomes the suffix CLocale or CommaDecimal in each test's name.
INSTANTIATE_TEST_SUITE_P(Locales, NumbersUnderLocale, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CommaDecimal" : "CLocale"; });

TEST_P(NumbersUnderLocale, FormatFixedWritesPrintfDigitsWithAPoint) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {0.0, 2, "0.00"},
      {-0.0, 2, "-0.00"},
      {-0.001, 2, "-0.00"},
      {1.5, 0, "2"},
      {2.5, 0, "2"},  // exact ties go to even, as printf does
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {1234.5678, 10, "1234.5678000000"},
      {0.1, 20, "0.10000000000000000555"},
      {1e20, 1, "100000000000000000000.0"},
      {-42.0, 3, "-42.000"},
      {1.0, -1, "1.000000"},  // a negative precision means the default six
      {kInf, 2, "inf"},
      {-kInf, 2, "-inf"},
      {kNaN, 2, "nan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numbers::FormatFixed(c.value, c.decimals), QString::fromLatin1(c.text));
  }
  // Extreme values are written in full, not cut.
  EXPECT_EQ(numbers::FormatFixed(std::numeric_limits<double>::max(), 0).size(), 309);
  // 2 to the -1074 has exactly 1074 decimals, and they end in the digits of 5 to the 1074th power.
  // Since 1074 is even, those end in 625, so only a writer that prints every digit ends this way.
  EXPECT_TRUE(
      numbers::FormatFixed(std::numeric_limits<double>::denorm_min(), 1074).endsWith(u"625"));
}

TEST_P(NumbersUnderLocale, FormatFixedMatchesCPrintfOnManyValues) {
  // printf under the "C" locale is the reference for the digits.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  // A fixed seed gives the same 2000 values on every run.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> magnitude(-12, 12);
  for (int i = 0; i < 2000; ++i) {
    // Magnitudes spread from 1e-12 to 1e12, with the sign alternating between odd and even i.
    const double value = std::pow(10.0, magnitude(random)) * (i % 2 ? -1 : 1);
    const int decimals = i % 12;
    // Only the reference is written under "C", and the saved locale is restored before FormatFixed
    // runs, so FormatFixed still meets the test's locale.
    std::setlocale(LC_NUMERIC, "C");
    char expected[512];
    std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_EQ(numbers::FormatFixed(value, decimals), QString::fromLatin1(expected)) << value;
  }
}

TEST_P(NumbersUnderLocale, ShortestTextReadsBackExactly) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.1, "0.1"},
      {100.0, "100"},
      {1e20, "1e+20"},
      {-0.0, "-0"},
      {2.5, "2.5"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numbers::FormatShortest(c.value), QString::fromLatin1(c.text));
  }
  std::mt19937_64 random(11);
  for (int i = 0; i < 5000; ++i) {
    // Random bit patterns reach every exponent, subnormals included. memcmp then demands identical
    // bits, so 0.0 and -0.0 count as different.
    const uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    // Infinities and NaNs are skipped because ParseDouble rejects them, as the parsing test shows.
    if (!std::isfinite(value)) continue;
    const QString text = numbers::FormatShortest(value);
    const std::optional<double> back = numbers::ParseDouble(text);
    ASSERT_TRUE(back.has_value()) << text.toStdString();
    ASSERT_EQ(std::memcmp(&*back, &value, sizeof value), 0) << text.toStdString();
  }
}

TEST_P(NumbersUnderLocale, FormatInt) {
  EXPECT_EQ(numbers::FormatInt(0), u"0");
  EXPECT_EQ(numbers::FormatInt(-1234567), u"-1234567");
  // Both ends of the long long range come out in full.
  EXPECT_EQ(numbers::FormatInt(std::numeric_limits<long long>::min()), u"-9223372036854775808");
  EXPECT_EQ(numbers::FormatInt(std::numeric_limits<long long>::max()), u"9223372036854775807");
}

// Surrounding whitespace, a leading '+', a bare trailing point and underflow to zero are all
// accepted. A comma, a second sign, hex, words and overflow are refused under either locale.
TEST_P(NumbersUnderLocale, ParseDoubleTakesOnlyAWholeFiniteNumber) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1.5", 1.5},
      {" 2 ", 2.0},
      {"\t7\r\n", 7.0},
      {"+3", 3.0},
      {"-.5", -0.5},
      {"1.", 1.0},
      {"1e3", 1000.0},
      {"2.5E-2", 0.025},
      {"0.1000000000000000055511151231257827", 0.1},
      {"1e-999", 0.0},  // too small: zero, as strtod gives it
      {"1,5", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"1.5x", std::nullopt},
      {"1 2", std::nullopt},
      {"1e", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"0x10", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"-infinity", std::nullopt},
      {"1e999", std::nullopt},  // too large
      {"123456789e301", std::nullopt},
      {"0.0000000000000000000001e-330", 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numbers::ParseDouble(QString::fromLatin1(c.text)), c.value);
  }
  // Digits outside ASCII are not digits.
  EXPECT_EQ(numbers::ParseDouble(QStringLiteral("\u0661\u0662")), std::nullopt);
  // "-0" keeps its sign, which an equality test against 0.0 could not show.
  EXPECT_TRUE(std::signbit(*numbers::ParseDouble(QStringLiteral("-0"))));
}

// Leading zeros are allowed. One past the long long maximum, a fraction, an exponent or an inner
// space gives nullopt.
TEST_P(NumbersUnderLocale, ParseIntTakesOnlyAWholeNumberInRange) {
  struct Case {
    const char* text;
    std::optional<long long> value;
  } cases[] = {
      {"42", 42},
      {" -7 ", -7},
      {"+5", 5},
      {"007", 7},
      {"9223372036854775807", std::numeric_limits<long long>::max()},
      {"-9223372036854775808", std::numeric_limits<long long>::min()},
      {"9223372036854775808", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"0x1f", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-3", std::nullopt},
      {"++3", std::nullopt},
      {"12abc", std::nullopt},
      {"1 000", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numbers::ParseInt(QString::fromLatin1(c.text)), c.value);
  }
}

TEST_P(NumbersUnderLocale, ParseLeadingDoubleReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
    int used;
  } cases[] = {
      {"12.5abc", 12.5, 4},
      {"  3", 3.0, 3},
      {"-4.25 mm", -4.25, 5},
      {"1e5x", 1e5, 3},
      {"1ex", 1.0, 1},  // an exponent without digits is not part of the number
      {".5.", 0.5, 2},
      {"1,5", 1.0, 1},
      {"abc", 0.0, 0},
      {"", 0.0, 0},
      {"-", 0.0, 0},
      {"  ", 0.0, 0},
      // Decimal numbers only: no words or hex that could make a non-finite value.
      {"inf", 0.0, 0},
      {"nan", 0.0, 0},
      {"0x1A", 0.0, 1},
      {"1e999", 0.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starting at -1 shows that `used` is written even when nothing is read.
    int used = -1;
    EXPECT_EQ(numbers::ParseLeadingDouble(QString::fromLatin1(c.text), &used), c.value);
    EXPECT_EQ(used, c.used);
  }
  EXPECT_EQ(numbers::ParseLeadingDouble(QStringLiteral("2.75")), 2.75);  // `used` may be left out
}

}  // namespace
