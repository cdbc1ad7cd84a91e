/*
 * Builds and holds a project's take-off results. AddResultRow makes each incoming figure finite
 * and rounds its costs to cents, then either merges it into an earlier row of the same item number
 * in the given list or appends a new row. SumListColumn and SumColumn total one value column,
 * leaving the cut pieces out. GetTotalAreaInDisplayUnits converts the stored mm² area by the
 * application's unit setting. Clear empties all eight lists but keeps the totals and Order Form
 * texts. Serialize writes and reads only the Order Form texts, and on reading the archive's file
 * version decides which fields are read.
 */
#include "results/results.h"

#include <cmath>

#include "ceiling/carton.h"
#include "core/quantoraapp.h"
#include "geometry/rounding.h"
#include "platform/stringtable.h"
#include "platform/units.h"

QUANTORA_IMPLEMENT_SERIAL(CResults)

QUANTORA_STRINGS(results, {{32905, "(none)"}})

CResults::CResults() { ResetTotals(); }

CResults::~CResults() { Clear(); }

void CResults::Clear() {
  for (RowList* list : {&m_lights, &m_mainRunners, &m_crossSections, &m_hangers, &m_perimeters,
                        &m_panels, &m_accessories, &m_cutPieces}) {
    list->RemoveAll();
  }
  m_totalArea = 0.0;
}

double CResults::SumListColumn(int column, const RowList& list) {
  double sum = 0.0;
  // An empty list sums to 0.0; each row supplies its own value for the column through GetValue.
  for (const auto& row : list) sum += row->GetValue(column);
  return sum;
}

double CResults::SumColumn(int column) const {
  // The cut pieces repeat the panels and are never summed.
  double sum = 0.0;
  // With panels summing to 120.0 and accessories to 30.5 in a column, and the other lists empty,
  // the result is 150.5, whatever the cut-piece rows hold.
  for (const RowList* list : {&m_mainRunners, &m_crossSections, &m_hangers, &m_perimeters,
                              &m_panels, &m_accessories, &m_lights}) {
    sum += SumListColumn(column, *list);
  }
  return sum;
}

double CResults::GetTotalAreaInDisplayUnits() const {
  const int units = CQuantoraApp::Instance().GetUnits();
  const float area = static_cast<float>(m_totalArea);
  // Millimetres and metres share one case, as do inches and feet, so the result depends only on
  // the measuring system and not on the unit of length.
  switch (units) {
    case units::kMillimetres:
    case units::kMetres:
      return AreaFromMm2(area, units::kMetres);
    case units::kInches:
    case units::kFeet:
      return AreaFromMm2(area, units::kFeet);
    default:
      return -1.0;
  }
}

bool CResults::HasSameCutLabel(const QString& a, const QString& b) {
  // Each name becomes a bit set of the cut labels it contains, and the names match when the sets
  // share any bit, so a name carrying two labels matches a name carrying either one.
  return (CResultRows::CutLabelsOf(a) & CResultRows::CutLabelsOf(b)) != 0;
}

