// A room against the same room redrawn within the geometry tolerance: its
// corners moved, given twice or twice within the tolerance, corners put into
// its walls, and the whole moved by whole metres and whole millimetres. The
// two are laid out in full with panel cells and taken off; any difference of
// cells, quantities or money ends the program with both rooms printed. A
// room the frame takes to whole millimetres is, in its frame, the clean room:
// its pieces moved back must be the clean room's too, wherever it lies. A
// room off whole millimetres (eighths, inches, a turned column) is moved,
// far out as well, and compared with its corners as stored there moved back
// to the origin: one take-off, the same pieces. Near the origin, where floats
// are fine, the room is also laid out where it lies in the drawing, without
// the frame a layout moves a room into (or, where the frame takes its
// corners to whole millimetres, the room it takes them to): the frame is not
// seen in a layout, so the two give the same lines, cells and take-off.
// Every layout's take-off must count what the layout made: its hanger row
// its hanger marks, its rows of stock lengths what its lists need
// (takeoffrows.h), its cut-piece rows the exact classes of its cells; and
// the layout's classes of each cell must be the exact ones (paneloracle.h). A room with a column
// whose corner stands a hair off a slanted wall (micrometres, inside or across) is laid out at the
// origin and far out, where the drawing's tolerance is far coarser than its frame's: one verdict on
// the column, one take-off. The input is read as redrawnroom.h describes.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ceiling/gridlayout.h"
#include "ceiling/layoutframe.h"
#include "fuzzsupport.h"
#include "geometry/straightwalls.h"
#include "geometry/tolerance.h"
#include "redrawnroom.h"
#include "tests/results/paneloracle.h"
#include "tests/results/roomlayout.h"

namespace {

using namespace redrawnroom;

constexpr double kLimit = CGridLayout::kMaxCoordinate;
// Walls, the coordinates of neighbouring corners and the bends of the clean
// room are this far apart or exactly together (mm): well past the
// tolerance anywhere in the drawing, where it grows to 2 mm.
constexpr double kMinFeature = 20.0;
// How far the column stands from every wall (mm).
constexpr double kColumnMargin = 100.0;
// Rooms whose corners all lie within this of the origin (mm), in the drawing
// and in their frame, are laid out in the drawing too: here the floats are
// finer than the tolerance, and the allowances are the same everywhere.
constexpr double kNear = 16384.0;
// How far a room near the origin may be moved in the drawing and stay
// where the allowances are those of the origin (mm).
constexpr double kProbe = 2000.0;
// The whole metres the room is moved by in the drawing, along x and along
// y, to tell a knife edge. A count that turns on the drawing's floats turns
// at some places and not at others, and a move within one power of two of
// the coordinates keeps their floats' spacing and often the count: a room on
// 800 x 800 at 30 degrees, 16 km out, gets 36 long tees wherever it is moved
// by up to four metres, and 36 to 39 once moved five to eight metres toward
// the origin. Its frame gives 37 everywhere.
constexpr int kProbeMetres[] = {-8, -4, -2, -1, 0, 1, 2, 4, 8};
// How far the ends of a piece laid out in the frame and in the drawing may
// differ (mm): a micrometre, or eight float steps where the room reaches.
// The lines and their crossings with slanted walls are worked out in floats
// in the one and in the other; ten metres out they differ by a few
// thousandths with the same cells and take-off.
double PieceNoise(double reach) {
  const float f = static_cast<float>(reach);
  const double step =
      static_cast<double>(std::nextafter(f, std::numeric_limits<float>::infinity())) - f;
  return std::max(0.001, 8 * step);
}
// The lattice of rooms that reach the limit of the drawing: their lower left
// corner this far below and left of the origin, their sides ending in twice
// it, so that whole metres take their walls onto the limit either way.
constexpr double kLimitRest = 152.0;
static_assert(kLimitRest == CGridLayout::kMaxCoordinate - 1000.0 * 2097);

struct Room {
  Corners walls;
  Corners column;
  // Whether the column is a hair column (see HairColumn).
  bool hair = false;
};

// Where a room with a hair column is laid out besides the move of its
// input (whole millimetres, kept within the drawing): out where floats
// step by an eighth or a sixteenth of a millimetre.
constexpr std::pair<long long, long long> kHairPlaces[] = {
    {1'500'137, 1'200'291}, {-1'900'411, 700'003}, {600'019, -2'000'101}};

double Cross(std::pair<double, double> o, std::pair<double, double> a,
             std::pair<double, double> b) {
  return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
}

// Twice the signed area: negative for a clockwise outline (y up).
double TwiceArea(const Corners& c) {
  double s = 0.0;
  for (size_t i = 0; i < c.size(); ++i) {
    const auto& [x0, y0] = c[i];
    const auto& [x1, y1] = c[(i + 1) % c.size()];
    s += x0 * y1 - x1 * y0;
  }
  return s;
}

double DistanceToSegment(std::pair<double, double> p, std::pair<double, double> a,
                         std::pair<double, double> b) {
  const double dx = b.first - a.first;
  const double dy = b.second - a.second;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.first - a.first) * dx + (p.second - a.second) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.first - (a.first + t * dx), p.second - (a.second + t * dy));
}

double DistanceToLine(std::pair<double, double> p, std::pair<double, double> a,
                      std::pair<double, double> b) {
  return std::fabs(Cross(a, b, p)) / std::hypot(b.first - a.first, b.second - a.second);
}

bool Inside(const Corners& c, std::pair<double, double> p) {
  bool in = false;
  for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
    const auto& [xi, yi] = c[i];
    const auto& [xj, yj] = c[j];
    if ((yi > p.second) != (yj > p.second) &&
        p.first < (xj - xi) * (p.second - yi) / (yj - yi) + xi)
      in = !in;
  }
  return in;
}

