/*
 * Holds the rooms of one project space and forwards each per-room operation to CAcousticRoom after
 * room() has checked the index. Initialising and updating visit every room in turn. Serialization
 * uses the static m_iDataVer, which must be set beforehand. Storing writes a 4-byte room count and
 * then each room in the store version. Loading reads the count (version 2 stores none) and then
 * the rooms in the file's version.
 */
#include "acoustic/acousticdata.h"

#include <stdexcept>

#include "acoustic/acousticrecord.h"

QUANTORA_IMPLEMENT_SERIAL(CAcousticData)

int CAcousticData::m_iDataVer = -1;

CAcousticRoom& CAcousticData::room(unsigned index) {
  if (index >= rooms.size()) throw std::invalid_argument("room index outside the acoustic rooms");
  return rooms[index];
}

const CAcousticRoom& CAcousticData::room(unsigned index) const {
  if (index >= rooms.size()) throw std::invalid_argument("room index outside the acoustic rooms");
  return rooms[index];
}

void CAcousticData::initializeArray() {
  for (CAcousticRoom& r : rooms) r.initializeArray();
}

void CAcousticData::UpdateData() {
  for (CAcousticRoom& r : rooms) r.UpdateData();
}

double CAcousticData::countLength(unsigned index, unsigned wall) const {
  return room(index).countLength(wall);
}

void CAcousticData::countSoundAbsorption(unsigned index, double* withTreatment,
                                         double* withoutTreatment, double* withTreatmentNoObjects,
                                         double* withoutTreatmentNoObjects) const {
  room(index).countSoundAbsorption(withTreatment, withoutTreatment, withTreatmentNoObjects,
                                   withoutTreatmentNoObjects);
}

void CAcousticData::clearArray(unsigned index) { room(index).clearArray(); }

void CAcousticData::clearOpenings(unsigned index) {
  CAcousticRoom& r = room(index);
  r.clearOpenings();
  // The new entries are sized from the outline's point count, so there are as many as the outline
  // has points.
  r.initOpenings(static_cast<int>(r.outline.size()));
}

double CAcousticData::GetRecommendetTime(unsigned index, int, double) const {
  room(index);
  return 0.0;
}

void CAcousticData::Serialize(CArchive& ar) {
  const int version = m_iDataVer;
  if (ar.IsStoring()) {
    ar.WriteInt(static_cast<int32_t>(rooms.size()));
    for (CAcousticRoom& r : rooms) r.Serialize(ar, acousticrecord::kStoreVersion);
    return;
  }
  // The first release stored exactly one room and no count.
  const int count = version == 2
                        ? 1
                        : acousticrecord::readCount(
                              ar, 68,
                              QT_TRANSLATE_NOOP("CArchiveException",
                                                "a count of rooms in the acoustic data (%1) that "
                                                "is negative or exceeds the data left"));
  // Rooms are read into a separate vector and moved in only at the end, so a load that throws
  // part-way leaves the rooms held before unchanged.
  std::vector<CAcousticRoom> loaded(static_cast<std::size_t>(count));
  for (CAcousticRoom& r : loaded) r.Serialize(ar, version);
  rooms = std::move(loaded);
}
