// The option pages driven without their widgets.
#include <QFont>
#include <QFontInfo>

#include "platform/stringtable.h"
#include "platform/usermessages.h"
#include "settings/adress.h"
#include "settings/adressppmodel.h"
#include "settings/ceilingcostpropmodel.h"
#include "settings/currencypropmodel.h"
#include "settings/generalpropmodel.h"
#include "settings/generalsettings.h"
#include "settings/languagelibrary.h"
#include "settings/languagepropmodel.h"
#include "settings/optionfield.h"
#include "settings/reportpropmodel.h"
#include "settingstestenv.h"

namespace {

// Profile section names used by the tests below.
const QString kGeneral = "GENERAL_OPTIONS";
const QString kDatabase = "DATABASE_OPTIONS";

using GeneralPage = SettingsTest;

// SetUnits fills the shown steps with the profile's default step for the new unit instead of
// converting the current values. It returns false and keeps the fields when the unit is already
// the one shown.
TEST_F(GeneralPage, UnitSwitchShowsTheProfileDefaultStepOfTheNewUnit) {
  CGeneralSettings settings;
  settings.SetDrawingStep(1000.0f, 1000.0f);
  CGeneralPropModel page(&settings);
  page.OnInitDialog();
  // Units 0, millimetres, shows the document's step of 1000.
  EXPECT_EQ(page.m_units, 0);
  EXPECT_FLOAT_EQ(page.m_stepX, 1000.0f);

  // Inches show the imperial default (609.6 mm), not the document's step.
  EXPECT_TRUE(page.SetUnits(2));
  // 609.6 mm divided by 25.4 mm per inch gives 24.
  EXPECT_FLOAT_EQ(page.m_stepX, 24.0f);
  EXPECT_FLOAT_EQ(page.m_stepY, 24.0f);
  // The unit already shown changes nothing.
  page.m_stepX = 3.0f;
  EXPECT_FALSE(page.SetUnits(2));
  EXPECT_FLOAT_EQ(page.m_stepX, 3.0f);
  // Back to millimetres: the metric default, "x,y" in hundredths.
  SetProfile(kGeneral, "STEPXY", "12345,70000");
  // The stored 12345 and 70000 hundredths give 123.45 and 700.0 mm.
  EXPECT_TRUE(page.SetUnits(0));
  EXPECT_FLOAT_EQ(page.m_stepX, 123.45f);
  EXPECT_FLOAT_EQ(page.m_stepY, 700.0f);
  // Metres round half up to two decimals.
  EXPECT_TRUE(page.SetUnits(1));
  // 123.45 mm is 0.12345 m, shown as 0.12, and 700 mm is 0.7 m.
  EXPECT_FLOAT_EQ(page.m_stepX, 0.12f);
  EXPECT_FLOAT_EQ(page.m_stepY, 0.7f);
}

// OnOK converts each step back to millimetres and stores "x,y" in hundredths. For example, 24 in ×
// 25.4 = 609.6 mm gives 60960 under STEPXY_IMP, and 2 ft is also 609.6 mm but goes under STEPXY.
// 0.333 m is 333 mm, which gives 33300. The unit also goes to the application and to UNITS.
TEST_F(GeneralPage, OkStoresStepsInHundredthsUnderTheKeyOfTheUnit) {
  struct Case {
    int units;
    float step;
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {0, 500.0f, "STEPXY", "50000,50000"},
      {2, 24.0f, "STEPXY_IMP", "60960,60960"},
      {3, 2.0f, "STEPXY", "60960,60960"},  // feet go to the metric key
      {1, 0.333f, "STEPXY", "33300,33300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    CGeneralSettings settings;
    CGeneralPropModel page(&settings);
    page.OnInitDialog();
    page.m_units = c.units;
    page.m_stepX = page.m_stepY = c.step;
    // Each case's step must pass validation before OnOK stores it.
    ASSERT_TRUE(page.CheckValues());
    page.OnOK();
    EXPECT_EQ(Profile(kGeneral, c.key), c.text);
    EXPECT_EQ(App().GetUnits(), c.units);
    EXPECT_EQ(Profile(kGeneral, "UNITS"), QString::number(c.units));
  }
}

// Hiding the start-up menu stores SHOWSTARTUPMENU as "0", and setting m_noWizardAssistant turns
// training cards off, stored as USETCARDS "0". Clearing automatic dimension lines stores "No". The
// application and the settings object receive the same switches, while the steps 500 and 400 given
// to the settings stay.
TEST_F(GeneralPage, OkStoresTheSwitchesInTheApplicationTheProfileAndTheSettings) {
  CGeneralSettings settings;
  settings.SetDrawingStep(500.0f, 400.0f);
  App().SetUseTrainingCards(1);
  CGeneralPropModel page(&settings);
  page.OnInitDialog();
  EXPECT_FALSE(page.m_hideStartUpMenu);
  EXPECT_FALSE(page.m_noWizardAssistant);
  page.m_hideStartUpMenu = true;
  page.m_noWizardAssistant = true;
  page.m_autoDimLines = false;
  page.OnOK();
  EXPECT_EQ(Profile(kGeneral, "SHOWSTARTUPMENU"), "0");
  EXPECT_EQ(Profile(kGeneral, "USETCARDS"), "0");
  EXPECT_EQ(Profile(kGeneral, "AUTOCREATEDIMLINES"), "No");
  EXPECT_EQ(App().GetShowStartUpMenu(), 0);
  EXPECT_EQ(App().UseTrainingCards(), 0);
  EXPECT_EQ(settings.GetAutoDimension(), 0);
  EXPECT_DOUBLE_EQ(settings.GetStepX(), 500.0);
  EXPECT_DOUBLE_EQ(settings.GetStepY(), 400.0);
}

TEST_F(GeneralPage, ReadingTheStartUpSwitchKeepsTheOpenedFromFileMark) {
  App().SetDocumentOpenedFromFile();
  // A null settings pointer is accepted, and OnInitDialog still reads the start-up switch.
  CGeneralPropModel page(nullptr);
  page.OnInitDialog();
  EXPECT_FALSE(page.m_hideStartUpMenu);
  // The mark is still there for the start-up menu's own question.
  EXPECT_FALSE(App().ShouldShowStartUpMenu());
}

// A zero or negative step in either direction fails CheckValues. The messages are cleared each
// round, so the count of one is per value.
TEST_F(GeneralPage, StepsOfZeroOrLessAreRefused) {
  CGeneralPropModel page(nullptr);
  page.OnInitDialog();
  for (float bad : {0.0f, -5.0f}) {
    m_ui.messages.clear();
    page.m_stepX = 10.0f;
    page.m_stepY = bad;
    EXPECT_FALSE(page.CheckValues());
    EXPECT_EQ(m_ui.messages.size(), 1u);
  }
}

// SetGridFont writes face and height to the profile at once, not on OK. A 13-pixel font is stored
// as "-13", and the stored "-15" reads back through FontRecordHeight.
TEST_F(GeneralPage, GridFontIsStoredAtOnce) {
  SetProfile(kGeneral, "GRIDFONTSIZE", "-15");
  CGeneralPropModel page(nullptr);
  page.OnInitDialog();
  EXPECT_EQ(FontRecordHeight(page.GridFont()), -15);
  QFont chosen("DejaVu Sans");
  chosen.setPixelSize(13);
  page.SetGridFont(chosen);
  EXPECT_EQ(Profile(kGeneral, "GRIDFONTSIZE"), "-13");
  EXPECT_EQ(Profile(kGeneral, "GRIDFONTNAME"), chosen.family());
  EXPECT_EQ(page.m_gridFont, chosen.family());
}

// "Current Font:" names the face the results grid draws with, also before
// the user has chosen one.
TEST_F(GeneralPage, CurrentFontNamesTheGridsFaceBeforeAndAfterAChoice) {
  // With no stored face, the text names the face QFontInfo resolves for a default QFont.
  CGeneralPropModel page(nullptr);
  page.OnInitDialog();
  EXPECT_FALSE(page.GridFontText().isEmpty());
  EXPECT_EQ(page.GridFontText(), QFontInfo(QFont()).family());
  EXPECT_EQ(Profile(kGeneral, "GRIDFONTNAME"), "");  // showing it stores nothing

  // A stored face is shown as stored after the next OnInitDialog.
  SetProfile(kGeneral, "GRIDFONTNAME", "Chosen Face");
  page.OnInitDialog();
  EXPECT_EQ(page.GridFontText(), "Chosen Face");
}

using CostPages = SettingsTest;

// WASTE is read as a whole number, so "7.5" shows 7 and is written back as "7". Percentages are
// written as integers and rates with ten decimals, so 12.25 becomes "12.2500000000" and an unset
// carpenter rate "0.0000000000".
TEST_F(CostPages, ValuesAreReadAsTheOldReaderDidAndWrittenInTheirFormats) {
  SetProfile(kGeneral, "WASTE", "7.5");
  SetProfile(kGeneral, "LABOUR_COST_FOREMAN", "12.25");
  CCeilingCostPropModel cost;
  cost.OnInitDialog();
  EXPECT_EQ(cost.m_waste, 7);
  EXPECT_EQ(cost.m_profit, 0);
  EXPECT_DOUBLE_EQ(cost.m_foremanRate, 12.25);
  cost.m_profit = 12;
  cost.OnOK();
  EXPECT_EQ(Profile(kGeneral, "WASTE"), "7");
  EXPECT_EQ(Profile(kGeneral, "PROFIT"), "12");
  EXPECT_EQ(Profile(kGeneral, "LABOUR_COST_FOREMAN"), "12.2500000000");
  EXPECT_EQ(Profile(kGeneral, "LABOUR_COST_CARPENTER"), "0.0000000000");

  // The tax page writes TAX_ON_LABOUR and an unset VAT in the same ten-decimal format.
  CCurrencyPropModel tax;
  tax.OnInitDialog();
  tax.m_taxOnLabour = 7.5;
  tax.OnOK();
  EXPECT_EQ(Profile(kGeneral, "TAX_ON_LABOUR"), "7.5000000000");
  EXPECT_EQ(Profile(kGeneral, "VAT"), "0.0000000000");
}

// An empty profile yields waste 5 and attic stock 0.
TEST_F(CostPages, DefaultsOfAnEmptyProfile) {
  CCeilingCostPropModel cost;
  cost.OnInitDialog();
  EXPECT_EQ(cost.m_waste, 5);
  EXPECT_EQ(cost.m_atticStock, 0);
}

// The pages show a cost value of the profile outside its range at its
// nearest bound and a text that is no number as the setting's default, and
// say so once per page, naming each value as the page does in the program's
// language and the user's format; OK then writes what was shown. Their
// fields take only the numbers of the range.
TEST_F(CostPages, ProfileValuesOutsideTheirRangeShowTheirBoundAndAreTold) {
  // The German locale and pack give the report German texts and German digit grouping.
  testsupport::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
  testsupport::PackScope pack("ger");
  ASSERT_TRUE(pack.Loaded());
  // "nan" and "1e400", which is too large for a double, count as no number and take their defaults
  // 5 and 0. The values -100, 99999999999 and 1e308 are brought to their bounds 0, 1000000 and
  // 1e12, and 1500 lies inside its range.
  SetProfile(kGeneral, "WASTE", "nan");
  SetProfile(kGeneral, "ATTIC_STOCK", "-100");
  SetProfile(kGeneral, "PROFIT", "99999999999");
  SetProfile(kGeneral, "OVERHEAD_ON_LABOUR", "1500");
  SetProfile(kGeneral, "LABOUR_COST_CARPENTER", "1e308");
  SetProfile(kGeneral, "LABOUR_COST_FOREMAN", "1e400");
  SetProfile(kGeneral, "VAT", "-20");
  SetProfile(kGeneral, "VAT2", "inf");
  SetProfile(kGeneral, "TAX_ON_LABOUR", "1500");
  CScopedUserMessageRecorder reports;
  CCeilingCostPropModel cost;
  cost.OnInitDialog();
  EXPECT_EQ(cost.m_waste, 5);
  EXPECT_EQ(cost.m_atticStock, 0);
  EXPECT_EQ(cost.m_profit, 1000000);
  EXPECT_EQ(cost.m_overheadOnLabour, 1500);
  EXPECT_EQ(cost.m_carpenterRate, 1e12);
  EXPECT_EQ(cost.m_foremanRate, 0.0);
  // The page reports once: the clamped values come first and the defaulted ones second, separated
  // by a blank line, with numbers grouped as in 1.000.000.
  EXPECT_EQ(reports.reported.Texts().join("\n--\n").toStdString(),
            QString("Einige Werte der Programmeinstellungen lagen außerhalb ihres Bereichs und "
                    "wurden auf den nächsten zulässigen Wert gesetzt:\n"
                    "Reservematerial, in Prozent: 0\n"
                    "Gewinn, in Prozent: 1.000.000\n"
                    "Lohnkosten eines Monteurs pro Stunde: 1.000.000.000.000\n\n"
                    "Einige Werte der Programmeinstellungen waren keine Zahlen; ihre "
                    "Standardwerte werden verwendet:\n"
                    "Verschnitt auf das Material, in Prozent: 5\n"
                    "Lohnkosten eines Vorarbeiters pro Stunde: 0")
                .toStdString());
  // OK writes the shown values, so the clamped and defaulted ones replace the bad profile texts.
  cost.OnOK();
  EXPECT_EQ(Profile(kGeneral, "WASTE"), "5");
  EXPECT_EQ(Profile(kGeneral, "PROFIT"), "1000000");
  EXPECT_EQ(Profile(kGeneral, "OVERHEAD_ON_LABOUR"), "1500");
  EXPECT_EQ(Profile(kGeneral, "LABOUR_COST_FOREMAN"), "0.0000000000");

  // The tax page makes its own single report. VAT "-20" is clamped to 0 and VAT2 "inf" counts as
  // no number, so its default 0 is used, while 1500 lies inside the tax range.
  CCurrencyPropModel tax;
  tax.OnInitDialog();
  EXPECT_EQ(tax.m_taxOther, 0.0);
  EXPECT_EQ(tax.m_taxPanels, 0.0);
  EXPECT_EQ(tax.m_taxOnLabour, 1500.0);
  ASSERT_EQ(reports.reported.Size(), 2u);
  EXPECT_EQ(reports.reported[1].Text().toStdString(),
            "Einige Werte der Programmeinstellungen lagen außerhalb ihres Bereichs und wurden auf "
            "den nächsten zulässigen Wert gesetzt:\n"
            "Steuer auf Komponenten außer Platten, in Prozent: 0\n\n"
            "Einige Werte der Programmeinstellungen waren keine Zahlen; ihre Standardwerte werden "
            "verwendet:\n"
            "Steuer auf Platten, in Prozent: 0");
  // Values inside their ranges tell nothing.
  CCeilingCostPropModel again;
  // The first page's OK has already replaced its bad values, so a second cost page adds no report.
  again.OnInitDialog();
  EXPECT_EQ(reports.reported.Size(), 2u);

  // With the tax range, ParseReal accepts 20 and 1500 but refuses -20, 1e308, 1000000.5 and
  // letters.
  EXPECT_EQ(COptionField::ParseReal("20", costranges::kTax), 20.0);
  EXPECT_EQ(COptionField::ParseReal("1500", costranges::kTax), 1500.0);
  for (const char* bad : {"-20", "1e308", "1000000.5", "abc"}) {
    EXPECT_FALSE(COptionField::ParseReal(bad, costranges::kTax)) << bad;
  }
}

// Amounts are shown as digits in the user's format, never in exponent form,
// and what is shown reads back to the same value.
TEST(OptionField, AmountsAreShownAsDigitsThatReadBackTheSameValue) {
  // Show prints fixed digits with the locale's decimal sign and no grouping, so 1e12 shows 13
  // digits and 1e-7 shows as 0.0000001. ParseReal in the same locale must read that text back to
  // exactly the same double.
  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const struct {
    QLocale locale;
    double value;
    const char* shown;
  } cases[] = {
      {german, 100000, "100000"},
      {english, 100000, "100000"},
      {german, 200000, "200000"},
      {english, 200000, "200000"},
      {german, 1e6, "1000000"},
      {english, 1e6, "1000000"},
      {german, 1e12, "1000000000000"},
      {english, 1e12, "1000000000000"},
      {german, 0.0001, "0,0001"},
      {english, 0.0001, "0.0001"},
      {german, 1234.5, "1234,5"},
      {english, 1234.5, "1234.5"},
      {german, -1e6, "-1000000"},
      {english, 0.8512345678, "0.8512345678"},
      {german, 123456789012.345, "123456789012,345"},
      {english, 1e-7, "0.0000001"},
  };
  // Each case sets its own locale, and the scope ends with the iteration.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    testsupport::LocaleScope locale(c.locale);
    const QString shown = COptionField::Show(c.value);
    EXPECT_EQ(shown.toStdString(), c.shown);
    EXPECT_EQ(COptionField::ParseReal(shown), c.value);
  }
  // The drawing step, a float, the same way.
  testsupport::LocaleScope locale(german);
  // ShowFloat prints 100000 without grouping, as Show does.
  EXPECT_EQ(COptionField::ShowFloat(100000.0f), "100000");
}

// ParseUnsigned trims spaces and refuses a sign, a fraction and letters. Under the test's default
// locale, ParseReal refuses a comma decimal and an empty text. Show and ShowFloat drop trailing
// zeros but keep all ten decimals of 0.8512345678.
TEST(OptionField, FieldsAcceptOnlyWholeNumbersOfTheirKind) {
  EXPECT_EQ(COptionField::ParseUnsigned(" 12 "), 12);
  EXPECT_FALSE(COptionField::ParseUnsigned("-1"));
  EXPECT_FALSE(COptionField::ParseUnsigned("1.5"));
  EXPECT_FALSE(COptionField::ParseUnsigned("abc"));
  EXPECT_EQ(COptionField::ParseReal("2.5"), 2.5);
  EXPECT_FALSE(COptionField::ParseReal("2,5"));
  EXPECT_FALSE(COptionField::ParseReal(""));
  EXPECT_EQ(COptionField::Show(24.0), "24");
  EXPECT_EQ(COptionField::ShowFloat(609.6f), "609.6");
  EXPECT_EQ(COptionField::Show(0.8512345678), "0.8512345678");
}

using PathsPage = SettingsTest;

// OnBrowse opens the folder dialog at the current template path and returns false when it is
// cancelled. After a choice, OnOK stores the new path in the profile and the application, stores
// spec_eng.rtf as the template name and keeps GRIDSYSTEMSPATH as typed. The application's
// grid-systems folder gets the profile language USA appended.
TEST_F(PathsPage, BrowseAndOk) {
  App().SetTemplatePath("/templates");
  SetProfile(kGeneral, "GRIDSYSTEMSPATH", "/presets");
  SetProfile(kGeneral, "LANGUAGE_PROGRAM", "USA");
  CReportPropModel page;
  page.OnInitDialog();
  // The stored folder, not the one with the language folder added.
  EXPECT_EQ(page.m_gridSystemsPath, "/presets");
  // With no recorded folder choice the dialog counts as cancelled.
  EXPECT_FALSE(page.OnBrowse());  // cancelled
  EXPECT_EQ(page.m_templatePath, "/templates");
  ASSERT_EQ(m_ui.folderStarts, QStringList({"/templates"}));
  m_ui.folderChoices.push_back("/elsewhere");
  EXPECT_TRUE(page.OnBrowse());
  page.OnOK();
  EXPECT_EQ(Profile(kGeneral, "TEMPLATEPATH"), "/elsewhere");
  EXPECT_EQ(App().GetTemplatePath(), "/elsewhere");
  EXPECT_EQ(Profile(kGeneral, "TEMPLATENAME"), "spec_eng.rtf");
  EXPECT_EQ(Profile(kGeneral, "GRIDSYSTEMSPATH"), "/presets");
  EXPECT_EQ(App().GetGridSystemsFolder(), "/presets/USA");
}

// The regional and address pages read the sample settings database.
class CountryPages : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    // The setup file points the database and language paths into the test folder, where the copied
    // data and acoustic files lie.
    App().SetSettingsDataFileName(CopyDatabase("settings.db"));
    CopyDatabase("data_eng.db");
    CopyDatabase("data_usa.db");
    CopyDatabase("acoustic.db");
    QDir().mkpath(Path("lang"));
    WriteSetup(QByteArray("[DATABASE_OPTIONS]\nPATH=") + Path("db").toUtf8() +
               "\n[GENERAL_OPTIONS]\nLANGUAGE_PATH=" + Path("lang").toUtf8() + "\n");
    App().SetDataFileName(Path("db/data_eng.db"));
  }
  // Country names in the order the page lists them.
  static QStringList Names(const CLanguagePropModel& page) {
    QStringList names;
    for (const auto& c : page.m_countries) names << c.name;
    return names;
  }
  void InstallPack(const char* pack, const QString& code) {
    // Places a pack built for the tests in the language folder under the file name
    // CLanguageLibrary gives for the code.
    const QString target = CLanguageLibrary::LibraryPath(Path("lang"), code);
    ASSERT_TRUE(QFile::copy(QStringLiteral(SETTINGS_TEST_PACKS "/") + pack + ".qm", target));
  }
};

