// The layout tries each grid line against the columns near it and each piece
// of line against the pieces near it: what it finds that way must be what a
// try of every one against every other finds, bit for bit and in the same
// order, for columns touching each other, standing on grid lines and walls,
// slanted, and for crossings a float step from the ends of the pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ceiling/cells.h"
#include "ceiling/columnindex.h"
#include "ceiling/columns.h"
#include "ceiling/gridcrossings.h"
#include "ceiling/gridnet.h"
#include "ceiling/gridsettings.h"
#include "geometry/boxtree.h"
#include "geometry/geomfunctions.h"
#include "geometry/polyshape.h"
#include "geometry/segmentindex.h"

namespace {

using Segment = CSegmentIndex::Segment;

float Step(float v, int steps) {
  for (; steps > 0; --steps) v = std::nextafter(v, 1e30f);
  for (; steps < 0; ++steps) v = std::nextafter(v, -1e30f);
  return v;
}

std::string Bits(float x, float y) {
  uint32_t a = 0, b = 0;
  std::memcpy(&a, &x, 4);
  std::memcpy(&b, &y, 4);
  return std::to_string(a) + "/" + std::to_string(b);
}

// Points a grid line meets the columns and walls at, or passes by: each
// position, a float step or two either side, and half a millimetre and a
// millimetre off.
float Near(std::mt19937& random, float v) {
  static const int kSteps[] = {0, 0, 1, -1, 2, -2};
  static const float kOff[] = {0.5f, -0.5f, 1.0f, -1.0f, 1.01f, -1.01f};
  std::uniform_int_distribution<int> pick(0, 11);
  const int k = pick(random);
  return k < 6 ? Step(v, kSteps[k]) : v + kOff[k - 6];
}

// Kinds of sets of pieces of lines; a piece of one set is tried against
// every piece of the other.
enum class Kind { Grid, Slanted, Far };

struct Sets {
  std::vector<Segment> a;
  std::vector<Segment> b;
};

// Pieces of horizontal lines (a) and vertical ones (b) every `pitch`, cut
// at places that come to a float step of the other lines; or the same
// turned by whole degrees; or far from the origin.
Sets MakeSets(Kind kind, unsigned seed) {
  std::mt19937 random(seed);
  const float origin = kind == Kind::Far ? 3.0e6f : 0.0f;
  const float pitch = 600.0f;
  const int lines = 12;
  std::uniform_int_distribution<int> cut(1, lines - 1);
  std::uniform_int_distribution<int> degrees(1, 89);
  const double angle = kind == Kind::Slanted ? degrees(random) * 3.14159265358979 / 180.0 : 0.0;
  const double c = std::cos(angle), s = std::sin(angle);
  auto place = [&](float u, float v) {
    if (kind != Kind::Slanted) return CFPoint(origin + u, origin + v);
    return CFPoint(u * c - v * s, u * s + v * c);
  };
  Sets sets;
  for (int family = 0; family < 2; ++family) {
    for (int i = 0; i < lines; ++i) {
      const float across = i * pitch + (i % 3 == 0 ? Near(random, 0.0f) : 0.0f);
      // Cut points at the other family's lines, near them or between.
      std::vector<float> cuts = {0.0f};
      for (int k = 0; k < 3; ++k) {
        const float at = static_cast<float>(cut(random)) * pitch;
        cuts.push_back(k == 0 ? at : Near(random, at));
      }
      cuts.push_back(lines * pitch);
      std::sort(cuts.begin(), cuts.end());
      for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        const CFPoint p = family == 0 ? place(cuts[k], across) : place(across, cuts[k]);
        const CFPoint q = family == 0 ? place(cuts[k + 1], across) : place(across, cuts[k + 1]);
        (family == 0 ? sets.a : sets.b).push_back({p, q});
      }
    }
  }
  // A piece lying along another, one of a point, and one crossing all.
  sets.b.push_back({sets.a[2].start, sets.a[2].end});
  sets.b.push_back({sets.a[3].start, sets.a[3].start});
  sets.b.push_back({place(-10.0f, -10.0f), place(lines * pitch + 10.0f, lines * pitch + 7.0f)});
  return sets;
}

// Whether the layout makes anything of the two pieces: a crossing inside
// both (the net and the cuts), or any parameter within both (which the
// outline crossings take).
bool Meets(const CFPoint& a1, const CFPoint& a2, const CFPoint& b1, const CFPoint& b2) {
  double u = -1.0, v = -1.0;
  const int k = IntersectSegments(a1, a2, b1, b2, &u, &v);
  return k != 0 || (u >= 0.0 && u <= 1.0 && v >= 0.0 && v <= 1.0);
}

