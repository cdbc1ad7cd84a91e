#pragma once
// The frame a ceiling system is laid out in: its room, its columns and
// everything laid out on them, moved for the time of a layout so that the
// whole millimetre at or below the room's least x and least y is the origin. The
// layout's lines, cells and hanger marks are floats, and the tolerance of
// every comparison comes from the numbers the layout works in: in its frame
// those are the room's own, whatever whole millimetres it is moved by, and
// the tolerance follows the room's size (CLayoutReach), never where the room
// lies in the drawing.
//
// The frame is not seen in what the layout gives. Where a rule reads a
// position itself (the line start truncated to whole millimetres, a cell's
// centre, the ends of lines rounded to hundredths) and not a distance, it
// reads the position in the drawing (DrawingOffset): truncation toward zero
// turns on the sign of a coordinate, which a frame may change.
//
// Moving by whole millimetres toward the origin is exact for every
// coordinate the drawing admits, both ways: what the layout leaves as it was
// comes back unchanged. Lines and hanger marks it makes are rounded once, to
// the drawing's floats, when they are moved back; cells keep their corners
// from the frame's origin.
//
// A room and columns whose corners all lie within the tolerance of whole
// millimetres are, while in their frame, the room drawn on them: a
// corner off whole millimetres on a straight wall goes onto the wall, a
// corner given again onto its corner. Far out the drawing stores a corner
// only to the spacing of floats there; near the origin a rotation or a
// change of units leaves such noise. Redrawn a hair off, the room is laid
// out as it was drawn (the stored corners come back as they were), and no
// bound a whole-millimetre room meets to within a hair turns on the noise.
// These are the only tolerances taken where the room lies in the drawing.

#include <vector>

#include "geometry/dpoint.h"
#include "geometry/tolerance.h"

class CGridSystem;

class CLayoutFrame {
 public:
  // Moves the system into the frame of its room (nothing moves for a room
  // whose frame is the drawing's).
  explicit CLayoutFrame(CGridSystem& system);
  // Moves the system back into the drawing.
  ~CLayoutFrame();
  CLayoutFrame(const CLayoutFrame&) = delete;
  CLayoutFrame& operator=(const CLayoutFrame&) = delete;

  // The origin of the frame of a room whose corners start (least x, least
  // y) at `least`: the whole millimetre at or below it, across and up.
  static CFPoint OriginFor(double leastX, double leastY);
  // Where the origin of the frames the calling thread is laid out in lies
  // in the drawing: add it to a position in the frame to have the position
  // in the drawing. (0, 0) outside a layout.
  struct Offset {
    double x;
    double y;
  };
  static Offset DrawingOffset() { return t_offset; }

  // While one lives, frames leave their systems where they are: for checks
  // that compare a layout in its frame with the layout in the drawing.
  class Off {
   public:
    Off() : m_before(t_off) { t_off = true; }
    ~Off() { t_off = m_before; }
    Off(const Off&) = delete;
    Off& operator=(const Off&) = delete;

   private:
    bool m_before;
  };
  // The origin of the frame `system` is laid out in. Along an axis where a
  // corner would not move there exactly (one off whole millimetres that the
  // move takes to larger numbers, as across zero, where floats are coarser)
  // there is none: the room is laid out along it as it lies. Corners in
  // `replaced` are not read: the frame puts them onto their walls or
  // corners once there, from corners that moved exactly.
  static CFPoint OriginOf(const CGridSystem& system,
                          const std::vector<const CDPoint*>& replaced = {});
  // The largest |x| or |y| of the corners of the room and its columns in a
  // frame whose origin is `origin`.
  static double ReachIn(const CGridSystem& system, CFPoint origin);
  // Moves the room, its columns and everything laid out on them (lines,
  // hanger marks, cells, placed items, the grid net) by (dx, dy). By whole
  // millimetres the layout of the room moved is the layout of the room where it
  // was, moved.
  static void MoveSystem(CGridSystem& system, double dx, double dy);

 private:
  // A stored corner and its coordinates as stored.
  struct Stored {
    CDPoint* corner;
    float x;
    float y;
  };
  // A corner on the straight wall from one corner to another.
  struct OnWall {
    CDPoint* corner;
    const CDPoint* from;
    const CDPoint* to;
  };
  struct Whole {
    // Every corner of the room and its columns lies on whole millimetres,
    // or on a straight wall between two that do.
    bool whole = false;
    // The corners on straight walls, put onto them once in the frame.
    std::vector<OnWall> onWalls;
  };
  // Every corner of the room and its columns as stored.
  static std::vector<Stored> StoredCorners(CGridSystem& system);
  // The corners the frame puts onto their walls or corners.
  static std::vector<const CDPoint*> Replaced(const Whole& whole);
  // When every corner of the room and its columns off their straight walls
  // lies within the tolerance where they lie of whole millimetres, puts
  // them on them.
  static Whole TakeToWholeMillimetres(CGridSystem& system);
  void Move(double dx, double dy);

  static inline thread_local Offset t_offset{0.0, 0.0};
  static inline thread_local bool t_off = false;

  CGridSystem& m_system;
  // The corners as stored, put back when the layout ends, whatever the
  // layout left in them.
  std::vector<Stored> m_stored;
  Whole m_whole;
  CFPoint m_origin;
  Offset m_offsetBefore;
  // How far off a wall the drawing may have stored a corner, where the room
  // lies in it.
  double m_storedCornerTolerance;
  CLayoutReach m_reach;
};
