#pragma once
// The results pane: the lower row of a project window. One of the four
// results pages in the grid control, the page tabs and the pane's toolbar
// below it. The pane rebuilds the page whenever the document changes, takes
// the values typed into it back into the project, arranges the two rows of
// the project window for the document's display state, and prints,
// previews, exports and mails the page it shows.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "document/documentview.h"
#include "platform/commandregistry.h"
#include "results/resultspage.h"
#include "results/resultsprinter.h"
#include "results/sectionrowmemo.h"

class CGridSystem;
class CQuantoraDoc;
class CQuantoraGridCtrl;
class QPagedPaintDevice;
class QTabBar;
class QToolBar;

class CResultsView : public QWidget, public CDocumentView, public CCommandTarget {
  Q_OBJECT
 public:
  // The items selection sheet for `system` on the page of element `kind`
  // with the filter "All"; returns 1 when the user confirmed. Installed by
  // the folder that owns the sheet; without one a double click opens
  // nothing.
  using ItemsSheet =
      std::function<int(QWidget* parent, CQuantoraDoc& document, CGridSystem& system, int kind)>;
  static void SetItemsSheet(ItemsSheet sheet);
  // The e-mail dialog of Send By Email: the message `body` and `subject`,
  // the page as the file `attachment` (empty when it could not be written)
  // and the sender's address `from`; it returns once the dialog has closed.
  // Installed by the folder that owns the dialog; without one the command
  // sends nothing.
  using MailSender =
      std::function<void(QWidget* parent, const QString& body, const QString& subject,
                         const QString& attachment, const QString& from)>;
  static void SetMailSender(MailSender sender);
  // Makes the project window's lower pane a results pane and the drawing
  // printout's table the address table.
  static void Install();

  explicit CResultsView(CQuantoraDoc& document, QWidget* parent = nullptr);
  ~CResultsView() override;

  CQuantoraDoc& GetDocument() const { return m_doc; }
  CQuantoraGridCtrl* Grid() const { return m_grid; }
  QTabBar* Tabs() const { return m_tabs; }
  QToolBar* ToolBar() const { return m_toolBar; }
  int GetPage() const { return m_page; }

  // ---- CDocumentView ---------------------------------------------------------------
  void OnUpdate(CDocumentView* sender, long hint) override;
  // Pending edits of the Order Form and Detailed pages go into the document.
  void OnBeforeSave() override;
  void OnResultsFontChanged() override { UpdateResultsFont(); }
  bool IsResultsView() const override { return true; }
  // Undo, Redo or a file replaced the project: what the grid holds belongs
  // to the project before, and the page is rebuilt from the new one.
  void OnContentDeleted() override { m_gridFromProject = false; }
  void OnContentReplaced() override { m_gridFromProject = false; }
  void ApplyOrderFormEdits();
  void ApplyDetailedEdits();
  void UpdateResultsFont();
  void ApplyOverheadEdits();

  // ---- operations ---------------------------------------------------------------------
  // What a page is filled from, as the document stands.
  CResultsPageContext PageContext() const;
  // A tab was chosen (0 to 3).
  void OnChangedTab(int tab);
  // Prints the page shown onto `device` (printer, PDF writer); returns the
  // pages printed.
  int PrintTo(QPagedPaintDevice& device);
  // The blocks above the table on the first printed page: the supplier's
  // and the customer's addresses, then the project's important notices.
  std::vector<CResultsPrinter::Line> FirstPageLines() const;
  // The e-mail body from the template of the program language.
  QString BuildEmailBody() const;
  // Writes the page shown as HTML into a private temporary folder, opens the
  // e-mail dialog with it attached and removes the folder afterwards.
  void OnSendByEmail();
  void OnExportResults();
  // The Detailed page's double click on grid row `row`.
  void OnRowDoubleClicked(int row);
  // The commands the pane runs.
  static const TCommandTable<CResultsView>& Commands();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWidgets();
  void InstallCommands();
  void Rebuild();
  void ArrangeRows();
  void OnCellEdited();
  void OnEditRefused(int row, int column);
  void OnPrint(bool preview, bool direct);
  void OnPrintPage();
  void OnPrintDirect();
  void OnPrintPreview();
  void OnCopy();
  void NeverEnabled(int id, CCommandState& state);
  void OnInitialSplit();
  bool ApplyEditsOf(int page);

  CQuantoraDoc& m_doc;
  CQuantoraGridCtrl* m_grid = nullptr;
  QTabBar* m_tabs = nullptr;
  QToolBar* m_toolBar = nullptr;
  int m_page = 32812;
  bool m_resultsOnly = false;
  bool m_drawingOnly = false;
  bool m_firstUpdate = false;
  bool m_rebuilding = false;
  // The grid was filled from the project the document holds; its edits may
  // go back into it.
  bool m_gridFromProject = false;
  // The grid was filled with global results. Its edits are read in that
  // mode: the Global Results switch may have changed since, and a page
  // filled in one mode leaves the other mode's cells empty.
  bool m_gridGlobal = false;
  int m_wasteColumns = 7;
  // The material rows of the last fill, taken again by the next one.
  CSectionRowMemo m_sectionRows;
};