TEST(SegmentIndex, FindsEveryPieceThatMeetsAnother) {
  for (Kind kind : {Kind::Grid, Kind::Slanted, Kind::Far}) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
      const Sets sets = MakeSets(kind, seed);
      CSegmentIndex index;
      index.Assign(sets.b);
      std::vector<size_t> found;
      for (const Segment& a : sets.a) {
        index.Find(a.start, a.end, found);
        ASSERT_TRUE(std::is_sorted(found.begin(), found.end()));
        ASSERT_TRUE(std::adjacent_find(found.begin(), found.end()) == found.end());
        for (size_t j = 0; j < sets.b.size(); ++j) {
          const Segment& b = sets.b[j];
          if (!Meets(a.start, a.end, b.start, b.end) && !Meets(b.start, b.end, a.start, a.end))
            continue;
          EXPECT_TRUE(std::binary_search(found.begin(), found.end(), j))
              << "kind " << static_cast<int>(kind) << " seed " << seed << ": piece "
              << Bits(a.start.x, a.start.y) << " - " << Bits(a.end.x, a.end.y) << " misses " << j;
        }
      }
    }
  }
}

TEST(BoxTree, FindsTheBoxesMeetingOneEdgesAndNotNumbersIncluded) {
  const double nan = std::nan("");
  const std::vector<CBoxTree::Box> boxes = {{0, 0, 1, 1}, {1, 0, 2, 1},   {2, 2, 3, 3},
                                            {5, 5, 5, 5}, {nan, 0, 1, 1}, {0, 0, 10, 10}};
  CBoxTree index;
  index.Assign(boxes);
  struct Case {
    CBoxTree::Box asked;
    std::vector<size_t> found;
  };
  const Case cases[] = {
      {{1, 1, 1, 1}, {0, 1, 4, 5}},  // a corner two boxes share
      {{2, 1, 2, 2}, {1, 2, 4, 5}},  // an edge to a corner
      {{5, 5, 5, 5}, {3, 4, 5}},     // a box of a point
      {{11, 11, 12, 12}, {4}},       // nothing but the box not a number
      {{nan, 0, 0, 0}, {0, 1, 2, 3, 4, 5}},
  };
  std::vector<size_t> found;
  for (const Case& c : cases) {
    index.Find(c.asked, found);
    EXPECT_EQ(found, c.found) << c.asked.x0 << " " << c.asked.y0;
  }
}

// The room, and columns of every kind: a grid of squares of random sides,
// some touching their neighbours' walls or corners, some on the room's
// walls, some on the grid lines, some turned.
struct Hall {
  CPolyShape room;
  CColumns columns;
};

void AddColumn(CColumns& columns, std::vector<CFPoint> corners) {
  CColumn* column = columns.AddColumn(0);
  for (const CFPoint& c : corners)
    column->InsertAfter(column->GetPointList().end(), CFPoint(c.x, c.y));
  columns.SetSelected(nullptr);
}

void MakeHall(Hall& hall, unsigned seed, float origin) {
  std::mt19937 random(seed);
  const float w = 9600.0f, h = 7200.0f;
  for (const CFPoint& c : {CFPoint(origin, origin), CFPoint(origin + w, origin),
                           CFPoint(origin + w, origin + h), CFPoint(origin, origin + h)})
    hall.room.InsertAfter(hall.room.GetPointList().end(), c);
  std::uniform_int_distribution<int> kind(0, 5);
  std::uniform_real_distribution<float> side(100.0f, 700.0f);
  for (float y = 0.0f; y + 1200.0f <= h; y += 1200.0f) {
    for (float x = 0.0f; x + 1200.0f <= w; x += 1200.0f) {
      const float s = std::round(side(random));
      float x0 = origin + x + 300.0f, y0 = origin + y + 300.0f;
      switch (kind(random)) {
        case 0:  // on the grid lines every 600 mm
          x0 = origin + x + 600.0f;
          y0 = origin + y + 600.0f;
          break;
        case 1:  // on a wall of the room
          if (x == 0.0f) x0 = origin;
          if (y == 0.0f) y0 = origin;
          break;
        case 2: {  // two touching along a wall, one more at a corner
          AddColumn(hall.columns, {{x0, y0}, {x0 + 300, y0}, {x0 + 300, y0 + 300}, {x0, y0 + 300}});
          AddColumn(hall.columns,
                    {{x0 + 300, y0}, {x0 + 600, y0}, {x0 + 600, y0 + 300}, {x0 + 300, y0 + 300}});
          AddColumn(hall.columns, {{x0 + 600, y0 + 300},
                                   {x0 + 800, y0 + 300},
                                   {x0 + 800, y0 + 500},
                                   {x0 + 600, y0 + 500}});
          continue;
        }
        case 3: {  // turned
          const float cx = x0 + 300.0f, cy = y0 + 300.0f, r = s / 2.0f;
          AddColumn(hall.columns,
                    {{cx, cy - r}, {cx + r * 0.8f, cy}, {cx, cy + r}, {cx - r * 0.7f, cy}});
          continue;
        }
        default:
          break;
      }
      AddColumn(hall.columns, {{x0, y0}, {x0 + s, y0}, {x0 + s, y0 + s}, {x0, y0 + s}});
    }
  }
}

