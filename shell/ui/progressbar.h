#pragma once
// A progress bar in the message pane of the main window's status bar, after
// the message text, over a share of the rest of the pane. It lives as long as
// the long work that creates it and puts the idle text back when it goes.

#include <QPointer>
#include <QProgressBar>
#include <QRect>

#include "platform/ui/widgetuserinterface.h"
#include "shell/ui/statusprogresspane.h"

class QStatusBar;

class CProgressBar : public QObject {
  Q_OBJECT
 public:
  CProgressBar();
  CProgressBar(const QString& message, int widthPercent, int maximum, bool smooth = true);
  ~CProgressBar() override;

  // FALSE without a main window with a status bar. The control is always
  // smooth, whatever `smooth` asks.
  bool Create(const QString& message, int widthPercent, int maximum, bool smooth = true);
  bool SetRange(int lower, int upper, int step);
  int SetStep(int step);
  int StepIt();
  int SetPos(int position);
  int OffsetPos(int offset);
  void SetText(const QString& message);
  void SetSize(int widthPercent);
  void SetBarColour(const QColor& colour);
  void SetBkColour(const QColor& colour);

  QProgressBar* Control() const { return m_control.data(); }
  QRect LastRect() const { return m_lastRect; }

  // Where the control goes in a pane `pane` after a message `messageWidth`
  // pixels wide, with blanks `blankWidth` wide: from message + 4 blanks on,
  // `widthPercent` of the rest of the pane, a tenth of the height off at the
  // top and the bottom; zero width when the message fills the pane.
  static QRect Layout(const QRect& pane, int messageWidth, int blankWidth, int widthPercent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Relayout();
  void Show();
  void ShowValue(int value);
  QRect MessagePane() const;

  int m_widthPercent = 0;
  QString m_message;
  QRect m_lastRect;
  int m_step = 1;
  QPointer<QStatusBar> m_statusBar;
  // The status bar's pane and the control this bar took from it.
  QPointer<CStatusProgressPane> m_pane;
  QPointer<CStatusProgressControl> m_control;
};

// The program's user interface: progress shown by a CProgressBar.
class CStatusProgressUserInterface : public CWidgetUserInterface {
 public:
  using CWidgetUserInterface::CWidgetUserInterface;
  void BeginProgress(const QString& text, int maximum) override;
  void StepProgress(int steps = 1) override;
  void EndProgress() override;

 private:
  std::unique_ptr<CProgressBar> m_bar;
};