// Only available rows appear, sorted by their name in the requested language, so "DEU" reorders
// them. An unknown code falls back to the English names, and "CHI" uses its own column.
TEST_F(CountryPages, CountryListHoldsAvailableRowsSortedAndNamedInTheLanguage) {
  CLanguagePropModel page;
  page.FillCountryCombo("ENG");
  EXPECT_EQ(Names(page), QStringList({"Canada", "China", "France", "Germany", "Ireland", "Italy",
                                      "Mexico", "Netherlands", "Poland", "Russian Federation",
                                      "Spain", "United Kingdom", "United States"}));
  page.FillCountryCombo("DEU");
  EXPECT_EQ(Names(page), QStringList({"China", "Deutschland", "Frankreich", "Irland", "Italien",
                                      "Kanada", "Mexiko", "Niederlande", "Polen", "Russland",
                                      "Spanien", "Vereinigte Staaten", "Vereinigtes Königreich"}));
  // A language without a column of its own falls back to the English names.
  page.FillCountryCombo("XYZ");
  EXPECT_TRUE(Names(page).contains("Canada"));
  EXPECT_TRUE(Names(page).contains("Germany"));
  // Chinese has a column of its own.
  page.FillCountryCombo("CHI");
  EXPECT_TRUE(Names(page).contains("美国"));
  EXPECT_TRUE(Names(page).contains("荷兰"));
  EXPECT_FALSE(Names(page).contains("United States"));
}

