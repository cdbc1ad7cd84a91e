/*
 * The results pane of a project window: a grid control above a strip with the page tabs and a
 * toolbar, made for the lower row once Install has registered its maker. The document drives it
 * through OnUpdate, which takes pending grid edits back into the document, recalculates if needed,
 * arranges the window's two rows and refills the grid for the document's current page through
 * CResultsPane::FillPage. A tab change stores the page in the document and runs the same update.
 * The flags m_gridFromProject and m_gridGlobal tie the grid's contents to the project and mode it
 * was filled from, so edits only go back where they belong. Printing, preview, export and e-mail
 * all work on the page the grid shows, and the items sheet and mail sender are hooks shared by
 * every pane of the run.
 */
#include "results/ui/resultsview.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "ceiling/gridsystem.h"
#include "core/quantoraapp.h"
#include "document/documentresults.h"
#include "document/projectspace.h"
#include "document/quantoradoc.h"
#include "platform/commandids.h"
#include "platform/filefilters.h"
#include "platform/stringtable.h"
#include "platform/ui/commandmenus.h"
#include "platform/ui/printerchoice.h"
#include "platform/ui/projectpanes.h"
#include "platform/ui/shellinterfaces.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "results/resultsemail.h"
#include "results/resultspane.h"
#include "results/resultsprinter.h"
#include "results/ui/addresstable.h"
#include "results/ui/foldertabctrl.h"
#include "results/ui/quantoragridctrl.h"
#include "view/drawingprinter.h"

// The texts behind kStringEmailSubject and kStringProjectDetails; the company name is appended to
// the subject text as it stands.
QUANTORA_STRINGS(resultsview, {{18534, "Quantora: Results for Labour Cost Calculations - "},
                               {18513, "Project Details"}})

static void InitResultsResources() { Q_INIT_RESOURCE(results); }

namespace {

constexpr int kStringEmailSubject = 18534;
constexpr int kStringProjectDetails = 18513;

// Function-local statics are built on their first call, so a setter works whenever it runs; an
// empty function object means no sheet or sender is installed.
CResultsView::ItemsSheet& ItemsSheetHook() {
  static CResultsView::ItemsSheet sheet;
  return sheet;
}

CResultsView::MailSender& MailSenderHook() {
  static CResultsView::MailSender sender;
  return sender;
}

// The drawing-row height remembered across the display states; one value
// for every project window of the run.
int g_rememberedDrawingHeight = 0;

// Empty fields are dropped so no ", , " appears: {"Acme", "", "Leeds"} gives "Acme, Leeds", and
// all empty fields give an empty string, which the block's add() then skips.
QString Join(const QStringList& fields) {
  QStringList kept;
  for (const QString& f : fields)
    if (!f.isEmpty()) kept << f;
  return kept.join(QStringLiteral(", "));
}

// An empty face falls back to the program language's font, and heightDefault is used when no
// height is stored for these keys.
QFont AddressFont(const profilekeys::AddressFontKeys& keys, const QString& face,
                  int heightDefault) {
  const CQuantoraApp& app = CQuantoraApp::Instance();
  QFont font(face.isEmpty() ? app.GetLanguageFontFace() : face);
  const int height = app.GetProfileInt(keys.height, heightDefault);
  // Only the magnitude of the height counts and it is at least 4 pixels: -7 gives 7, 2 gives 4.
  font.setPixelSize(std::max(4, std::abs(height)));
  // The stored weight is rounded down to a multiple of 10 and held within 100..900: 455 becomes
  // 450, and 0 (nothing stored) becomes 100.
  font.setWeight(
      static_cast<QFont::Weight>(std::clamp(app.GetProfileInt(keys.weight) / 10 * 10, 100, 900)));
  font.setItalic(app.GetProfileInt(keys.italic) != 0);
  return font;
}

// The supplier's (kind 0) or the customer's (kind 1) block above the table
// on the first printed page; nothing while the address is not to be shown.
// Each line sits one unit below the band of the line before; room of a name
// line and a detail line stays free below the block.
void AddAddressBlock(std::vector<CResultsPrinter::Line>& lines, const CAdress& a,
                     const CProjectDetails& details, int kind) {
  if (a.GetShow() == 0) return;
  const profilekeys::AddressFontKeys& keys =
      kind == 0 ? profilekeys::kUserFont : profilekeys::kCustomerFont;
  // Without a stored height the detail lines are smaller than the name.
  const QFont name = AddressFont(keys, a.GetFontName(), keys.height.def);
  const QFont detail = AddressFont(keys, a.GetFontName(), -7);
  const int nameHeight = QFontMetrics(name).height();
  const int detailHeight = QFontMetrics(detail).height();
  // A line with empty text is left out, so a missing part leaves no gap; each line kept is given
  // its band plus 2.
  const auto add = [&lines](const QString& text, const QFont& font, int band) {
    if (!text.isEmpty()) lines.push_back({text, font, band + 2, true});
  };
  if (kind == 0) {
    add(Join({a.GetCompany(), a.GetStreet(), a.GetTown()}), name, nameHeight);
    add(Join({a.GetContactName(), a.GetCountry(), a.GetTelFax()}), detail, detailHeight);
  } else {
    add(CStringTable::Load(kStringProjectDetails) + QStringLiteral(": ") + details.projectName,
        name, nameHeight);
    add(Join({a.GetCompany(), a.GetContactName(), a.GetTelFax()}), detail, detailHeight);
    add(Join({a.GetStreet(), a.GetStreet2(), a.GetTown(), a.GetCountry()}), detail, nameHeight);
  }
  lines.push_back({QString(), detail, nameHeight + detailHeight});
}

}  // namespace

