#pragma once
// The rows of a take-off that count what a layout made, checked against the
// layout itself: the hanger row against its hanger marks, the rows of stock
// lengths (channels, main runners, long and short cross tees) against the
// stock lengths its line lists need, the cut-piece rows against its cells.
// Each check counts one way (the layout's own lists, an exact oracle, bounds
// from the pieces' lengths); a list of checks takes one more with one call
// of Add. No test framework needed: the fuzz programs use it too.
//
// The counts hold for the rooms the take-off tests lay out: hangers of one
// article each (no wire rods, no articles in pairs).

#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ceiling/ceils.h"
#include "ceiling/gridcounting.h"
#include "ceiling/gridsystem.h"
#include "ceiling/layoutframe.h"
#include "ceiling/panelcount.h"
#include "cutoracle.h"
#include "geometry/stringhelpers.h"
#include "geometry/tolerance.h"
#include "results/results.h"

namespace takeoffrows {

// A layout and its take-off as the checks read them. While they run the
// system lies in the frame it was laid out in, as the take-off measured it.
struct Laid {
  const CGridSystem& system;
  CResults& results;
  // The waste the take-off adds to every count of stock lengths (%).
  int waste = 0;
  // The exact cut and hanger marks of the lines the layout split, when the
  // layout was compared with them.
  const cutoracle::Check* exact = nullptr;
};

// Where the rows part from what a check counts, or empty.
using RowCheck = std::function<std::string(const Laid&)>;
// A count of hangers; none when the check has nothing to count with.
using HangerCount = std::function<std::optional<int64_t>(const Laid&)>;
// The stock lengths `stock` mm long the pieces of `kind` of the layout's
// lists need, before waste.
using StockCount = std::function<int64_t(const Laid&, int kind, double stock)>;
// The cells of the three cut-piece rows: whole panels, more than half and
// at most half of one.
using PanelClasses = std::function<std::array<int64_t, 3>(const Laid&)>;

// `n` stock lengths with the take-off's waste added, as it orders them.
inline int64_t WithWaste(int64_t n, int waste) {
  if (n <= 0) return 0;
  return n + (n * waste + 99) / 100;
}

// The summed quantity of the rows of `list` with item number `item` (and,
// with a label, a name ending in it); rows of one item number merge.
inline double RowQuantity(const CResults::RowList& list, const QString& item,
                          const QString& label = QString()) {
  double sum = 0.0;
  for (const auto& row : list)
    if (row->itemNumber == item && (label.isEmpty() || row->name.endsWith(label)))
      sum += row->quantity;
  return sum;
}

inline std::string Number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", v);
  return buffer;
}

// The hanger row against `count` (from `source`).
inline RowCheck HangerRow(HangerCount count, std::string source) {
  return [count = std::move(count), source = std::move(source)](const Laid& laid) -> std::string {
    const std::optional<int64_t> n = count(laid);
    if (!n) return {};
    const QString item = laid.system.GetHanger().GetItemNumber();
    const double row = RowQuantity(laid.results.GetHangerList(), item);
    if (row == static_cast<double>(*n)) return {};
    return "hangers row " + item.toStdString() + ": " + Number(row) + ", " + source + " " +
           std::to_string(*n);
  };
}

// The layout's hanger marks.
inline int64_t MarksOf(const Laid& laid) {
  return static_cast<int64_t>(laid.system.GetSettings().GetHangerMarks().GetCount());
}

// The exact marks along the exact cut, where the layout was compared with
// them (a layout whose marks were placed and compared).
inline std::optional<int64_t> ExactMarksOf(const Laid& laid) {
  if (!laid.exact || (laid.exact->hangers == 0 && laid.exact->exactHangers == 0)) return {};
  return static_cast<int64_t>(laid.exact->exactHangers);
}