// Corners given twice in a row, and corners on the straight line of their
// neighbours, left out.
Corners Plain(Corners c) {
  for (bool changed = true; changed && c.size() >= 3;) {
    changed = false;
    for (size_t i = 0; i < c.size() && c.size() >= 3; ++i) {
      const auto& prev = c[(i + c.size() - 1) % c.size()];
      const auto& next = c[(i + 1) % c.size()];
      if (c[i] == prev || Cross(prev, c[i], next) == 0.0) {
        c.erase(c.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        break;
      }
    }
  }
  return c;
}

// The convex hull, clockwise (y up), without collinear corners.
Corners Hull(Corners points) {
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return {};
  Corners hull(2 * points.size());
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  hull.resize(k - 1);
  std::reverse(hull.begin(), hull.end());
  return hull;
}

// The lattice of the room's corners.
Lattice LatticeOf(const Input& in) { return static_cast<Lattice>(in.lattice % 4); }

// Whether the input asks for a hair column: a room on whole millimetres.
bool WantsHair(const Input& in) {
  return (in.flags & kExtended) && (in.far & kHair) && LatticeOf(in) == kWholeMillimetres;
}

// x and y with a * x + b * y = gcd(a, b) (1 for the steps of a wall).
std::pair<long long, long long> Bezout(long long a, long long b) {
  long long x0 = 1, y0 = 0, x1 = 0, y1 = 1;
  while (b != 0) {
    const long long q = a / b;
    std::tie(a, b) = std::make_pair(b, a - q * b);
    std::tie(x0, x1) = std::make_pair(x1, x0 - q * x1);
    std::tie(y0, y1) = std::make_pair(y1, y0 - q * y1);
  }
  return a < 0 ? std::make_pair(-x0, -y0) : std::make_pair(x0, y0);
}

// The hair column of the input in the room `walls` (whole millimetres): a
// square on whole millimetres, its corner nearest to a slanted wall that
// far off it (inside or across) as whole millimetres let it come to the
// offset asked; every other corner clear of the walls. None when it does
// not fit.
//
// The whole millimetres off a wall from (0, 0) along (p, q) in its least
// whole steps lie p j - q i steps of 1 / |(p, q)| mm off its line: a wall
// whose steps are a metre long has whole millimetres a micrometre apart
// across it. The corner is the one of those a whole number of steps along
// the wall nearest to where it is asked for.
Corners HairColumn(const Input& in, const Corners& walls) {
  std::vector<size_t> slanted;
  for (size_t i = 0; i < walls.size(); ++i) {
    const auto& a = walls[i];
    const auto& b = walls[(i + 1) % walls.size()];
    if (a.first != b.first && a.second != b.second) slanted.push_back(i);
  }
  if (slanted.empty()) return {};
  const size_t k = slanted[in.hairWall % slanted.size()];
  const auto a = walls[k];
  const auto b = walls[(k + 1) % walls.size()];
  const long long dx = std::llround(b.first - a.first);
  const long long dy = std::llround(b.second - a.second);
  const long long g = std::gcd(std::llabs(dx), std::llabs(dy));
  const long long p = dx / g;
  const long long q = dy / g;
  const double step = std::hypot(static_cast<double>(p), static_cast<double>(q));
  // The room's inside lies to the left of its walls where it turns
  // counterclockwise: there p j - q i grows inward.
  const long long inward = TwiceArea(walls) > 0 ? 1 : -1;
  const long long across = std::llround(Signed(in.hairOffset) * kHairReach * step);
  const auto [x, y] = Bezout(p, q);  // p x + q y = 1: (i, j) = (-y, x) lies one step off
  long long i = -y * inward * across;
  long long j = x * inward * across;
  const double along = (0.1 + 0.8 * in.hairAlong / 65535.0) * static_cast<double>(g);
  const long long m = std::llround(along - static_cast<double>(i * p + j * q) / (step * step));
  i += m * p;
  j += m * q;
  const std::pair<double, double> corner(a.first + static_cast<double>(i),
                                         a.second + static_cast<double>(j));
  // The square reaches inward from the corner.
  const double side = 200 + in.hairSide % 801;
  const double sx = static_cast<double>(-q * inward) > 0 ? side : -side;
  const double sy = static_cast<double>(p * inward) > 0 ? side : -side;
  Corners column = {corner,
                    {corner.first + sx, corner.second},
                    {corner.first + sx, corner.second + sy},
                    {corner.first, corner.second + sy}};
  if (TwiceArea(column) < 0) std::reverse(column.begin() + 1, column.end());
  for (size_t w = 0; w < walls.size(); ++w) {
    const auto& u = walls[w];
    const auto& v = walls[(w + 1) % walls.size()];
    for (size_t c = 0; c < column.size(); ++c) {
      if (c == 0 && w == k) continue;
      if (!(DistanceToSegment(column[c], u, v) >= kColumnMargin)) return {};
    }
  }
  for (size_t c = 1; c < column.size(); ++c)
    if (!Inside(walls, column[c])) return {};
  // The corner lies along its wall, away from its ends; no corner of the
  // room comes near the square.
  const double t = static_cast<double>(i * p + j * q) / (step * step * static_cast<double>(g));
  const double wallLength = step * static_cast<double>(g);
  if (!(t * wallLength >= kColumnMargin && (1.0 - t) * wallLength >= kColumnMargin)) return {};
  const double left = std::min(corner.first, corner.first + sx);
  const double right = std::max(corner.first, corner.first + sx);
  const double bottom = std::min(corner.second, corner.second + sy);
  const double top = std::max(corner.second, corner.second + sy);
  for (const auto& w : walls)
    if (w.first > left - kColumnMargin && w.first < right + kColumnMargin &&
        w.second > bottom - kColumnMargin && w.second < top + kColumnMargin)
      return {};
  return column;
}

// A coordinate `v` of whole millimetres taken onto the room's lattice:
// `eighths` of a millimetre more (and, with bit 6 of the input's eighths, as
// many more again as v's whole millimetres modulo 8), or the nearest whole
// inch (eighth of an inch). Equal coordinates stay equal, and none moves by
// more than half an inch.
double OnLattice(const Input& in, double v, int eighths) {
  switch (LatticeOf(in)) {
    case kEighths: {
      int e = eighths;
      if (in.eighths & 0x40) e += static_cast<int>(std::fmod(std::fmod(v, 8.0) + 8.0, 8.0));
      return v + (e % 8) / 8.0;
    }
    case kInches: {
      const double unit = (in.eighths & 0x80) ? 25.4 / 8 : 25.4;
      return std::round(v / unit) * unit;
    }
    default:
      return v;
  }
}

// The clean room of the input, at the origin, or no walls when the input
// gives none worth laying out. Its corners are whole millimetres, or (by the
// input's lattice) eighths or inches, or a column is turned.
Room CleanRoom(const Input& in) {
  const double grain = in.grain % 4 == 1 ? 10.0 : in.grain % 4 == 2 ? 100.0 : 1.0;
  const auto down = [grain](double v) { return std::floor(v / grain) * grain; };
  // A side of 1 to 12 m (14 m with the grid's fields), or one within a
  // metre of 2^13 ... 2^16 mm.
  const int longest = (in.flags & kExtended) && (in.far & kGrid) ? 13001 : 11001;
  const auto side = [longest](uint16_t v, bool across) {
    return across ? (8192 << (v % 4)) + (v / 4) % 2001 - 1000 : 1000 + v % longest;
  };
  double w = down(side(in.w, in.sizes & 1));
  double h = down(side(in.h, in.sizes & 2));
  const Lattice lattice = LatticeOf(in);
  const bool toTheLimit = in.grain % 4 == 3 && lattice == kWholeMillimetres;
  if (toTheLimit) {
    // Sides that end in 304 mm from a corner at (-152, -152): moved as far
    // as whole metres go, the room's walls lie on the limit of the drawing
    // (2,097,152 mm) on the far side and on the near side.
    w = std::floor(w / 1000) * 1000 + 2 * kLimitRest;
    h = std::floor(h / 1000) * 1000 + 2 * kLimitRest;
  }
  const auto param = [&in, &down](int i, double below) {
    return down(in.params[i] % static_cast<int>(below + 1));
  };
  const int start = (in.flags >> 2) & 7;
  Corners c;
  switch (in.shape % 3) {
    case 0: {
      // Clockwise from the lower left corner; each corner cut when both
      // sides of its cut are there.
      const double a[4] = {param(0, w / 2), param(2, w / 2), param(4, w / 2), param(6, w / 2)};
      const double b[4] = {param(1, h / 2), param(3, h / 2), param(5, h / 2), param(7, h / 2)};
      const auto corner = [&](int i, std::pair<double, double> p, std::pair<double, double> first,
                              std::pair<double, double> second) {
        if (a[i] > 0 && b[i] > 0) {
          c.push_back(first);
          c.push_back(second);
        } else {
          c.push_back(p);
        }
      };
      corner(0, {0, 0}, {a[0], 0}, {0, b[0]});
      corner(1, {0, h}, {0, h - b[1]}, {a[1], h});
      corner(2, {w, h}, {w - a[2], h}, {w, h - b[2]});
      corner(3, {w, 0}, {w, b[3]}, {w - a[3], 0});
      break;
    }
    case 1: {
      const double a = std::max(grain, down(300 + in.params[0] % static_cast<int>(w - 599)));
      const double b = std::max(grain, down(300 + in.params[1] % static_cast<int>(h - 599)));
      switch (start % 4) {
        case 0:
          c = {{0, 0}, {0, h}, {w - a, h}, {w - a, h - b}, {w, h - b}, {w, 0}};
          break;
        case 1:
          c = {{0, 0}, {0, h}, {w, h}, {w, b}, {w - a, b}, {w - a, 0}};
          break;
        case 2:
          c = {{a, 0}, {a, b}, {0, b}, {0, h}, {w, h}, {w, 0}};
          break;
        default:
          c = {{0, 0}, {0, h - b}, {a, h - b}, {a, h}, {w, h}, {w, 0}};
          break;
      }
      break;
    }
    default: {
      const int n = 3 + in.params[0] % 5;
      Corners points;
      for (int i = 0; i < n; ++i) points.push_back({param(1 + 2 * i, w), param(2 + 2 * i, h)});
      c = Hull(points);
      break;
    }
  }
  for (auto& [x, y] : c) {
    x = OnLattice(in, x, in.eighths & 7);
    y = OnLattice(in, y, (in.eighths >> 3) & 7);
  }
  c = Plain(c);
  if (c.size() < 3) return {};
  if (TwiceArea(c) > 0) std::reverse(c.begin(), c.end());
  if (std::fabs(TwiceArea(c)) < 2e6) return {};
  for (size_t i = 0; i < c.size(); ++i) {
    const auto& prev = c[(i + c.size() - 1) % c.size()];
    const auto& next = c[(i + 1) % c.size()];
    const double dx = std::fabs(next.first - c[i].first);
    const double dy = std::fabs(next.second - c[i].second);
    if ((dx > 0 && dx < kMinFeature) || (dy > 0 && dy < kMinFeature)) return {};
    if (std::hypot(dx, dy) < kMinFeature) return {};
    if (DistanceToLine(c[i], prev, next) < kMinFeature) return {};
  }
  if (in.flags & 1) std::reverse(c.begin(), c.end());
  std::rotate(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(start % c.size()), c.end());
  Room room;
  room.walls = c;
  if (in.flags & 2) {
    const double side = down(200 + in.columnSide % 1001);
    const double x = down(in.columnX % static_cast<int>(w + 1));
    const double y = down(in.columnY % static_cast<int>(h + 1));
    Corners column = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    if (lattice == kTurnedColumn) {
      // Turned about its centre: corners no lattice holds, stored as floats.
      const double turn = (30 + in.columnSide / 1001 % 60) * std::numbers::pi / 180;
      const double cx = x + side / 2;
      const double cy = y + side / 2;
      for (auto& [px, py] : column) {
        const double ox = px - cx;
        const double oy = py - cy;
        px = cx + ox * std::cos(turn) - oy * std::sin(turn);
        py = cy + ox * std::sin(turn) + oy * std::cos(turn);
      }
    }
    for (auto& [px, py] : column) {
      px = OnLattice(in, px, in.eighths & 7);
      py = OnLattice(in, py, (in.eighths >> 3) & 7);
    }
    double left = column[0].first, right = left, bottom = column[0].second, top = bottom;
    for (const auto& [px, py] : column) {
      left = std::min(left, px);
      right = std::max(right, px);
      bottom = std::min(bottom, py);
      top = std::max(top, py);
    }
    bool fits = true;
    for (const auto& p : column) {
      fits = fits && Inside(c, p);
      for (size_t i = 0; i < c.size(); ++i)
        fits = fits && DistanceToSegment(p, c[i], c[(i + 1) % c.size()]) >= kColumnMargin;
    }
    for (const auto& p : c) {
      fits = fits && !(p.first > left - kColumnMargin && p.first < right + kColumnMargin &&
                       p.second > bottom - kColumnMargin && p.second < top + kColumnMargin);
    }
    if (fits) room.column = column;
  }
  if (WantsHair(in)) {
    if (Corners hair = HairColumn(in, c); !hair.empty()) {
      room.column = std::move(hair);
      room.hair = true;
    }
  }
  if (toTheLimit) {
    for (Corners* corners : {&room.walls, &room.column}) {
      for (auto& [x, y] : *corners) {
        x -= kLimitRest;
        y -= kLimitRest;
      }
    }
  }
  return room;
}

// Whole metres the room may move in one axis and stay within the drawing.
long long Metres(uint8_t mode, uint16_t v, double lo, double hi) {
  const long long low = static_cast<long long>(std::ceil((-kLimit - lo) / 1000.0));
  const long long high = static_cast<long long>(std::floor((kLimit - hi) / 1000.0));
  switch (mode % 4) {
    case 1:
      return std::clamp<long long>(v % 201 - 100, low, high);
    case 2:
      return low + v % (high - low + 1);
    case 3:
      return v % 4 == 1 ? high : v % 4 == 2 ? low : v % 4 == 3 ? high / 2 : 0;
    default:
      return 0;
  }
}

// The whole millimetres the room moves by in one axis, kept within the
// drawing: whole metres (those of the move mode, or with the extension's
// far moves 0, ±200, ±1000 or ±2000 m), and the extension's millimetres.
long long MoveOf(const Input& in, uint16_t v, uint16_t millimetres, double lo, double hi) {
  static constexpr long long kFar[] = {0, 200, -200, 1000, -1000, 2000, -2000};
  const long long metres = (in.far & 1) ? kFar[v % 7] : Metres(in.moveMode, v, lo, hi);
  const long long low = static_cast<long long>(std::ceil(-kLimit - lo));
  const long long high = static_cast<long long>(std::floor(kLimit - hi));
  return std::clamp<long long>(1000 * metres + Millimetres(millimetres), low, high);
}

// (x, y) shortened to at most `length` long.
std::pair<double, double> AtMost(double x, double y, double length) {
  const double l = std::hypot(x, y);
  return l > length ? std::pair<double, double>(x * length / l, y * length / l)
                    : std::pair<double, double>(x, y);
}

// The corner `clean + drift + offset` in floats, kept within `half` of
// `clean + drift`, within twice `half` of `clean` and within the drawing
// (`drift` and `offset` are at most `half` long): a corner within the
// tolerance of its place, and of its place where the other corners are.
std::pair<double, double> Nudged(std::pair<double, double> clean, std::pair<double, double> drift,
                                 std::pair<double, double> offset, double half) {
  const auto fits = [&](float x, float y) {
    return std::hypot(x - (clean.first + drift.first), y - (clean.second + drift.second)) <= half &&
           std::hypot(x - clean.first, y - clean.second) <= 2 * half && std::fabs(x) <= kLimit &&
           std::fabs(y) <= kLimit;
  };
  float x = static_cast<float>(clean.first + drift.first + offset.first);
  float y = static_cast<float>(clean.second + drift.second + offset.second);
  // Clean itself fits: the steps end there at the latest.
  const float cx = static_cast<float>(clean.first + drift.first);
  const float cy = static_cast<float>(clean.second + drift.second);
  const bool centre = fits(cx, cy);
  const float tx = centre ? cx : static_cast<float>(clean.first);
  const float ty = centre ? cy : static_cast<float>(clean.second);
  if (fits(x, y)) return {x, y};
  // The farthest point toward (x, y) from the target that fits, found by
  // halving: stepping float by float takes millions of steps where one
  // coordinate is far out and the other near zero. Where floats step by
  // more than `half` (ten metres out near the origin) no point but the
  // target may fit, and a length exactly `half` may round past it: the
  // target it is then.
  const double fromX = x;
  const double fromY = y;
  double in = 0.0;
  double out = 1.0;
  for (int i = 0; i < 60; ++i) {
    const double t = (in + out) / 2;
    if (fits(static_cast<float>(tx + t * (fromX - tx)), static_cast<float>(ty + t * (fromY - ty))))
      in = t;
    else
      out = t;
  }
  return {static_cast<float>(tx + in * (fromX - tx)), static_cast<float>(ty + in * (fromY - ty))};
}

std::pair<double, double> Stored(std::pair<double, double> p) {
  return {static_cast<float>(p.first), static_cast<float>(p.second)};
}

struct CornerEdits {
  double moveX = 0.0, moveY = 0.0;
  int repeats = 0;
  // Offsets of the second corners before and after the corner.
  std::vector<std::pair<double, double>> before, after;
  // Fraction along the wall after the corner, and offset off it.
  std::vector<std::pair<double, double>> inserts;
};

// What a redrawing did, for the description of a difference.
struct Counts {
  // Outlines moved as a whole.
  int drifted = 0;
  int moved = 0;
  int repeated = 0;
  int near = 0;
  int inserted = 0;
};

// `corners` (whole millimetres, moved) redrawn by the steps addressed to
// them; `half` is half the tolerance. Each corner lies within `half` of its
// place moved by the outline's drift, itself at most `half` long.
//
// A corner put into a wall is the same room only where it lies within the
// tolerance of the wall as redrawn: of the line from each corner that may
// stand for the wall's first end (the corner, moved, and its second corners)
// to each that may stand for its last. Put half the tolerance off the wall,
// it can stand farther off a wall whose ends have moved too: it is then put
// on the wall (moved by the drift), and left out when even that is too far
// (or when it comes within three tolerances of an end, where it would be
// taken as the corner given again).
Corners Redrawn(const Corners& corners, const std::vector<Step>& steps, bool column, double half,
                Counts& counts) {
  std::vector<CornerEdits> edits(corners.size());
  double driftX = 0.0, driftY = 0.0;
  for (const Step& s : steps) {
    if (((s.corner & 0x80) != 0) != column) continue;
    CornerEdits& e = edits[(s.corner & 0x3f) % corners.size()];
    switch (static_cast<Edit>(s.edit % kEdits)) {
      case Edit::Move:
        if (s.edit & kDrift) {
          std::tie(driftX, driftY) = AtMost(Signed(s.a) * half, Signed(s.b) * half, half);
          break;
        }
        e.moveX = Signed(s.a);
        e.moveY = Signed(s.b);
        break;
      case Edit::Repeat:
        e.repeats = std::min(e.repeats + 1, 3);
        break;
      case Edit::RepeatNear: {
        auto& list = (s.corner & 0x40) ? e.before : e.after;
        if (list.size() < 3) list.push_back({Signed(s.a), Signed(s.b)});
        break;
      }
      case Edit::Insert:
        if (e.inserts.size() < 4) e.inserts.push_back({0.02 + 0.96 * s.a / 65535.0, Signed(s.b)});
        break;
    }
  }
  if (driftX != 0.0 || driftY != 0.0) ++counts.drifted;
  const auto nudged = [&](std::pair<double, double> p, double fx, double fy) {
    return Nudged(p, {driftX, driftY}, AtMost(fx * half, fy * half, half), half);
  };
  // Each corner as redrawn: its second corners before it, the corner moved
  // and given again, its second corners after it.
  std::vector<Corners> groups(corners.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    const CornerEdits& e = edits[i];
    for (const auto& [fx, fy] : e.before) groups[i].push_back(nudged(corners[i], fx, fy));
    const std::pair<double, double> moved = nudged(corners[i], e.moveX, e.moveY);
    if (moved != corners[i]) ++counts.moved;
    counts.repeated += e.repeats;
    counts.near += static_cast<int>(e.before.size() + e.after.size());
    for (int k = 0; k <= e.repeats; ++k) groups[i].push_back(moved);
    for (const auto& [fx, fy] : e.after) groups[i].push_back(nudged(corners[i], fx, fy));
  }
  const double tolerance = 2 * half;
  Corners out;
  for (size_t i = 0; i < corners.size(); ++i) {
    out.insert(out.end(), groups[i].begin(), groups[i].end());
    const size_t j = (i + 1) % corners.size();
    const auto onRedrawnWall = [&](std::pair<double, double> p) {
      if (std::fabs(p.first) > kLimit || std::fabs(p.second) > kLimit) return false;
      for (const auto& a : groups[i])
        for (const auto& b : groups[j])
          if (!(DistanceToLine(p, a, b) <= tolerance)) return false;
      return true;
    };
    std::vector<std::pair<double, double>> inserts = edits[i].inserts;
    std::sort(inserts.begin(), inserts.end());
    const auto a = corners[i];
    const auto b = corners[j];
    const double length = std::hypot(b.first - a.first, b.second - a.second);
    const double nx = -(b.second - a.second) / length;
    const double ny = (b.first - a.first) / length;
    for (const auto& [t, f] : inserts) {
      if (std::min(t, 1.0 - t) * length < 3 * tolerance) continue;
      const std::pair<double, double> on(a.first + (b.first - a.first) * t + driftX,
                                         a.second + (b.second - a.second) * t + driftY);
      const auto plain = Stored(on);
      const auto off = Stored({on.first + nx * f * half, on.second + ny * f * half});
      // Far out the drawing may store the corner on whole millimetres: it is
      // then a corner of the room as it stands, wherever it lies, unless it
      // lies on the wall within the least tolerance (a room's own size
      // decides, as at the origin).
      const auto ownCorner = [&](std::pair<double, double> p) {
        return p.first == std::nearbyint(p.first) && p.second == std::nearbyint(p.second) &&
               DistanceToLine(p, a, b) > kGeometryTolerance / 2;
      };
      if (onRedrawnWall(off) && !ownCorner(off)) {
        out.push_back(off);
      } else if (onRedrawnWall(plain) && !ownCorner(plain)) {
        out.push_back(plain);
      } else {
        continue;
      }
      ++counts.inserted;
    }
  }
  return out;
}

Corners Moved(Corners c, double dx, double dy) {
  for (auto& [x, y] : c) {
    x += dx;
    y += dy;
  }
  return c;
}

std::string Text(const Corners& c) {
  std::string s = "{";
  char buffer[64];
  for (size_t i = 0; i < c.size(); ++i) {
    std::snprintf(buffer, sizeof buffer, "%s{%.9g, %.9g}", i ? ", " : "", c[i].first, c[i].second);
    s += buffer;
  }
  return s + "}";
}

const char* ResultText(CGridLayout::Result r) {
  switch (r) {
    case CGridLayout::Result::Skipped:
      return "skipped";
    case CGridLayout::Result::InvalidOutline:
      return "invalid outline";
    case CGridLayout::Result::Refused:
      return "refused";
    case CGridLayout::Result::Done:
      return "done";
  }
  return "?";
}

void PrintTakeoff(const char* name, const RoomTakeoff& t) {
  std::fprintf(stderr, "  %s: %s, %zu messages%s%s, trace %d, %zu cells, %zu pieces\n", name,
               ResultText(t.result), t.messages,
               t.refusal.empty() ? "" : ", refused: ", t.refusal.c_str(),
               static_cast<int>(t.status), t.cells, t.pieces.size());
}

template <class Map>
void PrintDifferences(const char* what, const char* aName, const Map& a, const char* bName,
                      const Map& b) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : a) keys.push_back(k);
  for (const auto& [k, v] : b) keys.push_back(k);
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  for (const std::string& k : keys) {
    const auto ia = a.find(k);
    const auto ib = b.find(k);
    const double va = ia == a.end() ? 0.0 : static_cast<double>(ia->second);
    const double vb = ib == b.end() ? 0.0 : static_cast<double>(ib->second);
    if (ia == a.end() || ib == b.end() || ia->second != ib->second)
      std::fprintf(stderr, "  %s %s: %.9g %s, %.9g %s%s%s\n", what, k.c_str(), va, aName, vb, bName,
                   ia == a.end() || ib == b.end() ? " (no such row " : "",
                   ia == a.end()   ? (std::string(aName) + ")").c_str()
                   : ib == b.end() ? (std::string(bName) + ")").c_str()
                                   : "");
  }
}

