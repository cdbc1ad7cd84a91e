#include "platform/commandregistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QtDebug>
#include <algorithm>
#include <exception>
#include <optional>

#include "platform/drawnicon.h"
#include "platform/stringtable.h"
#include "platform/usermessages.h"

namespace {

const char* const kIdProperty = "quantoraCommandId";

// The parent of the actions: when the program language changes (a pack is
// loaded or freed), every action takes the texts of the new language.
class LanguageWatch : public QObject {
 public:
  explicit LanguageWatch(QCoreApplication* application) : QObject(application) {
    application->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
      CCommandRegistry::Instance().Retranslate();
    return false;
  }
};

QString Translated(const char* text) {
  if (!text || !*text) return QString();
  return QCoreApplication::translate("Command", text);
}

}  // namespace

// ---- definitions --------------------------------------------------------------

CCommandDefinition CCommandDefinition::In(const char* where, int rank) const {
  CCommandDefinition placed = *this;
  placed.places.push_back({where, rank});
  return placed;
}

CCommandDefinition CCommandDefinition::Icon(const char* icon_) const {
  CCommandDefinition drawn = *this;
  drawn.icon = icon_;
  return drawn;
}

// ---- targets ------------------------------------------------------------------

void CCommandTarget::On(int id, std::function<void()> handler,
                        std::function<void(CCommandState&)> rule) {
  Entry& entry = m_entries[id];
  entry.handler = handler ? Handler([handler](int) { handler(); }) : Handler();
  entry.rule = rule ? Rule([rule](int, CCommandState& state) { rule(state); }) : Rule();
}

void CCommandTarget::OnRange(int first, int last, Handler handler, Rule rule) {
  for (int id = first; id <= last; ++id) m_entries[id] = Entry{handler, rule};
}

void CCommandTarget::OnUpdate(int id, std::function<void(CCommandState&)> rule) {
  m_entries[id].rule = rule ? Rule([rule](int, CCommandState& state) { rule(state); }) : Rule();
}

void CCommandTarget::Remove(int id) { m_entries.erase(id); }

bool CCommandTarget::Handles(int id) const {
  const auto it = m_entries.find(id);
  return it != m_entries.end() && it->second.handler;
}

bool CCommandTarget::Execute(int id) {
  const auto it = m_entries.find(id);
  if (it == m_entries.end() || !it->second.handler) return false;
  // The handler may remove itself (a window that closes): run a copy.
  const Handler handler = it->second.handler;
  handler(id);
  return true;
}

bool CCommandTarget::Update(int id, CCommandState& state) const {
  const auto it = m_entries.find(id);
  if (it == m_entries.end()) return false;
  if (it->second.rule) it->second.rule(id, state);
  return true;
}

// ---- registry -------------------------------------------------------------------

CCommandRegistry::CCommandRegistry() = default;

CCommandRegistry::~CCommandRegistry() {
  // The actions go with the application object that owns their parent.
}

CCommandRegistry& CCommandRegistry::Instance() {
  static CCommandRegistry registry;
  return registry;
}

bool CCommandRegistry::Define(std::initializer_list<CCommandDefinition> definitions) {
  bool all = true;
  for (const CCommandDefinition& definition : definitions) all = Define(definition) && all;
  return all;
}

bool CCommandRegistry::Define(const CCommandDefinition& definition) {
  CCommandRegistry& registry = Instance();
  if (registry.m_definitions.count(definition.id)) {
    qWarning("Command %d is defined twice; the first definition is kept.", definition.id);
    return false;
  }
  registry.m_definitions.emplace(definition.id, definition);
  return true;
}

bool CCommandRegistry::IsDefined(int id) const { return m_definitions.count(id) != 0; }

const CCommandDefinition* CCommandRegistry::Definition(int id) const {
  const auto it = m_definitions.find(id);
  return it == m_definitions.end() ? nullptr : &it->second;
}

bool CCommandRegistry::DefineMenus(std::initializer_list<CMenuDefinition> menus) {
  CCommandRegistry& registry = Instance();
  bool all = true;
  for (const CMenuDefinition& menu : menus) {
    const QString path = QString::fromUtf8(menu.path);
    if (registry.m_menus.count(path)) {
      qWarning("Menu %s is defined twice; the first definition is kept.", menu.path);
      all = false;
      continue;
    }
    registry.m_menus.emplace(path, menu);
  }
  return all;
}

const CMenuDefinition* CCommandRegistry::Menu(const QString& path) const {
  const auto it = m_menus.find(path);
  return it == m_menus.end() ? nullptr : &it->second;
}

