/*
 * Test helpers that walk a shown window the way a keyboard user would and report what such a user
 * would meet: focus starting in the wrong field, a Tab order that differs from the layouts,
 * mnemonics or shortcuts that clash or cannot be typed, and, under the pseudo pack, texts that
 * skipped translation or are cut off. Each check returns readable fault lines and names widgets
 * through Describe, in English. CheckShown runs the checks in a fixed order: focus, the Tab walk,
 * mnemonics, then texts. The public entry points first show and activate the window;
 * ModalReadyForTheKeyboard schedules the check on a zero timer so that it runs inside the modal's
 * own event loop, then closes the modal.
 */
#include "keywalk.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <map>

#include "mnemonickeys.h"
#include "packtranslator.h"
#include "platform/ui/focusorder.h"
#include "platform/ui/propertysheet.h"
#include "pseudotranslator.h"

namespace keywalk {

namespace {

// The windows where an action added to `object` is live: a menu passes it on
// to whatever the menu hangs in; a menu hanging nowhere (a context menu) is
// live only while it is open and counts for nothing.
void WindowsOf(const QObject* object, QSet<const QWidget*>& windows, int depth = 0) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  // The depth limit bounds the recursion through menus that hang in other menus.
  if (!widget || depth > 10) return;
  if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
    for (const QObject* owner : menu->menuAction()->associatedObjects())
      WindowsOf(owner, windows, depth + 1);
    return;
  }
  windows.insert(widget->window());
}

// One claim on a key: the action or shortcut object that holds it, and the name used in the
// report. The owner lets a second claim by the same object be dropped.
struct Holder {
  const QObject* owner;
  QString name;
};

// Ampersands are stripped, so "&Open" reports as "Open"; an action with no text is named by its
// object name.
QString ActionName(const QAction* action) {
  QString text = action->text();
  text.remove(u'&');
  return QStringLiteral("action '%1'").arg(text.isEmpty() ? action->objectName() : text);
}

// The seen set stops a menu from being walked twice when submenus are shared; a null submenu ends
// the recursion at the first check.
void CollectMenu(QMenu* menu, QSet<QAction*>& actions, QSet<QMenu*>& seen) {
  if (!menu || seen.contains(menu)) return;
  seen.insert(menu);
  for (QAction* a : menu->actions()) {
    actions.insert(a);
    CollectMenu(a->menu(), actions, seen);
  }
}

QChar MnemonicOf(const QString& text) { return mnemonickeys::Of(text); }

// The file code of the pack the texts are in ("chi"); empty for English.
QString PackCode() {
  const CPackTranslator* pack = CPackTranslator::Installed();
  if (!pack) return QString();
  QString code = pack->Code();
  // A code such as "lang_xx" becomes "xx", the form the keyboard check takes.
  if (code.startsWith(QStringLiteral("lang_"))) code.remove(0, 5);
  return code;
}

// A line when the mnemonic of `text` cannot be typed on the keyboard of
// the pack in use (a Han character, a letter that needs AltGr).
void CheckTypeable(const QString& text, const QString& name, QStringList& faults) {
  const QChar letter = MnemonicOf(text);
  if (letter.isNull() || mnemonickeys::Typeable(letter, PackCode())) return;
  faults << QStringLiteral("%1: the mnemonic '%2' cannot be typed").arg(name, QString(letter));
}

}  // namespace

// The name is chosen in order: the object name, then the button text, then the text of the label
// whose buddy is the widget, then the class name. The chosen text is mapped back to English, its
// mnemonic marks and any trailing colon are removed, and it is quoted, so a buddy label "&Width:"
// gives 'Width'.
QString Describe(const QWidget* widget) {
  if (!widget) return QStringLiteral("(none)");
  if (!widget->objectName().isEmpty()) return widget->objectName();
  QString text;
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
  // A field is known by the label that names it.
  if (text.isEmpty() && widget->window())
    for (const QLabel* label : widget->window()->findChildren<QLabel*>())
      if (label->buddy() == widget) text = label->text();
  // Named in English whatever pack is loaded.
  text = CPackTranslator::English(CPseudoTranslator::Unwrap(text));
  // Each '&' that is not followed by another '&' goes, so "A&&B" becomes "A&B" and a doubled
  // ampersand still shows as one.
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  if (text.endsWith(u':')) text.chop(1);
  if (!text.isEmpty()) return QStringLiteral("'%1'").arg(text);
  return QString::fromLatin1(widget->metaObject()->className());
}

