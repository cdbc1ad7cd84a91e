/*
 * Couples the pages of the items sheet. AddPage registers each page's plan and model; m_pages
 * keeps every registered page, and m_order lists the indices of those currently in the sheet.
 * Connect runs after all pages are added: it hooks grid choices to OnGridChoice, and panel and
 * perimeter choices to the wedge pages. A grid choice sends notices that drop choices, mark lists
 * stale and revisit other pages. The Update functions add or remove the registered accessory
 * pages, and each change reaches the listener.
 */
#include "systemdialogs/itemssheetlinks.h"

#include <QLocale>
#include <algorithm>

#include "ceiling/accessories.h"
#include "ceiling/gridelement.h"
#include "ceiling/gridsystem.h"
#include "ceiling/panels.h"
#include "settings/localprices.h"
#include "systemdialogs/elementpricemodel.h"
#include "systemdialogs/elementproppagemodel.h"

namespace {
// Substring test, like the keyword checks elsewhere.
bool Has(const QString& text, const char* word) { return text.contains(QLatin1String(word)); }
}  // namespace

CItemsSheetLinks::CItemsSheetLinks(const CGridSystem& system, Extra extra)
    : m_system(system), m_extra(std::move(extra)) {}

void CItemsSheetLinks::AddPage(const ItemsSheetPage& plan, CElementPropPageModel* model) {
  const int index = static_cast<int>(m_pages.size());
  m_pages.push_back({plan, model});
  // Every added page starts in the sheet; accessory pages may leave it later.
  m_order.push_back(index);
  switch (plan.kind) {
    case ItemsSheetPage::Panels:
      m_panelsPage = index;
      break;
    case ItemsSheetPage::Perimeter:
      m_perimeterPage = index;
      break;
    case ItemsSheetPage::Accessory:
      // Only these five accessory types are registered for showing and hiding.
      switch (plan.accessoryType) {
        case CAccessories::TypeCWWedges:
        case CAccessories::TypeLWedges:
        case CAccessories::TypeMainRunnerConnectors:
        case CAccessories::TypeWallConnector:
        case CAccessories::TypePlugInClip:
          m_registered[plan.accessoryType] = index;  // of two, the later page
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void CItemsSheetLinks::Connect() {
  for (int i = 0; i < PageCount(); ++i) {
    CElementPropPageModel* model = Model(i);
    if (!model) continue;
    switch (Plan(i).kind) {
      case ItemsSheetPage::Grid:
        // The height at connection is the baseline OnGridChoice compares the next choice against.
        m_heights[i] = HeightOf(i);
        // The hooks capture this, so the links must outlive the models that call them.
        model->SetChoiceHook([this, i](const QString& old) { OnGridChoice(i, old); });
        break;
      case ItemsSheetPage::Panels:
      case ItemsSheetPage::Perimeter:
        model->SetChoiceHook([this](const QString&) { UpdateWedgePages(false); });
        break;
      default:
        break;
    }
  }
}

bool CItemsSheetLinks::InSheet(int page) const {
  return std::find(m_order.begin(), m_order.end(), page) != m_order.end();
}

int CItemsSheetLinks::FindAccessoryPage(int type) const {
  // Only pages in the sheet are searched; a registered page that was removed is not found.
  for (int page : m_order)
    if (Plan(page).kind == ItemsSheetPage::Accessory && Plan(page).accessoryType == type)
      return page;
  return -1;
}

int CItemsSheetLinks::Registered(int type) const {
  const auto it = m_registered.find(type);
  return it == m_registered.end() ? -1 : it->second;
}

void CItemsSheetLinks::Changed(int page) const {
  if (m_listener.changed) m_listener.changed(page);
}

// ---- answers ----------------------------------------------------------------

QString CItemsSheetLinks::ItemNr(int page) const {
  const QString item = CElementPriceModel::NormaliseItemNr(Model(page)->Fields().GetItemNr());
  // Empty unless the fields hold an article number.
  return CLocalPrices::IsArticleNumber(item) ? item : QString();
}

QString CItemsSheetLinks::SystemOf(int page) const {
  const CElementPropPageModel* m = Model(page);
  // An untouched page answers from its element. A changed one applies the chosen row to a scratch
  // element and reads that, so with nothing chosen the system is empty.
  if (m->IsUntouched()) {
    const auto* e = dynamic_cast<const CGridElement*>(m->Element());
    return e ? e->GetSystem() : QString();
  }
  const ProductRow* row = m->ChosenRow();
  if (!row || !row->apply) return {};
  CGridElement product;
  row->apply(product);
  return product.GetSystem();
}

double CItemsSheetLinks::HeightOf(int page) const {
  const CElementPropPageModel* m = Model(page);
  if (m->IsUntouched()) {
    const auto* e = dynamic_cast<const CGridElement*>(m->Element());
    return e ? e->GetHeight() : 0.0;
  }
  const ProductRow* row = m->ChosenRow();
  if (!row || !row->apply) return 0.0;
  CGridElement product;
  row->apply(product);
  return product.GetHeight();
}

QString CItemsSheetLinks::Answer(int page, int notice) const {
  const int caption = Caption(page);
  switch (notice) {
    case LongCrossTeeSystem:
      // A page answers only its caption's notices: 149 the main runner ones, 141 and 162 the long
      // cross tee system, 137 and 163 the short one; only 141 and 137 give cross tee item numbers.
      return caption == 141 || caption == 162 ? SystemOf(page) : QString();
    case MainRunnerSystem:
      return caption == 149 ? SystemOf(page) : QString();
    case ShortCrossTeeSystem:
      return caption == 137 || caption == 163 ? SystemOf(page) : QString();
    case MainRunnerItemNr:
      return caption == 149 ? ItemNr(page) : QString();
    case MainRunnerName:
      return caption == 149 ? Model(page)->Fields().GetName() : QString();
    case MainRunnerHeight:
      // Example: a height of 38 comes back as "38.0000".
      return caption == 149 ? QString::asprintf("%0.4f", HeightOf(page)) : QString();
    case ShortCrossTeeItemNr:
      return caption == 137 ? ItemNr(page) : QString();
    case LongCrossTeeItemNr:
      return caption == 141 ? ItemNr(page) : QString();
    default:
      return {};
  }
}

QString CItemsSheetLinks::Ask(int notice, int sender) const {
  // The first non-empty answer in sheet order wins; the asking page and non-grid pages are
  // skipped.
  for (int page : m_order) {
    if (page == sender || !IsGrid(page) || !Model(page)) continue;
    const QString answer = Answer(page, notice);
    if (!answer.isEmpty()) return answer;
  }
  return {};
}

QString CItemsSheetLinks::MainExtra(const QString& itemNr) const {
  if (!CLocalPrices::IsArticleNumber(itemNr) || !m_extra) return {};
  return m_extra(itemNr, QStringLiteral("GRIDS"), QStringLiteral("MR"));
}

QString CItemsSheetLinks::EdgeCode() const {
  const CGridSettings& s = m_system.GetSettings();
  return s.EdgeDetailCode(s.GetSystemName());
}

// ---- notices ----------------------------------------------------------------

void CItemsSheetLinks::Open() {
  // At opening nothing is chosen yet, so the pages are judged from the elements.
  UpdateWedgePages(true);
  UpdateConnectorPages(true);
  UpdateHookOnClipPages(true);
}

void CItemsSheetLinks::Activate(int page) {
  // A change is reported only when the model actually reloaded.
  if (page >= 0 && page < PageCount() && Model(page) && Model(page)->ReloadIfStale()) Changed(page);
}

void CItemsSheetLinks::Visit(int page) {
  Activate(page);
  if (m_listener.visited) m_listener.visited(page);
}

void CItemsSheetLinks::Drop(int page) {
  Model(page)->ClearChoice();
  // Resetting the stored height makes the next choice on this page compare against 0.
  if (IsGrid(page)) m_heights[page] = 0.0;
  Changed(page);
}

void CItemsSheetLinks::Notify(int notice, int sender) {
  // A copy of the order is walked, so changes to m_order during the handlers do not disturb the
  // loop.
  for (int page : std::vector<int>(m_order)) {
    if (page == sender || !Model(page)) continue;
    const ItemsSheetPage::Kind kind = Plan(page).kind;
    // Grid pages only mark their lists stale. Hangers pages are dropped, marked stale and
    // revisited, and a plank-layout notice reaches them only for a plank layout without grid.
    if (notice == ReloadGridLists && kind == ItemsSheetPage::Grid) {
      Model(page)->MarkListStale();
    } else if ((notice == GridChanged && kind == ItemsSheetPage::Hangers) ||
               (notice == PlankLayoutChanged && kind == ItemsSheetPage::Hangers &&
                m_system.IsPlankLayoutWithoutGrid())) {
      Drop(page);
      Model(page)->MarkListStale();
      Visit(page);
    } else if (notice == GridChanged &&
               (kind == ItemsSheetPage::Perimeter || kind == ItemsSheetPage::Accessory)) {
      // From now on these lists are computed again at every activation.
      Drop(page);
      Model(page)->MarkListStale(true);
      Visit(page);
    }
  }
}

void CItemsSheetLinks::OnGridChoice(int page, const QString& oldItemNr) {
  // The stored height is replaced first; the old one is kept for the band height comparison.
  const double oldHeight = m_heights[page];
  m_heights[page] = HeightOf(page);
  const QString item = ItemNr(page);
  // An old value that is not an article number counts as none, as on a first choice.
  const QString old = CLocalPrices::IsArticleNumber(oldItemNr)
                          ? CElementPriceModel::NormaliseItemNr(oldItemNr)
                          : QString();
  if (item.isEmpty()) {
    // "(none)": the other grid pages reload, nothing else.
    Notify(ReloadGridLists, page);
    return;
  }
  // Choosing the same item again reloads no other grid list.
  const bool changed = !CElementPriceModel::SameItemNr(item, old);
  if (changed) Notify(ReloadGridLists, page);
  const QString oldExtra = MainExtra(old), newExtra = MainExtra(item);
  // differ tells whether a keyword occurs in just one of the old and new extras. Example: both
  // Bandraster, height 38 then 50, sends GridChanged.
  const auto differ = [&](const char* word) { return Has(oldExtra, word) != Has(newExtra, word); };
  // A band grid, or another band height, takes other hangers and accessories.
  if (differ("Bandraster") ||
      (Has(oldExtra, "Bandraster") && Has(newExtra, "Bandraster") && m_heights[page] != oldHeight))
    Notify(GridChanged, page);
  if (differ("NonCorrosive")) Notify(GridChanged, page);
  // With a plank layout without grid and a module side above 2100, every choice sends the plank
  // notice.
  if (m_system.IsPlankLayoutWithoutGrid() && m_system.GetSettings().GetModuleMaxSide() > 2100.0)
    Notify(PlankLayoutChanged, page);
  const QString code = EdgeCode();
  // With edge code HN3, a first choice or a change of HookOn3_V2 sends GridChanged as well.
  if (code == QLatin1String("HN3") && (old.isEmpty() || differ("HookOn3_V2")))
    Notify(GridChanged, page);
  // Only a different item number drops the connector pages' choices, and checks the cross tees
  // unless the system name contains H2J2, QV2 or Hook-on.
  if (changed) {
    DropConnectorAccessories();
    const QString text = m_system.GetSettings().GetSystemName();
    if (!Has(text, "H2J2") && !Has(text, "QV2") && !Has(text, "Hook-on"))
      DropIncompatibleCrossTees(page);
  }
  // The fields' item number now decides which connector and clip pages are shown.
  UpdateConnectorPages(false);
  if (code == QLatin1String("HN3")) UpdateHookOnClipPages(false);
}

void CItemsSheetLinks::DropConnectorAccessories() {
  for (int page : std::vector<int>(m_order)) {
    const ItemsSheetPage& p = Plan(page);
    if (p.kind == ItemsSheetPage::Accessory &&
        (p.accessoryType == CAccessories::TypeMainRunnerConnectors ||
         p.accessoryType == CAccessories::TypeWallConnector))
      Drop(page);
  }
}

void CItemsSheetLinks::DropIncompatibleCrossTees(int page) {
  // Only a caption 149 page checks cross tees.
  if (Caption(page) != 149) return;
  const QString system = SystemOf(page);
  // A cross tee whose system is not contained in the main runner's is dropped: main runner system
  // "AB" keeps a long cross tee of system "B" and drops one of "C".
  bool dropLong = !system.contains(Ask(LongCrossTeeSystem, page));
  bool dropShort = !system.contains(Ask(ShortCrossTeeSystem, page));
  const QString item = ItemNr(page);
  if (!item.isEmpty()) {
    // The cross tees follow the main runner's corrosion class.
    const bool nonCorrosive = Has(MainExtra(item), "NonCorrosive");
    // misfits compares a cross tee's corrosion class with the main runner's; without a cross tee
    // item number or a lookup, nothing misfits.
    const auto misfits = [&](const QString& tee, const char* subType) {
      if (tee.isEmpty() || !m_extra) return false;
      const bool teeNc =
          Has(m_extra(tee, QStringLiteral("GRIDS"), QString::fromLatin1(subType)), "NonCorrosive");
      return nonCorrosive != teeNc;
    };
    dropLong = dropLong || misfits(Ask(LongCrossTeeItemNr, page), "LCT");
    dropShort = dropShort || misfits(Ask(ShortCrossTeeItemNr, page), "SCT");
  }
  if (!dropLong && !dropShort) return;
  for (int other : m_order) {
    if (other == page || !IsGrid(other)) continue;
    // Dropping covers captions 141 for long and 137 for short cross tees.
    if ((dropLong && Caption(other) == 141) || (dropShort && Caption(other) == 137)) Drop(other);
  }
  // Every other grid page shows its new state.
  for (int other : m_order)
    if (other != page && IsGrid(other)) Visit(other);
}

// ---- pages that come and go -------------------------------------------------

void CItemsSheetLinks::ShowMissing(int page) {
  // An unregistered type (-1) is ignored, and so is a type that already has a page in the sheet.
  if (page < 0 || FindAccessoryPage(Plan(page).accessoryType) >= 0) return;
  // The page joins the end of the sheet order.
  m_order.push_back(page);
  // Its list is made for the sheet as it is now.
  Model(page)->MarkListStale();
  Activate(page);
  if (m_listener.shown) m_listener.shown(page);
}

void CItemsSheetLinks::RemoveAccessoryPage(int type, int page) {
  // Nothing is done when no page of this type is in the sheet.
  if (page < 0 || FindAccessoryPage(type) < 0) return;
  // A page leaving the sheet drops its choice, so it comes back empty.
  if (Plan(page).accessoryType == type) Drop(page);
  const auto it = std::find(m_order.begin(), m_order.end(), page);
  if (it == m_order.end()) return;
  m_order.erase(it);
  if (m_listener.removed) m_listener.removed(page);
}

void CItemsSheetLinks::UpdateConnectorPages(bool fromElements) {
  const QString code = EdgeCode();
  // Connector pages follow the main runner only for edge codes F, H2J2 and QV2, and only with a
  // main runner page.
  if (code != QLatin1String("F") && code != QLatin1String("H2J2") && code != QLatin1String("QV2"))
    return;
  if (m_mainRunnerPage < 0) return;
  const CElementPropPageModel* main = Model(m_mainRunnerPage);
  // fromElements reads the stored element's item number, as at opening; otherwise the page's
  // current field.
  const QString item = CElementPriceModel::NormaliseItemNr(
      fromElements ? (main->Element() ? main->Element()->GetItemNumber() : QString())
                   : main->Fields().GetItemNr());
  // A Bandraster main runner brings both connector pages in; any other takes them out.
  if (Has(MainExtra(item), "Bandraster")) {
    ShowMissing(Registered(CAccessories::TypeMainRunnerConnectors));
    ShowMissing(Registered(CAccessories::TypeWallConnector));
  } else {
    RemoveAccessoryPage(CAccessories::TypeMainRunnerConnectors,
                        Registered(CAccessories::TypeMainRunnerConnectors));
    RemoveAccessoryPage(CAccessories::TypeWallConnector,
                        Registered(CAccessories::TypeWallConnector));
  }
}

void CItemsSheetLinks::UpdateHookOnClipPages(bool fromElements) {
  if (EdgeCode() != QLatin1String("HN3") || m_mainRunnerPage < 0) return;
  const CElementPropPageModel* main = Model(m_mainRunnerPage);
  const QString item = CElementPriceModel::NormaliseItemNr(
      fromElements ? (main->Element() ? main->Element()->GetItemNumber() : QString())
                   : main->Fields().GetItemNr());
  // With HookOn3_V2, the plug-in clip and wall connector pages leave the sheet; without it, they
  // are shown.
  if (Has(MainExtra(item), "HookOn3_V2")) {
    RemoveAccessoryPage(CAccessories::TypePlugInClip, Registered(CAccessories::TypePlugInClip));
    RemoveAccessoryPage(CAccessories::TypeWallConnector,
                        Registered(CAccessories::TypeWallConnector));
  } else {
    ShowMissing(Registered(CAccessories::TypePlugInClip));
    ShowMissing(Registered(CAccessories::TypeWallConnector));
  }
}

void CItemsSheetLinks::UpdateWedgePages(bool fromElements) {
  // Both the panels page and the perimeter page are needed.
  if (m_panelsPage < 0 || m_perimeterPage < 0) return;
  const CElementPropPageModel* panels = Model(m_panelsPage);
  const CElementPropPageModel* trim = Model(m_perimeterPage);
  QString panel, trimItem, range;
  // At opening the range comes from the stored panel; later from the untouched element, or from
  // the chosen row applied to a scratch panel.
  if (fromElements) {
    panel = panels->Element() ? panels->Element()->GetItemNumber() : QString();
    trimItem = trim->Element() ? trim->Element()->GetItemNumber() : QString();
    if (const auto* p = dynamic_cast<const CPanels*>(panels->Element()))
      range = p->GetProductRange();
  } else {
    panel = panels->Fields().GetItemNr();
    trimItem = trim->Fields().GetItemNr();
    if (panels->IsUntouched()) {
      if (const auto* p = dynamic_cast<const CPanels*>(panels->Element()))
        range = p->GetProductRange();
    } else if (const ProductRow* row = panels->ChosenRow(); row && row->apply) {
      CPanels product;
      row->apply(product);
      range = product.GetProductRange();
    }
  }
  const int cw = Registered(CAccessories::TypeCWWedges);
  const int l = Registered(CAccessories::TypeLWedges);
  // The two tests run in turn: CW shows and L goes, then L shows and CW goes. Example: when both
  // are needed, only L remains; when neither is, both are removed; when only CW is, CW stays.
  if (m_system.NeedsWedgeType(panel, trimItem, range, CAccessories::TypeCWWedges)) {
    ShowMissing(cw);
    RemoveAccessoryPage(CAccessories::TypeLWedges, l);
  } else {
    RemoveAccessoryPage(CAccessories::TypeCWWedges, cw);
  }
  if (m_system.NeedsWedgeType(panel, trimItem, range, CAccessories::TypeLWedges)) {
    ShowMissing(l);
    RemoveAccessoryPage(CAccessories::TypeCWWedges, cw);
  } else {
    RemoveAccessoryPage(CAccessories::TypeLWedges, l);
  }
}
