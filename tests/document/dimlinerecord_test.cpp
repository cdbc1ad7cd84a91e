/*
 * Reads and writes dimension line records through CArchive and checks the bytes, the version rules
 * and broken input. The fixture's Load reads at the version chosen by Version and requires the
 * whole buffer to be used; Store writes with a fresh archive. Head and PointList build records
 * field by field, so tests can write older layouts and values directly. ExpectSame compares each
 * readable field and every listed point with its flag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/quantoraapp.h"
#include "document/dimline.h"
#include "testsupport.h"

using testsupport::Hex;

namespace {

// Reads records at the file version the test sets.
class DimLineRecord : public testing::Test {
 protected:
  // Affects only later Load calls in the same test.
  void Version(uint16_t v) { m_version = v; }

  void Load(CDimLine& line, const QByteArray& bytes) {
    CArchive ar(bytes);
    ar.SetFileVersion(m_version);
    line.Serialize(ar);
    // Leftover bytes would mean a field was skipped, so each record must be read to its end.
    EXPECT_TRUE(ar.AtEnd());
  }

  QByteArray Store(CDimLine& line) {
    QByteArray bytes;
    CArchive ar(&bytes);
    line.Serialize(ar);
    return bytes;
  }

 private:
  uint16_t m_version = CArchive::kCurrentFileVersion;
};

// The fields of a record up to the kind, written one by one.
QByteArray Head(int32_t angle, int32_t offset, float x1, float y1, float x2, float y2,
                uint16_t kind) {
  QByteArray bytes;
  CArchive ar(&bytes);
  // Same order as the start of a stored record, as the byte test lays out: angle, offset, both end
  // points, kind.
  ar << angle << offset << x1 << y1 << x2 << y2 << kind;
  return bytes;
}

// A list of points as a project file stores it; files before version 3 carry
// one more byte in each point.
QByteArray PointList(std::initializer_list<std::pair<float, float>> points, bool older) {
  QByteArray bytes;
  CArchive ar(&bytes);
  // Count first, then the points; only the first point writes its class header, the others refer
  // back to it.
  ar.WriteCount(static_cast<uint32_t>(points.size()));
  bool first = true;
  for (const auto& [x, y] : points) {
    if (first) {
      ar << uint16_t(0xFFFF) << uint16_t(2) << uint16_t(7);
      ar.WriteBytes("CDPoint", 7);
      first = false;
    } else {
      ar << uint16_t(0x8001);  // the class stored first
    }
    ar << x << y;
    if (older) ar << uint8_t(0);
    ar << uint8_t(1);
  }
  return bytes;
}

void ExpectSame(const CDimLine& a, const CDimLine& b) {
  EXPECT_EQ(a.GetAngle(), b.GetAngle());
  EXPECT_EQ(a.GetOffset(), b.GetOffset());
  EXPECT_EQ(a.GetType(), b.GetType());
  EXPECT_EQ(a.GetSideLineStyle(), b.GetSideLineStyle());
  EXPECT_EQ(a.GetText(), b.GetText());
  CFPoint a1, a2, b1, b2;
  a.GetEndPoints(a1, a2);
  b.GetEndPoints(b1, b2);
  EXPECT_EQ(a1, b1);
  EXPECT_EQ(a2, b2);
  ASSERT_EQ(a.GetPointList().GetCount(), b.GetPointList().GetCount());
  // Walks b's list alongside a's; the counts were asserted equal, so the iterator stays in range.
  auto it = b.GetPointList().begin();
  for (const auto& p : a.GetPointList()) {
    EXPECT_EQ(*p, **it);
    EXPECT_EQ(p->flag, (*it)->flag);
    ++it;
  }
}

}  // namespace

TEST_F(DimLineRecord, StoresEveryFieldInOrder) {
  Version(9);
  // Version affects only Load; this test checks Store alone.
  CDimLine line(CDPoint(1, 1), CDPoint(2, 1), CDPoint(1, 1), CDPoint(2, 1), 2000,
                CDimLine::Aligned);
  EXPECT_EQ(Store(line), Hex("00000000 c8000000"  // angle, offset
                             "0000803f 0000803f"  // first end point
                             "00000040 0000803f"  // second end point
                             "0100"               // kind
                             "fffeff00"           // empty text
                             "02"                 // side-line style
                             "0200"               // two points
                             "ffff 0200 0700 4344506f696e74 0000803f 0000803f 01"
                             "0180 00000040 0000803f 01"));
}

TEST_F(DimLineRecord, RoundTripAsAnObjectOfTheList) {
  Version(9);
  CDimLine line(CDPoint(100, 200, 0), CDPoint(-350.5f, 1200.25f, 1), CDPoint(100, 200),
                CDPoint(-350.5f, 1200.25f), -4000, CDimLine::Automatic);
  line.SetSideLineStyle(CDimLine::SolidSideLines);
  // A third point with flag 1 shows that longer lists and their flags survive the round trip.
  line.GetPointList().AddTail(std::make_unique<CDPoint>(5, 6, 1));

  QByteArray bytes;
  {
    CArchive out(&bytes);
    out.WriteCount(1);
    // Written as an object, so a class header comes before the record and ReadNew can make a
    // CDimLine from it.
    out.WriteObject(&line);
  }
  CArchive in(bytes);
  ASSERT_EQ(in.ReadCount(), 1u);
  std::unique_ptr<CDimLine> read = in.ReadNew<CDimLine>();
  EXPECT_TRUE(in.AtEnd());
  ASSERT_TRUE(read);
  EXPECT_STREQ(read->GetClassName(), "CDimLine");
  ExpectSame(*read, line);

  // Stored again, the record is the same bytes.
  EXPECT_EQ(Store(*read), Store(line));
}

TEST_F(DimLineRecord, OlderFilesHaveNoTextOrStyleAndOnlyAlignedLines) {
  Version(2);
  // A version 2 record has no text or style after the kind, and its points carry the older extra
  // byte.
  const QByteArray bytes =
      Head(-450, 150, 0, 0, 100, 100, CDimLine::Vertical) + PointList({{0, 0}, {100, 100}}, true);
  CDimLine line;
  // Set to solid first, so the check below shows that loading an old record resets the style
  // instead of keeping it.
  line.SetSideLineStyle(CDimLine::SolidSideLines);
  Load(line, bytes);
  EXPECT_EQ(line.GetType(), CDimLine::Aligned);  // whatever was stored
  EXPECT_EQ(line.GetAngle(), -450);
  EXPECT_EQ(line.GetOffset(), 150);
  EXPECT_EQ(line.GetSideLineStyle(), CDimLine::DashedSideLines);
  EXPECT_TRUE(line.GetText().isEmpty());
  ASSERT_EQ(line.GetPointList().GetCount(), 2u);
  EXPECT_EQ(*line.GetPointList().GetTail(), CFPoint(100, 100));
}

TEST_F(DimLineRecord, FromVersionThreeTheKindTextAndStyleAreRead) {
  for (uint16_t v : {3, 8, 9}) {
    SCOPED_TRACE(v);
    Version(v);
    // From version 3 a text and a one-byte style follow the kind.
    QByteArray bytes = Head(900, -30, 10, 0, 10, 500, CDimLine::Vertical);
    {
      CArchive ar(&bytes);
      ar.WriteString(QStringLiteral("note"));
      ar << uint8_t(CDimLine::NoSideLines);
    }
    bytes += PointList({{10, 0}, {10, 500}}, false);
    CDimLine line;
    Load(line, bytes);
    EXPECT_EQ(line.GetType(), CDimLine::Vertical);
    EXPECT_EQ(line.GetText(), QStringLiteral("note"));
    EXPECT_EQ(line.GetSideLineStyle(), CDimLine::NoSideLines);
    CFPoint first, second;
    line.GetEndPoints(first, second);
    EXPECT_EQ(first, CFPoint(10, 0));
    EXPECT_EQ(second, CFPoint(10, 500));
  }
}

TEST_F(DimLineRecord, ValuesNoReleaseWritesAreReadAsTheyWereDrawn) {
  Version(9);
  struct Case {
    uint16_t kind;
    uint8_t style;
    uint16_t readKind;
    uint8_t readStyle;
  } cases[] = {{0, 3, 1, 0}, {5, 255, 1, 0}, {4, 1, 4, 1}, {2, 0, 2, 0}};
  for (const Case& c : cases) {
    QByteArray bytes = Head(0, 0, 0, 0, 1, 0, c.kind);
    {
      CArchive ar(&bytes);
      ar.WriteString(QString());
      ar << c.style;
    }
    // No points: only the kind and the style matter here.
    bytes += PointList({}, false);
    CDimLine line;
    Load(line, bytes);
    EXPECT_EQ(line.GetType(), c.readKind) << c.kind;
    EXPECT_EQ(line.GetSideLineStyle(), c.readStyle) << int(c.style);
  }
}

TEST_F(DimLineRecord, BrokenRecordsRaiseAndLeaveTheLineAsItWas) {
  Version(9);
  CDimLine original(CDPoint(0, 0), CDPoint(1000, 0), CDPoint(0, 0), CDPoint(1000, 0), 2000,
                    CDimLine::Aligned);
  const QByteArray good = Store(original);

  // Renames the point class in the record, so the reader meets a class it does not expect for the
  // points.
  QByteArray wrongClass = good;
  wrongClass.replace(QByteArray("CDPoint"), QByteArray("CFPoint"));
  // Keeps everything before the two-byte point count ahead of the first point's class header, then
  // appends a count larger than the bytes that follow.
  QByteArray hugeCount = good.left(good.indexOf(QByteArray::fromHex("ffff0200")) - 2);
  hugeCount += Hex("ffff ffffff00");

  const struct {
    const char* name;
    QByteArray bytes;
    CArchiveException::Kind kind;
  } cases[] = {
      {"cut in the head", good.left(10), CArchiveException::ShortFile},
      {"cut in a point", good.left(good.size() - 3), CArchiveException::ShortFile},
      {"count beyond the data", hugeCount, CArchiveException::BadCount},
      {"points of another class", wrongClass, CArchiveException::UnexpectedClass},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a line whose record is kept in before, so any partial change from the
    // failed read would show.
    CDimLine line(CDPoint(7, 7), CDPoint(9, 9), CDPoint(7, 7), CDPoint(9, 9), 50,
                  CDimLine::Aligned);
    const QByteArray before = Store(line);
    CArchive ar(c.bytes);
    try {
      line.Serialize(ar);
      ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.kind(), c.kind);
    }
    // A failed read must leave every field, the points included, as it was.
    EXPECT_EQ(Store(line), before);
  }
}

// Whether any automatic line exists follows every line made, read or
// destroyed: a walk of the lines is skipped only when none does.
TEST_F(DimLineRecord, AnyAutomaticFollowsTheLinesMadeReadAndDestroyed) {
  // Requires that no automatic line outlives earlier tests, since the state is shared by all
  // lines.
  ASSERT_FALSE(CDimLine::AnyAutomatic());
  const CDPoint a(0, 0), b(1000, 0);
  {
    CDimLine made(a, b, a, b, 2000, CDimLine::Automatic);
    EXPECT_TRUE(CDimLine::AnyAutomatic());
    CDimLine read;
    // Reading an automatic record makes read automatic too.
    Load(read, Store(made));
    CDimLine aligned(a, b, a, b, 2000, CDimLine::Aligned);
    Load(made, Store(aligned));  // the one made now aligned: the read one is left
    EXPECT_EQ(made.GetType(), CDimLine::Aligned);
    EXPECT_EQ(read.GetType(), CDimLine::Automatic);
    EXPECT_TRUE(CDimLine::AnyAutomatic());
    Load(read, Store(aligned));
    EXPECT_FALSE(CDimLine::AnyAutomatic());
    Load(read, Store(read));  // read over with what it holds
    EXPECT_FALSE(CDimLine::AnyAutomatic());
    CDimLine automatic(a, b, a, b, 2000, CDimLine::Automatic);
    // read turns automatic again and is destroyed with made and automatic at the closing brace, so
    // none remains afterwards.
    Load(read, Store(automatic));
  }
  EXPECT_FALSE(CDimLine::AnyAutomatic());
}