std::string PieceText(const RoomTakeoff::Piece& p) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "kind %d row %d (%.9g, %.9g)-(%.9g, %.9g)", p.kind, p.row,
                p.x0, p.y0, p.x1, p.y1);
  return buffer;
}

// Whether the end (x, y) of piece p and the end (u, v) of piece q are one:
// within `noise` of each other, or each within `noise` of the other's line
// and within kAlongLine of the other along it. An end is where a line
// crosses a wall; a line that meets its wall at a slant of a few degrees
// carries the noise of its place many times over along itself.
constexpr double kAlongLine = 1.0;

// How far (px, py) lies off the line of piece r.
double OffLine(const RoomTakeoff::Piece& r, double px, double py) {
  const double dx = r.x1 - r.x0;
  const double dy = r.y1 - r.y0;
  const double l = std::hypot(dx, dy);
  return l > 0 ? std::fabs((px - r.x0) * dy - (py - r.y0) * dx) / l
               : std::hypot(px - r.x0, py - r.y0);
}

bool SameEnd(const RoomTakeoff::Piece& p, double x, double y, const RoomTakeoff::Piece& q, double u,
             double v, double noise) {
  if (std::fabs(x - u) <= noise && std::fabs(y - v) <= noise) return true;
  if (!(std::hypot(x - u, y - v) <= kAlongLine)) return false;
  return OffLine(q, x, y) <= noise && OffLine(p, u, v) <= noise;
}

