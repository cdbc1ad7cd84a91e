/*
 * Holds the hangers page's state between the widgets and the ceiling system. The base class
 * manages the hanger list and the price fields. This model adds the check list of accessories,
 * rebuilt from the HANGERS rows for whichever hanger the page holds, and a vector of working
 * accessory copies that ticking, unticking and edits change. One set of price fields is shared:
 * m_hangerFields keeps the hanger's values while an accessory is shown. StoreEditedValues must run
 * before the fields switch to something else, and the entry points that switch them call it first.
 */
#include "systemdialogs/hangerspropmodel.h"

#include <QLocale>

#include "ceiling/hangers.h"
#include "geometry/numbertext.h"
#include "platform/localnumbers.h"
#include "settings/localprices.h"

namespace {
// Truncates toward zero, so 1499.9 shows as 1499.
QString MmText(double mm) { return QString::number(static_cast<long long>(mm)); }
}  // namespace

CHangersPropModel::CHangersPropModel(QString caption, CHangers* hanger,
                                     CGridSystem::AccessoryList* accessories, int displayUnits,
                                     double carpenterRate, const QString& currency,
                                     double globalDiscount, CLocalPrices* local)
    : CElementPropPageModel(std::move(caption), hanger, CElementPriceModel::Measure::Piece,
                            displayUnits, carpenterRate, currency, globalDiscount, local),
      m_hanger(hanger),
      m_systemAccessories(accessories),
      m_units(displayUnits),
      m_discount(globalDiscount),
      m_localPrices(local),
      m_hangerFields(Fields()) {
  // The page's copies come in reverse order; Confirm() reverses them back.
  if (m_systemAccessories)
    for (const auto& a : *m_systemAccessories) m_working.insert(m_working.begin(), *a);
  // Lengths and check list come after the copies exist, because the check list also lists ticked
  // copies the hanger does not offer.
  ShowHangerLengths();
  RebuildEntries();
}

std::vector<ProductRow> CHangersPropModel::ProductRowsOf(const std::vector<HangerRow>& offered) {
  std::vector<ProductRow> rows;
  for (const HangerRow& r : offered) {
    ProductRow row{r.itemNr, r.name, r.price, r.instTime, {}, {}, {}, {}};
    row.maxLength = r.maxLength;
    row.carton = r.carton;
    // The lambda holds its own copy of the row, so a later apply does not depend on the offered
    // vector. It changes only CHangers elements and truncates the lengths to integers.
    row.apply = [r](CElement& e) {
      if (auto* h = dynamic_cast<CHangers*>(&e)) {
        h->SetMinLength(static_cast<int32_t>(r.minLength));
        h->SetMaxLength(static_cast<int32_t>(r.maxLength));
        h->SetHeight(static_cast<int32_t>(r.height));
        h->SetEdgeDetail(r.forEdgeDetail);
        h->SetHangerCode(r.forHanger);
        h->SetGauge(r.gauge);
      }
    };
    rows.push_back(std::move(row));
  }
  return rows;
}

void CHangersPropModel::SetHangers(const std::vector<HangerRow>& offered) {
  m_hangers = offered;
  SetRows(ProductRowsOf(offered));
  ShowHangerLengths();
}

std::vector<ProductRow> CHangersPropModel::Offer(const std::vector<HangerRow>& offered,
                                                 const HangerContext& context) {
  // Edits are stored and the fields returned to the hanger before the lists change, so no typed
  // value is lost. The rows are returned for the caller to install, not set here.
  StoreEditedValues();
  ShowHanger();
  m_hangers = offered;
  m_context = context;
  ShowHangerLengths();
  RebuildEntries();
  return ProductRowsOf(offered);
}

void CHangersPropModel::SetAccessoryRows(std::vector<HangerRow> rows,
                                         const HangerContext& context) {
  m_accessoryRows = std::move(rows);
  m_context = context;
  RebuildEntries();
}

HangerRow CHangersPropModel::WorkingHanger() const {
  // While an accessory is shown, the live fields hold the accessory, so the hanger's item number
  // comes from the saved copy.
  const QString itemNr = m_editingHanger ? Fields().GetItemNr() : m_hangerFields.GetItemNr();
  HangerRow h;
  h.itemNr = itemNr;
  // A missing or non-article item number means no hanger, and an empty row is returned.
  if (itemNr.isEmpty() || !CLocalPrices::IsArticleNumber(itemNr)) return HangerRow();
  // A row chosen this session gives the full catalogue data; otherwise the element's stored values
  // are used, without price, time or gauge.
  if (ChosenRow() && m_chosenHanger) return *m_chosenHanger;
  if (m_hanger) {
    h.name = m_hanger->GetName();
    h.minLength = m_hanger->GetMinLength();
    h.maxLength = m_hanger->GetMaxLength();
    h.height = m_hanger->GetHeight();
    h.forHanger = m_hanger->GetHangerCode();
  }
  return h;
}

