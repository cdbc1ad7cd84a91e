// The offcuts of a trim: which offcut a piece is cut from, and the list left
// behind, as a walk from the head finds them.
#include "geometry/lengthoffcuts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <random>
#include <vector>

namespace {

// Head first.
CLengthOffcuts Made(const std::vector<double>& values) {
  CLengthOffcuts offcuts;
  for (auto it = values.rbegin(); it != values.rend(); ++it) offcuts.AddHead(*it);
  return offcuts;
}

TEST(LengthOffcuts, TakesFromTheFirstLongEnoughOffcutAndPutsTheRestFirst) {
  CLengthOffcuts offcuts = Made({800, 1500, 2000});
  EXPECT_TRUE(offcuts.TakeLength(1000));
  EXPECT_EQ(offcuts.Values(), (std::vector<double>{500, 800, 2000}));

  EXPECT_FALSE(offcuts.TakeLength(2500));
  EXPECT_EQ(offcuts.Values(), (std::vector<double>{500, 800, 2000}));

  // An exact fit leaves no rest behind.
  EXPECT_TRUE(offcuts.TakeLength(800));
  EXPECT_EQ(offcuts.Values(), (std::vector<double>{500, 2000}));
  EXPECT_EQ(offcuts.GetCount(), 2);
  EXPECT_EQ(offcuts.Sum(), 2500.0);
}

TEST(LengthOffcuts, ALengthThatIsNotPositiveTakesNothing) {
  CLengthOffcuts offcuts = Made({800, 1500});
  for (double length : {0.0, -5.0, std::nan("")})
    EXPECT_FALSE(offcuts.TakeLength(length)) << length;
  EXPECT_EQ(offcuts.Values(), (std::vector<double>{800, 1500}));
}

// The plain first fit: a walk from the head.
bool PlainTake(std::list<double>& list, double length) {
  if (!(length > 0.0)) return false;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it >= length) {
      const double rest = *it - length;
      list.erase(it);
      if (rest > 0.0) list.push_front(rest);
      return true;
    }
  }
  return false;
}

bool Same(const std::vector<double>& a, const std::list<double>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](double p, double q) { return p == q || (std::isnan(p) && std::isnan(q)); });
}

// Many takes and new offcuts, as the rooms of a space cut their trim in
// turn: every take cuts the offcut the walk cuts, and leaves the same list.
TEST(LengthOffcuts, CutWhatAWalkFromTheHeadCuts) {
  struct Mix {
    const char* what;
    int steps;
    double stock;
    int addsInTen;  // of ten steps, the ones that add an offcut
  };
  const Mix mixes[] = {
      {"mostly cuts", 3000, 3000.0, 2},
      {"mostly new offcuts", 3000, 3000.0, 7},
      {"short stock", 2000, 600.0, 4},
  };
  std::mt19937 random(7);
  for (const Mix& mix : mixes) {
    SCOPED_TRACE(mix.what);
    CLengthOffcuts offcuts;
    std::list<double> plain;
    std::uniform_real_distribution<double> piece(-10.0, mix.stock);
    for (int step = 0; step < mix.steps; ++step) {
      if (static_cast<int>(random() % 10) < mix.addsInTen) {
        // A new stock length's rest; now and then a NaN, which fits nothing,
        // or an offcut a take will fit exactly.
        const double v = step % 89 == 0 ? std::nan("") : mix.stock - std::fabs(piece(random));
        offcuts.AddHead(v);
        plain.push_front(v);
      } else {
        const double length = step % 13 == 0 && !plain.empty() ? plain.back() : piece(random);
        ASSERT_EQ(offcuts.TakeLength(length), PlainTake(plain, length))
            << "step " << step << " length " << length;
      }
      ASSERT_EQ(offcuts.GetCount(), static_cast<int>(plain.size())) << "step " << step;
      if (step % 50 == 0) {
        ASSERT_TRUE(Same(offcuts.Values(), plain)) << "step " << step;
      }
    }
    EXPECT_TRUE(Same(offcuts.Values(), plain));
    offcuts.RemoveAll();
    EXPECT_TRUE(offcuts.IsEmpty());
    EXPECT_FALSE(offcuts.TakeLength(1.0));
  }
}

}  // namespace