std::vector<CPlacedEntry> CCommandRegistry::Entries(const QString& where) const {
  std::vector<CPlacedEntry> entries;
  for (const auto& [id, definition] : m_definitions)
    for (const CCommandPlace& place : definition.places)
      if (where == QLatin1String(place.where)) entries.push_back({place.rank, id, nullptr});
  for (const auto& [path, menu] : m_menus) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString parent = slash < 0 ? QString() : path.left(slash);
    if (parent == where) entries.push_back({menu.rank, 0, &menu});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const CPlacedEntry& a, const CPlacedEntry& b) { return a.rank < b.rank; });
  return entries;
}

QString CCommandRegistry::IconName(int id) const {
  const CCommandDefinition* definition = Definition(id);
  if (definition && definition->icon && *definition->icon)
    return QString::fromUtf8(definition->icon);
  return QString();
}

namespace {

// An icon named "theme-name|:/drawing.svg", a resource or file path, or a
// theme name alone. A drawing of our own is shown whenever the command has
// one: the toolbars then look alike on every desktop, and searching the
// icon theme would cost the start more than the rest of the toolbar.
QIcon LoadIcon(const QString& name) {
  const qsizetype bar = name.indexOf(u'|');
  if (bar >= 0) return drawnicon::Load(name.mid(bar + 1));
  if (name.startsWith(u':') || name.startsWith(u'/')) return drawnicon::Load(name);
  return QIcon::fromTheme(name);
}

// An icon made when it is first drawn or measured, not when its action is
// made: most actions sit in menus that are opened late or never, and
// reading every picture (and searching the icon theme) for them would slow
// the start. Until then it answers nothing that would need it.
class CDeferredIconEngine : public QIconEngine {
 public:
  explicit CDeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QString iconName() override { return Icon().name(); }
  bool isNull() override { return Icon().isNull(); }
  QString key() const override { return QStringLiteral("CDeferredIconEngine"); }
  QIconEngine* clone() const override {
    auto* copy = new CDeferredIconEngine(m_make);
    copy->m_icon = m_icon;
    return copy;
  }

 private:
  const QIcon& Icon() {
    if (!m_icon) m_icon = m_make();
    return *m_icon;
  }

  std::function<QIcon()> m_make;
  std::optional<QIcon> m_icon;
};

QIcon MakeIcon(const QString& name) {
  if (name.isEmpty()) return QIcon();
  // A drawing reads its pictures when drawn; a theme icon is searched for
  // when first drawn or measured.
  if (name.contains(u'|') || name.startsWith(u':') || name.startsWith(u'/')) return LoadIcon(name);
  return DeferredIcon([name] { return LoadIcon(name); });
}

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> make) {
  return QIcon(new CDeferredIconEngine(std::move(make)));
}

QAction* CCommandRegistry::Action(int id) {
  const auto found = m_actions.find(id);
  if (found != m_actions.end()) return found->second;
  const CCommandDefinition* definition = Definition(id);
  if (!definition) return nullptr;

  if (!m_owner) {
    m_owner = new LanguageWatch(QCoreApplication::instance());
    // The application deletes the actions with itself; forget them then.
    QObject::connect(m_owner.data(), &QObject::destroyed, [this] { m_actions.clear(); });
  }
  auto* action = new QAction(m_owner.data());
  action->setProperty(kIdProperty, id);
  ApplyTexts(action, *definition);
  action->setCheckable(definition->checkable);
  action->setIcon(MakeIcon(IconName(id)));
  action->setEnabled(false);

  QObject::connect(action, &QAction::triggered, action, [this, id] {
    Execute(id);
    // A checkable action toggled itself; the update rule has the last word.
    if (QAction* a = Action(id)) Apply(a, QueryState(id));
  });
  m_actions.emplace(id, action);
  return action;
}

