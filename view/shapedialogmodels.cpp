/*
 * Holds the values behind the room-shape dialogs in exact millimetres and converts them to and
 * from text in the display unit. Texts are rounded only for showing. Parsing rejects non-numbers
 * and non-finite results and leaves the target value unchanged on failure. The new-shape model
 * keeps the next corner's offset both as x and y and as distance and angle, recomputing one pair
 * whenever the other is set. The edit model keeps a displacement from a fixed start point.
 */
#include "view/shapedialogmodels.h"

#include <QCoreApplication>
#include <cmath>

#include "core/quantoraapp.h"
#include "geometry/polyshape.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"
#include "platform/sentences.h"
#include "platform/units.h"
#include "view/drawinglimit.h"

int ShownDecimals(int unit) {
  switch (unit) {
    case units::kMillimetres:
      return 0;
    case units::kMetres:
      return 3;
    default:
      return 2;
  }
}

QString LengthText(double mm, int unit) {
  const int decimals = ShownDecimals(unit);
  const double value = LengthFromMm(mm, unit);
  // For example, a value of 1.23456 in metres is scaled by 1000 to 1234.56, rounds to 1235 and
  // shows as 1.235. Units other than mm and m show 2 decimals.
  const double scale = std::pow(10.0, decimals);
  // Half away from zero, so that -0.5 mm shows as -1 and 0.5 as 1.
  double rounded = std::round(value * scale) / scale;
  if (rounded == 0) rounded = 0;  // no "-0"
  return localnumbers::Format(rounded, decimals);
}

bool ParseLengthText(const QString& text, int unit, double& mm) {
  const std::optional<double> value = localnumbers::Parse(text);
  if (!value || !std::isfinite(*value)) return false;
  // A huge number of feet can pass the range of a double in millimetres.
  const double converted = LengthToMm(*value, unit);
  if (!std::isfinite(converted)) return false;
  mm = converted;
  return true;
}

const double CDlgRectShapeModel::kMaxSide = drawinglimit::kMaxCoordinate;

CDlgRectShapeModel::CDlgRectShapeModel(int unit) : m_unit(unit) {
  // Inch users start with a 200 by 180 inch room, and all other units with 5000 by 4000 mm.
  if (unit == units::kInches) {
    m_width = LengthToMm(200.0, units::kInches);
    m_depth = LengthToMm(180.0, units::kInches);
  } else {
    m_width = 5000.0;
    m_depth = 4000.0;
  }
}

QString CDlgRectShapeModel::TooLargeText() const {
  const QString label = CQuantoraApp::UnitsLabel(m_unit);
  return sentences::OneStopAfter(
             QCoreApplication::translate(
                 "CDlgRectShape", "The room is too large: width and depth can be at most %1 %2."),
             {2}, label)
      .arg(localnumbers::FormatInText(LengthFromMm(kMaxSide, m_unit), ShownDecimals(m_unit)),
           label);
}

bool CDlgNewShapeModel::SetOffsetText(const QString& x, const QString& y) {
  double nx = 0, ny = 0;
  // Both texts are parsed before either is stored, so a bad y leaves x unchanged as well.
  if (!ParseLengthText(x, m_unit, nx) || !ParseLengthText(y, m_unit, ny)) return false;
  m_x = nx;
  m_y = ny;
  Polar();
  return true;
}

void CDlgNewShapeModel::Polar() {
  double length = 0;
  int angle = 0;
  // Only the angle is taken from GetSegmentLengthAndAngle. The distance comes from hypot, which
  // keeps full double precision.
  CPolyShape::GetSegmentLengthAndAngle(CFPoint(0, 0), CFPoint(m_x, m_y), length, angle);
  m_distance = std::hypot(m_x, m_y);
  m_angle = angle;
}

bool CDlgNewShapeModel::SetPolarText(const QString& distance, const QString& angle) {
  double d = 0;
  const std::optional<long long> a = numbers::ParseInt(angle.trimmed());
  if (!ParseLengthText(distance, m_unit, d) || !a) return false;
  m_distance = d;
  // C++ % keeps the sign, so 450 becomes 90 but -90 stays -90.
  m_angle = static_cast<int>(*a % 360);
  const double radians = m_angle * M_PI / 180.0;
  // Angles run clockwise from +x with y up (90 points to -y).
  m_x = d * std::cos(radians);
  m_y = -d * std::sin(radians);
  // Drops rounding residue. For example, distance 1000 at 90 degrees gives a cosine of about
  // 6e-17, so x becomes exactly 0 and y becomes -1000.
  if (std::abs(m_x) < 1e-9) m_x = 0;
  if (std::abs(m_y) < 1e-9) m_y = 0;
  return true;
}

void CDlgNewShapeModel::FromMouse(const CFPoint& last, const CFPoint& pointer) {
  if (m_mouseDisabled) return;
  m_x = double(pointer.x) - last.x;
  m_y = double(pointer.y) - last.y;
  Polar();
}

CFPoint CDlgNewShapeModel::NextCorner(const CFPoint& last) const {
  return CFPoint(double(last.x) + m_x, double(last.y) + m_y);
}

bool CDlgNewShapeModel::NextCornerFits(const CFPoint& last) const {
  return drawinglimit::Holds(double(last.x) + m_x, double(last.y) + m_y);
}

void CDlgEditCeilingsModel::FromPoint(const CFPoint& p) {
  m_dx = double(p.x) - m_start.x;
  m_dy = double(p.y) - m_start.y;
}

CFPoint CDlgEditCeilingsModel::Target() const {
  return CFPoint(double(m_start.x) + m_dx, double(m_start.y) + m_dy);
}

bool CDlgEditCeilingsModel::TargetFits() const {
  return drawinglimit::Holds(double(m_start.x) + m_dx, double(m_start.y) + m_dy);
}
