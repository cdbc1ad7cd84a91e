#pragma once
// The Regional Settings page, over CLanguagePropModel. The first step of the
// first-start wizard.

#include "settings/languagepropmodel.h"
#include "settings/ui/optionpage.h"

class CIconComboBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CLanguageProp : public COptionPage {
  Q_OBJECT

 public:
  explicit CLanguageProp(CGeneralSettings* settings = nullptr, QWidget* parent = nullptr);
  CLanguagePropModel& Model() { return m_model; }

  // The user's locale as four hexadecimal digits; tests set their own.
  void SetLocaleIdentifier(const QString& identifier) { m_locale = identifier; }

  void OnInitPage() override;
  bool OnSetActive() override;
  bool OnKillActive() override;
  void OnOK() override;
  int OnWizardNext() override;

  // A small icon for a language list entry, drawn here.
  static QIcon LanguageIcon(const QString& code);

 private:
  void Load();
  void FillCountries();
  void OnLanguageChanged(int index);
  void OnCountryChanged(int index);
  void OnCurrencyEdited(const QString& text);

  CLanguagePropModel m_model;
  QString m_locale;
  bool m_loading = false;
  CIconComboBox* m_languages;
  QComboBox* m_countries;
  QLabel* m_rateLabel;
  QLineEdit* m_rate;
  QLineEdit* m_currency;
  QLineEdit* m_discount2;
  QLineEdit* m_discount;
};
