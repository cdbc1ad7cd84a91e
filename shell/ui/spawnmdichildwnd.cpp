/*
 * Builds a project window around the document it owns. It holds a splitter whose upper row is the
 * drawing view and whose lower row is the results pane; each pane is made by CProjectPanes or,
 * when none is made, is a focusable placeholder frame. An application-wide focus watcher keeps
 * m_activeRow on the pane that holds the focus, and RouteHead and RouteTail order the command
 * targets from that row. Row sizes, saving and locking pass straight to the splitter, and closing
 * first asks to save the document.
 */
#include "shell/ui/spawnmdichildwnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QVBoxLayout>

#include "document/quantoradoc.h"
#include "document/ui/projectprompts.h"
#include "platform/ui/projectpanes.h"
#include "shell/ui/usefulsplitterwnd.h"

namespace {

// True when widget is ancestor itself or lies anywhere below it. A null widget, which focusChanged
// passes when the focus leaves the application, yields false.
bool Contains(QWidget* ancestor, QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget())
    if (w == ancestor) return true;
  return false;
}

// Null for a pane that is not a command target, such as the placeholder frame, so the routes may
// hold null entries.
CCommandTarget* TargetOf(QWidget* pane) { return dynamic_cast<CCommandTarget*>(pane); }

}  // namespace

CSpawnMDIChildWnd::CSpawnMDIChildWnd(std::unique_ptr<CQuantoraDoc> document, QWidget* parent)
    : QWidget(parent), m_document(std::move(document)) {
  setObjectName(QStringLiteral("projectWindow"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_splitter = new CUsefulSplitterWnd(this);
  layout->addWidget(m_splitter);
  for (int row = 0; row < 2; ++row) {
    m_panes[row] = MakePane(row);
    m_splitter->addWidget(m_panes[row]);
    // Stretch of 3 to 1: of 400 pixels of added height, the drawing view gets about 300 and the
    // results pane about 100.
    m_splitter->setStretchFactor(row, row == 0 ? 3 : 1);
  }
  // The pane that has the focus is the active one.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // Focus that lands outside both panes leaves the active row as it was. The null check covers
    // panes already deleted, which QPointer clears.
    for (int row = 0; row < 2; ++row)
      if (m_panes[row] && Contains(m_panes[row], now)) m_activeRow = row;
  });
  UpdateTitle();
}

CSpawnMDIChildWnd::~CSpawnMDIChildWnd() {
  // The panes leave the document before it goes.
  delete m_splitter;
  m_splitter = nullptr;
}

// Needs m_splitter already made, as the constructor does before its loop. The placeholder takes
// strong focus, so clicking or tabbing into it still moves the active row.
QWidget* CSpawnMDIChildWnd::MakePane(int row) {
  const auto pane = row == 0 ? CProjectPanes::DrawingView : CProjectPanes::ResultsPane;
  if (QWidget* made = CProjectPanes::Create(pane, *m_document, m_splitter)) return made;
  // No maker: an empty pane that only keeps the place.
  auto* empty = new QFrame(m_splitter);
  empty->setObjectName(row == 0 ? QStringLiteral("drawingViewPlaceholder")
                                : QStringLiteral("resultsPanePlaceholder"));
  empty->setFrameShape(QFrame::StyledPanel);
  empty->setBackgroundRole(row == 0 ? QPalette::Base : QPalette::Window);
  empty->setAutoFillBackground(true);
  empty->setFocusPolicy(Qt::StrongFocus);
  empty->setMinimumHeight(row == 0 ? 120 : 60);
  return empty;
}

QWidget* CSpawnMDIChildWnd::Pane(int row) const {
  // Any other row yields null rather than reading past the two panes.
  return row == 0 || row == 1 ? m_panes[row].data() : nullptr;
}

std::vector<CCommandTarget*> CSpawnMDIChildWnd::RouteHead() {
  // With row 0 active, the head is the drawing view, the document and this window, and the tail is
  // the results pane. After SetActivePane(1), the two panes swap places.
  return {TargetOf(Pane(m_activeRow)), &m_documentTarget, this};
}

std::vector<CCommandTarget*> CSpawnMDIChildWnd::RouteTail() {
  return {TargetOf(Pane(1 - m_activeRow))};
}

void CSpawnMDIChildWnd::UpdateTitle() {
  // Qt shows "*" in place of "[*]" only while the window is marked modified.
  setWindowTitle(projectprompts::DisplayTitle(*m_document) + QStringLiteral("[*]"));
  // Setting it again would redraw the project's tab.
  if (isWindowModified() != m_document->IsModified()) setWindowModified(m_document->IsModified());
}

int CSpawnMDIChildWnd::GetRowHeight(int row) const { return m_splitter->RowHeight(row); }

int CSpawnMDIChildWnd::SetRowHeight(int row, int height) {
  return m_splitter->SetRowHeight(row, height);
}

// Rows other than 0 and 1 are ignored.
void CSpawnMDIChildWnd::SetActivePane(int row) {
  if (row != 0 && row != 1) return;
  m_activeRow = row;
  if (QWidget* pane = Pane(row)) pane->setFocus(Qt::OtherFocusReason);
}

void CSpawnMDIChildWnd::SaveRowSizes() { m_splitter->SaveRowSizes(); }
bool CSpawnMDIChildWnd::IsSaved() const { return m_splitter->IsSaved(); }
void CSpawnMDIChildWnd::SetLocked(bool locked) { m_splitter->SetLocked(locked); }
bool CSpawnMDIChildWnd::IsLocked() const { return m_splitter->IsLocked(); }

void CSpawnMDIChildWnd::closeEvent(QCloseEvent* event) {
  // When SaveModified returns false, the window stays open and m_closed stays false.
  if (!projectprompts::SaveModified(*m_document)) {
    event->ignore();
    return;
  }
  m_closed = true;
  // The dialogs open on the project close with it, not when the window goes.
  m_document->NotifyClosing();
  event->accept();
}
