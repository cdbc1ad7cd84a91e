/*
 * Backs one element property page. The product list comes from SetRows or a reload callback; list
 * index 0 stands for "(none)" and index i for row i-1. Choosing a row copies its item number,
 * name, resolved price and time into the CElementPriceModel fields and, when colour data is set,
 * offers the product's colour variants. Confirm writes the fields, the row's carton and its apply
 * callback into the element, then stores the values as local prices. Optional callbacks let a page
 * add steps at the choice, at history logging, at naming by colour and after confirming.
 * ReadProductRows builds rows from one of four catalogue tables.
 */
#include "systemdialogs/elementproppagemodel.h"

#include <QLocale>
#include <QSet>
#include <QStringList>
#include <cmath>

#include "ceiling/accessories.h"
#include "ceiling/element.h"
#include "ceiling/gridelement.h"
#include "ceiling/gridsystem.h"
#include "ceiling/hangers.h"
#include "ceiling/panels.h"
#include "ceiling/perimeter.h"
#include "core/sizeranges.h"
#include "geometry/numbertext.h"
#include "geometry/rounding.h"
#include "platform/database.h"
#include "platform/localnumbers.h"
#include "platform/stringtable.h"
#include "platform/units.h"
#include "platform/usermessages.h"
#include "settings/localprices.h"

CElementPropPageModel::CElementPropPageModel(QString caption, CElement* element,
                                             CElementPriceModel::Measure measure, int displayUnits,
                                             double carpenterRate, const QString& currency,
                                             double globalDiscount, CLocalPrices* local)
    : m_caption(std::move(caption)),
      m_element(element),
      m_fields(measure, displayUnits, carpenterRate, currency),
      m_globalDiscount(globalDiscount),
      m_local(local) {
  // Without an element the fields start empty, and Confirm only stores local prices.
  if (m_element) m_fields.LoadFrom(*m_element);
}

void CElementPropPageModel::SetRows(std::vector<ProductRow> rows) { m_rows = std::move(rows); }

QStringList CElementPropPageModel::ListTexts() const {
  // The list has one more entry than m_rows, so list indices are row indices plus one.
  QStringList texts{CStringTable::Load(32905)};  // "(none)"
  for (const ProductRow& r : m_rows) texts << r.name;
  return texts;
}

int CElementPropPageModel::CurrentIndex() const {
  // Matched by item number without blanks, so the index follows the fields, not m_chosen; an item
  // number absent from the rows gives 0.
  for (std::size_t i = 0; i < m_rows.size(); ++i)
    if (CElementPriceModel::SameItemNr(m_rows[i].itemNr, m_fields.GetItemNr()))
      return static_cast<int>(i) + 1;
  return 0;
}

void CElementPropPageModel::Choose(int listIndex) {
  // Captured before Select overwrites it, so the hook can compare the old and new item numbers.
  const QString oldItemNr = m_fields.GetItemNr();
  Select(listIndex);
  if (m_choiceHook) m_choiceHook(oldItemNr);
}

void CElementPropPageModel::ClearChoice() {
  Select(0);
  // Unlike choosing "(none)" in the list, which keeps the discount, this clears the discount too.
  m_fields.SetValues(0, 0, 0);
}

void CElementPropPageModel::MarkListStale(bool sticky) {
  // Without a reload callback the list is never marked stale.
  if (!m_reload) return;  // a fixed list
  m_stale = true;
  // Once sticky, the flag stays set: later non-sticky marks cannot clear it.
  m_staleSticky = m_staleSticky || sticky;
}

bool CElementPropPageModel::ReloadIfStale() {
  if (!m_stale || !m_reload) return false;
  // A sticky mark keeps the list stale after this reload, so every later call reloads again.
  m_stale = m_staleSticky;
  // The chosen row is kept by value: a choice missing from the new list
  // stays what the page writes.
  m_rows = m_reload();
  // The page shows its values anew: what it refused before is gone.
  m_fields.SetValues(m_fields.GetPrice(), m_fields.GetDiscount(), m_fields.GetInstTime());
  return true;
}

