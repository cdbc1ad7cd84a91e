#pragma once
// Geometry of the import: closed outlines from polylines and from loose lines.

#include <span>
#include <vector>

#include "dxfimport/dxfpolygon.h"

// A vertex of an LWPOLYLINE; a bulge other than 0 makes the segment to the
// next vertex an arc (tan of a quarter of its angle, counter-clockwise > 0).
struct DxfVertex {
  double x = 0;
  double y = 0;
  double bulge = 0;
};

class QUANTORA_IMPORT_EXPORT CDxfOutlines {
 public:
  // The outline of a polyline, always closed: arcs become short straight
  // pieces, and mirrorX flips x for an extrusion direction of (0, 0, -1).
  // `deviation` is how far a piece may lie off its arc, in drawing units;
  // 0 when the unit is not known.
  static DxfPolygon PolylineOutline(std::span<const DxfVertex> vertices, bool mirrorX,
                                    double deviation = 0);

  // End points meet when they differ by no more than `meetTolerance` (the
  // distance a CAD program shows as one point, in drawing units), a few
  // units in the last place of the coordinates of their lines (far from the
  // origin as near it) or a millionth of the shorter line's length (the
  // noise of a rotation or a change of units), whatever else the drawing
  // holds.
  //
  // Joins lines whose end points meet into closed
  // outlines and appends them to `out` in the order in which they close.
  // Lines of no length are dropped, and so is a chain that does not close.
  // A line drawn twice never takes part in one outline twice (a chain never
  // turns back along the copy of its last line), and an outline that repeats
  // one found before is dropped; a copy may still close a neighbouring
  // outline that shares the line, as where two rooms were drawn side by side.
  // A chain that runs into a dead end frees its lines (but the first) for
  // other outlines, each line once. Works through a hash of the end points,
  // so the time grows linearly with the number of lines; copies of a line
  // beyond the second (stacked duplicates, which no two outlines need) are
  // dropped first, after a sort.
  //
  // No outline passes twice through a point where four ends or more meet,
  // an even number: a chain that comes back to such a point closes there
  // the outline of the lines walked since, and goes on from it. Where a
  // chain could turn back at such a point along a line (a line and its
  // copy, or two lines in the same direction, end there), the chain goes
  // on with the end paired with the one it came by: ends are paired by
  // their directions round the point, so that outlines do not cross there
  // nor turn back, and, of two such pairings, the one whose pairs enclose
  // the smaller angles. Outlines that touch at a corner, corner to corner
  // or one in the corner of another, and rooms drawn side by side, each
  // with its own copy of the wall between them, so come out as drawn,
  // whatever the order and the directions of their lines.
  //
  // `leftOut`, when given, receives the number of lines of some length that
  // are in no closed outline (dropped copies aside); `noLength` the number
  // of lines dropped as of no length: their ends meet (shorter than
  // `meetTolerance`, or so far from the origin that their coordinates cannot
  // tell the ends apart).
  static void JoinLines(std::span<const DxfLine> lines, std::vector<DxfPolygon>* out,
                        double meetTolerance = 0, size_t* leftOut = nullptr,
                        size_t* noLength = nullptr);

  // Drops repeated vertices (those the outline's own numbers cannot tell
  // apart), including a last vertex that repeats the first. False when fewer
  // than 3 corners remain or the outline encloses no area at that precision;
  // `noArea`, when given, says which: true for 3 corners or more that enclose
  // no area (all on one line, or a bow-tie whose halves cancel).
  static bool Normalize(DxfPolygon* polygon, bool* noArea = nullptr);

  // Appends the arc from (x1, y1) to (x2, y2) of the given bulge as straight
  // pieces: the points after the start, up to and including the end. No
  // piece spans more than 5 degrees or lies more than `deviation` off the arc
  // (a ten-thousandth of the radius when `deviation` is 0), unless that takes
  // more than 1024 pieces.
  static void AppendArc(DxfPolygon* polygon, double x1, double y1, double x2, double y2,
                        double bulge, double deviation = 0);
};
