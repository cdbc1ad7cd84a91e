#include "platform/commandregistry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTranslator>
#include <stdexcept>

#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"

namespace {

// The picture of command 91007, written by its test before the action is made.
char g_iconPath[512] = "";

QUANTORA_COMMANDS(commandregistrytest,
                  {
                      {91001,
                       "&First",
                       "Runs the first",
                       "First",
                       nullptr,
                       {QKeySequence(Qt::CTRL | Qt::Key_F12)}},
                      {91002, "&Second...", "Runs the second", nullptr},
                      {91003, "&Switch", "A switch", "Switch", nullptr, {}, true},
                      {91004, "&Range", "One of a range", "Range"},
                      {91005, "&Range", "One of a range", "Range"},
                      {91006, "&Named", "Its own tip", "Named"},
                      {91007, "&Pictured", "Has a picture", "Pictured", g_iconPath},
                      {91008, "&Unpictured", "Its picture is missing", "Unpictured",
                       "/nonexistent/quantora-missing-icon.png"},
                  })

// A program text that shares its number with command 91006 (as a system's
// name shares 32866 with Paint > Polygon).
QUANTORA_STRINGS(commandregistrytest, {{91006, "Flatpan"}})

// A language pack that gives prompts by string id.
class PromptPack : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* = nullptr,
                    int = -1) const override {
    if (QByteArray(context) != "CStringTable") return QString();
    if (QByteArray(source) == "91005") return QStringLiteral("Pack tip\nPack");
    if (QByteArray(source) == "91006") return QStringLiteral("Flatpan of the pack");
    return QString();
  }
};

class CommandRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registry.ResetForTest();
    registry.SetRoute([this] { return route; });
  }
  void TearDown() override { registry.ResetForTest(); }

  CCommandRegistry& registry = CCommandRegistry::Instance();
  std::vector<CCommandTarget*> route;
};

TEST_F(CommandRegistryTest, OneActionPerIdWithItsDefinition) {
  QAction* action = registry.Action(91001);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action, registry.Action(91001));
  EXPECT_EQ(action->text(), QStringLiteral("&First"));
  EXPECT_EQ(action->statusTip(), QStringLiteral("Runs the first"));
  EXPECT_TRUE(action->toolTip().startsWith(QStringLiteral("First (")));
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F12));
  EXPECT_EQ(CCommandRegistry::CommandId(action), 91001);
  // The tool tip falls back to the menu text without mnemonic and dots.
  EXPECT_EQ(registry.Action(91002)->toolTip(), QStringLiteral("Second"));
  // No definition, no action; a second definition is refused.
  EXPECT_EQ(registry.Action(91999), nullptr);
  EXPECT_FALSE(CCommandRegistry::Define({91001, "Other"}));
  EXPECT_EQ(registry.Action(91001)->text(), QStringLiteral("&First"));
}

// An action's icon is read when it is first drawn, not when the action is
// made; it then draws the picture, and a missing picture draws nothing.
TEST_F(CommandRegistryTest, IconsAreReadWhenFirstDrawn) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("pictured.png"));
  QImage picture(16, 16, QImage::Format_ARGB32);
  picture.fill(QColor(200, 30, 40));
  ASSERT_TRUE(picture.save(path));
  qstrncpy(g_iconPath, QFile::encodeName(path).constData(), sizeof g_iconPath);

  QAction* pictured = registry.Action(91007);
  ASSERT_NE(pictured, nullptr);
  EXPECT_FALSE(pictured->icon().isNull());
  const QImage drawn = pictured->icon().pixmap(16, 16).toImage();
  ASSERT_EQ(drawn.size(), QSize(16, 16));
  EXPECT_EQ(drawn.pixelColor(8, 8), QColor(200, 30, 40));
  // A copy of the icon draws the same.
  const QIcon copy = pictured->icon();
  EXPECT_EQ(copy.pixmap(16, 16).toImage().pixelColor(3, 3), QColor(200, 30, 40));

  // A missing picture draws nothing, as the icon of its file name would.
  const QIcon missing = registry.Action(91008)->icon();
  EXPECT_TRUE(missing.pixmap(16, 16).isNull());
  EXPECT_EQ(missing.isNull(),
            QIcon(QStringLiteral("/nonexistent/quantora-missing-icon.png")).isNull());
  EXPECT_TRUE(registry.Action(91002)->icon().isNull());
}

