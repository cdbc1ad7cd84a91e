#include "ceiling/linegeneration.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>

#include "ceiling/cellgeometry.h"
#include "ceiling/cells.h"
#include "ceiling/columnindex.h"
#include "ceiling/columns.h"
#include "ceiling/gridcrossings.h"
#include "ceiling/layoutframe.h"
#include "geometry/geomfunctions.h"
#include "geometry/polyshape.h"
#include "geometry/rounding.h"
#include "geometry/tolerance.h"

namespace {

using LineList = CGridSettings::LineList;

// Degrees to radians as the layout has always converted them (slightly off
// 180/pi); the positions of oblique lines depend on it.
constexpr double kDegreesPerRadian = 57.29577951471995;

enum class Orientation { Horizontal, Vertical, Oblique };

int NormalAngle(int angle) {
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

Orientation OrientationOf(int angle) {
  if (angle == 90 || angle == 270) return Orientation::Horizontal;
  if (angle == 0 || angle == 180) return Orientation::Vertical;
  return Orientation::Oblique;
}

// sin((90 - a) / K): the cosine of the angle.
double CosineOf(int angle) { return std::sin((90 - angle) / kDegreesPerRadian); }

bool IsH4J4(const CGridSettings& settings) { return settings.GetSystemText().contains("H4J4"); }

// The spacing of one family of lines.
struct Spacing {
  Orientation orientation = Orientation::Vertical;
  float stepX = 0.0f;
  float stepY = 0.0f;
  bool band = false;
  float b = 0.0f;  // band allowance: the band length less the 24 mm profile
  float period = 0.0f;

  float Step() const { return orientation == Orientation::Horizontal ? stepY : stepX; }
};

Spacing SpacingOf(const CGridSettings& settings, int direction, int angle) {
  Spacing s;
  s.orientation = OrientationOf(angle);
  if (direction == 0 && settings.IsBandGrid() && settings.GetBandLength() > 0.0) {
    s.band = true;
    s.b = static_cast<float>(settings.GetBandLength() - 24.0);
  }
  float step = 0.0f;
  if (s.orientation == Orientation::Oblique) {
    const double cosine = CosineOf(angle);
    if (direction == 0) {
      step = static_cast<float>(settings.GetModuleWidth() / cosine);
    } else if (direction == 1) {
      step = static_cast<float>(settings.GetModuleLength() / cosine);
    } else {
      // Oblique channel lines keep the standard spacing whatever the
      // channel distance says.
      const double standard = settings.GetMeasurementSystem() == 2 ? 1219.2 : 1200.0;
      step = static_cast<float>(standard / cosine);
    }
  } else if (direction == 0) {
    step = static_cast<float>(settings.GetModuleWidth());
  } else if (direction == 1) {
    step = static_cast<float>(settings.GetModuleLength());
  } else {
    step = settings.GetChannelDistance();
  }
  step = std::fabs(step);
  if (s.orientation == Orientation::Horizontal) {
    s.stepY = step;
  } else {
    s.stepX = step;
  }
  s.period = step + s.b;
  return s;
}

// o(y): the whole-millimetre x offset of an oblique line at height y.
double AngleOffset(const Spacing& s, int angle, double y, double yref) {
  if (s.orientation != Orientation::Oblique) return 0.0;
  return CGridCrossings::GetAngleOffset(y - yref, angle);
}

bool IsFinitePositive(double v) { return std::isfinite(v) && v > 0.0; }

// Pieces up to this many corner tolerances long are tested for lying in the
// seam between a wall and a column touching it: one crossing the seam at
// less than 0.06 degrees is taken as it comes.
constexpr double kSeamReach = 1000.0;

// A new piece with both ends pushed `d` mm outward.
std::unique_ptr<CCeils> ExtendedPiece(CFPoint from, CFPoint to, uint16_t row, float lengthField) {
  ExtendSegment(&from, &to, 50.0);
  auto piece = std::make_unique<CCeils>(CDPoint(from), CDPoint(to), CCeils::KindChannel, row);
  piece->SetLength(lengthField);
  return piece;
}

// A coordinate in whole hundredths where it lies in the drawing, halves
// rounded up. Halves are rounded up on both sides of zero, not away from
// it: an end on an odd eighth of a millimetre lies exactly on a half
// hundredth, and rounded away from zero the same pair of ends would meet or
// keep apart by the side of zero a room lies on. The hundredths of the
// float are exact and the offset is whole millimetres, so a room moved by
// whole millimetres keeps every key's place.
double RoundedCoordinate(float v, double offset) {
  // +0.0 turns -0.0 into 0.0 so both compare alike.
  return std::floor(static_cast<double>(v) * 100.0 + 0.5) + offset * 100.0 + 0.0;
}

struct PointKey {
  double x;
  double y;
  bool operator==(const PointKey& o) const { return x == o.x && y == o.y; }
};

PointKey KeyOf(const CFPoint& p) {
  const CLayoutFrame::Offset o = CLayoutFrame::DrawingOffset();
  return {RoundedCoordinate(p.x, o.x), RoundedCoordinate(p.y, o.y)};
}

// The band scan shared by the removal of cross pieces and of cells: for
// every band middle line S (the first piece of its row) and the next row
// N1..N2, `remove` gets the two lines bounding the half band.
template <class Remove>
void ForEachHalfBand(const LineList& mainLines, Remove remove) {
  std::vector<const CCeils*> pieces;
  pieces.reserve(mainLines.GetCount());
  for (const auto& p : mainLines) pieces.push_back(p.get());
  std::size_t i = 0;
  while (i < pieces.size()) {
    const CCeils* s = pieces[i];
    if (s->GetState() != CCeils::StateBandMiddle) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < pieces.size() && pieces[j]->GetNumber() == s->GetNumber()) ++j;
    if (j >= pieces.size()) break;
    const uint16_t nextRow = pieces[j]->GetNumber();
    std::size_t k = j;
    while (k < pieces.size() && pieces[k]->GetNumber() == nextRow) ++k;
    const CCeils* n1 = pieces[j];
    const CCeils* n2 = pieces[k - 1];
    remove(s->GetStart(), s->GetEnd(), n1->GetStart(), n2->GetEnd());
    i = k;
  }
}

// The half bands of a band grid, found by the place of a point across the
// main lines. The exact test stays IsPointBetweenLines; the index only
// spares testing every point against every band.
class HalfBandIndex {
 public:
  explicit HalfBandIndex(const LineList& mainLines) {
    ForEachHalfBand(mainLines, [&](CFPoint s1, CFPoint s2, CFPoint n1, CFPoint n2) {
      m_bands.push_back({s1, s2, n1, n2, 0.0, 0.0});
    });
    if (m_bands.empty()) return;
    const CFPoint a = m_bands.front().s1;
    const CFPoint b = m_bands.front().s2;
    const double length =
        std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
    if (!(length > 0.0) || !std::isfinite(length)) {
      m_indexed = false;
      return;
    }
    m_nx = -(static_cast<double>(b.y) - a.y) / length;
    m_ny = (static_cast<double>(b.x) - a.x) / length;
    for (Band& band : m_bands) {
      // Lines of whole-millimetre offsets are parallel only to about a
      // millimetre over their length; the margin covers that and the slack
      // of the exact test.
      const double margin =
          10.0 + 0.001 * (Distance(band.s1, band.s2) + Distance(band.n1, band.n2));
      const double ps = Across(band.s1);
      const double pn = Across(band.n1);
      band.lo = std::min(ps, pn) - margin;
      band.hi = std::max(ps, pn) + margin;
    }
    std::sort(m_bands.begin(), m_bands.end(),
              [](const Band& x, const Band& y) { return x.lo < y.lo; });
    m_maxHi.resize(m_bands.size());
    double running = std::numeric_limits<double>::lowest();
    for (std::size_t k = 0; k < m_bands.size(); ++k) {
      running = std::max(running, m_bands[k].hi);
      m_maxHi[k] = running;
    }
  }

