#pragma once
// How the pages of one "Ceiling Items" sheet follow each other while it
// runs. A grid component page answers the others' questions (the system,
// item number and height of its product); choosing a grid component makes
// the other grid pages reload their lists, drops cross tees that no longer
// fit the main runner, makes the hangers, perimeter and accessory pages
// start again from no product when the grid's class changes (band grid,
// corrosion, hook-on generation), and shows or hides the connector, clip and
// wedge pages that the chosen main runner, panel and trim call for.
//
// The sheet's window follows through the listener: a page whose list or
// choice changed is shown again, a page taken out of the sheet is kept and
// may come back at the end.

#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "systemdialogs/itemssheetplan.h"

class CGridSystem;
class CElementPropPageModel;

class CItemsSheetLinks {
 public:
  // Extra information of a catalogue item for a type and sub-type ("GRIDS"
  // and "MR", ...); empty when there is none.
  using Extra =
      std::function<QString(const QString& itemNr, const QString& type, const QString& subType)>;

  // Notices between the pages.
  enum Notice {
    ReloadGridLists = 2,       // a grid component changed: grid pages reload
    LongCrossTeeSystem = 4,    // question: system of the long cross tee (Z section)
    MainRunnerSystem = 6,      // question: system of the main runner
    ShortCrossTeeSystem = 7,   // question: system of the short cross tee (noggin tee)
    MainRunnerItemNr = 8,      // question: item number of the main runner
    MainRunnerName = 9,        // question: name of the main runner
    GridChanged = 10,          // hangers, perimeter and accessories drop their choice
    MainRunnerHeight = 11,     // question: height of the main runner, "%0.4f"
    ShortCrossTeeItemNr = 12,  // question: item number of the short cross tee
    LongCrossTeeItemNr = 13,   // question: item number of the long cross tee
    PlankLayoutChanged = 14,   // plank layout without grid: hangers drop their choice
  };

  struct Listener {
    std::function<void(int page)> changed;  // the page's list or choice changed
    std::function<void(int page)> shown;    // the page was appended to the sheet
    std::function<void(int page)> removed;  // the page was taken out of the sheet
    // The page was changed by another page's choice and is to be made active
    // once (then the page in front again), so that it takes part in the
    // sheet's confirmation.
    std::function<void(int page)> visited;
  };

  CItemsSheetLinks(const CGridSystem& system, Extra extra);

  // The pages in sheet order, then the registered main-runner page (-1 for
  // none). Connect() once all are added.
  void AddPage(const ItemsSheetPage& plan, CElementPropPageModel* model);
  void SetMainRunnerPage(int page) { m_mainRunnerPage = page; }
  void Connect();
  void SetListener(Listener listener) { m_listener = std::move(listener); }

  int PageCount() const { return static_cast<int>(m_pages.size()); }
  const ItemsSheetPage& Plan(int page) const { return m_pages[Index(page)].plan; }
  CElementPropPageModel* Model(int page) const { return m_pages[Index(page)].model; }
  // The pages in the sheet, in sheet order.
  const std::vector<int>& SheetOrder() const { return m_order; }
  bool InSheet(int page) const;
  // The accessory page of `type` in the sheet, -1 when none.
  int FindAccessoryPage(int type) const;

  // The first non-empty answer of the grid pages other than `sender`;
  // placeholder item numbers answer "".
  QString Ask(int notice, int sender = -1) const;

  // The sheet opens: the connector, clip and wedge pages follow the
  // elements.
  void Open();
  // The user made `page` active: a stale list is computed again.
  void Activate(int page);
  // Another page's choice made `page` active once.
  void Visit(int page);

  // Show or hide the connector pages of band-grid main runners, the clip
  // and wall connector pages of hook-on systems, and the wedge pages: by the
  // elements or by what the pages have chosen.
  void UpdateConnectorPages(bool fromElements);
  void UpdateHookOnClipPages(bool fromElements);
  void UpdateWedgePages(bool fromElements);

 private:
  struct Page {
    ItemsSheetPage plan;
    CElementPropPageModel* model = nullptr;
  };

  static std::size_t Index(int page) { return static_cast<std::size_t>(page); }
  bool IsGrid(int page) const { return Plan(page).kind == ItemsSheetPage::Grid; }
  int Caption(int page) const { return Plan(page).captionId; }
  QString Answer(int page, int notice) const;
  QString ItemNr(int page) const;
  QString SystemOf(int page) const;
  double HeightOf(int page) const;
  QString MainExtra(const QString& itemNr) const;
  QString EdgeCode() const;

  void OnGridChoice(int page, const QString& oldItemNr);
  void Notify(int notice, int sender);
  void DropIncompatibleCrossTees(int page);
  void DropConnectorAccessories();
  void Drop(int page);
  void ShowMissing(int page);
  void RemoveAccessoryPage(int type, int page);
  int Registered(int type) const;
  void Changed(int page) const;

  const CGridSystem& m_system;
  Extra m_extra;
  std::vector<Page> m_pages;
  std::vector<int> m_order;
  int m_mainRunnerPage = -1;
  int m_panelsPage = -1;
  int m_perimeterPage = -1;
  std::map<int, int> m_registered;  // accessory type -> page
  std::map<int, double> m_heights;  // grid page -> height of its product before a choice
  Listener m_listener;
};
