#pragma once
// The columns standing in the room of one ceiling system, with the selected
// column and the state of a column being dragged.

#include <QString>
#include <functional>
#include <vector>

#include "ceiling/column.h"
#include "core/editmode.h"
#include "geometry/lengthoffcuts.h"
#include "platform/archive.h"
#include "platform/owninglist.h"

class CDrawContext;
class CTransfer;

class CColumns : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  using ColumnList = COwningList<CColumn>;
  // Deletes the dimension lines attached to the corners of a column that is
  // about to be removed (the owning document does that).
  using DeleteDimLinesAt = std::function<void(const CColumn&)>;

  CColumns() = default;
  CColumns(const CColumns&) = delete;
  CColumns& operator=(const CColumns&) = delete;
  ~CColumns() override = default;

  // Deletes every column; no selection, no drag.
  void RemoveAll();
  // Appends a new column of `kind` with winding flag 0 and selects it.
  CColumn* AddColumn(int kind);
  // Deletes `column` when it is in the list (clearing the selection when it
  // was the selected one).
  bool RemoveColumn(const CColumn* column);
  bool DeleteSelected();
  CColumn* GetSelected() const { return m_selected; }
  void SetSelected(CColumn* column) { m_selected = column; }

  // Selects the first column with a wall closer than `tolerance` mm and
  // returns it (`wallEnd` receives its SelectWallAt result); none selected
  // and null when no column has one.
  CColumn* SelectAt(const CFPoint& point, double tolerance,
                    CPolyShape::POSITION* wallEnd = nullptr);
  // The first column with a corner within the hit tolerance: that corner is
  // selected in its column, `point` snaps onto it and `corner` receives it.
  bool HitVertex(CFPoint& point, CDPoint* corner, const CTransfer& transfer);
  // The same for the selected column only.
  bool HitSelectedVertex(CFPoint& point, const CTransfer& transfer);
  // The selected corner of the selected column, or null.
  CDPoint* GetSelectedCorner() const;
  // The first column containing `point` (inside or on a wall). With `select`
  // it becomes the selected column (none when there is none); without it the
  // selected column is skipped and the selection stays.
  CColumn* FindOnOutline(const CFPoint& point, bool select);
  // Whether another column has a corner inside or on `column`, or within
  // the geometry tolerance of one of its walls. This and the checks below
  // take the tolerance where the shapes lie, unless a layout's reach is
  // set: to judge columns as the layout does, wherever their room lies,
  // check the copies of a CFramedRoom.
  bool OverlapsOther(const CPolyShape* column) const;
  // Whether the outline `column` stays within `room`: no wall of one properly
  // crosses a wall of the other, and every stretch of a column wall between
  // the room corners it passes lies inside the room or on a wall. A column
  // may share a stretch of wall or a corner with the room.
  static bool LiesWithin(const CPolyShape& column, const CPolyShape& room);
  // No column's walls cross each other, every column stands within the room
  // outline (touching or sharing its walls and corners is fine, crossing
  // them or standing outside is not) and none overlaps another.
  bool AreValid(const CPolyShape& room) const;
  // What AreValid() finds wrong, for the user: the first column whose walls
  // cross each other, that stands outside the room or crosses its walls, or
  // that overlaps another, named by its place in the list. Empty when every
  // column is valid.
  QString DescribeFault(const CPolyShape& room) const;
  // Whether a corner of `shape` may move from `oldPos` to `newPos` without
  // crossing a column (asked only while a column is selected).
  bool CanMoveCornerPast(const CPolyShape& shape, const CFPoint& newPos,
                         const CFPoint* oldPos) const;

  // ---- dragging the selected column ---------------------------------------
  void BeginDrag(const CFPoint& point);
  void DragTo(const CFPoint& point);
  void EndDrag() { m_dragging = 0; }
  // Puts the selected column back where the drag began.
  void CancelDrag();
  CFPoint GetDragOffset() const;
  // `out` becomes the selected column as it stood when the drag began.
  CPolyShape* GetDraggedShape(CPolyShape& out) const;
  int IsDragging() const { return m_dragging; }

  // Removes every column without a corner inside or on `shape`.
  void RemoveOutside(const CPolyShape* shape, const DeleteDimLinesAt& deleteDimLines);

  double GetTotalArea() const;
  double GetTotalPerimeter() const;
  // Perimeter trim pieces of all columns; offcuts of one serve the next.
  int64_t CountPerimeterPieces(double* offcutTotal, double stockLength,
                               CLengthOffcuts& offcuts) const;

  void Draw(CDrawContext& dc, int editMode, const CTransfer& transfer) const;

  ColumnList& GetList() { return m_columns; }
  const ColumnList& GetList() const { return m_columns; }

 private:
  ColumnList m_columns;
  CColumn* m_selected = nullptr;
  CDPoint m_lastDragPoint;
  CDPoint m_dragStartPoint;
  int m_dragging = 0;
  // Corners of the selected column when the drag began: cancelling restores
  // them exactly, whatever rounding the steps of the drag went through.
  const CColumn* m_dragColumn = nullptr;
  std::vector<CFPoint> m_dragStartCorners;
};