  bool IsEmpty() const { return m_bands.empty(); }

  // Whether `p` lies between the two lines of some half band.
  bool Contains(const CFPoint& p) const {
    if (!m_indexed) {
      for (const Band& band : m_bands)
        if (IsPointBetweenLines(p, band.s1, band.s2, band.n1, band.n2)) return true;
      return false;
    }
    const double x = Across(p);
    auto it = std::upper_bound(m_bands.begin(), m_bands.end(), x,
                               [](double v, const Band& band) { return v < band.lo; });
    for (auto k = static_cast<std::ptrdiff_t>(it - m_bands.begin()) - 1;
         k >= 0 && m_maxHi[static_cast<std::size_t>(k)] >= x; --k) {
      const Band& band = m_bands[static_cast<std::size_t>(k)];
      if (x <= band.hi && IsPointBetweenLines(p, band.s1, band.s2, band.n1, band.n2)) return true;
    }
    return false;
  }

 private:
  struct Band {
    CFPoint s1, s2, n1, n2;
    double lo, hi;
  };
  double Across(const CFPoint& p) const { return m_nx * p.x + m_ny * p.y; }

  std::vector<Band> m_bands;
  std::vector<double> m_maxHi;
  double m_nx = 0.0;
  double m_ny = 0.0;
  bool m_indexed = true;
};

// The distance from p to the nearest wall of `corners` (from each corner to
// the next, the last back to the first), in double; infinite for none.
double DistanceToWalls(const CPolyShape::PointList& corners, double px, double py) {
  double nearest = std::numeric_limits<double>::infinity();
  if (corners.GetCount() < 2) return nearest;
  const CDPoint* s = corners.GetTail();
  for (const auto& corner : corners) {
    const CDPoint& e = *corner;
    const double dx = static_cast<double>(e.x) - s->x;
    const double dy = static_cast<double>(e.y) - s->y;
    const double squared = dx * dx + dy * dy;
    const double t =
        squared > 0.0 ? std::clamp(((px - s->x) * dx + (py - s->y) * dy) / squared, 0.0, 1.0) : 0.0;
    nearest = std::min(nearest, std::hypot(s->x + t * dx - px, s->y + t * dy - py));
    s = &e;
  }
  return nearest;
}

// Whether the piece from a to b runs in the seam between the room and a
// column touching one of its walls: both ends lie within `tolerance` of a
// wall of the room and of a wall of one column. A column within the
// tolerance of a slanted wall cannot always stand exactly on it (its
// corners are floats), and a line crossing the two at a shallow angle
// enters the room and the column that far apart divided by the sine of the
// angle: far more than the tolerance along the line.
bool InSeam(const CPolyShape& outline, const CColumns* columns, const CDPoint& a, const CDPoint& b,
            double tolerance) {
  if (!columns) return false;
  const double ax = a.x, ay = a.y, bx = b.x, by = b.y;
  const auto& walls = outline.GetPointList();
  if (!(DistanceToWalls(walls, ax, ay) <= tolerance) ||
      !(DistanceToWalls(walls, bx, by) <= tolerance))
    return false;
  for (const auto& column : columns->GetList()) {
    const auto& corners = column->GetPointList();
    if (DistanceToWalls(corners, ax, ay) <= tolerance &&
        DistanceToWalls(corners, bx, by) <= tolerance)
      return true;
  }
  return false;
}

}  // namespace

