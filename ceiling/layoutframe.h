#pragma once
// The frame a ceiling system is laid out in: its room, its columns and
// everything laid out on them, moved for the time of a layout so that a
// whole-metre point near the room is the origin. The layout's lines, cells
// and hanger marks are floats, and every comparison with the geometry
// tolerance takes the tolerance where the numbers lie: in the drawing's own
// coordinates a room far from the origin would be laid out with coarser
// numbers and a wider tolerance than the same room near it. In its own frame
// a room moved by whole metres is laid out with the very numbers of the room
// where it was.
//
// Moving by whole metres is exact for every coordinate the drawing admits,
// both ways: what the layout leaves as it was comes back unchanged, and what
// it makes is rounded once, to the drawing's floats, when it is moved back.
//
// A corner off whole millimetres may have been rounded where the drawing
// stores it: while the system is in its frame the tolerance is never finer
// than the spacing of floats at such a corner (CStoredReach).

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
  // y) at `least`: the whole metre nearest it, across and up.
  static CFPoint OriginFor(double leastX, double leastY);
  // The origin of the frame `system` is laid out in.
  static CFPoint OriginOf(const CGridSystem& system);
  // The largest |x| or |y| of the corners of the room and its columns that
  // lie off whole millimetres; 0 when none does.
  static double StoredReachOf(const CGridSystem& system);

 private:
  void Move(double dx, double dy);

  CGridSystem& m_system;
  CFPoint m_origin;
  CStoredReach m_storedReach;
};
