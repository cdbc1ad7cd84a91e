#pragma once
// Rooms from one layer of a DXF drawing. The drawing is read and the layer
// and scale chosen before anything changes; the project's rooms are
// replaced (when the user chose so) only once the outlines are in hand, and
// the whole import is one undo step. The layer is moved so that the lowest
// corner of its extent lies at the origin before the vertices become
// millimetres, so drawings in map coordinates keep their detail. An outline
// lying inside another becomes a column of that room.

#include <QString>
#include <vector>

#include "dxfimport/dxfimport.h"
#include "geometry/polyshape.h"

class CDxfImportPrompt;
class CEditController;
class CQuantoraDoc;

class CDxfRoomImport {
 public:
  static constexpr int kMessageImportError = 32897;
  static constexpr int kMessageTooSmall = 32898;
  static constexpr int kMessageNothingInLayer = 32899;
  // Outlines below this area (0.3 m x 0.3 m) are asked about, mm².
  static constexpr double kSmallArea = 90000.0;
  // A vertex this close to the line between its neighbours is no corner,
  // mm: the distance within which the import joins the ends of lines.
  static constexpr double kJoinTolerance = 0.01;

  // The whole command for the active space of the document `c` edits; TRUE
  // when rooms were added: the last room is then the edited outline and the
  // drawing step passes through its first corner. `units` is the display
  // unit code.
  static bool Run(CEditController& c, CDxfImportPrompt& prompt, int units);

  // The layer's outlines of 3 corners or more in millimetres (`scale` mm
  // per drawing unit), moved so that the extent starts at (0, 0); corners
  // in whole millimetres, a repeated first vertex and the vertices on a
  // straight wall (within kJoinTolerance) dropped. The extent is
  // that of the outlines near most of them: an outline that would reach
  // beyond kMaxReach from its start (far from the others, or too large) is
  // left out and counted in `tooFar`; one that crosses itself in whole
  // millimetres, which no layout would take, in `crossing`.
  static std::vector<CPolyShape> Outlines(const CDxfImport::DxfLayer& layer, double scale,
                                          int* tooFar = nullptr, int* crossing = nullptr);
  // How far an imported outline may reach from the lowest corner of the
  // layer's extent, mm: the farthest a layout can reach.
  static double MaxReach();
  // What the import left out of the layer, one sentence a line: lines that
  // close no outline, lines of no length, outlines beyond MaxReach() and
  // outlines that cross themselves or enclose no area. Empty when nothing.
  static QString LeftOutText(int linesLeftOut, int outlinesTooFar, int linesWithoutLength = 0,
                             int outlinesCrossing = 0);
  // The enclosed area, mm².
  static double Area(const CPolyShape& shape);
};
