/*
 * Default handlers for edit states that do not override them; each one hands the work to the
 * controller or to a program-wide buffer.
 */
#include "view/editstate.h"

#include "view/editcontroller.h"
#include "view/roomtools.h"

IEditAdapter::Cursor CEditState::Cursor(const CEditController& controller) const {
  (void)controller;
  return IEditAdapter::Cursor::Cross;
}

const CPolyShape* CEditState::SnapCorners(const CEditController& controller) const {
  (void)controller;
  return nullptr;
}

void CEditState::Copy(CEditController& controller) {
  CColumnClipboard::Instance().Copy(controller.Document());
  // The annotation buffer copies as well, but only when the view has an annotation picker.
  if (IAnnotationPicker* shapes = controller.AnnotationPicker()) shapes->Copy();
}

void CEditState::DoubleClick(CEditController& controller, const CFPoint& point) {
  controller.SelectAt(point);
}

IEditAdapter::Menu CEditState::RightDown(CEditController& controller, const CFPoint& point) {
  // The selected annotation shape's menu takes priority over whatever lies at the point.
  if (const auto menu = controller.AnnotationMenu()) return *menu;
  return controller.ContextMenuAt(point);
}
