#pragma once
// The legend on the plan: its frame, the text block of the space's ceiling
// systems and services, and a sample row for each of main-runner connectors,
// hangers, main runners and perimeter trims.

#include "document/legend.h"

class CDrawContext;
class CServices;
class CTransfer;

// Draws `legend`, when placed, with the given contents, at its size on the
// screen at every zoom. Changes nothing.
void DrawLegend(const CLegend& legend, CDrawContext& dc, const CTransfer& transfer,
                const CServices* services, const CLegend::GridSystemList* systems);