// ---- line generator ------------------------------------------------------------------

CLineGeneration::Status CLineGeneration::CheckSpacing(const CGridSettings& settings,
                                                      const CPolyShape& outline, int direction,
                                                      int angle) {
  angle = NormalAngle(angle);
  const Spacing s = SpacingOf(settings, direction, angle);
  const float step = s.Step();
  if (!IsFinitePositive(step) || !IsFinitePositive(s.period)) return kBadSpacing;
  // A band narrower than its profile would step the lines backwards.
  if (s.band && !IsFinitePositive(s.b)) return kBadSpacing;
  CFPoint min;
  CFPoint max;
  CDPoint leftmost;
  if (!outline.GetBoundingRect(min, max, &leftmost, true)) return kGenerated;
  double span = 0.0;
  if (s.orientation == Orientation::Horizontal) {
    span = static_cast<double>(max.y) - min.y;
  } else {
    span = static_cast<double>(max.x) - min.x +
           std::fabs(AngleOffset(s, angle, max.y, leftmost.y) -
                     AngleOffset(s, angle, min.y, leftmost.y));
  }
  const double smallest = s.band ? std::min<double>(step, s.b / 2.0) : step;
  if (!(span / smallest < kMaxLinesPerFamily)) return kTooManyLines;
  return kGenerated;
}

QString CLineGeneration::SpacingMessage(Status status, int direction) {
  if (status == kGenerated) return QString();
  if (status == kTooManyLines) {
    return QCoreApplication::translate(
        "CLineGeneration",
        "The grid cannot be laid out: the room is too large for the spacing of its lines.");
  }
  switch (direction) {
    case 0:
      return QCoreApplication::translate(
          "CLineGeneration",
          "The grid cannot be laid out: the module width and the band of the main runner must "
          "give the main lines a spacing above 0.");
    case 1:
      return QCoreApplication::translate(
          "CLineGeneration",
          "The grid cannot be laid out: the module length must give the cross lines a spacing "
          "above 0.");
    default:
      return QCoreApplication::translate(
          "CLineGeneration", "The grid cannot be laid out: the channel distance must be above 0.");
  }
}

namespace {

// The shift of a family of lines: H4J4 systems swap the channel shift and
// the main-runner shift.
float ShiftOf(const CGridSettings& settings, int direction) {
  const bool h4j4 = IsH4J4(settings);
  if (direction == 0)
    return h4j4 ? settings.GetChannelShift() : static_cast<float>(settings.GetMainRunnerShift());
  if (direction == 1) return static_cast<float>(settings.GetCrossTeeShift());
  return h4j4 ? static_cast<float>(settings.GetMainRunnerShift()) : settings.GetChannelShift();
}

// Lines repeat every period: a shift beyond any a user types or a layout
// reaches (a file may hold any finite float) is taken as its remainder of a
// period, which places the same lines without positions too far out for a
// step of a period to move them.
float ShiftWithinReach(float shift, double period) {
  constexpr double kFarShift = 4294967296.0;  // 2^32 mm
  if (!(std::fabs(shift) > kFarShift) || !(period > 0.0)) return shift;
  return static_cast<float>(std::fmod(static_cast<double>(shift), period));
}

// The leftover of whole periods across the frame from `min` to `max` (1 mm
// outside the room on every side) and the border of the first line: half
// the leftover, or more when that would leave a strip narrower than the
// minimum border panel. The width of the room, the period and the leftover
// are exact in doubles (a difference of floats, a float, and a whole number
// of periods taken off), and each is compared with its bound exactly: a
// room a hair off a whole number of periods has the leftover of that hair.
CLineGeneration::Border BorderIn(const CGridSettings& settings, int direction, int angle,
                                 const CFPoint& min, const CFPoint& max) {
  const Spacing s = SpacingOf(settings, direction, angle);
  const bool horizontal = s.orientation == Orientation::Horizontal;
  const double standardModule = settings.GetMeasurementSystem() == 2 ? 609.6 : 600.0;
  const double period = s.period;
  const double channelMaxBorder = settings.GetChannelMaxBorder();
  const double extent = horizontal ? static_cast<double>(max.y) - min.y - 2.0
                                   : static_cast<double>(max.x) - min.x - 2.0;
  // More than one period: the whole periods are the quotient truncated. A
  // width off a whole number of periods is off it by at least a float step
  // of the frame, some 2^-40 of the width, far more than the quotient's
  // rounding: the quotient never rounds onto a whole number the width falls
  // short of. Whole periods taken off the width leave the leftover exactly.
  const bool morePeriods = extent > period;
  double leftover = 0.0;
  if (morePeriods) {
    const double periods = std::trunc(extent / period);
    leftover = extent - periods * period;
    // A width whole periods long but for the rounding of the floats it is
    // measured in leaves nothing: 12 ft on a 2 ft module lays whole tiles.
    // Only where the lines run along the walls' own axes: across a slanted
    // grid the frame is worked out, not drawn, and its numbers are its own.
    const bool alongAxes = angle % 90 == 0;
    const double rounding = alongAxes ? StoredRoundingOf(extent, period, periods + 1.0) : -1.0;
    if (leftover <= rounding || period - leftover <= rounding) leftover = 0.0;
  }
  CLineGeneration::Border b;
  b.leftover = leftover;
  if (direction == 2) {
    b.border = (leftover > standardModule && leftover <= 2.0 * channelMaxBorder) ? leftover / 2.0
                                                                                 : channelMaxBorder;
  } else if (leftover != 0.0 ||
             (morePeriods && settings.GetSystemType() == CGridSettings::TypePlanks)) {
    const double minBorder = horizontal ? settings.GetMinBorderY() : settings.GetMinBorderX();
    b.border = 2.0 * minBorder <= leftover ? leftover / 2.0 : leftover / 2.0 + s.Step() / 2.0;
    if (s.band) b.border += horizontal ? s.b / 2.0 : s.b;
  }
  return b;
}

// One family of parallel lines walked across the frame of the room (1 mm
// outside the outline on every side), one line per step.
class LineWalk {
 public:
  LineWalk(const CLineSource& source, int direction, int angle, const CFPoint& min,
           const CFPoint& max, double yref)
      : m_source(source),
        m_settings(source.settings),
        m_direction(direction),
        m_angle(angle),
        m_s(SpacingOf(m_settings, direction, angle)),
        m_horizontal(m_s.orientation == Orientation::Horizontal),
        m_vertical(m_s.orientation == Orientation::Vertical),
        m_xmin(min.x),
        m_ymin(min.y),
        m_xmax(max.x),
        m_ymax(max.y),
        m_yref(yref),
        m_sh(ShiftWithinReach(ShiftOf(m_settings, direction), m_s.period)),
        m_tolerance(GeometryToleranceAt(std::max(
            {std::fabs(m_xmin), std::fabs(m_xmax), std::fabs(m_ymin), std::fabs(m_ymax)}))),
        m_cornerTolerance(CornerToleranceAt(std::max(
            {std::fabs(m_xmin), std::fabs(m_xmax), std::fabs(m_ymin), std::fabs(m_ymax)}))) {
    const uint16_t type = m_settings.GetSystemType();
    const int closeRunners = m_settings.GetCloseMainRunners();
    m_kind = (direction == 0 && (type == CGridSettings::TypePlanks || closeRunners)) ? 1 : 0;
    m_alternate = type == CGridSettings::TypeTiles && direction == 0 && closeRunners == 0;
    // A trial moves the line across itself by at least 1 mm times the
    // cosine of the angle (lines other than horizontal move in x), and its
    // crossing with a wall along the wall by at least as much. Only the two
    // walls of a corner meet a trial within the tolerance of it, each along
    // at most twice the tolerance.
    const double across = m_horizontal ? 1.0 : std::fabs(CosineOf(angle));
    const double perCorner = 2.0 * (2.0 * m_tolerance / across + 2.0);
    double corners = source.outline.GetPointCount();
    if (source.columns) {
      for (const auto& column : source.columns->GetList()) corners += column->GetPointCount();
      // Each line is tried against the columns near it.
      m_nearColumns = std::make_unique<CColumnIndex>(*source.columns);
    }
    const double trials = std::ceil(perCorner * (corners + 1.0));
    m_maxTrials = trials < 1e15 ? static_cast<long long>(trials) : 1000000000000000LL;
  }

