/*
 * Builds the state of the treatment, object and opening dialog from a surface's material chain,
 * its gross area and the material recordset. A private constructor converts the total area into
 * the display unit. The four factories then set the mode (object, opening, edit) and the start
 * area, available area and percent. The chain's first entry is the basic material, whose area
 * treatments and openings take from; in opening mode Find searches the openings list instead of
 * the chain. The dialog calls PercentWhileTyping or LeaveSurface as the area is typed and Accept
 * on OK, then reads Name, ResultSurface, Percent and EditFlag.
 */
#include "acoustic/dlgnewtreatmentmodel.h"

#include <QCoreApplication>
#include <cmath>

#include "acoustic/acousticdatabase.h"
#include "acoustic/acousticstrings.h"
#include "acoustic/acousticunits.h"
#include "acoustic/basematdlgmodel.h"
#include "acoustic/numbertext.h"
#include "acoustic/sameentry.h"
#include "platform/usermessages.h"

using acousticstrings::Load;
using numbertext::Fixed;
using numbertext::Round2;

CDlgNewTreatmentModel::CDlgNewTreatmentModel(CRecordset* rows, const CMaterialChain* chain,
                                             double totalMm2, int units)
    : m_rows(rows), m_chain(chain), m_units(units) {
  // Kept rounded in the display unit; PercentOf divides by this rounded figure.
  m_total = Round2(ToDisplay(totalMm2));
}

CDlgNewTreatmentModel CDlgNewTreatmentModel::NewTreatment(CRecordset* rows,
                                                          const CMaterialChain* chain,
                                                          double totalMm2, bool object, int units) {
  CDlgNewTreatmentModel c(rows, chain, totalMm2, units);
  // Set before BasicSurface is read, because BasicSurface gives 0 for objects.
  c.m_object = object;
  if (object) {
    // An object starts as a count of one; a treatment starts with all of the basic material's
    // area, which is also the area available.
    c.m_surface = 1.0;
  } else {
    c.m_surface = Round2(c.ToDisplay(c.BasicSurface()));
    c.m_available = c.m_surface;
  }
  c.m_percent = c.PercentOf(c.m_surface);
  return c;
}

CDlgNewTreatmentModel CDlgNewTreatmentModel::EditTreatment(CRecordset* rows,
                                                           const CMaterialChain* chain,
                                                           double totalMm2, bool object,
                                                           const QString& name, int units) {
  CDlgNewTreatmentModel c(rows, chain, totalMm2, units);
  c.m_object = object;
  c.m_edit = true;
  c.m_name = c.m_previous = name;
  const CMaterialInfo* entry = c.Find(name);
  if (object) {
    // An object's stored surface is its count, taken unconverted, or 1 when the name is not in the
    // chain.
    c.m_surface = entry ? entry->surface : 1.0;
  } else {
    const double own = entry ? entry->surface : 0.0;
    // The edited treatment may keep its own area and take over the basic material's.
    c.m_available = Round2(c.ToDisplay(own + c.BasicSurface()));
    c.m_surface = Round2(c.ToDisplay(own));
  }
  c.m_percent = c.PercentOf(c.m_surface);
  return c;
}

CDlgNewTreatmentModel CDlgNewTreatmentModel::NewOpening(
    CRecordset* rows, const CMaterialChain* chain, double totalMm2, const CMaterialChain* openings,
    int surfaceIndex, OpeningKind kind, int units) {
  CDlgNewTreatmentModel c(rows, chain, totalMm2, units);
  static const CMaterialChain kNone;
  // A null list is replaced by an empty one, so IsOpening stays true and Find finds nothing.
  c.m_openings = openings ? openings : &kNone;
  c.m_surfaceIndex = surfaceIndex;
  c.m_kind = kind;
  c.m_available = Round2(c.ToDisplay(c.BasicSurface()));
  // A new window starts with the whole basic area and a door with 0.
  c.m_surface = kind == Windows ? c.m_available : 0.0;
  c.m_percent = c.PercentOf(c.m_surface);
  return c;
}

