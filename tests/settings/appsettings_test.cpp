/*
 * Tests settings that the application derives from its profile and setup keys: the grid systems
 * folder, the currency and the font by program language, the user's company and contact name taken
 * from installation keys, and the installation identifier. Each test writes values through the
 * fixture and reads them back through App(), checking both the returned value and what ends up in
 * the profile.
 */
#include <QRegularExpression>

#include "settingstestenv.h"

namespace {

using AppSettings = SettingsTest;

// The language folder is appended only when LANGUAGE_PROGRAM is exactly USA; the lower-case value
// leaves the plain folder.
TEST_F(AppSettings, GridSystemsFolderGetsTheLanguageOnlyForUSA) {
  App().SetGridSystemsFolder("/data/presets");
  EXPECT_EQ(App().GetGridSystemsFolder(), "/data/presets");  // default "ENG"
  SetProfile("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", "USA");
  EXPECT_EQ(App().GetGridSystemsFolder(), "/data/presets/USA");
  SetProfile("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", "usa");
  EXPECT_EQ(App().GetGridSystemsFolder(), "/data/presets");
}

TEST_F(AppSettings, CurrencyAndFontFaceFollowTheProfile) {
  EXPECT_TRUE(App().IsCurrency("EUR"));  // the default
  SetProfile("GENERAL_OPTIONS", "CURRENCY", "GBP");
  EXPECT_TRUE(App().IsCurrency("GBP"));
  // The comparison is case-sensitive, as it is for the language that selects the font below.
  EXPECT_FALSE(App().IsCurrency("gbp"));

  EXPECT_EQ(App().GetLanguageFontFace(), "Arial");
  SetProfile("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", "CHI");
  EXPECT_EQ(App().GetLanguageFontFace(), "SimSun");
  SetProfile("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", "chi");
  EXPECT_EQ(App().GetLanguageFontFace(), "Arial");
}

TEST_F(AppSettings, UnknownCurrencyIsNeverStored) {
  SetProfile("GENERAL_OPTIONS", "CURRENCY", "GBP");
  // Each refused value returns false and leaves GBP in the profile.
  EXPECT_FALSE(App().SetCurrency("???"));
  EXPECT_FALSE(App().SetCurrency(""));
  EXPECT_FALSE(App().SetCurrency("  "));
  EXPECT_EQ(Profile(profilekeys::kCurrency), "GBP");
  EXPECT_TRUE(App().SetCurrency("USD"));
  EXPECT_TRUE(App().IsCurrency("USD"));
}

TEST_F(AppSettings, CompanyComesFromTheOldestKeyWhenTheProfileHasNone) {
  WriteSetup(
      "COMPANY=\n"
      "[EARLIER_VERSIONS\\3.1]\nCompany=  Newer Ltd\n"
      "[EARLIER_VERSIONS\\2.1]\nCompany=  Older Ltd\n"
      "[EARLIER_VERSIONS\\2.0]\nCompany=\n");
  // The non-empty 2.1 value is taken over 3.1 while the empty 2.0 is skipped, its leading blanks
  // are trimmed, and the result is also written into the profile.
  EXPECT_EQ(App().GetUserCompany(), "Older Ltd");
  EXPECT_EQ(Profile(profilekeys::kUserCompany), "Older Ltd");

  SetProfile("USER_ADRESS", "COMPANY", "  Own Ltd");
  // Once the profile has its own company, that company is returned, also trimmed.
  EXPECT_EQ(App().GetUserCompany(), "Own Ltd");
}

TEST_F(AppSettings, ContactNameIsAskedAgainAfterAReinstallationButNeverEmptied) {
  WriteSetup("[SETUP]\nREINSTALLED=B\n");
  SetProfile("GENERAL_OPTIONS", "REINSTALLED", "A");  // pending
  SetProfile("USER_ADRESS", "NAME", "Jo Smith");
  // No key has a name: the profile's name stays.
  EXPECT_EQ(App().GetUserContactName(), "Jo Smith");
  EXPECT_EQ(Profile(profilekeys::kUserName), "Jo Smith");

  WriteSetup("NAME=Installer Name\n[SETUP]\nREINSTALLED=B\n");
  // When the setup key holds a name, the pending reinstallation lets it replace the profile's
  // name.
  EXPECT_EQ(App().GetUserContactName(), "Installer Name");
  EXPECT_EQ(Profile(profilekeys::kUserName), "Installer Name");

  // Without a pending installation the profile's name wins.
  SetProfile("USER_ADRESS", "NAME", "Jo Smith");
  SetProfile("GENERAL_OPTIONS", "REINSTALLED", "B");
  EXPECT_EQ(App().GetUserContactName(), "Jo Smith");
}

TEST_F(AppSettings, InstallationIdentifierIsCreatedOnceWithFiveDigitFields) {
  ASSERT_TRUE(App().CreateInstallationIdentifier());
  const QString id = Profile(profilekeys::kIdentNumber);
  // The identifier consists of exactly 15 decimal digits.
  EXPECT_TRUE(QRegularExpression("^\\d{15}$").match(id).hasMatch()) << id.toStdString();
  ASSERT_TRUE(App().CreateInstallationIdentifier());
  EXPECT_EQ(Profile(profilekeys::kIdentNumber), id);

  // Two installations get different identifiers.
  App().Profile().Remove("GENERAL_OPTIONS", "IDENTNUMER");
  ASSERT_TRUE(App().CreateInstallationIdentifier());
  EXPECT_NE(Profile(profilekeys::kIdentNumber), id);
}

}  // namespace
