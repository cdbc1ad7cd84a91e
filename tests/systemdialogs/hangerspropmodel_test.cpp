#include "systemdialogs/hangerspropmodel.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "ceiling/hangers.h"
#include "settings/localprices.h"
#include "systemdialogstest.h"
#include "testsupport.h"

namespace {

// The hangers page over the sample product data (hangers of edge detail
// "F"), with a hanger element and the system's hanger accessories.
class HangersPage : public SystemDialogsTest {
 protected:
  void SetUp() override {
    SystemDialogsTest::SetUp();
    ASSERT_TRUE(App().LoadExtraInfo());
    ASSERT_TRUE(m_products.Open(App().GetMainDataFile()));
    ASSERT_TRUE(m_localDb.Open(CopyDatabase("local_data.db")));
    m_local = std::make_unique<CLocalPrices>(&m_localDb, "EUR");
    m_rows = ReadHangerRows(m_products, "F", [](const QString& item) {
      QString e;
      if (!App().FindExtraData(item, "HANGER", QString(), QString(), e)) e.clear();
      return e;
    });
    ASSERT_FALSE(m_rows.empty());
  }

  void AddSystemAccessory(const char* itemNr, double price) {
    auto a = std::make_unique<CAccessories>();
    a->SetItemNumber(itemNr);
    a->SetName(itemNr);
    a->SetUnitPrice(price);
    m_accessories.AddTail(std::move(a));
  }

  // A page at `plenum` mm with 10 % global discount.
  std::unique_ptr<CHangersPropModel> Page(double plenum) {
    auto page = std::make_unique<CHangersPropModel>("Hangers", &m_hanger, &m_accessories, 0, 20.0,
                                                    "EUR", 10.0, m_local.get());
    HangerContext c;
    c.plenumDepth = plenum;
    c.edgeCode = "F";
    page->SetHangers(FilterHangers(m_rows, c));
    page->SetAccessoryRows(m_rows, c);
    return page;
  }

  static int ListIndexOf(const CElementPropPageModel& page, const QString& itemNr) {
    for (std::size_t i = 0; i < page.Rows().size(); ++i)
      if (page.Rows()[i].itemNr == itemNr) return static_cast<int>(i) + 1;
    ADD_FAILURE() << itemNr.toStdString();
    return 0;
  }

  static int EntryOf(const CHangersPropModel& page, const QString& itemNr) {
    for (std::size_t i = 0; i < page.Entries().size(); ++i)
      if (page.Entries()[i].itemNr == itemNr) return static_cast<int>(i);
    ADD_FAILURE() << itemNr.toStdString();
    return -1;
  }

  static QString Items(const std::vector<HangerAccessoryEntry>& entries) {
    QStringList out;
    for (const auto& e : entries) out << e.itemNr;
    return out.join(' ');
  }
  static QString Items(const std::vector<CAccessories>& list) {
    QStringList out;
    for (const auto& a : list) out << a.GetItemNumber();
    return out.join(' ');
  }
  QString SystemItems() const {
    QStringList out;
    for (const auto& a : m_accessories) out << a->GetItemNumber();
    return out.join(' ');
  }

