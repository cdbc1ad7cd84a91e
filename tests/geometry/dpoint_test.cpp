/*
 * Tests the float point CFPoint and the flagged point CDPoint: float rounding of arithmetic, exact
 * equality, the archived record layout, and how CDPoint's flag is defaulted, toggled, copied,
 * stored and read for older file versions. Store writes an object through an archive over a byte
 * buffer, and the round-trip tests read the bytes back through a second archive built from that
 * buffer.
 */
#include "geometry/dpoint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "appscopes.h"
#include "core/quantoraapp.h"
#include "testsupport.h"

using testsupport::Hex;

namespace {

QByteArray Store(CObject& object) {
  QByteArray out;
  CArchive ar(&out);
  object.Serialize(ar);
  return out;
}

}  // namespace

TEST(FPoint, ArithmeticRoundsEachResultToFloat) {
  CFPoint p(0.1, 1e8);
  EXPECT_EQ(p.x, 0.1f);
  p += CFPoint(0.2, 3.0);
  // The expected x adds the two float-rounded inputs in double and rounds the sum back to float.
  EXPECT_EQ(p.x, static_cast<float>(static_cast<double>(0.1f) + static_cast<double>(0.2f)));
  // Floats near 1e8 are 8 apart, so 1e8 + 3 and 1e8 - 3 both round to 1e8.
  EXPECT_EQ(p.y, 1e8f);  // 1e8 + 3 is not a float; it rounds back
  p -= CFPoint(0.2, 3.0);
  EXPECT_EQ(p.y, static_cast<float>(1e8 - 3.0));
}

TEST(FPoint, EqualityIsExact) {
  const float x = 1000.0f;
  EXPECT_EQ(CFPoint(x, 5.0), CFPoint(x, 5.0));
  EXPECT_NE(CFPoint(x, 5.0), CFPoint(std::nextafter(x, 2000.0f), 5.0));
  EXPECT_NE(CFPoint(x, 5.0), CFPoint(x, std::nextafter(5.0f, 0.0f)));
}

TEST(FPoint, RecordIsTwoFloats) {
  CFPoint p(1.0, -2.0);
  const QByteArray bytes = Store(p);
  EXPECT_EQ(bytes, Hex("0000803f 000000c0"));
  CFPoint back;
  CArchive in(bytes);
  back.Serialize(in);
  EXPECT_EQ(back, p);
  // AtEnd shows the record is exactly eight bytes.
  EXPECT_TRUE(in.AtEnd());
}

TEST(DPoint, DefaultsAndToggle) {
  CDPoint p;
  EXPECT_EQ(p.flag, 1);
  EXPECT_EQ(CDPoint(3, 4).flag, 1);
  p.ToggleFlag();
  EXPECT_EQ(p.flag, 0);
  p.ToggleFlag();
  EXPECT_EQ(p.flag, 1);
  p.flag = 7;  // any nonzero flag toggles to 0
  p.ToggleFlag();
  EXPECT_EQ(p.flag, 0);
}

TEST(DPoint, CopyAndAssignmentTakeTheFlag) {
  CDPoint a(1.5, 2.5, 0);
  CDPoint b(a);
  EXPECT_EQ(b, a);
  EXPECT_EQ(b.flag, 0);
  CDPoint c;
  c = a;
  EXPECT_EQ(c.flag, 0);
}

TEST(DPoint, RecordRoundTripKeepsTheFlag) {
  for (int flag : {0, 1}) {
    CDPoint p(-1250.5, 3000.25, flag);
    const QByteArray bytes = Store(p);
    // Nine bytes: two four-byte floats and one flag byte.
    ASSERT_EQ(bytes.size(), 9);
    // back starts with the other flag, so a read that skipped the flag would fail.
    CDPoint back(7, 7, 1 - flag);
    CArchive in(bytes);
    back.Serialize(in);
    EXPECT_EQ(back, p);
    EXPECT_EQ(back.flag, flag);
  }
}

TEST(DPoint, StoresTheLowByteOfTheFlag) {
  CDPoint p(1.0, 1.0, 0x1FE);
  EXPECT_EQ(Store(p), Hex("0000803f 0000803f fe"));
  CDPoint back;
  CArchive in(Store(p));
  back.Serialize(in);
  // Only the low byte of 0x1FE is stored, and it reads back as 254, not -2.
  EXPECT_EQ(back.flag, 0xFE);  // zero-extended
}

TEST(DPoint, ReadsOneMoreByteBeforeVersion3) {
  const QByteArray old = Hex("0000803f 00000040 55 00 aa");
  {
    CDPoint p;
    CArchive in(old);
    // Version 2 consumes two bytes after the floats and leaves the flag 0, while version 3 takes
    // the first of them, 0x55, as the flag and stops after nine bytes.
    in.SetFileVersion(2);
    p.Serialize(in);
    EXPECT_EQ(p, CDPoint(1.0, 2.0));
    EXPECT_EQ(p.flag, 0);
    EXPECT_EQ(in.Position(), 10);
  }
  {
    CDPoint p;
    CArchive in(old);
    in.SetFileVersion(3);
    p.Serialize(in);
    EXPECT_EQ(p.flag, 0x55);
    EXPECT_EQ(in.Position(), 9);
  }
}

TEST(DPoint, ShortRecordRaisesAnArchiveError) {
  CDPoint p;
  // Six bytes do not even hold the two floats.
  CArchive in(Hex("0000803f 0000"));
  EXPECT_THROW(p.Serialize(in), CArchiveException);
}
