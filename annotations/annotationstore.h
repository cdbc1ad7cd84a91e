#pragma once
// How the document reaches annotations: the manager factory of the project
// spaces and the hooks beside it, which keep the shapes of every space in
// the project file's extension block.
//
// Value layout: the space count (4 bytes), then per space in list order its
// shape count (4 bytes) and its shapes oldest first, each a CShapeRecord.

#include <QByteArray>

class CProjectSpace;
class CQuantoraDoc;

// Installs the factory and the hooks; call once at start-up (tests: before
// making documents).
void InstallAnnotationHooks();
// Removes them again (tests).
void RemoveAnnotationHooks();

// Empty when no space has a shape.
QByteArray StoreAnnotations(CQuantoraDoc& document);
// A space count other than the document's, a damaged shape or bytes left
// over raise CArchiveException.
void LoadAnnotations(CQuantoraDoc& document, const QByteArray& bytes);
// Moves every shape of `space` by (dx, dy), each point alike.
void MoveAnnotations(CProjectSpace& space, double dx, double dy);
