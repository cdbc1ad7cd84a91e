/*
 * Exercises the single CQuantoraApp object. The tests cover its starting values, state shared
 * through its setters, unit labels, the fixed feature mask and the start-up menu flag. They also
 * cover its two profiles: the writable user profile and the read-only setup profile, including how
 * wrong or damaged content is reported. Each test resets the object and points both profiles at
 * files in a fresh temporary folder. The recorders catch profile reports, which never reach the
 * recording interface.
 */
#include "core/quantoraapp.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "platform/profile.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "testsupport.h"

namespace {

using testsupport::ReadAll;

// A failed ASSERT here returns only from this helper, so the calling test keeps running with the
// file unwritten.
void WriteRaw(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// The one application object, put back to its first state around each test
// and pointed at profile files of a temporary folder.
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first so that paths set by a previous test are dropped before the temporary
    // ones are installed.
    App().ResetForTest();
    App().SetProfilePaths(m_user, m_setup);
  }
  void TearDown() override { App().ResetForTest(); }
  static CQuantoraApp& App() { return CQuantoraApp::Instance(); }

  // m_dir is declared before the two paths, and members initialise in declaration order, so
  // filePath is called on a folder that already exists.
  QTemporaryDir m_dir;
  QString m_user = m_dir.filePath(QStringLiteral("user.ini"));
  QString m_setup = m_dir.filePath(QStringLiteral("setup.ini"));
  CScopedRecordingUserInterface m_ui;
  // What the profile reports; it shows nothing itself.
  CScopedUserMessageRecorder m_reports;
};

TEST_F(AppTest, ANewApplicationHoldsTheStartingValues) {
  const CQuantoraApp& app = App();
  EXPECT_EQ(&app, &CQuantoraApp::Instance());
  // Units 0 is the millimetre setting, as the label test shows.
  EXPECT_EQ(app.GetUnits(), 0);
  EXPECT_EQ(app.GetCurrentFileVersion(), 9);
  EXPECT_FALSE(app.IsDatabaseEnabled());
  EXPECT_EQ(app.UseTrainingCards(), 0);
  EXPECT_EQ(app.GetUseFastSystemSelection(), 0);
  EXPECT_EQ(app.GetStartTemplate(), -1);
  EXPECT_EQ(app.GetTemplateName(), u"spec_eng.rtf");
  EXPECT_TRUE(app.GetTemplatePath().isEmpty());
  EXPECT_EQ(app.GetPrintMargins(), QMargins(100, 100, 100, 100));
  EXPECT_TRUE(app.GetDataFileName().isEmpty());
}

TEST_F(AppTest, StateSetByOnePartIsSeenByAll) {
  // The values are stored on the one instance, so a second reference obtained through Instance()
  // sees them.
  App().SetUnits(3);
  App().SetDataFileName("/share/quantora/data_eng.db");
  App().SetAcousticDataFileName("/share/quantora/acoustic.db");
  App().SetSettingsDataFileName("/share/quantora/settings.db");
  App().SetLocalDataFileName("/home/u/DATA/local_data.db");
  App().SetDatabaseEnabled(true);
  const CQuantoraApp& app = CQuantoraApp::Instance();
  EXPECT_EQ(app.GetUnits(), 3);
  EXPECT_EQ(app.GetDataFileName(), u"/share/quantora/data_eng.db");
  EXPECT_EQ(app.GetAcousticDataFileName(), u"/share/quantora/acoustic.db");
  EXPECT_EQ(app.GetSettingsDataFileName(), u"/share/quantora/settings.db");
  EXPECT_EQ(app.GetLocalDataFileName(), u"/home/u/DATA/local_data.db");
  EXPECT_TRUE(app.IsDatabaseEnabled());
  // Setting paths writes nothing to the profile.
  EXPECT_FALSE(QFile::exists(m_user));
}

