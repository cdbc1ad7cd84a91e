/*
 * Snaps a point onto the generated grid of a CGridSettings, and finds where a probe line crosses a
 * list of grid pieces. The snap tries the hanger marks first, then the channel, main and cross
 * lists in that order, and the first mark or piece that reports a hit ends the whole search. The
 * crossing search keeps a running nearest point that the caller seeds.
 */
#include "ceiling/gridsnapping.h"

#include "geometry/geomfunctions.h"
#include "geometry/transfer.h"

namespace {
// Each piece is lengthened by this much at both ends before the probe is
// tested, so that a probe just missing an end still finds it.
constexpr double kProbeExtension = 5.0;
}  // namespace

bool CGridSnapping::SnapToSegmentEnd(const CGridSettings& settings, CFPoint& point, CFPoint* output,
                                     const CTransfer& transfer) {
  bool snapped = false;
  for (const auto& mark : settings.GetHangerMarks()) {
    if (mark->SnapToPosition(point, transfer)) {
      snapped = true;
      break;
    }
  }
  // The check at the top of each pass makes a hanger hit skip every list, and a hit in one list
  // skip the lists after it.
  for (const CGridSettings::LineList* list :
       {&settings.GetChannelLines(), &settings.GetMainLines(), &settings.GetCrossLines()}) {
    if (snapped) break;
    for (const auto& seg : *list) {
      if (seg->SnapToEndPoint(point, transfer)) {
        snapped = true;
        break;
      }
    }
  }
  if (snapped && output) *output = point;
  return snapped;
}

void CGridSnapping::FindNearestCrossing(CDPoint a, CDPoint b, const CGridSettings::LineList& list,
                                        CFPoint& nearest, CFPoint* out1, CFPoint* out2) {
  for (const auto& seg : list) {
    CFPoint s = seg->GetStart();
    CFPoint e = seg->GetEnd();
    ExtendSegment(&s, &e, kProbeExtension);
    double t = 0.0;  // along s-e
    double u = 0.0;  // along a-b
    IntersectSegments(a, b, s, e, &t, &u);
    // The strict bounds drop a crossing that falls exactly on an end of the extended piece or of
    // the probe, and any crossing outside either of them.
    if (!(t > 0.0 && t < 1.0 && u > 0.0 && u < 1.0)) continue;
    const CFPoint x(s.x + (static_cast<double>(e.x) - s.x) * t,
                    s.y + (static_cast<double>(e.y) - s.y) * t);
    // Only a strictly nearer crossing replaces `nearest`, so on a tie the earlier piece is kept;
    // the caller must seed `nearest` before the first call.
    if (Distance(x, a) < Distance(nearest, a)) {
      nearest = x;
      if (out1) *out1 = s;
      if (out2) *out2 = e;
    }
  }
}
