// The grid commands registered on a command target, as the drawing view
// does.
#include "systemdialogs/ui/gridcommandset.h"

#include "../systemdialogstest.h"
#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "systemdialogs/gridcommands.h"

namespace {

class GridCommandSetTest : public SystemDialogsTest {};

TEST_F(GridCommandSetTest, HandlersAndRulesFollowTheDocument) {
  // The dialogs are set through static calls, so they are saved here and put back at the end for
  // the tests that follow.
  const CGridCommands::Dialogs saved = CGridCommands::GetDialogs();
  std::vector<int> modes;
  CGridCommands::Dialogs dialogs;
  // A stub in place of the dialog: it records each mode it is called with and returns 2.
  dialogs.grid = [&](CQuantoraDoc&, int mode) {
    modes.push_back(mode);
    return 2;
  };
  CGridCommands::SetDialogs(dialogs);

  CCommandTarget target;
  bool dialogOpen = false;
  int request = 1;
  int repaints = 0;
  systemdialogs::GridCommandHost host;
  host.document = [this] { return &m_doc; };
  host.modelessDialogOpen = [&] { return dialogOpen; };
  host.guideSpecRequest = [&] { return &request; };
  host.repaint = [&] { ++repaints; };
  systemdialogs::CGridCommandSet commands(host);
  commands.Bind(target);

  CCommandState state;
  // GridNew stays disabled until a room exists, and again while a modeless dialog is open, which
  // also disables GridEdit.
  ASSERT_TRUE(target.Update(CommandId::GridNew, state));
  EXPECT_FALSE(state.enabled);  // no room yet
  AddRoom(6000, 4800);
  target.Update(CommandId::GridNew, state);
  EXPECT_TRUE(state.enabled);
  dialogOpen = true;
  target.Update(CommandId::GridNew, state);
  EXPECT_FALSE(state.enabled);
  target.Update(CommandId::GridEdit, state);
  EXPECT_FALSE(state.enabled);

  // Running GridNew opens the grid dialog in mode 1, clears the guide spec request from 1 to 0 and
  // repaints once.
  ASSERT_TRUE(target.Execute(CommandId::GridNew));
  EXPECT_EQ(modes, std::vector<int>{1});
  EXPECT_EQ(request, 0);
  EXPECT_EQ(repaints, 1);

  // A host's own rules decide the state.
  host.rule = [](int id, CCommandState& s) { s.enabled = id == CommandId::GridEdit; };
  // A second set is built from the host after its rule was set, so its GridEdit is enabled and its
  // GridNew disabled whatever the document holds.
  CCommandTarget hosted;
  systemdialogs::CGridCommandSet hostedCommands(host);
  hostedCommands.Bind(hosted);
  hosted.Update(CommandId::GridEdit, state);
  EXPECT_TRUE(state.enabled);
  hosted.Update(CommandId::GridNew, state);
  EXPECT_FALSE(state.enabled);
  CGridCommands::SetDialogs(saved);
}

}  // namespace
