#pragma once
// The drawing view's commands for the grid of a ceiling system (Tools >
// Ceiling Grid > New and Edit, Tools > Ceiling Items, panel creation, Edit
// Grid Row > Change From/To Main Runner, Tools > Predefined Systems) and
// their enabling rules. The mouse picks rows and cells in the view's edit
// controller.
// They work on the document alone; the dialogs they open come in as
// runners, which the program's windows install (ui/systemdialogs.h) and
// tests replace.

#include <functional>

#include "geometry/fpoint.h"

class CGridSystem;
class CQuantoraDoc;

class CGridCommands {
 public:
  static constexpr int kMessageCreatingPanels = 18501;

  // The dialogs the commands open.
  struct Dialogs {
    // "Grid & Panels" for the active system; its modal result.
    std::function<int(CQuantoraDoc&, int guideSpecMode)> grid;
    // The grid edit dialog for the active system.
    std::function<void(CQuantoraDoc&)> gridEdit;
    // "Select Ceiling System" for the active system; its modal result.
    std::function<int(CQuantoraDoc&, CGridSystem&)> selectSystem;
  };
  static void SetDialogs(Dialogs dialogs);
  static const Dialogs& GetDialogs();

  // ---- commands ---------------------------------------------------------------
  // `guideSpecRequest`: the view's one-shot request, handed to the dialog
  // as its guide-specification mode and cleared. Returns the dialog's result
  // (0 when no system could be made active).
  static int OnGridNew(CQuantoraDoc& doc, int* guideSpecRequest = nullptr);
  static void OnGridEdit(CQuantoraDoc& doc);
  static void OnCeilingItems(CQuantoraDoc& doc);
  static void OnCreatePanels(CQuantoraDoc& doc);
  static void OnChangeMainRunner(CQuantoraDoc& doc);
  static void OnPredefinedSystems(CQuantoraDoc& doc);
  // When no system is active and the space holds exactly one, it becomes
  // active. TRUE when a system is active afterwards.
  static bool ActivateOnlySystem(CQuantoraDoc& doc);

  // ---- enabling ---------------------------------------------------------------------
  // `mode`: the view's edit mode; `dialogOpen`: the view's point-edit or
  // new-shape dialog is open.
  static bool CanGridNew(CQuantoraDoc& doc, int mode, bool dialogOpen);
  static bool CanGridEdit(CQuantoraDoc& doc, int mode, bool dialogOpen);
  static bool CanCeilingItems(CQuantoraDoc& doc, int mode, bool dialogOpen);
  static bool CanCreatePanels(CQuantoraDoc& doc, int mode, bool dialogOpen);
  static bool CanChangeMainRunner(CQuantoraDoc& doc);

 private:
  static CGridSystem* JudgedSystem(CQuantoraDoc& doc);
};
