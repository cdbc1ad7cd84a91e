#include "systemdialogs/ui/gridcommandset.h"

#include "document/quantoradoc.h"
#include "platform/commandregistry.h"
#include "systemdialogs/gridcommands.h"

namespace systemdialogs {

void RegisterGridCommands(CCommandTarget& target, const GridCommandHost& host) {
  const auto doc = host.document;
  const auto open = [host] { return host.modelessDialogOpen && host.modelessDialogOpen(); };
  const auto repaint = [host] {
    if (host.repaint) host.repaint();
  };
  const auto rule = [host, doc](int id, std::function<bool(CQuantoraDoc&)> can) {
    return [host, doc, id, can](CCommandState& s) {
      if (host.rule) {
        host.rule(id, s);
        return;
      }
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
  using C = CGridCommands;
  target.On(C::IdGridNew, run([host](CQuantoraDoc& d) {
              C::OnGridNew(d, host.guideSpecRequest ? host.guideSpecRequest() : nullptr);
            }),
            rule(C::IdGridNew, [open](CQuantoraDoc& d) { return C::CanGridNew(d, open()); }));
  target.On(C::IdGridEdit, run(&C::OnGridEdit),
            rule(C::IdGridEdit, [open](CQuantoraDoc& d) { return C::CanGridEdit(d, open()); }));
  target.On(
      C::IdCeilingItems, run(&C::OnCeilingItems),
      rule(C::IdCeilingItems, [open](CQuantoraDoc& d) { return C::CanCeilingItems(d, open()); }));
  target.On(C::IdChangeMainRunner, run(&C::OnChangeMainRunner),
            rule(C::IdChangeMainRunner, &C::CanChangeMainRunner));
  target.On(
      C::IdCreatePanels, run(&C::OnCreatePanels),
      rule(C::IdCreatePanels, [open](CQuantoraDoc& d) { return C::CanCreatePanels(d, open()); }));
}

}  // namespace systemdialogs
