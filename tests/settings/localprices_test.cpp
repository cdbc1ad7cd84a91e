/*
 * Tests CLocalPrices against a fresh copy of a sample data database opened in SetUp. Prices are
 * stored per item number and currency in ITEM_PRICES, and installation times per item number only
 * in ITEM_INST_TIMES. Storing the same key a second time updates the existing row. Rows counts a
 * table's rows with a COUNT query. Failures are checked three ways: by the returned false, by
 * output values left as they were, and by the messages recorded on the test's user interface.
 */
#include "settings/localprices.h"

#include <limits>

#include "platform/database.h"
#include "settingstestenv.h"

namespace {

class LocalPrices : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    // ASSERT_TRUE in SetUp ends the test before its body when the copy cannot be opened.
    ASSERT_TRUE(m_db.Open(CopyDatabase("local_data.db")));
  }

  // Returns -1 when Query yields no recordset, so a failed query is never mistaken for an empty
  // table's 0.
  int Rows(const QString& table) {
    std::optional<CRecordset> rs = m_db.Query("SELECT COUNT(*) FROM " + table);
    return rs ? rs->GetFieldStringAt(0).toInt() : -1;
  }

  CDatabase m_db;
};

TEST_F(LocalPrices, StoreInsertsOnceThenUpdatesTheSameRow) {
  CLocalPrices prices(&m_db, "EUR");
  ASSERT_TRUE(prices.StoreItemPrice(12.5, "G24-MR36"));
  double price = 0;
  ASSERT_TRUE(prices.ReadItemPrice(&price, "G24-MR36"));
  EXPECT_EQ(price, 12.5);
  ASSERT_TRUE(prices.StoreItemPrice(13, "G24-MR36"));
  ASSERT_TRUE(prices.ReadItemPrice(&price, "G24-MR36"));
  EXPECT_EQ(price, 13.0);
  // Both stores use the same item and currency, so the second must update the row rather than add
  // one.
  EXPECT_EQ(Rows("ITEM_PRICES"), 1);

  // Six decimals are kept, as always.
  ASSERT_TRUE(prices.StoreItemPrice(1.23456789, "G24-MR36"));
  ASSERT_TRUE(prices.ReadItemPrice(&price, "G24-MR36"));
  // 1.23456789 rounded at the sixth decimal is 1.234568, and EXPECT_EQ compares the doubles
  // exactly.
  EXPECT_EQ(price, 1.234568);
}

TEST_F(LocalPrices, PricesArePerCurrency) {
  CLocalPrices eur(&m_db, "EUR");
  CLocalPrices gbp(&m_db, "GBP");
  ASSERT_TRUE(eur.StoreItemPrice(10, "P-600"));
  double price = -1;
  // The GBP object must not see the EUR row, and a miss leaves the output at its -1.
  EXPECT_FALSE(gbp.ReadItemPrice(&price, "P-600"));
  EXPECT_EQ(price, -1);  // untouched
  ASSERT_TRUE(gbp.StoreItemPrice(8, "P-600"));
  ASSERT_TRUE(eur.ReadItemPrice(&price, "P-600"));
  EXPECT_EQ(price, 10);
  ASSERT_TRUE(gbp.ReadItemPrice(&price, "P-600"));
  EXPECT_EQ(price, 8);
  // The same item under two currencies gives two rows.
  EXPECT_EQ(Rows("ITEM_PRICES"), 2);
}

