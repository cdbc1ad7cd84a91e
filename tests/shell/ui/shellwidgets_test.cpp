#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "shell/ui/progressbar.h"
#include "shell/ui/usefulsplitterwnd.h"
#include "shell/ui/zoombox.h"

namespace {

TEST(ZoomBoxTest, EnterReportsTheTypedNumberAndTheBoxShowsWhatWasApplied) {
  CZoomBox box(2000);
  EXPECT_EQ(box.currentText(), "100%");
  EXPECT_EQ(box.count(), 8);
  QSignalSpy spy(&box, &CZoomBox::changed);
  box.lineEdit()->clear();
  // "50" stays "50": the list's "500%" is not completed into the box.
  QTest::keyClicks(box.lineEdit(), "50");
  EXPECT_EQ(box.currentText(), "50");
  EXPECT_TRUE(spy.isEmpty()) << "typing alone applies nothing";
  QTest::keyClick(&box, Qt::Key_Return);
  ASSERT_EQ(spy.size(), 1);
  EXPECT_EQ(spy[0][0].toInt(), 2000);
  EXPECT_EQ(box.Percent(), 50);
  box.SetPercent(50);
  EXPECT_EQ(box.currentText(), "50%");
  // A text that is no number gives way to the value applied.
  box.lineEdit()->clear();
  QTest::keyClicks(box.lineEdit(), "abc");
  EXPECT_EQ(box.Percent(), -1);
  box.ShowApplied();
  EXPECT_EQ(box.currentText(), "50%");
  // The text box is a fixed list; a size it lacks is shown all the same.
  CZoomBox text(2001);
  EXPECT_FALSE(text.isEditable());
  EXPECT_EQ(text.itemText(0), "200%");
  EXPECT_EQ(text.Percent(), 100);
  text.SetPercent(130);
  EXPECT_EQ(text.currentText(), "130%");
  // Shown, the box is as wide as its widest entry; an added wider one
  // widens it.
  text.show();
  const int shown = text.sizeHint().width();
  text.SetPercent(1000);
  EXPECT_EQ(text.currentText(), "1000%");
  EXPECT_GT(text.sizeHint().width(), shown);
  // The typed zoom is as long as the box takes.
  EXPECT_EQ(box.lineEdit()->maxLength(), 9);
}

TEST(SplitterTest, RestoresTheSavedProportion) {
  EXPECT_EQ(CUsefulSplitterWnd::RestoredHeight(250, 250, 300, 100), 375);
  EXPECT_EQ(CUsefulSplitterWnd::RestoredHeight(400, 100, 0, 100), -1);
  EXPECT_EQ(CUsefulSplitterWnd::RestoredHeight(400, 100, 100, 0), -1);
  EXPECT_EQ(CUsefulSplitterWnd::RestoredHeight(0, 0, 1, 3), 0);

  CUsefulSplitterWnd splitter;
  splitter.addWidget(new QWidget);
  splitter.addWidget(new QWidget);
  splitter.resize(300, 400 + splitter.handleWidth());
  splitter.show();
  splitter.setSizes({300, 100});
  splitter.SaveRowSizes();
  EXPECT_TRUE(splitter.IsSaved());
  EXPECT_EQ(splitter.SavedHeight(0), 300);
  splitter.setSizes({250, 250});
  splitter.RestoreRowSizes();
  EXPECT_EQ(splitter.RowHeight(0), 300);
  // Locked: the rows stay as they are.
  splitter.setSizes({200, 200});
  splitter.SetLocked(true);
  splitter.RestoreRowSizes();
  EXPECT_EQ(splitter.RowHeight(0), 200);
  splitter.SetLocked(false);
  // A collapsed row saves nothing new.
  splitter.setSizes({400, 0});
  splitter.SaveRowSizes();
  EXPECT_EQ(splitter.SavedHeight(1), 100);
  // Row heights set by the results pane: the other row takes the rest.
  EXPECT_EQ(splitter.SetRowHeight(1, 150), 0);
  EXPECT_EQ(splitter.RowHeight(0), 250);
  EXPECT_EQ(splitter.SetRowHeight(0, -5), 250);
  EXPECT_EQ(splitter.RowHeight(0), 0);
}

TEST(ProgressBarTest, LaysTheControlOutAfterTheMessage) {
  struct Case {
    QRect pane;
    int message;
    int blank;
    int percent;
    QRect expected;
  };
  const Case cases[] = {
      // Starts 4 blanks after the message; 30 % of the rest; a tenth off at
      // the top and the bottom.
      {QRect(0, 0, 1000, 20), 100, 5, 30, QRect(120, 2, 264, 16)},
      {QRect(10, 0, 500, 30), 0, 4, 100, QRect(26, 3, 484, 24)},
      // A message longer than the pane: no width left.
      {QRect(0, 0, 200, 20), 400, 5, 30, QRect(420, 2, 0, 16)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(CProgressBar::Layout(c.pane, c.message, c.blank, c.percent), c.expected);
  }
}

TEST(ProgressBarTest, WithoutAMainWindowNothingHappens) {
  CProgressBar bar;
  EXPECT_FALSE(bar.Create("Layout", 30, 100));
  EXPECT_EQ(bar.StepIt(), 0);
  EXPECT_EQ(bar.SetPos(5), 0);
  EXPECT_EQ(bar.Control(), nullptr);
}

}  // namespace

#include "shell/ui/wheelwnd.h"

namespace {

TEST(AutoScrollTest, StepsAndCursorsFollowTheDistanceFromTheMarker) {
  struct Case {
    QPoint delta;
    CWheelWnd::Direction direction;
    int step;
    CWheelWnd::CursorKind cursor;
  };
  const Case cases[] = {
      {{0, 40}, CWheelWnd::Down, 5, CWheelWnd::CursorDown},
      {{-30, 20}, CWheelWnd::Left, 3, CWheelWnd::CursorLeft},
      {{3, -4}, CWheelWnd::Up, 0, CWheelWnd::Neutral},  // within 4 pixels
      {{0, 0}, CWheelWnd::Up, 0, CWheelWnd::Neutral},
      {{6, 0}, CWheelWnd::Right, 0, CWheelWnd::CursorRight},  // 5 to 7: cursor, no scroll
      {{0, -7}, CWheelWnd::Up, 0, CWheelWnd::CursorUp},
      {{20, 20}, CWheelWnd::Down, 2, CWheelWnd::CursorDown},  // a tie goes vertical
      {{0, -8}, CWheelWnd::Up, 1, CWheelWnd::CursorUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta.x() * 1000 + c.delta.y());
    const CWheelWnd::Tick tick = CWheelWnd::TickFor(c.delta);
    EXPECT_EQ(tick.direction, c.direction);
    EXPECT_EQ(tick.step, c.step);
    EXPECT_EQ(tick.cursor, c.cursor);
  }
  // Scroll positions stay between 0 and the limit.
  EXPECT_EQ(CWheelWnd::Scrolled(10, 5, false, 100), 15);
  EXPECT_EQ(CWheelWnd::Scrolled(3, 5, true, 100), 0);
  EXPECT_EQ(CWheelWnd::Scrolled(98, 5, false, 100), 100);
  EXPECT_EQ(CWheelWnd::ImageOffset(true, true), 0);
  EXPECT_EQ(CWheelWnd::ImageOffset(false, true), 26);
  EXPECT_EQ(CWheelWnd::ImageOffset(true, false), 52);
  // A view that cannot scroll gets no marker.
  QAbstractScrollArea still;
  still.resize(200, 200);
  EXPECT_FALSE(CWheelWnd::StartAutoScroll(&still));
}

}  // namespace
