#pragma once
// The panel cells of one ceiling system and what the grid layout needs to
// trace them: the grid end points and outline nodes, the two nets of grid
// nodes, the traced cells, the placed items (services put into cells, kept
// across layouts and stored with the project) and the cell selection.
//
// The tracing itself (building the nets, joining them to the outline rings,
// walking the cells), the selection and placement operations and the
// drawing belong to the grid layout and are added with it. This class holds
// their data and its record.

#include <climits>
#include <cstdint>
#include <list>
#include <vector>

#include "ceiling/cell.h"
#include "ceiling/layoutscratch.h"
#include "geometry/dpoint.h"
#include "geometry/netpoint.h"
#include "platform/archive.h"
#include "platform/chunkpool.h"
#include "platform/owninglist.h"

class CCells : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  // Before tracing: copies (CDPoint) of both ends of every grid segment.
  // While tracing: the outline nodes (CNetPoint) no grid line reaches; a
  // finished trace frees them with the net.
  using PointList = COwningList<CObject>;
  // Each layout makes its nets anew: their list nodes come from a pool.
  using NetList = COwningList<CNetPoint, CPooledAllocator<std::unique_ptr<CNetPoint>>>;
  using CellList = COwningList<CCell, CPooledAllocator<std::unique_ptr<CCell>>>;
  // Cells of the cell list; not owned.
  using Selection = std::list<CCell*>;

  CCells() = default;
  CCells(const CCells&) = delete;
  CCells& operator=(const CCells&) = delete;
  // Everything RemoveAll deletes, the cells it keeps, then the placed items.
  ~CCells() override;

  // Deletes the points and both nets, takes out the cells (kept for the
  // next trace), empties the selection and clears the built flag. The
  // placed items and the grid-ready flag stay.
  void RemoveAll();
  // Appends a copy of `p` to the point list.
  void AddPoint(CDPoint p);

  // A large room is traced again after every change, giving mostly the
  // same cells in the same order. The cells RemoveAll takes out are filled
  // in again, in their order: the next cell traced is made from the first
  // of them. Their memory is thus walked in the order it was first laid
  // out, every time.
  //
  // Appends a cell of type 0 whose corners are `traced` backwards: a walk
  // around a cell puts each corner it reaches ahead of the ones before.
  CCell* AddCell(const std::vector<CCellCorner>& traced);
  // Frees the cells taken out that no trace filled in again.
  void ReleaseOldCells();
  // Frees every node of `list` (one of the two nets), whatever its links.
  static void FreeNet(NetList& list);
  // Adds a node at (x, y), without links, at the head of `list` (one of the
  // two nets).
  CNetPoint* AddNodeAtHead(NetList& list, double x, double y);

  // 1 when a fresh net waits to be traced (set by the layout).
  void SetGridReady(uint8_t ready) { m_gridReady = ready; }
  uint8_t IsGridReady() const { return m_gridReady; }
  // 1 once a trace has run to its end.
  int IsBuilt() const { return m_built; }
  void SetBuilt(int built) { m_built = built; }

  PointList& GetPointList() { return m_points; }
  const PointList& GetPointList() const { return m_points; }
  // Nodes of the main lines (direction 1); the start nodes of a trace.
  NetList& GetFirstNet() { return m_firstNet; }
  const NetList& GetFirstNet() const { return m_firstNet; }
  // Nodes of the cross lines (direction 2).
  NetList& GetSecondNet() { return m_secondNet; }
  const NetList& GetSecondNet() const { return m_secondNet; }
  CellList& GetCells() { return m_cells; }
  const CellList& GetCells() const { return m_cells; }
  CellList& GetPlacedItems() { return m_placedItems; }
  const CellList& GetPlacedItems() const { return m_placedItems; }
  int GetPlacedItemCount() const { return static_cast<int>(m_placedItems.GetCount()); }
  Selection& GetSelection() { return m_selection; }
  const Selection& GetSelection() const { return m_selection; }
  // Working memory of the layout and the trace, kept between layouts.
  CLayoutScratch& GetScratch() { return m_scratch; }

  // Runs of consecutive cells of the cell list with the rectangle around
  // each run, so that a drawing of part of the room skips whole runs. Worked
  // out again after the cells change.
  struct Run {
    CellList::CPOSITION first;
    int count = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
  };
  static constexpr int kRunLength = 32;
  const std::vector<Run>& GetRuns() const;

 private:
  PointList m_points;
  NetList m_firstNet;
  NetList m_secondNet;
  CellList m_cells;
  CellList m_oldCells;
  CellList m_placedItems;
  int32_t m_built = 0;
  uint8_t m_gridReady = 0;
  Selection m_selection;
  CLayoutScratch m_scratch;
  // Bumped whenever cells are added or removed.
  uint32_t m_generation = 0;
  mutable std::vector<Run> m_runs;
  mutable uint32_t m_runsGeneration = UINT32_MAX;
  mutable size_t m_runsCount = 0;
  mutable const CCell* m_runsFront = nullptr;
  mutable const CCell* m_runsBack = nullptr;
};
