#pragma once
// Rooms from one layer of a DXF drawing. The drawing is read and the layer
// and scale chosen before anything changes; the project's rooms are
// replaced (when the user chose so) only once the outlines are in hand, and
// the whole import is one undo step. Each vertex lies where the drawing puts
// it (the floor of scale times its coordinates, as a float); a layer beyond
// the reach of a ceiling plan (in map coordinates, say) is moved by a shift
// in whole metres that the layer and the layers lying near it give, the same
// for all of them, so that each of those layers lands beside the others,
// whenever it is imported. An outline lying inside another becomes a column
// of that room.

#include <QString>
#include <vector>

#include "dxfimport/dxfimport.h"
#include "geometry/polyshape.h"

class CDxfImportPrompt;
class CEditController;
class CQuantoraDoc;

// The millimetres taken off every vertex of a layer, whole metres: none on
// an axis along which the layer and the layers lying near it lie within
// CDxfRoomImport::MaxReach() of the origin; else their lowest millimetre on
// that axis floored to a whole metre when all of them then lie within the
// reach, or else the whole metre nearest their middle that keeps both ends
// within it.
struct CDxfDrawingShift {
  double x = 0;
  double y = 0;
  bool IsNone() const { return x == 0 && y == 0; }
};

// Outlines of a layer that an import left out.
struct CDxfLeftOutOutlines {
  int tooFar = 0;    // beyond the reach, far from the rest of the drawing
  int tooLarge = 0;  // wider or higher than twice the reach
  int crossing = 0;  // crossing themselves in whole millimetres
  // with a corner so far out (or not a number) that it holds no whole
  // millimetres
  int unplaceable = 0;
};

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

  using Shift = CDxfDrawingShift;
  // The shift of layers whose extent (in millimetres, as
  // CDxfImport::layerPlace gives it for a group) is `extent`.
  static Shift DrawingShift(const CDxfDrawingPlace::Extent& extent);

  using LeftOut = CDxfLeftOutOutlines;
  // The layer's outlines of 3 corners or more in millimetres (`scale` mm
  // per drawing unit, less `shift`); corners in whole millimetres, each the
  // floor of its millimetres as a float, a repeated first vertex and the
  // vertices on a straight wall (within kJoinTolerance) dropped. An outline
  // with a corner beyond MaxReach() of the origin, across or up, is left
  // out, as is one that crosses itself in whole millimetres, which no layout
  // would take; `leftOut` counts them.
  static std::vector<CPolyShape> Outlines(const CDxfImport::DxfLayer& layer, double scale,
                                          const Shift& shift = {}, LeftOut* leftOut = nullptr);
  // How far from the origin an imported corner may lie, across and up, mm:
  // the farthest a layout can reach.
  static double MaxReach();
  // What the import left out of the layer, one sentence a line: lines that
  // close no outline, lines of no length, lines and outlines too far out to
  // be placed, outlines beyond MaxReach() (far from the rest of the layer,
  // or too large), and outlines that cross themselves or enclose no area.
  // Empty when nothing.
  static QString LeftOutText(int linesLeftOut, int outlinesTooFar, int linesWithoutLength = 0,
                             int outlinesCrossing = 0, int outlinesTooLarge = 0,
                             int outlinesUnplaceable = 0, int linesUnplaceable = 0);
  // What the user is told of a layer moved by `shift`, in display unit
  // `unit`: whether the layer itself reaches beyond MaxReach() (`beyond`)
  // or was moved with layers near it that do.
  static QString MovedText(const Shift& shift, int unit, bool beyond = true);
  // The enclosed area, mm².
  static double Area(const CPolyShape& shape);
};
