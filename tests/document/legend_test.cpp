/*
 * Tests CLegend through its public calls: its stored record of two flag bytes and four float
 * corners, how its corners are set, moved and fitted to its contents, its hit test under zoom, the
 * text rows built from grid systems and services, and the font read from the LEGEND_PROP profile
 * section. Store and Load run Serialize over a CArchive that writes to or reads from a byte array.
 * Loaded writes a raw record by hand, so a test can start from any stored state. The size checks
 * expect row heights of five font line heights and widths of at least five times the font advance
 * at zoom 100.
 */
#include "document/legend.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <memory>

#include "ceiling/gridsystem.h"
#include "ceiling/light.h"
#include "ceiling/panels.h"
#include "ceiling/services.h"
#include "core/quantoraapp.h"
#include "geometry/transfer.h"
#include "platform/profile.h"
#include "testsupport.h"

using testsupport::Hex;

namespace {

// A CArchive built on a pointer to the array writes, so Serialize stores the legend and tests can
// compare whole records byte for byte.
QByteArray Store(CLegend& legend) {
  QByteArray bytes;
  CArchive ar(&bytes);
  legend.Serialize(ar);
  return bytes;
}

// A CArchive built on a const array reads, so Serialize loads into the legend and, as the record
// tests expect, throws CArchiveException on a damaged record.
void Load(CLegend& legend, const QByteArray& bytes) {
  CArchive ar(bytes);
  legend.Serialize(ar);
}

// A legend as a file left it: placed or not, selected or not, with corners.
CLegend Loaded(bool placed, bool selected, float x1, float y1, float x2, float y2) {
  QByteArray bytes;
  CArchive ar(&bytes);
  // Same layout the legend stores: placed byte, selected byte, then the first and second corners
  // as x, y floats.
  ar << uint8_t(placed) << uint8_t(selected) << x1 << y1 << x2 << y2;
  CLegend legend;
  Load(legend, bytes);
  return legend;
}

CPanels Panel(const QString& name, const QString& item, const QString& colour) {
  CPanels p;
  p.SetName(name);
  p.SetItemNumber(item);
  p.SetColour(colour);
  return p;
}

void AddSystem(CLegend::GridSystemList& systems, const CPanels& panels) {
  auto system = std::make_unique<CGridSystem>();
  // The panels are assigned into the new system before the list takes ownership of it.
  system->GetPanels() = panels;
  systems.AddTail(std::move(system));
}

// Lines of a content's text block.
QStringList Lines(const CLegend::Content& c) { return c.text.split('\n'); }

// Puts LEGEND_PROP values into the test profile and takes them out again.
class LegendFont : public testing::Test {
 protected:
  // Removing the whole section after each test keeps the FONT_NAME and FONT_SIZE written here from
  // changing the default font seen by later tests.
  void TearDown() override { CQuantoraApp::Instance().Profile().RemoveSection("LEGEND_PROP"); }
  // Per the font tests below, a negative size is taken as a pixel height and a positive one as a
  // cell height.
  void SetFontSize(int size) {
    CQuantoraApp::Instance().WriteProfileInt("LEGEND_PROP", "FONT_SIZE", size);
  }
};

// ---- record --------------------------------------------------------------------

TEST(LegendRecord, NewLegendStoresTwoFalseBytesAndZeroCorners) {
  CLegend legend;
  EXPECT_TRUE(legend.IsNotPlaced());
  EXPECT_FALSE(legend.IsSelected());
  // The first byte is the placed flag, so a new legend's zero byte means not placed; the selected
  // flag and all four corner floats are zero too.
  EXPECT_EQ(Store(legend), Hex("00 00 00000000 00000000 00000000 00000000"));
}

TEST(LegendRecord, ReadsAnyNonZeroByteAsTrueAndStoresItBackAsOne) {
  // 1.5, -2.0, 1000.0, -0.25 as little-endian floats.
  const QByteArray record = Hex("02 ff 0000c03f 000000c0 00007a44 000080be");
  CLegend legend;
  Load(legend, record);
  EXPECT_FALSE(legend.IsNotPlaced());
  EXPECT_TRUE(legend.IsSelected());
  EXPECT_EQ(legend.GetFirstCorner(), CFPoint(1.5, -2.0));
  EXPECT_EQ(legend.GetSecondCorner(), CFPoint(1000.0, -0.25));
  // Reading 02 and ff as true and writing 01 back means the flags are normalised on the first
  // round trip rather than kept byte for byte.
  EXPECT_EQ(Store(legend), Hex("01 01 0000c03f 000000c0 00007a44 000080be"));
}

TEST(LegendRecord, RoundTripKeepsTheBytes) {
  // Fractions and large magnitudes check that the corners pass through the float fields unchanged.
  CLegend legend = Loaded(true, false, 12345.5f, -678.25f, 99999.0f, -1e6f);
  const QByteArray first = Store(legend);
  CLegend again;
  Load(again, first);
  EXPECT_EQ(Store(again), first);
}

TEST(LegendRecord, DamagedRecordIsRefusedAndTheLegendKeepsItsState) {
  const QByteArray good = Hex("01 00 0000c03f 000000c0 00007a44 000080be");
  struct Case {
    const char* what;
    QByteArray bytes;
    CArchiveException::Kind kind;
  } cases[] = {
      {"short", good.left(good.size() - 1), CArchiveException::ShortFile},
      {"empty", QByteArray(), CArchiveException::ShortFile},
      {"NaN corner", Hex("01 00 0000c07f 00000000 00000000 00000000"), CArchiveException::BadValue},
      {"infinite corner", Hex("01 00 00000000 00000000 0000807f 00000000"),
       CArchiveException::BadValue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a non-default state, so a partly applied load would show up in the
    // final comparison.
    CLegend legend = Loaded(false, true, 7.0f, 8.0f, 9.0f, 10.0f);
    const QByteArray before = Store(legend);
    try {
      Load(legend, c.bytes);
      ADD_FAILURE() << "accepted";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.kind(), c.kind);
    }
    // Whatever the failure, the legend must store the same bytes as before the load: reading is
    // all or nothing.
    EXPECT_EQ(Store(legend), before);
  }
}

// ---- corners, moving, bounds ------------------------------------------------

TEST(LegendCorners, FirstCornerIsTheTopOrBottomLeftOfTheBand) {
  struct Case {
    CFPoint a, b;
    bool upward;
    CFPoint first;
  } cases[] = {
      {{100, 200}, {300, 50}, true, {100, 200}}, {{300, 50}, {100, 200}, true, {100, 200}},
      {{300, 50}, {100, 200}, false, {100, 50}}, {{100, 200}, {100, 200}, false, {100, 200}},
      {{-5, -7}, {-50, 3}, true, {-50, 3}},
  };
  for (const Case& c : cases) {
    CLegend legend;
    // The first corner takes the smaller x and, when upward is true, the larger y, otherwise the
    // smaller; for example (300,50),(100,200) gives (100,200) upward and (100,50) not.
    legend.SetCorners(c.a, c.b, c.upward);
    EXPECT_FALSE(legend.IsNotPlaced());
    EXPECT_EQ(legend.GetFirstCorner(), c.first) << c.a.x << "," << c.a.y;
    // The second corner follows the contents, not the band.
    const CLegend::Size s = legend.GetContentSize();
    // The second corner ignores b and sits width to the right of and BoxHeight below the first.
    EXPECT_EQ(legend.GetSecondCorner(), CFPoint(c.first.x + s.width, c.first.y - s.BoxHeight()));
  }
}

TEST(LegendCorners, MoveCarriesTheSecondCornerAlong) {
  CLegend legend = Loaded(true, true, 100.0f, 500.0f, 900.0f, -300.0f);
  // Both corners shift by (-150, 500), so the second goes from (900,-300) to (750,200) and the box
  // keeps its size.
  legend.MoveTo(CFPoint(-50, 1000));
  EXPECT_EQ(legend.GetFirstCorner(), CFPoint(-50, 1000));
  EXPECT_EQ(legend.GetSecondCorner(), CFPoint(750, 200));
}

TEST(LegendCorners, RemoveKeepsCornersAndAResizeIsUndoneByFitting) {
  CLegend legend;
  legend.SetCorners(CFPoint(0, 0), CFPoint(0, 0), false);
  const CFPoint fitted = legend.GetSecondCorner();
  legend.SetSecondCorner(CFPoint(5, -5));
  EXPECT_EQ(legend.GetSecondCorner(), CFPoint(5, -5));
  // Fitting recomputes the second corner from the contents and drops the manual (5,-5).
  legend.FitToContent();
  EXPECT_EQ(legend.GetSecondCorner(), fitted);

  // Remove only clears the placed state; both corners stay as they were.
  legend.Remove();
  EXPECT_TRUE(legend.IsNotPlaced());
  EXPECT_EQ(legend.GetFirstCorner(), CFPoint(0, 0));
  EXPECT_EQ(legend.GetSecondCorner(), fitted);
  // An unplaced legend is not fitted.
  legend.SetSecondCorner(CFPoint(1, 1));
  // FitToContent does nothing for an unplaced legend, so the manual corner survives.
  legend.FitToContent();
  EXPECT_EQ(legend.GetSecondCorner(), CFPoint(1, 1));
}

TEST(LegendCorners, ExtendBoundsGrowsOnlyPastStrictlyOutsideCorners) {
  const CLegend legend = Loaded(true, false, 100.0f, 500.0f, 900.0f, -300.0f);
  CFPoint min(-1, -1), max(-1, -1);
  // Starting from (-1,-1) with true, the call returns true and leaves min at (100,-301) and max at
  // (901,500).
  EXPECT_TRUE(legend.ExtendBounds(min, max, true));
  EXPECT_EQ(min, CFPoint(100, -301));
  EXPECT_EQ(max, CFPoint(901, 500));

  // A box that holds both corners stays, also where it touches one.
  min = CFPoint(100, -1000);
  max = CFPoint(2000, 500);
  // Bounds that only touch a corner, such as min.x 100 and max.y 500 here, are not moved.
  legend.ExtendBounds(min, max, false);
  EXPECT_EQ(min, CFPoint(100, -1000));
  EXPECT_EQ(max, CFPoint(2000, 500));

  min = CFPoint(200, 0);
  max = CFPoint(300, 100);
  // Corners (100,500) and (900,-300) lie strictly outside this box on every side, so each bound
  // moves one unit past its corner: min.x 200 becomes 99 and max.y 100 becomes 501.
  legend.ExtendBounds(min, max, false);
  EXPECT_EQ(min, CFPoint(99, -301));
  EXPECT_EQ(max, CFPoint(901, 501));
}

// ---- hit test ---------------------------------------------------------------------

TEST(LegendHitTest, UnplacedLegendIsNeverHitAndKeepsItsSelection) {
  CLegend legend = Loaded(false, true, 0.0f, 1000.0f, 1000.0f, 0.0f);
  CTransfer transfer;
  // An unplaced legend reports no hit and leaves IsSelected as it was loaded.
  EXPECT_FALSE(legend.HitTest(CFPoint(500, 500), transfer));
  EXPECT_TRUE(legend.IsSelected());
}

TEST(LegendHitTest, InsideSelectsOutsideDeselects) {
  // At zoom 100 the legend's own transform equals the space's.
  CLegend legend = Loaded(true, false, 1000.0f, 5000.0f, 3000.0f, 2000.0f);
  CTransfer transfer;
  transfer.SetOffset(CDPoint(250, -125));
  struct Case {
    CFPoint p;
    bool inside;
  } cases[] = {
      {{2000, 3000}, true},  {{1000, 5000}, true},  {{3000, 2000}, true},  {{995, 3000}, false},
      {{2000, 5005}, false}, {{3005, 3000}, false}, {{2000, 1995}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(legend.HitTest(c.p, transfer), c.inside) << c.p.x << "," << c.p.y;
    // HitTest sets the selection from its result on every call, so a miss deselects a legend that
    // an earlier case selected.
    EXPECT_EQ(legend.IsSelected(), c.inside);
  }
}

TEST(LegendHitTest, KeepsItsScreenSizeAtAnyZoom) {
  // 2000 model units wide at zoom 100; at zoom 200 the same box covers half
  // as many millimetres of the plan, at zoom 50 twice as many.
  CLegend legend = Loaded(true, false, 1000.0f, 5000.0f, 3000.0f, 2000.0f);
  CTransfer transfer;
  const float y = 4900;
  transfer.SetZoom(200);
  // At zoom 200 the 2000 by 3000 box shrinks to 1000 by 1500 from the first corner, so x runs from
  // 1000 to 2000 and y from 3500 to 5000: 1900 hits and 2200 misses.
  EXPECT_TRUE(legend.HitTest(CFPoint(1900, y), transfer));
  EXPECT_FALSE(legend.HitTest(CFPoint(2200, y), transfer));
  transfer.SetZoom(50);
  // At zoom 50 the box doubles to 4000 wide, so x runs from 1000 to 5000: 4900 hits, while 5200
  // and 900 miss.
  EXPECT_TRUE(legend.HitTest(CFPoint(4900, y), transfer));
  EXPECT_FALSE(legend.HitTest(CFPoint(5200, y), transfer));
  EXPECT_FALSE(legend.HitTest(CFPoint(900, y), transfer));
}

// ---- contents ---------------------------------------------------------------------

TEST(LegendContent, EmptySpaceHasFourRowsAndANineRowBox) {
  // With neither services nor systems, the text is the title followed by three blank lines, four
  // rows in all.
  const CLegend::Content c = CLegend::BuildContent(nullptr, nullptr);
  EXPECT_EQ(c.rows, 4);
  EXPECT_EQ(c.text, "Legend\n\n\n");
  CLegend legend;
  const CLegend::Size s = legend.GetContentSize();
  EXPECT_EQ(s.rows, 4);
  EXPECT_GE(s.rowHeight, CLegend::kMinRowHeight);
  // Four rows give a box nine row heights tall, and the row height never falls below
  // kMinRowHeight.
  EXPECT_EQ(s.BoxHeight(), 9 * s.rowHeight);
}

TEST(LegendContent, SystemRowsAreNumberedOnlyWhenThereAreSeveral) {
  CLegend::GridSystemList one;
  AddSystem(one, Panel("Tile", "123", "White (WH)"));
  // A single system is labelled "#: " instead of a number, and its colour adds only the code
  // inside the parentheses.
  EXPECT_EQ(Lines(CLegend::BuildContent(nullptr, &one))[2], "#: Tile,123WH");

  CLegend::GridSystemList three;
  AddSystem(three, Panel("A", "1", "White (WH)"));
  AddSystem(three, Panel("B", "2", "Plain"));
  // An unclosed parenthesis still yields its code, G; a colour with no parenthesis, Plain, adds
  // nothing.
  AddSystem(three, Panel("C", "3", "Grey (G"));
  const CLegend::Content c = CLegend::BuildContent(nullptr, &three);
  const QStringList lines = Lines(c);
  EXPECT_EQ(lines[2], "b1A,1WH");
  EXPECT_EQ(lines[3], "b2B,2");
  EXPECT_EQ(lines[4], "b3C,3G");
  EXPECT_EQ(lines[5], "");
  // One row per system on top of four fixed rows.
  EXPECT_EQ(c.rows, 2 + 3 + 1 + 1);
  // The labels are not measured.
  EXPECT_TRUE(c.measured.contains("A,1WH\n"));
  EXPECT_FALSE(c.measured.contains("b1A,1WH\n"));
}

TEST(LegendContent, ServiceRowsNumberTheFirstItemAndIndentTheOthers) {
  CServices services;
  CLight light;
  light.SetName("Lamp");
  light.SetItemNumber("L7");
  const CPanels panels = Panel("Panel", "P9", "Black (BK)");
  // A service's first item carries its number and a dot, and further items are indented three
  // spaces; a service without a light starts with its panels.
  services.GetList().AddTail(std::make_unique<CService>(3, &panels, &light));
  services.GetList().AddTail(std::make_unique<CService>(12, &panels, nullptr));
  const CLegend::Content c = CLegend::BuildContent(&services, nullptr);
  const QStringList lines = Lines(c);
  ASSERT_GE(lines.size(), 6);
  EXPECT_EQ(lines[3], "3.Lamp");
  EXPECT_EQ(lines[4], "   Panel,P9BK");
  EXPECT_EQ(lines[5], "12.Panel,P9BK");
  EXPECT_EQ(c.rows, 2 + 1 + 3 + 1);
  // The fixed component labels are measured even though there is no grid system.
  for (const char* label : {"Main Runner Connectors", "Hangers", "Main Runners", "Perimeter Trims"})
    EXPECT_TRUE(c.measured.contains(label)) << label;
}

// ---- size follows contents and font --------------------------------------------

TEST(LegendSize, SecondCornerFollowsTheContentsWithoutADrawing) {
  CLegend legend;
  legend.SetCorners(CFPoint(1000, 8000), CFPoint(1000, 8000), false);
  const CFPoint empty = legend.GetSecondCorner();

  CLegend::GridSystemList systems;
  const QString longName(60, QLatin1Char('M'));
  AddSystem(systems, Panel(longName, "1", ""));
  AddSystem(systems, Panel("B", "2", ""));
  CServices services;
  // UpdateContent rebuilds the contents and refits the placed legend at once, moving the second
  // corner.
  legend.UpdateContent(&services, &systems);
  const CLegend::Size s = legend.GetContentSize();
  EXPECT_EQ(s.rows, 2 + 2 + 1 + 1);
  EXPECT_EQ(legend.GetSecondCorner(), CFPoint(1000 + s.width, 8000 - s.BoxHeight()));
  EXPECT_LT(legend.GetSecondCorner().y, empty.y);
  EXPECT_GT(legend.GetSecondCorner().x, empty.x);
  // The box is wide enough for the longest line, in model units at zoom 100.
  const int advance = QFontMetrics(legend.GetFont()).horizontalAdvance(longName + ",1\n");
  // The width is at least five times the pixel advance of the longest line plus kLabelRoom.
  EXPECT_GE(s.width, 5 * (advance + CLegend::kLabelRoom));

  // Taking contents without fitting leaves the stored corner alone.
  legend.SetContent(nullptr, nullptr);
  // SetContent leaves the stored corner alone; only FitToContent moves it back to the fit for
  // empty contents.
  EXPECT_EQ(legend.GetSecondCorner(), CFPoint(1000 + s.width, 8000 - s.BoxHeight()));
  legend.FitToContent();
  EXPECT_EQ(legend.GetSecondCorner(), empty);
}

// Rows that repeat a text (rooms on one product) measure as that text once:
// the box is as wide as its widest row wherever that row stands.
TEST(LegendSize, RepeatedRowsMeasureAsOne) {
  const QString longName(40, QLatin1Char('W'));
  const auto width = [](const std::vector<QString>& names) {
    CLegend::GridSystemList systems;
    for (const QString& name : names) AddSystem(systems, Panel(name, "1", ""));
    // Measuring with a default QFont lets the widths be compared without a legend or a profile.
    return CLegend::Measure(CLegend::BuildContent(nullptr, &systems), QFont()).width;
  };
  // Duplicate short rows add nothing, and the long row sets the width wherever it stands.
  EXPECT_EQ(width({"B", "B", "B", longName}), width({longName}));
  EXPECT_EQ(width({longName, "B", longName, "B"}), width({longName}));
  EXPECT_LT(width({"B", "B", "B"}), width({longName}));
}

TEST_F(LegendFont, DefaultIsTwentyPointsOfTheLanguageFace) {
  CLegend legend;
  EXPECT_EQ(legend.GetFont().family(), CQuantoraApp::Instance().GetLanguageFontFace());
  const double dpi = QGuiApplication::primaryScreen()
                         ? QGuiApplication::primaryScreen()->logicalDotsPerInchY()
                         : 96.0;
  // The default pixel size is 20 points at the screen's logical dpi, or at 96 dpi without a
  // screen: round(20 * 96 / 72) = 27.
  EXPECT_EQ(legend.GetFont().pixelSize(), static_cast<int>(std::lround(20 * dpi / 72)));
}

TEST_F(LegendFont, ProfileFaceAndHeightAreUsed) {
  CQuantoraApp::Instance().WriteProfileString("LEGEND_PROP", "FONT_NAME", "Courier");
  SetFontSize(-40);
  CLegend legend;
  EXPECT_EQ(legend.GetFont().family(), "Courier");
  // A size of -40 gives a pixel size of exactly 40.
  EXPECT_EQ(legend.GetFont().pixelSize(), 40);

  // A positive height is the cell height.
  SetFontSize(60);
  legend.LoadFont();
  // A cell height of 60 gives a font whose line height falls between 50 and 60.
  EXPECT_LE(QFontMetrics(legend.GetFont()).height(), 60);
  EXPECT_GE(QFontMetrics(legend.GetFont()).height(), 50);

  // An absurd height is bounded.
  SetFontSize(-2000000000);
  legend.LoadFont();
  // A huge size is clamped to at most 2000 pixels.
  EXPECT_LE(legend.GetFont().pixelSize(), 2000);
}

TEST_F(LegendFont, NewFontRefitsThePlacedLegend) {
  CLegend legend;
  legend.SetCorners(CFPoint(0, 0), CFPoint(0, 0), false);
  const CFPoint before = legend.GetSecondCorner();
  // A font whose rows are taller than the smallest row height.
  SetFontSize(-120);
  // LoadFont refits at once: at -120 the row height becomes five line heights, above the minimum,
  // so the box grows right and down from (0,0).
  legend.LoadFont();
  const CLegend::Size s = legend.GetContentSize();
  EXPECT_GT(s.rowHeight, CLegend::kMinRowHeight);
  EXPECT_EQ(s.rowHeight, 5 * QFontMetrics(legend.GetFont()).height());
  EXPECT_EQ(legend.GetSecondCorner(), CFPoint(s.width, -s.BoxHeight()));
  EXPECT_LT(legend.GetSecondCorner().y, before.y);
  EXPECT_GT(legend.GetSecondCorner().x, before.x);
}

}  // namespace