void CCommandRegistry::ApplyTexts(QAction* action, const CCommandDefinition& definition) {
  const int id = definition.id;
  action->setText(Translated(definition.text));

  QString statusTip = Translated(definition.statusTip);
  QString toolTip = Translated(definition.toolTip);
  // A language pack may give the command's prompt "status tip\ntool tip"
  // under its id. An id under which the program keeps a text of its own (a
  // name, a message) names that text, never the command's prompt.
  const QString prompt = CStringTable::Has(id) ? QString() : CStringTable::Load(id);
  if (!prompt.isEmpty()) {
    const qsizetype newline = prompt.indexOf(u'\n');
    statusTip = newline < 0 ? prompt : prompt.left(newline);
    if (newline >= 0) toolTip = prompt.mid(newline + 1);
  }
  if (toolTip.isEmpty()) toolTip = action->text().remove(u'&').remove(QStringLiteral("..."));
  action->setStatusTip(statusTip);
  action->setWhatsThis(statusTip);

  QList<QKeySequence> shortcuts;
  if (definition.standardKey != QKeySequence::UnknownKey && QGuiApplication::instance())
    shortcuts = QKeySequence::keyBindings(definition.standardKey);
  for (const QKeySequence& key : definition.shortcuts)
    if (!shortcuts.contains(key)) shortcuts << key;
  if (action->shortcuts() != shortcuts) action->setShortcuts(shortcuts);
  // Tool tips name the first shortcut, as desktop programs do.
  if (!shortcuts.isEmpty())
    toolTip = QStringLiteral("%1 (%2)").arg(toolTip,
                                            shortcuts.first().toString(QKeySequence::NativeText));
  action->setToolTip(toolTip);
}

void CCommandRegistry::Retranslate() {
  for (const auto& [id, action] : m_actions)
    if (const CCommandDefinition* definition = Definition(id)) ApplyTexts(action, *definition);
  // Texts an update rule gives (the recent files) come back with the states.
  UpdateAllActions();
}

void CCommandRegistry::SetRoute(Route route) { m_route = std::move(route); }

std::vector<CCommandTarget*> CCommandRegistry::CurrentRoute() const {
  std::vector<CCommandTarget*> unique;
  if (!m_route) return unique;
  for (CCommandTarget* target : m_route()) {
    if (!target) continue;
    if (std::find(unique.begin(), unique.end(), target) == unique.end()) unique.push_back(target);
  }
  return unique;
}

CCommandTarget* CCommandRegistry::FindHandler(int id) const {
  for (CCommandTarget* target : CurrentRoute())
    if (target->Handles(id)) return target;
  return nullptr;
}

bool CCommandRegistry::Execute(int id) {
  CCommandTarget* target = FindHandler(id);
  if (!target) return false;
  // Only an enabled command runs (a shortcut may fire before the menu's
  // update rules have run).
  if (!QueryState(id).enabled) return false;
  try {
    return target->Execute(id);
  } catch (const std::exception& e) {
    ReportUserMessage(QString::fromLocal8Bit(e.what()), IUserInterface::Stop);
  } catch (...) {
    ReportUserMessage(QCoreApplication::translate("Command", "The command could not be completed."),
                      IUserInterface::Stop);
  }
  return true;
}

CCommandState CCommandRegistry::QueryState(int id) const { return StateAlong(id, CurrentRoute()); }

CCommandState CCommandRegistry::StateAlong(int id, const std::vector<CCommandTarget*>& route) {
  // The first target that knows the command decides: by its update rule, or
  // enabled when it has only a handler. Nobody knows it: disabled.
  CCommandState state;
  for (CCommandTarget* target : route) {
    if (target->Update(id, state)) return state;
  }
  state.enabled = false;
  return state;
}

void CCommandRegistry::Apply(QAction* action, const CCommandState& state) {
  action->setEnabled(state.enabled);
  if (action->isCheckable()) action->setChecked(state.checked);
  if (!state.text.isEmpty()) action->setText(state.text);
  action->setVisible(state.visible);
}

template <typename Update>
void CCommandRegistry::Refresh(Update update) {
  // A refresh started from within another (a rule that updates a menu) is
  // one of its own; the outer one's number comes back after it.
  const unsigned outer = m_refreshPass;
  if (++m_refreshCount == 0) ++m_refreshCount;
  m_refreshPass = m_refreshCount;
  try {
    update(CurrentRoute());
  } catch (...) {
    m_refreshPass = outer;
    throw;
  }
  m_refreshPass = outer;
}

void CCommandRegistry::UpdateActions(const QList<QAction*>& actions) {
  Refresh([&](const std::vector<CCommandTarget*>& route) {
    for (QAction* action : actions) {
      const int id = CommandId(action);
      if (id != 0) Apply(action, StateAlong(id, route));
    }
  });
}

void CCommandRegistry::UpdateAllActions() {
  Refresh([&](const std::vector<CCommandTarget*>& route) {
    for (const auto& [id, action] : m_actions) Apply(action, StateAlong(id, route));
  });
}

int CCommandRegistry::CommandId(const QAction* action) {
  if (!action) return 0;
  const QVariant id = action->property(kIdProperty);
  return id.isValid() ? id.toInt() : 0;
}

void CCommandRegistry::ResetForTest() {
  m_route = Route();
  delete m_owner.data();
  m_actions.clear();
}
