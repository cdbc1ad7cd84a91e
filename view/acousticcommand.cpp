/*
 * Brings the acoustic model of the active project space into line with the ceiling systems drawn
 * in it, then opens the acoustic sheet. AcousticRoomsMatchDrawing decides whether the stored rooms
 * still fit the drawing, and BuildAcousticRooms replaces them from the systems. RunAcousticCommand
 * checks for an active system and a shape, and chooses from the acoustic state whether to rebuild.
 * It snapshots the data so that Cancel in the sheet restores them, and records a kept change as
 * one undo step.
 */
#include "view/acousticcommand.h"

#include <cmath>
#include <limits>

#include "acoustic/acoustic.h"
#include "document/projectspace.h"
#include "document/quantoradoc.h"
#include "geometry/geomfunctions.h"
#include "platform/files.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"

// The ids are those of the kMessage constants that the command passes to ShowMessage.
QUANTORA_STRINGS(
    acousticcommand,
    {
        {153,
         "There is no active ceiling system. Double-click in the room shape you want to activate."},
        {32901, "You have to create a shape before using the acoustic module."},
        {32902, "The data are not compatible. Do you want to synchronize the data?"},
    });

namespace {

template <class Points>
bool SameCorners(const Points& corners, const std::vector<CAcousticPoint>& points) {
  // Counts are compared first, so points[i] below never reads past the end.
  if (corners.GetCount() != points.size()) return false;
  std::size_t i = 0;
  for (const auto& c : corners.Items()) {
    // Points hold doubles widened from float corners; narrowing back makes rooms built by
    // BuildAcousticRooms compare exactly equal.
    if (static_cast<float>(points[i].x) != c->x || static_cast<float>(points[i].y) != c->y)
      return false;
    ++i;
  }
  return true;
}

bool NeedsShape(CQuantoraDoc& doc) {
  CProjectSpace* space = doc.GetActiveSpace();
  return !space || space->GetGridSystems().IsEmpty() || doc.IsAreaOnly();
}

}  // namespace

bool AcousticRoomsMatchDrawing(const CAcoustic& acoustic, const CProjectSpace& space) {
  const auto& rooms = acoustic.data.rooms;
  const auto& systems = space.GetGridSystems();
  // Rooms pair with systems by position, so systems in a new order count as a changed drawing.
  if (rooms.size() != systems.GetCount()) return false;
  std::size_t i = 0;
  for (const auto& system : systems.Items()) {
    const CAcousticRoom& room = rooms[i++];
    if (!SameCorners(system->GetRoofShape().GetPointList(), room.outline)) return false;
    const auto& columns = system->GetColumns().GetList();
    if (columns.GetCount() != room.columns.size()) return false;
    std::size_t k = 0;
    for (const auto& column : columns.Items())
      if (!SameCorners(column->GetPointList(), room.columns[k++]->outline)) return false;
  }
  return true;
}

void BuildAcousticRooms(CAcoustic& acoustic, const CProjectSpace& space) {
  acoustic.data.rooms.clear();
  for (const auto& system : space.GetGridSystems().Items()) {
    const auto& corners = system->GetRoofShape().GetPointList();
    CAcousticRoom room;
    // Extremes start at the opposite limits so that the first corner sets all four.
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    for (const auto& c : corners.Items()) {
      room.outline.emplace_back(double(c->x), double(c->y));
      minX = std::min(minX, double(c->x));
      minY = std::min(minY, double(c->y));
      maxX = std::max(maxX, double(c->x));
      maxY = std::max(maxY, double(c->y));
    }
    if (!room.outline.empty()) {
      // The room box is one unit wider than the outline on each side: corners from 0 to 7200 give
      // -1 to 7201.
      room.lowerCorner = CAcousticPoint(minX - 1.0, minY - 1.0);
      room.upperCorner = CAcousticPoint(maxX + 1.0, maxY + 1.0);
    }
    // The magnitude is taken, so clockwise and anticlockwise outlines give the same floor area.
    room.floorArea = std::fabs(PolygonArea(corners));
    room.initOpenings(static_cast<int>(room.outline.size()));
    for (const auto& column : system->GetColumns().GetList().Items()) {
      auto c = std::make_unique<CAcousticColumn>();
      for (const auto& p : column->GetPointList().Items())
        c->outline.emplace_back(double(p->x), double(p->y));
      room.columns.push_back(std::move(c));
    }
    acoustic.data.rooms.push_back(std::move(room));
  }
}

void RunAcousticCommand(CQuantoraDoc& doc, const CAcousticCommandHooks& hooks) {
  if (!doc.GetActiveGridSystem()) {
    ShowMessage(kMessageNoActiveSystem);
    return;
  }
  if (NeedsShape(doc)) {
    if (ShowMessage(kMessageCreateShape, IUserInterface::OkCancel) != IUserInterface::IdOk) return;
    if (hooks.runRectangular) hooks.runRectangular();
    // Checked again because the rectangular command may end without making a shape.
    if (NeedsShape(doc)) return;
  }
  CProjectSpace& space = *doc.GetActiveSpace();
  CAcoustic& acoustic = space.GetAcoustic();
  // Cancel in the sheet leaves the acoustic data as they were before the
  // command: the rooms brought into line with the drawing go with it.
  const int stateBefore = acoustic.state;
  // Taken before any rebuild, so restoring it also discards rooms rebuilt during this run.
  const CAcousticData dataBefore = acoustic.data;
  bool rebuild = false;
  if (acoustic.data.rooms.empty()) {
    // A file can hold acoustic data without rooms: build them whatever the state.
    rebuild = true;
    // Only Current is raised to NewRooms; any other state is kept as it was.
    if (acoustic.state == CAcoustic::Current) acoustic.state = CAcoustic::NewRooms;
  } else {
    // NewRooms skips the comparison, since that state rebuilds anyway.
    if (acoustic.state != CAcoustic::NewRooms && !AcousticRoomsMatchDrawing(acoustic, space))
      acoustic.state = CAcoustic::DrawingChanged;
    rebuild = acoustic.state != CAcoustic::Current;
    // Declining keeps the old rooms, but the state stays DrawingChanged, so the question comes
    // again next time.
    if (acoustic.state == CAcoustic::DrawingChanged &&
        ShowMessage(kMessageSynchronize, IUserInterface::OkCancel) != IUserInterface::IdOk)
      rebuild = false;
  }
  if (rebuild) BuildAcousticRooms(acoustic, space);

  // A return here keeps any rebuild done above; only Cancel in the sheet restores the snapshot.
  if (!files::FileExists(hooks.databasePath)) {
    ShowMessage(CStringTable::Load(kMessageNoDataFile) + "\n " + hooks.databasePath);
    return;
  }
  acoustic.data.path = hooks.databasePath;
  // Any result other than 1 is treated as Cancel.
  if (acoustic.EditData(hooks.units) != 1) {
    acoustic.state = stateBefore;
    acoustic.data = dataBefore;
    acoustic.data.modified = 0;
    return;
  }
  // The flag is cleared before CheckPoint so that the next run starts unmodified.
  if (acoustic.data.modified) {
    acoustic.data.modified = 0;
    doc.CheckPoint();  // marks the project modified and makes the change one undo step
  }
}
