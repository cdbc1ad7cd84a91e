/*
 * Connects project spaces to annotation managers and serializes their shapes.
 * InstallAnnotationHooks registers the manager factory and the store, load and move hooks with
 * CProjectSpace. StoreAnnotations walks the spaces in list order, writing counts and
 * CShapeRecords. LoadAnnotations reads the same layout back into each space's manager, and
 * MoveAnnotations shifts the shapes of one space.
 */
#include "annotations/annotationstore.h"

#include "annotations/paintmanager.h"
#include "annotations/shaperecord.h"
#include "document/quantoradoc.h"
#include "platform/archive.h"

namespace {

// Colour, an empty 8-bit text, kind, pen width and point count.
constexpr qsizetype kSmallestShape = 17;

void DeleteManager(CPaintManager* manager) { delete manager; }

CProjectSpace::PaintManagerPtr MakeManager(CQuantoraDoc* document) {
  // The pointer carries DeleteManager as its deleter, so the space releases the manager through a
  // plain function pointer.
  return CProjectSpace::PaintManagerPtr(new CPaintManager(document), &DeleteManager);
}

}  // namespace

void InstallAnnotationHooks() {
  CProjectSpace::SetPaintManagerFactory(&MakeManager);
  CProjectSpace::AnnotationHooks hooks;
  hooks.managersMade = &CPaintManager::ResetTool;
  hooks.store = &StoreAnnotations;
  hooks.load = &LoadAnnotations;
  hooks.move = &MoveAnnotations;
  CProjectSpace::SetAnnotationHooks(hooks);
}

void RemoveAnnotationHooks() {
  CProjectSpace::SetPaintManagerFactory(nullptr);
  CProjectSpace::SetAnnotationHooks(CProjectSpace::AnnotationHooks());
}

QByteArray StoreAnnotations(CQuantoraDoc& document) {
  bool any = false;
  for (auto& space : document.GetSpaces()) {
    CPaintManager* manager = space->GetPaintManager();
    if (manager && !manager->GetShapes().empty()) any = true;
  }
  // A project without any shape stores nothing at all rather than a block of zero counts.
  if (!any) return QByteArray();
  QByteArray bytes;
  CArchive ar(&bytes);
  ar.WriteDWord(static_cast<uint32_t>(document.GetSpaces().GetCount()));
  for (auto& space : document.GetSpaces()) {
    CPaintManager* manager = space->GetPaintManager();
    // A space without a manager still writes a count of 0, so the reader stays in step with the
    // space list.
    if (!manager) {
      ar.WriteDWord(0);
      continue;
    }
    ar.WriteDWord(static_cast<uint32_t>(manager->GetShapes().size()));
    for (const auto& shape : manager->GetShapes()) CShapeRecord(*shape).Write(ar);
  }
  return bytes;
}

void LoadAnnotations(CQuantoraDoc& document, const QByteArray& bytes) {
  CArchive ar(bytes);
  const uint32_t spaces = ar.ReadDWord();
  if (spaces != document.GetSpaces().GetCount()) {
    throw CArchiveException(
        CArchiveException::BadValue,
        QT_TRANSLATE_NOOP("CArchiveException",
                          "damaged annotations: the space count differs from the project's"));
  }
  for (auto& space : document.GetSpaces()) {
    const uint32_t count = ar.ReadDWord();
    // Each shape takes at least kSmallestShape bytes, so with 170 bytes left any count above 10 is
    // rejected before a single record is read.
    if (count > static_cast<uint64_t>(ar.BytesLeft()) / kSmallestShape) {
      throw CArchiveException(
          CArchiveException::BadCount,
          QT_TRANSLATE_NOOP("CArchiveException",
                            "damaged annotations: more shapes than the bytes left"));
    }
    CPaintManager* manager = space->GetPaintManager();
    for (uint32_t i = 0; i < count; ++i) {
      CShapeRecord record;
      record.Read(ar);
      // Records are read even when the space has no manager, so the bytes of the spaces after it
      // stay aligned.
      if (manager) manager->AddShape(record.MakeShape());
    }
  }
  if (!ar.AtEnd()) {
    throw CArchiveException(
        CArchiveException::BadValue,
        QT_TRANSLATE_NOOP("CArchiveException", "damaged annotations: bytes after the last shape"));
  }
}

void MoveAnnotations(CProjectSpace& space, double dx, double dy) {
  CPaintManager* manager = space.GetPaintManager();
  if (!manager) return;
  for (const auto& shape : manager->GetShapes()) {
    for (CDPoint& p : shape->Points()) {
      // The sum is taken in double and stored through a float cast, so each moved coordinate is
      // rounded to 4-byte float precision.
      p.x = static_cast<float>(p.x + dx);
      p.y = static_cast<float>(p.y + dy);
    }
    // The bounds derive from the points and would otherwise still describe the old position.
    shape->RecalcBounds();
  }
}
