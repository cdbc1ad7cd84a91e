// Colour variants of the catalogue articles.
#include "ceiling/colordata.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "ceiling/combolist.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "productdatabase.h"
#include "testsupport.h"

namespace {

// A combo box as a list; it refuses entries once `capacity` is reached.
class ComboList : public IComboList {
 public:
  QStringList entries;
  std::vector<const void*> data;
  int capacity = 1000;

  void ResetContent() override {
    entries.clear();
    data.clear();
  }
  int AddString(const QString& text) override {
    if (entries.size() >= capacity) return -1;
    entries << text;
    data.push_back(nullptr);
    return static_cast<int>(entries.size() - 1);
  }
  void SetItemData(int index, const void* d) override { data.at(static_cast<size_t>(index)) = d; }
};

using testsupport::Required;

const CColorInfo* Variant(const void* d) {
  return Required(static_cast<const CColorInfo*>(d), "a colour variant");
}

// The group of an item number, and its first variant: a missing one fails
// the test with its name.
const CColorGroup* Group(const CColorData& colours, const char* item) {
  return Required(colours.FindGroup(item), QStringLiteral("the colour group ") + item);
}
const CColorInfo* FirstVariant(const CColorData& colours, const char* item) {
  return Required(Group(colours, item)->GetVariants().GetHead(),
                  QStringLiteral("a variant of ") + item);
}

TEST(ColorData, SampleCatalogue) {
  ProductDatabaseCopy db("data_eng.db");
  const CColorData colours(&db.Db(), true);
  // One group per catalogue item number of the three tables; the newest
  // group first, so the last new number of GRIDS heads the list.
  EXPECT_EQ(colours.GetGroups().GetCount(), 28u + 8u + 26u);
  EXPECT_EQ(Required(colours.GetGroups().GetHead(), "the newest colour group")->GetName(),
            "GH-SP30");

  const CColorGroup* trim = colours.FindGroup("J308461");
  ASSERT_NE(trim, nullptr);
  EXPECT_EQ(trim->GetName(), "J308461");
  EXPECT_EQ(trim->IndexOfItemNumberExt("J308461"), 0);
  EXPECT_EQ(trim->IndexOfItemNumberExt("J308461-SI"), 2);
  EXPECT_EQ(trim->IndexOfItemNumberExt("j308461-si"), -1);
  EXPECT_EQ(trim->IndexOfColour("J308461-BK"), 1);
  EXPECT_EQ(colours.FindGroup("j308461"), nullptr);

  ComboList combo;
  combo.entries << "kept";
  combo.data.push_back(nullptr);
  EXPECT_TRUE(colours.FillColourCombo(&combo, "J308461"));
  EXPECT_EQ(combo.entries, QStringList({"kept", "White (WH)", "Black (BK)", "Silver (SI)"}));
  const CColorInfo* black = Variant(combo.data.at(2));
  ASSERT_NE(black, nullptr);
  EXPECT_EQ(black->GetColour(), "Black (BK)");
  EXPECT_EQ(black->GetItemNumberExt(), "J308461-BK");
  EXPECT_EQ(black->GetPrice(), 2.42f);

  EXPECT_FALSE(colours.FillColourCombo(&combo, "no such item"));
  EXPECT_EQ(combo.entries.last(), "- ??? -");
}

TEST(ColorData, WithoutLoadingEveryFillIsUnknown) {
  ProductDatabaseCopy db("data_eng.db");
  const CColorData colours(&db.Db(), false);
  EXPECT_TRUE(colours.GetGroups().IsEmpty());
  ComboList combo;
  EXPECT_FALSE(colours.FillColourCombo(&combo, "J308461"));
  EXPECT_EQ(combo.entries, QStringList({"- ??? -"}));
  // No database at all is the same.
  EXPECT_TRUE(CColorData(nullptr, true).GetGroups().IsEmpty());
}

// Rows written for the case: placeholders "NULL", a price in the wrong
// notation and one item number in two tables.
class ColorRows : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* table : {"PANELS", "PERIMETER", "GRIDS"})
      m_db.Exec(QStringLiteral("DELETE FROM ") + table);
    Row("PANELS", "X1", "X1", "White (WH)", "1.5");
    Row("PANELS", "NULL", "N1", "Red (RD)", "1");
    Row("PANELS", "", "E1", "Red (RD)", "1");
    Row("PANELS", "X2", "X2", "NULL", "2");
    Row("PANELS", "X1", "X1-BK", "Black (BK)", "3,75");
    Row("PANELS", "X3", "", "", "2");
    Row("PERIMETER", "X1", "X1-SI", "Silver (SI)", "4e1");
    Row("PERIMETER", "T1", "T1", "White (WH)", "NULL");
    Row("GRIDS", "G1", "G1", "White (WH)", "0.1");
  }
  void Row(const char* table, const char* item, const char* ext, const char* colour,
           const char* price) {
    m_db.Exec(QStringLiteral("INSERT INTO %1 (ITEM_NR, ITEM_NR_EXT, COLOUR, PRICE) "
                             "VALUES (?, ?, ?, ?)")
                  .arg(table),
              {item, ext, colour, price});
  }
  QStringList Colours(const CColorData& colours, const char* item) {
    ComboList combo;
    colours.FillColourCombo(&combo, item);
    return combo.entries;
  }

  ProductDatabaseCopy m_db{"data_eng.db"};
  CScopedRecordingUserInterface m_ui;
};

