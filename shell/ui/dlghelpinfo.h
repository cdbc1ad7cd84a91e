#pragma once
// The Help dialog: whom to contact, and the user manual in the program
// language opened in the desktop's PDF viewer.

#include <QDialog>

class CDlgHelpInfo : public QDialog {
  Q_OBJECT

 public:
  explicit CDlgHelpInfo(QWidget* parent = nullptr);

  // "Open PDF Help file".
  void OnOpenPdfHelp();
};

// Shows the Help dialog modally, unless it is shown already.
void ShowHelpDialog(QWidget* parent);
// The dialog being shown, null when none is.
CDlgHelpInfo* HelpDialogShown();
