#pragma once
// Drawing of a generated grid: the main, cross and channel line pieces of a
// ceiling system by kind, the joint marks of runs and the hanger marks.

#include <QPoint>
#include <cstdint>

#include "ceiling/gridsettings.h"
#include "geometry/dpoint.h"

class CDrawContext;
class CTransfer;

class CGridDrawing {
 public:
  // Bits of the drawing view's draw flags read here.
  enum : uint16_t {
    FlagMainRunners = 0x02,
    FlagLongCrossTees = 0x04,
    FlagShortCrossTees = 0x08,
    FlagHangers = 0x20,
    FlagChannels = 0x80,
  };
  // Pen modes: the main lines are drawn with 2, the other lists with 1. The
  // list whose pen mode equals the settings' highlight mode shows the picked
  // row in red.
  enum : uint16_t { PenModeOther = 1, PenModeMain = 2 };
  // Joint mark size of an ordinary runner or channel joint, mm.
  static constexpr int kJointMarkSize = 60;

  // The three line lists (and the hanger marks) when the grid exists.
  static void Draw(const CGridSettings& settings, CDrawContext& dc, uint16_t flags,
                   const CTransfer& transfer);
  static void DrawLineList(const CGridSettings& settings, const CGridSettings::LineList& list,
                           CDrawContext& dc, uint16_t flags, const CTransfer& transfer,
                           uint16_t penMode);
  // The triangle marking a joint at `start` of the piece start-end, with the
  // painter's current pen; `size` in mm.
  // The corners of that triangle in logical units, the first repeated last.
  static void JointMarkPoints(CDPoint start, CDPoint end, const CTransfer& transfer, int size,
                              QPoint triangle[4]);
  static void DrawJointMark(CDrawContext& dc, CDPoint start, CDPoint end, const CTransfer& transfer,
                            int size);
  static void DrawHangerMarks(const CGridSettings& settings, CDrawContext& dc,
                              const CTransfer& transfer);
};
