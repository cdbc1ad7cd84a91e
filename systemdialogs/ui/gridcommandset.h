#pragma once
// The grid commands as menu commands: their definitions (texts, tips) and
// the registration of their handlers and update rules on the target that
// takes them, the drawing view of a project.

#include <functional>

class CCommandTarget;
class CQuantoraDoc;

namespace systemdialogs {

struct GridCommandHost {
  // The document the commands work on.
  std::function<CQuantoraDoc*()> document;
  // The view's point-edit or new-shape dialog is open.
  std::function<bool()> modelessDialogOpen;
  // The view's one-shot guide-specification request (may be null).
  std::function<int*()> guideSpecRequest;
  // Paints the drawing again after a command.
  std::function<void()> repaint;
};

// Registers Tools > Ceiling Grid > New and Edit, Tools > Ceiling Items,
// Tools > Predefined Systems, Edit Grid Row > Change From/To Main Runner,
// the panel creation and "Show result dialog" on `target`.
void RegisterGridCommands(CCommandTarget& target, const GridCommandHost& host);

// Makes sure the definitions of those commands are loaded.
void DefineGridCommands();

}  // namespace systemdialogs
