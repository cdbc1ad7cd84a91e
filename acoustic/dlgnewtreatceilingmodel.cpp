/*
 * Turns the ceiling figures and the product recordset into what the ceiling treatment dialog shows
 * and returns. The constructor converts the ceiling's mm² areas into the display unit and rounds
 * them to two decimals. It also copies every product's coefficients out of the recordset once and
 * rewinds it, so Rows and Coefficients work only on that copy. SetSurfaceText follows the area
 * edit, Rows ranks the products by the reverberation time each would give on that area, and Accept
 * checks the choice. After a true Accept, Name, ResultSurface, Percent and the replace flag hold
 * the outcome.
 */
#include "acoustic/dlgnewtreatceilingmodel.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "acoustic/acousticdatabase.h"
#include "acoustic/acousticstrings.h"
#include "acoustic/acousticunits.h"
#include "acoustic/numbertext.h"
#include "acoustic/sameentry.h"
#include "platform/usermessages.h"

using acousticstrings::Load;
using numbertext::Fixed;
using numbertext::Round2;

CDlgNewTreatCeilingModel::CDlgNewTreatCeilingModel(CRecordset* rows, const CMaterialChain* chain,
                                                   double totalMm2, const QString& name, Room room,
                                                   int units)
    : m_rows(rows), m_chain(chain), m_room(room), m_units(units), m_name(name) {
  m_total = Round2(AreaFromMm2(totalMm2, Unit()));
  m_replace = !name.isEmpty();
  const double basic = chain && !chain->empty() ? chain->front().surface : 0.0;
  const CMaterialInfo* entry = m_replace ? Find(name) : nullptr;
  // When editing, the start area is the edited entry's own (0 if the name is not in the chain),
  // and the available area adds the basic material's area, which the treatment may take over; for
  // a new treatment both are the basic material's area.
  const double own = m_replace ? (entry ? entry->surface : 0.0) : basic;
  m_surface = Round2(AreaFromMm2(own, Unit()));
  m_surfaceText = Fixed(m_surface, 2);
  m_available = Round2(AreaFromMm2(own + (m_replace ? basic : 0.0), Unit()));
  // The percent is rounded half up to two decimals: 12.34 of 50 gives 12.34·10000/50 = 2468, plus
  // 0.5 truncated is 2468, so 24.68.
  m_percent = m_total > 0.0 ? std::trunc(m_surface * 10000.0 / m_total + 0.5) / 100.0 : 0.0;

  // Without rows there are no products, and Usable reports false.
  if (!rows) return;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    Product p;
    p.name = rows->GetFieldString(QStringLiteral("NAME"));
    for (const char* field : sameentry::kCoefficientFields) {
      const double v = CAcousticDatabase::getFieldNumber(*rows, QLatin1String(field));
      p.values << Fixed(v, 3);
    }
    // α at 500 Hz is read back from the third formatted value, so it carries that text's
    // three-decimal rounding.
    p.alpha500 = numbertext::LeadingNumber(p.values[2]);
    m_products.push_back(p);
  }
  // Rewound so the recordset's cursor is left on the first row.
  rows->MoveFirst();
}

int CDlgNewTreatCeilingModel::Unit() const { return acousticunits::ConversionUnit(m_units); }

const CMaterialInfo* CDlgNewTreatCeilingModel::Find(const QString& name) const {
  return m_chain ? findMaterial(name, *m_chain) : nullptr;
}

// The labels name the area unit of the page: "(m2)" or "(sf)".
QString CDlgNewTreatCeilingModel::SurfaceLabel() const {
  return QCoreApplication::translate("CDlgNewTreatCeiling", "Surface%1:")
      .arg(acousticstrings::AreaUnit(m_units));
}
QString CDlgNewTreatCeilingModel::TotalLabel() const {
  return QCoreApplication::translate("CDlgNewTreatCeiling", "Total surface %1:")
      .arg(acousticstrings::AreaUnit(m_units));
}
QString CDlgNewTreatCeilingModel::AvailableLabel() const {
  return QCoreApplication::translate("CDlgNewTreatCeiling", "Available surf. %1:")
      .arg(acousticstrings::AreaUnit(m_units));
}
QString CDlgNewTreatCeilingModel::SurfaceText() const { return m_surfaceText; }
QString CDlgNewTreatCeilingModel::PercentText() const { return Fixed(m_percent, 2); }
QString CDlgNewTreatCeilingModel::TotalText() const { return Fixed(m_total, 2); }
QString CDlgNewTreatCeilingModel::AvailableText() const { return Fixed(m_available, 2); }