// The first thing two take-offs differ in, or nothing: result, cells,
// quantities and money, and with `lines` the trace and the pieces too (their
// ends within `noise`).

// Whether two pieces lie on one line, each end of the one within `noise` of
// the other's line, and their ends lie whole millimetres apart along x and
// y, within `noise`: where the pieces of a runner are stepped off along it
// in whole millimetres per axis and two layouts work a step out in floats a
// noise apart across a whole millimetre (the frame and the drawing do), the
// one truncates to the millimetre below the other. The pieces after it follow, and the rest carried
// to the next runner starts its steps off as many millimetres apart again. A line moved across
// itself is another line, whatever millimetres it moved by.
bool WholeStepsApart(const RoomTakeoff::Piece& p, const RoomTakeoff::Piece& q, double noise) {
  const auto steps = [noise](double a, double b) {
    const double d = std::fabs(a - b);
    return std::fabs(d - std::nearbyint(d)) <= noise;
  };
  const bool oneLine = OffLine(p, q.x0, q.y0) <= noise && OffLine(p, q.x1, q.y1) <= noise &&
                       OffLine(q, p.x0, p.y0) <= noise && OffLine(q, p.x1, p.y1) <= noise;
  return oneLine && steps(p.x0, q.x0) && steps(p.y0, q.y0) && steps(p.x1, q.x1) &&
         steps(p.y1, q.y1);
}

// How the ends of two pieces are compared: within `noise` of each other or
// of each other's line near it (Near); and no more (Exact: the two layouts
// work in the same numbers); or also whole millimetres apart along their
// line (Steps: see WholeStepsApart).
enum class Ends { Near, Exact, Steps };

