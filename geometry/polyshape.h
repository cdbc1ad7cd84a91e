#pragma once
// The closed outline of the drawing model: a ring of corners whose walls run
// from each corner to the next and from the last back to the first. Room
// outlines, column outlines and the outline being drawn by the user are all
// CPolyShape objects. Coordinates are millimetres.
//
// Positions are positions in the corner list; "none" is GetPointList().end().

#include <QColor>
#include <QRect>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/dpoint.h"
#include "geometry/lengthoffcuts.h"
#include "platform/owninglist.h"

class CUserMessages;
class CDrawContext;
class CTransfer;
class IDimLineList;

class CPolyShape : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  using PointList = COwningList<CDPoint>;
  using POSITION = PointList::POSITION;

  enum Kind : int32_t { Rectangular = 0, Polygonal = 1, Area = 2 };
  // Drawing modes: editing shows handles and the selection; the outline being
  // drawn is left open toward the tracking point; any other mode fills.
  enum DrawMode { EditMode = 0, NormalMode = 1, DrawingMode = 2 };
  static constexpr int32_t kDefaultHitTolerance = 13;
  static constexpr int kMessageAddOnePoint = 18458;

  CPolyShape();
  // Copies corners, tolerance, winding flag and kind; no selection.
  CPolyShape(const CPolyShape& other);
  // Copies corners, tracking point, tolerance, winding flag, kind, and the
  // selection re-pointed at the corners at the same places in this list.
  CPolyShape& operator=(const CPolyShape& other);
  ~CPolyShape() override;

  // Deletes every corner and clears the selection.
  void RemoveAllPoints();
  // The same, and the tracking point goes back to (0, 0).
  void Reset();

  // ---- access -------------------------------------------------------------
  PointList& GetPointList() { return m_points; }
  const PointList& GetPointList() const { return m_points; }
  int GetPointCount() const { return static_cast<int>(m_points.GetCount()); }
  bool IsEmpty() const { return m_points.IsEmpty(); }
  bool IsValidPosition(POSITION pos) const { return pos != m_points.end(); }

  // The first corner, or (0, 0) with flag 1 when there is none.
  CDPoint GetFirstPoint() const;
  // The corner at `pos`; (0, 0) with flag 1 for none.
  CDPoint GetPoint(POSITION pos) const;
  // The corner before the one at `pos` (the last for the first); false and
  // `out` untouched when `pos` is not a corner of this outline.
  bool GetPreviousPoint(POSITION pos, CDPoint& out) const;
  // The first corner exactly equal to `p` (x and y), or none.
  POSITION FindPoint(const CFPoint& p);

  POSITION GetCurrentPoint() { return m_selectedCorner; }
  void SetCurrentPoint(POSITION pos);
  void ClearCurrentPoint() { m_selectedCorner = m_points.end(); }
  // The corner that starts the selected wall, or none.
  POSITION GetSelectedWall() { return m_selectedWall; }

  int32_t GetWindingFlag() const { return m_windingFlag; }
  void SetWindingFlag(int32_t flag) { m_windingFlag = flag; }
  int32_t GetKind() const { return m_kind; }
  void SetKind(int32_t kind) { m_kind = kind; }
  int32_t GetHitTolerance() const { return m_hitTolerance; }
  const CDPoint& GetTrackingPoint() const { return m_trackingPoint; }
  void SetTrackingPoint(const CFPoint& p) { m_trackingPoint = CDPoint(p); }

  // ---- picking --------------------------------------------------------------
  // The first corner whose x and y both lie strictly within `tolerance` mm of
  // `point` becomes the selected corner (the wall selection is cleared) and
  // `point` is moved onto it. None, selection unchanged, when none is so close.
  POSITION SelectCornerNear(CFPoint& point, double tolerance);
  // The same with the hit tolerance in logical units converted to millimetres.
  POSITION SelectCornerAt(CFPoint& point, const CTransfer& transfer);
  // Clears both selections; the first wall (from the closing wall on) closer
  // than `tolerance` becomes the selected wall. Returns the position of that
  // wall's end corner, or none.
  POSITION SelectWallAt(const CFPoint& point, double tolerance);

  // ---- building ---------------------------------------------------------------
  // New corners always get flag 1.
  void AddHead(const CFPoint& p);
  // A new corner after `pos` (at the tail for none); the outline becomes
  // polygonal. Returns the new corner's position.
  POSITION InsertAfter(POSITION pos, const CFPoint& p);
  void RemoveHead();
  // Same corner objects in reverse order; flags stay with their corners.
  // Copies of the first corner at the end of the list (within RepeatReach)
  // count as the first corner: they end the reversed list with it.
  void ReversePoints();
  // Subtracts `offset` from every corner.
  void Translate(const CFPoint& offset);

  // ---- normalisation ------------------------------------------------------------
  // Puts the corners in the standard winding: clockwise when y points up.
  void MakeStandardWinding();
  // Standard winding, reversed once more for winding flag 0; a selected corner
  // stays selected.
  void Normalize();
  // With 3 or more corners normalises and returns true; otherwise adds to
  // `messages` that a corner is missing (kMessageAddOnePoint) and returns
  // false.
  bool Validate(CUserMessages& messages);

  // ---- tests and measurements --------------------------------------------------
  // Inside or on a wall (even-odd rule).
  bool ContainsPoint(const CFPoint& p) const;
  bool HasCornerInside(const CPolyShape& other) const;
  // False when a wall of this outline crosses or touches a wall of `other`
  // (or, for null, a non-adjacent wall of this outline). The outline's own
  // walls are taken as straight walls (corners within kGeometryTolerance of
  // one dropped, as the layout drops them); two of them that meet at a
  // corner cross only where one folds back over the other by more than that
  // tolerance.
  bool NoEdgeCrossings(const CPolyShape* other = nullptr) const;
  // Appends the crossings of the segment f-g with the walls to `out`; 2 as
  // soon as the segment passes through a corner, else 1 when `out` is not
  // empty, else 0.
  int GetLineIntersections(const CFPoint& f, const CFPoint& g,
                           std::vector<std::unique_ptr<CDPoint>>& out) const;
  // The enclosing rectangle with a margin of up to 1 mm; with `startAfresh`
  // false the given rectangle is extended. `leftmost` (optional) receives the
  // corner that last moved the left edge. False for an empty outline.
  bool GetBoundingRect(CFPoint& min, CFPoint& max, CDPoint* leftmost, bool startAfresh) const;
  double GetPerimeter() const;
  // Stock lengths of perimeter trim for the flagged walls. Offcuts of one wall
  // serve the next through `offcuts`, which the caller shares across outlines.
  int64_t CountPerimeterPieces(double* offcutTotal, double stockLength,
                               CLengthOffcuts& offcuts) const;
  // Descending bubble sort: mode 1 by y, mode 2 by x, others leave it alone.
  static void SortPoints(std::vector<std::unique_ptr<CDPoint>>& points, int mode);
  static void SortPoints(std::vector<CDPoint*>& points, int mode);

  // ---- editing ----------------------------------------------------------------
  // A rectangular outline is rebuilt between `q` and the opposite corner;
  // other kinds just move the corner at `pos`.
  void MoveCorner(const CFPoint& q, POSITION pos);
  // Rebuilds the outline as the rectangle between the first corner and `q`.
  void MakeRectangle(const CFPoint& q);
  // Sixteen corners on the ellipse in the box given by `a` and `b` (opposite
  // corners with `span`, else centre and corner).
  void MakeEllipse(const CFPoint& a, const CFPoint& b, bool span);
  // Whether a corner may move from `old` (null: a new corner joined to the
  // first corner of an open outline) to `q` without its walls crossing or
  // touching another wall of this outline.
  bool CanMoveCorner(const CFPoint& q, const CFPoint* old) const;
  // The same against the walls of another outline.
  bool CanMoveCornerPast(const CFPoint& q, const CPolyShape& other, const CFPoint* old) const;

  // Angle clockwise from +x when y points up (0 to +x, 90 to -y, 180 to -x,
  // 270 to +y) in whole degrees, and the length.
  static void GetSegmentLengthAndAngle(const CFPoint& a, const CFPoint& b, double& length,
                                       int& angle);
  // The offset of a wall of `length` at `angle`, in whole millimetres; (0, 0)
  // for an angle outside 0 to 360.
  static void GetOffsetForLengthAndAngle(double length, int angle, CFPoint& out);
  // Turns every corner by `angle` degrees about the centre of the outline;
  // the outline becomes polygonal.
  void Rotate(int angle);
  void TogglePerimeterOfSelectedWall();

  // ---- dimension lines ---------------------------------------------------------
  // One dimension line per wall, unless the list already has one for it.
  void CreateWallDimensions(IDimLineList& dimLines) const;
  // The same for each of `outlines` in turn (a null one is passed over),
  // with one look at each line present for them all.
  static void CreateWallDimensions(const std::vector<const CPolyShape*>& outlines,
                                   IDimLineList& dimLines);
  // After a corner was inserted at `corner`, deletes the dimension lines that
  // measured the wall it split.
  void RemoveDimensionsAcrossCorner(IDimLineList& dimLines, const CFPoint& corner) const;

  // ---- drawing ------------------------------------------------------------------
  // What Draw draws: every part of the outline, or only the parts that a
  // second drawing on top would change (parts drawn lighter than their
  // colour, as the raster engine draws a pen thinner than a device pixel,
  // darken with every drawing; an opaque part leaves its pixels as they are).
  enum DrawParts { AllParts, BlendedParts };
  void Draw(CDrawContext& dc, int mode, const CTransfer& transfer, const QColor& fill,
            DrawParts parts = AllParts) const;
  // Whether Draw with the context's painter as it is now has parts that a
  // second drawing changes: without them, drawing again changes no pixel.
  static bool HasBlendedParts(const CDrawContext& dc, int mode, const QColor& fill);
  // The perimeter marker of the wall a-b: 20 mm inside a standard outline.
  static void DrawWallMarker(const CFPoint& a, const CFPoint& b, CDrawContext& dc,
                             const CTransfer& transfer);
  // Device rectangle to repaint for this outline; empty for no corners.
  QRect GetInvalidRect(const CTransfer& transfer, const CDrawContext& dc) const;

 private:
  void CopyCornersFrom(const CPolyShape& other);
  bool HasPosition(PointList::CPOSITION pos) const;

  CDPoint m_trackingPoint;
  POSITION m_selectedCorner;
  POSITION m_selectedWall;
  int32_t m_hitTolerance = kDefaultHitTolerance;
  PointList m_points;
  int32_t m_windingFlag = 1;
  int32_t m_kind = Polygonal;
};