void CResultsView::SetItemsSheet(ItemsSheet sheet) { ItemsSheetHook() = std::move(sheet); }

void CResultsView::SetMailSender(MailSender sender) { MailSenderHook() = std::move(sender); }

void CResultsView::Install() {
  // The icons of the pane's commands are made with the main window's menus.
  InitResultsResources();
  // The project window calls this maker for its results pane; the new view registers itself with
  // the document in its constructor.
  CProjectPanes::SetMaker(CProjectPanes::ResultsPane, [](CQuantoraDoc& doc, QWidget* parent) {
    return static_cast<QWidget*>(new CResultsView(doc, parent));
  });
  // The printout of a drawing gets its table from a CAddressTable over the same document, owned by
  // the printer through the unique_ptr.
  CDrawingPrinter::SetTablePrinterMaker([](CQuantoraDoc& doc) {
    return std::unique_ptr<IResultsTablePrinter>(new CAddressTable(doc));
  });
}

CResultsView::CResultsView(CQuantoraDoc& document, QWidget* parent)
    : QWidget(parent), m_doc(document) {
  InitResultsResources();
  setObjectName(QStringLiteral("resultsPane"));
  BuildWidgets();
  InstallCommands();
  // From here on the document sends this view its updates, the save notice and the
  // content-replaced notices.
  m_doc.AddView(this);
  // The first update: the Detailed page, then the initial split once the
  // project window has its size.
  m_firstUpdate = true;
  m_grid->UpdateFont(false);
  // The first fill shows the page the document holds, before the window is laid out.
  OnUpdate(nullptr, 0);
  // A zero-delay timer runs after control returns to the event loop, when the project window has
  // its size; going through Execute runs the same handler as the command table.
  QTimer::singleShot(0, this, [this] { Execute(CommandId::InitialSplit); });
}

CResultsView::~CResultsView() { m_doc.RemoveView(this); }