void CHangersPropModel::RebuildEntries() {
  m_entries.clear();
  // Indices change with the list, so any selection is cleared.
  m_selected = m_current = -1;
  for (const HangerRow& r : HangerAccessories(m_accessoryRows, WorkingHanger(), m_context))
    m_entries.push_back({r.itemNr, r.name});
  // Ticked accessories that the hanger no longer offers stay in the list.
  for (const CAccessories& a : m_working) {
    // Example: offered A and B with working copies B and C give the entries A, B, C.
    const QString itemNr = CElementPriceModel::NormaliseItemNr(a.GetItemNumber());
    bool listed = false;
    for (const HangerAccessoryEntry& e : m_entries)
      listed = listed || CElementPriceModel::SameItemNr(e.itemNr, itemNr);
    if (!listed) m_entries.push_back({itemNr, a.GetName()});
  }
}

const HangerRow* CHangersPropModel::AccessoryRow(const QString& itemNr) const {
  for (const HangerRow& r : m_accessoryRows)
    if (CElementPriceModel::SameItemNr(r.itemNr, itemNr)) return &r;
  return nullptr;
}

CAccessories* CHangersPropModel::WorkingAccessory(const QString& itemNr) {
  for (CAccessories& a : m_working)
    if (CElementPriceModel::SameItemNr(a.GetItemNumber(), itemNr)) return &a;
  return nullptr;
}

bool CHangersPropModel::IsTicked(int entry) const {
  if (entry < 0 || entry >= static_cast<int>(m_entries.size())) return false;
  for (const CAccessories& a : m_working)
    if (CElementPriceModel::SameItemNr(a.GetItemNumber(),
                                       m_entries[static_cast<std::size_t>(entry)].itemNr))
      return true;
  return false;
}

QString CHangersPropModel::LengthText(const QString& mm) const {
  // The "-" and empty markers pass through; a number is formatted in the display unit and turned
  // into local number text.
  if (mm.isEmpty() || mm == QLatin1String("-")) return mm;
  return localnumbers::FromC(FormatLength(mm, m_units, true));
}

void CHangersPropModel::ShowHangerLengths() {
  const HangerRow h = WorkingHanger();
  if (h.itemNr.isEmpty()) {
    m_minLength = m_maxLength = QStringLiteral("0");
    return;
  }
  m_minLength = MmText(h.minLength);
  m_maxLength = MmText(h.maxLength);
}

void CHangersPropModel::StoreEditedValues() {
  // On the hanger the fields are copied whole. Otherwise only a ticked selection (m_current)
  // receives price, discount and time, so values typed for an unticked entry are not kept.
  if (m_editingHanger) {
    m_hangerFields = Fields();
    return;
  }
  if (m_current < 0 || m_current >= static_cast<int>(m_entries.size())) return;
  if (CAccessories* a = WorkingAccessory(m_entries[static_cast<std::size_t>(m_current)].itemNr)) {
    a->SetUnitPrice(Fields().GetPrice());
    a->SetDiscount(Fields().GetDiscount());
    a->SetInstallationTime(Fields().GetInstTime());
  }
}

void CHangersPropModel::ShowHanger() {
  // The saved hanger values come back only when leaving an accessory; when already on the hanger,
  // the live fields are newer.
  if (!m_editingHanger) Fields() = m_hangerFields;
  m_editingHanger = true;
  m_selected = m_current = -1;
  ShowHangerLengths();
}

void CHangersPropModel::EditHanger() {
  StoreEditedValues();
  ShowHanger();
}

void CHangersPropModel::SelectEntry(int entry) {
  if (entry < 0 || entry >= static_cast<int>(m_entries.size())) return;
  StoreEditedValues();
  m_editingHanger = false;
  m_selected = entry;
  const HangerAccessoryEntry& e = m_entries[static_cast<std::size_t>(entry)];
  CElementPriceModel& f = Fields();
  f.SetItemNr(e.itemNr);
  f.SetName(e.name);
  // A ticked entry shows its working copy's values and no lengths.
  if (const CAccessories* a = WorkingAccessory(e.itemNr)) {
    m_current = entry;
    f.SetValues(a->GetUnitPrice(), a->GetDiscount(), a->GetInstallationTime());
    m_minLength.clear();
    m_maxLength.clear();
    return;
  }
  m_current = -1;
  const HangerRow* row = AccessoryRow(e.itemNr);
  // An entry without a HANGERS row keeps the shown price and time, with discount 0.
  if (!row) {
    f.SetValues(f.GetPrice(), 0, f.GetInstTime());
    return;
  }
  m_minLength = MmText(row->minLength);
  m_maxLength = MmText(row->maxLength);
  // Otherwise the catalogue row gives the lengths, and the price and time resolved through the
  // local prices and the global discount.
  f.SetValues(CElementPriceModel::ResolvePrice(m_localPrices, row->itemNr, row->price, m_discount),
              0, CElementPriceModel::ResolveTime(m_localPrices, row->itemNr, row->instTime));
}

