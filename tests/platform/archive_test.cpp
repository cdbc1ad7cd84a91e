/*
 * Tests the binary archive: little-endian primitives, the length forms of strings and counts,
 * object graphs written as class records, class tags and back-references, and the typed errors
 * raised on malformed input. Two small serializable classes give the object tests something to
 * write. Store runs a writer against an archive that appends to a fresh byte array. FailureKind
 * runs a reader over given bytes and returns the kind of the archive exception it throws. Readers
 * must take objects back in the order they were written, and an object written again comes back as
 * a reference to the one read first.
 */
#include "platform/archive.h"

#include <gtest/gtest.h>

#include <cstring>

#include "testsupport.h"

using testsupport::Hex;

namespace {

class CTestPoint : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  CTestPoint() = default;
  CTestPoint(float x, float y) : x(x), y(y) {}
  float x = 0, y = 0;
};

// Both branches must handle the fields in the same order; the stored form is x then y, each a
// four-byte little-endian float.
void CTestPoint::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << x << y;
  else
    ar >> x >> y;
}
QUANTORA_IMPLEMENT_SERIAL(CTestPoint)

class CTestOther : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  int32_t v = 0;
};
void CTestOther::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}
QUANTORA_IMPLEMENT_SERIAL(CTestOther)

QByteArray Store(const std::function<void(CArchive&)>& f) {
  QByteArray out;
  // Writes land in `out` as they happen; the append test checks the size after every write.
  CArchive ar(&out);
  f(ar);
  return out;
}

CArchiveException::Kind FailureKind(const QByteArray& data,
                                    const std::function<void(CArchive&)>& f) {
  // No case expects BadValue, so when nothing is thrown the failure shows twice: once from
  // ADD_FAILURE and once from the caller's comparison.
  CArchive ar(data);
  try {
    f(ar);
  } catch (const CArchiveException& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no exception";
  return CArchiveException::BadValue;
}

}  // namespace

TEST(Archive, PrimitivesAreLittleEndian) {
  QByteArray b = Store(
      [](CArchive& ar) { ar << uint8_t(0x12) << uint16_t(0x3456) << int32_t(-2) << 1.0f << 1.0; });
  // 0x3456 is stored low byte first as 56 34, -2 as fe ff ff ff, and 1.0 as the IEEE bit patterns
  // 0x3f800000 (float) and 0x3ff0000000000000 (double), also low byte first.
  EXPECT_EQ(b, Hex("12 5634 feffffff 0000803f 000000000000f03f"));
  CArchive in(b);
  EXPECT_EQ(in.ReadByte(), 0x12);
  EXPECT_EQ(in.ReadWord(), 0x3456);
  EXPECT_EQ(in.ReadInt(), -2);
  EXPECT_EQ(in.ReadFloat(), 1.0f);
  EXPECT_EQ(in.ReadDouble(), 1.0);
  EXPECT_TRUE(in.AtEnd());
}

// Storing appends to what the bytes held, whatever room they had: none, a
// block of their own with room to spare or just full, or a block with room
// shared with a copy, which keeps what it held (its closing zero too). The
// size is exact at every step.
TEST(Archive, AppendsToTheBytesItIsGivenAndLeavesTheirCopiesAlone) {
  const QByteArray head = Hex("aabb");
  struct Case {
    const char* name;
    qsizetype reserve;
    bool shared;
  };
  for (const Case& c : {Case{"empty", 0, false}, Case{"room to spare", 4096, false},
                        Case{"just full", 2, false}, Case{"shared", 4096, true}}) {
    SCOPED_TRACE(c.name);
    QByteArray bytes(head.constData(), head.size());
    // The "just full" case reserves exactly the two bytes the array already holds, so the very
    // first write must grow it.
    if (c.reserve > 0) bytes.reserve(c.reserve);
    QByteArray copy;
    // The copy shares the data through Qt's implicit sharing, so the archive has to detach before
    // appending, and the copy must keep only aabb.
    if (c.shared) copy = bytes;
    CArchive ar(&bytes);
    QByteArray expected = head;
    for (int i = 1; i <= 3000; ++i) {
      ar << uint8_t(i) << uint16_t(i) << int32_t(-i) << double(i);
      // For i = 300 this gives 2c (the byte truncated), then 2c 01 (the word, low byte first).
      const char le[] = {char(uint8_t(i)), char(i & 0xFF), char((i >> 8) & 0xFF)};
      expected.append(le, 3);
      const int32_t dword = -i;
      const double real = i;
      for (int b = 0; b < 4; ++b) expected.append(char((uint32_t(dword) >> (8 * b)) & 0xFF));
      uint64_t bits;
      std::memcpy(&bits, &real, 8);
      for (int b = 0; b < 8; ++b) expected.append(char((bits >> (8 * b)) & 0xFF));
      // Each round adds 1 + 2 + 4 + 8 = 15 bytes, so after 3000 rounds the array holds 2 + 45000
      // bytes.
      ASSERT_EQ(bytes.size(), expected.size()) << i;
    }
    EXPECT_EQ(bytes, expected);
    // QByteArray keeps a zero byte just past its size, and the archive's appends must preserve it.
    EXPECT_EQ(bytes.constData()[bytes.size()], '\0');
    if (c.shared) {
      EXPECT_EQ(copy, head);
      EXPECT_EQ(copy.constData()[copy.size()], '\0');
    }
  }
}

