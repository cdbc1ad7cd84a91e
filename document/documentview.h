#pragma once
// What the project document tells the windows that show it. A window
// subscribes with CQuantoraDoc::AddView and answers the notifications it
// cares for; the document calls no window by name or kind.

class CDimLine;
struct CStoredView;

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
  // The project closes (its window agreed to close and goes soon): what a
  // window keeps open on the project closes now.
  virtual void OnClosing() {}

  // The project record is about to be stored (a file or an undo snapshot):
  // a drawing view puts what the file keeps of it into `record`.
  virtual void OnBeforeStore(CStoredView& record) { (void)record; }
  // The document's content was deleted (before a file or an undo step is
  // read): nothing of the old content is left to point at.
  virtual void OnContentDeleted() {}
  // A file or an undo step was read (or what the document held came back
  // after a refused file): nothing of the old content is left to point at,
  // and a drawing view takes what the file kept of it from
  // CQuantoraDoc::GetStoredView.
  virtual void OnContentReplaced() {}
  // Dimension lines of the active space were removed: `line` alone, or any
  // number of them (null). A view drops its selection of them.
  virtual void OnDimLinesRemoved(const CDimLine* line) { (void)line; }
  // A ceiling system was removed with its room and columns: a view drops
  // the outline it edits.
  virtual void OnGridSystemRemoved() {}
  // The grid of the active system was laid out again by a dialog: a view
  // lets the automatic dimension lines at its edited outline follow.
  virtual void OnGridLaidOut() {}
  // The window shows the results (their pages print themselves).
  virtual bool IsResultsView() const { return false; }
};
