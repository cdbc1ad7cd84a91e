#pragma once
// The grid commands on the target that takes them, the drawing view of a
// project: their handlers and, unless the host gives its own, their update
// rules. The commands' texts are defined with the view's catalogue.

#include <QObject>
#include <functional>

#include "platform/commandregistry.h"

class CQuantoraDoc;

namespace systemdialogs {

struct GridCommandHost {
  // The document the commands work on.
  std::function<CQuantoraDoc*()> document;
  // The view's point-edit or new-shape dialog is open.
  std::function<bool()> modelessDialogOpen;
  // The view's edit mode; idle when unset.
  std::function<int()> mode;
  // The view's one-shot guide-specification request (may be null).
  std::function<int*()> guideSpecRequest;
  // Paints the drawing again after a command.
  std::function<void()> repaint;
  // The host's own update rule for a command id; unset: the rules of
  // CGridCommands.
  std::function<void(int id, CCommandState& state)> rule;
};

// Tools > Ceiling Grid > New and Edit, Tools > Ceiling Items, Edit Grid Row >
// Change From/To Main Runner and the panel creation, for one host.
class CGridCommandSet : public QObject {
 public:
  explicit CGridCommandSet(GridCommandHost host, QObject* parent = nullptr);

  // Gives the handlers and rules to `target`, which must not outlive this.
  void Bind(CCommandTarget& target);

  void GridNew();
  void GridEdit();
  void CeilingItems();
  void ChangeMainRunner();
  void CreatePanels();
  // The update rule of a command that may run where `can` says so; the
  // host's own rule, when it has one, decides instead.
  template <bool (*can)(CQuantoraDoc& doc, int mode, bool dialogOpen)>
  void Rule(int id, CCommandState& state);

  static const TCommandTable<CGridCommandSet>& Commands();

 private:
  CQuantoraDoc* Document() const;
  bool DialogOpen() const;
  void Run(void (*act)(CQuantoraDoc&));

  GridCommandHost m_host;
};

}  // namespace systemdialogs
