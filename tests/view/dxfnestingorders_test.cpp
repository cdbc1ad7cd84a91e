// Outlines of a DXF layer that touch, overlap or cross one another (columns
// against a wall, columns side by side, an outline across a column, a copy
// of an outline), each drawing imported in many orders of its outlines, with
// their corners forwards and backwards, turned by every whole angle and
// moved far out. Every import of a drawing gives one plan, the layout takes
// every room of it, no room lies on a room it holds, and the take-off
// covers the area the drawing encloses: worked out here apart from the
// import, with Boost.Geometry, from the outlines as drawn (each room less
// the union of the outlines that lie in it).
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "../dxfimport/dxfdrawingtext.h"
#include "ceiling/framedroom.h"
#include "document/documentresults.h"
#include "document/quantoradoc.h"
#include "dxfimport/dxfimportprompt.h"
#include "dxfmetreprompt.h"
#include "geometry/boostgeometry.h"
#include "platform/uiseam.h"
#include "view/dxfroomimport.h"
#include "view/editadapter.h"
#include "view/editcontroller.h"

namespace {

using namespace dxftest;
namespace bg = boost::geometry;

// Layer ROOMS, in metres.
using Prompt = CDxfMetrePrompt;

// A corner of an outline, m, and the bulge of the wall from it to the next.
struct Corner {
  double x, y;
  double bulge = 0;
};
using Outline = std::vector<Corner>;

Outline Box(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A round column: two corners, each wall half a circle.
Outline Round(double cx, double cy, double r) { return {{cx - r, cy, 1}, {cx + r, cy, 1}}; }

// The same outline drawn from corner `start`, backwards when `reversed`.
Outline Drawn(const Outline& o, bool reversed, size_t start) {
  const size_t n = o.size();
  Outline out = o;
  if (reversed) {
    // The wall from corner n-1-i back to n-2-i is the wall n-2-i drawn the
    // other way round.
    for (size_t i = 0; i < n; ++i)
      out[i] = {o[n - 1 - i].x, o[n - 1 - i].y, -o[(2 * n - 2 - i) % n].bulge};
  }
  std::rotate(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(start % n), out.end());
  return out;
}

// Where a drawing is imported: turned by `degrees` about kPivot, then moved
// by (dx, dy) m. Within the plan's reach, or beyond it, where the import
// moves the layer back by whole metres.
struct Place {
  int degrees;
  double dx, dy;
};
constexpr double kPivot[2] = {3.3, 2.7};
constexpr Place kNear{0, 1234.5678, -876.54321};
constexpr Place kFar{0, 123456.789, 98765.4321};

Outline Turned(const Outline& o, const Place& place) {
  const double a = place.degrees * std::numbers::pi / 180;
  const double c = place.degrees == 0 ? 1 : std::cos(a);
  const double s = place.degrees == 0 ? 0 : std::sin(a);
  Outline out;
  for (const Corner& k : o) {
    const double x = k.x - kPivot[0], y = k.y - kPivot[1];
    out.push_back(
        {kPivot[0] + c * x - s * y + place.dx, kPivot[1] + s * x + c * y + place.dy, k.bulge});
  }
  return out;
}

// ---- the oracle -----------------------------------------------------------

using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BMulti = bg::model::multi_polygon<BPolygon>;

// The outline in mm, each arc in pieces of a tenth of a degree.
BPolygon PolygonOf(const Outline& o) {
  BPolygon p;
  for (size_t i = 0; i < o.size(); ++i) {
    const Corner& from = o[i];
    const Corner& to = o[(i + 1) % o.size()];
    const double x1 = from.x * 1000, y1 = from.y * 1000;
    p.outer().emplace_back(x1, y1);
    if (from.bulge == 0) continue;
    // The arc's sweep is four times the bulge's arc tangent; its centre lies
    // on the chord's perpendicular bisector, left of the chord for a sweep
    // under half a turn counter-clockwise.
    const double x2 = to.x * 1000, y2 = to.y * 1000;
    const double sweep = 4 * std::atan(from.bulge);
    const double half = std::hypot(x2 - x1, y2 - y1) / 2;
    const double radius = half / std::sin(std::abs(sweep) / 2);
    const double toCentre = half / std::tan(sweep / 2);
    const double ux = (x2 - x1) / (2 * half), uy = (y2 - y1) / (2 * half);
    const double cx = (x1 + x2) / 2 - uy * toCentre, cy = (y1 + y2) / 2 + ux * toCentre;
    const double start = std::atan2(y1 - cy, x1 - cx);
    const int pieces = static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 1800)));
    for (int k = 1; k < pieces; ++k) {
      const double angle = start + sweep * k / pieces;
      p.outer().emplace_back(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
  }
  bg::correct(p);
  return p;
}

BPolygon PolygonOf(const CPolyShape& shape) {
  BPolygon p;
  for (const auto& c : shape.GetPointList()) p.outer().emplace_back(c->x, c->y);
  bg::correct(p);
  return p;
}

double Perimeter(const BPolygon& p) { return bg::perimeter(p); }

// ---- the table ------------------------------------------------------------

// A room of the plan: the outline it is, and the columns it gets, each the
// union of the outlines listed for it.
struct Room {
  int outline;
  std::vector<std::vector<int>> columns;
};

struct Row {
  const char* name;
  std::vector<Outline> outlines;
  // What the outlines become; every outline named nowhere is left out (and
  // counted in the import's message).
  std::vector<Room> plan;
  // Turned and moved too, not only as drawn: rows with a corner a fraction
  // of a millimetre off a wall are imported as drawn, where the import's
  // rounding to whole millimetres keeps it within 1 mm of the wall; turned,
  // the rounding of both may put it up to 2.4 mm off, beyond the reach
  // within which it counts as on the wall.
  bool turns = true;
  // The plan is the drawn outlines' corners, room by room, as today's
  // import gives them: no column touches anything (as drawn, at the origin).
  bool exact = false;
  // The layout may not trace every panel cell at some turns: a column lying
  // along a slanted wall of its room, or meeting it at its inner corner,
  // defeats its cell tracing however the column came in (typed by hand
  // too). The import's part, the plan and the area, is checked all the same.
  bool traceMayFail = false;
};

// A row is named by its drawing in the test's output.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

int LeftOut(const Row& row) {
  int in = 0;
  for (const Room& room : row.plan) {
    ++in;
    for (const auto& column : room.columns) in += static_cast<int>(column.size());
  }
  return static_cast<int>(row.outlines.size()) - in;
}

// What the outlines of `row` enclose: each room's area less that of the
// union of its columns' outlines, m². Worked out where they are drawn: turned
// or moved, they enclose as much, and the union of outlines that share a
// wall, which turning leaves a hair apart or across, is sure only there.
double OracleArea(const Row& row, QStringList* faults) {
  double area = 0;
  for (const Room& room : row.plan) {
    area += bg::area(PolygonOf(row.outlines[room.outline]));
    BMulti columns;
    for (const auto& column : room.columns) {
      BMulti one;
      for (int k : column) {
        BMulti joined;
        bg::union_(one, PolygonOf(row.outlines[k]), joined);
        one = joined;
      }
      // The table joins only outlines whose union is one outline without
      // holes.
      if (one.size() != 1 || !one.front().inners().empty())
        *faults << "the table joins outlines whose union is no one outline";
      BMulti all;
      bg::union_(columns, one, all);
      columns = all;
    }
    area -= bg::area(columns);
  }
  return area / 1e6;
}

// How far the rounding of the corners to whole millimetres moves the area,
// m²: 1.5 mm along every wall.
double Tolerance(const Row& row) {
  double perimeter = 0;
  for (const Outline& o : row.outlines) perimeter += Perimeter(PolygonOf(o));
  return perimeter * 1.5 / 1e6;
}

const Outline kA = Box(0, 0, 10, 8);

// C a given distance outside the walls of column B (2-6 m) in the corner or
// at the wall it was drawn on, meant inside it.
Row Outside(const char* name, double mm, bool corner) {
  const double d = mm / 1000;
  return {name,
          {kA, Box(2, 2, 6, 6), corner ? Box(2 - d, 2 - d, 3, 3) : Box(2 - d, 3, 3, 4)},
          {{0, {{1}}}},
          false};
}

std::vector<Row> Rows() {
  const Outline b = Box(2, 2, 6, 6);
  return {
      // Columns against the room's walls.
      {"B against A's wall", {kA, Box(0, 3, 1, 4)}, {{0, {{1}}}}},
      {"B in A's corner", {kA, Box(0, 0, 1, 1)}, {{0, {{1}}}}},
      {"columns on each wall",
       {kA, Box(0, 3, 1, 4), Box(9, 2, 10, 3.5), Box(4, 7, 5.5, 8), Box(6, 0, 7, 0.6)},
       {{0, {{1}, {2}, {3}, {4}}}}},
      {"columns in every corner",
       {kA, Box(0, 0, 1, 1), Box(9, 0, 10, 2), Box(8.5, 7, 10, 8), Box(0, 6.5, 2, 8)},
       {{0, {{1}, {2}, {3}, {4}}}}},
      {"a column from wall to wall", {kA, Box(4, 0, 5, 8), Box(7, 3, 8, 4)}, {{0, {{1}, {2}}}}},
      {"a round column 4 m across against A's wall", {kA, Round(2, 4, 2)}, {{0, {{1}}}}},
      {"a round column in A's corner", {kA, Round(2, 2, 2)}, {{0, {{1}}}}},
      {"an L-shaped column in A's corner",
       {kA, {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}},
       {{0, {{1}}}},
       true,
       false,
       true},
      {"a column in the inner corner of an L-shaped room",
       {{{0, 0}, {10, 0}, {10, 5}, {6, 5}, {6, 8}, {0, 8}}, Box(5, 4, 6, 5)},
       {{0, {{1}}}},
       true,
       false,
       true},
      {"a column on a slanted wall",
       {{{0, 0}, {10, 0}, {10, 5}, {7, 8}, {0, 8}}, {{9, 6}, {8, 7}, {7, 6}, {8, 5}}},
       {{0, {{1}}}}},
      {"a slanted column with a corner on A's wall",
       {kA, {{0, 4}, {1, 3}, {2, 4}, {1, 5}}},
       {{0, {{1}}}}},
      // Columns that touch, overlap or cross one another are one column,
      // their union; where that is no one outline the largest stays (of two
      // alike the lowest) and the others are left out.
      {"B and C sharing a wall", {kA, Box(2, 2, 4, 4), Box(4, 2, 6, 4)}, {{0, {{1, 2}}}}},
      {"B and C touching at a corner", {kA, Box(2, 2, 4, 4), Box(4, 4, 6, 6)}, {{0, {{1}}}}},
      {"C across B's wall", {kA, b, Box(5, 3, 7, 4)}, {{0, {{1, 2}}}}},
      {"C against B's wall from outside", {kA, b, Box(6, 3, 8, 4)}, {{0, {{1, 2}}}}},
      {"C against B's corner from outside", {kA, b, Box(6, 6, 8, 7)}, {{0, {{1}}}}},
      {"C across column B, D inside C",
       {kA, Box(1, 1, 4, 4), Box(3, 3, 7, 7), Box(5, 5, 6, 6)},
       {{0, {{1, 2}}}}},
      // C, meeting B at a corner only, is left out: D, inside C but in no
      // column, is a column of A.
      {"C left out at B's corner, D inside C",
       {kA, Box(1, 1, 4, 4), Box(4, 4, 6.5, 6.5), Box(5, 5, 6, 6)},
       {{0, {{1}, {3}}}}},
      // Outlines inside a column, at any depth, are left out.
      {"C inside B inside A", {kA, b, Box(3, 3, 4, 4)}, {{0, {{1}}}}, true, true},
      {"C against B's wall from inside", {kA, b, Box(2, 3, 3, 4)}, {{0, {{1}}}}},
      {"C in B's corner", {kA, b, Box(2, 2, 3, 3)}, {{0, {{1}}}}},
      Outside("C 0.0001 mm outside B's corner", 0.0001, true),
      Outside("C 0.1 mm outside B's corner", 0.1, true),
      Outside("C 0.5 mm outside B's wall", 0.5, false),
      Outside("C 1 mm outside B's corner", 1, true),
      // An outline drawn twice comes in once.
      {"A drawn twice", {kA, Drawn(kA, true, 2), Box(2, 2, 3, 3)}, {{0, {{2}}}}},
      {"B drawn twice", {kA, Box(2, 2, 3, 3), Drawn(Box(2, 2, 3, 3), true, 1)}, {{0, {{1}}}}},
      // An outline across a room's wall is a room of its own, holding what
      // lies in it alone.
      {"C across A's wall, D inside C",
       {kA, Box(8, 2, 12, 6), Box(10.5, 3, 11.5, 4)},
       {{0, {}}, {1, {{2}}}}},
      {"columns touching nothing",
       {kA, Box(2, 2, 4, 4), Box(6, 5, 8, 7), Box(7, 1, 8, 2)},
       {{0, {{1}, {2}, {3}}}},
       true,
       true},
  };
}

// ---- the import -----------------------------------------------------------

using Corners = std::vector<std::pair<float, float>>;  // sorted, mm

Corners CornersOf(const CPolyShape& shape) {
  Corners out;
  for (const auto& c : shape.GetPointList()) out.emplace_back(c->x, c->y);
  std::sort(out.begin(), out.end());
  return out;
}

Corners CornersOf(const Outline& o) {
  Corners out;
  for (const Corner& c : o)
    out.emplace_back(static_cast<float>(c.x * 1000), static_cast<float>(c.y * 1000));
  std::sort(out.begin(), out.end());
  return out;
}

// Rooms with their columns, whatever the order of either.
using Plan = std::vector<std::pair<Corners, std::vector<Corners>>>;

Plan PlanOf(CQuantoraDoc& doc) {
  Plan plan;
  for (const auto& system : doc.GetActiveSpace()->GetGridSystems()) {
    plan.emplace_back(CornersOf(system->GetRoofShape()), std::vector<Corners>());
    for (const auto& column : system->GetColumns().GetList())
      plan.back().second.push_back(CornersOf(*column));
    std::sort(plan.back().second.begin(), plan.back().second.end());
  }
  std::sort(plan.begin(), plan.end());
  return plan;
}

// One import of a drawing.
struct Import {
  Plan plan;
  std::vector<int> columns;  // of each room, sorted
  int leftOut = 0;           // as the message counts them
  double area = 0;           // the take-off's, m²
  QStringList faults;        // what is wrong beyond the figures
};

// The outlines the import's message says it left out.
int LeftOutSaid(const QString& told) {
  static const QRegularExpression said(R"((\d+) outline\(s\) of the layer[^\n]*left out)");
  int count = 0;
  for (auto it = said.globalMatch(told); it.hasNext();) count += it.next().captured(1).toInt();
  return count;
}

Import Imported(const std::vector<Outline>& outlines, Files& files) {
  Pairs entities;
  for (const Outline& o : outlines) {
    std::vector<Vertex> vertices;
    for (const Corner& c : o) {
      Vertex v{c.x, c.y};
      if (c.bulge != 0) v.after = {{42, Num(c.bulge)}};
      vertices.push_back(v);
    }
    entities = Join({entities, LwPolyline("ROOMS", vertices)});
  }
  Prompt prompt;
  prompt.file = files.write(Text(Drawing({"ROOMS"}, entities)));
  CRecordingUserInterface ui;
  SetUserInterface(&ui);
  CQuantoraDoc doc;
  doc.GetSettings().SetAutoDimension(0);
  CSilentEditAdapter adapter;
  CEditController controller(doc, adapter);
  Import out;
  if (!CDxfRoomImport::Run(controller, prompt, 1)) out.faults << "the import brought nothing";
  QStringList told;
  for (const auto& message : ui.messages) told << message.text;
  out.leftOut = LeftOutSaid(told.join('\n'));
  out.plan = PlanOf(doc);
  // Every room as the layout takes it, with 600 x 600 panels.
  std::vector<BPolygon> rooms;
  for (const auto& system : doc.GetActiveSpace()->GetGridSystems()) {
    out.columns.push_back(static_cast<int>(system->GetColumns().GetList().GetCount()));
    rooms.push_back(PolygonOf(system->GetRoofShape()));
    {
      const CFramedRoom framed(system->GetRoofShape(), system->GetColumns());
      if (!framed.Columns().AreValid(framed.Room()))
        out.faults << "the layout refuses a room: " + framed.Columns().DescribeFault(framed.Room());
    }
    system->GetMainRunner().SetLength(3600.0);
    system->GetShortCrossTee().SetLength(600.0);
    system->GetSettings().SetLayout(4, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
    system->GetPanels().SetWidth(600.0);
    system->GetPanels().SetLength(600.0);
    doc.SetActiveGridSystem(system.get());
    const QStringList said = doc.RecalculateActiveGridSystem(1).Texts();
    if (!said.isEmpty()) out.faults << "the layout says: " + said.join(' ');
  }
  std::sort(out.columns.begin(), out.columns.end());
  doc.SetGlobalResults(1);
  doc.SetRecalculation(1);
  CDocumentResults::UpdateResults(doc);
  out.area = doc.GetResults().GetTotalArea() / 1e6;
  // No room lies on a room that holds it (give or take the rounding).
  for (size_t i = 0; i < rooms.size(); ++i)
    for (size_t j = 0; j < rooms.size(); ++j) {
      if (i == j) continue;
      BMulti common;
      bg::intersection(rooms[i], rooms[j], common);
      if (bg::area(common) >= bg::area(rooms[j]) - 1.5 * Perimeter(rooms[j]))
        out.faults << "a room lies on a room that holds it";
    }
  SetUserInterface(nullptr);
  return out;
}

// ---- orders and places ----------------------------------------------------

// Every order of up to 5 outlines (120), else the drawn one, its reverse
// and 40 shuffles of a fixed seed.
std::vector<std::vector<size_t>> Orders(size_t n) {
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::vector<std::vector<size_t>> out;
  if (n <= 5) {
    do out.push_back(order);
    while (std::next_permutation(order.begin(), order.end()));
    return out;
  }
  out.push_back(order);
  out.emplace_back(order.rbegin(), order.rend());
  std::mt19937 random(108);
  for (int k = 0; k < 40; ++k) {
    std::shuffle(order.begin(), order.end(), random);
    out.push_back(order);
  }
  return out;
}

// Where each drawing is imported in every order: as drawn, and turned by a
// few angles, moved within the plan's reach or beyond it. Every whole angle
// from 0 to 89 degrees is tried in two orders (the drawn one, forwards, and
// its reverse with every outline backwards), moved within the reach at odd
// angles and beyond it at even ones. That keeps a row of five outlines at
// 660 imports, a row of three at 204.
std::vector<Place> EveryOrderAt(const Row& row) {
  if (!row.turns) return {{0, 0, 0}};
  return {{0, 0, 0}, {17, kFar.dx, kFar.dy}, {30, kNear.dx, kNear.dy}, {45, kFar.dx, kFar.dy}};
}

class DxfNestingOrders : public testing::TestWithParam<Row> {};

TEST_P(DxfNestingOrders, OnePlanTheLayoutTakesAndTheAreaDrawn) {
  const Row& row = GetParam();
  const double tolerance = Tolerance(row);
  std::vector<int> columns;
  for (const Room& room : row.plan) columns.push_back(static_cast<int>(room.columns.size()));
  std::sort(columns.begin(), columns.end());
  const int leftOut = LeftOut(row);
  QStringList oracleFaults;
  const double area = OracleArea(row, &oracleFaults);
  // What went wrong, how often, and where first.
  std::map<std::string, std::pair<int, std::string>> wrong;
  int imports = 0;
  Files files;
  // Each outline of order number `variant` is drawn from one corner or
  // another, forwards or backwards: mixed by the number, or all `backwards`.
  const auto check = [&](const Place& place, const std::vector<size_t>& order, size_t variant,
                         std::optional<bool> backwards, const Plan* first) {
    std::vector<Outline> drawn;
    for (size_t k = 0; k < order.size(); ++k) {
      const bool reversed = backwards ? *backwards : ((variant >> k) ^ (variant >> 3) ^ k) & 1;
      drawn.push_back(Turned(Drawn(row.outlines[order[k]], reversed, variant + k), place));
    }
    const Import got = Imported(drawn, files);
    ++imports;
    QStringList faults = got.faults;
    faults.removeDuplicates();
    if (row.traceMayFail)
      faults.removeAll(
          "the layout says: Not every panel cell of the room could be traced. The panel count of "
          "this ceiling system is incomplete.");
    if (got.columns != columns) {
      QStringList rooms;
      for (int c : got.columns) rooms << QString::number(c);
      faults << QString("plan: %1 room(s) with %2 column(s)")
                    .arg(got.columns.size())
                    .arg(rooms.join('/'));
    }
    if (got.leftOut != leftOut)
      faults << QString("left out: %1 for %2").arg(got.leftOut).arg(leftOut);
    faults << oracleFaults;
    if (!(std::abs(got.area - area) <= tolerance))
      faults << QString("area: %1 m² for %2").arg(got.area, 0, 'f', 3).arg(area, 0, 'f', 3);
    if (first && got.plan != *first) faults << "another plan than the first order's";
    if (row.exact && place.degrees == 0 && place.dx == 0) {
      Plan expected;
      for (const Room& room : row.plan) {
        expected.emplace_back(CornersOf(row.outlines[room.outline]), std::vector<Corners>());
        for (const auto& column : room.columns)
          expected.back().second.push_back(CornersOf(row.outlines[column.front()]));
        std::sort(expected.back().second.begin(), expected.back().second.end());
      }
      std::sort(expected.begin(), expected.end());
      if (got.plan != expected) faults << "not the drawn corners";
    }
    // Counted by what went wrong (the text before a colon), told with the
    // first import it went wrong in.
    for (const QString& fault : faults) {
      auto& [count, example] = wrong[fault.section(':', 0, 0).toStdString()];
      if (count++ == 0) {
        std::string o;
        for (size_t i : order) o += std::to_string(i);
        example = fault.toStdString() + " (" + std::to_string(place.degrees) + "°" +
                  (place.dx == 0 ? "" : " moved") + ", order " + o + ", variant " +
                  std::to_string(variant) + ")";
      }
    }
    return got.plan;
  };
  for (const Place& place : EveryOrderAt(row)) {
    const auto orders = Orders(row.outlines.size());
    Plan first;
    for (size_t k = 0; k < orders.size(); ++k) {
      const Plan plan = check(place, orders[k], k, std::nullopt, k == 0 ? nullptr : &first);
      if (k == 0) first = plan;
    }
  }
  if (row.turns) {
    const auto orders = Orders(row.outlines.size());
    for (int degrees = 0; degrees < 90; ++degrees) {
      const Place place =
          degrees % 2 ? Place{degrees, kNear.dx, kNear.dy} : Place{degrees, kFar.dx, kFar.dy};
      const Plan first = check(place, orders.front(), 0, false, nullptr);
      check(place, orders.back(), 1, true, &first);
    }
  }
  std::string report;
  for (const auto& [fault, seen] : wrong)
    report += "\n  " + fault + " in " + std::to_string(seen.first) + " of " +
              std::to_string(imports) + " imports; first: " + seen.second;
  EXPECT_TRUE(wrong.empty()) << row.name << ":" << report;
}

INSTANTIATE_TEST_SUITE_P(Drawings, DxfNestingOrders, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

}  // namespace
