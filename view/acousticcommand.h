#pragma once
// Tools > Acoustic of the drawing view: the acoustic model of the active
// project space brought into line with the drawn rooms and columns, then the
// acoustic sheet.

#include <QString>
#include <functional>

class CAcoustic;
class CProjectSpace;
class CQuantoraDoc;

struct CAcousticCommandHooks {
  // Tools > Shape > New > Rectangular.
  std::function<void()> runRectangular;
  // Full path of the acoustic database.
  QString databasePath;
  // Display unit code: 0 mm, 1 m, 2 in, 3 ft.
  int units = 0;
};

// Whether the rooms of `acoustic` still match the space's ceiling systems
// (outline corners and columns compared as floats).
bool AcousticRoomsMatchDrawing(const CAcoustic& acoustic, const CProjectSpace& space);
// Replaces the rooms by one per ceiling system of the space, without materials.
void BuildAcousticRooms(CAcoustic& acoustic, const CProjectSpace& space);

// Runs the command; its messages go through the user-interface seam.
void RunAcousticCommand(CQuantoraDoc& doc, const CAcousticCommandHooks& hooks);

constexpr int kMessageNoActiveSystem = 153;
constexpr int kMessageCreateShape = 32901;
constexpr int kMessageSynchronize = 32902;
constexpr int kMessageNoDataFile = 152;
