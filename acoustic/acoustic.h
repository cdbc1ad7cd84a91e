#pragma once
// The acoustic object of a project space: its rooms and the entry into the
// acoustic pages.

#include <functional>

#include "acoustic/acousticdata.h"
#include "acoustic/acousticexport.h"
#include "platform/archive.h"

class ACOUSTIC_EXPORT CAcoustic : public CObject {
  QUANTORA_DECLARE_SERIAL()

 public:
  enum State { Current = 0, NewRooms = 1, DrawingChanged = 2 };

  // The display unit code last given to EditData: 0 mm and 1 m show metric
  // values, 2 in and 3 ft imperial ones.
  static int m_units;

  // Runs the acoustic property sheet on the data; returns 1 when it was
  // closed with OK. Installed by the library's pages.
  using SheetRunner = std::function<int(CAcousticData&)>;
  static void SetSheetRunner(SheetRunner runner);

  // Brings the rooms up to date and runs the property sheet; 1 when it was
  // closed with OK, 0 otherwise (also when no sheet is installed).
  int EditData(int units);
  // The first steps of EditData: floor areas to whole mm², rooms set up
  // (state 1) or brought up to date (state 2), state 0, units kept.
  void PrepareForEditing(int units);

  int state = NewRooms;
  CAcousticData data;
};
