#pragma once
// The rectangle and the rounded rectangle: two opposite corners. Both are
// found only from inside their box.

#include <QSize>

#include "annotations/paintbase.h"

// Inside the box (borders count): the smallest distance to its four sides;
// outside: CPaintBase::kFar.
double BoxDistance(const CDPoint& point, double minX, double maxX, double minY, double maxY);

class CPaintRect : public CPaintBase {
 public:
  CPaintRect() : CPaintBase(kRect) { m_mode = kModeFinished; }
  explicit CPaintRect(const CDPoint& point);

  void Draw(CDrawContext& dc, const CTransfer& transfer) override;
  void RecalcBounds() override;
  double DistanceTo(const CDPoint& point, double pixelsPerLogical,
                    const CTransfer& transfer) override;
};

class CPaintRoundRect : public CPaintBase {
 public:
  CPaintRoundRect() : CPaintBase(kRoundRect) { m_mode = kModeFinished; }
  explicit CPaintRoundRect(const CDPoint& point);

  void Draw(CDrawContext& dc, const CTransfer& transfer) override;
  void RecalcBounds() override;
  double DistanceTo(const CDPoint& point, double pixelsPerLogical,
                    const CTransfer& transfer) override;

  // Width and height of the corner ellipse for the logical corners a and b:
  // the halved signed differences, truncated toward zero.
  static QSize CornerEllipse(const QPoint& a, const QPoint& b);
  // Where the selection mark sits: the middle of the side at the first corner.
  CDPoint MarkPoint() const;
};
