#include "ceiling/linegeneration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ceiling/gridcrossings.h"
#include "ceiling/gridsettings.h"
#include "geometry/geomfunctions.h"
#include "geometry/roofshape.h"
#include "layouttestsupport.h"

using namespace layouttest;

namespace {

using LineList = CGridSettings::LineList;

// The pieces of a list in the order they were made (the list holds them
// newest first).
std::vector<const CCeils*> InCreationOrder(const LineList& list) {
  std::vector<const CCeils*> out;
  for (auto it = list.Items().rbegin(); it != list.Items().rend(); ++it) out.push_back(it->get());
  return out;
}

std::vector<float> StartXs(const LineList& list) {
  std::vector<float> xs;
  for (const CCeils* c : InCreationOrder(list)) xs.push_back(c->GetStart().x);
  return xs;
}

class LineGenerationTest : public ::testing::Test {
 protected:
  CLineGeneration::Status Generate(LineList& list, int direction, int* counter = nullptr,
                                   int mode = 1) {
    CLineSource source{settings, room, &columns, &cellPoints};
    return CLineGeneration::GenerateGridLines(source, list, direction, counter, mode);
  }
  LineList& Main() { return settings.GetMainLines(); }

  CGridSettings settings;
  CRoofShape room;
  CColumns columns;
  std::vector<CDPoint> cellPoints;
};

TEST_F(LineGenerationTest, SquareRoomGetsLinesEveryModuleAndNoneOnTheWall) {
  SetGrid(settings, CGridSettings::TypeTiles, "600 x 600");
  SetRectangle(room, 0, 0, 3000, 3000);
  ASSERT_EQ(Generate(Main(), 0), CLineGeneration::kGenerated);

  const auto pieces = InCreationOrder(Main());
  ASSERT_EQ(pieces.size(), 4u);
  const float xs[] = {600, 1200, 1800, 2400};
  const uint8_t kinds[] = {1, 0, 1, 0};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pieces[i]->GetNumber(), i);
    EXPECT_EQ(pieces[i]->GetKind(), kinds[i]);
    // From the higher end to the lower one.
    EXPECT_EQ(pieces[i]->GetStart(), CFPoint(xs[i], 3000));
    EXPECT_EQ(pieces[i]->GetEnd(), CFPoint(xs[i], 0));
    EXPECT_EQ(pieces[i]->GetLength(), 3000.0f);
    EXPECT_EQ(pieces[i]->GetState(), CCeils::StatePlain);
  }
  // Both ends of every piece go to the cell tracing, in order.
  ASSERT_EQ(cellPoints.size(), 8u);
  EXPECT_EQ(cellPoints[0], CFPoint(600, 3000));
  EXPECT_EQ(cellPoints[7], CFPoint(2400, 0));
}

TEST_F(LineGenerationTest, BorderFollowsLeftoverAndMinimumBorder) {
  struct Case {
    const char* name;
    const char* module;
    uint16_t type;
    double width;
    std::vector<float> xs;
  };
  const Case cases[] = {
      // Leftover 100 is below twice the minimum border: 100 / 2 + 600 / 2.
      {"leftover 100", "600 x 600", CGridSettings::TypeTiles, 3100, {350, 950, 1550, 2150, 2750}},
      // Leftover 700 leaves room for two borders of 350.
      {"leftover 700", "1200 x 600", CGridSettings::TypeTiles, 3100, {350, 1550, 2750}},
      // Planks in a room of whole modules keep half a module from the walls.
      {"planks", "600 x 1200", CGridSettings::TypePlanks, 3000, {300, 900, 1500, 2100, 2700}},
      // Narrower than one module: no border and no line inside.
      {"narrow", "600 x 600", CGridSettings::TypeTiles, 500, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetGrid(settings, c.type, c.module);
    SetRectangle(room, 0, 0, c.width, 2000);
    ASSERT_EQ(Generate(Main(), 0), CLineGeneration::kGenerated);
    EXPECT_EQ(StartXs(Main()), c.xs);
  }
}

TEST_F(LineGenerationTest, KindsByTypeAndCloseRunners) {
  SetRectangle(room, 0, 0, 3000, 3000);
  SetGrid(settings, CGridSettings::TypePlanks, "600 x 1200");
  Generate(Main(), 0);
  for (const CCeils* c : InCreationOrder(Main())) EXPECT_EQ(c->GetKind(), 1);

  // A module shorter than wide closes the runners of a tile system.
  SetGrid(settings, CGridSettings::TypeTiles, "1200 x 600");
  ASSERT_EQ(settings.GetCloseMainRunners(), 1);
  SetRectangle(room, 0, 0, 6000, 3000);
  Generate(Main(), 0);
  ASSERT_FALSE(Main().IsEmpty());
  for (const CCeils* c : InCreationOrder(Main())) EXPECT_EQ(c->GetKind(), 1);

  // Cross lines are never classified here.
  SetGrid(settings, CGridSettings::TypeTiles, "600 x 600");
  Generate(settings.GetCrossLines(), 1);
  for (const CCeils* c : InCreationOrder(settings.GetCrossLines())) EXPECT_EQ(c->GetKind(), 0);
}

TEST_F(LineGenerationTest, LineThroughACornerIsTriedOneMillimetreOn) {
  SetGrid(settings, CGridSettings::TypeTiles, "600 x 600");
  // An L-shaped room with an inner corner on the line x = 1200.
  SetCorners(room, {{0, 0}, {3000, 0}, {3000, 1500}, {1200, 1500}, {1200, 3000}, {0, 3000}});
  ASSERT_EQ(Generate(Main(), 0), CLineGeneration::kGenerated);
  const auto pieces = InCreationOrder(Main());
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[0]->GetStart(), CFPoint(600, 3000));
  EXPECT_EQ(pieces[1]->GetStart(), CFPoint(1201, 1500));
  EXPECT_EQ(pieces[1]->GetEnd(), CFPoint(1201, 0));
  // The next line keeps the regular spacing.
  EXPECT_EQ(pieces[2]->GetStart(), CFPoint(1800, 1500));
}

