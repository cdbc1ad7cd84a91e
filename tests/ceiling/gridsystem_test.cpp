/*
 * Tests CGridSystem, which holds a ceiling system's chosen elements, accessory lists, layout
 * settings, roof shape and columns. The tests cover defaults, whether an accessory applies to a
 * layout, default wedge accessories, lookups by item number, equality by item numbers, assignment,
 * and area and perimeter. They also cover the product-range combo filled from a database. A fake
 * combo records the strings it receives. A fixture builds a temporary SQLite file and points the
 * application at it, then restores the previous file and enabled flag.
 */
#include "ceiling/gridsystem.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "ceiling/combolist.h"
#include "ceilingtestsupport.h"
#include "platform/database.h"
#include "platform/uiseam.h"

namespace {

// Records each added string in order; AddString returns the new entry's index, and item data is
// dropped because the tests read only the texts.
class StringCombo : public IComboList {
 public:
  void ResetContent() override { entries.clear(); }
  int AddString(const QString& text) override {
    entries << text;
    return static_cast<int>(entries.size()) - 1;
  }
  void SetItemData(int, const void*) override {}
  QStringList entries;
};

// Lists accessory types in list order, so a test can check both which were added and where.
std::vector<int> AccessoryTypes(const CGridSystem& s) {
  std::vector<int> out;
  for (const auto& a : s.GetAccessories()) out.push_back(a->GetAccessoryType());
  return out;
}

// Sets only the fields the tests vary; custom sizes and borders stay fixed and the angle stays at
// 0.
void SetSystem(CGridSystem& s, uint16_t type, const char* text, const char* module = "600 x 600",
               uint16_t measurement = 0) {
  s.GetSettings().SetLayout(type, module, text, 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
  s.GetSettings().SetMeasurementSystem(measurement);
}

std::unique_ptr<CAccessories> Accessory(int type, const char* item) {
  auto a = std::make_unique<CAccessories>(type);
  a->SetItemNumber(item);
  return a;
}

TEST(GridSystem, NewSystem) {
  const CGridSystem s;
  EXPECT_EQ(s.GetChannel().GetName(), "(none) ( Channel )");
  EXPECT_EQ(s.GetMainRunner().GetName(), "(none) ( Main )");
  EXPECT_EQ(s.GetChannel().GetLength(), 4000.0);
  EXPECT_EQ(s.GetMainRunner().GetLength(), 3600.0);
  EXPECT_EQ(s.GetLongCrossTee().GetName(), "(none)");
  // Kinds run from 1 to 7 across the seven elements in this order.
  const std::pair<const CElement*, int> kinds[] = {
      {&s.GetMainRunner(), 1},    {&s.GetChannel(), 2}, {&s.GetLongCrossTee(), 3},
      {&s.GetShortCrossTee(), 4}, {&s.GetPanels(), 5},  {&s.GetHanger(), 6},
      {&s.GetPerimeter(), 7}};
  for (const auto& [element, kind] : kinds) EXPECT_EQ(element->GetElementKind(), kind);
  EXPECT_TRUE(s.GetAccessories().IsEmpty());
  EXPECT_TRUE(s.GetHangerAccessories().IsEmpty());
  EXPECT_EQ(s.GetManualArea(), 0.0);
  EXPECT_EQ(s.UsesExtraInfo(), 1);
  EXPECT_TRUE(s.GetMainRunner().GetItemNumber().isEmpty());
}

TEST(GridSystem, ApplicabilityFollowsTextTypeAndModule) {
  const struct {
    uint16_t type;
    const char* text;
    const char* module;
    uint16_t measurement;
    int asked;
    bool expected;
  } cases[] = {
      {4, "Standard F", "300 x 600", 0, 3, false},
      {4, "Standard F", "600 x 300", 0, 3, true},
      {5, "Standard F", "300 x 600", 0, 3, true},
      {4, "Standard F", "300 x 600", 2, 3, true},
      {4, "Standard F", "304.8 x 609.6", 2, 3, false},
      {4, "Standard F", "304.8 x 609.6", 0, 3, true},
      {4, "Hook-on 5", "600 x 600", 0, 3, false},
      {4, "Hook-on 5", "600 x 600", 0, 4, false},
      {4, "Hook-on 5", "600 x 600", 0, 13, false},
      {4, "Hook-on 5", "600 x 600", 0, 12, true},
      {4, "Hook-on 5", "600 x 600", 0, 17, true},
      {4, "Hook-on 5", "600 x 600", 0, 16, false},
      {5, "Flatpan", "300 x 1200", 0, 12, true},
      {5, "Flatpan", "300 x 1200", 0, 13, true},
      {4, "Flatpan", "600 x 600", 0, 12, false},
      {4, "Flatpan", "600 x 600", 0, 13, false},
      {4, "Flatpan QV2", "600 x 600", 0, 13, true},
      {4, "Standard F", "600 x 600", 0, 1, true},
      {4, "Standard F", "600 x 600", 0, 2, false},
      {4, "H4J4", "600 x 600", 0, 2, true},
      {4, "H4J4", "600 x 600", 0, 11, true},
      {4, "Hook-on", "600 x 600", 0, 9, false},
      {4, "Hook-on", "600 x 600", 0, 10, false},
      {4, "Hook-on", "600 x 600", 0, 0, false},
      {4, "Hook-on", "600 x 600", 0, 22, false},
      {4, "Slimline", "600 x 600", 0, 21, true},
      {4, "Standard F", "600 x 600", 0, 20, false},
  };
  // For one code the answer changes with type, module, measurement and system text: code 3 with
  // "300 x 600" is refused for type 4 at measurement 0 but accepted for type 5 or at measurement
  // 2, and "304.8 x 609.6" flips the other way.
  for (const auto& c : cases) {
    CGridSystem s;
    SetSystem(s, c.type, c.text, c.module, c.measurement);
    EXPECT_EQ(s.IsAccessoryApplicable(c.asked), c.expected)
        << c.text << " type " << c.type << " " << c.module << " code " << c.measurement << " asked "
        << c.asked;
  }
}

TEST(GridSystem, DefaultWedges) {
  // A non-metal panel loses the first wedge of each type.
  CGridSystem s;
  SetSystem(s, 4, "Hook-on 3");
  s.GetPanels().SetItemNumber("P1");
  s.GetPanels().SetProductRange("Mineral");
  // Of types 20, 13, 21 and 20, the first 20 and the 21 are removed; the second 20, item "d",
  // stays at the tail.
  s.GetAccessories().AddTail(Accessory(20, "a"));
  s.GetAccessories().AddTail(Accessory(13, "b"));
  s.GetAccessories().AddTail(Accessory(21, "c"));
  s.GetAccessories().AddTail(Accessory(20, "d"));
  s.UpdateDefaultAccessories();
  EXPECT_EQ(AccessoryTypes(s), (std::vector<int>{13, 20}));
  EXPECT_EQ(s.GetAccessories().GetTail()->GetItemNumber(), "d");

  // A metal panel, or none chosen, gets the applicable wedges once, L first.
  for (const char* item : {"P1", ""}) {
    CGridSystem m;
    SetSystem(m, 4, "Hook-on 3");
    m.GetPanels().SetItemNumber(item);
    m.GetPanels().SetProductRange("Métal perforé");
    m.GetAccessories().AddTail(Accessory(13, "b"));
    // Called twice to show the wedges are added once: 21 and then 20 go in front of the existing
    // 13.
    m.UpdateDefaultAccessories();
    m.UpdateDefaultAccessories();
    EXPECT_EQ(AccessoryTypes(m), (std::vector<int>{21, 20, 13})) << item;
    // The added wedge takes the default item number of its type.
    EXPECT_EQ(m.GetAccessories().GetHead()->GetItemNumber(),
              CAccessories::DefaultItemNumberForType(21));
  }

  // Wedges that no longer apply stay; none are added.
  CGridSystem plain;
  SetSystem(plain, 4, "Standard F");
  plain.GetAccessories().AddTail(Accessory(20, "keep"));
  plain.UpdateDefaultAccessories();
  EXPECT_EQ(AccessoryTypes(plain), (std::vector<int>{20}));
}

TEST(GridSystem, AccessoryLookups) {
  CGridSystem s;
  s.GetAccessories().AddTail(Accessory(12, "x"));
  s.GetHangerAccessories().AddTail(Accessory(0, "h"));
  // The type is set after creation; the hanger list holds a type 17 that these searches must not
  // reach.
  s.GetHangerAccessories().GetHead()->SetAccessoryType(17);
  EXPECT_TRUE(s.HasAccessoryOfType(12));
  EXPECT_FALSE(s.HasAccessoryOfType(17));  // the hanger accessories are not searched
  s.RemoveAccessoryOfType(17);
  EXPECT_EQ(s.GetHangerAccessories().GetCount(), 1u);
  s.RemoveAccessoryOfType(12);
  EXPECT_TRUE(s.GetAccessories().IsEmpty());
  s.RemoveAccessoryOfType(12);  // nothing left: nothing happens

  s.GetHanger().SetItemNumber("HG");
  // ResetHangers clears both the hanger accessory list and the hanger's own item number.
  s.ResetHangers();
  EXPECT_TRUE(s.GetHangerAccessories().IsEmpty());
  EXPECT_TRUE(s.GetHanger().GetItemNumber().isEmpty());
}

TEST(GridSystem, SameSystemComparesItemNumbersOnly) {
  auto make = [] {
    auto s = std::make_unique<CGridSystem>();
    s->GetMainRunner().SetItemNumber("MR");
    s->GetPanels().SetItemNumber("P");
    s->GetAccessories().AddTail(Accessory(20, "W"));
    s->GetHangerAccessories().AddTail(Accessory(0, "H1"));
    return s;
  };
  auto a = make();
  auto b = make();
  // Price, name, layout and roof shape differ, yet the systems stay the same because only item
  // numbers are compared.
  b->GetMainRunner().SetUnitPrice(99.0);
  b->GetPanels().SetName("Another");
  SetSystem(*b, 5, "Flatpan");
  b->GetRoofShape().GetPointList().AddTail(std::make_unique<CDPoint>(1, 1));
  EXPECT_TRUE(a->IsSameSystem(*b));

  // Hanger accessory lists of different length, either way round.
  b->GetHangerAccessories().AddTail(Accessory(0, "H2"));
  // Checked both ways so that a shorter list on either side is caught.
  EXPECT_FALSE(a->IsSameSystem(*b));
  EXPECT_FALSE(b->IsSameSystem(*a));

  auto c = make();
  c->GetAccessories().GetHead()->SetItemNumber("w");  // case counts
  EXPECT_FALSE(a->IsSameSystem(*c));
  auto d = make();
  d->GetChannel().SetItemNumber("CH");
  EXPECT_FALSE(a->IsSameSystem(*d));
}

TEST(GridSystem, AssignmentCopiesTheChoiceAndKeepsTheGeometry) {
  CGridSystem source;
  source.GetMainRunner().SetItemNumber("MR");
  source.GetChannel().SetItemNumber("CH");
  source.GetPanels().SetItemNumber("P");
  source.GetPerimeter().SetItemNumber("T");
  source.GetHanger().SetItemNumber("H");
  source.GetAccessories().AddTail(Accessory(20, "W"));
  source.GetAccessories().AddTail(Accessory(13, "C"));
  source.GetHangerAccessories().AddTail(Accessory(0, "HA"));
  source.SetReservedValue(3.0);
  source.SetManualArea(9.0);
  SetSystem(source, 5, "Flatpan");
  source.GetRoofShape().GetPointList().AddTail(std::make_unique<CDPoint>(1, 1));
  source.GetColumns().AddColumn(0);
  source.GetCells().GetPlacedItems().AddTail(std::make_unique<CCell>());

  CGridSystem target;
  target.GetAccessories().AddTail(Accessory(21, "old"));
  target.SetManualArea(5.0);
  // The target's own type 21 accessory is replaced, not merged, while its manual area of 5.0
  // stays.
  target = source;
  EXPECT_TRUE(target.IsSameSystem(source));
  EXPECT_EQ(AccessoryTypes(target), (std::vector<int>{20, 13}));
  // Different head pointers show the target owns separate accessory objects.
  EXPECT_NE(target.GetAccessories().GetHead(), source.GetAccessories().GetHead());  // own copies
  EXPECT_EQ(target.GetReservedValue(), 3.0);
  EXPECT_EQ(target.GetSettings().GetSystemText(), "Flatpan");
  EXPECT_EQ(target.GetManualArea(), 5.0);
  // The roof shape, columns and cells remain the target's own, which were empty.
  EXPECT_TRUE(target.GetRoofShape().IsEmpty());
  EXPECT_TRUE(target.GetColumns().GetList().IsEmpty());
  EXPECT_EQ(target.GetCells().GetPlacedItemCount(), 0);
  // The channel keeps its element kind after the copy.
  EXPECT_EQ(target.GetChannel().GetElementKind(), 2);
}

TEST(GridSystem, WedgeTypeForTrim) {
  const std::pair<const char*, int> cases[] = {
      {"", 0},         {"J308462", 21},   {"J30 84 62", 21}, {" J308461 ", 21}, {"J308463", 21},
      {"J3084611", 0}, {"xxY2605yy", 20}, {"Y2717", 20},     {"y2605", 0},      {"J308464", 0},
  };
  // Blanks anywhere are ignored; J308461 to J308463 give 21 and any longer or other number gives
  // 0; Y2605 is found inside other text and gives 20, but a lowercase y does not match.
  for (const auto& [trim, type] : cases)
    EXPECT_EQ(CGridSystem::WedgeTypeForTrim(trim), type) << trim;
}

TEST(GridSystem, MetalProductsAndWedgesNeeded) {
  CGridSystem s;
  const std::pair<const char*, bool> ranges[] = {
      {"Métal perforé", true}, {"Metaal", true},   {"Pannelli Metallico", true},
      {"metal", false},        {"Mineral", false},
  };
  // The check is case-sensitive: "metal" is refused, while "Metal" passes in NeedsWedgeType below.
  for (const auto& [range, metal] : ranges) EXPECT_EQ(s.IsMetalProduct(range), metal) << range;
  EXPECT_FALSE(s.IsMetalProduct(""));
  s.GetPanels().SetProductRange("Metall Serie");
  // An empty range falls back to the panels' own range.
  EXPECT_TRUE(s.IsMetalProduct(""));  // the panels' own range

  // A wedge is needed only with a panel item, a trim whose wedge type equals the asked type, and a
  // metal range; each false line breaks one of these.
  EXPECT_TRUE(s.NeedsWedgeType("P", "J308461", "Metal", 21));
  EXPECT_FALSE(s.NeedsWedgeType("P", "J308461", "Metal", 20));
  EXPECT_FALSE(s.NeedsWedgeType("", "J308461", "Metal", 21));
  EXPECT_FALSE(s.NeedsWedgeType("P", "", "Metal", 0));
  EXPECT_FALSE(s.NeedsWedgeType("P", "Y2605", "Mineral", 20));
  EXPECT_TRUE(s.NeedsWedgeType("P", "Y2605", "", 20));  // empty range: the panels' range
}

TEST(GridSystem, AreaAndPerimeter) {
  CGridSystem s;
  auto& corners = s.GetRoofShape().GetPointList();
  for (const auto& [x, y] : {std::pair{0, 4000}, {3000, 4000}, {3000, 0}, {0, 0}}) {
    corners.AddTail(std::make_unique<CDPoint>(x, y));
  }
  EXPECT_EQ(s.GetArea(), 12000000.0);
  // A 3000 by 4000 rectangle gives area 12,000,000 and perimeter 2 times 7000.
  EXPECT_EQ(s.GetPerimeterLength(), 14000.0);

  CColumn* column = s.GetColumns().AddColumn(0);
  for (const auto& [x, y] : {std::pair{100, 100}, {100, 300}, {300, 300}, {300, 100}}) {
    column->GetPointList().AddTail(std::make_unique<CDPoint>(x, y));
  }
  // The 200 by 200 column takes 40,000 from the area and adds its 800 to the perimeter.
  EXPECT_EQ(s.GetArea(), 12000000.0 - 40000.0);
  EXPECT_EQ(s.GetPerimeterLength(), 14000.0 + 800.0);

  EXPECT_TRUE(s.SetManualArea(5.5));
  // A manual area replaces the computed one.
  EXPECT_EQ(s.GetArea(), 5.5);
  // A negative or undefined area is refused and the previous one stays.
  EXPECT_FALSE(s.SetManualArea(-5.0));
  EXPECT_FALSE(s.SetManualArea(std::nan("")));
  // So is one whose costs would overflow (above a square kilometre).
  EXPECT_FALSE(s.SetManualArea(1e308));
  EXPECT_FALSE(s.SetManualArea(1.000001e12));
  EXPECT_EQ(s.GetManualArea(), 5.5);
  // 1e12 is the largest area accepted.
  EXPECT_TRUE(s.SetManualArea(1e12));
  EXPECT_TRUE(s.SetManualArea(5.5));
  // Zero clears the manual area, and the computed area comes back.
  EXPECT_TRUE(s.SetManualArea(0.0));
  EXPECT_EQ(s.GetArea(), 12000000.0 - 40000.0);
}

TEST(GridSystem, BlanksLeaveItemNumbers) {
  CGridSystem s;
  s.GetMainRunner().SetItemNumber(" M R 1 ");
  s.GetChannel().SetItemNumber("C H");
  s.GetPerimeter().SetItemNumber("T 1");
  s.GetHanger().SetItemNumber("H 1");
  s.GetPanels().SetItemNumber("P 1");
  s.GetAccessories().AddTail(Accessory(20, "W 1"));
  s.GetHangerAccessories().AddTail(Accessory(0, " HA"));
  s.RemoveBlanksFromItemNumbers();
  EXPECT_EQ(s.GetMainRunner().GetItemNumber(), "MR1");
  EXPECT_EQ(s.GetChannel().GetItemNumber(), "CH");
  EXPECT_EQ(s.GetPerimeter().GetItemNumber(), "T1");
  EXPECT_EQ(s.GetHanger().GetItemNumber(), "H1");
  // Panel item numbers keep their blanks; every other element and list loses them.
  EXPECT_EQ(s.GetPanels().GetItemNumber(), "P 1");
  EXPECT_EQ(s.GetAccessories().GetHead()->GetItemNumber(), "W1");
  EXPECT_EQ(s.GetHangerAccessories().GetHead()->GetItemNumber(), "HA");
}

TEST(GridSystem, KindOfItemNumber) {
  CGridSystem s;
  // With nothing chosen, the empty string matches the panels first and gives 5.
  EXPECT_EQ(s.KindOfItemNumber(""), 5);  // no panels chosen
  s.GetPanels().SetItemNumber("P");
  // The panels no longer match, so the next empty item, the channel's, gives 2 ahead of the main
  // runner's.
  EXPECT_EQ(s.KindOfItemNumber(""), 2);  // then the channel without one
  s.GetChannel().SetItemNumber("CH");
  s.GetMainRunner().SetItemNumber("MR");
  s.GetLongCrossTee().SetItemNumber("L");
  s.GetShortCrossTee().SetItemNumber("S");
  s.GetPerimeter().SetItemNumber("T");
  s.GetHanger().SetItemNumber("H");
  s.GetHangerAccessories().AddTail(Accessory(0, "HA"));
  // This empty hanger accessory does not make "" match once every element has an item.
  s.GetHangerAccessories().AddTail(Accessory(0, ""));
  s.GetAccessories().AddTail(Accessory(13, "WC"));
  s.GetAccessories().AddTail(Accessory(17, "DUP"));
  s.GetAccessories().AddTail(Accessory(16, "DUP"));
  // DUP matches type 17, the first of its two entries; H, the hanger's own item, gives 0 while HA
  // gives 6; p fails on case.
  const std::pair<const char*, int> cases[] = {{"P", 5},    {"CH", 2}, {"MR", 1}, {"L", 3},
                                               {"S", 4},    {"T", 7},  {"HA", 6}, {"WC", 13},
                                               {"DUP", 17}, {"H", 0},  {"p", 0},  {"", 0}};
  for (const auto& [item, kind] : cases) EXPECT_EQ(s.KindOfItemNumber(item), kind) << item;
}

TEST(GridSystem, ShapeStateAndPlankLayout) {
  CGridSystem s;
  s.GetSettings().SetHighlightMode(2);
  auto& corners = s.GetRoofShape().GetPointList();
  corners.AddTail(std::make_unique<CDPoint>(0, 0));
  s.GetRoofShape().SetCurrentPoint(corners.begin());
  s.GetColumns().AddColumn(0);
  ASSERT_NE(s.GetColumns().GetSelected(), nullptr);
  // Clears the highlight mode, the roof's current point and the column selection in one call.
  s.ResetShapeState();
  EXPECT_EQ(s.GetSettings().GetHighlightMode(), 0);
  EXPECT_FALSE(s.GetRoofShape().IsValidPosition(s.GetRoofShape().GetCurrentPoint()));
  EXPECT_EQ(s.GetColumns().GetSelected(), nullptr);

  SetSystem(s, 5, "Flatpan");
  // Type 5 with no main lines counts as such a layout; adding a line or switching to type 4 ends
  // it.
  EXPECT_TRUE(s.IsPlankLayoutWithoutGrid());
  s.GetSettings().GetMainLines().AddTail(std::make_unique<CCeils>());
  EXPECT_FALSE(s.IsPlankLayoutWithoutGrid());
  SetSystem(s, 4, "Standard F");
  s.GetSettings().GetMainLines().RemoveAll();
  EXPECT_FALSE(s.IsPlankLayoutWithoutGrid());
}

TEST(GridSystem, SelectionRecordsGoToTheUsageHistory) {
  std::vector<std::pair<QString, bool>> records;
  // The recorder is static, so it is cleared before the test ends to stop it holding on to the
  // local vector.
  CGridSystem::SetHistoryRecorder(
      [&](const QString& record, bool monthly) { records.emplace_back(record, monthly); });
  CGridSystem s;
  s.LogSelectionToHistory("P 123", "P");
  CGridSystem::SetHistoryRecorder(nullptr);
  s.LogSelectionToHistory("lost", "G");  // no recorder: dropped
  ASSERT_EQ(records.size(), 1u);
  // The record is tab-separated, starts with S and ends with a tab, and the flag passed is true.
  EXPECT_EQ(records[0].first, "S\tP 123\tP\t");
  EXPECT_TRUE(records[0].second);
}

class ProductRangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_path = m_dir.filePath("data.db");
    // The database layer never creates a file: make it here.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.toUtf8().constData(), &raw), SQLITE_OK);
    const int rc = sqlite3_exec(raw, "CREATE TABLE PANELS (PRODUCT_RANGE TEXT, PANEL_TYPE TEXT)",
                                nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    // Checked after closing, so the raw handle is released even when the table was not created.
    ASSERT_EQ(rc, SQLITE_OK);
    ASSERT_TRUE(m_db.Open(m_path));
    for (const auto& [range, type] :
         {std::pair{"Mineral", "T"}, {"Metal", "T"}, {"Mineral", "T"}, {"Plank Line", "P"}}) {
      // Each insert reports one row changed; the second Mineral row checks that a range is listed
      // once.
      ASSERT_EQ(m_db.Execute("INSERT INTO PANELS VALUES (?, ?)", {range, type}), 1);
    }
    // The application's data file and enabled flag are global, so they are saved here and put back
    // in TearDown.
    m_savedFile = CQuantoraApp::Instance().GetDataFileName();
    m_savedEnabled = CQuantoraApp::Instance().IsDatabaseEnabled();
    CQuantoraApp::Instance().SetDataFileName(m_path);
    CQuantoraApp::Instance().SetDatabaseEnabled(true);
  }
  void TearDown() override {
    CQuantoraApp::Instance().SetDataFileName(m_savedFile);
    CQuantoraApp::Instance().SetDatabaseEnabled(m_savedEnabled);
  }

  QTemporaryDir m_dir;
  QString m_path;
  CDatabase m_db;
  QString m_savedFile;
  bool m_savedEnabled = false;
};

TEST_F(ProductRangeTest, TilesAndPlanks) {
  CGridSystem s;
  StringCombo combo;
  // The stale entry shows that filling resets the combo first.
  combo.entries << "stale";
  SetSystem(s, 4, "Standard F");
  EXPECT_TRUE(s.FillProductRangeCombo(&m_db, combo));
  // For type 4, the rows of panel type T give Mineral once and then Metal, in insertion order,
  // after All.
  EXPECT_EQ(combo.entries, (QStringList{"All", "Mineral", "Metal"}));
  SetSystem(s, 5, "Flatpan");
  EXPECT_TRUE(s.FillProductRangeCombo(&m_db, combo));
  // Type 5 takes the row of panel type P instead.
  EXPECT_EQ(combo.entries, (QStringList{"All", "Plank Line"}));
}

TEST_F(ProductRangeTest, NoDatabaseLeavesAll) {
  CGridSystem s;
  StringCombo combo;
  CQuantoraApp::Instance().SetDatabaseEnabled(false);
  // Each way of lacking a database (disabled, no data file name, null database) returns false and
  // leaves only All.
  EXPECT_FALSE(s.FillProductRangeCombo(&m_db, combo));
  EXPECT_EQ(combo.entries, QStringList{"All"});
  CQuantoraApp::Instance().SetDatabaseEnabled(true);
  CQuantoraApp::Instance().SetDataFileName(QString());
  EXPECT_FALSE(s.FillProductRangeCombo(&m_db, combo));
  CQuantoraApp::Instance().SetDataFileName(m_path);
  EXPECT_FALSE(s.FillProductRangeCombo(nullptr, combo));
  EXPECT_EQ(combo.entries, QStringList{"All"});

  // A failed query is reported by the database layer and gives FALSE.
  CScopedRecordingUserInterface ui;
  // Dropping the table makes the next query fail.
  ASSERT_GE(m_db.Execute("DROP TABLE PANELS"), 0);
  EXPECT_FALSE(s.FillProductRangeCombo(&m_db, combo));
  EXPECT_EQ(combo.entries, QStringList{"All"});
}

}  // namespace