  // Places the line before the first one.
  void Start();
  // Whether the walk has passed the frame.
  bool Done() const;
  // Moves on to the next line: a period, or half a band.
  void Step();
  // The pieces of the line inside the room, at the head of `list`.
  void AddPieces(LineList& list);
  // Whether the channel line just made is the last one; shortens the step
  // to it where the rule asks.
  bool LastChannelLine(int* counter, int mode, bool counterSet);

 private:
  double Border() const;

  const CLineSource& m_source;
  std::unique_ptr<CColumnIndex> m_nearColumns;
  const CGridSettings& m_settings;
  const int m_direction;
  const int m_angle;
  Spacing m_s;
  const bool m_horizontal;
  const bool m_vertical;
  const float m_xmin;
  const float m_ymin;
  const float m_xmax;
  const float m_ymax;
  const double m_yref;
  const float m_sh;
  // The geometry tolerance where the room lies, and how far a column's
  // corner may stand off a wall there and still touch it.
  const double m_tolerance;
  const double m_cornerTolerance;
  // Most trials of a line through a corner.
  long long m_maxTrials = 0;
  // A horizontal line at m_y; any other from (m_x0, ymin) to (m_x1, ymax).
  double m_y = 0.0;
  double m_x0 = 0.0;
  double m_x1 = 0.0;
  // Band grids: the edge line of a band was placed (f1), then its middle
  // line (f2).
  bool m_f1 = false;
  bool m_f2 = false;
  int m_row = 0;
  uint8_t m_kind = 0;
  bool m_alternate = false;
  std::vector<std::unique_ptr<CDPoint>> m_points;
};

double LineWalk::Border() const {
  return BorderIn(m_settings, m_direction, m_angle, CFPoint(m_xmin, m_ymin),
                  CFPoint(m_xmax, m_ymax))
      .border;
}

void LineWalk::Start() {
  const double r = Border();
  const float period = m_s.period;
  if (m_horizontal) {
    // The bottom of the frame is truncated where it lies in the drawing:
    // toward zero is down above the origin and up below it, and the frame
    // of a layout may lie on the other side of the origin than the room.
    const double oy = CLayoutFrame::DrawingOffset().y;
    m_y = (std::trunc(m_ymin + oy) - oy) + 1 + r - 2.0 * period + m_sh;
  } else {
    m_x0 = m_xmin + 1.0 + r + AngleOffset(m_s, m_angle, m_ymin, m_yref) + m_sh;
    m_x1 = m_xmin + 1.0 + r + AngleOffset(m_s, m_angle, m_ymax, m_yref) + m_sh;
    // A large shift would take many single steps back; jump most of the way.
    const double ahead = std::max(m_x0, m_x1) - m_xmin;
    if (ahead > 1000.0 * period) {
      const double jumps = std::floor(ahead / period) - 2.0;
      m_x0 -= jumps * period;
      m_x1 -= jumps * period;
    }
    while (m_xmin < m_x0 || m_xmin < m_x1) {
      m_x0 -= period;
      m_x1 -= period;
    }
  }
  // A border that puts a line right on the start of the frame moves the
  // lines up by one period. Oblique lines are left as they are.
  const int z = CGridCrossings::TruncToInt(RoundHalfUp(r, 2) + m_sh);
  if (m_vertical && (z == 0 || z == CGridCrossings::TruncToInt(m_s.stepX))) {
    m_x0 += period;
    m_x1 += period;
  } else if (m_horizontal && (z == 0 || z == CGridCrossings::TruncToInt(m_s.stepY))) {
    m_y += 2.0 * period;
    if (m_sh > 0) m_y -= period;
  }
}

bool LineWalk::Done() const {
  // The middle and far lines of a band are placed whatever the frame.
  if (m_s.band && (m_f1 || m_f2)) return false;
  if (m_horizontal) return m_y >= m_ymax;
  return m_x0 + m_s.stepX >= m_xmax && m_x1 + m_s.stepX >= m_xmax;
}

void LineWalk::Step() {
  if (m_s.band && (m_f1 || m_f2)) {
    if (m_f2) m_f2 = false;
    if (m_f1) {
      m_f1 = false;
      m_f2 = true;
    }
    if (m_horizontal) {
      m_y += m_s.b / 2.0;
    } else {
      const double half = std::fabs((m_s.b / 2.0) / CosineOf(m_angle));
      m_x0 += half;
      m_x1 += half;
    }
    return;
  }
  m_f1 = true;
  if (m_horizontal) {
    m_y += m_s.stepY;
  } else {
    m_x0 += m_s.stepX;
    m_x1 += m_s.stepX;
  }
}

void LineWalk::AddPieces(LineList& list) {
  CFPoint f = m_horizontal ? CFPoint(m_xmin, m_y) : CFPoint(m_x0, m_ymin);
  CFPoint g = m_horizontal ? CFPoint(m_xmax, m_y) : CFPoint(m_x1, m_ymax);
  m_points.clear();
  int result = CGridCrossings::GetLineIntersections(m_source.outline, m_source.columns,
                                                    m_nearColumns.get(), f, g, m_points);
  // Through a corner: try the line 1 mm further on, keeping its position.
  // Where a float steps by more than 1 mm (at the drawing limit) the trial
  // moves by that step. Every trial moves the line on, and a corner turns
  // away only the few trials that pass within the tolerance of it, so the
  // corners bound the trials; past that bound (which no outline reaches)
  // the line is taken as crossing nothing.
  for (long long trials = 0; result == CGridCrossings::kThroughCorner; ++trials) {
    m_points.clear();
    if (trials >= m_maxTrials) {
      result = CGridCrossings::kNoCrossing;
      break;
    }
    if (m_horizontal) {
      f.y = FloatMovedOn(f.y, 1.0);
      g.y = FloatMovedOn(g.y, 1.0);
    } else {
      f.x = FloatMovedOn(f.x, 1.0);
      g.x = FloatMovedOn(g.x, 1.0);
    }
    result = CGridCrossings::GetLineIntersections(m_source.outline, m_source.columns,
                                                  m_nearColumns.get(), f, g, m_points);
  }
  if (result == CGridCrossings::kCrossings) {
    CPolyShape::SortPoints(m_points, m_vertical ? 1 : 2);
    if (m_alternate) m_kind = static_cast<uint8_t>(1 - m_kind);
    for (std::size_t i = 0; i + 1 < m_points.size(); i += 2) {
      // Where a column stands flush with a wall, the line enters the room
      // and the column at one point (up to the tolerance): there is no
      // piece between them.
      const double length = Distance(*m_points[i], *m_points[i + 1]);
      if (length <= m_tolerance) continue;
      if (length <= kSeamReach * m_cornerTolerance &&
          InSeam(m_source.outline, m_source.columns, *m_points[i], *m_points[i + 1],
                 m_cornerTolerance))
        continue;
      CCeils piece(*m_points[i], *m_points[i + 1], m_kind, static_cast<uint16_t>(m_row));
      if (m_s.band) {
        piece.SetState(m_f2   ? CCeils::StateBandMiddle
                       : m_f1 ? CCeils::StateBandFirstEdge
                              : CCeils::StateBandFarEdge);
      }
      if (m_direction != 2 && m_source.cellPoints) {
        m_source.cellPoints->push_back(piece.GetStart());
        m_source.cellPoints->push_back(piece.GetEnd());
      }
      list.AddHead(std::make_unique<CCeils>(piece));
    }
    ++m_row;
  }
  m_points.clear();
}

bool LineWalk::LastChannelLine(int* counter, int mode, bool counterSet) {
  // The last channel line goes halfway to the frame, or at the channel
  // maximum border from it: when the next line would leave less than 300 mm
  // to the frame (or pass it) and this one stands before the maximum border
  // from the frame.
  const double channelMaxBorder = m_settings.GetChannelMaxBorder();
  if (m_horizontal) {
    const double next = m_y + m_s.stepY;
    const double limit = m_ymax - channelMaxBorder;
    if ((next > m_ymax || m_ymax - next < 300.0) && (m_y < limit || counterSet)) {
      if (mode == 1 || counterSet) {
        const double rest = m_ymax - m_y;
        m_s.stepY = static_cast<float>(channelMaxBorder < rest / 2.0 ? rest - channelMaxBorder
                                                                     : rest / 2.0);
      }
      if (counter) *counter = 1;
      return true;
    }
  } else if (m_vertical) {
    const double next = m_x0 + m_s.stepX;
    const double limit = m_xmax - channelMaxBorder;
    if ((next > m_xmax || m_xmax - next < 300.0) &&
        ((m_x0 < limit && m_x1 < limit) || counterSet)) {
      if (mode == 1 || counterSet) {
        const double rest = m_xmax - m_x0;
        m_s.stepX = static_cast<float>(channelMaxBorder < rest / 2.0 ? rest - channelMaxBorder
                                                                     : rest / 2.0);
      }
      if (counter) *counter = 1;
      return true;
    }
  }
  return false;
}

}  // namespace

