#pragma once
// The window of one open project: a splitter of two rows with the drawing
// view above the results pane. It owns its document. Commands go to the
// active pane first, then the document, the window itself, the main window
// and the application, and last to the other pane (CMainFrame builds the
// route from CommandRoute()).

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/commandregistry.h"
#include "platform/ui/shellinterfaces.h"

class CQuantoraDoc;
class CUsefulSplitterWnd;

class CSpawnMDIChildWnd : public QWidget, public IProjectWindow, public CCommandTarget {
  Q_OBJECT
 public:
  CSpawnMDIChildWnd(std::unique_ptr<CQuantoraDoc> document, QWidget* parent = nullptr);
  ~CSpawnMDIChildWnd() override;

  CQuantoraDoc& Document() { return *m_document; }
  CUsefulSplitterWnd* GetSplitter() const { return m_splitter; }
  QWidget* Pane(int row) const;
  int ActivePaneRow() const { return m_activeRow; }
  // The document's own commands (save, close).
  CCommandTarget& DocumentTarget() { return m_documentTarget; }
  // Active pane, document, this window; then, after the targets the main
  // window adds, the other pane.
  std::vector<CCommandTarget*> RouteHead();
  std::vector<CCommandTarget*> RouteTail();
  // The caption: the document's title, "*" marking unsaved changes.
  void UpdateTitle();
  // TRUE once the window has agreed to close (it goes with the next event loop pass).
  bool IsClosed() const { return m_closed; }

  int GetRowHeight(int row) const override;
  int SetRowHeight(int row, int height) override;
  void SetActivePane(int row) override;
  void SaveRowSizes() override;
  bool IsSaved() const override;
  void SetLocked(bool locked) override;
  bool IsLocked() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* MakePane(int row);

  std::unique_ptr<CQuantoraDoc> m_document;
  CUsefulSplitterWnd* m_splitter = nullptr;
  QPointer<QWidget> m_panes[2];
  int m_activeRow = 0;
  bool m_closed = false;
  CCommandTarget m_documentTarget;
};
