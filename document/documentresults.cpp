/*
 * Presents a project document to the results code through CResultsProject. Cost values are copied
 * field by field between the document's cost block and CProjectCosts, and each space's grid
 * systems are taken off into records of perimeter trim offcuts. The static methods take cell edits
 * into the document and drive recalculation, which may cover every open document. Each instance
 * holds a reference to its document and a too-many-lights flag; CalculateSpace sets the flag and
 * UpdateResults reads it after the totals are built.
 */
#include "document/documentresults.h"

#include <QString>
#include <array>
#include <memory>

#include "document/opendocuments.h"
#include "document/quantoradoc.h"
#include "results/projecttotals.h"
#include "results/resultsgrid.h"
#include "results/resultspane.h"
#include "results/takeoff.h"

// The same fields in the same order as SetProjectCosts, so a round trip through the results pages
// changes no other value.
CProjectCosts CDocumentResults::GetProjectCosts() const {
  const CCostBlock& b = m_document.GetSettings().GetCosts();
  CProjectCosts c;
  c.waste = b.waste;
  c.carpenterRate = b.carpenterRate;
  c.atticStock = b.atticStock;
  c.nonSkilledRate = b.nonSkilledRate;
  c.nonSkilledHours = b.nonSkilledHours;
  c.foremanRate = b.foremanRate;
  c.foremanHours = b.foremanHours;
  c.extraCost1 = b.extraCost1;
  c.extraCost2 = b.extraCost2;
  c.overheadOnLabour = b.overheadOnLabour;
  c.overheadOnMaterial = b.overheadOnMaterial;
  c.profit = b.profit;
  c.taxOnPanels = b.taxOnPanels;
  c.taxOther = b.taxOther;
  c.taxOnLabour = b.taxOnLabour;
  return c;
}

void CDocumentResults::SetProjectCosts(CQuantoraDoc& document, const CProjectCosts& c) {
  CCostBlock& b = document.GetSettings().GetCosts();
  b.waste = c.waste;
  b.carpenterRate = c.carpenterRate;
  b.atticStock = c.atticStock;
  b.nonSkilledRate = c.nonSkilledRate;
  b.nonSkilledHours = c.nonSkilledHours;
  b.foremanRate = c.foremanRate;
  b.foremanHours = c.foremanHours;
  b.extraCost1 = c.extraCost1;
  b.extraCost2 = c.extraCost2;
  b.overheadOnLabour = c.overheadOnLabour;
  b.overheadOnMaterial = c.overheadOnMaterial;
  b.profit = c.profit;
  b.taxOnPanels = c.taxOnPanels;
  b.taxOther = c.taxOther;
  b.taxOnLabour = c.taxOnLabour;
}

bool CDocumentResults::ApplyPageEdits(CQuantoraDoc& document, const CResultsGrid& grid, int page,
                                      bool filledGlobal) {
  // The edits go into a copy of the current costs, which becomes the document's only when
  // ApplyEdits accepts them. Order Form edits land in the results record, so their copy is
  // dropped.
  CProjectCosts costs = CDocumentResults(document).GetProjectCosts();
  if (!CResultsPane::ApplyEdits(grid, page, filledGlobal, costs, document.GetResults()))
    return false;
  if (page != CResults::kPageOrderForm) SetProjectCosts(document, costs);
  return true;
}