void CResultsView::BuildWidgets() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_grid = new CQuantoraGridCtrl(this);
  // Stretch 1 gives the grid all spare height; the strip below keeps a fixed height.
  layout->addWidget(m_grid, 1);

  // The strip below: the page tabs, a handle to widen them, the toolbar.
  auto* strip = new QSplitter(Qt::Horizontal, this);
  strip->setObjectName(QStringLiteral("resultsStrip"));
  strip->setChildrenCollapsible(false);
  strip->setHandleWidth(8);
  m_tabs = new CFolderTabCtrl(strip);
  m_tabs->setObjectName(QStringLiteral("resultsTabs"));
  // The tabs hang below the strip like folder tabs, without a base line and only as wide as their
  // texts.
  m_tabs->setShape(QTabBar::RoundedSouth);
  m_tabs->setDrawBase(false);
  m_tabs->setExpanding(false);
  // One tab per results page, in CResultsPane's tab order, with texts from the string table.
  for (int tab = 0; tab < CResultsPane::kTabCount; ++tab) {
    m_tabs->addTab(CStringTable::Load(CResultsPane::TabTextId(tab)));
  }
  // Tab focus only: clicking a tab leaves the keyboard focus in the grid.
  m_tabs->setFocusPolicy(Qt::TabFocus);
  // Rebuild blocks this signal while it syncs the tab to the page, so OnChangedTab only runs when
  // the tab changes with signals unblocked, such as a user's click.
  connect(m_tabs, &QTabBar::currentChanged, this, &CResultsView::OnChangedTab);

  m_toolBar = new QToolBar(strip);
  m_toolBar->setObjectName(QStringLiteral("resultsToolBar"));
  m_toolBar->setIconSize(QSize(16, 16));
  m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // The pane's buttons are the program's actions of these commands; a click
  // makes the pane the active one first, so that the command reaches it.
  commandmenus::Fill(m_toolBar, QStringLiteral("toolbar/resultsPane"));
  // Each toolbar button gets this view as event filter; see eventFilter.
  for (QAction* action : m_toolBar->actions())
    if (QWidget* button = m_toolBar->widgetForAction(action)) button->installEventFilter(this);
  strip->addWidget(m_tabs);
  strip->addWidget(m_toolBar);
  // The tabs keep their width and the toolbar takes the rest, while the handle lets the user widen
  // the tabs.
  strip->setStretchFactor(0, 0);
  strip->setStretchFactor(1, 1);
  // The strip is as tall as the taller of the tabs and the toolbar, and does not grow with the
  // pane.
  strip->setFixedHeight(std::max(m_tabs->sizeHint().height(), m_toolBar->sizeHint().height()));
  layout->addWidget(strip);
  // Focusing the pane focuses the grid, and Tab moves on from the grid to the page tabs.
  setFocusProxy(m_grid);
  setTabOrder(m_grid, m_tabs);

  connect(m_grid, &CQuantoraGridCtrl::cellEdited, this, [this] { OnCellEdited(); });
  connect(m_grid, &CQuantoraGridCtrl::editRefused, this,
          [this](int row, int column) { OnEditRefused(row, column); });
  connect(m_grid, &CQuantoraGridCtrl::cellDoubleClicked, this,
          [this](int row, int) { OnRowDoubleClicked(row); });
}

bool CResultsView::eventFilter(QObject* watched, QEvent* event) {
  // The parent test picks out the toolbar's buttons. The press is not consumed, as the base filter
  // returns false, so the button still gets its click.
  if (event->type() == QEvent::MouseButtonPress && watched->parent() == m_toolBar && m_grid &&
      !m_grid->hasFocus())
    m_grid->setFocus(Qt::MouseFocusReason);
  return QWidget::eventFilter(watched, event);
}

// Rows with a full definition make new commands; rows with only an id give the pane handlers for
// commands defined elsewhere. The Cut row has no handler but a state function, so Cut is disabled
// while the pane receives commands.
const TCommandTable<CResultsView>& CResultsView::Commands() {
  using Command = CCommandDefinition;
  // clang-format off
  static const TCommandTable<CResultsView> table({
      {Command{CommandId::ExportResults, "&Export Results...", "Save the results page as text or HTML", "Export Results", "document-save-as|:/results/export.svg"}
           .In("Results", 306).In("toolbar/resultsPane", 101),
       &CResultsView::OnExportResults},
      {Command{CommandId::PrintActivePage, "Print Active Results Page", "Print the results page shown", "Print Active Results Page", "document-print|:/results/print.svg"}
           .In("toolbar/resultsPane", 102),
       &CResultsView::OnPrintPage},
      {Command{CommandId::SendByEmail, "Send By E&mail...", "Send the results page by e-mail", "Send By Email", "mail-send|:/results/mail.svg"}
           .In("Results", 307).In("toolbar/resultsPane", 104),
       &CResultsView::OnSendByEmail},
      // Commands of the drawing view that the pane runs while it is active.
      {CommandId::Print, &CResultsView::OnPrintPage},
      {CommandId::PrintDirect, &CResultsView::OnPrintDirect},
      {CommandId::PrintPreview, &CResultsView::OnPrintPreview},
      {CommandId::InitialSplit, &CResultsView::OnInitialSplit},
      {CommandId::Copy, &CResultsView::OnCopy},
      {CommandId::Cut, nullptr, &CResultsView::NeverEnabled},
  });
  // clang-format on
  return table;
}

