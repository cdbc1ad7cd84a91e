// Rooms whose whole-millimetre sizes meet a bound of the layout or the
// take-off exactly (border pieces that share a panel only with the whole
// packing slack, runners whose hangers or stock lengths fall right on their
// spacing, a room of whole modules far from the origin), against the same
// rooms drawn again within the geometry tolerance: the same cells. Drawn so
// near whole millimetres that the frame takes the room onto them, the same
// quantities and money too; farther off, the panels, the cut pieces and the
// wedges are counted as the room's own sizes give, each compared with its
// bound as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ceiling/accessories.h"
#include "ceiling/panelcount.h"
#include "geometry/tolerance.h"
#include "paneloracle.h"
#include "randomroom.h"
#include "roomtakeoff.h"

namespace {

using namespace randomroom;

// The spacing of floats at `v`: a corner there moves by no less.
double FloatStep(double v) {
  const float f = static_cast<float>(std::fabs(v));
  return static_cast<double>(std::nextafter(f, 2.0f * f + 1.0f)) - f;
}

// A w x h room with its lower left corner at (x, y), clockwise.
Corners Rectangle(double x, double y, double w, double h) {
  return {{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}};
}

// `corners` with every corner moved by up to `by` mm in x and in y.
Corners WithCornersMoved(Dice& dice, Corners corners, double by) {
  for (auto& [x, y] : corners) {
    x += dice.Between(-by, by);
    y += dice.Between(-by, by);
  }
  return corners;
}

// The grid and its panel.
struct Module {
  const char* text;
  double panelWidth;
  double panelLength;
};

const Module k600{"600 x 600", 600, 600};
const Module k625{"625 x 625", 625, 625};
const Module k1200{"1200 x 600", 1200, 600};

class ExactThresholdsTest : public RoomTakeoffTest {
 protected:
  ExactThresholdsTest() {
    // Hangers every 1200 mm, at most 600 mm from a free end; wedges along
    // the walls.
    system.GetSettings().SetHangerDistances(1200.0f, 600.0f);
    auto wedges = std::make_unique<CAccessories>(CAccessories::TypeWedges);
    SetElement(*wedges, "Wedges", "WE", 0.1, 0.0, 0.01);
    wedges->SetAccessoryType(CAccessories::TypeWedges);
    system.GetAccessories().AddTail(std::move(wedges));
  }

  // A metric grid: runner slots every 150 mm from 75.
  void Use(const Module& module) {
    SetLayout(4, module.text, "Recessa");
    system.GetSettings().SetModuleClassText("M");
    system.GetPanels().SetWidth(module.panelWidth);
    system.GetPanels().SetLength(module.panelLength);
  }

  static void ExpectLaidOut(const Takeoff& t) {
    EXPECT_EQ(t.result, CGridLayout::Result::Done);
    EXPECT_EQ(t.messages, 0u);
    EXPECT_EQ(t.status, CellTraceStatus::Complete);
  }

  static void ExpectSameTakeoff(const Takeoff& t, const Takeoff& clean) {
    ExpectLaidOut(t);
    EXPECT_EQ(t.cells, clean.cells);
    EXPECT_EQ(t.quantities, clean.quantities);
    EXPECT_EQ(t.cents, clean.cents);
  }

  // The same take-off but for the rows whose keys start with one of
  // `rows` ("main ", "hangers ": the runners and their hangers, cut and
  // hung as their own lengths give; "accessories WE": the wedges, counted
  // from the room's own walls).
  static void ExpectSameTakeoffBut(const Takeoff& t, const Takeoff& clean,
                                   std::initializer_list<const char*> rows) {
    ExpectLaidOut(t);
    EXPECT_EQ(t.cells, clean.cells);
    const auto without = [&rows](auto all) {
      for (auto it = all.begin(); it != all.end();) {
        bool left = false;
        for (const char* prefix : rows) left = left || it->first.rfind(prefix, 0) == 0;
        it = left ? all.erase(it) : std::next(it);
      }
      return all;
    };
    EXPECT_EQ(without(t.quantities), without(clean.quantities));
    EXPECT_EQ(without(t.cents), without(clean.cents));
  }