// Units 0 to 3 have labels. The values 4 and -1 both give "(none)" and count as metric.
TEST_F(AppTest, UnitsGiveTheirLabelAndTheMetricFlag) {
  struct Case {
    int units;
    const char* label;
    bool metric;
  } cases[] = {
      {0, "mm", true},   {1, "m", true},      {2, "in.", false},
      {3, "ft.", false}, {4, "(none)", true}, {-1, "(none)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    App().SetUnits(c.units);
    EXPECT_EQ(App().GetUnitsLabel(), QString::fromLatin1(c.label));
    EXPECT_EQ(App().IsMetric(), c.metric);
  }
}

TEST_F(AppTest, FeaturesFollowTheFixedMask) {
  // The check is a bitwise overlap with the mask: 0x21 passes through bit 1 alone, and 0 shares no
  // bit and fails.
  for (uint32_t bit : {1u, 2u, 4u, 8u}) EXPECT_TRUE(App().IsFeatureEnabled(bit)) << bit;
  EXPECT_FALSE(App().IsFeatureEnabled(0x20));  // the annotation toolbar is off
  EXPECT_TRUE(App().IsFeatureEnabled(0x21));   // any bit in common is enough
  EXPECT_FALSE(App().IsFeatureEnabled(0));
}

// Opening from a file hides the menu for exactly one query. SetShowStartUpMenu(0) then turns the
// menu off.
TEST_F(AppTest, TheStartUpMenuIsOfferedUntilADocumentIsOpenedFromAFile) {
  EXPECT_TRUE(App().ShouldShowStartUpMenu());
  App().SetDocumentOpenedFromFile();
  EXPECT_FALSE(App().ShouldShowStartUpMenu());
  EXPECT_TRUE(App().ShouldShowStartUpMenu());  // the call cleared the mark
  App().SetShowStartUpMenu(0);
  EXPECT_FALSE(App().ShouldShowStartUpMenu());
}

TEST_F(AppTest, ProfileValuesGoToTheUserProfileFile) {
  ASSERT_TRUE(App().WriteProfileInt("GENERAL_OPTIONS", "UNITS", 2));
  ASSERT_TRUE(App().WriteProfileString("DATABASE_OPTIONS", "NAME", "data_eng.db"));
  // Section and key names match regardless of case, and a key that is absent returns the caller's
  // default.
  EXPECT_EQ(App().GetProfileInt("general_options", "units", 0), 2);
  EXPECT_EQ(App().GetProfileString("Database_Options", "Name"), u"data_eng.db");
  EXPECT_EQ(App().GetProfileString("DATABASE_OPTIONS", "SETTINGS", "settings.db"), u"settings.db");
  // A separate CProfile on the same path reads the value back, so the write reached the file on
  // disk.
  EXPECT_EQ(CProfile(m_user).GetInt("GENERAL_OPTIONS", "UNITS", 0), 2);
  EXPECT_EQ(App().Profile().Path(), m_user);
  EXPECT_TRUE(m_reports.reported.IsEmpty());
}

TEST_F(AppTest, TheInstallationKeyIsReadOnly) {
  // The first line sits before any section header and is read with an empty section name.
  WriteRaw(m_setup, "COMPANY=Example Ltd\n[DATABASE_OPTIONS]\nPATH=/opt/quantora/share\n");
  CProfile& setup = App().SetupProfile();
  EXPECT_EQ(setup.Path(), m_setup);
  EXPECT_TRUE(setup.IsReadOnly());
  EXPECT_EQ(setup.GetString("database_options", "path", "."), u"/opt/quantora/share");
  EXPECT_EQ(setup.GetString("", "COMPANY"), u"Example Ltd");
  // The setup profile refuses writes and leaves the file's bytes untouched.
  EXPECT_FALSE(setup.WriteString("DATABASE_OPTIONS", "PATH", "/elsewhere"));
  EXPECT_EQ(ReadAll(m_setup),
            "COMPANY=Example Ltd\n[DATABASE_OPTIONS]\nPATH=/opt/quantora/share\n");
}

// Empty paths fall back to QUANTORA_PROFILE and QUANTORA_SETUP. ResetForTest also drops the test
// paths, and ResetProfiles reads the variable again. Both variables are put back at the end of the
// test.
TEST_F(AppTest, ResetProfilesOpensThePathsInForceThen) {
  App().WriteProfileString("S", "K", "first");
  const QString other = m_dir.filePath(QStringLiteral("other.ini"));
  const QString otherSetup = m_dir.filePath(QStringLiteral("other-setup.ini"));
  WriteRaw(other, "[S]\nK=second\n");
  WriteRaw(otherSetup, "[S]\nK=setup\n");
  const QByteArray oldProfile = qgetenv("QUANTORA_PROFILE");
  const QByteArray oldSetup = qgetenv("QUANTORA_SETUP");
  qputenv("QUANTORA_PROFILE", other.toUtf8());
  qputenv("QUANTORA_SETUP", otherSetup.toUtf8());

  App().SetProfilePaths(QString(), QString());  // back to the environment's paths
  EXPECT_EQ(App().GetProfileString("S", "K"), u"second");
  EXPECT_EQ(App().SetupProfile().GetString("S", "K"), u"setup");
  App().SetProfilePaths(m_user, m_setup);
  EXPECT_EQ(App().GetProfileString("S", "K"), u"first");

  App().ResetForTest();  // forgets the paths set for tests
  EXPECT_EQ(App().Profile().Path(), other);
  qputenv("QUANTORA_PROFILE", oldProfile);
  App().ResetProfiles();
  EXPECT_EQ(App().Profile().Path(), QString::fromUtf8(oldProfile));
  if (oldSetup.isNull())
    qunsetenv("QUANTORA_SETUP");
  else
    qputenv("QUANTORA_SETUP", oldSetup);
}

// "two" is not a whole number, so the caller's default 0 is used. It is reported once, although it
// is read twice under differently cased names. The valid GRIDFONTSIZE beside it still reads as
// -11.
TEST_F(AppTest, AWrongNumberInTheProfileIsReportedOnceAndTheDefaultUsed) {
  WriteRaw(m_user, "[GENERAL_OPTIONS]\nUNITS=two\nGRIDFONTSIZE=-11\n");
  EXPECT_EQ(App().GetProfileInt("GENERAL_OPTIONS", "UNITS", 0), 0);
  EXPECT_EQ(App().GetProfileInt("general_options", "units", 0), 0);
  EXPECT_EQ(App().GetProfileInt("GENERAL_OPTIONS", "GRIDFONTSIZE", 0), -11);
  ASSERT_EQ(m_reports.reported.Size(), 1u);
  const QString text = m_reports.reported[0].Text();
  EXPECT_TRUE(text.contains("UNITS")) << text.toStdString();
  EXPECT_TRUE(text.contains("\"two\""));
  EXPECT_TRUE(text.endsWith(" The default 0 is used.")) << text.toStdString();
  EXPECT_EQ(m_reports.reported[0].icon, IUserInterface::Exclamation);
  EXPECT_TRUE(m_ui.messages.empty());
  // Once corrected, the value counts.
  ASSERT_TRUE(App().WriteProfileInt("GENERAL_OPTIONS", "UNITS", 1));
  EXPECT_EQ(App().GetProfileInt("GENERAL_OPTIONS", "UNITS", 0), 1);
}

// A whole number the profile cannot read is told in the program's language,
// with its bounds and the default in the user's format.
TEST_F(AppTest, AWrongWholeNumberIsToldInTheProgramsLanguageAndTheUsersFormat) {
  // ROOTNUMBER stands before any section, so its messages omit the section. 9999999999 is numeric
  // but beyond the int range, so it is refused as well.
  WriteRaw(m_user, "ROOTNUMBER=abc\n[GENERAL_OPTIONS]\nINTERVALDATAUPDATE=9999999999\n");
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  const struct {
    const char* pack;  // empty: English
    QLocale locale;
    const char* section;
    const char* key;
    QString message;
  } cases[] = {
      {"", english, "GENERAL_OPTIONS", "INTERVALDATAUPDATE",
       "The setting INTERVALDATAUPDATE of GENERAL_OPTIONS in \"" + m_user +
           "\" is \"9999999999\", not a whole number from -2,147,483,648 to 2,147,483,647. The "
           "default 1,000 is used."},
      {"ger", german, "GENERAL_OPTIONS", "INTERVALDATAUPDATE",
       "Die Einstellung INTERVALDATAUPDATE im Abschnitt GENERAL_OPTIONS von „" + m_user +
           "“ ist „9999999999“, keine ganze Zahl von -2.147.483.648 bis 2.147.483.647. Der "
           "Standardwert 1.000 wird verwendet."},
      {"ger", german, "", "ROOTNUMBER",
       "Die Einstellung ROOTNUMBER in „" + m_user +
           "“ ist „abc“, keine ganze Zahl von -2.147.483.648 bis 2.147.483.647. Der Standardwert "
           "1.000 wird verwendet."},  // The two sentences meet at the full-width stop, with no
                                      // Latin blank.
      {"chi", chinese, "", "ROOTNUMBER",
       "“" + m_user +
           "”中的设置 ROOTNUMBER 为“abc”，不是 -2,147,483,648 到 2,147,483,647 "
           "之间的整数。将使用默认值 1,000。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    testsupport::LocaleScope locale(c.locale);
    std::optional<testsupport::PackScope> pack;
    // An empty pack name loads no language pack and keeps English.
    if (*c.pack) {
      pack.emplace(c.pack);
      ASSERT_TRUE(pack->Loaded());
    }
    // Resetting the profiles lets the same wrong value be reported again for each language.
    App().ResetProfiles();  // told again
    CScopedUserMessageRecorder reports;
    EXPECT_EQ(App().GetProfileInt(c.section, c.key, 1000), 1000);
    EXPECT_EQ(reports.reported.Texts().join("\n--\n").toStdString(),
              QString(c.message).toStdString());
  }
}

TEST_F(AppTest, ADamagedProfileIsReportedAndNeverOverwritten) {
  // Bytes that are no text at all (a line in another code page is read).
  const QByteArray damaged("[GENERAL_OPTIONS]\nUNITS=2\n\0\x01\n", 29);
  WriteRaw(m_user, damaged);
  // Even the readable UNITS=2 is ignored: the default 0 is returned, the write fails and the file
  // stays byte for byte as it was.
  EXPECT_EQ(App().GetProfileInt("GENERAL_OPTIONS", "UNITS", 0), 0);
  EXPECT_FALSE(App().WriteProfileInt("GENERAL_OPTIONS", "UNITS", 3));
  EXPECT_EQ(ReadAll(m_user), damaged);
  ASSERT_EQ(m_reports.reported.Size(), 1u);
  const QString text = m_reports.reported[0].Text();
  EXPECT_TRUE(text.contains("user.ini")) << text.toStdString();
  EXPECT_TRUE(text.endsWith("until the file is repaired or removed.")) << text.toStdString();
  EXPECT_EQ(m_reports.reported[0].icon, IUserInterface::Exclamation);
  EXPECT_TRUE(m_ui.messages.empty());
}

}  // namespace