TEST_F(CommandRegistryTest, PromptsComeFromThePackUnlessTheIdNamesAProgramText) {
  PromptPack pack;
  QCoreApplication::installTranslator(&pack);
  QAction* fromPack = registry.Action(91005);
  QAction* own = registry.Action(91006);
  ASSERT_NE(fromPack, nullptr);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(fromPack->statusTip(), QStringLiteral("Pack tip"));
  EXPECT_EQ(fromPack->toolTip(), QStringLiteral("Pack"));
  // The system name under the same number is not the command's tip.
  EXPECT_EQ(own->statusTip(), QStringLiteral("Its own tip"));
  EXPECT_EQ(own->toolTip(), QStringLiteral("Named"));
  QCoreApplication::removeTranslator(&pack);
}

// A language pack that names every menu text in capitals.
class CapitalsPack : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* = nullptr,
                    int = -1) const override {
    if (QByteArray(context) != "Command") return QString();
    return QString::fromUtf8(source).toUpper();
  }
};

// Actions made before a pack is loaded (at start-up, before the language is
// known) take its texts when it is loaded, and the built-in ones when it is
// freed; a text an update rule gives comes back with the state.
TEST_F(CommandRegistryTest, ActionsFollowTheProgramLanguageWhenItChanges) {
  QAction* first = registry.Action(91001);
  QAction* range = registry.Action(91004);
  CCommandTarget target;
  target.On(
      91004, [] {}, [](CCommandState& s) { s.text = QStringLiteral("Recent 1"); });
  route = {&target};
  ASSERT_EQ(first->text(), QStringLiteral("&First"));
  CapitalsPack pack;
  QCoreApplication::installTranslator(&pack);
  EXPECT_EQ(first->text(), QStringLiteral("&FIRST"));
  EXPECT_EQ(first->statusTip(), QStringLiteral("RUNS THE FIRST"));
  EXPECT_TRUE(first->toolTip().startsWith(QStringLiteral("FIRST (")))
      << first->toolTip().toStdString();
  EXPECT_EQ(first->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F12));
  EXPECT_EQ(range->text(), QStringLiteral("Recent 1"));
  QCoreApplication::removeTranslator(&pack);
  EXPECT_EQ(first->text(), QStringLiteral("&First"));
  EXPECT_EQ(first->statusTip(), QStringLiteral("Runs the first"));
}

TEST_F(CommandRegistryTest, FirstTargetOfTheRouteRunsTheCommandAndOthersAreOfferedOnce) {
  CCommandTarget view, document, otherView;
  std::vector<QString> calls;
  view.On(91001, [&] { calls.push_back("view"); });
  document.On(91001, [&] { calls.push_back("document"); });
  document.On(91002, [&] { calls.push_back("document"); });
  otherView.On(91004, [&] { calls.push_back("other"); });
  // The active view also stands among the document's views: listed twice.
  route = {&view, &document, nullptr, &view, &otherView};
  EXPECT_EQ(registry.CurrentRoute(), (std::vector<CCommandTarget*>{&view, &document, &otherView}));

  EXPECT_TRUE(registry.Execute(91001));
  EXPECT_TRUE(registry.Execute(91002));
  EXPECT_TRUE(registry.Execute(91004));
  EXPECT_FALSE(registry.Execute(91005));
  EXPECT_EQ(calls, (std::vector<QString>{"view", "document", "other"}));

  // Counting how often each target is asked about a command it lacks.
  int asked = 0;
  CCommandTarget counter;
  counter.OnUpdate(91003, [&](CCommandState&) { ++asked; });
  route = {&counter, &view, &counter, &document, &counter};
  registry.QueryState(91003);
  EXPECT_EQ(asked, 1);
}

