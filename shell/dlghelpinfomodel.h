#pragma once
// The help dialog's decisions: which user manual opens for the program
// language, and what the user hears when it can't be opened.

#include <QString>
#include <functional>

class CDlgHelpInfoModel {
 public:
  // The manual for `language` in `helpFolder`: the language's own when it
  // has one and the file is there, else the English manual.
  static QString ManualPath(const QString& language, const QString& helpFolder);
  // Opens the manual of the program language (LANGUAGE_PROGRAM) from the help
  // folder (HELPPATH) with `open`; a missing manual or a failed open is
  // reported. TRUE when it was opened.
  static bool OpenPdfHelp(const std::function<bool(const QString& path)>& open);
};

// Closes the help windows that other dialogs opened. No dialog opens one
// (the program shows no training cards), so there is none to close: always 0.
int CloseHelpWindows();
