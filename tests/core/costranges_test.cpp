// The ranges of the money, percentage and time values: which numbers each
// takes, the message of a field, and profile values brought to their bounds
// with a line in the log and a message.
#include "core/costranges.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <limits>

#include "core/logfile.h"
#include "core/quantoraapp.h"
#include "platform/archive.h"
#include "platform/profile.h"
#include "platform/usermessages.h"
#include "testsupport.h"

namespace {

// Each row pairs a range with a value and whether Contains accepts it. Rows sit on a bound and
// just past it, such as 100 and 150 for a discount or -1e6 and -1000001 below it. Other rows add
// NaN, infinity and finite giants such as 1e308, which the tested ranges refuse.
TEST(CostRanges, RangesTakeFiniteNumbersBetweenTheirBounds) {
  // The nan and inf rows check that a price which is not finite is refused, even though the rows
  // for 0 and 5e9 show that the price range itself is wide.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    // The label is only streamed into the failure message, so a failing row can be told apart from
    // the others inside the single loop.
    const char* what;
    CCostRange range;
    double value;
    bool taken;
  } cases[] = {
      {"discount 100 %", costranges::kDiscount, 100, true},
      {"discount 150 %", costranges::kDiscount, 150, false},
      {"discount -5 %, a surcharge", costranges::kDiscount, -5, true},
      {"discount -1,000,000 %", costranges::kDiscount, -1e6, true},
      {"discount -1,000,001 %", costranges::kDiscount, -1000001, false},
      {"waste -50 %", costranges::kWaste, -50, false},
      {"waste 150 %", costranges::kWaste, 150, true},
      {"attic stock 150 %", costranges::kAtticStock, 150, true},
      {"waste INT_MAX", costranges::kWaste, std::numeric_limits<int>::max(), false},
      {"tax -20 %", costranges::kTax, -20, false},
      {"tax 1e308", costranges::kTax, 1e308, false},
      {"profit 99,999,999,999 %", costranges::kProfit, 99999999999.0, false},
      // Overheads, profit and taxes far above 100 %, as waste.
      {"profit 1500 %", costranges::kProfit, 1500, true},
      {"overhead 1500 %", costranges::kOverhead, 1500, true},
      {"tax 1500 %", costranges::kTax, 1500, true},
      {"tax 1,000,000 %", costranges::kTax, 1e6, true},
      {"tax 1,000,001 %", costranges::kTax, 1000001, false},
      {"rate 5e9", costranges::kLabourRate, 5e9, true},
      {"price 5e9", costranges::kUnitPrice, 5e9, true},
      {"time 50,000 hours", costranges::kInstallationTime, 5e4, true},
      {"attic stock -100 %", costranges::kAtticStock, -100, false},
      {"rate 1e308", costranges::kLabourRate, 1e308, false},
      {"price NaN", costranges::kUnitPrice, nan, false},
      {"price inf", costranges::kUnitPrice, inf, false},
      {"price 0", costranges::kUnitPrice, 0, true},
      {"credit", costranges::kExtraCost, -250, true},
      {"exchange rate 0", costranges::kExchangeRate, 0, false},
      {"exchange rate -1", costranges::kExchangeRate, -1, false},
      {"exchange rate 1e308", costranges::kExchangeRate, 1e308, false},
      {"exchange rate 0.0001", costranges::kExchangeRate, 0.0001, true},
      {"area 1e308", costranges::kManualArea, 1e308, false},
  };
  // Rows are checked one at a time. EXPECT rather than ASSERT lets every failing row be reported
  // in one run.
  for (const auto& c : cases) EXPECT_EQ(c.range.Contains(c.value), c.taken) << c.what;
}

