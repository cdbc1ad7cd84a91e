// The block of values kept after the last record of a project file.

#include "settings/extensionblock.h"

#include <gtest/gtest.h>

#include "document/recordbytes.h"
#include "testsupport.h"

using records::Bytes;
using testsupport::Hex;

namespace {

// Runs Write into an archive that fills a fresh byte array and returns those bytes. The tests use
// it to compare layouts and to build input for Read.
QByteArray Written(const CExtensionBlock& block) {
  QByteArray bytes;
  CArchive ar(&bytes);
  block.Write(ar);
  return bytes;
}

// Values come out in ascending tag order, so tag 2 comes before tag 7 even though 7 was set first.
// Each value is a tag word, an int length and the raw bytes; the double takes its eight bytes.
TEST(ExtensionBlock, LayoutIsMarkerVersionCountAndTaggedValues) {
  CExtensionBlock block;
  block.SetBytes(7, QByteArray("ab"));
  block.SetDouble(2, 1.0);
  const QByteArray expected = Bytes()
                                  .Raw("QNTRXTND")
                                  .W(1)
                                  .W(2)  // count
                                  .W(2)
                                  .I(8)
                                  .Raw(Hex("00 00 00 00 00 00 f0 3f"))
                                  .W(7)
                                  .I(2)
                                  .Raw("ab");
  EXPECT_EQ(Written(block), expected);

  // A block with no values still writes the marker, the version and a zero count.
  CExtensionBlock empty;
  EXPECT_EQ(Written(empty), Bytes().Raw("QNTRXTND").W(1).W(0).Get());
}

// Mixes a double, a value longer than 65535 bytes and an empty value, so the lengths must hold
// more than a word.
TEST(ExtensionBlock, RoundTripKeepsEveryValue) {
  CExtensionBlock block;
  block.SetDouble(1, -2.5);
  block.SetBytes(500, QByteArray(70000, 'x'));  // longer than a WORD can count
  block.SetBytes(3, QByteArray());
  const QByteArray bytes = Written(block);

  CExtensionBlock back;
  CArchive ar(bytes);
  ASSERT_TRUE(back.Read(ar));
  // Read takes exactly the block's bytes and leaves nothing unread.
  EXPECT_TRUE(ar.AtEnd());
  double d = 0;
  ASSERT_TRUE(back.GetDouble(1, &d));
  EXPECT_EQ(d, -2.5);
  EXPECT_EQ(back.GetBytes(500), QByteArray(70000, 'x'));
  // An empty value still counts as present, while tag 4 was never set.
  EXPECT_TRUE(back.Has(3));
  EXPECT_FALSE(back.Has(4));
  EXPECT_FALSE(back.GetDouble(4, &d));
  // Writing what was read gives back the same bytes, so reading keeps every tag, length and value.
  EXPECT_EQ(Written(back), bytes);
}

// An empty archive means there is no block. Read returns false rather than throwing, and the value
// set before is cleared.
TEST(ExtensionBlock, NoBytesReadAsNoBlockAndOtherBytesAsDamage) {
  CExtensionBlock block;
  block.SetDouble(1, 1.0);  // replaced by what is read
  CArchive none(QByteArray{});
  EXPECT_FALSE(block.Read(none));
  EXPECT_TRUE(block.IsEmpty());
  // Bytes that are not a block are what is left of a damaged record: an
  // archive fault, but not a damaged block.
  for (const QByteArray& bytes : {QByteArray("QNTR"), QByteArray("something else")}) {
    SCOPED_TRACE(bytes.constData());
    CArchive ar(bytes);
    try {
      // A partial marker or foreign bytes must throw the archive's own exception rather than
      // Damaged, and the block must be left empty afterwards.
      block.Read(ar);
      ADD_FAILURE() << "read";
    } catch (const CExtensionBlock::Damaged&) {
      ADD_FAILURE() << "taken for a damaged block";
    } catch (const CArchiveException&) {
    }
    EXPECT_TRUE(block.IsEmpty());
  }
}

// Once the full marker has been read, every shortfall or inconsistency throws Damaged. This covers
// a short value, a missing version or count, version 0, too few values, a negative length and a
// repeated tag. In each case the block stays empty.
TEST(ExtensionBlock, DamagedBlockIsRefused) {
  const QByteArray good = Bytes().Raw("QNTRXTND").W(1).W(1).W(2).I(8).D(1.0);
  const QByteArray cases[] = {
      good.left(good.size() - 1),                                   // value cut short
      Bytes().Raw("QNTRXTND").Get(),                                // no version
      Bytes().Raw("QNTRXTND").W(1).Get(),                           // no count
      Bytes().Raw("QNTRXTND").W(0).W(0).Get(),                      // version 0
      Bytes().Raw("QNTRXTND").W(1).W(3).W(2).I(0).Get(),            // fewer values than counted
      Bytes().Raw("QNTRXTND").W(1).W(1).W(2).I(-1).Get(),           // absurd length
      Bytes().Raw("QNTRXTND").W(1).W(2).W(5).I(0).W(5).I(0).Get(),  // one tag twice
  };
  int i = 0;
  for (const QByteArray& bytes : cases) {
    SCOPED_TRACE(i++);
    CExtensionBlock block;
    CArchive ar(bytes);
    EXPECT_THROW(block.Read(ar), CExtensionBlock::Damaged);
    EXPECT_TRUE(block.IsEmpty());
  }
}

// Version 7 is accepted. Tag 900 is not used here, but its length lets the reader pass its three
// bytes and still reach tag 1.
TEST(ExtensionBlock, LaterVersionIsReadAsFarAsTagsAreKnown) {
  const QByteArray bytes =
      Bytes().Raw("QNTRXTND").W(7).W(2).W(900).I(3).Raw("new").W(1).I(8).D(4.0);
  CExtensionBlock block;
  CArchive ar(bytes);
  ASSERT_TRUE(block.Read(ar));
  double d = 0;
  ASSERT_TRUE(block.GetDouble(1, &d));
  EXPECT_EQ(d, 4.0);
}

// GetDouble throws Damaged when the stored value is not eight bytes long.
TEST(ExtensionBlock, DoubleOfTheWrongSizeIsRefused) {
  CExtensionBlock block;
  block.SetBytes(1, QByteArray(3, '\0'));
  double d = 0;
  EXPECT_THROW(block.GetDouble(1, &d), CExtensionBlock::Damaged);
}

}  // namespace
