/*
 * Builds menus and toolbars from the command registry's entries at a path. Fill walks the entries
 * in the order the registry returns them and recurses into submenus. It skips commands without an
 * action and those refused by keep. It adds a separator wherever the group changes between two
 * items that were actually added. MakeMenu tags each menu with its definition path in a dynamic
 * property; Retranslate later uses that path to look the definition up again and reset the title.
 */
#include "platform/ui/commandmenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>
#include <QVariant>

#include "platform/commandregistry.h"

namespace commandmenus {

namespace {

// This dynamic property carries a menu's path from MakeMenu to Retranslate.
const char* const kPathProperty = "quantoraMenuPath";

QString Title(const CMenuDefinition& definition) {
  return QCoreApplication::translate(definition.context, definition.title);
}

}  // namespace

QMenu* MakeMenu(const CMenuDefinition& definition, QWidget* parent) {
  auto* menu = new QMenu(Title(definition), parent);
  menu->setProperty(kPathProperty, QString::fromUtf8(definition.path));
  return menu;
}

void Retranslate(QWidget* root) {
  for (QMenu* menu : root->findChildren<QMenu*>()) {
    const QVariant path = menu->property(kPathProperty);
    // Menus not made by MakeMenu lack the property and are left alone. A path the registry no
    // longer knows also leaves the title unchanged.
    if (!path.isValid()) continue;
    if (const CMenuDefinition* definition = CCommandRegistry::Instance().Menu(path.toString()))
      menu->setTitle(Title(*definition));
  }
}

bool Fill(QMenu* menu, const QString& where, const Keep& keep,
          const std::function<void(QMenu*)>& filled) {
  CCommandRegistry& registry = CCommandRegistry::Instance();
  bool any = false;
  int lastGroup = 0;
  for (const CPlacedEntry& entry : registry.Entries(where)) {
    QAction* action = nullptr;
    QMenu* sub = nullptr;
    if (entry.menu) {
      sub = MakeMenu(*entry.menu, menu);
      // An empty submenu is deleted and skipped, so it adds neither an entry nor a separator.
      if (!Fill(sub, QString::fromUtf8(entry.menu->path), keep, filled)) {
        delete sub;
        continue;
      }
    } else {
      action = registry.Action(entry.id);
      if (!action || (keep && !keep(entry.id))) continue;
    }
    // lastGroup changes only when something is added, so separators fall only between added items.
    // For example, added items in groups 1, 1, 2 give A B | C.
    if (any && entry.Group() != lastGroup) menu->addSeparator();
    if (sub)
      menu->addMenu(sub);
    else
      menu->addAction(action);
    any = true;
    lastGroup = entry.Group();
  }
  // filled runs after the nested Fill calls have finished, so submenus are reported before their
  // parent.
  if (any && filled) filled(menu);
  return any;
}

bool HasEntries(const QString& where, const Keep& keep) {
  const CCommandRegistry& registry = CCommandRegistry::Instance();
  for (const CPlacedEntry& entry : registry.Entries(where)) {
    if (entry.menu ? HasEntries(QString::fromUtf8(entry.menu->path), keep)
                   : registry.Definition(entry.id) && (!keep || keep(entry.id)))
      return true;
  }
  return false;
}

bool Fill(QToolBar* bar, const QString& where) {
  CCommandRegistry& registry = CCommandRegistry::Instance();
  bool any = false;
  int lastGroup = 0;
  for (const CPlacedEntry& entry : registry.Entries(where)) {
    // A toolbar takes commands only: submenus placed at `where` are skipped, and no keep filter
    // applies.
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