void CDocumentResults::TakeCellEdit(CQuantoraDoc& document, const CResultsGrid& grid, int page,
                                    bool filledGlobal) {
  // Only the Detailed, Overhead and Order Form pages take edits; any other page returns before the
  // document is touched.
  const bool costsPage = page == CResults::kPageDetailed || page == CResults::kPageOverheadProfit;
  if (!costsPage && page != CResults::kPageOrderForm) return;
  const CResults& results = document.GetResults();
  // These snapshots before the edit let `changed` below tell a real change from a retyped value,
  // so the undo history gains no step that changes nothing.
  const CProjectCosts costsBefore = CDocumentResults(document).GetProjectCosts();
  std::array<QString, CResults::kOrderFormCount> textsBefore;
  for (int field = 0; field < CResults::kOrderFormCount; ++field)
    textsBefore[field] = results.GetOrderFormText(field);
  if (grid.GetRowCount() > 0) ApplyPageEdits(document, grid, page, filledGlobal);
  bool changed = CDocumentResults(document).GetProjectCosts() != costsBefore;
  for (int field = 0; field < CResults::kOrderFormCount; ++field)
    changed = changed || results.GetOrderFormText(field) != textsBefore[field];
  // Only a cost page edit updates the views; an Order Form edit just marks the document modified.
  if (costsPage) {
    document.SetModifiedAndUpdate();
  } else {
    document.SetModifiedFlag(true);
  }
  // The edit is a step of the undo history of its own, taken once the views
  // show it: Undo takes the value typed last back first.
  if (changed) document.CheckPoint();
}

int CDocumentResults::GetSpaceCount() const {
  return static_cast<int>(m_document.GetSpaces().GetCount());
}

std::vector<COffcutRecord> CDocumentResults::CalculateSpace(int index, CResults& results) {
  std::vector<COffcutRecord> records;
  // A negative index or a missing space gives an empty list of records.
  CProjectSpace* space = index >= 0 ? m_document.GetSpaces().GetAt(index) : nullptr;
  if (!space) return records;

  const CProjectCosts costs = GetProjectCosts();
  CTakeoff::Context context;
  context.costs = &costs;
  context.areaOnly = m_document.IsAreaOnly();
  context.services = &space->GetServices();
  // The take-off finds or creates the waste list for each item through this callback, keyed by the
  // item and its price data.
  context.offcutRecord = [space](const QString& item, double unitPrice, double discount,
                                 double stockLength) -> CLengthOffcuts& {
    return space->FindOrAddWasteList(item, unitPrice, discount, stockLength);
  };

  // The lists are cleared before, so offcuts of an earlier calculation are not counted, and again
  // after, so none stay in the space.
  space->ClearWasteLists();
  for (const auto& system : space->GetGridSystems()) {
    // The flag is only ever set, never cleared, so one system with too many lights marks the whole
    // object.
    if (CTakeoff::CalculateSystem(results, system.get(), context).tooManyLights) {
      m_tooManyLights = true;
    }
  }
  for (const auto& list : space->GetWasteLists()) {
    COffcutRecord r;
    r.itemName = list->itemName;
    r.offcutLength = space->GetWasteTotal(list->itemName);
    r.unitPrice = list->refA;
    r.discount = list->refB;
    r.stockLength = list->refC;
    records.push_back(r);
  }
  space->ClearWasteLists();
  return records;
}

bool CDocumentResults::UpdateResults(CQuantoraDoc& document) {
  if (!document.NeedsRecalculation()) return false;
  CDocumentResults own(document);
  std::vector<std::unique_ptr<CDocumentResults>> others;
  std::vector<CResultsProject*> open;
  // Only the value 2 of the switch brings in the other open documents.
  const bool global = document.GetGlobalResults() == 2;
  if (global) {
    for (CQuantoraDoc* d : COpenDocuments::GetAll()) {
      if (d == &document) {
        // The document itself is represented by `own` rather than a new object, so its flag is
        // read from the object that did its take-off. `others` owns the remaining objects for as
        // long as `open` points at them.
        open.push_back(&own);
        continue;
      }
      others.push_back(std::make_unique<CDocumentResults>(*d));
      open.push_back(others.back().get());
    }
  }
  CProjectTotals::Update(document.GetResults(), own, open, global);
  document.SetRecalculation(0);
  bool tooManyLights = own.HasTooManyLights();
  for (const auto& d : others) tooManyLights = tooManyLights || d->HasTooManyLights();
  return tooManyLights;
}
