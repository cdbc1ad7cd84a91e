/*
 * Builds the Ceiling Items sheet from its model: one page per planned page, with the model's links
 * telling the sheet to refresh, show, hide or visit pages by plan index. m_pages keeps every page
 * by that index; a hidden page is taken out of the sheet and parked in m_outOfSheet until shown
 * again. A panel choice is checked against the grids' humidity. Run opens the model, runs the
 * sheet modally, calls Finished and returns 1 or 2.
 */
#include "systemdialogs/ui/selectpropertysheet.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "systemdialogs/itemssheetlinks.h"
#include "systemdialogs/panelrows.h"
#include "systemdialogs/selectpropertysheetmodel.h"
#include "systemdialogs/ui/elementproppage.h"
#include "systemdialogs/ui/itemssheetpages.h"

// Message 145 is the one shown by the humidity check below.
QUANTORA_STRINGS(
    selectpropertysheet,
    {{145, "An anti-corrosive grid should be used: select a grid with a resistance of 100% RH."}})

CSelectPropertySheet::CSelectPropertySheet(std::unique_ptr<CSelectPropertySheetModel> model,
                                           int startPage, QWidget* parent)
    : CPropertySheet(model->Caption(), parent), m_model(std::move(model)) {
  setObjectName(QStringLiteral("itemsSheet"));
  SetApplyButtonShown(false);
  SetHelpButtonShown(false);
  // A wait cursor covers building the page models and widgets and is restored right after.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<CElementPropPage*>& pages = m_pages;
  for (auto& pageModel : m_model->CreatePages()) {
    pages.push_back(NewItemsSheetPage(std::move(pageModel)));
    AddPage(pages.back());
  }
  QGuiApplication::restoreOverrideCursor();
  // The pages follow each other's choices; the connector, clip and wedge
  // pages come and go with them.
  if (CItemsSheetLinks* links = m_model->Links()) {
    CItemsSheetLinks::Listener listener;
    // Listener indices are plan positions and index m_pages directly.
    listener.changed = [this](int i) { m_pages[static_cast<std::size_t>(i)]->Refresh(); };
    listener.shown = [this](int i) { ShowPage(i); };
    listener.removed = [this](int i) { HidePage(i); };
    listener.visited = [this](int i) { VisitPage(m_pages[static_cast<std::size_t>(i)]); };
    links->SetListener(std::move(listener));
    // The listener is set first, so its callbacks are in place when Open runs.
    links->Open();
  }
  // A panel for 100 % humidity asks whether the chosen grid takes it.
  std::vector<CElementPropPage*> gridPages;
  CElementPropPage* panels = nullptr;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // The plan's pages line up with the built pages by index.
    const ItemsSheetPage::Kind kind = m_model->Plan().pages[i].kind;
    if (kind == ItemsSheetPage::Grid) gridPages.push_back(pages[i]);
    if (kind == ItemsSheetPage::Panels) panels = pages[i];
  }
  if (panels) {
    connect(panels, &CElementPropPage::choiceChanged, this, [panels, gridPages] {
      std::vector<QString> humidities;
      // The grid humidities are read at each choice, so a grid changed later is counted too.
      for (CElementPropPage* g : gridPages) humidities.push_back(g->Model().Humidity());
      if (GridRefusesHumidity(panels->Model().Humidity(), humidities))
        ShowMessage(145, IUserInterface::Ok, IUserInterface::Exclamation);
    });
  }
  // A start page out of the sheet opens it on its first page.
  const auto start = static_cast<std::size_t>(m_model->Plan().StartIndex(startPage));
  // An out-of-range position leaves the sheet's own first page active.
  if (start < m_pages.size()) SetActivePage(m_pages[start]);
}

CSelectPropertySheet::~CSelectPropertySheet() = default;

void CSelectPropertySheet::ShowPage(int index) {
  const auto it = m_outOfSheet.find(index);
  // An index not parked is already in the sheet; nothing happens.
  if (it == m_outOfSheet.end()) return;
  // Ownership passes from the map to the sheet through AddPage.
  CPropertyPage* page = it->second.release();
  m_outOfSheet.erase(it);
  AddPage(page);
  // The sheet widens for the new tab as far as the screen lets it.
  if (isVisible()) {
    int wanted = sizeHint().width();
    if (const QScreen* screen = this->screen())
      wanted = std::min(wanted, screen->availableGeometry().width());
    // The sheet only grows: hint 900, screen 800, width 700 resizes to 800; width 850 stays.
    if (wanted > width()) resize(wanted, height());
  }
  VisitPage(page);
}

void CSelectPropertySheet::VisitPage(CPropertyPage* page) {
  // Shown once, the page takes part in the confirmation; the user stays on
  // the page in front.
  if (!isVisible() || GetPageIndex(page) < 0) return;
  CPropertyPage* front = GetActivePage();
  if (front == page) return;
  // Activating the page and then the front page again shows it once without moving the user.
  SetActivePage(page);
  if (front) SetActivePage(front);
}

void CSelectPropertySheet::HidePage(int index) {
  const int at = GetPageIndex(m_pages[static_cast<std::size_t>(index)]);
  // TakePage hands back ownership, parked under the plan index so ShowPage can add the page again.
  if (at >= 0) m_outOfSheet[index] = TakePage(at);
}

int CSelectPropertySheet::Run(CQuantoraDoc& document, CGridSystem& system,
                              const QString& panelFilter, int startPage, QWidget* parent) {
  auto model = std::make_unique<CSelectPropertySheetModel>(document, system);
  // A model that fails to open gives 2 without showing the sheet.
  if (!model->Open()) return 2;
  model->SetPanelFilter(panelFilter);
  // The raw pointer outlives the move, and Finished runs after exec while the sheet still exists.
  CSelectPropertySheetModel* raw = model.get();
  CSelectPropertySheet sheet(std::move(model), startPage, parent);
  const int result = sheet.exec() == QDialog::Accepted ? 1 : 2;
  raw->Finished();
  return result;
}
