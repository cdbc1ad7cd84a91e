#pragma once
// The Regional Settings page: program language, the country whose product
// database is used (a row of DATA_GROUPS), the local currency with its rate
// and two global discounts. Also the first step of the first-start wizard.

#include <QString>
#include <functional>
#include <vector>

class CGeneralSettings;

class CLanguagePropModel {
 public:
  struct Language {
    QString code;  // "ENG", "USA", ...
    QString name;  // in the current language
    int iconId;
  };
  struct Country {
    QString name;  // in the chosen language
    int id;        // the row's ID; 0 for a second entry of the same name
  };

  // `settings` is the active document's; null in the first-start wizard.
  explicit CLanguagePropModel(CGeneralSettings* settings = nullptr);

  // Name string of a language list entry → its code; "ENG" when none fits.
  static QString LanguageCodeFromName(const QString& name);
  // The key (NAME_ORIG) of the available data group of a country code ("US"
  // -> "United States"); empty when the settings database has none.
  static QString CountryKeyForCode(const QString& code);
  // The display unit that goes with a language: inches for US English.
  static int UnitsForLanguage(const QString& code) { return code == u"USA" ? 2 : 0; }

  // The page as the first step of the first-start sheet. There, while a new
  // installation is pending, the page starts on the locale's country and
  // the data file's currency at rate 1 and stores them at once; elsewhere
  // (Tools > Options) it shows what is stored and writes only on OK.
  void SetFirstStartSheet(bool firstStart) { m_firstStart = firstStart; }

  // The page's initialisation; `localeIdentifier` is the user's locale
  // (four hexadecimal digits), asked only by the first-start sheet.
  void OnInitDialog(const QString& localeIdentifier);

  // The language list: English UK always, each other language when its pack
  // is in the language folder and carries the program's version.
  void FillLanguageList();
  // The countries of DATA_GROUPS that are available, named in `code`.
  void FillCountryCombo(const QString& code);
  void SelectCountry(const QString& key);
  void ReadSelectedCountry();
  // TRUE when the data file is in the shared database folder; otherwise the
  // user is offered its download (OpenUpdateDialog) and FALSE returned.
  bool CheckDataFile(const QString& fileName);
  void UpdateRateField();
  void ApplySettings();

  // The user's acts.
  // A new language entry; the General page should switch to the unit
  // UnitsForLanguage(SelectedLanguageCode()).
  void OnLanguageChanged(int index);
  void OnCountryChanged(int index);
  void OnCurrencyChanged(const QString& code);
  void OnOK();

  QString SelectedLanguageCode() const;
  // "1 EUR =" for the data file's currency.
  QString RateLabel() const;

  // Opens the product-data update dialog; unset, the offer is only shown.
  std::function<void()> OpenUpdateDialog;

  QString m_acousticFile;
  QString m_mainFile;
  QString m_countryKey;
  QString m_countryName;
  QString m_offer;
  std::vector<Language> m_languages;
  int m_languageIndex = -1;
  std::vector<Country> m_countries;
  int m_countryIndex = -1;
  QString m_currency;
  double m_discount = 0.0;
  double m_discount2 = 0.0;
  QString m_dataFileCurrency;
  QString m_template;
  double m_rate = 1.0;
  bool m_rateEnabled = false;

 private:
  // A data-group row was read for the entry selected; without one the
  // data-group values are not written.
  bool m_countryRead = false;
  bool m_firstStart = false;
  CGeneralSettings* m_settings;
};
