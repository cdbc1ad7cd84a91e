/*
 * Exercises the row picking and snapping helpers of the ceiling grid. CGridRows hit-tests main
 * lines against a point, toggles the picked row's recorded kind and checks a row against its
 * neighbours. CGridSnapping moves a point to a segment end or finds where a probe crosses a list
 * of pieces. Each test builds a fresh CGridSettings and fills its lists with gridtest::Add. It
 * then reads back the current segment, the highlight mode and the row-kind list that the helpers
 * write.
 */
#include "ceiling/gridrows.h"

#include <gtest/gtest.h>

#include "ceiling/gridsnapping.h"
#include "geometry/transfer.h"
#include "gridtestlists.h"

namespace {

using gridtest::Add;
using LineList = CGridSettings::LineList;

// Two vertical rows from y 1000 down to 0: row 0 at x 0 and row 1 at x 600, so a probe at y 500
// measures its distance along x alone.
void TwoRows(CGridSettings& s) {
  Add(s.GetMainLines(), 0, 1000, 0, 0, CCeils::KindMainRunner, 0);
  Add(s.GetMainLines(), 600, 1000, 600, 0, CCeils::KindUnclassified, 1);
}

// Distances are to row 1 at x 600: 590 is 10 away and hits, 620 is exactly 20 and misses, a
// tolerance of -20 is taken by size so 610 hits, and 619.5 at 19.5 still hits.
TEST(HitTestGridLines, PicksTheRowStrictlyWithinTheTolerance) {
  struct Case {
    double x;
    double tolerance;
    bool hit;
  } cases[] = {
      {590, 20, true},
      {620, 20, false},  // exactly at the tolerance
      {610, -20, true},  // the tolerance's size counts
      {619.5, 20, true},
  };
  for (const Case& c : cases) {
    // Built anew for each case so that a pick from one case cannot carry into the next.
    CGridSettings s;
    TwoRows(s);
    EXPECT_EQ(CGridRows::HitTestGridLines(s, CDPoint(c.x, 500), c.tolerance, 0), c.hit) << c.x;
    if (c.hit) {
      EXPECT_EQ(s.GetCurrentSegment().GetNumber(), 1);
      EXPECT_EQ(s.GetCurrentSegment().GetKind(), CCeils::KindUnclassified);
      EXPECT_EQ(s.GetHighlightMode(), 2);
    }
  }
}

// A miss keeps the last pick; the highlight goes unless asked to stay.
TEST(HitTestGridLines, MissKeepsThePickAndClearsTheHighlightUnlessKept) {
  for (uint8_t keep : {0, 1}) {
    CGridSettings s;
    TwoRows(s);
    // x 5 is 5 from row 0 and 595 from row 1, so row 0 becomes the pick; x 300 then lies 300 from
    // both rows and misses.
    ASSERT_TRUE(CGridRows::HitTestGridLines(s, CDPoint(5, 500), 10, 0));
    EXPECT_FALSE(CGridRows::HitTestGridLines(s, CDPoint(300, 500), 10, keep));
    EXPECT_EQ(s.GetHighlightMode(), keep ? 2 : 0);
    EXPECT_EQ(s.GetCurrentSegment().GetNumber(), 0);
    EXPECT_EQ(s.GetCurrentSegment().GetKind(), CCeils::KindMainRunner);
  }
}

// Switching records one entry per row; switching back flips it again.
TEST(ToggleMainRunnerRow, RecordsTheChoiceOnce) {
  struct Case {
    uint8_t pickedKind;
    int firstEntry, firstCurrent, secondEntry, secondCurrent;
  } cases[] = {
      {CCeils::KindUnclassified, 1, 1, 0, 2},
      {CCeils::KindMainRunner, 0, 2, 1, 1},
  };
  for (const Case& c : cases) {
    CGridSettings s;
    // Row 7's entry stays at the head, so the toggle must append an entry for row 3 rather than
    // reuse this one.
    Add(s.GetRowKinds(), 0, 0, 0, 0, 1, 7);  // another row's entry
    s.GetCurrentSegment().SetNumber(3);
    s.GetCurrentSegment().SetKind(c.pickedKind);
    CGridRows::ToggleMainRunnerRow(s);
    ASSERT_EQ(s.GetRowKinds().GetCount(), 2u);
    // The pointer is read again after the second toggle, so the test expects this entry to be
    // updated in place, not replaced.
    const CCeils* entry = s.GetRowKinds().GetTail();
    EXPECT_EQ(entry->GetNumber(), 3);
    EXPECT_EQ(entry->GetKind(), c.firstEntry);
    EXPECT_EQ(s.GetCurrentSegment().GetKind(), c.firstCurrent);
    CGridRows::ToggleMainRunnerRow(s);
    // Still two entries: toggling the same row again never appends a duplicate.
    EXPECT_EQ(s.GetRowKinds().GetCount(), 2u);
    EXPECT_EQ(entry->GetKind(), c.secondEntry);
    EXPECT_EQ(s.GetCurrentSegment().GetKind(), c.secondCurrent);
    EXPECT_EQ(s.GetRowKinds().GetHead()->GetKind(), 1);  // untouched
  }
}

TEST(CheckAdjacentRows, RunnerRowNeedsRunnerNeighbours) {
  struct Case {
    std::vector<int> kinds;  // of rows 0, 1, 2...
    int row;
    bool allowed;
  } cases[] = {
      {{1, 1, 1}, 1, true},     {{1, 1, 0}, 1, false}, {{0, 1, 1}, 1, false},
      {{1, 0, 1}, 0, false},    {{1, 0, 1}, 1, true},  // not a runner: nothing to check
      {{1, 1}, 0, true},                               // no row below the first
      {{1, 0, 0, 1}, 3, false},
  };
  for (const Case& c : cases) {
    CGridSettings s;
    // Row i sits at x i*600 with kind kinds[i] and number i, so list index, row number and
    // position agree.
    for (std::size_t i = 0; i < c.kinds.size(); ++i)
      Add(s.GetMainLines(), i * 600.0, 1000, i * 600.0, 0, static_cast<uint8_t>(c.kinds[i]),
          static_cast<uint16_t>(i));
    // For {1, 0, 0, 1} and row 3 the row has kind 1 but its neighbour row 2 has kind 0, so it is
    // refused; row 0 of {1, 1} has no row below and its only neighbour has kind 1.
    const CCeils* seg = s.GetMainLines().GetAt(c.row);
    EXPECT_EQ(CGridRows::CheckAdjacentRows(s, s.GetMainLines(), seg), c.allowed) << c.row;
    // Without a segment the current one is tested.
    s.GetCurrentSegment() = *seg;
    EXPECT_EQ(CGridRows::CheckAdjacentRows(s, s.GetMainLines()), c.allowed) << c.row;
  }
}

// ---- snapping ----------------------------------------------------------

// Candidates near (0, 0), 13 mm being the catch distance at zoom 500: a
// hanger mark wins over a channel end, a channel end over a main end, a
// main end over a cross end.
TEST(SnapToSegmentEnd, PrefersMarksThenChannelMainAndCrossEnds) {
  struct Case {
    bool mark, channel, main, cross;
    CFPoint expected;
  } cases[] = {
      {true, true, true, true, CFPoint(5, 5)},
      {false, true, true, true, CFPoint(-5, 5)},
      {false, false, true, true, CFPoint(5, -5)},
      {false, false, false, true, CFPoint(-5, -5)},
  };
  CTransfer transfer;
  transfer.SetZoom(500);
  for (const Case& c : cases) {
    CGridSettings s;
    if (c.mark)
      s.GetHangerMarks().AddHead(
          std::make_unique<CHangersGraphic>(CDPoint(5, 0), CDPoint(5, 100), CDPoint(5, 5)));
    if (c.channel) Add(s.GetChannelLines(), -5, 5, -5, 900, CCeils::KindChannel);
    // The main line's near end is its second point, so both ends of a segment are tried.
    if (c.main) Add(s.GetMainLines(), 900, -5, 5, -5, CCeils::KindMainRunner);
    if (c.cross) Add(s.GetCrossLines(), -5, -900, -5, -5, CCeils::KindLongCrossTee);
    // Every candidate lies about 7.07 from the origin, so priority alone decides; the mark snaps
    // to its third point (5, 5), not to its nearer end (5, 0).
    CFPoint point(0, 0);
    // Starting at (99, 99) shows that output is written, with the same value as the moved point,
    // only when a snap happens.
    CFPoint output(99, 99);
    EXPECT_TRUE(CGridSnapping::SnapToSegmentEnd(s, point, &output, transfer));
    EXPECT_EQ(point, c.expected);
    EXPECT_EQ(output, c.expected);
  }
}

TEST(SnapToSegmentEnd, NothingNearLeavesThePoint) {
  CTransfer transfer;
  transfer.SetZoom(500);
  CGridSettings s;
  Add(s.GetMainLines(), 13, 0, 500, 0, CCeils::KindMainRunner);  // 13 is not within 13
  CFPoint point(0, 0);
  CFPoint output(99, 99);
  // On false neither the point nor the output is touched.
  EXPECT_FALSE(CGridSnapping::SnapToSegmentEnd(s, point, &output, transfer));
  EXPECT_EQ(point, CFPoint(0, 0));
  EXPECT_EQ(output, CFPoint(99, 99));
}

// ---- nearest crossing ----------------------------------------------------

TEST(FindNearestCrossing, ReachesFiveMillimetresPastTheEnds) {
  struct Case {
    double probeX;
    double probeEndY;
    bool found;
  } cases[] = {
      {1004, -100, true},
      {1006, -100, false},
      {-4, -100, true},
      {500, 0, false},  // the probe ends on the piece
  };
  for (const Case& c : cases) {
    LineList list;
    Add(list, 0, 0, 1000, 0, CCeils::KindMainRunner);
    // Starts far away so that any crossing found replaces it.
    CFPoint nearest(1e6, 1e6);
    CFPoint s1, s2;
    // A vertical probe at probeX from y 100 down to probeEndY, against a piece on y 0 from x 0 to
    // 1000 that is reached as if it ran from -5 to 1005.
    CGridSnapping::FindNearestCrossing(CDPoint(c.probeX, 100), CDPoint(c.probeX, c.probeEndY), list,
                                       nearest, &s1, &s2);
    EXPECT_EQ(nearest == CFPoint(c.probeX, 0), c.found) << c.probeX;
    if (c.found) {
      // s1 and s2 return the piece's ends stretched 5 beyond each side.
      EXPECT_EQ(s1, CFPoint(-5, 0));
      EXPECT_EQ(s2, CFPoint(1005, 0));
    }
  }
}

TEST(FindNearestCrossing, KeepsTheCrossingNearestToTheProbeStart) {
  LineList list;
  Add(list, 0, -50, 1000, -50, CCeils::KindMainRunner);
  Add(list, 0, 50, 1000, 50, CCeils::KindMainRunner);
  Add(list, 0, 50, 1000, 50, CCeils::KindMainRunner);  // a tie keeps the earlier
  Add(list, 0, 0, 1000, 0, CCeils::KindMainRunner);
  CFPoint nearest(1e6, 1e6);
  CFPoint s1, s2;
  // From (500, 100) the crossings are 150, 50, 50 and 100 away, so y 50 wins.
  CGridSnapping::FindNearestCrossing(CDPoint(500, 100), CDPoint(500, -100), list, nearest, &s1,
                                     &s2);
  EXPECT_EQ(nearest, CFPoint(500, 50));
  // A nearer start point given by the caller is kept.
  CFPoint close(500, 90);
  // The s1 and s2 outputs are left out here; (500, 90) is 10 from the start, nearer than any
  // crossing, so nothing replaces it.
  CGridSnapping::FindNearestCrossing(CDPoint(500, 100), CDPoint(500, -100), list, close);
  EXPECT_EQ(close, CFPoint(500, 90));
}

}  // namespace
