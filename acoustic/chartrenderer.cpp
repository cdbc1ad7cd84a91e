/*
 * Draws the acoustic chart as line, bar or pie graphics with QPainter, finds which value lies
 * under a point, and writes chart images to files. AddChartValue adds values and keeps their sum
 * and maximum up to date. The paint and hit-test code derive every scale, bar and slice from those
 * two totals and from the brushes chosen by SetColorScheme. The line chart needs exactly 24
 * values: four series of six bands, in the order FillReverberationChart adds them (untreated,
 * treated, upper range, lower range). Paint and HitTestValue each work out the geometry from the
 * size they are given, so they must receive the same size.
 */
#include "acoustic/chartrenderer.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <cmath>

#include "acoustic/acousticroomtype.h"
#include "acoustic/acousticstrings.h"
#include "acoustic/gifwriter.h"

namespace {

constexpr double kTwoPi = 6.283185307;

// Builds a QRect from an exclusive right and bottom edge, so R(0, 0, 10, 10) covers pixels 0 to 9.
QRect R(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }
// Uses the same exclusive edges as R, so a hit test matches what R draws.
bool Contains(int l, int t, int r, int b, QPoint p) {
  return p.x() >= l && p.x() < r && p.y() >= t && p.y() < b;
}
QFont Font(int pixels, bool bold = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

}  // namespace

void CChartRenderer::AddChartValue(double value, const QString& label) {
  // A value that is infinite or NaN counts as 0, so the sum and maximum that every scale uses stay
  // finite.
  if (!std::isfinite(value)) value = 0.0;
  m_values.push_back({value, label});
  m_sum += value;
  if (value > m_max) m_max = value;
  m_selected = -1;
}

void CChartRenderer::RemoveAllValues() {
  m_values.clear();
  // The maximum restarts at 0, so negative values never raise it.
  m_max = m_sum = 0.0;
}

void CChartRenderer::SetColorScheme(int scheme) {
  static const QColor grey[] = {{102, 102, 102}, {221, 221, 221}, {136, 136, 136},
                                {68, 68, 68},    {204, 204, 204}, {170, 170, 170}};
  static const QColor colour[] = {{0, 204, 0}, {0, 0, 255},   {0, 204, 204}, {255, 0, 0},
                                  {204, 0, 0}, {0, 255, 0},   {255, 0, 255}, {204, 0, 204},
                                  {0, 0, 204}, {255, 255, 0}, {204, 204, 0}, {0, 255, 255}};
  // A scheme number not listed here leaves the current brushes unchanged.
  if (scheme == ColorSchemeNone) {
    m_brushes.clear();
  } else if (scheme == ColorSchemeGrey) {
    m_brushes.assign(std::begin(grey), std::end(grey));
  } else if (scheme == ColorSchemeColor) {
    m_brushes.assign(std::begin(colour), std::end(colour));
  }
}

double CChartRenderer::BarScale(double maximum) {
  // A maximum below 1, or NaN, gets a scale of 1.
  if (!(maximum >= 1.0)) return 1.0;
  const QByteArray digits = QByteArray::number(maximum, 'f', 0);
  const int d = digits.at(0) - '0';
  const int n = digits.size();
  // Rounds the maximum up to the next step of its leading digit. For 347, the text is "347", d = 3
  // and n = 3, giving 4 × 100 = 400. For 9.6, the text rounds to "10", giving 2 × 10 = 20.
  const double s = (d + 1) * std::pow(10.0, n - 1);
  return s > maximum ? s : maximum;
}

int CChartRenderer::LineGeometry::y(double v) const {
  // Values map linearly from bottom (0) to plotHeight pixels above it (top), truncated toward
  // zero; a top of 0 or less puts every point on the bottom line.
  const double t = top > 0.0 ? plotHeight * v / top : 0.0;
  return bottom - static_cast<int>(std::trunc(t));
}

CChartRenderer::LineGeometry CChartRenderer::LineGeom(QSize size) const {
  LineGeometry g;
  // Half a unit of headroom means the largest value maps to less than the full plot height.
  g.top = m_max + 0.5;
  g.bottom = size.height() - 60;
  // The plot spans from 50 pixels below the top edge down to 60 pixels above the bottom edge.
  g.plotHeight = g.bottom - 50;
  const int perSeries = static_cast<int>(m_values.size()) / 4;
  // With 24 values there are 6 per series. A width of 730 gives (730 − 130) / 6 = 100 pixels
  // between bands.
  g.spacing = perSeries > 0 ? (size.width() - 130) / perSeries : 0;
  return g;
}

void CChartRenderer::Paint(QPainter& p, QSize size, bool withTitle) const {
  p.save();
  p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  // Only the titled paint reports empty values or fewer than two brushes. The untitled paint,
  // which LineChartImage uses, always draws the line chart whatever the type flags are.
  if (withTitle && m_values.empty()) {
    p.setFont(Font(13));
    p.drawText(QRect(0, 50, size.width(), size.height() - 50), Qt::AlignCenter,
               QStringLiteral("Values count must be > 0"));
  } else if (withTitle && m_brushes.size() < 2) {
    p.setFont(Font(13));
    p.drawText(QRect(0, 50, size.width(), size.height() - 50), Qt::AlignCenter,
               QStringLiteral("Colour count must be > 1"));
  } else {
    // Each set type bit draws its chart over the same area, so several set bits overlay one
    // another.
    if (!withTitle || (m_type & Line)) PaintLine(p, size);
    if (withTitle && (m_type & Bar)) PaintBar(p, size);
    if (withTitle && (m_type & Pie)) PaintPie(p, size);
    if (withTitle) {
      p.setPen(Qt::black);
      p.setFont(Font(15, true));
      p.drawText(QRect(5, 5, size.width() - 10, size.height() - 10),
                 Qt::AlignHCenter | Qt::AlignTop, acousticstrings::Load(81));
    }
  }
  p.restore();
}

void CChartRenderer::PaintLine(QPainter& p, QSize size) const {
  const int W = size.width(), H = size.height();
  p.setPen(Qt::white);
  p.setBrush(Qt::white);
  p.drawRect(R(0, 0, W, H));
  // Any other count leaves only the white background.
  if (m_values.size() != 24) return;  // four series of six bands, else blank
  const LineGeometry g = LineGeom(size);
  const int P = g.plotHeight, Bt = g.bottom, s = g.spacing;
  const auto v = [this](int i) { return m_values[std::size_t(i)].value; };
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(R(W - 100, 40, W - 10, 105));

  // Vertical title, running upwards, centred on the height.
  QFont vertical = Font(12);
  p.setFont(vertical);
  const QString vtitle = acousticstrings::Load(83);
  const int len = QFontMetrics(vertical).horizontalAdvance(vtitle);
  p.save();
  // The origin sits where the rotated text starts, so the title is centred vertically: with H =
  // 400 and len = 100, the origin y is 250 and the text rises to 150.
  p.translate(4, H - (H - len) / 2);
  p.rotate(-90);
  p.drawText(0, QFontMetrics(vertical).ascent(), vtitle);
  p.restore();

  p.setFont(Font(12));
  p.drawText(R(50, H - 20, W - 125, H - 5), Qt::AlignHCenter | Qt::AlignTop,
             acousticstrings::Load(82));
  // Draws four ticks down from the plot top at quarter steps, longer on the even ones. It labels
  // the top and the midpoint with g.top and half of it, then draws the axis line itself.
  const auto axis = [&](int x, QRect top, QRect mid) {
    for (int k = 0; k < 4; ++k) {
      const int y = 50 + k * P / 4;
      const int half = (k % 2 == 0) ? 7 : 5;
      p.drawLine(x - half, y, x + half, y);
    }
    p.drawText(top, Qt::AlignRight | Qt::AlignTop, QString::asprintf("%.1f", g.top));
    p.drawText(mid, Qt::AlignRight | Qt::AlignTop, QString::asprintf("%.1f", g.top * 0.5));
    p.drawLine(x, 40, x, Bt + 10);
  };
  axis(50, R(15, 30, 40, 45), R(15, 50 + P / 2, 40, 65 + P / 2));
  // The right axis stands at the sixth band's x position.
  const int xr = g.x(5);
  axis(xr, R(xr, 30, xr + 25, 45), R(xr, 50 + P / 2, xr + 25, 65 + P / 2));
  p.drawLine(45, Bt, W - 115, Bt);
  // The first band's label is written literally; the labels of bands 2 to 6 come from values 1 to
  // 5.
  p.drawText(R(30, H - 40, 60, H - 20), Qt::AlignRight | Qt::AlignTop, QStringLiteral("125"));
  for (int i = 1; i <= 5; ++i) {
    p.drawText(R(g.x(i) - 20, H - 40, g.x(i) + 10, H - 20), Qt::AlignRight | Qt::AlignTop,
               m_values[std::size_t(i)].label);
    p.drawLine(g.x(i), Bt - 5, g.x(i), Bt + 5);
  }

  const int L = W - 100, T = 40, Rr = W - 10, Bl = 103, w = 90, h = 63;
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(220, 220, 255));
  p.drawRect(R(L + 5, T + 5, Rr - (2 * w / 3 + 10), Bl - 2 * h / 3));
  p.setFont(Font(11));
  p.drawText(R(L + w / 3 - 5, T + 5, Rr - 5, Bl - 2 * h / 3),
             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, acousticstrings::Load(84));
  QPolygon band;
  // The shaded band runs forward along values 12–17 (upper range) and back along 18–23 (lower
  // range), closing one polygon between the two curves.
  for (int i = 0; i <= 5; ++i) band << QPoint(g.x(i), g.y(v(12 + i)));
  for (int i = 5; i >= 0; --i) band << QPoint(g.x(i), g.y(v(18 + i)));
  p.drawPolygon(band);

