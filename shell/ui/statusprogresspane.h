#pragma once
// The status bar's progress controls and the pane they lie on.

#include <QFont>
#include <QProgressBar>
#include <QString>
#include <QWidget>
#include <vector>

class QStatusBar;

// The status bar's progress control. A step of long work only notes the
// position, which the control shows when it is next painted, and asks for
// one paint however many steps come before it: QProgressBar's own value
// checks its style, formats its text and marks the control for painting at
// every change, which cost a long layout more than its own steps. Its text
// is never shown, and is not made.
class CStatusProgressControl : public QProgressBar {
  Q_OBJECT
 public:
  using QProgressBar::QProgressBar;

  void SetPosition(int position);
  int Position() const { return m_position; }
  // Whether a bar shows its progress with this control. One that no bar
  // uses paints nothing.
  bool InUse() const { return m_inUse; }
  void SetInUse(bool inUse) { m_inUse = inUse; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void initStyleOption(QStyleOptionProgressBar* option) const override;

 private:
  int m_position = 0;
  bool m_paintAsked = false;
  bool m_inUse = false;
};

// A pane without a layout over the status bar, made once and kept, on which
// the progress controls lie: showing or hiding a child of the status bar
// itself lays out the status bar and the whole main window again, and every
// layout of a room shows and hides a bar of its own. The pane keeps its
// controls when their bars go, and the widths of the last message measured.
class CStatusProgressPane : public QWidget {
  Q_OBJECT
 public:
  // The pane of `statusBar`, made the first time it is asked for.
  static CStatusProgressPane* Of(QStatusBar* statusBar);

  // A control no bar uses, taken for a bar; made when there is none. Making
  // and polishing a control for each bar cost more than a room's layout.
  CStatusProgressControl* TakeControl();
  // The control goes back to the pane. It is hidden when the windows next
  // take their events, unless a bar has taken it by then: long work lays one
  // room out after another, each with a bar of its own, and showing and
  // hiding the control for each cost a visible status bar a tenth of the
  // work. Nothing is painted before then.
  void GiveBack(CStatusProgressControl* control);

  // The widths of `message` and of a blank in `font`: every layout's bar has
  // the same message, and measuring it shapes the text.
  struct MessageWidths {
    int message = 0;
    int blank = 0;
  };
  MessageWidths Measure(const QFont& font, const QString& message);

 private:
  explicit CStatusProgressPane(QStatusBar* statusBar);

  std::vector<CStatusProgressControl*> m_controls;
  QFont m_measuredFont;
  QString m_measuredMessage;
  bool m_measured = false;
  MessageWidths m_widths;
};