  // The panels of the take-off.
  static double Panels(const Takeoff& t) {
    double n = 0.0;
    for (const auto& [key, quantity] : t.quantities)
      if (key.rfind("panels ", 0) == 0) n += quantity;
    return n;
  }
};

// A room a whole number of modules plus 1 mm wide (2 mm on a 1200 grid)
// has a border of half a module and half a millimetre at each wall: the two
// border pieces fit one panel with exactly the 1 mm of slack of the cut.
struct Bordered {
  Module module;
  double w;
  double h;
  // The room drawn off in height instead of width.
  bool inY;
};

const Bordered kBordered[] = {
    {k600, 2401, 4000, false},  {k600, 1801, 4000, false},  {k600, 4201, 3000, false},
    {k600, 4000, 2401, true},   {k625, 2501, 4000, false},  {k625, 1876, 3000, false},
    {k1200, 2402, 4000, false}, {k1200, 3602, 3000, false}, {k1200, 4000, 2402, true},
};

// Where rooms are drawn: the origin, and building coordinates where a float
// places a corner only to 0.004 mm.
const std::pair<double, double> kOrigins[] = {{0, 0}, {50000, 30000}};

// How far off whole millimetres the frame takes a corner onto them where a
// room reaches `reach`: half the tolerance, or where floats are coarser
// than the least tolerance, the tolerance, a float step.
double TakenOnto(double reach) {
  const double t = GeometryToleranceAt(reach);
  return t > kGeometryTolerance ? t : t / 2;
}

// How the near and the far wall of a room are moved: each no farther than
// the frame takes it back (the far one by a float step or most of that, or
// both by most of that, outward or inward), or inward by the tolerance,
// which leaves border pieces a hair short of the slack.
std::vector<std::pair<double, double>> WallMoves(double reach) {
  const double step = FloatStep(reach);
  const double h = 0.8 * TakenOnto(reach);
  const double t = GeometryToleranceAt(reach);
  return {{0, -h}, {0, -step}, {0, step}, {0, h}, {-h, h}, {h, -h}, {0, -t}, {t, -t}};
}

TEST_F(ExactThresholdsTest, BorderPiecesOnTheWholePackingSlackWithinTheTolerance) {
  for (const Bordered& room : kBordered) {
    Use(room.module);
    for (const auto& [x, y] : kOrigins) {
      const Takeoff clean = LayOut(Rectangle(x, y, room.w, room.h));
      ExpectLaidOut(clean);
      for (const auto& [near, far] : WallMoves(room.inY ? y + room.h : x + room.w)) {
        SCOPED_TRACE(std::string(room.module.text) + ", " + std::to_string(room.w) + " x " +
                     std::to_string(room.h) + " at (" + std::to_string(x) + ", " +
                     std::to_string(y) + "), walls moved by " + std::to_string(near) + " and " +
                     std::to_string(far) + (room.inY ? " in y" : " in x"));
        const Takeoff t = room.inY ? LayOut(Rectangle(x, y + near, room.w, room.h - near + far))
                                   : LayOut(Rectangle(x + near, y, room.w - near + far, room.h));
        ExpectSameTakeoff(t, clean);
      }
    }
  }
}

// Past what the frame takes onto whole millimetres the slack of the cut is
// 1 mm, however near: border pieces past it by a hair no longer share a
// panel, as those of a room a millimetre wider do not. The tolerance off,
// the room is taken onto its whole size and its pieces share.
TEST_F(ExactThresholdsTest, PastTheToleranceBorderPiecesTakeAPanelEach) {
  const struct {
    Module module;
    double w;
    // The least excess past the tolerance that the table tries.
    double past;
  } rooms[] = {{k600, 2401, 0.004}, {k625, 2501, 0.004}, {k1200, 2402, 0.008}};
  for (const auto& room : rooms) {
    Use(room.module);
    const double onSlack = Panels(LayOut(Rectangle(0, 0, room.w, 4000)));
    const double wider = Panels(LayOut(Rectangle(0, 0, room.w + 1, 4000)));
    ASSERT_LT(onSlack, wider) << room.module.text;
    const struct {
      double off;
      bool taken;
    } offs[] = {{kGeometryTolerance, true},
                {1.5 * kGeometryTolerance, false},
                {room.past, false},
                {0.01, false},
                {0.1, false}};
    for (const auto& [off, taken] : offs) {
      SCOPED_TRACE(std::string(room.module.text) + ", " + std::to_string(room.w + off) + " wide");
      const Takeoff t = LayOut(Rectangle(0, 0, room.w + off, 4000));
      ExpectLaidOut(t);
      EXPECT_EQ(Panels(t), taken ? onSlack : wider);
    }
  }
}

// Rooms whose whole-millimetre sizes meet a bound of the layout: runners
// whose hangers fall on the hanger spacing (1200 and 600 mm) or whose cut
// into stock lengths puts a slot or the end of a piece right on a cross line
// or a module, border pieces of 605 mm (the short cross tee and its 5 mm),
// corner pieces of exactly a fifth of the panel or square ones that leave
// strips of equal areas, walls a whole number of wedge spacings long, and
// pieces that fill a stock length with the offcut of another (two pieces of
// 300 mm from a short cross tee, two walls of 1500 mm from a trim). Each
// drawn with its far wall a hair off, or both walls the tolerance off, in
// both hanger spacing modes and for both slot spacings of the main runners.
// A hair off, or each wall the tolerance off, the room is taken onto its
// whole millimetres: the same take-off, whose cut and cells are also the
// exact ones.
TEST_F(ExactThresholdsTest, WholeMillimetreRoomsOnABoundWithinTheTolerance) {
  const struct {
    Module module;
    double w;
    double h;
    bool inY;
  } rooms[] = {
      {k600, 3000, 600, true},  {k600, 3000, 1199, true},   {k600, 3000, 1200, true},
      {k600, 3000, 1276, true}, {k600, 3000, 1350, true},   {k600, 3000, 1725, true},
      {k600, 3000, 2350, true}, {k600, 3000, 2400, true},   {k600, 3000, 2476, true},
      {k600, 3000, 2550, true}, {k600, 3000, 3000, true},   {k600, 3000, 4074, true},
      {k600, 2400, 7276, true}, {k600, 3000, 4500, true},   {k600, 3000, 1500, true},
      {k600, 300, 3000, false}, {k1200, 2410, 3000, false}, {k1200, 605, 3000, false},
      {k1200, 3000, 960, true}, {k1200, 601, 2401, false},
  };

  for (const char* slotClass : {"M", "D"}) {
    for (const int mode : {0, 1}) {
      for (const auto& room : rooms) {
        Use(room.module);
        system.GetSettings().SetModuleClassText(slotClass);
        system.GetSettings().SetHangerSpacingMode(mode);
        const Takeoff clean = LayOut(Rectangle(0, 0, room.w, room.h));
        ExpectLaidOut(clean);
        const double t = kGeometryTolerance;
        for (const auto& [near, far] :
             std::vector<std::pair<double, double>>{{0, -t / 2}, {0, t / 2}, {-t, t}, {t, -t}}) {
          SCOPED_TRACE(std::string(room.module.text) + ", " + std::to_string(room.w) + " x " +
                       std::to_string(room.h) + ", walls moved by " + std::to_string(near) +
                       " and " + std::to_string(far) + (room.inY ? " in y" : " in x") + ", slots " +
                       slotClass + ", hanger spacing mode " + std::to_string(mode));
          const Corners walls = room.inY ? Rectangle(0, near, room.w, room.h - near + far)
                                         : Rectangle(near, 0, room.w - near + far, room.h);
          const Takeoff moved = LayOut(walls, {}, true);
          // Within the tolerance the frame takes every wall onto its whole
          // millimetres: the take-off of the room drawn on them.
          ExpectSameTakeoff(moved, clean);
          if (near != 0) {
            EXPECT_EQ(paneloracle::CheckCells(system.GetCells(), room.module.panelWidth,
                                              room.module.panelLength)
                          .difference,
                      "");
            EXPECT_EQ(moved.cutDifference, "");
          }
        }
      }
    }
  }
}

// Sizes stepping across a bound in steps far finer than the tolerance, at
// the origin: border pieces that share a panel only with the whole packing
// slack (a module and 1 mm, on tiles and on planks, the rows of pieces at
// every height of the room), and a leftover of twice the minimum border.
// Each size gets the cells and the panel count of the size on the bound or
// those of a size past it, and once past it stays past. (The cut pieces are
// sorted by their own areas: a border cell half a panel exactly on the
// bound is a hair more past it.)
TEST_F(ExactThresholdsTest, SizesSteppingAcrossABoundTakeOneRuleOrTheOther) {
  const Module planks{"300 x 1200", 300, 1200};
  const struct {
    Module module;
    uint16_t type;
    double w;
    double h;
    bool inY;
    // The way past the bound: +1 wider, -1 narrower.
    double past;
    // The steps across it; on the 1200 grid the second border piece goes in
    // turned and its two sides share the excess, so the steps are wider.
    double step;
  } bounds[] = {
      {k600, 4, 2401, 4000, false, 1, 0.0002},   {k600, 4, 1201, 4000, false, 1, 0.0002},
      {k600, 4, 3601, 4000, false, 1, 0.0002},   {k600, 4, 4801, 3000, false, 1, 0.0002},
      {k600, 4, 4000, 2401, true, 1, 0.0002},    {k600, 4, 3000, 4801, true, 1, 0.0002},
      {k625, 4, 1251, 4000, false, 1, 0.0002},   {k625, 4, 2501, 3000, false, 1, 0.0002},
      {k1200, 4, 2402, 4000, false, 1, 0.0004},  {planks, 5, 2401, 3600, false, 1, 0.0002},
      {planks, 5, 3601, 2400, false, 1, 0.0002}, {k1200, 4, 3000, 4000, false, -1, 0.0002},
  };
  const int kSteps = 24;
  for (const auto& bound : bounds) {
    SetLayout(bound.type, bound.module.text, "Recessa");
    system.GetSettings().SetModuleClassText("M");
    system.GetPanels().SetWidth(bound.module.panelWidth);
    system.GetPanels().SetLength(bound.module.panelLength);
    const auto room = [&bound](double off) {
      return bound.inY ? Rectangle(0, 0, bound.w, bound.h + off)
                       : Rectangle(0, 0, bound.w + off, bound.h);
    };
    const std::string name = std::string(bound.module.text) + ", " + std::to_string(bound.w) +
                             " x " + std::to_string(bound.h) + (bound.inY ? " in y" : " in x");
    const Takeoff on = LayOut(room(0));
    const Takeoff past = LayOut(room(bound.past * 0.01));
    ExpectLaidOut(on);
    ExpectLaidOut(past);
    ASSERT_TRUE(on.cells != past.cells || Panels(on) != Panels(past)) << name;
    bool passed = false;
    for (int i = 0; i < kSteps; ++i) {
      const double off = bound.past * bound.step * i;
      SCOPED_TRACE(name + ", off the bound by " + std::to_string(off));
      const Takeoff t = LayOut(room(off));
      ExpectLaidOut(t);
      const bool asOn = t.cells == on.cells && Panels(t) == Panels(on);
      const bool asPast = t.cells == past.cells && Panels(t) == Panels(past);
      EXPECT_TRUE(asOn || asPast) << "panels " << Panels(t) << " against " << Panels(on)
                                  << " on the bound and " << Panels(past) << " past it";
      if (passed) {
        EXPECT_TRUE(asPast) << "back to the bound's rule";
      }
      passed = passed || asPast;
    }
    // Past the tolerance the bound is passed.
    EXPECT_TRUE(passed) << name;
  }
}

// A room a whole number of periods wide but for the bound allowance has its
// lines moved in by half of it from each wall, which leaves them on the
// walls: it gets the cells of the room on the bound, never a sliver between
// a line and a wall. Past the allowance the lines start from a border of
// half a panel at each wall.
TEST_F(ExactThresholdsTest, ARoomAWholeNumberOfPeriodsWideGetsNoSliverOfCells) {
  const struct {
    double w;
    double h;
    bool inY;
  } rooms[] = {{2400, 4000, false}, {4000, 3000, true}, {1200, 3000, false}};
  Use(k600);
  for (const auto& room : rooms) {
    const auto rectangle = [&room](double off) {
      return room.inY ? Rectangle(0, 0, room.w, room.h + off)
                      : Rectangle(0, 0, room.w + off, room.h);
    };
    const Takeoff on = LayOut(rectangle(0));
    ExpectLaidOut(on);
    bool passed = false;
    for (int i = 0; i <= 30; ++i) {
      const double off = 0.0002 * i;
      SCOPED_TRACE(std::to_string(room.w) + " x " + std::to_string(room.h) + ", off the bound by " +
                   std::to_string(off));
      const Takeoff t = LayOut(rectangle(off));
      ExpectLaidOut(t);
      double narrowest = 1e300;
      for (const auto& cell : system.GetCells().GetCells()) {
        float least = 1e30f;
        float most = -1e30f;
        for (const CCellCorner& c : cell->GetCorners()) {
          least = std::min(least, room.inY ? c.y : c.x);
          most = std::max(most, room.inY ? c.y : c.x);
        }
        narrowest = std::min(narrowest, static_cast<double>(most) - least);
      }
      EXPECT_GT(narrowest, 299.0);
      const bool asOn = t.cells == on.cells && t.quantities == on.quantities;
      if (passed) {
        EXPECT_FALSE(asOn) << "back to the bound's rule";
      }
      passed = passed || !asOn;
    }
    EXPECT_TRUE(passed);
  }
}

// A room 2940 mm wide has border cells of 570 x 600 mm, exactly 95 % of
// the panel: the least a cell may be to take a light that needs a whole
// panel. Its copies that the frame takes onto whole millimetres (both walls
// the tolerance in among them), and wider ones, have them too; a room
// narrower by a hair past the tolerance, or by 0.1 mm, has not.
TEST_F(ExactThresholdsTest, CellsOfExactlyTheLeastAreaForAWholePanelWithinTheTolerance) {
  Use(k600);
  const auto allSelectedFull = [this](const Corners& room) {
    ExpectLaidOut(LayOut(room));
    CCells& cells = system.GetCells();
    cells.GetSelection().clear();
    for (const auto& cell : cells.GetCells()) cells.GetSelection().push_back(cell.get());
    return AreSelectedCellsFull(cells, 600.0 * 600.0);
  };
  EXPECT_TRUE(allSelectedFull(Rectangle(0, 0, 2940, 3000)));
  const double t = kGeometryTolerance;
  const struct {
    double near;
    double far;
    bool full;
  } moves[] = {
      {0, -t / 2, true}, {0, t / 2, true}, {t, -t, true}, {-t, t, true}, {0, -1.5 * t, false}};
  for (const auto& move : moves) {
    SCOPED_TRACE("walls moved by " + std::to_string(move.near) + " and " +
                 std::to_string(move.far));
    EXPECT_EQ(allSelectedFull(Rectangle(move.near, 0, 2940 - move.near + move.far, 3000)),
              move.full);
  }
  EXPECT_FALSE(allSelectedFull(Rectangle(0, 0, 2939.9, 3000)));
}

// Channel lines every 1200 mm from 300 mm: the far wall of a room 2999 or
// 4199 mm deep lies 300 mm, the channel maximum border, past the last line
// (and past the line after the one before it), so no line goes halfway to
// it. A wall a hair farther, or both walls the tolerance apart, is not
// farther.
TEST_F(ExactThresholdsTest, LastChannelLineOfARoomWithinTheToleranceOfItsBounds) {
  SetLayout(4, "600 x 600", "H4J4");
  system.GetSettings().SetChannelDistance(1200.0f);
  system.GetSettings().SetChannelMaxBorder(300.0f);
  // The ends of the channel lines, x and y of each in turn.
  const auto channelLines = [this] {
    std::vector<double> ends;
    for (const auto& seg : system.GetSettings().GetChannelLines())
      ends.insert(ends.end(),
                  {seg->GetStart().x, seg->GetStart().y, seg->GetEnd().x, seg->GetEnd().y});
    return ends;
  };
  for (const double h : {2999.0, 4199.0}) {
    for (const bool turned : {false, true}) {
      // 3000 wide, `depth` deep from `near` across the channel lines.
      const auto room = [turned](double near, double depth) {
        return turned ? Rectangle(near, 0, depth, 3000) : Rectangle(0, near, 3000, depth);
      };
      system.GetSettings().SetGridAngle(turned ? 90 : 0);
      const Takeoff clean = LayOut(room(0, h));
      ExpectLaidOut(clean);
      const auto cleanLines = channelLines();
      const double t = kGeometryTolerance;
      for (const auto& [near, far] :
           std::vector<std::pair<double, double>>{{0, -t / 2}, {0, t / 2}, {-t, t}, {t, -t}}) {
        SCOPED_TRACE("3000 x " + std::to_string(h) + (turned ? " turned" : "") +
                     ", walls moved by " + std::to_string(near) + " and " + std::to_string(far));
        ExpectSameTakeoff(LayOut(room(near, h - near + far)), clean);
        const auto lines = channelLines();
        EXPECT_EQ(lines.size(), cleanLines.size());
        for (size_t i = 0; i < std::min(lines.size(), cleanLines.size()); ++i)
          EXPECT_NEAR(lines[i], cleanLines[i], 2 * kGeometryTolerance) << "coordinate " << i;
      }
    }
  }
}

// Random L-shaped rooms, some with a column, with every corner moved by up
// to the tolerance: not one wall stays where it was. The wedges are counted
// from the walls as they are, and the tees from their own lengths.
TEST_F(ExactThresholdsTest, RectilinearRoomsWithTheirCornersMovedWithinTheTolerance) {
  for (const Module& module : {k600, k1200}) {
    Use(module);
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      Dice dice(seed);
      const Room room = RandomRoom(dice, false, seed % 2 == 1);
      const Takeoff clean = LayOut(room.walls, room.columns);
      for (int redrawing = 0; redrawing < 2; ++redrawing) {
        SCOPED_TRACE(std::string(module.text) + ", seed " + std::to_string(seed) + ", redrawing " +
                     std::to_string(redrawing));
        const Takeoff moved =
            LayOut(WithCornersMoved(dice, room.walls, kGeometryTolerance / std::sqrt(2.0)),
                   room.columns, true);
        ExpectSameTakeoffBut(moved, clean, {"accessories WE", "cross "});
        EXPECT_EQ(moved.cutDifference, "");
      }
    }
  }
}