CLineGeneration::Border CLineGeneration::BorderOf(const CGridSettings& settings,
                                                  const CPolyShape& outline, int direction,
                                                  int angle) {
  CFPoint min;
  CFPoint max;
  CDPoint leftmost;
  if (!outline.GetBoundingRect(min, max, &leftmost, true)) return Border();
  return BorderIn(settings, direction, NormalAngle(angle), min, max);
}

CLineGeneration::Status CLineGeneration::GenerateGridLines(const CLineSource& source,
                                                           LineList& list, int direction,
                                                           int* counter, int mode) {
  const CGridSettings& settings = source.settings;
  const int angle = NormalAngle(settings.GetGridAngle());
  list.RemoveAll();
  const Status status = CheckSpacing(settings, source.outline, direction, angle);
  if (status != kGenerated) return status;
  CFPoint min;
  CFPoint max;
  CDPoint leftmost;
  if (!source.outline.GetBoundingRect(min, max, &leftmost, true)) return kGenerated;

  LineWalk walk(source, direction, angle, min, max, leftmost.y);
  walk.Start();
  const bool counterSet = counter && *counter != 0;
  bool lastLine = false;
  // Each pass moves the line forward, so the loop ends; the bound only
  // guards against a shift far outside the room.
  const long long passLimit = 4 * static_cast<long long>(kMaxLinesPerFamily);
  long long pass = 0;
  for (; pass < passLimit; ++pass) {
    if (walk.Done()) break;
    walk.Step();
    walk.AddPieces(list);
    if (direction != 2) continue;
    // A channel line found to be the last is still made (once the step
    // to it is set), then the walk stops.
    if (lastLine) break;
    lastLine = walk.LastChannelLine(counter, mode, counterSet);
  }
  if (pass >= passLimit) {
    list.RemoveAll();
    if (source.cellPoints) source.cellPoints->clear();
    return kTooManyLines;
  }
  return kGenerated;
}

