#include "platform/uiseam.h"

#include <gtest/gtest.h>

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
  EXPECT_TRUE(UserInterface().ChooseOpenFile("c", "f", "*.quantora").isEmpty());
  EXPECT_TRUE(UserInterface().ChooseSaveFile("c", "s", "*.quantora").isEmpty());
  UserInterface().BeginProgress("p", 10);  // shows nothing, must not fail
  UserInterface().StepProgress();
  UserInterface().EndProgress();
}

TEST(UserInterfaceSeam, TheRecorderKeepsMessagesAndAnswersFromItsScript) {
  CScopedRecordingUserInterface ui;
  ui.answers = {UI::IdNo, UI::IdCancel};
  EXPECT_EQ(ShowMessage(QStringLiteral("Save changes?"), UI::YesNoCancel, UI::Question), UI::IdNo);
  EXPECT_EQ(ShowMessage(QStringLiteral("Really?"), UI::OkCancel), UI::IdCancel);
  EXPECT_EQ(ShowMessage(QStringLiteral("Again?"), UI::RetryCancel), UI::IdRetry);  // script used up
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[0].text, u"Save changes?");
  EXPECT_EQ(ui.messages[0].buttons, UI::YesNoCancel);
  EXPECT_EQ(ui.messages[0].icon, UI::Question);
  EXPECT_EQ(ui.messages[1].icon, UI::NoIcon);

  ui.fileChoices = {"/tmp/a.quantora", "/tmp/b.quantora"};
  EXPECT_EQ(UserInterface().ChooseOpenFile("", "", ""), u"/tmp/a.quantora");
  EXPECT_EQ(UserInterface().ChooseSaveFile("", "", ""), u"/tmp/b.quantora");
  EXPECT_TRUE(UserInterface().ChooseOpenFile("", "", "").isEmpty());  // the user cancels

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
  CStringTable::Add({{990101, "Database not found."}});
  CScopedRecordingUserInterface ui;
  ShowMessage(990101, UI::Ok, UI::Stop);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, u"Database not found.");
  EXPECT_EQ(ui.messages[0].icon, UI::Stop);
}

TEST(UserInterfaceSeam, AScopedRecorderRestoresTheSilentDefault) {
  {
    CScopedRecordingUserInterface outer;
    EXPECT_EQ(&UserInterface(), &outer);
  }
  CRecordingUserInterface probe;
  EXPECT_NE(&UserInterface(), &probe);
  // The default records nothing anywhere and still answers.
  EXPECT_EQ(ShowMessage(QStringLiteral("x"), UI::YesNo), UI::IdYes);
  EXPECT_TRUE(probe.messages.empty());
}

}  // namespace
