#pragma once
// The project document as the results code sees it: its cost values and,
// space by space, the take-off of its ceiling systems with the offcuts of the
// perimeter trim. The view update recalculates a document's results through
// it, for the document alone or for every open document.

#include <vector>

#include "results/resultsproject.h"

class CQuantoraDoc;
class CResultsGrid;

class CDocumentResults : public CResultsProject {
 public:
  explicit CDocumentResults(CQuantoraDoc& document) : m_document(document) {}

  CProjectCosts GetProjectCosts() const override;
  int GetSpaceCount() const override;
  std::vector<COffcutRecord> CalculateSpace(int space, CResults& results) override;

  // A system taken off through this object had more lights than panels.
  bool HasTooManyLights() const { return m_tooManyLights; }

  // The cost values of `costs` (as the results pages edit them) become the
  // document's cost settings; the discounts are not among them and stay.
  static void SetProjectCosts(CQuantoraDoc& document, const CProjectCosts& costs);

  // The edits of `grid`, filled as `page` from `document` with global
  // results (`filledGlobal`) or without, go into the document: the Detailed
  // and Overhead pages' values become its cost values, the Order Form's
  // texts go into its results record. The grid is read in the mode it was
  // filled in, whatever the document's Global Results switch says now: a
  // page filled in one mode leaves the other mode's cells empty. Nothing is
  // marked modified or updated. TRUE when `page` has edits to take.
  static bool ApplyPageEdits(CQuantoraDoc& document, const CResultsGrid& grid, int page,
                             bool filledGlobal);

  // An in-place edit of a cell of `page` in `grid`, a page filled from
  // `document` with global results (`filledGlobal`) or without, has ended.
  // Its edits go into the document as ApplyPageEdits takes them, and after
  // an edit of the Detailed or Overhead page every view is updated. The
  // document is marked modified, and an edit that changed it ends with an
  // undo snapshot that holds it.
  static void TakeCellEdit(CQuantoraDoc& document, const CResultsGrid& grid, int page,
                           bool filledGlobal);

  // The view update: when the document's recalculation flag is set, its
  // results record is rebuilt, from its own project or, while its Global
  // Results switch is 2, from every open document, and the flag is cleared.
  // TRUE when a system had more lights than panels; the caller then shows
  // that notice once with the results.
  static bool UpdateResults(CQuantoraDoc& document);

 private:
  CQuantoraDoc& m_document;
  bool m_tooManyLights = false;
};