// ---- channel lines of H2J2 and QV2 systems ------------------------------------------

void CLineGeneration::SplitOffsetLineAtMainLines(const CGridSettings& settings, LineList& list) {
  const LineList& mainLines = settings.GetMainLines();
  const bool band = settings.IsBandGrid() != 0;
  const double halfBand = settings.GetBandLength() / 2.0;
  const QString code = settings.EdgeDetailCode(QString());
  const bool pairedCode = code == "QV2" || code == "H2J2";

  struct Crossing {
    double along;  // parameter along the offset piece, from its end
    CFPoint point;
    uint16_t mainRow;
  };
  LineList pieces;
  std::vector<Crossing> crossings;
  for (const auto& offset : list) {
    const CDPoint start = offset->GetStart();
    const CDPoint end = offset->GetEnd();
    crossings.clear();
    // Main lines from the tail of their list to the head: from the lowest
    // offset up, which is the order from the offset piece's end.
    for (auto it = mainLines.Items().rbegin(); it != mainLines.Items().rend(); ++it) {
      const CCeils& m = **it;
      const CDPoint ms = m.GetStart();
      const CDPoint me = m.GetEnd();
      double u = 0.0;
      double t = 0.0;
      IntersectSegments(end, start, ms, me, &u, &t);
      if (u < 0.0 || u > 1.0 || t < 0.0 || t > 1.0) continue;
      const CFPoint x(static_cast<float>((me.x - ms.x) * u + ms.x),
                      static_cast<float>((me.y - ms.y) * u + ms.y));
      crossings.push_back({t, x, m.GetNumber()});
    }
    // In the order along the piece, so that oblique grids give no
    // overlapping pieces; for ordered main lines this is the list order.
    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const Crossing& a, const Crossing& b) { return a.along < b.along; });
    CFPoint current = end;
    for (const Crossing& c : crossings) {
      bool keep = true;
      if (band) {
        const bool halfBandPiece = std::fabs(Distance(current, c.point) - halfBand) <= 5.0;
        keep = !(halfBandPiece || !pairedCode);
      }
      if (keep) {
        pieces.AddHead(
            ExtendedPiece(current, c.point, offset->GetNumber(), static_cast<float>(c.mainRow)));
      }
      current = c.point;
    }
    pieces.AddHead(ExtendedPiece(current, start, offset->GetNumber(), -2.0f));
  }
  // New pieces go to the head as they are made; reversing the list puts them
  // back in the order they were made, so along each line the main rows they
  // reach rise and the merge can keep and drop them by turns.
  CopyListReversed(list, pieces);
}

void CLineGeneration::CopyListReversed(LineList& target, LineList& source) {
  target.RemoveAll();
  while (auto piece = source.RemoveHead()) target.AddHead(std::move(piece));
}

void CLineGeneration::UpdateSegmentLengths(LineList& list) {
  for (auto& piece : list) piece->SetLength(Distance(piece->GetStart(), piece->GetEnd()));
}

int CLineGeneration::PeekHeadPiece(const LineList& list, int row) {
  const CCeils* head = list.GetHead();
  if (!head || head->GetNumber() != row) return -1;
  return static_cast<int>(head->GetLength());
}

int CLineGeneration::DropHeadPiece(LineList& list, int row) {
  const int value = PeekHeadPiece(list, row);
  const CCeils* head = list.GetHead();
  if (head && head->GetNumber() == row) list.RemoveHead();
  return value;
}

