// The commands as the user meets them: every menu, toolbar and context menu
// of the main window and its panes written out as text and compared with
// tests/fixtures/shell/command_layout.txt, and each command shown by one
// action wherever it appears.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>
#include <functional>

#include "../../results/golden.h"
#include "mainframejourney.h"
#include "pseudotranslator.h"
#include "results/ui/resultsview.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/shellprogram.h"
#include "shell/ui/spawnmdichildwnd.h"
#include "testprogram.h"
#include "view/ui/quantoraview.h"

namespace {

// These context menus are built in SetUp and dumped in this order, each labelled by its enum value
// as an integer.
const IEditAdapter::Menu kContextMenus[] = {
    IEditAdapter::Menu::RoomCorner, IEditAdapter::Menu::Perimeter, IEditAdapter::Menu::GridRow,
    IEditAdapter::Menu::Panel,      IEditAdapter::Menu::Legend,    IEditAdapter::Menu::Dimensions,
    IEditAdapter::Menu::Columns};

class CommandLayout : public MainFrameJourney {
 protected:
  void SetUp() override {
    MainFrameJourney::SetUp();
    // Skipped under pseudo-translation, because the golden file holds the English texts.
    if (CPseudoTranslator::Installed()) GTEST_SKIP() << "the layout is written in English";
    CShellProgram::Options options;
    // A program with no single-instance check, no splash and no widget user interface. The test
    // waits until the main window is exposed and its menus exist before reading anything.
    options.singleInstance = false;
    options.splash = false;
    options.widgetUserInterface = false;
    program = std::make_unique<CShellProgram>(options);
    ASSERT_EQ(program->Start({}), CShellProgram::Result::Started);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program->MainFrame()));
    ASSERT_TRUE(WaitForMenus(program->MainFrame()));
    frame = program->MainFrame();
    CSpawnMDIChildWnd* window = frame->ActiveProjectWindow();
    ASSERT_TRUE(window);
    // Pane 0 must be the drawing view and pane 1 the results view; both casts are asserted.
    view = qobject_cast<CQuantoraView*>(window->Pane(0));
    results = qobject_cast<CResultsView*>(window->Pane(1));
    ASSERT_TRUE(view && results);
    for (auto menu : kContextMenus)
      contextMenus.emplace_back(menu, view->CreateContextMenu(menu, frame));
  }
  void TearDown() override {
    // The popups are deleted before the program shuts down.
    for (auto& [menu, popup] : contextMenus) delete popup;
    if (program) program->ShutDown();
    MainFrameJourney::TearDown();
  }

  // Builds one line for an action: its command id, or "?" when it has none, then its text and
  // status tip, with keys, checkable, icon and hidden appended only when they apply. An action
  // with no id, text "Open" and no tip gives ? "Open" tip "".
  static QString Describe(const QAction* action) {
    const int id = CCommandRegistry::CommandId(action);
    QString line = QStringLiteral("%1 \"%2\" tip \"%3\"")
                       .arg(id ? QString::number(id) : QStringLiteral("?"), action->text(),
                            action->statusTip());
    if (!action->shortcuts().isEmpty())
      line += QStringLiteral(" keys ") +
              QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText);
    if (action->isCheckable()) line += QStringLiteral(" checkable");
    const QString icon = CCommandRegistry::Instance().IconName(id);
    if (!icon.isEmpty()) line += QStringLiteral(" icon ") + icon;
    if (!action->isVisible()) line += QStringLiteral(" hidden");
    return line;
  }

  // Separators are written as "-". A submenu is written as "> title", and its actions follow two
  // spaces further in, to any depth.
  static void DumpMenu(const QMenu* menu, const QString& indent, QString& out) {
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator())
        out += indent + QStringLiteral("-\n");
      else if (action->menu()) {
        out += indent + QStringLiteral("> ") + action->text() + u'\n';
        DumpMenu(action->menu(), indent + QStringLiteral("  "), out);
      } else {
        out += indent + Describe(action) + u'\n';
      }
    }
  }

  static void DumpToolBar(const QToolBar* bar, QString& out) {
    for (QAction* action : bar->actions()) {
      if (action->isSeparator())
        out += QStringLiteral("  -\n");
      else if (qobject_cast<QWidgetAction*>(action))
        out +=
            QStringLiteral("  widget %1 %2\n")
                .arg(QString::fromLatin1(bar->widgetForAction(action)->metaObject()->className()),
                     bar->widgetForAction(action)->objectName());
      else
        out += QStringLiteral("  ") + Describe(action) + u'\n';
    }
  }

  // The order is the menu bar, the main window's direct toolbars with their area and a hidden
  // flag, the context menus, and last the results pane's toolbar. Toolbars nested deeper are not
  // picked up by the direct-children search.
  QString Layout() const {
    QString out;
    for (const QAction* top : frame->menuBar()->actions()) {
      out += QStringLiteral("menu ") + top->text() + u'\n';
      DumpMenu(top->menu(), QStringLiteral("  "), out);
    }
    for (QToolBar* bar : frame->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
      out += QStringLiteral("toolbar %1 \"%2\" area %3%4\n")
                 .arg(bar->objectName(), bar->windowTitle())
                 .arg(int(frame->toolBarArea(bar)))
                 .arg(bar->isVisibleTo(frame) ? QString() : QStringLiteral(" hidden"));
      DumpToolBar(bar, out);
    }
    for (const auto& [menu, popup] : contextMenus) {
      out += QStringLiteral("context menu %1\n").arg(int(menu));
      if (popup) DumpMenu(popup, QStringLiteral("  "), out);
    }
    out += QStringLiteral("results pane toolbar\n");
    DumpToolBar(results->ToolBar(), out);
    return out;
  }

  // Every action a user can reach, with where it was found.
  std::vector<std::pair<QAction*, QString>> ShownActions() const {
    std::vector<std::pair<QAction*, QString>> shown;
    // Held in a std::function so the lambda can call itself for submenus. The place where an
    // action was found grows as "Menu > Submenu".
    std::function<void(QMenu*, const QString&)> walk = [&](QMenu* menu, const QString& where) {
      for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        if (action->menu())
          walk(action->menu(), where + QStringLiteral(" > ") + action->text());
        else
          shown.emplace_back(action, where);
      }
    };
    for (QAction* top : frame->menuBar()->actions()) walk(top->menu(), top->text());
    for (const auto& [menu, popup] : contextMenus)
      if (popup) walk(popup, QStringLiteral("context menu %1").arg(int(menu)));
    std::vector<QToolBar*> bars;
    // Unlike Layout, this search takes toolbars at any depth, so every reachable toolbar action is
    // checked.
    for (QToolBar* bar : frame->findChildren<QToolBar*>()) bars.push_back(bar);
    for (QToolBar* bar : bars)
      for (QAction* action : bar->actions())
        if (!action->isSeparator() && !qobject_cast<QWidgetAction*>(action))
          shown.emplace_back(action, bar->objectName());
    return shown;
  }

  std::unique_ptr<CShellProgram> program;
  // Set in SetUp once the program has started, and null until then.
  CMainFrame* frame = nullptr;
  CQuantoraView* view = nullptr;
  CResultsView* results = nullptr;
  std::vector<std::pair<IEditAdapter::Menu, QMenu*>> contextMenus;
};

