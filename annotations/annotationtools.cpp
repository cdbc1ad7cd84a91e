/*
 * Maps the Paint menu and the shape context menu to the current tool and to the active space's
 * CPaintManager. Paint commands look up their shape kind in one static table and toggle that tool.
 * Context commands act on the manager's selected shape through the view. The mouse helpers report
 * whether the annotation side took an event, so the view can skip its own handling; the current
 * tool is program-wide state read through static CPaintManager calls.
 */
#include "annotations/annotationtools.h"

#include <QCoreApplication>

#include "annotations/paintbase.h"
#include "annotations/paintmanager.h"
#include "annotations/paintview.h"
#include "platform/commandids.h"

const std::vector<CAnnotationTools::Command>& CAnnotationTools::PaintMenu() {
  // Built once on first use; the gallery entry carries kind 0, so it arms no tool.
  static const std::vector<Command> menu = {
      {CommandId::PaintLine, QStringLiteral("Line"), CPaintBase::kLine},
      {CommandId::PaintRect, QStringLiteral("Rectangle"), CPaintBase::kRect},
      {CommandId::PaintRoundRect, QStringLiteral("Round Rectangle"), CPaintBase::kRoundRect},
      {CommandId::PaintCircle, QStringLiteral("Circle"), CPaintBase::kCircle},
      {CommandId::PaintArrow, QStringLiteral("Arrow"), CPaintBase::kArrow},
      {CommandId::PaintDoubleArrow, QStringLiteral("Double Arrow"), CPaintBase::kDoubleArrow},
      {CommandId::PaintText, QStringLiteral("Text"), CPaintBase::kText},
      {CommandId::PaintPolygon, QStringLiteral("Polygon"), CPaintBase::kPolygon},
      {CommandId::PaintGallery, QStringLiteral("Gallery ..."), 0},
  };
  return menu;
}

int CAnnotationTools::KindOfCommand(int id) {
  for (const Command& c : PaintMenu())
    if (c.id == id) return c.kind;
  // Returns 0 both for the gallery and for an id outside the menu.
  return 0;
}

bool CAnnotationTools::RunPaintCommand(int id) {
  const int kind = KindOfCommand(id);
  // The gallery and unknown ids are left to the caller.
  if (kind == 0) return false;
  CPaintManager::ToggleTool(kind);
  return true;
}

bool CAnnotationTools::IsPaintCommandChecked(int id) {
  const int kind = KindOfCommand(id);
  // The kind check keeps the gallery and unknown ids unchecked whatever tool is current.
  return kind != 0 && CPaintManager::GetCurrentTool() == kind;
}

bool CAnnotationTools::IsPaintCommandEnabled(int id) {
  // The gallery has kind 0, so it needs its own test to stay enabled.
  return id == CommandId::PaintGallery || KindOfCommand(id) != 0;
}

std::vector<CAnnotationTools::MenuItem> CAnnotationTools::ContextMenu(
    const CPaintManager& manager) {
  // The three weight items have no text; their weight field of 1 to 3 picks the line drawn for
  // them. Move point is enabled only for a selected polygon, and Change text only for a selected
  // text.
  return {
      {CommandId::AnnotationWeight1, QString(), 1, true},
      {CommandId::AnnotationWeight2, QString(), 2, true},
      {CommandId::AnnotationWeight3, QString(), 3, true},
      {0, QString(), 0, false},
      {CommandId::AnnotationMove, QCoreApplication::translate("CAnnotationTools", "&Move"), 0,
       true},
      {CommandId::AnnotationMovePoint,
       QCoreApplication::translate("CAnnotationTools", "Move &point"), 0,
       manager.IsPolygonSelected()},
      {CommandId::AnnotationColor, QCoreApplication::translate("CAnnotationTools", "Co&lor"), 0,
       true},
      {CommandId::AnnotationChangeText,
       QCoreApplication::translate("CAnnotationTools", "Change &text"), 0,
       manager.IsTextSelected()},
      {0, QString(), 0, false},
      {CommandId::AnnotationCopy, QCoreApplication::translate("CAnnotationTools", "&Copy"), 0,
       true},
      {CommandId::AnnotationDelete, QCoreApplication::translate("CAnnotationTools", "&Delete"), 0,
       true},
      {CommandId::AnnotationAddToGallery,
       QCoreApplication::translate("CAnnotationTools", "Add to &gallery"), 0, true},
  };
}