// With no packs installed only ENG is offered. A pack of the program's release adds DEU, one built
// for an older release is skipped, and an unknown language name maps to ENG.
TEST_F(CountryPages, LanguageListOffersOnlyPacksOfTheProgramsRelease) {
  CLanguagePropModel page;
  page.FillLanguageList();
  ASSERT_EQ(page.m_languages.size(), 1u);
  EXPECT_EQ(page.m_languages[0].code, "ENG");
  InstallPack("release", "DEU");
  InstallPack("older", "FRN");
  page.FillLanguageList();
  ASSERT_EQ(page.m_languages.size(), 2u);
  EXPECT_EQ(page.m_languages[1].code, "DEU");
  EXPECT_EQ(CLanguagePropModel::LanguageCodeFromName(page.m_languages[1].name), "DEU");
  EXPECT_EQ(CLanguagePropModel::LanguageCodeFromName("Klingon"), "ENG");
}

// The regional page's values are named as that page names them; so is the
// rate, whose text that is no number is its default of 1.
TEST_F(CountryPages, ProfileValuesAreNamedAsThePageNamesThem) {
  // DISCOUNT "-2e6" is brought to the lower bound -1000000. DISCOUNT2 "nan" and the rate "inf"
  // count as no number, and the rate's default is 1. English grouping shows -1,000,000.
  testsupport::LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
  SetProfile(kGeneral, "DISCOUNT", "-2e6");
  SetProfile(kGeneral, "DISCOUNT2", "nan");
  SetProfile(kGeneral, "1DEMEQTO", "inf");
  CScopedUserMessageRecorder reports;
  CLanguagePropModel page;
  page.OnInitDialog(QStringLiteral("en_GB"));
  EXPECT_EQ(page.m_discount, -1e6);
  EXPECT_EQ(page.m_discount2, 0.0);
  EXPECT_EQ(page.m_rate, 1.0);
  EXPECT_EQ(reports.reported.Texts().join("\n--\n").toStdString(),
            QString("Some values of the program's settings lay outside their ranges and were "
                    "brought to the nearest value allowed:\n"
                    "Discount on components other than panels, in percent: -1,000,000\n\n"
                    "Some values of the program's settings were no numbers, and their "
                    "defaults are used:\n"
                    "Discount on panels, in percent: 0\n"
                    "Units of the local currency for one unit of the data file's currency: 1")
                .toStdString());
}