// Whole-module rooms at (50 m, 30 m), where the tolerance is one float step:
// drawn one step wider or narrower, or with both walls moved by a step, they
// keep their lines and cells.
TEST_F(ExactThresholdsTest, WholeModuleRoomsFarOutOneFloatStepOff) {
  const double x = 50000;
  const double y = 30000;
  const struct {
    Module module;
    double w;
    double h;
  } rooms[] = {{k1200, 10800, 4000}, {k1200, 4000, 10800}, {k1200, 8400, 4200}, {k600, 9000, 4200}};
  for (const auto& room : rooms) {
    Use(room.module);
    const Takeoff clean = LayOut(Rectangle(x, y, room.w, room.h));
    ExpectLaidOut(clean);
    for (const bool inY : {false, true}) {
      const double step = FloatStep(inY ? y + room.h : x + room.w);
      ASSERT_EQ(step, GeometryToleranceAt(inY ? y + room.h : x + room.w));
      for (const auto& [near, far] : std::vector<std::pair<double, double>>{
               {0, -step}, {0, step}, {-step, step}, {step, -step}}) {
        SCOPED_TRACE(std::string(room.module.text) + ", " + std::to_string(room.w) + " x " +
                     std::to_string(room.h) + ", walls moved by " + std::to_string(near) + " and " +
                     std::to_string(far) + (inY ? " in y" : " in x"));
        const Takeoff t = inY ? LayOut(Rectangle(x, y + near, room.w, room.h - near + far))
                              : LayOut(Rectangle(x + near, y, room.w - near + far, room.h));
        ExpectSameTakeoff(t, clean);
        EXPECT_EQ(t.pieces.size(), clean.pieces.size());
      }
    }
  }
}

}  // namespace