  const auto marker = [&](int x, int y) {
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    p.drawRect(R(x - 1, y - 2, x + 3, y + 2));
    p.restore();
  };
  const auto series = [&](int first, QColor colour, int legendY, QRect text, int textId) {
    p.setPen(QPen(colour, 2));
    p.drawLine(L + 5, legendY, L + w / 3 - 10, legendY);
    p.setPen(Qt::black);
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
               acousticstrings::Load(textId));
    p.setPen(QPen(colour, 2));
    bool any = false;
    // A series whose bands after the first are all zero shows only its first marker, with no line.
    for (int i = 1; i <= 5; ++i) any = any || v(first + i) != 0.0;
    QPoint last(g.x(0), g.y(v(first)));
    marker(last.x(), last.y());
    if (!any) return;
    for (int i = 1; i <= 5; ++i) {
      const QPoint next(g.x(i), g.y(v(first + i)));
      p.drawLine(last, next);
      marker(next.x(), next.y());
      last = next;
    }
  };
  // Values 0–5 and 6–11 form the two drawn series, each with its own legend row and colour.
  series(0, QColor(128, 0, 0), T + h / 3 + 10, R(L + w / 3 - 5, T + h / 3 + 5, Rr - 5, Bl - h / 3),
         85);
  series(6, QColor(0, 128, 0), T + 2 * h / 3 + 10,
         R(L + w / 3 - 5, T + 2 * h / 3 + 5, Rr - 5, Bl - 5), 86);
  (void)s;
}