TEST_F(CommandRegistryTest, StateComesFromTheFirstTargetThatKnowsTheCommand) {
  CCommandTarget frame, view;
  bool switchOn = true;
  bool viewReady = false;
  view.On(
      91003, [&] { switchOn = !switchOn; },
      [&](CCommandState& s) {
        s.enabled = viewReady;
        s.checked = switchOn;
      });
  frame.OnUpdate(91002, [](CCommandState& s) { s.enabled = false; });
  view.On(91002, [] {});
  view.On(91004, [] {});

  QAction* switchAction = registry.Action(91003);
  QAction* second = registry.Action(91002);
  QAction* nobody = registry.Action(91005);
  QAction* handlerOnly = registry.Action(91004);
  route = {&view, &frame};
  registry.UpdateAllActions();
  EXPECT_FALSE(switchAction->isEnabled());
  EXPECT_TRUE(second->isEnabled());  // the view comes first and has no rule
  EXPECT_FALSE(nobody->isEnabled());
  EXPECT_TRUE(handlerOnly->isEnabled());

  // A disabled command does not run, even through its shortcut.
  EXPECT_FALSE(registry.Execute(91003));
  EXPECT_TRUE(switchOn);
  viewReady = true;
  registry.UpdateActions({switchAction});
  EXPECT_TRUE(switchAction->isChecked());
  // Triggering toggles the check mark; the rule puts the model's state back.
  switchAction->trigger();
  EXPECT_FALSE(switchOn);
  EXPECT_FALSE(switchAction->isChecked());

  // A frame before the view disables a command the view would run.
  route = {&frame, &view};
  EXPECT_FALSE(registry.QueryState(91002).enabled);
}

TEST_F(CommandRegistryTest, RangeHandlersGetTheIdAndRulesMaySetTextAndVisibility) {
  CCommandTarget target;
  std::vector<int> ran;
  target.OnRange(
      91004, 91005, [&](int id) { ran.push_back(id); },
      [](int id, CCommandState& s) {
        s.text = QStringLiteral("&%1").arg(id - 91003);
        s.visible = id == 91004;
      });
  route = {&target};
  registry.UpdateActions({registry.Action(91004), registry.Action(91005)});
  registry.Action(91005)->trigger();
  registry.Action(91004)->trigger();
  EXPECT_EQ(ran, (std::vector<int>{91005, 91004}));
  EXPECT_EQ(registry.Action(91004)->text(), QStringLiteral("&1"));
  EXPECT_TRUE(registry.Action(91004)->isVisible());
  EXPECT_FALSE(registry.Action(91005)->isVisible());
}

// Rules may keep what they read for the rest of one refresh of the states:
// each refresh has a number of its own, a refresh within a rule too, and
// there is none outside a refresh.
TEST_F(CommandRegistryTest, EachRefreshOfTheStatesHasANumberOfItsOwn) {
  CCommandTarget target;
  std::vector<unsigned> seen;
  target.OnUpdate(91004, [&](CCommandState&) { seen.push_back(registry.RefreshPass()); });
  target.OnUpdate(91005, [&](CCommandState&) {
    seen.push_back(registry.RefreshPass());
    registry.UpdateActions({registry.Action(91004)});
    seen.push_back(registry.RefreshPass());
  });
  route = {&target};
  QAction* first = registry.Action(91004);
  QAction* second = registry.Action(91005);
  EXPECT_EQ(registry.RefreshPass(), 0u);
  registry.UpdateActions({first, first});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0], 0u);
  EXPECT_EQ(seen[1], seen[0]);
  seen.clear();
  registry.UpdateActions({second});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NE(seen[0], 0u);
  EXPECT_NE(seen[1], seen[0]);
  EXPECT_NE(seen[1], 0u);
  EXPECT_EQ(seen[2], seen[0]);
  EXPECT_EQ(registry.RefreshPass(), 0u);
  (void)registry.QueryState(91004);
  EXPECT_EQ(seen.back(), 0u);
}