// The element of each stock length the system orders and the kind of piece
// it is cut into: with H4J4 the main lines are of channel stock and the
// channel lines of main runner stock. Channels and cross tees are ordered
// where they apply to the system (an H4J4 system orders no long tees),
// short tees not for planks.
struct StockElement {
  const CGridElement* element;
  int kind;
};
inline std::vector<StockElement> StockElementsOf(const CGridSystem& system) {
  const CGridSettings& settings = system.GetSettings();
  const bool h4j4 = settings.GetSystemText().contains(QLatin1String("H4J4"));
  std::vector<StockElement> out;
  if (system.IsAccessoryApplicable(CElement::KindChannel))
    out.push_back({&system.GetChannel(), h4j4 ? CCeils::KindMainRunner : CCeils::KindChannel});
  out.push_back({&system.GetMainRunner(), h4j4 ? CCeils::KindChannel : CCeils::KindMainRunner});
  if (system.IsAccessoryApplicable(CElement::KindLongCrossTee))
    out.push_back({&system.GetLongCrossTee(), CCeils::KindLongCrossTee});
  if (system.IsAccessoryApplicable(CElement::KindShortCrossTee) &&
      settings.GetSystemType() != CGridSettings::TypePlanks)
    out.push_back({&system.GetShortCrossTee(), CCeils::KindShortCrossTee});
  return out;
}

// The rows of stock lengths against `count` (from `source`), with the waste:
// each element's row is found by its item number and colour code in the
// lists of main runners and cross sections. An element whose pieces need
// nothing may have no row (a long tee row is left out for none).
inline RowCheck StockRows(StockCount count, std::string source) {
  return [count = std::move(count), source = std::move(source)](const Laid& laid) -> std::string {
    std::map<QString, int64_t> expected;
    for (const StockElement& e : StockElementsOf(laid.system)) {
      const double stock = e.element->GetLength();
      const QString item = e.element->GetItemNumber() + ExtractBracketCode(e.element->GetColour());
      expected[item] += WithWaste(count(laid, e.kind, stock), laid.waste);
    }
    for (const auto& [item, n] : expected) {
      const double row = RowQuantity(laid.results.GetMainRunnerList(), item) +
                         RowQuantity(laid.results.GetCrossSectionList(), item);
      if (row != static_cast<double>(n))
        return "stock row " + item.toStdString() + ": " + Number(row) + ", " + source + " " +
               std::to_string(n) + " with waste";
    }
    return {};
  };
}

// The pieces the stock lengths are counted for: every piece of the channel,
// main and cross lines but the edges of a band grid.
template <class Visit>
void ForEachCountedPiece(const CGridSettings& settings, Visit visit) {
  for (const CGridSettings::LineList* list :
       {&settings.GetChannelLines(), &settings.GetMainLines(), &settings.GetCrossLines()}) {
    for (const auto& seg : *list) {
      if (seg->GetState() == CCeils::StateBandFirstEdge ||
          seg->GetState() == CCeils::StateBandFarEdge)
        continue;
      visit(*seg);
    }
  }
}

// The stock lengths the layout's own counting gives for its lists.
inline int64_t LayoutStockLengths(const Laid& laid, int kind, double stock) {
  int64_t n = 0;
  CGridCounting::CountStockLengths(laid.system.GetSettings(), &n, nullptr, nullptr, nullptr, kind,
                                   stock);
  return n;
}

