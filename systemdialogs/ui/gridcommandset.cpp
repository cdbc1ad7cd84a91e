#include "systemdialogs/ui/gridcommandset.h"

#include "document/quantoradoc.h"
#include "platform/commandregistry.h"
#include "systemdialogs/gridcommands.h"

namespace systemdialogs {

void DefineGridCommands() {
  static const bool defined = [] {
    CCommandRegistry::Define({
        {CGridCommands::IdGridNew, "&New...", "Define the grid and the panels of the room",
         "New Grid"},
        {CGridCommands::IdGridEdit, "&Edit", "Move the grid, turn it, set lights and hangers",
         "Edit Grid"},
        {CGridCommands::IdCeilingItems, "Ceiling &Items...",
         "Choose the products of the ceiling system", "Items Selection"},
        {CGridCommands::IdPredefinedSystems, "&Predefined Systems ...",
         "Apply, save or delete predefined ceiling systems", "Predefined systems"},
        {CGridCommands::IdChangeMainRunner, "&Change From/To Main Runner",
         "Swap the selected grid row between main runner and cross tee",
         "Change From/To Main Runner"},
        {CGridCommands::IdCreatePanels, "Create &Panels", "Create Panels In Actual Grid System",
         "Create Panels"},
        {CGridCommands::IdShowResultDialog, "Show result dialog", "Show result dialog",
         "Show result dialog"},
    });
    return true;
  }();
  (void)defined;
}

void RegisterGridCommands(CCommandTarget& target, const GridCommandHost& host) {
  DefineGridCommands();
  const auto doc = host.document;
  const auto open = [host] { return host.modelessDialogOpen && host.modelessDialogOpen(); };
  const auto repaint = [host] {
    if (host.repaint) host.repaint();
  };
  const auto rule = [doc](std::function<bool(CQuantoraDoc&)> can) {
    return [doc, can](CCommandState& s) {
      CQuantoraDoc* d = doc ? doc() : nullptr;
      s.enabled = d && can(*d);
    };
  };
  const auto run = [doc, repaint](std::function<void(CQuantoraDoc&)> act) {
    return [doc, repaint, act] {
      if (CQuantoraDoc* d = doc ? doc() : nullptr) {
        act(*d);
        repaint();
      }
    };
  };
  target.On(CGridCommands::IdGridNew, run([host](CQuantoraDoc& d) {
              CGridCommands::OnGridNew(d,
                                       host.guideSpecRequest ? host.guideSpecRequest() : nullptr);
            }),
            rule([open](CQuantoraDoc& d) { return CGridCommands::CanGridNew(d, open()); }));
  target.On(CGridCommands::IdGridEdit, run(&CGridCommands::OnGridEdit),
            rule([open](CQuantoraDoc& d) { return CGridCommands::CanGridEdit(d, open()); }));
  target.On(CGridCommands::IdCeilingItems, run(&CGridCommands::OnCeilingItems),
            rule([open](CQuantoraDoc& d) { return CGridCommands::CanCeilingItems(d, open()); }));
  target.On(CGridCommands::IdPredefinedSystems, run(&CGridCommands::OnPredefinedSystems));
  target.On(CGridCommands::IdChangeMainRunner, run(&CGridCommands::OnChangeMainRunner),
            rule(&CGridCommands::CanChangeMainRunner));
  target.On(CGridCommands::IdCreatePanels, run(&CGridCommands::OnCreatePanels),
            rule([open](CQuantoraDoc& d) { return CGridCommands::CanCreatePanels(d, open()); }));
  target.On(CGridCommands::IdShowResultDialog, [] {});
}

}  // namespace systemdialogs
