#include "systemdialogs/elementpricemodel.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "ceiling/gridelement.h"
#include "ceiling/gridsystem.h"
#include "ceiling/hangers.h"
#include "platform/database.h"
#include "settings/localprices.h"
#include "systemdialogs/colourchoice.h"
#include "systemdialogs/elementproppagemodel.h"
#include "systemdialogstest.h"

namespace {

using Measure = CElementPriceModel::Measure;

TEST(ElementPriceModel, CostsFollowPriceDiscountAndTime) {
  CElementPriceModel m(Measure::Length, 0, 20.0, "EUR");
  m.SetValues(10.0, 10.0, 0.25);
  EXPECT_EQ(m.MaterialCostText(), "9.00");
  EXPECT_EQ(m.LabourCostText(), "5.00");
  EXPECT_EQ(m.PriceLabel(), "Price (EUR/m):");
  EXPECT_EQ(m.TimeLabel(), "Inst. Time (hour/m):");
  EXPECT_EQ(m.PriceFieldLabel(), "&Price (EUR/m):");
  EXPECT_EQ(m.TimeFieldLabel(), "Inst. &Time (hour/m):");
  // An emptied edit changes nothing until a number is typed; text that is no
  // number is refused.
  EXPECT_TRUE(m.EditDiscount(""));
  EXPECT_EQ(m.MaterialCostText(), "9.00");
  EXPECT_FALSE(m.EditPrice("1,5x"));
  EXPECT_EQ(m.GetPrice(), 10.0);
  EXPECT_TRUE(m.EditDiscount("50"));
  EXPECT_EQ(m.MaterialCostText(), "5.00");
}

// A price, discount or time outside its range is refused as text that is
// no number is: the value stays, and the page learns the range to tell.
TEST(ElementPriceModel, FieldsRefuseValuesOutsideTheirRange) {
  const struct {
    int units;
    bool (CElementPriceModel::*edit)(const QString&);
    const char* typed;
    const char* message;
  } cases[] = {
      {0, &CElementPriceModel::EditDiscount, "150", "from -1000000 to 100"},
      {0, &CElementPriceModel::EditDiscount, "1e308", "from -1000000 to 100"},
      {0, &CElementPriceModel::EditDiscount, "-1e7", "from -1000000 to 100"},
      {0, &CElementPriceModel::EditPrice, "-1", "from 0 to 1000000000000"},
      {0, &CElementPriceModel::EditPrice, "1e308", "from 0 to 1000000000000"},
      {0, &CElementPriceModel::EditTime, "-0.5", "from 0 to 1000000"},
      {0, &CElementPriceModel::EditTime, "1e308", "from 0 to 1000000"},
      // Per foot on an imperial display: a metre's worth must fit.
      {3, &CElementPriceModel::EditPrice, "304800000001", "from 0 to 304800000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    CElementPriceModel m(Measure::Length, c.units, 20.0, "EUR");
    m.SetValues(10.0, 10.0, 0.25);
    EXPECT_TRUE(m.EntryProblem().isEmpty());
    EXPECT_FALSE((m.*c.edit)(QString::fromLatin1(c.typed)));
    EXPECT_EQ(m.GetPrice(), 10.0);
    EXPECT_EQ(m.GetDiscount(), 10.0);
    EXPECT_EQ(m.GetInstTime(), 0.25);
    EXPECT_EQ(m.MaterialCostText(), c.units == 0 ? "9.00" : "2.74");
    EXPECT_EQ(m.EntryProblem(),
              QStringLiteral("Please enter a number %1.").arg(QLatin1String(c.message)));
    // Typing a value of the range into the field ends the refusal.
    ASSERT_TRUE((m.*c.edit)("1"));
    EXPECT_TRUE(m.EntryProblem().isEmpty());
  }
  // The bounds themselves are taken; the page showing values again forgets
  // a refusal.
  CElementPriceModel m(Measure::Piece, 0, 20.0, "EUR");
  EXPECT_TRUE(m.EditDiscount("100"));
  EXPECT_EQ(m.MaterialCostText(), "0.00");
  EXPECT_TRUE(m.EditPrice("1000000000000"));
  EXPECT_TRUE(m.EditTime("50000"));
  EXPECT_FALSE(m.EditTime("1000000.5"));
  m.SetValues(1, 2, 3);
  EXPECT_TRUE(m.EntryProblem().isEmpty());
}

// The fields show numbers in the user's format and take them in it or in the
// C locale's; the labels go through the language packs.
TEST(ElementPriceModel, NumbersInTheUsersFormat) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  CElementPriceModel m(Measure::Length, 0, 20.0, "EUR");
  m.SetValues(1200.0, 10.0, 0.25);
  EXPECT_EQ(m.PriceText(), "1200,00");
  EXPECT_EQ(m.MaterialCostText(), "1080,00");
  for (const char* typed : {"2,5", "2.5", " 2,50 "}) {
    ASSERT_TRUE(m.EditPrice(typed)) << typed;
    EXPECT_EQ(m.GetPrice(), 2.5) << typed;
  }
  EXPECT_FALSE(m.EditPrice("2,5x"));
  // The installation time too, with the decimals it needs.
  EXPECT_EQ(m.TimeText(), "0,25");
  ASSERT_TRUE(m.EditTime("0.005"));
  EXPECT_EQ(m.TimeText(), "0,005");
  QLocale::setDefault(saved);
  EXPECT_EQ(m.PriceText(), "2.50");
  EXPECT_EQ(m.TimeText(), "0.005");
}

TEST(ElementPriceModel, ImperialDisplayConvertsOnlyTheEditedField) {
  struct Case {
    int units;
    Measure measure;
    double stored;
    const char* shown;
    const char* unit;
  } cases[] = {
      {3, Measure::Length, 3.280839895013, "1.00", "ft."},
      {2, Measure::Length, 3.280839895013, "1.00", "ft."},  // inches count as feet
      {3, Measure::Area, 10.763910416708914, "1.00", "sf."},
      {3, Measure::Piece, 3.5, "3.50", ""},  // pieces never convert
      {0, Measure::Area, 3.5, "3.50", "m2"},
      {1, Measure::Length, 3.5, "3.50", "m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    CElementPriceModel m(c.measure, c.units, 20.0, "EUR");
    m.SetValues(c.stored, 0, c.stored);
    EXPECT_EQ(m.PriceText(), c.shown);
    EXPECT_EQ(m.TimeText(), c.shown);
    EXPECT_EQ(m.UnitText(), c.unit);
    // Editing the discount keeps price and time exactly.
    ASSERT_TRUE(m.EditDiscount("5"));
    EXPECT_EQ(m.GetPrice(), c.stored);
    EXPECT_EQ(m.GetInstTime(), c.stored);
  }
  // 10.00 per metre stays 10.00 per metre however often the page shows it.
  CElementPriceModel m(Measure::Length, 3, 20.0, "EUR");
  m.SetValues(10.0, 0, 0.5);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(m.EditDiscount(m.DiscountText()));
  EXPECT_EQ(m.GetPrice(), 10.0);
  EXPECT_EQ(m.PriceText(), "3.05");
  // Typing 1 (per foot) stores the price of one foot per metre.
  ASSERT_TRUE(m.EditPrice("1"));
  EXPECT_DOUBLE_EQ(m.GetPrice(), 3.280839895013);
  EXPECT_EQ(m.GetInstTime(), 0.5);
}

// The time field shows the time the labour cost is worked out from, not one
// rounded to two decimals.
TEST(ElementPriceModel, TimeShowsTheDecimalsItHas) {
  struct Case {
    double stored;
    int units;
    const char* shown;
  } cases[] = {
      {0.005, 0, "0.005"},        {0.25, 0, "0.25"},  {1.0, 0, "1.00"},   {0.0, 0, "0.00"},
      {0.1234567, 0, "0.123457"}, {12.5, 1, "12.50"}, {0.5, 3, "0.1524"},  // per foot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    CElementPriceModel m(Measure::Length, c.units, 20.0, "EUR");
    m.SetValues(0, 0, c.stored);
    EXPECT_EQ(m.TimeText(), c.shown);
  }
  CElementPriceModel m(Measure::Piece, 0, 20.0, "EUR");
  m.SetValues(0, 0, 0.005);
  EXPECT_EQ(m.TimeText(), "0.005");
  EXPECT_EQ(m.LabourCostText(), "0.10");  // 0.005 h at 20 an hour
}

TEST(ElementPriceModel, ChoiceItemNumbersAndLinks) {
  CElementPriceModel m(Measure::Length, 0, 20.0, "EUR");
  for (const char* nr : {"", "-1", "-2", "-11"}) {
    m.SetItemNr(nr);
    EXPECT_FALSE(m.IsChoiceMade()) << nr;
    // No product, no number on the page.
    EXPECT_EQ(m.ItemNrText(), "") << nr;
  }
  m.SetItemNr(" G24 MR36 ");
  EXPECT_EQ(m.GetItemNr(), "G24MR36");
  EXPECT_EQ(m.ItemNrText(), "G24MR36");
  EXPECT_TRUE(m.IsChoiceMade());
  EXPECT_TRUE(CElementPriceModel::SameItemNr("G24 -MR36", "G24-MR36"));
  EXPECT_FALSE(CElementPriceModel::SameItemNr("G24-MR36", "G24-MR375"));

  struct Link {
    const char* text;
    bool open;
  } links[] = {{"http://example.com/a.pdf", true}, {"HTTPS://example.com/a.pdf", true},
               {"file:///etc/passwd", false},      {"javascript:alert(1)", false},
               {"C:\\sheets\\a.pdf", false},       {"", false},
               {"ftp://example.com/a.pdf", false}, {"http://", false}};
  for (const Link& l : links) EXPECT_EQ(IsOpenableDataSheetLink(l.text), l.open) << l.text;
}

class ElementPagePrices : public SystemDialogsTest {
 protected:
  void SetUp() override {
    SystemDialogsTest::SetUp();
    ASSERT_TRUE(m_db.Open(CopyDatabase("local_data.db")));
  }
  int Rows(const char* table) {
    auto rs = m_db.Query(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return rs ? rs->GetFieldStringAt(0).toInt() : -1;
  }
  CDatabase m_db;
};

TEST_F(ElementPagePrices, OnePriceRuleLocalFirstElseCatalogueLessDiscount) {
  CLocalPrices local(&m_db, "EUR");
  EXPECT_DOUBLE_EQ(CElementPriceModel::ResolvePrice(&local, "G24-MR36", 10.0, 10.0), 9.0);
  EXPECT_DOUBLE_EQ(CElementPriceModel::ResolveTime(&local, "G24-MR36", 0.25), 0.25);
  ASSERT_TRUE(local.StoreItemPrice(7.5, "G24-MR36"));
  ASSERT_TRUE(local.StoreItemInstallTime(0.4, "G24-MR36"));
  // Found under the same normalised number, whatever blanks the row has.
  EXPECT_DOUBLE_EQ(CElementPriceModel::ResolvePrice(&local, "G24 -MR36", 10.0, 10.0), 7.5);
  EXPECT_DOUBLE_EQ(CElementPriceModel::ResolveTime(&local, "G24-MR36 ", 0.25), 0.4);
  EXPECT_DOUBLE_EQ(CElementPriceModel::ResolvePrice(nullptr, "G24-MR36", 10.0, 0.0), 10.0);
}

// Catalogue prices are in the product database's currency: every page shows
// them less the global discount, converted at the profile's rate and rounded
// to two decimals. The user's own prices are in the project's currency.
TEST_F(ElementPagePrices, CataloguePricesReachEveryPageInTheLocalCurrency) {
  App().WriteProfileString("GENERAL_OPTIONS", "1DEMEQTO", "2.0000000000");
  CLocalPrices local(&m_db, "GBP");
  struct Case {
    double catalogue, discount, expected;
  };
  for (const Case& c : {Case{0.95, 0, 1.90}, Case{10.0, 10, 18.0}, Case{0.95, 10, 1.71},
                        Case{0.3333, 0, 0.67}, Case{double(4.1f), 0, 8.2}})
    EXPECT_DOUBLE_EQ(CElementPriceModel::ResolvePrice(&local, "QH-1", c.catalogue, c.discount),
                     c.expected)
        << c.catalogue << " less " << c.discount << " %";
  EXPECT_DOUBLE_EQ(VariantPrice({"White (WH)", "QH-1-WH", 0.95}, &local, 0), 1.90);

  CHangers hanger;
  CElementPropPageModel page("Hangers", &hanger, Measure::Piece, 0, 20.0, "GBP", 10.0, &local);
  ProductRow own{"1", "Spot Light", 3.0, 0.1, {}, {}, {}, {}};
  own.localPrice = true;
  page.SetRows({{"QH-1", "Hanger", 0.95, 0.08, {}, {}, {}, {}}, own});
  page.Choose(1);
  EXPECT_DOUBLE_EQ(page.Fields().GetPrice(), 1.71);
  page.RestoreDefaults();  // the catalogue price without discount, converted
  EXPECT_DOUBLE_EQ(page.Fields().GetPrice(), 1.90);
  page.Choose(2);
  EXPECT_DOUBLE_EQ(page.Fields().GetPrice(), 3.0);

  // A local price is taken as it is, to two decimals.
  ASSERT_TRUE(local.StoreItemPrice(7.456, "QH-1"));
  EXPECT_DOUBLE_EQ(CElementPriceModel::ResolvePrice(&local, "QH-1", 0.95, 10), 7.46);
}

TEST_F(ElementPagePrices, ConfirmStoresNothingForAPlaceholderAndCancelNothingAtAll) {
  CLocalPrices local(&m_db, "EUR");
  CGridElement element;
  element.SetItemNumber("-1");
  element.SetUnitPrice(2.0);
  {
    CElementPropPageModel page("Long Cross Sections", &element, Measure::Length, 0, 20.0, "EUR",
                               0.0, &local);
    page.SetRows({{"G24-LCT12", "Tee 1200", 1.2, 0.01, {}, {}, {}, {}}});
    page.Choose(1);
    EXPECT_EQ(page.Fields().GetItemNr(), "G24-LCT12");
    EXPECT_EQ(element.GetItemNumber(), "-1");  // no Confirm: the element is untouched
  }
  EXPECT_EQ(Rows("ITEM_PRICES"), 0);
  CElementPropPageModel none("Long Cross Sections", &element, Measure::Length, 0, 20.0, "EUR", 0.0,
                             &local);
  element.GetCarton().SetPiecesPerCarton(20);
  none.Choose(0);
  none.Confirm();
  EXPECT_EQ(element.GetCarton().GetPiecesPerCarton(), 0u);  // no product, no packaging
  EXPECT_EQ(Rows("ITEM_PRICES"), 0);
  EXPECT_EQ(Rows("ITEM_INST_TIMES"), 0);
  EXPECT_FALSE(none.Fields().IsChoiceMade());

  CElementPropPageModel chosen("Long Cross Sections", &element, Measure::Length, 3, 20.0, "EUR",
                               0.0, &local);
  ProductRow tee{"G24-LCT12", "Tee 1200", 10.0, 0.01, {}, {}, {}, {}};
  tee.carton.SetPiecesPerCarton(40);
  tee.carton.SetCartonWeight(7.2);
  chosen.SetRows({tee});
  chosen.Choose(1);
  ASSERT_TRUE(chosen.Fields().EditDiscount("3"));
  chosen.Confirm();
  EXPECT_EQ(element.GetItemNumber(), "G24-LCT12");
  // Kept as the feet text shows it: 10 per metre is 3.05 per foot, 10.01 per
  // metre.
  EXPECT_EQ(element.GetUnitPrice(), 10.01);
  EXPECT_EQ(element.GetDiscount(), 3.0);
  EXPECT_EQ(element.GetCarton().GetPiecesPerCarton(), 40u);  // the row's packaging
  EXPECT_EQ(element.GetCarton().GetCartonWeight(), 7.2);
  double price = 0;
  ASSERT_TRUE(local.ReadItemPrice(&price, "G24-LCT12"));
  EXPECT_EQ(price, 10.01);
}

TEST_F(ElementPagePrices, RestoreDefaultsTakesTheCatalogueValuesWithoutDiscount) {
  CGridElement element;
  CElementPropPageModel page("Main Runners", &element, Measure::Length, 0, 20.0, "EUR", 10.0,
                             nullptr);
  page.SetRows({{"A", "A", 4.0, 0.02, {}, {}, {}, {}}, {"B", "B", 5.0, 0.03, {}, {}, {}, {}}});
  page.Choose(2);
  ASSERT_TRUE(page.Fields().EditPrice("9"));
  ASSERT_TRUE(page.Fields().EditDiscount("7"));
  page.RestoreDefaults();
  EXPECT_EQ(page.Fields().GetPrice(), 5.0);
  EXPECT_EQ(page.Fields().GetDiscount(), 0.0);
  EXPECT_EQ(page.Fields().GetInstTime(), 0.03);
  // An item that the list does not hold: discount 0, price and time stay.
  page.Fields().SetItemNr("X");
  ASSERT_TRUE(page.Fields().EditDiscount("7"));
  page.RestoreDefaults();
  EXPECT_EQ(page.Fields().GetPrice(), 5.0);
  EXPECT_EQ(page.Fields().GetDiscount(), 0.0);
}

}  // namespace

namespace {

TEST_F(ElementPagePrices, OnlyAConfirmedNewChoiceGoesToTheUsageHistory) {
  QStringList records;
  CGridSystem::SetHistoryRecorder(
      [&](const QString& record, bool) { records << QString(record).replace('\t', '|'); });
  CLocalPrices local(&m_db, "EUR");
  CGridSystem system;
  struct Case {
    const char* before;  // the element's item number
    int choice;          // list entry confirmed (0 "(none)")
    bool confirm;
    const char* record;  // "" when none
  } cases[] = {
      {"-1", 1, true, "S|G24-MR36|G|"},
      {"G24 - MR36", 1, true, ""},  // the same product, written with blanks
      {"-1", 0, true, ""},          // no product
      {"-1", 1, false, ""},         // the sheet was cancelled
  };
  for (const Case& c : cases) {
    records.clear();
    CGridElement element;
    element.SetItemNumber(c.before);
    CElementPropPageModel page("Main Runners", &element, Measure::Length, 0, 20.0, "EUR", 0.0,
                               &local);
    page.SetHistoryKind(&system, "G");
    page.SetRows({{"G24-MR36", "Main runner", 1.0, 0.01, {}, {}, {}, {}}});
    page.Choose(c.choice);
    if (c.confirm) page.Confirm();
    EXPECT_EQ(records.join(','), c.record) << c.before << " " << c.choice;
  }
  CGridSystem::SetHistoryRecorder(nullptr);
}

}  // namespace