// The rows of stock lengths within what the pieces' lengths allow, with the
// waste: no more than each piece taking its whole stock lengths and one for
// its rest; no fewer than the stock the pieces' lengths take, less the rest
// of a millimetre each piece may leave out.
inline RowCheck StockRowsWithinBounds() {
  return [](const Laid& laid) -> std::string {
    const CGridSettings& settings = laid.system.GetSettings();
    std::map<QString, std::pair<int64_t, int64_t>> bounds;
    for (const StockElement& e : StockElementsOf(laid.system)) {
      const double stock = e.element->GetLength();
      if (!(stock >= 1.0)) continue;
      double length = 0.0;
      int64_t most = 0;
      int64_t pieces = 0;
      ForEachCountedPiece(settings, [&](const CCeils& seg) {
        if (seg.GetKind() != e.kind) return;
        const double l = seg.GetLength();
        length += l;
        most += static_cast<int64_t>(std::floor(l / stock)) + 1;
        ++pieces;
      });
      const double taken = length - static_cast<double>(pieces);
      const int64_t least =
          taken > 0.0 ? static_cast<int64_t>(std::ceil(taken / stock - 1e-9)) : int64_t{0};
      const QString item = e.element->GetItemNumber() + ExtractBracketCode(e.element->GetColour());
      bounds[item].first += WithWaste(least, laid.waste);
      bounds[item].second += WithWaste(most, laid.waste);
    }
    for (const auto& [item, range] : bounds) {
      const double row = RowQuantity(laid.results.GetMainRunnerList(), item) +
                         RowQuantity(laid.results.GetCrossSectionList(), item);
      if (row < static_cast<double>(range.first) || row > static_cast<double>(range.second))
        return "stock row " + item.toStdString() + ": " + Number(row) + ", the pieces allow " +
               std::to_string(range.first) + " to " + std::to_string(range.second) + " with waste";
    }
    return {};
  };
}

// The labels of the cut-piece rows, as the take-off names them.
inline const std::array<const char*, 3> kPanelClassLabels = {"( 100%)", "(> 50%)", "(< 50%)"};

// The cut-piece rows against `count` (from `source`).
inline RowCheck PanelClassRows(PanelClasses count, std::string source) {
  return [count = std::move(count), source = std::move(source)](const Laid& laid) -> std::string {
    const CPanels& panel = laid.system.GetPanels();
    const QString item = panel.GetItemNumber() + ExtractBracketCode(panel.GetColour());
    const std::array<int64_t, 3> n = count(laid);
    for (size_t i = 0; i < n.size(); ++i) {
      const double row = RowQuantity(laid.results.GetCutPieceList(), item,
                                     QString::fromLatin1(kPanelClassLabels[i]));
      if (row != static_cast<double>(n[i]))
        return std::string("cut-piece row ") + kPanelClassLabels[i] + ": " + Number(row) + ", " +
               source + " " + std::to_string(n[i]);
    }
    return {};
  };
}

// The cells of each cut-piece class as the layout's own counting gives them.
inline std::array<int64_t, 3> LayoutPanelClasses(const Laid& laid) {
  const CPanels& panel = laid.system.GetPanels();
  const int low[3] = {99, 50, 0};
  const int high[3] = {101, 99, 50};
  int counted[3] = {};
  double areas[3] = {};
  CountCellsInAreaRanges(laid.system.GetCells(), 3, low, high, panel.GetWidth() * panel.GetLength(),
                         counted, areas);
  return {counted[0], counted[1], counted[2]};
}

// A list of checks, run in the order they were added.
class Checks {
 public:
  Checks& Add(RowCheck check) {
    m_checks.push_back(std::move(check));
    return *this;
  }

  // The first difference of the take-off `results` of `system` (with
  // `waste` %, and the exact cut when it was compared), or empty. The
  // system goes into its frame for the checks and comes back unchanged.
  std::string FirstDifference(CGridSystem& system, CResults& results, int waste,
                              const cutoracle::Check* exact = nullptr) const {
    const CLayoutFrame frame(system);
    const Laid laid{system, results, waste, exact};
    for (const RowCheck& check : m_checks)
      if (std::string d = check(laid); !d.empty()) return d;
    return {};
  }

 private:
  std::vector<RowCheck> m_checks;
};

// The hanger row against the marks and the exact marks, the stock rows
// against the layout's count and the bounds of the pieces' lengths, the
// cut-piece rows against the layout's count of its cells.
inline Checks Standard() {
  Checks checks;
  checks.Add(HangerRow(MarksOf, "hanger marks"))
      .Add(HangerRow(ExactMarksOf, "exact marks"))
      .Add(StockRows(LayoutStockLengths, "the layout's count"))
      .Add(StockRowsWithinBounds())
      .Add(PanelClassRows(LayoutPanelClasses, "the layout's cells"));
  return checks;
}

}  // namespace takeoffrows
