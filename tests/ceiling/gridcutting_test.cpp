#include "ceiling/gridcutting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "ceiling/gridelement.h"
#include "ceiling/hangerplacement.h"
#include "geometry/geomfunctions.h"
#include "gridtestlists.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "testsupport.h"

namespace {

using gridtest::Add;
using gridtest::Lengths;
using gridtest::Piece;
using gridtest::Pieces;
using LineList = CGridSettings::LineList;

void MakeTiles(CGridSettings& s) {
  s.SetLayout(CGridSettings::TypeTiles, QStringLiteral("600 x 600"), QStringLiteral("Test"), 0, 1,
              1, 300, 300, 0);
  s.SetMeasurementSystem(0);
  s.SetModuleClassText(QStringLiteral("M"));
}

// ---- cross-tee split -----------------------------------------------------

// A plain main-line row crossed by two cross lines becomes three cross-tee
// pieces; the runner rows are copied as runners; each crossed cross line
// keeps in its length field the distance to its nearest crossing.
TEST(SplitAtCrossings, CutsPlainRowsAtCrossLinesAndLimitsTheirLengths) {
  CGridSettings s;
  MakeTiles(s);
  LineList mains, crosses;
  Add(mains, 600, 2000, 600, 0, CCeils::KindMainRunner, 0);
  Add(mains, 1200, 2000, 1200, 0, CCeils::KindUnclassified, 1);
  // Cross lines run from right to left, higher row first as generated.
  Add(crosses, 2000, 1500, 0, 1500, CCeils::KindUnclassified, 0);
  Add(crosses, 2000, 900, 0, 900, CCeils::KindUnclassified, 1);

  CGridCutting::SplitAtCrossings(s, mains, crosses, 0, 0, 600.0);

  const std::vector<Piece> expected = {
      {600, 2000, 600, 0, CCeils::KindMainRunner, 0},
      {1200, 2000, 1200, 1500, CCeils::KindShortCrossTee, 1},
      {1200, 1500, 1200, 900, CCeils::KindShortCrossTee, 1},
      {1200, 900, 1200, 0, CCeils::KindLongCrossTee, 1},
  };
  EXPECT_EQ(Pieces(mains), expected);
  EXPECT_EQ(Lengths(crosses), (std::vector<float>{800, 800}));
  // The second split cuts the cross lines at the runner only and leaves the
  // runner's length field at its first crossing.
  CGridCutting::SplitAtCrossings(s, crosses, mains, 0, 1, 600.0);
  const std::vector<Piece> cross = {
      {2000, 1500, 600, 1500, CCeils::KindLongCrossTee, 0},
      {600, 1500, 0, 1500, CCeils::KindShortCrossTee, 0},
      {2000, 900, 600, 900, CCeils::KindLongCrossTee, 1},
      {600, 900, 0, 900, CCeils::KindShortCrossTee, 1},
  };
  EXPECT_EQ(Pieces(crosses), cross);
  EXPECT_EQ(mains.GetHead()->GetLength(), 500.0f);
}

// Long is longer than the short cross tee and 5 mm, as measured: the least
// float past the bound is long, near the origin and far from it alike.
TEST(SplitAtCrossings, KindByLengthAgainstTheShortTee) {
  struct Case {
    double length;
    uint16_t type;
    int kind;
    double from = 0.0;  // where the piece starts along y
  } cases[] = {
      {605.0, CGridSettings::TypeTiles, CCeils::KindShortCrossTee},
      {std::nextafter(605.0f, 606.0f), CGridSettings::TypeTiles, CCeils::KindLongCrossTee},
      {605.01171875, CGridSettings::TypeTiles, CCeils::KindLongCrossTee, 39000.0},
      {605.0, CGridSettings::TypeTiles, CCeils::KindShortCrossTee, 39000.0},
      {605.5, CGridSettings::TypeTiles, CCeils::KindLongCrossTee},
      {605.0, CGridSettings::TypePlanks, CCeils::KindLongCrossTee},
      {605.5, CGridSettings::TypePlanks, CCeils::KindLongCrossTee},
  };
  for (const Case& c : cases) {
    CGridSettings s;
    s.SetLayout(c.type, QStringLiteral("600 x 600"), QString(), 0, 1, 1, 300, 300, 0);
    LineList a, b;
    // No cross line: the whole row is one piece.
    Add(a, 0, c.from + c.length, 0, c.from, 0, 4);
    CGridCutting::SplitAtCrossings(s, a, b, 0, 0, 600.0);
    ASSERT_EQ(a.GetCount(), 1u);
    EXPECT_EQ(a.GetHead()->GetKind(), c.kind)
        << c.length << " from " << c.from << " type " << c.type;
    EXPECT_EQ(a.GetHead()->GetNumber(), 4);
  }
}

// Touching at an end, running along the piece, or being of another kind
// does not cut.
TEST(SplitAtCrossings, OnlyProperCrossingsOfTheChosenKindCut) {
  CGridSettings s;
  MakeTiles(s);
  LineList a, b;
  Add(a, 0, 3000, 0, 0, 0);
  Add(b, 500, 2000, 0, 2000, 0);                          // ends on the piece
  Add(b, 0, 2500, 0, 2200, 0);                            // lies along it
  Add(b, 500, 1000, -500, 1000, CCeils::KindMainRunner);  // other kind
  CGridCutting::SplitAtCrossings(s, a, b, 0, 0, 600.0);
  ASSERT_EQ(a.GetCount(), 1u);
  EXPECT_EQ(a.GetHead()->GetEnd().y, 0.0f);
  EXPECT_EQ(b.GetHead()->GetLength(), 500.0f);  // not limited
}

// The crossings are taken along the piece whatever the order of the other
// list, so the pieces follow each other and never overlap.
TEST(SplitAtCrossings, OrdersCrossingsAlongThePiece) {
  CGridSettings s;
  MakeTiles(s);
  LineList a, b;
  Add(a, 0, 0, 3000, 1500, 0, 2);  // oblique
  Add(b, 500, 1000, 500, -1000, 0);
  Add(b, 2500, 2000, 2500, 0, 0);
  Add(b, 1500, 2000, 1500, 0, 0);
  CGridCutting::SplitAtCrossings(s, a, b, 0, 0, 600.0);
  const std::vector<Piece> expected = {
      {0, 0, 500, 250, CCeils::KindShortCrossTee, 2},
      {500, 250, 1500, 750, CCeils::KindLongCrossTee, 2},
      {1500, 750, 2500, 1250, CCeils::KindLongCrossTee, 2},
      {2500, 1250, 3000, 1500, CCeils::KindShortCrossTee, 2},
  };
  EXPECT_EQ(Pieces(a), expected);
}

// Two cross pieces meeting on the row give one cut, not an empty piece.
TEST(SplitAtCrossings, CoincidentCrossingsGiveNoEmptyPiece) {
  CGridSettings s;
  MakeTiles(s);
  LineList a, b;
  Add(a, 0, 2000, 0, 0, 0);
  Add(b, 500, 1000, -500, 1000, 0);
  Add(b, 300, 1300, -300, 700, 0);  // crosses at (0, 1000) too
  CGridCutting::SplitAtCrossings(s, a, b, 0, 0, 600.0);
  EXPECT_EQ(Lengths(a), (std::vector<float>{1000, 1000}));
}

// ---- main-runner cut -----------------------------------------------------

// Two runner rows of 10 m whose first cross line lies 1000 mm from the
// start, stock 3600, metric slots 75/150: the first row gets a new stock
// length whose slot falls on the cross line, the second starts with the
// 675 mm carried from the first, the third with the 1425 left by the second.
TEST(CutMainRunners, AlignsSlotsAndCarriesOffcuts) {
  CGridSettings s;
  MakeTiles(s);
  LineList list;
  for (uint16_t row = 0; row < 3; ++row) Add(list, 0, 0, 0, 10000, 1, row)->SetLength(1000.0f);
  Add(list, 500, 0, 500, 600, CCeils::KindShortCrossTee, 9);  // copied as it is

  EXPECT_TRUE(CGridCutting::CutMainRunners(s, QString(), QString(), list, 3600.0));

  std::vector<float> lengths = Lengths(list);
  EXPECT_EQ(lengths, (std::vector<float>{3475, 3600, 2925, 625, 3600, 3600, 2175, 1375, 3600, 3600,
                                         1425, 600}));
  // The pieces follow each other along the row and keep its row and kind.
  const std::vector<Piece> pieces = Pieces(list);
  EXPECT_EQ(pieces[0], (Piece{0, 0, 0, 3475, 1, 0}));
  EXPECT_EQ(pieces[1], (Piece{0, 3475, 0, 7075, 1, 0}));
  EXPECT_EQ(pieces[2], (Piece{0, 7075, 0, 10000, 1, 0}));
  EXPECT_EQ(pieces[3], (Piece{0, 0, 0, 625, 1, 1}));
  EXPECT_EQ(pieces[11], (Piece{500, 0, 500, 600, CCeils::KindShortCrossTee, 9}));
}

// Where the slot data come from: the element's texts when both are positive
// numbers (read like C number text), else the defaults of the module class.
TEST(CutMainRunners, SlotDistances) {
  struct Case {
    const char* endSlots;
    const char* middleSlots;
    const char* moduleClass;
    float firstPiece;
  } cases[] = {
      {"", "", "M", 3475.0f},  // 75 / 150
      {"", "", "D", 3584.0f},  // 78.125 / 156.25
      {"70", "140", "M", 3550.0f},    {"  80abc", "160 mm", "D", 3560.0f},
      {"70", "0", "M", 3475.0f},       // not both positive: defaults
      {"70", "1e-300", "M", 3475.0f},  // no real spacing: defaults
      {"inf", "150", "M", 3475.0f},
  };
  for (const Case& c : cases) {
    CGridSettings s;
    MakeTiles(s);
    s.SetModuleClassText(QString::fromLatin1(c.moduleClass));
    CGridElement element;
    element.SetEndSlots(QString::fromLatin1(c.endSlots));
    element.SetMiddleSlots(QString::fromLatin1(c.middleSlots));
    LineList list;
    Add(list, 0, 0, 0, 10000, 1)->SetLength(1000.0f);
    ASSERT_TRUE(CGridCutting::CutMainRunners(s, element, list, 3600.0));
    EXPECT_EQ(list.GetHead()->GetLength(), c.firstPiece) << c.endSlots << " / " << c.middleSlots;
  }
}

TEST(CutMainRunners, WhichPiecesAreCut) {
  struct Case {
    uint8_t band;
    double bandLength;
    uint8_t state;
    bool cut;
  } cases[] = {
      {0, 0.0, CCeils::StatePlain, true},
      {1, 100.0, CCeils::StatePlain, true},
      {1, 100.0, CCeils::StateBandMiddle, true},
      {1, 0.0, CCeils::StateBandMiddle, false},
      {1, 100.0, CCeils::StateBandFirstEdge, false},
      {1, 100.0, CCeils::StateBandFarEdge, false},
  };
  for (const Case& c : cases) {
    CGridSettings s;
    MakeTiles(s);
    s.SetBandGrid(c.band);
    s.SetBandLength(c.bandLength);
    LineList list;
    Add(list, 0, 0, 0, 10000, 1, 0, c.state)->SetLength(1000.0f);
    CGridCutting::CutMainRunners(s, QString(), QString(), list, 3600.0);
    EXPECT_EQ(list.GetCount() > 1, c.cut) << int(c.band) << " " << int(c.state);
    for (const auto& piece : list) EXPECT_EQ(piece->GetState(), c.state);
  }
}

TEST(CutMainRunners, StockLengthZeroLeavesTheListAlone) {
  CGridSettings s;
  MakeTiles(s);
  LineList list;
  Add(list, 0, 0, 0, 10000, 1)->SetLength(1000.0f);
  EXPECT_TRUE(CGridCutting::CutMainRunners(s, QString(), QString(), list, 0.0));
  ASSERT_EQ(list.GetCount(), 1u);
  EXPECT_EQ(list.GetHead()->GetLength(), 1000.0f);
}

// A stock length that cannot make progress along a line is refused with a
// message instead of cutting for ever.
TEST(CutMainRunners, UnusableStockLengthIsRefused) {
  for (double stock : {-3600.0, 0.5, std::nan(""), HUGE_VAL}) {
    CScopedRecordingUserInterface ui;
    CUserMessages messages;
    CGridSettings s;
    MakeTiles(s);
    LineList list;
    Add(list, 0, 0, 0, 10000, 1)->SetLength(1000.0f);
    EXPECT_FALSE(CGridCutting::CutMainRunners(s, QString(), QString(), list, stock, &messages))
        << stock;
    EXPECT_EQ(list.GetCount(), 1u);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(messages.Size(), 1u);
    EXPECT_TRUE(messages[0].Text().contains(QLatin1String("main runner")));
    EXPECT_EQ(messages[0].icon, IUserInterface::Exclamation);
    // Without a list to report to, the refusal stays the same.
    EXPECT_FALSE(CGridCutting::CutMainRunners(s, QString(), QString(), list, stock)) << stock;
  }
}

// The refused stock length is named as the user's regional format writes
// numbers: grouped, never with an exponent.
TEST(CutMainRunners, TheRefusedStockLengthIsWrittenInTheUsersFormat) {
  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const struct {
    QLocale locale;
    double stock;
    const char* named;
  } cases[] = {
      {german, -3600.0, "(-3.600 mm)"},
      {english, -3600.0, "(-3,600 mm)"},
      {english, 1e-300, "(0 mm)"},
      {german, -1e-300, "(0 mm)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    testsupport::LocaleScope locale(c.locale);
    CScopedRecordingUserInterface ui;
    CUserMessages messages;
    CGridSettings s;
    MakeTiles(s);
    LineList list;
    Add(list, 0, 0, 0, 10000, 1)->SetLength(1000.0f);
    EXPECT_FALSE(CGridCutting::CutMainRunners(s, QString(), QString(), list, c.stock, &messages));
    ASSERT_EQ(messages.Size(), 1u);
    EXPECT_TRUE(messages[0].Text().contains(QLatin1String(c.named)))
        << messages[0].Text().toStdString();
  }
}

// ---- channel cut ---------------------------------------------------------

// A row of 2000 takes a new stock length whole and carries 2000, which fills
// the start of a 10 m row exactly, leaving no carry. 8300 mm in stock
// lengths of 4000 would end in a piece of 300, so the first piece is
// shortened to make the last one a module; its 3400 starts the next row.
TEST(CutChannels, ShortensTheFirstPieceAndCarriesOffcuts) {
  CGridSettings s;
  MakeTiles(s);
  LineList list;
  Add(list, 0, 0, 2000, 0, CCeils::KindChannel, 0, CCeils::StateBandMiddle);
  Add(list, 0, 600, 10000, 600, CCeils::KindChannel, 1);
  Add(list, 0, 1200, 8300, 1200, CCeils::KindChannel, 2);
  Add(list, 0, 1800, 10000, 1800, CCeils::KindChannel, 3);
  Add(list, 0, 2400, 9000, 2400, CCeils::KindChannel, 4);
  Add(list, 0, 0, 0, 100, CCeils::KindMainRunner, 7, CCeils::StateBandFarEdge);

  EXPECT_TRUE(CGridCutting::CutChannels(s, list, 4000.0));

  EXPECT_EQ(Lengths(list), (std::vector<float>{2000,                      // whole, carry 2000
                                               2000, 4000, 4000,          // carry 0
                                               3700, 4000, 600,           // carry 3400
                                               3400, 4000, 2600,          // carry 1400
                                               1400, 4000, 3600, 100}));  // the runner as it was
  for (const auto& piece : list) EXPECT_EQ(piece->GetState(), CCeils::StatePlain);
  EXPECT_EQ(list.GetTail()->GetKind(), CCeils::KindMainRunner);
}

// The module the last piece is stretched to: 609.6 for inches and feet, 600
// for the metric units (metres included).
TEST(CutChannels, ModuleOfTheEndRule) {
  struct Case {
    uint16_t code;
    std::vector<float> lengths;
  } cases[] = {
      {0, {3705, 4000, 600}},
      {1, {3705, 4000, 600}},
      {2, {3695, 4000, 610}},
      {3, {3695, 4000, 610}},
  };
  for (const Case& c : cases) {
    CGridSettings s;
    MakeTiles(s);
    s.SetMeasurementSystem(c.code);
    LineList list;
    Add(list, 0, 0, 0, 8305, CCeils::KindChannel);
    CGridCutting::CutChannels(s, list, 4000.0);
    EXPECT_EQ(Lengths(list), c.lengths) << c.code;
  }
}

// An oblique row is cut in whole-millimetre steps per axis; the pieces
// still join end to end and reach the row's end.
TEST(CutChannels, ObliqueRowPiecesJoinUp) {
  CGridSettings s;
  MakeTiles(s);
  LineList list;
  Add(list, 0, 0, 8000, 6000, CCeils::KindChannel);
  CGridCutting::CutChannels(s, list, 3000.0);
  ASSERT_GT(list.GetCount(), 3u);
  CDPoint previous(0, 0);
  for (const auto& piece : list) {
    EXPECT_EQ(piece->GetStart(), previous);
    EXPECT_LE(piece->GetLength(), 3000.0f);
    previous = piece->GetEnd();
  }
  EXPECT_EQ(previous, CDPoint(8000, 6000));
}

TEST(CutChannels, UnusableStockLengthIsRefused) {
  CScopedRecordingUserInterface ui;
  CUserMessages messages;
  CGridSettings s;
  MakeTiles(s);
  LineList list;
  Add(list, 0, 0, 0, 10000, CCeils::KindChannel);
  EXPECT_FALSE(CGridCutting::CutChannels(s, list, 1.0, &messages));
  EXPECT_EQ(list.GetCount(), 1u);
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(messages[0].Text().contains(QLatin1String("channel")));
}

// The refused length is named in the grid's display unit.
TEST(CutChannels, RefusedStockLengthIsNamedInTheDisplayUnit) {
  const struct {
    uint16_t unit;
    const char* named;
  } cases[] = {{0, "(1.5 mm)"}, {1, "(0.00 m)"}, {2, "(0.06 in.)"}, {3, "(0.00 ft.)"}};
  for (const auto& c : cases) {
    CUserMessages messages;
    CGridSettings s;
    MakeTiles(s);
    s.SetMeasurementSystem(c.unit);
    LineList list;
    Add(list, 0, 0, 0, 10000, CCeils::KindChannel);
    EXPECT_FALSE(CGridCutting::CutChannels(s, list, 1.5, &messages));
    ASSERT_EQ(messages.Size(), 1u);
    EXPECT_TRUE(messages[0].Text().contains(QLatin1String(c.named)))
        << messages[0].Text().toStdString();
  }
}

TEST(SetKindOfAll, SetsEverySegment) {
  LineList list;
  Add(list, 0, 0, 0, 100, 0);
  Add(list, 0, 0, 0, 100, 3);
  CGridCutting::SetKindOfAll(CCeils::KindChannel, list);
  for (const auto& seg : list) EXPECT_EQ(seg->GetKind(), CCeils::KindChannel);
}

// ---- the whole chain on a square room ----------------------------------

// A 3000 x 3000 room with a 600 module, lists as the generator leaves them
// (rows at the head, each line from its higher to its lower coordinate;
// rows 0, 2 and 3 runners). Runners of 2400 mm: each row continues with
// the offcut of the one before when it is longer than a module, its slots
// on the first cross line. Hangers every 1200, at most 600 from a free end.
TEST(GridPieces, SquareRoomCutsAndHangers) {
  CGridSettings s;
  MakeTiles(s);
  s.SetHangerDistances(1200.0f, 600.0f);
  const uint8_t rowKinds[] = {1, 0, 1, 1};
  for (uint16_t row = 0; row < 4; ++row) {
    const double at = 600.0 * (row + 1);
    s.GetMainLines().AddHead(
        std::make_unique<CCeils>(CDPoint(at, 3000), CDPoint(at, 0), rowKinds[row], row));
    s.GetCrossLines().AddHead(std::make_unique<CCeils>(CDPoint(3000, at), CDPoint(0, at), 0, row));
  }

  CGridCutting::SplitAtCrossings(s, s.GetMainLines(), s.GetCrossLines(), 0, 0, 600.0);
  CGridCutting::SplitAtCrossings(s, s.GetCrossLines(), s.GetMainLines(), 0, 1, 600.0);
  // Every cross line: two short tees, a long one over the plain row, a short one.
  const std::vector<Piece> cross = Pieces(s.GetCrossLines());
  ASSERT_EQ(cross.size(), 16u);
  for (int row = 0; row < 4; ++row) {
    const float y = 600.0f * (4 - row);  // list order: row 3 first
    const std::vector<Piece> expected = {
        {3000, y, 2400, y, CCeils::KindShortCrossTee, 3 - row},
        {2400, y, 1800, y, CCeils::KindShortCrossTee, 3 - row},
        {1800, y, 600, y, CCeils::KindLongCrossTee, 3 - row},
        {600, y, 0, y, CCeils::KindShortCrossTee, 3 - row},
    };
    EXPECT_EQ(std::vector<Piece>(cross.begin() + 4 * row, cross.begin() + 4 * row + 4), expected);
  }

  ASSERT_TRUE(CGridCutting::CutMainRunners(s, QString(), QString(), s.GetMainLines(), 2400.0));
  EXPECT_EQ(Lengths(s.GetMainLines()), (std::vector<float>{2325, 675,   // row 3, new stock
                                                           1725, 1275,  // row 2, carried
                                                           600, 600, 600, 600, 600,  // row 1 tees
                                                           1125, 1875}));  // row 0, carried

  CHangerPlacement::PlaceHangers(s, s.GetMainLines(), 0, 0);
  std::map<float, std::vector<float>> marks;  // by row position x
  for (const auto& m : s.GetHangerMarks()) marks[m->GetPosition().x].push_back(m->GetPosition().y);
  for (auto& [x, ys] : marks) std::sort(ys.begin(), ys.end());
  const std::map<float, std::vector<float>> expected = {
      {2400, {375, 750, 1950, 2475}},
      {1800, {150, 1350, 2400}},
      {600, {375, 750, 1950, 2475}},
  };
  EXPECT_EQ(marks, expected);
}

}  // namespace
