// The gallery dialog's list: order, Delete, Insert and the preview.
#include "annotations/paintgallerydlgmodel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "annotationfixture.h"
#include "annotations/painttext.h"

namespace {

// Text shapes are given a fixed text, so any preview or pasted copy of them has something to show.
std::unique_ptr<CPaintBase> MakeShape(int kind, std::vector<CDPoint> points) {
  auto shape = CPaintBase::Create(kind);
  shape->Points() = std::move(points);
  if (kind == CPaintBase::kText) static_cast<CPaintText&>(*shape).SetText("Exit");
  return shape;
}

}  // namespace

class GalleryList : public AnnotationTest {
 protected:
  // Queues the name for the prompt that AddShape raises. By default the entry is a line from the
  // origin to (100, -50).
  void AddEntry(const QString& name, int kind = CPaintBase::kLine,
                std::vector<CDPoint> points = {CDPoint(0, 0), CDPoint(100, -50)}) {
    ui.textAnswers.push_back(name);
    ASSERT_TRUE(gallery.AddShape(*MakeShape(kind, std::move(points))));
  }
  CPaintGallery gallery;
};

// An empty model has selection -1 and its buttons disabled; Delete does nothing and Insert returns
// false. The names are sorted regardless of case, and the first one is selected.
TEST_F(GalleryList, NamesAreSortedWithoutLetterCaseAndTheFirstSelected) {
  CPaintGalleryDlgModel empty(gallery, doc.get(), &view);
  EXPECT_TRUE(empty.Names().isEmpty());
  EXPECT_EQ(empty.Selection(), -1);
  EXPECT_FALSE(empty.ButtonsEnabled());
  empty.Delete();
  EXPECT_FALSE(empty.Insert());

  for (const char* name : {"beta", "Alpha", "alpha", "Gamma"}) AddEntry(name);
  CPaintGalleryDlgModel list(gallery, doc.get(), &view);
  // "Alpha" and "alpha" compare equal when case is ignored, and "Alpha" comes out first.
  EXPECT_EQ(list.Names(), (QStringList{"Alpha", "alpha", "beta", "Gamma"}));
  EXPECT_EQ(list.Selection(), 0);
  EXPECT_TRUE(list.ButtonsEnabled());
}

TEST_F(GalleryList, DeletingTheLastTheMiddleAndTheOnlyItem) {
  for (const char* name : {"a", "b", "c"}) AddEntry(name);
  // The flag is cleared so that the check after Delete shows the model itself marks the gallery
  // modified.
  gallery.SetModified(false);
  {
    CPaintGalleryDlgModel list(gallery, doc.get(), &view);
    // Deleting the last item moves the selection back to the new last item, index 1.
    list.Select(2);
    list.Delete();
    EXPECT_EQ(list.Names(), (QStringList{"a", "b"}));
    EXPECT_EQ(list.Selection(), 1);
    EXPECT_TRUE(gallery.IsModified());
    EXPECT_EQ(gallery.FindEntry("c"), nullptr);
  }
  // "c" was removed from the gallery, so it can be added again and the next model lists a, b and
  // c.
  AddEntry("c");
  {
    CPaintGalleryDlgModel list(gallery, doc.get(), &view);
    list.Select(1);
    list.Delete();
    EXPECT_EQ(list.Names(), (QStringList{"a", "c"}));
    EXPECT_EQ(list.Selection(), 1);  // the item that moved into its place
    // After these two deletes the list is empty, and the selection falls to -1.
    list.Delete();
    list.Delete();
    EXPECT_TRUE(list.Names().isEmpty());
    EXPECT_EQ(list.Selection(), -1);
    EXPECT_FALSE(list.ButtonsEnabled());
    EXPECT_TRUE(gallery.GetList().empty());
  }
}

// The buffer holds a different text shape. Insert pastes the gallery entry, yet afterwards the
// buffer still has its own text, colour and point.
TEST_F(GalleryList, InsertPastesAtTheOriginAndRestoresTheCopyBuffer) {
  AddEntry("sign", CPaintBase::kText, {CDPoint(500, -500)});
  auto copied = MakeShape(CPaintBase::kText, {CDPoint(1, -1)});
  static_cast<CPaintText&>(*copied).SetText("Copied");
  copied->SetColor(0xABCDEF);
  CPaintManager::CopyToBuffer(*copied);

  CPaintGalleryDlgModel list(gallery, doc.get(), &view);
  ASSERT_TRUE(list.Insert());
  ASSERT_EQ(Manager().GetShapes().size(), 1u);
  EXPECT_EQ(static_cast<CPaintText&>(Last()).GetText(), "Exit");
  // The entry was stored at (500, -500) but lands at the origin, as a paste does.
  EXPECT_EQ(Last().Points()[0], CDPoint(0, 0));
  EXPECT_TRUE(doc->IsModified());
  const CPaintCopy& buffer = *CPaintManager::GetCopyBuffer();
  EXPECT_EQ(buffer.text, "Copied");
  EXPECT_EQ(buffer.color, 0xABCDEFu);
  ASSERT_EQ(buffer.points.size(), 1u);
  EXPECT_EQ(buffer.points[0], CDPoint(1, -1));
}

// Each case lists pixels that must be black. Each check looks one pixel either way around the
// listed pixel, allowing for how the pen rounds.
TEST_F(GalleryList, PreviewsFillTheInnerBox) {
  const QRect rc(0, 0, 180, 110);
  struct Case {
    int kind;
    std::vector<CDPoint> points;
    std::vector<QPoint> inked;  // black pixels expected
  };
  for (const Case& c : {
           // A short line still spans the inner box corner to corner.
           Case{CPaintBase::kLine,
                {CDPoint(0, 0), CDPoint(1, -1)},
                {QPoint(10, 10), QPoint(169, 99)}},
           Case{CPaintBase::kRect,
                {CDPoint(0, 0), CDPoint(1, -1)},
                {QPoint(10, 50), QPoint(170, 50)}},
           // A polygon without extent in y lies on the box's middle.
           Case{CPaintBase::kPolygon, {CDPoint(0, -5), CDPoint(40, -5)}, {QPoint(12, 55)}},
           // A damaged entry whose preview lies far beyond the int range
           // below the box: nothing of it shows.
           Case{CPaintBase::kPolygon, {CDPoint(0, -1e8), CDPoint(40, -1e8 - 8)}, {}},
       }) {
    SCOPED_TRACE(c.kind);
    gallery.Clear();
    ui.textAnswers.push_back("x");
    ASSERT_TRUE(gallery.AddShape(*MakeShape(c.kind, c.points)));
    CPaintGalleryDlgModel list(gallery, doc.get(), &view);
    QImage image(rc.size(), QImage::Format_ARGB32);
    // The red fill shows up any pixel that DrawPreview leaves untouched.
    image.fill(Qt::red);
    QPainter painter(&image);
    list.DrawPreview(painter, rc);
    painter.end();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));   // the frame
    // The frame is black at the corner, and the margin between the frame and the inner box is
    // white. The expected points put the inner box about 10 pixels inside.
    EXPECT_EQ(image.pixelColor(5, 60), QColor(Qt::white));  // the box
    for (const QPoint& p : c.inked) {
      bool found = false;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if (image.pixelColor(p + QPoint(dx, dy)) == QColor(Qt::black)) found = true;
      EXPECT_TRUE(found) << p.x() << "," << p.y();
    }
  }
}
