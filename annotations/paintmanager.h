#pragma once
// The annotation shapes of one project space and everything the user does
// with them: drawing tools, drawing a new shape with the mouse, selecting the
// nearest shape, moving a shape or one polygon vertex, colour, line weight,
// text, copy, paste, delete and adding a shape to the gallery.
//
// The current drawing tool and the copy buffer are program-wide: one of each
// for all managers of all open documents. Points come in model millimetres;
// the transform is the one of the document's active space.

#include <list>
#include <memory>

#include "annotations/paintbase.h"
#include "annotations/paintcopy.h"

class CQuantoraDoc;
class CTransfer;
class IPaintView;
class CPaintPolygon;

class CPaintManager {
 public:
  // Tool values besides the kinds 1 to 8.
  static constexpr int kToolNone = 0;
  static constexpr int kToolCreating = 0x80;
  static constexpr int kToolDragging = 64;

  using ShapeList = std::list<std::unique_ptr<CPaintBase>>;

  explicit CPaintManager(CQuantoraDoc* document);
  CPaintManager(const CPaintManager&) = delete;
  CPaintManager& operator=(const CPaintManager&) = delete;
  ~CPaintManager();

  // ---- program-wide tool ---------------------------------------------------
  static int GetCurrentTool();
  // The argument becomes the tool unless it is the tool already; then 0.
  static void ToggleTool(int tool);
  // Back to no tool: a new or opened document, a new space, start-up.
  static void ResetTool();
  static bool IsCreating() { return (GetCurrentTool() & kToolCreating) != 0; }

  // ---- mouse ---------------------------------------------------------------
  // The first release with a kind armed starts a shape; further releases add
  // polygon vertices or finish the shape or the drag. TRUE on every path.
  bool OnLButtonUp(IPaintView& view, const CDPoint& point);
  // Rubber band of the shape being drawn, or one step of a drag.
  void OnMouseMove(IPaintView& view, const CDPoint& point);
  // Ends a polygon under construction.
  void OnRButtonUp(IPaintView& view, const CDPoint& point);
  // Starts a shape of the armed kind at `point`.
  void BeginShape(IPaintView& view, const CDPoint& point);
  // Esc: the shape being drawn is dropped, a shape being dragged goes back
  // to where it was, and no tool stays armed. FALSE when no tool was in use.
  bool CancelTool(IPaintView& view);

  // ---- drawing and selection -----------------------------------------------
  void DrawAll(CDrawContext& dc, const CTransfer& transfer);
  // Selects the nearest shape (ties: the older) and returns its distance;
  // CPaintBase::kFar when none is near.
  double SelectNearest(const CDPoint& point, IPaintView& view);
  void HighlightSelected(IPaintView& view);
  void Deselect(IPaintView& view);
  bool HasSelection() const { return m_selected != nullptr; }
  CPaintBase* GetSelected() const { return m_selected; }
  bool IsTextSelected() const;
  bool IsPolygonSelected() const;

  // ---- operations on the selected shape --------------------------------------
  void SetSelectedLineWidth(int weight, IPaintView& view);
  uint32_t GetSelectedColor() const;
  void SetSelectedColor(IPaintView& view, uint32_t colour);
  void BeginMove(IPaintView& view);
  void BeginMovePoint(IPaintView& view);
  void CopySelected(IPaintView& view);
  void DeleteSelected(IPaintView& view);
  void EditSelectedText(IPaintView& view);
  void AddSelectedToGallery(IPaintView& view);

  // ---- copy buffer -----------------------------------------------------------
  static void CopyToBuffer(const CPaintBase& shape);
  // Removes the buffer's points only.
  static void ClearCopyBuffer();
  static bool CanPaste();
  static CPaintCopy* GetCopyBuffer();
  // A shape made from the buffer at the model origin, appended unselected.
  void Paste(IPaintView& view);

  // ---- shapes ----------------------------------------------------------------
  const ShapeList& GetShapes() const { return m_shapes; }
  // Appends a finished shape (a project file being read).
  void AddShape(std::unique_ptr<CPaintBase> shape);
  CPaintBase* GetMovingShape() const { return m_moving; }
  CQuantoraDoc* GetDocument() const { return m_document; }

 private:
  const CTransfer& Transfer() const;
  void MarkModified();
  void BeginDrag(IPaintView& view, int mode);
  void EndDrag(IPaintView& view, const CDPoint& point);
  // The shape under construction: the last one, unless it is finished.
  CPaintBase* ShapeBeingDrawn() const;
  static CDPoint AnchorOf(const CPaintBase& shape);

  CPaintBase* m_moving = nullptr;
  // The points of the dragged shape before the drag, for Esc.
  std::vector<CDPoint> m_dragStart;
  CQuantoraDoc* m_document;
  CPaintBase* m_selected = nullptr;
  ShapeList m_shapes;
};
