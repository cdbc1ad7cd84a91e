#pragma once
// Menu and toolbar commands: one definition and one QAction per numeric
// command id, handlers and update rules registered by the objects that take
// commands, and the routing that chooses which of them runs a command.
//
// Defining commands. Each folder defines its own commands from its own .cpp
// file with a table, registered when the file is loaded:
//
//   QUANTORA_COMMANDS(viewcommands, {
//       {32784, "&Rectangular...", "Create a new rectangular room", "Rectangular Shape",
//        ":/commands/rectangle.svg", {QKeySequence(Qt::CTRL | Qt::Key_R)}},
//       {134, "Drawing &Step On/Off", "Step grid on or off", "Step On/Off", {}, {}, true},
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
// QCoreApplication::translate with the context "Command". An id with no definition has no action:
// menus and toolbars built from layouts leave it out.
//
// The shell defines the commands of the main window and the application
// (shell/ui/shellcommands.cpp): 57600 New, 57601 Open, 57602 Close, 57603
// Save, 57604 Save As, 57616-57619 the recent files, 57665
// Exit, 59392 and 59393 the main toolbar and the status bar, the toolbar
// switches 143, 32787, 32793, 32796, 32799, 32800, 32803, 32836, 58454,
// 57664 About, 57666 Help Topics, 57670 Help. The drawing view defines the
// rest of its catalogue (print, undo, clipboard, zoom, tools, results...);
// the File menu has a place for 57606 Print Setup, which printing defines.
// Handlers of the shell's commands may still be registered by any target
// (the drawing view's Save, say).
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
//   On(32784, [this] { NewRectangle(); }, [this](CCommandState& s) { s.enabled = CanDraw(); });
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

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

class QAction;
class QObject;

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

class CCommandRegistry {
 public:
  using Route = std::function<std::vector<CCommandTarget*>()>;

  static CCommandRegistry& Instance();

  // Adds definitions (see above); FALSE when one of them was already defined.
  static bool Define(std::initializer_list<CCommandDefinition> definitions);
  static bool Define(const CCommandDefinition& definition);
  bool IsDefined(int id) const;
  const CCommandDefinition* Definition(int id) const;

  // The one action of `id`, made on first use; null for an id without a
  // definition. The registry owns the actions.
  QAction* Action(int id);
  // Gives `id`'s action this icon when its definition names none.
  void SetFallbackIcon(int id, const QString& icon);

  // The route of the window that takes commands now. Without one, commands
  // go nowhere and every action is disabled.
  void SetRoute(Route route);
  // The targets `id` is offered to, in order, each once.
  std::vector<CCommandTarget*> CurrentRoute() const;
  // The target that would run `id`, or null.
  CCommandTarget* FindHandler(int id) const;
  // Runs `id` along the route; FALSE when no target handles it. A handler
  // that throws is caught here: its message is shown and the program goes on.
  bool Execute(int id);
  // The state of `id` along the route (disabled when nobody handles it).
  CCommandState QueryState(int id) const;
  // Applies the state of the actions' commands to them.
  void UpdateActions(const QList<QAction*>& actions);
  // Every action made so far.
  void UpdateAllActions();

  // The command id of an action made here, 0 for any other action.
  static int CommandId(const QAction* action);

  // Tests: forgets the route and the actions (the definitions stay).
  void ResetForTest();

 private:
  CCommandRegistry();
  ~CCommandRegistry();
  void Apply(QAction* action, const CCommandState& state);
  QString IconSpec(int id) const;

  std::map<int, CCommandDefinition> m_definitions;
  std::map<int, QString> m_fallbackIcons;
  std::map<int, QAction*> m_actions;
  QPointer<QObject> m_owner;  // parent of the actions, a child of the application
  Route m_route;
};

// Registers command definitions from a .cpp file (see above).
#define QUANTORA_COMMANDS(tag, ...)        \
  namespace {                              \
  const bool tag##_commands_defined = [] { \
    CCommandRegistry::Define(__VA_ARGS__); \
    return true;                           \
  }();                                     \
  }
