#pragma once
// The "Ceiling Items" sheet without its window: opens the product and
// local-prices databases, decides the pages (itemssheetplan.h), and makes a
// page model for each, whose rows are the products that fit the system.

#include <QString>
#include <memory>
#include <vector>

#include "systemdialogs/elementproppagemodel.h"
#include "systemdialogs/itemssheetlinks.h"
#include "systemdialogs/itemssheetplan.h"

class CColorData;
class CDatabase;
class CGridSystem;
class CLocalPrices;
class CPanels;
class CQuantoraDoc;

class CSelectPropertySheetModel {
 public:
  CSelectPropertySheetModel(CQuantoraDoc& document, CGridSystem& system);
  ~CSelectPropertySheetModel();

  // Opens the databases. False (nothing to show) when database access is off,
  // the product database cannot be opened, or the project's currency is not
  // the profile's: a message then says that the project keeps the currency
  // it was made in and that a new project takes the program's.
  bool Open();
  // That message for a project in `project` while the program uses `program`.
  static QString CurrencyKeptMessage(const QString& project, const QString& program);

  // "Ceiling Items" and the module description.
  QString Caption() const;
  const ItemsSheetPlan& Plan() const { return m_plan; }
  // One page model per page of the plan, in the same order; the caller owns
  // them (the sheet's pages take them over) and keeps them while Links()
  // is used.
  std::vector<std::unique_ptr<CElementPropPageModel>> CreatePages();
  // How the pages of CreatePages() follow each other; null before.
  CItemsSheetLinks* Links() const { return m_links.get(); }
  // A page model for the panels of the system (or for `panels`, a working
  // copy), its "Type:" list set to `panelFilter` ("All" or empty for every
  // product range).
  std::unique_ptr<CElementPropPageModel> CreatePanelsPage(const QString& panelFilter,
                                                          CPanels* panels = nullptr);
  void SetPanelFilter(const QString& filter) { m_panelFilter = filter; }

  // After the sheet, confirmed or cancelled: the system's automatic
  // accessories follow its panels and grid.
  void Finished();

  CLocalPrices* LocalPrices() const { return m_local.get(); }
  CDatabase* ProductDatabase() const { return m_products.get(); }

 private:
  std::unique_ptr<CElementPropPageModel> MakePage(const QString& caption, CElement* element,
                                                  CElementPriceModel::Measure measure,
                                                  double globalDiscount);
  std::unique_ptr<CElementPropPageModel> CreateGridPage(const ItemsSheetPage& page, int index);
  std::unique_ptr<CElementPropPageModel> CreateHangersPage();
  std::unique_ptr<CElementPropPageModel> CreatePerimeterPage();
  std::unique_ptr<CElementPropPageModel> CreateAccessoryPage(const ItemsSheetPage& page);
  // The extra information of the main runner that hangers, trims and
  // accessories go by, as the grid pages answer; `height` in mm.
  QString MainRunnerItem(bool plankLayoutWithoutGrid, double* height = nullptr) const;
  static QString MainRunnerExtra(const QString& itemNr);
  // The unit the grid and perimeter pages show sizes in: 0 mm, 2 inches.
  int SizeUnit() const;
  // The colour lists of the grid, panels and perimeter pages.
  void ConnectColours(const std::vector<std::unique_ptr<CElementPropPageModel>>& pages);

  CQuantoraDoc& m_doc;
  CGridSystem& m_system;
  std::unique_ptr<CDatabase> m_products;
  std::unique_ptr<CDatabase> m_localDb;
  std::unique_ptr<CLocalPrices> m_local;
  std::unique_ptr<CColorData> m_colours;
  ItemsSheetPlan m_plan;
  QString m_panelFilter;
  std::unique_ptr<CItemsSheetLinks> m_links;
};

// The page of the light fitting of selected cells: "(none)", "Spot Light"
// (item number "1") and, when `modularFits`, "Modular Light" ("2"); prices
// and times come from the local prices only.
std::unique_ptr<CElementPropPageModel> CreateLightPage(CElement* light,
                                                       const CQuantoraDoc& document,
                                                       CLocalPrices* local, bool modularFits);
