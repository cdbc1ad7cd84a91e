/*
 * Runs a dialog of CPropertyPage widgets. It shows them behind a tab bar or, in wizard mode, one
 * at a time under a bold title with Back, Next and Finish. A page lives in three parallel lists
 * (m_pages, the stacked widget and the tab bar) whose indices must stay equal, so AddPage and
 * DetachPage change all three together. They put the tab bar's current index back with its signals
 * blocked. Activate is the only place that switches the shown page; it runs the page hooks, sets
 * the wizard buttons and focus, and emits activePageChanged. Nothing is activated until Start runs
 * from the first showEvent.
 */
#include "platform/ui/propertysheet.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/focusorder.h"

CPropertySheet::CPropertySheet(const QString& caption, QWidget* parent) : QDialog(parent) {
  setWindowTitle(caption);
  setObjectName(QStringLiteral("propertySheet"));

  m_title = new QLabel(this);
  m_title->setObjectName(QStringLiteral("wizardTitle"));
  QFont bold = m_title->font();
  bold.setBold(true);
  m_title->setFont(bold);
  m_title->hide();

  m_tabs = new QTabBar(this);
  m_tabs->setObjectName(QStringLiteral("pageTabs"));
  m_tabs->setExpanding(false);
  m_tabs->setDrawBase(false);
  m_tabs->setFocusPolicy(Qt::TabFocus);
  // Captions too long for the sheet (a longer language) bring scroll
  // buttons; the arrow keys move between the tabs, Tab passes them by.
  for (QToolButton* scroll : m_tabs->findChildren<QToolButton*>())
    scroll->setFocusPolicy(Qt::NoFocus);

  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::StyledPanel);
  m_stack = new QStackedWidget(frame);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->addWidget(m_stack);

  // All seven buttons exist in both modes; UpdateButtons only shows, hides and enables them, so
  // changing the mode or the wizard flags never rebuilds the box.
  m_buttonBox = new QDialogButtonBox(this);
  m_ok = m_buttonBox->addButton(QDialogButtonBox::Ok);
  m_ok->setObjectName(QStringLiteral("okButton"));
  m_cancel = m_buttonBox->addButton(QDialogButtonBox::Cancel);
  m_cancel->setObjectName(QStringLiteral("cancelButton"));
  m_apply = m_buttonBox->addButton(QDialogButtonBox::Apply);
  m_apply->setObjectName(QStringLiteral("applyButton"));
  m_apply->setText(tr("&Apply"));
  m_apply->setToolTip(tr("Store the changes and keep the window open"));
  m_help = m_buttonBox->addButton(QDialogButtonBox::Help);
  m_help->setObjectName(QStringLiteral("helpButton"));
  m_back = m_buttonBox->addButton(tr("< &Back"), QDialogButtonBox::ActionRole);
  m_back->setObjectName(QStringLiteral("backButton"));
  m_next = m_buttonBox->addButton(tr("&Next >"), QDialogButtonBox::ActionRole);
  m_next->setObjectName(QStringLiteral("nextButton"));
  m_finish = m_buttonBox->addButton(tr("&Finish"), QDialogButtonBox::ActionRole);
  m_finish->setObjectName(QStringLiteral("finishButton"));

  // The buttons call the public Press methods, so a click, code and tests take the same path
  // through the page hooks.
  connect(m_ok, &QPushButton::clicked, this, [this] { PressOK(); });
  connect(m_cancel, &QPushButton::clicked, this, [this] { PressCancel(); });
  connect(m_apply, &QPushButton::clicked, this, [this] { PressApply(); });
  connect(m_help, &QPushButton::clicked, this, [this] { PressHelp(); });
  connect(m_back, &QPushButton::clicked, this, [this] { PressBack(); });
  connect(m_next, &QPushButton::clicked, this, [this] { PressNext(); });
  connect(m_finish, &QPushButton::clicked, this, [this] { PressFinish(); });

  // A click on a tab goes through SetActivePage so the old page's OnKillActive can refuse. The
  // sheet's own index changes are either made with signals blocked or equal m_active, and -1 means
  // no tab is left, so both are ignored.
  connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
    if (index == m_active || index < 0) return;
    if (!SetActivePage(index)) {
      // Refused: the tab goes back to the page that stays active.
      QSignalBlocker block(m_tabs);
      m_tabs->setCurrentIndex(m_active);
    }
  });

  // Ctrl+Tab style stepping wraps round. With 4 pages and page 3 active, +1 gives (3+1+4)%4 = 0,
  // and -1 from page 0 gives (0-1+4)%4 = 3. Adding n keeps the left operand of % non-negative. No
  // active page counts as page 0, and wizards ignore the keys.
  auto step = [this](int delta) {
    if (m_wizard || m_pages.isEmpty()) return;
    int n = m_pages.size();
    SetActivePage(((m_active < 0 ? 0 : m_active) + delta + n) % n);
  };
  for (QKeySequence key :
       {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, [step] { step(1); });
  for (QKeySequence key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                           QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, [step] { step(-1); });
  // The platform's help key works only while the Help button is shown.
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, [this] {
    if (m_helpShown) PressHelp();
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_title);
  layout->addWidget(m_tabs);
  layout->setSpacing(0);
  layout->addWidget(frame, 1);
  layout->addSpacing(8);
  layout->addWidget(m_buttonBox);

  // At this point there are no pages and m_wizardButtons is 0, so Apply starts disabled and only
  // OK, Cancel and Apply are visible.
  UpdateButtons();
  UpdateApply();
}

CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::SetWizardMode(bool wizard) {
  m_wizard = wizard;
  UpdateButtons();
}

void CPropertySheet::SetApplyButtonShown(bool shown) {
  m_applyShown = shown;
  UpdateButtons();
}

void CPropertySheet::SetHelpButtonShown(bool shown) {
  m_helpShown = shown;
  UpdateButtons();
}

// Null pages are ignored and return -1. Adding never activates a page by itself: the tab is added
// with signals blocked and the bar's current index is put back to m_active.
int CPropertySheet::AddPage(CPropertyPage* page) {
  if (!page) return -1;
  page->m_sheet = this;
  m_pages.append(page);
  m_stack->addWidget(page);
  {
    QSignalBlocker block(m_tabs);
    m_tabs->addTab(page->TabIcon(), page->Caption());
    m_tabs->setCurrentIndex(m_active);
  }
  // These connections capture the page; DetachPage drops them all, so none fires for a page that
  // has left the sheet.
  connect(page, &CPropertyPage::captionChanged, this, [this, page] { UpdateTab(page); });
  connect(page, &CPropertyPage::tabIconChanged, this, [this, page] { UpdateTab(page); });
  connect(page, &CPropertyPage::modifiedChanged, this, [this] { UpdateApply(); });
  UpdateApply();
  FitTabs();
  int index = m_pages.size() - 1;
  // Once started, a sheet with no active page (all removed, or none accepted) activates the new
  // page without asking anyone.
  if (m_started && m_active < 0) Activate(index, false);
  UpdateButtons();
  return index;
}

// Takes the page out of all three lists without deleting it, and clears its parent so the sheet no
// longer deletes it with itself. The tab is removed with signals blocked so the bar's own pick of
// a new current tab does not go through SetActivePage.
void CPropertySheet::DetachPage(int index) {
  CPropertyPage* page = m_pages.takeAt(index);
  disconnect(page, nullptr, this, nullptr);
  bool wasActive = index == m_active;
  {
    QSignalBlocker block(m_tabs);
    m_tabs->removeTab(index);
  }
  m_stack->removeWidget(page);
  FitTabs();
  page->setParent(nullptr);
  page->m_sheet = nullptr;
  if (m_startIndex > index) --m_startIndex;
  // For example, with pages 0 to 3, removing the active page 1 activates the former page 2 at
  // index 1, while removing the active page 3 activates page 2. If that page refuses in
  // OnSetActive, m_active stays -1. Removing page 0 while page 2 is active leaves m_active at 1.
  if (wasActive) {
    m_active = -1;
    if (!m_pages.isEmpty()) {
      // The page that followed the removed one now has its index.
      int next = index < m_pages.size() ? index : m_pages.size() - 1;
      if (m_started) Activate(next, false);
    }
  } else if (m_active > index) {
    --m_active;
  }
  {
    QSignalBlocker block(m_tabs);
    m_tabs->setCurrentIndex(m_active);
  }
  UpdateApply();
  UpdateButtons();
}

