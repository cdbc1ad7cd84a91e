#include "systemdialogs/panelspropmodel.h"

#include <QLocale>

#include "ceiling/panels.h"
#include "geometry/stringhelpers.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"
#include "platform/stringtable.h"
#include "systemdialogs/itemssheet.h"

namespace {
// At most ten significant digits, as short as possible (0.75 stays 0.75), in
// the user's format.
QString Short(double v) {
  return localnumbers::FormatShortest(QLocale::c().toString(v, 'g', 10).toDouble());
}

bool HasColourCode(const QString& colour) { return !ExtractBracketCode(colour).isEmpty(); }
}  // namespace

CPanelsPropModel::CPanelsPropModel(QString caption, CPanels* panels, int displayUnits,
                                   double carpenterRate, const QString& currency,
                                   double globalDiscount, CLocalPrices* local)
    : CElementPropPageModel(std::move(caption), panels, CElementPriceModel::Measure::Area,
                            displayUnits, carpenterRate, currency, globalDiscount, local),
      m_panels(panels),
      m_filter(itemssheet::AllFilter()) {
  if (m_panels) LoadData(*m_panels);
}

void CPanelsPropModel::LoadData(const CPanels& panels) {
  m_absorption = Short(panels.GetSoundAbsorption());
  m_attenuation = Short(panels.GetSoundAttenuation());
  m_reflectance =
      panels.GetLightReflectance() < 0 ? QString() : Short(panels.GetLightReflectance());
}

void CPanelsPropModel::SetPanels(std::vector<ProductRow> rows, std::vector<PanelRow> panels) {
  SetRows(std::move(rows));
  m_panelRows = std::move(panels);
  SetTypeFilter(m_filter);
}

void CPanelsPropModel::SetTypeFilter(const QString& filter) {
  m_filter = filter;
  const bool any = filter.isEmpty() || filter == itemssheet::AllFilter();
  m_visible.clear();
  for (std::size_t i = 0; i < Rows().size() && i < m_panelRows.size(); ++i)
    if (any || m_panelRows[i].productRange.compare(filter, Qt::CaseInsensitive) == 0)
      m_visible.push_back(static_cast<int>(i));
}

int CPanelsPropModel::TypeIndex() const {
  for (int i = 0; i < m_ranges.size(); ++i)
    if (m_ranges[i].startsWith(m_filter, Qt::CaseInsensitive)) return i;
  return -1;
}

QStringList CPanelsPropModel::ListTexts() const {
  QStringList texts{CStringTable::Load(32905)};  // "(none)"
  for (int row : m_visible) texts << Rows()[static_cast<std::size_t>(row)].name;
  return texts;
}

int CPanelsPropModel::RowOfListIndex(int listIndex) const {
  if (listIndex <= 0 || listIndex > static_cast<int>(m_visible.size())) return -1;
  return m_visible[static_cast<std::size_t>(listIndex - 1)];
}

int CPanelsPropModel::CurrentIndex() const {
  const int row = CElementPropPageModel::CurrentIndex() - 1;
  for (std::size_t i = 0; i < m_visible.size(); ++i)
    if (m_visible[i] == row) return static_cast<int>(i) + 1;
  return 0;
}

void CPanelsPropModel::Choose(int listIndex) {
  const int row = RowOfListIndex(listIndex);
  CElementPropPageModel::Choose(row + 1);
  if (row < 0) {
    // A panel without a product.
    LoadData(CPanels());
    return;
  }
  if (static_cast<std::size_t>(row) < m_panelRows.size()) {
    const PanelRow& p = m_panelRows[static_cast<std::size_t>(row)];
    // The catalogue's two decimals, written as the user reads numbers.
    m_absorption = localnumbers::FromC(p.soundAbsorption);
    m_attenuation = localnumbers::FromC(p.soundAttenuation);
    m_reflectance = localnumbers::FromC(p.lightReflectance);
  }
}

void CPanelsPropModel::ChooseColour(int index) {
  CElementPropPageModel::ChooseColour(index);
  if (index >= 0 && index < static_cast<int>(Colours().size()) && HasColourCode(Colour()))
    m_reflectance.clear();
}

void CPanelsPropModel::Confirm() {
  CElementPropPageModel::Confirm();
  if (!m_panels) return;
  m_panels->SetSoundAbsorption(localnumbers::ParseLeading(m_absorption));
  m_panels->SetSoundAttenuation(localnumbers::ParseLeading(m_attenuation));
  // The light reflectance the page shows; -1 when it shows none (none known,
  // or a colour with a code was picked, whose surface the catalogue's value
  // does not describe). The colour a product comes in first keeps the
  // catalogue's value even when its name carries a code, as the page shows.
  m_panels->SetLightReflectance(
      m_reflectance.trimmed().isEmpty() ? -1.0 : localnumbers::ParseLeading(m_reflectance));
}
