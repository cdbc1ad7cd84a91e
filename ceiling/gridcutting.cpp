#include "ceiling/gridcutting.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ceiling/gridelement.h"
#include "ceiling/unitsystem.h"
#include "core/quantoraapp.h"
#include "geometry/geomfunctions.h"
#include "geometry/segmentindex.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"
#include "platform/sentences.h"
#include "platform/units.h"
#include "platform/usermessages.h"

namespace {

using LineList = CGridSettings::LineList;

// A piece up to the short cross tee's stock length plus this much is still
// a short cross tee.
constexpr double kShortTeeSlack = 5.0;
// Rests of at most this length are dropped rather than carried.
constexpr double kNegligibleRest = 1.0;
// Slot spacings below this cannot be meant; the defaults are used instead.
constexpr double kMinSlotSpacing = 1.0;

// Adds a piece at the tail of `out`.
void AddPiece(LineList& out, const CDPoint& start, const CDPoint& end, uint8_t kind,
              uint16_t number, uint8_t state) {
  out.AddTail(std::make_unique<CCeils>(start, end, kind, number))->SetState(state);
}

// The module length the cuts align the last piece of a segment to: the
// imperial module only for inches or feet, so metres keep the metric one.
double ModuleLength(const CGridSettings& settings) {
  return IsImperialUnit(settings.GetMeasurementSystem()) ? 609.6 : 600.0;
}

// The stock length is named in the grid's display unit, with the user's
// decimal separator: millimetres as stored, other units with two decimals.
bool RefuseStock(double stock, const char* component, int unit, CUserMessages* messages) {
  if (std::isfinite(stock) && stock >= CGridCutting::kMinStockLength) return false;
  if (!messages) return true;
  const QString number = unit == 0 ? localnumbers::FormatInTextTrimmed(stock, 6)
                                   : localnumbers::FormatInText(LengthFromMm(stock, unit), 2);
  const QString length = number + QLatin1Char(' ') + CQuantoraApp::UnitsLabel(unit);
  messages->Add(sentences::OneStopAfter(QCoreApplication::translate(
                                            "CGridCutting",
                                            "The stock length of the %1 (%2) is too short to "
                                            "cut the grid lines into pieces. The lines are left "
                                            "uncut; please check the %1 of the ceiling system."),
                                        {2}, length)
                    .arg(QCoreApplication::translate("CGridCutting", component), length));
  return true;
}

// Shortens a first piece of length x so that the last piece of a segment of
// length d, cut in stock lengths s after it, is one module m long when it
// would otherwise be shorter. Lengths are compared as worked out: a rest
// 0.01 mm long is a rest, and a first piece 0.01 mm past its slot has
// passed it. The cut allows nothing for the geometry's tolerance; a room
// moved by whole millimetres is cut in the same numbers in its frame.
double ApplyEndRule(double x, double d, double s, double m) {
  double a = x;
  while (a + s < d) a += s;
  const double r = d - a;
  if (r > 0.0 && r < m) x -= m - r;
  return x;
}

// Cuts `seg` into a first piece of length `first` and stock lengths `stock`
// after it; returns the offcut carried to the next segment.
double CutSegment(const CCeils& seg, double first, double stock, uint8_t state, LineList& out) {
  const CDPoint start = seg.GetStart();
  const CDPoint end = seg.GetEnd();
  const uint8_t kind = seg.GetKind();
  const uint16_t row = seg.GetNumber();
  const double d = Distance(start, end);

  CDPoint p;
  if (!PointAtDistanceOnLine(start, end, first, &p, true)) {
    AddPiece(out, start, end, kind, row, state);
    return first - d;
  }
  AddPiece(out, start, p, kind, row, state);
  CDPoint q = p;
  for (;;) {
    CDPoint next;
    if (!PointAtDistanceOnLine(q, end, stock, &next, true)) break;
    // Steps move by whole millimetres per axis; one that stands still (or
    // turns back) would never reach the end.
    if (!(Distance(next, end) < Distance(q, end))) break;
    AddPiece(out, q, next, kind, row, state);
    q = next;
  }
  const double rest = Distance(q, end);
  if (rest > kNegligibleRest) {
    AddPiece(out, q, end, kind, row, state);
    return stock - rest;
  }
  return 0.0;
}

void ReplaceContents(LineList& list, LineList& pieces) {
  list.RemoveAll();
  list.Items().splice(list.Items().end(), pieces.Items());
}

}  // namespace

