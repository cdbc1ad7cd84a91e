#include <gtest/gtest.h>

#include <cmath>

#include "ceiling/cellgeometry.h"
#include "cellnetfixture.h"
#include "geometry/geomfunctions.h"
#include "platform/uiseam.h"

namespace {

double TotalArea(const CCells& cells) {
  double sum = 0.0;
  for (const auto& c : cells.GetCells()) sum += GetArea(*c);
  return sum;
}

TEST(CellTracing, SquareRoomGivesFourWholePanels) {
  for (auto orientation : {CellNetFixture::MainVertical, CellNetFixture::MainHorizontal}) {
    SCOPED_TRACE(orientation);
    CellNetFixture f;
    f.SetRoom({{0, 0}, {1200, 0}, {1200, 1200}, {0, 1200}});
    f.Generate(orientation, 600, 600);
    CScopedRecordingUserInterface ui;
    BuildNet(f.cells, f.settings.GetMainLines(), f.settings.GetCrossLines(), 0, 1, 0);
    BuildNet(f.cells, f.settings.GetCrossLines(), f.settings.GetMainLines(), 1, 2, f.reversed);
    f.cells.SetGridReady(1);
    EXPECT_EQ(BuildCells(f.cells, f.room.GetPointList(), f.columns.GetList(), &ui),
              CellTraceStatus::Complete);
    EXPECT_EQ(ui.progressSteps, 4);
    ASSERT_EQ(f.cells.GetCells().GetCount(), 4u);
    for (const auto& cell : f.cells.GetCells()) {
      EXPECT_EQ(cell->GetCornerCount(), 4);
      EXPECT_EQ(GetArea(*cell), 360000.0);
    }
    EXPECT_EQ(f.cells.IsBuilt(), 1);
    EXPECT_EQ(f.cells.IsGridReady(), 0);
  }
}

// Rooms with and without columns: the trace ends, every cell is positive and
// at most one module, and the cells cover the room less the columns that the
// grid reaches (a column inside one grid rectangle stays inside its cell).
TEST(CellTracing, CellsCoverTheRoom) {
  struct Room {
    const char* name;
    std::vector<Corner> outline;
    std::vector<std::vector<Corner>> columns;
    double uncovered;  // area of the columns the cells leave out
  };
  const std::vector<Room> rooms = {
      {"rectangle", {{0, 0}, {3100, 0}, {3100, 2500}, {0, 2500}}, {}, 0.0},
      {"L shape",
       {{0, 0}, {3000, 0}, {3000, 1500}, {1500, 1500}, {1500, 3000}, {0, 3000}},
       {},
       0.0},
      {"column crossed by lines",
       {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}},
       {{{1100, 1100}, {1300, 1100}, {1300, 1300}, {1100, 1300}}},
       40000.0},
      {"column inside one rectangle",
       {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}},
       {{{1250, 1250}, {1350, 1250}, {1350, 1350}, {1250, 1350}}},
       0.0},
      {"column touching a wall",
       {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}},
       {{{0, 1100}, {300, 1100}, {300, 1400}, {0, 1400}}},
       90000.0},
      {"column spanning two lines",
       {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}},
       {{{500, 500}, {1900, 500}, {1900, 700}, {500, 700}}},
       280000.0},
  };
  for (const Room& r : rooms) {
    for (auto orientation : {CellNetFixture::MainVertical, CellNetFixture::MainHorizontal}) {
      SCOPED_TRACE(std::string(r.name) + (orientation ? " main horizontal" : " main vertical"));
      CellNetFixture f;
      for (const Corner& c : r.outline)
        f.room.GetPointList().AddTail(std::make_unique<CDPoint>(c.x, c.y));
      f.room.Normalize();
      for (const auto& column : r.columns) {
        CPolyShape shape;
        for (const Corner& c : column)
          shape.GetPointList().AddTail(std::make_unique<CDPoint>(c.x, c.y));
        shape.SetWindingFlag(0);
        f.columns.GetList().AddTail(std::make_unique<CColumn>(shape));
      }
      f.Generate(orientation, 600, 600);
      EXPECT_EQ(f.Trace(), CellTraceStatus::Complete);
      EXPECT_EQ(f.cells.IsBuilt(), 1);
      ASSERT_FALSE(f.cells.GetCells().IsEmpty());
      for (const auto& cell : f.cells.GetCells()) {
        const double a = GetArea(*cell);
        EXPECT_GT(a, 0.0);
        EXPECT_LE(a, 360000.0 + 0.5);
      }
      EXPECT_NEAR(TotalArea(f.cells), std::fabs(PolygonArea(f.room.GetPointList())) - r.uncovered,
                  0.5);
    }
  }
}

