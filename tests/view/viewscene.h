#pragma once
// A project for the drawing tests: rooms laid out with 600 x 600 panels, an
// optional column and the wall dimension lines of the first room.

#include <memory>
#include <utility>

#include "document/dimlinelistadapter.h"
#include "document/quantoradoc.h"
#include "platform/usermessages.h"

namespace viewscene {

// A w x h room with its lower-left corner at (x, y), laid out, made active.
inline CGridSystem* AddRoom(CQuantoraDoc& doc, double x, double y, double w, double h,
                            bool perimeter = true) {
  auto system = std::make_unique<CGridSystem>();
  auto& corners = system->GetRoofShape().GetPointList();
  for (auto [cx, cy] : {std::pair{x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}})
    corners.AddTail(std::make_unique<CDPoint>(cx, cy, perimeter ? 1 : 0));
  system->GetMainRunner().SetLength(3600.0);
  system->GetShortCrossTee().SetLength(600.0);
  system->GetSettings().SetLayout(4, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
  CGridSystem* added = doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
  doc.SetActiveGridSystem(added);
  return added;
}

// A rectangular column from (x0, y0) to (x1, y1) in `system`.
inline CColumn* AddColumn(CGridSystem& system, double x0, double y0, double x1, double y1) {
  CColumn* column = system.GetColumns().AddColumn(0);
  column->AddHead(CFPoint(x0, y0));
  column->MakeRectangle(CFPoint(x1, y1));
  column->Normalize();
  system.GetColumns().SetSelected(nullptr);
  return column;
}

inline void LayOut(CQuantoraDoc& doc, CGridSystem* system) {
  doc.SetActiveGridSystem(system);
  ShowMessages(doc.RecalculateActiveGridSystem(1));
}

inline void AddWallDimensions(CQuantoraDoc& doc, CGridSystem* system) {
  CDimLineListAdapter lines(doc.GetActiveSpace()->GetDimLines());
  system->GetRoofShape().CreateWallDimensions(lines);
}

// Two rooms side by side, a column in the first, dimension lines of the
// first; no system is active afterwards.
inline void TwoRooms(CQuantoraDoc& doc) {
  CGridSystem* a = AddRoom(doc, 0, 0, 6000, 4000);
  AddColumn(*a, 2000, 1500, 2600, 2100);
  LayOut(doc, a);
  CGridSystem* b = AddRoom(doc, 7000, 0, 4000, 3000, false);
  LayOut(doc, b);
  AddWallDimensions(doc, a);
  doc.SetActiveGridSystem(nullptr);
}

}  // namespace viewscene
