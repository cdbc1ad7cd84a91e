/*
 * Keeps the placed items, which are cell copies carrying a service type code, in step with the
 * panel cells and the services' use counts. BuildPanelCells traces the cells, then
 * RemovePlacedItems drops stale items, and PlaceItems moves each item onto the nearest new cell
 * through centre indexes. RefreshPlacedItems removes, merges duplicate services, drops unused ones
 * and compacts codes, in that order, before placing. Items are thus renumbered before any cell
 * takes a code. AssignTypeToSelection records a user's choice and moves the counts.
 */
#include "ceiling/placeditems.h"

#include <memory>
#include <vector>

#include "ceiling/cellcentreindex.h"
#include "ceiling/cellgeometry.h"
#include "ceiling/gridsettings.h"
#include "ceiling/light.h"
#include "ceiling/panels.h"
#include "ceiling/services.h"

namespace {

// Keeps the input order, so an index k returned by a CCellCentreIndex built from it refers to
// cells[k].
std::vector<CFPoint> CentresOf(const std::vector<CCell*>& cells) {
  std::vector<CFPoint> centres;
  centres.reserve(cells.size());
  for (const CCell* c : cells) centres.push_back(GetCenter(*c));
  return centres;
}

// A modular light takes the place of a whole panel.
bool NeedsWholePanel(const CService* service) {
  // With no service the item is not a modular light, so it may go to any cell.
  if (!service) return false;
  const auto* light = dynamic_cast<const CLight*>(service->FindElementOfClass("CLight"));
  return light && light->GetLightKind() == CLight::ModularLight;
}

}  // namespace

void RemovePlacedItems(CCells& cells, const CElement* panels, CServices* services, int resetCells) {
  if (!services) return;
  const auto* ownPanels = dynamic_cast<const CPanels*>(panels);
  CCells::CellList& items = cells.GetPlacedItems();
  for (auto it = items.begin(); it != items.end();) {
    const uint8_t code = (*it)->GetType();
    CService* service = services->FindByType(code);
    if (!service) {
      it = items.RemoveAt(it);
      continue;
    }
    // With no light given, a service holding a light never matches. When `panels` is not a
    // CPanels, no service holding panels matches either.
    if (service->Matches(ownPanels, nullptr) != 0) {
      // The service is just the system's own panel.
      it = items.RemoveAt(it);
      // Later items of this code find no service at FindByType and are dropped as orphans.
      services->RemoveService(service);
      if (resetCells) {
        for (auto& cell : cells.GetCells())
          if (cell->GetType() == code) cell->SetType(0);
      }
      continue;
    }
    // RemoveElementLike removes the first element of the dynamic class of `panels`. That need not
    // be the element that matched.
    if (panels && service->ContainsElement(panels)) service->RemoveElementLike(*panels);
    ++it;
  }
}

void PlaceItems(CCells& cells, double panelArea, CServices* services) {
  CCells::CellList& items = cells.GetPlacedItems();
  // Without items or cells there is nothing to place; the use counts stay as they are.
  if (items.IsEmpty() || cells.GetCells().IsEmpty()) return;
  // For example, with panelArea 0.36 the tolerance is 0.018. Cells of area 0.342 or more count as
  // whole.
  const double tol = 0.05 * panelArea;
  std::vector<CCell*> all;
  std::vector<CCell*> whole;
  for (auto& c : cells.GetCells()) {
    all.push_back(c.get());
    if (!(GetArea(*c) < panelArea - tol)) whole.push_back(c.get());
  }
  const CCellCentreIndex allIndex(CentresOf(all));
  const CCellCentreIndex wholeIndex(CentresOf(whole));

  // The item each cell took in this pass: a cell carries one item, the later
  // one wins and the earlier is dropped with its use.
  std::unordered_map<const CCell*, CCells::CellList::POSITION> taken;
  // List order decides conflicts: when two items reach one cell, the one that comes later in the
  // list keeps it.
  for (auto it = items.begin(); it != items.end(); ++it) {
    CCell& item = **it;
    const CService* service = services ? services->FindByType(item.GetType()) : nullptr;
    const bool needsWhole = NeedsWholePanel(service);
    const CFPoint q = GetCenter(item);
    // A modular light only considers whole cells, while other items consider every cell.
    const int k = needsWhole ? wholeIndex.Nearest(q) : allIndex.Nearest(q);
    // Nothing is near (no whole cell for a modular light); the item stays in the list but no cell
    // takes its code.
    if (k < 0) continue;
    CCell* cell = needsWhole ? whole[static_cast<size_t>(k)] : all[static_cast<size_t>(k)];
    cell->SetType(item.GetType());
    // On a second claim the earlier item loses its use and is erased, and the cell is recorded for
    // the current one. The cell has already been given the current item's code.
    auto [entry, isNew] = taken.try_emplace(cell, it);
    if (!isNew) {
      if (services) services->ReleaseUse((*entry->second)->GetType());
      items.RemoveAt(entry->second);
      entry->second = it;
    }
  }
}

