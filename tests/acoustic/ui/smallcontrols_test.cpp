// The icon button and the list with header tooltips: layout of the icon
// and caption, pushed, disabled and focused looks, and tips that follow
// their columns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "acoustic/ui/sxbutton.h"
#include "acoustic/ui/tooltiplistctrl.h"

namespace {

constexpr int kGreenIcon = 348;  // a green disc filling most of its 16 × 16
const QColor kGreen(0x2f, 0xb5, 0x40);

bool IsGreen(QRgb c) {
  const QColor q(c);
  return std::abs(q.red() - kGreen.red()) < 12 && std::abs(q.green() - kGreen.green()) < 12 &&
         std::abs(q.blue() - kGreen.blue()) < 12;
}

QImage Shot(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The first column (from the left) holding a green pixel on row `y`, -1 for none.
int FirstGreen(const QImage& img, int y) {
  for (int x = 0; x < img.width(); ++x)
    if (IsGreen(img.pixel(x, y))) return x;
  return -1;
}

TEST(SXButton, LayoutOfImageCaptionAndFocus) {
  const QRect item(0, 0, 100, 24);
  struct Case {
    const char* name;
    QRect item;
    QSize image, text;
    bool pushed;
    QRect wantImage, wantText, wantFocus;
  } cases[] = {
      {"icon and caption",
       item,
       {16, 16},
       {40, 14},
       false,
       {4, 4, 16, 16},
       {28, 4, 40, 14},
       {3, 3, 94, 18}},
      {"icon alone is centred", item, {16, 16}, {}, false, {42, 4, 16, 16}, {}, {3, 3, 94, 18}},
      {"caption alone is centred", item, {}, {40, 14}, false, {}, {30, 4, 40, 14}, {3, 3, 94, 18}},
      {"pushed moves both",
       item,
       {16, 16},
       {40, 14},
       true,
       {5, 5, 16, 16},
       {29, 5, 40, 14},
       {3, 3, 94, 18}},
      {"small button: a quarter inset",
       {0, 0, 30, 8},
       {6, 6},
       {},
       false,
       {12, 1, 6, 6},
       {},
       {2, 2, 26, 4}},
  };
  for (const auto& c : cases) {
    const CSXButton::Layout l = CSXButton::ComputeLayout(c.item, c.image, c.text, c.pushed);
    EXPECT_EQ(l.image, c.wantImage) << c.name;
    EXPECT_EQ(l.text, c.wantText) << c.name;
    EXPECT_EQ(l.focus, c.wantFocus) << c.name;
  }
}

TEST(SXButton, IconsByNumber) {
  CSXButton b(QStringLiteral("&Compute"));
  EXPECT_TRUE(b.SetIcon(kGreenIcon, 16, 16));
  EXPECT_FALSE(b.SetIcon(99999, 16, 16));
  EXPECT_FALSE(b.SetIcon(kGreenIcon, 0, 16));
  EXPECT_EQ(b.IconId(), kGreenIcon);
  EXPECT_EQ(b.iconSize(), QSize(16, 16));
  // Room for margin, icon, gap and caption.
  const int caption = b.fontMetrics().size(Qt::TextShowMnemonic, b.text()).width();
  EXPECT_GE(b.sizeHint().width(), 4 + 16 + 8 + caption + 4);
}

TEST(SXButton, PaintsIconCentredPushedAndDisabled) {
  QWidget window;
  CSXButton bare(QString(), &window);
  bare.SetIcon(kGreenIcon, 16, 16);
  bare.setGeometry(0, 0, 40, 30);
  CSXButton captioned(QStringLiteral("Compute"), &window);
  captioned.SetIcon(kGreenIcon, 16, 16);
  captioned.setGeometry(0, 40, 120, 30);
  window.resize(200, 100);

  // Without a caption the icon sits in the middle both ways: from x = 12.
  QImage img = Shot(bare);
  EXPECT_TRUE(IsGreen(img.pixel(20, 15)));
  const int disc = FirstGreen(img, 15) - 12;  // where the disc starts in the icon
  EXPECT_EQ(FirstGreen(img, 15), FirstGreen(img.mirrored(true, false), 15));
  EXPECT_EQ(FirstGreen(img.transformed(QTransform().rotate(90)), 20),
            FirstGreen(img.transformed(QTransform().rotate(-90)), 20));
  // With a caption it starts 4 pixels from the left.
  img = Shot(captioned);
  const int left = FirstGreen(img, 15);
  EXPECT_EQ(left, 4 + disc);
  EXPECT_FALSE(IsGreen(img.pixel(60, 15)));

  // Pushed: a pixel right and down.
  captioned.setDown(true);
  img = Shot(captioned);
  EXPECT_EQ(FirstGreen(img, 16), left + 1);
  captioned.setDown(false);

  // Disabled: the icon is greyed.
  captioned.setEnabled(false);
  img = Shot(captioned);
  EXPECT_EQ(FirstGreen(img, 15), -1);
}

TEST(SXButton, FocusRectangleOnlyWhenEnabled) {
  QWidget window;
  CSXButton b(QStringLiteral("Compute"), &window);
  b.SetIcon(kGreenIcon, 16, 16);
  b.setGeometry(0, 0, 120, 30);
  CSXButton other(QStringLiteral("Other"), &window);
  other.setGeometry(0, 40, 120, 30);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  other.setFocus();
  const QImage unfocused = Shot(b);
  b.setFocus();
  ASSERT_TRUE(b.hasFocus());
  EXPECT_NE(Shot(b), unfocused);

  b.setEnabled(false);
  const QImage disabled = Shot(b);
  other.setFocus();
  EXPECT_EQ(Shot(b), disabled);
}

TEST(ToolTipListCtrl, TipsFollowTheirColumns) {
  CToolTipListCtrl list;
  list.setColumnCount(3);
  list.setHeaderLabels({"A", "B", "C"});
  for (int c = 0; c < 3; ++c) list.setColumnWidth(c, 100);
  list.resize(400, 200);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  EXPECT_TRUE(list.SetColumnToolTip(1, QStringLiteral("second")));
  EXPECT_FALSE(list.SetColumnToolTip(3, QStringLiteral("none")));
  const int y = list.header()->height() / 2;

  EXPECT_EQ(list.ToolTipAt({150, y}), "second");
  EXPECT_EQ(list.ToolTipAt({50, y}), "");
  EXPECT_EQ(list.ToolTipRect(1).left(), 100);

  // Widened first column: the tip moves with its column.
  list.setColumnWidth(0, 200);
  EXPECT_EQ(list.ToolTipAt({150, y}), "");
  EXPECT_EQ(list.ToolTipAt({250, y}), "second");
  EXPECT_EQ(list.ToolTipRect(1), QRect(200, 0, 100, list.header()->height()));

  // Scrolled: the tip is still over its column.
  list.resize(250, 200);
  QApplication::processEvents();
  list.horizontalScrollBar()->setValue(60);
  QApplication::processEvents();
  EXPECT_EQ(list.ToolTipRect(1).left(), 200 - list.horizontalScrollBar()->value());
  EXPECT_EQ(list.ToolTipAt({list.ToolTipRect(1).left() + 5, y}), "second");

  // The tooltip event shows it.
  QWidget* viewport = list.header()->viewport();
  const QPoint at(list.ToolTipRect(1).center().x(), y);
  QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &help);
  EXPECT_EQ(QToolTip::text(), "second");
  QToolTip::hideText();
}

}  // namespace