void CGridCutting::SplitAtCrossings(const CGridSettings& settings, LineList& a, LineList& b,
                                    uint8_t kindA, uint8_t kindB, double shortLength) {
  // Only the pieces of kind b can cut; picking them out once keeps the work
  // to the crossings that matter.
  // The working lists keep their memory for the next layout.
  static thread_local std::vector<CCeils*> cutters;
  cutters.clear();
  for (const auto& seg : b)
    if (seg->GetKind() == kindB) cutters.push_back(seg.get());
  // A piece is tried only against the cutters that may cross it, in their
  // order: the others give no crossing.
  static thread_local std::vector<CSegmentIndex::Segment> segments;
  static thread_local std::vector<size_t> near;
  segments.clear();
  for (const CCeils* cutter : cutters) segments.push_back({cutter->GetStart(), cutter->GetEnd()});
  CSegmentIndex index;
  index.Assign(segments);

  const bool planks = settings.GetSystemType() == CGridSettings::TypePlanks;
  // The length of a piece is compared with the bound as measured, with
  // nothing allowed either way: a piece 0.01 mm past the bound is long.
  const double longerThan = shortLength + kShortTeeSlack;
  auto kindOf = [&](const CFPoint& from, const CFPoint& to) -> uint8_t {
    return (Distance(from, to) > longerThan || planks) ? CCeils::KindLongCrossTee
                                                       : CCeils::KindShortCrossTee;
  };

  struct Crossing {
    double along;  // parameter along the piece being cut
    CDPoint point;
  };
  static thread_local std::vector<Crossing> crossings;

  LineList pieces;
  for (const auto& seg : a) {
    const CDPoint start = seg->GetStart();
    const CDPoint end = seg->GetEnd();
    if (seg->GetKind() != kindA) {
      AddPiece(pieces, start, end, CCeils::KindMainRunner, seg->GetNumber(), seg->GetState());
      continue;
    }
    crossings.clear();
    index.Find(start, end, near);
    for (const size_t i : near) {
      CCeils* cutter = cutters[i];
      const CDPoint bs = cutter->GetStart();
      const CDPoint be = cutter->GetEnd();
      double alongB = 0.0;
      double alongA = 0.0;
      const int result = IntersectSegments(start, end, bs, be, &alongB, &alongA);
      if (result == 0 || alongB < 0.0 || alongB > 1.0 || alongA < 0.0 || alongA > 1.0) continue;
      const CDPoint p(bs.x + alongB * (static_cast<double>(be.x) - bs.x),
                      bs.y + alongB * (static_cast<double>(be.y) - bs.y));
      cutter->LimitLengthTo(p);
      crossings.push_back({alongA, p});
    }
    // Generated axis-parallel lines already come in order along the piece;
    // oblique ones need not, and unordered cuts would overlap.
    const auto alongFirst = [](const Crossing& l, const Crossing& r) { return l.along < r.along; };
    if (!std::is_sorted(crossings.begin(), crossings.end(), alongFirst))
      std::stable_sort(crossings.begin(), crossings.end(), alongFirst);
    CDPoint c = start;
    for (const Crossing& x : crossings) {
      // Two cutters through one point give one cut, not an empty piece.
      if (x.point == c) continue;
      AddPiece(pieces, c, x.point, kindOf(c, x.point), seg->GetNumber(), seg->GetState());
      c = x.point;
    }
    AddPiece(pieces, c, end, kindOf(c, end), seg->GetNumber(), seg->GetState());
  }
  ReplaceContents(a, pieces);
}

