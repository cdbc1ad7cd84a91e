#pragma once
// Drawing of the panel cells: outlines, the fills and symbols of the services
// placed in them, their labels, and the selection.

#include "ceiling/cell.h"
#include "ceiling/cells.h"

class CDrawContext;
class CServices;
class CTransfer;

// One cell. `showPanel` fills it grey, `lightKind` 1 draws a modular light
// (white fill, black cross), 2 a spot light; `selected` 1 draws the red
// outline and no label; a `number` above 0 labels the cell "b<number>".
void Draw(const CCell& cell, CDrawContext& dc, const CTransfer& transfer, double lightSize,
          int showPanel, int lightKind, int selected, int number);
// Every cell with the service of its code; cells whose code has no service
// are not drawn.
void Draw(const CCells& cells, CDrawContext& dc, const CServices* services,
          const CTransfer& transfer, int number, double lightSize);
void DrawSelection(const CCells& cells, CDrawContext& dc, const CTransfer& transfer,
                   double lightSize);