// The largest values the ranges take, multiplied as a take-off multiplies
// them, stay far from overflowing.
TEST(CostRanges, ProductsOfTheLargestValuesStayFinite) {
  using namespace costranges;
  // The largest manual area is treated as a count of one-square-millimetre panels, each at the
  // highest unit price and converted at the highest exchange rate. This gives the largest material
  // sum one line can reach.
  const double panels = kManualArea.high;  // panels of one square millimetre
  const double material = panels * kUnitPrice.high * kExchangeRate.high;
  // Labour adds three parts: installation time over the area divided by 1e6, two stretches of the
  // largest hours, and the largest extra cost. The first two parts are paid at the highest labour
  // rate.
  const double labour = kManualArea.high / 1e6 * kInstallationTime.high * kLabourRate.high +
                        2 * kHours.high * kLabourRate.high + kExtraCost.high;
  // The ceilings of all five percentages are summed into one factor. The total then applies that
  // factor three times, so surcharges that compound are covered as well.
  const double percent =
      1 + (kWaste.high + kAtticStock.high + kOverhead.high + kProfit.high + kTax.high) / 100.0;
  // The discount's lowest bound is a negative percentage, that is, a surcharge. With the low of
  // -1e6 that the Clamp test shows, 1 - (-1e6)/100 gives 10001.
  const double surcharge = 1 - kDiscount.low / 100.0;
  const double total = (material * surcharge + labour) * percent * percent * percent;
  EXPECT_TRUE(std::isfinite(total));
  // Finiteness alone would pass at 1e300; the 1e60 ceiling demands a wide margin below overflow.
  EXPECT_LT(total, 1e60);
}

// Values inside a range, or exactly on a bound, come back unchanged. -1e300 on the discount falls
// to its bound -1e6, and 1e300 on the price falls to 1e12.
TEST(CostRanges, ClampGivesTheNearestValueInside) {
  const struct {
    const char* what;
    CCostRange range;
    double value;
    double clamped;
  } cases[] = {
      {"inside", costranges::kWaste, 150, 150},
      {"below", costranges::kTax, -20, 0},
      {"above", costranges::kDiscount, 150, 100},
      {"far below", costranges::kDiscount, -1e300, -1e6},
      {"at a bound", costranges::kUnitPrice, 1e12, 1e12},
      {"above a price", costranges::kUnitPrice, 1e300, 1e12},
  };
  for (const auto& c : cases) EXPECT_EQ(c.range.Clamp(c.value), c.clamped) << c.what;
  // An open bound gives the smallest number above it.
  const double rate = costranges::kExchangeRate.Clamp(-1);
  // The exact value is left open. The test only asks for something positive that Contains then
  // accepts.
  EXPECT_GT(rate, 0.0);
  EXPECT_TRUE(costranges::kExchangeRate.Contains(rate));
}

// A bound the range includes is worded "from", while the open lower bound of the exchange rate is
// worded "above". The third call passes a braced range directly, with a second argument of 1.
TEST(CostRanges, MessageNamesTheBounds) {
  EXPECT_EQ(costranges::RangeMessage(costranges::kDiscount),
            "Please enter a number from -1000000 to 100.");
  EXPECT_EQ(costranges::RangeMessage(costranges::kExchangeRate),
            "Please enter a number above 0 and up to 1000000.");
  EXPECT_EQ(costranges::RangeMessage({0.5, 2.5}, 1), "Please enter a number from 0.5 to 2.5.");
}

// Bounds in messages and in the lines of values brought into range are
// written as the user's regional format writes numbers: grouped, never
// with an exponent.
TEST(CostRanges, BoundsAreWrittenInTheUsersFormat) {
  // A bound of 1e9 held as a plain double could print in exponent form. The expected strings need
  // all ten digits, with the locale's group separator.
  const CCostRange price{0.0, 1e9};
  const struct {
    QLocale locale;
    const char* message;
    const char* priceLine;
  } cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), "Please enter a number from 0 to 1.000.000.000.",
       "Price: 1.000.000.000"},
      {QLocale(QLocale::English, QLocale::UnitedStates),
       "Please enter a number from 0 to 1,000,000,000.", "Price: 1,000,000,000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // The locale scope lives for one pass of the loop, so each row's format applies only to its
    // own message and line.
    testsupport::LocaleScope locale(c.locale);
    EXPECT_EQ(costranges::RangeMessage(price), c.message);
    // The archive over an empty byte array is used here only for the lines it collects about
    // values changed while reading. ReadInRange brings 5e9 down to 1e9 and records one line under
    // the label "Price".
    const QByteArray none;
    CArchive ar(none);
    EXPECT_EQ(costranges::ReadInRange(ar, price, 5e9, "Price", "damage"), 1e9);
    EXPECT_EQ(ar.GetChangedValues(), QStringList{c.priceLine});
  }
}