bool CGridCutting::CutMainRunners(const CGridSettings& settings, const CGridElement& element,
                                  LineList& list, double stock, CUserMessages* messages) {
  return CutMainRunners(settings, element.GetEndSlots(), element.GetMiddleSlots(), list, stock,
                        messages);
}

bool CGridCutting::CutMainRunners(const CGridSettings& settings, const QString& endSlots,
                                  const QString& middleSlots, LineList& list, double stock,
                                  CUserMessages* messages) {
  if (stock == 0.0) return true;
  if (RefuseStock(stock, QT_TRANSLATE_NOOP("CGridCutting", "main runner"),
                  settings.GetMeasurementSystem(), messages))
    return false;

  const double m = ModuleLength(settings);
  double f = numbers::ParseLeadingDouble(endSlots);
  double g = numbers::ParseLeadingDouble(middleSlots);
  // The slot loops step by g: it must be a real spacing.
  if (!(f > 0.0 && g >= kMinSlotSpacing && std::isfinite(f) && std::isfinite(g))) {
    if (!IsImperialUnit(settings.GetMeasurementSystem())) {
      const bool metricModule = settings.GetModuleClassText() == QLatin1String("M");
      f = metricModule ? 75.0 : 78.125;
      g = metricModule ? 150.0 : 156.25;
    } else {
      f = 76.2;
      g = 152.4;
    }
  }

  const bool band = settings.IsBandGrid() != 0;
  const double bandLength = settings.GetBandLength();
  double carry = 0.0;
  LineList pieces;
  for (const auto& seg : list) {
    const uint8_t state = seg->GetState();
    const bool cut = seg->GetKind() == CCeils::KindMainRunner &&
                     (!band || state == CCeils::StatePlain ||
                      (state == CCeils::StateBandMiddle && bandLength > 0.0));
    if (!cut) {
      AddPiece(pieces, seg->GetStart(), seg->GetEnd(), seg->GetKind(), seg->GetNumber(), state);
      continue;
    }
    // The length field holds the distance from the start to the first cross
    // line (left there by the cross-tee split).
    const double l0 = seg->GetLength();
    const double d = Distance(seg->GetStart(), seg->GetEnd());
    double x = 0.0;
    bool placed = false;
    if (carry > m) {
      // The carried offcut, its slots every g from its start on the first
      // cross line.
      double p = g;
      while (l0 > p) p += g;
      x = ApplyEndRule(carry - (p - l0), d, stock, m);
      placed = x > m;
    }
    if (!placed) {
      // A new stock length, its slot at f + k g on the first cross line.
      double p = f;
      while (l0 > p) p += g;
      x = ApplyEndRule(stock - (p - l0), d, stock, m);
    }
    carry = CutSegment(*seg, x, stock, state, pieces);
  }
  ReplaceContents(list, pieces);
  return true;
}

bool CGridCutting::CutChannels(const CGridSettings& settings, LineList& list, double stock,
                               CUserMessages* messages) {
  if (stock == 0.0) return true;
  if (RefuseStock(stock, QT_TRANSLATE_NOOP("CGridCutting", "channel"),
                  settings.GetMeasurementSystem(), messages))
    return false;

  const double m = ModuleLength(settings);
  double carry = 0.0;
  LineList pieces;
  for (const auto& seg : list) {
    if (seg->GetKind() != CCeils::KindChannel) {
      AddPiece(pieces, seg->GetStart(), seg->GetEnd(), seg->GetKind(), seg->GetNumber(),
               CCeils::StatePlain);
      continue;
    }
    const double d = Distance(seg->GetStart(), seg->GetEnd());
    double x = 0.0;
    bool placed = false;
    if (carry > m) {
      x = ApplyEndRule(carry, d, stock, m);
      placed = x > m;
    }
    if (!placed) x = ApplyEndRule(stock, d, stock, m);
    carry = CutSegment(*seg, x, stock, CCeils::StatePlain, pieces);
  }
  ReplaceContents(list, pieces);
  return true;
}

void CGridCutting::SetKindOfAll(uint8_t kind, LineList& list) {
  for (auto& seg : list) seg->SetKind(kind);
}