namespace {
// The pane's commands are defined when the program loads, before the menus
// are made.
const bool kResultsCommandsDefined = !CResultsView::Commands().Rows().empty();
}  // namespace

// Binds the table's handlers and state functions to this view.
void CResultsView::InstallCommands() { Commands().Bind(*this, *this); }

// Print and Print Active Results Page both open the print dialog first; PrintDirect prints without
// it, and PrintPreview opens the preview.
void CResultsView::OnPrintPage() { OnPrint(false, false); }
void CResultsView::OnPrintDirect() { OnPrint(false, true); }
void CResultsView::OnPrintPreview() { OnPrint(true, false); }
void CResultsView::OnCopy() { m_grid->CopySelection(); }
// Disables the command whatever its id.
void CResultsView::NeverEnabled(int, CCommandState& state) { state.enabled = false; }

// The project costs are worked out again on each call. Only the value 2 counts as global results.
// The section-row memo is added by Rebuild, not here.
CResultsPageContext CResultsView::PageContext() const {
  CResultsPageContext context;
  context.results = &m_doc.GetResults();
  context.costs = CDocumentResults(m_doc).GetProjectCosts();
  context.globalResults = m_doc.GetGlobalResults() == 2;
  context.currency = m_doc.GetSettings().GetCurrency();
  context.wasteColumns = m_wasteColumns;
  return context;
}

// ---- updates ------------------------------------------------------------------------------

void CResultsView::OnUpdate(CDocumentView* sender, long hint) {
  (void)sender;
  (void)hint;
  // An update that arrives while Rebuild fills the grid is ignored, so the page is not refilled
  // from inside its own fill.
  if (m_rebuilding) return;
  // The page and scroll position are taken before the fill, so a refill of the same page keeps the
  // user's place.
  const int previousPage = m_page;
  const int scroll = m_grid->VerticalScrollPosition();
  // The three editable pages' edits are read before the fill overwrites the grid; each call only
  // acts on the page the grid actually shows (see ApplyEditsOf).
  if (m_doc.IsResultsUpdateEnabled()) {
    ApplyOrderFormEdits();
    ApplyOverheadEdits();
    ApplyDetailedEdits();
  }
  // The pane shows the results of the model as it stands, with or without
  // a drawing view above it.
  if (m_doc.NeedsRecalculation()) CDocumentResults::UpdateResults(m_doc);
  ArrangeRows();
  Rebuild();
  if (m_page == previousPage) m_grid->SetVerticalScrollPosition(scroll);
}

void CResultsView::Rebuild() {
  // The page comes from the document, not from m_page, which still names the page the grid shows.
  const int page = m_doc.GetResults().GetResultsPage();
  m_rebuilding = true;
  CResultsPageContext context = PageContext();
  context.rows = &m_sectionRows;
  // When FillPage fails, m_page and the flags keep their values and the grid control is not
  // reloaded.
  if (CResultsPane::FillPage(m_grid->Grid(), page, context)) {
    m_page = page;
    m_gridFromProject = true;
    m_gridGlobal = context.globalResults;
    m_grid->Reload();
  }
  m_rebuilding = false;
  // Pages without a tab give -1 and leave the tab bar alone; the blocker keeps the sync from
  // calling OnChangedTab and so OnUpdate again.
  const int tab = CResultsPane::TabOfPage(m_page);
  if (tab >= 0 && m_tabs->currentIndex() != tab) {
    const QSignalBlocker block(m_tabs);
    m_tabs->setCurrentIndex(tab);
  }
}

