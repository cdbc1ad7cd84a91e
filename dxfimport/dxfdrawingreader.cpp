#include "dxfimport/dxfdrawingreader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <span>

#include "dxfimport/dxfgroupreader.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("CDxfImport", text); }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Whether an extrusion direction leaves the plan's plane: its z axis must be
// the plan's, up or down.
bool Tilted(const double (&extrusion)[3]) {
  const double length = std::sqrt(extrusion[0] * extrusion[0] + extrusion[1] * extrusion[1] +
                                  extrusion[2] * extrusion[2]);
  return length == 0 || std::abs(extrusion[0]) > 1e-9 * length ||
         std::abs(extrusion[1]) > 1e-9 * length;
}

}  // namespace

bool CDxfDrawingReader::SameLayerName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool CDxfDrawingReader::readLayers(const QString& path) {
  collecting_ = false;
  return run(path);
}

bool CDxfDrawingReader::readEntities(const QString& path, std::string_view layer,
                                     const std::vector<Span>* spans) {
  collecting_ = true;
  wantedLayer_ = std::string(layer);
  return spans ? runSpans(path, *spans) : run(path);
}

bool CDxfDrawingReader::runSpans(const QString& path, const std::vector<Span>& spans) {
  CDxfGroupReader reader;
  if (!reader.open(path)) {
    error = reader.error();
    return false;
  }
  section_ = Section::Entities;
  for (const Span& span : spans) {
    if (!reader.seek(span.offset, span.line)) {
      error = reader.error();
      return false;
    }
    for (;;) {
      const CDxfGroupReader::Result result = reader.next();
      if (result != CDxfGroupReader::Result::Pair) {
        // The listing read these entities whole: the file changed since.
        error = reader.error().isEmpty()
                    ? Tr("The drawing %1 ends unexpectedly at line %2: it is incomplete.")
                          .arg(QFileInfo(path).fileName())
                          .arg(reader.line())
                    : reader.error();
        return false;
      }
      if (reader.pairOffset() >= span.end) break;
      pairOffset_ = reader.pairOffset();
      if (!onPair(reader)) {
        error = reader.error();
        return false;
      }
    }
    finishEntity();
  }
  return true;
}

void CDxfDrawingReader::recordSpan(size_t layer, qint64 end) {
  std::vector<Span>& spans = layers[layer].spans;
  if (!spans.empty() && spans.back().end == entityOffset_)
    spans.back().end = end;
  else
    spans.push_back(Span{entityOffset_, end, entityLine_});
}

size_t CDxfDrawingReader::layerIndex(std::string_view name) {
  // Entities of one layer mostly come together.
  if (lastLayer_ < layers.size() && SameLayerName(layers[lastLayer_].name, name)) return lastLayer_;
  key_.assign(name);
  for (char& c : key_) c = Lower(c);
  const auto [it, added] = layerKeys_.try_emplace(key_, layers.size());
  if (added) {
    layers.emplace_back();
    layers.back().name = std::string(name);
  }
  lastLayer_ = it->second;
  return it->second;
}

bool CDxfDrawingReader::run(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  CDxfGroupReader reader;
  if (!reader.open(path)) {
    error = reader.error();
    return false;
  }
  bool started = false;
  for (;;) {
    const CDxfGroupReader::Result result = reader.next();
    if (result == CDxfGroupReader::Result::End) {
      if (!started) {
        error = Tr("The drawing %1 is empty.").arg(name);
        return false;
      }
      // Some writers leave out the closing EOF; a file cut off inside a
      // section before the entities are whole is incomplete, though, and is
      // refused.
      if (!endsWhole()) {
        error = Tr("The drawing %1 ends unexpectedly at line %2: it is incomplete.")
                    .arg(name)
                    .arg(reader.line());
        return false;
      }
      break;
    }
    if (result == CDxfGroupReader::Result::Error) {
      // Cut off in the middle of a pair after the entities: all the
      // geometry has been read.
      if (started && reader.cutOff() && entitiesRead_ && section_ != Section::Entities) {
        // The entity cut off is taken as far as it goes, which only a
        // pass over the whole file repeats.
        spansUsable = false;
        finishEntity();
        break;
      }
      error = started ? reader.error() : Tr("%1 is not a DXF drawing.").arg(name);
      return false;
    }
    pairOffset_ = reader.pairOffset();
    if (!started) {
      // A drawing opens with its first section; only comments may come before.
      if (reader.code() == 999) continue;
      if (reader.code() != 0 || reader.trimmedValue() != "SECTION") {
        error = Tr("%1 is not a DXF drawing.").arg(name);
        return false;
      }
      started = true;
    }
    if (reader.code() == 0 && reader.trimmedValue() == "EOF") {
      finishEntity();
      section_ = Section::None;
      break;
    }
    if (!onPair(reader)) {
      error = reader.error();
      return false;
    }
  }
  return true;
}

