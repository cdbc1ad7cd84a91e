#pragma once
// A profile and an installation key of their own for a test, the server
// address in the key, and the user-interface recorder; everything is put
// back when the test ends.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/quantoraapp.h"
#include "online/secretstore.h"
#include "platform/files.h"
#include "platform/uiseam.h"

// The desktop's password store for a test, in memory; without `available`
// it stands for a desktop that has none.
class CTestSecretStore : public CSessionSecretStore {
 public:
  bool available = true;
  Kept Write(const QString& key, const QString& value) override {
    CSessionSecretStore::Write(key, value);
    return available ? Kept::Stored : Kept::ForRun;
  }
};

class OnlineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    WriteSetup(QString());
    QFile profile(m_dir.filePath("profile.ini"));
    ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
    profile.close();
    App().SetProfilePaths(m_dir.filePath("profile.ini"), m_dir.filePath("setup.ini"));
    // The per-user data folder of the test program is shared by its tests.
    QDir(files::GetUserDataFolder() + "/DATA").removeRecursively();
  }
  void TearDown() override {
    QDir(files::GetUserDataFolder() + "/DATA").removeRecursively();
    App().ResetForTest();
  }

  static CQuantoraApp& App() { return CQuantoraApp::Instance(); }

  // The installation key with `server` as the web server's address.
  void WriteSetup(const QString& server) {
    QFile setup(m_dir.filePath("setup.ini"));
    ASSERT_TRUE(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
    setup.write("[GENERAL_OPTIONS]\nWEBSERVER=" + server.toUtf8() +
                "\n[DATABASE_OPTIONS]\nPATH=" + m_dir.filePath("shared").toUtf8() + "\n");
    setup.close();
    App().ResetProfiles();
  }

  // The stored text of a key, "<none>" when there is none.
  QString General(const ProfileStringKey& key) const {
    return App().GetProfileString(key.section, key.name, "<none>");
  }
  QString General(const ProfileIntKey& key) const {
    return App().GetProfileString(key.section, key.name, "<none>");
  }

  // Texts of the messages shown, in order.
  QStringList Messages() const {
    QStringList texts;
    for (const auto& m : m_ui.messages) texts << m.text;
    return texts;
  }

  QTemporaryDir m_dir;
  CScopedRecordingUserInterface m_ui;
};
