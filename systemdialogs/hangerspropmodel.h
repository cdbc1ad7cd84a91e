#pragma once
// The hangers page without its widgets: the hanger list, and the check list
// of accessories that go with the chosen hanger. A ticked accessory has its
// own price, discount and installation time; the page's price fields show
// the hanger's values or those of the accessory being edited. The hanger
// element, its accessory list and the local prices change only in Confirm().

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "ceiling/accessories.h"
#include "ceiling/gridsystem.h"
#include "systemdialogs/elementproppagemodel.h"
#include "systemdialogs/hangerrows.h"

class CHangers;

struct HangerAccessoryEntry {
  QString itemNr;  // without blanks
  QString name;
};

class CHangersPropModel : public CElementPropPageModel {
 public:
  // `accessories`: the hanger's accessory list of the ceiling system.
  CHangersPropModel(QString caption, CHangers* hanger, CGridSystem::AccessoryList* accessories,
                    int displayUnits, double carpenterRate, const QString& currency,
                    double globalDiscount, CLocalPrices* local);

  // The hangers offered (FilterHangers), as the list's rows.
  void SetHangers(const std::vector<HangerRow>& offered);
  // The hangers offered for the main runner as `context` gives it now: the
  // list's new rows. The check list follows; ticked accessories stay.
  std::vector<ProductRow> Offer(const std::vector<HangerRow>& offered,
                                const HangerContext& context);
  // The accessory rows of HANGERS (every row of the system's edge detail)
  // and what the offer depends on; rebuilds the check list.
  void SetAccessoryRows(std::vector<HangerRow> rows, const HangerContext& context);

  // The check list: the accessories offered for the hanger, then any working
  // accessory that is not offered.
  const std::vector<HangerAccessoryEntry>& Entries() const { return m_entries; }
  bool IsTicked(int entry) const;
  // The entry whose values the fields show, -1 while they show the hanger.
  int SelectedEntry() const { return m_editingHanger ? -1 : m_selected; }
  bool IsEditingHanger() const { return m_editingHanger; }

  // The user went back to the hanger list: the fields show the hanger.
  void EditHanger();
  // The user selected a check-list entry: a ticked one shows its own values,
  // an unticked one the catalogue's (price as every page finds it, discount 0).
  void SelectEntry(int entry);
  // Ticking adds a working accessory with the values the fields show
  // (discount 0); unticking takes it out.
  void SetTicked(int entry, bool ticked);

  // The ticked accessories in the page's order: the system's list reversed,
  // newly ticked ones after them. Confirm() writes them reversed again.
  const std::vector<CAccessories>& WorkingAccessories() const { return m_working; }
  // The hanger as the page holds it (item number empty: none).
  HangerRow WorkingHanger() const;
  // "Length Min" and "Length Max" as shown (display unit; "-" or empty where
  // the page shows no length).
  QString MinLengthText() const { return LengthText(m_minLength); }
  QString MaxLengthText() const { return LengthText(m_maxLength); }

  void Choose(int listIndex) override;
  // No hanger, so no accessories either.
  void ClearChoice() override;
  void RestoreDefaults() override;
  // Writes the hanger, then the working accessories into the system's list
  // and the local prices of all of them.
  void Confirm() override;

 private:
  // Keeps what the fields show in the hanger or the selected accessory.
  void StoreEditedValues();
  void ShowHanger();
  void ShowHangerLengths();
  void RebuildEntries();
  void KeepChosenHanger();
  static std::vector<ProductRow> ProductRowsOf(const std::vector<HangerRow>& offered);
  const HangerRow* AccessoryRow(const QString& itemNr) const;
  CAccessories* WorkingAccessory(const QString& itemNr);
  QString LengthText(const QString& mm) const;

  CHangers* m_hanger;
  CGridSystem::AccessoryList* m_systemAccessories;
  int m_units;
  double m_discount;
  CLocalPrices* m_localPrices;
  std::vector<HangerRow> m_hangers;
  std::optional<HangerRow> m_chosenHanger;  // kept by value: the list may be offered anew
  std::vector<HangerRow> m_accessoryRows;
  HangerContext m_context;
  std::vector<CAccessories> m_working;
  std::vector<HangerAccessoryEntry> m_entries;
  bool m_editingHanger = true;
  int m_selected = -1;                // selected check-list entry
  int m_current = -1;                 // selected entry that is ticked: its values are edited
  CElementPriceModel m_hangerFields;  // the hanger's fields while an accessory shows
  QString m_minLength, m_maxLength;   // mm text, "-" or empty
};
