#include "view/legenddrawing.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdlib>

#include "ceiling/griddrawing.h"
#include "ceiling/hangersgraphic.h"
#include "document/legend.h"
#include "geometry/drawcontext.h"
#include "geometry/geomfunctions.h"
#include "geometry/polyshape.h"
#include "geometry/transfer.h"
#include "platform/stringtable.h"

namespace {

// Sample symbols, model units of the legend's transform from its left edge.
constexpr double kConnectorFrom = 130.0;
constexpr double kConnectorTo = 180.0;
constexpr int kConnectorArm = 60;
constexpr double kHangerFrom = 50.0;
constexpr double kHangerTo = 130.0;
constexpr double kHangerAt = 75.0;
constexpr double kLineFrom = 70.0;
constexpr double kLineTo = 170.0;

const QColor kSelectedFrame(255, 0, 0);
const QColor kFrame(0, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kGreen(0, 127, 0);
const QColor kText(0, 0, 0);

QPen WidePen(const QColor& colour) {
  QPen pen(colour);
  pen.setStyle(Qt::SolidLine);
  pen.setWidth(5);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// Text metrics need the GUI application; without one nothing is written.
bool CanMeasure() { return qGuiApp != nullptr; }

// Writes `lines` one below the other, from the top-left of the logical
// rectangle between `a` and `b`, clipped to it. Text is drawn in a frame that
// runs downward like the page, so that glyphs are not mirrored.
void WriteLines(QPainter& painter, const QFont& font, const QPoint& a, const QPoint& b,
                const QStringList& lines) {
  const int left = std::min(a.x(), b.x());
  const int width = std::abs(b.x() - a.x());
  const int height = std::abs(b.y() - a.y());
  painter.save();
  const bool yUp = painter.worldTransform().determinant() < 0;
  painter.translate(left, yUp ? std::max(a.y(), b.y()) : std::min(a.y(), b.y()));
  if (yUp) painter.scale(1.0, -1.0);
  painter.setClipRect(QRect(0, 0, width, height), Qt::IntersectClip);
  painter.setFont(font);
  painter.setPen(QPen(kText));
  painter.setBackgroundMode(Qt::TransparentMode);
  const QFontMetrics metrics(font);
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i].isEmpty()) continue;
    painter.drawText(QPoint(0, i * metrics.height() + metrics.ascent()), lines[i]);
  }
  painter.restore();
}

}  // namespace

void DrawLegend(const CLegend& legend, CDrawContext& dc, const CTransfer& transfer,
                const CServices* services, const CLegend::GridSystemList* systems) {
  if (legend.IsNotPlaced()) return;
  const CLegend::Content content = CLegend::BuildContent(services, systems);
  const QFont& font = legend.GetFont();
  const CLegend::Size size = CLegend::Measure(content, font);
  const CTransfer local = legend.LocalTransform(transfer);
  const CFPoint& f = legend.GetFirstCorner();
  // The box as the contents demand; the stored second corner is not used.
  const CFPoint s(static_cast<double>(f.x) + size.width,
                  static_cast<double>(f.y) - static_cast<double>(size.BoxHeight()));

  QPainter& painter = dc.Painter();
  painter.save();
  painter.setBackgroundMode(Qt::TransparentMode);
  QPen framePen(legend.IsSelected() ? kSelectedFrame : kFrame);
  framePen.setWidth(1);
  framePen.setStyle(Qt::SolidLine);
  painter.setPen(framePen);
  painter.setBrush(Qt::white);

  const QPoint topLeft = local.WorldToLogical(f);
  const QPoint bottomRight = local.WorldToLogical(s);
  painter.drawRect(QRectF(QPointF(topLeft), QPointF(bottomRight)).normalized());

  // The text block starts a blank's width in from the frame and half a
  // blank's height down from it.
  int blankWidth = 0, blankHeight = 0;
  if (CanMeasure()) {
    const QFontMetrics metrics(font);
    blankWidth = metrics.horizontalAdvance(QLatin1Char(' '));
    blankHeight = metrics.height();
  }
  const QPoint textFrom(topLeft.x() + blankWidth, topLeft.y() - blankHeight / 2);
  const QPoint textTo(bottomRight.x() - blankWidth, bottomRight.y() + blankHeight / 2);
  if (CanMeasure()) WriteLines(painter, font, textFrom, textTo, content.text.split('\n'));

  // Sample rows below the text block, each a symbol and its label.
  const int h = size.rowHeight;
  for (int j = 0; j < 4; ++j) {
    const double top = static_cast<double>(f.y) - static_cast<double>(size.rows + j) * h;
    const double middle = top - h / 2;
    if (CanMeasure()) {
      const QPoint shift(CLegend::kSampleLabelIndent, 0);
      const QPoint a = local.WorldToLogical(CFPoint(f.x, top)) + shift;
      const QPoint b =
          local.WorldToLogical(CFPoint(static_cast<double>(f.x) + size.width, top - h)) + shift;
      WriteLines(painter, font, a, b, {CStringTable::Load(CLegend::kSampleLabelIds[j])});
    }
    const auto at = [&](double dx) { return CDPoint(static_cast<double>(f.x) + dx, middle); };
    switch (j) {
      case 0:
        painter.setPen(WidePen(kGrey));
        CGridDrawing::DrawJointMark(dc, at(kConnectorFrom), at(kConnectorTo), local, kConnectorArm);
        break;
      case 1: {
        painter.setPen(WidePen(kGreen));
        const CDPoint from = at(kHangerFrom);
        const CDPoint to = at(kHangerTo);
        CFPoint hanger;
        PointAtDistanceOnLine(from, to, kHangerAt, &hanger, true);
        CHangersGraphic(from, to, CDPoint(hanger)).Draw(dc, local);
        break;
      }
      case 2:
        painter.setPen(WidePen(kGrey));
        painter.drawLine(local.WorldToLogical(at(kLineFrom)), local.WorldToLogical(at(kLineTo)));
        break;
      default:
        CPolyShape::DrawWallMarker(at(kLineFrom), at(kLineTo), dc, local);
        break;
    }
  }
  painter.restore();
}
