#pragma once
// Menu and toolbar commands: one definition and one QAction per numeric
// command id, handlers and update rules registered by the objects that take
// commands, and the routing that chooses which of them runs a command.
//
// Command ids. Every id is named once, in platform/commandids.h; rows,
// handlers, rules and the windows that post commands use those names, never
// the numbers.
//
// Defining commands. A command is one row: its id, texts, icon, shortcuts
// and the places where it shows (menus, toolbars, context menus; see
// CCommandPlace). A controller that runs commands keeps them in a
// TCommandTable (below), whose rows add the handler and the update rule; a
// folder whose commands are run elsewhere defines them with a table
// registered when the file is loaded:
//
//   QUANTORA_COMMANDS(shellcommands, {
//       CCommandDefinition{CommandId::FileClose, "&Close", "Close the active project",
//                          "Close", "window-close", {}, false, QKeySequence::Close}
//           .In("File", 103),
//   })
//
// (the file must hold something else the program calls, or the linker may drop
// it from a static library; or call CCommandRegistry::Define yourself). The
// first definition of an id wins; a second one is ignored with a warning.
// Texts are English; the registry translates them when it makes the action:
// a language pack's string with the command's id is the command's prompt
// "status tip\ntool tip", unless the program keeps a text of its own under
// that id (a system name, a message: several share their number with a
// command); otherwise the definition's texts go through
// QCoreApplication::translate with the context "Command". An id with no
// definition has no action: menus and toolbars leave it out. The menus
// themselves (titles and places of submenus) are defined with DefineMenus by
// the window that shows them: the shell for the menu bar
// (shell/ui/shellcommands.cpp), the drawing view for its context menus.
//
// The shell defines the commands of the main window and the application
// (shell/ui/shellcommands.cpp); the drawing view, its room commands, the
// results pane and the annotations define theirs. Handlers of a command may
// be registered by any target (the drawing view's Save, say), and the
// folders join the program in one place, shell/ui/extensions.cpp.
//
// Panes of a project window that take commands derive from CCommandTarget;
// the project window finds them by dynamic_cast (platform/ui/projectpanes.h).
//
// Icons: a name of the desktop's icon theme ("document-new"), a resource path
// (":/commands/grid.svg"), or both separated by '|' (theme name first, the
// resource as the fallback drawn when the theme has none).
//
// Handling commands. Whatever takes commands (a view widget, the document's
// window, a frame, the application) derives from CCommandTarget and registers
// a handler and, optionally, an update rule per id:
//
//   On(CommandId::ShapeRectangular, [this] { NewRectangle(); },
//      [this](CCommandState& s) { s.enabled = CanDraw(); });
//
// A handler without an update rule leaves the command enabled and unchecked.
// The window that hosts the targets installs the route (SetRoute): the list
// of targets to offer a command to, in order. The main window's route is the
// active view of the active project window, the document's target, the
// project window, the main window, the application, then the document's other
// views; a target listed twice is offered the command once. The first target
// in the route that handles an id runs it and its update rule decides the
// action's state; with none, the action is disabled. As for the state: the
// first target in the route that has a handler or an update rule for the id
// decides it (a frame may disable a command that a view further on handles).
//
// Update rules run when a menu is about to show (UpdateActions on the menu's
// actions) and on idle for the toolbars (the main window's timer calls
// UpdateAllActions).

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

class QAction;
class QObject;

// Where a command shows: the menu, toolbar or context menu named `where` (a
// path the window that shows it knows: "Tools/Shape/New" is the entry New of
// the menu Tools > Shape, "toolbar/toolsToolBar" a toolbar, "context/Columns"
// a context menu of the drawing view), at `rank`. The entries of one place
// go in the order of their ranks; a separator stands between two whose ranks
// differ in the hundreds.
struct CCommandPlace {
  const char* where = nullptr;
  int rank = 0;
};

struct CCommandDefinition {
  CCommandDefinition(int id_, const char* text_, const char* statusTip_ = nullptr,
                     const char* toolTip_ = nullptr, const char* icon_ = nullptr,
                     QList<QKeySequence> shortcuts_ = {}, bool checkable_ = false,
                     QKeySequence::StandardKey standardKey_ = QKeySequence::UnknownKey)
      : id(id_),
        text(text_),
        statusTip(statusTip_),
        toolTip(toolTip_),
        icon(icon_),
        shortcuts(std::move(shortcuts_)),
        checkable(checkable_),
        standardKey(standardKey_) {}

  // The same command shown at one more place, or with this icon.
  CCommandDefinition In(const char* where, int rank) const;
  CCommandDefinition Icon(const char* icon) const;