// Lines across the hall: along every column's walls and corners and near
// them, and slanted at whole degrees.
std::vector<Segment> LinesAcross(const Hall& hall, unsigned seed, float origin) {
  std::mt19937 random(seed);
  const float lo = origin - 1.0f, hiX = origin + 9601.0f, hiY = origin + 7201.0f;
  std::vector<Segment> lines;
  for (const auto& column : hall.columns.GetList()) {
    for (const auto& c : column->GetPointList()) {
      const float x = Near(random, c->x), y = Near(random, c->y);
      lines.push_back({CFPoint(lo, y), CFPoint(hiX, y)});
      lines.push_back({CFPoint(x, lo), CFPoint(x, hiY)});
    }
  }
  std::uniform_int_distribution<int> degrees(1, 89);
  std::uniform_real_distribution<float> at(lo, hiX);
  for (int i = 0; i < 60; ++i) {
    const float x = std::round(at(random));
    const float dx = 7200.0f * static_cast<float>(std::tan(degrees(random) * 3.14159265 / 180.0));
    lines.push_back({CFPoint(x, lo), CFPoint(x + dx, hiY)});
  }
  return lines;
}

TEST(ColumnIndex, LinesMeetTheColumnsNearThemAsTheyMeetEveryColumn) {
  for (float origin : {0.0f, -4.0e5f, 2.0e6f}) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
      Hall hall;
      MakeHall(hall, seed, origin);
      const CColumnIndex near(hall.columns);
      std::vector<std::unique_ptr<CDPoint>> plain, culled;
      for (const Segment& line : LinesAcross(hall, seed, origin)) {
        plain.clear();
        culled.clear();
        const int expected = CGridCrossings::GetLineIntersections(hall.room, &hall.columns,
                                                                  line.start, line.end, plain);
        const int result = CGridCrossings::GetLineIntersections(hall.room, &hall.columns, &near,
                                                                line.start, line.end, culled);
        const std::string where =
            "origin " + std::to_string(origin) + " seed " + std::to_string(seed) + " line " +
            Bits(line.start.x, line.start.y) + " - " + Bits(line.end.x, line.end.y);
        ASSERT_EQ(result, expected) << where;
        ASSERT_EQ(culled.size(), plain.size()) << where;
        for (size_t i = 0; i < plain.size(); ++i)
          ASSERT_EQ(Bits(culled[i]->x, culled[i]->y), Bits(plain[i]->x, plain[i]->y)) << where;
      }
    }
  }
}

// The net a plain try of every piece against every other makes: the
// positions of its nodes in the order of the list.
std::vector<std::string> PlainNet(const CGridSettings::LineList& a,
                                  const CGridSettings::LineList& b, int direction) {
  std::vector<std::string> nodes;
  for (const auto& s : a) {
    const CDPoint sStart = s->GetStart(), sEnd = s->GetEnd();
    nodes.push_back(Bits(sStart.x, sStart.y));
    for (const auto& t : b) {
      const CDPoint tStart = t->GetStart(), tEnd = t->GetEnd();
      double u = -1.0, v = -1.0;
      const int k = direction == 1 ? IntersectSegments(sStart, sEnd, tStart, tEnd, &u, &v)
                                   : IntersectSegments(tStart, tEnd, sStart, sEnd, &u, &v);
      if (k != 1 || u < 0.0 || u > 1.0 || v < 0.0 || v > 1.0) continue;
      const CDPoint& from = direction == 1 ? tStart : sStart;
      const CDPoint& to = direction == 1 ? tEnd : sEnd;
      const float f = static_cast<float>(u);
      nodes.push_back(Bits((to.x - from.x) * f + from.x, (to.y - from.y) * f + from.y));
    }
    nodes.push_back(Bits(sEnd.x, sEnd.y));
  }
  std::reverse(nodes.begin(), nodes.end());
  return nodes;
}

TEST(BuildNet, NodesAreThoseOfEveryPieceTriedAgainstEveryOther) {
  for (Kind kind : {Kind::Grid, Kind::Slanted, Kind::Far}) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      const Sets sets = MakeSets(kind, seed);
      CGridSettings::LineList a, b;
      for (const Segment& s : sets.a)
        a.AddTail(std::make_unique<CCeils>(CDPoint(s.start), CDPoint(s.end), 0, 0));
      for (const Segment& s : sets.b)
        b.AddTail(std::make_unique<CCeils>(CDPoint(s.start), CDPoint(s.end), 0, 0));
      for (int direction : {1, 2}) {
        CCells cells;
        BuildNet(cells, a, b, 0, direction, 0);
        std::vector<std::string> built;
        for (const auto& node : cells.GetFirstNet())
          built.push_back(Bits(static_cast<float>(node->x), static_cast<float>(node->y)));
        EXPECT_EQ(built, PlainNet(a, b, direction))
            << "kind " << static_cast<int>(kind) << " seed " << seed << " direction " << direction;
      }
    }
  }
}

}  // namespace