TEST_F(LocalPrices, QuotesAndOtherCharactersRoundTrip) {
  // Item numbers with quotes, a quoted condition and a semicolon, stored under a currency that
  // itself holds a quote, must each read back unchanged. The four distinct items give four rows
  // and raise no message.
  for (const char* item : {"O'Brien-24", "A\"B", "x' OR '1'='1", "12; DROP TABLE ITEM_PRICES"}) {
    SCOPED_TRACE(item);
    CLocalPrices prices(&m_db, "E'R");
    ASSERT_TRUE(prices.StoreItemPrice(3.25, item));
    double price = 0;
    ASSERT_TRUE(prices.ReadItemPrice(&price, item));
    EXPECT_EQ(price, 3.25);
  }
  EXPECT_EQ(Rows("ITEM_PRICES"), 4);
  EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(LocalPrices, PlaceholderItemNumbersAreNeverStored) {
  CLocalPrices prices(&m_db, "EUR");
  // Empty text, blanks and negative whole numbers, also with spaces around them, count as
  // placeholders. IsArticleNumber rejects them, both stores refuse them and a read leaves the
  // output at 7.
  for (const char* item : {"", "   ", "-1", "-12", " -2 "}) {
    SCOPED_TRACE(item);
    EXPECT_FALSE(CLocalPrices::IsArticleNumber(item));
    EXPECT_FALSE(prices.StoreItemPrice(5, item));
    EXPECT_FALSE(prices.StoreItemInstallTime(5, item));
    double value = 7;
    EXPECT_FALSE(prices.ReadItemPrice(&value, item));
    EXPECT_EQ(value, 7);
  }
  EXPECT_EQ(Rows("ITEM_PRICES"), 0);
  EXPECT_EQ(Rows("ITEM_INST_TIMES"), 0);
  // A letter after the digits, a letter before the minus, a positive number and an inner space all
  // make a real article number.
  for (const char* item : {"-1A", "E-1", "1", "G 24"})
    EXPECT_TRUE(CLocalPrices::IsArticleNumber(item)) << item;
}

TEST_F(LocalPrices, InstallationTimesAreReadAndWritten) {
  CLocalPrices times(&m_db, "EUR");
  double time = 4;
  // Before any store there is no time, and the output keeps its 4.
  EXPECT_FALSE(times.ReadItemInstallTime(&time, "G24-MR36"));
  EXPECT_EQ(time, 4);
  ASSERT_TRUE(times.StoreItemInstallTime(0.75, "G24-MR36"));
  ASSERT_TRUE(times.StoreItemInstallTime(0.5, "G24-MR36"));
  ASSERT_TRUE(times.ReadItemInstallTime(&time, "G24-MR36"));
  EXPECT_EQ(time, 0.5);
  // Storing 0.75 and then 0.5 for the same item leaves one row holding the last value.
  EXPECT_EQ(Rows("ITEM_INST_TIMES"), 1);
  // Times do not depend on the currency.
  CLocalPrices other(&m_db, "USD");
  // ITEM_INST_TIMES has no currency key, so a USD object reads the time written through the EUR
  // object.
  ASSERT_TRUE(other.ReadItemInstallTime(&time, "G24-MR36"));
  EXPECT_EQ(time, 0.5);
}

TEST_F(LocalPrices, FailuresReportFalse) {
  double value = 1;
  // Without a database, every call returns false.
  CLocalPrices none(nullptr, "EUR");
  EXPECT_FALSE(none.StoreItemPrice(2, "A1"));
  EXPECT_FALSE(none.ReadItemPrice(&value, "A1"));
  EXPECT_FALSE(none.ReadItemInstallTime(&value, "A1"));

  CLocalPrices prices(&m_db, "EUR");
  // Prices that are not finite are refused.
  EXPECT_FALSE(prices.StoreItemPrice(std::numeric_limits<double>::quiet_NaN(), "A1"));
  EXPECT_FALSE(prices.StoreItemPrice(std::numeric_limits<double>::infinity(), "A1"));

  // A NULL price is no price.
  ASSERT_GE(
      m_db.Execute("INSERT INTO ITEM_PRICES (ITEM_NR, CURRENCY, PRICE) VALUES ('N1', 'EUR', NULL)"),
      0);
  // A row that exists but holds NULL reads as a miss and leaves value at 1.
  EXPECT_FALSE(prices.ReadItemPrice(&value, "N1"));
  EXPECT_EQ(value, 1);

  // A database without the tables: the error is reported and nothing stored.
  CDatabase settings;
  // settings.db has no price tables, so both stores fail and the failure reaches the user as a
  // message.
  ASSERT_TRUE(settings.Open(CopyDatabase("settings.db")));
  CLocalPrices wrong(&settings, "EUR");
  EXPECT_FALSE(wrong.StoreItemPrice(2, "A1"));
  EXPECT_FALSE(wrong.StoreItemInstallTime(2, "A1"));
  EXPECT_FALSE(m_ui.messages.empty());
}

TEST_F(LocalPrices, CurrencyComesFromTheProfile) {
  // With no CURRENCY in GENERAL_OPTIONS the one-argument constructor gives an empty currency; once
  // the profile has CHF, it gives CHF.
  EXPECT_EQ(CLocalPrices(&m_db).GetCurrency(), "");
  SetProfile("GENERAL_OPTIONS", "CURRENCY", "CHF");
  EXPECT_EQ(CLocalPrices(&m_db).GetCurrency(), "CHF");
}

}  // namespace