QStringList Describe(const QList<QWidget*>& widgets) {
  QStringList names;
  for (const QWidget* w : widgets) names << Describe(w);
  return names;
}

namespace {

// Widgets that show data (a product, a file, a value), not texts of the
// program, by object name.
const QStringList& DataWidgets() {
  static const QStringList names = {
      QStringLiteral("templateName"),  // a template file's name
      QStringLiteral("systemName"),    // the operating system's name
      QStringLiteral("emailLink"),     // the publisher's addresses
      QStringLiteral("webLink"),
      QStringLiteral("gridFont"),    // the family of the results grid's font, from the profile
      QStringLiteral("legendFont"),  // the family of the legend's font, from the profile
  };
  return names;
}

// Words that a translated text takes in through a placeholder and that no
// pack translates: codes and symbols written the same in every language.
struct NotText {
  const char* word;
  const char* why;
};
const NotText kNotTexts[] = {
    {"EUR", "the currency code of the country data files, shown beside prices and rates"},
    {"mm", "the symbol of the drawing unit the user chose, beside lengths"},
};

// `text` without the words of kNotTexts that stand on their own.
QString WithoutNotTexts(QString text) {
  // The word boundaries make only whole words go, so "EUR" is removed but "EURO" is not.
  for (const NotText& n : kNotTexts)
    text.remove(QRegularExpression(
        QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(QLatin1String(n.word)))));
  return text;
}

// Rich text is turned into plain text first, so that its tags are not judged as untranslated
// words.
QString PlainText(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  QTextDocument doc;
  doc.setHtml(text);
  return doc.toPlainText();
}

}  // namespace

// Walks the root and every widget under it, skipping hidden widgets and the data widgets. It
// checks the window titles, tips, and the texts of buttons, labels, groups, tabs and column
// headers, and it reports each text that is not fully wrapped by the pseudo pack as "what of
// widget: 'text'".
QStringList UntranslatedTexts(QWidget* root) {
  QStringList faults;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    // The root is checked even when it is hidden; every other widget must be visible within the
    // root's window.
    if (!w->isVisibleTo(root->window()) && w != root) continue;
    if (DataWidgets().contains(w->objectName())) continue;
    const auto check = [&](const char* what, const QString& shown) {
      const QString text = PlainText(shown);
      // Every word: a label put together from a translated unit and an
      // English word is wrapped in part only.
      if (CPseudoTranslator::AllWrapped(WithoutNotTexts(text))) return;
      faults << QStringLiteral("%1 of %2: '%3'").arg(QLatin1String(what), Describe(w), text);
    };
    if (w->isWindow()) check("title", w->windowTitle());
    check("tool tip", w->toolTip());
    check("status tip", w->statusTip());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) check("text", button->text());
    if (auto* label = qobject_cast<QLabel*>(w)) check("text", label->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) check("title", group->title());
    if (auto* tabs = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < tabs->count(); ++i) check("tab", tabs->tabText(i));
    if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model())
      for (int i = 0; i < header->count(); ++i)
        check("column header", header->model()->headerData(i, header->orientation()).toString());
  }
  return faults;
}

QString TextRecorder::ChooseOpenFile(const QString& caption, const QString& folder,
                                     const QString& filter) {
  // A save choice answers through here too.
  if (!m_saving) fileDialogs.push_back({caption, filter});
  return CRecordingUserInterface::ChooseOpenFile(caption, folder, filter);
}

