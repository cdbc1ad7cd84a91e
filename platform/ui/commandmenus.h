#pragma once
// Menus and toolbars made of the registry's actions: the commands and
// submenus placed at a path (see CCommandPlace), in the order of their ranks,
// with separators between groups.

#include <QString>
#include <functional>

class QMenu;
class QToolBar;

namespace commandmenus {

// Whether a command with an action goes in (a toolbar the features leave out).
using Keep = std::function<bool(int id)>;

// Adds the entries placed at `where` to `menu`. Commands without a definition,
// those `keep` refuses and submenus left empty stay out. `filled` sees every
// menu that received entries, `menu` last. FALSE when none did.
bool Fill(QMenu* menu, const QString& where, const Keep& keep = {},
          const std::function<void(QMenu*)>& filled = {});

// Adds the commands placed at `where` to `bar` as buttons; FALSE when none.
bool Fill(QToolBar* bar, const QString& where);

}  // namespace commandmenus
