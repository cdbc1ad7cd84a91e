/*
 * Routes every dialog that model code raises through one replaceable IUserInterface.
 * UserInterface() gives the installed implementation; without one, a silent one takes the first or
 * the default button and cancels file choices. ChooseSaveFile wraps each implementation's
 * AskSaveFile in a loop that resolves the extension and asks before replacing a file. Text
 * questions go to one function slot shared by all implementations, unless an implementation
 * overrides AskText. The recorder answers from queues the test fills, and its save choice draws on
 * the same file queue as its open choice.
 */
#include "platform/uiseam.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/filefilters.h"
#include "platform/stringtable.h"

namespace {

// Answers every question with its first button; shows nothing.
class SilentUserInterface : public IUserInterface {
 public:
  // Takes the first button of the set: OkCancel yields IdOk, and YesNoCancel yields IdYes.
  Answer MessageBox(const QString&, Buttons buttons, Icon, const QString&) override {
    return FirstButton(buttons);
  }
  Answer MessageBoxWithDefault(const QString&, Buttons, Icon, Answer defaultAnswer) override {
    return defaultAnswer;
  }
  void BeginProgress(const QString&, int) override {}
  void StepProgress(int) override {}
  void EndProgress() override {}
  QString ChooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
  QString AskSaveFile(const QString&, const QString&, const QString&, QString*) override {
    return {};
  }

  // Also serves the recorder when its answer queue is empty; the return after the switch covers a
  // value outside the enum.
  static Answer FirstButton(Buttons buttons) {
    switch (buttons) {
      case Ok:
      case OkCancel:
        return IdOk;
      case YesNo:
      case YesNoCancel:
        return IdYes;
      case RetryCancel:
        return IdRetry;
      case AbortRetryIgnore:
        return IdAbort;
    }
    return IdOk;
  }
};

SilentUserInterface g_silent;
// Null until SetUserInterface installs one; the pointee is not owned and must outlive its
// installation.
IUserInterface* g_current = nullptr;

}  // namespace

namespace {
// A function-local static is built on first use, so the slot exists whenever SetTextAsker or
// AskText first reaches it.
IUserInterface::TextAsker& TextAskerSlot() {
  static IUserInterface::TextAsker asker;
  return asker;
}
}  // namespace

bool IUserInterface::AskText(TextQuestion question, QString& text) {
  const TextAsker& asker = TextAskerSlot();
  // No asker installed reads as a cancel, and `text` keeps its proposal.
  return asker ? asker(question, text) : false;
}

void IUserInterface::SetTextAsker(TextAsker asker) { TextAskerSlot() = std::move(asker); }

QString IUserInterface::ChooseSaveFile(const QString& caption, const QString& suggested,
                                       const QString& filter, QString* chosenFilter) {
  // `chosen` starts empty, so the first round opens on the first filter entry; later rounds start
  // from the entry the user picked.
  QString proposal = suggested;
  QString chosen;
  for (;;) {
    const QString typed = AskSaveFile(caption, proposal, filter, &chosen);
    if (chosenFilter) *chosenFilter = chosen;
    if (typed.isEmpty()) return typed;
    // A name without the chosen type's extension would be written without it,
    // and the file would no longer show in the dialog that saved it.
    const QString path = filefilters::ResolveSave(typed, filter, chosen).path;
    // The question names the file that will be written, extension and all;
    // No goes back to the choice with that name, as the file dialog would.
    const QFileInfo target(path);
    if (!target.exists() || target.isDir()) return path;
    const QString question = QCoreApplication::translate(
                                 "IUserInterface", "%1 already exists.\nDo you want to replace it?")
                                 .arg(target.fileName());
    // Defaulting to No keeps an unattended answer from overwriting. A recorder with fileChoices
    // {"a"}, filter "Text (*.txt)" and an existing a.txt records the question and answers IdNo;
    // the second round finds the queue empty and returns empty.
    if (MessageBoxWithDefault(question, YesNo, Exclamation, IdNo) == IdYes) return path;
    // The dialog reopens on the resolved name, extension included.
    proposal = path;
  }
}

IUserInterface& UserInterface() { return g_current ? *g_current : g_silent; }

void SetUserInterface(IUserInterface* ui) { g_current = ui; }

IUserInterface::Answer ShowMessage(int stringId, IUserInterface::Buttons buttons,
                                   IUserInterface::Icon icon) {
  return UserInterface().MessageBox(CStringTable::Load(stringId), buttons, icon);
}

IUserInterface::Answer ShowMessage(const QString& text, IUserInterface::Buttons buttons,
                                   IUserInterface::Icon icon) {
  return UserInterface().MessageBox(text, buttons, icon);
}

IUserInterface::Answer AskWithDefault(int stringId, IUserInterface::Buttons buttons,
                                      IUserInterface::Icon icon,
                                      IUserInterface::Answer defaultAnswer) {
  return UserInterface().MessageBoxWithDefault(CStringTable::Load(stringId), buttons, icon,
                                               defaultAnswer);
}

IUserInterface::Answer CRecordingUserInterface::MessageBoxWithDefault(const QString& text,
                                                                      Buttons buttons, Icon icon,
                                                                      Answer defaultAnswer) {
  // defaultAnswer is recorded so that a test can check which button a question defaulted to.
  messages.push_back({text, buttons, icon, defaultAnswer});
  if (!answers.empty()) {
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  return defaultAnswer;
}

IUserInterface::Answer CRecordingUserInterface::MessageBox(const QString& text, Buttons buttons,
                                                           Icon icon, const QString&) {
  // The record's defaultAnswer stays 0, marking a question that named no default.
  messages.push_back({text, buttons, icon});
  if (!answers.empty()) {
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  return SilentUserInterface::FirstButton(buttons);
}

void CRecordingUserInterface::BeginProgress(const QString& text, int) {
  ++progressBegun;
  lastProgressText = text;
}

void CRecordingUserInterface::StepProgress(int steps) { progressSteps += steps; }

void CRecordingUserInterface::EndProgress() { ++progressEnded; }

QString CRecordingUserInterface::ChooseOpenFile(const QString&, const QString&, const QString&) {
  if (fileChoices.empty()) return {};
  QString f = fileChoices.front();
  fileChoices.pop_front();
  return f;
}

QString CRecordingUserInterface::AskSaveFile(const QString& caption, const QString& suggested,
                                             const QString& filter, QString* chosenFilter) {
  // `chosenFilter` is never null by the AskSaveFile contract; ChooseSaveFile passes its own
  // `chosen`.
  if (!filterChoices.empty()) {
    *chosenFilter = filterChoices.front();
    filterChoices.pop_front();
  } else if (chosenFilter->isEmpty()) {
    const std::vector<filefilters::Entry> entries = filefilters::Parse(filter);
    *chosenFilter = entries.empty() ? QString() : entries.front().text;
  }
  // Caption, suggestion and filter play no part: the name comes from the same fileChoices queue
  // the open choice uses.
  return ChooseOpenFile(caption, suggested, filter);
}
