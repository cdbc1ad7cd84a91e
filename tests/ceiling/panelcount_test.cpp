#include "ceiling/panelcount.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "ceiling/cellgeometry.h"
#include "ceiling/light.h"
#include "ceiling/panels.h"
#include "ceiling/services.h"
#include "platform/uiseam.h"

namespace {

using Sizes = std::vector<std::pair<float, float>>;

Sizes SizesOf(const CPanelOffcuts& list) {
  Sizes out;
  for (const auto& o : list.Items()) out.emplace_back(o.width, o.height);
  return out;
}

void AddRect(CCells& cells, float w, float h, uint8_t code = 0) {
  auto* cell = cells.GetCells().AddTail(std::make_unique<CCell>(w, h));
  cell->SetType(code);
}

TEST(PanelCount, TwoStripsShareOnePanel) {
  CCells cells;
  AddRect(cells, 600, 250);
  AddRect(cells, 600, 250);
  CServices services;
  double offcuts = -1;
  double waste = -1;
  EXPECT_EQ(CountPanels(cells, 600, 600, &offcuts, &waste, 0, 0, &services), 1);
  EXPECT_EQ(waste, 60000.0);
  // The two zero-width strips count as offcuts too.
  EXPECT_EQ(offcuts, 3.0);
}

TEST(PanelCount, StepByStepOffcutsOfTheStrips) {
  CPanelOffcuts first;
  CPanelOffcuts second;
  // The first strip opens a panel: the full-width strip stays whole.
  ASSERT_TRUE(FitPieceIntoOffcut(CFPoint(600, 600), CFPoint(600, 250), nullptr, -1, &first));
  EXPECT_EQ(SizesOf(first), (Sizes{{0, 250}, {600, 350}}));
  CCell strip(600, 250);
  ASSERT_TRUE(FitIntoOffcuts(first, second, &strip, false));
  EXPECT_EQ(SizesOf(first), (Sizes{{0, 250}}));
  EXPECT_EQ(SizesOf(second), (Sizes{{0, 250}, {600, 100}}));
}

TEST(PanelCount, WholePanelWithinTenSquareMillimetres) {
  struct Case {
    float height;  // of a 600 wide cell
    int panels;
    double waste;
  };
  // 359 995 mm2 is a whole panel; 359 980 mm2 is cut from a new panel.
  for (const Case& c :
       {Case{359995.0f / 600, 1, 0.0}, Case{359980.0f / 600, 1, 19.0}, Case{600.0f, 1, 0.0}}) {
    SCOPED_TRACE(c.height);
    CCells cells;
    AddRect(cells, 600, c.height);
    double waste = -1;
    EXPECT_EQ(CountPanels(cells, 600, 600, nullptr, &waste, 0, 0, nullptr), c.panels);
    EXPECT_EQ(waste, c.waste);
  }
}

TEST(PanelCount, CutsUprightFirstThenTurned) {
  struct Case {
    CFPoint container;
    CFPoint piece;
    bool fits;
    Sizes leftovers;
  };
  const Case cases[] = {
      // 1 mm of slack: a zero-width strip is left.
      {{600, 600}, {601, 300}, true, {{0, 300}, {600, 300}}},
      // Only turned: the larger full-length strip stays whole.
      {{250, 800}, {700, 200}, true, {{50, 800}, {200, 100}}},
      {{600, 600}, {900, 900}, false, {}},
      {{600, 600}, {300, 650}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.piece.x << " x " << c.piece.y);
    CPanelOffcuts from;
    const int slot = from.Append(c.container.x, c.container.y);
    CPanelOffcuts into;
    EXPECT_EQ(FitPieceIntoOffcut(c.container, c.piece, &from, slot, &into), c.fits);
    EXPECT_EQ(SizesOf(into), c.leftovers);
    EXPECT_EQ(from.GetCount(), c.fits ? 0 : 1);
  }
}

TEST(PanelCount, SmallPiecesTrySecondCutOffcutsFirst) {
  struct Case {
    float side;
    bool small;
    bool fromSecond;
  };
  for (const Case& c : {Case{100, true, true}, Case{300, false, false}, Case{300, true, true},
                        Case{380, true, false}}) {
    SCOPED_TRACE(c.side);
    CPanelOffcuts first;
    CPanelOffcuts second;
    first.Append(400, 400);
    second.Append(350, 350);
    CCell piece(c.side, c.side);
    ASSERT_TRUE(FitIntoOffcuts(first, second, &piece, c.small));
    EXPECT_EQ(first.GetCount(), c.fromSecond ? 1 : 0);
  }
  // In a count: a small piece finds its place among the second-cut offcuts.
  CCells cells;
  AddRect(cells, 600, 290);  // first-cut offcuts: 0 x 290, 600 x 310
  AddRect(cells, 590, 200);  // from 600 x 310: second-cut 10 x 310, 590 x 110
  AddRect(cells, 100, 100);  // small (below 72 000 mm2): from 590 x 110
  EXPECT_EQ(CountPanels(cells, 600, 600, nullptr, nullptr, 0, 0, nullptr), 1);
}

TEST(PanelCount, OnlyCellsSharingThePanelCountAndTheirServicesAreMarked) {
  CServices services;
  CPanels panels;
  panels.SetItemNumber("P2");
  services.GetList().AddTail(std::make_unique<CService>(2, &panels, nullptr));
  CLight spot;
  spot.SetItemNumber("1");
  services.GetList().AddTail(std::make_unique<CService>(3, nullptr, &spot));
  CCells cells;
  AddRect(cells, 600, 600, 0);
  AddRect(cells, 600, 600, 2);
  AddRect(cells, 600, 600, 2);
  AddRect(cells, 600, 600, 3);  // a spot light sits in a plain panel
  EXPECT_EQ(CountPanels(cells, 600, 600, nullptr, nullptr, 0, 0, &services), 2);
  EXPECT_EQ(services.FindByType(2)->IsMarked(), 0);
  EXPECT_EQ(services.FindByType(3)->IsMarked(), 1);
  EXPECT_EQ(CountPanels(cells, 600, 600, nullptr, nullptr, 2, 0, &services), 2);
  EXPECT_EQ(services.FindByType(2)->IsMarked(), 1);
}

TEST(PanelCount, PiecesAreTurnedIntoTheGridAxes) {
  // A 300 x 600 piece laid out at 30 degrees: turned back, its bounding box is
  // 300 x 600 again and a second one fits the offcut of the first.
  CCells cells;
  for (int i = 0; i < 2; ++i) {
    auto cell = std::make_unique<CCell>(300.0f, 600.0f);
    Rotate(*cell, -30);
    cells.GetCells().AddTail(std::move(cell));
  }
  double waste = -1;
  EXPECT_EQ(CountPanels(cells, 600, 600, nullptr, &waste, 0, 30, nullptr), 1);
  EXPECT_LT(waste, 10.0);
}

// The bar's maximum is the number of cells; it advances about ten times, a
// tenth of the cells each, so that it fills.
TEST(PanelCount, ProgressFillsInAboutTenSteps) {
  struct Case {
    int cells;
    int advanced;  // cells ÷ 10 for every i that is a multiple of it
  } cases[] = {{9, 0}, {10, 10}, {20, 20}, {25, 26}};
  for (const Case& c : cases) {
    CCells cells;
    for (int i = 0; i < c.cells; ++i) AddRect(cells, 600, 600);
    CScopedRecordingUserInterface ui;
    EXPECT_EQ(CountPanels(cells, 600, 600, nullptr, nullptr, 0, 0, nullptr), c.cells);
    EXPECT_EQ(ui.progressSteps, c.advanced) << c.cells;
    EXPECT_EQ(ui.progressEnded, 1);
  }
}

// The offcut list finds the same first fit as a walk from the head would,
// whatever was appended and removed before.
TEST(PanelCount, FirstFitMatchesAWalkFromTheHead) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> side(0.0f, 700.0f);
  CPanelOffcuts list;
  std::vector<std::pair<int, CPanelOffcuts::Offcut>> naive;
  for (int round = 0; round < 3000; ++round) {
    const int op = static_cast<int>(rng() % 3);
    if (op == 0 || naive.empty()) {
      const float w = side(rng);
      const float h = side(rng);
      naive.push_back({list.Append(w, h), {w, h}});
    } else if (op == 1) {
      const size_t k = rng() % naive.size();
      list.Remove(naive[k].first);
      naive.erase(naive.begin() + static_cast<long>(k));
    } else {
      const float w = side(rng);
      const float h = side(rng);
      int expected = -1;
      for (const auto& [slot, o] : naive) {
        if ((w <= o.width + 1.0 && h <= o.height + 1.0) ||
            (h <= o.width + 1.0 && w <= o.height + 1.0)) {
          expected = slot;
          break;
        }
      }
      ASSERT_EQ(list.FindFirstFit(w, h), expected) << "round " << round;
    }
  }
  EXPECT_EQ(list.GetCount(), static_cast<int>(naive.size()));
}

