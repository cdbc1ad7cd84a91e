#include "ceiling/hangerplacement.h"

#include <cmath>
#include <memory>

#include "geometry/geomfunctions.h"
#include "geometry/rounding.h"
#include "platform/units.h"

namespace {

using LineList = CGridSettings::LineList;

// A hanger goes this far before the connection of two stock lengths.
constexpr double kJointOffset = 75.0;

// A settings value in whole millimetres as the placement takes it: the
// fraction dropped, and kept within the 16-bit range.
uint16_t WholeMillimetres(float value) {
  if (!(value > 0.0f)) return 0;  // also NaN
  if (value >= 65535.0f) return 65535;
  return static_cast<uint16_t>(value);
}

bool CarriesHangers(const CCeils& seg) {
  const uint8_t kind = seg.GetKind();
  const uint8_t state = seg.GetState();
  return (kind == CCeils::KindMainRunner && state != CCeils::StateBandFirstEdge &&
          state != CCeils::StateBandFarEdge) ||
         kind == CCeils::KindChannel;
}

// Walks a list of pieces and places marks; shared by both spacing modes.
class CPlacer {
 public:
  CPlacer(CGridSettings& settings, double distance, double maxToWall)
      : m_settings(settings), m_d(distance), m_w(maxToWall) {}

  // The distance of two points along a piece, as the spacing rules compare
  // it with their bounds and halve it: as measured, never taken to a whole
  // millimetre it comes near. A piece 1800.01 mm long is longer than
  // 1800 mm, wherever it lies.
  double Measure(const CDPoint& a, const CDPoint& b) const { return Distance(a, b); }

  // Places a mark at the point `d` from `from` toward `to`, the symbol laid
  // along the piece p0-p1. False (no mark) when the point lies beyond `to`.
  bool MarkToward(const CDPoint& p0, const CDPoint& p1, const CDPoint& from, const CDPoint& to,
                  double d, CDPoint* placed = nullptr) {
    CDPoint p;
    if (!PointAtDistanceOnLine(from, to, d, &p, true)) return false;
    Mark(p0, p1, p);
    if (placed) *placed = p;
    return true;
  }
  void Mark(const CDPoint& p0, const CDPoint& p1, const CDPoint& at) {
    m_settings.GetHangerMarks().AddHead(std::make_unique<CHangersGraphic>(p0, p1, at));
  }

  // Marks every D from `r` toward `target`, moving `r` along, while
  // Distance(r, target) - slack > limit. Without a spacing (D = 0) nothing is
  // placed; a step that cannot advance ends the loop.
  void Repeat(const CDPoint& p0, const CDPoint& p1, CDPoint& r, const CDPoint& target, double slack,
              double limit) {
    if (!(m_d > 0.0)) return;
    while (Measure(r, target) - slack > limit) {
      CDPoint next;
      if (!PointAtDistanceOnLine(r, target, m_d, &next, true)) return;
      if (!(Distance(next, target) < Distance(r, target))) return;  // no progress
      Mark(p0, p1, next);
      r = next;
    }
  }

  // The last hanger before a free end `e` of a run whose last hanger is at
  // `r`: halfway when the gap is up to twice the wall distance, else at the
  // wall distance from the end.
  void EndRule(const CDPoint& p0, const CDPoint& p1, const CDPoint& e, const CDPoint& r) {
    const double gap = Measure(r, e);
    if (gap > m_w && gap <= 2.0 * m_w)
      MarkToward(p0, p1, e, r, gap / 2.0);
    else if (gap > 2.0 * m_w)
      MarkToward(p0, p1, e, r, m_w);
  }

  // The hanger next to the joint at the end of s-e: 75 mm before it, or when
  // the piece is too short 75 mm after it on the next piece; the joint itself
  // when neither fits (no mark).
  CDPoint JointMark(const CDPoint& s, const CDPoint& e, const CDPoint& ns, const CDPoint& ne) {
    CDPoint p;
    if (MarkToward(s, e, e, s, kJointOffset, &p)) return p;
    if (MarkToward(ns, ne, ns, ne, kJointOffset, &p)) return p;
    return ns;
  }

  // A piece that forms a run of its own.
  void SinglePiece(const CDPoint& s, const CDPoint& e) {
    const double length = Measure(s, e);
    if (length <= m_w) return;
    const double d = length < 2.0 * m_w ? length / 2.0 : m_w;
    CDPoint r = s;
    MarkToward(s, e, s, e, d, &r);
    Repeat(s, e, r, e, 0.0, m_d + m_w);
    EndRule(s, e, e, r);
  }

  double D() const { return m_d; }
  double W() const { return m_w; }

 private:
  CGridSettings& m_settings;
  double m_d;
  double m_w;
};

// The piece after `it` when it continues the run (a runner or channel piece
// starting exactly where this one ends), else null.
const CCeils* Continuation(const LineList& list, LineList::CPOSITION it) {
  auto next = std::next(it);
  if (next == list.end()) return nullptr;
  const CCeils& n = **next;
  if (n.GetKind() != CCeils::KindMainRunner && n.GetKind() != CCeils::KindChannel) return nullptr;
  return n.GetStart() == (*it)->GetEnd() ? &n : nullptr;
}

}  // namespace

