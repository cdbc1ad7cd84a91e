/*
 * Tests CTransfer, which maps float world points to integer logical points through a zoom and an
 * offset, and which also scales text sizes and reads and writes itself to an archive. The cases
 * pin the formula with numbers: logical = (world + offset) × zoom / 500, truncated toward zero,
 * and the reverse divides by the same factor and then subtracts the offset. Make sets the zoom
 * before the offset for every case. The record tests feed fixed byte strings through CArchive, and
 * they check the field layout, the extra byte in version 2, how values of zero or less are
 * treated, and that a short record throws.
 */
#include "geometry/transfer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "appscopes.h"
#include "core/quantoraapp.h"
#include "testsupport.h"

using testsupport::Hex;

namespace {

// Builds a transfer with the given zoom and offset so each case states only what it varies.
CTransfer Make(int zoom, double offsetX = 0.0, double offsetY = 0.0) {
  CTransfer t;
  t.SetZoom(zoom);
  t.SetOffset(CDPoint(offsetX, offsetY));
  return t;
}

}  // namespace

// A fresh transfer has zoom 100, text size 80, results text size 100 and its offset at the origin.
TEST(Transfer, Defaults) {
  CTransfer t;
  EXPECT_EQ(t.GetZoom(), 100);
  EXPECT_EQ(t.GetTextSize(), 80);
  EXPECT_EQ(t.GetResultsTextSize(), 100);
  EXPECT_EQ(t.GetOffset(), CDPoint(0.0, 0.0));
  EXPECT_EQ(t.GetOffset().flag, 1);
}

// With zoom 100 the factor is 0.2: (1000 + 0) × 0.2 = 200. With zoom 50 and offset (100, -200):
// (900 + 100) × 0.1 = 100 and (1200 - 200) × 0.1 = 100.
TEST(Transfer, WorldToLogical) {
  struct Case {
    int zoom;
    double offsetX, offsetY;
    CFPoint world;
    QPoint logical;
  } cases[] = {
      {100, 0, 0, CFPoint(1000, 500), QPoint(200, 100)},
      {250, 0, 0, CFPoint(1000, 500), QPoint(500, 250)},
      // -2 x 0.2 = -0.4 truncates toward zero, not down to -1.
      {100, 10, 0, CFPoint(-12, 0), QPoint(0, 0)},
      {100, 0, 0, CFPoint(-7, 7), QPoint(-1, 1)},
      {50, 100, -200, CFPoint(900, 1200), QPoint(100, 100)},
  };
  for (const Case& c : cases) {
    const CTransfer t = Make(c.zoom, c.offsetX, c.offsetY);
    EXPECT_EQ(t.WorldToLogical(c.world), c.logical) << c.zoom << " " << c.world.x;
    // The double-point overload must give the same logical point as the float one.
    EXPECT_EQ(t.WorldToLogical(CDPoint(c.world)), c.logical);
  }
}

// Zoom 1000 gives a factor of 2, so 1e30 maps to 2e30, far beyond int; the result saturates at the
// int limits.
TEST(Transfer, FarPointsClampInsteadOfOverflowing) {
  const CTransfer t = Make(1000);
  const QPoint p = t.WorldToLogical(CFPoint(1e30, -1e30));
  EXPECT_EQ(p.x(), std::numeric_limits<int>::max());
  EXPECT_EQ(p.y(), std::numeric_limits<int>::min());
}

// One logical unit spans 500 / zoom world units, which is 1.5 at zoom 333, so a round trip may
// drift by up to that step; the 1e-3 absorbs float rounding.
TEST(Transfer, LogicalToWorldLosesAtMostOneLogicalUnit) {
  for (int zoom : {25, 100, 200, 333}) {
    const CTransfer t = Make(zoom, 12.5, -40.0);
    const double step = 500.0 / zoom;
    for (CFPoint world : {CFPoint(1234.5, -987.25), CFPoint(-3.3, 0.7), CFPoint(50000, 20000)}) {
      const QPoint logical = t.WorldToLogical(world);
      const CDPoint back = t.LogicalToWorld(logical.x(), logical.y());
      EXPECT_EQ(back.flag, 1);
      EXPECT_LE(std::fabs(back.x - world.x), step + 1e-3) << zoom;
      EXPECT_LE(std::fabs(back.y - world.y), step + 1e-3) << zoom;
    }
  }
  // 200 / 0.2 - 10 = 990 and 100 / 0.2 - 0 = 500, exactly.
  const CDPoint exact = Make(100, 10.0, 0.0).LogicalToWorld(200, 100);
  EXPECT_EQ(exact, CDPoint(990.0, 500.0));
}

TEST(Transfer, Lengths) {
  // 13 × 500 / 100 = 65 and 13 × 500 / 200 = 32.5; 64.9 × 0.2 = 12.98 truncates toward zero to 12,
  // and to -12 when negative.
  EXPECT_EQ(Make(100).LogicalToWorldLength(13), 65.0);
  EXPECT_EQ(Make(200).LogicalToWorldLength(13), 32.5);
  EXPECT_EQ(Make(100).WorldToLogicalLength(64.9), 12);
  EXPECT_EQ(Make(100).WorldToLogicalLength(-64.9), -12);
}

// The factor at zoom 200 is 0.4, so each coordinate is multiplied by 2.5 and the offset of 1000
// plays no part: -10 → -25, 7 → 17.5 → 17, 400 → 1000.
TEST(Transfer, LogicalRectIgnoresTheOffset) {
  const CTransfer t = Make(200, 1000.0, 1000.0);
  QRect r;
  r.setCoords(-10, 3, 7, 400);
  t.LogicalRectToWorld(r);
  int x1, y1, x2, y2;
  r.getCoords(&x1, &y1, &x2, &y2);
  EXPECT_EQ(x1, -25);
  EXPECT_EQ(y1, 7);  // 7.5 truncated
  EXPECT_EQ(x2, 17);
  EXPECT_EQ(y2, 1000);
}

