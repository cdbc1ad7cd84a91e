#pragma once
// Where the geometry of a whole drawing lies, every layer of it: what keeps
// the layers of one drawing in their places beside one another, whichever of
// them is imported, and when.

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

  // The box of one line or polyline of the drawing. Boxes whose numbers are
  // not all finite are passed over. Up to kKept boxes are kept; of a larger
  // drawing every second one, then every fourth and so on, in file order,
  // so that the place of a drawing is the same at every reading while its
  // size costs no memory.
  void add(double minX, double minY, double maxX, double maxY);
  // The extent of the boxes whose lowest corner lies within `reach` (drawing
  // units) of the middle of the lowest corners, across and up: a stray
  // entity far from the rest of the drawing is left aside.
  Extent extent(double reach) const;
  void clear();

  static constexpr size_t kKept = 16384;

 private:
  struct Box {
    double minX;
    double minY;
    double maxX;
    double maxY;
  };
  std::vector<Box> boxes_;
  size_t seen_ = 0;    // boxes offered
  size_t stride_ = 1;  // every how many a box is kept
};
