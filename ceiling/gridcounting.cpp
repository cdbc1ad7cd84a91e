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

// Stock lengths one piece of `length` takes: the whole ones in it, and one
// more for its rest unless an offcut at least as long as the rest is left.
// Rests of new stock lengths go to the head of `offcuts`, rests of offcuts
// to `usedRests`. Every length is compared with its bound as it is: a rest
// 0.01 mm above the negligible rest takes material, and one 0.01 mm longer
// than an offcut is not cut from it.
int64_t PiecesFor(double length, double stock, CBoundedOffcuts& offcuts,
                  CBoundedOffcuts& usedRests) {
  double rest = 0.0;
  int64_t pieces = WholeStockLengths(length, stock, &rest);
  if (!(rest > kNegligibleRest)) return pieces;
  if (!TakeLengthFromOffcutsTo(offcuts, usedRests, rest)) {
    ++pieces;
    offcuts.AddHead(stock - rest);
  }
  return pieces;
}

// The offcuts' count and their total, truncated to whole mm, summed in
// list order; the list is emptied.
void DrainOffcuts(COffcutList& offcuts, int& count, double& length) {
  double sum = 0.0;
  int entries = 0;
  while (auto rest = offcuts.RemoveHead()) {
    sum += *rest;
    ++entries;
  }
  count = entries;
  length = std::trunc(sum);
}

}  // namespace

void CGridCounting::CountStockLengths(const CGridSettings& settings, int64_t* count, double* total,
                                      int* offcutCount, double* offcutLength, int kind,
                                      double stock) {
  std::vector<StockCount> counts(1);
  counts[0].kind = kind;
  counts[0].stock = stock;
  // Without a count nothing is counted: no pieces, no offcuts.
  if (count) {
    CountStockLengths(settings, counts);
    *count = counts[0].count;
  }
  if (total) *total = static_cast<double>(counts[0].count) * stock;
  if (offcutCount) *offcutCount = counts[0].offcutCount;
  if (offcutLength) *offcutLength = counts[0].offcutLength;
}

void CGridCounting::CountStockLengths(const CGridSettings& settings,
                                      std::vector<StockCount>& counts) {
  // Each kind keeps its own offcuts, shared by the three lists in turn.
  struct Kept {
    CBoundedOffcuts offcuts;
    CBoundedOffcuts usedRests;
  };
  std::vector<Kept> kept(counts.size());
  for (StockCount& c : counts) c.count = 0;
  for (const CGridSettings::LineList* list :
       {&settings.GetChannelLines(), &settings.GetMainLines(), &settings.GetCrossLines()}) {
    for (const auto& seg : *list) {
      if (IsBandEdge(*seg)) continue;
      const int kind = seg->GetKind();
      for (size_t i = 0; i < counts.size(); ++i) {
        StockCount& c = counts[i];
        // A stock length that is not a usable length needs nothing.
        if (c.kind != kind || !(c.stock >= kMinStockLength)) continue;
        c.count += PiecesFor(seg->GetLength(), c.stock, kept[i].offcuts, kept[i].usedRests);
      }
    }
    // Rests of offcuts cut in this list become usable from the next list on.
    for (Kept& k : kept) k.offcuts.AppendAll(k.usedRests);
  }
  for (size_t i = 0; i < counts.size(); ++i)
    DrainOffcuts(kept[i].offcuts.list, counts[i].offcutCount, counts[i].offcutLength);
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