// Logging is switched on through LOGGING_ENABLED, and each test starts with no log file, so Log()
// returns only the lines written during that test.
class CostRangesLog : public ::testing::Test {
 protected:
  void SetUp() override {
    // Closing first lets OpenLogFile, further down, read the newly written switch and create a
    // fresh file in place of the one removed.
    CloseLogFile();
    m_path = LogFilePath();
    ASSERT_FALSE(m_path.isEmpty());
    QFile::remove(m_path);
    CQuantoraApp::Instance().WriteProfileInt(QStringLiteral("GENERAL_OPTIONS"),
                                             QStringLiteral("LOGGING_ENABLED"), 1);
    OpenLogFile();
    ASSERT_TRUE(IsLogOpen());
  }
  void TearDown() override {
    CloseLogFile();
    QFile::remove(m_path);
    // The switch is removed from the profile afterwards, so tests outside this fixture find it
    // missing, and a missing switch leaves logging off.
    CQuantoraApp::Instance().Profile().Remove(QStringLiteral("GENERAL_OPTIONS"),
                                              QStringLiteral("LOGGING_ENABLED"));
  }
  QString Log() const {
    QFile f(m_path);
    // A missing or unreadable file reads as an empty string, which the tests take to mean nothing
    // was logged.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  QString m_path;
};

// A profile value outside its range is brought to its nearest bound (the
// key's default where the range refuses its bound: an exchange rate of 0 or
// below), logged, and noted for the message that tells the user, with the
// value in the user's format.
TEST_F(CostRangesLog, ProfileValueOutsideItsRangeIsBroughtToItsBoundLoggedAndNoted) {
  using costranges::FromProfile;
  // Under German format the notes group digits with dots, so 1e12 becomes "1.000.000.000.000". The
  // log lines checked at the end keep exponent form instead.
  testsupport::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
  costranges::CProfileChanges changed;
  // Values inside their ranges come back unchanged, write no log line and add no note, as the next
  // two checks show.
  EXPECT_EQ(FromProfile(costranges::kExchangeRate, 2.5, 1.0, "1DEMEQTO", "Rate", &changed), 2.5);
  EXPECT_EQ(FromProfile(costranges::kProfit, 1500, 0, "PROFIT", "Profit", &changed), 1500.0);
  EXPECT_TRUE(Log().isEmpty());
  EXPECT_TRUE(changed.IsEmpty());
  // The fallback is used only where the range refuses its own bound. Exchange rates of 0 and -1
  // give 1.0, while waste at -50 gives its bound 0 rather than its fallback 5.
  const struct {
    const char* key;
    CCostRange range;
    double value;
    double fallback;
    double kept;
    const char* note;
  } cases[] = {
      {"1DEMEQTO", costranges::kExchangeRate, 0.0, 1.0, 1.0, "1DEMEQTO: 1"},
      {"1DEMEQTO", costranges::kExchangeRate, -1.0, 1.0, 1.0, "1DEMEQTO: 1"},
      {"1DEMEQTO", costranges::kExchangeRate, 1e308, 1.0, 1e6, "1DEMEQTO: 1.000.000"},
      {"WASTE", costranges::kWaste, -50, 5, 0, "WASTE: 0"},
      {"PROFIT", costranges::kProfit, 99999999999.0, 0, 1e6, "PROFIT: 1.000.000"},
      {"VAT2", costranges::kTax, -20, 0, 0, "VAT2: 0"},
      {"DISCOUNT", costranges::kDiscount, 150, 1, 100, "DISCOUNT: 100"},
      {"LABOUR_COST_FOREMAN", costranges::kLabourRate, 1e13, 0, 1e12,
       "LABOUR_COST_FOREMAN: 1.000.000.000.000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The list is reset for each row, so each note list holds just that row's single line.
    changed = {};
    // With an empty name the note uses the key, as in "WASTE: 0". The VAT call after the loop
    // shows a given name taking its place.
    EXPECT_EQ(FromProfile(c.range, c.value, c.fallback, c.key, QString(), &changed), c.kept);
    EXPECT_EQ(changed.outsideRange, QStringList{c.note});
    EXPECT_TRUE(changed.noNumber.isEmpty());
  }
  // The line names the value by the name given.
  changed = {};
  FromProfile(costranges::kTax, -1, 0, "VAT", "Tax on labour", &changed);
  EXPECT_EQ(changed.outsideRange, QStringList{"Tax on labour: 0"});
  // Without a list the value is only logged.
  EXPECT_EQ(FromProfile(costranges::kTax, 2e6, 0, "VAT"), 1e6);
  const QString log = Log();
  // The three 1DEMEQTO lines come from the three rows out of range. The in-range call at the start
  // of the test logs nothing.
  EXPECT_EQ(log.count(QStringLiteral("1DEMEQTO")), 3) << log.toStdString();
  EXPECT_TRUE(log.contains(
      QStringLiteral("Profile value 1DEMEQTO = 1e+308 is out of range; 1e+06 is used.")))
      << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("WASTE = -50 is out of range; 0 is used.")))
      << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("VAT = 2e+06 is out of range; 1e+06 is used.")))
      << log.toStdString();
}

