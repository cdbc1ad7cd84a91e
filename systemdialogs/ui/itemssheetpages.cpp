/*
 * Picks the page class for a page model: derived model types first, by a cast on the model, then
 * the element's type, else the plain element page.
 */
#include "systemdialogs/ui/itemssheetpages.h"

#include "ceiling/accessories.h"
#include "ceiling/perimeter.h"
#include "systemdialogs/ui/accessoriesprop.h"
#include "systemdialogs/ui/hangersprop.h"
#include "systemdialogs/ui/panelsprop.h"
#include "systemdialogs/ui/perimeterprop.h"

CElementPropPage* NewItemsSheetPage(std::unique_ptr<CElementPropPageModel> model) {
  if (auto* hangers = dynamic_cast<CHangersPropModel*>(model.get())) {
    // Releasing first lets the raw pointer move into the derived unique_ptr without two owners.
    model.release();
    return new CHangersProp(std::unique_ptr<CHangersPropModel>(hangers));
  }
  if (auto* panels = dynamic_cast<CPanelsPropModel*>(model.get())) {
    model.release();
    return new CPanelsProp(std::unique_ptr<CPanelsPropModel>(panels));
  }
  // These pages keep the base model type and are told apart by the element the model holds.
  if (dynamic_cast<const CPerimeter*>(model->Element()))
    return new CPerimeterProp(std::move(model));
  if (dynamic_cast<const CAccessories*>(model->Element()))
    return new CAccessoriesProp(std::move(model));
  return new CElementPropPage(std::move(model));
}
