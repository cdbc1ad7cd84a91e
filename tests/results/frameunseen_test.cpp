// The frame a room is laid out in is not seen in its layout: the rules that
// read a position (where the cross lines start, a cell's centre, the ends
// of lines rounded to hundredths) read it in the drawing, whichever side of
// a whole metre or of zero the room and its frame lie. Near the origin,
// where floats are fine, the layout in the frame and the layout in the
// drawing give the same lines, cells and take-off; a room moved by whole
// metres gets one frame, a room on a half metre included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ceiling/layoutframe.h"
#include "platform/uiseam.h"
#include "randomroom.h"
#include "roomlayout.h"

namespace {

struct Grid {
  const char* module;
  int angle;
};

TakeoffSetup& Priced(TakeoffSetup& s, const Grid& grid) {
  PriceRoomTakeoff(s);
  s.SetLayout(4, grid.module, "Recessa");
  s.system.GetSettings().SetGridAngle(static_cast<uint16_t>(grid.angle));
  s.system.GetPanels().SetWidth(s.system.GetSettings().GetModuleWidth());
  s.system.GetPanels().SetLength(s.system.GetSettings().GetModuleLength());
  return s;
}

// The room laid out on a ceiling system of its own, in its frame or, with
// `frameOff`, in the drawing's coordinates.
RoomTakeoff LayOutOnItsOwn(const Grid& grid, const Corners& room,
                           const std::vector<Corners>& columns, bool frameOff) {
  TakeoffSetup s;
  Priced(s, grid);
  if (!frameOff) return LayOutRoom(s, room, columns, true);
  const CLayoutFrame::Off off;
  return LayOutRoom(s, room, columns, true);
}

// The ends of the pieces are crossings worked out in floats, in the frame or
// in the drawing: they agree to within the noise of floats a few metres out.
constexpr double kNoise = 0.001;

std::string Difference(const RoomTakeoff& a, const RoomTakeoff& b, double noise);

// Whether two take-offs part only in how their cut pieces are sorted into
// the area ranges, where a cell of each lies within the noise of floats of
// a bound of the ranges (a cell of half a panel exactly, worked out in the
// frame and in the drawing, may come out a hair either side): the same
// number of cut pieces, and everything else the same.
bool SameButCellsOnARangeBound(RoomTakeoff a, RoomTakeoff b, double noise) {
  // A cell's area is off by up to its longest side, at most 2400 mm, times
  // the noise of its corners.
  const double areaNoise = 2400 * noise;
  if (a.nearestRangeBound > areaNoise || b.nearestRangeBound > areaNoise) return false;
  double cutA = 0;
  double cutB = 0;
  for (auto [t, cut] : {std::pair{&a, &cutA}, std::pair{&b, &cutB}}) {
    for (auto it = t->quantities.begin(); it != t->quantities.end();) {
      if (it->first.rfind("cut ", 0) != 0) {
        ++it;
        continue;
      }
      *cut += it->second;
      it = t->quantities.erase(it);
    }
    for (auto it = t->cents.begin(); it != t->cents.end();)
      it = it->first.rfind("cut ", 0) == 0 ? t->cents.erase(it) : std::next(it);
  }
  return cutA == cutB && Difference(a, b, noise).empty();
}

void ExpectTheSame(const RoomTakeoff& a, const RoomTakeoff& b) {
  if (Difference(a, b, kNoise).empty() || SameButCellsOnARangeBound(a, b, kNoise)) return;
  EXPECT_EQ(a.result, b.result);
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.cells, b.cells);
  ASSERT_EQ(a.pieces.size(), b.pieces.size());
  for (size_t i = 0; i < a.pieces.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a.pieces[i].kind, b.pieces[i].kind);
    EXPECT_EQ(a.pieces[i].row, b.pieces[i].row);
    EXPECT_NEAR(a.pieces[i].x0, b.pieces[i].x0, kNoise);
    EXPECT_NEAR(a.pieces[i].y0, b.pieces[i].y0, kNoise);
    EXPECT_NEAR(a.pieces[i].x1, b.pieces[i].x1, kNoise);
    EXPECT_NEAR(a.pieces[i].y1, b.pieces[i].y1, kNoise);
  }
  EXPECT_EQ(a.quantities, b.quantities);
  EXPECT_EQ(a.cents, b.cents);
}

