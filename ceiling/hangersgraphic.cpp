/*
 * Builds, moves, draws and stores the symbol of one hanger: a diagonal stroke from m_a to m_b
 * through the hanger position, and a cross stroke through the position, perpendicular to it. The
 * cross is derived from m_a, m_b, m_position and m_length by UpdateCross, both in the constructor
 * and after loading. It is never written to the archive. Draw and AddTo map both strokes to
 * logical coordinates the same way.
 */
#include "ceiling/hangersgraphic.h"

#include <cmath>

#include "geometry/drawcontext.h"
#include "geometry/geomfunctions.h"
#include "geometry/linebatch.h"
#include "geometry/transfer.h"
#include "platform/chunkpool.h"

QUANTORA_IMPLEMENT_SERIAL(CHangersGraphic)

void* CHangersGraphic::operator new(std::size_t size) { return PooledNew<CHangersGraphic>(size); }

void CHangersGraphic::operator delete(void* p, std::size_t size) noexcept {
  PooledDelete<CHangersGraphic>(p, size);
}

namespace {
// Distance of the symbol's ends from the position, along and across the line.
constexpr double kArm = 40.0;
constexpr int kSnapTolerance = 13;  // logical units
}  // namespace

CHangersGraphic::CHangersGraphic(CDPoint p0, CDPoint p1, CDPoint position) : m_position(position) {
  CFPoint a = position;
  CFPoint b = position;
  PointAtDistanceOnLine(position, p1, kArm, &a, true);
  PointAtDistanceOnLine(position, p0, kArm, &b, true);
  // Taking the opposite side for a and b puts m_a and m_b across the line from each other, so the
  // diagonal between them runs through the position.
  CFPoint first, second, unused;
  PerpendicularOffsetPoints(p0, p1, a, kArm, &first, &unused);
  PerpendicularOffsetPoints(p0, p1, b, kArm, &unused, &second);
  m_a.x = first.x;
  m_a.y = first.y;
  m_b.x = second.x;
  m_b.y = second.y;
  m_length = Distance(m_a, m_b);
  UpdateCross();
}

void CHangersGraphic::Translate(double dx, double dy) {
  for (CDPoint* p : {&m_a, &m_b, &m_position}) {
    p->x = static_cast<float>(p->x + dx);
    p->y = static_cast<float>(p->y + dy);
  }
  // m_cross holds x, y, x, y, so even slots take dx and odd slots dy; shifting it keeps the
  // strokes matched without recomputing them.
  for (int i = 0; i < 4; ++i) m_cross[i] = static_cast<float>(m_cross[i] + (i % 2 == 0 ? dx : dy));
}

void CHangersGraphic::UpdateCross() {
  CFPoint c1, c2;
  PerpendicularOffsetPoints(m_a, m_b, m_position, m_length / 2.0, &c1, &c2);
  m_cross[0] = c1.x;
  m_cross[1] = c1.y;
  m_cross[2] = c2.x;
  m_cross[3] = c2.y;
}

void CHangersGraphic::Draw(CDrawContext& dc, const CTransfer& transfer) const {
  QPainter& p = dc.Painter();
  p.drawLine(transfer.WorldToLogical(m_a), transfer.WorldToLogical(m_b));
  p.drawLine(transfer.WorldToLogical(CrossStart()), transfer.WorldToLogical(CrossEnd()));
}

void CHangersGraphic::AddTo(CLineBatch& batch, const CTransfer& transfer) const {
  batch.Add(transfer.WorldToLogical(m_a), transfer.WorldToLogical(m_b));
  batch.Add(transfer.WorldToLogical(CrossStart()), transfer.WorldToLogical(CrossEnd()));
}

bool CHangersGraphic::SnapToPosition(CFPoint& point, const CTransfer& transfer) const {
  // The tolerance is a fixed number of logical units turned into a world length, so the snap area
  // keeps its size on screen at any zoom.
  const double tol = transfer.LogicalToWorldLength(kSnapTolerance);
  if (std::fabs(point.x - m_position.x) < tol && std::fabs(point.y - m_position.y) < tol) {
    point.x = m_position.x;
    point.y = m_position.y;
    return true;
  }
  return false;
}

void CHangersGraphic::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_length;
  else
    ar >> m_length;
  m_a.Serialize(ar);
  m_b.Serialize(ar);
  m_position.Serialize(ar);
  // Only loading goes on: every loaded value must be finite before the cross is derived from them.
  if (ar.IsStoring()) return;
  for (const double v : {m_length, double(m_a.x), double(m_a.y), double(m_b.x), double(m_b.y),
                         double(m_position.x), double(m_position.y)})
    RequireFinite(v, QT_TRANSLATE_NOOP("CArchiveException", "a hanger mark that is not a number"));
  UpdateCross();
}
