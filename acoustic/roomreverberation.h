#pragma once
// Reverberation computation of one acoustic room (Sabine's formula per
// octave band), the recommended time of its room type and the absorption
// figures the ceiling-treatment choice orders products by. Works on the
// model alone; the Data Window calls it for its selected room.
//
// No infinite or undefined number is written into the room: a room that
// absorbs nothing in a band, or whose volume is not above 0, gives no result
// and, when asked to, a message. Messages are returned, never shown: the
// caller that faces the user shows them.

#include <vector>

#include "acoustic/acousticexport.h"
#include "acoustic/acousticroom.h"
#include "acoustic/acousticroomtype.h"

class CUserMessages;

class ACOUSTIC_EXPORT CRoomReverberation {
 public:
  // Sabine's constant in s/m.
  static constexpr double kSabine = 0.163;

  // `roomTypes` in the order of the Data Window's type list.
  CRoomReverberation(CAcousticRoom& room, const std::vector<AcousticRoomType>& roomTypes)
      : m_room(room), m_types(roomTypes) {}

  // Time without treatment: sets 0 and 3 of all seven bands, then the
  // change in dB. 1 on success; 0 without writing anything when a surface has
  // no material or no time can be computed, with the reason added to
  // `messages` when given.
  int countUntreatedRT(CUserMessages* messages = nullptr);
  // Time with treatment: sets 1 and 3, then the change in dB; as above, and
  // message 47 "No treatment selected." when no surface has a treatment.
  int countTreatedRT(CUserMessages* messages = nullptr);
  // Set 2 = 10·log10(set 1 / set 0) for the bands where both times are
  // above 0; other bands keep their value.
  void countRtChange();

  // The room type named by the type list's item at the room's type index,
  // or null.
  const AcousticRoomType* findRoomType() const;
  // T = K·log10(gross volume in m³) + Q; 0.0 when there are no room types,
  // the type matches none, or the gross volume is not above 0.
  double getRecommendedTime() const;
  // T as above; when a type matched, `out` receives it with every band
  // factor multiplied by T.
  double getRecommendedRanges(AcousticRoomType& out) const;
  // Middle of the recommended 500 Hz range, or −1.0.
  double getReferenceTime() const;
  // Equivalent absorption at 500 Hz of everything but the ceiling (mm²);
  // `volume` receives the net volume. Surfaces without material count with
  // coefficient 1.0 over their gross surface.
  double countAbsorptionWithoutCeiling(double& volume) const;
  // Volume taken by the columns (mm³).
  double getColumnsVolume() const;

 private:
  struct Sums {
    double absorption[CAcousticRoom::kColumns] = {};
    double surface[CAcousticRoom::kColumns] = {};
  };
  int checkMaterials(CUserMessages* messages) const;
  int finish(const Sums& sums, int set, CUserMessages* messages);

  CAcousticRoom& m_room;
  const std::vector<AcousticRoomType>& m_types;
};
