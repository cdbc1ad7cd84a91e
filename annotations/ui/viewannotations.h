#pragma once
// The annotations of one drawing view: its side of the manager's view
// interface, the edit-mode controller's picker, and the Paint, shape-menu,
// Edit > Copy and Paste commands on the view.

#include <QObject>

#include "annotations/annotationpicker.h"
#include "annotations/ui/widgetpaintview.h"
#include "platform/commandregistry.h"

class CQuantoraView;
class CPaintManager;

class CViewAnnotations : public QObject {
 public:
  // Made for every drawing view, as its child.
  explicit CViewAnnotations(CQuantoraView& view);

  IPaintView& PaintView() { return m_paintView; }
  CPaintManager* Manager();

  // Paint menu: the tools toggle their kind and are checked while it is
  // armed; Gallery opens the gallery dialog.
  void RunTool(int id);
  void ToolRule(int id, CCommandState& state);
  void OpenGallery();
  // The shape menu's commands on the selected shape, enabled by its kind.
  void RunShapeCommand(int id);
  void ShapeRule(int id, CCommandState& state);
  // Edit > Copy and Paste of the shapes when no column command has them.
  void Copy();
  void Paste();
  void ViewRule(int id, CCommandState& state);

  // The Paint commands (tools 32854 to 32866 and Gallery 32864) and the
  // commands of the shape context menu (32870 to 32880).
  static const TCommandTable<CViewAnnotations>& Commands();
  static const TCommandTable<CViewAnnotations>& CopyPasteCommands();

 private:
  CQuantoraView& m_view;
  CWidgetPaintView m_paintView;
  CAnnotationPicker m_picker;
};

// Every drawing view made from now on gets its CViewAnnotations.
void InstallViewAnnotations();
// Defines the annotation commands in the registry (their actions exist from
// then on).
void DefineAnnotationCommands();