void CHangerPlacement::PlaceHangers(CGridSettings& settings, const LineList& list,
                                    uint16_t distance, uint16_t maxToWall) {
  if (distance == 0) {
    distance = WholeMillimetres(settings.GetHangerDistance());
    maxToWall = WholeMillimetres(settings.GetHangerMaxToWall());
  }
  if (settings.GetHangerSpacingMode() == 1) {
    PlaceHangersEvenly(settings, list, distance, maxToWall);
    return;
  }
  CPlacer placer(settings, distance, maxToWall);
  const double d = placer.D();
  const double w = placer.W();
  bool newRun = true;
  CDPoint r;
  for (auto it = list.begin(); it != list.end(); ++it) {
    const CCeils& seg = **it;
    if (!CarriesHangers(seg)) continue;
    const CDPoint s = seg.GetStart();
    const CDPoint e = seg.GetEnd();
    const CCeils* next = Continuation(list, it);
    if (newRun && next) {
      newRun = false;
      const CDPoint ns = next->GetStart();
      const CDPoint ne = next->GetEnd();
      r = placer.JointMark(s, e, ns, ne);
      // Back from the joint toward the start of the run, then its end rule.
      CDPoint q = r;
      placer.Repeat(s, e, q, s, 0.0, d + w);
      placer.EndRule(s, e, s, q);
      // On along the next piece.
      placer.Repeat(ns, ne, r, ne, 0.0, d + w);
    } else if (!newRun) {
      placer.Repeat(s, e, r, e, kJointOffset, d);
      if (next) {
        if (placer.Measure(r, e) > kJointOffset)
          r = placer.JointMark(s, e, next->GetStart(), next->GetEnd());
      } else {
        newRun = true;
        placer.EndRule(s, e, e, r);
      }
    } else {
      placer.SinglePiece(s, e);
    }
  }
}

void CHangerPlacement::PlaceHangersEvenly(CGridSettings& settings, const LineList& list,
                                          uint16_t distance, uint16_t maxToWall) {
  if (distance == 0) {
    distance = WholeMillimetres(settings.GetHangerDistance());
    maxToWall = WholeMillimetres(settings.GetHangerMaxToWall());
  }
  CPlacer placer(settings, distance, maxToWall);
  const double d = placer.D();
  const double w = placer.W();
  bool newRun = true;
  CDPoint r;
  for (auto it = list.begin(); it != list.end(); ++it) {
    const CCeils& seg = **it;
    if (!CarriesHangers(seg)) continue;
    const CDPoint s = seg.GetStart();
    const CDPoint e = seg.GetEnd();
    const CCeils* next = Continuation(list, it);
    if (newRun && next) {
      newRun = false;
      r = s;
      // The first hanger at the wall distance from the start, on this piece
      // or, when it is shorter, on the next.
      if (!placer.MarkToward(s, e, s, e, w, &r))
        placer.MarkToward(next->GetStart(), next->GetEnd(), s, next->GetEnd(), w, &r);
      placer.Repeat(s, e, r, e, 0.0, d + w);
    } else if (!newRun) {
      placer.Repeat(s, e, r, e, 0.0, d);
      if (!next) {
        newRun = true;
        placer.EndRule(s, e, e, r);
      }
    } else {
      placer.SinglePiece(s, e);
    }
  }
}

void CHangerPlacement::PlaceHangersWithoutGrid(CGridSettings& settings, const LineList& crossLines,
                                               uint16_t, uint16_t, QString longCrossTeeItem) {
  // Only long planks of this system hang from their long cross tees.
  constexpr double kMinPlank = 2100.0;
  if (!(settings.GetModuleMaxSideFloat() >= kMinPlank) ||
      !settings.GetSystemText().contains(QLatin1String("Flatpan")))
    return;
  CPlacer placer(settings, 0.0, 0.0);
  const bool atBothEnds = longCrossTeeItem.contains(QLatin1String("527196"));
  for (const auto& seg : crossLines) {
    if (seg->GetKind() != CCeils::KindLongCrossTee) continue;
    const CDPoint s = seg->GetStart();
    const CDPoint e = seg->GetEnd();
    const double length = placer.Measure(s, e);
    if (!(length > kMinPlank)) continue;
    if (atBothEnds) {
      placer.MarkToward(s, e, s, e, 1.0);
      placer.MarkToward(s, e, e, s, 1.0);
    } else {
      placer.MarkToward(s, e, s, e, length / 2.0);
    }
  }
}

void ComputeDefaultHangerDistances(uint8_t metric, int units, uint16_t systemType, int edge,
                                   float panel, float* distance, float* maxToWall) {
  // Both values in hundredths of a millimetre.
  double hundredths = 0.0;
  double wallHundredths = 0.0;
  if (edge <= 9) {
    if (systemType != CGridSettings::TypeTiles && panel > 0.0f && std::isfinite(panel))
      hundredths = std::trunc(RoundHalfUp(1500000.0 / panel, 0)) * 100.0;
    else
      // Tiles, and planks without a usable panel size (which would divide by
      // zero), take the tile distance.
      hundredths = metric ? 120000.0 : 121920.0;
    wallHundredths = metric ? 60000.0 : 60960.0;
  } else {
    if (edge == 10)
      hundredths = metric ? 150000.0 : 121920.0;
    else
      hundredths = metric ? 120000.0 : 121920.0;
    wallHundredths = metric ? 40000.0 : 40640.0;
  }
  auto inUnits = [units](double h) {
    const float mm = static_cast<float>(h / 100.0);
    return static_cast<float>(RoundHalfUp(LengthFromMm(mm, units), 2));
  };
  if (distance) *distance = inUnits(hundredths);
  if (maxToWall) *maxToWall = inUnits(wallHundredths);
}
