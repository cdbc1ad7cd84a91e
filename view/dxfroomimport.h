#pragma once
// Rooms from one layer of a DXF drawing. The drawing is read and the layer
// and scale chosen before anything changes; the project's rooms are
// replaced (when the user chose so) only once the outlines are in hand, and
// the whole import is one undo step. Each vertex lies where the drawing puts
// it (the floor of scale times its coordinates, as a float); a layer beyond
// the reach of a ceiling plan (in map coordinates, say) is moved by a shift
// in whole metres that the layer and the layers lying near it give, the same
// for all of them, so that each of those layers lands beside the others,
// whenever it is imported. Layers too far from those to share their shift
// are put clear of them and of the rooms already in the plan. An outline
// lying inside another becomes a column of that room; one lying inside a
// column is left out (CDxfNesting).

#include <QString>
#include <span>
#include <vector>

#include "dxfimport/dxfimport.h"
#include "geometry/polyshape.h"
#include "view/dxfnesting.h"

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

// Where the rooms of one layer go, and what the user is told of it.
struct CDxfLayerPlacement {
  CDxfDrawingShift shift;
  // Whether the layer itself reaches beyond CDxfRoomImport::MaxReach().
  bool beyond = false;
  // The other layers of its group, moved alike, and how far from the layer
  // the farthest part of them lies, mm.
  int alike = 0;
  double alikeWithin = 0;
  // Whether its group, moved, could not keep its place beside the drawing's
  // other layers: then it was put clear of them and of the rooms already in
  // the plan (Cleared), or no place within the reach was left (Crowded).
  enum class Apart { No, Cleared, Crowded };
  Apart apart = Apart::No;
  // Where the layer's kept outlines lie once moved, mm.
  CDxfDrawingPlace::Extent landed;
  // Whether every outline the layer brought became a column of a room
  // already in the plan: the user is told where its columns lie.
  bool columns = false;
};

// Outlines of a layer that an import left out.
struct CDxfLeftOutOutlines {
  int tooFar = 0;    // beyond the reach, far from the rest of the drawing
  int tooLarge = 0;  // wider or higher than twice the reach
  // crossing themselves, or enclosing no area, in whole millimetres
  int crossing = 0;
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

  using Placement = CDxfLayerPlacement;
  // Layers and rooms stand at least this far apart, mm, where a layer is
  // put clear of them.
  static constexpr double kApart = 10000;
  // Where layer `layer` of a drawing whose layers lie at `drawing` goes,
  // into a plan whose rooms have the boxes `rooms` (mm). A layer whose group
  // lies within the reach stays where it lies; a group beyond it is moved by
  // its DrawingShift(). Where the drawing holds other groups, though, a
  // group moved cannot keep its place beside them: the groups that stay
  // keep their places, and those moved are put, from left to right, each at
  // the shift nearest its own (tried in steps of 10 m, ring by ring) that
  // keeps it within the reach and kApart clear of the groups placed before. The layer's group then
  // goes there unless rooms of the plan lie in the way (rooms lying wholly
  // within one of its layers, moved alike and in whole millimetres as its
  // corners are, are taken for that layer's, as imported before), else to
  // the nearest such place clear of them too.
  // Layers of one group thus land together, and layers of the drawing never
  // on one another, in whichever order they are imported.
  static Placement Place(const CDxfImport::DrawingPlace& drawing, int layer,
                         std::span<const CDxfDrawingPlace::Extent> rooms = {});

  using LeftOut = CDxfLeftOutOutlines;
  // The layer's outlines of 3 corners or more in millimetres (`scale` mm
  // per drawing unit, less `shift`); corners in whole millimetres, each the
  // floor of its millimetres as a float, a repeated first vertex and the
  // vertices on a straight wall (within kJoinTolerance) dropped. An outline
  // with a corner beyond MaxReach() of the origin, across or up, is left
  // out, as is one that crosses itself or has fewer than 3 corners in whole
  // millimetres, which no layout would take; `leftOut` counts them.
  static std::vector<CPolyShape> Outlines(const CDxfImport::DxfLayer& layer, double scale,
                                          const Shift& shift = {}, LeftOut* leftOut = nullptr);
  // How far from the origin an imported corner may lie, across and up, mm:
  // the farthest a layout can reach.
  static double MaxReach();
  // What the import left out of the layer, one sentence a line: lines that
  // close no outline, lines of no length, lines and outlines too far out to
  // be placed, outlines beyond MaxReach() (far from the rest of the layer,
  // or too large), outlines that cross themselves or enclose no area; then
  // what the nesting left out (`nested`: outlines drawn twice, lying inside
  // a column, meeting a column of the plan, or meeting a column they cannot
  // be one with), and how many outlines it joined with others into one
  // column. Empty when nothing.
  static QString LeftOutText(int linesLeftOut, int outlinesTooFar, int linesWithoutLength = 0,
                             int outlinesCrossing = 0, int outlinesTooLarge = 0,
                             int outlinesUnplaceable = 0, int linesUnplaceable = 0,
                             const CDxfNesting::Counts& nested = {});
  // What the user is told of a layer placed as `placement` says, in display
  // unit `unit`: how far it was moved and why, with how many layers lying
  // how far from it (or that they lie inside it), and where its rooms (or
  // its columns) lie when it was put apart from the others. Empty when it
  // was not moved.
  static QString MovedText(const Placement& placement, int unit);
  // The enclosed area, mm².
  static double Area(const CPolyShape& shape);
};