TEST_F(CommandRegistryTest, AThrowingHandlerIsReportedAndTheProgramGoesOn) {
  CScopedRecordingUserInterface ui;
  CScopedUserMessageRecorder reports;
  CCommandTarget target;
  target.On(91001, [] { throw std::runtime_error("disk full"); });
  target.On(91002, [] { throw 42; });
  route = {&target};
  EXPECT_TRUE(registry.Execute(91001));
  EXPECT_TRUE(registry.Execute(91002));
  // The router reports; the handler the program installs shows.
  EXPECT_EQ(reports.reported.Texts(),
            QStringList({"disk full", "The command could not be completed."}));
  for (const CUserMessage& message : reports.reported)
    EXPECT_EQ(message.icon, IUserInterface::Stop);
  EXPECT_TRUE(ui.messages.empty());
  // No route at all: nothing runs, nothing is enabled.
  registry.SetRoute({});
  EXPECT_FALSE(registry.Execute(91001));
  EXPECT_FALSE(registry.QueryState(91001).enabled);
}

// A controller with a table of its commands: what each row binds.
class Controller {
 public:
  void Run() { ran.push_back(QStringLiteral("run")); }
  void RunWithId(int id) { ran.push_back(QString::number(id)); }
  void Ready(int, CCommandState& s) { s.enabled = ready; }
  void Checked(int, CCommandState& s) { s.checked = true; }

  std::vector<QString> ran;
  bool ready = false;
};

const TCommandTable<Controller>& ControllerTable() {
  using Command = CCommandDefinition;
  static const TCommandTable<Controller> table(
      {
          // Handler, the table's rule.
          {Command{91101, "&Run"}.In("Test", 101), &Controller::Run},
          // Handler taking the id, a rule of its own.
          {Command{91102, "&With id"}, &Controller::RunWithId, &Controller::Checked},
          // Only a rule: another target runs the command.
          {Command{91103, "&Elsewhere"}, nullptr, &Controller::Ready},
          // Only the definition.
          {Command{91104, "&Defined"}, nullptr},
          // A command defined elsewhere (91001), run here.
          {91001, &Controller::Run},
      },
      &Controller::Ready);
  return table;
}

TEST_F(CommandRegistryTest, ATableDefinesItsCommandsAndBindsAControllersHandlersAndRules) {
  const TCommandTable<Controller>& table = ControllerTable();
  // The definitions are the registry's, with their places; the bare id
  // keeps the definition made elsewhere.
  EXPECT_EQ(registry.Definition(91101)->places.size(), 1u);
  EXPECT_TRUE(registry.IsDefined(91104));
  EXPECT_EQ(registry.Action(91001)->text(), QStringLiteral("&First"));

  Controller controller;
  CCommandTarget target;
  table.Bind(controller, target);
  route = {&target};
  struct Case {
    int id;
    bool handled;
    bool enabledWhileNotReady;
    bool checked;
  };
  const Case cases[] = {
      {91101, true, false, false},                                 // the table's rule
      {91102, true, true, true},                                   // its own rule, not the table's
      {91103, false, false, false}, {91104, false, false, false},  // nobody knows it: disabled
      {91001, true, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(target.Handles(c.id), c.handled) << c.id;
    const CCommandState state = registry.QueryState(c.id);
    EXPECT_EQ(state.enabled, c.enabledWhileNotReady) << c.id;
    EXPECT_EQ(state.checked, c.checked) << c.id;
  }
  controller.ready = true;
  EXPECT_TRUE(registry.QueryState(91103).enabled);
  EXPECT_TRUE(registry.Execute(91101));
  EXPECT_TRUE(registry.Execute(91102));
  EXPECT_EQ(controller.ran, (std::vector<QString>{"run", "91102"}));
}

}  // namespace
