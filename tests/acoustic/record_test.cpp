// The acoustic block of a project file: every data version read from bytes
// built by hand, stored again in the current form, and damaged blocks.
#include <gtest/gtest.h>

#include <QtEndian>
#include <cstring>

#include "acoustic/acoustic.h"
#include "acoustictestrooms.h"
#include "platform/archive.h"

using namespace acoustictest;

namespace {

// Little-endian bytes of a block, written the way the versions lay it out.
class Bytes {
 public:
  // Each writer swaps its value to little-endian order before appending it, so the block has the
  // same bytes on any host, and each returns the builder so a record can be chained in one
  // expression.
  Bytes& i32(int32_t v) { return raw(qToLittleEndian(v)); }
  Bytes& u32(uint32_t v) { return raw(qToLittleEndian(v)); }
  Bytes& u16(uint16_t v) { return raw(qToLittleEndian(v)); }
  // The double's bits are copied into a 64-bit integer and swapped as one value, so only the byte
  // order changes and the IEEE form is kept.
  Bytes& f64(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    return raw(qToLittleEndian(bits));
  }
  // Three fixed marker bytes, then one byte counting the UTF-16 units, then the units themselves;
  // that single count byte is what limits the length of the names.
  Bytes& str(const QString& s) {  // the UTF-16 form, length below 255
    data.append(char(0xFF)).append(char(0xFE)).append(char(0xFF)).append(char(s.size()));
    // QString iterates the same UTF-16 units that s.size() counted, so a name such as "Größe"
    // writes one 16-bit unit per letter.
    for (QChar c : s) u16(c.unicode());
    return *this;
  }
  QByteArray data;

 private:
  template <class T>
  Bytes& raw(T v) {
    data.append(reinterpret_cast<const char*>(&v), sizeof v);
    return *this;
  }
};

struct Entry {
  const char* name;
  double surface;
};

// A material record: name, surface, percent, six coefficients and one more double. The
// coefficients run from 0.01 to 0.06, so index 5 reads back as 0.06, and the last double, 0.05,
// reads back as nrc.
void WriteEntry(Bytes& b, int version, const QString& name, double surface) {
  b.str(name).f64(surface);
  // From version 6 the percent is a double, before that a 32-bit integer; both hold 50, so every
  // version reads back 50.0.
  if (version >= 6)
    b.f64(50.0);
  else
    b.u32(50);
  for (int i = 1; i <= 6; ++i) b.f64(i / 100.0);
  b.f64(0.05);
}

// A chain is a signed 32-bit count followed by that many records; an empty list writes only the
// count 0.
void WriteChain(Bytes& b, int version, std::initializer_list<Entry> entries) {
  b.i32(int32_t(entries.size()));
  for (const Entry& e : entries) WriteEntry(b, version, QString::fromUtf8(e.name), e.surface);
}

// A block in state 0 with one room of four walls. `openings` and `columns`
// choose whether the room has doors and windows and a column; the layout of
// every field follows `version`.
QByteArray Block(int version, bool openings, bool columns) {
  Bytes b;
  b.i32(0);                    // state
  // Version 2 has no room count, so its block holds just the one room the test reads back.
  if (version != 2) b.i32(1);  // room count
  // Height 3000, floor area 2e7, room type 1, then a count of four outline points; that count sits
  // at offset 4 + 4 + 8 + 8 + 4 = 28, where the damaged-block test patches it.
  b.f64(3000).f64(2e7).i32(1).i32(4);
  for (auto [x, y] : {std::pair{0, 0}, {5000, 0}, {5000, 4000}, {0, 4000}}) b.f64(x).f64(y);
  b.f64(5001).f64(4001).f64(-1).f64(-1);  // upper, then lower corner
  // Seven chains: four walls (two materials in the first, none in the second), then three more;
  // the test reads the sixth as the ceiling and the seventh as the objects. The first chain's
  // count sits at offset 32 + 4 × 16 + 32 = 128.
  WriteChain(b, version, {{"Brick", 5e6}, {"Schaumstoff Größe 2", 2.5e6}});
  WriteChain(b, version, {});
  WriteChain(b, version, {{"Brick", 1e7}});
  WriteChain(b, version, {{"Brick", 1.25e7}});
  WriteChain(b, version, {{"Carpet", 2e7}});
  WriteChain(b, version, {{"Plafond décoratif", 2e7}});
  WriteChain(b, version, {{"Chair", 3.0}});
  // Version 2 carries six doubles here instead of the openings record, and the test expects them
  // to leave no window and no door behind.
  if (version == 2) {
    for (int i = 0; i < 6; ++i) b.f64(99.0);
  } else {
    WriteChain(b, version, {});
    // The second of these four chains holds the window that the test reads as the ceiling's when
    // openings is set.
    WriteChain(b, version,
               openings ? std::initializer_list<Entry>{{"Skylight", 1e6}}
                        : std::initializer_list<Entry>{});
    WriteChain(b, version, {});
    WriteChain(b, version, {});
    // A wall count of 4, then for each wall a presence flag and, only when it is present, two
    // chains; only wall 0 is present.
    b.i32(4);
    for (int w = 0; w < 4; ++w) {
      const bool present = openings && w == 0;
      b.i32(present ? 1 : 0);
      if (present) {
        WriteChain(b, version, {{"Door", 2e6}});
        WriteChain(b, version, {});
      }
    }
  }
  // From version 3 on: a 32-bit flag, then, when it is set, a 16-bit point count, the points and
  // one chain; earlier versions write nothing here, whatever columns says.
  if (version >= 3) {
    b.i32(columns ? 1 : 0);
    if (columns) {
      b.u16(4);
      for (auto [x, y] : {std::pair{1000, 1000}, {1000, 1400}, {1400, 1400}, {1400, 1000}}) {
        if (version < 8) b.f64(-7.0);  // the point image's first 8 bytes carry nothing
        b.f64(x).f64(y);
      }
      WriteChain(b, version, {{"Concrete", 4.8e6}});
    }
  }
  return b.data;
}

// The data version is global and steers the layout Serialize reads, so it is set before each read;
// AtEnd then catches a layout that consumes too few bytes.
void Load(CAcoustic& a, const QByteArray& bytes, int version) {
  CAcousticData::SetDataFileVersion(version);
  CArchive ar(bytes);
  a.Serialize(ar);
  EXPECT_TRUE(ar.AtEnd());
}

QByteArray Store(CAcoustic& a) {
  QByteArray out;
  CAcousticData::SetDataFileVersion(9);
  CArchive ar(&out);
  a.Serialize(ar);
  return out;
}

}  // namespace

