#pragma once
// The circle: its centre and a point on it. Found from anywhere by the
// distance to its line.

#include "annotations/paintbase.h"

class CPaintCircle : public CPaintBase {
 public:
  CPaintCircle() : CPaintBase(kCircle) { m_mode = kModeFinished; }
  explicit CPaintCircle(const CDPoint& point);

  void Draw(CDrawContext& dc, const CTransfer& transfer) override;
  void RecalcBounds() override;
  double DistanceTo(const CDPoint& point, double pixelsPerLogical,
                    const CTransfer& transfer) override;

  // Distance between two points, the sum of squares rounded to a 4-byte
  // float before the root.
  static double Radius(const CFPoint& centre, const CFPoint& onCircle);
  // The leftmost point of the circle, where its selection mark sits.
  CDPoint MarkPoint() const;
};
