#include "dxfimport/dxfimport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "dxfimport/dxfdrawingreader.h"
#include "dxfimport/dxfimportprompt.h"
#include "dxfimport/dxfoutlines.h"
#include "platform/units.h"

namespace {

using units::kInches;
// How far the straight pieces of an imported arc may lie off it.
constexpr double kArcDeviationMm = 1;
// Ends of lines this close are one point, as a CAD program shows them.
constexpr double kMeetMm = 0.01;
// Beyond this many millimetres from the origin a double holds no whole
// millimetres.
constexpr double kWholeMmUpTo = 9007199254740992.0;  // 2^53

QString Tr(const char* text) { return QCoreApplication::translate("CDxfImport", text); }

// From this many millimetres out, corners whole millimetres apart may lie
// within the few units in the last place that an outline's own numbers
// cannot tell apart; nearer, such corners are one millimetre.
constexpr double kCoarseFromMm = 1099511627776.0;  // 2^40

// The largest coordinate of the outline, either sign.
double Reach(const DxfPolygon& polygon) {
  double reach = 0;
  for (double v : polygon.values) reach = std::max(reach, std::abs(v));
  return reach;
}

// How many different vertices the outline has, compared exactly.
size_t DistinctCorners(const DxfPolygon& polygon) {
  std::vector<std::pair<double, double>> corners;
  corners.reserve(static_cast<size_t>(polygon.vertexCount()));
  for (int i = 0; i < polygon.vertexCount(); ++i) corners.emplace_back(polygon.x(i), polygon.y(i));
  std::sort(corners.begin(), corners.end());
  return static_cast<size_t>(std::unique(corners.begin(), corners.end()) - corners.begin());
}

bool Fail(QString* error, const QString& message) {
  if (error) *error = message;
  return false;
}

}  // namespace

struct CDxfImport::Listing {
  QString path;
  qint64 size = -1;
  QDateTime modified;
  std::vector<std::vector<CDxfDrawingReader::Span>> spans;  // by layer

  // Whether the file at `where` is still the one listed, with spans for
  // layer `index`.
  bool Holds(const QString& where, int index) const {
    const QFileInfo file(where);
    return where == path && file.size() == size && file.lastModified() == modified && index >= 0 &&
           static_cast<size_t>(index) < spans.size();
  }
  const std::vector<CDxfDrawingReader::Span>* SpansOf(const QString& where, int index) const {
    return Holds(where, index) ? &spans[static_cast<size_t>(index)] : nullptr;
  }
};

CDxfImportPrompt::~CDxfImportPrompt() = default;

CDxfImport::CDxfImport() = default;
CDxfImport::~CDxfImport() = default;

unsigned CDxfImport::DefaultRatio(int units) { return units == kInches ? 10 : 1000; }

double CDxfImport::ScaleForRatio(int units, double ratio) {
  return units == kInches ? ratio * units::kMmPerInch : ratio;
}

QString CDxfImport::RatioValueName(int units) {
  return units == kInches ? QStringLiteral("RatioInches") : QStringLiteral("Ratio");
}

unsigned CDxfImport::OfferedRatio(int units, const QString& stored) {
  bool ok = false;
  const uint ratio = stored.trimmed().toUInt(&ok);
  return ok && ratio >= kMinRatio && ratio <= kMaxRatio ? ratio : DefaultRatio(units);
}

const CDxfImport::DxfLayer* CDxfImport::getSelectedLayer() const {
  return selected_ >= 0 && selected_ < static_cast<int>(layers_.size()) ? &layers_[selected_]
                                                                        : nullptr;
}

const CDxfImport::DxfLayer* CDxfImport::getLayer(const QString& name) const {
  for (const DxfLayer& layer : layers_)
    if (layer.name == name) return &layer;
  return nullptr;
}

bool CDxfImport::readLayers(const QString& path, QString* error) {
  CDxfDrawingReader reader;
  const QFileInfo file(path);
  auto listing = std::make_unique<Listing>();
  listing->path = path;
  listing->size = file.size();
  listing->modified = file.lastModified();
  if (!reader.readLayers(path)) return Fail(error, reader.error);
  if (reader.spansUsable) {
    listing->spans.reserve(reader.layers.size());
    for (CDxfDrawingReader::Layer& read : reader.layers) {
      listing->spans.push_back(std::move(read.spans));
      listing->spans.back().shrink_to_fit();
    }
  }
  std::vector<DxfLayer> layers;
  layers.reserve(reader.layers.size());
  for (const CDxfDrawingReader::Layer& read : reader.layers) {
    DxfLayer layer;
    layer.name = reader.text.decode(read.name);
    layer.rawName = read.name;
    layer.lineCount = read.lines;
    layer.polylineCount = read.polylines;
    layers.push_back(std::move(layer));
  }
  layers_ = std::move(layers);
  place_ = std::move(reader.place);
  listing_ = std::move(listing);
  drawingPlace_ = DrawingPlace();
  placeScale_ = placeReach_ = 0;
  selected_ = -1;
  skippedPolylines_ = 0;
  return true;
}

