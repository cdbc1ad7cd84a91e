#pragma once
// A room laid out and priced as a whole: its outline and columns through a
// full layout with panel cells, then the take-off, reduced to what two
// rooms are compared by. No test framework needed: the fuzz programs lay
// rooms out with it too.

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ceiling/cellgeometry.h"
#include "ceiling/gridlayout.h"
#include "cutoracle.h"
#include "takeoffrows.h"
#include "takeoffsetup.h"

using Corners = std::vector<std::pair<double, double>>;

struct RoomTakeoff {
  CGridLayout::Result result = CGridLayout::Result::Skipped;
  size_t messages = 0;
  // Why the layout was refused; empty when it was not.
  std::string refusal;
  CellTraceStatus status = CellTraceStatus::NoNet;
  size_t cells = 0;
  // The area of the results (m²); the area of the ceiling and the sum of
  // the cells' areas (mm²).
  double area = 0.0;
  double ceilingArea = 0.0;
  double cellArea = 0.0;
  // How near the area of a cell comes to a bound of the cut-piece ranges
  // (50, 99 and 101 % of the panel), in mm2.
  double nearestRangeBound = 0.0;
  // With the cut checked: where the runners' pieces and the hanger marks
  // part from the exact cut of the lines the layout split, or empty.
  std::string cutDifference;
  // With the cut checked: where the rows of the take-off part from what the
  // layout made (takeoffrows.h), or empty.
  std::string rowDifference;
  // The main and cross pieces in list order: kind, row and end points.
  struct Piece {
    int kind = 0;
    int row = 0;
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  };
  std::vector<Piece> pieces;
  // "list item" to quantity, for every row.
  std::map<std::string, double> quantities;
  // "list item material" and "list item labour" to the money of the row
  // in whole cents; the labour of the panels, which follows the area,
  // left out.
  std::map<std::string, long long> cents;
};

// A Flatpan ceiling with every element priced, as the take-off tests lay
// it out, and 5 % waste.
inline void PriceRoomTakeoff(TakeoffSetup& s) {
  s.costs.waste = 5;
  s.PriceEveryElement();
}

// With `checkCut` the runners' pieces and the hanger marks are compared with
// the exact cut of the lines the layout split (cutDifference), and the rows
// of the take-off with what the layout made (rowDifference: the checks of
// `rows`, or the standard ones).
inline RoomTakeoff LayOutRoom(TakeoffSetup& s, const Corners& room,
                              const std::vector<Corners>& columns = {}, bool checkCut = false,
                              const takeoffrows::Checks* rows = nullptr) {
  CGridSystem& system = s.system;
  CRoofShape& shape = system.GetRoofShape();
  shape.RemoveAllPoints();
  for (const auto& [x, y] : room) shape.InsertAfter(shape.GetPointList().end(), CFPoint(x, y));
  system.GetColumns().RemoveAll();
  for (const Corners& corners : columns) {
    CColumn* column = system.GetColumns().AddColumn(0);
    for (const auto& [x, y] : corners)
      column->InsertAfter(column->GetPointList().end(), CFPoint(x, y));
  }
  system.GetColumns().SetSelected(nullptr);
  CGridLayout::Options options;
  options.services = &s.services;
  options.findMainRunnerExtra = [](const QString&, QString&) { return false; };
  cutoracle::SplitLines split;
  if (checkCut) {
    options.linesSplit = cutoracle::Keep(&split);
    options.linesHung = cutoracle::KeepCut(&split);
  }
  const CGridLayout::Report report = CGridLayout(system).Run(1, options);
  RoomTakeoff t;
  cutoracle::Check exact;
  if (checkCut && report.result == CGridLayout::Result::Done) {
    exact = cutoracle::CheckLayout(system, split);
    t.cutDifference = exact.difference;
  }
  t.result = report.result;
  t.messages = report.messages.Size();
  t.refusal = system.GetLayoutRefusal().toStdString();
  t.status = report.cellStatus;
  t.cells = system.GetCells().GetCells().GetCount();
  t.ceilingArea = system.GetArea();
  const double panelArea = system.GetPanels().GetWidth() * system.GetPanels().GetLength();
  t.nearestRangeBound = HUGE_VAL;
  for (const auto& cell : system.GetCells().GetCells()) {
    const double a = GetArea(*cell);
    t.cellArea += a;
    for (const int percent : {50, 99, 101})
      t.nearestRangeBound =
          std::fmin(t.nearestRangeBound, std::fabs(std::fabs(a) - panelArea * percent / 100));
  }
  for (const auto* lines :
       {&system.GetSettings().GetMainLines(), &system.GetSettings().GetCrossLines()}) {
    for (const auto& seg : *lines) {
      t.pieces.push_back({seg->GetKind(), seg->GetNumber(), seg->GetStart().x, seg->GetStart().y,
                          seg->GetEnd().x, seg->GetEnd().y});
    }
  }
  s.results.Clear();
  s.offcuts.clear();
  s.Run(false);
  if (checkCut && report.result == CGridLayout::Result::Done)
    t.rowDifference = (rows ? *rows : takeoffrows::Standard())
                          .FirstDifference(system, s.results, s.costs.waste, &exact);
  t.area = s.results.GetTotalArea();
  const std::pair<const char*, CResults::RowList*> lists[] = {
      {"panels", &s.results.GetPanelList()},          {"main", &s.results.GetMainRunnerList()},
      {"cross", &s.results.GetCrossSectionList()},    {"hangers", &s.results.GetHangerList()},
      {"accessories", &s.results.GetAccessoryList()}, {"trim", &s.results.GetPerimeterList()},
      {"cut", &s.results.GetCutPieceList()}};
  for (const auto& [name, list] : lists) {
    for (const auto& row : *list) {
      const std::string key =
          std::string(name) + " " + row->itemNumber.toStdString() + " " + row->name.toStdString();
      t.quantities[key] += row->quantity;
      t.cents[key + " material"] += std::llround(100.0 * row->materialCost);
      if (std::string(name) != "panels")
        t.cents[key + " labour"] += std::llround(100.0 * row->labourCost);
    }
  }
  return t;
}

// The take-off with the ends of its pieces moved by (dx, dy).
inline RoomTakeoff PiecesMoved(RoomTakeoff t, double dx, double dy) {
  for (auto& p : t.pieces) {
    p.x0 += dx;
    p.x1 += dx;
    p.y0 += dy;
    p.y1 += dy;
  }
  return t;
}