// The index covers only the items present before the loop, so items added here are never found for
// later selected cells.
void AssignTypeToSelection(CCells& cells, CServices* services, uint8_t code) {
  CCells::CellList& items = cells.GetPlacedItems();
  std::vector<CCell*> existing;
  for (auto& item : items) existing.push_back(item.get());
  const CCellCentreIndex index(CentresOf(existing));

  for (CCell* selected : cells.GetSelection()) {
    CCell* item = nullptr;
    // A cell of code 0 never looks for an existing item; it always gets a new one, unless the code
    // is 0 too.
    if (selected->GetType() != 0) {
      const int k = index.Nearest(GetCenter(*selected));
      if (k >= 0) item = existing[static_cast<size_t>(k)];
    }
    // The use moves from the old code to the new one. With code 0 the item is kept and only set to
    // type 0.
    if (item) {
      if (services && item->GetType() != 0) services->ReleaseUse(item->GetType());
      if (services && code != 0) services->AddUse(code);
    } else {
      // Nothing to record for a plain cell that stays plain.
      if (code == 0) continue;
      item = items.AddTail(std::make_unique<CCell>());
      if (services) services->AddUse(code);
    }
    *item = *selected;
    item->SetType(code);
  }
}

bool MergeDuplicateServices(CCells& cells, CServices* services) {
  if (!services) return true;
  CService* first = nullptr;
  CService* second = nullptr;
  // Each pass moves the second service's items and uses to the first and brings the second to a
  // use count of 0. FindDuplicatePair skips services at 0, so the pair is not found again. For
  // example, codes 3 (two uses) and 7 (one item) leave code 3 with three uses.
  while (services->FindDuplicatePair(&first, &second)) {
    for (auto& item : cells.GetPlacedItems()) {
      if (item->GetType() != second->GetType()) continue;
      item->SetType(first->GetType());
      first->AddUse();
    }
    // The second's uses went with its items; a count read from a file that
    // disagrees must not keep the pair alive.
    while (second->GetUseCount() > 0) second->ReleaseUse();
    while (second->GetUseCount() < 0) second->AddUse();
  }
  return true;
}

void RemapPlacedItemTypes(CCells& cells, CServices* services) {
  if (!services) return;
  uint8_t oldCode = 0;
  uint8_t newCode = 0;
  // Each step renames the highest code to the smallest free one, and the items follow. For
  // example, codes 1, 2 and 5 become 1, 2 and 3, after which nothing lower is free.
  while (services->CompactHighestCode(&oldCode, &newCode)) {
    for (auto& item : cells.GetPlacedItems())
      if (item->GetType() == oldCode) item->SetType(newCode);
  }
}

void ReleaseServiceCounts(const CCells& cells, CServices* services) {
  if (!services) return;
  for (const auto& item : cells.GetPlacedItems())
    if (CService* s = services->FindByType(item->GetType())) s->ReleaseUse();
}

int CountPlacedItemsOfClass(const CCells& cells, const QString& className,
                            const CServices* services) {
  if (!services) return 0;
  int n = 0;
  for (const auto& item : cells.GetPlacedItems()) {
    const CService* s = services->FindByType(item->GetType());
    if (s && s->FindElementOfClass(className)) ++n;
  }
  return n;
}

CService* GetPlacedItemService(const CCells& cells, int index, const CServices* services) {
  // A negative index returns null before the list is read.
  if (!services || index < 0) return nullptr;
  const CCell* item = cells.GetPlacedItems().GetAt(static_cast<size_t>(index));
  return item ? services->FindByType(item->GetType()) : nullptr;
}

CellTraceStatus BuildPanelCells(CCells& cells, const CPolyShape& outline, const CColumns& columns,
                                const CGridSettings& settings, const CElement* panels,
                                CServices* services, IUserInterface* progress) {
  // The tracing status is returned whether or not items are placed afterwards.
  const CellTraceStatus status =
      BuildCells(cells, outline.GetPointList(), columns.GetList(), progress);
  if (services) {
    // With resetCells 0 the freshly traced cells keep their codes.
    RemovePlacedItems(cells, panels, services, 0);
    // The panel area is the module length times the module width, which gives the 95 % limit for
    // modular lights.
    PlaceItems(cells, settings.GetModuleLength() * settings.GetModuleWidth(), services);
  }
  return status;
}

void RefreshPlacedItems(CCells& cells, const CGridSettings& settings, const CElement* panels,
                        CServices* services) {
  if (!services) return;
  // With resetCells 1, cells of a dropped own-panel service return to code 0.
  RemovePlacedItems(cells, panels, services, 1);
  MergeDuplicateServices(cells, services);
  services->RemoveUnused();
  RemapPlacedItemTypes(cells, services);
  PlaceItems(cells, settings.GetModuleWidth() * settings.GetModuleLength(), services);
}
