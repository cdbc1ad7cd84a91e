#pragma once
// One pass over an ASCII DXF drawing: its layers, or the outlines of one layer.

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dxfimport/dxfoutlines.h"
#include "dxfimport/dxfpolygon.h"
#include "dxfimport/dxftext.h"
#include "dxfimport/podarray.h"

class CDxfGroupReader;

// Reads the file strictly as group-code/value pairs and keeps only what the
// import needs: the header's version and code page, the LAYER table and the
// model-space LINE and LWPOLYLINE entities of the ENTITIES section. Blocks,
// paper space and every other entity are passed over.
class CDxfDrawingReader {
 public:
  // Where entities of a layer stand in the file: whole entities, one after
  // the other, from the group-code line at `offset` (line `line`) to `end`.
  struct Span {
    qint64 offset = 0;
    qint64 end = 0;
    qint64 line = 0;
  };
  // What a layer's model-space entities give, as the listing read them, so
  // that the layer needs no second pass over the file.
  struct Geometry {
    struct Polyline {
      size_t first = 0;  // of its vertices in `vertices`
      size_t count = 0;
      bool mirrorX = false;  // its z axis points down
    };
    PodArray<DxfLine> lines;
    PodArray<DxfVertex> vertices;  // of every polyline, one after the other
    PodArray<Polyline> polylines;
    int tiltedPolylines = 0;
    // False when an entity holds what only a reading of the layer itself
    // settles (a damaged number, an embedded object, a second layer group):
    // the layer is then read from the file.
    bool complete = true;
  };
  struct Layer {
    std::string name;   // as written in the file
    int lines = 0;      // model-space LINE entities on the layer
    int polylines = 0;  // model-space LWPOLYLINE entities on the layer
    // Where its model-space LINE and LWPOLYLINE entities are.
    std::vector<Span> spans;
    Geometry geometry;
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
  // Collects the polyline outlines of a layer from what the listing kept of
  // it (complete), as readEntities() collects them; its lines are there
  // as readEntities() collects them.
  void takePolylines(const Geometry& geometry);

  static bool SameLayerName(std::string_view a, std::string_view b);

  QString error;
  CDxfText text;
  std::vector<Layer> layers;
  std::vector<DxfLine> lines;
  std::vector<DxfPolygon> polylines;  // outlines as read; not yet normalised
  int tiltedPolylines = 0;            // polylines outside the plan's plane, left out
  // Whether the spans of the layers read hold all their entities.
  bool spansUsable = true;
  // Whether the layers' geometry was kept: not when it outgrew the limit.
  bool geometryKept = true;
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
  bool entityPair(CDxfGroupReader& reader);
  // Files the entity just finished, which ends where the current pair
  // begins, with the spans of its layer.
  void recordSpan(size_t layer, qint64 end);
  size_t layerIndex(std::string_view name);
  // Keeps the geometry of the entity just finished with its layer's.
  void keepGeometry(Geometry& geometry);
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
  bool odd_ = false;  // see Geometry::complete
  Wanted wanted_ = Wanted::Unknown;
  double coords_[4] = {0, 0, 0, 0};
  unsigned coordsSeen_ = 0;
  std::vector<DxfVertex> vertices_;
  double extrusion_[3] = {0, 0, 1};
  qint64 entityOffset_ = 0;
  qint64 entityLine_ = 0;
  qint64 pairOffset_ = 0;  // of the pair being handled

  std::unordered_map<std::string, size_t> layerKeys_;  // lower-case name -> index
  std::string key_;                                    // the look-up's key, kept for its memory
  size_t lastLayer_ = SIZE_MAX;                        // the layer found last
  size_t keptValues_ = 0;                              // doubles of geometry kept
};