QString TextRecorder::AskSaveFile(const QString& caption, const QString& suggested,
                                  const QString& filter, QString* chosenFilter) {
  fileDialogs.push_back({caption, filter});
  m_saving = true;
  const QString chosen =
      CRecordingUserInterface::AskSaveFile(caption, suggested, filter, chosenFilter);
  // The flag is cleared after the base call returns, so later open dialogs are recorded again.
  m_saving = false;
  return chosen;
}

// Applies the same wrapping check to the messages and file dialogs the recorder saw, including
// each dialog's file type filter; these texts are not converted from rich text.
QStringList UntranslatedTexts(const TextRecorder& ui) {
  QStringList faults;
  const auto check = [&](const QString& what, const QString& shown) {
    if (!CPseudoTranslator::AllWrapped(WithoutNotTexts(shown)))
      faults << QStringLiteral("%1: '%2'").arg(what, shown);
  };
  for (const CRecordingUserInterface::Message& m : ui.messages) check("message", m.text);
  for (const TextRecorder::FileDialog& d : ui.fileDialogs) {
    check("file dialog title", d.caption);
    check("file types of '" + d.caption + "'", d.filter);
  }
  return faults;
}

// Reports every visible text whose measured width exceeds the room it has, allowing one pixel of
// rounding for labels and buttons.
QStringList CutTexts(QWidget* root) {
  QStringList faults;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    if (!w->isVisibleTo(root->window())) continue;
    const auto cut = [&](const QString& text) {
      faults << QStringLiteral("%1 cut: '%2'").arg(Describe(w), text);
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
      const QString text = label->text();
      // Only a single line of plain text can be compared against the width; wrapped, rich or
      // multi-line labels are skipped.
      if (label->wordWrap() || text.isEmpty() || Qt::mightBeRichText(text) || text.contains(u'\n'))
        continue;
      QString shown = text;
      shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
      if (label->fontMetrics().horizontalAdvance(shown) > label->contentsRect().width() + 1)
        cut(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      // A button is measured by its size hint, which takes in its frame and icon, not only its
      // text.
      if (!button->text().isEmpty() && button->sizeHint().width() > button->width() + 1)
        cut(button->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      if (group->fontMetrics().horizontalAdvance(group->title()) > group->width())
        cut(group->title());
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) {
        QString shown = tabs->tabText(i);
        shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        if (tabs->fontMetrics().horizontalAdvance(shown) > tabs->tabRect(i).width())
          cut(tabs->tabText(i));
      }
    }
  }
  return faults;
}

