#pragma once
// A temporary profile, installation key and copies of the sample databases
// for the settings tests; the application object is reset around each test.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/quantoraapp.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/uiseam.h"
#include "settings/setupvalues.h"
#include "testsupport.h"

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (Path("userdata")).toUtf8());
    App().ResetForTest();
    App().SetProfilePaths(Path("profile.ini"), Path("setup.ini"));
    SetOldUserProfilePath(Path("Ceiling Quantora 3.1.ini"));
    App().SetDatabaseEnabled(true);
    WriteSetup("");
  }

  void TearDown() override {
    App().EmptyExtraInfo();
    App().FreeLanguageLibrary();
    SetOldUserProfilePath(QString());
    App().ResetForTest();
    qputenv("XDG_DATA_HOME", m_oldDataHome);
  }

  static CQuantoraApp& App() { return CQuantoraApp::Instance(); }

  QString Path(const QString& name) const { return m_dir.filePath(name); }

  // Replaces the installation key (and drops the cached copy).
  void WriteSetup(const QByteArray& text) {
    ASSERT_TRUE(files::WriteFileAtomic(Path("setup.ini"), text));
    App().ResetProfiles();
  }
  void WriteOldProfile(const QByteArray& text) {
    ASSERT_TRUE(files::WriteFileAtomic(Path("Ceiling Quantora 3.1.ini"), text));
  }

  // A copy of a built sample database in the temporary folder.
  QString CopyDatabase(const QString& name) {
    const QString target = Path("db/" + name);
    QDir().mkpath(Path("db"));
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/") + name, target));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
  }

  QString Profile(const QString& section, const QString& key, const QString& def = QString()) {
    return App().GetProfileString(section, key, def);
  }
  // The stored text of a key, empty when there is none.
  QString Profile(const ProfileStringKey& key) {
    return App().GetProfileString(key.section, key.name);
  }
  QString Profile(const ProfileIntKey& key) {
    return App().GetProfileString(key.section, key.name);
  }
  void SetProfile(const QString& section, const QString& key, const QString& value) {
    ASSERT_TRUE(App().WriteProfileString(section, key, value));
  }

  QTemporaryDir m_dir;
  CScopedRecordingUserInterface m_ui;
  QByteArray m_oldDataHome;
};
