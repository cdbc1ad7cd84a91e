#pragma once
// An open line through any number of vertices, built one click at a time,
// with a current vertex that can be dragged on its own. Moves keep it inside
// the plan quadrant (x >= 0, y <= 0).

#include "annotations/paintbase.h"

class CPaintPolygon : public CPaintBase {
 public:
  CPaintPolygon();
  // Two vertices at `point`.
  explicit CPaintPolygon(const CDPoint& point);

  void Draw(CDrawContext& dc, const CTransfer& transfer) override;
  void Offset(const CDPoint& delta) override;
  // Minimum x with its vertex's y, maximum y with its vertex's x: the
  // leftmost and the topmost vertex.
  void RecalcBounds() override;
  // The distance to the nearest vertex, which becomes the current vertex.
  double DistanceTo(const CDPoint& point, double pixelsPerLogical,
                    const CTransfer& transfer) override;
  void EraseMark() override;

  int GetCurrentVertex() const { return m_current; }
  void SetCurrentVertex(int index) { m_current = index; }
  // The vertex that moves and anchors a drag: the current one, or the first
  // while there is none.
  CDPoint GetAnchor() const;

 private:
  int m_current = -1;
};
