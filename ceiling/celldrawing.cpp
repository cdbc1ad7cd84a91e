/*
 * Draws panel cells with Qt: one cell with its outline, fill, light symbol and label; a whole set
 * of cells; and the selection. For the whole set, plain outlines (type 0, no number) are collected
 * in a line batch, or handed to the paint signature when the context has one, while every other
 * cell is drawn singly. Whole runs are skipped by their model bounds, single cells by VisibleBox,
 * and batched outlines by the logical visible rectangle after conversion. Each routine saves the
 * painter and restores it at the end.
 */
#include "ceiling/celldrawing.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "ceiling/cellgeometry.h"
#include "ceiling/light.h"
#include "ceiling/services.h"
#include "core/quantoraapp.h"
#include "geometry/drawcontext.h"
#include "geometry/linebatch.h"
#include "geometry/paintsignature.h"
#include "geometry/transfer.h"

namespace {

QPen SolidPen(const QColor& colour, int width) {
  QPen pen(colour);
  pen.setWidth(width);
  return pen;
}

// A label font of `height` logical units for the character cell; Qt's pixel
// size is the smaller em size, so it is scaled down until the cell fits.
QFont LabelFont(const CTransfer& transfer, double height, bool bold) {
  // Never below 1, so the pixel size is never zero.
  const int h = std::max(1, transfer.ScaleTextSize(height));
  QFont font(CQuantoraApp::Instance().GetLanguageFontFace());
  font.setPixelSize(h);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  const int cell = QFontMetrics(font).height();
  // The new size is h * h / cell in integer division: for h = 20 and a cell of 24 it becomes 16.
  if (cell > h) font.setPixelSize(std::max(1, h * h / cell));
  return font;
}

// The label centred on `centre`, its top half its height above it. Glyphs
// are drawn in a frame that runs downward like the page.
void DrawLabel(QPainter& painter, const QString& text, const QPoint& centre) {
  const QFontMetrics metrics(painter.font());
  painter.save();
  painter.translate(centre);
  // A negative determinant means the world transform mirrors an axis (logical y runs upward), so y
  // is flipped back locally to keep glyphs upright.
  if (painter.worldTransform().determinant() < 0) painter.scale(1.0, -1.0);
  painter.setBackgroundMode(Qt::TransparentMode);
  const int width = metrics.horizontalAdvance(text);
  const int height = metrics.height();
  // The baseline at -height / 2 + ascent puts the top of the text box half its height above the
  // centre.
  painter.drawText(QPoint(-width / 2, -height / 2 + metrics.ascent()), text);
  painter.restore();
}

// The part of the model a drawing context shows; cells wholly outside it are
// skipped without being converted.
class VisibleBox {
 public:
  VisibleBox(const CDrawContext& dc, const CTransfer& transfer) {
    // The model rectangle is widened by 60 logical units, as a model length, plus 1. When the
    // context gives no rectangle, m_all stays true and every cell counts as seen.
    m_all = !dc.VisibleModelRect(transfer, transfer.LogicalToWorldLength(60) + 1.0, m_minX, m_minY,
                                 m_maxX, m_maxY);
  }
  bool Sees(const CCell& cell) const {
    if (m_all) return true;
    const auto corners = cell.GetCorners();
    // A cell with no corners has nothing to draw.
    if (corners.empty()) return false;
    const CCellCorner front = cell.InDrawing(corners.front());
    double minX = front.x, maxX = minX;
    double minY = front.y, maxY = minY;
    for (const CCellCorner& local : corners) {
      const CCellCorner c = cell.InDrawing(local);
      minX = std::min<double>(minX, c.x);
      maxX = std::max<double>(maxX, c.x);
      minY = std::min<double>(minY, c.y);
      maxY = std::max<double>(maxY, c.y);
    }
    // The cell's box in the drawing overlaps the visible box; touching counts as seen.
    return maxX >= m_minX && minX <= m_maxX && maxY >= m_minY && minY <= m_maxY;
  }

 private:
  bool m_all = true;
  double m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
};

}  // namespace