CDlgNewTreatmentModel CDlgNewTreatmentModel::EditOpening(
    CRecordset* rows, const CMaterialChain* chain, double totalMm2, const CMaterialChain* openings,
    int surfaceIndex, OpeningKind kind, const QString& name, int units) {
  // Built as a new opening first; the start and available areas then come from the edited entry (0
  // when it is not found).
  CDlgNewTreatmentModel c = NewOpening(rows, chain, totalMm2, openings, surfaceIndex, kind, units);
  c.m_edit = true;
  c.m_name = c.m_previous = name;
  const CMaterialInfo* entry = c.Find(name);
  const double own = entry ? entry->surface : 0.0;
  c.m_available = Round2(c.ToDisplay(own + c.BasicSurface()));
  c.m_surface = Round2(c.ToDisplay(own));
  c.m_percent = c.PercentOf(c.m_surface);
  return c;
}

int CDlgNewTreatmentModel::Unit() const { return acousticunits::ConversionUnit(m_units); }

double CDlgNewTreatmentModel::ToDisplay(double mm2) const { return AreaFromMm2(mm2, Unit()); }

double CDlgNewTreatmentModel::BasicSurface() const {
  // Objects take no area from the basic material, so it counts as 0 for them.
  return m_chain && !m_chain->empty() && !m_object ? m_chain->front().surface : 0.0;
}

const CMaterialInfo* CDlgNewTreatmentModel::Find(const QString& name) const {
  // Openings are looked up in the openings list, everything else in the surface's chain.
  const CMaterialChain* list = List();
  return list ? findMaterial(name, *list) : nullptr;
}

double CDlgNewTreatmentModel::ReadSurface(const QString& text) const {
  const double v = numbertext::LeadingNumber(text);
  // Negative numbers read as 0.
  return v < 0.0 ? 0.0 : v;
}

double CDlgNewTreatmentModel::PercentOf(double surface) const {
  if (m_object || !(m_total > 0.0)) return 0.0;
  // Truncated to two decimals: 10 of 30 gives 3333.3, truncated to 3333, so 33.33.
  return std::trunc(surface / m_total * 10000.0) / 100.0;
}

QString CDlgNewTreatmentModel::Caption() const {
  if (m_edit) return Load(m_object ? 51 : 50);
  return Load(m_object ? 49 : 52);
}

// The labels name the area unit of the page: "(m2)" or "(sf)".
QString CDlgNewTreatmentModel::SurfaceLabel() const {
  // Objects are counted, so their label comes from string 46 and has no unit.
  if (m_object) return Load(46);
  return QCoreApplication::translate("CDlgNewTreatment", "Surface %1:")
      .arg(acousticstrings::AreaUnit(m_units));
}

QString CDlgNewTreatmentModel::TotalLabel() const {
  return QCoreApplication::translate("CDlgNewTreatment", "Total surface %1:")
      .arg(acousticstrings::AreaUnit(m_units));
}

QString CDlgNewTreatmentModel::AvailableLabel() const {
  return QCoreApplication::translate("CDlgNewTreatment", "Available surf. %1:")
      .arg(acousticstrings::AreaUnit(m_units));
}

QString CDlgNewTreatmentModel::TotalText() const { return Fixed(m_total, 2); }
QString CDlgNewTreatmentModel::AvailableText() const { return Fixed(m_available, 2); }
QString CDlgNewTreatmentModel::SurfaceText() const { return Fixed(m_surface, 2); }
QString CDlgNewTreatmentModel::PercentText() const { return Fixed(m_percent, 2); }

QStringList CDlgNewTreatmentModel::Names() const { return SortedNames(m_rows); }

int CDlgNewTreatmentModel::InitialIndex(const QStringList& names) const {
  if (names.isEmpty()) return -1;
  if (m_edit) {
    for (int i = 0; i < names.size(); ++i)
      if (names[i].startsWith(m_name, Qt::CaseInsensitive)) return i;
  }
  return 0;
}