// ff feff marks a two-byte string. The length then takes one byte up to 254 and ff plus a word up
// to 65533. At 65534 the word is ffff and a dword follows. Each é is stored as e9 00.
TEST(Archive, StringLengthForms) {
  struct Case {
    int length;
    QByteArray prefix;  // after ff feff
  } cases[] = {
      {0, Hex("00")},
      {254, Hex("fe")},
      {255, Hex("ff ff00")},
      {65533, Hex("ff fdff")},
      {65534, Hex("ff ffff feff0000")},
  };
  for (const Case& c : cases) {
    QString s(c.length, QChar(u'\u00e9'));
    QByteArray b = Store([&](CArchive& ar) { ar << s; });
    QByteArray expected = Hex("ff feff") + c.prefix;
    ASSERT_EQ(b.left(expected.size()), expected) << c.length;
    EXPECT_EQ(b.size(), expected.size() + 2 * c.length) << c.length;
    EXPECT_EQ(b.mid(expected.size(), 2), c.length ? Hex("e900") : QByteArray()) << c.length;
    CArchive in(b);
    EXPECT_EQ(in.ReadString(), s) << c.length;
    EXPECT_TRUE(in.AtEnd()) << c.length;
  }
}

// An eight-bit string has no ff feff mark, and its bytes are read as Windows-1252, where 80 is €
// and e9 is é. Writing goes the other way, so ü becomes fc.
TEST(Archive, ReadsEightBitStringsAsWindows1252) {
  // Short, word and dword length forms of the 8-bit string.
  CArchive a(Hex("03 41 80 e9"));
  EXPECT_EQ(a.ReadString(), QString::fromUtf8("A€é"));
  QByteArray wordForm = Hex("ff 0001") + QByteArray(256, 'x');
  CArchive b(wordForm);
  EXPECT_EQ(b.ReadString(), QString(256, 'x'));
  QByteArray stored = Store([](CArchive& ar) { ar.WriteAnsiString(QString::fromUtf8("Büro")); });
  EXPECT_EQ(stored, Hex("04 42 fc 72 6f"));
}

TEST(Archive, CountForms) {
  // Counts up to 0xFFFE fit in one word. For 0xFFFF the word ffff is written, followed by a dword.
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(3); }), Hex("0300"));
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0xFFFE); }), Hex("feff"));
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0xFFFF); }), Hex("ffff ffff0000"));
  // The 0x10000 zero bytes follow because a count larger than the bytes left raises BadCount (see
  // the malformed-input cases).
  QByteArray big = Hex("ffff 00000100") + QByteArray(0x10000, '\0');
  CArchive in(big);
  EXPECT_EQ(in.ReadCount(), 0x10000u);
}

