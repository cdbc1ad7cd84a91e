#include "platform/ui/commandmenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>

#include "platform/commandregistry.h"

namespace commandmenus {

bool Fill(QMenu* menu, const QString& where, const Keep& keep,
          const std::function<void(QMenu*)>& filled) {
  CCommandRegistry& registry = CCommandRegistry::Instance();
  bool any = false;
  int lastGroup = 0;
  for (const CPlacedEntry& entry : registry.Entries(where)) {
    QAction* action = nullptr;
    QMenu* sub = nullptr;
    if (entry.menu) {
      sub = new QMenu(QCoreApplication::translate(entry.menu->context, entry.menu->title), menu);
      if (!Fill(sub, QString::fromUtf8(entry.menu->path), keep, filled)) {
        delete sub;
        continue;
      }
    } else {
      action = registry.Action(entry.id);
      if (!action || (keep && !keep(entry.id))) continue;
    }
    if (any && entry.Group() != lastGroup) menu->addSeparator();
    if (sub)
      menu->addMenu(sub);
    else
      menu->addAction(action);
    any = true;
    lastGroup = entry.Group();
  }
  if (any && filled) filled(menu);
  return any;
}

bool Fill(QToolBar* bar, const QString& where) {
  CCommandRegistry& registry = CCommandRegistry::Instance();
  bool any = false;
  int lastGroup = 0;
  for (const CPlacedEntry& entry : registry.Entries(where)) {
    QAction* action = entry.menu ? nullptr : registry.Action(entry.id);
    if (!action) continue;
    if (any && entry.Group() != lastGroup) bar->addSeparator();
    bar->addAction(action);
    any = true;
    lastGroup = entry.Group();
  }
  return any;
}

}  // namespace commandmenus