TEST(PanelCount, AreaRanges) {
  CCells cells;
  const double a = 360000.0;
  // 50 %, 99 %, 100 %, 30 % and an empty cell.
  AddRect(cells, 600, 300);
  AddRect(cells, 600, 594);
  AddRect(cells, 600, 600);
  AddRect(cells, 600, 180);
  cells.GetCells().AddTail(std::make_unique<CCell>());
  struct Case {
    int low;
    int high;
    int count;
    double sum;
  };
  const Case cases[] = {{99, 101, 1, 360000}, {50, 99, 1, 356400}, {0, 50, 2, 288000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.low);
    double sum = -1;
    EXPECT_EQ(CountCellsInAreaRange(cells, c.low, c.high, a, &sum), c.count);
    EXPECT_EQ(sum, c.sum);
  }
  // All ranges in one walk give the same.
  int low[3], high[3], counts[3];
  double sums[3];
  for (int i = 0; i < 3; ++i) {
    low[i] = cases[i].low;
    high[i] = cases[i].high;
  }
  CountCellsInAreaRanges(cells, 3, low, high, a, counts, sums);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].low);
    EXPECT_EQ(counts[i], cases[i].count);
    EXPECT_EQ(sums[i], cases[i].sum);
  }
}

TEST(PanelCount, SelectedCellsFull) {
  CCells cells;
  EXPECT_TRUE(AreSelectedCellsFull(cells, 360000));
  AddRect(cells, 600, 576);  // 96 %
  cells.GetSelection().push_back(cells.GetCells().GetTail());
  EXPECT_TRUE(AreSelectedCellsFull(cells, 360000));
  AddRect(cells, 600, 569.4f);  // 94.9 %
  cells.GetSelection().push_back(cells.GetCells().GetTail());
  EXPECT_FALSE(AreSelectedCellsFull(cells, 360000));
}

}  // namespace

