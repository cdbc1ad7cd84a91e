#pragma once
// Geometry of the import: closed outlines from polylines and from loose lines.

#include <vector>

#include "dxfimport/dxfpolygon.h"

// A vertex of an LWPOLYLINE; a bulge other than 0 makes the segment to the
// next vertex an arc (tan of a quarter of its angle, counter-clockwise > 0).
struct DxfVertex {
  double x = 0;
  double y = 0;
  double bulge = 0;
};

class CDxfOutlines {
 public:
  // Points nearer than this count as one: a fixed fraction of the largest
  // coordinate or extent of the geometry, so that the rounding noise of the
  // writing program is absorbed at any drawing scale.
  static double Tolerance(const std::vector<DxfLine>& lines,
                          const std::vector<DxfPolygon>& polygons);

  // The outline of a polyline, always closed: arcs become short straight
  // pieces, and mirrorX flips x for an extrusion direction of (0, 0, -1).
  static DxfPolygon PolylineOutline(const std::vector<DxfVertex>& vertices, bool mirrorX);

  // Joins lines whose end points meet within the tolerance into closed
  // outlines and appends them to `out` in the order in which they close.
  // Lines of no length are dropped, and so is a chain that does not close.
  // A line drawn twice never takes part in one outline twice (a chain never
  // turns back along the copy of its last line), and an outline that repeats
  // one found before is dropped; a copy may still close a neighbouring
  // outline that shares the line, as where two rooms were drawn side by side.
  // Works through a hash of the end points, so the time grows linearly with
  // the number of lines. Empties `lines`.
  static void JoinLines(std::vector<DxfLine>& lines, double tolerance,
                        std::vector<DxfPolygon>* out);

  // Drops repeated vertices, including a last vertex that repeats the first.
  // False when fewer than 3 corners remain or the outline encloses no area.
  static bool Normalize(DxfPolygon* polygon, double tolerance);

  // Appends the arc from (x1, y1) to (x2, y2) of the given bulge as straight
  // pieces: the points after the start, up to and including the end.
  static void AppendArc(DxfPolygon* polygon, double x1, double y1, double x2, double y2,
                        double bulge);
};
