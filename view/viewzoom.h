#pragma once
// Zoom and centring of the drawing view. The zoom and the offset live in the
// active space's transform and the scroll position in the viewport; the
// view's edit context, when given, keeps the scroll position after every
// operation here. Zoom
// arithmetic runs in double and every zoom set here stays within 1 to 20000.

#include <cstdint>

class CQuantoraDoc;
class CTransfer;
class CViewport;
class CFPoint;
class CEditContext;

class CViewZoom {
 public:
  static constexpr int kMinZoom = 1;
  static constexpr int kMaxZoom = 20000;
  static constexpr int kZoomStep = 10;
  // Fixed scales: zoom 50 is 1:100, 100 is 1:50, 200 is 1:25.
  static constexpr int kZoom1To100 = 50;
  static constexpr int kZoom1To50 = 100;
  static constexpr int kZoom1To25 = 200;
  // Draw flag of the dimension lines: they count for the extents.
  static constexpr uint16_t kDrawDimensions = 0x10;

  CViewZoom(CQuantoraDoc& document, CViewport& viewport, CEditContext* context = nullptr)
      : m_doc(document), m_viewport(viewport), m_context(context) {}

  // A zoom computed in double, truncated and kept within 1 to 20000.
  static int ClampZoom(double zoom);

  // The new zoom around the window centre: the model point there stays.
  void ZoomFromTo(double zoom);
  void ZoomIn();
  void ZoomOut();
  // The rectangle of two model points fills the window. A rectangle of no
  // size changes nothing (FALSE). Records an undo snapshot.
  bool ZoomToRect(const CFPoint& a, const CFPoint& b);
  // Scrolls to the middle of the range; `offset` is moved so that the
  // drawing keeps its place on the screen.
  void CenterScrollPosition(CFPoint& offset);
  // The middle of the extents comes to the middle of the window. Records an
  // undo snapshot.
  void Center(uint16_t drawFlags);
  // Fits the extents with a 20 % margin, then centres; extents too large
  // for that get the smallest zoom. FALSE when there are no extents
  // (nothing changes).
  bool BestFit(uint16_t drawFlags);
  // Sets a fixed zoom and centres.
  void FixedScale(int zoom, uint16_t drawFlags);

  CTransfer& Transfer() const;

 private:
  void StoreScrollPosition();

  CQuantoraDoc& m_doc;
  CViewport& m_viewport;
  CEditContext* m_context;
};
