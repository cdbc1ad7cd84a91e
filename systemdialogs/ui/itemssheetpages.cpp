#include "systemdialogs/ui/itemssheetpages.h"

#include "systemdialogs/ui/hangersproppage.h"
#include "systemdialogs/ui/panelsproppage.h"

CElementPropPage* NewItemsSheetPage(std::unique_ptr<CItemPageModel> model) {
  if (auto* hangers = dynamic_cast<CHangersPageModel*>(model.get())) {
    model.release();
    return new CHangersPropPage(std::unique_ptr<CHangersPageModel>(hangers));
  }
  if (auto* panels = dynamic_cast<CPanelsPageModel*>(model.get())) {
    model.release();
    return new CPanelsPropPage(std::unique_ptr<CPanelsPageModel>(panels));
  }
  return new CElementPropPage(std::move(model));
}
