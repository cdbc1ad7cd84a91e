#include "view/dimlinedrawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>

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

// The length text of the drawn line a-b.
QString ValueText(const CFPoint& a, const CFPoint& b) {
  return CDimLine::FormatValue(Distance(a, b), CQuantoraApp::Instance().GetUnits());
}

// The length of the drawn line a-b written beside it, on the side that its
// direction gives, centred along it.
void DrawValue(QPainter& painter, const QFont& font, int angle, const CFPoint& a, const CFPoint& b,
               const CTransfer& transfer) {
  const QString text = ValueText(a, b);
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

// Whether anything DrawDimLine draws for a line may fall in the visible part
// of the drawing. Everything it draws lies near the measured points and the
// drawn lines: the end marks and the side lines touch them, and a length text
// w wide stands beside its line at most the gap and its height away, centred
// along it (so at most w / 2 past its ends), turned by the line's angle. A
// line is drawn when that reach, with a few pixels for the pen, meets the
// visible part: first with the longest text the font can give, then with the
// line's own texts.
class CDimLineCulling {
 public:
  CDimLineCulling(const CDrawContext& dc, const CTransfer& transfer)
      : m_visible(dc.VisibleRect()), m_transfer(transfer), m_font(DimensionFont(transfer)) {
    if (m_visible.isNull()) return;
    const QFontMetrics metrics(m_font);
    m_textHeight = metrics.height();
    // A character past the font's own (one from a fallback font) is taken
    // as twice the height wide.
    m_widestChar = std::max(metrics.maxWidth(), 2 * m_textHeight);
    m_widestText = static_cast<qint64>(CDimLine::kMaxValueLength) * m_widestChar;
    const QTransform inverse = dc.Painter().worldTransform().inverted();
    const double perPixel = std::max(std::hypot(inverse.m11(), inverse.m12()),
                                     std::hypot(inverse.m21(), inverse.m22()));
    m_pen = 2 + static_cast<qint64>(std::ceil(3.0 * std::min(perPixel, 1e9)));
  }

  bool MayShow(const CDimLine& line) const {
    if (m_visible.isNull()) return true;
    if (FarAway(line)) return false;
    Box all;
    ForEachDimension(
        line, [&](const CFPoint& from, const CFPoint& to, const CFPoint& a, const CFPoint& b) {
          all.Take({from, to, a, b}, m_transfer);
        });
    if (all.IsEmpty()) return false;  // fewer than two points: nothing drawn
    if (!Meets(all, Reach(m_widestText))) return false;
    if (Meets(all, Reach(0))) return true;
    bool near = false;
    ForEachDimension(
        line, [&](const CFPoint& from, const CFPoint& to, const CFPoint& a, const CFPoint& b) {
          if (near) return;
          Box one;
          one.Take({from, to, a, b}, m_transfer);
          const QString text = ValueText(a, b);
          // The text is no wider than its characters at the widest each:
          // most lines far enough away are left without measuring it.
          if (!Meets(one, Reach(text.size() * m_widestChar))) return;
          near = Meets(one, Reach(TextExtent(m_font, text).width()));
        });
    return near;
  }

 private:
  struct Box {
    qint64 left = std::numeric_limits<qint64>::max();
    qint64 top = std::numeric_limits<qint64>::max();
    qint64 right = std::numeric_limits<qint64>::min();
    qint64 bottom = std::numeric_limits<qint64>::min();
    bool IsEmpty() const { return left > right; }
    void Take(std::initializer_list<CFPoint> points, const CTransfer& transfer) {
      for (const CFPoint& p : points) {
        const QPoint q = Logical(transfer, p);
        left = std::min<qint64>(left, q.x());
        right = std::max<qint64>(right, q.x());
        top = std::min<qint64>(top, q.y());
        bottom = std::max<qint64>(bottom, q.y());
      }
    }
  };

  template <class F>
  static void ForEachDimension(const CDimLine& line, const F& f) {
    const CDimLine::PointList& points = line.GetPointList();
    CFPoint a, b;
    for (auto it = points.begin(), next = it == points.end() ? it : std::next(it);
         it != points.end() && next != points.end(); it = next++) {
      line.GetLinePoints(**it, **next, a, b);
      f(**it, **next, a, b);
    }
  }

  // Every point the line draws lies within its offset of the measured
  // points: a line whose box of those points, grown by the offset, lies
  // beyond the reach of the longest text is not drawn, and is left without
  // working out its dimensions (a plan holds many lines, most far away).
  bool FarAway(const CDimLine& line) const {
    const std::optional<CDimLine::Bounds> drawn = line.DrawnBounds();
    if (!drawn || !(m_transfer.GetZoom() > 0)) return false;
    Box box;
    box.Take({CFPoint(static_cast<float>(drawn->left), static_cast<float>(drawn->bottom)),
              CFPoint(static_cast<float>(drawn->right), static_cast<float>(drawn->top))},
             m_transfer);
    return !Meets(box, Reach(m_widestText));
  }

  qint64 Reach(qint64 textWidth) const {
    return 2 * textWidth + 4 * static_cast<qint64>(m_textHeight) + kTextGap + 2 * kEndMarkSize +
           m_pen;
  }
  bool Meets(const Box& box, qint64 reach) const {
    return box.left - reach <= m_visible.right() && box.right + reach >= m_visible.left() &&
           box.top - reach <= m_visible.bottom() && box.bottom + reach >= m_visible.top();
  }

  QRect m_visible;
  const CTransfer& m_transfer;
  QFont m_font;
  int m_textHeight = 0;
  qint64 m_widestChar = 0;
  qint64 m_widestText = 0;
  qint64 m_pen = 0;
};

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
  // Lines wholly outside the visible part are not drawn.
  const CDimLineCulling culling(dc, transfer);
  for (const auto& line : document.GetActiveSpace()->GetDimLines())
    if (culling.MayShow(*line)) DrawDimLine(*line, dc, transfer, false);
  if (selected && culling.MayShow(*selected)) DrawDimLine(*selected, dc, transfer, true);
}
