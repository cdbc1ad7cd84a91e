#pragma once
// Plane geometry on model points (millimetres held as floats), shared by the
// outlines, the grid layout, the cells and the editing operations.
//
// Arithmetic is done in double unless a function says otherwise. Several
// functions move points by whole millimetres (fractions dropped toward zero):
// the layout compares the resulting points exactly, so that is part of their
// contract. Output points are written through pointers; a null pointer is
// skipped.

#include "geometry/dpoint.h"
#include "geometry/fpoint.h"
#include "platform/owninglist.h"

// sqrt(dx^2 + dy^2) with the sum and the root each rounded to float.
float Distance(const CFPoint& a, const CFPoint& b);

// Whether p lies on the segment a-b. With `inclusive` false the end points do
// not count, and neither does any point of an axis-parallel segment that is
// not strictly inside it; with `inclusive` true the closed bounding box of the
// segment counts.
bool IsPointOnSegment(const CFPoint& a, const CFPoint& b, const CFPoint& p, bool inclusive);

// Segment a1-a2 against segment b1-b2: 1 for a proper crossing inside both,
// 2 when they are collinear and overlap (or are identical), 0 otherwise.
// When both outputs are given they receive the parameter of the crossing along
// b1-b2 and along a1-a2 (-1 for parallel segments). Parameters within 0.00001
// beyond an end are snapped onto it, so a crossing there does not count.
int IntersectSegments(const CFPoint& a1, const CFPoint& a2, const CFPoint& b1, const CFPoint& b2,
                      double* paramB = nullptr, double* paramA = nullptr);

// Crossing of the infinite lines a1-a2 and b1-b2, in float arithmetic.
// FALSE for two vertical lines and for lines of exactly equal slope.
bool IntersectLines(const CFPoint& a1, const CFPoint& a2, const CFPoint& b1, const CFPoint& b2,
                    CFPoint* out = nullptr);

// TRUE when both lines are vertical, or neither is and their directions differ
// by less than half a degree.
bool AreLinesParallel(CFPoint a1, CFPoint a2, CFPoint b1, CFPoint b2);
// Angle from line a to line b in degrees.
double AngleBetweenLines(CFPoint a1, CFPoint a2, CFPoint b1, CFPoint b2);

double DistanceToLine(CFPoint p, CFPoint a, CFPoint b);
// Like DistanceToLine, with the sign telling the side.
float SignedDistanceToLine(CFPoint p, CFPoint a, CFPoint b);
// Distance from p to the segment a-b: to the line when the foot of the
// perpendicular lies inside the segment, else to the nearer end.
double DistanceToSegment(CFPoint p, CFPoint a, CFPoint b);

// The two points at distance d on either side of p, on the perpendicular to
// a-b through p (whole-millimetre offsets unless a-b is horizontal).
void PerpendicularOffsetPoints(CFPoint a, CFPoint b, CFPoint p, double d, CFPoint* out1,
                               CFPoint* out2);
// The segment a-b moved parallel to itself by d in whole millimetres: a
// positive d moves a non-horizontal segment toward greater x and a horizontal
// one toward smaller y.
void OffsetSegment(CFPoint a, CFPoint b, double d, CFPoint* out1, CFPoint* out2);
// Pushes both ends outward along the segment by |d| (whole millimetres unless
// the segment is vertical).
void ExtendSegment(CFPoint* a, CFPoint* b, double d);
// The point at distance |d| from a on the line a-b: toward b when `toward`
// (FALSE when it passes beyond b), away from b otherwise (always FALSE).
// The step along each axis is truncated to whole millimetres (a step whole
// but for the rounding of its own computation is that whole millimetre).
bool PointAtDistanceOnLine(const CFPoint& a, const CFPoint& b, double d, CFPoint* out, bool toward);
// Turns p about c by `angle` degrees, counter-clockwise when y points up.
void RotatePoint(CFPoint c, double angle, CFPoint* p);

// TRUE when p lies between the two parallel segments, with 5 mm of slack.
bool IsPointBetweenLines(CFPoint p, CFPoint a1, CFPoint a2, CFPoint b1, CFPoint b2);
// Orders two parallel lines by where they cross the x axis (or, failing that,
// the y axis): 1 to 4 as the crossing of line a lies left/below of line b's,
// 0 when neither axis crosses both.
int CompareParallelLines(CFPoint a1, CFPoint a2, CFPoint b1, CFPoint b2);
// -1 when a is lower than b, or level with it and left of it; 1 otherwise.
int ComparePointsByY(CFPoint a, CFPoint b);

// Signed area of the polygon of the corners: positive for anticlockwise
// corners when y points up, 0 for an empty list.
double PolygonArea(const COwningList<CDPoint>& corners);
