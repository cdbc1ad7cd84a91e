#include "document/dimline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

#include "geometry/geomfunctions.h"
#include "platform/listserialize.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"
#include "platform/units.h"

QUANTORA_IMPLEMENT_SERIAL(CDimLine)

namespace {

// Tenths of a degree per radian, as the stored angles have always been made.
constexpr double kTenthsOfDegreePerRadian = 572.9577951471995;

// Drops the fraction toward zero; out-of-range values are clamped, NaN is 0.
int32_t TruncToInt32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (v <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace

CDimLine::CDimLine() = default;

CDimLine::~CDimLine() {
  if (m_kind == Automatic) s_automatic.fetch_sub(1, std::memory_order_relaxed);
}

CDimLine::CDimLine(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d,
                   int offsetTimesTen, uint16_t kind)
    : m_offset(offsetTimesTen / 10), m_kind(kind) {
  m_points.AddTail(std::make_unique<CDPoint>(a));
  m_points.AddTail(std::make_unique<CDPoint>(b));
  // A horizontal dimension between points above each other (or a vertical
  // one between points side by side) would measure nothing.
  if ((m_kind == Horizontal && c.x == d.x) || (m_kind == Vertical && c.y == d.y)) m_kind = Aligned;
  SetAngle(a, b);
  m_first = a;
  m_second = b;
  m_sideLineStyle = DashedSideLines;
  if (m_kind == Automatic) s_automatic.fetch_add(1, std::memory_order_relaxed);
}

std::atomic<uint64_t> CDimLine::s_nextSerial{0};
std::atomic<int64_t> CDimLine::s_automatic{0};

void CDimLine::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_angle << m_offset;
    ar << m_first.x << m_first.y << m_second.x << m_second.y;
    ar << m_kind;
    ar.WriteString(m_text);
    ar << m_sideLineStyle;
    WriteObjectList(ar, m_points);
    return;
  }

  // Everything is read into locals first: a record that breaks off leaves
  // this line as it was.
  const uint16_t version = ar.GetFileVersion();
  const int32_t angle = ar.ReadInt();
  const int32_t offset = ar.ReadInt();
  CFPoint first, second;
  ar >> first.x >> first.y >> second.x >> second.y;
  uint16_t kind = ar.ReadWord();
  QString text;
  uint8_t style = DashedSideLines;
  if (version < 3) {
    // Older files knew aligned lines only and had no side-line style.
    kind = Aligned;
  } else {
    text = ar.ReadString();
    style = ar.ReadByte();
  }
  // Values no release writes are taken as what they were drawn as: an unknown
  // kind draws aligned, an unknown style draws no side lines.
  if (kind < Aligned || kind > Automatic) kind = Aligned;
  if (style > DashedSideLines) style = NoSideLines;

  // A point takes at least a class reference and its nine (older files: ten)
  // bytes.
  PointList points;
  const uint32_t count = ar.ReadCount(version >= 3 ? 11 : 12);
  for (uint32_t i = 0; i < count; ++i) points.AddTail(ar.ReadNew<CDPoint>());
  // No release wrote a point that is not a number.
  bool finite = std::isfinite(first.x) && std::isfinite(first.y) && std::isfinite(second.x) &&
                std::isfinite(second.y);
  for (const auto& point : points)
    finite = finite && std::isfinite(point->x) && std::isfinite(point->y);
  if (!finite) {
    throw CArchiveException(
        CArchiveException::BadValue,
        QT_TRANSLATE_NOOP("CArchiveException", "a dimension line point that is not a number"));
  }

  m_angle = angle;
  m_offset = offset;
  m_first = first;
  m_second = second;
  if (m_kind == Automatic) s_automatic.fetch_sub(1, std::memory_order_relaxed);
  m_kind = kind;
  if (m_kind == Automatic) s_automatic.fetch_add(1, std::memory_order_relaxed);
  m_text = text;
  m_sideLineStyle = style;
  m_points = std::move(points);
}

