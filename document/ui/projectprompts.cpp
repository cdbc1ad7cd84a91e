#include "document/ui/projectprompts.h"

#include <QCoreApplication>

#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"

namespace projectprompts {

bool AskToConvert() {
  return ShowMessage(CQuantoraDoc::kMessageConvertFile, IUserInterface::OkCancel,
                     IUserInterface::Exclamation) == IUserInterface::IdOk;
}

bool Open(CQuantoraDoc& doc, const QString& path) {
  doc.SetConversionQuestion(AskToConvert);
  CUserMessages messages;
  const bool opened = doc.OnOpenDocument(path, &messages);
  ShowMessages(messages);
  return opened;
}

bool Save(CQuantoraDoc& doc, const QString& path) {
  QString target = path;
  if (target.isEmpty()) {
    target = UserInterface().ChooseSaveFile(QStringLiteral("Save As"), doc.SuggestedFileName(),
                                            QLatin1String(CQuantoraDoc::kFileFilter));
    if (target.isEmpty()) return false;
  }
  CUserMessages messages;
  const bool saved = doc.OnSaveDocument(target, &messages);
  ShowMessages(messages);
  return saved;
}

bool SaveModified(CQuantoraDoc& doc) {
  if (!doc.NeedsSavePrompt()) return true;
  const QString name = doc.GetTitle().isEmpty() ? QStringLiteral("Untitled") : doc.GetTitle();
  switch (ShowMessage(QCoreApplication::translate("CQuantoraDoc", "Save changes to %1?").arg(name),
                      IUserInterface::YesNoCancel, IUserInterface::Exclamation)) {
    case IUserInterface::IdYes:
      return Save(doc, doc.GetPathName());
    case IUserInterface::IdNo:
      return true;
    default:
      return false;
  }
}

}  // namespace projectprompts
