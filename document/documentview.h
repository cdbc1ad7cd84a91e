#pragma once
// What the project document needs of the windows that show it. The drawing
// view and the results pane implement this; the document keeps a list of
// its views (not owned) and finds them by the class name they report.

#include <QPoint>
#include <QString>

class CQuantoraDoc;

class CDocumentView {
 public:
  static constexpr const char* kDrawingViewClass = "CQuantoraView";
  static constexpr const char* kResultsViewClass = "CResultsView";

  virtual ~CDocumentView() = default;

  // "CQuantoraView" for the drawing view, "CResultsView" for the results pane.
  virtual QString GetViewClassName() const = 0;
  // The document changed; `sender` is the view that asked, or null.
  virtual void OnUpdate(CDocumentView* sender, long hint) = 0;

  // Drawing view: its current horizontal and vertical scroll positions.
  virtual QPoint GetScrollPosition() const { return QPoint(); }
  // Drawing view: a command queued for the view to carry out later.
  virtual void PostCommand(int commandId) { (void)commandId; }

  // Results pane: pending edits of the Order Form and Detailed pages are
  // written into the document; the results grid font is read again.
  virtual void ApplyOrderFormEdits() {}
  virtual void ApplyDetailedEdits() {}
  virtual void UpdateResultsFont() {}

  bool IsDrawingView() const { return GetViewClassName() == QLatin1String(kDrawingViewClass); }
  bool IsResultsView() const { return GetViewClassName() == QLatin1String(kResultsViewClass); }
};
