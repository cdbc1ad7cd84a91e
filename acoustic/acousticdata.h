#pragma once
// The acoustic rooms of one project space.

#include <QString>
#include <vector>

#include "acoustic/acousticexport.h"
#include "acoustic/acousticroom.h"
#include "platform/archive.h"

class ACOUSTIC_EXPORT CAcousticData : public CObject {
  QUANTORA_DECLARE_SERIAL()

 public:
  // The data version every acoustic record obeys; the program sets it before
  // serializing: 9 when storing, the version of the file when loading.
  static int m_iDataVer;
  static void SetDataFileVersion(int version) { m_iDataVer = version; }

  void initializeArray();
  void UpdateData();
  // Operations on room `room`; an index not below the number of rooms
  // raises std::invalid_argument.
  double countLength(unsigned room, unsigned wall) const;
  void countSoundAbsorption(unsigned room, double* withTreatment, double* withoutTreatment,
                            double* withTreatmentNoObjects,
                            double* withoutTreatmentNoObjects) const;
  void clearArray(unsigned room);
  // Drops the room's doors and windows and gives it empty wall entries.
  void clearOpenings(unsigned room);
  double GetRecommendetTime(unsigned room, int, double) const;
  CAcousticRoom& room(unsigned index);
  const CAcousticRoom& room(unsigned index) const;

  std::vector<CAcousticRoom> rooms;
  QString path;      // full path of the acoustic database; not stored
  int modified = 0;  // set by the pages when the user changed something; not stored
};
