#include "ceiling/gridcounting.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "gridtestlists.h"

namespace {

using gridtest::Add;
using LineList = CGridSettings::LineList;

// 7000 takes two stock lengths and needs a third for its last 1000, leaving
// 2000; 2500 does not fit into that and takes a fourth, leaving 500.
TEST(CountStockLengths, CutsStockLengthsAndKeepsTheRests) {
  CGridSettings s;
  Add(s.GetMainLines(), 0, 0, 0, 7000, CCeils::KindMainRunner);
  Add(s.GetMainLines(), 0, 0, 0, 2500, CCeils::KindMainRunner);
  int64_t count = 0;
  int offcutCount = 0;
  double offcutLength = 0;
  CGridCounting::CountStockLengths(s, &count, nullptr, &offcutCount, &offcutLength, 1, 3000.0);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(offcutCount, 2);
  EXPECT_EQ(offcutLength, 2500.0);
}

TEST(CountStockLengths, WhatCountsAndWhatNeedsNoMaterial) {
  struct Case {
    double length;
    uint8_t kind;
    uint8_t state;
    double stock;
    int64_t pieces;
  } cases[] = {
      // Counted by division: beyond the range of int, and far beyond what
      // a length can take one stock length at a time.
      {8796093022208, 1, CCeils::StatePlain, 3000, 2932031008},
      {1e21, 1, CCeils::StatePlain, 3000, kMaxStockLengths},
      {3001, 1, CCeils::StatePlain, 3000, 1},  // a rest of 1 mm needs nothing
      {3002, 1, CCeils::StatePlain, 3000, 2},
      {3000, 1, CCeils::StateBandMiddle, 3000, 1},
      {3000, 1, CCeils::StateBandFirstEdge, 3000, 0},
      {3000, 1, CCeils::StateBandFarEdge, 3000, 0},
      {3000, 7, CCeils::StatePlain, 3000, 0},  // another kind
      {3000, 1, CCeils::StatePlain, 0, 0},
      {3000, 1, CCeils::StatePlain, -3000, 0},
      {3000, 1, CCeils::StatePlain, 0.001, 0},
      {3000, 1, CCeils::StatePlain, std::nan(""), 0},
  };
  for (const Case& c : cases) {
    CGridSettings s;
    Add(s.GetMainLines(), 0, 0, 0, c.length, c.kind, 0, c.state);
    int64_t count = -1;
    CGridCounting::CountStockLengths(s, &count, nullptr, nullptr, nullptr, 1, c.stock);
    EXPECT_EQ(count, c.pieces) << c.length << " stock " << c.stock;
  }
}

// Every length is taken as it is against its bound: a rest a thousandth
// above 1 mm takes material, a piece a thousandth short of a stock length
// leaves that thousandth as an offcut, and an offcut a thousandth short of
// a rest is not cut for it.
TEST(CountStockLengths, LengthsAHairFromABoundAreTakenAsTheyAre) {
  struct Case {
    const char* what;
    std::vector<double> lengths;  // main-runner pieces in list order
    int64_t count;
    int offcutCount;
  } cases[] = {
      {"rest of 1 mm", {3001}, 1, 0},
      {"rest a hair above 1 mm", {3001.001}, 2, 1},
      {"a hair short of a stock length", {2999.999}, 1, 1},
      {"a stock length", {3000}, 1, 0},
      {"rest as long as an offcut", {2000, 1000}, 1, 0},
      {"rest a hair longer than an offcut", {2000, 1000.001}, 2, 2},
  };
  for (const Case& c : cases) {
    CGridSettings s;
    for (const double length : c.lengths)
      Add(s.GetMainLines(), 0, 0, 0, length, CCeils::KindMainRunner);
    int64_t count = -1;
    int offcutCount = -1;
    CGridCounting::CountStockLengths(s, &count, nullptr, &offcutCount, nullptr, 1, 3000.0);
    EXPECT_EQ(count, c.count) << c.what;
    EXPECT_EQ(offcutCount, c.offcutCount) << c.what;
  }
}

// Offcuts carry from the channel lines to the main lines to the cross
// lines; the rest of a used offcut serves only from the next list on.
TEST(CountStockLengths, SharesOffcutsAcrossTheLists) {
  CGridSettings s;
  Add(s.GetChannelLines(), 0, 0, 0, 2500, 1);  // new stock, 500 left
  Add(s.GetMainLines(), 0, 0, 0, 2000.5, 1);   // new stock, 999.5 left
  Add(s.GetMainLines(), 0, 0, 0, 800, 1);      // from 999.5, 199.5 kept back
  Add(s.GetMainLines(), 0, 0, 0, 150, 1);      // from 500, 350 kept back
  Add(s.GetMainLines(), 0, 0, 0, 190, 1);      // nothing left: new stock
  Add(s.GetCrossLines(), 0, 0, 0, 180, 1);     // from 2810
  Add(s.GetCrossLines(), 0, 0, 0, 900, 2);     // another kind

  int64_t count = 0;
  int offcutCount = 0;
  double total = 0, offcutLength = 0;
  CGridCounting::CountStockLengths(s, &count, &total, &offcutCount, &offcutLength, 1, 3000.0);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(total, 9000.0);
  // 2630 (2810 less 180), 350 and 199.5, truncated.
  EXPECT_EQ(offcutCount, 3);
  EXPECT_EQ(offcutLength, 3179.0);
}

TEST(CountStockLengths, WithoutACountNothingIsCounted) {
  CGridSettings s;
  Add(s.GetMainLines(), 0, 0, 0, 2500, 1);
  double total = -1, offcutLength = -1;
  int offcutCount = -1;
  CGridCounting::CountStockLengths(s, nullptr, &total, &offcutCount, &offcutLength, 1, 3000.0);
  EXPECT_EQ(total, 0.0);
  EXPECT_EQ(offcutCount, 0);
  EXPECT_EQ(offcutLength, 0.0);
}

// Several kinds counted in one walk of the lists: each gets what a call of
// its own gives, also where two entries count one kind with other stocks.
TEST(CountStockLengths, SeveralKindsAtOnceAsEachAlone) {
  CGridSettings s;
  std::mt19937 random(3);
  std::uniform_real_distribution<double> length(10.0, 9000.0);
  const uint8_t kinds[] = {CCeils::KindMainRunner, CCeils::KindLongCrossTee,
                           CCeils::KindShortCrossTee, CCeils::KindChannel};
  for (LineList* list : {&s.GetChannelLines(), &s.GetMainLines(), &s.GetCrossLines()})
    for (int i = 0; i < 400; ++i) {
      const uint8_t state = i % 37 == 0 ? CCeils::StateBandFarEdge : CCeils::StatePlain;
      Add(*list, 0, 0, 0, length(random), kinds[random() % 4], 0, state);
    }
  std::vector<CGridCounting::StockCount> counts = {
      {CCeils::KindMainRunner, 3600.0},   {CCeils::KindLongCrossTee, 1200.0},
      {CCeils::KindShortCrossTee, 609.6}, {CCeils::KindChannel, 4000.0},
      {CCeils::KindMainRunner, 3000.0},   {CCeils::KindChannel, 0.0}};
  CGridCounting::CountStockLengths(s, counts);
  for (const CGridCounting::StockCount& c : counts) {
    int64_t count = -1;
    int offcutCount = -1;
    double offcutLength = -1;
    CGridCounting::CountStockLengths(s, &count, nullptr, &offcutCount, &offcutLength, c.kind,
                                     c.stock);
    EXPECT_EQ(c.count, count) << c.kind << " " << c.stock;
    EXPECT_EQ(c.offcutCount, offcutCount) << c.kind << " " << c.stock;
    EXPECT_EQ(c.offcutLength, offcutLength) << c.kind << " " << c.stock;
  }
  EXPECT_GT(counts[0].count, 0);
  EXPECT_EQ(counts[5].count, 0);  // no usable stock length
}

TEST(CountJointsOrEnds, JointsAndRunEnds) {
  struct Case {
    const char* what;
    std::vector<std::array<double, 5>> pieces;  // x0, y0, x1, y1, kind
    std::vector<uint8_t> states;
    int joints;
    int ends;
  } cases[] = {
      {"one run of three", {{0, 0, 0, 1, 1}, {0, 1, 0, 2, 1}, {0, 2, 0, 3, 1}}, {1, 1, 1}, 2, 2},
      {"two single pieces", {{0, 0, 0, 1, 1}, {5, 0, 5, 1, 1}}, {1, 1}, 0, 4},
      {"band edge inside a run",
       {{0, 0, 0, 1, 1}, {5, 0, 5, 1, 1}, {0, 1, 0, 2, 1}},
       {1, 3, 1},
       1,
       2},
      {"band edge alone", {{5, 0, 5, 1, 1}}, {4}, 0, 0},
      {"other kind continues",
       {{0, 0, 0, 1, 1}, {0, 1, 0, 2, 2}, {0, 2, 0, 3, 1}},
       {1, 1, 1},
       1,
       2},
      {"ends of any kind", {{0, 0, 0, 1, 2}, {5, 0, 5, 1, 7}}, {1, 1}, 0, 4},
  };
  for (const Case& c : cases) {
    LineList list;
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
      const auto& p = c.pieces[i];
      Add(list, p[0], p[1], p[2], p[3], static_cast<uint8_t>(p[4]), 0, c.states[i]);
    }
    EXPECT_EQ(CGridCounting::CountJointsOrEnds(list, 1, 0), c.joints) << c.what;
    EXPECT_EQ(CGridCounting::CountJointsOrEnds(list, 1, 1), c.ends) << c.what;
  }
}

}  // namespace