bool CAnnotationTools::RunContextCommand(int id, CPaintManager& manager, IPaintView& view) {
  switch (id) {
    case CommandId::AnnotationWeight1:
      manager.SetSelectedLineWidth(1, view);
      return true;
    case CommandId::AnnotationWeight2:
      manager.SetSelectedLineWidth(2, view);
      return true;
    case CommandId::AnnotationWeight3:
      manager.SetSelectedLineWidth(3, view);
      return true;
    case CommandId::AnnotationMove:
      manager.BeginMove(view);
      return true;
    case CommandId::AnnotationMovePoint:
      manager.BeginMovePoint(view);
      return true;
    case CommandId::AnnotationColor: {
      // Without a selection the command still counts as handled, but no dialog opens.
      if (!manager.HasSelection()) return true;
      uint32_t colour = manager.GetSelectedColor();
      // The current colour seeds the dialog, and the chosen value is applied only when the dialog
      // returns TRUE.
      if (view.ChooseColor(colour)) manager.SetSelectedColor(view, colour);
      return true;
    }
    case CommandId::AnnotationChangeText:
      manager.EditSelectedText(view);
      return true;
    case CommandId::AnnotationCopy:
      manager.CopySelected(view);
      return true;
    case CommandId::AnnotationDelete:
      manager.DeleteSelected(view);
      return true;
    case CommandId::AnnotationAddToGallery:
      manager.AddSelectedToGallery(view);
      return true;
    default:
      return false;
  }
}

void CAnnotationTools::LeftButtonDown(CPaintManager& manager, IPaintView& view) {
  manager.Deselect(view);
}

bool CAnnotationTools::LeftButtonUp(CPaintManager& manager, IPaintView& view,
                                    const CDPoint& point) {
  // Without a current tool the release goes back to the view's own handling.
  if (CPaintManager::GetCurrentTool() == CPaintManager::kToolNone) return false;
  // The mouse is captured before the manager handles the release.
  view.CaptureMouse();
  manager.OnLButtonUp(view, point);
  return true;
}

bool CAnnotationTools::MouseMove(CPaintManager& manager, IPaintView& view, const CDPoint& point) {
  const int tool = CPaintManager::GetCurrentTool();
  // Creating is tested as a bit of the tool value, dragging by equality.
  if (!(tool & CPaintManager::kToolCreating) && tool != CPaintManager::kToolDragging) return false;
  manager.OnMouseMove(view, point);
  return true;
}

void CAnnotationTools::RightButtonUp(CPaintManager& manager, IPaintView& view,
                                     const CDPoint& point) {
  // Outside shape creation a right release does nothing here.
  if (CPaintManager::IsCreating()) manager.OnRButtonUp(view, point);
}

CAnnotationTools::RightPress CAnnotationTools::RightButtonDown(const CPaintManager& manager) {
  // A selection wins over a current tool, so the context menu shows even while a tool is armed.
  if (manager.HasSelection()) return RightPress::kShowMenu;
  if (CPaintManager::GetCurrentTool() != CPaintManager::kToolNone) return RightPress::kNoMenu;
  return RightPress::kNotMine;
}

void CAnnotationTools::DoubleClick(CPaintManager& manager, IPaintView& view, const CDPoint& point) {
  // The shape is selected first, then the one just selected is highlighted.
  manager.SelectNearest(point, view);
  manager.HighlightSelected(view);
}

bool CAnnotationTools::CanCopy(const CPaintManager& manager) { return manager.HasSelection(); }

void CAnnotationTools::Copy(CPaintManager& manager, IPaintView& view) {
  // The buffer is cleared before copying, so a copy without a selection leaves it empty rather
  // than holding an earlier shape.
  CPaintManager::ClearCopyBuffer();
  if (manager.HasSelection()) manager.CopySelected(view);
}

bool CAnnotationTools::CanPaste() { return CPaintManager::CanPaste(); }

void CAnnotationTools::Paste(CPaintManager& manager, IPaintView& view) {
  // Nothing happens when the copy buffer has nothing to paste.
  if (CPaintManager::CanPaste()) manager.Paste(view);
}
