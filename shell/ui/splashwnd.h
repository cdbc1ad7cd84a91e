#pragma once
// The start-up picture over the main window: it closes after 2500 ms or at
// the first key or mouse press (which it swallows), then asks the active
// view to open the start-up menu (command 210).

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class CMainFrame;

class CSplashWnd : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kDurationMs = 2500;

  static void EnableSplashScreen(bool enable);
  static bool IsEnabled();
  // Shows the splash over `frame` when enabled and none is up.
  static void ShowSplashScreen(CMainFrame* frame);
  // The splash that is up, or null.
  static CSplashWnd* Current();
  void HideSplashScreen();

  // The picture: drawn here, as the program has no bitmap of its own.
  static QPixmap Picture();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit CSplashWnd(CMainFrame* frame);
  ~CSplashWnd() override;

  QPointer<CMainFrame> m_frame;
  QPixmap m_picture;
  bool m_closing = false;
};