void CDimLine::GetEndPoints(CFPoint& first, CFPoint& second) const {
  first = m_first;
  second = m_second;
}

void CDimLine::Translate(double dx, double dy) {
  auto move = [dx, dy](CFPoint& p) {
    p.x = static_cast<float>(p.x + dx);
    p.y = static_cast<float>(p.y + dy);
  };
  for (auto& point : m_points) move(*point);
  move(m_first);
  move(m_second);
}

void CDimLine::SetAngle(const CFPoint& from, CFPoint to) {
  if (m_kind == Horizontal) {
    to.y = from.y;
  } else if (m_kind == Vertical) {
    to.x = from.x;
  }
  const float dx = std::fabs(to.x - from.x);
  const float d = std::fabs(Distance(from, to));
  // Coincident points have no direction: the text stays horizontal.
  if (!(d > 0.0f)) {
    m_angle = 0;
    return;
  }
  // Rounding can put the ratio a hair above 1 for a horizontal line.
  const double ratio = std::min(1.0, static_cast<double>(dx / d));
  int32_t angle = TruncToInt32(std::acos(ratio) * kTenthsOfDegreePerRadian);
  if ((to.x < from.x && to.y < from.y) || (to.x > from.x && to.y > from.y)) angle = -angle;
  m_angle = angle;
}

void CDimLine::GetLinePoints(const CFPoint& from, const CFPoint& to, CFPoint& a, CFPoint& b) const {
  CFPoint q = to;
  if (m_kind == Horizontal) {
    q.y = from.y;
  } else if (m_kind == Vertical) {
    q.x = from.x;
  }
  OffsetSegment(from, q, m_offset, &a, &b);
}

float CDimLine::GetLength() const { return Distance(m_first, m_second); }

int CDimLine::GetTextSide() const {
  const CFPoint& p = m_first;
  const CFPoint& q = m_second;
  if ((q.x >= p.x && q.y <= p.y) || (q.x < p.x && q.y < p.y)) return 1;
  return -1;
}

void CDimLine::ReverseDirection() {
  CFPoint a, b;
  GetLinePoints(m_first, m_second, a, b);
  // The distance of the second end point from the drawn line becomes the
  // offset measured from that point, which is the first one afterwards.
  const double d = DistanceToLine(m_second, a, b);
  m_offset = TruncToInt32(m_offset > 0 ? d : -d);
  std::swap(m_first, m_second);
  m_points.Items().reverse();
}

void CDimLine::SetOffsetFromPoint(const CDPoint& pt) {
  switch (m_kind) {
    case Aligned:
    case Automatic:
      m_offset = TruncToInt32(SignedDistanceToLine(pt, m_first, m_second));
      break;
    case Horizontal:
      m_offset =
          TruncToInt32(SignedDistanceToLine(pt, m_first, CFPoint(m_first.x + 100.0, m_first.y)));
      break;
    case Vertical:
      m_offset =
          TruncToInt32(SignedDistanceToLine(pt, m_first, CFPoint(m_first.x, m_first.y + 100.0)));
      break;
    default:
      break;
  }
}

std::optional<CDimLine::Bounds> CDimLine::DrawnBounds() const {
  if (m_points.IsEmpty()) return std::nullopt;
  // Every drawn segment lies within the offset of the measured points.
  Bounds box;
  box.left = box.right = m_points.GetHead()->x;
  box.bottom = box.top = m_points.GetHead()->y;
  for (const auto& point : m_points) {
    box.left = std::min<double>(box.left, point->x);
    box.right = std::max<double>(box.right, point->x);
    box.bottom = std::min<double>(box.bottom, point->y);
    box.top = std::max<double>(box.top, point->y);
  }
  const double grow = std::fabs(static_cast<double>(m_offset)) + 1.0;
  box.left -= grow;
  box.bottom -= grow;
  box.right += grow;
  box.top += grow;
  return box;
}

