/*
 * Tests the version texts that decide which language packs fit the program, and the mapping of
 * program language codes to library files, icon tags, name ids and locales. It also tests how the
 * application loads the pack named by LANGUAGE_PROGRAM in the profile. The Language fixture points
 * LANGUAGE_PATH at a fresh "lang" folder, and Install copies a prebuilt test pack to the path
 * LibraryPath gives for a code, so each test chooses what a code finds. String 18526 shows whose
 * texts are being served.
 */
#include <QLocale>

#include "platform/stringtable.h"
#include "quantoraversion.h"
#include "settings/fileversioninfo.h"
#include "settings/languagelibrary.h"
#include "settingstestenv.h"

namespace {

// Path of a prebuilt test pack under SETTINGS_TEST_PACKS.
QString Pack(const char* name) {
  return QStringLiteral(SETTINGS_TEST_PACKS "/") + QString::fromLatin1(name) + ".qm";
}

class Language : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    QDir().mkpath(Path("lang"));
    WriteSetup(QByteArray("[GENERAL_OPTIONS]\nLANGUAGE_PATH=") + Path("lang").toUtf8() + "\n");
  }
  // Installs test pack `pack` as the library of `code`.
  void Install(const char* pack, const QString& code) {
    const QString target = CLanguageLibrary::LibraryPath(Path("lang"), code);
    // QFile::copy does not overwrite an existing file, so any earlier pack for the code is removed
    // first.
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(Pack(pack), target));
  }
};

TEST(FileVersionInfo, VersionTexts) {
  struct Case {
    const char* text;
    const char* canonical;  // null: not a version
    bool programRelease;
  };
  const Case cases[] = {
      {"3.0.2.2", "3,0,2,2", true},
      {"3,0,2,7", "3,0,2,7", true},
      {"3.0.2", "3,0,2,0", true},
      {"3.0.1.0", "3,0,1,0", false},
      {"3.1.2.0", "3,1,2,0", false},
      {"3.10.2.0", "3,10,2,0", false},
      {"4.0.2.0", "4,0,2,0", false},
      {"30.0.2.0", "30,0,2,0", false},
      {"", nullptr, false},
      {"3.0.2.2.1", nullptr, false},
      {"3.x.2.2", nullptr, false},
      {"3..2.2", nullptr, false},
      {"3.0.70000.0", nullptr, false},
      {"-3.0.2.2", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parts = CFileVersionInfo::ParseVersion(c.text);
    ASSERT_EQ(parts.has_value(), c.canonical != nullptr);
    if (parts) {
      EXPECT_EQ(QStringLiteral("%1,%2,%3,%4")
                    .arg((*parts)[0])
                    .arg((*parts)[1])
                    .arg((*parts)[2])
                    .arg((*parts)[3]),
                c.canonical);
    }
    EXPECT_EQ(CFileVersionInfo::IsProgramRelease(c.text), c.programRelease);
  }
  // The program's own version must count as a release, and it comes from the generated build id
  // with dots turned into commas.
  EXPECT_TRUE(CFileVersionInfo::IsProgramRelease(CFileVersionInfo::Program().m_productVersion));
  // The program's version information is the generated version's.
  EXPECT_EQ(CFileVersionInfo::Program().m_productVersion,
            QString(QLatin1String(quantoraversion::kBuildId)).replace('.', ','));
  EXPECT_EQ(CFileVersionInfo::Program().m_productVersion, "3,0,2,2");
}

TEST(FileVersionInfo, ReadsTheVersionCarriedByAPack) {
  // The third argument names an extra value to read, and the pack supplies it in m_value.
  const CFileVersionInfo info(Pack("build7"), QString(), "CompanyName");
  EXPECT_EQ(info.m_productVersion, "3,0,2,7");
  EXPECT_EQ(info.m_fileVersion, "3,0,2,7");
  EXPECT_EQ(info.m_value, "Quantora Test");

  // A pack without a version, a missing file, an empty path and a file that is not a pack all
  // leave the three fields empty.
  for (const QString& path : {Pack("noversion"), Pack("nosuchpack"), QString(),
                              QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/setup.ini")}) {
    SCOPED_TRACE(path.toStdString());
    const CFileVersionInfo none(path);
    EXPECT_TRUE(none.m_productVersion.isEmpty());
    EXPECT_TRUE(none.m_fileVersion.isEmpty());
    EXPECT_TRUE(none.m_value.isEmpty());
  }
}

// The language list's icons show the language's own short code, never the
// first letters of the program's code ("CH" would be Switzerland).
TEST(LanguageCodes, IconsShowTheLanguagesOwnCode) {
  const struct {
    const char* code;
    const char* tag;
  } cases[] = {{"ENG", "EN"}, {"USA", "US"}, {"SPA", "ES"}, {"DEU", "DE"},
               {"FRN", "FR"}, {"RUS", "RU"}, {"POL", "PL"}, {"HOL", "NL"},
               {"CHI", "ZH"}, {"ITA", "IT"}, {"SVK", "SK"}, {"XYZ", ""}};
  // An unknown code gets an empty tag.
  for (const auto& c : cases) EXPECT_EQ(CLanguageLibrary::LanguageTag(c.code), c.tag) << c.code;
}

TEST(LanguageCodes, LibraryNamesAndLocales) {
  // Library names take the pack's file code, which can differ from the program code. Codes are
  // matched case-sensitively, and ENG has no library.
  EXPECT_EQ(CLanguageLibrary::LibraryName("DEU"), "lang_ger.qm");
  EXPECT_EQ(CLanguageLibrary::LibraryName("SVK"), "lang_svk.qm");
  EXPECT_EQ(CLanguageLibrary::LibraryName("ENG"), "");
  EXPECT_EQ(CLanguageLibrary::LibraryName("deu"), "");
  EXPECT_EQ(CLanguageLibrary::LibraryPath("/l", "USA"), "/l/lang_usa.qm");
  // HOL has a string-table id for its name, while SVK gets 0.
  EXPECT_EQ(CLanguageLibrary::LanguageNameId("HOL"), 18589);
  EXPECT_EQ(CLanguageLibrary::LanguageNameId("SVK"), 0);

  struct Case {
    QLocale locale;
    const char* identifier;
    const char* code;
  };
  // A locale yields a four-digit identifier, and the identifier maps to a code. English in the US
  // or Canada and Spanish in Mexico give USA. English UK and Slovak give no code, and German in
  // Austria gives no identifier at all.
  const Case cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), "0409", "USA"},
      {QLocale(QLocale::Spanish, QLocale::Mexico), "080a", "USA"},
      {QLocale(QLocale::English, QLocale::Canada), "1009", "USA"},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), "0809", ""},
      {QLocale(QLocale::Slovak, QLocale::Slovakia), "041b", ""},
      {QLocale(QLocale::German, QLocale::Germany), "0407", "DEU"},
      {QLocale(QLocale::Chinese, QLocale::HongKong), "0c04", "CHI"},
      {QLocale(QLocale::Dutch, QLocale::Belgium), "0813", "HOL"},
      {QLocale(QLocale::Italian, QLocale::Switzerland), "0810", "ITA"},
      {QLocale(QLocale::German, QLocale::Austria), "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    EXPECT_EQ(CLanguageLibrary::LocaleIdentifier(c.locale), c.identifier);
    EXPECT_EQ(CLanguageLibrary::LanguageCodeForLocale(c.identifier), c.code);
  }
}