std::string FirstDifference(const RoomTakeoff& a, const RoomTakeoff& b, bool lines,
                            double noise = 0.0, const std::set<std::string>& unsteady = {},
                            Ends ends = Ends::Near) {
  char buffer[320];
  if (a.result != b.result)
    return std::string("result ") + ResultText(a.result) + " / " + ResultText(b.result);
  if (a.cells != b.cells) {
    std::snprintf(buffer, sizeof buffer, "cells %zu / %zu", a.cells, b.cells);
    return buffer;
  }
  if (lines && a.status != b.status) {
    std::snprintf(buffer, sizeof buffer, "trace %d / %d", static_cast<int>(a.status),
                  static_cast<int>(b.status));
    return buffer;
  }
  const auto firstOf = [&buffer, &unsteady](const char* what, const auto& ma, const auto& mb) {
    std::string out;
    for (const auto& [k, v] : ma) {
      if (unsteady.count(k)) continue;
      const auto it = mb.find(k);
      if (it == mb.end() || it->second != v) {
        std::snprintf(buffer, sizeof buffer, "%s %s: %.9g / %.9g", what, k.c_str(),
                      static_cast<double>(v),
                      it == mb.end() ? 0.0 : static_cast<double>(it->second));
        return std::string(buffer);
      }
    }
    for (const auto& [k, v] : mb) {
      if (!unsteady.count(k) && ma.find(k) == ma.end()) {
        std::snprintf(buffer, sizeof buffer, "%s %s: 0 / %.9g", what, k.c_str(),
                      static_cast<double>(v));
        return std::string(buffer);
      }
    }
    return out;
  };
  if (std::string d = firstOf("quantity", a.quantities, b.quantities); !d.empty()) return d;
  if (std::string d = firstOf("cents", a.cents, b.cents); !d.empty()) return d;
  if (!lines) return {};
  if (a.pieces.size() != b.pieces.size()) {
    std::snprintf(buffer, sizeof buffer, "pieces %zu / %zu", a.pieces.size(), b.pieces.size());
    return buffer;
  }
  for (size_t i = 0; i < a.pieces.size(); ++i) {
    if (unsteady.count("piece " + std::to_string(i))) continue;
    const RoomTakeoff::Piece& p = a.pieces[i];
    const RoomTakeoff::Piece& q = b.pieces[i];
    if (p.kind != q.kind || p.row != q.row)
      return "piece " + std::to_string(i) + " " + PieceText(p) + " / " + PieceText(q);
    if (ends == Ends::Steps && WholeStepsApart(p, q, noise)) continue;
    const bool same = ends == Ends::Exact
                          ? std::fabs(p.x0 - q.x0) <= noise && std::fabs(p.y0 - q.y0) <= noise &&
                                std::fabs(p.x1 - q.x1) <= noise && std::fabs(p.y1 - q.y1) <= noise
                          : SameEnd(p, p.x0, p.y0, q, q.x0, q.y0, noise) &&
                                SameEnd(p, p.x1, p.y1, q, q.x1, q.y1, noise);
    if (!same) return "piece " + std::to_string(i) + " " + PieceText(p) + " / " + PieceText(q);
  }
  return {};
}

// The rows of the take-offs whose quantity or money is not the same in all
// of them.
std::set<std::string> UnsteadyItems(const std::vector<RoomTakeoff>& takeoffs, double noise = 0.0) {
  std::set<std::string> out;
  const auto collect = [&out, &takeoffs](auto member) {
    for (const RoomTakeoff& t : takeoffs) {
      for (const auto& [k, v] : t.*member) {
        for (const RoomTakeoff& u : takeoffs) {
          const auto it = (u.*member).find(k);
          if (it == (u.*member).end() || it->second != v) out.insert(k);
        }
      }
    }
  };
  collect(&RoomTakeoff::quantities);
  collect(&RoomTakeoff::cents);
  // And the pieces, by their place in the list, whose ends are not the same
  // within `noise` in all of them.
  for (const RoomTakeoff& t : takeoffs) {
    for (const RoomTakeoff& u : takeoffs) {
      if (t.pieces.size() != u.pieces.size()) continue;
      for (size_t i = 0; i < t.pieces.size(); ++i) {
        const RoomTakeoff::Piece& p = t.pieces[i];
        const RoomTakeoff::Piece& q = u.pieces[i];
        if (!SameEnd(p, p.x0, p.y0, q, q.x0, q.y0, noise) ||
            !SameEnd(p, p.x1, p.y1, q, q.x1, q.y1, noise))
          out.insert("piece " + std::to_string(i));
      }
    }
  }
  return out;
}

// The take-off without its cut-piece rows (quantities and money), and how
// many cut pieces those rows counted together.
RoomTakeoff WithoutCutRows(RoomTakeoff t, double& cutPieces) {
  cutPieces = 0.0;
  for (auto it = t.quantities.begin(); it != t.quantities.end();) {
    if (it->first.rfind("cut ", 0) != 0) {
      ++it;
      continue;
    }
    cutPieces += it->second;
    it = t.quantities.erase(it);
  }
  for (auto it = t.cents.begin(); it != t.cents.end();)
    it = it->first.rfind("cut ", 0) == 0 ? t.cents.erase(it) : std::next(it);
  return t;
}

// Whether two take-offs part only in how their cut pieces are sorted into
// the area ranges, where each has a cell within `areaNoise` of a bound of
// the ranges: a cell of half a panel exactly, whose corners the frame and
// the drawing round to other floats, comes out a hair above half in the
// one and on it in the other. The same number of cut pieces, and the cells,
// the lines and every other row the same.
bool SameButCellsOnARangeBound(const RoomTakeoff& a, const RoomTakeoff& b, double noise,
                               double areaNoise) {
  if (!(a.nearestRangeBound <= areaNoise && b.nearestRangeBound <= areaNoise)) return false;
  double cutA = 0.0;
  double cutB = 0.0;
  const RoomTakeoff restA = WithoutCutRows(a, cutA);
  const RoomTakeoff restB = WithoutCutRows(b, cutB);
  return cutA == cutB && FirstDifference(restA, restB, true, noise).empty();
}

struct Case {
  const char* module;
  int angle;
  Room clean;
  Room redrawn;
  // The move in whole millimetres.
  long long moveX, moveY;
  double tolerance;
  double columnTolerance = 0.0;
  // The grid shift, with the grid's fields.
  int mainShift = 0;
  int crossShift = 0;
  Counts counts;
  // The input, for the report.
  const uint8_t* data = nullptr;
  size_t size = 0;
};

// With ROOM_REDRAWN_KEEP_GOING set in the environment a difference is told
// on one line, ending in the input in hexadecimal, and the run goes on:
// while differences abound, a long run still reaches the layouts that never
// end or trip a sanitizer. With ROOM_REDRAWN_REPORT naming a file the line
// is appended to it too: run with -fork, the fuzzer keeps the output of its
// workers only while they run.
bool KeepGoing() {
  static const bool keepGoing = std::getenv("ROOM_REDRAWN_KEEP_GOING") != nullptr;
  return keepGoing;
}

void Report(const std::string& line) {
  std::fputs(line.c_str(), stderr);
  static const char* const path = std::getenv("ROOM_REDRAWN_REPORT");
  if (!path) return;
  // One write to a file opened for appending: the lines of workers running
  // at once do not mix.
  const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT, 0644);
  if (fd < 0) return;
  const ssize_t written = ::write(fd, line.data(), line.size());
  (void)written;
  ::close(fd);
}

std::string Hex(const uint8_t* data, size_t size) {
  static const char digits[] = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < size; ++i) {
    s += digits[data[i] >> 4];
    s += digits[data[i] & 15];
  }
  return s;
}

// Two layouts compared: which, and how they were laid out.
struct Pair {
  const char* aName;
  const RoomTakeoff& a;
  const char* bName;
  const RoomTakeoff& b;
  // The rooms laid out: the first, and the second.
  const Room& aRoom;
  const Room& bRoom;
};

void Fail(const char* what, const std::string& difference, const Case& c, const Pair& p) {
  if (KeepGoing()) {
    char head[640];
    std::snprintf(head, sizeof head,
                  "room_redrawn: %s: %s | %s, %d degrees, moved (%lld mm, %lld mm) | drifted %d, "
                  "moved %d, twice %d, near %d, inserted %d | %s %s, %zu cells / %s %s, %zu "
                  "cells, trace %d | ",
                  what, difference.c_str(), c.module, c.angle, c.moveX, c.moveY, c.counts.drifted,
                  c.counts.moved, c.counts.repeated, c.counts.near, c.counts.inserted, p.aName,
                  ResultText(p.a.result), p.a.cells, p.bName, ResultText(p.b.result), p.b.cells,
                  static_cast<int>(p.b.status));
    Report(head + Text(p.aRoom.walls) + " | " + Text(p.bRoom.walls) + " | column " +
           Text(p.aRoom.column) + " | " + Text(p.bRoom.column) + " | input " + Hex(c.data, c.size) +
           "\n");
    return;
  }
  std::fprintf(stderr, "\nroom_redrawn: %s: %s\n", what, difference.c_str());
  std::fprintf(stderr,
               "  module %s, grid at %d degrees shifted by (%d, %d), moved by (%lld mm, %lld mm), "
               "tolerance %.9g (column %.9g)\n",
               c.module, c.angle, c.mainShift, c.crossShift, c.moveX, c.moveY, c.tolerance,
               c.columnTolerance);
  std::fprintf(stderr,
               "  outlines drifted %d, corners moved %d, given twice %d, twice within the "
               "tolerance %d, put on walls %d\n",
               c.counts.drifted, c.counts.moved, c.counts.repeated, c.counts.near,
               c.counts.inserted);
  std::fprintf(stderr, "  %s room    %s\n", p.aName, Text(p.aRoom.walls).c_str());
  if (!p.aRoom.column.empty())
    std::fprintf(stderr, "  %s column  %s\n", p.aName, Text(p.aRoom.column).c_str());
  std::fprintf(stderr, "  %s room    %s\n", p.bName, Text(p.bRoom.walls).c_str());
  if (!p.bRoom.column.empty())
    std::fprintf(stderr, "  %s column  %s\n", p.bName, Text(p.bRoom.column).c_str());
  PrintTakeoff(p.aName, p.a);
  PrintTakeoff(p.bName, p.b);
  PrintDifferences("quantity", p.aName, p.a.quantities, p.bName, p.b.quantities);
  PrintDifferences("cents", p.aName, p.a.cents, p.bName, p.b.cents);
  std::fflush(stderr);
  std::abort();
}

