#pragma once
// One pass over an ASCII DXF drawing: its layers, or the outlines of one layer.

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dxfimport/dxfdrawingplace.h"
#include "dxfimport/dxfoutlines.h"
#include "dxfimport/dxfpolygon.h"
#include "dxfimport/dxftext.h"
#include "dxfimport/largememory.h"

class CDxfGroupReader;

// Reads the file strictly as group-code/value pairs and keeps only what the
// import needs: the header's version and code page, the LAYER table and the
// model-space LINE and LWPOLYLINE entities of the ENTITIES section. Blocks,
// paper space and every other entity are passed over. The file streams
// through a small buffer: listing the layers keeps their names, counts and
// spans and where the drawing lies, and reading one layer keeps that layer's
// geometry alone.
class CDxfDrawingReader {
 public:
  // Where entities of a layer stand in the file: whole entities, one after
  // the other, from the group-code line at `offset` (line `line`) to `end`.
  struct Span {
    qint64 offset = 0;
    qint64 end = 0;
    qint64 line = 0;
  };
  struct Layer {
    std::string name;   // as written in the file
    int lines = 0;      // model-space LINE entities on the layer
    int polylines = 0;  // model-space LWPOLYLINE entities on the layer
    // Where its model-space LINE and LWPOLYLINE entities are.
    std::vector<Span> spans;
  };

  // Lists the layers: those of the LAYER table in its order, then those that
  // only entities name (paper-space ones too), in the order of their first
  // entity.
  bool readLayers(const QString& path);
  // Collects the lines and polyline outlines of one layer (ASCII letters
  // compared without case, as CAD programs compare layer names). With the
  // spans readLayers() found for it in the same file, only they are read.
  bool readEntities(const QString& path, std::string_view layer,
                    const std::vector<Span>* spans = nullptr);

  static bool SameLayerName(std::string_view a, std::string_view b);

  QString error;
  CDxfText text;
  std::vector<Layer> layers;
  // After readLayers(): where the lines and polylines of each layer lie.
  CDxfDrawingPlace place;
  // The chosen layer's lines, in large memory: the kernel hands out few pages.
  LargeVector<DxfLine> lines;
  std::vector<DxfPolygon> polylines;  // outlines as read; not yet normalised
  int tiltedPolylines = 0;            // polylines outside the plan's plane, left out
  // Whether the spans of the layers read hold all their entities.
  bool spansUsable = true;
  // How far the pieces of an arc may lie off it, in drawing units (0: unknown).
  double arcDeviation = 0;

 private:
  enum class Section { None, Header, Tables, Blocks, Entities, Other };
  enum class Kind { Other, Line, LwPolyline };
  enum class Wanted { Unknown, Yes, No };

  bool run(const QString& path);
  bool runSpans(const QString& path, const std::vector<Span>& spans);
  // Whether the file may end here: outside any section, or in a section
  // after a whole ENTITIES section (what follows holds no geometry).
  bool endsWhole() const;
  bool onPair(CDxfGroupReader& reader);
  void startEntity(std::string_view type);
  void finishEntity();
  // Adds the listed line or polyline just finished, of layer `layer`, to
  // `place`.
  void notePlace(size_t layer);
  bool entityPair(CDxfGroupReader& reader);
  // Files the entity just finished, which ends where the current pair
  // begins, with the spans of its layer.
  void recordSpan(size_t layer, qint64 end);
  size_t layerIndex(std::string_view name);
  // Parses a coordinate of the entity being read; false on a damaged value.
  bool coordinate(CDxfGroupReader& reader, int code);

  bool collecting_ = false;  // readEntities rather than readLayers
  std::string wantedLayer_;

  Section section_ = Section::None;
  bool entitiesRead_ = false;  // the ENTITIES section has ended
  bool sectionNamePending_ = false;
  std::string headerVariable_;
  bool inLayerTable_ = false;
  bool tableNamePending_ = false;
  bool inLayerRecord_ = false;
  bool layerNamed_ = false;

  // The entity being read.
  Kind kind_ = Kind::Other;
  bool inEntity_ = false;
  std::string layer_;
  bool hasLayer_ = false;
  bool paperSpace_ = false;
  bool embedded_ = false;
  Wanted wanted_ = Wanted::Unknown;
  double coords_[4] = {0, 0, 0, 0};
  unsigned coordsSeen_ = 0;
  bool damaged_ = false;  // a number of the entity does not read
  std::vector<DxfVertex> vertices_;
  double extrusion_[3] = {0, 0, 1};
  qint64 entityOffset_ = 0;
  qint64 entityLine_ = 0;
  qint64 pairOffset_ = 0;  // of the pair being handled

  std::unordered_map<std::string, size_t> layerKeys_;  // lower-case name -> index
  std::string key_;                                    // the look-up's key, kept for its memory
  size_t lastLayer_ = SIZE_MAX;                        // the layer found last
};