// With the release pack installed, translated texts replace the English ones, and a text the pack
// lacks falls back to English.
TEST_F(Language, PackOfTheProgramVersionServesTheTexts) {
  Install("release", "DEU");
  SetProfile("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", "DEU");
  EXPECT_EQ(CStringTable::Load(18526), "English UK");
  ASSERT_TRUE(App().LoadLanguageLibrary());
  EXPECT_EQ(CStringTable::Load(18526), "Englisch UK");
  EXPECT_EQ(CStringTable::Load(18527), "English US");  // not in the pack

  // Back to English: the pack is freed.
  SetProfile("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", "ENG");
  // Choosing ENG succeeds and frees the pack, so the built-in English text returns.
  EXPECT_TRUE(App().LoadLanguageLibrary());
  EXPECT_EQ(CStringTable::Load(18526), "English UK");
}

TEST_F(Language, PacksOfOtherVersionsAreRefused) {
  // Each of these packs fails the version check, so loading returns false and the English texts
  // stay in use.
  for (const char* pack : {"older", "wideminor", "nextmajor", "noversion"}) {
    SCOPED_TRACE(pack);
    Install(pack, "FRN");
    SetProfile("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", "FRN");
    EXPECT_FALSE(App().LoadLanguageLibrary());
    EXPECT_EQ(CStringTable::Load(18526), "English UK");
  }
  // LANGUAGE_PROGRAM is still FRN from the loop. Only the build number differs here, so the pack
  // loads.
  Install("build7", "FRN");  // another build of the same release
  EXPECT_TRUE(App().LoadLanguageLibrary());
  EXPECT_EQ(CStringTable::Load(18526), "Englisch (Build 7)");

  // A code without a pack, or a missing file, keeps the texts in use.
  SetProfile("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", "XYZ");
  EXPECT_FALSE(App().LoadLanguageLibrary());
  SetProfile("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", "ITA");
  EXPECT_FALSE(App().LoadLanguageLibrary());
  EXPECT_EQ(CStringTable::Load(18526), "Englisch (Build 7)");
  EXPECT_TRUE(m_ui.messages.empty());
}

// InitLanguageFromLocale stores the locale's code only when a pack file exists for it, and it uses
// the pack only when that pack's version fits.
TEST_F(Language, LanguageFromTheLocale) {
  const QLocale german(QLocale::German, QLocale::Germany);
  // No pack: nothing changes.
  App().InitLanguageFromLocale(german);
  EXPECT_EQ(Profile("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", "(none)"), "(none)");

  // A pack of another version: its code is stored, the pack is not used.
  Install("older", "DEU");
  App().InitLanguageFromLocale(german);
  EXPECT_EQ(Profile(profilekeys::kLanguageProgram), "DEU");
  EXPECT_EQ(CStringTable::Load(18526), "English UK");

  Install("release", "DEU");
  // With the same stored code, installing a fitting pack and running again loads it.
  App().InitLanguageFromLocale(german);
  EXPECT_EQ(CStringTable::Load(18526), "Englisch UK");

  // A locale without a language keeps the stored one.
  Install("release", "USA");
  // English UK maps to no code, so the stored DEU is kept even though a USA pack exists.
  App().InitLanguageFromLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
  EXPECT_EQ(Profile(profilekeys::kLanguageProgram), "DEU");
  // Spanish in Mexico maps to USA, which has a pack, so USA replaces DEU.
  App().InitLanguageFromLocale(QLocale(QLocale::Spanish, QLocale::Mexico));
  EXPECT_EQ(Profile(profilekeys::kLanguageProgram), "USA");
}

}  // namespace
