#pragma once
// Where the geometry of each layer of a drawing lies, and which layers lie
// near one another: what keeps the layers of one drawing in their places
// beside one another, whichever of them is imported, and when.

#include <cstddef>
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
  // the box around all of its boxes, and up to kKept of them; of a larger
  // layer every second one, then every fourth and so on, in file order, so
  // that the place of a layer is the same at every reading while its size
  // costs no memory.
  void add(size_t layer, double minX, double minY, double maxX, double maxY);

  // Where layer `layer` lies, in drawing units. Its own extent is the box
  // around all of it when that is no wider or higher than `span`; else the
  // boxes whose lowest corner lies within `reach` of the middle of its
  // lowest corners, a stray entity far from the rest of the layer left
  // aside. Layers whose own extents lie within `span` of one another, across
  // and up, form a group: the pairs that lie closest together are joined
  // first, and a group takes in another only when all of both still lie
  // within `span`. The groups thus follow from where the layers lie alone,
  // not from their entities' counts or from which layer is asked about.
  Place place(size_t layer, double reach, double span) const;
  void clear();

  static constexpr size_t kKept = 128;
  // Up to this many layers are grouped closest pair first; beyond, each
  // layer in turn, from left to right, joins the group it fits best.
  static constexpr size_t kPaired = 1024;

 private:
  struct Box {
    double minX;
    double minY;
    double maxX;
    double maxY;
  };
  struct Layer {
    Extent whole;
    std::vector<Box> boxes;
    size_t seen = 0;    // boxes offered
    size_t stride = 1;  // every how many a box is kept
  };
  Extent own(const Layer& layer, double reach, double span) const;
  std::vector<Layer> layers_;
};
