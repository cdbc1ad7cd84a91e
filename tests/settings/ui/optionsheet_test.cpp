// The option sheet and the first-start wizard through their widgets.
#include "settings/ui/optionsheet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include "keywalk.h"
#include "platform/stringtable.h"
#include "platform/ui/propertysheet.h"
#include "settings/adress.h"
#include "settings/generalsettings.h"
#include "settings/settingstestenv.h"
#include "settings/setupvalues.h"

namespace {

// Adds copies of the settings database and three data files, and points the installation key's
// database path at them, so the sheets read and write only inside the temporary folder.
class OptionSheetJourney : public SettingsTest {
 protected:
  void SetUp() override {
    // Runs first because the base resets the application and writes an empty key, which the
    // WriteSetup below then replaces.
    SettingsTest::SetUp();
    App().SetSettingsDataFileName(CopyDatabase("settings.db"));
    CopyDatabase("data_eng.db");
    CopyDatabase("data_usa.db");
    CopyDatabase("acoustic.db");
    WriteSetup(QByteArray("[DATABASE_OPTIONS]\nPATH=") + Path("db").toUtf8() + "\n");
    App().SetDataFileName(Path("db/data_eng.db"));
  }

  template <class W>
  static W* Find(QWidget* in, const char* name) {
    // A missing widget is reported by its object name, but the null pointer is still returned.
    W* w = in->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static void Retype(QLineEdit* edit, const QString& text) {
    // Goes through focus and key events, as a user would, so the field's own editing handling runs
    // rather than a bare setText.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  static void Show(CPropertySheet& sheet) {
    sheet.show();
    sheet.activateWindow();
    // Key clicks such as Escape reach only the active window, so later steps wait until the sheet
    // has focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
  }
};

TEST_F(OptionSheetJourney, UserChangesUnitStepCountryAndAddress) {
  CGeneralSettings settings;
  settings.SetDrawingStep(500.0f, 500.0f);
  CAdress address;
  auto sheet = CreateOptionSheet(nullptr, &settings, &address);
  // Six pages; the tabs picked later by index are 0 General, 3 Regional Settings and 5 the address
  // page.
  ASSERT_EQ(sheet->GetPageCount(), 6);
  Show(*sheet);
  auto* tabs = Find<QTabBar>(sheet.get(), "pageTabs");
  EXPECT_EQ(tabs->tabText(0), "General");
  EXPECT_EQ(tabs->tabText(3), "Regional Settings");
  EXPECT_FALSE(Find<QPushButton>(sheet.get(), "applyButton")->isVisible());
  EXPECT_FALSE(Find<QPushButton>(sheet.get(), "helpButton")->isVisible());

  // General: inches show the imperial default step.
  auto* stepX = Find<QLineEdit>(sheet.get(), "stepX");
  EXPECT_EQ(stepX->text(), "500");
  EXPECT_FALSE(Find<QLabel>(sheet.get(), "gridFont")->text().isEmpty());
  QTest::mouseClick(Find<QRadioButton>(sheet.get(), "unitInches"), Qt::LeftButton);
  EXPECT_EQ(stepX->text(), "24");
  EXPECT_EQ(Find<QLineEdit>(sheet.get(), "stepY")->text(), "24");

  // A wrong step keeps the page: first text, then zero.
  Retype(stepX, "abc");
  // Leaving the page is refused while the step is not a number: the sheet and the tab bar both
  // stay on page 0, and one message is shown.
  tabs->setCurrentIndex(3);
  EXPECT_EQ(sheet->GetActiveIndex(), 0);
  EXPECT_EQ(tabs->currentIndex(), 0);
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(m_ui.messages[0].text, "Please enter a number.");
  Retype(stepX, "0");
  // Zero passes as a number but is still refused, this time by OK, which adds a second message.
  EXPECT_FALSE(sheet->PressOK());
  EXPECT_EQ(m_ui.messages.size(), 2u);
  Retype(stepX, "12");
  auto* hide = Find<QCheckBox>(sheet.get(), "hideStartUpMenu");
  // Checking this box is what makes the profile store the startup menu as "0" below.
  QTest::mouseClick(hide, Qt::LeftButton, {}, QPoint(6, hide->height() / 2));
  EXPECT_TRUE(hide->isChecked());

  // Regional settings: another country brings its data file's currency.
  tabs->setCurrentIndex(3);
  ASSERT_EQ(sheet->GetActiveIndex(), 3);
  auto* countries = Find<QComboBox>(sheet.get(), "countryList");
  EXPECT_EQ(countries->currentText(), "United Kingdom");
  EXPECT_FALSE(Find<QLineEdit>(sheet.get(), "rate")->isEnabled());
  countries->setCurrentIndex(countries->findText("United States"));
  EXPECT_EQ(Find<QLineEdit>(sheet.get(), "currencyCode")->text(), "USD");

  // Address: the contact name.
  tabs->setCurrentIndex(5);
  ASSERT_EQ(sheet->GetActiveIndex(), 5);
  Retype(Find<QLineEdit>(sheet.get(), "contact"), "Ann Other");

  QTest::mouseClick(Find<QPushButton>(sheet.get(), "okButton"), Qt::LeftButton);
  EXPECT_EQ(sheet->result(), QDialog::Accepted);
  EXPECT_FALSE(sheet->isVisible());

  // The steps are stored in millimetres times 100: 12 inches is 304.8 mm, giving 30480, and the
  // untouched 24 inches is 609.6 mm, giving 60960.
  EXPECT_EQ(Profile(profilekeys::kDrawingStepImperial), "30480,60960");
  EXPECT_EQ(Profile(profilekeys::kUnits), "2");
  EXPECT_EQ(Profile(profilekeys::kShowStartUpMenu), "0");
  // The settings object gets the new step in millimetres, as the profile does.
  EXPECT_FLOAT_EQ(settings.GetStepX(), 304.8f);
  EXPECT_EQ(Profile(profilekeys::kCountry), "United States");
  EXPECT_EQ(Profile(profilekeys::kCurrency), "USD");
  EXPECT_EQ(Profile(profilekeys::kUserName), "Ann Other");
  EXPECT_EQ(address.GetContactName(), "Ann Other");
  // Pages never shown store nothing.
  EXPECT_EQ(Profile(profilekeys::kTaxOnLabour), "");
  EXPECT_EQ(Profile(profilekeys::kWaste), "");
}

// The user's company is written by an installation that names one; where
// none does, the user types it on the User Address page.
TEST_F(OptionSheetJourney, TheCompanyIsTypedWhereNoInstallationNamesOne) {
  // Only a company with visible text locks the field, whether it is written at the top of the key
  // or in the 3.1 group; empty and blank values leave it to the user.
  const struct Case {
    const char* setup;  // added to the installation key
    bool editable;
  } cases[] = {
      {"", true},
      {"COMPANY=\n", true},
      {"COMPANY=   \n", true},
      {"COMPANY=Korvandel Ceilings\n", false},
      {"[EARLIER_VERSIONS\\3.1]\nCompany=Old Ceilings\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setup);
    // WriteSetup replaces the whole key, so each case adds the database path again.
    WriteSetup(QByteArray(c.setup) + "\n[DATABASE_OPTIONS]\nPATH=" + Path("db").toUtf8() + "\n");
    // Clears the company stored by the previous case.
    SetProfile("USER_ADRESS", "COMPANY", "");
    CGeneralSettings settings;
    settings.SetDrawingStep(500.0f, 500.0f);
    CAdress address;
    address.Set("Record Ltd", "", "", "", "", "", "", "");
    auto sheet = CreateOptionSheet(nullptr, &settings, &address);
    Show(*sheet);
    Find<QTabBar>(sheet.get(), "pageTabs")->setCurrentIndex(5);
    ASSERT_EQ(sheet->GetActiveIndex(), 5);
    auto* company = Find<QLineEdit>(sheet.get(), "company");
    // The field starts from the address object's company in every case, whether it is locked or
    // not.
    EXPECT_EQ(company->text(), "Record Ltd");
    EXPECT_EQ(company->isEnabled(), c.editable);
    if (c.editable) Retype(company, "Ann's Ceilings");
    QTest::mouseClick(Find<QPushButton>(sheet.get(), "okButton"), Qt::LeftButton);
    ASSERT_EQ(sheet->result(), QDialog::Accepted);
    // A locked field keeps the address's own company, and an editable one keeps what was typed;
    // the address, the profile and the application all hold that value.
    const QString stored = c.editable ? "Ann's Ceilings" : "Record Ltd";
    EXPECT_EQ(address.GetCompany(), stored);
    EXPECT_EQ(Profile(profilekeys::kUserCompany), stored);
    // What the printouts' supplier table takes.
    EXPECT_EQ(App().GetUserCompany(), stored);
  }
}

TEST_F(OptionSheetJourney, CancelStoresNothing) {
  CGeneralSettings settings;
  CAdress address;
  auto sheet = CreateOptionSheet(nullptr, &settings, &address);
  Show(*sheet);
  QTest::mouseClick(Find<QRadioButton>(sheet.get(), "unitInches"), Qt::LeftButton);
  // Escape rejects the sheet, so the inches clicked above reach neither the profile nor the
  // application's units.
  QTest::keyClick(sheet.get(), Qt::Key_Escape);
  EXPECT_EQ(sheet->result(), QDialog::Rejected);
  EXPECT_EQ(Profile(profilekeys::kUnits), "");
  EXPECT_EQ(App().GetUnits(), 0);
}

// The first run after an installation: the options show the user's own
// currency and keep it on Cancel; only the first-start sheet applies the
// data file's.
TEST_F(OptionSheetJourney, RegionalPageInTheFirstRunKeepsTheUsersCurrency) {
  WriteSetup(QByteArray("[DATABASE_OPTIONS]\nPATH=") + Path("db").toUtf8() +
             "\n[SETUP]\nREINSTALLED=stamp-2\n");
  // The stamp is new to the empty profile, so the first run is pending; false leaves it unapplied.
  ASSERT_TRUE(DetectReinstallation(false));
  SetProfile("DATABASE_OPTIONS", "COUNTRY", "United Kingdom");
  SetProfile("GENERAL_OPTIONS", "CURRENCY", "GBP");
  // The user's own currency and rate, which the sheet must show instead of the data file's.
  SetProfile("GENERAL_OPTIONS", "1DEMEQTO", "2");
  CGeneralSettings settings;
  settings.SetDrawingStep(500.0f, 500.0f);
  CAdress address;
  auto sheet = CreateOptionSheet(nullptr, &settings, &address);
  Show(*sheet);
  Find<QTabBar>(sheet.get(), "pageTabs")->setCurrentIndex(3);
  ASSERT_EQ(sheet->GetActiveIndex(), 3);
  EXPECT_EQ(Find<QLineEdit>(sheet.get(), "currencyCode")->text(), "GBP");
  EXPECT_EQ(Find<QLineEdit>(sheet.get(), "rate")->text(), "2");
  EXPECT_EQ(Find<QComboBox>(sheet.get(), "countryList")->currentText(), "United Kingdom");
  QTest::keyClick(sheet.get(), Qt::Key_Escape);
  EXPECT_EQ(sheet->result(), QDialog::Rejected);
  EXPECT_EQ(Profile(profilekeys::kCurrency), "GBP");
  EXPECT_EQ(Profile(profilekeys::kExchangeRate), "2");

  // The first-start sheet starts on the data file's currency at rate 1.
  auto wizard = CreateFirstStartWizard(nullptr);
  Show(*wizard);
  EXPECT_EQ(Find<QLineEdit>(wizard.get(), "currencyCode")->text(), "EUR");
  EXPECT_EQ(Find<QLineEdit>(wizard.get(), "rate")->text(), "1");
  // Merely opening the wizard writes EUR to the profile, before Next or Finish is pressed.
  EXPECT_EQ(Profile(profilekeys::kCurrency), "EUR");
  wizard->PressCancel();
}

TEST_F(OptionSheetJourney, FirstStartWizardTakesLanguageCountryAndCosts) {
  auto wizard = CreateFirstStartWizard(nullptr);
  Show(*wizard);
  // On the first page Next is offered and Back is disabled.
  EXPECT_TRUE(Find<QPushButton>(wizard.get(), "nextButton")->isVisible());
  EXPECT_FALSE(Find<QPushButton>(wizard.get(), "backButton")->isEnabled());
  auto* countries = Find<QComboBox>(wizard.get(), "countryList");
  countries->setCurrentIndex(countries->findText("Ireland"));
  QTest::mouseClick(Find<QPushButton>(wizard.get(), "nextButton"), Qt::LeftButton);
  // Next stores the regional settings.
  EXPECT_EQ(Profile(profilekeys::kCountry), "Ireland");
  ASSERT_EQ(wizard->GetActiveIndex(), 1);
  EXPECT_TRUE(Find<QPushButton>(wizard.get(), "finishButton")->isVisible());
  EXPECT_TRUE(Find<QPushButton>(wizard.get(), "backButton")->isEnabled());
  auto* waste = Find<QLineEdit>(wizard.get(), "waste");
  EXPECT_EQ(waste->text(), "5");
  Retype(waste, "-3");
  // Finish is refused while the field holds a negative number, and the wizard stays open.
  EXPECT_FALSE(wizard->PressFinish());
  EXPECT_EQ(m_ui.messages.back().text, "Please enter a positive integer.");
  // More waste than there is ceiling is refused with the range.
  Retype(waste, "2147483647");
  EXPECT_FALSE(wizard->PressFinish());
  EXPECT_EQ(m_ui.messages.back().text, "Please enter a number from 0 to 1000000.");
  Retype(waste, "8");
  // 8 lies within 0 to 1000000, so Finish accepts it and stores it.
  QTest::mouseClick(Find<QPushButton>(wizard.get(), "finishButton"), Qt::LeftButton);
  EXPECT_EQ(wizard->result(), QDialog::Accepted);
  EXPECT_EQ(Profile(profilekeys::kWaste), "8");
}

// Amounts kept in the profile show on their pages as digits in the user's
// format, never in exponent form, and OK keeps them as they were.
TEST_F(OptionSheetJourney, LargeAndSmallAmountsShowAsDigitsAndAreKept) {
  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  // Each case names the locale, the key, the stored text, the page holding the field, the field,
  // and the text the field must show.
  const struct {
    QLocale locale;
    const ProfileStringKey* key;
    const char* stored;
    int page;
    const char* field;
    const char* shown;
  } cases[] = {
      {german, &profilekeys::kLabourCostCarpenter, "100000.0000000000", 4, "carpenterRate",
       "100000"},
      {english, &profilekeys::kLabourCostForeman, "1000000000000.0000000000", 4, "foremanRate",
       "1000000000000"},
      {german, &profilekeys::kTaxOnLabour, "1000000.0000000000", 1, "taxOnLabour", "1000000"},
      {english, &profilekeys::kTaxOnPanels, "200000.0000000000", 1, "taxPanels", "200000"},
      {german, &profilekeys::kDiscount2, "0.0001000000", 3, "discount2", "0,0001"},
      {english, &profilekeys::kLabourCostNonSkilled, "1234.5000000000", 4, "nonSkilledRate",
       "1234.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    // The locale applies only for this case and decides the decimal separator: German shows 0.0001
    // as 0,0001.
    testsupport::LocaleScope locale(c.locale);
    // Written before the sheet is built, because the sheet takes its values from the profile when
    // it is created.
    SetProfile(QString(c.key->section), QString(c.key->name), c.stored);
    CGeneralSettings settings;
    settings.SetDrawingStep(500.0f, 500.0f);
    CAdress address;
    auto sheet = CreateOptionSheet(nullptr, &settings, &address);
    Show(*sheet);
    auto* tabs = Find<QTabBar>(sheet.get(), "pageTabs");
    // Clicks the tab itself rather than setting the index, so the page changes as it would for a
    // user.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(c.page).center());
    ASSERT_EQ(sheet->GetActiveIndex(), c.page);
    auto* field = Find<QLineEdit>(sheet.get(), c.field);
    ASSERT_TRUE(field);
    // Trailing zeros are dropped and no exponent appears: 1000000000000.0000000000 shows as
    // 1000000000000.
    EXPECT_EQ(field->text().toStdString(), c.shown);
    QTest::mouseClick(Find<QPushButton>(sheet.get(), "okButton"), Qt::LeftButton);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    // OK writes back the very text that was stored, ten decimals included, not the shorter form
    // that was shown.
    EXPECT_EQ(Profile(*c.key), c.stored);
  }
}

TEST_F(OptionSheetJourney, BothSheetsOpenReadyForTheKeyboardOnEveryPage) {
  CGeneralSettings settings;
  settings.SetDrawingStep(500.0f, 500.0f);
  CAdress address;
  auto options = CreateOptionSheet(nullptr, &settings, &address);
  // The installation names no company: the address starts with it.
  EXPECT_TRUE(keywalk::PagesReadyForTheKeyboard(
      options.get(),
      {"unitMm", "taxOnLabour", "templatePath", "languageList", "carpenterRate", "company"}));
  // Cancel closes the sheet without storing anything before the wizard opens.
  options->PressCancel();
  // The first start: Alt+F is Finish, not a field of the page.
  auto wizard = CreateFirstStartWizard(nullptr);
  // Two names for the wizard's two pages, against six for the option sheet, one per page in page
  // order.
  EXPECT_TRUE(keywalk::PagesReadyForTheKeyboard(wizard.get(), {"languageList", "carpenterRate"}));
  wizard->PressCancel();
}

}  // namespace

namespace {

// The user picks German on the Regional Settings page; the next start shows
// the program in German, its list of languages offering every pack but the
// one never offered.
TEST_F(OptionSheetJourney, AnotherLanguageShowsAtTheNextStart) {
  // Adds the folder of the built packs as the language path, next to the database path the fixture
  // uses.
  WriteSetup(QByteArray("[DATABASE_OPTIONS]\nPATH=") + Path("db").toUtf8() +
             "\n[GENERAL_OPTIONS]\nLANGUAGE_PATH=" QUANTORA_BUILD_DIR "/share/quantora/lang\n");
  CGeneralSettings settings;
  settings.SetDrawingStep(500.0f, 500.0f);
  CAdress address;
  {
    // The first sheet lives in its own block, so it is gone before the pack is loaded.
    auto sheet = CreateOptionSheet(nullptr, &settings, &address);
    Show(*sheet);
    Find<QTabBar>(sheet.get(), "pageTabs")->setCurrentIndex(3);
    ASSERT_EQ(sheet->GetActiveIndex(), 3);
    auto* languages = Find<QComboBox>(sheet.get(), "languageList");
    ASSERT_TRUE(languages);
    QStringList offered;
    for (int i = 0; i < languages->count(); ++i) offered << languages->itemText(i);
    // Ten packs are expected; on failure the message lists what was offered.
    EXPECT_EQ(offered.size(), 10) << offered.join(", ").toStdString();
    // The entry is found by the text the string table gives, so the test follows the list's own
    // wording.
    const int german = languages->findText(CStringTable::Load(18529));
    ASSERT_GE(german, 0) << offered.join(", ").toStdString();
    languages->setCurrentIndex(german);
    QTest::mouseClick(Find<QPushButton>(sheet.get(), "okButton"), Qt::LeftButton);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
  }
  // OK stores the program language as DEU; nothing is shown in German yet.
  EXPECT_EQ(Profile(profilekeys::kLanguageProgram), "DEU");

  // The next start loads the pack: the sheet now speaks German.
  ASSERT_TRUE(App().LoadLanguageLibrary());
  // A sheet built after the pack is loaded takes its texts from the pack.
  auto sheet = CreateOptionSheet(nullptr, &settings, &address);
  Show(*sheet);
  EXPECT_EQ(Find<QTabBar>(sheet.get(), "pageTabs")->tabText(0), "Allgemein");
  // The sheet is destroyed while the pack is still loaded; the pack is freed only after it.
  sheet.reset();
  App().FreeLanguageLibrary();
}

}  // namespace
