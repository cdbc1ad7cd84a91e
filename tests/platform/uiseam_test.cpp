/*
 * Checks the seam through which platform code shows messages, asks for files and reports progress.
 * UserInterface() returns the installed interface, and with none installed a default answers every
 * question with its first button and every file choice with an empty path.
 * CScopedRecordingUserInterface installs itself for its lifetime, records each message and
 * progress call, and answers from its answers and fileChoices queues in order. ChooseSaveFile puts
 * the replace question on top of AskSaveFile, which ProposalRecorder overrides to see what each
 * round was offered.
 */
#include "platform/uiseam.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>

#include "platform/stringtable.h"

namespace {

using UI = IUserInterface;

TEST(UserInterfaceSeam, WithoutAnInterfaceEveryQuestionGetsItsFirstButton) {
  struct Case {
    UI::Buttons buttons;
    UI::Answer answer;
  } cases[] = {
      {UI::Ok, UI::IdOk},
      {UI::OkCancel, UI::IdOk},
      {UI::YesNo, UI::IdYes},
      {UI::YesNoCancel, UI::IdYes},
      {UI::RetryCancel, UI::IdRetry},
      {UI::AbortRetryIgnore, UI::IdAbort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons);
    EXPECT_EQ(ShowMessage(QStringLiteral("question"), c.buttons, UI::Question), c.answer);
  }
  // Without an interface, the file choices come back empty as for a cancel, and the progress calls
  // show nothing.
  EXPECT_TRUE(UserInterface().ChooseOpenFile("c", "f", "*.quantora").isEmpty());
  EXPECT_TRUE(UserInterface().ChooseSaveFile("c", "s", "*.quantora").isEmpty());
  UserInterface().BeginProgress("p", 10);  // shows nothing, must not fail
  UserInterface().StepProgress();
  UserInterface().EndProgress();
}

TEST(UserInterfaceSeam, TheRecorderKeepsMessagesAndAnswersFromItsScript) {
  CScopedRecordingUserInterface ui;
  // Two scripted answers serve three questions. Once they run out, the answer is the first button
  // of the buttons shown.
  ui.answers = {UI::IdNo, UI::IdCancel};
  EXPECT_EQ(ShowMessage(QStringLiteral("Save changes?"), UI::YesNoCancel, UI::Question), UI::IdNo);
  EXPECT_EQ(ShowMessage(QStringLiteral("Really?"), UI::OkCancel), UI::IdCancel);
  EXPECT_EQ(ShowMessage(QStringLiteral("Again?"), UI::RetryCancel), UI::IdRetry);  // script used up
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[0].text, u"Save changes?");
  EXPECT_EQ(ui.messages[0].buttons, UI::YesNoCancel);
  EXPECT_EQ(ui.messages[0].icon, UI::Question);
  // A message shown without an icon is recorded with NoIcon.
  EXPECT_EQ(ui.messages[1].icon, UI::NoIcon);

  // File choices are taken one per call, whether the call opens or saves; an empty queue answers
  // like a cancel.
  ui.fileChoices = {"/tmp/a.quantora", "/tmp/b.quantora"};
  EXPECT_EQ(UserInterface().ChooseOpenFile("", "", ""), u"/tmp/a.quantora");
  EXPECT_EQ(UserInterface().ChooseSaveFile("", "", ""), u"/tmp/b.quantora");
  EXPECT_TRUE(UserInterface().ChooseOpenFile("", "", "").isEmpty());  // the user cancels

  // StepProgress without an argument counts one step, so one call plus a call with 3 gives 4.
  UserInterface().BeginProgress("Loading", 5);
  UserInterface().StepProgress();
  UserInterface().StepProgress(3);
  UserInterface().EndProgress();
  EXPECT_EQ(ui.progressBegun, 1);
  EXPECT_EQ(ui.progressSteps, 4);
  EXPECT_EQ(ui.progressEnded, 1);
  EXPECT_EQ(ui.lastProgressText, u"Loading");
}

TEST(UserInterfaceSeam, MessagesByIdShowTheStringTableText) {
  // The id must be registered first, because the id overload takes its text from the string table.
  CStringTable::Add({{990101, "Database not found."}});
  CScopedRecordingUserInterface ui;
  ShowMessage(990101, UI::Ok, UI::Stop);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, u"Database not found.");
  EXPECT_EQ(ui.messages[0].icon, UI::Stop);
}

TEST(UserInterfaceSeam, AScopedRecorderRestoresTheSilentDefault) {
  {
    // Inside the block the scoped recorder is what UserInterface() returns, and leaving the block
    // uninstalls it.
    CScopedRecordingUserInterface outer;
    EXPECT_EQ(&UserInterface(), &outer);
  }
  // A plain CRecordingUserInterface does not install itself, so it serves as a probe that stays
  // empty.
  CRecordingUserInterface probe;
  EXPECT_NE(&UserInterface(), &probe);
  // The default records nothing anywhere and still answers.
  EXPECT_EQ(ShowMessage(QStringLiteral("x"), UI::YesNo), UI::IdYes);
  EXPECT_TRUE(probe.messages.empty());
}

// Keeps the name each save choice was offered with.
class ProposalRecorder : public CRecordingUserInterface {
 public:
  QStringList proposals;

 protected:
  // Records the suggested name, then defers to the recorder, which still hands out the next queued
  // file choice.
  QString AskSaveFile(const QString& caption, const QString& suggested, const QString& filter,
                      QString* chosenFilter) override {
    proposals << suggested;
    return CRecordingUserInterface::AskSaveFile(caption, suggested, filter, chosenFilter);
  }
};