TEST(Archive, ListOfTwoObjectsAndARepeatedReference) {
  CTestPoint p1(1.0f, 2.0f), p2(3.0f, 4.0f);
  QByteArray b = Store([&](CArchive& ar) {
    ar.WriteCount(3);
    ar.WriteObject(&p1);
    ar.WriteObject(&p2);
    ar.WriteObject(&p1);
  });
  // Class index 1, first object 2, second object 3 (class tag 0x8001).
  QByteArray expected = Hex("0300") + Hex("ffff 0200 0a00") + QByteArray("CTestPoint") +
                        Hex("0000803f 00000040") + Hex("0180 00004040 00008040") + Hex("0200");
  EXPECT_EQ(b, expected);

  CArchive in(b);
  ASSERT_EQ(in.ReadCount(), 3u);
  auto a = in.ReadNew<CTestPoint>();
  auto c = in.ReadNew<CTestPoint>();
  // The third entry, 0200, resolves to the object the archive made first. That object is owned by
  // `a`, so the reference is not owned.
  CArchive::ObjectRef again = in.ReadObject(nullptr);
  EXPECT_EQ(a->x, 1.0f);
  EXPECT_EQ(c->y, 4.0f);
  EXPECT_EQ(again.object, a.get());
  EXPECT_FALSE(again.owned);
  EXPECT_TRUE(in.AtEnd());
}

TEST(Archive, AReferenceToADroppedObjectIsAnErrorAndObjectsMayOutliveTheArchive) {
  CTestPoint p1(1.0f, 2.0f);
  QByteArray b = Store([&](CArchive& ar) {
    ar.WriteObject(&p1);
    ar.WriteObject(&p1);
  });
  std::unique_ptr<CTestPoint> kept;
  {
    CArchive in(b);
    // The returned pointer is destroyed at the end of this statement. The archive must then forget
    // the object, so the repeat 0200 that follows raises an error instead of yielding a freed
    // object.
    in.ReadNew<CTestPoint>();  // read and dropped at once
    try {
      in.ReadObject(nullptr);
      FAIL() << "a reference to a dropped object was followed";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.kind(), CArchiveException::BadReference);
    }
  }
  {
    auto in = std::make_unique<CArchive>(b);
    kept = in->ReadNew<CTestPoint>();
    CTestPoint copy = *kept;  // a copy was not read by the archive
    // The archive is destroyed while the object it read is still alive.
    in.reset();
  }
  EXPECT_EQ(kept->y, 2.0f);
  kept.reset();  // destroyed after its archive: must not reach back into it
}

// Two archives read at once: an object the first made and dropped is
// forgotten by the first, whichever archive began to read last.
TEST(Archive, AnObjectDroppedWhileTwoArchivesReadIsForgottenByItsOwn) {
  CTestPoint p1(1.0f, 2.0f);
  const QByteArray b = Store([&](CArchive& ar) {
    ar.WriteObject(&p1);
    ar.WriteObject(&p1);
  });
  // Both orders are run, so that neither archive passes merely because it began reading last.
  for (bool firstDrops : {true, false}) {
    SCOPED_TRACE(firstDrops);
    CArchive first(b);
    CArchive second(b);
    std::unique_ptr<CTestPoint> a = first.ReadNew<CTestPoint>();
    std::unique_ptr<CTestPoint> c = second.ReadNew<CTestPoint>();
    CArchive& dropping = firstDrops ? first : second;
    CArchive& keeping = firstDrops ? second : first;
    (firstDrops ? a : c).reset();
    EXPECT_NE(keeping.ReadObject(nullptr).object, nullptr);
    try {
      dropping.ReadObject(nullptr);
      ADD_FAILURE() << "a reference to a dropped object was followed";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.kind(), CArchiveException::BadReference);
    }
  }
}

TEST(Archive, NullObject) {
  QByteArray b = Store([](CArchive& ar) { ar.WriteObject(nullptr); });
  // A null object is written as the word 0000, and reading it back gives null.
  EXPECT_EQ(b, Hex("0000"));
  CArchive in(b);
  EXPECT_EQ(in.ReadNew<CTestPoint>(true), nullptr);
}

