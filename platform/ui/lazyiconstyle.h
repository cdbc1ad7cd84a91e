#pragma once
// The style of the program's windows: the desktop's style, except that the
// icons it keeps for its own buttons (a toolbar's extension arrow, a title
// bar's buttons, a tab's close cross) are read once for the whole program,
// and only when one is first shown. Qt's style reads every picture of such
// an icon whenever a widget asks for it, and each toolbar asks for two when
// it is made, though its extension arrow shows only on a narrow window.

#include <QHash>
#include <QProxyStyle>
#include <memory>

class CLazyIconStyle : public QProxyStyle {
  Q_OBJECT
 public:
  // `base` is the style wrapped; null takes the desktop's.
  explicit CLazyIconStyle(QStyle* base = nullptr);
  ~CLazyIconStyle() override;

  // Makes it the application's style, wrapping the style in use, unless it
  // already is.
  static void Install();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

  // One of the wrapped style's icons, read when first needed.
  struct Source;

 private:
  mutable QHash<int, std::shared_ptr<Source>> m_sources;
};
