/*
 * Checks coordinates against kMaxCoordinate and builds the messages about it; the shape check is
 * built from the point check, which is built from the single-number one.
 */
#include "view/drawinglimit.h"

#include <QCoreApplication>
#include <cmath>

#include "core/quantoraapp.h"
#include "geometry/polyshape.h"
#include "platform/localnumbers.h"
#include "platform/sentences.h"
#include "platform/units.h"
#include "view/shapedialogmodels.h"

namespace drawinglimit {

// NaN compares FALSE with <=, so it fails; infinity fails because it exceeds the limit.
bool Holds(double mm) { return std::abs(mm) <= kMaxCoordinate; }  // NaN: FALSE

bool Holds(double x, double y) { return Holds(x) && Holds(y); }

bool Holds(const CPolyShape& shape) {
  for (const auto& corner : shape.GetPointList())
    if (!Holds(*corner)) return false;
  return true;
}

// The limit is converted from mm into the display unit and formatted with that unit's shown
// decimals; the unit label fills %2.
QString CornerTooFarText(int unit) {
  const QString label = CQuantoraApp::UnitsLabel(unit);
  return sentences::OneStopAfter(
             QCoreApplication::translate("DrawingLimit",
                                         "The corner lies outside the drawing: a corner can lie at "
                                         "most %1 %2 from the origin, across and up."),
             {2}, label)
      .arg(localnumbers::FormatInText(LengthFromMm(kMaxCoordinate, unit), ShownDecimals(unit)),
           label);
}

QString OffsetNotANumberText() {
  return QCoreApplication::translate("DrawingLimit", "X and Y must be numbers.");
}

}  // namespace drawinglimit
