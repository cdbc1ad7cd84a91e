#pragma once
// Reading the room height typed on the Data Window page.

#include <QString>

#include "acoustic/acousticexport.h"
#include "core/costranges.h"

struct HeightReading {
  // false: message 15 "The height is not valid.", nothing stored, the text stays
  bool ok = false;
  double height = 0.0;     // room height in mm
  double displayed = 0.0;  // height as displayed (feet in imperial units)
  bool tooHigh = false;    // refused for a value above HeightRange
};

// The highest room height the edit takes, mm (a kilometre): far above any
// real room, and low enough that every surface, volume and time derived
// from it (with the drawing's sizes) stays a finite number.
inline constexpr double kMaxHeightMm = 1e6;

// The heights the edit takes, in metres or in feet: above 0 and up to the
// highest height (in feet cut to the hundredth below, so that the bound
// the message shows is taken).
ACOUSTIC_EXPORT CCostRange HeightRange(bool metric);

// The text is read like a C-locale number prefix. A text giving 0 is taken
// only when it is empty, "0" or "0." followed by zeros; a negative value or
// one above HeightRange is refused. Metric changes under 10 mm and imperial
// changes under 0.01 ft are ignored.
ACOUSTIC_EXPORT HeightReading ReadHeightText(const QString& text, bool metric, double height,
                                             double displayed);