// The profile's country is selected, and the data file's currency EUR labels the rate. The rate
// field stays disabled until the currency is edited.
TEST_F(CountryPages, InitSelectsTheProfilesCountryAndTheRateRule) {
  SetProfile(kDatabase, "COUNTRY", "Ireland");
  SetProfile(kGeneral, "CURRENCY", "GBP");
  SetProfile(kGeneral, "1DEMEQTO", "0.85");
  CLanguagePropModel page;
  page.OnInitDialog("0409");
  ASSERT_GE(page.m_countryIndex, 0);
  EXPECT_EQ(page.m_countries[page.m_countryIndex].name, "Ireland");
  EXPECT_EQ(page.m_countryKey, "Ireland");
  EXPECT_EQ(page.m_dataFileCurrency, "EUR");
  EXPECT_EQ(page.RateLabel(), "1 EUR =");
  EXPECT_DOUBLE_EQ(page.m_rate, 0.85);
  EXPECT_FALSE(page.m_rateEnabled);  // only after the code has been edited
  // A rate of 0 or below shows the default rate, a huge one the largest;
  // either is told.
  const struct {
    const char* stored;
    double shown;
  } bad[] = {{"0", 1.0}, {"-1", 1.0}, {"1e308", 1e6}};
  for (const auto& b : bad) {
    SetProfile(kGeneral, "1DEMEQTO", b.stored);
    CScopedUserMessageRecorder reports;
    CLanguagePropModel other;
    other.OnInitDialog("0409");
    EXPECT_DOUBLE_EQ(other.m_rate, b.shown) << b.stored;
    EXPECT_EQ(reports.reported.Size(), 1u) << b.stored;
  }

  // The data file's own currency: rate 1, not editable; any other enables it.
  page.OnCurrencyChanged("EUR");
  EXPECT_DOUBLE_EQ(page.m_rate, 1.0);
  EXPECT_FALSE(page.m_rateEnabled);
  // "eur" differs from "EUR", so it counts as another currency and enables the rate.
  page.OnCurrencyChanged("eur");
  EXPECT_TRUE(page.m_rateEnabled);
  page.m_rate = 0.9;
  // Switching to a different currency keeps the rate the user typed.
  page.OnCurrencyChanged("USD");
  EXPECT_TRUE(page.m_rateEnabled);
  EXPECT_DOUBLE_EQ(page.m_rate, 0.9);
}

