// The first start after an installation, in each locale the program offers:
// the locale's language everywhere at once (the menus and the status bar of
// the main window made before the language was known included), and the
// country's market, currency, units and guide-specification template.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/quantoraapp.h"
#include "platform/commandregistry.h"
#include "platform/stringtable.h"
#include "platform/ui/propertysheet.h"
#include "platform/uiseam.h"
#include "pseudotranslator.h"
#include "settings/languagelibrary.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/shellprogram.h"
#include "testprogram.h"

namespace {

// One row per offered locale: the language and territory the system is made to report, and the
// values the first start must then write to the profile and show, compared as they stand.
struct Locale {
  QLocale::Language language;
  QLocale::Territory territory;
  const char* code;           // the program language chosen
  const char* country;        // DATABASE_OPTIONS\COUNTRY
  const char* currency;       // the country's data file's
  const char* offer;          // the market's systems
  const char* guideTemplate;  // the guide-specification template
  int units;                  // 2 inches, 0 millimetres
};

// The territory, not only the language, picks the row's values: Spanish in Mexico expects the USA
// code and USD, while Spanish in Spain expects SPA and EUR, and Belgium expects the same values as
// the Netherlands.
const Locale kLocales[] = {
    {QLocale::English, QLocale::UnitedStates, "USA", "United States", "USD", "NA", "spec_usa.rtf",
     2},
    {QLocale::English, QLocale::Canada, "USA", "Canada", "USD", "NA", "spec_usa.rtf", 2},
    {QLocale::Spanish, QLocale::Mexico, "USA", "México", "USD", "NA", "spec_usa.rtf", 2},
    {QLocale::English, QLocale::UnitedKingdom, "ENG", "United Kingdom", "EUR", "EURO",
     "spec_eng.rtf", 0},
    {QLocale::German, QLocale::Germany, "DEU", "Deutschland", "EUR", "EURO", "spec_deu.rtf", 0},
    {QLocale::Spanish, QLocale::Spain, "SPA", "España", "EUR", "EURO", "spec_spa.rtf", 0},
    {QLocale::French, QLocale::France, "FRN", "France", "EUR", "EURO", "spec_frn.rtf", 0},
    {QLocale::Russian, QLocale::Russia, "RUS", "Россия", "EUR", "EURO", "spec_rus.rtf", 0},
    {QLocale::Polish, QLocale::Poland, "POL", "Polska", "EUR", "EURO", "spec_pol.rtf", 0},
    {QLocale::Dutch, QLocale::Netherlands, "HOL", "Nederland", "EUR", "EURO", "spec_hol.rtf", 0},
    {QLocale::Dutch, QLocale::Belgium, "HOL", "Nederland", "EUR", "EURO", "spec_hol.rtf", 0},
    {QLocale::Italian, QLocale::Italy, "ITA", "Italia", "EUR", "EURO", "spec_ita.rtf", 0},
    {QLocale::Chinese, QLocale::China, "CHI", "中国", "EUR", "EURO", "spec_chi.rtf", 0},
};

// Each parameter runs against a profile file in its own temporary folder, so every run is a first
// start.
class FirstStartJourney : public ::testing::TestWithParam<Locale> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Clears the singleton's state from any earlier parameter before the new profile paths are
    // set.
    CQuantoraApp::Instance().ResetForTest();
    // A fresh profile: the installation's stamp is new to it.
    CQuantoraApp::Instance().SetProfilePaths(dir.filePath("profile.ini"), QString());
    CQuantoraApp::Instance().WriteProfileInt("GENERAL_OPTIONS", "SHOWSTARTUPMENU", 0);
    const Locale& l = GetParam();
    // Whatever locale the machine has, the program is made to see the row's locale until TearDown
    // clears the override.
    CLanguageLibrary::SetUserLocaleForTest(QLocale(l.language, l.territory));
  }
  void TearDown() override {
    // The override is cleared, then the language library freed and the singleton reset, so the
    // next locale does not inherit this one's language.
    CLanguageLibrary::SetUserLocaleForTest(std::nullopt);
    CQuantoraApp::Instance().FreeLanguageLibrary();
    CQuantoraApp::Instance().ResetForTest();
  }

  static QString Profile(const ProfileStringKey& key) {
    return CQuantoraApp::Instance().GetProfileString(key, "<none>");
  }

  QTemporaryDir dir;
  CScopedRecordingUserInterface ui;
};

