#include "geometry/linebatch.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

void CLineBatch::AddPolygon(const QPointF* points, int count) {
  if (count < 2) return;
  for (int i = 0; i < count; ++i) m_lines.emplace_back(points[i], points[(i + 1) % count]);
}

namespace {

// An axis-parallel line: the coordinate it lies on and its extent along it.
struct Span {
  double at;
  double from;
  double to;
  bool operator<(const Span& o) const { return at < o.at || (at == o.at && from < o.from); }
};

// Insertion sort, quick on the nearly sorted groups the drawing gives; a
// group far from sorted is handed to std::sort.
void SortNearlySorted(std::vector<Span>& spans, size_t begin, size_t end) {
  size_t moves = 0;
  const size_t limit = 8 * (end - begin) + 64;
  for (size_t i = begin + 1; i < end; ++i) {
    Span value = spans[i];
    size_t j = i;
    while (j > begin && value < spans[j - 1]) {
      spans[j] = spans[j - 1];
      --j;
      if (++moves > limit) {
        spans[j] = value;
        std::sort(spans.begin() + static_cast<long>(begin), spans.begin() + static_cast<long>(end));
        return;
      }
    }
    spans[j] = value;
  }
}

// Horizontal and vertical lines lying on one another (the shared edges of
// neighbouring cells, the pieces of one grid line) become one line each;
// other lines stay as they are.
void MergeAxisLines(std::vector<QLineF>& lines) {
  std::vector<Span> horizontal, vertical;
  horizontal.reserve(lines.size() / 2 + 1);
  vertical.reserve(lines.size() / 2 + 1);
  std::vector<QLineF> other;
  for (const QLineF& l : lines) {
    if (l.y1() == l.y2())
      horizontal.push_back({l.y1(), std::min(l.x1(), l.x2()), std::max(l.x1(), l.x2())});
    else if (l.x1() == l.x2())
      vertical.push_back({l.x1(), std::min(l.y1(), l.y2()), std::max(l.y1(), l.y2())});
    else
      other.push_back(l);
  }
  lines = std::move(other);
  const auto merge = [&lines](std::vector<Span>& spans, bool isHorizontal) {
    if (spans.empty()) return;
    // Spans are gathered per line they lie on (a counting sort on the
    // rounded coordinate, which keeps their order: mostly sorted already),
    // then each short group is sorted and its overlapping spans joined.
    // Keys are the coordinates cut to whole numbers (exact for the whole
    // logical units the drawing gives); spans are joined only on equal
    // coordinates below.
    std::vector<long long> keys(spans.size());
    long long lo = LLONG_MAX, hi = LLONG_MIN;
    for (size_t i = 0; i < spans.size(); ++i) {
      keys[i] = static_cast<long long>(std::floor(spans[i].at));
      lo = std::min(lo, keys[i]);
      hi = std::max(hi, keys[i]);
    }
    const unsigned long long range = static_cast<unsigned long long>(hi - lo) + 1;
    if (range > 4 * spans.size() + 65536) {
      std::sort(spans.begin(), spans.end());
    } else {
      std::vector<uint32_t> start(range + 1, 0);
      for (long long key : keys) ++start[key - lo + 1];
      for (size_t i = 1; i <= range; ++i) start[i] += start[i - 1];
      std::vector<uint32_t> ends(start.begin() + 1, start.end());
      std::vector<Span> sorted(spans.size());
      for (size_t i = 0; i < spans.size(); ++i) sorted[start[keys[i] - lo]++] = spans[i];
      spans.swap(sorted);
      size_t begin = 0;
      for (uint32_t end : ends) {
        if (end > begin + 1) SortNearlySorted(spans, begin, end);
        begin = end;
      }
    }
    for (size_t i = 0; i < spans.size();) {
      Span run = spans[i++];
      while (i < spans.size() && spans[i].at == run.at && spans[i].from <= run.to)
        run.to = std::max(run.to, spans[i++].to);
      if (isHorizontal)
        lines.emplace_back(run.from, run.at, run.to, run.at);
      else
        lines.emplace_back(run.at, run.from, run.at, run.to);
    }
  };
  merge(horizontal, true);
  merge(vertical, false);
}

}  // namespace

void CLineBatch::Flush() {
  if (m_lines.empty()) return;
  const QTransform transform = m_painter.worldTransform();
  const bool simple = transform.type() <= QTransform::TxScale && !m_pen.isCosmetic() &&
                      m_pen.style() == Qt::SolidLine &&
                      !m_painter.testRenderHint(QPainter::Antialiasing);
  const double scale = std::sqrt(std::fabs(transform.determinant()));
  const double width = std::max(1.0, m_pen.widthF()) * scale;
  // Solid opaque lines look the same drawn once where they overlap.
  if (m_pen.style() == Qt::SolidLine && m_pen.color().alpha() == 255) MergeAxisLines(m_lines);
  // A pen of at most one device pixel is drawn thin by the raster engine.
  if (!simple || width > kMaxEmulatedWidth || m_pen.widthF() * scale <= 1.0) {
    m_painter.save();
    m_painter.setPen(m_pen);
    m_painter.drawLines(m_lines.data(), static_cast<int>(m_lines.size()));
    m_painter.restore();
    m_lines.clear();
    return;
  }
  // One-pixel lines in device space, side by side across each line.
  const int strands = std::max(1, static_cast<int>(std::lround(width)));
  std::vector<QLine> device;
  device.reserve(m_lines.size() * static_cast<size_t>(strands));
  for (const QLineF& line : m_lines) {
    const QLineF d = transform.map(line);
    const bool steep = std::fabs(d.dx()) < std::fabs(d.dy());
    for (int i = 0; i < strands; ++i) {
      const double shift = i - (strands - 1) / 2.0;
      const QPointF step = steep ? QPointF(shift, 0) : QPointF(0, shift);
      device.emplace_back((d.p1() + step).toPoint(), (d.p2() + step).toPoint());
    }
  }
  QPen pen(m_pen.color());
  pen.setCosmetic(true);
  pen.setWidth(1);
  m_painter.save();
  m_painter.resetTransform();
  m_painter.setPen(pen);
  m_painter.drawLines(device.data(), static_cast<int>(device.size()));
  m_painter.restore();
  m_lines.clear();
}
