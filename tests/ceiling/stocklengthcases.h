#pragma once
// Stock lengths below 0 in a ceiling system, as the project reader and the
// preset reader both read them: a channel, cross tee or trim stock is kept
// at 0 (it cuts no pieces, as 0 does) with the line of the one notice; a
// main-runner stock is damage the refusal names. Each case changes a system
// FillSystem filled at version 9.

#include <functional>
#include <vector>

#include "ceiling/gridsystem.h"

struct NegativeStockCase {
  const char* name;
  std::function<void(CGridSystem&)> change;
  std::function<double(const CGridSystem&)> stock;  // the length read back
  const char* told;                                 // the notice's line; the damage when refused
  bool refused = false;
};

inline std::vector<NegativeStockCase> NegativeStockCases() {
  return {
      {"channel", [](CGridSystem& s) { s.GetChannel().SetLength(-4800.0); },
       [](const CGridSystem& s) { return s.GetChannel().GetLength(); },
       "CH-4, Stock length of one piece: 0"},
      {"long cross tee", [](CGridSystem& s) { s.GetLongCrossTee().SetLength(-1200.0); },
       [](const CGridSystem& s) { return s.GetLongCrossTee().GetLength(); },
       "LCT-1, Stock length of one piece: 0"},
      {"short cross tee", [](CGridSystem& s) { s.GetShortCrossTee().SetLength(-0.5); },
       [](const CGridSystem& s) { return s.GetShortCrossTee().GetLength(); },
       "SCT-2, Stock length of one piece: 0"},
      {"trim", [](CGridSystem& s) { s.GetPerimeter().SetStockLength(-3000); },
       [](const CGridSystem& s) { return double(s.GetPerimeter().GetStockLength()); },
       "PER-7, Stock length of one piece: 0"},
      {"main runner", [](CGridSystem& s) { s.GetMainRunner().SetLength(-3600.0); },
       [](const CGridSystem& s) { return s.GetMainRunner().GetLength(); },
       "a main-runner stock length of 0, below 0 or not a number", true},
  };
}