bool CDxfImport::collect(const QString& path, int layerIndex, double scale, DxfLayer& layer,
                         int& tilted, QString* error) const {
  CDxfDrawingReader reader;
  reader.arcDeviation = kArcDeviationMm / scale;  // 1 mm in the drawing's units
  // The listing counted the layer's entities and noted where they are: only
  // they are read, and only their geometry is kept.
  const DxfLayer& listed = layers_[static_cast<size_t>(layerIndex)];
  reader.lines.reserve(static_cast<size_t>(std::max(0, listed.lineCount)));
  reader.polylines.reserve(static_cast<size_t>(std::max(0, listed.polylineCount)));
  const auto* spans = listing_ ? listing_->SpansOf(path, layerIndex) : nullptr;
  if (!reader.readEntities(path, listed.rawName, spans)) return Fail(error, reader.error);
  // Lines with an end beyond whole millimetres close no outline that could
  // be placed: they are counted and left out.
  size_t linesUnplaceable = 0;
  {
    const auto placeable = [scale](double v) { return std::abs(v * scale) < kWholeMmUpTo; };
    size_t kept = 0;
    for (size_t i = 0; i < reader.lines.size(); ++i) {
      const DxfLine& line = reader.lines[i];
      if (!placeable(line.x1) || !placeable(line.y1) || !placeable(line.x2) ||
          !placeable(line.y2)) {
        ++linesUnplaceable;
        continue;
      }
      if (kept != i) reader.lines[kept] = line;
      ++kept;
    }
    reader.lines.resize(kept);
  }
  const std::span<const DxfLine> lines = reader.lines;

  std::vector<DxfPolygon> polygons;
  // Room for the outlines the lines close, which are rarely more than half
  // as many as the lines (a grid's cells): it grows seldom, and what is
  // not filled is never touched.
  polygons.reserve(reader.polylines.size() + lines.size() / 2);
  size_t polylinesWithoutArea = 0;
  for (DxfPolygon& polygon : reader.polylines) {
    bool noArea = false;
    // Kept as read only where a corner lies far out (or is not a number).
    const bool coarse = !(Reach(polygon) * scale < kCoarseFromMm);
    DxfPolygon read;
    if (coarse) read = polygon;
    if (CDxfOutlines::Normalize(&polygon, &noArea)) {
      polygons.push_back(std::move(polygon));
    } else if (noArea) {
      ++polylinesWithoutArea;
    } else if (coarse && DistinctCorners(read) >= 3) {
      // Corners that differ, which a corner far out left its numbers too
      // coarse to tell apart: kept as read, for the import to name.
      polygons.push_back(std::move(read));
    }
  }
  reader.polylines.clear();
  size_t linesLeftOut = 0;
  size_t linesWithoutLength = 0;
  CDxfOutlines::JoinLines(lines, &polygons, kMeetMm / scale, &linesLeftOut, &linesWithoutLength);

  const auto count = [](size_t n) {
    return static_cast<int>(std::min<size_t>(n, std::numeric_limits<int>::max()));
  };
  layer.polygons = std::move(polygons);
  layer.linesLeftOut = count(linesLeftOut);
  layer.linesWithoutLength = count(linesWithoutLength);
  layer.linesUnplaceable = count(linesUnplaceable);
  layer.polylinesWithoutArea = count(polylinesWithoutArea);
  tilted = reader.tiltedPolylines;
  return true;
}

bool CDxfImport::readLayer(const QString& path, int layerIndex, double scale, QString* error) {
  if (layerIndex < 0 || layerIndex >= static_cast<int>(layers_.size()))
    return Fail(error, Tr("The drawing has no layer %1.").arg(layerIndex));
  if (!std::isfinite(scale) || scale <= 0)
    return Fail(error, Tr("The scale must be a number greater than 0."));
  DxfLayer read;
  int tilted = 0;
  if (!collect(path, layerIndex, scale, read, tilted, error)) return false;
  // Only one layer's outlines are kept at a time.
  for (DxfLayer& layer : layers_) {
    layer.polygons.clear();
    layer.polygons.shrink_to_fit();
    layer.linesLeftOut = 0;
    layer.linesWithoutLength = 0;
    layer.linesUnplaceable = 0;
    layer.polylinesWithoutArea = 0;
  }
  DxfLayer& layer = layers_[static_cast<size_t>(layerIndex)];
  layer.polygons = std::move(read.polygons);
  layer.linesLeftOut = read.linesLeftOut;
  layer.linesWithoutLength = read.linesWithoutLength;
  layer.linesUnplaceable = read.linesUnplaceable;
  layer.polylinesWithoutArea = read.polylinesWithoutArea;
  selected_ = layerIndex;
  scale_ = scale;
  skippedPolylines_ = tilted;
  return true;
}