// A new object writes only its state, the value 1; loading that into an object with a room and
// state Current must replace both rather than merge.
TEST(AcousticRecord, NewSpaceStoresOnlyItsState) {
  CAcoustic a;
  const QByteArray bytes = Store(a);
  EXPECT_EQ(bytes, QByteArray::fromHex("01000000"));
  CAcoustic back;
  back.data.rooms.emplace_back();
  back.state = CAcoustic::Current;
  Load(back, bytes, 9);
  EXPECT_EQ(back.state, CAcoustic::NewRooms);
  EXPECT_TRUE(back.data.rooms.empty());
}

TEST(AcousticRecord, EveryDataVersionReadsByItsOwnRulesAndStoresAsVersion9) {
  struct Case {
    int version;
    bool hasOpenings;  // the openings record rather than the discarded numbers
    bool hasColumns;
  };
  const Case cases[] = {{-1, true, false}, {0, true, false}, {1, true, false}, {2, false, false},
                        {3, true, true},   {4, true, true},  {5, true, true},  {6, true, true},
                        {7, true, true},   {8, true, true},  {9, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    CAcoustic a;
    // Openings and columns are always asked for; versions that lack those records omit them, which
    // is what the case flags record.
    ASSERT_NO_THROW(Load(a, Block(c.version, true, true), c.version));
    ASSERT_EQ(a.state, CAcoustic::Current);
    ASSERT_EQ(a.data.rooms.size(), 1u);
    const CAcousticRoom& r = a.data.rooms[0];
    EXPECT_EQ(r.height, 3000);
    EXPECT_EQ(r.floorArea, 2e7);
    EXPECT_EQ(r.roomType, 1);
    EXPECT_EQ(r.upperCorner, CAcousticPoint(5001, 4001));
    EXPECT_EQ(r.lowerCorner, CAcousticPoint(-1, -1));
    ASSERT_EQ(r.walls.size(), 4u);
    EXPECT_EQ(r.walls[0].size(), 2u);
    EXPECT_TRUE(r.walls[1].empty());
    EXPECT_EQ(r.walls[0][1].name, QString::fromUtf8("Schaumstoff Größe 2"));
    EXPECT_EQ(r.walls[0][1].percent, 50.0);
    EXPECT_EQ(r.walls[0][1].coefficients[5], 0.06);
    EXPECT_EQ(r.walls[0][1].nrc, 0.05);
    EXPECT_EQ(r.ceiling[0][0].name, QString::fromUtf8("Plafond décoratif"));
    EXPECT_EQ(r.objects[0][0].surface, 3.0);
    ASSERT_EQ(r.openings.walls.size(), 4u);
    EXPECT_EQ(r.openings.walls[0].has_value(), c.hasOpenings);
    EXPECT_FALSE(r.openings.walls[1].has_value());
    EXPECT_EQ(r.openings.ceiling.windows.size(), c.hasOpenings ? 1u : 0u);
    ASSERT_EQ(r.columns.size(), c.hasColumns ? 1u : 0u);
    if (c.hasColumns) {
      ASSERT_EQ(r.columns[0]->outline.size(), 4u);
      EXPECT_EQ(r.columns[0]->outline[2], CAcousticPoint(1400, 1400));
      EXPECT_EQ(r.columns[0]->materials[0].name, "Concrete");
    }
    // Storing gives the version-9 block with only what the old version carried: version 2's
    // doubles come back as an openings record with no wall present and no window.
    EXPECT_EQ(Store(a), Block(9, c.hasOpenings, c.hasColumns));
  }
}

TEST(AcousticRecord, RoundTripAtVersion9KeepsEveryByte) {
  CAcoustic a;
  a.data.rooms.push_back(RectRoom(6000, 4000, 2700));
  a.data.rooms.push_back(RectRoom(3000, 3000, 2500));
  CAcousticRoom& r = a.data.rooms[0];
  r.columns.push_back(SquareColumn(1000, 1000, 400));
  CoverAll(r, Material(QString::fromUtf8("Béton ciré"), 0.02));
  CSurfaceEditor e(r);
  // Values such as 1e7 / 3 have no short decimal form, so the byte comparison at the end shows
  // that no double is rounded on the way.
  e.addTreatment(SurfaceRef::ceiling(), Material("Panel", 0.9, 1e7 / 3, 100.0 / 7.2));
  e.addOpening(SurfaceRef::wall(3), CSurfaceEditor::Window, Material("Glass", 0.04, 2e6, 12.3));
  e.addTreatment(SurfaceRef::objects(), Material("Desk", 0.1, 1.5));
  r.walls[1].clear();  // an empty list is stored as a count of 0
  a.state = CAcoustic::DrawingChanged;
  const QByteArray bytes = Store(a);

  CAcoustic back;
  Load(back, bytes, 9);
  EXPECT_EQ(back.state, CAcoustic::DrawingChanged);
  ASSERT_EQ(back.data.rooms.size(), 2u);
  EXPECT_EQ(back.data.rooms[0].walls, r.walls);
  EXPECT_EQ(back.data.rooms[0].ceiling, r.ceiling);
  EXPECT_EQ(back.data.rooms[0].openings.walls, r.openings.walls);
  EXPECT_EQ(Store(back), bytes);
}

// A three-point room with no material lists: each slot is stored as an empty list, so one wall
// list per edge and one empty floor list load back.
TEST(AcousticRecord, RoomWithoutSlotsIsStoredWithEmptyLists) {
  CAcoustic a;
  a.state = CAcoustic::Current;
  CAcousticRoom bare;
  bare.outline = {{0, 0}, {1000, 0}, {0, 1000}};
  a.data.rooms.push_back(bare);
  CAcoustic back;
  Load(back, Store(a), 9);
  const CAcousticRoom& r = back.data.rooms.at(0);
  EXPECT_EQ(r.walls.size(), 3u);
  EXPECT_EQ(r.floor.size(), 1u);
  EXPECT_TRUE(r.floor[0].empty());
}

TEST(AcousticRecord, DamagedBlockFailsAndLeavesTheObjectAsItWas) {
  const QByteArray good = Block(9, true, true);
  auto patched = [&](int offset, int32_t value) {
    QByteArray b = good;
    qToLittleEndian(value, b.data() + offset);
    return b;
  };
  struct Case {
    const char* what;
    QByteArray bytes;
    CArchiveException::Kind kind;
  };
  // Offsets in the good block: 0 is the state, 4 the room count, 28 the outline count and 128 the
  // first wall chain's count; each patch must fail with its listed kind.
  const Case cases[] = {
      {"unknown state", patched(0, 5), CArchiveException::BadValue},
      {"huge room count", patched(4, 0x7FFFFFFF), CArchiveException::BadCount},
      {"negative room count", patched(4, -1), CArchiveException::BadCount},
      {"huge outline", patched(28, 0x10000000), CArchiveException::BadCount},
      {"huge material count", patched(32 + 4 * 16 + 32, 0x01000000), CArchiveException::BadCount},
  };
  // Each object starts in state Current with one room and must keep both after the failure, so a
  // failed load leaves no partial data behind.
  for (const Case& c : cases) {
    CAcoustic a;
    a.state = CAcoustic::Current;
    a.data.rooms.push_back(RectRoom(1000, 1000, 2500));
    try {
      Load(a, c.bytes, 9);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.what << ": " << e.what();
    }
    EXPECT_EQ(a.state, CAcoustic::Current) << c.what;
    EXPECT_EQ(a.data.rooms.size(), 1u) << c.what;
  }

  // A block cut anywhere fails as a whole.
  for (qsizetype n = 0; n < good.size(); ++n) {
    // Every prefix, the empty one included, must throw and leave a new object in state NewRooms
    // with no rooms.
    CAcoustic a;
    EXPECT_THROW(Load(a, good.left(n), 9), CArchiveException) << n;
    EXPECT_EQ(a.state, CAcoustic::NewRooms) << n;
    EXPECT_TRUE(a.data.rooms.empty()) << n;
  }
}