void CChartRenderer::PaintBar(QPainter& p, QSize size) const {
  const int l = 40, t = 30, r = size.width() - 20, b = size.height() - 20;
  const double S = BarScale(m_max);
  p.setPen(Qt::black);
  p.setFont(Font(12));
  for (int k = 0; k < 4; ++k) {
    const int y = t + k * (b - t) / 4;
    const int half = (k % 2 == 0) ? 7 : 5;
    p.drawLine(l - half, y, l + half, y);
  }
  const char* fmt = S < 1.0 ? "%.1f" : "%.0f";
  p.drawText(R(5, 25, 30, 40), Qt::AlignRight | Qt::AlignTop, QString::asprintf(fmt, S));
  p.drawText(R(5, t + (b - t) / 2, 30, t + (b - t) / 2 + 15), Qt::AlignRight | Qt::AlignTop,
             QString::asprintf(fmt, S * 0.5));
  p.drawLine(l - 15, b, r + 15, b);
  p.drawLine(l, t - 15, l, b + 15);
  if (m_values.empty() || m_brushes.empty()) return;
  // Each value gets an equal slot of the axis width, and each bar leaves 2 pixels on either side
  // of its slot.
  const int q = (r - l) / int(m_values.size());
  const int Q = b - (t + 10);
  for (std::size_t i = 0; i < m_values.size(); ++i) {
    const int left = l + int(i) * q + 2, right = l + int(i) * q + q - 2;
    // Heights scale to Q, the axis height less 10 pixels, so a value equal to S stops 10 pixels
    // below the top.
    const int top = b - static_cast<int>(std::trunc(Q * m_values[i].value / S));
    p.setBrush(m_brushes[i % m_brushes.size()]);
    p.setPen(Qt::black);
    p.drawRect(R(left, top, right, b + 1));
    p.setFont(Font(12, int(i) == m_selected));
    // Percentages are skipped when the sum is not positive, which avoids dividing by zero.
    if (m_sum > 0.0)
      p.drawText(R(left, top - 16, right, top - 1), Qt::AlignHCenter | Qt::AlignBottom,
                 QString::asprintf("%.1f%%", m_values[i].value * 100.0 / m_sum));
    p.setFont(Font(12));
    p.drawText(R(left, b + 3, right, b + 18), Qt::AlignHCenter | Qt::AlignTop, m_values[i].label);
  }
}