double RoomReach(const Room& room) {
  double reach = 0.0;
  for (const Corners* corners : {&room.walls, &room.column})
    for (const auto& [x, y] : *corners) reach = std::max({reach, std::fabs(x), std::fabs(y)});
  return reach;
}

// The largest |x| or |y| of the corners that the drawing stores off whole
// millimetres, as the frame finds them.
double StoredReach(const Room& room) {
  double reach = 0.0;
  for (const Corners* corners : {&room.walls, &room.column}) {
    for (const auto& [x, y] : *corners) {
      const float fx = static_cast<float>(x);
      const float fy = static_cast<float>(y);
      if (fx == std::nearbyint(fx) && fy == std::nearbyint(fy)) continue;
      reach =
          std::max({reach, std::fabs(static_cast<double>(fx)), std::fabs(static_cast<double>(fy))});
    }
  }
  return reach;
}

// The reach of the room in the frame it is laid out in.
double FrameReach(const Room& room) {
  double leastX = 1e300;
  double leastY = 1e300;
  for (const auto& [x, y] : room.walls) {
    leastX = std::min(leastX, x);
    leastY = std::min(leastY, y);
  }
  const CFPoint origin = CLayoutFrame::OriginFor(leastX, leastY);
  double reach = 0.0;
  for (const Corners* corners : {&room.walls, &room.column})
    for (const auto& [x, y] : *corners)
      reach = std::max({reach, std::fabs(x - origin.x), std::fabs(y - origin.y)});
  return reach;
}

// Whether the frame of a layout takes the room's corners to whole
// millimetres: every corner of the room and its column off their straight
// walls lies within the tolerance of them (that of the whole room's reach,
// one float step far out), as the drawing stores a corner drawn that far
// off: as CLayoutFrame decides. The frame then lays the room out as drawn
// on them.
bool TakenToWholeMillimetres(const Room& room) {
  Corners kept;
  double reach = 0.0;
  for (const Corners* corners : {&room.walls, &room.column}) {
    if (corners->empty()) continue;
    std::vector<double> xy;
    double shapeReach = 0.0;
    for (const auto& [x, y] : *corners) {
      xy.push_back(x);
      xy.push_back(y);
      shapeReach = std::max({shapeReach, std::fabs(x), std::fabs(y)});
    }
    reach = std::max(reach, shapeReach);
    for (const size_t i : CornersOffStraightWalls(xy, GeometryToleranceAt(shapeReach)))
      kept.push_back((*corners)[i]);
  }
  const double tolerance = GeometryToleranceAt(reach);
  // A coordinate as stored, between the floats nearest to its whole
  // millimetre less and plus the tolerance.
  const auto near = [tolerance](double v) {
    const float stored = static_cast<float>(v);
    const double whole = std::nearbyint(static_cast<double>(stored));
    return stored >= static_cast<float>(whole - tolerance) &&
           stored <= static_cast<float>(whole + tolerance);
  };
  for (const auto& [x, y] : kept)
    if (!near(x) || !near(y)) return false;
  return true;
}

// The room as the drawing stores it: every coordinate a float.
Room StoredRoom(const Room& room) {
  Room out;
  for (const auto& p : room.walls) out.walls.push_back(Stored(p));
  for (const auto& p : room.column) out.column.push_back(Stored(p));
  return out;
}

// Whether every corner of the room (stored) moves into its frame exactly:
// then the layout works in the numbers of the room moved back to wherever
// it moves exactly too.
bool MovesExactlyIntoItsFrame(const Room& room) {
  double leastX = 1e300;
  double leastY = 1e300;
  for (const auto& [x, y] : room.walls) {
    leastX = std::min(leastX, x);
    leastY = std::min(leastY, y);
  }
  const CFPoint origin = CLayoutFrame::OriginFor(leastX, leastY);
  const auto exact = [](double v, double o) {
    return static_cast<double>(static_cast<float>(v - o)) == v - o;
  };
  for (const Corners* corners : {&room.walls, &room.column})
    for (const auto& [x, y] : *corners)
      if (!exact(x, origin.x) || !exact(y, origin.y)) return false;
  return true;
}

// Whether every coordinate of the room is a float: the drawing stores it
// as it is.
bool IsStored(const Room& room) {
  for (const Corners* corners : {&room.walls, &room.column})
    for (const auto& p : *corners)
      if (Stored(p) != p) return false;
  return true;
}

// The room with every corner at its nearest whole millimetre.
Room OnWholeMillimetres(Room room) {
  for (Corners* corners : {&room.walls, &room.column}) {
    for (auto& [x, y] : *corners) {
      x = std::nearbyint(x);
      y = std::nearbyint(y);
    }
  }
  return room;
}

// With ROOM_REDRAWN_STATS naming a file, a line for each room off whole
// millimetres moved: whether it gives the take-off of the clean room at the
// origin. Rooms on such lattices far out may differ from it by the floats
// they are stored in; how often is for the report, not a fault.
void Tally(const std::string& line) {
  static const char* const path = std::getenv("ROOM_REDRAWN_STATS");
  if (!path) return;
  const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT, 0644);
  if (fd < 0) return;
  const ssize_t written = ::write(fd, line.data(), line.size());
  (void)written;
  ::close(fd);
}

// The layout's classes of its cells (whole, small or cut piece, the area
// ranges, full for a light) against the exact classes of the same cells,
// cell for cell, and the cut-piece rows against the exact count of each.
std::string ExactPanelClasses(const takeoffrows::Laid& laid) {
  // The check tests full cells through the selection and leaves it empty;
  // the system checked is the layout's own, which is not const.
  CGridSystem& system = const_cast<CGridSystem&>(laid.system);
  const CPanels& panel = system.GetPanels();
  const paneloracle::Check exact =
      paneloracle::CheckCells(system.GetCells(), panel.GetWidth(), panel.GetLength());
  if (!exact.difference.empty()) return "panel classes: " + exact.difference;
  const auto classes = [&exact](const takeoffrows::Laid&) {
    return std::array<int64_t, 3>{static_cast<int64_t>(exact.inRange[0]),
                                  static_cast<int64_t>(exact.inRange[1]),
                                  static_cast<int64_t>(exact.inRange[2])};
  };
  return takeoffrows::PanelClassRows(classes, "the exact classes")(laid);
}