bool CDxfDrawingReader::endsWhole() const {
  return section_ == Section::None || (entitiesRead_ && section_ != Section::Entities);
}

bool CDxfDrawingReader::onPair(CDxfGroupReader& reader) {
  const int code = reader.code();
  if (code == 0) {
    const std::string_view type = reader.trimmedValue();
    finishEntity();
    if (type == "SECTION") {
      // A section that is not closed before the next one ends there.
      if (section_ == Section::Entities) entitiesRead_ = true;
      section_ = Section::Other;
      sectionNamePending_ = true;
      inLayerTable_ = inLayerRecord_ = false;
      return true;
    }
    if (type == "ENDSEC") {
      if (section_ == Section::Entities) entitiesRead_ = true;
      section_ = Section::None;
      inLayerTable_ = inLayerRecord_ = false;
      return true;
    }
    sectionNamePending_ = false;
    if (section_ == Section::Tables) {
      inLayerRecord_ = false;
      if (type == "TABLE") {
        tableNamePending_ = true;
      } else if (type == "ENDTAB") {
        inLayerTable_ = false;
      } else if (inLayerTable_ && type == "LAYER") {
        inLayerRecord_ = true;
        layerNamed_ = false;
      }
    } else if (section_ == Section::Entities) {
      entityOffset_ = reader.pairOffset();
      entityLine_ = reader.line();
      startEntity(type);
    }
    return true;
  }

  if (sectionNamePending_) {
    if (code != 2) return true;
    sectionNamePending_ = false;
    const std::string_view name = reader.trimmedValue();
    section_ = name == "HEADER"     ? Section::Header
               : name == "TABLES"   ? Section::Tables
               : name == "BLOCKS"   ? Section::Blocks
               : name == "ENTITIES" ? Section::Entities
                                    : Section::Other;
    return true;
  }

  switch (section_) {
    case Section::Header:
      if (code == 9) {
        headerVariable_ = std::string(reader.trimmedValue());
      } else if (headerVariable_ == "$ACADVER" && code == 1) {
        text.setVersion(reader.trimmedValue());
      } else if (headerVariable_ == "$DWGCODEPAGE" && code == 3) {
        text.setCodePage(reader.trimmedValue());
      }
      return true;
    case Section::Tables:
      if (tableNamePending_ && code == 2) {
        tableNamePending_ = false;
        inLayerTable_ = reader.trimmedValue() == "LAYER";
      } else if (inLayerRecord_ && code == 2 && !layerNamed_) {
        layerNamed_ = true;
        const std::string_view name = reader.trimmedValue();
        if (!name.empty()) layerIndex(name);
      }
      return true;
    case Section::Entities:
      return entityPair(reader);
    default:
      return true;
  }
}

void CDxfDrawingReader::startEntity(std::string_view type) {
  inEntity_ = true;
  kind_ = type == "LINE" ? Kind::Line : type == "LWPOLYLINE" ? Kind::LwPolyline : Kind::Other;
  layer_.clear();
  hasLayer_ = false;
  paperSpace_ = false;
  embedded_ = false;
  wanted_ = Wanted::Unknown;
  coordsSeen_ = 0;
  damaged_ = false;
  vertices_.clear();
  extrusion_[0] = extrusion_[1] = 0;
  extrusion_[2] = 1;
}

bool CDxfDrawingReader::entityPair(CDxfGroupReader& reader) {
  if (!inEntity_ || embedded_) return true;
  const int code = reader.code();
  if (code == 8) {
    layer_.assign(reader.trimmedValue());
    hasLayer_ = true;
    if (collecting_) wanted_ = SameLayerName(layer_, wantedLayer_) ? Wanted::Yes : Wanted::No;
    return true;
  }
  if (code == 67) {
    const auto space = reader.integer();
    if (!space) {
      reader.failNotANumber();
      return false;
    }
    paperSpace_ = *space == 1;
    return true;
  }
  // Only lines and polylines are read: every layer's while listing (for
  // where the drawing lies), the chosen layer's alone after.
  if (kind_ == Kind::Other) return true;
  if (wanted_ == Wanted::No) return true;
  if (code == 101) {
    // An embedded object: its groups are not the entity's own.
    embedded_ = true;
    return true;
  }
  if (!coordinate(reader, code)) {
    // A damaged number refuses the layer that holds it when it is read,
    // not the listing: the entity only gives the drawing no place.
    if (!collecting_) {
      damaged_ = true;
      return true;
    }
    reader.failNotANumber();
    return false;
  }
  return true;
}