// At 2^24 mm a float steps by 2 mm: a trial line through a corner there is
// tried again on the next float, 2 mm on. Rooms 3000 mm square with their
// right wall, top wall or both there (the last line of each family falls on
// that wall), and one wholly below it. The frame 1 mm outside a wall at
// 2^24 cannot be held there and lies on the wall: across it the room is
// 2999 mm wide for the lines, a leftover of 599 mm past four modules, so
// the lines keep half the leftover and half a module from the frame and
// the first stands within a float step of the near wall, tried on past it
// (five rows where the frame is whole, four).
TEST_F(LineGenerationTest, ALineThroughACornerWhereFloatsStepBy2MmIsTriedOn) {
  const double far = 16777216.0;  // 2^24
  const struct {
    const char* name;
    double x0;
    double y0;
    // Rows of upright and of level lines.
    size_t rows[2];
  } rooms[] = {{"right wall at 2^24", far - 3000, 0, {5, 4}},
               {"top wall at 2^24", 0, far - 3000, {4, 5}},
               {"both", far - 3000, far - 3000, {5, 5}},
               {"below", far - 6000, far - 6000, {4, 4}}};
  SetGrid(settings, CGridSettings::TypeTiles, "600 x 600");
  for (const auto& r : rooms) {
    SCOPED_TRACE(r.name);
    SetRectangle(room, r.x0, r.y0, r.x0 + 3000, r.y0 + 3000);
    for (const int angle : {0, 90}) {
      SCOPED_TRACE(angle);
      settings.SetGridAngle(static_cast<uint16_t>(angle));
      ASSERT_EQ(Generate(Main(), 0), CLineGeneration::kGenerated);
      // Lines inside the room, one a row, none on its walls.
      const auto pieces = InCreationOrder(Main());
      EXPECT_EQ(pieces.size(), r.rows[angle == 0 ? 0 : 1]);
      for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i]->GetNumber(), i);
        const float across = angle == 0 ? pieces[i]->GetStart().x : pieces[i]->GetStart().y;
        const double low = angle == 0 ? r.x0 : r.y0;
        EXPECT_GT(across, low);
        EXPECT_LT(across, low + 3000);
      }
    }
  }
}

// A channel shift far past the drawing, as a file may hold it (any finite
// float): the lines repeat every period, and are placed as a shift of its
// remainder would place them. H4J4 main lines follow the channel shift.
TEST_F(LineGenerationTest, AShiftFarPastTheDrawingPlacesTheLinesOfItsRemainder) {
  SetRectangle(room, 0, 0, 6100, 4300);
  auto across = [](const LineList& list, bool horizontal) {
    std::vector<float> out;
    for (const CCeils* c : InCreationOrder(list))
      out.push_back(horizontal ? c->GetStart().y : c->GetStart().x);
    return out;
  };
  for (const float shift : {1e30f, -1e30f, 3e38f, -1.5e13f, 1.5e13f}) {
    for (const int angle : {0, 90, 30}) {
      SCOPED_TRACE(std::to_string(shift) + " at " + std::to_string(angle));
      SetGrid(settings, CGridSettings::TypeTiles, "600 x 600", static_cast<uint16_t>(angle),
              "H4J4");
      settings.SetChannelShift(shift);
      ASSERT_EQ(Generate(Main(), 0), CLineGeneration::kGenerated);
      const std::vector<float> far = across(Main(), angle == 90);
      EXPECT_GE(far.size(), 6u);
      // The period of oblique lines is a float of its own.
      if (angle == 30) continue;
      settings.SetChannelShift(static_cast<float>(std::fmod(static_cast<double>(shift), 600.0)));
      ASSERT_EQ(Generate(Main(), 0), CLineGeneration::kGenerated);
      EXPECT_EQ(far, across(Main(), angle == 90));
    }
  }
}