namespace {

// Cells a hair either side of a bound of the panel count on a 600 x 600
// panel, each compared with the bound as it is: a piece 1 mm and a hair
// longer than the offcut it would be cut from, a piece a hair below a fifth
// of the panel (small: it may take an offcut of an offcut), strips whose
// areas differ by a hair (the larger one stays whole), a piece a float step
// or two longer than one that fits.
TEST(PanelCount, SizesAHairOffABoundAreComparedAsTheyAre) {
  struct Rect {
    float w;
    float h;
  };
  const struct {
    const char* name;
    std::vector<Rect> cells;
    int panels;
  } rows[] = {
      // Offcut 600 x 300; the piece 601.002 long takes a new panel.
      {"past the slack", {{600, 300}, {601.002f, 300}}, 2},
      {"on the slack", {{600, 300}, {601, 300}}, 1},
      // Offcuts 0 x 200 | 0 x 100, 600 x 300; 71,999.52 mm2 is small.
      {"small", {{600, 200}, {600, 100}, {240, 299.998f}}, 1},
      {"not small", {{600, 200}, {600, 100}, {240, 300.002f}}, 2},
      // 300 x 300.001 from a panel leaves the strip beside it, 300 x 600,
      // a hair larger than the one above it: it stays whole, and holds
      // 301 x 500.
      {"strip a hair larger", {{300, 300.001f}, {301, 500}}, 1},
      // Offcut 600 x 350; 601.0015 does not fit it, however near 601.
      {"a float step past", {{601, 250}, {601.0015f, 300}}, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CCells cells;
    for (const Rect& r : row.cells) AddRect(cells, r.w, r.h);
    EXPECT_EQ(CountPanels(cells, 600, 600, nullptr, nullptr, 0, 0, nullptr), row.panels);
  }
}

// A cell of 600 x h on a 600 x 600 panel against the bounds of the area
// ranges (50, 99 and 101 %) and of a full cell (95 %), on each bound and a
// hair either side.
TEST(PanelCount, AreasAHairOffARangeOrTheFullBound) {
  const struct {
    float h;
    int range;  // 0: 99 to 101 %, 1: 50 to 99 %, 2: 0 to 50 %, -1: none
    bool full;
  } rows[] = {
      {300, 2, false},      {300.002f, 1, false}, {594, 1, true},
      {594.002f, 0, true},  {593.998f, 1, true},  {606, 0, true},
      {606.002f, -1, true}, {570, 1, true},       {569.998f, 1, false},
  };
  const int low[] = {99, 50, 0};
  const int high[] = {101, 99, 50};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.h);
    CCells cells;
    AddRect(cells, 600, row.h);
    for (int r = 0; r < 3; ++r)
      EXPECT_EQ(CountCellsInAreaRange(cells, low[r], high[r], 360000, nullptr),
                r == row.range ? 1 : 0)
          << low[r] << " to " << high[r];
    cells.GetSelection().push_back(cells.GetCells().GetTail());
    EXPECT_EQ(AreSelectedCellsFull(cells, 360000), row.full);
  }
}

}  // namespace
