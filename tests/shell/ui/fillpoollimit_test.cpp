#include "shell/ui/fillpoollimit.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>
#include <QThreadPool>

// One fill thread from the start until the window's first frame is painted,
// the pool's own limit afterwards; also when there is no window, or the
// limit goes before the window painted.
TEST(FillPoolLimit, OneThreadUntilTheFirstFrame) {
  QThreadPool* pool = QThreadPool::globalInstance();
  const int own = pool->maxThreadCount();
  {
    CFillPoolLimit limit;
    EXPECT_EQ(pool->maxThreadCount(), 1);
    QMainWindow window;
    window.resize(200, 100);
    limit.LiftAfterFirstFrame(&window);
    QCoreApplication::processEvents();
    EXPECT_EQ(pool->maxThreadCount(), 1) << "nothing painted yet";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pool->maxThreadCount() == own; }));
  }
  EXPECT_EQ(pool->maxThreadCount(), own);
  {
    CFillPoolLimit limit;
    limit.LiftAfterFirstFrame(nullptr);
    EXPECT_EQ(pool->maxThreadCount(), own);
  }
  {
    CFillPoolLimit limit;
    QMainWindow never;
    limit.LiftAfterFirstFrame(&never);
  }
  EXPECT_EQ(pool->maxThreadCount(), own);
}