// Without a profile country the United Kingdom is selected. Choosing the United States picks
// data_usa.db, which exists in the test folder, so no message appears. OK writes language,
// country, file names, grid offer NA, rate and discount with ten decimals, currency, template
// spec_usa.rtf and panel units 0. It also replaces the settings' unknown currency.
TEST_F(CountryPages, ApplySettingsWritesLanguageCountryFilesAndCurrency) {
  CGeneralSettings settings;
  settings.SetCurrency("???");
  CLanguagePropModel page(&settings);
  page.OnInitDialog("");
  // No country in the profile: the United Kingdom.
  EXPECT_EQ(page.m_countries[page.m_countryIndex].name, "United Kingdom");
  const int us = Names(page).indexOf("United States");
  page.OnCountryChanged(us);
  EXPECT_EQ(page.m_mainFile, "data_usa.db");
  EXPECT_TRUE(m_ui.messages.empty());  // its files are there
  page.OnCurrencyChanged("CAD");
  page.m_rate = 1.25;
  page.m_discount = 3;
  page.OnOK();
  EXPECT_EQ(Profile(kGeneral, "LANGUAGE_PROGRAM"), "ENG");
  EXPECT_EQ(Profile(kDatabase, "COUNTRY"), "United States");
  EXPECT_EQ(Profile(kDatabase, "COUNTRY_LOCALIZED"), "United States");
  EXPECT_EQ(Profile(kDatabase, "NAME"), "data_usa.db");
  EXPECT_EQ(Profile(kDatabase, "ACOUSTICNAME"), "acoustic.db");
  EXPECT_EQ(Profile(kDatabase, "GRID_SYSTEMS_OFFER"), "NA");
  EXPECT_EQ(Profile(kGeneral, "1DEMEQTO"), "1.2500000000");
  EXPECT_EQ(Profile(kGeneral, "CURRENCY"), "CAD");
  EXPECT_EQ(Profile(kGeneral, "DISCOUNT"), "3.0000000000");
  EXPECT_EQ(Profile(kGeneral, "TEMPLATENAME"), "spec_usa.rtf");
  EXPECT_EQ(Profile(kGeneral, "GRIDSYSTEM_PANELUNITS"), "0");
  EXPECT_EQ(App().GetTemplateName(), "spec_usa.rtf");
  EXPECT_EQ(App().GetMainDataFile(), Path("db") + "/data_usa.db");
  EXPECT_EQ(settings.GetCurrency(), "CAD");  // the unknown currency is replaced
}

