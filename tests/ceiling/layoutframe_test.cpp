// The frame a system is laid out in: the whole millimetre nearest its room's
// least corner is the origin while the layout runs, the tolerance is that of
// the room's own size, and everything comes back as it was.
#include "ceiling/layoutframe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ceiling/gridsystem.h"
#include "ceiling/hangersgraphic.h"

namespace {

// Every coordinate the system holds, in one list.
std::vector<double> Coordinates(CGridSystem& system) {
  std::vector<double> v;
  auto add = [&v](double x, double y) {
    v.push_back(x);
    v.push_back(y);
  };
  for (const auto& c : system.GetRoofShape().GetPointList()) add(c->x, c->y);
  for (const auto& column : system.GetColumns().GetList())
    for (const auto& c : column->GetPointList()) add(c->x, c->y);
  CGridSettings& s = system.GetSettings();
  for (auto* list : {&s.GetMainLines(), &s.GetCrossLines(), &s.GetChannelLines(), &s.GetRowKinds()})
    for (const auto& piece : *list) {
      add(piece->GetStart().x, piece->GetStart().y);
      add(piece->GetEnd().x, piece->GetEnd().y);
      v.push_back(piece->GetLength());
    }
  for (const auto& mark : s.GetHangerMarks()) {
    add(mark->GetPosition().x, mark->GetPosition().y);
    add(mark->GetSymbolStart().x, mark->GetSymbolStart().y);
    add(mark->GetSymbolEnd().x, mark->GetSymbolEnd().y);
  }
  CCells& cells = system.GetCells();
  for (auto* list : {&cells.GetCells(), &cells.GetPlacedItems()})
    for (const auto& cell : *list)
      for (const CCellCorner& c : cell->GetCorners()) add(c.x, c.y);
  for (auto* net : {&cells.GetFirstNet(), &cells.GetSecondNet()})
    for (const auto& node : *net) add(node->x, node->y);
  for (const auto& p : cells.GetPointList()) {
    const auto* d = dynamic_cast<const CDPoint*>(p.get());
    if (d) add(d->x, d->y);
  }
  return v;
}

// A 1 km-out room of 6 x 4 m with a column, a line of each kind, a hanger
// mark, a cell, a placed item, net nodes and a cell point, at `x0`, `y0`.
void Fill(CGridSystem& system, double x0, double y0) {
  auto& room = system.GetRoofShape().GetPointList();
  for (auto [x, y] : {std::pair{0.0, 4000.0}, {6000.0, 4000.0}, {6000.0, 0.0}, {0.0, 0.0}})
    room.AddTail(std::make_unique<CDPoint>(x0 + x, y0 + y, 1));
  CColumn* column = system.GetColumns().AddColumn(0);
  for (auto [x, y] : {std::pair{2000.0, 2000.0}, {2400.5, 2000.0}, {2400.5, 2400.25}})
    column->GetPointList().AddTail(std::make_unique<CDPoint>(x0 + x, y0 + y, 1));
  CGridSettings& s = system.GetSettings();
  for (auto* list : {&s.GetMainLines(), &s.GetCrossLines(), &s.GetChannelLines(), &s.GetRowKinds()})
    list->AddTail(std::make_unique<CCeils>(
        CDPoint(x0 + 300.125, y0), CDPoint(x0 + 300.125, y0 + 4000), CCeils::KindMainRunner, 1));
  s.GetHangerMarks().AddTail(std::make_unique<CHangersGraphic>(CDPoint(x0 + 300.125, y0),
                                                               CDPoint(x0 + 300.125, y0 + 4000),
                                                               CDPoint(x0 + 300.125, y0 + 900)));
  CCells& cells = system.GetCells();
  const std::vector<CCellCorner> corners = {
      {static_cast<float>(x0 + 300.125), static_cast<float>(y0)},
      {static_cast<float>(x0 + 900.125), static_cast<float>(y0)},
      {static_cast<float>(x0 + 900.125), static_cast<float>(y0 + 600)}};
  cells.AddCell(corners);
  cells.GetPlacedItems().AddTail(std::make_unique<CCell>(*cells.GetCells().GetHead()));
  cells.AddNodeAtHead(cells.GetFirstNet(), x0 + 300.125, y0 + 600);
  cells.AddNodeAtHead(cells.GetSecondNet(), x0 + 900.125, y0 + 600);
  cells.AddPoint(CDPoint(x0 + 300.125, y0 + 4000));
}

TEST(LayoutFrame, EverythingTheLayoutLeavesComesBackAsItWas) {
  for (const auto& [x0, y0] : {std::pair{0.0, 0.0},
                               {1000000.0, 600000.0},
                               {-2090000.0, 1500.0},
                               {2091152.0, -2097152.0 + 4000.0}}) {
    SCOPED_TRACE(x0);
    CGridSystem system;
    Fill(system, x0, y0);
    const std::vector<double> before = Coordinates(system);
    const CFPoint origin = CLayoutFrame::OriginOf(system);
    {
      const CLayoutFrame frame(system);
      // In the frame the room starts within a metre above the origin.
      const CDPoint& corner = *system.GetRoofShape().GetPointList().GetTail();
      EXPECT_EQ(corner.x, x0 - origin.x);
      EXPECT_EQ(corner.y, y0 - origin.y);
      EXPECT_GE(corner.x, 0.0);
      EXPECT_GE(corner.y, 0.0);
      EXPECT_LT(corner.x, 1000.0);
      EXPECT_LT(corner.y, 1000.0);
    }
    EXPECT_EQ(Coordinates(system), before);
  }
}

// A room across zero, its corners off whole millimetres by a little more than
// half the tolerance: moved to its frame along x, a corner a float step
// below 8192 would grow past that power of two, where floats are coarser,
// and be rounded (8191.99951 to 8344), in the layout and when moved back.
// Along such an axis the room stays where it lies; along the other it moves.
// Either way its corners are in the frame exactly as stored, and stay so.
TEST(LayoutFrame, CornersOffWholeMillimetresAcrossZeroAreLaidOutAsStored) {
  CGridSystem system;
  auto& room = system.GetRoofShape().GetPointList();
  for (auto [x, y] : {std::pair{3199.99927, 1847.99927},
                      {-152.000351, 4325.99976},
                      {-152.000351, 8799.99951},
                      {3199.99976, 12152.0},
                      {8191.99951, 12152.0},
                      {7867.03955, 12090.0391},
                      {11152.0, 9053.99951},
                      {11152.0, 1847.99963}})
    room.AddTail(std::make_unique<CDPoint>(x, y, 1));
  CColumn* column = system.GetColumns().AddColumn(0);
  for (auto [x, y] :
       {std::pair{-100.000351, 2023.99976}, {2047.99976, 2023.99976}, {2047.99976, 3047.99951}})
    column->GetPointList().AddTail(std::make_unique<CDPoint>(x, y, 1));
  const std::vector<double> before = Coordinates(system);
  const CFPoint origin = CLayoutFrame::OriginOf(system);
  EXPECT_EQ(origin.x, 0.0f);
  EXPECT_EQ(origin.y, 1847.0f);
  {
    const CLayoutFrame frame(system);
    std::vector<double> inFrame = Coordinates(system);
    for (size_t i = 0; i < inFrame.size(); ++i)
      EXPECT_EQ(inFrame[i], before[i] - (i % 2 ? origin.y : origin.x)) << i;
  }
  EXPECT_EQ(Coordinates(system), before);
}

// At or below the least corner, never the nearest: a room and the room moved
// by whole millimetres lie alike in their frames, and their corners keep
// their signs there.
TEST(LayoutFrame, TheOriginIsTheWholeMillimetreAtOrBelowTheRoomsLeastCorner) {
  const struct {
    double x, y;
    float ox, oy;
  } cases[] = {
      {0, 0, 0, 0},
      {-0.0005, 499.9, -1, 499},
      {500.5, -500.5, 500, -501},
      {1.5, 2.5, 1, 2},
      {-1.5, -2.5, -2, -3},
      {999.9995, 999, 999, 999},
      {200000, 99999.9995, 200000, 99999},
      {-2096887.25, 2083000.5, -2096888, 2083000},
      {NAN, INFINITY, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    const CFPoint origin = CLayoutFrame::OriginFor(c.x, c.y);
    EXPECT_EQ(origin.x, c.ox);
    EXPECT_EQ(origin.y, c.oy);
  }
}

// Redrawn a hair off, far out (as far as the drawing may have rounded its
// corners there) or near the origin (the noise of a rotation or a change of
// units), a room is in its frame the room drawn on whole millimetres, a
// corner on a wall on the wall; it is stored as it was.
TEST(LayoutFrame, ARoomAHairOffWholeMillimetresIsInItsFrameTheRoomOnThem) {
  const struct {
    const char* name;
    std::vector<std::pair<double, double>> corners;
  } cases[] = {
      {"far out",
       {{1042000, 1042000},
        {1042000.06, 1042230},
        {1042000, 1053500},
        {1049900, 1053500},
        {1053500.06, 1050700},
        {1053500, 1042000}}},
      {"near the origin",
       {{0, 0}, {0.0004, 230}, {0, 11500}, {7900, 11500}, {11499.9996, 8700}, {11500, -0.0003}}},
  };
  const std::vector<std::pair<float, float>> expected = {{0, 0},        {0, 230},      {0, 11500},
                                                         {7900, 11500}, {11500, 8700}, {11500, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGridSystem system;
    auto& room = system.GetRoofShape().GetPointList();
    for (auto [x, y] : c.corners) room.AddTail(std::make_unique<CDPoint>(x, y, 1));
    std::vector<std::pair<float, float>> before;
    for (const auto& corner : room) before.emplace_back(corner->x, corner->y);
    {
      const CLayoutFrame frame(system);
      std::vector<std::pair<float, float>> in;
      for (const auto& corner : room) in.emplace_back(corner->x, corner->y);
      EXPECT_EQ(in, expected);
      EXPECT_EQ(GeometryToleranceAt(11500), kGeometryTolerance);
    }
    std::vector<std::pair<float, float>> after;
    for (const auto& corner : room) after.emplace_back(corner->x, corner->y);
    EXPECT_EQ(after, before);
  }
}

// A room 9000 x 4000 mm with its left or right wall drawn `off` mm from its
// place: up to the tolerance off, as the drawing stores that (0.001 mm typed
// at the origin is stored a hair farther), it is in its frame the room on
// whole millimetres; farther off it is laid out as drawn.
TEST(LayoutFrame, AWallWithinTheToleranceOfWholeMillimetresIsTakenOntoThem) {
  const struct {
    bool left;
    double off;
    bool taken;
  } rows[] = {{false, 0.0005, true},  {false, -0.0008, true}, {false, 0.001, true},
              {false, -0.001, true},  {true, -0.001, true},   {true, 0.001, true},
              {false, 0.0015, false}, {true, -0.0015, false}, {true, 0.0011, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.off) + (row.left ? " left" : " right"));
    CGridSystem system;
    auto& room = system.GetRoofShape().GetPointList();
    const double x0 = row.left ? row.off : 0.0;
    const double x1 = row.left ? 9000.0 : 9000.0 + row.off;
    for (auto [x, y] : {std::pair{x0, 0.0}, {x0, 4000.0}, {x1, 4000.0}, {x1, 0.0}})
      room.AddTail(std::make_unique<CDPoint>(x, y, 1));
    const float stored0 = room.GetHead()->x;
    const float stored1 = room.GetTail()->x;
    const CLayoutFrame frame(system);
    // Where the corners lie in the drawing while the frame holds them.
    const double left = room.GetHead()->x + CLayoutFrame::DrawingOffset().x;
    const double right = room.GetTail()->x + CLayoutFrame::DrawingOffset().x;
    EXPECT_EQ(left, row.taken ? 0.0 : stored0);
    EXPECT_EQ(right, row.taken ? 9000.0 : stored1);
  }
}

// Far out, a corner off whole millimetres by more than the drawing rounds
// there is taken as drawn, with the tolerance of the room's own size.
TEST(LayoutFrame, ACornerFarOutOffWholeMillimetresByMoreIsTakenAsDrawn) {
  CGridSystem system;
  auto& room = system.GetRoofShape().GetPointList();
  for (auto [x, y] : {std::pair{1042000.0, 1042000.0},
                      {1042000, 1053500},
                      {1049900, 1053500},
                      {1053500.25, 1050700},
                      {1053500, 1042000}})
    room.AddTail(std::make_unique<CDPoint>(x, y, 1));
  const CLayoutFrame frame(system);
  EXPECT_EQ(room.GetAt(3)->x, 11500.25f);
  EXPECT_EQ(GeometryToleranceAt(11500), kGeometryTolerance);
}

// The tolerance in the frame is that of the room's own size, wherever it
// lies and whether its corners lie on whole millimetres or not; outside a
// layout each place has its own again.
TEST(LayoutFrame, TheToleranceInTheFrameIsThatOfTheRoomsOwnSize) {
  const struct {
    const char* name;
    double roomX;
    double width;
    double columnX;
    double tolerance;
  } cases[] = {
      {"whole millimetres 1 km out", 1000000, 20000, 18400, 0.001953125},
      {"a column corner off them 1 km out", 1000000, 20000, 18400.5, 0.001953125},
      {"a column corner off them at the origin", 0, 20000, 18400.5, 0.001953125},
      {"a narrower room 1 km out", 1000000, 16000, 14400.5, kGeometryTolerance},
      {"a narrower room 30 m out", 30000, 16000, 14400.5, kGeometryTolerance},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGridSystem system;
    auto& room = system.GetRoofShape().GetPointList();
    for (auto [x, y] : {std::pair{0.0, 4000.0}, {c.width, 4000.0}, {c.width, 0.0}, {0.0, 0.0}})
      room.AddTail(std::make_unique<CDPoint>(c.roomX + x, y, 1));
    CColumn* column = system.GetColumns().AddColumn(0);
    for (auto [x, y] :
         {std::pair{c.columnX, 2000.0}, {c.columnX - 400, 2000.0}, {c.columnX - 400, 2400.0}})
      column->GetPointList().AddTail(std::make_unique<CDPoint>(c.roomX + x, y, 1));
    ASSERT_EQ(GeometryToleranceAt(6000), kGeometryTolerance);
    {
      const CLayoutFrame frame(system);
      EXPECT_EQ(GeometryToleranceAt(6000), c.tolerance);
      EXPECT_EQ(GeometryToleranceAt(1e6), c.tolerance);
    }
    EXPECT_EQ(GeometryToleranceAt(6000), kGeometryTolerance);
    EXPECT_EQ(GeometryToleranceAt(1e6), 0.0625);
  }
}

}  // namespace