// Each case creates empty files and queues the typed names as successive file choices, plus the
// answers to the replace questions. The question names only the file that will be written: the
// typed name plus .quantora, unless it already ends in that extension in any case. The question
// offers Yes and No, with No as the default, and No starts another round.
TEST(UserInterfaceSeam, ASaveChoiceAsksOnceBeforeReplacingTheFileItWillWrite) {
  const QString filter = QStringLiteral("Quantora Files (*.quantora)");
  struct Case {
    const char* name;
    QStringList existing;
    QStringList typed;  // the names typed one after the other
    std::vector<UI::Answer> answers;
    const char* written;     // empty: nothing
    QStringList askedAbout;  // the file each question named
  };
  const Case cases[] = {
      {"a dotted name that is free", {}, {"plan.v2"}, {}, "plan.v2.quantora", {}},
      // The name as typed exists, but it is not the file written.
      {"a dotted name whose plain form exists",
       {"plan.v2"},
       {"plan.v2"},
       {},
       "plan.v2.quantora",
       {}},
      {"a dotted name, replaced",
       {"plan.v2.quantora"},
       {"plan.v2"},
       {UI::IdYes},
       "plan.v2.quantora",
       {"plan.v2.quantora"}},
      {"a number in the name, replaced",
       {"Floor 1.5.quantora"},
       {"Floor 1.5"},
       {UI::IdYes},
       "Floor 1.5.quantora",
       {"Floor 1.5.quantora"}},
      {"the extension in capitals is the extension",
       {"PLAN.QUANTORA"},
       {"PLAN.QUANTORA"},
       {UI::IdYes},
       "PLAN.QUANTORA",
       {"PLAN.QUANTORA"}},
      {"the extension typed, replaced",
       {"plan.quantora"},
       {"plan.quantora"},
       {UI::IdYes},
       "plan.quantora",
       {"plan.quantora"}},
      // Unanswered, the question keeps the file; without another name the
      // choice ends cancelled.
      {"not replaced, then cancelled",
       {"plan.v2.quantora"},
       {"plan.v2"},
       {},
       "",
       {"plan.v2.quantora"}},
      {"not replaced, another name chosen",
       {"plan.v2.quantora"},
       {"plan.v2", "plan.v3"},
       {UI::IdNo},
       "plan.v3.quantora",
       {"plan.v2.quantora"}},
      {"not replaced twice, the third name is free",
       {"a.quantora", "b.quantora"},
       {"a", "b", "c"},
       {UI::IdNo, UI::IdNo},
       "c.quantora",
       {"a.quantora", "b.quantora"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    // Opening WriteOnly creates the file, and the QFile closes it when it leaves scope, so each
    // file exists with size 0.
    for (const QString& name : c.existing) {
      QFile file(dir.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ProposalRecorder ui;
    for (const QString& name : c.typed) ui.fileChoices.push_back(dir.filePath(name));
    ui.answers.assign(c.answers.begin(), c.answers.end());
    // An empty expected name means the choice ends cancelled and returns an empty string.
    const QString written = *c.written ? dir.filePath(c.written) : QString();
    EXPECT_EQ(ui.ChooseSaveFile("Save As", dir.filePath("suggested"), filter), written);
    ASSERT_EQ(ui.messages.size(), static_cast<size_t>(c.askedAbout.size()));
    for (qsizetype i = 0; i < c.askedAbout.size(); ++i) {
      const CRecordingUserInterface::Message& question = ui.messages[static_cast<size_t>(i)];
      EXPECT_EQ(question.text, c.askedAbout[i] + " already exists.\nDo you want to replace it?");
      EXPECT_EQ(question.buttons, UI::YesNo);
      EXPECT_EQ(question.defaultAnswer, UI::IdNo);
      // After No the choice starts again from the file that was kept.
      if (i + 1 < ui.proposals.size()) {
        EXPECT_EQ(ui.proposals[i + 1], dir.filePath(c.askedAbout[i]));
      }
    }
    // One choice, and one more after every No.
    const auto yes = std::count(c.answers.begin(), c.answers.end(), UI::IdYes);
    // For "not replaced twice" this is 1 + 2 - 0 = 3 rounds (a, b, c). For "not replaced, then
    // cancelled" it is 1 + 1 - 0 = 2, and the second round finds no file choice left.
    EXPECT_EQ(ui.proposals.size(), 1 + c.askedAbout.size() - yes);
    // Choosing writes nothing.
    for (const QString& name : c.existing) EXPECT_EQ(QFileInfo(dir.filePath(name)).size(), 0);
  }
}

// The type picked in the first round carries into the next one. After No to report.html, "summary"
// still gets .html rather than .txt, and the reported filter is still HTML.
TEST(UserInterfaceSeam, AfterNoTheChoiceStartsWithTheTypeChosenBefore) {
  QTemporaryDir dir;
  QFile existing(dir.filePath("report.html"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  CRecordingUserInterface ui;
  ui.fileChoices = {dir.filePath("report"), dir.filePath("summary")};
  // Only one filter choice is queued, so the second round must reuse the first round's type
  // instead of asking again.
  ui.filterChoices = {"HTML Format (*.html)"};
  ui.answers = {UI::IdNo};
  QString chosen;
  EXPECT_EQ(
      ui.ChooseSaveFile("Export", QString(), "Text File (*.txt);;HTML Format (*.html)", &chosen),
      dir.filePath("summary.html"));
  EXPECT_EQ(chosen, "HTML Format (*.html)");
}

}  // namespace