TEST(Archive, BigIndexesUseTheLongForm) {
  // 0x7FFF objects push the next indexes into the DWORD form.
  CTestPoint q(7, 8);
  QByteArray tail;
  {
    // Continue in one archive: a new class at or above 0x7FFF, then a repeat.
    QByteArray out;
    CArchive ar(&out);
    std::vector<std::unique_ptr<CTestOther>> keep;
    for (int i = 0; i < 0x7FFD; ++i) {
      keep.push_back(std::make_unique<CTestOther>());
      ar.WriteObject(keep.back().get());  // class 1, objects 2..0x7FFE
    }
    qsizetype mark = out.size();
    // The next class index, 0x7FFF, no longer fits the short class tag, so the class record begins
    // with ffff as before but later references need the long form.
    ar.WriteObject(&q);                 // class 0x7FFF (big), object 0x8000
    ar.WriteObject(keep.back().get());  // object 0x7FFE, still the short form
    ar.WriteObject(&q);                 // object 0x8000: big object form
    ar.WriteObject(keep.front().get());
    tail = out.mid(mark);
    EXPECT_EQ(tail.left(2), Hex("ffff"));
    // 24 bytes are skipped: the ffff tag, the word 0200, the name length, the ten name bytes and
    // two floats. Then fe7f is object 0x7FFE, ff7f followed by dword 0x8000 is the long form, and
    // 0200 is the first object.
    QByteArray afterClass = tail.mid(2 + 2 + 2 + 10 + 8);
    EXPECT_EQ(afterClass, Hex("fe7f ff7f 00800000 0200"));

    CArchive in(out);
    std::vector<std::unique_ptr<CTestOther>> loaded;
    for (int i = 0; i < 0x7FFD; ++i) loaded.push_back(in.ReadNew<CTestOther>());
    auto lq = in.ReadNew<CTestPoint>();
    EXPECT_EQ(in.ReadObject(nullptr).object, loaded.back().get());
    EXPECT_EQ(in.ReadObject(nullptr).object, lq.get());
    EXPECT_EQ(in.ReadObject(nullptr).object, loaded.front().get());
    EXPECT_TRUE(in.AtEnd());
  }
}

TEST(Archive, MalformedInputRaisesTypedErrors) {
  QByteArray point = Store([](CArchive& ar) {
    CTestPoint p(1, 2);
    ar.WriteObject(&p);
  });
  QByteArray wrongSchema = point;
  // Byte 2 is the low byte of the word 0002 stored after the ffff tag; changing it to 1 makes
  // CTestPoint's record mismatch.
  wrongSchema[2] = 1;
  // A class record whose five-byte name was never registered.
  QByteArray unknown = Hex("ffff 0200 0500") + QByteArray("CNone");
  struct Case {
    const char* name;
    QByteArray data;
    std::function<void(CArchive&)> read;
    CArchiveException::Kind kind;
  } cases[] = {
      {"truncated object", point.left(point.size() - 1),
       [](CArchive& a) { a.ReadNew<CTestPoint>(); }, CArchiveException::ShortFile},
      {"empty", QByteArray(), [](CArchive& a) { a.ReadWord(); }, CArchiveException::ShortFile},
      {"huge count", Hex("ffff ffffff7f 0000"), [](CArchive& a) { a.ReadCount(); },
       CArchiveException::BadCount},
      {"count over bytes left", Hex("0500 00"), [](CArchive& a) { a.ReadCount(); },
       CArchiveException::BadCount},
      {"huge unicode string", Hex("ff feff ff ffff ffffff00"), [](CArchive& a) { a.ReadString(); },
       CArchiveException::BadCount},
      {"unknown class", unknown, [](CArchive& a) { a.ReadObject(nullptr); },
       CArchiveException::UnknownClass},
      {"unexpected class", point, [](CArchive& a) { a.ReadNew<CTestOther>(); },
       CArchiveException::UnexpectedClass},
      {"wrong schema", wrongSchema, [](CArchive& a) { a.ReadNew<CTestPoint>(); },
       CArchiveException::BadSchema},
      {"class index never stored", Hex("0580"), [](CArchive& a) { a.ReadObject(nullptr); },
       CArchiveException::BadReference},
      {"object index never stored", Hex("0700"), [](CArchive& a) { a.ReadObject(nullptr); },
       CArchiveException::BadReference},
      {"repeat where new is required", point + Hex("0200"),
       [](CArchive& a) {
         // `keep` holds the first object so that the repeat 0200 refers to a live object; the
         // error must then come from ReadNew refusing a reference where a new object is required.
         auto keep = a.ReadNew<CTestPoint>();
         a.ReadNew<CTestPoint>();
       },
       CArchiveException::BadReference},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FailureKind(c.data, c.read), c.kind) << c.name;
  }
}