void CElementPropPageModel::Select(int listIndex) {
  // Cleared on every path, so ChosenRow never returns a row from an earlier choice.
  m_chosenRow.reset();
  // Index 0, negative indices and indices past the rows all select "(none)".
  if (listIndex <= 0 || listIndex > static_cast<int>(m_rows.size())) {
    m_chosen = 0;
    m_fields.SetItemNr(QString());
    m_fields.SetName(CStringTable::Load(32905));  // "(none)", as elements name it
    // Price and time are cleared while the discount is kept.
    m_fields.SetValues(0, m_fields.GetDiscount(), 0);
    // With colour data the colour list is refilled for an empty key, and no colour counts as
    // chosen.
    if (m_colourData) FillColours(QString());
    m_colourChosen = false;
    return;
  }
  m_chosen = 1;
  m_chosenRow = m_rows[static_cast<std::size_t>(listIndex - 1)];
  const ProductRow& r = *m_chosenRow;
  m_fields.SetItemNr(r.itemNr);
  m_fields.SetName(r.name);
  // The discount stays from the fields; the time is the local installation time when one exists,
  // otherwise the row's.
  m_fields.SetValues(RowPrice(r), m_fields.GetDiscount(),
                     CElementPriceModel::ResolveTime(m_local, r.itemNr, r.instTime));
  if (m_colourData) {
    // Rows read from the catalogue carry the raw item number as their colour key; the normalised
    // number is used when the key is empty.
    FillColours(r.colourKey.isEmpty() ? r.itemNr : r.colourKey);
    const int start = FirstSharedColour(
        m_colours, m_otherGridColours ? m_otherGridColours() : std::vector<QString>{});
    // Choosing the variant also reprices the fields by it; a negative index leaves no colour
    // chosen.
    if (start >= 0) ChooseColour(start);
  }
}

double CElementPropPageModel::RowPrice(const ProductRow& r) const {
  // Rows not flagged localPrice go through ResolvePrice with the page's global discount.
  if (!r.localPrice)
    return CElementPriceModel::ResolvePrice(m_local, r.itemNr, r.price, m_globalDiscount);
  double price = r.price;
  // A localPrice row keeps its own price with no discount, replaced only by a local price for its
  // item number, which is rounded.
  if (m_local && m_local->ReadItemPrice(&price, r.itemNr)) return RoundTo2Decimals(price);
  return r.price;
}

void CElementPropPageModel::SetColourData(const CColorData* data,
                                          std::function<std::vector<QString>()> otherGridColours) {
  m_colourData = data;
  m_otherGridColours = std::move(otherGridColours);
  // Cleared first, so an element of another type carries no previous colour.
  m_colour.clear();
  // Only grid elements, panels and perimeters have colours; other elements leave the variant list
  // as it was and the colour empty.
  if (auto* g = dynamic_cast<CGridElement*>(m_element)) {
    FillColours(g->GetColourKey());
    // The element's own colour replaces whatever FillColours set.
    m_colour = g->GetColour();
  } else if (auto* p = dynamic_cast<CPanels*>(m_element)) {
    FillColours(p->GetColourKey());
    m_colour = p->GetColour();
  } else if (auto* q = dynamic_cast<CPerimeter*>(m_element)) {
    FillColours(q->GetColourKey());
    m_colour = q->GetColour();
  }
}

void CElementPropPageModel::FillColours(const QString& key) {
  m_colours = ColourVariants(m_colourData, key);
  // With no variants the colour becomes kUnknownColour; otherwise it stays empty until a variant
  // is chosen.
  m_colour = m_colours.empty() ? QString::fromLatin1(kUnknownColour) : QString();
}

const ProductRow* CElementPropPageModel::ChosenRow() const {
  // Null for "(none)" and for an element loaded without a list choice.
  return m_chosen > 0 && m_chosenRow ? &*m_chosenRow : nullptr;
}

QString CElementPropPageModel::ChoiceNotice() const {
  const ProductRow* row = ChosenRow();
  // Empty without a chosen row or without a notice callback.
  return row && m_choiceNotice ? m_choiceNotice(*row) : QString();
}

int CElementPropPageModel::ColourIndex() const {
  for (std::size_t i = 0; i < m_colours.size(); ++i)
    if (m_colours[i].colour == m_colour) return static_cast<int>(i);
  return -1;
}

bool CElementPropPageModel::ColourMixes(int index) const {
  // Out of range, or no callback for the other grid colours: no mixing is reported.
  if (index < 0 || index >= static_cast<int>(m_colours.size()) || !m_otherGridColours) return false;
  // True when at least one other grid colour does not accept this variant's colour.
  return !AllAcceptColour(m_otherGridColours(), m_colours[static_cast<std::size_t>(index)].colour);
}

void CElementPropPageModel::ChooseColour(int index) {
  // Ignored out of range, so m_colourChosen stays as it was.
  if (index < 0 || index >= static_cast<int>(m_colours.size())) return;
  const ColourVariant& v = m_colours[static_cast<std::size_t>(index)];
  m_colour = v.colour;
  m_colourChosen = true;
  // The variant's price replaces the price; the discount and time are kept.
  m_fields.SetValues(VariantPrice(v, m_local, m_globalDiscount), m_fields.GetDiscount(),
                     m_fields.GetInstTime());
}

