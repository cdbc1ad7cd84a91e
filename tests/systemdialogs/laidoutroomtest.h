#pragma once
// The dialog tests' project whose "Grid & Panels" dialog is confirmed as it
// opens, so that Tools > Ceiling Grid > New lays a room out at once.

#include "systemdialogs/dlggridmodel.h"
#include "systemdialogs/gridcommands.h"
#include "systemdialogstest.h"

class LaidOutRoomTest : public SystemDialogsTest {
 protected:
  void SetUp() override {
    SystemDialogsTest::SetUp();
    m_savedDialogs = CGridCommands::GetDialogs();
    CGridCommands::Dialogs dialogs;
    dialogs.grid = [](CQuantoraDoc& doc, int mode) {
      CDlgGridModel m(&doc, mode);
      return m.Initialise() && m.ApplyToGridSystem() ? 1 : 0;
    };
    CGridCommands::SetDialogs(dialogs);
  }
  void TearDown() override {
    CGridCommands::SetDialogs(m_savedDialogs);
    SystemDialogsTest::TearDown();
  }

  // A rectangular room of w x h mm, made active and laid out.
  CGridSystem* LaidOutRoom(double w, double h) {
    CGridSystem* system = AddRoom(w, h);
    EXPECT_EQ(CGridCommands::OnGridNew(m_doc), 1);
    return system;
  }

 private:
  CGridCommands::Dialogs m_savedDialogs;
};
