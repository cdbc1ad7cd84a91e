#include "ceiling/hangerplacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gridtestlists.h"

namespace {

using gridtest::Add;
using LineList = CGridSettings::LineList;

// Positions along a vertical line at x = 0, in placing order.
std::vector<float> Marks(const CGridSettings& s) {
  std::vector<float> ys;
  for (const auto& m : s.GetHangerMarks()) {
    EXPECT_EQ(m->GetPosition().x, 0.0f);
    ys.push_back(m->GetPosition().y);
  }
  std::reverse(ys.begin(), ys.end());  // the newest mark is at the head
  return ys;
}

std::vector<float> Sorted(std::vector<float> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(PlaceHangers, SinglePieces) {
  struct Case {
    double length;
    std::vector<float> marks;
  } cases[] = {
      {500, {}},
      {1000, {500}},
      {3000, {600, 1800, 2400}},              // 1200 left after 1800: its middle
      {5000, {600, 1800, 3000, 4200, 4600}},  // 800 left: its middle
  };
  for (const Case& c : cases) {
    CGridSettings s;
    LineList list;
    Add(list, 0, 0, 0, c.length, CCeils::KindMainRunner);
    CHangerPlacement::PlaceHangers(s, list, 1200, 600);
    EXPECT_EQ(Marks(s), c.marks) << c.length;
  }
}

// Two stock lengths joined at 3600: a hanger 75 before the joint, every D
// back toward the start while more than D + W is left, the start's end rule,
// then every D on along the second piece and its end rule.
TEST(PlaceHangers, RunGetsAHangerBeforeEachJoint) {
  CGridSettings s;
  LineList list;
  Add(list, 0, 0, 0, 3600, CCeils::KindMainRunner);
  Add(list, 0, 3600, 0, 7200, CCeils::KindMainRunner);
  CHangerPlacement::PlaceHangers(s, list, 1200, 600);
  EXPECT_EQ(Marks(s), (std::vector<float>{3525, 2325, 1125, 562, 4725, 5925, 6600}));
}

// A first piece shorter than 75 mm puts the joint hanger 75 past the joint.
TEST(PlaceHangers, ShortPieceBeforeAJoint) {
  CGridSettings s;
  LineList list;
  Add(list, 0, 0, 0, 50, CCeils::KindMainRunner);
  Add(list, 0, 50, 0, 3000, CCeils::KindMainRunner);
  CHangerPlacement::PlaceHangers(s, list, 1200, 600);
  EXPECT_EQ(Marks(s), (std::vector<float>{125, 1325, 2525}));
}

// Three pieces: the middle joint gets its own hanger 75 before it.
TEST(PlaceHangers, EveryJointOfALongRun) {
  CGridSettings s;
  LineList list;
  Add(list, 0, 0, 0, 3600, CCeils::KindMainRunner);
  Add(list, 0, 3600, 0, 7200, CCeils::KindMainRunner);
  Add(list, 0, 7200, 0, 9000, CCeils::KindMainRunner);
  CHangerPlacement::PlaceHangers(s, list, 1200, 600);
  const std::vector<float> marks = Marks(s);
  EXPECT_EQ(Sorted(marks),
            (std::vector<float>{562, 1125, 2325, 3525, 4725, 5925, 7125, 8325, 8663}));
}

// Only runner pieces that are not band edges, and channel pieces, carry
// hangers; the others do not break a run either way.
TEST(PlaceHangers, WhichPiecesCarryHangers) {
  struct Case {
    uint8_t kind;
    uint8_t state;
    bool marked;
  } cases[] = {
      {CCeils::KindMainRunner, CCeils::StatePlain, true},
      {CCeils::KindMainRunner, CCeils::StateBandMiddle, true},
      {CCeils::KindMainRunner, CCeils::StateBandFirstEdge, false},
      {CCeils::KindMainRunner, CCeils::StateBandFarEdge, false},
      {CCeils::KindChannel, CCeils::StateBandFarEdge, true},
      {CCeils::KindLongCrossTee, CCeils::StatePlain, false},
      {CCeils::KindShortCrossTee, CCeils::StatePlain, false},
      {CCeils::KindUnclassified, CCeils::StatePlain, false},
  };
  for (const Case& c : cases) {
    CGridSettings s;
    LineList list;
    Add(list, 0, 0, 0, 3000, c.kind, 0, c.state);
    CHangerPlacement::PlaceHangers(s, list, 1200, 600);
    EXPECT_EQ(s.GetHangerCount() > 0, c.marked) << int(c.kind) << " " << int(c.state);
  }
}

// A distance of 0 asks for the settings' values, whole millimetres.
TEST(PlaceHangers, TakesTheDistancesFromTheSettings) {
  CGridSettings s;
  s.SetHangerDistances(1200.9f, 600.7f);
  LineList list;
  Add(list, 0, 0, 0, 3000, CCeils::KindMainRunner);
  CHangerPlacement::PlaceHangers(s, list, 0, 0);
  EXPECT_EQ(Marks(s), (std::vector<float>{600, 1800, 2400}));
}

// The settings of a new system (and of the oldest files) have no hanger
// distance: only the marks next to joints and ends are placed.
TEST(PlaceHangers, NoDistancePlacesOnlyJointAndEndMarks) {
  CGridSettings s;
  s.SetHangerDistances(0.0f, 600.0f);
  LineList list;
  Add(list, 0, 0, 0, 3600, CCeils::KindMainRunner);
  Add(list, 0, 3600, 0, 7200, CCeils::KindMainRunner);
  Add(list, 100, 0, 100, 3000, CCeils::KindMainRunner, 1);  // a single piece
  CHangerPlacement::PlaceHangers(s, list, 0, 0);
  std::vector<float> run;
  std::vector<float> single;
  for (const auto& m : s.GetHangerMarks())
    (m->GetPosition().x == 0.0f ? run : single).push_back(m->GetPosition().y);
  EXPECT_EQ(Sorted(run), (std::vector<float>{600, 3525, 6600}));
  EXPECT_EQ(Sorted(single), (std::vector<float>{600, 2400}));

  CGridSettings even;
  even.SetHangerDistances(0.0f, 600.0f);
  even.SetHangerSpacingMode(1);
  CHangerPlacement::PlaceHangers(even, list, 0, 0);
  EXPECT_EQ(even.GetHangerCount(), 4);  // 600 and 6600 on the run, the single's two
}

// A spacing too small to move a point along an oblique line (whole
// millimetres per axis) must still end.
TEST(PlaceHangers, SpacingThatCannotAdvanceEnds) {
  for (int mode : {0, 1}) {
    CGridSettings s;
    s.SetHangerSpacingMode(mode);
    LineList list;
    Add(list, 0, 0, 3000, 3000, CCeils::KindMainRunner);
    Add(list, 3000, 3000, 6000, 6000, CCeils::KindMainRunner);
    Add(list, 0, 100, 3000, 3100, CCeils::KindMainRunner, 1);
    CHangerPlacement::PlaceHangers(s, list, 1, 600);
    EXPECT_GT(s.GetHangerCount(), 0);
  }
}

// Spacing mode 1: the first hanger at W from the start, then every D across
// the joint, which gets no hanger of its own.
TEST(PlaceHangersEvenly, SpacesHangersEvenlyAcrossJoints) {
  CGridSettings s;
  s.SetHangerSpacingMode(1);
  LineList list;
  Add(list, 0, 0, 0, 3600, CCeils::KindMainRunner);
  Add(list, 0, 3600, 0, 7200, CCeils::KindMainRunner);
  CHangerPlacement::PlaceHangers(s, list, 1200, 600);
  EXPECT_EQ(Marks(s), (std::vector<float>{600, 1800, 3000, 4200, 5400, 6600}));
}

// A first piece shorter than W: the first hanger lies on the next piece.
TEST(PlaceHangersEvenly, FirstHangerOnTheNextPiece) {
  CGridSettings s;
  LineList list;
  Add(list, 0, 0, 0, 400, CCeils::KindChannel);
  Add(list, 0, 400, 0, 4000, CCeils::KindChannel);
  CHangerPlacement::PlaceHangersEvenly(s, list, 1200, 600);
  EXPECT_EQ(Marks(s), (std::vector<float>{600, 1800, 3000, 3500}));
  // Each mark is drawn across the piece it lies on.
  const CHangersGraphic* first = s.GetHangerMarks().GetTail();
  EXPECT_NEAR(first->GetSymbolLength(), 113.0, 1.0);
}

TEST(PlaceHangersWithoutGrid, LongCrossTeesOfLongPlanks) {
  struct Case {
    const char* module;
    const char* system;
    const char* item;
    std::vector<float> marks;
  } cases[] = {
      {"600 x 2400", "Flatpan 24", "100200", {1250}},
      {"600 x 2400", "Flatpan 24", "X527196", {1, 2499}},
      {"600 x 2000", "Flatpan 24", "100200", {}},
      {"600 x 2400", "Planks 24", "100200", {}},
  };
  for (const Case& c : cases) {
    CGridSettings s;
    s.SetLayout(CGridSettings::TypePlanks, QString::fromLatin1(c.module),
                QString::fromLatin1(c.system), 0, 1, 1, 300, 300, 0);
    LineList crosses;
    Add(crosses, 0, 0, 0, 2500, CCeils::KindLongCrossTee);
    Add(crosses, 0, 3000, 0, 5100, CCeils::KindLongCrossTee);   // not above 2100
    Add(crosses, 0, 6000, 0, 9000, CCeils::KindShortCrossTee);  // other kind
    CHangerPlacement::PlaceHangersWithoutGrid(s, crosses, 0, 0, QString::fromLatin1(c.item));
    EXPECT_EQ(Sorted(Marks(s)), c.marks) << c.module << " " << c.system << " " << c.item;
  }
}

TEST(ComputeDefaultHangerDistances, ByEdgeDetailSystemAndUnits) {
  struct Case {
    uint8_t metric;
    int units;
    uint16_t type;
    int edge;
    float panel;
    float distance;
    float wall;
  } cases[] = {
      {1, 0, 4, 2, 600.0f, 1200.0f, 600.0f},  {0, 0, 4, 2, 600.0f, 1219.2f, 609.6f},
      {0, 2, 4, 2, 600.0f, 48.0f, 24.0f},     {1, 0, 4, 10, 600.0f, 1500.0f, 400.0f},
      {0, 0, 4, 10, 600.0f, 1219.2f, 406.4f}, {1, 0, 4, 11, 600.0f, 1200.0f, 400.0f},
      {1, 1, 4, 11, 600.0f, 1.2f, 0.4f},      {1, 0, 5, 0, 1250.0f, 1200.0f, 600.0f},
      {1, 0, 5, 0, 1800.0f, 833.0f, 600.0f},  {0, 0, 5, 3, 1800.0f, 833.0f, 609.6f},
      {1, 0, 5, 0, 0.0f, 1200.0f, 600.0f},  // no panel size: no division by zero
  };
  for (const Case& c : cases) {
    float distance = -1.0f;
    float wall = -1.0f;
    ComputeDefaultHangerDistances(c.metric, c.units, c.type, c.edge, c.panel, &distance, &wall);
    EXPECT_FLOAT_EQ(distance, c.distance) << int(c.metric) << " " << c.units << " " << c.edge;
    EXPECT_FLOAT_EQ(wall, c.wall) << int(c.metric) << " " << c.units << " " << c.edge;
  }
}

}  // namespace
