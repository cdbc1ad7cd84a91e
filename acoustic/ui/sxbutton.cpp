/*
 * A push button that paints the style's bevel itself and then draws its own icon, caption and
 * focus rectangle on top. ComputeLayout is pure geometry, used both by paintEvent through
 * CurrentLayout and by tests. sizeHint adds the same margins around the content and lets the style
 * add the bevel. SetIcon loads numbered SVGs from the resources.
 */
#include "acoustic/ui/sxbutton.h"

#include <QFile>
#include <QIcon>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

constexpr Qt::Alignment kTextFlags = Qt::AlignLeft | Qt::AlignTop;

// For example, space 24 and size 16 give 4. The result is negative when size exceeds space.
int Centred(int space, int size) { return (space - size) / 2; }

}  // namespace

CSXButton::CSXButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

bool CSXButton::SetIcon(int id, int width, int height) {
  const QString path = QStringLiteral(":/acoustic/icons/%1.svg").arg(id);
  // On failure, return happens before any change, so the old icon and m_iconId remain.
  if (width <= 0 || height <= 0 || !QFile::exists(path)) return false;
  setIcon(QIcon(path));
  setIconSize(QSize(width, height));
  m_iconId = id;
  // The icon size feeds sizeHint, so the layout has to be told that the hint changed.
  updateGeometry();
  update();
  return true;
}

CSXButton::Layout CSXButton::ComputeLayout(const QRect& item, QSize image, QSize text,
                                           bool pushed) {
  Layout l;
  const bool hasImage = !image.isEmpty();
  const bool hasText = !text.isEmpty();
  const int w = item.width(), h = item.height();
  if (hasImage) {
    // For example, with an item of 100×24, an image of 16×16 and a caption of 40×14: the image
    // goes to (4,4), and the caption to x = 16+8+4 = 28, y = (24−14)/2−1 = 4.
    const int x = hasText ? kImageMargin : Centred(w, image.width());
    l.image = QRect(item.topLeft() + QPoint(x, Centred(h, image.height())), image);
  }
  if (hasText) {
    const int x = hasImage ? image.width() + kTextGap + kImageMargin : Centred(w, text.width());
    l.text = QRect(item.topLeft() + QPoint(x, Centred(h, text.height()) - 1), text);
  }
  if (pushed) {
    l.image.translate(1, 1);
    l.text.translate(1, 1);
  }
  // The inset is 3 pixels, but never more than a quarter of the shorter side. For 100×24 the
  // quarter is 6, so the inset is 3; for 10×8 the quarter is 2, so the inset is 2.
  const int quarter = std::min(w, h) / 4;
  const int inset = quarter < 3 ? quarter : 3;
  l.focus = item.adjusted(inset, inset, -inset, -inset);
  return l;
}

QSize CSXButton::CaptionSize() const {
  if (text().isEmpty()) return {};
  // TextShowMnemonic keeps the "&" out of the measured width, matching how drawItemText renders
  // the caption.
  return fontMetrics().size(Qt::TextShowMnemonic, text());
}

CSXButton::Layout CSXButton::CurrentLayout() const {
  const QSize image = icon().isNull() ? QSize() : iconSize();
  return ComputeLayout(rect(), image, CaptionSize(), isDown());
}

QSize CSXButton::sizeHint() const {
  const QSize image = icon().isNull() ? QSize() : iconSize();
  const QSize caption = CaptionSize();
  // For example, a 40×14 caption and a 16×16 icon give 8+40+16+8 = 72 by 16. That matches the
  // caption's right edge at 68 plus the 4-pixel margin. The style then adds the bevel.
  int width = 2 * kImageMargin + caption.width();
  if (!image.isEmpty()) width += image.width() + (caption.isEmpty() ? 0 : kTextGap);
  const int height = std::max(image.height(), caption.height());
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(width, height), this);
}

void CSXButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const bool enabled = isEnabled();
  // The face alone: this button draws its own image, caption and focus.
  option.text.clear();
  option.icon = QIcon();
  option.state &= ~QStyle::State_HasFocus;
  p.drawControl(QStyle::CE_PushButtonBevel, option);

  const Layout l = CurrentLayout();
  if (!l.image.isEmpty()) {
    const QPixmap pixmap =
        icon().pixmap(iconSize(), devicePixelRatio(), enabled ? QIcon::Normal : QIcon::Disabled);
    p.drawPixmap(l.image, pixmap);
  }
  if (!l.text.isEmpty())
    p.drawItemText(l.text, int(kTextFlags) | Qt::TextShowMnemonic, palette(), enabled, text(),
                   QPalette::ButtonText);
  if (enabled && hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = l.focus;
    // Shown whenever the button has the focus, not only after keyboard moves.
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.backgroundColor = palette().color(QPalette::Button);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}
