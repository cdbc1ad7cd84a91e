#pragma once
// The services placed in panel cells. Each placed item is a copy of the cell
// a service was put into, carrying the service's type code; after every
// layout the items are put back into the new cells by position. The use
// count of a service equals the number of placed items with its code, and a
// cell carries at most one placed item.

#include <QString>
#include <cstdint>

#include "ceiling/cells.h"
#include "ceiling/celltracing.h"
#include "ceiling/columns.h"
#include "geometry/polyshape.h"

class CElement;
class CGridSettings;
class CService;
class CServices;
class IUserInterface;

// Drops the items whose service is gone; an item whose service is just the
// system's own panel is dropped with that service (cells of its code go back
// to 0 when `resetCells`); a service holding the system's panel among other
// elements loses that panel and keeps its items.
void RemovePlacedItems(CCells& cells, const CElement* panels, CServices* services, int resetCells);
// Gives every placed item's code to the cell whose centre is nearest to the
// item's centre (modular lights only to cells of at least 95 % of
// `panelArea`). When two items choose one cell the later one stays and the
// earlier one is dropped with its use.
void PlaceItems(CCells& cells, double panelArea, CServices* services);
// Records `code` for every selected cell as a placed item (a new one for a
// cell of code 0, else the nearest existing one) and moves the use counts.
void AssignTypeToSelection(CCells& cells, CServices* services, uint8_t code);
// Gives the items of a service equal to an earlier one the earlier one's
// code, moving their uses. Always TRUE.
bool MergeDuplicateServices(CCells& cells, CServices* services);
// Follows the services' renumbering of their highest codes.
void RemapPlacedItemTypes(CCells& cells, CServices* services);
// One use less for the service of every placed item (the system is deleted).
void ReleaseServiceCounts(const CCells& cells, CServices* services);
// Number of placed items whose service holds an element of `className`.
int CountPlacedItemsOfClass(const CCells& cells, const QString& className,
                            const CServices* services);
// The service of the placed item at `index`, or null.
CService* GetPlacedItemService(const CCells& cells, int index, const CServices* services);

// The panel cells of a ceiling system after a full layout: traces the cells,
// drops the stale placed items and puts the others into the new cells.
// Without services only the cells are traced.
CellTraceStatus BuildPanelCells(CCells& cells, const CPolyShape& outline, const CColumns& columns,
                                const CGridSettings& settings, const CElement* panels,
                                CServices* services, IUserInterface* progress);
// The item steps of a refresh (drop, merge, compact, place) without the new
// layout that follows when the system has a grid.
void RefreshPlacedItems(CCells& cells, const CGridSettings& settings, const CElement* panels,
                        CServices* services);