std::vector<CDlgNewTreatCeilingModel::ListRow> CDlgNewTreatCeilingModel::Rows() const {
  // S in mm² puts α·S in the same unit as A′.
  const double s = AreaToMm2(m_surface, Unit());
  std::vector<ListRow> rows;
  for (const Product& p : m_products) {
    ListRow row;
    row.name = p.name;
    const double absorption = p.alpha500 * s + m_room.absorption;
    // Sabine's formula with V in mm³ and A in mm²: V/A is in mm and /1000 makes it m. V = 1e11
    // (100 m³) and A = 2e7 (20 m²) give 0.163 × 5 = 0.815 s.
    const double rt = absorption > 0.0 ? 0.163 * m_room.volume / absorption / 1000.0 : 0.0;
    row.hasTime = absorption > 0.0 && std::isfinite(rt);
    if (row.hasTime) {
      // Without a room type R is −1, so the difference is the time plus 1 and the ranking is by
      // time alone.
      const double d = rt - m_room.recommended;
      row.key = std::fabs(d);
      row.text = Fixed(rt, 2) + QLatin1Char('(') + Fixed(d, 3) + QLatin1Char(')');
    } else {
      row.text = QStringLiteral("-");
    }
    rows.push_back(row);
  }
  if (m_bestFirst) {
    // Rows with a time come first, by ascending |difference|; the sort is stable, so equal keys
    // and rows without a time keep the product list's order.
    std::stable_sort(rows.begin(), rows.end(), [](const ListRow& a, const ListRow& b) {
      if (a.hasTime != b.hasTime) return a.hasTime;
      return a.hasTime && a.key < b.key;
    });
  } else {
    // Rows without a time still go last.
    std::stable_partition(rows.begin(), rows.end(), [](const ListRow& r) { return r.hasTime; });
  }
  return rows;
}

int CDlgNewTreatCeilingModel::InitialRow(const std::vector<ListRow>& rows) const {
  if (rows.empty()) return -1;
  // A whole-name match ignoring case, tried only when editing; m_name is the edited name until
  // Accept replaces it.
  if (m_replace) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].name.compare(m_name, Qt::CaseInsensitive) == 0) return int(i);
  }
  return 0;
}

QStringList CDlgNewTreatCeilingModel::Coefficients(const QString& name) const {
  // An exact, case-sensitive match on the name as read from the recordset.
  for (const Product& p : m_products)
    if (p.name == name) return p.values;
  return QStringList(7, QStringLiteral("-"));
}

bool CDlgNewTreatCeilingModel::SetSurfaceText(const QString& text) {
  // The text is kept as typed, and the area is whatever number it starts with.
  m_surfaceText = text;
  const double v = numbertext::LeadingNumber(text);
  m_surface = v;
  // For a zero, negative or unreadable area, the percent becomes 0 and the result is false.
  if (!(v > 0.0)) {
    m_percent = 0.0;
    return false;
  }
  // While the text ends in '.', the percent keeps its last value; otherwise it is truncated, not
  // rounded: 12.345 of 50 gives 2469, so 24.69.
  if (!text.trimmed().endsWith(QLatin1Char('.')))
    m_percent = m_total > 0.0 ? std::trunc(v * 10000.0 / m_total) / 100.0 : 0.0;
  return true;
}

bool CDlgNewTreatCeilingModel::Accept(const QString& selected) {
  // Choosing the basic material is refused first, before the area and the empty choice are
  // checked.
  const bool basic = m_chain && !m_chain->empty() && m_chain->front().name == selected;
  if (basic) {
    ShowMessage(acousticstrings::Message(4));
    return false;
  }
  if (!(m_surface > 0.0)) {
    ShowMessage(acousticstrings::Message(6));
    return false;
  }
  if (selected.isEmpty()) {
    ShowMessage(acousticstrings::Message(acousticstrings::NoItemSelected));
    return false;
  }
  // Here the percent is whole: 12.34 of 50 gives 24.68, truncated to 24.
  m_percent = m_total > 0.0 ? std::trunc(m_surface / m_total * 100.0) : 0.0;
  const double surfaceMm2 = AreaToMm2(m_surface, Unit());
  if (const CMaterialInfo* same = Find(selected)) {
    CUserMessages refusal;
    // When the same material is already on the ceiling, the check is told whether a treatment is
    // being edited and whether the match is that very entry. Its messages are shown whatever it
    // finds.
    const auto finding =
        sameentry::Check(*same, surfaceMm2, m_replace, m_replace && same->name == m_name, refusal);
    ShowMessages(refusal);
    if (finding == sameentry::Finding::Refused) return false;
    if (finding == sameentry::Finding::AskToReplace) {
      if (ShowMessage(sameentry::ReplaceQuestion(), IUserInterface::YesNo,
                      IUserInterface::Question) != IUserInterface::IdYes)
        return false;
      // A yes turns the choice into a replacement of that entry, whose name ReplacedName returns.
      m_replace = true;
      m_replaceName = same->name;
    }
  }
  // The area that becomes free is the edited entry's, or else that of the entry just chosen to be
  // replaced.
  const CMaterialInfo* freedBy = Find(m_name);
  if (!freedBy && m_replace) freedBy = Find(m_replaceName);
  const double basicSurface = m_chain && !m_chain->empty() ? m_chain->front().surface : 0.0;
  // 5000 mm² is 0.005 m² and 465 mm² is about 0.005 sf, half of the two-decimal step in which
  // areas are shown.
  const double tolerance = acousticunits::IsMetric(m_units) ? 5000.0 : 465.0;
  if (surfaceMm2 > basicSurface + (freedBy ? freedBy->surface : 0.0) + tolerance) {
    ShowMessage(acousticstrings::Message(9));
    return false;
  }
  // The name changes only after every check has passed.
  m_name = selected;
  return true;
}

double CDlgNewTreatCeilingModel::ResultSurface() const {
  // Rounded again because a typed area may have more than two decimals.
  return AreaToMm2(Round2(m_surface), Unit());
}
