// The shape gallery and its file: the bytes of an entry, names, loading a
// damaged or cut file, and writing at exit only when something changed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "annotationfixture.h"
#include "annotations/painttext.h"
#include "platform/archive.h"
#include "testsupport.h"

namespace {

using testsupport::Hex;

// Returns a line through the two given points; its colour and weight are left as Create made them.
std::unique_ptr<CPaintBase> Line(float x1, float y1, float x2, float y2) {
  auto line = CPaintBase::Create(CPaintBase::kLine);
  line->Points() = {CDPoint(x1, y1), CDPoint(x2, y2)};
  return line;
}

// AddShape asks for a name through the recording interface, so the answer is queued first. An
// ASSERT failing inside this void helper ends only the helper, and the calling test goes on.
void Add(CPaintGallery& gallery, CScopedRecordingUserInterface& ui, const QString& name,
         const CPaintBase& shape) {
  ui.textAnswers.push_back(name);
  ASSERT_TRUE(gallery.AddShape(shape));
}

// If the open fails, the ASSERT ends the helper; otherwise the file is closed when QFile goes out
// of scope.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// One entry record written field by field.
QByteArray Entry(const QString& name, int kind, int width, std::vector<std::pair<float, float>> pts,
                 uint32_t count = 0xFFFFFFFF) {
  QByteArray bytes;
  CArchive ar(&bytes);
  ar.WriteString(name);
  ar.WriteDWord(0);
  // Only text entries carry a string here, one letter long; every other kind writes an empty
  // string.
  ar.WriteString(kind == CPaintBase::kText ? QStringLiteral("T") : QString());
  ar.WriteInt(kind);
  ar.WriteInt(width);
  // The 0xFFFFFFFF default means that the count is taken from pts. Any other value is written as
  // given, so a record can claim more points than it holds.
  ar.WriteDWord(count == 0xFFFFFFFF ? static_cast<uint32_t>(pts.size()) : count);
  for (auto [x, y] : pts) {
    ar.WriteFloat(x);
    ar.WriteFloat(y);
    ar.WriteByte(1);
  }
  return bytes;
}

// Puts an entry count in front of the entries. The count need not match the entries that follow,
// so files that are cut short or miscounted can be built.
QByteArray File(uint32_t count, const QByteArray& entries) {
  QByteArray bytes;
  CArchive ar(&bytes);
  ar.WriteDWord(count);
  ar.WriteBytes(entries.constData(), entries.size());
  return bytes;
}

}  // namespace

using Gallery = AnnotationTest;

TEST_F(Gallery, OneLineEntryIsWrittenByteForByte) {
  CPaintGallery gallery;
  Add(gallery, ui, "a", *Line(1.5f, -2.0f, 0.0f, 0.0f));
  // The expected bytes follow the same layout that File and Entry write: the gallery count, then
  // one record with its name, fields and two points.
  EXPECT_EQ(gallery.ToBytes(), Hex("01000000"
                                   "fffeff01 6100"
                                   "00000000"
                                   "fffeff00"
                                   "01000000 01000000 02000000"
                                   "0000c03f 000000c0 01"
                                   "00000000 00000000 01"));
}

// "Door" and "door" are both accepted because case counts. A second "Door" is refused with a
// single message, and the list stays at two.
TEST_F(Gallery, NamesAreComparedWithLetterCase) {
  CPaintGallery gallery;
  Add(gallery, ui, "Door", *Line(0, 0, 1, 1));
  Add(gallery, ui, "door", *Line(0, 0, 1, 1));
  ui.textAnswers = {"Door"};
  EXPECT_FALSE(gallery.AddShape(*Line(0, 0, 2, 2)));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "An item with this name already exists in the gallery.");
  EXPECT_EQ(gallery.GetList().size(), 2u);
  // A cancelled name adds nothing and says nothing.
  EXPECT_FALSE(gallery.AddShape(*Line(0, 0, 2, 2)));
  EXPECT_EQ(ui.messages.size(), 1u);
}