TEST_F(LineGenerationTest, ColumnsCutALineIntoPiecesOfOneRow) {
  SetGrid(settings, CGridSettings::TypeTiles, "600 x 600");
  SetRectangle(room, 0, 0, 3000, 3000);
  AddSquareColumn(columns, 1100, 1000, 200);
  Generate(Main(), 0);
  const auto pieces = InCreationOrder(Main());
  ASSERT_EQ(pieces.size(), 5u);
  EXPECT_EQ(pieces[1]->GetNumber(), 1);
  EXPECT_EQ(pieces[1]->GetStart(), CFPoint(1200, 3000));
  EXPECT_EQ(pieces[1]->GetEnd(), CFPoint(1200, 1200));
  EXPECT_EQ(pieces[2]->GetNumber(), 1);
  EXPECT_EQ(pieces[2]->GetStart(), CFPoint(1200, 1000));
  EXPECT_EQ(pieces[2]->GetEnd(), CFPoint(1200, 0));
  EXPECT_EQ(pieces[3]->GetNumber(), 2);
}

TEST_F(LineGenerationTest, HorizontalLinesRunFromRightToLeft) {
  SetGrid(settings, CGridSettings::TypeTiles, "600 x 600", 90);
  SetRectangle(room, 0, 0, 2000, 3000);
  Generate(Main(), 0);
  const auto pieces = InCreationOrder(Main());
  ASSERT_EQ(pieces.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pieces[i]->GetStart(), CFPoint(2000, 600.0 * (i + 1)));
    EXPECT_EQ(pieces[i]->GetEnd(), CFPoint(0, 600.0 * (i + 1)));
  }
}

TEST_F(LineGenerationTest, AnglesAreTakenModulo360) {
  SetRectangle(room, 0, 0, 3100, 2000);
  SetGrid(settings, CGridSettings::TypeTiles, "600 x 600", 0);
  Generate(Main(), 0);
  const auto atZero = StartXs(Main());
  // The layout generates cross lines at the main angle plus 90: 270 + 90.
  settings.SetGridAngle(360);
  Generate(Main(), 0);
  EXPECT_EQ(StartXs(Main()), atZero);
  settings.SetGridAngle(270);
  Generate(Main(), 0);
  ASSERT_FALSE(Main().IsEmpty());
  EXPECT_EQ(Main().GetHead()->GetStart().y, Main().GetHead()->GetEnd().y);
}

TEST_F(LineGenerationTest, ObliqueLinesKeepTheModuleAcrossTheLines) {
  SetGrid(settings, CGridSettings::TypeTiles, "600 x 600", 30);
  SetRectangle(room, 0, 0, 6000, 6000);
  Generate(Main(), 0);
  const auto pieces = InCreationOrder(Main());
  ASSERT_GT(pieces.size(), 8u);
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    const CFPoint a = pieces[i]->GetStart();
    const CFPoint b = pieces[i]->GetEnd();
    const CFPoint c = pieces[i + 1]->GetStart();
    // Tilted 30 degrees from the vertical, one module apart.
    EXPECT_NEAR(std::atan2(a.x - b.x, a.y - b.y) * 180 / M_PI, 30.0, 0.05);
    const double across = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) /
                          std::hypot(b.x - a.x, b.y - a.y);
    EXPECT_NEAR(across, 600.0, 1.5) << i;
  }
}

TEST_F(LineGenerationTest, ObliqueChannelLinesUseTheStandardSpacing) {
  SetGrid(settings, CGridSettings::TypeTiles, "600 x 600", 30, "H4J4");
  settings.SetChannelDistance(900.0f);
  SetRectangle(room, 0, 0, 8000, 8000);
  for (uint16_t code : {0, 2}) {
    SCOPED_TRACE(code);
    settings.SetMeasurementSystem(code);
    LineList channels;
    Generate(channels, 2);
    const auto pieces = InCreationOrder(channels);
    ASSERT_GT(pieces.size(), 3u);
    // Along a horizontal, neighbouring lines are 1200 / cos(30) apart.
    const double standard = code == 2 ? 1219.2 : 1200.0;
    const double expected = standard / std::cos(30.0 * M_PI / 180.0);
    auto xAt = [](const CCeils* c, double y) {
      const CFPoint a = c->GetStart(), b = c->GetEnd();
      return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    };
    EXPECT_NEAR(xAt(pieces[2], 4000) - xAt(pieces[1], 4000), expected, 1.5);
  }
}

