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
  // A value of the profile's GENERAL_OPTIONS section.
  QString Profile(const char* key) {
    return App().GetProfileString("GENERAL_OPTIONS", QString::fromLatin1(key));
  }

  QTemporaryDir m_dir;
};
