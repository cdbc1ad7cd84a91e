// Messages that model code returns for the caller to show.
#include "platform/usermessages.h"

#include <gtest/gtest.h>

#include "platform/stringtable.h"
#include "platform/uiseam.h"

// Registers two texts in the table under usermessagestest; 990002 uses %1 twice and %3, which no
// case fills, so %3 stays in the text.
QUANTORA_STRINGS(usermessagestest, {
                                       {990001, "Plain text."},
                                       {990002, "%1 of %2, %1 again; %3 stays."},
                                   })

namespace {

// Each case adds one message by id to a fresh list and checks that Text() fills every %n from its
// argument, leaving unfilled markers as they are. A filled-in "%2" is not filled again.
TEST(UserMessages, TextsComeFromTheStringTableWithTheirArguments) {
  const struct {
    int id;
    QStringList arguments;
    const char* text;
  } cases[] = {
      {990001, {}, "Plain text."},
      {990002, {"3", "7"}, "3 of 7, 3 again; %3 stays."},
      // An argument holding a marker is taken as it stands.
      {990002, {"%2", "x"}, "%2 of x, %2 again; %3 stays."},
  };
  for (const auto& c : cases) {
    CUserMessages messages;
    messages.Add(c.id, IUserInterface::Stop, c.arguments);
    ASSERT_EQ(messages.Size(), 1u);
    EXPECT_EQ(messages[0].Text(), QString::fromLatin1(c.text));
    EXPECT_EQ(messages[0].icon, IUserInterface::Stop);
  }
}

// Append puts the other list's messages after this list's own, so the texts keep the order the
// messages arose in.
TEST(UserMessages, AreShownInTheOrderTheyArose) {
  CUserMessages first;
  first.Add(QStringLiteral("one"));
  CUserMessages second;
  second.Add(990001, IUserInterface::Information);
  second.Add(QStringLiteral("three"), IUserInterface::Stop);
  first.Append(second);
  EXPECT_EQ(first.Texts(), QStringList({"one", "Plain text.", "three"}));

  // While the recording interface is in scope, ShowMessages shows each message in turn with Ok. A
  // message added by text alone shows with Exclamation.
  CScopedRecordingUserInterface ui;
  ShowMessages(first);
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[0].text, "one");
  EXPECT_EQ(ui.messages[0].icon, IUserInterface::Exclamation);
  EXPECT_EQ(ui.messages[1].icon, IUserInterface::Information);
  EXPECT_EQ(ui.messages[2].text, "three");
  for (const auto& shown : ui.messages) EXPECT_EQ(shown.buttons, IUserInterface::Ok);

  // The recorded messages are cleared first, so this check sees only what an empty list shows,
  // which is nothing.
  ui.messages.clear();
  ShowMessages(CUserMessages());
  EXPECT_TRUE(ui.messages.empty());
}

TEST(UserMessages, ReportsGoToTheInstalledHandlerAndToNoWindowWithoutOne) {
  CScopedRecordingUserInterface ui;
  {
    // An empty handler leaves reports unshown: they reach neither the recording interface nor any
    // recorder.
    CScopedUserMessageHandler none{UserMessageHandler()};
    ReportUserMessage(QStringLiteral("logged only"), IUserInterface::Stop);
    EXPECT_TRUE(ui.messages.empty());
    {
      // The recorder collects reported messages in order, each with its icon. An empty list adds
      // nothing to it.
      CScopedUserMessageRecorder recorder;
      ReportUserMessages(CUserMessages());  // nothing to hand on
      ReportUserMessage(QStringLiteral("one"), IUserInterface::Stop);
      CUserMessages two;
      two.Add(990001, IUserInterface::Information);
      two.Add(QStringLiteral("three"));
      ReportUserMessages(two);
      EXPECT_EQ(recorder.reported.Texts(), QStringList({"one", "Plain text.", "three"}));
      EXPECT_EQ(recorder.reported[0].icon, IUserInterface::Stop);
      EXPECT_EQ(recorder.reported[1].icon, IUserInterface::Information);
    }
    // The recorder's scope has ended: no handler again.
    ReportUserMessage(QStringLiteral("logged only"), IUserInterface::Stop);
    EXPECT_TRUE(ui.messages.empty());
  }
  // The program's handler shows them, in order, with Ok and their icons.
  CScopedUserMessageHandler shown(&ShowMessages);
  // With ShowMessages installed as the handler, each report is shown at once.
  ReportUserMessage(QStringLiteral("shown"), IUserInterface::Exclamation);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, QStringLiteral("shown"));
  EXPECT_EQ(ui.messages[0].buttons, IUserInterface::Ok);
  EXPECT_EQ(ui.messages[0].icon, IUserInterface::Exclamation);
}

}  // namespace