TEST_F(LineGenerationTest, LastChannelLineStopsAtTheMaximumBorder) {
  SetGrid(settings, CGridSettings::TypeTiles, "600 x 600", 90, "H4J4");
  settings.SetChannelDistance(1200.0f);
  settings.SetChannelMaxBorder(400.0f);
  SetRectangle(room, 0, 0, 2000, 3000);
  LineList channels;
  int counter = 0;
  Generate(channels, 2, &counter, 1);
  std::vector<float> ys;
  for (const CCeils* c : InCreationOrder(channels)) ys.push_back(c->GetStart().y);
  // 400 from the frame, then the channel distance, then the last line 400
  // from the frame on the far side.
  EXPECT_EQ(ys, (std::vector<float>{400, 1600, 2601}));
  EXPECT_EQ(counter, 1);
  // Channel pieces give no points to the cell tracing.
  EXPECT_TRUE(cellPoints.empty());

  // A second call sharing the set counter adjusts its last line the same way.
  LineList again;
  Generate(again, 2, &counter, 2);
  EXPECT_EQ(InCreationOrder(again).back()->GetStart().y, 2601.0f);
}

// Channel lines every 1200 mm from 300 mm, the maximum border 300 mm: in a
// room 2999 mm deep the line at 2700 stands exactly the maximum border from
// the frame and the next one 300 mm beyond it, so neither bound makes it the
// last. A far wall two micrometres farther puts it before the maximum
// border: a last line goes halfway to the frame. Two micrometres nearer,
// the line at 1500 leaves less than 300 mm past the next: the last line
// goes the maximum border from the frame.
TEST_F(LineGenerationTest, TheLastChannelLineComparesItsBoundsExactly) {
  SetGrid(settings, CGridSettings::TypeTiles, "600 x 600", 90, "H4J4");
  settings.SetChannelDistance(1200.0f);
  settings.SetChannelMaxBorder(300.0f);
  const struct {
    double depth;
    std::vector<double> ys;
  } rows[] = {{2999, {300, 1500, 2700}},
              {2999.002, {300, 1500, 2700, 2850.001}},
              {2998.998, {300, 1500, 2699.998}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.depth);
    SetRectangle(room, 0, 0, 3000, row.depth);
    LineList channels;
    int counter = 0;
    ASSERT_EQ(Generate(channels, 2, &counter, 1), CLineGeneration::kGenerated);
    const auto pieces = InCreationOrder(channels);
    ASSERT_EQ(pieces.size(), row.ys.size());
    for (size_t i = 0; i < pieces.size(); ++i)
      EXPECT_NEAR(pieces[i]->GetStart().y, row.ys[i], 0.0003) << "line " << i;
  }
}

TEST_F(LineGenerationTest, BandLayoutComesInStepHalfBandHalfBand) {
  SetGrid(settings, CGridSettings::TypeTiles, "600 x 600", 0);
  settings.SetBandGrid(1);
  settings.SetBandLength(124.0);  // a band of 100 between the profiles
  SetRectangle(room, 0, 0, 3000, 2000);
  Generate(Main(), 0);
  const auto pieces = InCreationOrder(Main());
  ASSERT_GE(pieces.size(), 6u);
  const uint8_t states[] = {3, 2, 4, 3, 2, 4};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pieces[i]->GetState(), states[i]) << i;
  const float x0 = pieces[0]->GetStart().x;
  EXPECT_EQ(pieces[1]->GetStart().x - x0, 50.0f);
  EXPECT_EQ(pieces[2]->GetStart().x - x0, 100.0f);
  EXPECT_EQ(pieces[3]->GetStart().x - x0, 700.0f);
}

