#pragma once
// Random rooms for the take-off's property tables: seeded dice, rectangles,
// Ls, Us and slanted rooms with an optional column, and the ways of
// drawing them again (corners put on their walls, a wall drawn zig-zag, the
// whole moved).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

// A room's or a column's corners in mm, in order.
using Corners = std::vector<std::pair<double, double>>;

namespace randomroom {

// Numbers from a seed. The engine's output is fixed by the standard; the
// library's distributions are not, so they are not used.
class Dice {
 public:
  explicit Dice(uint32_t seed) : m_engine(seed) {}
  // Uniform in [lo, hi).
  double Between(double lo, double hi) {
    return lo + (hi - lo) * (static_cast<double>(m_engine()) / 4294967296.0);
  }
  // Whole millimetres in [lo, hi].
  double Whole(int lo, int hi) { return lo + static_cast<int>(m_engine() % (hi - lo + 1)); }
  size_t Below(size_t n) { return m_engine() % n; }
  double Sign() { return m_engine() % 2 ? 1.0 : -1.0; }

 private:
  std::mt19937 m_engine;
};

struct Room {
  Corners walls;
  std::vector<Corners> columns;
};

// A room clockwise from its lower left corner (y up): a rectangle with its
// upper right corner cut away square (an L) or at a slant, and with
// `column` a square column standing free in its lower left quarter.
inline Room RandomRoom(Dice& dice, bool slanted, bool column) {
  const double w = dice.Whole(3000, 8000);
  const double h = dice.Whole(3000, 6000);
  const double a = dice.Whole(800, static_cast<int>(w / 2));
  const double b = dice.Whole(600, static_cast<int>(h / 2));
  Room room;
  if (slanted) {
    room.walls = {{0, 0}, {0, h}, {w - a, h}, {w, h - b}, {w, 0}};
  } else {
    room.walls = {{0, 0}, {0, h}, {w - a, h}, {w - a, h - b}, {w, h - b}, {w, 0}};
  }
  if (column) {
    // Wider than the lines' spacing, so that lines cross it: a column that
    // no line reaches is part of the cell around it.
    const double side = dice.Whole(650, 850);
    const double x = dice.Whole(600, static_cast<int>(w / 2 - side));
    const double y = dice.Whole(600, static_cast<int>(h / 2 - side));
    room.columns.push_back({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
  }
  return room;
}

enum class PlainShape { Rectangle, L, U };

// A room clockwise from its lower left corner (y up), of whole millimetres
// and up to 16 m a side: a rectangle, one with its upper right corner cut
// away square (an L) or with a notch cut into its top wall (a U), and with
// `column` a square column standing free in its lower left quarter.
inline Room RandomPlainRoom(Dice& dice, PlainShape shape, bool column) {
  const double w = dice.Whole(3000, 16000);
  const double h = dice.Whole(3000, 16000);
  const double b = dice.Whole(static_cast<int>(h / 2), static_cast<int>(h) - 600);
  Room room;
  if (shape == PlainShape::Rectangle) {
    room.walls = {{0, 0}, {0, h}, {w, h}, {w, 0}};
  } else if (shape == PlainShape::L) {
    const double a = dice.Whole(800, static_cast<int>(w) - 800);
    room.walls = {{0, 0}, {0, h}, {a, h}, {a, b}, {w, b}, {w, 0}};
  } else {
    const double a = dice.Whole(800, static_cast<int>(w / 2) - 400);
    const double c = dice.Whole(static_cast<int>(a) + 600, static_cast<int>(w) - 800);
    room.walls = {{0, 0}, {0, h}, {a, h}, {a, b}, {c, b}, {c, h}, {w, h}, {w, 0}};
  }
  if (column) {
    const double side = dice.Whole(650, 850);
    const double x = dice.Whole(600, static_cast<int>(w / 2 - side));
    const double y = dice.Whole(600, static_cast<int>(h / 2 - side));
    room.columns.push_back({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
  }
  return room;
}

// The point at `fraction` along the wall from corner i of `corners`,
// `offset` mm off it to the left of the wall's direction.
inline std::pair<double, double> OnWall(const Corners& corners, size_t i, double fraction,
                                        double offset) {
  const auto [x0, y0] = corners[i];
  const auto [x1, y1] = corners[(i + 1) % corners.size()];
  const double length = std::hypot(x1 - x0, y1 - y0);
  const double nx = -(y1 - y0) / length;
  const double ny = (x1 - x0) / length;
  return {x0 + (x1 - x0) * fraction + nx * offset, y0 + (y1 - y0) * fraction + ny * offset};
}

// `corners` with `count` corners put into random walls, each `offset` mm
// off its wall to a random side.
inline Corners WithCornersOff(Dice& dice, Corners corners, int count, double offset) {
  for (int k = 0; k < count; ++k) {
    const size_t i = dice.Below(corners.size());
    const auto p = OnWall(corners, i, dice.Between(0.01, 0.99), dice.Sign() * offset);
    corners.insert(corners.begin() + static_cast<std::ptrdiff_t>(i) + 1, p);
  }
  return corners;
}

// `corners` with one wall, picked at random, drawn as pieces of 1 mm whose
// corners stand `amplitude` mm off it to either side by turns.
inline Corners WithZigZag(Dice& dice, const Corners& corners, double amplitude) {
  const size_t wall = dice.Below(corners.size());
  Corners out;
  for (size_t i = 0; i < corners.size(); ++i) {
    out.push_back(corners[i]);
    if (i != wall) continue;
    const auto [x0, y0] = corners[i];
    const auto [x1, y1] = corners[(i + 1) % corners.size()];
    const int pieces = static_cast<int>(std::hypot(x1 - x0, y1 - y0));
    for (int k = 1; k < pieces; ++k)
      out.push_back(
          OnWall(corners, i, static_cast<double>(k) / pieces, k % 2 ? amplitude : -amplitude));
  }
  return out;
}

// `corners` moved by (dx, dy).
inline Corners Moved(Corners corners, double dx, double dy) {
  for (auto& [x, y] : corners) {
    x += dx;
    y += dy;
  }
  return corners;
}

}  // namespace randomroom