// Confirms the first-start wizard when it shows; notes the title it had.
void AnswerTheWizard(QString* title) {
  // Checks every 20 ms from the event loop and re-arms itself until the active modal widget is the
  // sheet named firstStartWizard, so it waits however long the wizard takes to appear; `title`
  // must outlive that wait.
  QTimer::singleShot(20, qApp, [title] {
    auto* sheet = qobject_cast<CPropertySheet*>(QApplication::activeModalWidget());
    if (!sheet || sheet->objectName() != "firstStartWizard") {
      AnswerTheWizard(title);
      return;
    }
    *title = sheet->windowTitle();
    EXPECT_TRUE(sheet->PressNext());
    EXPECT_TRUE(sheet->PressFinish());
  });
}

TEST_P(FirstStartJourney, TheLocalesLanguageCountryAndMarketFromTheStart) {
  if (CPseudoTranslator::Installed()) GTEST_SKIP() << "the language packs are under test";
  const Locale& l = GetParam();
  QString wizardTitle;
  // Armed before Start, because the wizard shows while the program starts and its title is checked
  // only afterwards.
  AnswerTheWizard(&wizardTitle);
  CShellProgram program(TestProgramOptions());
  ASSERT_EQ(program.Start({}), CShellProgram::Result::Started);
  CMainFrame* frame = program.MainFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  ASSERT_TRUE(WaitForMenus(frame));
  // Delivers the posted language-change events now, so the menu texts below are already the
  // retranslated ones.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

  EXPECT_EQ(Profile(profilekeys::kLanguageProgram), l.code);
  EXPECT_EQ(Profile(profilekeys::kCountry), QString::fromUtf8(l.country));
  EXPECT_EQ(Profile(profilekeys::kCurrency), l.currency);
  EXPECT_EQ(Profile(profilekeys::kGridSystemsOffer), l.offer);
  EXPECT_EQ(Profile(profilekeys::kTemplateName), l.guideTemplate);
  EXPECT_EQ(CQuantoraApp::Instance().GetTemplateName(), l.guideTemplate);
  EXPECT_EQ(CQuantoraApp::Instance().GetUnits(), l.units);
  // The data file follows the currency: "/data_usa.db" for USD rows, "/data_eng.db" for every
  // other row.
  EXPECT_TRUE(CQuantoraApp::Instance().GetMainDataFile().endsWith(
      l.currency == QLatin1String("USD") ? "/data_usa.db" : "/data_eng.db"))
      << CQuantoraApp::Instance().GetMainDataFile().toStdString();

  // Every text in the language from the start, the wizard's too.
  const bool english = QByteArray(l.code) == "ENG" || QByteArray(l.code) == "USA";
  // Compared with the string table's text, so the check holds for whichever language was loaded.
  EXPECT_EQ(wizardTitle, CStringTable::Load(150));
  const QString idle = CStringTable::Load(57345);
  EXPECT_EQ(frame->statusBar()->currentMessage(), idle);
  const QList<QAction*> menus = frame->menuBar()->actions();
  ASSERT_FALSE(menus.isEmpty());
  EXPECT_EQ(menus.first()->text(), QCoreApplication::translate("Menu", "&File"));
  // (Italian says "File" too.)
  if (!english) {
    EXPECT_NE(idle, "For Help, press F1");
  }
  // Each command of each menu (the Paint menu's too, made before the frame).
  int commands = 0;
  // Every menu under the frame, submenus included, not only the menu bar's top entries.
  for (QMenu* menu : frame->findChildren<QMenu*>()) {
    for (QAction* action : menu->actions()) {
      const int id = CCommandRegistry::CommandId(action);
      const CCommandDefinition* definition = CCommandRegistry::Instance().Definition(id);
      // Actions without a registered definition or text have nothing to translate and are not
      // counted.
      if (!definition || !definition->text) continue;
      // The recent files name files.
      if (id >= 0xE110 && id <= 0xE11F) continue;
      ++commands;
      EXPECT_EQ(action->text(), QCoreApplication::translate("Command", definition->text))
          << definition->text;
    }
  }
  // A floor on the count, so the check fails if the loop compared almost nothing.
  EXPECT_GT(commands, 50);
  if (!english) {
    // The registry must hold this command's action, and outside English its text must not be the
    // English "&Line".
    QAction* line = CCommandRegistry::Instance().Action(32854);
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->text(), "&Line");
  }
  program.ShutDown();
}

// One test per row, named after the locale, such as "de_DE"; no two rows share a language and
// territory, so the names are unique.
INSTANTIATE_TEST_SUITE_P(
    OfferedLocales, FirstStartJourney, ::testing::ValuesIn(kLocales),
    [](const ::testing::TestParamInfo<Locale>& info) {
      return QLocale(info.param.language, info.param.territory).name().toStdString();
    });

}  // namespace
