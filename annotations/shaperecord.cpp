/*
 * Converts between a live shape and the record that files store. The constructor copies a shape's
 * fields, MakeShape builds a shape from them, and Write and Read stream them in one fixed order.
 * Read checks each field before accepting it and raises CArchiveException at the first bad one.
 */
#include "annotations/shaperecord.h"

#include <cmath>

#include "annotations/paintbase.h"
#include "annotations/painttext.h"
#include "platform/archive.h"

namespace {

[[noreturn]] void Damaged(CArchiveException::Kind kind, const char* reason) {
  throw CArchiveException(kind, reason);
}

}  // namespace

CShapeRecord::CShapeRecord(const CPaintBase& shape)
    : color(shape.GetColor()),
      kind(shape.GetKind()),
      penWidth(shape.GetPenWidth()),
      points(shape.Points()) {
  // Only texts carry text; for other kinds the record's text stays empty.
  if (shape.IsKind(CPaintBase::kText)) text = static_cast<const CPaintText&>(shape).GetText();
}

std::unique_ptr<CPaintBase> CShapeRecord::MakeShape() const {
  std::unique_ptr<CPaintBase> shape = CPaintBase::Create(kind);
  // When Create gives no shape for the kind, neither does MakeShape.
  if (!shape) return nullptr;
  shape->SetColor(color);
  shape->SetPenWidth(penWidth);
  shape->Points() = points;
  if (kind == CPaintBase::kText) static_cast<CPaintText&>(*shape).SetText(text);
  // The bounds are recomputed once the points are in place.
  shape->RecalcBounds();
  return shape;
}

void CShapeRecord::Write(CArchive& ar) const {
  ar.WriteDWord(color);
  ar.WriteString(text);
  ar.WriteInt(kind);
  ar.WriteInt(penWidth);
  // The point count comes first, then for each point x, y and the flag's low byte, kPointBytes in
  // all, which Read relies on.
  ar.WriteDWord(static_cast<uint32_t>(points.size()));
  for (const CDPoint& p : points) {
    ar.WriteFloat(p.x);
    ar.WriteFloat(p.y);
    ar.WriteByte(static_cast<uint8_t>(p.flag & 0xFF));
  }
}

void CShapeRecord::Read(CArchive& ar) {
  // Read fills a local record and assigns it only at the end, so a throw leaves this record
  // unchanged.
  CShapeRecord r;
  r.color = ar.ReadDWord();
  r.text = ar.ReadString();
  r.kind = ar.ReadInt();
  if (r.kind < CPaintBase::kLine || r.kind > CPaintBase::kPolygon)
    Damaged(CArchiveException::BadValue,
            QT_TRANSLATE_NOOP("CArchiveException", "damaged shape: unknown kind"));
  r.penWidth = ar.ReadInt();
  if (r.penWidth != 1 && r.penWidth != 4 && r.penWidth != 7)
    Damaged(
        CArchiveException::BadValue,
        QT_TRANSLATE_NOOP("CArchiveException", "damaged shape: pen width other than 1, 4 or 7"));
  const uint32_t count = ar.ReadDWord();
  // The count is bounded before reserving: with 90 bytes left at most 10 points can follow. The
  // division is done in 64 bits.
  if (count > static_cast<uint64_t>(ar.BytesLeft()) / kPointBytes)
    Damaged(
        CArchiveException::BadCount,
        QT_TRANSLATE_NOOP("CArchiveException", "damaged shape: more points than the bytes left"));
  const bool fits = r.kind == CPaintBase::kPolygon ? count >= 1
                    : r.kind == CPaintBase::kText  ? count == 1
                                                   : count == 2;
  if (!fits)
    Damaged(CArchiveException::BadValue,
            QT_TRANSLATE_NOOP("CArchiveException",
                              "damaged shape: a point count the kind cannot have"));
  r.points.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    const float x = ar.ReadFloat();
    const float y = ar.ReadFloat();
    const int flag = ar.ReadByte();
    if (!std::isfinite(x) || !std::isfinite(y))
      Damaged(CArchiveException::BadValue,
              QT_TRANSLATE_NOOP("CArchiveException",
                                "damaged shape: a coordinate that is not a number"));
    r.points.emplace_back(x, y, flag);
  }
  // Text read for a non-text kind is discarded.
  if (r.kind != CPaintBase::kText) r.text.clear();
  *this = std::move(r);
}
