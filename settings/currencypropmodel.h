#pragma once
// The tax defaults of new projects, kept in the profile.

class CGeneralSettings;

class CCurrencyPropModel {
 public:
  // The settings are not used.
  explicit CCurrencyPropModel(CGeneralSettings* settings = nullptr) : m_settings(settings) {}

  void OnInitDialog();
  void OnOK();

  double m_taxOnLabour = 0.0;
  double m_taxOther = 0.0;   // other components (VAT)
  double m_taxPanels = 0.0;  // panels (VAT2)

 private:
  [[maybe_unused]] CGeneralSettings* m_settings;
};
