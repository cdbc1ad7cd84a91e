#include "view/stepsnap.h"

#include <QLocale>
#include <cmath>

#include "platform/localnumbers.h"
#include "platform/units.h"

float CStepSnap::SnapCoordinate(float value, float origin, double step) {
  if (!(step > 0.0)) return value;
  const double d = (static_cast<double>(value) - origin) / step;
  if (!std::isfinite(d)) return value;
  double n = std::trunc(d);
  if (d >= 0 && d - n >= 0.5) n += 1;
  if (d < 0 && d - n <= -0.5) n -= 1;
  const float product = static_cast<float>(step * n);
  return static_cast<float>(origin + product);
}

CFPoint CStepSnap::Snap(const CFPoint& point, const CFPoint& origin, double stepX, double stepY) {
  return CFPoint(SnapCoordinate(point.x, origin.x, stepX),
                 SnapCoordinate(point.y, origin.y, stepY));
}

QString CStepSnap::CoordinateText(const CFPoint& point, const CFPoint& origin, int unit) {
  const float dx = point.x - origin.x;
  const float dy = point.y - origin.y;
  const double x = LengthFromMm(static_cast<double>(dx), unit);
  const double y = LengthFromMm(static_cast<double>(dy), unit);
  if (unit == units::kInches) {
    // The user's decimal point; a decimal comma parts the two with a semicolon.
    const QString x2 = localnumbers::Format(x, 2);
    const QString y2 = localnumbers::Format(y, 2);
    const bool comma = x2.contains(u',') || y2.contains(u',');
    return QStringLiteral("x: %1%2y: %3")
        .arg(x2, comma ? QStringLiteral("; ") : QStringLiteral(","), y2);
  }
  // Truncated and written as they are: a pointer far beyond the drawing lies
  // where no integer type reaches (+0.0 writes -0 as 0).
  const auto whole = [](double v) -> QString {
    if (!std::isfinite(v)) return QStringLiteral("0");
    return QString::number(std::trunc(v) + 0.0, 'f', 0);
  };
  return QStringLiteral("x: %1,y: %2").arg(whole(x), whole(y));
}