Corners Rectangle(double x, double y, double w, double h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

Corners Moved(const Corners& corners, double dx, double dy) {
  Corners moved;
  for (const auto& [x, y] : corners) moved.push_back({x + dx, y + dy});
  return moved;
}

std::vector<Corners> Moved(const std::vector<Corners>& columns, double dx, double dy) {
  std::vector<Corners> moved;
  for (const Corners& c : columns) moved.push_back(Moved(c, dx, dy));
  return moved;
}

// Whether two pieces are one: their ends within `noise` of each other.
bool SamePiece(const RoomTakeoff::Piece& p, const RoomTakeoff::Piece& q, double noise) {
  return p.kind == q.kind && p.row == q.row && std::fabs(p.x0 - q.x0) <= noise &&
         std::fabs(p.y0 - q.y0) <= noise && std::fabs(p.x1 - q.x1) <= noise &&
         std::fabs(p.y1 - q.y1) <= noise;
}

// How far the ends of the pieces of a room reaching `reach` mm from the
// origin may stand apart in the frame and in the drawing: each works its
// crossings out in its own floats.
double NoiseAt(double reach) {
  const float r = static_cast<float>(reach);
  return std::max(kNoise, 8 * (static_cast<double>(std::nextafter(r, 2 * r + 1)) - r));
}

// Where two take-offs part: cells, quantities, money, pieces (their ends
// within `noise`), or an empty text.
std::string Difference(const RoomTakeoff& a, const RoomTakeoff& b, double noise) {
  if (a.result != b.result || a.status != b.status) return "result or trace";
  if (a.cells != b.cells)
    return "cells " + std::to_string(a.cells) + " / " + std::to_string(b.cells);
  for (const auto* rows : {&a.quantities, &b.quantities}) {
    for (const auto& [key, value] : *rows) {
      const auto ia = a.quantities.find(key);
      const auto ib = b.quantities.find(key);
      const double va = ia == a.quantities.end() ? 0.0 : ia->second;
      const double vb = ib == b.quantities.end() ? 0.0 : ib->second;
      if (va != vb) return key + " " + std::to_string(va) + " / " + std::to_string(vb);
    }
  }
  if (a.cents != b.cents) return "money";
  if (a.pieces.size() != b.pieces.size()) return "number of pieces";
  for (size_t i = 0; i < a.pieces.size(); ++i) {
    const RoomTakeoff::Piece& p = a.pieces[i];
    const RoomTakeoff::Piece& q = b.pieces[i];
    if (!SamePiece(p, q, noise))
      return "piece " + std::to_string(i) + " kind " + std::to_string(p.kind) + " (" +
             std::to_string(p.x0) + ", " + std::to_string(p.y0) + ")-(" + std::to_string(p.x1) +
             ", " + std::to_string(p.y1) + ") / (" + std::to_string(q.x0) + ", " +
             std::to_string(q.y0) + ")-(" + std::to_string(q.x1) + ", " + std::to_string(q.y1) +
             ")";
  }
  return {};
}

// Whether two take-offs part only where a runner is cut a whole millimetre
// or more along its line the one way and the other: each layout works its
// steps out from the ends of its own lines, and ends a float's noise apart
// may put a step on either side of a whole millimetre. Everything else is
// the same: cells, cross tees, panels and trim, and every main-line piece
// lies on the other's line.
bool OnlyRunnerStepsApart(const RoomTakeoff& a, const RoomTakeoff& b, double noise = kNoise) {
  if (a.result != b.result || a.status != b.status || a.cells != b.cells) return false;
  const auto butRunners = [](auto rows) {
    for (auto it = rows.begin(); it != rows.end();) {
      const bool runner = it->first.rfind("main ", 0) == 0 || it->first.rfind("hangers ", 0) == 0;
      it = runner ? rows.erase(it) : std::next(it);
    }
    return rows;
  };
  if (butRunners(a.quantities) != butRunners(b.quantities) ||
      butRunners(a.cents) != butRunners(b.cents))
    return false;
  const auto crossPieces = [](const RoomTakeoff& t) {
    std::vector<RoomTakeoff::Piece> out;
    for (const auto& p : t.pieces)
      if (p.kind != CCeils::KindMainRunner) out.push_back(p);
    return out;
  };
  const auto ca = crossPieces(a);
  const auto cb = crossPieces(b);
  if (ca.size() != cb.size()) return false;
  for (size_t i = 0; i < ca.size(); ++i)
    if (!SamePiece(ca[i], cb[i], noise)) return false;
  return true;
}

// Whether `t` is the first of `around` but for the rows of the take-off that
// are not the same in all of them; cells and pieces the same.
bool SameButUnsteadyRows(RoomTakeoff t, std::vector<RoomTakeoff> around, double noise) {
  std::set<std::string> unsteady;
  for (const RoomTakeoff& a : around)
    for (const RoomTakeoff& b : around)
      for (const auto& [key, value] : a.quantities)
        if (!b.quantities.count(key) || b.quantities.at(key) != value) unsteady.insert(key);
  const auto steady = [&unsteady](RoomTakeoff& r) {
    for (const std::string& key : unsteady) {
      r.quantities.erase(key);
      r.cents.erase(key + " material");
      r.cents.erase(key + " labour");
    }
  };
  steady(t);
  steady(around.front());
  return Difference(t, around.front(), noise).empty();
}

// The take-off without its cross tees' rows, and with every cross tee
// whose length lies within the noise of floats of the bound of the kinds
// (the short cross tee's 600 mm and 5 mm) taken as short: the tees are
// packed into stock lengths each taking the offcut of another where its
// rest meets the piece within the noise of floats, and such a piece may be
// long in the one layout and short in the other.
RoomTakeoff TeesAside(RoomTakeoff t, double noise) {
  constexpr double kKindBound = 605.0;
  for (RoomTakeoff::Piece& p : t.pieces) {
    const bool tee = p.kind == CCeils::KindLongCrossTee || p.kind == CCeils::KindShortCrossTee;
    if (tee && std::fabs(std::hypot(p.x1 - p.x0, p.y1 - p.y0) - kKindBound) <= 2 * noise)
      p.kind = CCeils::KindShortCrossTee;
  }
  for (auto it = t.quantities.begin(); it != t.quantities.end();)
    it = it->first.rfind("cross ", 0) == 0 ? t.quantities.erase(it) : std::next(it);
  for (auto it = t.cents.begin(); it != t.cents.end();)
    it = it->first.rfind("cross ", 0) == 0 ? t.cents.erase(it) : std::next(it);
  return t;
}

class FrameUnseenTest : public ::testing::Test {
 protected:
  CScopedRecordingUserInterface ui;
};

// Rooms off whole millimetres, placed on both sides of whole metres and of
// zero: the layout in the frame is the layout in the drawing.
TEST_F(FrameUnseenTest, ARoomOffWholeMillimetresIsLaidOutAsInTheDrawing) {
  constexpr double kFoot = 304.8;
  constexpr double kInch = 25.4;
  const struct {
    const char* name;
    Corners room;
    std::vector<Corners> columns;
  } rooms[] = {
      {"3 x 3 m, bottom wall at 400.5", Rectangle(0, 400.5, 3000, 3000), {}},
      {"3 x 3 m, bottom wall at 600.5", Rectangle(0, 600.5, 3000, 3000), {}},
      {"3 x 3 m, bottom wall at 999.5", Rectangle(0, 999.5, 3000, 3000), {}},
      {"3 x 3 m, bottom wall at 1600.5", Rectangle(0, 1600.5, 3000, 3000), {}},
      {"3 x 3 m, bottom wall at 3773.4", Rectangle(0, 3773.4, 3000, 3000), {}},
      {"3 x 3 m, bottom wall at -400.5", Rectangle(0, -400.5, 3000, 3000), {}},
      {"3 x 3 m, bottom wall at -600.5", Rectangle(0, -600.5, 3000, 3000), {}},
      {"3 x 3 m, left wall at -1000.5", Rectangle(-1000.5, 250.5, 3000, 3000), {}},
      // The Rectangular dialog's room of 10 ft by 12 ft 5 in, hanging down
      // from the origin.
      {"10 ft x 12 ft 5 in below the origin",
       Rectangle(0, -(12 * kFoot + 5 * kInch), 10 * kFoot, 12 * kFoot + 5 * kInch),
       {}},
      {"12 ft 7 in x 9 ft 3 in across the origin",
       Rectangle(-5 * kFoot, -4 * kFoot - 1 * kInch, 12 * kFoot + 7 * kInch, 9 * kFoot + 3 * kInch),
       {}},
      {"eighths of a millimetre", Rectangle(-1999.875, 1000.625, 4300.375, 3100.125), {}},
      {"a turned column",
       Rectangle(-2500.5, -1500.5, 7000, 5000),
       {{{-200.25, -300.5}, {100.25, 99.5}, {-299.75, 399.5}, {-600.25, -0.5}}}},
  };
  const Grid grids[] = {{"600 x 600", 0},
                        {"600 x 600", 90},
                        {"625 x 625", 30},
                        {"1200 x 600", 45},
                        {"1200 x 300", 17}};
  for (const Grid& grid : grids) {
    for (const auto& room : rooms) {
      SCOPED_TRACE(std::string(room.name) + ", " + grid.module + " at " +
                   std::to_string(grid.angle));
      const RoomTakeoff inFrame = LayOutOnItsOwn(grid, room.room, room.columns, false);
      EXPECT_EQ(inFrame.result, CGridLayout::Result::Done);
      EXPECT_EQ(inFrame.status, CellTraceStatus::Complete);
      ExpectTheSame(inFrame, LayOutOnItsOwn(grid, room.room, room.columns, true));
    }
  }
}

// Rooms the fuzz target found laid out otherwise in the frame than in the
// drawing, each at a knife edge of floats: a first piece along a slanted
// line whose step in x is a whole millimetre but for float noise (675 at
// 95 degrees, 600 at 45), and a sliver cell in a sharp corner whose area
// met the allowance of the reach, which stepped with the float spacing
// between the frame and the drawing (the triangles at 255 degrees). A step
// is truncated as each layout works it out from the ends of its own lines,
// which the frame and the drawing hold a float's noise apart: the two may
// cut such a runner a millimetre apart, each exactly as its lengths give,
// with everything else the same.
TEST_F(FrameUnseenTest, RoomsOnAKnifeEdgeOfFloatsAreLaidOutAsInTheDrawing) {
  const struct {
    Grid grid;
    Corners room;
  } rooms[] = {
      {{"675 x 675", 95},
       {{-152, -152}, {-152, 8152}, {542, 8152}, {542, 4857}, {11152, 4857}, {11152, -152}}},
      {{"600 x 600", 45},
       {{10152, -152},
        {10152, 10893},
        {9958, 11152},
        {3893, 11152},
        {-152, 9689},
        {-152, 4606},
        {516, -152}}},
      {{"600 x 600", 255}, {{2, 8844}, {1442, 1100}, {1500, 3300}}},
      {{"600 x 600", 255}, {{2, 9100}, {1443, 1500}, {1184, 4900}}},
  };
  for (const auto& room : rooms) {
    SCOPED_TRACE(std::string(room.grid.module) + " at " + std::to_string(room.grid.angle));
    const RoomTakeoff inFrame = LayOutOnItsOwn(room.grid, room.room, {}, false);
    EXPECT_EQ(inFrame.result, CGridLayout::Result::Done);
    EXPECT_EQ(inFrame.status, CellTraceStatus::Complete);
    const RoomTakeoff drawn = LayOutOnItsOwn(room.grid, room.room, {}, true);
    EXPECT_EQ(inFrame.cutDifference, "");
    EXPECT_EQ(drawn.cutDifference, "");
    if (!OnlyRunnerStepsApart(inFrame, drawn)) ExpectTheSame(inFrame, drawn);
  }
}

// The cross lines of a grid at 0 degrees start from the bottom of the room
// truncated toward zero where it lies in the drawing: 392.9 mm above the
// bottom wall of the Rectangular dialog's 10 ft x 12 ft 5 in room, and 1200,
// 1800, ... in the 3 m room with its bottom wall at 600.5.
TEST_F(FrameUnseenTest, CrossLinesStartWhereTheRoomLiesInTheDrawing) {
  const struct {
    const char* name;
    Corners room;
    double firstAbove;
    double bottom;
  } cases[] = {
      {"10 ft x 12 ft 5 in below the origin", Rectangle(0, -3784.6, 3048, 3784.6), 392.9, -3784.6},
      {"3 x 3 m, bottom wall at 600.5", Rectangle(0, 600.5, 3000, 3000), 599.5, 600.5},
      {"3 x 3 m, bottom wall at 400.5", Rectangle(0, 400.5, 3000, 3000), 599.5, 400.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RoomTakeoff t = LayOutOnItsOwn({"600 x 600", 0}, c.room, {}, false);
    ASSERT_EQ(t.result, CGridLayout::Result::Done);
    double lowest = 1e30;
    for (const auto& p : t.pieces)
      if (p.y0 == p.y1) lowest = std::min(lowest, p.y0);
    EXPECT_NEAR(lowest - c.bottom, c.firstAbove, 0.001);
  }
}

// A whole-millimetre room moved by whole metres gets the take-off it gets
// at the origin at every grid angle: this one's least x lies on a half
// metre, where the nearest whole metre is a tie.
TEST_F(FrameUnseenTest, ARoomOnAHalfMetreMovedByWholeMetresKeepsItsTakeoff) {
  const Corners room = {{1500, 6464}, {2401, 227}, {9474, 768}, {9100, 8100}};
  const std::pair<double, double> moves[] = {{1000, 0},    {1000, 1000}, {-1000, -1000},
                                             {5000, 3000}, {2000, 0},    {-3000, 4000}};
  for (const int angle : {104, 284, 0, 14, 45}) {
    SCOPED_TRACE(angle);
    const Grid grid{"800 x 800", angle};
    const RoomTakeoff home = LayOutOnItsOwn(grid, room, {}, false);
    ASSERT_EQ(home.result, CGridLayout::Result::Done);
    for (const auto& [dx, dy] : moves) {
      SCOPED_TRACE(std::to_string(dx) + ", " + std::to_string(dy));
      const RoomTakeoff moved = LayOutOnItsOwn(grid, Moved(room, dx, dy), {}, false);
      EXPECT_EQ(moved.cells, home.cells);
      EXPECT_EQ(moved.quantities, home.quantities);
      EXPECT_EQ(moved.cents, home.cents);
    }
  }
}

// Random rooms off whole millimetres (by random fractions, eighths or
// inches), placed anywhere within 20 m of the origin: the frame takes the
// tolerance from the room's own size, as the drawing does for the same
// room, so the two give one layout. Where they part, it is at a knife edge
// of floats, and the drawing gives the frame's layout with the room moved
// by a whole metre or two: every difference must be explained so.
TEST_F(FrameUnseenTest, RandomRoomsOffWholeMillimetresAreLaidOutAsInTheDrawing) {
  const Grid grids[] = {{"600 x 600", 0},   {"625 x 625", 30},  {"1200 x 600", 45},
                        {"800 x 800", 104}, {"1200 x 300", 17}, {"600 x 600", 227}};
  randomroom::Dice dice(7901);
  int differences = 0;
  for (int i = 0; i < 700 && !HasFailure(); ++i) {
    const randomroom::PlainShape shape = static_cast<randomroom::PlainShape>(dice.Below(3));
    randomroom::Room room = randomroom::RandomPlainRoom(dice, shape, dice.Below(2) == 0);
    if (dice.Below(2) == 0) room = randomroom::RandomRoom(dice, true, dice.Below(2) == 0);
    // Off whole millimetres: by a random fraction, by eighths, or on inches.
    const size_t lattice = dice.Below(3);
    const auto off = [&](double v) {
      if (lattice == 0) return v + std::floor(dice.Between(0, 1024)) / 1024;
      if (lattice == 1) return v + std::floor(dice.Between(1, 8)) / 8;
      return std::round(v / 25.4) * 25.4;
    };
    const double fx = off(0.0);
    const double fy = off(0.0);
    const double dx = dice.Whole(-20000, 20000 - 16000) + fx;
    const double dy = dice.Whole(-20000, 20000 - 16000) + fy;
    Corners walls = room.walls;
    for (auto& [x, y] : walls) {
      x = (lattice == 2 ? off(x) : x) + dx;
      y = (lattice == 2 ? off(y) : y) + dy;
    }
    const std::vector<Corners> columns = Moved(room.columns, dx, dy);
    const Grid grid = grids[dice.Below(std::size(grids))];
    SCOPED_TRACE("room " + std::to_string(i) + " at (" + std::to_string(dx) + ", " +
                 std::to_string(dy) + ") on " + grid.module + " at " + std::to_string(grid.angle));
    double reach = 0.0;
    for (const auto& [x, y] : walls) reach = std::max({reach, std::fabs(x), std::fabs(y)});
    const double noise = NoiseAt(reach + 2000);
    const RoomTakeoff inFrame = LayOutOnItsOwn(grid, walls, columns, false);
    const RoomTakeoff drawn = LayOutOnItsOwn(grid, walls, columns, true);
    EXPECT_EQ(inFrame.cutDifference, "");
    EXPECT_EQ(drawn.cutDifference, "");
    if (Difference(inFrame, drawn, noise).empty()) continue;
    ++differences;
    bool knifeEdge = OnlyRunnerStepsApart(inFrame, drawn, noise);
    // The rows the drawing itself counts otherwise with the room moved by a
    // metre or two (long tees packed from the offcuts of others, whose rests
    // meet their bounds within the noise of floats), and the rest the same;
    // or all of it the same a metre or two away.
    std::vector<RoomTakeoff> around{drawn};
    for (const double metres : {1.0, -1.0, 2.0, -2.0}) {
      for (const bool alongX : {true, false}) {
        const double mx = alongX ? 1000 * metres : 0.0;
        const double my = alongX ? 0.0 : 1000 * metres;
        around.push_back(PiecesMoved(
            LayOutOnItsOwn(grid, Moved(walls, mx, my), Moved(columns, mx, my), true), -mx, -my));
        knifeEdge = knifeEdge || Difference(inFrame, around.back(), noise).empty();
      }
    }
    knifeEdge = knifeEdge || SameButUnsteadyRows(inFrame, around, noise);
    knifeEdge = knifeEdge || SameButCellsOnARangeBound(inFrame, drawn, noise);
    // The same with the tees set aside: the frame and the drawing may pack
    // the same pieces into other counts of tees, besides any of the above.
    // Every other piece, cell and row the same.
    if (!knifeEdge) {
      const RoomTakeoff frameTees = TeesAside(inFrame, noise);
      std::vector<RoomTakeoff> aroundTees;
      for (const RoomTakeoff& t : around) aroundTees.push_back(TeesAside(t, noise));
      for (const RoomTakeoff& t : aroundTees)
        knifeEdge = knifeEdge || Difference(frameTees, t, noise).empty();
      knifeEdge = knifeEdge || SameButUnsteadyRows(frameTees, aroundTees, noise);
      knifeEdge = knifeEdge || SameButCellsOnARangeBound(frameTees, aroundTees.front(), noise);
    }
    EXPECT_TRUE(knifeEdge) << "the frame and the drawing part at "
                           << Difference(inFrame, drawn, noise);
  }
  RecordProperty("knife edges", differences);
}

}  // namespace