TEST_F(CountryPages, UnavailableCountryAndUnknownCurrencyLeaveTheProfileAlone) {
  SetProfile(kDatabase, "COUNTRY", "Slovensko");  // AVAILABLE is "N"
  SetProfile(kDatabase, "NAME", "data_pol.db");
  SetProfile(kDatabase, "COUNTRY_LOCALIZED", "Poland");
  SetProfile(kGeneral, "CURRENCY", "PLN");
  App().SetDataFileName(Path("db/missing.db"));
  CLanguagePropModel page;
  page.OnInitDialog("");
  EXPECT_EQ(page.m_countryIndex, -1);
  EXPECT_EQ(page.m_dataFileCurrency, "???");
  page.OnCurrencyChanged("???");
  page.OnOK();
  EXPECT_EQ(Profile(kDatabase, "COUNTRY"), "Slovensko");
  EXPECT_EQ(Profile(kDatabase, "NAME"), "data_pol.db");
  EXPECT_EQ(Profile(kDatabase, "COUNTRY_LOCALIZED"), "Poland");
  EXPECT_EQ(Profile(kGeneral, "CURRENCY"), "PLN");
  EXPECT_EQ(App().GetMainDataFile(), Path("db/missing.db"));
}

TEST_F(CountryPages, MissingDataFileOffersTheDownloadAndRestoresTheProfileNames) {
  SetProfile(kDatabase, "NAME", "data_eng.db");
  QFile::remove(Path("db/data_usa.db"));
  CLanguagePropModel page;
  page.OnInitDialog("");
  int opened = 0;
  page.OpenUpdateDialog = [&] {
    ++opened;
    // The update dialog sees the new country's file names.
    EXPECT_EQ(Profile(kDatabase, "NAME"), "data_usa.db");
  };
  // The recorded interface answers the message with IdOk, which leads to the update dialog.
  m_ui.answers = {IUserInterface::IdOk};
  page.OnCountryChanged(Names(page).indexOf("Canada"));
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_TRUE(m_ui.messages[0].text.startsWith("The data file does not exist."));
  EXPECT_TRUE(m_ui.messages[0].text.endsWith("\n " + Path("db") + "/data_usa.db"));
  EXPECT_EQ(Profile(kDatabase, "NAME"), "data_eng.db");
  EXPECT_EQ(page.m_currency, "???");
}

