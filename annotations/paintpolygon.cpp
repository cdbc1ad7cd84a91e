/*
 * Keeps an open polyline's vertices in m_points and a current-vertex index that DistanceTo picks,
 * Offset moves and Draw marks. RecalcBounds runs after each change and stores the leftmost and
 * topmost vertices. Offset reads them to keep whole-shape moves within x >= 0 and y <= 0. Draw and
 * EraseMark forget the current vertex once it is shown in the normal state, unless a drag is under
 * way.
 */
#include "annotations/paintpolygon.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "geometry/drawcontext.h"
#include "geometry/transfer.h"

namespace {
constexpr double kFloatMax = 3.4028234663852886e38;
constexpr double kFloatMin = 1.1754943508222875e-38;
}  // namespace

CPaintPolygon::CPaintPolygon() : CPaintBase(kPolygon) {
  m_mode = kModeFinished;
  m_minX = kFloatMax;
  m_maxY = kFloatMin;
}

CPaintPolygon::CPaintPolygon(const CDPoint& point) : CPaintBase(kPolygon) {
  // Both vertices start at the click, so the first segment has zero length until the second vertex
  // is moved.
  m_points = {point, point};
  RecalcBounds();
}

void CPaintPolygon::RecalcBounds() {
  // The first vertex replaces these start values; an empty polygon keeps them and leaves m_minY
  // and m_maxX as they were.
  m_minX = kFloatMax;
  m_maxY = -kFloatMax;
  for (const CDPoint& p : m_points) {
    if (p.x < m_minX) {
      m_minX = p.x;
      m_minY = p.y;
    }
    if (p.y > m_maxY) {
      m_maxY = p.y;
      m_maxX = p.x;
    }
  }
}

double CPaintPolygon::DistanceTo(const CDPoint& point, double, const CTransfer&) {
  double best = kFar;
  for (size_t i = 0; i < m_points.size(); ++i) {
    const float dx = m_points[i].x - point.x;
    const float dy = m_points[i].y - point.y;
    // Strict less-than keeps the first of equally near vertices, and a vertex counts only when
    // nearer than kFar; the winner becomes the current vertex as a side effect.
    const double d = std::sqrt(static_cast<double>(static_cast<float>(dx * dx + dy * dy)));
    if (d < best) {
      best = d;
      m_current = static_cast<int>(i);
    }
  }
  return best;
}

CDPoint CPaintPolygon::GetAnchor() const {
  if (m_current >= 0 && m_current < static_cast<int>(m_points.size())) return m_points[m_current];
  return m_points.empty() ? CDPoint() : m_points[0];
}

void CPaintPolygon::Offset(const CDPoint& delta) {
  if (m_mode == kModeMoving) {
    CDPoint d = delta;
    // The move is clamped so the leftmost vertex stops on x = 0 and the topmost on y = 0: with
    // m_minX 3 and delta.x -5, d.x becomes -3.
    if (m_minX + d.x < 0.0) d.x = static_cast<float>(-m_minX);
    if (m_maxY + d.y > 0.0) d.y = static_cast<float>(-m_maxY);
    for (CDPoint& p : m_points) p += d;
  } else if (m_current >= 0 && m_current < static_cast<int>(m_points.size())) {
    CDPoint& p = m_points[m_current];
    p += delta;
    if (p.x < 0.0f) p.x = 0.0f;
    if (p.y > 0.0f) p.y = 0.0f;
  }
  RecalcBounds();
}

void CPaintPolygon::EraseMark() {
  CPaintBase::EraseMark();
  if (m_drawState == kNormal && m_mode != kModeMoving && m_mode != kModeMovingPoint) m_current = -1;
}

void CPaintPolygon::Draw(CDrawContext& dc, const CTransfer& transfer) {
  const int n = static_cast<int>(m_points.size());
  if (n == 0) return;
  QPolygon line;
  const int c = m_current;
  if (DrawsBody()) {
    // While a vertex is dragged, only its neighbouring segments are drawn: with n 4 and c 0 the
    // range is 0..1, one segment; with c 2 it is 1..3, two segments.
    if (m_mode == kModeMovingPoint && c >= 0 && c < n && n >= 2) {
      const int from = c == 0 ? 0 : c - 1;
      const int to = c == n - 1 ? n - 1 : c + 1;
      for (int i = from; i <= to; ++i) line << transfer.WorldToLogical(m_points[i]);
    } else if (m_mode == kModeCreating && n >= 2) {
      line << transfer.WorldToLogical(m_points[n - 2]) << transfer.WorldToLogical(m_points[n - 1]);
    } else {
      for (const CDPoint& p : m_points) line << transfer.WorldToLogical(p);
    }
  }
  BeginDraw(dc);
  if (line.size() >= 2) dc.Painter().drawPolyline(line);
  EndDraw(dc);
  if (DrawsMark() && c >= 0 && c < n) {
    DrawSelectionMark(dc, transfer, m_points[c]);
    if (m_drawState == kNormal && m_mode != kModeMoving && m_mode != kModeMovingPoint)
      m_current = -1;
  }
}
