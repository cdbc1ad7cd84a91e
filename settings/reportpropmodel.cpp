#include "settings/reportpropmodel.h"

#include "core/quantoraapp.h"
#include "platform/uiseam.h"

namespace {
const QString kGeneral = QStringLiteral("GENERAL_OPTIONS");
}

void CReportPropModel::OnInitDialog() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  m_templateName = app.GetTemplateName();
  m_templatePath = app.GetTemplatePath();
  // The stored folder, without the language subfolder added for US English.
  m_gridSystemsPath =
      app.GetProfileString(kGeneral, QStringLiteral("GRIDSYSTEMSPATH"), QStringLiteral("."));
}

bool CReportPropModel::OnBrowse() {
  const QString folder = UserInterface().ChooseFolder(m_templatePath);
  if (folder.isEmpty()) return false;
  m_templatePath = folder;
  return true;
}

void CReportPropModel::OnOK() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  app.SetTemplatePath(m_templatePath);
  app.SetTemplateName(m_templateName);
  app.SetGridSystemsFolder(m_gridSystemsPath);
  app.WriteProfileString(kGeneral, QStringLiteral("TEMPLATEPATH"), m_templatePath);
  app.WriteProfileString(kGeneral, QStringLiteral("TEMPLATENAME"), m_templateName);
  app.WriteProfileString(kGeneral, QStringLiteral("GRIDSYSTEMSPATH"), m_gridSystemsPath);
}
