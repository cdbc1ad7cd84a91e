/*
 * Paints a room plan into a rectangle. Mapping scales the room's bounding box uniformly into a
 * square whose side is the rectangle's height minus 10, centres it across the width and flips y so
 * it grows upward. The outline is hatched, with the selected wall edge or plane in red; the
 * columns are then filled white on top, and a selected column is outlined in red.
 */
#include "acoustic/roompreview.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "acoustic/acousticroom.h"

namespace {

struct Mapping {
  double xMin, yMin, dx, dy, k;
  int x0, s;
  QPoint operator()(const CAcousticPoint& pt) const {
    // With lowerCorner y 0, w 4000, h 2000 and s 190, k is 0.0475 and dy is 1000. y 0 then maps to
    // 147 and y 2000 maps to 52, which centres the plan vertically.
    return {int((pt.x - xMin) * k + dx * k + x0 + 5), int(s + 5 - (pt.y - yMin) * k - dy * k)};
  }
};

QPolygon Map(const std::vector<CAcousticPoint>& points, const Mapping& m) {
  QPolygon poly;
  for (const CAcousticPoint& pt : points) poly << m(pt);
  return poly;
}

}  // namespace

void PaintRoomPreview(QPainter& p, const QRect& rect, const CAcousticRoom* room,
                      const RoomPreviewSelection& sel) {
  if (!room || room->outline.size() < 3) return;
  const double w = room->upperCorner.x - room->lowerCorner.x;
  const double h = room->upperCorner.y - room->lowerCorner.y;
  const double range = std::max(w, h);
  if (!(range > 0.0) || !std::isfinite(range)) return;

  p.save();
  const int s = std::abs(rect.height()) - 10;
  Mapping m{room->lowerCorner.x,
            room->lowerCorner.y,
            h >= w ? (h - w) / 2 : 0.0,
            h >= w ? 0.0 : (w - h) / 2,
            s / range,
            (rect.width() - s - 10) / 2,
            s};
  p.translate(rect.topLeft());
  p.fillRect(QRect(QPoint(0, 0), rect.size()), Qt::white);
  p.setPen(QPen(Qt::black, 0));
  p.drawRect(QRect(QPoint(0, 0), rect.size() - QSize(1, 1)));

  const QPen outlinePen(Qt::black, 2);
  const QPen redPen(Qt::red, 2);
  const QColor grey(128, 128, 128);
  const int highlight = sel.column > 0 ? sel.column : sel.wall > 0 ? sel.wall : sel.plane;
  const QPolygon roomPoly = Map(room->outline, m);
  p.setPen(outlinePen);
  if (highlight > 0) {
    p.setBrush(QBrush(grey, Qt::DiagCrossPattern));
    p.drawPolygon(roomPoly);
    const int n = int(roomPoly.size());
    // A column selection (plane -3) hatches the room grey without a red edge. For a wall, the edge
    // from point highlight-1 to the next point is drawn red, wrapping to point 0 after the last.
    if (sel.plane != -3 && highlight <= n) {
      p.setPen(redPen);
      p.drawLine(roomPoly[highlight - 1], roomPoly[highlight == n ? 0 : highlight]);
    }
  } else {
    if (sel.plane == -2) {  // red background behind grey lines
      p.setBrush(Qt::red);
      p.drawPolygon(roomPoly);
    }
    p.setBrush(QBrush(sel.plane == -1 ? QColor(Qt::red) : grey, Qt::DiagCrossPattern));
    p.drawPolygon(roomPoly);
  }
  p.setPen(outlinePen);
  p.setBrush(Qt::white);
  for (const auto& column : room->columns) p.drawPolygon(Map(column->outline, m));
  if (sel.plane == -3 && sel.column > 0 && sel.column <= int(room->columns.size())) {
    p.setPen(redPen);
    p.drawPolygon(Map(room->columns[std::size_t(sel.column - 1)]->outline, m));
  }
  p.restore();
}
