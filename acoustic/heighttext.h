#pragma once
// Reading the room height typed on the Data Window page.

#include <QString>

#include "acoustic/acousticexport.h"

struct HeightReading {
  // false: message 15 "The height is not valid.", nothing stored, the text stays
  bool ok = false;
  double height = 0.0;     // room height in mm
  double displayed = 0.0;  // height as displayed (feet in imperial units)
};

// The text is read like a C-locale number prefix. A text giving 0 is taken
// only when it is empty, "0" or "0." followed by zeros; a negative value is
// refused. Metric changes under 10 mm and imperial changes under 0.01 ft
// are ignored.
ACOUSTIC_EXPORT HeightReading ReadHeightText(const QString& text, bool metric, double height,
                                             double displayed);