void CElementPropPageModel::RestoreDefaults() {
  // Pages without defaults ignore the request.
  if (!m_hasRestoreDefaults) return;
  const int i = CElementPropPageModel::CurrentIndex();
  if (i <= 0) {
    // With no product chosen, only the discount is reset to 0.
    m_fields.SetValues(m_fields.GetPrice(), 0, m_fields.GetInstTime());
    return;
  }
  const ProductRow& r = m_rows[static_cast<std::size_t>(i - 1)];
  if (r.localPrice) {
    // localPrice rows restore their own price and time with no discount.
    m_fields.SetValues(r.price, 0, r.instTime);
    return;
  }
  // A product in colours is priced by the row of the colour the page shows;
  // the list's row may be another colour of the same item number.
  double catalogue = r.price;
  if (const int c = ColourIndex(); c >= 0) catalogue = m_colours[static_cast<std::size_t>(c)].price;
  // A discount of 0 gives the full catalogue price in local currency; the time comes from the row,
  // not from local prices.
  m_fields.SetValues(CElementPriceModel::CataloguePrice(catalogue, 0), 0, r.instTime);
}

bool CElementPropPageModel::ShowsSizes() const {
  // A negative m_sizeUnit turns the size fields off; only grid elements and perimeters show sizes.
  return m_sizeUnit >= 0 && (dynamic_cast<const CGridElement*>(m_element) ||
                             dynamic_cast<const CPerimeter*>(m_element));
}

std::pair<double, double> CElementPropPageModel::Sizes() const {
  // A chosen row's catalogue sizes come before the element's, so the page shows the new product's
  // sizes before Confirm.
  if (const ProductRow* row = ChosenRow()) return {row->exposed, row->stockLength};
  if (const auto* g = dynamic_cast<const CGridElement*>(m_element)) {
    // Without a product a grid component keeps the length the layout asks for.
    if (m_chosen == 0) return {0.0, g->GetLength()};
    return {g->GetExposedWidth(), g->GetLength()};
  }
  if (const auto* p = dynamic_cast<const CPerimeter*>(m_element)) {
    if (m_chosen == 0) {
      // A default perimeter supplies the sizes shown for "(none)".
      const CPerimeter none;
      return {none.GetExposedWidth(), none.GetStockLength()};
    }
    return {p->GetExposedWidth(), p->GetStockLength()};
  }
  return {0.0, 0.0};
}

namespace {
// A millimetre value shown in the grid's unit, with one or two decimals.
QString SizeText(double mm, int unit) {
  // Shown with the user's decimal point, with the decimals FormatLength chose.
  return localnumbers::FromC(FormatLength(QLocale::c().toString(mm, 'g', 10), unit, true));
}
}  // namespace

QString CElementPropPageModel::FaceText() const {
  return ShowsSizes() ? SizeText(Sizes().first, m_sizeUnit) : QString();
}

QString CElementPropPageModel::LengthText() const {
  return ShowsSizes() ? SizeText(Sizes().second, m_sizeUnit) : QString();
}

QString CElementPropPageModel::DataSheetLink() const {
  const int i = CElementPropPageModel::CurrentIndex();
  if (i <= 0) return {};
  const QString link = m_rows[static_cast<std::size_t>(i - 1)].dataSheet;
  // Taken from the row at CurrentIndex; only http or https links with a host are returned,
  // trimmed, and anything else gives no link.
  return IsOpenableDataSheetLink(link) ? link.trimmed() : QString();
}

QString CElementPropPageModel::Humidity() const {
  if (const ProductRow* row = ChosenRow()) return row->humidity;
  // "(none)" shows no humidity; otherwise, without a chosen row, the element's carton supplies it.
  if (m_chosen == 0 || !m_element) return {};
  return m_element->GetCarton().GetHumidity();
}

