#include "systemdialogs/gridrowfilter.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "systemdialogstest.h"

namespace {

GridRow Row(const char* item, const char* type, double length, double middleSlots = 0,
            const char* system = "Trilon 24", const char* edges = "F,R") {
  GridRow r;
  r.itemNr = item;
  r.name = item;
  r.gridType = type;
  r.length = length;
  r.middleSlots = middleSlots;
  r.system = system;
  r.forEdgeDetail = edges;
  return r;
}

QString Items(const std::vector<GridRow>& rows) {
  QStringList out;
  for (const GridRow& r : rows) out << r.itemNr;
  return out.join(' ');
}

GridFilter Filter(int caption) {
  GridFilter f;
  f.captionId = caption;
  f.edgeCode = "F";
  f.longLength = 1200;
  f.shortLength = 600;
  f.systemType = 4;
  f.systemText = "Flatpan";
  return f;
}

TEST(GridRowFilter, LongCrossTeesNeedTheRequiredLengthAndFittingSlots) {
  const std::vector<GridRow> rows = {
      Row("L1250", "LCT", 1250),                        // passes >= but not the exact-length test
      Row("L1200", "LCT", 1200, 150),                   // 600 / 150 = 4: fits
      Row("L1200", "LCT", 1200, 150),                   // duplicate
      Row("L 1200", "LCT", 1200, 150),                  // the same number with a blank
      Row("L1200b", "LCT", 1200, 160),                  // 600 / 160 = 3.75: slots do not fit
      Row("L1190", "LCT", 1190),                        // too short
      Row("L1200S", "LCT", 1200, 0, "Trilon 24", "S"),  // other edge detail
  };
  EXPECT_EQ(Items(FilterGridRows(rows, Filter(141))), "L1200");
  // Before the grid is laid out the edge test does not apply, the row tests
  // still do.
  GridFilter f = Filter(141);
  f.useEdgeFilter = false;
  EXPECT_EQ(Items(FilterGridRows(rows, f)), "L1200 L1200S");
  // Planks: no slot test.
  f.systemType = 5;
  EXPECT_EQ(Items(FilterGridRows(rows, f)), "L1200 L1200b L1200S");
}

// An imperial grid asks for a 48 in long cross tee: 1219.2 mm, which the
// rows of the imperial catalogue (in inches) meet to the inch.
TEST(GridRowFilter, ImperialLongCrossTeesAreMeasuredInInches) {
  const auto inches = [](const char* item, double in) {
    GridRow r = Row(item, "LCT", in * 25.4, 24 * 25.4);
    r.measurementSystem = "I";
    return r;
  };
  const std::vector<GridRow> rows = {inches("L48", 48), inches("L60", 60), inches("L47", 47)};
  GridFilter f = Filter(141);
  f.longLength = 48 * 25.4;
  f.shortLength = 24 * 25.4;
  EXPECT_EQ(Items(FilterGridRows(rows, f)), "L48");
}

TEST(GridRowFilter, ShortCrossTeesAndNeighbourSystems) {
  const std::vector<GridRow> rows = {
      Row("S600", "SCT", 600, 0, "Trilon 24"),
      Row("S600-15", "SCT", 600, 0, "Trilon 15"),
      Row("S1200", "SCT", 1200, 0, "Trilon 24"),
  };
  GridFilter f = Filter(137);
  EXPECT_EQ(Items(FilterGridRows(rows, f)), "S600 S600-15");
  f.mainSystem = "Trilon 24 NC";  // the row's system must be part of the main runner's
  EXPECT_EQ(Items(FilterGridRows(rows, f)), "S600");
  f.mainSystem.clear();
  f.longSystem = "Trilon 15";
  EXPECT_EQ(Items(FilterGridRows(rows, f)), "S600-15");
  // H2J2 systems skip the main-runner system test.
  f.longSystem.clear();
  f.mainSystem = "Seravo";
  f.systemText = "Seravo H2J2";
  EXPECT_EQ(Items(FilterGridRows(rows, f)), "S600 S600-15");
}

TEST(GridRowFilter, CorrosionClassAndBandGrid) {
  const auto extra = [](const QString& item, const QString& sub) -> QString {
    if (item == "MRNC" && sub == "MR") return "NonCorrosive";
    if (item == "LNC" && sub == "LCT") return "NonCorrosive";
    if (item == "BAND" && sub == "MR") return "Bandraster";
    return {};
  };
  const std::vector<GridRow> tees = {Row("LNC", "LCT", 1200), Row("L", "LCT", 1200)};
  GridFilter f = Filter(141);
  f.extra = extra;
  f.mainItemNr = "MRNC";
  EXPECT_EQ(Items(FilterGridRows(tees, f)), "LNC");
  f.mainItemNr = "MR";
  EXPECT_EQ(Items(FilterGridRows(tees, f)), "L");
  f.mainItemNr.clear();
  EXPECT_EQ(Items(FilterGridRows(tees, f)), "LNC L");

  const std::vector<GridRow> runners = {Row("BAND", "MR", 3000), Row("MR", "MR", 3600, 150)};
  GridFilter m = Filter(149);
  m.extra = extra;
  EXPECT_EQ(Items(FilterGridRows(runners, m)), "MR");  // tiles: no band grid
  m.systemType = 5;
  EXPECT_EQ(Items(FilterGridRows(runners, m)), "BAND MR");
}

TEST(GridRowFilter, EscapesLikeWildcards) { EXPECT_EQ(EscapeLike("50%_a\\b"), "50\\%\\_a\\\\b"); }

class GridRowsOfSampleData : public SystemDialogsTest {};

TEST_F(GridRowsOfSampleData, ReadsRowsOfTheComponentType) {
  CDatabase db;
  ASSERT_TRUE(db.Open(App().GetMainDataFile()));
  const std::vector<GridRow> runners = ReadGridRows(db, 149);
  ASSERT_FALSE(runners.empty());
  for (const GridRow& r : runners) EXPECT_TRUE(r.gridType.contains("MR")) << r.itemNr.toStdString();
  GridFilter f = Filter(149);
  f.systemType = 4;
  const QString listed = Items(FilterGridRows(runners, f));
  EXPECT_TRUE(listed.contains("G24-MR36")) << listed.toStdString();
  EXPECT_EQ(listed.split(' ').count("G24-MR36"), 1) << listed.toStdString();  // colour rows once
  EXPECT_FALSE(listed.contains("G15-MR36")) << listed.toStdString();          // edge S only
}

}  // namespace