// The new language takes effect when the page is confirmed, without a
// restart: its pack serves the program's texts at once.
TEST_F(CountryPages, LanguageChangeKeepsTheCountryAndTakesEffectOnOk) {
  // Choosing DEU relabels the selected country in German and asks for no restart. The string table
  // switches to the pack only when OnOK stores LANGUAGE_PROGRAM.
  InstallPack("release", "DEU");
  CLanguagePropModel page;
  page.OnInitDialog("");
  page.OnCountryChanged(Names(page).indexOf("Netherlands"));
  m_ui.messages.clear();
  page.OnLanguageChanged(1);
  EXPECT_EQ(page.SelectedLanguageCode(), "DEU");
  ASSERT_GE(page.m_countryIndex, 0);
  EXPECT_EQ(page.m_countries[page.m_countryIndex].name, "Niederlande");
  EXPECT_TRUE(m_ui.messages.empty());  // no restart asked for
  EXPECT_EQ(CStringTable::Load(18526), "English UK");
  page.OnOK();
  EXPECT_EQ(Profile(kGeneral, "LANGUAGE_PROGRAM"), "DEU");
  EXPECT_EQ(CStringTable::Load(18526), "Englisch UK");
  // USA gives units 2 and DEU units 0, the indices the general page uses for inches and
  // millimetres.
  EXPECT_EQ(CLanguagePropModel::UnitsForLanguage("USA"), 2);
  EXPECT_EQ(CLanguagePropModel::UnitsForLanguage("DEU"), 0);
}

TEST_F(CountryPages, PendingInstallationTakesTheLocaleAndAppliesAtOnce) {
  // A REINSTALLED entry in SETUP makes DetectReinstallation report a pending installation.
  WriteSetup(QByteArray("[DATABASE_OPTIONS]\nPATH=") + Path("db").toUtf8() +
             "\n[SETUP]\nREINSTALLED=stamp-2\n");
  ASSERT_TRUE(DetectReinstallation(false));
  SetProfile(kGeneral, "CURRENCY", "GBP");
  CLanguagePropModel page;
  // On the first-start sheet during a pending installation, OnInitDialog takes the country from
  // the locale and stores it at once with the data file's currency and rate 1. This replaces the
  // profile's GBP without any message.
  page.SetFirstStartSheet(true);
  page.OnInitDialog("1009");  // Canada
  EXPECT_EQ(page.m_countries[page.m_countryIndex].name, "Canada");
  EXPECT_TRUE(m_ui.messages.empty());
  EXPECT_EQ(Profile(kDatabase, "COUNTRY"), "Canada");
  EXPECT_EQ(Profile(kGeneral, "CURRENCY"), "USD");  // the Canadian data file's
  EXPECT_EQ(Profile(kGeneral, "1DEMEQTO"), "1.0000000000");
}

TEST_F(CountryPages, OptionsDuringAPendingInstallationShowWhatIsStored) {
  // The same pending installation outside the first-start sheet ignores the locale and shows the
  // stored country, currency and rate.
  WriteSetup(QByteArray("[DATABASE_OPTIONS]\nPATH=") + Path("db").toUtf8() +
             "\n[GENERAL_OPTIONS]\nLANGUAGE_PATH=" + Path("lang").toUtf8() +
             "\n[SETUP]\nREINSTALLED=stamp-2\n");
  ASSERT_TRUE(DetectReinstallation(false));
  SetProfile(kDatabase, "COUNTRY", "United Kingdom");
  SetProfile(kGeneral, "CURRENCY", "GBP");
  SetProfile(kGeneral, "1DEMEQTO", "2");
  CLanguagePropModel page;
  page.OnInitDialog("1009");  // Canada: not taken here
  EXPECT_EQ(page.m_countries[page.m_countryIndex].name, "United Kingdom");
  EXPECT_EQ(page.m_currency, "GBP");
  EXPECT_EQ(page.m_rate, 2.0);
  // Nothing stored until OK.
  EXPECT_EQ(Profile(kGeneral, "CURRENCY"), "GBP");
  EXPECT_EQ(Profile(kGeneral, "1DEMEQTO"), "2");
  EXPECT_EQ(Profile(kDatabase, "COUNTRY"), "United Kingdom");
  EXPECT_EQ(Profile(kGeneral, "LANGUAGE_PROGRAM"), "");
}