void CElementPropPageModel::Confirm() {
  // The element takes the price as the edit shows it.
  m_fields.TakeShownPrice();
  if (m_element) {
    const QString oldItemNr = m_element->GetItemNumber();
    if (m_chosen == 0) {
      // "(none)": the element's own state without a product (its
      // placeholder item number), with the page's price fields.
      if (auto* a = dynamic_cast<CAccessories*>(m_element)) {
        *a = CAccessories(a->GetAccessoryType());  // keeps its type and placeholder
      } else if (auto* g = dynamic_cast<CGridElement*>(m_element)) {
        // The length and slots the layout asks for stay for the next product.
        const double length = g->GetLength();
        const QString endSlots = g->GetEndSlots(), middleSlots = g->GetMiddleSlots();
        // Reset clears the length and slots, so they are saved beforehand and set again
        // afterwards.
        g->Reset();
        g->SetLength(length);
        g->SetEndSlots(endSlots);
        g->SetMiddleSlots(middleSlots);
      } else {
        m_element->Reset();
      }
      // Even for "(none)" the element takes the page's price, discount and time after the reset.
      m_element->SetUnitPrice(m_fields.GetPrice());
      m_element->SetDiscount(m_fields.GetDiscount());
      m_element->SetInstallationTime(m_fields.GetInstTime());
      // The hook receives the item number the element had before confirming.
      if (m_afterConfirm) m_afterConfirm(oldItemNr);
      // Returning here skips StoreLocal, so "(none)" writes no local prices.
      return;
    }
    const QString itemNr = m_fields.GetItemNr();
    // History is logged only for a non-empty item number that differs from the element's, compared
    // without blanks.
    if (m_historySystem && !itemNr.isEmpty() &&
        !CElementPriceModel::SameItemNr(itemNr, m_element->GetItemNumber()))
      m_historySystem->LogSelectionToHistory(itemNr, m_historyKind);
    if (const ProductRow* row = ChosenRow()) {
      // The carton and the row's apply callback run before WriteTo, so the fields' item number,
      // name and prices are written last.
      m_element->GetCarton() = row->carton;
      if (row->apply) row->apply(*m_element);
    }
    // The colour is written only after a variant was chosen; otherwise the element keeps the
    // colour that apply or its earlier state gave it.
    if (m_colourChosen) {
      if (auto* g = dynamic_cast<CGridElement*>(m_element))
        g->SetColour(m_colour);
      else if (auto* p = dynamic_cast<CPanels*>(m_element))
        p->SetColour(m_colour);
      else if (auto* q = dynamic_cast<CPerimeter*>(m_element))
        q->SetColour(m_colour);
      if (m_nameByColour) {
        const ProductRow* row = ChosenRow();
        const QString key = row ? row->colourKey : QString();
        const QString name = m_nameByColour(key.isEmpty() ? m_fields.GetItemNr() : key, m_colour);
        // An empty name from the callback keeps the page's name.
        if (!name.isEmpty()) m_fields.SetName(name);
      }
    }
    m_fields.WriteTo(*m_element);
    if (m_afterConfirm) m_afterConfirm(oldItemNr);
  }
  // Runs even without an element; StoreLocal skips empty and placeholder item numbers.
  m_fields.StoreLocal(m_local);
}

bool ForEdgeDetail(const CRecordset& row, const QString& code) {
  // A case-insensitive substring test on the field's text.
  return row.GetFieldString(QStringLiteral("FOR_EDGE_DETAIL")).contains(code, Qt::CaseInsensitive);
}

