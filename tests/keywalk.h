#pragma once
// Walks over the keys of windows for the tests: shortcuts held twice in one
// context, mnemonics used twice in one window, and the tab chain as the user
// meets it.

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/uiseam.h"

class CPropertySheet;
class QAction;
class QMenu;
class QWidget;

namespace keywalk {

// Every shortcut of the actions and QShortcut objects under `root` (its
// widgets' actions, their menus' actions and `extra`), checked per context:
// an action reaches the windows of the widgets it is added to (through
// menus to the menu bar's window), or only its widget for the widget
// contexts. One line per key held by two of them where both are live.
QStringList ShortcutClashes(QWidget* root, const QList<QAction*>& extra = {});

// The mnemonics (Alt+letter) of the widgets shown in `window` now: buttons,
// labels with a buddy, group boxes, tab texts and the menu bar. One line per
// letter used twice, per label whose '&' leads nowhere (no buddy), and per
// mnemonic the keyboard of the pack in use cannot type (tests/mnemonickeys.h:
// a Han character, a letter that needs AltGr), and per button shown without
// the mnemonic its English has.
QStringList MnemonicClashes(QWidget* window);

// The mnemonics of the entries `menu` shows (its own, not its submenus'):
// one line per letter held by two entries, where the letter only moves the
// highlight instead of choosing, per mnemonic that cannot be typed, and one
// per entry the keyboard cannot choose for want of a mnemonic.
QStringList MenuMnemonicFaults(QMenu* menu);

// The widgets the focus goes through from the focus widget of `window`,
// pressing Tab until it comes back (each widget once; a widget that lets
// its focus proxy take the focus stands for it).
QList<QWidget*> TabChain(QWidget* window);

// A window as the user meets it when it opens: shown and active, the focus
// in the widget `firstField` (empty: the first field of the layouts; its object name, or as
// Describe names it:
// "'Width'" for the field of the label "&Width:"), Tab going through its widgets in the
// order of the layouts and back to the first, every mnemonic used once.
::testing::AssertionResult OpensReadyForTheKeyboard(QWidget* window, const QString& firstField);
// The same for each page of a property sheet, made active in turn: the focus
// in the page's first field, named in `firstFields` page by page.
::testing::AssertionResult PagesReadyForTheKeyboard(CPropertySheet* sheet,
                                                    const QStringList& firstFields);
// Runs `open`, which shows a modal window and waits for it (as a command
// does), checks the window once it is up as above (a property sheet page by
// page, with one first field per page), then cancels it.
::testing::AssertionResult ModalReadyForTheKeyboard(const std::function<void()>& open,
                                                    const QStringList& firstFields);

// Under the pseudo pack (tests/pseudotranslator.h): the texts shown in
// `root` with a word that did not go through the packs (window titles, buttons, labels,
// group boxes, tabs, column headers, tool and status tips), one line each;
// texts without words (numbers, symbols) and the data widgets listed in
// keywalk.cpp are not texts of the program.
QStringList UntranslatedTexts(QWidget* root);

// A recorder of the user-interface seam that keeps the title and the file
// types of every file choice too, in force for its lifetime in place of the
// one it found.
class TextRecorder : public CRecordingUserInterface {
 public:
  struct FileDialog {
    QString caption;
    QString filter;
  };
  std::vector<FileDialog> fileDialogs;

  TextRecorder() : m_previous(&UserInterface()) { SetUserInterface(this); }
  ~TextRecorder() override { SetUserInterface(m_previous); }
  TextRecorder(const TextRecorder&) = delete;
  TextRecorder& operator=(const TextRecorder&) = delete;

  QString ChooseOpenFile(const QString& caption, const QString& folder,
                         const QString& filter) override;

 protected:
  QString AskSaveFile(const QString& caption, const QString& suggested, const QString& filter,
                      QString* chosenFilter) override;

 private:
  IUserInterface* m_previous;
  bool m_saving = false;
};
// Under the pseudo pack: the messages and questions shown and the file
// choices asked through `ui` (their titles and file types) with words that
// did not go through the packs, one line each. The patterns of the file
// types ("*.txt") are no words.
QStringList UntranslatedTexts(const TextRecorder& ui);
// The labels, buttons, group boxes and tabs under `root` whose text is wider
// than the widget shows, one line each.
QStringList CutTexts(QWidget* root);

// A widget by its object name; without one, by its text or the text of the
// label that names it, quoted ("'Width'"); else by its class.
QString Describe(const QWidget* widget);
QStringList Describe(const QList<QWidget*>& widgets);

}  // namespace keywalk