TEST_F(LineGenerationTest, SpacingsThatCannotEndAreRefused) {
  SetRectangle(room, 0, 0, 3000, 3000);
  struct Case {
    const char* name;
    const char* module;
    int direction;
    float channelDistance;
    double band;
    CLineGeneration::Status expected;
  };
  const Case cases[] = {
      {"no width", "1200", 0, 0, 0, CLineGeneration::kBadSpacing},
      {"no length", "600 x 0", 1, 0, 0, CLineGeneration::kBadSpacing},
      {"no channel distance", "600 x 600", 2, 0, 0, CLineGeneration::kBadSpacing},
      {"negative channel distance", "600 x 600", 2, -600, 0, CLineGeneration::kGenerated},
      {"band under its profile", "600 x 600", 0, 0, 20, CLineGeneration::kBadSpacing},
      {"tiny module", "0.001 x 600", 0, 0, 0, CLineGeneration::kTooManyLines},
      {"ordinary", "600 x 600", 0, 0, 0, CLineGeneration::kGenerated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetGrid(settings, CGridSettings::TypeTiles, c.module, 0, "H4J4");
    settings.SetChannelDistance(c.channelDistance);
    settings.SetBandGrid(c.band > 0 ? 1 : 0);
    settings.SetBandLength(c.band);
    LineList list;
    list.AddHead(std::make_unique<CCeils>());
    EXPECT_EQ(Generate(list, c.direction), c.expected);
    if (c.expected != CLineGeneration::kGenerated) {
      EXPECT_TRUE(list.IsEmpty());
      EXPECT_FALSE(CLineGeneration::SpacingMessage(c.expected, c.direction).isEmpty());
    }
  }
}

TEST(CoincidentEnds, RoundedToHundredths) {
  CGridSettings settings;
  EXPECT_TRUE(CLineGeneration::HasNoCoincidentEnds(settings));
  settings.GetMainLines().AddHead(
      std::make_unique<CCeils>(CDPoint(600.002, 3000), CDPoint(600.002, 0), 0, 0));
  EXPECT_TRUE(CLineGeneration::HasNoCoincidentEnds(settings));
  settings.GetCrossLines().AddHead(
      std::make_unique<CCeils>(CDPoint(3000, 600), CDPoint(0, 600), 0, 0));
  EXPECT_TRUE(CLineGeneration::HasNoCoincidentEnds(settings));
  // A cross start a few thousandths off a main end, same hundredth.
  settings.GetCrossLines().AddHead(
      std::make_unique<CCeils>(CDPoint(600.004, 0), CDPoint(0, 0), 0, 1));
  EXPECT_FALSE(CLineGeneration::HasNoCoincidentEnds(settings));
}

TEST(CoincidentEnds, AnEndOnAHalfHundredthGivesOneAnswerWhereverThePairLies) {
  // A cross end on an odd eighth of a millimetre lies exactly on a half
  // hundredth; the main end beside it rounds down. Moved by whole metres, on
  // either side of zero, the pair is the same pair: both keep apart, as they
  // do where the coordinates are positive.
  const double moves[] = {0, -1000, -3000, -16000, 2000};
  for (double dx : moves) {
    for (double dy : moves) {
      SCOPED_TRACE(testing::Message() << "moved by " << dx << ", " << dy);
      CGridSettings settings;
      settings.GetMainLines().AddHead(std::make_unique<CCeils>(
          CDPoint(2228.6228 + dx, 1868 + dy), CDPoint(2000 + dx, 5000 + dy), 0, 0));
      settings.GetCrossLines().AddHead(std::make_unique<CCeils>(
          CDPoint(2228.625 + dx, 1868 + dy), CDPoint(5000 + dx, 3000 + dy), 0, 0));
      EXPECT_TRUE(CLineGeneration::HasNoCoincidentEnds(settings));
      // And an end a hair above the half hundredth meets it.
      settings.GetMainLines().AddHead(std::make_unique<CCeils>(
          CDPoint(2228.6272 + dx, 1868.001 + dy), CDPoint(2500 + dx, 5000 + dy), 0, 1));
      EXPECT_FALSE(CLineGeneration::HasNoCoincidentEnds(settings));
    }
  }
}

TEST(CoincidentEnds, EveryPairingOfEnds) {
  // main end / cross start, main end / cross end, main start / cross start,
  // main start / cross end.
  const CDPoint m1(100, 900), m2(100, 0);
  const std::pair<CDPoint, CDPoint> crosses[] = {{m2, CDPoint(900, 0)},
                                                 {CDPoint(900, 0), m2},
                                                 {m1, CDPoint(900, 900)},
                                                 {CDPoint(900, 900), m1}};
  for (const auto& [s, e] : crosses) {
    CGridSettings settings;
    settings.GetMainLines().AddHead(std::make_unique<CCeils>(m1, m2, 0, 0));
    settings.GetCrossLines().AddHead(std::make_unique<CCeils>(s, e, 0, 0));
    EXPECT_FALSE(CLineGeneration::HasNoCoincidentEnds(settings));
  }
}

TEST(OffsetLines, SplitAtMainLinesKeepsPiecesWithTheRowsTheyReach) {
  CGridSettings settings;
  SetGrid(settings, CGridSettings::TypeTiles, "600 x 600", 0, "Semi-concealed H2J2");
  // Main lines at x = 600 and 1200 (head is the last made).
  settings.GetMainLines().AddHead(
      std::make_unique<CCeils>(CDPoint(600, 2000), CDPoint(600, 0), 1, 0));
  settings.GetMainLines().AddHead(
      std::make_unique<CCeils>(CDPoint(1200, 2000), CDPoint(1200, 0), 1, 1));
  LineList offsets;
  offsets.AddHead(std::make_unique<CCeils>(CDPoint(2000, 500), CDPoint(0, 500), 7, 4));
  CLineGeneration::SplitOffsetLineAtMainLines(settings, offsets);

  std::vector<const CCeils*> pieces;
  for (const auto& p : offsets) pieces.push_back(p.get());
  ASSERT_EQ(pieces.size(), 3u);
  // Walking from the end: 0..600 reaches row 0, 600..1200 row 1, then the
  // open end; each pushed 50 mm out, in the order they were made.
  EXPECT_EQ(pieces[0]->GetStart(), CFPoint(-50, 500));
  EXPECT_EQ(pieces[0]->GetEnd(), CFPoint(650, 500));
  EXPECT_EQ(pieces[0]->GetLength(), 0.0f);
  EXPECT_EQ(pieces[1]->GetLength(), 1.0f);
  EXPECT_EQ(pieces[2]->GetStart(), CFPoint(1150, 500));
  EXPECT_EQ(pieces[2]->GetEnd(), CFPoint(2050, 500));
  EXPECT_EQ(pieces[2]->GetLength(), -2.0f);
  for (const CCeils* p : pieces) {
    EXPECT_EQ(p->GetKind(), CCeils::KindChannel);
    EXPECT_EQ(p->GetNumber(), 4);
  }
}

TEST(OffsetLines, MergeTakesNearRowsTogetherAndFarRowsAlone) {
  struct Case {
    double gap;
    std::size_t expectedRows;
  };
  // Two one-row lists: 150 mm apart they are one channel axis; 250 mm apart
  // only one of them is taken before the merge moves on.
  for (const Case& c : {Case{150, 1}, Case{250, 2}}) {
    SCOPED_TRACE(c.gap);
    CGridSettings settings;
    LineList a;
    LineList b;
    a.AddHead(std::make_unique<CCeils>(CDPoint(2000, 1000), CDPoint(0, 1000), 7, 0));
    b.AddHead(
        std::make_unique<CCeils>(CDPoint(2000, 1000 + c.gap), CDPoint(0, 1000 + c.gap), 7, 0));
    a.GetHead()->SetLength(0.0f);
    b.GetHead()->SetLength(0.0f);
    CLineGeneration::MergeOffsetLineLists(settings, a, b);
    std::size_t rows = 0;
    int lastRow = -1;
    for (const auto& p : settings.GetChannelLines()) {
      if (p->GetNumber() != lastRow) ++rows;
      lastRow = p->GetNumber();
    }
    EXPECT_EQ(rows, c.expectedRows);
    // Taken together, one of the two pieces reaching the same main row goes.
    EXPECT_EQ(settings.GetChannelLines().GetCount(), c.expectedRows);
  }
}

TEST(OffsetLines, KeepOrDropAlternatesAcrossBothLists) {
  // Pieces reaching main rows 0, 1, 2 in list A and 0, 1, 2 in list B: taken
  // in the order of the rows, kept and dropped by turns across the lists.
  CGridSettings settings;
  LineList a;
  LineList b;
  for (int row = 2; row >= 0; --row) {
    a.AddHead(
        std::make_unique<CCeils>(CDPoint(row * 600.0 + 600, 0), CDPoint(row * 600.0, 0), 7, 0));
    a.GetHead()->SetLength(static_cast<float>(row));
    b.AddHead(
        std::make_unique<CCeils>(CDPoint(row * 600.0 + 600, 150), CDPoint(row * 600.0, 150), 7, 0));
    b.GetHead()->SetLength(static_cast<float>(row));
  }
  CLineGeneration::MergeRowPair(settings, 5, &a, &b);
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_TRUE(b.IsEmpty());
  // Every main row is served by one piece, the side changing from row to
  // row: a zig-zag channel.
  std::vector<std::pair<float, int>> kept;
  for (const auto& p : settings.GetChannelLines()) {
    EXPECT_EQ(p->GetNumber(), 5);
    kept.emplace_back(p->GetStart().y, static_cast<int>(p->GetLength()));
  }
  EXPECT_EQ(kept, (std::vector<std::pair<float, int>>{{0.0f, 0}, {150.0f, 1}, {0.0f, 2}}));
}

TEST(OffsetLines, LoneRowKeepsEveryOtherPieceAndItsOpenEnd) {
  CGridSettings settings;
  LineList a;
  // Pieces reaching rows 0 to 3, then the open end, in the order made.
  for (int v : {0, 1, 2, 3, -2}) {
    a.AddTail(std::make_unique<CCeils>(CDPoint(v, 0), CDPoint(v + 1, 0), 7, 4));
    a.GetTail()->SetLength(static_cast<float>(v));
  }
  CLineGeneration::MergeRowPair(settings, 0, &a, nullptr);
  std::vector<int> kept;
  for (const auto& p : settings.GetChannelLines()) kept.push_back(static_cast<int>(p->GetLength()));
  // The open end counts as reaching the row after the last one.
  EXPECT_EQ(kept, (std::vector<int>{0, 2, -2}));
  EXPECT_TRUE(a.IsEmpty());
}

TEST(OffsetLines, HeadPieceOperations) {
  CGridSettings settings;
  LineList list;
  list.AddHead(std::make_unique<CCeils>(CDPoint(0, 0), CDPoint(10, 0), 7, 3));
  list.GetHead()->SetLength(4.0f);
  EXPECT_EQ(CLineGeneration::PeekHeadPiece(list, 2), -1);
  EXPECT_EQ(CLineGeneration::DropHeadPiece(list, 2), -1);
  EXPECT_EQ(list.GetCount(), 1u);
  EXPECT_EQ(CLineGeneration::PeekHeadPiece(list, 3), 4);
  EXPECT_EQ(CLineGeneration::MoveHeadPiece(settings, list, 3, 9), 4);
  EXPECT_TRUE(list.IsEmpty());
  ASSERT_EQ(settings.GetChannelLines().GetCount(), 1u);
  EXPECT_EQ(settings.GetChannelLines().GetTail()->GetNumber(), 9);
  EXPECT_EQ(CLineGeneration::PeekHeadPiece(list, 3), -1);

  LineList source;
  for (int i = 0; i < 3; ++i)
    source.AddTail(std::make_unique<CCeils>(CDPoint(i, 0), CDPoint(i, 5), 0, i));
  CLineGeneration::CopyListReversed(list, source);
  EXPECT_TRUE(source.IsEmpty());
  ASSERT_EQ(list.GetCount(), 3u);
  EXPECT_EQ(list.GetHead()->GetNumber(), 2);
  CLineGeneration::UpdateSegmentLengths(list);
  EXPECT_EQ(list.GetHead()->GetLength(), 5.0f);
}

TEST(BandTrimming, RemovesCrossPiecesBeyondTheBandMiddle) {
  LineList mainLines;
  auto add = [&](float x, uint16_t row, uint8_t state) {
    auto c = std::make_unique<CCeils>(CDPoint(x, 3000), CDPoint(x, 0), 1, row);
    c->SetState(state);
    mainLines.AddTail(std::move(c));
  };
  add(600, 0, CCeils::StateBandFirstEdge);
  add(650, 1, CCeils::StateBandMiddle);
  add(700, 2, CCeils::StateBandFarEdge);
  LineList cross;
  for (float x0 : {600.0f, 650.0f, 700.0f}) {
    cross.AddTail(std::make_unique<CCeils>(CDPoint(x0 + 50, 1200), CDPoint(x0, 1200), 0, 0));
  }
  CLineGeneration::RemoveBandCrossSegments(cross, mainLines);
  std::vector<float> left;
  for (const auto& c : cross) left.push_back(c->GetEnd().x);
  // The piece between the middle line and the far edge goes.
  EXPECT_EQ(left, (std::vector<float>{600, 700}));
}

TEST(GridCrossings, RoundingAndAngleOffsets) {
  const std::pair<double, int> rounding[] = {
      {2.5, 3}, {-2.5, -3}, {2.49, 2}, {-2.49, -2}, {0.0, 0}};
  for (const auto& [value, expected] : rounding)
    EXPECT_EQ(CGridCrossings::RoundToInt(value), expected);
  EXPECT_EQ(CGridCrossings::RoundToInt(1e300), 2147483647);
  EXPECT_EQ(CGridCrossings::GetAngleOffset(1000, 45), 1000.0);
  EXPECT_EQ(CGridCrossings::GetAngleOffset(1000, 30), 577.0);
  EXPECT_EQ(CGridCrossings::GetAngleOffset(-1000, 30), -577.0);
}

TEST(GridCrossings, ColumnsCountOnlyWhenTheRoomIsCrossed) {
  CRoofShape room;
  CColumns columns;
  SetRectangle(room, 0, 0, 3000, 3000);
  AddSquareColumn(columns, 1000, 1000, 200);
  std::vector<std::unique_ptr<CDPoint>> points;
  EXPECT_EQ(CGridCrossings::GetLineIntersections(room, &columns, CFPoint(1100, -1),
                                                 CFPoint(1100, 3001), points),
            CGridCrossings::kCrossings);
  EXPECT_EQ(points.size(), 4u);
  points.clear();
  // Through a column corner.
  EXPECT_EQ(CGridCrossings::GetLineIntersections(room, &columns, CFPoint(1000, -1),
                                                 CFPoint(1000, 3001), points),
            CGridCrossings::kThroughCorner);
  points.clear();
  // Outside the room the columns are not asked.
  EXPECT_EQ(CGridCrossings::GetLineIntersections(room, &columns, CFPoint(3100, -1),
                                                 CFPoint(3100, 3001), points),
            CGridCrossings::kNoCrossing);
}

TEST(GridCrossings, BorderDistancesToParallelWalls) {
  CRoofShape room;
  SetRectangle(room, 0, 0, 3000, 2000);
  const CCeils vertical(CDPoint(600, 2000), CDPoint(600, 0), 0, 0);
  const CCeils horizontal(CDPoint(3000, 1700.6), CDPoint(0, 1700.6), 0, 0);
  const CCeils oblique(CDPoint(0, 0), CDPoint(1000, 1000), 0, 0);
  int d[2];
  CGridCrossings::MeasureBorderDistances(room, &vertical, &horizontal, d);
  EXPECT_EQ(d[0], 600);
  EXPECT_EQ(d[1], 299);  // truncated
  CGridCrossings::MeasureBorderDistances(room, &oblique, nullptr, d);
  EXPECT_EQ(d[0], -1);
  EXPECT_EQ(d[1], -1);
}

}  // namespace