  int id = 0;
  const char* text = nullptr;       // menu text with '&' before the mnemonic
  const char* statusTip = nullptr;  // the line shown in the status bar
  const char* toolTip = nullptr;    // the short name on toolbar buttons
  const char* icon = nullptr;       // see above; null or empty: no icon
  QList<QKeySequence> shortcuts;
  bool checkable = false;
  // A platform standard shortcut, put before `shortcuts` when the action is
  // made (it cannot be resolved before the application exists).
  QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
  std::vector<CCommandPlace> places;
};

// A submenu: its path ("Tools/Shape/New"), its title (translated in the
// context `context`) and its rank in the menu above it (see CCommandPlace).
// A path without '/' is a menu of the menu bar.
struct CMenuDefinition {
  const char* path = nullptr;
  const char* context = nullptr;
  const char* title = nullptr;
  int rank = 0;
};

// One entry of a place: a command (`id`) or a submenu (`menu`).
struct CPlacedEntry {
  int rank = 0;
  int id = 0;
  const CMenuDefinition* menu = nullptr;
  // The separators go between groups.
  int Group() const { return rank / 100; }
};

// What an update rule decides for one command.
struct CCommandState {
  bool enabled = true;
  bool checked = false;
  // A non-empty text replaces the action's text (the recent-file entries).
  QString text;
  // False hides the action (an unused recent-file entry).
  bool visible = true;
};

class CCommandTarget {
 public:
  using Handler = std::function<void(int id)>;
  using Rule = std::function<void(int id, CCommandState& state)>;

  CCommandTarget() = default;
  virtual ~CCommandTarget() = default;
  CCommandTarget(const CCommandTarget&) = delete;
  CCommandTarget& operator=(const CCommandTarget&) = delete;

  // Handler and update rule of `id`; a second call for the same id replaces
  // the first. An empty rule leaves the command enabled.
  void On(int id, std::function<void()> handler, std::function<void(CCommandState&)> rule = {});
  // The same for every id from `first` to `last`; the functions get the id.
  void OnRange(int first, int last, Handler handler, Rule rule = {});
  // Only an update rule (a command handled elsewhere whose state this target
  // knows); such an id does not count as handled.
  void OnUpdate(int id, std::function<void(CCommandState&)> rule);
  void Remove(int id);

  bool Handles(int id) const;
  // Runs the handler of `id`; FALSE when this target has none.
  bool Execute(int id);
  // Runs the update rule of `id` into `state`; FALSE when this target
  // neither handles nor updates `id`.
  bool Update(int id, CCommandState& state) const;

 private:
  struct Entry {
    Handler handler;
    Rule rule;
  };
  std::map<int, Entry> m_entries;
};

// An icon that `make` makes when the icon is first drawn or measured.
QIcon DeferredIcon(std::function<QIcon()> make);

class CCommandRegistry {
 public:
  using Route = std::function<std::vector<CCommandTarget*>()>;

  static CCommandRegistry& Instance();

  // Adds definitions (see above); FALSE when one of them was already defined.
  static bool Define(std::initializer_list<CCommandDefinition> definitions);
  static bool Define(const CCommandDefinition& definition);
  bool IsDefined(int id) const;
  const CCommandDefinition* Definition(int id) const;
  // Adds submenus; FALSE when one of the paths was already defined.
  static bool DefineMenus(std::initializer_list<CMenuDefinition> menus);
  const CMenuDefinition* Menu(const QString& path) const;
  // The commands and submenus placed at `where`, in order of rank.
  std::vector<CPlacedEntry> Entries(const QString& where) const;

  // The one action of `id`, made on first use; null for an id without a
  // definition. The registry owns the actions.
  QAction* Action(int id);
  // Gives every action made so far the texts of the program language now
  // (done by itself whenever a language pack is loaded or freed).
  void Retranslate();
  // The icon `id`'s action shows (see above), empty for none.
  QString IconName(int id) const;

  // The route of the window that takes commands now. Without one, commands
  // go nowhere and every action is disabled.
  void SetRoute(Route route);
  // The targets `id` is offered to, in order, each once.
  std::vector<CCommandTarget*> CurrentRoute() const;
  // The target that would run `id`, or null.
  CCommandTarget* FindHandler(int id) const;
  // Runs `id` along the route; FALSE when no target handles it. A handler
  // that throws is caught here: its message is reported (ReportUserMessages,
  // which the program shows) and the program goes on.
  bool Execute(int id);
  // The state of `id` along the route (disabled when nobody handles it).
  CCommandState QueryState(int id) const;
  // Applies the state of the actions' commands to them, all along the
  // route as it is when the update starts.
  void UpdateActions(const QList<QAction*>& actions);
  // Every action made so far.
  void UpdateAllActions();
  // Nonzero while UpdateActions or UpdateAllActions runs the update rules,
  // a number of its own for each such refresh: nothing the rules look at
  // changes within one, so a rule that reads much of a document may read it
  // once per refresh and keep what it read for the others.
  unsigned RefreshPass() const { return m_refreshPass; }

