/*
 * Helpers for grid tests that build line lists and read them back as plain values gtest can
 * compare and print. Add appends a CCeils with its state set and returns the list's pointer to it;
 * Pieces and Lengths walk a list in order, turning each piece into a Piece or its length.
 */
#pragma once
// Building and reading line lists in the grid tests.

#include <memory>
#include <ostream>
#include <vector>

#include "ceiling/ceils.h"
#include "ceiling/gridsettings.h"

namespace gridtest {

// Appends a piece from (x0, y0) to (x1, y1).
inline CCeils* Add(CGridSettings::LineList& list, double x0, double y0, double x1, double y1,
                   uint8_t kind, uint16_t row = 0, uint8_t state = CCeils::StatePlain) {
  auto seg = std::make_unique<CCeils>(CDPoint(x0, y0), CDPoint(x1, y1), kind, row);
  seg->SetState(state);
  return list.AddTail(std::move(seg));
}

struct Piece {
  float x0, y0, x1, y1;
  int kind;
  int row;
  // The defaulted == lets EXPECT_EQ compare whole vectors of pieces.
  bool operator==(const Piece&) const = default;
};

// gtest finds this through argument-dependent lookup to print pieces in failure messages.
inline void PrintTo(const Piece& p, std::ostream* os) {
  *os << "(" << p.x0 << ", " << p.y0 << ")-(" << p.x1 << ", " << p.y1 << ") kind " << p.kind
      << " row " << p.row;
}

inline std::vector<Piece> Pieces(const CGridSettings::LineList& list) {
  std::vector<Piece> out;
  for (const auto& s : list)
    out.push_back({s->GetStart().x, s->GetStart().y, s->GetEnd().x, s->GetEnd().y, s->GetKind(),
                   s->GetNumber()});
  return out;
}

inline std::vector<float> Lengths(const CGridSettings::LineList& list) {
  std::vector<float> out;
  for (const auto& s : list) out.push_back(s->GetLength());
  return out;
}

}  // namespace gridtest