  CDatabase m_products, m_localDb;
  std::unique_ptr<CLocalPrices> m_local;
  std::vector<HangerRow> m_rows;
  CHangers m_hanger;
  CGridSystem::AccessoryList m_accessories;
};

TEST_F(HangersPage, AccessoriesOfferedForTheChosenHangerByPlenum) {
  struct Case {
    const char* hanger;
    double plenum;
    const char* offered;
  } cases[] = {
      // The extension connection from the hanger's maximum length (400) on;
      // the universal band clip fits normal main runners; the brace kit
      // names the hanger in its extra information.
      {"J417283", 400, "QA-EXT500 QA-BANDCLIP-U E26347"},
      {"J417283", 399, "QA-BANDCLIP-U E26347"},
      {"E5910", 1000, "E5920"},
      {"QH-EXP100", 1000, "E26347"},
  };
  for (const Case& c : cases) {
    auto page = Page(c.plenum);
    page->Choose(ListIndexOf(*page, c.hanger));
    EXPECT_EQ(Items(page->Entries()), c.offered) << c.hanger << " at " << c.plenum;
    for (std::size_t i = 0; i < page->Entries().size(); ++i)
      EXPECT_FALSE(page->IsTicked(static_cast<int>(i)));
  }
}

// The hanger's lengths are shown as the user writes numbers.
TEST_F(HangersPage, LengthsInTheUsersFormat) {
  testsupport::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
  auto page = Page(400);
  page->Choose(ListIndexOf(*page, "J417283"));
  EXPECT_EQ(page->MinLengthText(), "150,0");
  EXPECT_EQ(page->MaxLengthText(), "400,0");
}

TEST_F(HangersPage, TickedAccessoriesCarryTheirOwnPriceDiscountAndTime) {
  auto page = Page(400);
  page->Choose(ListIndexOf(*page, "J417283"));
  page->Fields().EditPrice("2");
  const int ext = EntryOf(*page, "QA-EXT500");

  // Selected but not ticked: the catalogue's values less the global
  // discount, no discount of its own; nothing is kept.
  page->SelectEntry(ext);
  EXPECT_EQ(page->Fields().GetItemNr(), "QA-EXT500");
  EXPECT_DOUBLE_EQ(page->Fields().GetPrice(), 0.81);
  EXPECT_DOUBLE_EQ(page->Fields().GetDiscount(), 0);
  EXPECT_DOUBLE_EQ(page->Fields().GetInstTime(), 0.08);
  EXPECT_TRUE(page->WorkingAccessories().empty());

  // Ticked: a working accessory with the values the fields show.
  page->Fields().EditPrice("0.95");
  page->SetTicked(ext, true);
  ASSERT_EQ(page->WorkingAccessories().size(), 1u);
  EXPECT_DOUBLE_EQ(page->WorkingAccessories()[0].GetUnitPrice(), 0.95);
  EXPECT_EQ(page->WorkingAccessories()[0].GetName(), "Rod extension coupler 500");
  EXPECT_EQ(page->WorkingAccessories()[0].GetAccessoryType(), 0);
  EXPECT_EQ(page->MinLengthText(), "-");

  // Edits belong to the accessory until the hanger is edited again.
  page->Fields().EditDiscount("5");
  page->EditHanger();
  EXPECT_EQ(page->Fields().GetItemNr(), "J417283");
  EXPECT_DOUBLE_EQ(page->Fields().GetPrice(), 2.0);
  EXPECT_DOUBLE_EQ(page->Fields().GetDiscount(), 0);
  EXPECT_EQ(page->MaxLengthText(), "400.0");
  page->SelectEntry(ext);
  EXPECT_DOUBLE_EQ(page->Fields().GetPrice(), 0.95);
  EXPECT_DOUBLE_EQ(page->Fields().GetDiscount(), 5);
  EXPECT_EQ(page->MinLengthText(), "");

  // Restore Default Values of an accessory: its catalogue price and time.
  page->RestoreDefaults();
  EXPECT_DOUBLE_EQ(page->WorkingAccessories()[0].GetUnitPrice(), 0.9);
  EXPECT_DOUBLE_EQ(page->WorkingAccessories()[0].GetDiscount(), 0);

  // Confirm writes the hanger with its own values, the accessory with its.
  page->Fields().EditPrice("1.1");
  page->Confirm();
  EXPECT_EQ(m_hanger.GetItemNumber(), "J417283");
  EXPECT_DOUBLE_EQ(m_hanger.GetUnitPrice(), 2.0);
  EXPECT_EQ(m_hanger.GetMaxLength(), 400);
  EXPECT_DOUBLE_EQ(m_hanger.GetGauge(), 4.0);
  EXPECT_EQ(m_hanger.GetCarton().GetPiecesPerCarton(), 100u);
  ASSERT_EQ(m_accessories.GetCount(), 1u);
  EXPECT_DOUBLE_EQ(m_accessories.GetHead()->GetUnitPrice(), 1.1);
  double price = 0;
  ASSERT_TRUE(m_local->ReadItemPrice(&price, "QA-EXT500"));
  EXPECT_DOUBLE_EQ(price, 1.1);
  ASSERT_TRUE(m_local->ReadItemPrice(&price, "J417283"));
  EXPECT_DOUBLE_EQ(price, 2.0);
}

TEST_F(HangersPage, ConfirmWritesTheAccessoriesInTheSystemsOrder) {
  // The page reverses the system's list; newly ticked accessories follow,
  // and Confirm reverses the page's list again.
  struct Case {
    std::vector<const char*> tick, untick;
    const char* working;
    const char* written;
  } cases[] = {
      {{}, {}, "E26347 QA-EXT500", "QA-EXT500 E26347"},
      {{"QA-BANDCLIP-U"}, {}, "E26347 QA-EXT500 QA-BANDCLIP-U", "QA-BANDCLIP-U QA-EXT500 E26347"},
      {{"QA-BANDCLIP-U"}, {"QA-EXT500"}, "E26347 QA-BANDCLIP-U", "QA-BANDCLIP-U E26347"},
      {{}, {"QA-EXT500", "E26347"}, "", ""},
  };
  m_hanger.SetItemNumber("J417283");
  m_hanger.SetMaxLength(400);
  for (const Case& c : cases) {
    m_accessories.RemoveAll();
    AddSystemAccessory("QA-EXT500", 0.9);
    AddSystemAccessory("E26347", 3.5);
    auto page = Page(400);
    // The system's accessories show ticked among the offered ones.
    EXPECT_EQ(Items(page->Entries()), "QA-EXT500 QA-BANDCLIP-U E26347");
    EXPECT_TRUE(page->IsTicked(EntryOf(*page, "QA-EXT500")));
    EXPECT_FALSE(page->IsTicked(EntryOf(*page, "QA-BANDCLIP-U")));
    for (const char* item : c.tick) page->SetTicked(EntryOf(*page, item), true);
    for (const char* item : c.untick) page->SetTicked(EntryOf(*page, item), false);
    EXPECT_EQ(Items(page->WorkingAccessories()), c.working);
    EXPECT_EQ(SystemItems(), "QA-EXT500 E26347");  // nothing before Confirm
    page->Confirm();
    EXPECT_EQ(SystemItems(), c.written);
    EXPECT_EQ(m_hanger.GetItemNumber(), "J417283");
  }
}

TEST_F(HangersPage, AnotherHangerOrNoneDropsTheTickedAccessories) {
  m_hanger.SetItemNumber("J417283");
  m_hanger.SetMaxLength(400);
  AddSystemAccessory("QA-EXT500", 0.9);
  AddSystemAccessory("GONE-1", 1.0);  // no longer offered: listed, ticked
  auto page = Page(400);
  EXPECT_EQ(Items(page->Entries()), "QA-EXT500 QA-BANDCLIP-U E26347 GONE-1");
  EXPECT_TRUE(page->IsTicked(3));
  EXPECT_EQ(page->WorkingHanger().maxLength, 400);

  page->Choose(ListIndexOf(*page, "J417053"));
  EXPECT_EQ(Items(page->Entries()), "");  // its connection needs a plenum of 900
  EXPECT_TRUE(page->WorkingAccessories().empty());
  page->Choose(0);
  EXPECT_TRUE(page->Entries().empty());
  EXPECT_TRUE(page->WorkingHanger().itemNr.isEmpty());
  page->Confirm();
  EXPECT_EQ(m_accessories.GetCount(), 0u);
  EXPECT_FALSE(page->Fields().IsChoiceMade());
}

TEST_F(HangersPage, AnotherMainRunnerOffersAnewAndADroppedChoiceDropsTheTicks) {
  auto page = Page(400);
  page->Choose(ListIndexOf(*page, "J417283"));
  page->SetTicked(EntryOf(*page, "QA-EXT500"), true);
  // A band grid main runner: band hangers only, band accessories for the
  // chosen hanger; the ticked coupler stays in the list, ticked.
  HangerContext band;
  band.plenumDepth = 400;
  band.edgeCode = "F";
  band.mainExtra = "Bandraster";
  band.mainHeight = 38;
  const std::vector<ProductRow> rows = page->Offer(FilterHangers(m_rows, band), band);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].itemNr, "QH-BAND");
  EXPECT_EQ(page->Fields().GetItemNr(), "J417283");
  EXPECT_EQ(Items(page->Entries()), "QA-BANDCLIP-U QA-EXT500");
  EXPECT_TRUE(page->IsTicked(1));
  EXPECT_EQ(page->WorkingHanger().maxLength, 400);
  // The grid changed: the page drops its hanger and what was ticked with it.
  page->ClearChoice();
  EXPECT_TRUE(page->Entries().empty());
  EXPECT_TRUE(page->WorkingAccessories().empty());
  EXPECT_FALSE(page->Fields().IsChoiceMade());
}

TEST_F(HangersPage, PlenumQuestionCountsTheTickedConnection) {
  m_hanger.SetItemNumber("J417283");
  m_hanger.SetMaxLength(400);
  auto page = Page(600);
  HangerContext c;
  c.plenumDepth = 600;
  const auto tooShort = [&] {
    std::vector<HangerRow> ticked;
    for (const CAccessories& a : page->WorkingAccessories())
      for (const HangerRow& r : m_rows)
        if (r.itemNr == a.GetItemNumber()) ticked.push_back(r);
    return HangerTooShort(page->WorkingHanger(), ticked, c);
  };
  EXPECT_TRUE(tooShort());
  page->SetTicked(EntryOf(*page, "QA-EXT500"), true);
  EXPECT_FALSE(tooShort());
  page->SetTicked(EntryOf(*page, "QA-EXT500"), false);
  EXPECT_TRUE(tooShort());
}

}  // namespace
