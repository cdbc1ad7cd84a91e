#pragma once
// The fixture of the journeys through the real main window: a profile in a
// temporary folder of a user past the first start who hid the start-up
// menu, and the recorder answering every question and file choice.

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>

#include "core/quantoraapp.h"
#include "platform/commandregistry.h"
#include "platform/uiseam.h"
#include "settings/setupvalues.h"

class MainFrameJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    CQuantoraApp::Instance().ResetForTest();
    CQuantoraApp::Instance().SetProfilePaths(dir.filePath("profile.ini"), QString());
    // Not the first start after the installation: no wizard waits for an answer.
    const QString stamp = ReadSetupValue("SETUP", "REINSTALLED");
    CQuantoraApp::Instance().WriteProfileString("GENERAL_OPTIONS", "REINSTALLED", stamp);
    // A user who hid the start-up menu: a new project opens without it.
    CQuantoraApp::Instance().WriteProfileInt("GENERAL_OPTIONS", "SHOWSTARTUPMENU", 0);
  }
  void TearDown() override { CQuantoraApp::Instance().ResetForTest(); }

  // Runs a command the way a menu does: update rules first, then the action.
  static bool Run(int id) {
    QAction* action = CCommandRegistry::Instance().Action(id);
    if (!action) return false;
    CCommandRegistry::Instance().UpdateActions({action});
    if (!action->isEnabled()) return false;
    action->trigger();
    return true;
  }

  QTemporaryDir dir;
  CScopedRecordingUserInterface ui;
};
