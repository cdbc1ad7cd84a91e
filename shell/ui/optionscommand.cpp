/*
 * Runs the option sheet on a project's settings and user address, marks the project modified only
 * when the sheet closes with OK, and reads the country pane's text from the profile.
 */
#include "shell/ui/optionscommand.h"

#include <QDialog>

#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "settings/ui/optionsheet.h"

bool RunOptionsCommand(QWidget* parent, CQuantoraDoc& doc) {
  const bool ok =
      RunOptionSheet(parent, &doc.GetSettings(), &doc.GetUserAdress()) == QDialog::Accepted;
  doc.NotifyResultsFontChanged();
  if (ok) doc.SetModifiedAndUpdate();
  return ok;
}

QString CountryPaneText() {
  return CQuantoraApp::Instance().GetProfileString(profilekeys::kCountryLocalized);
}