void Draw(const CCell& cell, CDrawContext& dc, const CTransfer& transfer, double lightSize,
          int showPanel, int lightKind, int selected, int number) {
  QPainter& painter = dc.Painter();
  QPolygon polygon;
  for (const CCellCorner& c : cell.GetCorners())
    polygon << transfer.WorldToLogical(cell.InDrawing(c));

  // Only the outline is drawn when there is neither panel nor light, or when the cell is selected;
  // a selected cell gets a red pen and never the grey fill, and the previous pen is put back.
  if ((showPanel == 0 && lightKind == 0) || selected == 1) {
    const QPen previous = painter.pen();
    if (selected == 1) painter.setPen(SolidPen(QColor(255, 0, 0), 1));
    painter.drawPolygon(polygon, Qt::OddEvenFill);
    painter.setPen(previous);
  } else if (showPanel != 0) {
    const QBrush previous = painter.brush();
    painter.setBrush(QBrush(QColor(192, 192, 192)));
    painter.drawPolygon(polygon, Qt::OddEvenFill);
    painter.setBrush(previous);
  }

  if (lightKind > 0 && !polygon.isEmpty()) {
    const QRect box = polygon.boundingRect();
    const int left = box.left();
    const int bottom = box.top();  // logical y runs upward: the smallest y
    const int w = std::abs(box.right() - box.left());
    const int h = std::abs(box.bottom() - box.top());
    painter.save();
    if (lightKind == 1) {
      painter.setBrush(QBrush(QColor(255, 255, 255)));
      painter.drawPolygon(polygon, Qt::OddEvenFill);
    }
    QPainterPath clip;
    clip.addPolygon(QPolygonF(polygon));
    clip.closeSubpath();
    // The symbol is clipped to the cell's polygon, intersected with any clip already set, so it
    // cannot spill over the cell.
    painter.setClipPath(clip, Qt::IntersectClip);
    if (lightKind == 2) {
      const int l = transfer.WorldToLogicalLength(lightSize);
      const int m = transfer.WorldToLogicalLength(200.0);
      // Up to 200 model units the radius is 3/8 of the light size, e.g. 80 logical units give (80
      // - 20) / 2 = 30; above that it is fixed at half of 200 units.
      const int radius = l <= m ? (l - l / 4) / 2 : m / 2;
      const QPoint centre(w / 2 + left, h / 2 + bottom);
      painter.setPen(SolidPen(QColor(150, 150, 0), 2));
      painter.setBrush(QBrush(QColor(255, 255, 0)));
      painter.drawEllipse(centre, radius, radius);
    } else {
      painter.setPen(SolidPen(QColor(0, 0, 0), 2));
      // A four-cornered cell gets its own diagonals; any other shape gets the diagonals of its
      // bounding box.
      if (polygon.size() == 4) {
        painter.drawLine(polygon[1], polygon[3]);
        painter.drawLine(polygon[0], polygon[2]);
      } else {
        painter.drawLine(QPoint(left, bottom), QPoint(left + w, bottom + h));
        painter.drawLine(QPoint(left, bottom + h), QPoint(left + w, bottom));
      }
    }
    painter.restore();
  }

  // A selected cell is never labelled. With a number the text is "b" and the number, otherwise the
  // type code; either is cut to four characters, so number 12345 shows "b123".
  if ((showPanel != 0 || number > 0 || lightKind > 0) && selected != 1) {
    // Four characters at most, as the label has always been cut.
    const QString text =
        (number > 0 ? QStringLiteral("b%1").arg(number) : QString::number(cell.GetType())).left(4);
    DrawLabel(painter, text, transfer.WorldToLogical(GetCenter(cell)));
  }
}

