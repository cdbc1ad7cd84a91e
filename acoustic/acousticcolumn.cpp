/*
 * Gives a column's closed outline its perimeter and its shoelace area, and spreads perimeter ×
 * height over the material entries by their percent. It also reads and writes the column in the
 * data version passed in. Storing always uses the newer layout: a 16-bit point count, x and y
 * doubles, then the material chain. Loading also reads the layout used before version 8.
 */
#include "acoustic/acousticcolumn.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "acoustic/acousticrecord.h"

QUANTORA_IMPLEMENT_SERIAL(CAcousticColumn)

double CAcousticColumn::getPointsDifference(CAcousticPoint a, CAcousticPoint b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

double CAcousticColumn::countPerimeter() const {
  if (outline.empty()) throw std::invalid_argument("column without outline");
  double sum = 0.0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // The modulo wraps the last point back to the first, so the closing side is counted; a single
    // point gives a perimeter of 0.
    sum += getPointsDifference(outline[i], outline[(i + 1) % outline.size()]);
  }
  return sum;
}

double CAcousticColumn::getSurface() const {
  if (outline.empty()) throw std::invalid_argument("column without outline");
  double twice = 0.0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const CAcousticPoint& a = outline[i];
    const CAcousticPoint& b = outline[(i + 1) % outline.size()];
    // Shoelace sum, for example on the rectangle (0,0),(10,0),(10,20),(0,20): the terms are 0,
    // 200, 200 and 0, so twice the area is 400 and the area is 200; fabs makes the clockwise order
    // give the same 200.
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice / 2.0);
}

void CAcousticColumn::UpdateData(double height) {
  const double gross = countPerimeter() * height;
  // With a perimeter of 4000 mm and a height of 2500 mm, gross is 10,000,000 mm², and an entry of
  // 30 percent gets 3,000,000 mm².
  for (CMaterialInfo& e : materials) e.surface = e.percent * gross / 100.0;
}

int CAcousticColumn::getIcon() const {
  if (materials.empty()) return IconNoMaterial;
  return materials.size() > 1 ? IconTreated : IconBasicOnly;
}

void CAcousticColumn::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    // The count is a WORD; a larger outline is cut rather than written with
    // a count that no longer matches the points that follow.
    const std::size_t p = std::min<std::size_t>(outline.size(), 0xFFFF);
    ar.WriteWord(static_cast<uint16_t>(p));
    for (std::size_t i = 0; i < p; ++i) ar << outline[i].x << outline[i].y;
    acousticrecord::writeChain(ar, materials);
    return;
  }
  outline.clear();
  if (version >= 8) {
    const uint16_t p = ar.ReadWord();
    // Each point takes two 8-byte doubles, so a count that could not fit in the bytes left is
    // refused before reserve allocates for it.
    if (static_cast<qint64>(p) > ar.BytesLeft() / 16) {
      throw CArchiveException(
          CArchiveException::BadCount,
          QT_TRANSLATE_NOOP("CArchiveException", "column outline exceeds the acoustic data left"));
    }
    outline.reserve(p);
    for (uint16_t i = 0; i < p; ++i) {
      CAcousticPoint pt;
      pt.x = acousticrecord::readFinite(ar, acousticrecord::pointDamage());
      pt.y = acousticrecord::readFinite(ar, acousticrecord::pointDamage());
      outline.push_back(pt);
    }
  } else {
    // Older files kept the outline as an array of 24-byte point images whose
    // first 8 bytes carried no coordinate.
    const uint32_t p = ar.ReadCount(24);
    outline.reserve(p);
    for (uint32_t i = 0; i < p; ++i) {
      ar.ReadBytes(8);
      CAcousticPoint pt;
      pt.x = acousticrecord::readFinite(ar, acousticrecord::pointDamage());
      pt.y = acousticrecord::readFinite(ar, acousticrecord::pointDamage());
      outline.push_back(pt);
    }
  }
  // Both layouts end with the material chain, read in the same data version as the points.
  materials = acousticrecord::readChain(ar, version);
}
