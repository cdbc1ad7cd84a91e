#include "platform/ui/windowtitle.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace windowtitle {

namespace {

// The title of `window` as its title bar shows it: "[*]" is the modified mark.
QString ShownTitle(const QWidget& window) {
  QString title = window.windowTitle();
  title.remove(QStringLiteral("[*]"));
  return title.trimmed();
}

}  // namespace

int WidthFor(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  // The icon at the left and three buttons at the right, each about as wide
  // as the bar is high, and a margin at both ends.
  const int bar = metrics.height() + 8;
  return metrics.horizontalAdvance(title) + 4 * bar + 2 * metrics.averageCharWidth();
}

int SurelyEnoughFor(const QString& title) {
  const QFont font = QApplication::font();
  qreal em = font.pixelSize();
  if (em <= 0) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? std::max<qreal>(screen->logicalDotsPerInchY(), 96) : 96;
    em = std::max<qreal>(font.pointSizeF(), 1) * dpi / 72;
  }
  // As WidthFor, each character and the bar (at most two ems high) two ems.
  const qreal widest = 2 * std::ceil(em);
  const qreal bar = widest + 8;
  return static_cast<int>(title.size() * widest + 4 * bar + 2 * widest);
}

QStringList Problems(const QWidget& window) {
  QStringList problems;
  const QString title = ShownTitle(window);
  if (title.isEmpty()) return {QStringLiteral("no title")};
  static const QStringList placeholders = {QStringLiteral("Dialog"), QStringLiteral("Form"),
                                           QStringLiteral("MainWindow"), QStringLiteral("Widget")};
  if (placeholders.contains(title)) problems << QStringLiteral("a placeholder title");
  static const QRegularExpression mnemonic(QStringLiteral("&(&|\\w)"));
  if (title.contains(mnemonic)) problems << QStringLiteral("a mnemonic escape in the title");
  if (title.endsWith(u':')) problems << QStringLiteral("a field label as the title");
  if (window.width() < WidthFor(title))
    problems << QStringLiteral("the title is cut: %1 px wide, %2 px needed")
                    .arg(window.width())
                    .arg(WidthFor(title));
  return problems;
}

}  // namespace windowtitle

CWindowTitleFitter* CWindowTitleFitter::Install(QObject* parent) {
  // One is enough, however often the program starts in one process (tests).
  static QPointer<CWindowTitleFitter> installed;
  if (!installed) {
    installed = new CWindowTitleFitter(parent);
    qApp->installEventFilter(installed);
  }
  return installed;
}

void CWindowTitleFitter::Fit(QWidget& window) {
  const QString title = window.windowTitle().remove(QStringLiteral("[*]")).trimmed();
  if (title.isEmpty() || window.width() >= windowtitle::SurelyEnoughFor(title)) return;
  const int needed = windowtitle::WidthFor(title);
  if (window.width() >= needed) return;
  // A layout at its default constraint keeps a minimum set on the window.
  if (window.minimumWidth() < needed) window.setMinimumWidth(needed);
  window.resize(needed, window.height());
}

bool CWindowTitleFitter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    const Qt::WindowType type = widget->windowType();
    if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog) &&
        !(widget->windowFlags() & Qt::FramelessWindowHint))
      Fit(*widget);
  }
  return QObject::eventFilter(watched, event);
}