void CChartRenderer::PaintPie(QPainter& p, QSize size) const {
  const int W = size.width(), H = size.height();
  // The radius is the smaller of half the width less 50 and half the height less 40, but never
  // below 0.
  const int r = std::max(0, std::min(W / 2 - 50, H / 2 - 40));
  const QPoint c(W / 2, H / 2 + 15);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawEllipse(c, r, r);
  p.drawLine(c, c + QPoint(r, 0));
  if (!(m_sum > 0.0) || m_brushes.empty()) return;
  double a = 0.0;
  for (std::size_t i = 0; i < m_values.size(); ++i) {
    // Each slice's angle is its share of the sum: values 1 and 3 give slices of 90° and 270°.
    const double span = m_values[i].value * kTwoPi / m_sum;
    p.setPen(Qt::black);
    p.setBrush(m_brushes[i % m_brushes.size()]);
    // drawPie takes sixteenths of a degree, measured counter-clockwise from three o'clock.
    const auto deg16 = [](double rad) {
      return static_cast<int>(std::lround(rad * 180.0 / M_PI * 16));
    };
    p.drawPie(QRect(c.x() - r, c.y() - r, 2 * r, 2 * r), deg16(a), deg16(span));
    const double m = a + span / 2;
    a += span;
    // Labels sit at 1.2 radii along the slice's middle angle, with a 40-pixel leader pointing to
    // their side. Sine is subtracted because screen y grows downward.
    const QPoint rim(c.x() + int(std::cos(m) * r), c.y() - int(std::sin(m) * r));
    const QPoint out(c.x() + int(std::cos(m) * r * 1.2), c.y() - int(std::sin(m) * r * 1.2));
    p.drawLine(rim, out);
    p.drawLine(out, out + QPoint(out.x() > c.x() ? 40 : -40, 0));
    const bool sel = int(i) == m_selected;
    QRect box(out.x() - 30, out.y() - 15, 60, 30);
    if (sel) box.adjust(-2, 0, 2, 0);
    p.setFont(Font(12, sel));
    p.drawText(box, Qt::AlignCenter,
               QString::asprintf("%s\n%.1f%%", m_values[i].label.toUtf8().constData(),
                                 m_values[i].value * 100.0 / m_sum));
  }
}

QImage CChartRenderer::LineChartImage(QSize size) const {
  // An empty or negative size falls back to kDefaultSize.
  if (size.width() <= 0 || size.height() <= 0) size = kDefaultSize;
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  Paint(p, size, false);
  return image;
}

int CChartRenderer::HitTestValue(QPoint pt, QSize size) const {
  // Nothing can be hit when the sum is not positive; this check also keeps n above zero for the
  // bar division below.
  if (!(m_sum > 0.0)) return -1;
  const int n = int(m_values.size());
  if ((m_type & Line) && n == 24) {  // a blank line chart has nothing to hit
    const LineGeometry g = LineGeom(size);
    for (int k = 0; k < n; ++k) {
      // k % 6 gives the band within a series, so the points of all four series are tested, range
      // lines included.
      const int x = g.x(k % 6), y = g.y(m_values[std::size_t(k)].value);
      if (Contains(x - 5, y - 5, x + 5, y + 5, pt)) return k;
    }
  }
  if (m_type & Bar) {
    const int r = size.width() - 20, b = size.height() - 20;
    const int q = (r - 40) / n;
    const double S = BarScale(m_max);
    for (int i = 0; i < n; ++i) {
      const int y =
          b + 1 - static_cast<int>(std::trunc(((b + 1) - 30) * m_values[std::size_t(i)].value / S));
      // Bars are tested in the same horizontal slots that PaintBar uses, from the computed top
      // down to the axis line.
      if (Contains(40 + i * q + 2, y, 40 + i * q + q - 2, b + 1, pt)) return i;
    }
  }
  if (m_type & Pie) {
    const int W = size.width(), H = size.height();
    const int r = std::min(W / 2 - 50, H / 2 - 40);
    const QPoint c(W / 2, H / 2 + 15);
    const double dx = pt.x() - c.x(), dy = pt.y() - c.y();
    const double d = std::hypot(dx, dy);
    if (d > 0 && d < r) {
      // asin gives −90° to 90°, counter-clockwise, because screen y is negated. Mirroring points
      // left of the centre and wrapping negatives into 0..2π matches the way the slices start at
      // 0: a point straight above the centre gets π/2.
      double angle = -std::asin(dy / d);
      if (pt.x() < c.x()) angle = 3.1415926535 - angle;
      if (angle < 0) angle += kTwoPi;
      double start = 0.0;
      for (int i = 0; i < n; ++i) {
        const double end = start + m_values[std::size_t(i)].value * kTwoPi / m_sum;
        // Slices are walked in order, so a point on a shared edge belongs to the earlier slice.
        if (start <= angle && angle <= end) return i;
        start = end;
      }
    }
  }
  return -1;
}

