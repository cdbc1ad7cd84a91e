#include "ceiling/gridcounting.h"

#include <cmath>
#include <memory>

namespace {

bool IsBandEdge(const CCeils& seg) {
  return seg.GetState() == CCeils::StateBandFirstEdge || seg.GetState() == CCeils::StateBandFarEdge;
}

// Rests of at most this length need no material.
constexpr double kNegligibleRest = 1.0;
// Shorter stock lengths are not real ones.
constexpr double kMinStockLength = 1.0;

}  // namespace

void CGridCounting::CountStockLengths(const CGridSettings& settings, int64_t* count, double* total,
                                      int* offcutCount, double* offcutLength, int kind,
                                      double stock) {
  COffcutList offcuts;
  int64_t pieces = 0;
  if (count) {
    pieces += CountStockPiecesOfList(settings.GetChannelLines(), offcuts, kind, stock);
    pieces += CountStockPiecesOfList(settings.GetMainLines(), offcuts, kind, stock);
    pieces += CountStockPiecesOfList(settings.GetCrossLines(), offcuts, kind, stock);
    *count = pieces;
  }
  if (total) *total = static_cast<double>(pieces) * stock;
  double sum = 0.0;
  int entries = 0;
  while (auto rest = offcuts.RemoveHead()) {
    sum += *rest;
    ++entries;
  }
  if (offcutCount) *offcutCount = entries;
  if (offcutLength) *offcutLength = std::trunc(sum);
}

int64_t CGridCounting::CountStockPiecesOfList(const CGridSettings::LineList& list,
                                              COffcutList& offcuts, int kind, double stock) {
  if (!(stock >= kMinStockLength)) return 0;  // also 0, negative and NaN
  int64_t pieces = 0;
  COffcutList usedRests;
  for (const auto& seg : list) {
    if (seg->GetKind() != kind || IsBandEdge(*seg)) continue;
    double length = 0.0;
    pieces += WholeStockLengths(seg->GetLength(), stock, &length);
    if (length > kNegligibleRest && !TakeLengthFromOffcutsTo(offcuts, usedRests, length)) {
      ++pieces;
      offcuts.AddHead(std::make_unique<double>(stock - length));
    }
  }
  // Rests of offcuts cut in this list become usable from the next list on.
  offcuts.Items().splice(offcuts.Items().end(), usedRests.Items());
  return pieces;
}

int CGridCounting::CountJointsOrEnds(const CGridSettings::LineList& list, uint8_t kind,
                                     uint8_t ends) {
  int runEnds = 0;
  int joints = 0;
  bool hasPrevious = false;
  CDPoint previousEnd;
  for (const auto& seg : list) {
    if (IsBandEdge(*seg)) continue;
    const bool continues = hasPrevious && previousEnd == seg->GetStart();
    if (!continues)
      runEnds += 2;
    else if (seg->GetKind() == kind)
      ++joints;
    hasPrevious = true;
    previousEnd = seg->GetEnd();
  }
  return ends ? runEnds : joints;
}
