#pragma once
// The ways into the guide specification: the dialog for the project's active
// ceiling system, and the drawing view's Tools > Guide spec command, which
// first makes sure a ceiling system with a grid exists.

#include <functional>

#include "platform/commandids.h"

class CQuantoraDoc;
class QObject;
class QWidget;

// Shows the guide specification of the active ceiling system: for an edge
// detail without a guide-spec text only the warning, else the dialog, run
// modally. Returns the dialog's result; QDialog::Rejected when the project
// has no active ceiling system or only the warning was shown.
int RunGuideSpecification(QWidget* parent, CQuantoraDoc* document);

// What the command needs of the drawing view.
struct CGuideSpecCommandHooks {
  // Sets the view's one-shot guide-spec request, which the "Grid & Panels"
  // dialog takes.
  std::function<void()> setGuideSpecRequest;
  // Tools > Shape > New > Area and Tools > Ceiling Grid > New.
  std::function<void()> runAreaCommand;
  std::function<void()> runNewGridCommand;
  // Repaints the view.
  std::function<void()> repaint;
  // The dialog itself (RunGuideSpecification unless a test replaces it).
  std::function<int(QWidget*, CQuantoraDoc*)> runDialog;
};

// Tools > Guide spec (CommandId::GuideSpec). Message 153 "There is no active ceiling
// system. ..." when several rooms are drawn and none is active.
void RunGuideSpecCommand(QWidget* parent, CQuantoraDoc* document,
                         const CGuideSpecCommandHooks& hooks);

// The drawing view's one-shot guide-spec request, kept on the view widget:
// the command sets it before it starts the room or grid commands, and the
// one that opens the "Grid & Panels" dialog takes it (reads and clears it)
// as the dialog's guide-specification mode.
void SetGuideSpecRequest(QObject* view);
int TakeGuideSpecRequest(QObject* view);