void Draw(const CCells& cells, CDrawContext& dc, const CServices* services,
          const CTransfer& transfer, int number, double lightSize) {
  QPainter& painter = dc.Painter();
  painter.save();
  // Service cells are labelled in the large bold font, switched in only around their draw; every
  // other label uses the small one.
  const QFont large = LabelFont(transfer, 40.0, true);
  const QFont small = LabelFont(transfer, 25.0, false);
  painter.setFont(small);
  painter.setBrush(Qt::NoBrush);
  const VisibleBox visible(dc, transfer);
  // Plain outlines of cells without a label are drawn together.
  CLineBatch outlines(painter, painter.pen());
  std::vector<QPointF> corners;
  // Widened by 2 on each side; a null rectangle disables this test.
  const QRect seen = dc.VisibleRect().adjusted(-2, -2, 2, 2);
  double vMinX = 0, vMinY = 0, vMaxX = 0, vMaxY = 0;
  // The same widened model rectangle as VisibleBox, used here to skip whole runs by their bounds.
  const bool culling = dc.VisibleModelRect(transfer, transfer.LogicalToWorldLength(60) + 1.0, vMinX,
                                           vMinY, vMaxX, vMaxY);
  const auto outside = [&](const CCells::Run& run) {
    return culling &&
           (run.maxX < vMinX || run.minX > vMaxX || run.maxY < vMinY || run.minY > vMaxY);
  };
  // Signing, the plain outlines are signed by their corners.
  std::optional<CSignedItems> signedOutlines;
  // The base key hashes the pen, transforms, clipping, opacity, composition, hints, zoom and
  // offset. Each plain outline then goes to the signature with its box and a key of its corners in
  // the drawing, and it is not drawn in this routine.
  if (CPaintSignature* signature = dc.Signature()) {
    const uint64_t base = CPaintSignature::Key()
                              .Add(painter.pen())
                              .Add(painter.deviceTransform())
                              .Add(static_cast<int>(painter.hasClipping()))
                              .Add(painter.opacity())
                              .Add(static_cast<int>(painter.compositionMode()))
                              .Add(static_cast<int>(painter.renderHints()))
                              .Add(static_cast<int>(transfer.GetZoom()))
                              .Add(transfer.GetOffset().x, transfer.GetOffset().y)
                              .Value();
    signedOutlines.emplace(*signature, painter, transfer, base, 0.0,
                           CPaintSignature::Reach(painter.pen(), painter.deviceTransform()));
  }
  for (const CCells::Run& run : cells.GetRuns()) {
    if (outside(run)) continue;
    auto it = run.first;
    for (int n = 0; n < run.count; ++n, ++it) {
      const auto& cell = *it;
      if (signedOutlines && cell->GetType() == 0 && number <= 0) {
        CPaintSignature::Key key;
        float minX = std::numeric_limits<float>::max(), minY = minX;
        float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
        for (const auto& local : cell->GetCorners()) {
          const CCellCorner c = cell->InDrawing(local);
          key.Add(c.x, c.y);
          minX = std::min(minX, c.x);
          maxX = std::max(maxX, c.x);
          minY = std::min(minY, c.y);
          maxY = std::max(maxY, c.y);
        }
        // The box is still inverted only when the cell has no corners, so such cells are not
        // added.
        if (minX <= maxX) signedOutlines->Add(minX, minY, maxX, maxY, key.Value());
        continue;
      }
      if (cell->GetType() == 0 && number <= 0) {
        // Converted first, then tested against the visible part.
        corners.clear();
        int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
        for (const CCellCorner& c : cell->GetCorners()) {
          const QPoint p = transfer.WorldToLogical(cell->InDrawing(c));
          minX = std::min(minX, p.x());
          maxX = std::max(maxX, p.x());
          minY = std::min(minY, p.y());
          maxY = std::max(maxY, p.y());
          corners.push_back(p);
        }
        if (!seen.isNull() && (maxX < seen.left() || minX > seen.right() || maxY < seen.top() ||
                               minY > seen.bottom()))
          continue;
        outlines.AddPolygon(corners.data(), static_cast<int>(corners.size()));
        continue;
      }
      // Cells with a service, and any cell when a number is given, are culled in model space
      // before being drawn one by one.
      if (!visible.Sees(*cell)) continue;
      if (cell->GetType() == 0) {
        // A type-0 cell drawn here has a number above 0, so it gets its outline and the
        // "b<number>" label.
        Draw(*cell, dc, transfer, lightSize, 0, 0, 0, number);
        continue;
      }
      const CService* service = services ? services->FindByType(cell->GetType()) : nullptr;
      if (!service) continue;
      // A service with a panel element gets the grey fill; a light element whose item number is
      // "1" gets the spot light, and any other light element gets the modular light.
      const int showPanel = service->FindElementOfClass("CPanels") ? 1 : 0;
      const CElement* light = service->FindElementOfClass("CLight");
      int lightKind = 0;
      if (light) lightKind = light->GetItemNumber() == QLatin1String("1") ? 2 : 1;
      painter.setFont(large);
      Draw(*cell, dc, transfer, lightSize, showPanel, lightKind, 0, 0);
      painter.setFont(small);
    }
  }
  outlines.Flush();
  painter.restore();
}

void DrawSelection(const CCells& cells, CDrawContext& dc, const CTransfer& transfer,
                   double lightSize) {
  QPainter& painter = dc.Painter();
  painter.save();
  painter.setBrush(Qt::NoBrush);
  const VisibleBox visible(dc, transfer);
  for (const CCell* cell : cells.GetSelection())
    if (visible.Sees(*cell)) Draw(*cell, dc, transfer, lightSize, 0, 0, 1, 0);
  painter.restore();
}
