// The submenus of the drawing view's context menus. The commands themselves
// are defined in the tables of the controllers that run them: the view's
// (quantoraviewcommands.cpp) and the room commands' (roomcommands.cpp).
#include "view/ui/viewcommands.h"

#include <QtGlobal>

#include "platform/commandregistry.h"
#include "view/ui/quantoraview.h"
#include "view/ui/roomcommands.h"

namespace {

const bool viewmenus_defined = CCommandRegistry::DefineMenus({
    {"context/Dimensions/New", "CQuantoraView", QT_TRANSLATE_NOOP("CQuantoraView", "&New"), 101},
    {"context/Columns/New", "CQuantoraView", QT_TRANSLATE_NOOP("CQuantoraView", "&New"), 101},
});

}  // namespace

bool ViewCommandsDefined() {
  return viewmenus_defined && !CQuantoraView::Commands().Rows().empty() && RoomCommandsDefined();
}