// On the user page a profile COUNTRY_ORIG wins, even over the record's country. Without one, the
// locale picks the country, falling back to the United Kingdom. On the customer page a known
// record country wins, and an unknown one falls back to the profile.
TEST_F(CountryPages, AddressCountryPreselection) {
  struct Case {
    const char* countryOrig;  // profile
    const char* locale;
    bool userPage;
    const char* recordCountry;
    const char* selected;
  };
  const Case cases[] = {
      {"Ireland", "0407", true, "", "Ireland"},
      {"", "1009", true, "", "Canada"},          // from the locale
      {"", "0407", true, "", "Germany"},         // by the locale's country code
      {"", "041b", true, "", "United Kingdom"},  // no country for the locale
      {"Nederland", "", true, "Canada", "Netherlands"},
      {"Ireland", "", false, "Canada", "Canada"},  // the customer's own
      {"Ireland", "", false, "Atlantis", "Ireland"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    SetProfile("USER_ADRESS", "COUNTRY_ORIG", c.countryOrig);
    CAdress record;
    record.SetCountry(c.recordCountry);
    CAdressPPModel page(&record, "Address", c.userPage);
    page.OnInitDialog(c.locale);
    ASSERT_GE(page.m_countryIndex, 0);
    EXPECT_EQ(page.m_countries[page.m_countryIndex].name, c.selected);
  }
  // Unavailable rows are listed here.
  CAdress record;
  CAdressPPModel page(&record, "Address", true);
  // Unlike the language page's 13 rows, the address list also includes unavailable rows, giving
  // 14.
  page.FillCountryCombo();
  EXPECT_EQ(page.m_countries.size(), 14u);
}

// OK copies the fields into the record and stores the country's display name there and in the user
// profile. The row's key goes to COUNTRY_ORIG, and show is written as "NO".
TEST_F(CountryPages, AddressOkCopiesTheRecordAndWritesTheUserProfile) {
  CAdress record;
  record.Set("Acme", "Ann", "1 Road", "", "Town 1", "", "123", "ann@example.com");
  CAdressPPModel page(&record, "User Address", true);
  page.OnInitDialog("");
  page.m_street2 = "Floor 2";
  page.m_show = false;
  page.m_countryIndex =
      static_cast<int>(std::find_if(page.m_countries.begin(), page.m_countries.end(),
                                    [](const auto& c) { return c.key == "Nederland"; }) -
                       page.m_countries.begin());
  page.OnOK();
  EXPECT_EQ(record.GetStreet2(), "Floor 2");
  EXPECT_EQ(record.GetCountry(), "Netherlands");
  EXPECT_EQ(record.GetShow(), 0);
  EXPECT_EQ(Profile(profilekeys::kUserCompany), "Acme");
  EXPECT_EQ(Profile(profilekeys::kUserCountry), "Netherlands");
  EXPECT_EQ(Profile(profilekeys::kUserCountryOrig), "Nederland");
  EXPECT_EQ(Profile(profilekeys::kUserShow), "NO");

  // Without an entry COUNTRY_ORIG and the record's country stay.
  page.m_countryIndex = -1;
  page.OnOK();
  EXPECT_EQ(Profile(profilekeys::kUserCountryOrig), "Nederland");
  EXPECT_EQ(record.GetCountry(), "Netherlands");

  // The customer page writes nothing of the address to the profile.
  CAdress customer;
  customer.Set("Client", "", "", "", "", "", "", "");
  CAdressPPModel customerPage(&customer, "Customer Info", false);
  customerPage.OnInitDialog("");
  customerPage.OnOK();
  EXPECT_EQ(Profile(profilekeys::kUserCompany), "Acme");
  EXPECT_EQ(Profile("CUSTOMER_ADRESS", "COMPANY"), "");
}

TEST_F(CountryPages, AddressFontIsStoredAsChosenInTheSectionOfThePage) {
  // Height -16 and weight 700 read back as a bold font of height -16. Storing it twice without
  // change keeps the same numbers, so repeated OKs do not make it drift.
  SetProfile("USER_ADRESS", "FONT_HEIGHT", "-16");
  SetProfile("USER_ADRESS", "FONT_WEIGHT", "700");
  CAdress record;
  CAdressPPModel page(&record, "User Address", true);
  QFont initial = page.Font();
  EXPECT_EQ(FontRecordHeight(initial), -16);
  EXPECT_EQ(initial.weight(), QFont::Bold);
  // OK without a change stores what the dialog returned: no growth.
  page.SetFont(initial);
  page.SetFont(page.Font());
  EXPECT_EQ(Profile(profilekeys::kUserFontHeight), "-16");
  EXPECT_EQ(Profile(profilekeys::kUserFontWeight), "700");
  EXPECT_EQ(Profile(profilekeys::kUserFontName), page.m_fontFace);

  // The customer page uses its own section. Its default height is -12, and italic is stored there
  // as "1" while the user section's italic stays "0".
  CAdressPPModel customer(&record, "Customer Info", false);
  QFont italic = customer.Font();
  EXPECT_EQ(FontRecordHeight(italic), -12);  // the default
  italic.setItalic(true);
  customer.SetFont(italic);
  EXPECT_EQ(Profile(profilekeys::kCustomerFontItalic), "1");
  EXPECT_EQ(Profile(profilekeys::kCustomerFontHeight), "-12");
  EXPECT_EQ(Profile(profilekeys::kUserFontItalic), "0");
}

}  // namespace