int CLineGeneration::MoveHeadPiece(CGridSettings& settings, LineList& list, int row, int newRow) {
  CCeils* head = list.GetHead();
  if (!head || head->GetNumber() != row) return -1;
  const int value = static_cast<int>(head->GetLength());
  std::unique_ptr<CCeils> piece = list.RemoveHead();
  piece->SetNumber(static_cast<uint16_t>(newRow));
  settings.GetChannelLines().AddTail(std::move(piece));
  return value;
}

void CLineGeneration::KeepOrDropPiece(CGridSettings& settings, LineList& list, int value, int* kept,
                                      int* dropped, int* otherKept, int* otherDropped, int newRow,
                                      int row) {
  constexpr int kNone = -5;
  bool keep = true;
  bool pullAlong = false;
  if (*kept == kNone && *dropped == kNone && *otherKept == kNone && *otherDropped == kNone) {
    keep = true;
  } else if (*kept == kNone && *dropped == kNone) {
    keep = *otherKept <= *otherDropped;
  } else if (*otherKept == kNone && *otherDropped == kNone) {
    keep = *kept <= *dropped;
    pullAlong = true;
  } else {
    pullAlong = true;
    if (*kept > *dropped && *kept >= *otherDropped && *kept >= *otherKept) {
      keep = false;
    } else if (*dropped > *kept && *dropped >= *otherDropped && *dropped >= *otherKept) {
      keep = true;
    } else if (*otherKept >= *kept && *otherKept >= *dropped && *otherKept > *otherDropped) {
      keep = false;
    } else {
      keep = true;
    }
  }
  auto act = [&]() {
    const CCeils* head = list.GetHead();
    const int raw = head ? static_cast<int>(head->GetLength()) : -1;
    if (keep) {
      MoveHeadPiece(settings, list, row, newRow);
      *kept = value;
    } else {
      DropHeadPiece(list, row);
      *dropped = value;
    }
    return raw;
  };
  const int raw = act();
  // An open end pulls its neighbours along: the open-ended pieces after it,
  // then one more of the same value.
  if (pullAlong && raw == -2) {
    while (PeekHeadPiece(list, row) == -2) act();
    if (PeekHeadPiece(list, row) == value) act();
  }
}

void CLineGeneration::MergeRowPair(CGridSettings& settings, int row, LineList* first,
                                   LineList* second) {
  constexpr int kNone = -5;
  if (!first || first->IsEmpty()) return;
  int kept1 = kNone, dropped1 = kNone, kept2 = kNone, dropped2 = kNone;
  const int row1 = first->GetHead()->GetNumber();
  const int row2 = (second && !second->IsEmpty()) ? second->GetHead()->GetNumber() : -1;
  bool active1 = true;
  bool active2 = second && !second->IsEmpty();
  // Each pass takes one head piece or ends a list, so the loop ends.
  while (active1 || active2) {
    int v1 = 0;
    int v2 = 0;
    bool restart = false;
    // The second list first.
    for (int which = 2; which >= 1; --which) {
      bool& active = which == 2 ? active2 : active1;
      if (!active) continue;
      LineList& list = which == 2 ? *second : *first;
      const int listRow = which == 2 ? row2 : row1;
      const int kept = which == 2 ? kept2 : kept1;
      const int dropped = which == 2 ? dropped2 : dropped1;
      int v = PeekHeadPiece(list, listRow);
      if (v == -1) {
        active = false;
        continue;
      }
      if (v == -2) {
        v = (kept == kNone && dropped == kNone) ? -1 : std::max(kept, dropped) + 1;
        if (v == -1) {
          // An open end before anything was taken from this list goes.
          DropHeadPiece(list, listRow);
          restart = true;
          break;
        }
      }
      (which == 2 ? v2 : v1) = v;
    }
    if (restart) continue;
    if (active1 && (!active2 || v1 <= v2)) {
      KeepOrDropPiece(settings, *first, v1, &kept1, &dropped1, &kept2, &dropped2, row, row1);
    } else if (active2) {
      KeepOrDropPiece(settings, *second, v2, &kept2, &dropped2, &kept1, &dropped1, row, row2);
    }
  }
}

void CLineGeneration::MergeOffsetLineLists(CGridSettings& settings, LineList& a, LineList& b) {
  settings.GetChannelLines().RemoveAll();
  int row = 0;
  while (!a.IsEmpty() && !b.IsEmpty()) {
    const CCeils& ha = *a.GetHead();
    const CCeils& hb = *b.GetHead();
    if (DistanceToLine(hb.GetStart(), ha.GetStart(), ha.GetEnd()) < 200.0) {
      MergeRowPair(settings, row, &a, &b);
    } else {
      const int order =
          CompareParallelLines(ha.GetStart(), ha.GetEnd(), hb.GetStart(), hb.GetEnd());
      if (order == 3 || order == 4) {
        MergeRowPair(settings, row, &a, nullptr);
      } else {
        MergeRowPair(settings, row, &b, nullptr);
      }
    }
    ++row;
  }
  if (!a.IsEmpty()) {
    MergeRowPair(settings, row, &a, nullptr);
  } else if (!b.IsEmpty()) {
    MergeRowPair(settings, row, &b, nullptr);
  }
}

// ---- tests and counts -----------------------------------------------------------------

