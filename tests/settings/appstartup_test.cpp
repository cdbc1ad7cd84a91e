#include <cerrno>

#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "settingstestenv.h"

namespace {

class Startup : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    m_user = Path("userdata/Quantora/Ceiling Quantora 3.2");
    QDir().mkpath(Path("shared/presets/sub"));
    Touch("shared/presets/a.egs", "installed a");
    Touch("shared/presets/b.egs", "installed b");
    Touch("shared/presets/sub/c.egs", "nested");
    QDir().mkpath(Path("shared/presets/USA"));
    Touch("shared/presets/USA/u.egs", "installed for US English");
    Touch("shared/local_data.db", "installed prices");
  }

  void Touch(const QString& name, const QByteArray& data) {
    ASSERT_TRUE(files::WriteFileAtomic(Path(name), data));
  }

  // An installation key with the shared folder and the given stamp.
  void Install(const QByteArray& stamp, const QByteArray& extra = QByteArray()) {
    const QByteArray shared = Path("shared").toUtf8();
    WriteSetup(extra + "\n[DATABASE_OPTIONS]\nPATH=" + shared +
               "\n[GENERAL_OPTIONS]\nGRIDSYSTEMSPATH=" + shared +
               "/presets\nTEMPLATEPATH=" + shared + "/templates\nHELPPATH=" + shared +
               "/help\n[SETUP]\nREINSTALLED=" + stamp + "\n");
  }

  QString m_user;
};

TEST_F(Startup, DatabasePathsJoinTheSharedAndTheUserFolder) {
  Install("S1");
  SetProfile("DATABASE_OPTIONS", "NAME", "data_usa.db");
  App().TakeSetupValues();
  EXPECT_EQ(App().GetMainDataFile(), Path("shared/data_usa.db"));
  EXPECT_EQ(App().GetAcousticDataFile(), Path("shared/acoustic.db"));
  EXPECT_EQ(App().GetSettingsDatabasePath(), Path("shared/settings.db"));
  EXPECT_EQ(App().GetLocalPricesDatabasePath(), m_user + "/DATA/local_data.db");
}

TEST_F(Startup, WithoutAUserFolderThereIsNoLocalPricesPath) {
  Touch("blocker", "a file where a folder should be");
  qputenv("XDG_DATA_HOME", Path("blocker/data").toUtf8());
  Install("S1");
  App().TakeSetupValues();
  EXPECT_EQ(App().GetLocalPricesDatabasePath(), "");
  EXPECT_EQ(App().GetMainDataFile(), Path("shared/data_eng.db"));
}

TEST_F(Startup, FoldersAreTakenWhenUnsetOrAfterAReinstallation) {
  Install("S1");
  SetProfile("GENERAL_OPTIONS", "REINSTALLED", "S1");  // nothing pending
  SetProfile("GENERAL_OPTIONS", "TEMPLATEPATH", "/home/u/templates");
  App().TakeSetupValues();
  EXPECT_EQ(Profile(profilekeys::kHelpPath), Path("shared/help"));  // was "."
  EXPECT_EQ(Profile(profilekeys::kAcousticWavsPath), ".");          // no installation value
  EXPECT_EQ(Profile(profilekeys::kUseUpdateWizard), "Y");
  EXPECT_EQ(Profile(profilekeys::kTemplatePath), "/home/u/templates");
  EXPECT_EQ(App().GetTemplatePath(), "/home/u/templates");

  Install("S2");  // a new installation replaces them all
  SetProfile("GENERAL_OPTIONS", "USEUPDATEWIZARD", "N");
  App().TakeSetupValues();
  EXPECT_EQ(Profile(profilekeys::kTemplatePath), Path("shared/templates"));
  EXPECT_EQ(App().GetTemplatePath(), Path("shared/templates"));
  EXPECT_EQ(Profile(profilekeys::kUseUpdateWizard), "Y");
}