TEST(CellTracing, RoomNoLineCrossesGivesNoCells) {
  CellNetFixture f;
  f.SetRoom({{0, 0}, {500, 0}, {500, 500}, {0, 500}});
  f.Generate(CellNetFixture::MainVertical, 600, 600);
  EXPECT_EQ(f.Trace(), CellTraceStatus::Complete);
  EXPECT_TRUE(f.cells.GetCells().IsEmpty());
  EXPECT_EQ(f.cells.IsBuilt(), 1);
}

TEST(CellTracing, TracedNetIsNotTracedAgain) {
  CellNetFixture f;
  f.SetRoom({{0, 0}, {1200, 0}, {1200, 1200}, {0, 1200}});
  f.Generate(CellNetFixture::MainVertical, 600, 600);
  ASSERT_EQ(f.Trace(), CellTraceStatus::Complete);
  EXPECT_EQ(BuildCells(f.cells, f.room.GetPointList(), f.columns.GetList(), nullptr),
            CellTraceStatus::NoNet);
  EXPECT_EQ(f.cells.GetCells().GetCount(), 4u);
}

// A grid line ending inside the room has no outline node to join: the trace
// cannot close the cells around its end and says so.
TEST(CellTracing, DanglingGridEndIsReported) {
  CellNetFixture f;
  f.SetRoom({{0, 0}, {1200, 0}, {1200, 1200}, {0, 1200}});
  f.settings.GetMainLines().AddHead(
      std::make_unique<CCeils>(CDPoint(600, 1200), CDPoint(600, 300), 0, 0));
  f.cells.AddPoint(CDPoint(600, 1200));
  f.cells.AddPoint(CDPoint(600, 300));
  f.settings.GetCrossLines().AddHead(
      std::make_unique<CCeils>(CDPoint(1200, 600), CDPoint(0, 600), 0, 0));
  f.cells.AddPoint(CDPoint(1200, 600));
  f.cells.AddPoint(CDPoint(0, 600));
  const CellTraceStatus status = f.Trace();
  EXPECT_NE(status, CellTraceStatus::Complete);
  EXPECT_EQ(f.cells.IsBuilt(), status == CellTraceStatus::StoppedEarly ? 0 : 1);
  EXPECT_EQ(f.cells.IsGridReady(), 0);
}

TEST(GridNet, CrossingsAreNodesInBothNetsAndMergeIntoOne) {
  CellNetFixture f;
  f.SetRoom({{0, 0}, {1800, 0}, {1800, 1200}, {0, 1200}});
  f.Generate(CellNetFixture::MainVertical, 600, 600);
  BuildNet(f.cells, f.settings.GetMainLines(), f.settings.GetCrossLines(), 0, 1, 0);
  BuildNet(f.cells, f.settings.GetCrossLines(), f.settings.GetMainLines(), 1, 2, 1);
  // Two main lines with one crossing each, one cross line with two.
  EXPECT_EQ(f.cells.GetFirstNet().GetCount(), 6u);
  EXPECT_EQ(f.cells.GetSecondNet().GetCount(), 4u);
  // The crossing nodes of the main net are linked along the line.
  for (const auto& n : f.cells.GetFirstNet()) {
    if (n->y != 600.0) continue;
    ASSERT_NE(n->back1, nullptr);
    ASSERT_NE(n->forward1, nullptr);
    EXPECT_EQ(n->back1->forward1, n.get());
    EXPECT_EQ(n->forward1->back1, n.get());
  }
  BuildOutlineNodes(f.cells, f.room.GetPointList(), f.columns.GetList());
  MergeNets(f.cells);
  // Ends went to the outline; the crossings of the second net were merged.
  EXPECT_TRUE(f.cells.GetSecondNet().IsEmpty());
  ASSERT_EQ(f.cells.GetFirstNet().GetCount(), 2u);
  for (const auto& n : f.cells.GetFirstNet()) {
    EXPECT_NE(n->back2, nullptr);
    EXPECT_NE(n->forward2, nullptr);
    EXPECT_EQ(n->forward2->back2, n.get());
    EXPECT_EQ(n->back2->forward2, n.get());
  }
  int joined = 0;
  for (const auto& object : f.cells.GetPointList())
    joined += dynamic_cast<CNetPoint&>(*object).joined;
  EXPECT_EQ(joined, 6);
}