// Out-of-range indices do nothing. deleteLater lets a page be removed from inside one of its own
// hooks without being destroyed while that hook still runs.
void CPropertySheet::RemovePage(int index) {
  if (index < 0 || index >= m_pages.size()) return;
  CPropertyPage* page = m_pages[index];
  DetachPage(index);
  page->deleteLater();
}

// A page not in this sheet gives index -1, so nothing happens.
void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

// The caller owns the returned page; null for an out-of-range index.
std::unique_ptr<CPropertyPage> CPropertySheet::TakePage(int index) {
  if (index < 0 || index >= m_pages.size()) return nullptr;
  CPropertyPage* page = m_pages[index];
  DetachPage(index);
  return std::unique_ptr<CPropertyPage>(page);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < m_pages.size() ? m_pages[index] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
  for (int i = 0; i < m_pages.size(); ++i)
    if (m_pages[i] == page) return i;
  return -1;
}

// Before Start this only records the first page and returns true; neither the tab nor any hook is
// touched.
bool CPropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= m_pages.size()) return false;
  if (!m_started) {
    m_startIndex = index;
    return true;
  }
  return Activate(index, true);
}

bool CPropertySheet::SetActivePage(CPropertyPage* page) {
  return SetActivePage(GetPageIndex(page));
}

// askActive is false where the old page has already answered or is gone: removal, Start, failed
// apply, and the wizard buttons. Asking for the page already active returns true with no hooks
// run.
bool CPropertySheet::Activate(int index, bool askActive) {
  if (index < 0 || index >= m_pages.size()) return false;
  if (index == m_active) return true;
  if (askActive) {
    if (CPropertyPage* current = GetActivePage(); current && !current->OnKillActive()) return false;
  }
  // A QPointer becomes null if a hook deletes the page, which the check after OnSetActive catches.
  QPointer<CPropertyPage> page = m_pages[index];
  // m_initialized is set before OnInitPage, so an activation started from inside the hook does not
  // initialise the page twice.
  if (!page->m_initialized) {
    page->m_initialized = true;
    page->OnInitPage();
    // Widgets the page made just now are shown by their layout later (a
    // queued call): show them now, so the first of them takes the focus.
    for (QWidget* w : page->findChildren<QWidget*>())
      QCoreApplication::sendPostedEvents(w, QEvent::MetaCall);
  }
  if (m_wizard) {
    // The default buttons for the page's place; the page may change them.
    int flags = 0;
    // With 3 pages, index 0 gets Next (2), index 1 gets Back|Next (3) and index 2 gets Back|Finish
    // (5); a single page gets Finish only.
    if (index > 0) flags |= WizardBack;
    flags |= index + 1 < m_pages.size() ? WizardNext : WizardFinish;
    m_wizardButtons = flags;
  }
  if (!page || !page->OnSetActive()) return false;
  index = GetPageIndex(page);  // the hook may have added or removed pages
  if (index < 0) return false;
  m_active = index;
  // The focus in a page that goes moves on by itself, maybe into the middle
  // of the new page: unless the user is on the tabs, it goes to the new
  // page's first field.
  const bool onTabs = focusWidget() == m_tabs;
  m_stack->setCurrentWidget(page);
  {
    QSignalBlocker block(m_tabs);
    m_tabs->setCurrentIndex(index);
  }
  m_title->setText(page->Caption());
  UpdateButtons();
  // Tab goes through the page's fields, then the buttons, then the tabs.
  focusorder::ChainTabs(this);
  if (!onTabs) FocusPage(page, false);
  emit activePageChanged(index);
  return true;
}

