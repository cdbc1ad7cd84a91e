/*
 * Checks that CLazyIconStyle hands out icons without asking its base style, and asks only when an
 * icon is first drawn or turned into a pixmap. A counting base style records each request and
 * paints red, or blue for a right-to-left option, so the tests can see which request reached it
 * and how often. Icons of the same kind and direction share one reading. An icon kept after its
 * style is destroyed yields no picture.
 */
#include "platform/ui/lazyiconstyle.h"

#include <gtest/gtest.h>

#include <QCommonStyle>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleOption>

namespace {

// A style that counts the icons it is asked for and tells the directions.
class CCountingStyle : public QCommonStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    ++asked;
    // The null icon for SP_CustomBase lets the second test see a missing icon come through as
    // null.
    if (icon == SP_CustomBase) return QIcon();
    QPixmap picture(16, 16);
    const bool rtl = option && option->direction == Qt::RightToLeft;
    picture.fill(rtl ? Qt::blue : Qt::red);
    (void)widget;
    return QIcon(picture);
  }
  // Mutable so the const standardIcon can count; the tests read it directly.
  mutable int asked = 0;
};

QColor CentreOf(const QIcon& icon) { return icon.pixmap(16, 16).toImage().pixelColor(8, 8); }

}  // namespace

TEST(LazyIconStyle, ReadsEachIconOnceAndOnlyWhenShown) {
  auto* base = new CCountingStyle;
  CLazyIconStyle style(base);
  const QIcon first = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  const QIcon second = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  EXPECT_EQ(base->asked, 0) << "made, not shown";

  EXPECT_EQ(CentreOf(first), QColor(Qt::red));
  EXPECT_EQ(CentreOf(second), QColor(Qt::red));
  EXPECT_EQ(base->asked, 1) << "one reading for every icon of a kind";

  // A right-to-left icon is another one; so is a painted one of another kind.
  QStyleOption rtl;
  rtl.direction = Qt::RightToLeft;
  EXPECT_EQ(CentreOf(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rtl)),
            QColor(Qt::blue));
  QPixmap canvas(16, 16);
  canvas.fill(Qt::white);
  {
    QPainter painter(&canvas);
    style.standardIcon(QStyle::SP_TitleBarCloseButton).paint(&painter, QRect(0, 0, 16, 16));
  }
  EXPECT_EQ(canvas.toImage().pixelColor(8, 8), QColor(Qt::red));
  // Three readings: the left-to-right extension button, its right-to-left form, and the close
  // button, which only painting brought about.
  EXPECT_EQ(base->asked, 3);
  EXPECT_EQ(first.actualSize(QSize(32, 32)), QSize(16, 16));
}

TEST(LazyIconStyle, AnIconTheStyleLacksIsNullAndOneOutlivingItsStyleIsEmpty) {
  QIcon kept;
  {
    CLazyIconStyle style(new CCountingStyle);
    EXPECT_TRUE(style.standardIcon(QStyle::SP_CustomBase).isNull());
    EXPECT_FALSE(style.standardIcon(QStyle::SP_DialogOkButton).isNull());
    kept = style.standardIcon(QStyle::SP_DialogCancelButton);
  }
  // The kept icon's style is gone by now, so asking it for a pixmap gives a null one.
  EXPECT_TRUE(kept.pixmap(16, 16).isNull());
}
