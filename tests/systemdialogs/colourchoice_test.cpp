/*
 * Checks the colour side of the grid product pages against a copied local-prices database that
 * gains three colour tables and sample grid rows. It covers listing a product's colour variants in
 * table order, deciding whether pages share a colour, pricing a variant and finding a product's
 * name by its colour. The last test links two page models through callbacks, each returning the
 * other page's current colour, so a choice on one page steers where the other starts. Only Confirm
 * writes the choice into the element.
 */
#include "systemdialogs/colourchoice.h"

#include <gtest/gtest.h>

#include "ceiling/colordata.h"
#include "ceiling/gridelement.h"
#include "settings/localprices.h"
#include "systemdialogs/elementproppagemodel.h"
#include "systemdialogstest.h"

namespace {

class ColourChoice : public SystemDialogsTest {
 protected:
  void SetUp() override {
    SystemDialogsTest::SetUp();
    // The local-prices sample database gets the three colour tables.
    ASSERT_TRUE(m_products.Open(CopyDatabase("local_data.db")));
    // Each table gets the same five text columns; only GRIDS is filled, so lookups in the other
    // two find nothing.
    for (const char* table : {"GRIDS", "PANELS", "PERIMETER"})
      m_products.Execute(QStringLiteral("CREATE TABLE ") + table +
                         " (ITEM_NR_EXT TEXT, ITEM_NR TEXT, COLOUR TEXT, PRICE TEXT, NAME TEXT)");
    // The two grey colours contain % and _, which a LIKE pattern would treat as wildcards; the
    // name lookup test relies on them to show that colours are matched literally.
    const char* rows[][5] = {
        {"MR-WH", "MR", "White (WH)", "2.50", "Main runner white"},
        {"MR-BK", "MR", "Black (BK)", "3.00", "Main runner black"},
        {"MR-10", "MR", "Grey 100%", "4.00", "Main runner grey 100"},
        {"MR-1X", "MR", "Grey 1_0", "4.00", "Main runner grey 1_0"},
        {"CT-BK", "CT", "Black (BK)", "1.00", "Cross tee black"},
        {"CT-WH", "CT", "White (WH)", "1.00", "Cross tee white"},
    };
    for (const auto& r : rows)
      m_products.Execute("INSERT INTO GRIDS VALUES (?,?,?,?,?)", {r[0], r[1], r[2], r[3], r[4]});
  }
  CDatabase m_products;
};

TEST_F(ColourChoice, VariantsInCatalogueOrderAndNoneForUnknownOrHash) {
  CColorData data(&m_products, true);
  // MR has four rows, returned in the order they were inserted; CT's two rows are not among them.
  const std::vector<ColourVariant> mr = ColourVariants(&data, "MR");
  ASSERT_EQ(mr.size(), 4u);
  EXPECT_EQ(mr[0].colour, "White (WH)");
  EXPECT_EQ(mr[1].itemNrExt, "MR-BK");
  EXPECT_DOUBLE_EQ(mr[1].price, 3.0);
  // The item number #, an item without rows and a null colour source all give no variants.
  EXPECT_TRUE(ColourVariants(&data, "#").empty());
  EXPECT_TRUE(ColourVariants(&data, "XX").empty());
  EXPECT_TRUE(ColourVariants(nullptr, "MR").empty());
}

TEST(ColourAcceptance, GridPagesShareOneColourUnlessAPageHasNone) {
  struct Case {
    const char* own;
    const char* colour;
    bool accepts;
  } cases[] = {{"", "White", true},
               {"#", "White", true},
               {"White", "White", true},
               {"White", "Black", false},
               {"White", "white", false}};
  // A page whose own colour is empty or # accepts any colour; otherwise the match must be exact,
  // case included, so White refuses white.
  for (const Case& c : cases)
    EXPECT_EQ(GridPageAcceptsColour(c.own, c.colour), c.accepts) << c.own << " / " << c.colour;

  // The colour question is asked when any other page refuses.
  EXPECT_TRUE(AllAcceptColour({"", "#", "Black"}, "Black"));
  // One other page with a different colour of its own is enough to refuse, and an empty list of
  // pages refuses nothing.
  EXPECT_FALSE(AllAcceptColour({"", "White", "Black"}, "Black"));
  EXPECT_TRUE(AllAcceptColour({}, "Black"));
}

TEST(ColourAcceptance, StartColourIsTheFirstSharedElseTheFirst) {
  const std::vector<ColourVariant> v = {{"White", "A", 1}, {"Black", "B", 1}};
  EXPECT_EQ(FirstSharedColour(v, {}), 0);
  // Empty colours from other pages are ignored, so Black alone picks index 1.
  EXPECT_EQ(FirstSharedColour(v, {"Black", ""}), 1);
  EXPECT_EQ(FirstSharedColour(v, {"Black", "White"}), 0);  // pages disagree: the first
  // With no variants there is nothing to start on, so the result is -1.
  EXPECT_EQ(FirstSharedColour({}, {"Black"}), -1);
}

TEST_F(ColourChoice, VariantPriceIsTheLocalPriceOfItsOwnNumberElseDiscounted) {
  CLocalPrices local(&m_products, "EUR");
  const ColourVariant black{"Black (BK)", "MR-BK", 3.0};
  // MR-BK has no local price yet, so the catalogue price gets the 10 percent discount: 3.0 x 0.9 =
  // 2.7.
  EXPECT_DOUBLE_EQ(VariantPrice(black, &local, 10.0), 2.7);
  // Once MR-BK has a local price of its own, that price replaces the discounted catalogue price.
  ASSERT_TRUE(local.StoreItemPrice(5.25, "MR-BK"));
  EXPECT_DOUBLE_EQ(VariantPrice(black, &local, 10.0), 5.25);
  // Another variant of the same product keeps the catalogue price.
  EXPECT_DOUBLE_EQ(VariantPrice({"White (WH)", "MR-WH", 2.5}, &local, 0.0), 2.5);
}

// The item number and colour are bound as query values, so an item number with quotes finds no
// row. A colour is found as part of the stored text, as "(WH)" finds White (WH). Grey 1%0 does not
// match Grey 100%, and Grey 1_0 finds its own row rather than Grey 100%.
TEST_F(ColourChoice, NameByColourBindsValuesAndMatchesWildcardsLiterally) {
  struct Case {
    const char* itemNr;
    const char* colour;
    const char* name;
  } cases[] = {
      {"MR", "Black", "Main runner black"},
      {"MR", "(WH)", "Main runner white"},
      {"CT", "Black", "Cross tee black"},
      {"MR", "Grey 100%", "Main runner grey 100"},
      {"MR", "Grey 1_0", "Main runner grey 1_0"},
      {"MR", "Grey 1%0", ""},  // % is no wildcard here
      {"MR", "Red", ""},
      {"MR' OR '1'='1", "Black", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ItemNameByColour(m_products, "GRIDS", c.itemNr, c.colour), c.name)
        << c.itemNr << " / " << c.colour;
  // Only the three colour tables are asked.
  EXPECT_EQ(ItemNameByColour(m_products, "GRIDS; DROP TABLE GRIDS", "MR", "Black"), "");
  // The lookup still finds the name after the refused table name, so the GRIDS table is intact.
  EXPECT_EQ(ItemNameByColour(m_products, "GRIDS", "MR", "Black"), "Main runner black");
}

TEST_F(ColourChoice, GridPagesStartWithTheSharedColourAndWriteTheChosenOne) {
  CColorData data(&m_products, true);
  CLocalPrices local(&m_products, "EUR");
  CGridElement mainRunner, crossTee;
  mainRunner.SetItemNumber("-1");
  crossTee.SetItemNumber("-1");
  CElementPropPageModel main("Main Runners", &mainRunner, CElementPriceModel::Measure::Length, 0,
                             20.0, "EUR", 0.0, &local);
  CElementPropPageModel tee("Cross Tees", &crossTee, CElementPriceModel::Measure::Length, 0, 20.0,
                            "EUR", 0.0, &local);
  // Each page reads the other's colour through a callback that holds both pages by reference. The
  // main page also gets the name lookup whose result Confirm writes.
  main.SetColourData(&data, [&] { return std::vector<QString>{tee.Colour()}; });
  tee.SetColourData(&data, [&] { return std::vector<QString>{main.Colour()}; });
  main.SetNameByColour([&](const QString& key, const QString& colour) {
    return ItemNameByColour(m_products, "GRIDS", key, colour);
  });
  main.SetRows({{"MR", "Main runner", 9.0, 0.1, {}, {}, {}, "MR"}});
  tee.SetRows({{"CT", "Cross tee", 1.0, 0.05, {}, {}, {}, "CT"}});

  // The tee has no colour yet, so the main runner starts on its first variant, White, priced at
  // that variant's 2.5.
  main.Choose(1);
  EXPECT_EQ(main.Colour(), "White (WH)");           // no other colour yet: the first
  EXPECT_DOUBLE_EQ(main.Fields().GetPrice(), 2.5);  // the variant's price
  // CT lists Black first, but White is shared with the main runner, so the tee starts on White.
  tee.Choose(1);
  EXPECT_EQ(tee.Colour(), "White (WH)");  // the shared one, although Black comes first

  // Black on the main runner mixes colours: the page asks before taking it.
  EXPECT_TRUE(main.ColourMixes(1));
  // ColourMixes takes a variant index: 1 (Black) would differ from the tee's White, and 0 (White)
  // would not.
  EXPECT_FALSE(main.ColourMixes(0));
  main.ChooseColour(1);
  EXPECT_EQ(main.Colour(), "Black (BK)");
  EXPECT_DOUBLE_EQ(main.Fields().GetPrice(), 3.0);

  // Confirm writes the chosen colour, and the name found for it, into the main runner element. The
  // tee was never confirmed and keeps an empty colour.
  main.Confirm();
  EXPECT_EQ(mainRunner.GetColour(), "Black (BK)");
  EXPECT_EQ(mainRunner.GetName(), "Main runner black");
  EXPECT_EQ(crossTee.GetColour(), "");  // not confirmed

  // A product without variants shows the unknown colour and keeps its price.
  CGridElement other;
  // This page has no other-page callback, and its product has no rows in GRIDS. It offers no
  // colours, shows the unknown colour and keeps the row's own price of 4.0.
  CElementPropPageModel none("Main Runners", &other, CElementPriceModel::Measure::Length, 0, 20.0,
                             "EUR", 0.0, &local);
  none.SetColourData(&data);
  none.SetRows({{"XX", "Unknown", 4.0, 0.1, {}, {}, {}, "XX"}});
  none.Choose(1);
  EXPECT_TRUE(none.Colours().empty());
  EXPECT_EQ(none.Colour(), kUnknownColour);
  EXPECT_DOUBLE_EQ(none.Fields().GetPrice(), 4.0);
}

}  // namespace
