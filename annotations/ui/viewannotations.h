#pragma once
// The annotations of one drawing view: its side of the manager's view
// interface, the edit-mode controller's picker, and the Paint, shape-menu,
// Edit > Copy and Paste commands on the view.

#include <QObject>

#include "annotations/annotationpicker.h"
#include "annotations/ui/widgetpaintview.h"

class CQuantoraView;
class CPaintManager;

class CViewAnnotations : public QObject {
 public:
  // Made for every drawing view, as its child.
  explicit CViewAnnotations(CQuantoraView& view);

  IPaintView& PaintView() { return m_paintView; }
  CPaintManager* Manager();

 private:
  CQuantoraView& m_view;
  CWidgetPaintView m_paintView;
  CAnnotationPicker m_picker;
};

// Every drawing view made from now on gets its CViewAnnotations.
void InstallViewAnnotations();