TEST(Transfer, TextScaling) {
  CTransfer t;
  EXPECT_EQ(t.ScaleTextSize(250.0), 200);
  EXPECT_EQ(t.ScaleTextSize(99.0), 79);  // 79.2
  EXPECT_EQ(t.ScaleResultsTextSize(99.9), 99);
  t.SetResultsTextSize(150);
  EXPECT_EQ(t.ScaleResultsTextSize(99.9), 149);
}

// ConvertBetweenZooms returns the offset under which the anchor stays on the same logical point
// after the zoom changes; truncation allows one unit of difference.
TEST(Transfer, ConvertBetweenZoomsKeepsThePointInPlace) {
  const CFPoint anchor(2000.0, 1500.0);
  const CDPoint offset(-500.0, 250.0);
  const CTransfer before = Make(100, offset.x, offset.y);
  const CDPoint newOffset = CTransfer::ConvertBetweenZooms(100, 250, anchor, offset);
  const CTransfer after = Make(250, newOffset.x, newOffset.y);
  const QPoint a = before.WorldToLogical(anchor);
  const QPoint b = after.WorldToLogical(anchor);
  EXPECT_LE(std::abs(a.x() - b.x()), 1);
  EXPECT_LE(std::abs(a.y() - b.y()), 1);
  // ((2000 - 500) x 0.2) / 0.5 - 2000
  EXPECT_FLOAT_EQ(newOffset.x, -1400.0f);
  // A zoom of 0 would divide by zero: the offset is kept.
  EXPECT_EQ(CTransfer::ConvertBetweenZooms(100, 0, anchor, offset), offset);
}

// Values of zero or less are ignored and the defaults stay, while 1 is accepted as the smallest
// zoom.
TEST(Transfer, SettersRefuseZoomAndTextSizesOfZeroOrLess) {
  CTransfer t;
  t.SetZoom(0);
  t.SetZoom(-50);
  t.SetTextSize(0);
  t.SetResultsTextSize(-1);
  EXPECT_EQ(t.GetZoom(), 100);
  EXPECT_EQ(t.GetTextSize(), 80);
  EXPECT_EQ(t.GetResultsTextSize(), 100);
  t.SetZoom(1);
  EXPECT_EQ(t.GetZoom(), 1);
}

// The three integer settings take the first 12 bytes and the offset the remaining 9; reading the
// record back must consume it exactly and restore every field.
TEST(Transfer, RecordRoundTrip) {
  CTransfer t = Make(175, -321.5, 42.25);
  t.SetTextSize(120);
  t.SetResultsTextSize(60);
  QByteArray bytes;
  {
    // The writing archive lives in its own block, so it is gone before the bytes are inspected.
    CArchive out(&bytes);
    t.Serialize(out);
  }
  EXPECT_EQ(bytes.left(12), Hex("af000000 78000000 3c000000"));
  EXPECT_EQ(bytes.size(), 12 + 9);
  CTransfer back;
  CArchive in(bytes);
  back.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(back.GetZoom(), 175);
  EXPECT_EQ(back.GetTextSize(), 120);
  EXPECT_EQ(back.GetResultsTextSize(), 60);
  EXPECT_EQ(back.GetOffset(), t.GetOffset());
  EXPECT_EQ(back.GetOffset().flag, 1);
}

// Under file version 2 the offset part is one byte longer, 10 instead of 9, and AtEnd shows that
// all of it is consumed.
TEST(Transfer, Version2OffsetCarriesAnExtraByte) {
  const QByteArray bytes = Hex("c8000000 50000000 64000000  0000c842 000048c3 00 01");
  CTransfer t;
  CArchive in(bytes);
  in.SetFileVersion(2);
  t.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(t.GetZoom(), 200);
  EXPECT_EQ(t.GetOffset(), CDPoint(100.0, -200.0));
}

// A zoom or text size of zero or less read from a record takes its default, while valid neighbours
// such as 50 and 125 are kept; the finite length proves that no zoom of 0 reached the division.
TEST(Transfer, ZoomOrTextSizeOfZeroOrLessInAFileTakesTheDefault) {
  struct Case {
    const char* bytes;
    int zoom, textSize, resultsTextSize;
  } cases[] = {
      {"00000000 50000000 64000000", 100, 80, 100},
      {"9cffffff 00000000 00000000", 100, 80, 100},
      {"32000000 f6ffffff 7d000000", 50, 80, 125},
  };
  for (const Case& c : cases) {
    // The fixed 9 bytes complete each record with its offset.
    const QByteArray bytes = Hex(c.bytes) + Hex("00000000 00000000 01");
    CTransfer t;
    CArchive in(bytes);
    t.Serialize(in);
    EXPECT_EQ(t.GetZoom(), c.zoom) << c.bytes;
    EXPECT_EQ(t.GetTextSize(), c.textSize) << c.bytes;
    EXPECT_EQ(t.GetResultsTextSize(), c.resultsTextSize) << c.bytes;
    EXPECT_TRUE(std::isfinite(t.LogicalToWorldLength(13)));
  }
}

// The record stops two bytes into the offset, so reading it throws rather than leaving a half-read
// transfer.
TEST(Transfer, TruncatedRecordRaisesAnArchiveError) {
  CTransfer t;
  CArchive in(Hex("64000000 50000000 64000000 0000"));
  EXPECT_THROW(t.Serialize(in), CArchiveException);
}