const CDxfImport::DrawingPlace& CDxfImport::drawingPlace(double scale, double reachMm) {
  if (!listing_ || !(scale > 0) || !std::isfinite(scale)) {
    static const DrawingPlace none;
    return none;
  }
  if (scale == placeScale_ && reachMm == placeReach_) return drawingPlace_;
  using Extent = CDxfDrawingPlace::Extent;
  const auto inMm = [scale](Extent e) {
    if (!e.empty) {
      e.minX *= scale;
      e.minY *= scale;
      e.maxX *= scale;
      e.maxY *= scale;
    }
    return e;
  };
  const size_t count = layers_.size();
  DrawingPlace out;
  out.layers.resize(count);
  // The lines and polylines of every layer, as listed.
  bool within = true;
  for (size_t i = 0; i < count; ++i) {
    const Extent e = inMm(place_.whole(i));
    out.layers[i].outlines = out.layers[i].own = e;
    within = within && (e.empty || (e.minX >= -reachMm && e.maxX <= reachMm && e.minY >= -reachMm &&
                                    e.maxY <= reachMm));
  }
  const double span = 2 * reachMm - 2000;
  if (!within) {
    // The outlines of each layer, one layer at a time.
    std::vector<Extent> boxes;
    for (size_t i = 0; i < count; ++i) {
      LayerPlace& place = out.layers[i];
      place = LayerPlace();
      if (layers_[i].lineCount == 0 && layers_[i].polylineCount == 0) continue;
      DxfLayer read;
      const DxfLayer* layer = &read;
      if (static_cast<int>(i) == selected_ && scale == scale_) {
        layer = &layers_[i];
      } else {
        int tilted = 0;
        if (!collect(listing_->path, static_cast<int>(i), scale, read, tilted, nullptr)) continue;
      }
      boxes.clear();
      for (const DxfPolygon& polygon : layer->polygons) {
        if (polygon.vertexCount() < 3) continue;
        Extent box{polygon.x(0), polygon.y(0), polygon.x(0), polygon.y(0), false};
        for (int k = 1; k < polygon.vertexCount(); ++k)
          box = CDxfDrawingPlace::Union(
              box, Extent{polygon.x(k), polygon.y(k), polygon.x(k), polygon.y(k), false});
        box = inMm(box);
        if (!std::isfinite(box.minX) || !std::isfinite(box.minY) || !std::isfinite(box.maxX) ||
            !std::isfinite(box.maxY))
          continue;
        place.outlines = CDxfDrawingPlace::Union(place.outlines, box);
        boxes.push_back(box);
      }
      place.own = CDxfDrawingPlace::Kept(boxes, span);
    }
  }
  std::vector<Extent> own(count);
  for (size_t i = 0; i < count; ++i) own[i] = out.layers[i].own;
  const std::vector<size_t> groups = CDxfDrawingPlace::Groups(own, span);
  for (size_t i = 0; i < count; ++i) {
    const size_t g = groups[i];
    out.layers[i].group = g;
    if (g == CDxfDrawingPlace::kNone) continue;
    if (g >= out.groups.size()) out.groups.resize(g + 1);
    out.groups[g] = CDxfDrawingPlace::Union(out.groups[g], own[i]);
  }
  drawingPlace_ = std::move(out);
  placeScale_ = scale;
  placeReach_ = reachMm;
  return drawingPlace_;
}

CDxfDrawingPlace::Place CDxfImport::layerPlace(int layerIndex, double scale, double reachMm) {
  const DrawingPlace& places = drawingPlace(scale, reachMm);
  if (layerIndex < 0 || static_cast<size_t>(layerIndex) >= places.layers.size()) return {};
  const LayerPlace& layer = places.layers[static_cast<size_t>(layerIndex)];
  CDxfDrawingPlace::Place place;
  place.own = place.group = layer.own;
  if (layer.group != CDxfDrawingPlace::kNone) place.group = places.groups[layer.group];
  return place;
}

int CDxfImport::import(CDxfImportPrompt& prompt) {
  const QString path = prompt.chooseFile();
  if (path.isEmpty()) return 2;
  QString error;
  if (!readLayers(path, &error)) {
    prompt.showError(error);
    return 2;
  }
  int layerIndex = -1;
  double scale = 1;
  if (!prompt.chooseLayer(*this, &layerIndex, &scale)) return 2;
  // No layer chosen (a drawing without layers has none to offer): done,
  // with no selected layer, and the caller imports nothing.
  if (layerIndex < 0) return 1;
  if (!readLayer(path, layerIndex, scale, &error)) {
    prompt.showError(error);
    return 2;
  }
  return 1;
}
