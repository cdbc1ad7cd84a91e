/*
 * Wraps the application style in a proxy whose standardIcon hands out icons backed by a shared
 * Source, one per standard pixmap and layout direction. A Source asks the wrapped style for the
 * real icon only on its first Icon call. Every CLazyStyleIconEngine made from it, clones included,
 * forwards painting, pixmaps, sizes and names to that one cached icon.
 */
#include "platform/ui/lazyiconstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

struct CLazyIconStyle::Source {
  // A QPointer becomes null when the wrapped style is deleted, so Icon then returns an empty icon
  // instead of calling a deleted style.
  QPointer<QStyle> style;
  StandardPixmap which;
  Qt::LayoutDirection direction;
  bool read = false;
  QIcon icon;

  const QIcon& Icon() {
    if (!read) {
      // The flag is set before the read, so a read that gives a null icon is not tried again: the
      // icon stays null.
      read = true;
      if (style) {
        QStyleOption option;
        option.direction = direction;
        icon = style->standardIcon(which, &option, nullptr);
      }
    }
    return icon;
  }
};

namespace {

// Hands every question on to the style's icon, which it reads on the first.
class CLazyStyleIconEngine : public QIconEngine {
 public:
  explicit CLazyStyleIconEngine(std::shared_ptr<CLazyIconStyle::Source> source)
      : m_source(std::move(source)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    m_source->Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return m_source->Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return m_source->Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return m_source->Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return m_source->Icon().availableSizes(mode, state);
  }
  QString iconName() override { return m_source->Icon().name(); }
  bool isNull() override { return m_source->Icon().isNull(); }
  QString key() const override { return QStringLiteral("CLazyStyleIconEngine"); }
  // A clone shares the same Source, so all copies of an icon read the style's icon at most once
  // between them.
  QIconEngine* clone() const override { return new CLazyStyleIconEngine(m_source); }

 private:
  std::shared_ptr<CLazyIconStyle::Source> m_source;
};

}  // namespace

CLazyIconStyle::CLazyIconStyle(QStyle* base) : QProxyStyle(base) {}

CLazyIconStyle::~CLazyIconStyle() = default;

void CLazyIconStyle::Install() {
  if (qobject_cast<CLazyIconStyle*>(QApplication::style())) return;
  // The style chosen on the command line or by the desktop, anew: the
  // application deletes the one it has when it takes another.
  QApplication::setStyle(new CLazyIconStyle(QStyleFactory::create(QApplication::style()->name())));
}

QIcon CLazyIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                   const QWidget* widget) const {
  const Qt::LayoutDirection direction =
      option ? option->direction
             : (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection());
  // Each standard pixmap has two keys, one per direction: pixmap 5 gives key 10 for left-to-right
  // and 11 for right-to-left.
  const int key = static_cast<int>(icon) * 2 + (direction == Qt::RightToLeft ? 1 : 0);
  std::shared_ptr<Source>& source = m_sources[key];
  if (!source) {
    source = std::make_shared<Source>();
    source->style = baseStyle();
    source->which = icon;
    // Any direction other than right-to-left, LayoutDirectionAuto included, is stored as
    // left-to-right, which matches the key.
    source->direction = direction == Qt::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
  }
  return QIcon(new CLazyStyleIconEngine(source));
}
