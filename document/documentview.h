#pragma once
// What the project document tells the windows that show it. A window
// subscribes with CQuantoraDoc::AddView and answers the notifications it
// cares for; the document calls no window by name or kind.

#include <QPoint>

class CDocumentView {
 public:
  virtual ~CDocumentView() = default;

  // The document changed; `sender` is the view that asked, or null.
  virtual void OnUpdate(CDocumentView* sender, long hint) = 0;
  // The project is about to be written to a file: edits still pending in a
  // window go into the document now.
  virtual void OnBeforeSave() {}
  // A project was read from a file and laid out; the history starts there.
  virtual void OnOpened() {}
  // The font of the results was changed in the options.
  virtual void OnResultsFontChanged() {}

  // The window shows the drawing; its scroll position is stored with the
  // project.
  virtual bool IsDrawingView() const { return false; }
  virtual QPoint GetScrollPosition() const { return QPoint(); }
  // The window shows the results (their pages print themselves).
  virtual bool IsResultsView() const { return false; }
};
