/*
 * Forwards the picker's calls to the paint manager of the document's active space and to the
 * static handlers of CAnnotationTools, converting each CFPoint to a CDPoint. Every call looks the
 * manager up again. Without one, it does nothing or returns false. The current tool is static
 * state of CPaintManager, so the tool calls work without a manager. InstallAnnotationPainter hooks
 * each space's annotations into drawing.
 */
#include "annotations/annotationpicker.h"

#include "annotations/annotationtools.h"
#include "annotations/paintmanager.h"
#include "document/quantoradoc.h"
#include "view/drawingrenderer.h"

CPaintManager* CAnnotationPicker::Manager() {
  // The document is expected to have an active space. Its paint manager may still be null, which
  // every caller checks.
  return m_document.GetActiveSpace()->GetPaintManager();
}

bool CAnnotationPicker::HasSelection() {
  CPaintManager* manager = Manager();
  return manager && manager->HasSelection();
}

// The tool is global to CPaintManager and does not depend on the active space.
int CAnnotationPicker::GetCurrentTool() { return CPaintManager::GetCurrentTool(); }

void CAnnotationPicker::ToggleTool(int kind) { CPaintManager::ToggleTool(kind); }

void CAnnotationPicker::SelectNearest(const CFPoint& point) {
  if (CPaintManager* manager = Manager())
    CAnnotationTools::DoubleClick(*manager, m_view, CDPoint(point));
}

// Deselecting goes through the left-button-down handler, which takes no point.
void CAnnotationPicker::Deselect() {
  if (CPaintManager* manager = Manager()) CAnnotationTools::LeftButtonDown(*manager, m_view);
}

bool CAnnotationPicker::LeftUp(const CFPoint& point) {
  CPaintManager* manager = Manager();
  return manager && CAnnotationTools::LeftButtonUp(*manager, m_view, CDPoint(point));
}

bool CAnnotationPicker::Move(const CFPoint& point) {
  CPaintManager* manager = Manager();
  return manager && CAnnotationTools::MouseMove(*manager, m_view, CDPoint(point));
}

void CAnnotationPicker::RightUp(const CFPoint& point) {
  if (CPaintManager* manager = Manager())
    CAnnotationTools::RightButtonUp(*manager, m_view, CDPoint(point));
}

// With a manager, the manager decides. Without one, an armed tool is reset and true is returned;
// false means no tool was armed.
bool CAnnotationPicker::CancelTool() {
  if (CPaintManager* manager = Manager()) return manager->CancelTool(m_view);
  if (CPaintManager::GetCurrentTool() == CPaintManager::kToolNone) return false;
  CPaintManager::ResetTool();
  return true;
}

void CAnnotationPicker::Copy() {
  if (CPaintManager* manager = Manager()) CAnnotationTools::Copy(*manager, m_view);
}

// Whether a paste is possible does not depend on a manager. Paste itself needs one.
bool CAnnotationPicker::CanPaste() { return CAnnotationTools::CanPaste(); }

void CAnnotationPicker::Paste() {
  if (CPaintManager* manager = Manager()) CAnnotationTools::Paste(*manager, m_view);
}

void InstallAnnotationPainter() {
  // Spaces without a paint manager draw no annotations.
  CDrawingRenderer::SetAnnotationPainter(
      [](CProjectSpace& space, CDrawContext& dc, const CTransfer& transfer) {
        if (CPaintManager* manager = space.GetPaintManager()) manager->DrawAll(dc, transfer);
      });
}
