#pragma once
// The table of the supplier's and the client's addresses printed with the
// drawing: seven rows of four columns under the plan, or at the top of the
// next page when it does not fit there.

#include "results/resultsgrid.h"
#include "view/drawingprinter.h"

class CAdress;
class CQuantoraDoc;

class CAddressTable : public IResultsTablePrinter {
 public:
  static constexpr int kRows = 7;
  static constexpr int kColumns = 4;
  // Text height in logical units (0.1 mm): a 4-point font.
  static constexpr int kTextHeight = 14;

  explicit CAddressTable(CQuantoraDoc& document);

  // The table's cells: labels and the two addresses.
  static CResultsGrid BuildGrid(const CAdress& supplier, const CAdress& client);

  int RemainingHeight(CDrawContext& dc, int width) override;
  int PrintPart(CDrawContext& dc, const QRect& area) override;
  bool IsFinished() const override { return m_nextRow >= kRows; }

  int RowHeight() const;

 private:
  CResultsGrid m_grid;
  int m_nextRow = 0;
};