void CResultsView::ArrangeRows() {
  IProjectWindow* window = IProjectWindow::Of(this);
  if (!window) return;
  // In text results mode the drawing row is shrunk to 0 and the results row made active;
  // m_resultsOnly makes later calls return at once.
  const bool resultsMode = m_doc.GetTextResultsMode() == 1;
  const bool drawingAlone = m_doc.GetResultsDisplayCycle() == 1;
  if (resultsMode) {
    if (m_resultsOnly) return;
    window->SetRowHeight(0, 0);
    window->SetActivePane(1);
    m_resultsOnly = true;
    m_drawingOnly = false;
    return;
  }
  // Otherwise the rows are only changed when leaving results-only mode or on first entering
  // drawing-alone mode.
  if (!m_resultsOnly && !(drawingAlone && !m_drawingOnly)) return;
  const int height = window->GetRowHeight(0) + window->GetRowHeight(1);
  // With no remembered height the drawing row gets two thirds of both rows: a total of 600 gives
  // 400.
  if (g_rememberedDrawingHeight == 0) g_rememberedDrawingHeight = (height / 3) * 2;
  if (drawingAlone) {
    // The value SetRowHeight returns becomes the height restored when drawing-alone mode ends.
    g_rememberedDrawingHeight = window->SetRowHeight(0, height);
    m_drawingOnly = true;
  } else {
    window->SetRowHeight(0, g_rememberedDrawingHeight);
    const int a = window->GetRowHeight(0);
    const int b = window->GetRowHeight(1);
    const int sum = a + b;
    // A restored split leaving either row under a tenth of the total falls back to two thirds:
    // with rows of 570 and 30 (sum 600), 30 * 10 = 300 < 600, so the drawing row is set to 400.
    if (sum == 0 || a * 10 < sum || b * 10 < sum) {
      g_rememberedDrawingHeight = (height / 3) * 2;
      window->SetRowHeight(0, g_rememberedDrawingHeight);
    }
  }
  m_resultsOnly = false;
}

void CResultsView::OnInitialSplit() {
  // Acts only while m_firstUpdate is set; in text results mode the drawing row stays hidden.
  if (!m_firstUpdate) return;
  IProjectWindow* window = IProjectWindow::Of(this);
  if (!window || m_doc.GetTextResultsMode() == 1) return;
  const int height = window->GetRowHeight(0) + window->GetRowHeight(1);
  // Two thirds of the total for the drawing row, then the row sizes are saved.
  window->SetRowHeight(0, (height / 3) * 2);
  window->SaveRowSizes();
}

void CResultsView::OnChangedTab(int tab) {
  const int page = CResultsPane::PageOfTab(tab);
  // A tab without a page changes nothing.
  if (page < 0) return;
  m_doc.GetResults().SetResultsPage(page);
  // m_page still names the page being left, so the update takes that page's edits before the new
  // page is filled.
  OnUpdate(nullptr, 0);
}

void CResultsView::UpdateResultsFont() { m_grid->UpdateFont(false); }

// ---- edits --------------------------------------------------------------------------------

bool CResultsView::ApplyEditsOf(int page) {
  // Nothing is read when the grid shows another page, was filled from a project since replaced, or
  // is empty. The edits are read in the mode the grid was filled in.
  if (m_page != page || !m_gridFromProject || m_grid->Grid().GetRowCount() == 0) return false;
  return CDocumentResults::ApplyPageEdits(m_doc, m_grid->Grid(), page, m_gridGlobal);
}

void CResultsView::OnBeforeSave() {
  ApplyOrderFormEdits();
  ApplyDetailedEdits();
}

void CResultsView::ApplyOrderFormEdits() { ApplyEditsOf(CResults::kPageOrderForm); }
void CResultsView::ApplyDetailedEdits() { ApplyEditsOf(CResults::kPageDetailed); }
void CResultsView::ApplyOverheadEdits() { ApplyEditsOf(CResults::kPageOverheadProfit); }

