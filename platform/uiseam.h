#pragma once
// The one way model code talks to the user: message boxes, questions,
// progress and file choices. The program installs a widget implementation;
// tests install CRecordingUserInterface and script the answers.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

class IUserInterface {
 public:
  enum Icon { NoIcon, Information, Exclamation, Stop, Question };
  enum Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
  // Values follow the classic dialog result codes, which some callers compare.
  enum Answer {
    IdOk = 1,
    IdCancel = 2,
    IdAbort = 3,
    IdRetry = 4,
    IdIgnore = 5,
    IdYes = 6,
    IdNo = 7
  };

  virtual ~IUserInterface() = default;

  virtual Answer MessageBox(const QString& text, Buttons buttons = Ok, Icon icon = NoIcon,
                            const QString& caption = QString()) = 0;
  // The same with `defaultAnswer` as the default button (the one Enter
  // presses and an unattended question takes) instead of the first: a
  // question whose first answer loses data defaults to Cancel or No.
  virtual Answer MessageBoxWithDefault(const QString& text, Buttons buttons, Icon icon,
                                       Answer defaultAnswer) {
    (void)defaultAnswer;
    return MessageBox(text, buttons, icon);
  }

  // A progress bar after a message text; Begin shows it, End hides it.
  virtual void BeginProgress(const QString& text, int maximum) = 0;
  virtual void StepProgress(int steps = 1) = 0;
  virtual void EndProgress() = 0;

  // File choices; an empty result means the user cancelled. A save choice
  // tells in `chosenFilter`, when given, which entry of `filter` the user had
  // chosen, and gives a name typed without one of the listed extensions the
  // chosen entry's first (filefilters::ResolveSave); an entry without an
  // extension, such as "All files (*)", adds nothing. When the file so named
  // exists, the user is asked once whether to replace it (No by default);
  // No offers the choice again. Every implementation answers it through
  // AskSaveFile.
  virtual QString ChooseOpenFile(const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
  QString ChooseSaveFile(const QString& caption, const QString& suggested, const QString& filter,
                         QString* chosenFilter = nullptr);
  // A folder choice starting at `folder`; empty means cancelled. Without an
  // implementation the choice is cancelled.
  virtual QString ChooseFolder(const QString& folder) {
    (void)folder;
    return QString();
  }

  // What a one-line text question asks for.
  enum TextQuestion { AnnotationText = 0, GalleryItemName = 1, SystemName = 2 };
  // A one-line text question: `text` holds the proposal and receives the
  // answer; FALSE when the user cancelled. Unless an implementation answers
  // it itself, the text asker installed below does (the program's text
  // dialog); without one the question is cancelled.
  virtual bool AskText(TextQuestion question, QString& text);
  using TextAsker = std::function<bool(TextQuestion question, QString& text)>;
  static void SetTextAsker(TextAsker asker);

 protected:
  // The save choice itself: the name as the user gave it and, in
  // `chosenFilter` (never null), the entry of `filter` that was chosen. On
  // entry `chosenFilter` holds the entry to start with, empty for the first.
  // It asks nothing about an existing file: ChooseSaveFile does.
  virtual QString AskSaveFile(const QString& caption, const QString& suggested,
                              const QString& filter, QString* chosenFilter) = 0;
};

// The implementation in force. Without one installed, a silent default answers
// every question with its first button and records nothing.
IUserInterface& UserInterface();
// Installs `ui` (not owned); null restores the silent default.
void SetUserInterface(IUserInterface* ui);

// Shows string `id` of the string table.
IUserInterface::Answer ShowMessage(int stringId,
                                   IUserInterface::Buttons buttons = IUserInterface::Ok,
                                   IUserInterface::Icon icon = IUserInterface::NoIcon);
IUserInterface::Answer ShowMessage(const QString& text,
                                   IUserInterface::Buttons buttons = IUserInterface::Ok,
                                   IUserInterface::Icon icon = IUserInterface::NoIcon);
// Asks string `id` with `defaultAnswer` as the default button.
IUserInterface::Answer AskWithDefault(int stringId, IUserInterface::Buttons buttons,
                                      IUserInterface::Icon icon,
                                      IUserInterface::Answer defaultAnswer);

// Test double: records every message and progress call and answers from a
// queue (the default button when the queue is empty: the first, unless the
// question named another).
class CRecordingUserInterface : public IUserInterface {
 public:
  struct Message {
    QString text;
    Buttons buttons;
    Icon icon;
    // The default button when the question named one; 0 for the first.
    int defaultAnswer = 0;
  };
  std::vector<Message> messages;
  std::deque<Answer> answers;
  std::deque<QString> fileChoices;
  int progressBegun = 0;
  int progressSteps = 0;
  int progressEnded = 0;
  QString lastProgressText;

  Answer MessageBox(const QString& text, Buttons buttons, Icon icon,
                    const QString& caption) override;
  // Answers from the queue, else with the default button.
  Answer MessageBoxWithDefault(const QString& text, Buttons buttons, Icon icon,
                               Answer defaultAnswer) override;
  void BeginProgress(const QString& text, int maximum) override;
  void StepProgress(int steps) override;
  void EndProgress() override;
  QString ChooseOpenFile(const QString& caption, const QString& folder,
                         const QString& filter) override;
  // A save choice answers from `fileChoices` too; the chosen filter is the
  // next of `filterChoices`, else the one it starts with, else the first
  // entry of the list.
  std::deque<QString> filterChoices;

  // Folder choices answer from `folderChoices` (cancel when it is empty) and
  // remember the folder each choice started at.
  std::deque<QString> folderChoices;
  QStringList folderStarts;
  QString ChooseFolder(const QString& folder) override {
    folderStarts << folder;
    if (folderChoices.empty()) return QString();
    QString choice = folderChoices.front();
    folderChoices.pop_front();
    return choice;
  }

  // Text questions answer from `textAnswers` (an empty string cancels, as
  // does an empty queue) and remember each question with its proposal.
  std::deque<QString> textAnswers;
  std::vector<std::pair<TextQuestion, QString>> textQuestions;
  bool AskText(TextQuestion question, QString& text) override {
    textQuestions.emplace_back(question, text);
    if (textAnswers.empty()) return false;
    const QString answer = textAnswers.front();
    textAnswers.pop_front();
    if (answer.isEmpty()) return false;
    text = answer;
    return true;
  }

 protected:
  QString AskSaveFile(const QString& caption, const QString& suggested, const QString& filter,
                      QString* chosenFilter) override;
};

// Installs a recorder for the lifetime of a scope (tests).
class CScopedRecordingUserInterface : public CRecordingUserInterface {
 public:
  CScopedRecordingUserInterface() { SetUserInterface(this); }
  ~CScopedRecordingUserInterface() override { SetUserInterface(nullptr); }
};
