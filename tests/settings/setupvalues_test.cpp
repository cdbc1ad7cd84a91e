/*
 * Checks how setup values are read from the installation key, its earlier-version groups and the
 * old user profile, how a reinstallation is detected and applied, and how prices take the
 * profile's rate. Each test writes the key with WriteSetup, which drops the cached copy, so every
 * read sees the text just written.
 */
#include "settingstestenv.h"

namespace {

using SetupValues = SettingsTest;

TEST_F(SetupValues, ReadsKeyValuesSubkeysAndDefaults) {
  WriteSetup(
      "COMPANY=Root Ltd\n"
      "[DATABASE_OPTIONS]\nPATH=/opt/data\n"
      "[EARLIER_VERSIONS\\3.1]\nCompany=Old Ltd\n"
      "[EARLIER_VERSIONS\\3.1\\DATABASE_OPTIONS]\nPATH=/old/data\n");
  EXPECT_EQ(ReadSetupValue("", "COMPANY"), "Root Ltd");
  EXPECT_EQ(ReadSetupValue("", "company"), "Root Ltd");  // names ignore case
  EXPECT_EQ(ReadSetupValue("DATABASE_OPTIONS", "PATH", "."), "/opt/data");
  EXPECT_EQ(ReadSetupValue("GENERAL_OPTIONS", "LANGUAGE_PATH"), "");
  EXPECT_EQ(ReadSetupValue("NO_SUCH_KEY", "PATH", "."), ".");
  // With 1 the value comes from the key's EARLIER_VERSIONS\3.1 group; with 0 it comes from the old
  // user profile file, which this test never writes.
  EXPECT_EQ(ReadOldSetupValue("DATABASE_OPTIONS", "PATH", "x", 1), "/old/data");
  EXPECT_EQ(ReadOldSetupValue("DATABASE_OPTIONS", "PATH", "x", 0), "x");  // no 3.1 profile
  EXPECT_EQ(ReadVersionKeyValue("3.1", "Company"), "Old Ltd");
  EXPECT_EQ(ReadVersionKeyValue("3.2", "Company"), "Root Ltd");  // this version's key
  EXPECT_EQ(ReadVersionKeyValue("2.0", "Company"), "");
}

TEST_F(SetupValues, KeyValuesInAGeneralSectionAreRead) {
  // QSettings keeps top-level keys in a [General] group, so a key found there counts as a
  // top-level one.
  WriteSetup("[General]\nCOMPANY=Qt Style Ltd\n");
  EXPECT_EQ(ReadSetupValue("", "COMPANY"), "Qt Style Ltd");
}

TEST_F(SetupValues, MissingInstallationKeyGivesDefaultsSilently) {
  QFile::remove(Path("setup.ini"));
  App().ResetProfiles();
  EXPECT_EQ(ReadSetupValue("DATABASE_OPTIONS", "PATH", "."), ".");
  EXPECT_FALSE(DetectReinstallation(false));  // empty stamp, empty profile value
  EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(SetupValues, OldUserProfileIsReadFromItsOwnFile) {
  WriteOldProfile("[GENERAL_OPTIONS]\nGRIDSYSTEMSPATH=/home/u/old-gs\n");
  // Here the old profile file holds the value and the key has no earlier-version group, so 1 falls
  // back to the default.
  EXPECT_EQ(ReadOldSetupValue("GENERAL_OPTIONS", "GRIDSYSTEMSPATH", ".", 0), "/home/u/old-gs");
  EXPECT_EQ(ReadOldSetupValue("GENERAL_OPTIONS", "GRIDSYSTEMSPATH", ".", 1), ".");
}

TEST_F(SetupValues, ReinstallationIsPendingUntilApplied) {
  struct Case {
    const char* stamp;    // SETUP\REINSTALLED
    const char* profile;  // GENERAL_OPTIONS\REINSTALLED, null: missing
    bool pending;
  };
  const Case cases[] = {
      {"Quantora 3.0.2", nullptr, true},
      {"Quantora 3.0.2", "Quantora 3.0.1", true},
      {"Quantora 3.0.2", "Quantora 3.0.2", false},
      {"Quantora 3.0.2", "quantora 3.0.2", true},  // case-sensitive
      {"", "7", true},                             // an emptied stamp is new too
      {"Yes", nullptr, true},                      // "Yes" is a stamp like any other
      {"Yes", "Yes", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stamp) + " / " + (c.profile ? c.profile : "(none)"));
    WriteSetup(QByteArray("[SETUP]\nREINSTALLED=") + c.stamp + "\n");
    // Clears the previous case's value so that a null profile entry really means missing.
    App().Profile().Remove("GENERAL_OPTIONS", "REINSTALLED");
    if (c.profile) SetProfile("GENERAL_OPTIONS", "REINSTALLED", c.profile);
    // Pending whenever the stamp differs from the stored value, including when no value is stored.
    EXPECT_EQ(DetectReinstallation(false), c.pending);
    EXPECT_EQ(DetectReinstallation(false), c.pending);  // asking changes nothing
    // Applying reports the state it found, then copies the stamp into the profile, so the next
    // check is false.
    EXPECT_EQ(DetectReinstallation(true), c.pending);
    EXPECT_FALSE(DetectReinstallation(false));
    EXPECT_EQ(Profile("GENERAL_OPTIONS", "REINSTALLED", "(missing)"),
              c.pending ? QString(c.stamp) : QString(c.profile));
  }
}

TEST_F(SetupValues, ToLocalCurrencyUsesTheRateOfTheProfile) {
  struct Case {
    const char* rate;  // null: missing
    double expected;
  };
  // A rate of 0 or below gives way to the default rate of 1, one that would
  // overflow prices to the largest rate.
  const Case cases[] = {{nullptr, 10.0},  {"2", 20.0},  {"0.5000000000", 5.0}, {"1.25 EUR", 12.5},
                        {"abc", 10.0},    {"0", 10.0},  {"-1", 10.0},          {"1e308", 1e7},
                        {"1000000", 1e7}, {"nan", 10.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate ? c.rate : "(none)");
    // Removing the key first stops one case's rate from reaching the next case.
    App().Profile().Remove("GENERAL_OPTIONS", "1DEMEQTO");
    if (c.rate) SetProfile("GENERAL_OPTIONS", "1DEMEQTO", c.rate);
    // Ten at the listed rate: "1.25 EUR" takes its leading 1.25 and gives 12.5; 1000000 and 1e308
    // both give 1e7, so 1000000 is the largest rate.
    EXPECT_DOUBLE_EQ(ToLocalCurrency(10.0), c.expected);
  }
}

}  // namespace
