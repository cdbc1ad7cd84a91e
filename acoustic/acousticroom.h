#pragma once
// One room of the acoustic model: outline, height, floor area, columns, the
// material lists of every surface, doors and windows, objects and the
// computed results.
//
// Rooms copy deeply: a copy owns its own lists and columns.

#include <array>
#include <memory>
#include <vector>

#include "acoustic/acousticcolumn.h"
#include "acoustic/acousticexport.h"
#include "acoustic/acousticpoint.h"
#include "acoustic/materialinfo.h"
#include "acoustic/roomopenings.h"
#include "acoustic/surfaceref.h"
#include "platform/archive.h"

class ACOUSTIC_EXPORT CAcousticRoom : public CObject {
 public:
  static constexpr double kDefaultHeight = 2500.0;
  // Result sets: time without treatment (s), with treatment (s), change in dB,
  // average absorption coefficient; bands 125..4000 Hz and the NRC column.
  enum ResultSet { Untreated = 0, Treated = 1, Change = 2, AverageAlpha = 3 };
  static constexpr int kSets = 4;
  static constexpr int kColumns = 7;
  using Results = std::array<std::array<double, kColumns>, kSets>;

  CAcousticRoom() = default;
  CAcousticRoom(const CAcousticRoom& other);
  CAcousticRoom& operator=(const CAcousticRoom& other);
  CAcousticRoom(CAcousticRoom&&) noexcept = default;
  CAcousticRoom& operator=(CAcousticRoom&&) noexcept = default;

  const char* GetClassName() const override;
  // Rooms are stored with the data version; this form stores nothing.
  void Serialize(CArchive&) override {}
  void Serialize(CArchive& ar, int version);

  // Length of wall `wall` (1..number of points) in mm; std::invalid_argument
  // outside that range.
  double countLength(unsigned wall) const;
  // Equivalent absorption areas in m² from the entries' NRC (getNRC): with
  // treatment and objects, without treatment with objects, with treatment
  // without objects, without treatment and objects. Surfaces without material
  // add nothing. A room without its floor, ceiling or objects slot raises
  // std::invalid_argument.
  void countSoundAbsorption(double* withTreatment, double* withoutTreatment,
                            double* withTreatmentNoObjects,
                            double* withoutTreatmentNoObjects) const;
  double getSurfaceOfAllColumns() const;

  // Gives a new room its slots (one per wall, one each for floor, ceiling and
  // objects), empty wall openings and the default height.
  void initializeArray();
  // Brings the surfaces in line with the outline, height and floor area.
  void UpdateData();
  // Empties every material list; the slots stay.
  void clearArray();
  // Drops every door and window and the wall entries of the openings.
  void clearOpenings();
  // Empties the wall openings and appends `walls` empty entries.
  void initOpenings(int walls);
  void clearColumns() { columns.clear(); }
  static int countSize(const CMaterialChain& chain) { return static_cast<int>(chain.size()); }
  double GetRecommendetTime(int, double) const { return 0.0; }

  // The material list of a surface. A wall or column number out of range, or
  // a floor, ceiling or objects array without its slot, raises
  // std::invalid_argument.
  CMaterialChain& chain(SurfaceRef s);
  const CMaterialChain& chain(SurfaceRef s) const;
  // Gross area of a surface in mm²: wall length × height, floor area, column
  // perimeter × height; 0 for the objects.
  double grossArea(SurfaceRef s) const;
  // Doors and windows of a wall, the floor or the ceiling; null for columns,
  // objects and a wall without openings entry.
  SurfaceOpenings* surfaceOpenings(SurfaceRef s);
  const SurfaceOpenings* surfaceOpenings(SurfaceRef s) const;
  double openingSurface(SurfaceRef s) const;
  // True when a wall, the floor, the ceiling or a column has a treatment.
  bool hasTreatment() const;
  // Gross volume h × F and net volume (less the columns) in mm³.
  double grossVolume() const { return height * floorArea; }
  double netVolume() const { return height * floorArea - getSurfaceOfAllColumns() * height; }

  double height = kDefaultHeight;       // mm
  int roomType = 0;                     // index into the room types
  std::vector<CAcousticPoint> outline;  // wall n runs from point n-1 to point n
  std::vector<std::unique_ptr<CAcousticColumn>> columns;
  std::vector<CMaterialChain> walls;    // one slot per wall
  std::vector<CMaterialChain> floor;    // only slot 0 is used
  std::vector<CMaterialChain> ceiling;  // only slot 0 is used
  std::vector<CMaterialChain> objects;  // only slot 0 is used; surfaces in m²
  CAcousticPoint lowerCorner;
  CAcousticPoint upperCorner;
  double floorArea = 0.0;  // mm²
  Results results{};       // not stored
  CRoomOpenings openings;
};
