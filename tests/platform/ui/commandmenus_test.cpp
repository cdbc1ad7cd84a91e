// Menus and toolbars made from the places the commands name: order by rank,
// separators between groups only where entries stand on both sides, and
// submenus or commands left out without leaving stray separators.
#include "platform/ui/commandmenus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include "platform/commandregistry.h"

namespace {

using Command = CCommandDefinition;

// A menu "Test" with a submenu "Test/More" and one "Test/Empty" that nothing
// is placed in; a toolbar "toolbar/test". Ids are listed out of rank order.
QUANTORA_COMMANDS(commandmenustest,
                  {
                      Command{92003, "&Third"}.In("Test", 301).In("toolbar/test", 201),
                      Command{92001, "&First"}.In("Test", 101).In("toolbar/test", 101),
                      Command{92002, "&Second"}.In("Test", 102),
                      Command{92004, "&Inner"}.In("Test/More", 101),
                      Command{92005, "&Hidden"}.In("Test", 401).In("toolbar/test", 301),
                      Command{92006, "&Last"}.In("Test", 501),
                  })

const bool menus_defined = CCommandRegistry::DefineMenus({
    {"Test/More", "Menu", "&More", 201},
    {"Test/Empty", "Menu", "&Empty", 202},
});

// The menu as text: "-" for a separator, "> title" and its entries indented
// for a submenu.
QString Layout(const QMenu& menu, const QString& indent = QString()) {
  QString out;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator())
      out += indent + QStringLiteral("-\n");
    else if (action->menu())
      out += indent + QStringLiteral("> ") + action->text() + u'\n' +
             Layout(*action->menu(), indent + QStringLiteral("  "));
    else
      out += indent + action->text() + u'\n';
  }
  return out;
}

class CommandMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(menus_defined);
    CCommandRegistry::Instance().ResetForTest();
  }
  void TearDown() override { CCommandRegistry::Instance().ResetForTest(); }
};

TEST_F(CommandMenus, EntriesFollowTheirRanksWithSeparatorsBetweenGroups) {
  struct Case {
    const char* name;
    commandmenus::Keep keep;
    const char* layout;
  };
  const Case cases[] = {
      {"everything",
       {},
       "&First\n&Second\n-\n> &More\n  &Inner\n-\n&Third\n-\n&Hidden\n-\n&Last\n"},
      // A group left empty leaves one separator, not two.
      {"one group out", [](int id) { return id != 92005; },
       "&First\n&Second\n-\n> &More\n  &Inner\n-\n&Third\n-\n&Last\n"},
      // A submenu whose entries are all out goes too.
      {"submenu out", [](int id) { return id != 92004; },
       "&First\n&Second\n-\n&Third\n-\n&Hidden\n-\n&Last\n"},
      // Nothing before a group: no separator at the top.
      {"first groups out", [](int id) { return id == 92003 || id == 92006; }, "&Third\n-\n&Last\n"},
  };
  for (const Case& c : cases) {
    QMenu menu;
    std::vector<QMenu*> filled;
    EXPECT_TRUE(commandmenus::Fill(&menu, QStringLiteral("Test"), c.keep, [&](QMenu* m) {
      filled.push_back(m);
    })) << c.name;
    EXPECT_EQ(Layout(menu).toStdString(), c.layout) << c.name;
    // Every menu that got entries is reported, the outer one last.
    ASSERT_FALSE(filled.empty()) << c.name;
    EXPECT_EQ(filled.back(), &menu) << c.name;
  }
}

TEST_F(CommandMenus, APlaceWithoutEntriesFillsNothing) {
  QMenu menu;
  EXPECT_FALSE(commandmenus::Fill(&menu, QStringLiteral("Test/Empty")));
  EXPECT_FALSE(commandmenus::Fill(&menu, QStringLiteral("Nowhere")));
  EXPECT_TRUE(menu.actions().isEmpty());
}

TEST_F(CommandMenus, ToolbarsShowTheSameActions) {
  QToolBar bar;
  ASSERT_TRUE(commandmenus::Fill(&bar, QStringLiteral("toolbar/test")));
  CCommandRegistry& registry = CCommandRegistry::Instance();
  const QList<QAction*> actions = bar.actions();
  ASSERT_EQ(actions.size(), 5);
  EXPECT_EQ(actions[0], registry.Action(92001));
  EXPECT_TRUE(actions[1]->isSeparator());
  EXPECT_EQ(actions[2], registry.Action(92003));
  EXPECT_TRUE(actions[3]->isSeparator());
  EXPECT_EQ(actions[4], registry.Action(92005));
  // The menu shows the very same action.
  QMenu menu;
  commandmenus::Fill(&menu, QStringLiteral("Test"));
  EXPECT_TRUE(menu.actions().contains(registry.Action(92001)));
}

}  // namespace
