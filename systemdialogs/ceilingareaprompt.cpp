/*
 * Passes the area to the document with an OK/Cancel prompt as its confirmation callback, then
 * shows the collected messages.
 */
#include "systemdialogs/ceilingareaprompt.h"

#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"

bool TakeCeilingArea(CQuantoraDoc& doc, double area) {
  CUserMessages messages;
  // Any answer but Cancel lets the area through.
  const bool taken = doc.SetCeilingArea(area, messages, [] {
    return ShowMessage(CQuantoraDoc::kMessageZeroArea, IUserInterface::OkCancel,
                       IUserInterface::Exclamation) != IUserInterface::IdCancel;
  });
  ShowMessages(messages);
  return taken;
}
