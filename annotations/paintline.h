#pragma once
// The line and the two arrows: shapes of two points, found from anywhere by
// their distance to the segment.

#include "annotations/paintbase.h"

class CPaintLine : public CPaintBase {
 public:
  // Head of an arrow: length along the line and half its width, mm.
  static constexpr double kHeadLength = 100.0;
  static constexpr double kHeadHalfWidth = 50.0;

  CPaintLine() : CPaintLine(kLine) {}
  // Both points at `point`, mode 0 until the manager sets 1.
  explicit CPaintLine(const CDPoint& point) : CPaintLine(kLine, point) {}

  void Draw(CDrawContext& dc, const CTransfer& transfer) override;
  void RecalcBounds() override;
  double DistanceTo(const CDPoint& point, double pixelsPerLogical,
                    const CTransfer& transfer) override;

  // The two sides of the head at `tip`, the other end being `tail`; FALSE
  // when the line is too short for a head.
  static bool HeadPoints(const CFPoint& tip, const CFPoint& tail, CFPoint* left, CFPoint* right);

 protected:
  explicit CPaintLine(int kind);
  CPaintLine(int kind, const CDPoint& point);
  // The head at `tip` in logical units, when the line is long enough.
  void DrawHead(CDrawContext& dc, const CTransfer& transfer, const CFPoint& tip,
                const CFPoint& tail) const;
};

class CPaintArrow : public CPaintLine {
 public:
  CPaintArrow() : CPaintLine(kArrow) {}
  explicit CPaintArrow(const CDPoint& point) : CPaintLine(kArrow, point) {}
  void Draw(CDrawContext& dc, const CTransfer& transfer) override;
};

class CPaintDoubleArrow : public CPaintLine {
 public:
  CPaintDoubleArrow() : CPaintLine(kDoubleArrow) {}
  explicit CPaintDoubleArrow(const CDPoint& point) : CPaintLine(kDoubleArrow, point) {}
  void Draw(CDrawContext& dc, const CTransfer& transfer) override;
};