void CPropertySheet::FocusPage(CPropertyPage* page, bool keepInside) {
  // Hidden sheets are skipped; showEvent calls this again once visible. keepInside leaves focus
  // alone if it is already on the tabs or inside the page.
  if (!isVisible()) return;
  QWidget* focus = focusWidget();
  if (keepInside && (focus == m_tabs || (focus && page->isAncestorOf(focus)))) return;
  // The first field in the page's layout (a page that makes its widgets when
  // first shown has them last in the window's focus chain).
  if (QWidget* first = focusorder::FirstField(page)) first->setFocus(Qt::TabFocusReason);
}

// Runs once. It tries pages from m_startIndex, wrapping round, until one accepts OnSetActive. With
// 3 pages and start 2 it tries 2, 0, 1. If none accepts, no page is active until AddPage adds one.
// With no pages the loop does not run, so % never sees zero.
void CPropertySheet::Start() {
  if (m_started) return;
  m_started = true;
  int n = m_pages.size();
  for (int i = 0; i < n; ++i)
    if (Activate((m_startIndex + i) % n, false)) break;
}

// Start runs only on the first show, but every show puts the focus into the active page if it is
// not already there.
void CPropertySheet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Start();
  if (CPropertyPage* page = GetActivePage()) FocusPage(page, true);
}

// Pages before a refusing one have already run OnApply. The refusing page is made active without
// asking the current page. Pages detached or deleted during the walk fail the QPointer and m_sheet
// checks. Only on full success are all pages, even never-shown ones, marked unmodified.
bool CPropertySheet::ApplyPages() {
  if (CPropertyPage* current = GetActivePage(); current && !current->OnKillActive()) return false;
  // Pages may be removed by another page's hook: walk a guarded copy.
  QList<QPointer<CPropertyPage>> pages(m_pages.begin(), m_pages.end());
  for (const QPointer<CPropertyPage>& page : pages) {
    if (!page || page->m_sheet != this || !page->m_initialized) continue;
    if (!page->OnApply()) {
      if (page && page->m_sheet == this && page != GetActivePage())
        Activate(GetPageIndex(page), false);
      return false;
    }
  }
  for (CPropertyPage* page : m_pages) page->SetModified(false);
  UpdateApply();
  return true;
}

// done() is called directly, not accept(), because accept() is overridden to call PressOK and
// would recurse.
bool CPropertySheet::PressOK() {
  if (m_wizard) return PressFinish();
  if (!ApplyPages()) return false;
  done(Accepted);
  return true;
}

bool CPropertySheet::PressApply() {
  // Apply has no effect in wizard mode.
  if (m_wizard) return false;
  return ApplyPages();
}

// Only the active page may refuse; the rest are told afterwards. done(Rejected) avoids the
// overridden reject(), which would call back here.
bool CPropertySheet::PressCancel() {
  if (CPropertyPage* current = GetActivePage(); current && !current->OnQueryCancel()) return false;
  QList<QPointer<CPropertyPage>> pages(m_pages.begin(), m_pages.end());
  for (const QPointer<CPropertyPage>& page : pages)
    if (page && page->m_sheet == this && page->m_initialized) page->OnCancel();
  done(Rejected);
  return true;
}

// The flag check also stops calls from code while Back is not offered. Any answer but kWizardStay
// goes to the previous page. The old page gets no OnKillActive on the way back.
bool CPropertySheet::PressBack() {
  if (!m_wizard || !(m_wizardButtons & WizardBack)) return false;
  CPropertyPage* current = GetActivePage();
  if (!current) return false;
  int answer = current->OnWizardBack();
  if (answer == CPropertyPage::kWizardStay) return false;
  int target = GetPageIndex(current) - 1;
  // A page that changed the active page itself has answered already.
  if (GetActivePage() != current) return true;
  return Activate(target, false);
}