// All kinds from 1 to 8 are given their own colour, weight and points, so writing, reading back
// and writing again must give identical bytes.
TEST_F(Gallery, EveryKindRoundTripsThroughTheFile) {
  CPaintGallery gallery;
  for (int kind = 1; kind <= 8; ++kind) {
    auto shape = CPaintBase::Create(kind);
    shape->Points() = kind == CPaintBase::kText
                          ? std::vector<CDPoint>{CDPoint(3, -4)}
                          : std::vector<CDPoint>{CDPoint(kind, -kind), CDPoint(10, -20)};
    // The k7 lookup below reads this text, and the text kind alone is built from one point.
    if (kind == CPaintBase::kText) static_cast<CPaintText&>(*shape).SetText("Exit");
    shape->SetColor(0x00FF8000u + kind);
    // The weights cycle through 2, 3 and 1 as kind runs 1, 2, 3, so neighbouring entries differ.
    shape->SetLineWeight(kind % 3 + 1);
    Add(gallery, ui, QStringLiteral("k%1").arg(kind), *shape);
  }
  CPaintGallery back;
  back.ReadBytes(gallery.ToBytes());
  EXPECT_EQ(back.ToBytes(), gallery.ToBytes());
  EXPECT_EQ(back.FindEntry("k7")->text, "Exit");
  // Kind 8 comes back as a polygon, so MakeShape rebuilds the kind that was stored.
  EXPECT_EQ(back.FindEntry("k8")->MakeShape()->GetKind(), CPaintBase::kPolygon);
}

TEST_F(Gallery, AFileCutInItsThirdEntryKeepsTheFirstTwo) {
  QTemporaryDir dir;
  const QString path = dir.filePath("quantora.gal");
  // Cutting five bytes from this record removes the last point's y value and its trailing byte.
  const QByteArray third = Entry("c", 2, 4, {{1, 2}, {3, 4}});
  WriteFile(path, File(3, Entry("a", 1, 1, {{0, 0}, {1, 1}}) + Entry("b", 4, 7, {{5, 5}, {9, 9}}) +
                              third.left(third.size() - 5)));
  CPaintGallery gallery;
  gallery.Load(path);
  ASSERT_EQ(gallery.GetList().size(), 2u);
  EXPECT_EQ(gallery.GetList().back()->name, "b");
  // Entries loaded from a damaged file do not count as a change, so the gallery is not modified.
  EXPECT_FALSE(gallery.IsModified());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].text.startsWith(
      "A problem occurred while accessing the gallery file. The gallery will not be available.\n"
      "Description of the error: "));
  // Not modified: exit leaves the damaged file as it is.
  const QByteArray before = testsupport::ReadAll(path);
  gallery.Save(path);
  EXPECT_EQ(testsupport::ReadAll(path), before);
}

// Each damaged record follows one good entry. Loading keeps only the good entry, shows one message
// and leaves the gallery unmodified.
TEST_F(Gallery, DamagedEntriesAreRefusedAndTheOnesBeforeThemKept) {
  struct Case {
    const char* what;
    QByteArray entry;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const Case& c : {
           // Each case breaks one field of an otherwise ordinary record: the kind, the width, the
           // point count, a coordinate, or a length that runs past the end of the file.
           Case{"kind 0", Entry("x", 0, 1, {{0, 0}, {1, 1}})},
           Case{"kind 9", Entry("x", 9, 1, {{0, 0}, {1, 1}})},
           Case{"pen width 2", Entry("x", 1, 2, {{0, 0}, {1, 1}})},
           Case{"a line of one point", Entry("x", 1, 1, {{0, 0}})},
           Case{"a circle of three points", Entry("x", 4, 1, {{0, 0}, {1, 1}, {2, 2}})},
           Case{"a text of two points", Entry("x", 7, 1, {{0, 0}, {1, 1}})},
           Case{"a polygon without points", Entry("x", 8, 1, {})},
           Case{"not a number", Entry("x", 8, 1, {{0, 0}, {nan, 1}})},
           Case{"infinity", Entry("x", 2, 1, {{inf, 0}, {1, 1}})},
           Case{"more points than bytes", Entry("x", 8, 1, {{0, 0}}, 0x10000000)},
           Case{"a name longer than the file", Hex("fffeff ff ff7f 6100")},
       }) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath("quantora.gal");
    WriteFile(path, File(2, Entry("good", 1, 1, {{0, 0}, {1, 1}}) + c.entry));
    // Messages from the previous case are cleared so that each case is counted on its own.
    ui.messages.clear();
    CPaintGallery gallery;
    gallery.Load(path);
    ASSERT_EQ(gallery.GetList().size(), 1u);
    EXPECT_EQ(gallery.GetList().front()->name, "good");
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_FALSE(gallery.IsModified());
  }
}

