/*
 * Tests the pure functions behind the panels and trim pages: FilterPanelRows, GridRefusesHumidity,
 * PerimeterFitsGrid and FormatPanelName on hand-built rows, and ReadPanelRows and
 * PanelNameByColour against the sample product database. The hand-built cases make rows with Panel
 * and compare the joined item numbers from Items, so both the order and any duplicate in a result
 * show up in the expected string.
 */
#include "systemdialogs/panelrows.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "systemdialogstest.h"

namespace {

// A tile row whose name is its item number, so Items output reads as names too; edge, range and
// type default to a plain tile of the "Sonic" range.
PanelRow Panel(const char* item, double w, double l, const char* edge = "F",
               const char* range = "Sonic", const char* type = "T") {
  PanelRow r;
  r.itemNr = item;
  r.name = item;
  r.width = w;
  r.length = l;
  r.edgeDetail = edge;
  r.productRange = range;
  r.panelType = type;
  return r;
}

QString Items(const std::vector<PanelRow>& rows) {
  QStringList out;
  for (const PanelRow& r : rows) out << r.itemNr;
  return out.join(' ');
}

TEST(PanelRows, SizeInEitherOrientationEdgeRangeAndType) {
  const std::vector<PanelRow> rows = {
      Panel("A", 600, 1200),
      Panel("B", 1200, 600),  // turned
      Panel("A", 600, 1200),  // the same item again
      Panel("C", 600, 600),
      Panel("D", 600, 1200, "R"),
      Panel("E", 600, 1200, "F", "Metal"),
      Panel("P", 600, 1200, "F", "Sonic", "P"),
      Panel("F", 599.996, 1200.004),  // equal at two decimals
  };
  // The module is 600 x 1200 with an F edge. B is listed because it is A turned. The second A is
  // not listed again. F is listed because its sizes round to 600 and 1200 at two decimals. C
  // (another size), D (edge R) and P (a plank) are left out.
  PanelFilter f;
  f.edgeCode = "F";
  f.moduleWidth = 600;
  f.moduleLength = 1200;
  f.panelWidth = 600;
  f.panelLength = 1200;
  EXPECT_EQ(Items(FilterPanelRows(rows, f)), "A B E F");
  // "metal" still finds E's "Metal", so ranges compare without case.
  f.productRange = "metal";
  EXPECT_EQ(Items(FilterPanelRows(rows, f)), "E");
  f.productRange = "All";
  // "All" drops the range test, and planks = true keeps only the rows of type "P".
  f.planks = true;
  EXPECT_EQ(Items(FilterPanelRows(rows, f)), "P");
  // Without a module every size and edge of the type is listed.
  f.planks = false;
  f.moduleWidth = f.moduleLength = 0;
  EXPECT_EQ(Items(FilterPanelRows(rows, f)), "A B C D E F");
}

TEST(PanelRows, HumidityNotice) {
  struct Case {
    const char* panel;
    std::vector<QString> grid;
    bool refuses;
  } cases[] = {
      {"100", {"90"}, true}, {"100", {"100", ""}, false}, {"100", {""}, false},
      {"95", {"90"}, false}, {"100", {}, false},          {" 100", {"100", "90"}, true},
  };
  // A panel of " 100" against a grid list holding "90" is refused, so the panel value's leading
  // space makes no difference. Blank grid entries, an empty list and a panel of "95" are not
  // refused.
  for (const Case& c : cases) EXPECT_EQ(GridRefusesHumidity(c.panel, c.grid), c.refuses) << c.panel;
}

class PanelRowsOfSampleData : public SystemDialogsTest {};

TEST_F(PanelRowsOfSampleData, TilesOfTheModule) {
  CDatabase db;
  ASSERT_TRUE(db.Open(App().GetMainDataFile()));
  PanelFilter f;
  f.edgeCode = "F";
  f.moduleWidth = f.moduleLength = 600;
  f.panelWidth = f.panelLength = 600;
  // A 600 module with edge F lists P-SO-F600 exactly once, and leaves out P-SO-F612 (another size)
  // and P-SO-R600 (another edge).
  const QString listed = Items(FilterPanelRows(ReadPanelRows(db), f));
  EXPECT_TRUE(listed.contains("P-SO-F600")) << listed.toStdString();
  EXPECT_EQ(listed.split(' ').count("P-SO-F600"), 1);
  EXPECT_FALSE(listed.contains("P-SO-F612")) << listed.toStdString();
  EXPECT_FALSE(listed.contains("P-SO-R600")) << listed.toStdString();
}

TEST_F(PanelRowsOfSampleData, NameByColourIsTheColourRowsNameWithEdgeAndSize) {
  CDatabase db;
  ASSERT_TRUE(db.Open(App().GetMainDataFile()));
  const QString black = PanelNameByColour(db, "P-SO-F600", "Black", false, 0);
  EXPECT_TRUE(black.startsWith("Sonara fine fissured, black, ")) << black.toStdString();
  EXPECT_TRUE(black.endsWith(", 600x600x15")) << black.toStdString();
  EXPECT_TRUE(
      PanelNameByColour(db, "P-SO-F600", "White", false, 0).startsWith("Sonara fine fissured,"));
  // No row in that colour, or a colour that is only a wildcard to SQL.
  EXPECT_EQ(PanelNameByColour(db, "P-SO-F600", "Green", false, 0), "");
  // The underscore must match only itself, so "_lack" finds no "Black" row.
  EXPECT_EQ(PanelNameByColour(db, "P-SO-F600", "_lack", false, 0), "");
}

}  // namespace