TEST_F(CommandLayout, MenusToolbarsAndContextMenusKeepTheirLayout) {
  const QString dump = Layout();
  testsupport::ExpectMatchesGoldenFile(
      dump.toUtf8(), testsupport::Fixture(QStringLiteral("shell/command_layout.txt")));
}

// Every action a user can reach must carry a command id and be the registry's one action for that
// id. An action without an id is reported and not compared.
TEST_F(CommandLayout, EachCommandIsOneActionWhereverItShows) {
  CCommandRegistry& registry = CCommandRegistry::Instance();
  for (const auto& [action, where] : ShownActions()) {
    const int id = CCommandRegistry::CommandId(action);
    EXPECT_NE(id, 0) << "an action of its own in " << where.toStdString() << ": "
                     << action->text().toStdString();
    if (id != 0) {
      EXPECT_EQ(action, registry.Action(id)) << id << " in " << where.toStdString();
    }
  }
}

}  // namespace

namespace {

// A command's drawn icon (the part after '|', or the whole name when it
// starts with ":/") is one of the program's resources: a missing file
// leaves its button with a text instead of a picture.
TEST_F(CommandLayout, EveryDrawnIconOfACommandIsAResource) {
  CCommandRegistry& registry = CCommandRegistry::Instance();
  for (const auto& [action, where] : ShownActions()) {
    const int id = CCommandRegistry::CommandId(action);
    // Without a '|', the whole icon name is the only part.
    for (const QString& part : registry.IconName(id).split(u'|')) {
      // Only parts that are resource paths are checked; QFile::exists looks them up in the
      // program's compiled-in resources.
      if (!part.startsWith(QStringLiteral(":/"))) continue;
      EXPECT_TRUE(QFile::exists(part))
          << part.toStdString() << " of command " << id << " in " << where.toStdString();
    }
  }
}

}  // namespace