TEST(GridNet, LineEndingOnAnotherLineMakesNoCrossing) {
  CCells cells;
  CGridSettings::LineList main;
  CGridSettings::LineList cross;
  main.AddHead(std::make_unique<CCeils>(CDPoint(600, 1200), CDPoint(600, 0), 0, 0));
  cross.AddHead(std::make_unique<CCeils>(CDPoint(600, 600), CDPoint(0, 600), 0, 0));
  BuildNet(cells, main, cross, 0, 1, 0);
  EXPECT_EQ(cells.GetFirstNet().GetCount(), 2u);
  // An unknown target builds nothing.
  BuildNet(cells, main, cross, 2, 1, 0);
  EXPECT_EQ(cells.GetFirstNet().GetCount(), 2u);
  EXPECT_TRUE(cells.GetSecondNet().IsEmpty());
}

TEST(GridNet, GridEndsNearAWallJoinItsRing) {
  CCells cells;
  CPolyShape room;
  for (Corner c : std::vector<Corner>{{0, 0}, {0, 1200}, {1200, 1200}, {1200, 0}})
    room.GetPointList().AddTail(std::make_unique<CDPoint>(c.x, c.y));
  cells.AddPoint(CDPoint(0.3, 900));   // on the left wall, within 0.5 mm
  cells.AddPoint(CDPoint(0.6, 300));   // too far
  cells.AddPoint(CDPoint(-0.2, 600));  // outside, still within 0.5 mm
  // Near the corner: within reach of the top wall too, but nearer the left
  // one; it joins the ring once.
  cells.AddPoint(CDPoint(0.2, 1199.7));
  CColumns columns;
  BuildOutlineNodes(cells, room.GetPointList(), columns.GetList());
  // Ring: walls from the last corner to the first, then onward.
  std::vector<std::pair<double, double>> ring;
  for (const auto& object : cells.GetPointList()) {
    const auto& n = dynamic_cast<const CNetPoint&>(*object);
    ring.emplace_back(n.x, n.y);
  }
  const std::vector<std::pair<double, double>> expected = {
      {1200, 0},
      {0, 0},
      {static_cast<double>(-0.2f), 600},
      {static_cast<double>(0.3f), 900},
      {static_cast<double>(0.2f), static_cast<double>(1199.7f)},
      {0, 1200},
      {1200, 1200}};
  EXPECT_EQ(ring, expected);
  // The ring is closed.
  const auto* first = dynamic_cast<CNetPoint*>(cells.GetPointList().GetHead());
  const auto* last = dynamic_cast<CNetPoint*>(cells.GetPointList().GetTail());
  EXPECT_EQ(last->outlineNext, first);
}

// A steep cross line meets the left wall at (0, 600); a shallow main line
// meets it three thousandths above, and their lines cross less than a
// thousandth inside the room. Where the main line ends short of the wall,
// past that crossing, as the float end of a long oblique line may, the net
// has no crossing of the two while their ends lie on the wall in the order
// of lines that cross. Either way the cells cover the room.
TEST(CellTracing, LinesMeetingAWallAHairApartGiveCellsCoveringTheRoom) {
  struct Case {
    const char* name;
    CDPoint mainEnd;
    size_t cells;
  };
  const Case cases[] = {
      {"main line ending short of the wall past the crossing", CDPoint(0.001, 600.003), 3},
      {"main line ending on the wall, the crossing a cell", CDPoint(0, 600.00325), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CellNetFixture f;
    f.SetRoom({{0, 0}, {1200, 0}, {1200, 1200}, {0, 1200}});
    const CDPoint mainStart(1200, 300.01);
    const CDPoint crossStart(150, 1200);
    const CDPoint crossEnd(0, 600);
    f.settings.GetMainLines().AddHead(std::make_unique<CCeils>(mainStart, c.mainEnd, 0, 0));
    f.settings.GetCrossLines().AddHead(std::make_unique<CCeils>(crossStart, crossEnd, 0, 0));
    for (const CDPoint& p : {mainStart, c.mainEnd, crossStart, crossEnd}) f.cells.AddPoint(p);
    f.reversed = 0;
    EXPECT_EQ(f.Trace(), CellTraceStatus::Complete);
    EXPECT_EQ(f.cells.GetCells().GetCount(), c.cells);
    for (const auto& cell : f.cells.GetCells()) EXPECT_GT(GetArea(*cell), 0.0);
    EXPECT_NEAR(TotalArea(f.cells), 1200.0 * 1200.0, 0.5);
  }
}

}  // namespace
