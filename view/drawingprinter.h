#pragma once
// Printing of the drawing onto a paged device (a printer, a PDF writer or the
// print preview's printer): on every page a header with the date, the
// program's title and the project's title; on the first page the drawing as
// it stands in the window; then the results table, under the drawing when it
// fits there, else on the pages after, until the table is finished. The
// printout works on a copy of the active space's transform: the view's own
// stays as it was.
//
// Units on the page are logical units of 0.1 mm, y up, the page's top-left
// corner at (0, 0); the margins are kept in the same unit.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

#include "geometry/transfer.h"

class CDrawContext;
class CEditContext;
class CQuantoraDoc;
class QPagedPaintDevice;
class QPainter;

// The results table printed with the drawing. The results pages install a
// maker; without one the printout holds no table.
class IResultsTablePrinter {
 public:
  virtual ~IResultsTablePrinter() = default;
  // The height (logical units) of what is left of the table.
  virtual int RemainingHeight(CDrawContext& dc, int width) = 0;
  // Prints as much of what is left as fits into `area` (logical units,
  // normalised, y up) and returns the height used; IsFinished() tells
  // whether the end was reached.
  virtual int PrintPart(CDrawContext& dc, const QRect& area) = 0;
  virtual bool IsFinished() const = 0;
};

class CDrawingPrinter {
 public:
  using TablePrinterMaker = std::function<std::unique_ptr<IResultsTablePrinter>(CQuantoraDoc&)>;
  static void SetTablePrinterMaker(TablePrinterMaker maker);

  // String ids of the header.
  static constexpr int kStringProgramTitle = 18602;
  static constexpr int kStringLayoutOf = 17683;
  // The drawing moves this far down on the page, logical units.
  static constexpr int kDrawingDrop = 300;

  struct Job {
    // Page margins, 0.1 mm.
    QMargins margins;
    // The window's scroll position (logical), which places the drawing.
    QPoint scrollPosition;
    uint16_t drawFlags = 0xFF;
    // The edit context of the view printed from (its edited outline and
    // selection are printed as the window shows them), or null.
    const CEditContext* edit = nullptr;
    // A table printer for this job (else the installed maker's).
    std::unique_ptr<IResultsTablePrinter> table;
  };

  // The transform the page is drawn through: the view's, moved so that the
  // drawing stands at the page's top-left as it stands in the window.
  // `dc` (the page's) measures the text of the first dimension line.
  static CTransfer PageTransfer(CQuantoraDoc& document, const QPoint& scrollPosition,
                                const CDrawContext* dc = nullptr);

  // The header of a page in the painter's logical units (0.1 mm, y up, the
  // page's top-left at (0, 0)): the date at the left margin and the
  // program's title at the right one, a rule below them, then the layout
  // line with the project's title. Sets the results' print fonts; returns
  // the top of the area below the header.
  static int PrintHeader(QPainter& painter, CQuantoraDoc& document, const CTransfer& transfer,
                         const QMargins& margins, int pageWidth);

  // Prints the whole job onto `device` through `painter` (begun on it).
  // Returns the number of pages printed.
  static int Print(CQuantoraDoc& document, QPainter& painter, QPagedPaintDevice& device, Job job);
};