void CResults::AddResultRow(const QString& name, const QString& itemNumber,
                            const CCarton* packaging, double materialCost, double unitSize,
                            double wasteQuantity, double wasteCost, RowList& list, double quantity,
                            uint8_t cutPiece, double labourCost) {
  // A value that is not a number (a damaged price, a size past any range)
  // counts as nothing rather than spreading through the totals, the pages,
  // the printouts and the exports.
  const auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
  materialCost = finite(materialCost);
  unitSize = finite(unitSize);
  wasteQuantity = finite(wasteQuantity);
  wasteCost = finite(wasteCost);
  quantity = finite(quantity);
  labourCost = finite(labourCost);
  // Without packaging, pieces per carton and carton weight are 0; a merge then keeps the row's
  // carton count but sets its carton total and weight to 0.
  const int perCarton = packaging ? static_cast<int>(packaging->GetPiecesPerCarton()) : 0;
  const double cartonWeight = packaging ? finite(packaging->GetCartonWeight()) : 0.0;
  // Costs are rounded before they are stored or added, so a merged row holds a sum of rounded
  // parts; VAT comes from the rounded material cost, e.g. 12.5 at a rate of 20 gives 0.2 × 12.5 =
  // 2.5.
  const double m = RoundTo2Decimals(materialCost);
  const double l = RoundTo2Decimals(labourCost);
  const double c = RoundTo2Decimals(wasteCost);
  const double t = RoundTo2Decimals(m_vatRate / 100.0 * m);
  // The substituted "(none)" text is also the name searched for cut labels below.
  const QString rowName = name.isEmpty() ? CStringTable::Load(32905) : name;

  // Rows without an item number are different articles and never merge.
  if (CElementResults* row = list.FindMergeRow(itemNumber, cutPiece != 0,
                                               cutPiece ? CResultRows::CutLabelsOf(rowName) : 0)) {
    row->quantity += quantity;
    // Total grows by this call's quantity times its own unit size, so additions with different
    // unit sizes under one item number each add their own amount.
    row->total += quantity * unitSize;
    // Cartons are recomputed from the whole merged quantity rather than summed, so the
    // part-cartons of two additions can combine; CartonsFor decides the rounding.
    if (perCarton != 0) row->cartons = CElementResults::CartonsFor(row->quantity, perCarton);
    // Cartons times pieces can pass the range of an int.
    row->cartonTotal = static_cast<double>(row->cartons) * perCarton * unitSize;
    row->weight = row->cartons * cartonWeight;
    row->materialCost += m;
    row->vat += t;
    row->wasteQuantity += wasteQuantity;
    row->wasteCost += c;
    row->labourCost += l;
    return;
  }
  // With no row to merge into, the new row keeps the finite quantities and the rounded costs
  // computed above.
  list.AddTail(std::make_unique<CElementResults>(
      rowName, itemNumber, quantity, perCarton, cartonWeight, m, unitSize, wasteQuantity, c, t, l));
}

const QString& CResults::GetOrderFormText(int field) const {
  // std::array::at throws std::out_of_range for a field outside 0..kOrderFormCount-1 instead of
  // reading past the array.
  return m_orderForm.at(static_cast<size_t>(field));
}

void CResults::SetOrderFormText(int field, const QString& text) {
  m_orderForm.at(static_cast<size_t>(field)) = text;
}

double CResults::GetTotal(int total) const { return m_totals.at(static_cast<size_t>(total)); }

void CResults::SetTotal(int total, double value) {
  m_totals.at(static_cast<size_t>(total)) = value;
}

void CResults::SetPrintFonts(std::unique_ptr<QFont> title, int titleLineHeight,
                             std::unique_ptr<QFont> text, int textLineHeight) {
  // Moving in the new fonts deletes the old ones, so pointers obtained earlier from the font
  // getters no longer point to live fonts.
  m_titleFont = std::move(title);
  m_textFont = std::move(text);
  m_titleLineHeight = titleLineHeight;
  m_textLineHeight = textLineHeight;
}

void CResults::Serialize(CArchive& ar) {
  // Storing always writes all fourteen texts in the newest layout; the reading branch below also
  // accepts older files.
  if (ar.IsStoring()) {
    for (int i = kDate; i <= kOrderedBy; ++i) ar << m_orderForm[i];
    // The telephone comes before the addressee.
    ar << m_orderForm[kTelFax] << m_orderForm[kOrderTo];
    for (int i = kCompanyName; i <= kComments3; ++i) ar << m_orderForm[i];
    return;
  }
  // Versions up to 2 carry no Order Form texts, versions 3 to 6 carry only the first eight (kDate
  // to kOrderedBy), and version 7 on carries all fourteen in the order the storing branch writes
  // them.
  const int v = ar.GetFileVersion();
  // Read into a copy so that a short record changes nothing.
  std::array<QString, kOrderFormCount> in = m_orderForm;
  if (v > 2) {
    for (int i = kDate; i <= kOrderedBy; ++i) in[i] = ar.ReadString();
  }
  if (v > 6) {
    in[kTelFax] = ar.ReadString();
    in[kOrderTo] = ar.ReadString();
    for (int i = kCompanyName; i <= kComments3; ++i) in[i] = ar.ReadString();
  }
  // Texts that the file version does not carry keep the values they had before loading.
  m_orderForm = in;
}