void CHangersPropModel::SetTicked(int entry, bool ticked) {
  // Nothing happens when the state already matches. Selecting first makes the fields show the
  // entry, so a new copy takes the values the user sees.
  if (entry < 0 || entry >= static_cast<int>(m_entries.size()) || ticked == IsTicked(entry)) return;
  if (m_editingHanger || m_selected != entry) SelectEntry(entry);
  StoreEditedValues();
  const QString itemNr = m_entries[static_cast<std::size_t>(entry)].itemNr;
  CElementPriceModel& f = Fields();
  m_minLength = m_maxLength = QStringLiteral("-");
  if (!ticked) {
    // The fields still show the accessory's values.
    for (auto it = m_working.begin(); it != m_working.end(); ++it)
      if (CElementPriceModel::SameItemNr(it->GetItemNumber(), itemNr)) {
        m_working.erase(it);
        break;
      }
    m_current = -1;
    return;
  }
  m_current = entry;
  f.SetValues(f.GetPrice(), 0, f.GetInstTime());
  CAccessories a;
  a.SetAccessoryType(CAccessories::TypeHangerAccessory);
  a.SetItemNumber(itemNr);
  a.SetName(m_entries[static_cast<std::size_t>(entry)].name);
  // Name, edge detail and carton come from the catalogue row when there is one; otherwise only the
  // entry's name is used.
  if (const HangerRow* row = AccessoryRow(itemNr)) {
    a.SetName(row->name);
    a.SetEdgeDetail(row->forEdgeDetail);
    a.GetCarton() = row->carton;
  }
  a.SetUnitPrice(f.GetPrice());
  a.SetDiscount(0);
  a.SetInstallationTime(f.GetInstTime());
  m_working.push_back(a);
}

void CHangersPropModel::KeepChosenHanger() {
  // The chosen row is matched by item number and kept by value; with no match, WorkingHanger falls
  // back to the element's values.
  m_chosenHanger.reset();
  if (const ProductRow* row = ChosenRow())
    for (const HangerRow& r : m_hangers)
      if (CElementPriceModel::SameItemNr(r.itemNr, row->itemNr)) {
        m_chosenHanger = r;
        break;
      }
}

void CHangersPropModel::ClearChoice() {
  // Order matters: edits are stored and the hanger shown before the base clears the choice, and
  // the cleared fields then become the saved hanger values.
  StoreEditedValues();
  ShowHanger();
  CElementPropPageModel::ClearChoice();
  m_hangerFields = Fields();
  m_chosenHanger.reset();
  m_working.clear();
  ShowHangerLengths();
  RebuildEntries();
}

void CHangersPropModel::Choose(int listIndex) {
  StoreEditedValues();
  ShowHanger();
  // As in ClearChoice, the new row's values become the saved hanger fields before the check list
  // is rebuilt for that hanger.
  CElementPropPageModel::Choose(listIndex);
  m_hangerFields = Fields();
  KeepChosenHanger();
  // Another hanger: its own accessories, none ticked.
  m_working.clear();
  ShowHangerLengths();
  RebuildEntries();
}

void CHangersPropModel::RestoreDefaults() {
  if (m_editingHanger) {
    // On the hanger, the base defaults apply and are saved into m_hangerFields.
    CElementPropPageModel::RestoreDefaults();
    StoreEditedValues();
    return;
  }
  CElementPriceModel& f = Fields();
  // An accessory takes its row's catalogue price and time directly, without the local prices
  // SelectEntry resolves. The result reaches a working copy only if the entry is ticked.
  if (const HangerRow* row = AccessoryRow(f.GetItemNr()))
    f.SetValues(CElementPriceModel::CataloguePrice(row->price, 0), 0, row->instTime);
  else
    f.SetValues(f.GetPrice(), 0, f.GetInstTime());
  StoreEditedValues();
}

void CHangersPropModel::Confirm() {
  StoreEditedValues();
  // The hanger's values go back into the fields so the base writes the hanger, not an accessory.
  ShowHanger();
  CElementPropPageModel::Confirm();
  if (!m_systemAccessories) return;
  // The working copies go back at the head one by one: the system's order.
  m_systemAccessories->RemoveAll();
  for (const CAccessories& a : m_working) {
    m_systemAccessories->AddHead(std::make_unique<CAccessories>(a));
    CElementPriceModel local(CElementPriceModel::Measure::Piece, m_units, 0, QString());
    local.LoadFrom(a);
    // Each accessory's price, discount and time also go into the local prices through a scratch
    // price model.
    local.StoreLocal(m_localPrices);
  }
}
