// A column is judged against its room by the room's own numbers: a room of
// whole millimetres with columns a hair off its walls, or off each other,
// gets one verdict wherever it lies in the drawing, from the layout, from
// the checks the column and room tools make and from a project file opened
// again.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "../results/randomroom.h"
#include "ceiling/column.h"
#include "ceiling/gridlayout.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "view/editadapter.h"
#include "view/editcontroller.h"
#include "view/roomtools.h"

namespace {

using randomroom::Dice;

// A point on whole millimetres.
using Point = std::pair<int64_t, int64_t>;

int64_t Cross(const Point& a, const Point& b, const Point& p) {
  return (b.first - a.first) * (p.second - a.second) - (b.second - a.second) * (p.first - a.first);
}

// a·s + b·t = gcd(a, b) ≥ 0.
int64_t Euclid(int64_t a, int64_t b, int64_t& s, int64_t& t) {
  if (b == 0) {
    s = a < 0 ? -1 : 1;
    t = 0;
    return a < 0 ? -a : a;
  }
  int64_t s1 = 0, t1 = 0;
  const int64_t g = Euclid(b, a % b, s1, t1);
  s = t1;
  t = s1 - (a / b) * t1;
  return g;
}

// The point on whole millimetres nearest the point `along` of the way from
// `a` to `b` whose cross product with the wall is `k`: it stands k / |b - a|
// mm to the left of the wall (to its right for k < 0). Such points repeat
// along the wall every (b - a) / gcd; none when gcd does not divide k.
bool OffWall(const Point& a, const Point& b, double along, int64_t k, Point& out) {
  const int64_t dx = b.first - a.first;
  const int64_t dy = b.second - a.second;
  int64_t s = 0, t = 0;
  const int64_t g = Euclid(dx, dy, s, t);
  if (g == 0 || k % g != 0) return false;
  // dx·v − dy·u = k.
  int64_t u = -t * (k / g);
  int64_t v = s * (k / g);
  const double step2 = static_cast<double>(dx * dx + dy * dy) / static_cast<double>(g);
  const auto m = static_cast<int64_t>(std::llround(
      ((along * static_cast<double>(dx) - static_cast<double>(u)) * static_cast<double>(dx) +
       (along * static_cast<double>(dy) - static_cast<double>(v)) * static_cast<double>(dy)) /
      step2));
  u += m * (dx / g);
  v += m * (dy / g);
  out = {a.first + u, a.second + v};
  return true;
}

// A room, or a column, corner by corner.
using Shape = std::vector<Point>;

Shape Moved(Shape shape, int64_t dx, int64_t dy) {
  for (auto& [x, y] : shape) {
    x += dx;
    y += dy;
  }
  return shape;
}

struct Room {
  Shape walls;
  std::vector<Shape> columns;
};

// What the program says of a room: the layout's refusal (empty when it lays
// the room out) and its cells; whether the tools take the room as it is
// with its columns (a corner of the room moved or inserted); whether each
// column fits where it stands (a column drawn or typed) and may stand there
// (one moved or turned); whether the last column, cut and pasted back where
// it stood, is placed again, and whether the first is taken again drawn
// corner by corner with clicks and closed on its first corner.
struct Verdict {
  std::string layout;
  size_t cells = 0;
  bool roomValid = false;
  std::vector<bool> columnsFit;
  std::vector<bool> columnsValid;
  bool pastedBack = false;
  bool drawnAgain = false;
  bool operator==(const Verdict&) const = default;
};

void PrintTo(const Verdict& v, std::ostream* os) {
  *os << "layout \"" << v.layout << "\", " << v.cells << " cells, room "
      << (v.roomValid ? "valid" : "refused") << ", columns fit:";
  for (const bool fits : v.columnsFit) *os << ' ' << fits;
  *os << ", columns valid:";
  for (const bool valid : v.columnsValid) *os << ' ' << valid;
  *os << ", pasted back " << v.pastedBack << ", drawn again " << v.drawnAgain;
}

// A 600 x 600 ceiling of `room` moved by (dx, dy), the active system of `doc`.
CGridSystem* AddSystem(CQuantoraDoc& doc, const Room& room, int64_t dx, int64_t dy) {
  auto system = std::make_unique<CGridSystem>();
  for (const auto& [x, y] : Moved(room.walls, dx, dy))
    system->GetRoofShape().GetPointList().AddTail(
        std::make_unique<CDPoint>(static_cast<double>(x), static_cast<double>(y), 1));
  for (const Shape& corners : room.columns) {
    CColumn* column = system->GetColumns().AddColumn(1);
    for (const auto& [x, y] : Moved(corners, dx, dy))
      column->GetPointList().AddTail(
          std::make_unique<CDPoint>(static_cast<double>(x), static_cast<double>(y), 1));
  }
  system->GetColumns().SetSelected(nullptr);
  system->GetMainRunner().SetLength(3600.0);
  system->GetShortCrossTee().SetLength(600.0);
  system->GetSettings().SetLayout(4, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
  CGridSystem* added = doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
  doc.SetActiveGridSystem(added);
  return added;
}

Verdict Judge(CQuantoraDoc& doc) {
  CGridSystem* system = doc.GetActiveGridSystem();
  Verdict v;
  v.roomValid = CRoomTools::IsLayoutValid(doc, system->GetRoofShape());
  for (const auto& column : system->GetColumns().GetList()) {
    v.columnsFit.push_back(CRoomTools::ColumnFits(doc, *column));
    v.columnsValid.push_back(CRoomTools::IsLayoutValid(doc, *column));
  }
  (void)doc.RecalculateActiveGridSystem(1);
  v.layout = system->GetLayoutRefusal().toStdString();
  v.cells = system->GetCells().GetCells().GetCount();
  CColumns& columns = system->GetColumns();
  CColumn* last = columns.GetList().GetTail();
  CFPoint least = last->GetFirstPoint();
  for (const auto& c : last->GetPointList())
    least = CFPoint(std::min(least.x, c->x), std::min(least.y, c->y));
  columns.SetSelected(last);
  CColumnClipboard& clipboard = CColumnClipboard::Instance();
  EXPECT_TRUE(clipboard.Copy(doc));
  EXPECT_TRUE(columns.DeleteSelected());
  EXPECT_TRUE(clipboard.BeginPaste());
  clipboard.MovePasted(least);
  v.pastedBack = clipboard.PlacePasted(doc);
  clipboard.Clear();
  return v;
}

// Whether the first column of `room` moved by (dx, dy), drawn corner by
// corner with clicks in the room with the other columns and closed on its
// first corner, is taken with all its corners.
bool DrawnAgain(const Room& room, int64_t dx, int64_t dy) {
  CQuantoraDoc doc;
  Room others = room;
  const Shape first = Moved(others.columns.front(), dx, dy);
  others.columns.erase(others.columns.begin());
  CGridSystem* system = AddSystem(doc, others, dx, dy);
  CSilentEditAdapter adapter;
  CEditController c(doc, adapter);
  c.SetStepSnap(false);
  if (!CRoomTools::StartPolygonColumn(c)) return false;
  const auto click = [&](const Point& p) {
    c.LeftDown(CFPoint(static_cast<double>(p.first), static_cast<double>(p.second)));
  };
  for (const Point& p : first) {
    click(p);
    if (c.Mode() != CEditController::kNewColumn) return false;
  }
  click(first.front());
  const auto& columns = system->GetColumns().GetList();
  return c.Mode() == CEditController::kIdle && columns.GetCount() == room.columns.size() &&
         columns.GetTail()->GetPointCount() == static_cast<int>(first.size());
}

Verdict Judge(const Room& room, int64_t dx, int64_t dy) {
  CQuantoraDoc doc;
  AddSystem(doc, room, dx, dy);
  Verdict v = Judge(doc);
  v.drawnAgain = DrawnAgain(room, dx, dy);
  return v;
}

class ColumnChecksTest : public testing::Test {
 protected:
  void SetUp() override { SetUserInterface(&ui); }
  void TearDown() override { SetUserInterface(nullptr); }
  CRecordingUserInterface ui;
};

// A room whose far corners lie 4,586 mm from its least: moved 126,486 mm
// along an axis they reach 2^17 mm, where the floats of the drawing step
// by twice what they step by a millimetre nearer. Its slanted wall runs
// from (4586, 1200) to (1330, 4586).
const Shape kRoom = {{0, 0}, {4586, 0}, {4586, 1200}, {1330, 4586}, {0, 4586}};

// A column whose corner `p` stands a hair off the slanted wall, the rest of
// it some 500 mm inside.
Shape ColumnAt(const Point& p) {
  return Moved({{0, 0}, {-700, -100}, {-750, -800}, {-50, -700}}, p.first, p.second);
}

// The corner (3158, 2685) of this column stands 0.0102 mm inside the slanted
// wall; its wall from (2458, 2585) to (2407, 1885) faces left.
const Shape kColumnInside = {{3158, 2685}, {2458, 2585}, {2407, 1885}, {3108, 1985}};

// A column to the left of kColumnInside whose corner `q` stands a hair off
// that wall.
Shape BesideAt(const Point& q) {
  return Moved({{0, 0}, {-600, -50}, {-650, 550}, {-50, 600}}, q.first, q.second);
}

struct Place {
  std::string name;
  int64_t dx;
  int64_t dy;
};

// Near the origin, across 2^17 mm and 200 m, 1 km and 2 km out along either
// axis with either sign.
std::vector<Place> Places() {
  std::vector<Place> places = {
      {"1 m along x", 1000, 0},          {"10 m along x", 10000, 0},
      {"100 m along x", 100000, 0},      {"126,485 mm along x", 126485, 0},
      {"126,486 mm along x", 126486, 0}, {"126,485 mm along y", 0, 126485},
      {"126,486 mm along y", 0, 126486}, {"126,486 mm along both", 126486, 126486},
  };
  for (const auto& [name, d] :
       {std::pair<std::string, int64_t>{"200 m", 200000}, {"1 km", 1000000}, {"2 km", 2000000}}) {
    places.push_back({name + " along x", d, 0});
    places.push_back({name + " along -x", -d, 0});
    places.push_back({name + " along y", 0, d});
    places.push_back({name + " along -y", 0, -d});
  }
  return places;
}

// The column 0.02 mm across the slanted wall is refused at the origin and
// wherever the room is moved; one 0.01 mm inside is laid out everywhere;
// two columns 0.01 mm apart are laid out, two overlapping by 0.02 mm are
// refused, everywhere. Each room is judged where it lies, and again after
// a save and an open where it lies 200 m out or farther.
TEST_F(ColumnChecksTest, AColumnAHairOffAWallOrAnotherColumnGetsOneVerdictWhereverTheRoomLies) {
  Point across, inside, apart, overlapping;
  ASSERT_TRUE(OffWall({4586, 1200}, {1330, 4586}, 0.45, -94, across));  // 0.0200 mm
  ASSERT_EQ(across, Point(3109, 2736));
  ASSERT_TRUE(OffWall({4586, 1200}, {1330, 4586}, 0.45, 48, inside));  // 0.0102 mm
  ASSERT_EQ(inside, Point(3158, 2685));
  ASSERT_TRUE(OffWall({2458, 2585}, {2407, 1885}, 0.5, -7, apart));        // 0.0100 mm
  ASSERT_TRUE(OffWall({2458, 2585}, {2407, 1885}, 0.5, 14, overlapping));  // 0.0199 mm
  const struct {
    const char* name;
    Room room;
    bool laidOut;
  } rows[] = {
      {"a corner 0.02 mm across the slanted wall", {kRoom, {ColumnAt(across)}}, false},
      {"a corner 0.01 mm inside the slanted wall", {kRoom, {kColumnInside}}, true},
      {"two columns 0.01 mm apart", {kRoom, {kColumnInside, BesideAt(apart)}}, true},
      {"two columns overlapping by 0.02 mm",
       {kRoom, {kColumnInside, BesideAt(overlapping)}},
       false},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Verdict home = Judge(row.room, 0, 0);
    EXPECT_EQ(home.layout.empty(), row.laidOut) << home.layout;
    EXPECT_EQ(home.cells > 0, row.laidOut);
    EXPECT_EQ(home.roomValid, row.laidOut);
    EXPECT_EQ(home.pastedBack, row.laidOut);
    EXPECT_EQ(home.drawnAgain, row.laidOut);
    for (const Place& place : Places()) {
      SCOPED_TRACE(place.name);
      CQuantoraDoc doc;
      AddSystem(doc, row.room, place.dx, place.dy);
      const bool far = std::abs(place.dx) + std::abs(place.dy) >= 200000;
      const QString path = dir.filePath("far.quantora");
      if (far) {
        ASSERT_TRUE(doc.OnSaveDocument(path));
      }
      Verdict there = Judge(doc);
      there.drawnAgain = DrawnAgain(row.room, place.dx, place.dy);
      EXPECT_EQ(there, home);
      if (!far) continue;
      CQuantoraDoc opened;
      ASSERT_TRUE(opened.OnOpenDocument(path));
      opened.SetActiveGridSystem(opened.GetActiveSpace()->GetGridSystems().GetHead());
      Verdict again = Judge(opened);
      again.drawnAgain = home.drawnAgain;
      EXPECT_EQ(again, home) << "opened again";
    }
  }
}

// Whether `p` lies at least `margin` mm inside the clockwise `walls` (y up),
// as far as their lines go: the room of RandomRoom is convex.
bool InsideBy(const Shape& walls, const Point& p, double margin) {
  for (size_t i = 0; i < walls.size(); ++i) {
    const Point& a = walls[i];
    const Point& b = walls[(i + 1) % walls.size()];
    const double length = std::hypot(static_cast<double>(b.first - a.first),
                                     static_cast<double>(b.second - a.second));
    if (!(static_cast<double>(-Cross(a, b, p)) >= margin * length)) return false;
  }
  return true;
}

// A random room of whole millimetres (randomroom::RandomRoom, slanted) with
// a column whose corner, or whose wall along it, stands 0.005 to 0.05 mm
// inside the slanted wall or across it; the rest of the column lies 100 mm
// or more inside the room.
Room RoomWithAColumnAtItsWall(Dice& dice, bool across) {
  for (;;) {
    const randomroom::Room drawn = randomroom::RandomRoom(dice, true, false);
    Room room;
    for (const auto& [x, y] : drawn.walls) room.walls.push_back({std::llround(x), std::llround(y)});
    // Clockwise (y up): the inside lies to the right of the slanted wall,
    // from corner 2 to corner 3.
    const Point a = room.walls[2];
    const Point b = room.walls[3];
    const double dx = static_cast<double>(b.first - a.first);
    const double dy = static_cast<double>(b.second - a.second);
    const double length = std::hypot(dx, dy);
    const int64_t g = std::gcd(b.first - a.first, b.second - a.second);
    const double offset = dice.Between(0.005, 0.05);
    const int64_t k = g * std::llround(offset * length / static_cast<double>(g));
    if (k == 0 || k / length < 0.005 || k / length > 0.05) continue;
    Point p;
    if (!OffWall(a, b, dice.Between(0.2, 0.6), across ? k : -k, p)) continue;
    const double along = (static_cast<double>(p.first - a.first) * dx +
                          static_cast<double>(p.second - a.second) * dy) /
                         (length * length);
    if (along < 0.15 || along > 0.85) continue;
    // `depth` inward and `side` along the wall from `p`, on whole millimetres.
    const auto in = [&](double depth, double side) {
      return Point{p.first + std::llround((dy * depth + dx * side) / length),
                   p.second + std::llround((-dx * depth + dy * side) / length)};
    };
    Shape column;
    size_t hair = 1;  // the corners a hair off the wall, first
    const double spacing = length / static_cast<double>(g);
    if (dice.Below(2) == 0 && spacing <= 600.0 && along + spacing / length < 0.85) {
      // Its wall along the room's, as far off it as its corner.
      const Point next = {p.first + (b.first - a.first) / g, p.second + (b.second - a.second) / g};
      column = {p, next, in(400, spacing), in(400, 0)};
      hair = 2;
    } else {
      column = {p, in(400, 300), in(600, 0), in(400, -300)};
    }
    bool deep = true;
    for (size_t i = hair; i < column.size(); ++i)
      deep = deep && InsideBy(room.walls, column[i], 100);
    if (!deep) continue;
    room.columns.push_back(column);
    return room;
  }
}

// Rooms as above moved by whole millimetres and by whole metres, along
// either axis or both, as far as the drawing reaches, and to where their
// far corner lies a millimetre short of 2^14 ... 2^21 mm or on it, either
// way: each gets the verdict it gets at the origin, a column a hair inside
// laid out and one a hair across refused.
TEST_F(ColumnChecksTest, RandomRoomsWithAColumnAHairOffAWallGetOneVerdictWhereverTheyLie) {
  constexpr auto kReach = static_cast<int64_t>(CGridLayout::kMaxCoordinate);
  // The rooms reach at most 8 m from their least corner at the origin.
  constexpr int64_t kRoom = 8000;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    for (const bool across : {false, true}) {
      Dice dice(seed);
      const Room room = RoomWithAColumnAtItsWall(dice, across);
      const std::string name =
          std::string(across ? "across" : "inside") + ", seed " + std::to_string(seed);
      SCOPED_TRACE(name);
      const Verdict home = Judge(room, 0, 0);
      EXPECT_EQ(home.layout.empty(), !across) << home.layout;
      EXPECT_EQ(home.cells > 0, !across);
      EXPECT_EQ(home.roomValid, !across);
      const auto far = [&] {
        const int64_t d = static_cast<int64_t>(dice.Whole(0, kReach - kRoom));
        return dice.Sign() < 0 ? -d : d;
      };
      const auto farMetres = [&] {
        const int64_t d = 1000 * static_cast<int64_t>(dice.Whole(0, (kReach - kRoom) / 1000));
        return dice.Sign() < 0 ? -d : d;
      };
      std::vector<std::pair<int64_t, int64_t>> moves = {
          {far(), 0},       {0, far()},       {far(), far()},
          {farMetres(), 0}, {0, farMetres()}, {farMetres(), farMetres()}};
      int64_t width = 0, height = 0;
      for (const auto& [x, y] : room.walls) {
        width = std::max(width, x);
        height = std::max(height, y);
      }
      for (int64_t power = int64_t{1} << 14; power <= kReach; power *= 2) {
        for (const int64_t shortOf : {1, 0}) {
          moves.push_back({power - shortOf - width, 0});
          moves.push_back({0, power - shortOf - height});
          moves.push_back({shortOf - power, 0});
          moves.push_back({0, shortOf - power});
        }
      }
      for (const auto& [dx, dy] : moves) {
        SCOPED_TRACE("moved by (" + std::to_string(dx) + ", " + std::to_string(dy) + ")");
        EXPECT_EQ(Judge(room, dx, dy), home);
      }
    }
  }
}

}  // namespace