QStringList CDlgNewTreatmentModel::Coefficients(const QString& name) const {
  QStringList texts;
  if (!m_rows) return texts;
  // A linear walk of the recordset that stops at the first exact, case-sensitive match.
  for (m_rows->MoveFirst(); !m_rows->IsEOF(); m_rows->MoveNext()) {
    if (m_rows->GetFieldString(QStringLiteral("NAME")) != name) continue;
    for (const char* field : sameentry::kCoefficientFields)
      texts << Fixed(CAcousticDatabase::getFieldNumber(*m_rows, QLatin1String(field)), 3);
    break;
  }
  // Rewound after a match as well, so other readers find the cursor on the first row.
  m_rows->MoveFirst();
  return texts;
}

QString CDlgNewTreatmentModel::PercentWhileTyping(const QString& surfaceText) const {
  const double s = ReadSurface(surfaceText);
  // Nothing is stored, and the quotient goes to Fixed without the truncation PercentOf applies.
  return Fixed(m_total > 0.0 ? s / m_total * 100.0 : 0.0, 2);
}

void CDlgNewTreatmentModel::LeaveSurface(const QString& surfaceText) {
  // An object's number is read only on Accept.
  if (m_object) return;
  m_surface = ReadSurface(surfaceText);
  m_percent = PercentOf(m_surface);
}

bool CDlgNewTreatmentModel::Accept(const QString& selected, const QString& surfaceText) {
  // No choice is not a refusal: the dialog closes with the NothingSelected name and the other
  // results unchanged.
  if (selected.isEmpty()) {
    m_name = NothingSelected();
    return true;
  }
  m_surface = ReadSurface(surfaceText);
  const bool treatment = !IsOpening() && !m_object;
  // Only a treatment may not be the basic material itself; openings and objects skip this check.
  if (treatment && m_chain && !m_chain->empty() && m_chain->front().name == selected) {
    ShowMessage(acousticstrings::Message(4));
    return false;
  }
  if (!(m_surface > 0.0)) {
    // Message 5 is for an object's number, 6 for an area.
    ShowMessage(acousticstrings::Message(m_object ? 5 : 6));
    return false;
  }
  m_percent = PercentOf(m_surface);
  // An object's count enters the checks as it stands.
  const double surfaceMm2 = m_object ? m_surface : AreaToMm2(m_surface, Unit());

  // An entry of the same material on the surface.
  if (const CMaterialInfo* same = Find(selected)) {
    CUserMessages refusal;
    const auto finding =
        sameentry::Check(*same, surfaceMm2, m_edit, m_edit && same->name == m_previous, refusal);
    ShowMessages(refusal);
    if (finding == sameentry::Finding::Refused) return false;
    if (finding == sameentry::Finding::AskToReplace) {
      if (ShowMessage(sameentry::ReplaceQuestion(), IUserInterface::YesNo,
                      IUserInterface::Question) != IUserInterface::IdYes)
        return false;
      // A confirmed replacement is returned as an edit.
      m_edit = true;
    }
  }

  if (!m_object) {
    // The freed area is the same-material entry's, or else the edited one's. The choice may use
    // the basic area plus that, with the tolerance of 0.005 m² or about 0.005 sf.
    const CMaterialInfo* freedBy = Find(selected);
    if (!freedBy && m_edit) freedBy = Find(m_previous);
    const double tolerance = acousticunits::IsMetric(m_units) ? 5000.0 : 465.0;
    const double allowed = BasicSurface() + (freedBy ? freedBy->surface : 0.0) + tolerance;
    if (surfaceMm2 > allowed) {
      ShowMessage(acousticstrings::Message(9));
      return false;
    }
  }
  // The name changes only after every check has passed.
  m_name = selected;
  return true;
}

double CDlgNewTreatmentModel::ResultSurface() const {
  // Not rounded to two decimals: the area is converted as it was read.
  return m_object ? m_surface : AreaToMm2(m_surface, Unit());
}
