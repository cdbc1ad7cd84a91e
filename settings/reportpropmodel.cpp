/*
 * Copies the template name, template folder and grid-systems folder into public fields in
 * OnInitDialog, lets OnBrowse replace the template folder, and in OnOK sets all three on the
 * application and writes them to the profile.
 */
#include "settings/reportpropmodel.h"

#include "core/quantoraapp.h"
#include "platform/uiseam.h"

void CReportPropModel::OnInitDialog() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  m_templateName = app.GetTemplateName();
  m_templatePath = app.GetTemplatePath();
  // The stored folder, without the language subfolder added for US English.
  m_gridSystemsPath = app.GetProfileString(profilekeys::kGridSystemsPath);
}

bool CReportPropModel::OnBrowse() {
  const QString folder = UserInterface().ChooseFolder(m_templatePath);
  // An empty result means the choice was cancelled, and the current folder is kept.
  if (folder.isEmpty()) return false;
  m_templatePath = folder;
  return true;
}

void CReportPropModel::OnOK() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  app.SetTemplatePath(m_templatePath);
  app.SetTemplateName(m_templateName);
  app.SetGridSystemsFolder(m_gridSystemsPath);
  app.WriteProfileString(profilekeys::kTemplatePath, m_templatePath);
  app.WriteProfileString(profilekeys::kTemplateName, m_templateName);
  app.WriteProfileString(profilekeys::kGridSystemsPath, m_gridSystemsPath);
}
