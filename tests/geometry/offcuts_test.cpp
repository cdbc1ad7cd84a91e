/*
 * Checks TakeLengthFromOffcutsTo, which cuts a length from the first long enough offcut of a
 * source list and puts any rest at the head of a target list, on plain COffcutList lists and on
 * CBoundedOffcuts. Lengths that are not positive, NaN included, take nothing. A random run drives
 * both kinds of list with the same adds, cuts and merges and requires the same answers and
 * contents. WholeStockLengths is held to the count and rest that fmod gives.
 */
#include "geometry/offcuts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

// AddTail keeps the given order, so Fill with 800 and 1500 leaves 800 at the head.
void Fill(COffcutList* list, std::initializer_list<double> values) {
  for (double v : values) list->AddTail(std::make_unique<double>(v));
}

std::vector<double> Values(const COffcutList& list) {
  std::vector<double> values;
  for (const auto& v : list) values.push_back(*v);
  return values;
}

TEST(OffcutsTest, ALengthThatIsNotPositiveTakesNothing) {
  COffcutList offcuts;
  Fill(&offcuts, {800, 1500});
  // NaN fails the positivity check just as 0 and -5 do, so the target stays empty and the source
  // keeps both offcuts.
  for (double length : {0.0, -5.0, std::nan("")}) {
    COffcutList target;
    EXPECT_FALSE(TakeLengthFromOffcutsTo(offcuts, target, length)) << length;
    EXPECT_TRUE(target.IsEmpty());
  }
  EXPECT_EQ(Values(offcuts), (std::vector<double>{800, 1500}));
}

TEST(OffcutsTest, TheRestCanGoToAnotherList) {
  COffcutList source;
  COffcutList target;
  Fill(&source, {800, 1500});
  Fill(&target, {100});
  // 800 is too short, so 1500 is cut: it leaves the source and its rest of 500 goes in front of
  // the 100 already in the target.
  EXPECT_TRUE(TakeLengthFromOffcutsTo(source, target, 1000));
  EXPECT_EQ(Values(source), (std::vector<double>{800}));
  EXPECT_EQ(Values(target), (std::vector<double>{500, 100}));
  // Only 800 is left, shorter than 900, so nothing moves.
  EXPECT_FALSE(TakeLengthFromOffcutsTo(source, target, 900));
  EXPECT_EQ(Values(target), (std::vector<double>{500, 100}));
}

// Bounded lists skip the walk through offcuts too short for a cut: every
// cut must still take the offcut the plain list would, in the same order.
TEST(OffcutsTest, BoundedListsCutWhatPlainListsCut) {
  // A fixed seed makes a failing step repeat on every run.
  std::mt19937 random(11);
  std::uniform_real_distribution<double> length(-50.0, 3700.0);
  COffcutList plain, plainRests;
  CBoundedOffcuts bounded, boundedRests;
  for (int step = 0; step < 4000; ++step) {
    // Of ten values, three add a rest, six cut and one moves the rests back into the lists.
    const int what = static_cast<int>(random() % 10);
    if (what < 3) {
      // A new rest, now and then a NaN, which fits nothing.
      const double v = step % 97 == 0 ? std::nan("") : length(random);
      plain.AddHead(std::make_unique<double>(v));
      bounded.AddHead(v);
    } else if (what < 9) {
      // Mostly long cuts, which most offcuts cannot give.
      const double v = what == 3 ? length(random) : 2000.0 + length(random) / 2;
      ASSERT_EQ(TakeLengthFromOffcutsTo(plain, plainRests, v),
                TakeLengthFromOffcutsTo(bounded, boundedRests, v))
          << "step " << step << " length " << v;
    } else {
      // splice moves every rest to the end of plain, and AppendAll must leave bounded in the same
      // order.
      plain.Items().splice(plain.Items().end(), plainRests.Items());
      bounded.AppendAll(boundedRests);
    }
    // bounded.list is the list inside the bounded one; counts are compared at each step, values at
    // the end with NaN taken as equal to NaN.
    ASSERT_EQ(plain.GetCount(), bounded.list.GetCount()) << "step " << step;
  }
  const auto same = [](const COffcutList& a, const COffcutList& b) {
    std::vector<double> x = Values(a), y = Values(b);
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](double p, double q) {
      return p == q || (std::isnan(p) && std::isnan(q));
    });
  };
  EXPECT_TRUE(same(plain, bounded.list));
  EXPECT_TRUE(same(plainRests, boundedRests.list));
}

TEST(OffcutsTest, BoundedListsRefuseWhatPlainListsRefuse) {
  CBoundedOffcuts source, target;
  EXPECT_FALSE(TakeLengthFromOffcutsTo(source, target, 10.0));  // empty
  source.AddHead(800);
  source.AddHead(1500);
  // 1500.5 is longer than either offcut of 1500 and 800.
  for (double length : {0.0, -5.0, std::nan(""), 1500.5})
    EXPECT_FALSE(TakeLengthFromOffcutsTo(source, target, length)) << length;
  // The exact fit removes 1500 and leaves no rest; then 700 from 800 sends 100 to the target and
  // empties the source.
  EXPECT_TRUE(TakeLengthFromOffcutsTo(source, target, 1500.0));  // an exact fit
  EXPECT_TRUE(TakeLengthFromOffcutsTo(source, target, 700.0));
  EXPECT_EQ(Values(source.list), std::vector<double>{});
  EXPECT_EQ(Values(target.list), (std::vector<double>{100}));
}

// The usual piece, one stock length and less than two, is cut without a
// division: the rest and the count must be what the division gives.
TEST(OffcutsTest, WholeStockLengthsAsTheDivisionGivesThem) {
  std::mt19937 random(5);
  // The stocks include a fraction of a unit, lengths that are not whole, and 1e300, near the top
  // of the double range.
  for (double stock : {3600.0, 1200.0, 609.6, 3657.6, 0.3, 1e300}) {
    // Edge lengths: exactly one and two stocks, a step below and above them, and three stocks plus
    // one.
    std::vector<double> lengths = {
        stock,     std::nextafter(stock, 0.0),     std::nextafter(stock, 1e308),
        2 * stock, std::nextafter(2 * stock, 0.0), 3 * stock + 1};
    std::uniform_real_distribution<double> within(stock, 2 * stock);
    for (int i = 0; i < 200; ++i) lengths.push_back(within(random));
    for (double length : lengths) {
      // Starting at -1 shows that the rest is written in every case.
      double rest = -1.0;
      const int64_t whole = WholeStockLengths(length, stock, &rest);
      // A step below one stock gives no whole length and the length itself as rest.
      if (length < stock) {
        EXPECT_EQ(whole, 0);
        EXPECT_EQ(rest, length);
        continue;
      }
      // fmod is exact; the count is then (length - rest) / stock rounded, so 5000 of 3600 gives a
      // rest of 1400 and one whole length.
      const double expected = std::fmod(length, stock);
      EXPECT_EQ(rest, expected) << length << " of " << stock;
      EXPECT_EQ(whole, static_cast<int64_t>(std::round((length - expected) / stock)))
          << length << " of " << stock;
    }
  }
}

}  // namespace
