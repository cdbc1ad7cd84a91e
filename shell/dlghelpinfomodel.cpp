/*
 * Chooses the user manual for the program language and opens it through a caller-supplied
 * function. ManualPath maps a language code to its manual and falls back to English when the code
 * is unknown or its file is absent. OpenPdfHelp reads the language and help folder from the
 * profile, checks that the chosen file exists, and shows a message for each failure.
 */
#include "shell/dlghelpinfomodel.h"

#include <QCoreApplication>

#include "core/quantoraapp.h"
#include "platform/files.h"
#include "platform/uiseam.h"

namespace {

struct Manual {
  const char* language;
  const char* file;
};

constexpr Manual kManuals[] = {
    {"POL", "User_Manual_Polish.pdf"},  {"FRN", "User_Manual_French.pdf"},
    {"HOL", "User_Manual_Dutch.pdf"},   {"SPA", "User_Manual_Spanish.pdf"},
    {"ITA", "User_Manual_Italy.pdf"},   {"DEU", "User_Manual_Deutch.pdf"},
    {"RUS", "User_Manual_Russian.pdf"}, {"CHI", "User_Manual_Chinese.pdf"},
};

}  // namespace

QString CDlgHelpInfoModel::ManualPath(const QString& language, const QString& helpFolder) {
  for (const Manual& m : kManuals) {
    // Each code appears once, so a matching language whose file is absent ends the search with the
    // English fallback.
    if (language != QLatin1String(m.language)) continue;
    const QString path = helpFolder + u'/' + QLatin1String(m.file);
    if (files::FileExists(path)) return path;
  }
  // Whether the English manual exists is left to OpenPdfHelp.
  return helpFolder + QStringLiteral("/User_Manual_English.pdf");
}

bool CDlgHelpInfoModel::OpenPdfHelp(const std::function<bool(const QString&)>& open) {
  CQuantoraApp& app = CQuantoraApp::Instance();
  const QString path = ManualPath(app.GetProfileString(profilekeys::kLanguageProgram),
                                  app.GetProfileString(profilekeys::kHelpPath));
  if (!files::FileExists(path)) {
    ShowMessage(
        QCoreApplication::translate("CDlgHelpInfoModel", "The user manual was not found:\n %1")
            .arg(path),
        IUserInterface::Ok, IUserInterface::Exclamation);
    return false;
  }
  // An empty `open` counts as a failed open and produces the same message.
  if (!open || !open(path)) {
    ShowMessage(QCoreApplication::translate(
                    "CDlgHelpInfoModel",
                    "The user manual could not be opened. Is a PDF viewer installed?\n %1")
                    .arg(path),
                IUserInterface::Ok, IUserInterface::Exclamation);
    return false;
  }
  return true;
}

int CloseHelpWindows() { return 0; }