QString CChartRenderer::ToolTipText(int index) const {
  if (index < 0 || index >= int(m_values.size())) return {};
  QString text = acousticstrings::Load(87);
  // The placeholders are replaced as text: %s with the label, and %0.2f with the value to two
  // decimals.
  text.replace(QLatin1String("%s"), m_values[std::size_t(index)].label);
  text.replace(QLatin1String("%0.2f"),
               QString::asprintf("%0.2f", m_values[std::size_t(index)].value));
  return text.left(79);
}

ChartFileTarget ChartFileTargetFor(const QString& chosen) {
  const QString ext = QFileInfo(chosen).suffix();
  // Only all-lowercase or all-uppercase suffixes are recognised. Anything else gets ".bmp"
  // appended and is saved as BMP, so "chart.Png" becomes "chart.Png.bmp".
  if (ext == QLatin1String("jpg") || ext == QLatin1String("JPG")) return {chosen, "JPEG"};
  if (ext == QLatin1String("bmp") || ext == QLatin1String("BMP")) return {chosen, "BMP"};
  if (ext == QLatin1String("gif") || ext == QLatin1String("GIF")) return {chosen, "GIF"};
  if (ext == QLatin1String("png") || ext == QLatin1String("PNG")) return {chosen, "PNG"};
  return {chosen + QStringLiteral(".bmp"), "BMP"};
}

bool SaveChartImage(const QImage& image, const QString& chosen) {
  const ChartFileTarget target = ChartFileTargetFor(chosen);
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves any existing file as it was.
  QSaveFile file(target.path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // Qt writes no GIF: giflib does.
  const bool written = target.format == "GIF" ? WriteGifImage(image, file)
                                              : QImageWriter(&file, target.format).write(image);
  if (!written) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

void FillReverberationChart(CChartRenderer& chart, const std::array<double, 7>& untreated,
                            const std::array<double, 7>& treated, const AcousticRoomType* range) {
  static const char* const bands[] = {"125", "250", "500", "1000", "2000", "4000"};
  AcousticRoomType none;
  // Without a room type, a default-constructed AcousticRoomType supplies the range values.
  const AcousticRoomType& t = range ? *range : none;
  const double upper[] = {t.F125_MAX,  t.F250_MAX,  t.F500_MAX,
                          t.F1000_MAX, t.F2000_MAX, t.F4000_MAX};
  const double lower[] = {t.F125_MIN,  t.F250_MIN,  t.F500_MIN,
                          t.F1000_MIN, t.F2000_MIN, t.F4000_MIN};
  // The 24 values go in the order PaintLine reads them: untreated 0–5, treated 6–11, upper 12–17
  // and lower 18–23. The seventh entry of each input array is not charted.
  chart.RemoveAllValues();
  for (int i = 0; i < 6; ++i) chart.AddChartValue(untreated[std::size_t(i)], bands[i]);
  for (int i = 0; i < 6; ++i) chart.AddChartValue(treated[std::size_t(i)], bands[i]);
  for (int i = 0; i < 6; ++i) chart.AddChartValue(upper[i], bands[i]);
  for (int i = 0; i < 6; ++i) chart.AddChartValue(lower[i], bands[i]);
}
