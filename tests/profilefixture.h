#pragma once
// A test with its own profile and installation key in a temporary folder;
// the application object is reset around each test.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include "core/quantoraapp.h"

class ProfileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    App().ResetForTest();
    App().SetProfilePaths(m_dir.filePath("user.ini"), m_dir.filePath("setup.ini"));
  }
  void TearDown() override { App().ResetForTest(); }
  static CQuantoraApp& App() { return CQuantoraApp::Instance(); }
  // The stored text of a key, empty when there is none.
  QString Profile(const ProfileStringKey& key) {
    return App().GetProfileString(key.section, key.name);
  }
  QString Profile(const ProfileIntKey& key) {
    return App().GetProfileString(key.section, key.name);
  }

  QTemporaryDir m_dir;
};