TEST_F(ColorRows, GroupsAndVariants) {
  const CColorData colours(&m_db.Db(), true);
  QStringList names;
  for (const auto& g : colours.GetGroups()) names << g->GetName();
  // Rows without an item number make no group; rows without a colour make
  // their group and no variant.
  EXPECT_EQ(names, QStringList({"G1", "T1", "X3", "X2", "X1"}));
  EXPECT_EQ(Colours(colours, "X1"), QStringList({"White (WH)", "Black (BK)", "Silver (SI)"}));
  EXPECT_EQ(Colours(colours, "X2"), QStringList());
  EXPECT_EQ(Colours(colours, "NULL"), QStringList({"- ??? -"}));
  EXPECT_EQ(Colours(colours, ""), QStringList({"- ??? -"}));

  // Prices read in the "C" locale as the C library would, narrowed to float.
  const CColorGroup* x1 = Group(colours, "X1");
  const std::vector<float> prices = {1.5f, 3.0f, 40.0f};
  ASSERT_EQ(x1->GetVariants().GetCount(), prices.size());
  for (size_t i = 0; i < prices.size(); ++i)
    EXPECT_EQ(Required(x1->GetVariants().GetAt(i), "a variant of X1")->GetPrice(), prices[i]) << i;
  EXPECT_EQ(FirstVariant(colours, "T1")->GetPrice(), 0.0f);
  EXPECT_EQ(FirstVariant(colours, "G1")->GetPrice(), 0.1f);
  EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(ColorRows, RefusedComboEntriesCarryNoVariant) {
  const CColorData colours(&m_db.Db(), true);
  ComboList combo;
  combo.capacity = 2;
  EXPECT_TRUE(colours.FillColourCombo(&combo, "X1"));
  EXPECT_EQ(combo.entries.size(), 2);
  EXPECT_EQ(Variant(combo.data.at(1))->GetItemNumberExt(), "X1-BK");
}

// A table that cannot be read is reported; the other tables still load and
// the program goes on.
TEST_F(ColorRows, FailedTableIsReported) {
  m_db.Exec("DROP TABLE PERIMETER");
  const CColorData colours(&m_db.Db(), true);
  EXPECT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(Colours(colours, "X1"), QStringList({"White (WH)", "Black (BK)"}));
  EXPECT_NE(colours.FindGroup("G1"), nullptr);
  EXPECT_EQ(colours.FindGroup("T1"), nullptr);
}

// The table name becomes part of the query text: only the three product
// tables are accepted.
TEST_F(ColorRows, OnlyTheProductTables) {
  CColorData colours(&m_db.Db(), false);
  CUserMessages messages;
  EXPECT_FALSE(colours.LoadTable(&m_db.Db(), "GRIDS; DROP TABLE PANELS", &messages));
  EXPECT_FALSE(colours.LoadTable(&m_db.Db(), "grids", &messages));
  EXPECT_EQ(messages.Size(), 2u);
  EXPECT_TRUE(m_ui.messages.empty());
  EXPECT_TRUE(colours.GetGroups().IsEmpty());
  EXPECT_TRUE(colours.LoadTable(&m_db.Db(), "PANELS"));
  EXPECT_NE(colours.FindGroup("X1"), nullptr);
}

}  // namespace
