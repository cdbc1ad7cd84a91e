/*
 * Keeps a project space's acoustic rooms together with a state that tells how far they lag behind
 * the drawing, and hands them to a property sheet that the pages install. EditData first runs
 * PrepareForEditing, which settles the state to Current, then calls the runner. The runner lives
 * in one function-local static shared by every CAcoustic. Serialize writes the state first and the
 * rooms only when they are not NewRooms, and loading reads them in that same order.
 */
#include "acoustic/acoustic.h"

#include <cmath>
#include <string>

QUANTORA_IMPLEMENT_SERIAL(CAcoustic)

int CAcoustic::m_units = 0;

namespace {

// A function-local static is built on first use, so SetSheetRunner can run before or after other
// statics of the library.
CAcoustic::SheetRunner& sheetRunner() {
  static CAcoustic::SheetRunner runner;
  return runner;
}

}  // namespace

void CAcoustic::SetSheetRunner(SheetRunner runner) { sheetRunner() = std::move(runner); }

void CAcoustic::PrepareForEditing(int units) {
  for (CAcousticRoom& r : data.rooms) r.floorArea = std::trunc(r.floorArea);
  if (state == NewRooms) {
    data.initializeArray();
    state = Current;
  } else if (state == DrawingChanged) {
    data.UpdateData();
    state = Current;
  }
  m_units = units;
}

int CAcoustic::EditData(int units) {
  PrepareForEditing(units);
  const SheetRunner& runner = sheetRunner();
  return runner ? runner(data) : 0;
}

void CAcoustic::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteInt(state);
    if (state != NewRooms) data.Serialize(ar);
    return;
  }
  const int32_t stored = ar.ReadInt();
  if (stored != Current && stored != NewRooms && stored != DrawingChanged) {
    throw CArchiveException(
        CArchiveException::BadValue,
        QT_TRANSLATE_NOOP("CArchiveException", "damaged acoustic data: state %1"),
        {QString::number(stored)});
  }
  // A stored NewRooms state has no room records after it, so any rooms left from before are
  // dropped.
  if (stored == NewRooms) {
    data.rooms.clear();
  } else {
    data.Serialize(ar);
  }
  state = stored;
}
