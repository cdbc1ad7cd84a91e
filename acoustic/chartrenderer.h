#pragma once
// The reverberation chart: values, colours and the drawing of its line, bar
// and pie forms onto any paint device (screen, clipboard image, printer,
// file), with the hit test its tooltips and clicks use.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

#include "acoustic/acousticexport.h"

class QPainter;

class ACOUSTIC_EXPORT CChartRenderer {
 public:
  enum Type : unsigned { Bar = 1, Pie = 2, Line = 4 };
  enum ColorScheme { ColorSchemeNone = 0, ColorSchemeGrey = 1, ColorSchemeColor = 2 };
  struct Value {
    double value = 0.0;
    QString label;
  };
  // Size used when the chart is printed or saved before it was ever shown.
  static constexpr QSize kDefaultSize{640, 400};

  void SetChartType(unsigned type) { m_type = type; }
  unsigned ChartType() const { return m_type; }
  // A value that is not finite counts as 0.
  void AddChartValue(double value, const QString& label);
  void RemoveAllValues();
  void AddBrush(const QColor& color) { m_brushes.push_back(color); }
  void RemoveAllBrushes() { m_brushes.clear(); }
  void SetColorScheme(int scheme);

  const std::vector<Value>& Values() const { return m_values; }
  double Maximum() const { return m_max; }
  double Sum() const { return m_sum; }
  int Selected() const { return m_selected; }
  void SetSelected(int index) { m_selected = index; }
  const std::vector<QColor>& Brushes() const { return m_brushes; }

  // Draws the chart in a `size` area at the painter's origin; `withTitle`
  // false draws the line chart only (clipboard, print, file).
  void Paint(QPainter& p, QSize size, bool withTitle = true) const;
  // The line chart as an image (`size` empty: the default size).
  QImage LineChartImage(QSize size) const;
  // Index of the value drawn under `point`, or -1.
  int HitTestValue(QPoint point, QSize size) const;
  // Tooltip text of value `index`.
  QString ToolTipText(int index) const;

  // Geometry shared by the drawing and the hit test.
  static double BarScale(double maximum);
  // Line chart: top value, plot bottom, point spacing, x and y of a point.
  struct LineGeometry {
    double top;
    int bottom, plotHeight, spacing;
    int x(int i) const { return 50 + i * spacing; }
    int y(double v) const;
  };
  LineGeometry LineGeom(QSize size) const;

 private:
  void PaintLine(QPainter& p, QSize size) const;
  void PaintBar(QPainter& p, QSize size) const;
  void PaintPie(QPainter& p, QSize size) const;

  std::vector<Value> m_values;
  std::vector<QColor> m_brushes;
  int m_selected = -1;
  double m_max = 0.0;
  double m_sum = 0.0;
  unsigned m_type = Pie;
};

// Save names: the exact suffixes "bmp"/"BMP", "jpg"/"JPG", "gif"/"GIF" and
// "png"/"PNG" pick their format; any other name gets ".bmp" appended and is
// written as BMP.
struct ChartFileTarget {
  QString path;
  QByteArray format;
};
ACOUSTIC_EXPORT ChartFileTarget ChartFileTargetFor(const QString& chosen);
// Writes the image whole or not at all; false on failure, the old file kept.
ACOUSTIC_EXPORT bool SaveChartImage(const QImage& image, const QString& chosen);

struct AcousticRoomType;
// The 24 values of the Graphical Results page: times without and with
// treatment per band, then the upper and the lower recommended limits
// (0 without a room type), each labelled with its band.
ACOUSTIC_EXPORT void FillReverberationChart(CChartRenderer& chart,
                                            const std::array<double, 7>& untreated,
                                            const std::array<double, 7>& treated,
                                            const AcousticRoomType* range);