// Gathers every action it can reach (the extra ones, each widget's actions and their menus, the
// menus themselves and the actions owned under the root) and every QShortcut. It then files each
// key sequence under its context: null for application-wide keys, the window for window keys, and
// the widget otherwise.
QStringList ShortcutClashes(QWidget* root, const QList<QAction*>& extra) {
  QSet<QAction*> actions(extra.begin(), extra.end());
  QSet<QMenu*> menus;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    for (QAction* a : w->actions()) {
      actions.insert(a);
      CollectMenu(a->menu(), actions, menus);
    }
    if (auto* menu = qobject_cast<QMenu*>(w)) CollectMenu(menu, actions, menus);
  }
  for (QAction* a : root->findChildren<QAction*>()) actions.insert(a);

  // key text -> context -> holders
  std::map<QString, std::map<const void*, QList<Holder>>> held;
  const void* everywhere = nullptr;
  auto hold = [&](const QKeySequence& key, const void* context, const Holder& holder) {
    if (key.isEmpty()) return;
    // Keys are compared by their portable text, so equal sequences meet under one entry.
    QList<Holder>& list = held[key.toString(QKeySequence::PortableText)][context];
    // The same action reached twice in one context, as through a menu and a toolbar of one window,
    // counts once.
    for (const Holder& h : list)
      if (h.owner == holder.owner) return;
    list << holder;
  };
  for (QAction* a : actions) {
    const QList<QKeySequence> keys = a->shortcuts();
    if (keys.isEmpty()) continue;
    QSet<const void*> contexts;
    switch (a->shortcutContext()) {
      case Qt::ApplicationShortcut:
        contexts.insert(everywhere);
        break;
      case Qt::WindowShortcut: {
        QSet<const QWidget*> windows;
        for (const QObject* owner : a->associatedObjects()) WindowsOf(owner, windows);
        for (const QWidget* w : windows) contexts.insert(w);
        break;
      }
      // For widget-level contexts each widget the action is added to is its own context; menus are
      // left out.
      default:
        for (const QObject* owner : a->associatedObjects())
          if (qobject_cast<const QWidget*>(owner) && !qobject_cast<const QMenu*>(owner))
            contexts.insert(owner);
        break;
    }
    for (const QKeySequence& key : keys)
      for (const void* context : contexts) hold(key, context, {a, ActionName(a)});
  }
  // Shortcuts whose parent is not a widget have no context to file them under and are skipped.
  for (QShortcut* s : root->findChildren<QShortcut*>()) {
    auto* parent = qobject_cast<QWidget*>(s->parent());
    if (!parent) continue;
    const void* context = s->context() == Qt::ApplicationShortcut ? everywhere
                          : s->context() == Qt::WindowShortcut
                              ? static_cast<const void*>(parent->window())
                              : parent;
    for (const QKeySequence& key : s->keys())
      hold(key, context, {s, QStringLiteral("shortcut of %1").arg(Describe(parent))});
  }

  QStringList clashes;
  // A clash is two holders in one context. An application-wide holder joins every other context,
  // so Ctrl+S held application-wide and by an action of window W is reported under W's entry.
  for (const auto& [key, contexts] : held) {
    QList<Holder> global;
    if (auto it = contexts.find(everywhere); it != contexts.end()) global = it->second;
    for (const auto& [context, holders] : contexts) {
      QList<Holder> all = holders;
      if (context != everywhere)
        for (const Holder& g : global) all << g;
      if (all.size() < 2) continue;
      QStringList names;
      for (const Holder& h : all) names << h.name;
      clashes << QStringLiteral("%1: %2").arg(key, names.join(QStringLiteral(", ")));
    }
  }
  return clashes;
}

// Collects the mnemonic letter of each visible button, label, group, tab and menu bar entry in
// this window only, together with the object the letter acts on, and reports any letter used by
// two different targets. Untypeable letters, labels with a mnemonic but no buddy, and translated
// buttons that lost the mnemonic of their English are also reported.
QStringList MnemonicClashes(QWidget* window) {
  struct Use {
    const QObject* target;
    QString name;
  };
  std::map<QChar, QList<Use>> uses;
  QStringList problems;
  auto use = [&](const QString& text, const QObject* target, const QString& name) {
    const QChar letter = MnemonicOf(text);
    if (letter.isNull()) return;
    CheckTypeable(text, name, problems);
    QList<Use>& list = uses[letter];
    // A second use of a letter with the same target counts once.
    for (const Use& u : list)
      if (u.target == target) return;
    list << Use{target, name};
  };
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisibleTo(window)) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      use(button->text(), button, QStringLiteral("button '%1'").arg(button->text()));
      // A translation that dropped the mnemonic of its English.
      if (MnemonicOf(button->text()).isNull() &&
          !MnemonicOf(CPackTranslator::English(CPseudoTranslator::Unwrap(button->text()))).isNull())
        problems << QStringLiteral("button '%1' has no mnemonic").arg(button->text());
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      const QString text = label->text();
      const bool rich = label->textFormat() == Qt::RichText ||
                        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
      // Rich labels, and labels without a mnemonic, play no part.
      if (rich || MnemonicOf(text).isNull()) continue;
      if (!label->buddy())
        problems << QStringLiteral("label '%1' has a mnemonic but no buddy").arg(text);
      else
        use(text, label->buddy(), QStringLiteral("label '%1'").arg(text));
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      use(group->title(), group, QStringLiteral("group '%1'").arg(group->title()));
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i)
        use(tabs->tabText(i), tabs, QStringLiteral("tab '%1'").arg(tabs->tabText(i)));
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
      for (QAction* a : bar->actions())
        use(a->text(), a, QStringLiteral("menu '%1'").arg(a->text()));
    }
  }
  for (const auto& [letter, list] : uses) {
    if (list.size() < 2) continue;
    QStringList names;
    for (const Use& u : list) names << u.name;
    problems << QStringLiteral("Alt+%1: %2").arg(letter).arg(names.join(QStringLiteral(", ")));
  }
  return problems;
}