namespace {

// Pairwise count, the reference for the indexed one.
int CountPairs(const CGridSettings::LineList& a, const CGridSettings::LineList& b) {
  int n = 0;
  for (const auto& p : a)
    for (const auto& q : b)
      n += IntersectSegments(p->GetStart(), p->GetEnd(), q->GetStart(), q->GetEnd()) != 0;
  return n;
}

TEST(CountCrossings, SameCountAsEveryPair) {
  CGridSettings settings;
  CRoofShape room;
  SetGrid(settings, CGridSettings::TypeTiles, "600 x 600", 30);
  SetRectangle(room, 0, 0, 40000, 30000);
  CLineSource source{settings, room, nullptr, nullptr};
  CLineGeneration::GenerateGridLines(source, settings.GetMainLines(), 0, nullptr, 1);
  settings.SetGridAngle(120);
  CLineGeneration::GenerateGridLines(source, settings.GetCrossLines(), 1, nullptr, 1);
  auto& cross = settings.GetCrossLines();
  // Pieces that only touch, overlap in line with another or lie outside.
  const CCeils* first = settings.GetMainLines().GetHead();
  cross.AddTail(std::make_unique<CCeils>(first->GetStart(), CDPoint(0, 0), 0, 0));
  cross.AddTail(std::make_unique<CCeils>(first->GetStart(), first->GetEnd(), 0, 0));
  cross.AddTail(std::make_unique<CCeils>(CDPoint(-500, -500), CDPoint(-100, -900), 0, 0));
  const int expected = CountPairs(settings.GetMainLines(), cross);
  ASSERT_GT(expected, 1000);
  EXPECT_EQ(CLineGeneration::CountCrossings(settings.GetMainLines(), cross), expected);
  EXPECT_EQ(CLineGeneration::CountCrossings(cross, settings.GetMainLines()), expected);
  CGridSettings::LineList none;
  EXPECT_EQ(CLineGeneration::CountCrossings(none, cross), 0);
}

}  // namespace

