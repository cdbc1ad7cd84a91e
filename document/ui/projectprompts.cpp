/*
 * Carries a document's open and save through the user-interface seam. Questions go through
 * ShowMessage or the save-file chooser, and the messages the document collects during an open or a
 * save are shown after it returns. SaveModified goes on into Save with the document's current
 * path, so an empty path goes through the chooser.
 */
#include "document/ui/projectprompts.h"

#include <QCoreApplication>

#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"

namespace projectprompts {

QString DisplayTitle(const CQuantoraDoc& doc) {
  return doc.GetTitle().isEmpty() ? QCoreApplication::translate("CQuantoraDoc", "Untitled")
                                  : doc.GetTitle();
}

QString FileFilter() {
  return QCoreApplication::translate("CQuantoraDoc", "Quantora Files (*.quantora)");
}

bool AskToConvert() {
  return ShowMessage(CQuantoraDoc::kMessageConvertFile, IUserInterface::OkCancel,
                     IUserInterface::Exclamation) == IUserInterface::IdOk;
}

bool Open(CQuantoraDoc& doc, const QString& path) {
  // Set before opening, so the document can ask during OnOpenDocument.
  doc.SetConversionQuestion(AskToConvert);
  CUserMessages messages;
  const bool opened = doc.OnOpenDocument(path, &messages);
  ShowMessages(messages);
  return opened;
}

bool Save(CQuantoraDoc& doc, const QString& path) {
  QString target = path;
  if (target.isEmpty()) {
    target = UserInterface().ChooseSaveFile(QCoreApplication::translate("CQuantoraDoc", "Save As"),
                                            doc.SuggestedFileName(), FileFilter());
    // Cancelling the chooser saves nothing and counts as failure.
    if (target.isEmpty()) return false;
  }
  CUserMessages messages;
  const bool saved = doc.OnSaveDocument(target, &messages);
  ShowMessages(messages);
  return saved;
}

bool SaveModified(CQuantoraDoc& doc) {
  if (!doc.NeedsSavePrompt()) return true;
  switch (ShowMessage(
      QCoreApplication::translate("CQuantoraDoc", "Save changes to %1?").arg(DisplayTitle(doc)),
      IUserInterface::YesNoCancel, IUserInterface::Exclamation)) {
    case IUserInterface::IdYes:
      return Save(doc, doc.GetPathName());
    case IUserInterface::IdNo:
      return true;
    // Cancel, like any other answer, keeps the project open.
    default:
      return false;
  }
}

}  // namespace projectprompts
