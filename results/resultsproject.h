#pragma once
// What the recalculation needs of a project document, so that the results
// code does not depend on the document: its cost values and, space by space,
// the take-off of its ceiling systems. The document implements it.

#include <QString>
#include <vector>

#include "results/projectcosts.h"

class CResults;

// The offcuts of one perimeter item left over in a space after its take-off,
// with the reference values its cut-piece record was made with.
struct COffcutRecord {
  QString itemName;           // item number followed by the colour code
  double offcutLength = 0.0;  // mm, all offcuts of the item summed
  double unitPrice = 0.0;     // per metre
  double discount = 0.0;      // %
  double stockLength = 0.0;   // mm
};

class CResultsProject {
 public:
  virtual ~CResultsProject() = default;

  virtual CProjectCosts GetProjectCosts() const = 0;
  virtual int GetSpaceCount() const = 0;
  // Clears the cut-piece records of space `space`, appends the take-off of
  // each of its ceiling systems in list order to `results`, and returns the
  // cut-piece records in list order (from the head) before clearing them
  // again.
  virtual std::vector<COffcutRecord> CalculateSpace(int space, CResults& results) = 0;
};
