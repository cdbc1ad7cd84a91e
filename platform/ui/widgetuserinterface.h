#pragma once
// The program's user-interface seam: message boxes, questions and file
// choices as Qt dialogs over the active window, progress as text in the main
// window's status bar. The main window installs a subclass that draws the
// progress bar itself (override the progress functions); tests keep the
// recorder of platform/uiseam.h.

#include <QPointer>
#include <QStatusBar>
#include <utility>

#include "platform/progresspace.h"
#include "platform/uiseam.h"

class QStatusBar;
class QWidget;

class CWidgetUserInterface : public IUserInterface {
 public:
  // `clock` paces the painting during long work (the monotonic clock
  // unless given).
  explicit CWidgetUserInterface(CProgressPace::Clock clock = {}) : m_pace(std::move(clock)) {}

  Answer MessageBox(const QString& text, Buttons buttons = Ok, Icon icon = NoIcon,
                    const QString& caption = QString()) override;
  Answer MessageBoxWithDefault(const QString& text, Buttons buttons, Icon icon,
                               Answer defaultAnswer) override;

  // Without a status bar progress only keeps the windows painted.
  void BeginProgress(const QString& text, int maximum) override;
  void StepProgress(int steps = 1) override;
  void EndProgress() override;

  QString ChooseOpenFile(const QString& caption, const QString& folder,
                         const QString& filter) override;
  QString ChooseFolder(const QString& folder) override;

  // The status bar that shows progress and message texts.
  void SetStatusBar(QStatusBar* statusBar) { m_statusBar = statusBar; }
  QStatusBar* StatusBar() const { return m_statusBar; }

  // The window dialogs are shown over: the active window, else the main one.
  static QWidget* DialogParent();
  // The program's title for captions ("Ceiling Quantora").
  static QString ProgramTitle();
  // A filter in the string table's "Text|*.ext|Text|*.ext||" form becomes Qt's
  // "Text (*.ext);;Text (*.ext)"; a Qt filter is kept.
  static QString QtFilter(const QString& filter);

 protected:
  // The file dialog puts the chosen type's extension on a name typed without
  // one; whether to replace an existing file is asked by ChooseSaveFile.
  QString AskSaveFile(const QString& caption, const QString& suggested, const QString& filter,
                      QString* chosenFilter) override;
  // Paints the waiting windows now, without taking user input. Long work
  // does so when its pace says (at most every 50 ms, however often the work
  // reports progress), so that no window looks frozen.
  void PaintWaitingWindows();
  // The busy cursor of long work, over the program's windows. Nothing is
  // shown before a window is: a project opened as the program starts is
  // read before the main window shows.
  void BeginBusyCursor();
  void EndBusyCursor();

  // When to paint during long work.
  CProgressPace m_pace;

 private:
  Answer Ask(const QString& text, Buttons buttons, Icon icon, const QString& caption,
             Answer defaultAnswer);

  QPointer<QStatusBar> m_statusBar;
  // How many busy cursors this interface has set and not yet taken away.
  int m_busyCursors = 0;
};
