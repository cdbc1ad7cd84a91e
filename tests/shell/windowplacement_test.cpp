/*
 * Checks how a window placement is read from and written back to a comma-separated text of ten
 * integers, and how a stored normal rectangle is moved or shrunk onto the screens present now.
 * Parse gives an empty result for any malformed text, and ClampToScreens takes the rectangle and
 * the list of screen rectangles.
 */
#include "shell/windowplacement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacementTest, ParsesExactlyTenNumbersAndFormatsThemBack) {
  // The last four numbers are two corners, not a size: 100,50 to 1300,850 gives a 1200 x 800
  // rectangle, and Format writes the same text back.
  const auto p = CWindowPlacement::Parse("0,3,-1,-1,-8,-8,100,50,1300,850");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->showCmd, 3u);
  EXPECT_EQ(p->maxPosition, QPoint(-8, -8));
  EXPECT_EQ(p->normal, QRect(100, 50, 1200, 800));
  EXPECT_EQ(p->Format(), "0,3,-1,-1,-8,-8,100,50,1300,850");
  // Spaces around the numbers are allowed.
  EXPECT_TRUE(CWindowPlacement::Parse(" 0, 1 ,-1,-1,-1,-1,0,0,640,480"));
  // Refused: nine or eleven numbers, a letter in place of a number or after it, an empty field, a
  // negative first number and an eleven-digit number.
  for (const char* bad : {"", "0,1,2,3,4,5,6,7,8", "0,1,2,3,4,5,6,7,8,9,10", "0,1,2,3,4,5,6,7,8,x",
                          "0,1,2,3,4,5,6,7,8,9x", "0,1,2,3,4,5,6,7,,9", "-1,1,2,3,4,5,6,7,8,9",
                          "0,1,2,3,4,5,6,7,8,99999999999"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(CWindowPlacement::Parse(bad));
  }
}

TEST(WindowPlacementTest, ClampsToTheAvailableScreens) {
  const QList<QRect> screens = {QRect(0, 0, 1600, 1000), QRect(1600, 0, 1280, 1024)};
  struct Case {
    QRect stored;
    QRect expected;
  };
  // A rectangle that shows only a corner on any screen, or is on no screen, is centred on the
  // first screen: (1600 - 800) / 2 = 400 and (1000 - 600) / 2 = 200. One larger than its screen is
  // cut to that screen's size and keeps its x.
  const Case cases[] = {
      {QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},    // on the first screen
      {QRect(1700, 50, 800, 600), QRect(1700, 50, 800, 600)},    // on the second
      {QRect(5000, 3000, 800, 600), QRect(400, 200, 800, 600)},  // on a screen that is gone
      {QRect(100, -300, 800, 600), QRect(100, 0, 800, 600)},     // title bar above the top
      {QRect(-100, 0, 3000, 2000), QRect(-100, 0, 1600, 1000)},  // larger than the screen
      {QRect(1590, 990, 800, 600), QRect(400, 200, 800, 600)},   // a corner shows only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.x());
    EXPECT_EQ(CWindowPlacement::ClampToScreens(c.stored, screens), c.expected);
  }
}

}  // namespace