// OnKillActive must accept before OnWizardNext is asked. Past the last page Activate returns
// false.
bool CPropertySheet::PressNext() {
  if (!m_wizard || !(m_wizardButtons & WizardNext)) return false;
  CPropertyPage* current = GetActivePage();
  if (!current || !current->OnKillActive()) return false;
  int answer = current->OnWizardNext();
  if (answer == CPropertyPage::kWizardStay) return false;
  if (GetActivePage() != current) return true;
  return Activate(GetPageIndex(current) + 1, false);
}

// With no active page the wizard closes without any hook.
bool CPropertySheet::PressFinish() {
  if (!m_wizard || !(m_wizardButtons & WizardFinish)) return false;
  CPropertyPage* current = GetActivePage();
  if (current && (!current->OnKillActive() || !current->OnWizardFinish())) return false;
  done(Accepted);
  return true;
}

// The signal is emitted even when no page is active, with a null page.
void CPropertySheet::PressHelp() {
  CPropertyPage* page = GetActivePage();
  if (page) page->OnHelp();
  emit helpRequested(page);
}

// The next activation overwrites these flags with the defaults for its place.
void CPropertySheet::SetWizardButtons(int flags) {
  m_wizardButtons = flags;
  UpdateButtons();
}

bool CPropertySheet::IsApplyEnabled() const { return m_applyEnabled; }

void CPropertySheet::accept() { PressOK(); }

void CPropertySheet::reject() { PressCancel(); }

// Pages not in this sheet are ignored. In a wizard the title follows the active page's caption.
void CPropertySheet::UpdateTab(CPropertyPage* page) {
  int index = GetPageIndex(page);
  if (index < 0) return;
  m_tabs->setTabText(index, page->Caption());
  m_tabs->setTabIcon(index, page->TabIcon());
  if (index == m_active) m_title->setText(page->Caption());
  FitTabs();
}

// Caps the wanted width at 1200; beyond it the tab bar falls back on its scroll buttons.
void CPropertySheet::FitTabs() {
  // Wide enough for every tab, as long as that fits on the screen.
  m_tabs->setMinimumWidth(0);
  m_tabs->setMinimumWidth(std::min(m_tabs->sizeHint().width(), 1200));
}

// Apply is enabled while any page reports a modification.
void CPropertySheet::UpdateApply() {
  bool any = false;
  for (CPropertyPage* page : m_pages) any = any || page->IsModified();
  m_applyEnabled = any;
  m_apply->setEnabled(any);
}

void CPropertySheet::UpdateButtons() {
  m_tabs->setVisible(!m_wizard);
  m_title->setVisible(m_wizard);
  m_ok->setVisible(!m_wizard);
  m_apply->setVisible(!m_wizard && m_applyShown);
  m_help->setVisible(m_helpShown);
  m_back->setVisible(m_wizard);
  // Either Finish flag replaces Next. For example, flags Back|DisabledFinish (0x9) show Back
  // enabled, Finish visible but disabled, and Next hidden.
  bool finish = m_wizardButtons & (WizardFinish | WizardDisabledFinish);
  m_next->setVisible(m_wizard && !finish);
  m_finish->setVisible(m_wizard && finish);
  m_back->setEnabled(m_wizardButtons & WizardBack);
  m_next->setEnabled(m_wizardButtons & WizardNext);
  m_finish->setEnabled(m_wizardButtons & WizardFinish);
  // The default is OK in a sheet, and Finish or Next in a wizard. autoDefault is off on every
  // button so Enter goes to that one rather than to the button with the focus.
  QPushButton* byDefault = !m_wizard ? m_ok : finish ? m_finish : m_next;
  for (QPushButton* b : {m_ok, m_cancel, m_apply, m_help, m_back, m_next, m_finish}) {
    b->setAutoDefault(false);
    b->setDefault(b == byDefault);
  }
}
