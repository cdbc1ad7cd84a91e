#pragma once
// Menus and toolbars made of the registry's actions: the commands and
// submenus placed at a path (see CCommandPlace), in the order of their ranks,
// with separators between groups.

#include <QString>
#include <functional>

class QMenu;
class QToolBar;
class QWidget;
struct CMenuDefinition;

namespace commandmenus {

// A menu titled as `definition` says, in the program language; Retranslate
// gives it the title of a new language.
QMenu* MakeMenu(const CMenuDefinition& definition, QWidget* parent);
// The titles of every menu made by MakeMenu under `root`, in the program
// language now (the actions' texts are the registry's).
void Retranslate(QWidget* root);

// Whether a command with an action goes in (a toolbar the features leave out).
using Keep = std::function<bool(int id)>;

// Adds the entries placed at `where` to `menu`. Commands without a definition,
// those `keep` refuses and submenus left empty stay out. `filled` sees every
// menu that received entries, `menu` last. FALSE when none did.
bool Fill(QMenu* menu, const QString& where, const Keep& keep = {},
          const std::function<void(QMenu*)>& filled = {});

// Whether Fill() would add anything to a menu for `where`; makes nothing.
bool HasEntries(const QString& where, const Keep& keep = {});

// Adds the commands placed at `where` to `bar` as buttons; FALSE when none.
bool Fill(QToolBar* bar, const QString& where);

}  // namespace commandmenus