bool CDxfDrawingReader::coordinate(CDxfGroupReader& reader, int code) {
  int slot = -1;
  if (kind_ == Kind::Line) {
    slot = code == 10 ? 0 : code == 20 ? 1 : code == 11 ? 2 : code == 21 ? 3 : -1;
  } else if (code == 10 || code == 20 || code == 42 ||
             (code >= 210 && code <= 230 && code % 10 == 0)) {
    slot = code;
  }
  if (slot < 0) return true;  // any other group is skipped with its value
  const auto value = reader.number();
  if (!value) return false;
  if (kind_ == Kind::Line) {
    coords_[slot] = *value;
    coordsSeen_ |= 1u << slot;
    return true;
  }
  switch (code) {
    case 10:
      vertices_.push_back(DxfVertex{*value, 0, 0});
      break;
    case 20:
      if (!vertices_.empty()) vertices_.back().y = *value;
      break;
    case 42:
      if (!vertices_.empty()) vertices_.back().bulge = *value;
      break;
    default:
      extrusion_[(code - 210) / 10] = *value;
      break;
  }
  return true;
}

void CDxfDrawingReader::finishEntity() {
  if (!inEntity_) return;
  inEntity_ = false;
  if (kind_ == Kind::Other && collecting_) return;
  // An entity without a layer group is on layer "0".
  const std::string_view layerName = hasLayer_ ? std::string_view(layer_) : "0";
  if (paperSpace_) {
    // A layer that only paper space uses (a viewport's) is listed, with no
    // model-space geometry to import.
    if (!collecting_) layerIndex(layerName);
    return;
  }
  if (!collecting_) {
    const size_t index = layerIndex(layerName);
    Layer& layer = layers[index];
    if (kind_ == Kind::Line) ++layer.lines;
    if (kind_ == Kind::LwPolyline) ++layer.polylines;
    if (kind_ != Kind::Other) recordSpan(index, pairOffset_);
    notePlace(index);
    return;
  }
  if (!SameLayerName(layerName, wantedLayer_)) return;
  if (kind_ == Kind::Line) {
    if (coordsSeen_ == 0xF)
      lines.push_back(DxfLine{coords_[0], coords_[1], coords_[2], coords_[3]});
    return;
  }
  // The vertices are in the entity's own coordinate system; a downward z
  // axis mirrors x.
  if (Tilted(extrusion_)) {
    ++tiltedPolylines;
    return;
  }
  polylines.push_back(CDxfOutlines::PolylineOutline(vertices_, extrusion_[2] < 0, arcDeviation));
}

void CDxfDrawingReader::notePlace(size_t layer) {
  if (damaged_) return;
  if (kind_ == Kind::Line) {
    if (coordsSeen_ == 0xF)
      place.add(layer, std::min(coords_[0], coords_[2]), std::min(coords_[1], coords_[3]),
                std::max(coords_[0], coords_[2]), std::max(coords_[1], coords_[3]));
    return;
  }
  if (kind_ != Kind::LwPolyline || vertices_.empty() || Tilted(extrusion_)) return;
  // A downward z axis mirrors x, as the outline's corners are mirrored.
  const double sign = extrusion_[2] < 0 ? -1.0 : 1.0;
  double minX = sign * vertices_[0].x, maxX = minX;
  double minY = vertices_[0].y, maxY = minY;
  for (size_t i = 0; i < vertices_.size(); ++i) {
    const DxfVertex& v = vertices_[i];
    minX = std::min(minX, sign * v.x);
    maxX = std::max(maxX, sign * v.x);
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
    if (v.bulge == 0 || !std::isfinite(v.bulge)) continue;
    // An arc to the next vertex (the first after the last: the outline is
    // closed) bows out of the box of its ends: by no more than its height
    // over the chord up to a half circle, by no more than its radius beyond.
    const DxfVertex& w = vertices_[(i + 1) % vertices_.size()];
    const double chord = std::hypot(w.x - v.x, w.y - v.y);
    const double b = std::abs(v.bulge);
    const double out = b <= 1 ? b * chord / 2 : chord * (1 + b * b) / (4 * b);
    minX = std::min(minX, std::min(sign * v.x, sign * w.x) - out);
    maxX = std::max(maxX, std::max(sign * v.x, sign * w.x) + out);
    minY = std::min(minY, std::min(v.y, w.y) - out);
    maxY = std::max(maxY, std::max(v.y, w.y) + out);
  }
  place.add(layer, minX, minY, maxX, maxY);
}
