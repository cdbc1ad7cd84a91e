/*
 * Text questions go to CTextDlg, with the question passed as its integer mode.
 */
#include "annotations/ui/textdialoguserinterface.h"

#include "annotations/ui/textdlg.h"

bool CTextDialogUserInterface::AskText(TextQuestion question, QString& text) {
  return CTextDlg::Ask(static_cast<int>(question), text);
}