  // The command id of an action made here, 0 for any other action.
  static int CommandId(const QAction* action);

  // Tests: forgets the route and the actions (the definitions stay).
  void ResetForTest();

 private:
  CCommandRegistry();
  ~CCommandRegistry();
  static CCommandState StateAlong(int id, const std::vector<CCommandTarget*>& route);
  void Apply(QAction* action, const CCommandState& state);
  void ApplyTexts(QAction* action, const CCommandDefinition& definition);
  // Runs `update` as one refresh (see RefreshPass).
  template <typename Update>
  void Refresh(Update update);

  std::map<int, CCommandDefinition> m_definitions;
  std::map<QString, CMenuDefinition> m_menus;
  std::map<int, QAction*> m_actions;
  QPointer<QObject> m_owner;  // parent of the actions, a child of the application
  Route m_route;
  unsigned m_refreshPass = 0;
  unsigned m_refreshCount = 0;
};

// The commands one kind of controller runs, one row per command: its
// definition (texts, icon, keys, places), the member function that runs it
// and the one that decides its state. The definitions enter the registry when
// the table is made, a static table in the controller's .cpp file; Bind gives
// one controller's handlers and rules to the target that takes its commands.
//
//   const TCommandTable<CRoomCommands> kRows(
//       {{Command{CommandId::ShapeDelete, "&Delete", "Delete the active room", "Delete Room"}
//             .In("Tools/Shape", 104), &CRoomCommands::DeleteRoom}},
//       &CRoomCommands::Rule);
//
// A row whose handler is null only decides the state (another folder runs the
// command) or, without a rule, only defines the command; a row made from a
// bare id serves a command defined elsewhere. A row with a handler and no
// rule takes the table's; with neither the command is enabled.
template <class Controller>
class TCommandTable {
 public:
  using Run = void (Controller::*)();
  using RunId = void (Controller::*)(int id);
  using Rule = void (Controller::*)(int id, CCommandState& state);

  struct Row {
    Row(CCommandDefinition command_, Run run_, Rule rule_ = nullptr)
        : command(std::move(command_)), run(run_), rule(rule_) {}
    Row(CCommandDefinition command_, RunId run_, Rule rule_ = nullptr)
        : command(std::move(command_)), runId(run_), rule(rule_) {}
    Row(CCommandDefinition command_, std::nullptr_t, Rule rule_ = nullptr)
        : command(std::move(command_)), rule(rule_) {}
    Row(int id, Run run_, Rule rule_ = nullptr) : command(id, nullptr), run(run_), rule(rule_) {}
    Row(int id, RunId run_, Rule rule_ = nullptr)
        : command(id, nullptr), runId(run_), rule(rule_) {}
    Row(int id, std::nullptr_t, Rule rule_) : command(id, nullptr), rule(rule_) {}

    CCommandDefinition command;  // no text: defined elsewhere
    Run run = nullptr;
    RunId runId = nullptr;
    Rule rule = nullptr;
  };

  TCommandTable(std::initializer_list<Row> rows, Rule defaultRule = nullptr)
      : m_rows(rows), m_defaultRule(defaultRule) {
    for (const Row& row : m_rows)
      if (row.command.text) CCommandRegistry::Define(row.command);
  }

  // `take`, when given, picks the rows to bind by their ids (a command whose
  // handler needs something another folder may not have installed).
  void Bind(Controller& controller, CCommandTarget& target,
            const std::function<bool(int id)>& take = {}) const {
    Controller* c = &controller;
    for (const Row& row : m_rows) {
      if (take && !take(row.command.id)) continue;
      const bool runs = row.run || row.runId;
      const Rule rule = row.rule ? row.rule : runs ? m_defaultRule : nullptr;
      CCommandTarget::Rule update;
      if (rule) update = [c, rule](int id, CCommandState& state) { (c->*rule)(id, state); };
      if (row.run) {
        const Run run = row.run;
        target.OnRange(
            row.command.id, row.command.id, [c, run](int) { (c->*run)(); }, update);
      } else if (row.runId) {
        const RunId run = row.runId;
        target.OnRange(
            row.command.id, row.command.id, [c, run](int id) { (c->*run)(id); }, update);
      } else if (update) {
        target.OnUpdate(row.command.id,
                        [update, id = row.command.id](CCommandState& state) { update(id, state); });
      }
    }
  }

  const std::vector<Row>& Rows() const { return m_rows; }

 private:
  std::vector<Row> m_rows;
  Rule m_defaultRule = nullptr;
};

// Registers command definitions from a .cpp file (see above).
#define QUANTORA_COMMANDS(tag, ...)        \
  namespace {                              \
  const bool tag##_commands_defined = [] { \
    CCommandRegistry::Define(__VA_ARGS__); \
    return true;                           \
  }();                                     \
  }