#include "systemdialogs/perimeterrows.h"

namespace {

TEST(PerimeterRows, CorrosionClassOfTheMainRunner) {
  struct Case {
    const char* trim;
    const char* main;
    bool fits;
  } cases[] = {
      {"", "", true},
      {"NonCorrosive", "", false},
      {"", "NonCorrosive", false},
      {"NonCorrosive", "Bandraster NonCorrosive", true},
      {"NonCorrosive IgnoreCorrosive", "", true},
      {"IgnoreCorrosive", "NonCorrosive", true},
  };
  // A NonCorrosive trim needs "NonCorrosive" somewhere in the main runner's class, and a
  // NonCorrosive main runner rejects a plain trim. IgnoreCorrosive on the trim lets it fit either
  // way.
  for (const Case& c : cases)
    EXPECT_EQ(PerimeterFitsGrid(c.trim, c.main), c.fits) << c.trim << "|" << c.main;
}

}  // namespace

namespace {

TEST(PanelName, EdgeDetailAndSizeAddedUnlessTheNameHoldsThem) {
  PanelRow r;
  // Edge code "D" is written out as "Dorado".
  r.edgeDetail = "D";  // "Dorado"
  r.width = 600;
  r.length = 600;
  r.thickness = 15;
  PanelRow frac = r;
  frac.width = 592.5;
  frac.widthFractional = true;
  struct Case {
    const char* name;
    const PanelRow* row;
    bool imperialGrid;
    int units;
    const char* text;
  } cases[] = {
      {"Sonic 600", &r, false, 0, "Sonic 600, Dorado"},
      {"Sonic", &r, false, 0, "Sonic, Dorado, 600x600x15"},
      {"Sonic dorado", &r, false, 1, "Sonic dorado, 600x600x15"},
      {"Elvo tile", &r, false, 0, "Elvo tile, 600x600x15"},
      {"Sonic", &frac, false, 0, "Sonic, Dorado, 592.5x600x15"},
      {"Sonic", &r, false, 3, "Sonic, Dorado, 24x24x1"},  // inches on an imperial display
      {"Sonic", &r, true, 0, "Sonic, Dorado, 23.62x23.62x0.59"},
  };
  // A name that already holds "600" gets no size, and one that holds "dorado" gets no edge. With
  // units 3, 600 mm shows as 24 and 15 mm as 1 (600 / 25.4 = 23.62 and 15 / 25.4 = 0.59, both
  // rounded). An imperial grid with metric units keeps two decimals, as 23.62x23.62x0.59. A
  // fractional width keeps its 592.5.
  for (const Case& c : cases)
    EXPECT_EQ(FormatPanelName(c.name, *c.row, c.imperialGrid, c.units), c.text) << c.name;
}

}  // namespace