std::vector<ProductRow> ReadProductRows(CDatabase& db, const QString& table,
                                        const std::function<bool(const CRecordset&)>& keep) {
  // Only these four table names are put into the query text; any other name gives no rows.
  static const QSet<QString> tables{QStringLiteral("PANELS"), QStringLiteral("PERIMETER"),
                                    QStringLiteral("HANGERS"), QStringLiteral("ACCESSORIES")};
  std::vector<ProductRow> rows;
  if (!tables.contains(table)) return rows;
  auto rs = db.Query(QStringLiteral("SELECT * FROM ") + table);
  // A failed query gives no rows.
  if (!rs) return rows;
  QSet<QString> seen;
  for (; !rs->IsEOF(); rs->MoveNext()) {
    // The filter runs before duplicates are dropped, so a rejected row does not block a later row
    // with the same item number.
    if (keep && !keep(*rs)) continue;
    ProductRow r;
    r.colourKey = rs->GetFieldString(QStringLiteral("ITEM_NR"));
    r.itemNr = CElementPriceModel::NormaliseItemNr(r.colourKey);
    // Rows with no item number, or repeating one already kept (compared without blanks), are
    // dropped, so the first row wins.
    if (r.itemNr.isEmpty() || seen.contains(r.itemNr)) continue;
    seen.insert(r.itemNr);
    r.name = rs->GetFieldString(QStringLiteral("NAME"));
    // Parsed in the C locale; text that is not a number gives 0.
    r.price = QLocale::c().toDouble(rs->GetFieldString(QStringLiteral("PRICE")).trimmed());
    r.instTime = QLocale::c().toDouble(rs->GetFieldString(QStringLiteral("INST_TIME")).trimmed());
    r.dataSheet = rs->GetFieldString(QStringLiteral("DATA_SHEET"));
    r.humidity = rs->GetFieldString(QStringLiteral("HUMIDITY")).trimmed();
    CUserMessages packaging;
    r.carton.LoadFromRecord(*rs, true, &packaging);
    // Each row's packaging messages are shown as soon as that row is read.
    ShowMessages(packaging);
    const bool inches =
        rs->GetFieldString(QStringLiteral("MEASUREMENT_SYSTEM")).trimmed() == QLatin1String("I");
    auto length = [&](const char* field) {
      const double v =
          QLocale::c().toDouble(rs->GetFieldString(QString::fromLatin1(field)).trimmed());
      // Sizes marked "I" are converted from inches to millimetres; any other mark is taken as
      // millimetres.
      return inches ? v * units::kMmPerInch : v;
    };
    const QString edge = rs->GetFieldString(QStringLiteral("FOR_EDGE_DETAIL"));
    if (table == QLatin1String("PANELS")) {
      const double w = length("WIDTH"), l = length("LENGTH");
      // A panel with a side below a millimetre (a row without its sizes)
      // cannot be laid out: it is not offered.
      if (!sizeranges::kPanelSide.Contains(w) || !sizeranges::kPanelSide.Contains(l)) continue;
      const QString range = rs->GetFieldString(QStringLiteral("PRODUCT_RANGE"));
      const QString colour = rs->GetFieldString(QStringLiteral("COLOUR"));
      const QString panelEdge = rs->GetFieldString(QStringLiteral("EDGE_DETAIL"));
      const QString sheet = r.dataSheet;
      // The values are captured by value, so the callback still works after the recordset moves
      // on; it acts only on panels.
      r.apply = [w, l, range, colour, panelEdge, sheet](CElement& e) {
        if (auto* p = dynamic_cast<CPanels*>(&e)) {
          p->SetWidth(w);
          p->SetLength(l);
          p->SetProductRange(range);
          p->SetColour(colour);
          p->SetEdgeDetail(panelEdge);
          p->SetDataSheet(sheet);
        }
      };
    } else if (table == QLatin1String("PERIMETER")) {
      // The page shows the sizes as the catalogue has them; the element keeps
      // whole millimetres (the fraction cut off).
      r.stockLength = length("LENGTH");
      r.exposed = length("EXPOSED");
      // A row without a length gives stock 0: no trim pieces.
      const auto stock = static_cast<int32_t>(
          std::isfinite(r.stockLength) ? sizeranges::kTrimStock.Clamp(r.stockLength) : 0.0);
      // Truncated toward zero: 15.9 mm becomes 15.
      const auto exposed = static_cast<int32_t>(r.exposed);
      const auto height = static_cast<int32_t>(length("HEIGHT"));
      // The gauge keeps its fraction.
      const double gauge = length("GAUGE");
      const QString colour = rs->GetFieldString(QStringLiteral("COLOUR"));
      const QString key = r.colourKey;
      r.apply = [stock, exposed, height, gauge, colour, key, edge](CElement& e) {
        if (auto* p = dynamic_cast<CPerimeter*>(&e)) {
          p->SetStockLength(stock);
          p->SetExposedWidth(exposed);
          p->SetHeight(height);
          p->SetGauge(gauge);
          p->SetColourKey(key);
          p->SetColour(colour);
          p->SetEdgeDetail(edge);
        }
      };
    } else if (table == QLatin1String("ACCESSORIES")) {
      // Accessories take only the edge detail.
      r.apply = [edge](CElement& e) {
        if (auto* a = dynamic_cast<CAccessories*>(&e)) a->SetEdgeDetail(edge);
      };
    } else if (table == QLatin1String("HANGERS")) {
      // Hanger lengths and height are truncated to whole millimetres like the perimeter sizes.
      const auto minL = static_cast<int32_t>(length("LENGTH_MIN"));
      const auto maxL = static_cast<int32_t>(length("LENGTH_MAX"));
      const auto height = static_cast<int32_t>(length("HEIGHT"));
      r.apply = [minL, maxL, height, edge](CElement& e) {
        if (auto* h = dynamic_cast<CHangers*>(&e)) {
          h->SetMinLength(minL);
          h->SetMaxLength(maxL);
          h->SetHeight(height);
          h->SetEdgeDetail(edge);
        }
      };
    }
    rows.push_back(std::move(r));
  }
  return rows;
}
