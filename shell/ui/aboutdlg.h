#pragma once
// Help > About: the program title with its years, the build id, the system's
// name, two links and the scrolling credits, over CAboutDlgModel.

#include <QDialog>
#include <QPixmap>

#include "shell/aboutdlgmodel.h"

class QBasicTimer;

// The black area in which the credits scroll up.
class CCreditsView : public QWidget {
  Q_OBJECT

 public:
  explicit CCreditsView(QWidget* parent = nullptr);
  ~CCreditsView() override;
  QSize sizeHint() const override { return QSize(320, 180); }
  const CAboutDlgModel& Model() const { return m_model; }
  // One step of the animation, as the timer does it.
  void Step();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  CAboutDlgModel m_model;
  QPixmap m_canvas;
  std::unique_ptr<QBasicTimer> m_timer;
  bool m_stopped = false;
};

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

// Shows the About box modally.
void ShowAboutBox(QWidget* parent);