TEST_F(Startup, PresetsAreCopiedOnceWithoutReplacingTheUsersFiles) {
  QDir().mkpath(m_user + "/GS");
  ASSERT_TRUE(files::WriteFileAtomic(m_user + "/GS/a.egs", "user's a"));
  QDir().mkpath(Path("old-gs"));
  Touch("old-gs/old.egs", "from 3.1");
  WriteOldProfile(QByteArray("[GENERAL_OPTIONS]\nGRIDSYSTEMSPATH=") + Path("old-gs").toUtf8() +
                  "\n");
  Install("S1");
  SetProfile("GENERAL_OPTIONS", "REINSTALLED", "S1");

  App().TakeSetupValues();
  EXPECT_EQ(testsupport::ReadAll(m_user + "/GS/a.egs"), "user's a");
  EXPECT_EQ(testsupport::ReadAll(m_user + "/GS/b.egs"), "installed b");
  EXPECT_EQ(testsupport::ReadAll(m_user + "/GS/old.egs"), "from 3.1");
  EXPECT_FALSE(QFile::exists(m_user + "/GS/c.egs"));
  EXPECT_FALSE(QFile::exists(m_user + "/GS/sub"));
  // The folder of the US English program language comes along.
  EXPECT_EQ(testsupport::ReadAll(m_user + "/GS/USA/u.egs"), "installed for US English");
  EXPECT_EQ(Profile(profilekeys::kGridSystemsPath), m_user + "/GS");
  EXPECT_EQ(App().GetGridSystemsFolder(), Path("shared/presets"));  // until the next start

  // The next start uses the user's folder and copies nothing.
  QFile::remove(m_user + "/GS/b.egs");
  App().TakeSetupValues();
  EXPECT_EQ(App().GetGridSystemsFolder(), m_user + "/GS");
  EXPECT_FALSE(QFile::exists(m_user + "/GS/b.egs"));
}

// A copy that fails at start-up is reported for the program to show, once,
// and the start goes on.
TEST_F(Startup, AFailedCopyOfThePresetsIsReported) {
  QDir().mkpath(m_user);
  Touch("userdata/Quantora/Ceiling Quantora 3.2/GS", "a file where the folder should be");
  Install("S1");
  CScopedRecordingUserInterface ui;
  CScopedUserMessageRecorder reports;
  App().TakeSetupValues();
  EXPECT_EQ(reports.reported.Texts(),
            QStringList(QStringLiteral("A folder cannot be copied into the per-user data folder "
                                       "(system error %1).\n")
                            .arg(ENOTDIR)));
  EXPECT_TRUE(ui.messages.empty());
  // The rest of the start has run: the local prices were seeded.
  EXPECT_EQ(testsupport::ReadAll(m_user + "/DATA/local_data.db"), "installed prices");
}

TEST_F(Startup, ReinstallationTakesTheCompanyAndSeedsTheLocalPrices) {
  SetProfile("USER_ADRESS", "COMPANY", "Own Ltd");
  Install("S1", "COMPANY=");  // an installation without a company
  App().TakeSetupValues();
  EXPECT_EQ(Profile(profilekeys::kUserCompany), "Own Ltd");
  EXPECT_EQ(testsupport::ReadAll(m_user + "/DATA/local_data.db"), "installed prices");

  // The user's prices are never replaced; the company of the new
  // installation is taken.
  ASSERT_TRUE(files::WriteFileAtomic(m_user + "/DATA/local_data.db", "user's prices"));
  Install("S2", "COMPANY=Installer Ltd");
  App().TakeSetupValues();
  EXPECT_EQ(Profile(profilekeys::kUserCompany), "Installer Ltd");
  EXPECT_EQ(testsupport::ReadAll(m_user + "/DATA/local_data.db"), "user's prices");
}

