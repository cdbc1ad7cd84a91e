/*
 * Mouse picking and main-runner switching for main-line rows. FindMainLineAt copies the hit row's
 * number and kind into the settings' current segment; ToggleMainRunnerRow and CheckAdjacentRows
 * then work on that segment, so both act on the row last picked.
 */
#include "ceiling/gridrows.h"

#include <cmath>
#include <memory>

#include "geometry/geomfunctions.h"

bool CGridRows::HitTestGridLines(CGridSettings& settings, CDPoint point, double tolerance,
                                 uint8_t keep) {
  if (FindMainLineAt(settings, settings.GetMainLines(), point, tolerance)) {
    settings.SetHighlightMode(2);
    return true;
  }
  if (!keep) settings.SetHighlightMode(0);
  return false;
}

bool CGridRows::FindMainLineAt(CGridSettings& settings, const CGridSettings::LineList& list,
                               CDPoint point, double tolerance) {
  for (const auto& seg : list) {
    if (std::fabs(DistanceToSegment(point, seg->GetStart(), seg->GetEnd())) <
        std::fabs(tolerance)) {
      CCeils& current = settings.GetCurrentSegment();
      // Only the number and kind are copied; the current segment's ends stay as they were.
      current.SetNumber(seg->GetNumber());
      current.SetKind(seg->GetKind());
      return true;
    }
  }
  return false;
}

void CGridRows::ToggleMainRunnerRow(CGridSettings& settings) {
  CCeils& current = settings.GetCurrentSegment();
  CGridSettings::LineList& kinds = settings.GetRowKinds();
  CCeils* entry = nullptr;
  for (const auto& k : kinds) {
    if (k->GetNumber() == current.GetNumber()) {
      entry = k.get();
      break;
    }
  }
  // A new entry copies the whole current segment; its kind is overwritten just below.
  if (!entry) entry = kinds.AddTail(std::make_unique<CCeils>(current));
  // The switch follows the current segment's kind, not the stored entry's.
  if (current.GetKind() == CCeils::KindMainRunner) {
    entry->SetKind(CCeils::KindUnclassified);
    current.SetKind(CCeils::KindLongCrossTee);  // a plain row after the switch
  } else {
    entry->SetKind(CCeils::KindMainRunner);
    current.SetKind(CCeils::KindMainRunner);
  }
}

bool CGridRows::CheckAdjacentRows(const CGridSettings& settings,
                                  const CGridSettings::LineList& list, const CCeils* segment) {
  const CCeils& seg = segment ? *segment : settings.GetCurrentSegment();
  if (seg.GetKind() != CCeils::KindMainRunner) return true;
  const int row = seg.GetNumber();
  for (const auto& other : list) {
    const int n = other->GetNumber();
    // Row 5 as a main runner with row 4 a plain row gives false; rows other than 4 and 6, row 5
    // itself included, are ignored.
    if ((n == row - 1 || n == row + 1) && other->GetKind() != CCeils::KindMainRunner) return false;
  }
  return true;
}
