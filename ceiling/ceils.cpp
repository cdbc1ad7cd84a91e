#include "ceiling/ceils.h"

#include <cmath>

#include "geometry/geomfunctions.h"
#include "geometry/transfer.h"
#include "platform/chunkpool.h"

QUANTORA_IMPLEMENT_SERIAL(CCeils)

void* CCeils::operator new(std::size_t size) { return PooledNew<CCeils>(size); }

void CCeils::operator delete(void* p, std::size_t size) noexcept { PooledDelete<CCeils>(p, size); }

namespace {
// Catch distance of segment ends, in logical units of the view.
constexpr int kSnapTolerance = 13;
}  // namespace

CCeils::CCeils(const CDPoint& start, const CDPoint& end, uint8_t kind, uint16_t number)
    : m_kind(kind), m_number(number), m_length(Distance(start, end)), m_start(start), m_end(end) {}

void CCeils::Translate(double dx, double dy) {
  for (End* end : {&m_start, &m_end}) {
    end->x = static_cast<float>(end->x + dx);
    end->y = static_cast<float>(end->y + dy);
  }
}

void CCeils::LimitLengthTo(const CFPoint& point) {
  const float d = Distance(GetStart(), point);
  if (d < m_length) m_length = d;
}

bool CCeils::SnapToEndPoint(CFPoint& point, const CTransfer& transfer) const {
  const double tol = transfer.LogicalToWorldLength(kSnapTolerance);
  for (const End* end : {&m_start, &m_end}) {
    if (std::fabs(point.x - end->x) < tol && std::fabs(point.y - end->y) < tol) {
      point.x = end->x;
      point.y = end->y;
      return true;
    }
  }
  return false;
}

void CCeils::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_kind << m_number;
    GetStart().Serialize(ar);
    GetEnd().Serialize(ar);
  } else {
    ar >> m_kind >> m_number;
    CDPoint start;
    CDPoint end;
    start.Serialize(ar);
    end.Serialize(ar);
    // The picked row and the row kinds keep their piece's end points; no
    // release wrote one that is not a number.
    for (const float v : {start.x, start.y, end.x, end.y})
      RequireFinite(v, QT_TRANSLATE_NOOP("CArchiveException",
                                         "a grid line's end point that is not a number"));
    m_start = End(start);
    m_end = End(end);
    // The state is not stored.
    m_state = StatePlain;
  }
  m_length = Distance(GetStart(), GetEnd());
}
