#include "view/dimlinedrawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/quantoraapp.h"
#include "document/dimline.h"
#include "document/quantoradoc.h"
#include "geometry/drawcontext.h"
#include "geometry/geomfunctions.h"
#include "geometry/transfer.h"

namespace {

// Gap between a drawn line and its text, logical units; the text margin of
// InflateDimLineBoundsForText uses twice as much.
constexpr int kTextGap = 10;
constexpr int kTextMarginGap = 20;
// Half length of the strokes of an end mark, logical units.
constexpr int kEndMarkSize = 10;

const QColor kHighlight(255, 0, 0);
const QColor kSideLineColour(0, 0, 0);
const QColor kTextColour(0, 0, 0);

// The font of the length text. Its height is the height of the character
// cell (ascent plus descent) in logical units; Qt's pixel size is the smaller
// em size, so it is scaled down until the cell fits.
QFont DimensionFont(const CTransfer& transfer) {
  const int height = std::max(1, transfer.ScaleTextSize(kDimLineTextHeight));
  QFont font(CQuantoraApp::Instance().GetLanguageFontFace());
  font.setPixelSize(height);
  const int cell = QFontMetrics(font).height();
  if (cell > height) font.setPixelSize(std::max(1, height * height / cell));
  return font;
}

// Width and height of `text` in `font`, logical units.
QSize TextExtent(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  return QSize(metrics.horizontalAdvance(text), metrics.height());
}

QPoint Logical(const CTransfer& transfer, const CFPoint& p) { return transfer.WorldToLogical(p); }

// Writes `text` with the top left of its cell at the logical point `at`,
// turned clockwise by `angle` tenths of a degree as seen on the page.
void DrawRotatedText(QPainter& painter, const QFont& font, int angle, const QPoint& at,
                     const QString& text) {
  painter.save();
  painter.translate(at);
  // Logical units run upward; glyphs are drawn in a frame that runs downward
  // like the page, so that they are not mirrored.
  if (painter.worldTransform().determinant() < 0) painter.scale(1.0, -1.0);
  painter.rotate(angle / 10.0);
  painter.setFont(font);
  painter.setPen(QPen(kTextColour));
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.drawText(QPoint(0, QFontMetrics(font).ascent()), text);
  painter.restore();
}

// The length of the drawn line a-b written beside it, on the side that its
// direction gives, centred along it.
void DrawValue(QPainter& painter, const QFont& font, int angle, const CFPoint& a, const CFPoint& b,
               const CTransfer& transfer) {
  const QString text = CDimLine::FormatValue(Distance(a, b), CQuantoraApp::Instance().GetUnits());
  const QSize extent = TextExtent(font, text);
  const double h = std::trunc(transfer.LogicalToWorldLength(extent.height()));
  const double g = std::trunc(transfer.LogicalToWorldLength(kTextGap));
  const double w = transfer.LogicalToWorldLength(extent.width());

  // The text hangs below its reference point in its own frame, so on the
  // upper side the line moves out by the gap and the text height.
  double shift;
  if (b.x > a.x && b.y >= a.y) {
    shift = -g - h;
  } else if (b.x >= a.x && b.y < a.y) {
    shift = g + h;
  } else if (b.x < a.x && b.y <= a.y) {
    shift = g;
  } else {
    shift = -g;
  }
  CFPoint q1, q2;
  OffsetSegment(a, b, shift, &q1, &q2);

  const double k = std::trunc((Distance(q1, q2) - w) / 2.0);
  CFPoint reference;
  if (q2.x >= q1.x) {
    PointAtDistanceOnLine(q1, q2, k, &reference, k >= 0);
  } else {
    PointAtDistanceOnLine(q2, q1, k, &reference, k >= 0);
  }
  DrawRotatedText(painter, font, angle, Logical(transfer, reference), text);
}

// Two strokes crossing the line a-b at `at`: one square to it, one turned
// 45 degrees from that.
void DrawEndMark(QPainter& painter, const CTransfer& transfer, const CFPoint& a, const CFPoint& b,
                 const CFPoint& at) {
  const double size = transfer.LogicalToWorldLength(kEndMarkSize);
  CFPoint u, v;
  PerpendicularOffsetPoints(a, b, at, size, &u, &v);
  painter.drawLine(Logical(transfer, u), Logical(transfer, v));
  RotatePoint(at, -45.0, &u);
  RotatePoint(at, -45.0, &v);
  painter.drawLine(Logical(transfer, u), Logical(transfer, v));
}

}  // namespace

bool InflateDimLineBoundsForText(CFPoint& min, CFPoint& max, const CDrawContext* dc,
                                 const CTransfer& transfer) {
  if (!dc) return false;
  const QSize extent = TextExtent(DimensionFont(transfer), QStringLiteral("1000"));
  const double h = std::trunc(transfer.LogicalToWorldLength(extent.height()));
  const double g = std::trunc(transfer.LogicalToWorldLength(kTextMarginGap));
  const double margin = h + g;
  min.x = static_cast<float>(min.x - margin);
  min.y = static_cast<float>(min.y - margin);
  max.x = static_cast<float>(max.x + margin);
  max.y = static_cast<float>(max.y + margin);
  return true;
}

void DrawDimLine(const CDimLine& line, CDrawContext& dc, const CTransfer& transfer,
                 bool highlight) {
  QPainter& painter = dc.Painter();
  painter.save();
  if (highlight) painter.setPen(QPen(kHighlight, 1, Qt::SolidLine));
  const QPen linePen = painter.pen();
  const QPen sidePen(
      kSideLineColour, 1,
      line.GetSideLineStyle() == CDimLine::SolidSideLines ? Qt::SolidLine : Qt::DotLine);
  const QFont font = DimensionFont(transfer);
  painter.setFont(font);
  const CDimLine::PointList& points = line.GetPointList();

  const bool sideLines = line.GetSideLineStyle() == CDimLine::SolidSideLines ||
                         line.GetSideLineStyle() == CDimLine::DashedSideLines;
  CFPoint a, b;
  for (auto it = points.begin(), next = it == points.end() ? it : std::next(it);
       it != points.end() && next != points.end(); it = next++) {
    const CDPoint& from = **it;
    const CDPoint& to = **next;
    line.GetLinePoints(from, to, a, b);
    DrawValue(painter, font, line.GetAngle(), a, b, transfer);
    if (sideLines) {
      painter.setPen(sidePen);
      painter.drawLine(Logical(transfer, from), Logical(transfer, a));
      painter.drawLine(Logical(transfer, to), Logical(transfer, b));
      painter.setPen(linePen);
    }
    painter.drawLine(Logical(transfer, a), Logical(transfer, b));
    DrawEndMark(painter, transfer, a, b, a);
  }
  // The last dimension also gets a mark at its far end.
  if (points.GetCount() >= 2) DrawEndMark(painter, transfer, a, b, b);
  painter.restore();
}

void DrawDimLines(CQuantoraDoc& document, CDrawContext& dc, const CTransfer& transfer,
                  const CDimLine* selected) {
  for (const auto& line : document.GetActiveSpace()->GetDimLines())
    DrawDimLine(*line, dc, transfer, false);
  if (selected) DrawDimLine(*selected, dc, transfer, true);
}