bool CLineGeneration::HasNoCoincidentEnds(const CGridSettings& settings) {
  const LineList& mainLines = settings.GetMainLines();
  const LineList& crossLines = settings.GetCrossLines();
  if (mainLines.IsEmpty() || crossLines.IsEmpty()) return true;
  // Every main end against every cross end, through the sorted rounded main
  // ends: the answer of the pairwise comparison in n log n. A key that is
  // not a number equals nothing. The keys keep their memory for the next
  // layout.
  static thread_local std::vector<PointKey> mainEnds;
  mainEnds.clear();
  const auto comparable = [](const PointKey& k) { return !std::isnan(k.x) && !std::isnan(k.y); };
  const auto before = [](const PointKey& l, const PointKey& r) {
    return l.x < r.x || (l.x == r.x && l.y < r.y);
  };
  for (const auto& m : mainLines) {
    for (const PointKey& k : {KeyOf(m->GetStart()), KeyOf(m->GetEnd())})
      if (comparable(k)) mainEnds.push_back(k);
  }
  std::sort(mainEnds.begin(), mainEnds.end(), before);
  const auto isMainEnd = [&](const PointKey& k) {
    return comparable(k) && std::binary_search(mainEnds.begin(), mainEnds.end(), k, before);
  };
  for (const auto& c : crossLines) {
    if (isMainEnd(KeyOf(c->GetStart())) || isMainEnd(KeyOf(c->GetEnd()))) return false;
  }
  return true;
}

int CLineGeneration::CountCrossings(const LineList& first, const LineList& second) {
  struct Box {
    float minX, minY, maxX, maxY;
  };
  auto boxOf = [](const CCeils& c) {
    const CDPoint a = c.GetStart();
    const CDPoint b = c.GetEnd();
    return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  };
  auto counts = [](const CCeils& a, const CCeils& b) {
    return IntersectSegments(a.GetStart(), a.GetEnd(), b.GetStart(), b.GetEnd()) != 0;
  };
  const std::size_t n1 = first.GetCount();
  const std::size_t n2 = second.GetCount();
  int count = 0;
  if (n1 * n2 <= 4096) {
    for (const auto& a : first)
      for (const auto& b : second) count += counts(*a, *b) ? 1 : 0;
    return count;
  }
  // Two pieces can only cross or overlap where their enclosing boxes meet:
  // the pieces of the second list are filed in a grid of buckets by their
  // boxes (widened by 1 mm), and each piece of the first list is tested
  // against those sharing a bucket with it, each once.
  std::vector<const CCeils*> pieces;
  std::vector<Box> boxes;
  pieces.reserve(n2);
  boxes.reserve(n2);
  Box all{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
          std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const auto& b : second) {
    Box box = boxOf(*b);
    box = {box.minX - 1.0f, box.minY - 1.0f, box.maxX + 1.0f, box.maxY + 1.0f};
    all = {std::min(all.minX, box.minX), std::min(all.minY, box.minY), std::max(all.maxX, box.maxX),
           std::max(all.maxY, box.maxY)};
    pieces.push_back(b.get());
    boxes.push_back(box);
  }
  const double width = std::max(1.0, static_cast<double>(all.maxX) - all.minX);
  const double height = std::max(1.0, static_cast<double>(all.maxY) - all.minY);
  const int side = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(n2))), 1, 1024);
  const double cellW = width / side;
  const double cellH = height / side;
  auto column = [&](double x) {
    return std::clamp(static_cast<int>(std::floor((x - all.minX) / cellW)), 0, side - 1);
  };
  auto row = [&](double y) {
    return std::clamp(static_cast<int>(std::floor((y - all.minY) / cellH)), 0, side - 1);
  };
  std::vector<std::vector<int>> buckets(static_cast<std::size_t>(side) * side);
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const Box& box = boxes[k];
    for (int r = row(box.minY); r <= row(box.maxY); ++r)
      for (int c = column(box.minX); c <= column(box.maxX); ++c)
        buckets[static_cast<std::size_t>(r) * side + c].push_back(static_cast<int>(k));
  }
  std::vector<std::size_t> seen(pieces.size(), 0);
  std::size_t stamp = 0;
  for (const auto& a : first) {
    ++stamp;
    const Box box = boxOf(*a);
    if (box.maxX < all.minX || box.minX > all.maxX || box.maxY < all.minY || box.minY > all.maxY)
      continue;
    for (int r = row(box.minY); r <= row(box.maxY); ++r) {
      for (int c = column(box.minX); c <= column(box.maxX); ++c) {
        for (int k : buckets[static_cast<std::size_t>(r) * side + c]) {
          if (seen[k] == stamp) continue;
          seen[k] = stamp;
          const Box& other = boxes[k];
          if (box.maxX < other.minX || box.minX > other.maxX || box.maxY < other.minY ||
              box.minY > other.maxY)
            continue;
          count += counts(*a, *pieces[k]) ? 1 : 0;
        }
      }
    }
  }
  return count;
}

// ---- band grids --------------------------------------------------------------------------

void CLineGeneration::RemoveBandCrossSegments(LineList& crossLines, const LineList& mainLines) {
  const HalfBandIndex bands(mainLines);
  if (bands.IsEmpty()) return;
  for (auto it = crossLines.begin(); it != crossLines.end();) {
    const CDPoint a = (*it)->GetStart();
    const CDPoint b = (*it)->GetEnd();
    const CFPoint mid(a.x + (b.x - a.x) / 2.0, a.y + (b.y - a.y) / 2.0);
    it = bands.Contains(mid) ? crossLines.RemoveAt(it) : std::next(it);
  }
}

void CLineGeneration::RemoveBandCells(CCells& cells, const LineList& mainLines) {
  const HalfBandIndex bands(mainLines);
  if (bands.IsEmpty()) return;
  auto& list = cells.GetCells();
  for (auto it = list.begin(); it != list.end();) {
    if (bands.Contains(GetCenter(**it))) {
      cells.GetSelection().remove(it->get());
      it = list.RemoveAt(it);
    } else {
      ++it;
    }
  }
}