TEST_F(Gallery, DeletingThenExitingRewritesTheFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("quantora.gal");
  WriteFile(path, File(2, Entry("a", 1, 1, {{0, 0}, {1, 1}}) + Entry("b", 1, 1, {{0, 0}, {2, 2}})));
  CPaintGallery gallery;
  gallery.Load(path);
  ASSERT_EQ(gallery.GetList().size(), 2u);
  gallery.Save(path);  // nothing changed: untouched
  // The leading count still reads two entries after the first save.
  EXPECT_EQ(testsupport::ReadAll(path).left(4), Hex("02000000"));
  gallery.RemoveEntry(gallery.FindEntry("a"));
  EXPECT_TRUE(gallery.IsModified());
  gallery.Save(path);
  // After a removal the whole file is rewritten, holding only b under a count of one, and without
  // any message.
  EXPECT_EQ(testsupport::ReadAll(path), File(1, Entry("b", 1, 1, {{0, 0}, {2, 2}})));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Gallery, WithoutAFileNothingIsShownOrWritten) {
  // This is the real per-user path, so any file already there is removed first and again at the
  // end.
  const QString path = CPaintGallery::FilePath();
  ASSERT_FALSE(path.isEmpty());
  QFile::remove(path);
  // With no file, loading gives an empty gallery without a message, and saving that unmodified
  // gallery creates no file.
  LoadGallery();
  EXPECT_TRUE(CPaintGallery::Instance().GetList().empty());
  SaveGallery();
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(ui.messages.empty());

  // An entry added in the run is written at exit, into the per-user folder.
  Add(CPaintGallery::Instance(), ui, "a", *Line(0, 0, 1, 1));
  SaveGallery();
  EXPECT_TRUE(QFile::exists(path));
  // Clear empties the shared instance, so the reload has to come from the file just written.
  CPaintGallery::Instance().Clear();
  LoadGallery();
  EXPECT_EQ(CPaintGallery::Instance().GetList().size(), 1u);
  QFile::remove(path);
}

TEST_F(Gallery, AFileThatCannotBeWrittenIsReported) {
  QTemporaryDir dir;
  CPaintGallery gallery;
  Add(gallery, ui, "a", *Line(0, 0, 1, 1));
  // The folder does not exist, so the write fails, and the message is the one for saving rather
  // than loading.
  gallery.Save(dir.filePath("missing/folder/quantora.gal"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].text.startsWith(
      "A problem occurred while accessing the gallery file. The gallery will not be saved.\n"));
}

// The bounds use -y: the y values -30, -5 and -60 become 30, 5 and 60, giving 5 as smallest and 60
// as largest, while x runs from 10 to 50 unchanged.
TEST_F(Gallery, PreviewCornersTakeTheNegatedY) {
  CPaintGallery::CNode node;
  node.points = {CDPoint(10, -30), CDPoint(50, -5), CDPoint(20, -60)};
  node.ComputeBounds();
  EXPECT_EQ(node.smallest.x, 10);
  EXPECT_EQ(node.smallest.y, 5);
  EXPECT_EQ(node.largest.x, 50);
  EXPECT_EQ(node.largest.y, 60);
}