// The checks of the take-off rows of every layout.
const takeoffrows::Checks& RowChecks() {
  static const takeoffrows::Checks checks = takeoffrows::Standard().Add(ExactPanelClasses);
  return checks;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::Start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Input in = Decode(data, size);
  Case c;
  c.data = data;
  c.size = size;
  c.clean = CleanRoom(in);
  if (c.clean.walls.empty()) return -1;
  c.module = kModules[in.module % kModuleCount];
  switch (in.angleMode % 4) {
    case 0:
      c.angle = 0;
      break;
    case 1:
      c.angle = 30;
      break;
    case 2:
      c.angle = 45;
      break;
    default:
      c.angle = in.angle % 360;
      break;
  }

  // The whole moved by whole metres and millimetres, kept within the
  // drawing.
  double lo[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  double hi[2] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
  for (const Corners* corners : {&c.clean.walls, &c.clean.column}) {
    for (const auto& [x, y] : *corners) {
      lo[0] = std::min(lo[0], x);
      hi[0] = std::max(hi[0], x);
      lo[1] = std::min(lo[1], y);
      hi[1] = std::max(hi[1], y);
    }
  }
  c.moveX = MoveOf(in, in.moveX, in.millimetresX, lo[0], hi[0]);
  c.moveY = MoveOf(in, in.moveY, in.millimetresY, lo[1], hi[1]);
  const double dx = static_cast<double>(c.moveX);
  const double dy = static_cast<double>(c.moveY);
  Room moved;
  moved.walls = Moved(c.clean.walls, dx, dy);
  moved.column = Moved(c.clean.column, dx, dy);
  const bool offWholeMillimetres = LatticeOf(in) != kWholeMillimetres;
  // Each outline is redrawn within the tolerance where it lies: a column
  // just inside a power of two is held to a finer one than a room past it.
  // A room whose reach is a power of two (one against the limit of the
  // drawing) is held to the finer tolerance below it, where the redrawing
  // may take its corners. A room off whole millimetres is not redrawn: it is
  // the drawing's, stored in floats where it lies.
  const auto toleranceOf = [](const Corners& corners) {
    double reach = 0.0;
    for (const auto& [x, y] : corners) reach = std::max({reach, std::fabs(x), std::fabs(y)});
    return GeometryToleranceAt(reach - GeometryToleranceAt(reach));
  };
  c.tolerance = toleranceOf(moved.walls);
  // A room with a hair column is moved as it is: a redrawing within the
  // tolerance where it lies could take the column's corner across its wall.
  const bool hair = c.clean.hair;
  if (offWholeMillimetres) {
    c.redrawn = StoredRoom(moved);
  } else if (hair) {
    c.redrawn = moved;
  } else {
    c.redrawn.walls = Redrawn(moved.walls, in.steps, false, c.tolerance / 2, c.counts);
    if (!moved.column.empty()) {
      c.columnTolerance = toleranceOf(moved.column);
      c.redrawn.column = Redrawn(moved.column, in.steps, true, c.columnTolerance / 2, c.counts);
    }
  }

  TakeoffSetup setup;
  PriceRoomTakeoff(setup);
  const bool grid = (in.flags & kExtended) && (in.far & kGrid);
  if (grid && in.planks % 4 != 0) {
    c.module = kPlanks[in.planks % 4 - 1];
    setup.SetLayout(CGridSettings::TypePlanks, c.module, "Flatpan");
  } else {
    setup.SetLayout(CGridSettings::TypeTiles, c.module, "Recessa");
  }
  CGridSettings& settings = setup.system.GetSettings();
  settings.SetGridAngle(static_cast<uint16_t>(c.angle));
  setup.system.GetPanels().SetWidth(settings.GetModuleWidth());
  setup.system.GetPanels().SetLength(settings.GetModuleLength());
  if (grid) {
    c.mainShift = in.mainShift % 1200;
    c.crossShift = in.crossShift % 1200;
    settings.SetGridShift(c.mainShift, c.crossShift);
    settings.SetHangerDistances(1200.0f, 600.0f);
    settings.SetHangerSpacingMode((in.planks >> 2) & 1);
  }
  const auto columns = [](const Room& room) {
    return room.column.empty() ? std::vector<Corners>() : std::vector<Corners>{room.column};
  };
  // Every layout is checked against the exact cut of the lines it split:
  // its runners' pieces and its hanger marks must be that cut's, exactly.
  // And its take-off rows against what it made: the hanger row against its
  // marks, the rows of stock lengths against what its lists need, the
  // cut-piece rows and the classes of its cells against the exact classes.
  const auto LayOutRoom = [&c](TakeoffSetup& s, const Corners& walls,
                               const std::vector<Corners>& cols) {
    RoomTakeoff t = ::LayOutRoom(s, walls, cols, true, &RowChecks());
    const Room room{walls, cols.empty() ? Corners() : cols.front()};
    if (!t.cutDifference.empty())
      Fail("the runners are not cut as their lengths give", t.cutDifference, c,
           {"laid out", t, "laid out", t, room, room});
    if (!t.rowDifference.empty())
      Fail("the take-off does not count what the layout made", t.rowDifference, c,
           {"laid out", t, "laid out", t, room, room});
    return t;
  };
  // The room laid out where it lies in the drawing, moved by (dx, dy).
  const auto drawnAt = [&](const Room& room, double dx, double dy) {
    const CLayoutFrame::Off off;
    return LayOutRoom(setup, Moved(room.walls, dx, dy),
                      room.column.empty() ? std::vector<Corners>()
                                          : std::vector<Corners>{Moved(room.column, dx, dy)});
  };
  // The room laid out in the drawing where it lies and moved by
  // kProbeMetres, the ends of its pieces moved back.
  const auto drawnAround = [&](const Room& room) {
    std::vector<RoomTakeoff> out;
    for (const int i : kProbeMetres)
      for (const int j : kProbeMetres)
        out.push_back(PiecesMoved(drawnAt(room, 1000.0 * i, 1000.0 * j), -1000.0 * i, -1000.0 * j));
    return out;
  };
  // Where floats step coarser than a micrometre, the ends of the pieces of a
  // room moved there are rounded to them once they are moved back into the
  // drawing: pieces laid out alike in their frames end within a step.
  const auto movedNoise = [](const Room& a, const Room& b) {
    return std::max({1e-6, FloatStepAt(RoomReach(a)), FloatStepAt(RoomReach(b))});
  };

  // Near the origin the frame is not seen: the room laid out where it lies
  // in the drawing (`inDrawing`: the room `framedRoom` as laid out in its
  // frame, or the room its frame takes it to) gives the lines and take-off
  // the frame gives (`framed`).
  //
  // The frame and the drawing work in other floats. Where a size meets its
  // bound within the noise of floats of the allowance (a knife edge), the
  // drawing gives the room one take-off at one place and another a whole
  // metre away: an octagon on 800 x 800 at 15 degrees, whose long tees
  // pack offcuts that miss a rest by the allowance, gets 209 to 215 long
  // tees moved by up to three metres. The frame gives one of them wherever
  // the room is. A room within the tolerance of whole millimetres has no
  // position a rule reads otherwise on the other side of zero (the start of
  // the cross lines takes its least y to the whole millimetre), so its
  // difference is such a knife edge when the drawing gives the frame's
  // take-off a whole metre or two away. A rule reading a position off whole
  // millimetres in the frame is for the tables of such rooms to find.
  const auto frameUnseen = [&](const RoomTakeoff& framed, const Room& framedRoom,
                               const Room& inDrawing) {
    if (!(std::max({RoomReach(framedRoom), RoomReach(inDrawing), FrameReach(framedRoom) + kProbe}) <
          kNear))
      return;
    const RoomTakeoff drawn = drawnAt(inDrawing, 0.0, 0.0);
    const double noise = PieceNoise(std::max(RoomReach(framedRoom), RoomReach(inDrawing)) + kProbe);
    if (const std::string d = FirstDifference(framed, drawn, true, noise); !d.empty()) {
      const std::vector<RoomTakeoff> around = drawnAround(inDrawing);
      bool knifeEdge = false;
      for (const RoomTakeoff& other : around)
        knifeEdge = knifeEdge || FirstDifference(framed, other, true, noise).empty();
      // A count, or a piece end, the drawing gives otherwise a metre away is
      // left out, as above: the cells and everything else must agree.
      knifeEdge = knifeEdge ||
                  FirstDifference(framed, drawn, true, noise, UnsteadyItems(around, noise)).empty();
      // Piece ends whole millimetres off along their lines, with the cells,
      // the lines and every count and sum the same: a step of a runner whose
      // length the frame and the drawing work out a float's noise apart
      // across a whole millimetre (see WholeStepsApart).
      knifeEdge = knifeEdge || FirstDifference(framed, drawn, true, noise, {}, Ends::Steps).empty();
      // A cell on a bound of the cut-piece ranges, sorted by the floats its
      // corners come out in. Moved by up to `noise` each, the corners move
      // the cell's area by about its perimeter times that: the panel's for
      // a cell cut from it by walls.
      const CGridSettings& grid = setup.system.GetSettings();
      const double areaNoise = 2.0 * (grid.GetModuleWidth() + grid.GetModuleLength()) * noise;
      knifeEdge = knifeEdge || SameButCellsOnARangeBound(framed, drawn, noise, areaNoise);
      if (!knifeEdge)
        Fail("the frame is seen", d, c,
             {"framed", framed, "drawing", drawn, framedRoom, inDrawing});
    }
  };

  if (offWholeMillimetres) {
    // A room off whole millimetres (eighths, inches, a turned column) moved
    // by whole millimetres: its corners as the drawing stores them where it
    // lies, moved back near the origin, are a room the drawing stores as
    // they are, and where both move exactly into their frames the layout
    // works in the same numbers for the two. They give one take-off exactly,
    // and the same pieces moved back. Where the frame takes the far room to
    // whole millimetres (every corner within a float step there), the room
    // it takes them to it is.
    //
    // A rule that reads a position in the drawing truncates it toward zero
    // (the start of the cross lines, from a millimetre below the room; a
    // cell's centre): a room off whole millimetres gets other lines on the
    // other side of zero. So the room goes back along each axis to where it
    // lies on its own side of zero, a millimetre below it included: its
    // least coordinate between one and two millimetres, or its greatest just
    // below zero; along an axis where it crosses zero it stays.
    const Room& far = c.redrawn;
    double backX = 0.0;
    double backY = 0.0;
    {
      double loX = 1e300, hiX = -1e300, loY = 1e300, hiY = -1e300;
      for (const Corners* corners : {&far.walls, &far.column}) {
        for (const auto& [x, y] : *corners) {
          loX = std::min(loX, x);
          hiX = std::max(hiX, x);
          loY = std::min(loY, y);
          hiY = std::max(hiY, y);
        }
      }
      const auto along = [](double lo, double hi, double d) {
        if (lo >= 1.0) return 1.0 - std::floor(lo);
        if (hi <= 0.0) return -d - std::ceil(hi - d);
        return 0.0;
      };
      backX = along(loX, hiX, dx);
      backY = along(loY, hiY, dy);
    }
    const Room back{Moved(far.walls, backX, backY), Moved(far.column, backX, backY)};
    const bool exact = (backX != 0.0 || backY != 0.0) && IsStored(back) &&
                       MovesExactlyIntoItsFrame(far) && MovesExactlyIntoItsFrame(back);
    const Room expected = TakenToWholeMillimetres(far) ? OnWholeMillimetres(back) : back;
    const RoomTakeoff atOrigin = LayOutRoom(setup, expected.walls, columns(expected));
    if (atOrigin.result != CGridLayout::Result::Done ||
        atOrigin.status != CellTraceStatus::Complete)
      Fail("the room at the origin is not laid out whole",
           std::string(ResultText(atOrigin.result)) + ", trace " +
               std::to_string(static_cast<int>(atOrigin.status)),
           c, {"origin", atOrigin, "origin", atOrigin, expected, expected});
    const RoomTakeoff farOut = (expected.walls == far.walls && expected.column == far.column)
                                   ? atOrigin
                                   : LayOutRoom(setup, far.walls, columns(far));
    if (exact) {
      if (const std::string d = FirstDifference(atOrigin, PiecesMoved(farOut, backX, backY), true,
                                                movedNoise(expected, far), {}, Ends::Exact);
          !d.empty())
        Fail("the moved room differs from its stored corners at the origin", d, c,
             {"origin", atOrigin, "moved", farOut, expected, far});
    }
    // For the report: whether the far room gives the take-off of the clean
    // room at the origin.
    static const char* const kFamilies[] = {"whole", "eighths", "inches", "turned"};
    const RoomTakeoff clean = c.clean.walls == expected.walls && c.clean.column == expected.column
                                  ? atOrigin
                                  : LayOutRoom(setup, c.clean.walls, columns(c.clean));
    const std::string d = FirstDifference(clean, farOut, false);
    char line[512];
    std::snprintf(line, sizeof line, "off-mm %s moved (%lld mm, %lld mm) reach %.0f %s: %s%s\n",
                  kFamilies[LatticeOf(in)], c.moveX, c.moveY, RoomReach(far),
                  exact ? "compared" : "uncompared", d.empty() ? "same" : "differs ", d.c_str());
    Tally(line);
    frameUnseen(farOut, far, far);
    return 0;
  }

  const RoomTakeoff clean = LayOutRoom(setup, c.clean.walls, columns(c.clean));
  const RoomTakeoff redrawn = LayOutRoom(setup, c.redrawn.walls, columns(c.redrawn));
  // A hair column across its wall by more than the tolerance stands outside
  // the room: the layout is refused.
  const bool refusedColumn = hair && clean.result == CGridLayout::Result::InvalidOutline;
  if (!refusedColumn &&
      (clean.result != CGridLayout::Result::Done || clean.status != CellTraceStatus::Complete))
    Fail("the clean room is not laid out whole",
         std::string(ResultText(clean.result)) + ", trace " +
             std::to_string(static_cast<int>(clean.status)),
         c, {"clean", clean, "redrawn", redrawn, c.clean, c.redrawn});
  // A room redrawn within the tolerance of whole millimetres where it lies
  // is, in its frame, the clean room moved by whole millimetres: the frame
  // takes its corners to them, and the room moves into its frame exactly.
  // The layout works in the numbers of the clean room in its frame, so the
  // two give one take-off exactly, and the same pieces once those of the
  // redrawn room are moved back.
  const bool asDrawn = !TakenToWholeMillimetres(c.redrawn);
  if (!asDrawn) {
    if (const std::string d = FirstDifference(clean, PiecesMoved(redrawn, -dx, -dy), true,
                                              movedNoise(c.clean, c.redrawn), {}, Ends::Exact);
        !d.empty())
      Fail("the redrawn room differs", d, c,
           {"clean", clean, "redrawn", redrawn, c.clean, c.redrawn});
  }
  // A room the frame does not take to whole millimetres (a corner farther
  // off them than the tolerance where the room lies) is laid out as drawn,
  // and each of its bounds allows it the allowance where its corners lie in
  // the drawing. A clean room past a bound by less than that is then taken
  // as on it, as the same room redrawn onto the bound must be: a redrawing
  // within the tolerance moves a size by up to twice it, so no allowance
  // can part the two. The redrawn room gives what the clean room gives
  // with the same allowance; or, where a size of the clean room lies within
  // that much of the allowance itself, with the allowance a float step
  // finer or coarser.
  if (const std::string d = FirstDifference(clean, redrawn, false); asDrawn && !d.empty()) {
    bool sameWithItsAllowance = false;
    if (const double reach = StoredReach(c.redrawn); reach > 0.0) {
      for (const double scale : {1.0, 0.5, 2.0}) {
        const CStoredReach wide(reach * scale);
        const RoomTakeoff t = LayOutRoom(setup, c.clean.walls, columns(c.clean));
        if (FirstDifference(t, redrawn, false).empty()) {
          sameWithItsAllowance = true;
          break;
        }
      }
    }
    // A redrawing moves a size by up to twice the tolerance, and the bound
    // allowance is not much wider: where a size of the clean room lies
    // within that much of the allowance's edge, the redrawn room is on the
    // other side of it. With the allowance widened to twice or four times
    // itself, on the one room or the other or both, the two then give one
    // take-off; a rule that reads the redrawing otherwise (a line moved, a
    // corner lost) still parts them.
    const double widestReach = std::max(StoredReach(c.redrawn), kNear / 2) * 4.0;
    if (!sameWithItsAllowance) {
      std::vector<RoomTakeoff> cleans{clean};
      std::vector<RoomTakeoff> redrawns{redrawn};
      for (const double reach : {widestReach / 2, widestReach}) {
        const CStoredReach wide(reach);
        cleans.push_back(LayOutRoom(setup, c.clean.walls, columns(c.clean)));
        redrawns.push_back(LayOutRoom(setup, c.redrawn.walls, columns(c.redrawn)));
      }
      for (const RoomTakeoff& a : cleans)
        for (const RoomTakeoff& b : redrawns)
          sameWithItsAllowance = sameWithItsAllowance || FirstDifference(a, b, false).empty();
    }
    // Near the origin a room redrawn off whole millimetres is laid out in
    // other floats than the clean room. Stock lengths packed with offcuts
    // first fit (the long tees of a slanted grid, whose pieces the whole
    // millimetres of the lines' offsets take some micrometres off their
    // modules) may then turn on the noise: the clean room laid out in the
    // drawing a whole metre away gets another count already. Such counts
    // are left out; the cells, the lines and every other row must agree.
    if (!sameWithItsAllowance && std::max(RoomReach(moved), RoomReach(c.redrawn)) + kProbe < kNear)
      sameWithItsAllowance =
          FirstDifference(clean, redrawn, false, 0.0, UnsteadyItems(drawnAround(moved))).empty();
    if (!sameWithItsAllowance)
      Fail("the redrawn room differs", d, c,
           {"clean", clean, "redrawn", redrawn, c.clean, c.redrawn});
  }

  // A room with a hair column laid out far out as well, where the drawing's
  // tolerance is a hundred times the frame's: the column gets the verdict
  // it gets at the origin, and the room the same take-off.
  if (hair) {
    for (const auto& [px, py] : kHairPlaces) {
      const long long mx =
          std::clamp<long long>(px, static_cast<long long>(std::ceil(-kLimit - lo[0])),
                                static_cast<long long>(std::floor(kLimit - hi[0])));
      const long long my =
          std::clamp<long long>(py, static_cast<long long>(std::ceil(-kLimit - lo[1])),
                                static_cast<long long>(std::floor(kLimit - hi[1])));
      const Room placed{Moved(c.clean.walls, static_cast<double>(mx), static_cast<double>(my)),
                        Moved(c.clean.column, static_cast<double>(mx), static_cast<double>(my))};
      const RoomTakeoff there = LayOutRoom(setup, placed.walls, columns(placed));
      if (const std::string d = FirstDifference(
              clean, PiecesMoved(there, static_cast<double>(-mx), static_cast<double>(-my)), true,
              movedNoise(c.clean, placed), {}, Ends::Exact);
          !d.empty())
        Fail("the room laid out far out differs", d, c,
             {"clean", clean, "far out", there, c.clean, placed});
    }
  }

  frameUnseen(redrawn, c.redrawn, asDrawn ? c.redrawn : moved);
  return 0;
}