// A profile text is read as its leading number. One that holds no number
// is the setting's default, logged and noted apart from the values brought
// into range; an empty one is a value never set.
TEST_F(CostRangesLog, ProfileTextThatIsNoNumberIsTheDefaultLoggedAndNoted) {
  testsupport::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
  // Overflowing texts such as 1e400 and -1e400 count as no number, like nan and inf. 1e-400
  // underflows to 0 and is accepted. " 12abc" reads as 12 with neither a note nor a log line.
  // Empty and blank texts give the default 5 with no note.
  const struct {
    const char* text;
    double kept;
    const char* outside;   // the line of a value brought into range, or ""
    const char* noNumber;  // the line of a text that is no number, or ""
  } cases[] = {
      {"nan", 5, "", "Waste: 5"},
      {"NaN", 5, "", "Waste: 5"},
      {"inf", 5, "", "Waste: 5"},
      {"-inf", 5, "", "Waste: 5"},
      {"infinity", 5, "", "Waste: 5"},
      {"1e400", 5, "", "Waste: 5"},
      {"-1e400", 5, "", "Waste: 5"},
      {"abc", 5, "", "Waste: 5"},
      {"7.5", 7.5, "", ""},
      {" 12abc", 12, "", ""},
      {"1e-400", 0, "", ""},
      {"", 5, "", ""},
      {"   ", 5, "", ""},
      {"2e6", 1e6, "Waste: 1.000.000", ""},
      {"-3", 0, "Waste: 0", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    costranges::CProfileChanges changed;
    EXPECT_EQ(
        costranges::FromProfileText(costranges::kWaste, c.text, 5, "WASTE", "Waste", &changed),
        c.kept);
    // An empty expected text stands for an empty list, so each row expects either no note or
    // exactly one.
    EXPECT_EQ(changed.outsideRange, *c.outside ? QStringList{c.outside} : QStringList());
    EXPECT_EQ(changed.noNumber, *c.noNumber ? QStringList{c.noNumber} : QStringList());
  }
  const QString log = Log();
  EXPECT_TRUE(
      log.contains(QStringLiteral("Profile value WASTE = \"nan\" is no number; its default 5 is "
                                  "used.")))
      << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("WASTE = \"1e400\" is no number"))) << log.toStdString();
  // Only texts that are no number reach the log; the row that reads 12 left nothing there.
  EXPECT_FALSE(log.contains(QStringLiteral("12abc"))) << log.toStdString();
}

// With nothing to report, no message is shown. Otherwise a single message appears, with the
// outside-range part first and a blank line before the no-number part.
TEST(CostRanges, ChangedProfileValuesAreReportedInOneMessage) {
  {
    CScopedUserMessageRecorder reports;
    costranges::ReportProfileChanges({});
    EXPECT_TRUE(reports.reported.IsEmpty());
  }
  const QString outside =
      "Some values of the program's settings lay outside their ranges and were brought to the "
      "nearest value allowed:\nProfit: 1000000\nVAT: 0";
  const QString noNumber =
      "Some values of the program's settings were no numbers, and their defaults are "
      "used:\nWaste: 5";
  const struct {
    QStringList outsideRange;
    QStringList noNumber;
    QString message;
  } cases[] = {
      {{"Profit: 1000000", "VAT: 0"}, {}, outside},
      {{}, {"Waste: 5"}, noNumber},
      {{"Profit: 1000000", "VAT: 0"}, {"Waste: 5"}, outside + "\n\n" + noNumber},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    CScopedUserMessageRecorder reports;
    // The last two members of the changes are passed empty. The lines are given already written,
    // so no grouping by locale appears in the expected text.
    costranges::ReportProfileChanges({c.outsideRange, c.noNumber, {}, {}});
    ASSERT_EQ(reports.reported.Size(), 1u);
    EXPECT_EQ(reports.reported[0].Text(), c.message);
    EXPECT_EQ(reports.reported[0].icon, IUserInterface::Exclamation);
  }
}

}  // namespace
