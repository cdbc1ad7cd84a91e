#pragma once
// Where the geometry of each layer of a drawing lies, which part of a layer
// wider than a plan is kept, and which layers lie near one another: what
// keeps the layers of one drawing in their places beside one another,
// whichever of them is imported, and when. Nothing here depends on the order
// of the entities in the file.

#include <cstddef>
#include <span>
#include <vector>

#include "dxfimport/quantoraimportexport.h"

class QUANTORA_IMPORT_EXPORT CDxfDrawingPlace {
 public:
  // A rectangle in drawing units; empty when it holds nothing.
  struct Extent {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    bool empty = true;
  };
  // Where a layer lies: its own extent, and that of the group of layers it
  // lies with (itself included).
  struct Place {
    Extent own;
    Extent group;
  };

  // The box of one line or polyline of layer `layer` (the listing's index).
  // Boxes whose numbers are not all finite are passed over. A layer keeps
  // the box around all of its boxes: the same whatever their order.
  void add(size_t layer, double minX, double minY, double maxX, double maxY);
  // The box around all the lines and polylines of layer `layer`; empty when
  // it has none.
  Extent whole(size_t layer) const;
  size_t layers() const { return layers_.size(); }
  void clear();

  static Extent Union(const Extent& a, const Extent& b);
  // The larger of its width and height.
  static double Size(const Extent& e);
  static bool Fits(const Extent& e, double span);

  // What is kept of a layer whose outlines have the boxes `outlines`: all of
  // them when they lie within `span` of one another, across and up; else
  // the most of them that fit together in a square of side `span` (of
  // squares that take as many, the one farthest left, then lowest). Every
  // outline within the box of those kept lies in that square too, so an
  // outline among its neighbours is never the one left aside. Empty boxes,
  // boxes whose numbers are not all finite and boxes larger than `span`
  // take no part. Takes time in proportion to n log n.
  static Extent Kept(std::span<const Extent> outlines, double span);

  // The group of each layer whose own extent is `own`: layers that lie
  // within `span` of one another, across and up, form a group. The pairs
  // that lie closest together are joined first, and a group takes in
  // another only when all of both still lie within `span`. Layers that are
  // empty or do not fit `span` alone are in none (kNone). Groups are
  // numbered from left to right, then from the bottom, by their extents:
  // they follow from where the layers lie alone, not from the order of
  // anything in the file.
  static std::vector<size_t> Groups(std::span<const Extent> own, double span);

  static constexpr size_t kNone = static_cast<size_t>(-1);
  // Up to this many layers are grouped closest pair first; beyond, each
  // layer in turn, from left to right, joins the group it fits best.
  static constexpr size_t kPaired = 1024;

 private:
  std::vector<Extent> layers_;
};