void CResultsView::OnCellEdited() {
  // The editor is still closing: the page is rebuilt once it has gone.
  QTimer::singleShot(0, this, [this] {
    // A grid filled before an Undo, Redo or file replaced the project holds
    // nothing of this one; the page is being rebuilt.
    if (!m_gridFromProject) return;
    // The edit is taken with the page and the global mode the grid was filled with.
    CDocumentResults::TakeCellEdit(m_doc, m_grid->Grid(), m_page, m_gridGlobal);
  });
}

void CResultsView::OnEditRefused(int row, int column) {
  QApplication::beep();
  QString text = m_grid->Grid().RefusalMessage(row, column);
  // The grid's own reason for the cell comes first; the generic prompt covers an empty one.
  if (text.isEmpty()) text = tr("Please enter a number.");
  // The text goes into the first pane of the main frame's status bar, when there is a main frame.
  if (IMainFrame* frame = IMainFrame::Get()) frame->SetPaneText(0, text);
}

void CResultsView::OnRowDoubleClicked(int row) {
  if (m_page != CResults::kPageDetailed) return;
  CProjectSpace* space = m_doc.GetActiveSpace();
  // Only the first grid system of the active space is looked at; without a space or a system the
  // double click does nothing.
  if (!space || space->GetGridSystems().IsEmpty()) return;
  CGridSystem* system = space->GetGridSystems().GetHead();
  const int kind = CResultsPane::FindRowElement(m_grid->Grid(), row, *system);
  // A row that maps to no element, or a missing sheet, opens nothing.
  if (kind == CResultsPane::kNoElement || !ItemsSheetHook()) return;
  // The system becomes the document's active one before the sheet opens.
  m_doc.SetActiveGridSystem(system);
  if (ItemsSheetHook()(this, m_doc, *system, kind) != 1) return;
  // The sheet may have changed the panels and lights: the services go into
  // the cells again.
  ShowMessages(m_doc.RefreshPanelCells());
  // Marking the document modified sends the update that refills this page.
  m_doc.SetModifiedAndUpdate();
  m_doc.CheckPoint();
}

// ---- printing -----------------------------------------------------------------------------

int CResultsView::PrintTo(QPagedPaintDevice& device) {
  // Rebuild below refills the grid from the document, so pending edits go in first or they would
  // be lost.
  ApplyOrderFormEdits();
  ApplyDetailedEdits();
  // The grid is rebuilt between UpdateFont(true) and the closing UpdateFont(false).
  m_grid->UpdateFont(true);
  Rebuild();
  const CQuantoraApp& app = CQuantoraApp::Instance();
  const int fontHeight = std::abs(app.GetProfileInt(profilekeys::kGridFontSize));
  CResultsPrinter printer(m_grid->Grid(), fontHeight, app.GetLanguageFontFace());
  const int pageName = CResultsPane::PageNameId(m_page);
  // A page without a name id (0) prints with an empty page name beside the document title.
  printer.SetTitle(m_doc.GetTitle(), pageName ? CStringTable::Load(pageName) : QString());
  printer.SetFirstPageLines(FirstPageLines());
  QPainter painter;
  // A device the painter cannot open prints nothing and returns 0 pages.
  if (!painter.begin(&device)) return 0;
  const int pages = printer.Print(painter, device);
  painter.end();
  m_grid->UpdateFont(false);
  return pages;
}

std::vector<CResultsPrinter::Line> CResultsView::FirstPageLines() const {
  std::vector<CResultsPrinter::Line> lines;
  AddAddressBlock(lines, m_doc.GetUserAdress(), m_doc.GetProjectDetails(), 0);
  AddAddressBlock(lines, m_doc.GetCustomerAdress(), m_doc.GetProjectDetails(), 1);
  // The notices use the customer address's font face, or the language's face when that is empty.
  QString face = m_doc.GetCustomerAdress().GetFontName();
  if (face.isEmpty()) face = CQuantoraApp::Instance().GetLanguageFontFace();
  for (CResultsPrinter::Line& line :
       CResultsPrinter::NoticesBlock(m_doc.GetImportantNotices(), face))
    lines.push_back(std::move(line));
  return lines;
}