namespace {

// The half bands as the scan over the main lines finds them: a middle line
// and the row after it.
std::vector<std::array<CFPoint, 4>> HalfBands(const CGridSettings::LineList& mainLines) {
  std::vector<const CCeils*> p;
  for (const auto& c : mainLines) p.push_back(c.get());
  std::vector<std::array<CFPoint, 4>> out;
  for (std::size_t i = 0; i < p.size();) {
    if (p[i]->GetState() != CCeils::StateBandMiddle) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < p.size() && p[j]->GetNumber() == p[i]->GetNumber()) ++j;
    if (j == p.size()) break;
    std::size_t k = j;
    while (k < p.size() && p[k]->GetNumber() == p[j]->GetNumber()) ++k;
    out.push_back({p[i]->GetStart(), p[i]->GetEnd(), p[j]->GetStart(), p[k - 1]->GetEnd()});
    i = k;
  }
  return out;
}

TEST(BandTrimming, SameResultAsTestingEveryBand) {
  for (uint16_t angle : {0, 30}) {
    SCOPED_TRACE(angle);
    CGridSettings settings;
    CRoofShape room;
    CColumns columns;
    SetGrid(settings, CGridSettings::TypeTiles, "600 x 600", angle);
    settings.SetBandGrid(1);
    settings.SetBandLength(124.0);
    SetRectangle(room, 0, 0, 30000, 20000);
    AddSquareColumn(columns, 7000, 7000, 900);
    CLineSource source{settings, room, &columns, nullptr};
    CLineGeneration::GenerateGridLines(source, settings.GetMainLines(), 0, nullptr, 1);
    settings.SetGridAngle(static_cast<uint16_t>(angle + 90));
    CLineGeneration::GenerateGridLines(source, settings.GetCrossLines(), 1, nullptr, 1);
    // Short cross pieces along every cross line, as the cross-tee split
    // leaves them.
    CGridSettings::LineList cross;
    for (const auto& c : settings.GetCrossLines()) {
      const CDPoint a = c->GetStart();
      const CDPoint b = c->GetEnd();
      const int parts = static_cast<int>(Distance(a, b) / 50.0f) + 1;
      for (int i = 0; i < parts; ++i) {
        const double t0 = static_cast<double>(i) / parts;
        const double t1 = static_cast<double>(i + 1) / parts;
        cross.AddTail(std::make_unique<CCeils>(
            CDPoint(a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0),
            CDPoint(a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1), 0, c->GetNumber()));
      }
    }
    const auto bands = HalfBands(settings.GetMainLines());
    ASSERT_GT(bands.size(), 10u);
    std::vector<const CCeils*> expected;
    for (const auto& c : cross) {
      const CDPoint a = c->GetStart();
      const CDPoint b = c->GetEnd();
      const CFPoint mid(a.x + (b.x - a.x) / 2.0, a.y + (b.y - a.y) / 2.0);
      bool inside = false;
      for (const auto& band : bands)
        inside = inside || IsPointBetweenLines(mid, band[0], band[1], band[2], band[3]);
      if (!inside) expected.push_back(c.get());
    }
    ASSERT_LT(expected.size(), cross.GetCount());
    CLineGeneration::RemoveBandCrossSegments(cross, settings.GetMainLines());
    std::vector<const CCeils*> left;
    for (const auto& c : cross) left.push_back(c.get());
    EXPECT_EQ(left, expected);
  }
}

}  // namespace