// Each visible entry with text must have a mnemonic that can be typed, and no two entries of the
// menu may share a letter; separators and hidden entries are skipped.
QStringList MenuMnemonicFaults(QMenu* menu) {
  std::map<QChar, QStringList> uses;
  QStringList clashes;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator() || !a->isVisible() || a->text().isEmpty()) continue;
    const QChar letter = MnemonicOf(a->text());
    if (letter.isNull()) {
      clashes << QStringLiteral("no mnemonic: '%1'").arg(a->text());
      continue;
    }
    uses[letter] << QStringLiteral("'%1'").arg(a->text());
    CheckTypeable(a->text(), QStringLiteral("'%1'").arg(a->text()), clashes);
  }
  for (const auto& [letter, names] : uses)
    if (names.size() > 1)
      clashes << QStringLiteral("%1: %2").arg(letter).arg(names.join(QStringLiteral(", ")));
  return clashes;
}

namespace {

// The widget Tab stops at for a focus widget: the line of a spin box or a
// combo box stands for the box (a container handing its focus on does not).
QWidget* Stop(QWidget* w) {
  // The walk climbs only while the parent takes its focus from this widget and has no layout of
  // its own.
  while (w && w->parentWidget() && w->parentWidget()->focusProxy() == w &&
         !w->parentWidget()->layout())
    w = w->parentWidget();
  return w;
}

}  // namespace

// Sends Tab key presses to the window and records each widget where the focus stops. The walk ends
// when the focus returns to the first widget, is lost, or repeats a widget, which is then added
// once more to show the loop, or after 200 steps.
QList<QWidget*> TabChain(QWidget* window) {
  const auto stop = Stop;
  QList<QWidget*> chain;
  QWidget* first = stop(window->focusWidget());
  if (!first) return chain;
  chain << first;
  for (int step = 0; step < 200; ++step) {
    // Tab as the window handles it when the focus widget lets it pass.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &tab);
    QWidget* now = stop(window->focusWidget());
    if (!now || now == first) break;
    if (chain.contains(now)) {
      chain << now;  // a loop that misses the first widget
      break;
    }
    chain << now;
  }
  return chain;
}

