#pragma once
// Room outlines from one layer of an ASCII DXF drawing.

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "dxfimport/dxfdrawingplace.h"
#include "dxfimport/dxfpolygon.h"
#include "dxfimport/quantoraimportexport.h"

class CDxfImportPrompt;

// Reads a drawing in two steps, streaming the file through a small buffer
// each time: readLayers() lists the layers in one pass over the file and
// notes where each layer's lines and polylines are; readLayer() then reads
// only the chosen layer's entities (all of the file when it changed in
// between) and joins its closed outlines. Memory thus follows the chosen
// layer's geometry, not the size of the file; drawingPlace() reads the
// other layers one at a time where the drawing lies beyond the reach.
// Either step leaves the object as it was when the drawing cannot be read
// and returns the reason as a message.
class QUANTORA_IMPORT_EXPORT CDxfImport {
 public:
  struct DxfLayer {
    QString name;
    // After readLayer() of this layer: the LWPOLYLINE outlines in file order,
    // then the outlines joined from its LINE entities in the order they closed.
    // An LWPOLYLINE of 3 different vertices or more whose numbers cannot
    // tell its corners apart (a corner lies far out) is kept as read.
    std::vector<DxfPolygon> polygons;
    // After readLayer() of this layer: its LINE entities of some length that
    // close no outline (stray lines, chains that do not close).
    int linesLeftOut = 0;
    // After readLayer() of this layer: its LINE entities of no length, left
    // out: shorter than 0.01 mm, or so far from the origin that their ends
    // are one number.
    int linesWithoutLength = 0;
    // After readLayer() of this layer: its LINE entities with an end so far
    // from the origin that, at the scale read, its millimetres are beyond
    // what a double holds whole (or not a number), left out before joining:
    // no outline of them could be placed.
    int linesUnplaceable = 0;
    // After readLayer() of this layer: its closed polylines of 3 corners or
    // more that enclose no area (a bow-tie whose halves cancel, or corners
    // on one line), left out.
    int polylinesWithoutArea = 0;
    int lineCount = 0;      // model-space LINE entities on the layer
    int polylineCount = 0;  // model-space LWPOLYLINE entities on the layer
    std::string rawName;    // the name as the file writes it
  };

  // The program's display unit (0 millimetres, 1 metres, 2 inches, 3 feet),
  // set by the caller; it chooses the default ratio of the import dialog.
  int units = 0;

  CDxfImport();
  virtual ~CDxfImport();
  CDxfImport(const CDxfImport&) = delete;
  CDxfImport& operator=(const CDxfImport&) = delete;

  // The whole import with the user's choices: file, then layer and scale.
  // 1 when a drawing was read and the choice confirmed, 2 otherwise (cancel,
  // or a drawing that cannot be read, whose reason the prompt shows).
  int import(CDxfImportPrompt& prompt);

  // Lists the drawing's layers: those of its LAYER table in order, then any
  // that only entities name (in model or paper space). Clears an earlier
  // selection.
  bool readLayers(const QString& path, QString* error = nullptr);
  // Reads the outlines of layer `layerIndex` of getLayers() and selects it;
  // `scale` is the number of millimetres per drawing unit (> 0).
  bool readLayer(const QString& path, int layerIndex, double scale, QString* error = nullptr);

  const DxfLayer* getSelectedLayer() const;
  int getSelectedIndex() const { return selected_; }
  // The first layer of exactly this name, else null.
  const DxfLayer* getLayer(const QString& name) const;
  const std::vector<DxfLayer>& getLayers() const { return layers_; }
  // Millimetres per drawing unit of the last layer read; 1 before.
  double getScale() const { return scale_; }
  // Polylines of the last layer read whose plane is not the plan's: left out.
  int getSkippedPolylines() const { return skippedPolylines_; }
  // Where one layer of the drawing listed last lies, in millimetres.
  struct LayerPlace {
    // The box around its closed outlines: lines that close none do not
    // count.
    CDxfDrawingPlace::Extent outlines;
    // What is kept of it: all of its outlines, or where they span more than
    // one shift can bring within the reach, the most of them that fit
    // together (CDxfDrawingPlace::Kept).
    CDxfDrawingPlace::Extent own;
    // The group of layers it lies with (CDxfDrawingPlace::Groups), or
    // CDxfDrawingPlace::kNone for a layer without outlines.
    size_t group = CDxfDrawingPlace::kNone;
  };
  struct DrawingPlace {
    std::vector<LayerPlace> layers;  // as getLayers()
    // The extent of each group: around the own extents of its layers.
    std::vector<CDxfDrawingPlace::Extent> groups;
  };
  // Where every layer of the drawing listed last lies at `scale` millimetres
  // per drawing unit, with `reachMm` the farthest a plan reaches from its
  // origin. Layers lie together in a group when all of them lie within
  // twice `reachMm` less two metres of one another, so that one shift in
  // whole metres brings each of them within `reachMm` of the origin. Where
  // every line and polyline of the drawing lies within `reachMm` of the
  // origin, nothing needs moving and each layer's extents are the box of
  // all its lines and polylines; else the outlines of each layer are read
  // from the file (where the listing found them) and joined at this scale,
  // as readLayer() would. Nothing of it depends on the order of the
  // entities, nor on which layer is read, or when. Kept for the last scale
  // and reach asked; empty before readLayers().
  const DrawingPlace& drawingPlace(double scale, double reachMm);
  // Layer `layerIndex` of drawingPlace(): its own extent and that of its
  // group (its own when it has none).
  CDxfDrawingPlace::Place layerPlace(int layerIndex, double scale, double reachMm);

  // The ratio the import dialog offers first: 10 inches per unit for an inch
  // user, else 1000 millimetres per unit.
  static unsigned DefaultRatio(int units);
  // Millimetres per drawing unit for the ratio the user typed, which is in
  // inches for an inch user: one inch is 25.4 mm.
  static double ScaleForRatio(int units, double ratio);
  // The ratios the import dialog accepts.
  static constexpr unsigned kMinRatio = 1;
  static constexpr unsigned kMaxRatio = 1000000;
  // The name of the profile value that keeps the last ratio typed: one for
  // inch users ("RatioInches") and one for everybody else ("Ratio"), as the
  // same number means another length in inches.
  static QString RatioValueName(int units);
  // The ratio the dialog offers: the one kept (`stored`) when it is a whole
  // number in the accepted range, else the default.
  static unsigned OfferedRatio(int units, const QString& stored);

 private:
  // Where the entities of each layer stand in the file listed last, and
  // how the file was then.
  struct Listing;
  std::unique_ptr<Listing> listing_;

  // Reads the outlines of layer `layerIndex` from `path` at `scale` into
  // `layer` (its polygons and what was left out of it) as readLayer()
  // describes; `tilted` gets the polylines outside the plan's plane.
  bool collect(const QString& path, int layerIndex, double scale, DxfLayer& layer, int& tilted,
               QString* error) const;

  std::vector<DxfLayer> layers_;
  CDxfDrawingPlace place_;
  DrawingPlace drawingPlace_;
  double placeScale_ = 0;  // of drawingPlace_, 0 when there is none
  double placeReach_ = 0;
  int selected_ = -1;
  double scale_ = 1;
  int skippedPolylines_ = 0;
};