// A profile whose per-user data folder went (removed, a new home folder):
// the next start makes the folder and its files again as a first start does,
// without replacing what the user has.
TEST_F(Startup, AUserDataFolderThatWentIsMadeAgain) {
  Install("S1");
  SetProfile("GENERAL_OPTIONS", "REINSTALLED", "S1");  // nothing pending
  App().TakeSetupValues();
  ASSERT_EQ(Profile(profilekeys::kGridSystemsPath), m_user + "/GS");
  ASSERT_TRUE(QDir(m_user).removeRecursively());

  App().TakeSetupValues();
  EXPECT_EQ(testsupport::ReadAll(m_user + "/DATA/local_data.db"), "installed prices");
  EXPECT_EQ(testsupport::ReadAll(m_user + "/GS/b.egs"), "installed b");
  EXPECT_EQ(testsupport::ReadAll(m_user + "/GS/USA/u.egs"), "installed for US English");
  EXPECT_EQ(Profile(profilekeys::kGridSystemsPath), m_user + "/GS");
  EXPECT_EQ(App().GetLocalPricesDatabasePath(), m_user + "/DATA/local_data.db");

  // What is there stays: the user's prices and systems are never replaced,
  // and a removed system is not brought back while the folder is there.
  ASSERT_TRUE(files::WriteFileAtomic(m_user + "/DATA/local_data.db", "user's prices"));
  QFile::remove(m_user + "/GS/b.egs");
  App().TakeSetupValues();
  EXPECT_EQ(testsupport::ReadAll(m_user + "/DATA/local_data.db"), "user's prices");
  EXPECT_FALSE(QFile::exists(m_user + "/GS/b.egs"));
}

TEST_F(Startup, LocalPricesComeFromThePreviousInstallationWhenItNamesAFolder) {
  QDir().mkpath(Path("old-shared"));
  Touch("old-shared/local_data.db", "old prices");
  Install("S1", QByteArray("[EARLIER_VERSIONS\\3.1\\DATABASE_OPTIONS]\nPATH=") +
                    Path("old-shared").toUtf8());
  App().TakeSetupValues();
  EXPECT_EQ(testsupport::ReadAll(m_user + "/DATA/local_data.db"), "old prices");
}

TEST_F(Startup, PreviousAddressIsTakenOverOnce) {
  WriteOldProfile(
      "[USER_ADRESS]\nCOMPANY=Old Ltd\nNAME=Old Name\nTOWN=Leeds\nEMAIL=\n"
      "[GENERAL_OPTIONS]\nIDENTNUMER=123451234512345\n");
  SetProfile("USER_ADRESS", "EMAIL", "me@example.com");
  SetProfile("GENERAL_OPTIONS", "IDENTNUMER", "999999999999999");
  Install("S1");
  SetProfile("GENERAL_OPTIONS", "REINSTALLED", "S1");
  EXPECT_FALSE(App().TakeOverPreviousAddress());  // nothing pending

  Install("S2");
  ASSERT_TRUE(App().TakeOverPreviousAddress());
  EXPECT_EQ(Profile(profilekeys::kUserCompany), "Old Ltd");
  EXPECT_EQ(Profile(profilekeys::kUserName), "Old Name");
  EXPECT_EQ(Profile(profilekeys::kUserTown), "Leeds");
  EXPECT_EQ(Profile(profilekeys::kUserEmail), "me@example.com");  // not emptied
  EXPECT_EQ(Profile(profilekeys::kIdentNumber), "123451234512345");

  SetProfile("USER_ADRESS", "TOWN", "York");
  EXPECT_FALSE(App().TakeOverPreviousAddress());
  EXPECT_EQ(Profile(profilekeys::kUserTown), "York");
}

TEST_F(Startup, NoPreviousAddressNoTakeOver) {
  WriteOldProfile("[GENERAL_OPTIONS]\nIDENTNUMER=123451234512345\n");
  Install("S1");
  EXPECT_FALSE(App().TakeOverPreviousAddress());
  EXPECT_EQ(Profile(profilekeys::kIdentNumber), "");
}

}  // namespace