namespace {

// What the window is expected to go through: the widgets of the layouts
// that Tab stops at now, starting with `first`.
QList<QWidget*> ExpectedChain(QWidget* window, QWidget* first) {
  QList<QWidget*> order;
  for (QWidget* w : focusorder::LayoutOrder(window))
    if (w->isVisibleTo(window) && w->isEnabled()) order << w;
  const qsizetype at = order.indexOf(first);
  if (at > 0) order = order.mid(at) + order.mid(0, at);
  return order;
}

::testing::AssertionResult CheckShown(QWidget* window, const QString& firstField,
                                      const QString& where, QWidget* scope) {
  // Checks a shown window or page: the focus must start in the named field, matched by object name
  // or by Describe, or else in the first field of the scope's layouts. Tab must then follow the
  // layouts, and the mnemonics must not clash. Each failure returns at once with `where` in its
  // message.
  QWidget* focus = Stop(window->focusWidget());
  // No name given: the first field of the layouts.
  const bool named = !firstField.isEmpty();
  if (!focus || (named && focus->objectName() != firstField && Describe(focus) != firstField) ||
      (!named && focus != Stop(focusorder::FirstField(scope))))
    return ::testing::AssertionFailure()
           << where.toStdString() << ": the focus is in " << Describe(focus).toStdString()
           << ", not in "
           << (named ? firstField : Describe(Stop(focusorder::FirstField(scope)))).toStdString();
  const QStringList chain = Describe(TabChain(window));
  const QStringList expected = Describe(ExpectedChain(window, focus));
  if (chain != expected)
    return ::testing::AssertionFailure()
           << where.toStdString() << ": Tab goes\n  " << chain.join(", ").toStdString()
           << "\nnot as the layouts\n  " << expected.join(", ").toStdString();
  // Tab went round: the focus is back in the first field.
  const QStringList clashes = MnemonicClashes(window);
  if (!clashes.isEmpty())
    return ::testing::AssertionFailure()
           << where.toStdString() << ": " << clashes.join("; ").toStdString();
  // Under the pseudo pack every text shown went through the packs and fits.
  if (CPseudoTranslator::Installed()) {
    QStringList faults = UntranslatedTexts(scope);
    if (scope != window && !CPseudoTranslator::IsWrapped(window->windowTitle()))
      faults << QStringLiteral("window title '%1'").arg(window->windowTitle());
    faults << CutTexts(scope);
    if (!faults.isEmpty())
      return ::testing::AssertionFailure()
             << where.toStdString() << ":\n  " << faults.join("\n  ").toStdString();
  }
  return ::testing::AssertionSuccess();
}

// Returns false when the window does not become active within QTest's wait, since keyboard checks
// need the active window.
bool ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  return QTest::qWaitForWindowActive(window);
}

}  // namespace

::testing::AssertionResult OpensReadyForTheKeyboard(QWidget* window, const QString& firstField) {
  if (!ShowActive(window)) return ::testing::AssertionFailure() << "the window is not active";
  return CheckShown(window, firstField, window->windowTitle(), window);
}

::testing::AssertionResult PagesReadyForTheKeyboard(CPropertySheet* sheet,
                                                    const QStringList& firstFields) {
  // One first-field name is needed for each page. The pages are made active in turn and checked
  // with the sheet as the window and the page as the scope, and the first failure is returned.
  if (!ShowActive(sheet)) return ::testing::AssertionFailure() << "the sheet is not active";
  if (firstFields.size() != sheet->GetPageCount())
    return ::testing::AssertionFailure()
           << sheet->GetPageCount() << " pages, " << firstFields.size() << " first fields named";
  for (int i = 0; i < sheet->GetPageCount(); ++i) {
    if (!sheet->SetActivePage(i))
      return ::testing::AssertionFailure() << "page " << i << " refused to become active";
    const QString where =
        sheet->windowTitle() + QStringLiteral(" > ") + sheet->GetPage(i)->Caption();
    if (auto result = CheckShown(sheet, firstFields[i], where, sheet->GetPage(i)); !result)
      return result;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ModalReadyForTheKeyboard(const std::function<void()>& open,
                                                    const QStringList& firstFields) {
  ::testing::AssertionResult result = ::testing::AssertionFailure() << "no window opened";
  // The timer is tied to the local guard, so if open() never runs an event loop the callback is
  // dropped and the result stays "no window opened".
  QObject guard;
  // A zero timer fires once the modal's event loop is running, while the dialog is up and active.
  QTimer::singleShot(0, &guard, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (auto* sheet = qobject_cast<CPropertySheet*>(modal))
      result = PagesReadyForTheKeyboard(sheet, firstFields);
    else
      result = OpensReadyForTheKeyboard(modal, firstFields.value(0));
    // Rejecting or closing the modal ends its loop, so open() can return.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  });
  open();
  return result;
}

}  // namespace keywalk
