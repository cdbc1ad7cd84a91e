#pragma once
// The annotation shapes of a document's active space as the drawing view's
// edit-mode controller sees them, and the painter that draws them in the
// render path.

#include "view/editadapter.h"

class CQuantoraDoc;
class CPaintManager;
class IPaintView;

class CAnnotationPicker : public IAnnotationPicker {
 public:
  CAnnotationPicker(CQuantoraDoc& document, IPaintView& view)
      : m_document(document), m_view(view) {}

  bool HasSelection() override;
  int GetCurrentTool() override;
  void ToggleTool(int kind) override;
  // The nearest shape is selected and drawn selected (a double click).
  void SelectNearest(const CFPoint& point) override;
  void Deselect() override;
  bool LeftUp(const CFPoint& point) override;
  bool Move(const CFPoint& point) override;
  void RightUp(const CFPoint& point) override;
  bool CancelTool() override;
  void Copy() override;
  bool CanPaste() override;
  void Paste() override;

 private:
  CPaintManager* Manager();

  CQuantoraDoc& m_document;
  IPaintView& m_view;
};

// Draws every space's shapes after its dimension lines and legend.
void InstallAnnotationPainter();
