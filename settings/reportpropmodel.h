#pragma once
// The Paths page: folder and file of the guide-specification template and the
// folder of predefined ceiling systems.

#include <QString>

class CGeneralSettings;

class CReportPropModel {
 public:
  // The settings are not used.
  explicit CReportPropModel(CGeneralSettings* settings = nullptr) : m_settings(settings) {}

  void OnInitDialog();
  // "Browse...": a folder choice starting at the template folder; a confirmed
  // choice replaces it. TRUE when it did.
  bool OnBrowse();
  void OnOK();

  QString m_templatePath;
  QString m_templateName;
  QString m_gridSystemsPath;

 private:
  [[maybe_unused]] CGeneralSettings* m_settings;
};