void CResultsView::OnPrint(bool preview, bool direct) {
  QPrinter printer(QPrinter::HighResolution);
  printerchoice::Apply(printer);
  printer.setDocName(m_doc.GetTitle());
  if (preview) {
    QPrintPreviewDialog dialog(&printer, window());
    dialog.setObjectName(QStringLiteral("resultsPreview"));
    // The preview takes most of the main window, as a page needs the room.
    if (QWidget* main = window()) dialog.resize(main->size() * 9 / 10);
    // The preview asks for its pages through paintRequested, each time rebuilding the grid and
    // printing it through PrintTo.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { PrintTo(*p); });
    dialog.exec();
    return;
  }
  if (!direct) {
    QPrintDialog dialog(&printer, window());
    // A cancelled dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) return;
  }
  // The wait cursor is shown while the page is printed, and FinishPdfFile is called after every
  // print that does not go through the preview.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PrintTo(printer);
  printerchoice::FinishPdfFile(printer);
  QApplication::restoreOverrideCursor();
}

// ---- exports ------------------------------------------------------------------------------

void CResultsView::OnExportResults() {
  // The entries in the order of the formats below.
  const QString filters = tr("Text File (*.txt);;HTML Format (*.html)");
  QString chosenFilter;
  const QString path =
      UserInterface().ChooseSaveFile(tr("Export Results"), QString(), filters, &chosenFilter);
  if (path.isEmpty()) return;
  // The format index follows the filter entries: 1 is HTML, anything else is written as text.
  const filefilters::SaveTarget target = filefilters::ResolveSave(path, filters, chosenFilter);
  CUserMessages messages;
  if (target.format == 1)
    m_grid->Grid().SaveAsHtml(target.path, messages);
  else
    m_grid->Grid().SaveAsText(target.path, messages);
  // Messages from the save are shown whether or not it succeeded.
  ShowMessages(messages);
}

QString CResultsView::BuildEmailBody() const {
  const CQuantoraApp& app = CQuantoraApp::Instance();
  const QString folder = app.GetProfileString(profilekeys::kEmailTemplatePath);
  const QString language = app.GetProfileString(profilekeys::kLanguageProgram, QString());
  // The template is found from the profile's template folder and the program language.
  const QString text = CResultsEmail::ReadTemplate(CResultsEmail::TemplatePath(folder, language));
  // An empty or unreadable template gives an empty body; the mail is still offered.
  if (text.isEmpty()) return {};
  CQuantoraDoc& doc = m_doc;
  const CAdress& user = doc.GetUserAdress();
  const CAdress& customer = doc.GetCustomerAdress();
  const CProjectDetails& details = doc.GetProjectDetails();
  // The values go in the order FillPlaceholders expects: the date, the supplier's fields, the
  // project name, then the customer's fields.
  return CResultsEmail::FillPlaceholders(
      text, {details.date, user.GetCompany(), user.GetContactName(), user.GetEmail(),
             user.GetTelFax(), user.GetStreet(), user.GetStreet2(), user.GetTown(),
             details.projectName, customer.GetCompany(), customer.GetContactName(),
             customer.GetEmail(), customer.GetStreet(), customer.GetStreet2(), customer.GetTown()});
}

void CResultsView::OnSendByEmail() {
  const MailSender& send = MailSenderHook();
  // Without an installed sender the command does nothing.
  if (!send) return;
  // The attachment lives in a folder of its own that only the user can
  // read, and goes with it once the e-mail dialog has closed.
  QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("quantora-mail-XXXXXX")));
  QString attachment;
  if (folder.isValid()) {
    attachment = folder.filePath(CResultsEmail::AttachmentName(QDate::currentDate()));
    CUserMessages messages;
    // If the folder cannot be made or the page cannot be saved, the attachment is empty and the
    // mail is still sent.
    if (!m_grid->Grid().SaveAsHtml(attachment, messages)) attachment.clear();
    ShowMessages(messages);
  }
  const CAdress& user = m_doc.GetUserAdress();
  send(this, BuildEmailBody(), CStringTable::Load(kStringEmailSubject) + user.GetCompany(),
       attachment, user.GetEmail());
}
