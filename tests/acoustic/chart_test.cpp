// The reverberation chart drawn on images: scale, markers, hit rectangles,
// bar scale, pie angles and chart files.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>

#include "acoustic/chartrenderer.h"
#include "acoustic/gifwriter.h"

namespace {

// Every pixel expectation below is worked out for this 600 × 400 size, including the line
// geometry, the pie centre (300, 215) with radius 150 and the 270 px bar slots, so changing it
// changes those numbers.
const QSize kSize(600, 400);
// LineChart adds one value per label for each of its four series, so a full chart holds 24 values.
// Value index = series × 6 + band, which makes index 2 the untreated 500 Hz value and index 6 the
// treated 125 Hz value.
const char* kBands[] = {"125", "250", "500", "1000", "2000", "4000"};

// Four series of six bands: without, with treatment, upper and lower limits.
CChartRenderer LineChart(const std::vector<double>& untreated = {1.2, 1.1, 1.0, 0.9, 0.8, 0.7}) {
  CChartRenderer c;
  c.SetChartType(CChartRenderer::Line);
  c.SetColorScheme(CChartRenderer::ColorSchemeColor);
  // The order matters: the hit tests and the red line count assume that the untreated series comes
  // first.
  const std::vector<double> series[] = {untreated,
                                        {0.6, 0.55, 0.5, 0.45, 0.4, 0.35},
                                        {0.8, 0.8, 0.8, 0.8, 0.8, 0.8},
                                        {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}};
  for (const auto& s : series)
    for (int i = 0; i < 6; ++i) c.AddChartValue(s[std::size_t(i)], kBands[i]);
  return c;
}

// Paint receives the same size as the image, so geometry taken from LineGeom(kSize) points at the
// pixels drawn here.
QImage Draw(const CChartRenderer& c, QSize size = kSize) {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  c.Paint(p, size);
  return image;
}

// Only exact QRgb matches are counted. Anti-aliased edges in nearby shades are not counted, so the
// tests compare counts only against loose bounds.
int CountColour(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

// The largest value is 1.2, so top = 1.2 + 0.5 = 1.7. The two endpoint checks pin the vertical
// mapping: value 1.7 maps to y 50 and value 0 maps to y 340, a 290 px range.
TEST(Chart, LineScaleTopsTheLargestValueByHalfASecond) {
  const CChartRenderer c = LineChart();
  const auto g = c.LineGeom(kSize);
  EXPECT_DOUBLE_EQ(g.top, 1.7);
  EXPECT_EQ(g.bottom, 340);
  EXPECT_EQ(g.spacing, 78);
  EXPECT_GT(g.y(1.2), 50);  // below the top tick
  EXPECT_EQ(g.y(1.7), 50);
  EXPECT_EQ(g.y(0.0), 340);
}

// The cases show that a marker answers in a 10 px box from 5 px left of and above the point up to
// 4 px right of and below it. Offsets −5 and +4 hit, while +5 in either direction and −6 miss. The
// hit at the treated series' first point returns index 6, its place in the 24 values.
TEST(Chart, HitRectanglesHoldTheirLeftAndTopEdgesOnly) {
  const CChartRenderer c = LineChart();
  const auto g = c.LineGeom(kSize);
  const int x = g.x(2), y = g.y(1.0);
  struct Case {
    QPoint point;
    int index;
  } cases[] = {{{x, y}, 2},      {{x - 5, y - 5}, 2}, {{x + 4, y + 4}, 2},     {{x + 5, y}, -1},
               {{x, y + 5}, -1}, {{x - 6, y}, -1},    {{g.x(0), g.y(0.6)}, 6}, {{5, 5}, -1}};
  for (const auto& k : cases)
    EXPECT_EQ(c.HitTestValue(k.point, kSize), k.index) << k.point.x() << "," << k.point.y();
  // The tooltip joins the band label with the value written to two decimals.
  EXPECT_EQ(c.ToolTipText(2), "Hz: 500, RT: 1.00");
}

// In ColorSchemeColor the untreated series is drawn in this dark red. The single-value series has
// zeros in its other five bands and must draw no segments, which leaves only the legend swatch
// under 40 px.
TEST(Chart, SeriesWithOnlyItsFirstValueShowsOneMarkerAndNoLine) {
  const QRgb red = qRgb(128, 0, 0);
  const int withLine = CountColour(Draw(LineChart()), red);
  const int single = CountColour(Draw(LineChart({1.0, 0, 0, 0, 0, 0})), red);
  EXPECT_GT(withLine, 200);
  EXPECT_LT(single, 40);  // the legend swatch only
  // The marker itself is there: black pixels at the first point.
  const CChartRenderer c = LineChart({1.0, 0, 0, 0, 0, 0});
  const auto g = c.LineGeom(kSize);
  // The pixel one to the right of the first point lies inside the black marker, so the point is
  // drawn even though it has no line.
  EXPECT_EQ(Draw(c).pixel(g.x(0) + 1, g.y(1.0)), qRgb(0, 0, 0));
}

// Three values are fewer than the 24 a line chart uses. The image stays entirely white, and no
// marker can be hit.
TEST(Chart, LineChartNeedsItsTwentyFourValues) {
  CChartRenderer c;
  c.SetChartType(CChartRenderer::Line);
  c.SetColorScheme(CChartRenderer::ColorSchemeColor);
  for (double v : {1.0, 2.0, 3.0}) c.AddChartValue(v, "x");
  const QImage image = c.LineChartImage(kSize);
  EXPECT_EQ(CountColour(image, qRgb(255, 255, 255)), kSize.width() * kSize.height());
  // Nothing drawn, nothing to point at.
  EXPECT_EQ(c.HitTestValue({50, c.LineGeom(kSize).y(1.0)}, kSize), -1);
  // Unsized: a default size, not an empty image.
  EXPECT_EQ(LineChart().LineChartImage(QSize()).size(), CChartRenderer::kDefaultSize);
}

// NaN and infinity are appended after the 24 values, yet the maximum stays at 1.2 from the
// untreated series and the sum stays finite.
TEST(Chart, NonFiniteValuesCountAsZero) {
  CChartRenderer c = LineChart();
  c.AddChartValue(NAN, "x");
  c.AddChartValue(INFINITY, "y");
  EXPECT_DOUBLE_EQ(c.Maximum(), 1.2);
  EXPECT_TRUE(std::isfinite(c.Sum()));
}

TEST(Chart, BarScale) {
  struct Case {
    double maximum, scale;
  } cases[] = {{0.0, 1.0}, {0.5, 1.0}, {1.0, 2.0}, {3.2, 4.0},
               {12, 20},   {95, 100},  {100, 200}, {NAN, 1.0}};
  for (const auto& k : cases)
    EXPECT_DOUBLE_EQ(CChartRenderer::BarScale(k.maximum), k.scale) << k.maximum;
}

// With two equal values each pie slice is half the circle. (350, 160) and (250, 160) lie above the
// centre on either side and both hit slice 0. (250, 260) lies below and hits slice 1.
TEST(Chart, BarAndPieHitTests) {
  CChartRenderer c;
  c.SetColorScheme(CChartRenderer::ColorSchemeGrey);
  c.AddChartValue(1.0, "a");
  c.AddChartValue(1.0, "b");
  c.SetChartType(CChartRenderer::Pie);
  // Centre (300, 215), radius 150: slice 0 above, slice 1 below.
  EXPECT_EQ(c.HitTestValue({350, 160}, kSize), 0);
  EXPECT_EQ(c.HitTestValue({250, 160}, kSize), 0);
  EXPECT_EQ(c.HitTestValue({250, 260}, kSize), 1);
  EXPECT_EQ(c.HitTestValue({300, 215}, kSize), -1);  // the centre
  EXPECT_EQ(c.HitTestValue({300, 10}, kSize), -1);   // outside the circle
  c.SetChartType(CChartRenderer::Bar);
  // Slots of 270 px from x = 40; bars of half the scale 2 reach y = 381 - 175.
  EXPECT_EQ(c.HitTestValue({100, 300}, kSize), 0);
  EXPECT_EQ(c.HitTestValue({400, 300}, kSize), 1);
  EXPECT_EQ(c.HitTestValue({100, 100}, kSize), -1);
}

// The chart type is the two flags or'ed together. With a sum of zero, no slice can be hit and the
// colour (0, 204, 0) must not appear anywhere.
TEST(Chart, ZeroSumShowsNoSharesOrSlices) {
  CChartRenderer c;
  c.SetColorScheme(CChartRenderer::ColorSchemeColor);
  c.AddChartValue(0.0, "a");
  c.AddChartValue(0.0, "b");
  c.SetChartType(CChartRenderer::Pie | CChartRenderer::Bar);
  EXPECT_EQ(c.HitTestValue({350, 160}, kSize), -1);
  const QImage image = Draw(c);
  EXPECT_EQ(CountColour(image, qRgb(0, 204, 0)), 0);
}

// Brushes are used in the order added. Value 1 of a total of 4 is a quarter turn, so the red slice
// fills only the upper-right quadrant and the blue slice fills the other three, as the sampled
// points 60 px from the centre show.
TEST(Chart, PieSlicesFollowTheirAngles) {
  CChartRenderer c;
  c.AddBrush(QColor(255, 0, 0));
  c.AddBrush(QColor(0, 0, 255));
  c.AddChartValue(1.0, "a");  // 0 .. 90 degrees
  c.AddChartValue(3.0, "b");
  c.SetChartType(CChartRenderer::Pie);
  const QImage image = Draw(c);
  EXPECT_EQ(image.pixel(300 + 60, 215 - 60), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(300 - 60, 215 + 60), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(300 - 60, 215 - 60), qRgb(0, 0, 255));
}

// With no values nothing can be hit, but the image must not stay all white, since a message is
// drawn.
TEST(Chart, EmptyChartShowsItsMessageAndClickGivesMinusOne) {
  CChartRenderer c;
  c.SetColorScheme(CChartRenderer::ColorSchemeColor);
  EXPECT_EQ(c.HitTestValue({10, 10}, kSize), -1);
  EXPECT_LT(CountColour(Draw(c), qRgb(255, 255, 255)), kSize.width() * kSize.height());
}

// Only all-lowercase or all-uppercase extensions are recognised, with JPG giving JPEG. Mixed case
// such as ".Jpg", or no extension at all, keeps the chosen name, appends ".bmp" and writes BMP.
TEST(ChartFile, SaveNamesPickTheFormat) {
  struct Case {
    const char* chosen;
    const char* path;
    const char* format;
  } cases[] = {{"a.png", "a.png", "PNG"},     {"a.JPG", "a.JPG", "JPEG"},
               {"a.Jpg", "a.Jpg.bmp", "BMP"}, {"a.gif", "a.gif", "GIF"},
               {"a.GIF", "a.GIF", "GIF"},     {"a.Gif", "a.Gif.bmp", "BMP"},
               {"a.BMP", "a.BMP", "BMP"},     {"chart", "chart.bmp", "BMP"}};
  for (const auto& k : cases) {
    const ChartFileTarget t = ChartFileTargetFor(k.chosen);
    EXPECT_EQ(t.path, k.path);
    EXPECT_EQ(t.format, QByteArray(k.format));
  }
}

// Both PNG and GIF must read back at full size. The two sampled pixels must match exactly, since
// the chart's colours fit in a GIF palette. A path into a directory that does not exist must fail
// for either format.
TEST(ChartFile, WritesAReadableImageOrFails) {
  QTemporaryDir dir;
  const QImage image = LineChart().LineChartImage(kSize);
  ASSERT_TRUE(SaveChartImage(image, dir.filePath("c.png")));
  EXPECT_EQ(QImage(dir.filePath("c.png")).size(), kSize);
  ASSERT_TRUE(SaveChartImage(image, dir.filePath("c.gif")));
  QImageReader gif(dir.filePath("c.gif"));
  EXPECT_EQ(gif.format(), QByteArray("gif"));
  const QImage read = gif.read();
  ASSERT_EQ(read.size(), kSize);
  // The chart's few colours come back as they were.
  const QImage original = image.convertToFormat(QImage::Format_RGB32);
  const QImage back = read.convertToFormat(QImage::Format_RGB32);
  for (const QPoint p : {QPoint(5, 5), QPoint(kSize.width() / 2, kSize.height() / 2)})
    EXPECT_EQ(back.pixel(p), original.pixel(p)) << p.x() << "," << p.y();
  EXPECT_FALSE(SaveChartImage(image, dir.filePath("missing/c.png")));
  EXPECT_FALSE(SaveChartImage(image, dir.filePath("missing/c.gif")));
}

// This gradient has far more than 256 colours, so the writer must build its own palette. That is
// why the corner pixel is compared only within ±40 per channel.
TEST(ChartFile, GifOfManyColoursAndOfNothing) {
  // More colours than a GIF holds: written with a palette of its own.
  QImage many(300, 200, QImage::Format_RGB32);
  for (int y = 0; y < many.height(); ++y)
    for (int x = 0; x < many.width(); ++x) many.setPixel(x, y, qRgb(x % 256, y, (x * y) % 256));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
  ASSERT_TRUE(WriteGifImage(many, buffer));
  buffer.close();
  // The buffer is closed and reopened for reading so that the reader starts from the first written
  // byte.
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  QImageReader reader(&buffer, "gif");
  const QImage read = reader.read();
  ASSERT_EQ(read.size(), many.size());
  const QRgb corner = read.pixel(299, 199);
  EXPECT_NEAR(qRed(corner), 299 % 256, 40);
  EXPECT_NEAR(qGreen(corner), 199, 40);
  // An empty image writes nothing.
  QByteArray none;
  QBuffer empty(&none);
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  // An empty image must fail before anything reaches the device, so the byte array stays empty.
  EXPECT_FALSE(WriteGifImage(QImage(), empty));
  EXPECT_TRUE(none.isEmpty());
}

}  // namespace
