#pragma once
// The panels page without its widgets: the panels that fit the ceiling
// system, narrowed by the product range chosen in the "Type:" list, and the
// sound absorption, sound attenuation and light reflectance of the choice.
// The panel element changes only in Confirm().

#include <QString>
#include <QStringList>
#include <vector>

#include "systemdialogs/elementproppagemodel.h"
#include "systemdialogs/panelrows.h"

class CPanels;

class CPanelsPropModel : public CElementPropPageModel {
 public:
  CPanelsPropModel(QString caption, CPanels* panels, int displayUnits, double carpenterRate,
                   const QString& currency, double globalDiscount, CLocalPrices* local);

  // The panels that fit the system in every product range: `rows[i]` is the
  // list row of `panels[i]`.
  void SetPanels(std::vector<ProductRow> rows, std::vector<PanelRow> panels);

  // The "Type:" list: "All" and the product ranges.
  void SetRanges(const QStringList& ranges) { m_ranges = ranges; }
  const QStringList& Ranges() const { return m_ranges; }
  // The chosen range; "All" lists every range.
  QString TypeFilter() const { return m_filter; }
  void SetTypeFilter(const QString& filter);
  // The entry of Ranges() the list shows for the filter: the first that
  // begins with it, ignoring case; -1 when none does.
  int TypeIndex() const;

  // The list shows "(none)" and the rows of the chosen range; the choice
  // stays when a new range no longer lists it.
  QStringList ListTexts() const override;
  int CurrentIndex() const override;
  void Choose(int listIndex) override;
  // Row of Rows() behind list entry `listIndex`, -1 for "(none)".
  int RowOfListIndex(int listIndex) const;

  // A colour with a code in brackets has no known light reflectance.
  void ChooseColour(int index) override;

  QString SoundAbsorptionText() const { return m_absorption; }
  QString SoundAttenuationText() const { return m_attenuation; }
  QString LightReflectanceText() const { return m_reflectance; }

  // Writes the panel with its sound and light data.
  void Confirm() override;

 private:
  void LoadData(const CPanels& panels);

  CPanels* m_panels;
  std::vector<PanelRow> m_panelRows;
  std::vector<int> m_visible;  // rows of the chosen range
  QStringList m_ranges;
  QString m_filter;
  QString m_absorption, m_attenuation, m_reflectance;
};
