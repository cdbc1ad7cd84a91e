/*
 * Shows one frameless, stay-on-top start-up picture over the main frame; the picture is painted in
 * code once and then blitted on every paint. ShowSplashScreen makes the window only when splashes
 * are enabled and none is up, and it sets the frame's splash flag. The constructor centres the
 * window, arms a 2500 ms single-shot timer and installs an application-wide event filter. Either
 * the timer or the first key or mouse press reaches HideSplashScreen, which runs once: it removes
 * the filter, clears the frame's flag, queues the start-up menu command and closes the window,
 * which deletes itself.
 */
#include "shell/ui/splashwnd.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "platform/drawnicon.h"
#include "platform/stringtable.h"
#include "quantoraversion.h"
#include "shell/ui/mainframe.h"

namespace {
bool g_enabled = true;
// The QPointer becomes null when the splash is deleted on close, so a later ShowSplashScreen can
// make a new one.
QPointer<CSplashWnd> g_current;
}  // namespace

void CSplashWnd::EnableSplashScreen(bool enable) { g_enabled = enable; }
bool CSplashWnd::IsEnabled() { return g_enabled; }
CSplashWnd* CSplashWnd::Current() { return g_current.data(); }

void CSplashWnd::ShowSplashScreen(CMainFrame* frame) {
  // A second call while a splash is up does nothing.
  if (!g_enabled || g_current) return;
  auto* splash = new CSplashWnd(frame);
  g_current = splash;
  if (frame) frame->SetSplashVisible(true);
  splash->show();
  splash->raise();
  // repaint paints at once instead of queuing an update, so the picture shows even while the
  // caller keeps the event loop busy.
  splash->repaint();
}

QPixmap CSplashWnd::Picture() {
  const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
  // The pixmap is sized in device pixels but painted in logical ones; with a ratio of 2 it holds
  // 800 x 552 pixels for the 400 x 276 picture.
  QPixmap picture(QSize(400, 276) * dpr);
  picture.setDevicePixelRatio(dpr);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 276);
  sky.setColorAt(0, QColor(0x34, 0x65, 0xa4));
  sky.setColorAt(1, QColor(0x20, 0x4a, 0x87));
  p.fillRect(QRect(0, 0, 400, 276), sky);
  // A ceiling grid in perspective.
  p.setPen(QPen(QColor(255, 255, 255, 70), 1));
  // Thirteen lines fan out from points 18 apart at y 150 to points 70 apart at the bottom; the
  // outer ones, for example 200 + 6 * 70 = 620, run off the picture and are clipped.
  for (int i = -6; i <= 6; ++i) p.drawLine(QPointF(200 + i * 18, 150), QPointF(200 + i * 70, 276));
  for (int j = 0; j < 6; ++j) {
    // The gaps grow with j, as in perspective: y is 150, 158.2, 174.8, 199.8, 233.2 and 275 for j
    // = 0 to 5.
    const double y = 150 + j * j * 4.2 + j * 4;
    p.drawLine(QPointF(0, y), QPointF(400, y));
  }
  drawnicon::Load(QStringLiteral(":/icons/logo.svg")).paint(&p, QRect(24, 28, 56, 56));
  p.setPen(Qt::white);
  QFont title = QApplication::font();
  title.setPointSizeF(title.pointSizeF() * 2.0);
  title.setBold(true);
  p.setFont(title);
  p.drawText(QRect(96, 24, 290, 64), Qt::AlignLeft | Qt::AlignVCenter, CStringTable::Load(57344));
  QFont small = QApplication::font();
  p.setFont(small);
  p.drawText(QRect(24, 96, 352, 40), Qt::AlignLeft | Qt::TextWordWrap,
             QCoreApplication::translate("CSplashWnd", "Suspended ceiling planning"));
  p.drawText(QRect(24, 240, 352, 24), Qt::AlignRight,
             QStringLiteral("%1 %2").arg(QCoreApplication::translate("CSplashWnd", "Version"),
                                         QLatin1String(quantoraversion::kRelease)));
  return picture;
}

CSplashWnd::CSplashWnd(CMainFrame* frame)
    : QWidget(frame, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_frame(frame),
      m_picture(Picture()) {
  setObjectName(QStringLiteral("splash"));
  // Closing deletes the widget, which nulls g_current and runs the destructor.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(400, 276);
  // Centred over the main window when it is shown, else on the screen.
  QRect over;
  if (frame && frame->isVisible())
    over = frame->frameGeometry();
  else if (const QScreen* screen = QGuiApplication::primaryScreen())
    over = screen->availableGeometry();
  // (200, 138) is half the fixed size, so the splash's centre lands on the centre of the chosen
  // rectangle.
  move(over.center() - QPoint(200, 138));
  QTimer::singleShot(kDurationMs, this, &CSplashWnd::HideSplashScreen);
  // The filter is on the whole application, so a press anywhere ends the splash.
  qApp->installEventFilter(this);
}

CSplashWnd::~CSplashWnd() {
  // Removing a filter that HideSplashScreen already removed has no effect.
  if (qApp) qApp->removeEventFilter(this);
}

void CSplashWnd::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, m_picture);
}

bool CSplashWnd::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
      HideSplashScreen();
      // Returning true swallows the press, so it does not reach the window underneath.
      return true;
    default:
      return false;
  }
}

void CSplashWnd::HideSplashScreen() {
  // Both the timer and a press can arrive before the deferred delete, so the flag keeps the steps
  // below to one run.
  if (m_closing) return;
  m_closing = true;
  qApp->removeEventFilter(this);
  if (m_frame) m_frame->SetSplashVisible(false);
  // The active view opens the start-up menu when it wants one.
  QTimer::singleShot(0, qApp, [] { CCommandRegistry::Instance().Execute(CommandId::StartUpMenu); });
  close();
  // Repaints the frame now that its splash flag is off.
  if (m_frame) m_frame->update();
}