bool CDimLine::DistanceTo(const CDPoint& pt, double tolerance) const {
  // A point farther than the tolerance from the box of all the drawn
  // segments is far from each of them (a plan holds many lines, and a
  // click asks every one).
  const std::optional<Bounds> box = DrawnBounds();
  if (!box) return false;
  if (pt.x < box->left - tolerance || pt.x > box->right + tolerance ||
      pt.y < box->bottom - tolerance || pt.y > box->top + tolerance)
    return false;
  for (auto it = m_points.begin(), next = std::next(it); next != m_points.end(); it = next++) {
    CFPoint s1, s2;
    GetLinePoints(**it, **next, s1, s2);
    if (DistanceToSegment(pt, s1, s2) <= tolerance) return true;
  }
  return false;
}

CDPoint* CDimLine::FindPoint(const CFPoint& pt) {
  for (const auto& point : m_points) {
    if (std::fabs(static_cast<double>(point->x) - pt.x) < 1.0 &&
        std::fabs(static_cast<double>(point->y) - pt.y) < 1.0)
      return point.get();
  }
  return nullptr;
}

int CDimLine::DrawnDirection() const {
  CFPoint a, b;
  GetLinePoints(m_first, m_second, a, b);
  return (b.y > a.y || (b.y == a.y && b.x > a.x)) ? -1 : 1;
}

void CDimLine::MoveCornerPoint(const CFPoint& oldPosition, const CFPoint& newPosition) {
  const int before = DrawnDirection();
  const bool ownSide = (m_offset < 0 && before < 0) || (m_offset > 0 && before > 0);

  if (CDPoint* point = FindPoint(oldPosition)) {
    point->x = newPosition.x;
    point->y = newPosition.y;
  }
  if (!m_points.IsEmpty()) {
    m_first = *m_points.GetHead();
    m_second = *m_points.GetTail();
  }

  // When the direction turns over, the sign of the offset turns with it, so
  // the drawn line stays on the same side relative to the direction.
  const int after = DrawnDirection();
  const int64_t magnitude = std::llabs(static_cast<int64_t>(m_offset));
  const int64_t sign = ownSide ? after : -after;
  m_offset = TruncToInt32(static_cast<double>(sign * magnitude));
  SetAngle(m_first, m_second);
}

bool CDimLine::ExtendBounds(CFPoint& min, CFPoint& max, bool first) const {
  if (m_points.IsEmpty()) return false;
  // The box starts afresh once, at the first drawn point; every pair widens it.
  bool start = first;
  for (auto it = m_points.begin(), next = std::next(it); next != m_points.end(); it = next++) {
    CFPoint a, b;
    GetLinePoints(**it, **next, a, b);
    if (start) {
      min = a;
      max = a;
      start = false;
    }
    for (const CFPoint* p : {&a, &b}) {
      if (p->x < min.x) min.x = static_cast<float>(p->x - 1.0);
      if (p->y < min.y) min.y = static_cast<float>(p->y - 1.0);
      if (p->x > max.x) max.x = static_cast<float>(p->x + 1.0);
      if (p->y > max.y) max.y = static_cast<float>(p->y + 1.0);
    }
  }
  return true;
}

QString CDimLine::FormatValue(float lengthMm, int unit) {
  // Whether the first decimal of the length in millimetres is not 0.
  const float tenths = lengthMm * 10.0f;
  const bool firstDecimal =
      std::trunc(static_cast<double>(tenths)) - std::trunc(static_cast<double>(lengthMm)) * 10.0 >
      0.0;
  const double value = LengthFromMm(lengthMm, unit);
  const int decimals = unit == units::kMillimetres ? (firstDecimal ? 1 : 0) : 2;
  // Drawn and printed for the user: in the user's format.
  QString text = localnumbers::Format(value, decimals);
  text.truncate(kMaxValueLength);
  return text;
}
