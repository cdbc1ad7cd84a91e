// Annotations in the project file and across undo.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "annotationfixture.h"
#include "annotations/painttext.h"
#include "ceiling/gridsystem.h"
#include "platform/archive.h"
#include "platform/usermessages.h"
#include "settings/extensionblock.h"

namespace {

// Builds a shape of each kind with distinct values: a text at one point reading Exit, a polygon of
// three points with a fractional x, and for other kinds two points taken from the kind, e.g. kind
// 4 gives (40, -4) and (200, -300). The colour adds the kind to a base, and the line weight cycles
// from 1 to 3 (kind 4 gives 2). RecalcBounds runs last, so MinX and MaxY follow the points.
std::unique_ptr<CPaintBase> ShapeOfKind(int kind) {
  auto shape = CPaintBase::Create(kind);
  if (kind == CPaintBase::kText) {
    shape->Points() = {CDPoint(5, -6)};
    static_cast<CPaintText&>(*shape).SetText("Exit");
  } else if (kind == CPaintBase::kPolygon) {
    shape->Points() = {CDPoint(1, -2), CDPoint(30, -40), CDPoint(70.25f, -8)};
  } else {
    shape->Points() = {CDPoint(kind * 10, -kind), CDPoint(200, -300)};
  }
  shape->SetColor(0x00102030u + kind);
  shape->SetLineWeight(kind % 3 + 1);
  shape->RecalcBounds();
  return shape;
}

// Where the extension block starts in a project file's bytes.
qsizetype BlockStart(const QByteArray& bytes) { return bytes.lastIndexOf("QNTRXTND"); }

}  // namespace

using AnnotationFile = AnnotationTest;

TEST_F(AnnotationFile, EveryKindSurvivesSaveAndOpenInItsSpace) {
  // Two spaces: the shapes of the second stay with the second.
  CProjectSpace* second = doc->GetSpaces().AddTail(std::make_unique<CProjectSpace>(doc.get()));
  // Kinds 1 to 8 go in order into the first space, so the text shape is the seventh; one circle
  // goes to the second space.
  for (int kind = 1; kind <= 8; ++kind) Manager().AddShape(ShapeOfKind(kind));
  second->GetPaintManager()->AddShape(ShapeOfKind(CPaintBase::kCircle));
  // The one being drawn is stored too, and read back finished.
  CPaintManager::ToggleTool(CPaintBase::kLine);
  Manager().OnLButtonUp(view, CDPoint(1, -1));
  Manager().SelectNearest(CDPoint(10, -1), view);
  Manager().HighlightSelected(view);

  QTemporaryDir dir;
  const QString path = dir.filePath("shapes.quantora");
  ASSERT_TRUE(doc->OnSaveDocument(path));

  CQuantoraDoc opened;
  ASSERT_TRUE(opened.OnOpenDocument(path));
  ASSERT_EQ(opened.GetSpaces().GetCount(), 2u);
  const auto& shapes = opened.GetSpaces().GetHead()->GetPaintManager()->GetShapes();
  ASSERT_EQ(shapes.size(), 9u);
  // Walks the saved document's shapes alongside, relying on the open keeping their order.
  auto original = Manager().GetShapes().begin();
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape->GetKind());
    const CPaintBase& before = **original++;
    EXPECT_EQ(shape->GetKind(), before.GetKind());
    EXPECT_EQ(shape->GetColor(), before.GetColor());
    EXPECT_EQ(shape->GetPenWidth(), before.GetPenWidth());
    EXPECT_EQ(shape->Points().size(), before.Points().size());
    for (size_t i = 0; i < shape->Points().size(); ++i)
      EXPECT_EQ(shape->Points()[i], before.Points()[i]);
    EXPECT_EQ(shape->GetMode(), CPaintBase::kModeFinished);
    EXPECT_EQ(shape->GetDrawState(), CPaintBase::kNormal);
    EXPECT_EQ(shape->MinX(), before.MinX());
    EXPECT_EQ(shape->MaxY(), before.MaxY());
  }
  EXPECT_EQ(static_cast<const CPaintText&>(**std::next(shapes.begin(), 6)).GetText(), "Exit");
  EXPECT_EQ(opened.GetSpaces().GetTail()->GetPaintManager()->GetShapes().size(), 1u);
  EXPECT_FALSE(opened.GetSpaces().GetHead()->GetPaintManager()->HasSelection());
  // Opening leaves the document unmodified and with no selection.
  EXPECT_FALSE(opened.IsModified());
  EXPECT_EQ(CPaintManager::GetCurrentTool(), 0);  // an opened project arms no tool
}

// A space whose room lies 5 km out, beyond the drawing, opens moved into
// it: its shapes of every kind move with it, point for point, while those
// of a space within the drawing stay.
TEST_F(AnnotationFile, ShapesMoveWithTheirSpaceIntoTheDrawing) {
  // The room is 6000 × 4000, lying 5e6 units out in x, and every first-space shape is moved by the
  // same amount.
  constexpr float kOut = 5e6f;
  auto room = std::make_unique<CGridSystem>();
  for (auto [x, y] : {std::pair{0.0f, 4000.0f}, {6000.0f, 4000.0f}, {6000.0f, 0.0f}, {0.0f, 0.0f}})
    room->GetRoofShape().GetPointList().AddTail(std::make_unique<CDPoint>(x + kOut, y, 1));
  doc->GetActiveSpace()->GetGridSystems().AddTail(std::move(room));
  CProjectSpace* second = doc->GetSpaces().AddTail(std::make_unique<CProjectSpace>(doc.get()));
  for (int kind = 1; kind <= 8; ++kind) {
    auto shape = ShapeOfKind(kind);
    for (CDPoint& p : shape->Points()) p.x += kOut;
    shape->RecalcBounds();
    Manager().AddShape(std::move(shape));
  }
  second->GetPaintManager()->AddShape(ShapeOfKind(CPaintBase::kCircle));

  QTemporaryDir dir;
  const QString path = dir.filePath("far shapes.quantora");
  ASSERT_TRUE(doc->OnSaveDocument(path));
  CQuantoraDoc opened;
  CUserMessages messages;
  ASSERT_TRUE(opened.OnOpenDocument(path, &messages));
  // Opening with the room that far out gives exactly one message.
  ASSERT_EQ(messages.Size(), 1);
  ASSERT_EQ(opened.GetSpaces().GetCount(), 2u);
  // The room's middle to the origin: 5,003 m back across.
  const float dx = -5003000.0f;
  // Worked: the room's middle x is 5e6 + 3000, so dx is -5003000, and the last roof point, at 5e6,
  // lands at -3000.
  EXPECT_EQ(opened.GetActiveSpace()
                ->GetGridSystems()
                .GetHead()
                ->GetRoofShape()
                .GetPointList()
                .GetTail()
                ->x,
            -3000.0f);
  const auto& shapes = opened.GetSpaces().GetHead()->GetPaintManager()->GetShapes();
  ASSERT_EQ(shapes.size(), 8u);
  auto original = Manager().GetShapes().begin();
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape->GetKind());
    const CPaintBase& before = **original++;
    ASSERT_EQ(shape->Points().size(), before.Points().size());
    for (size_t i = 0; i < shape->Points().size(); ++i) {
      EXPECT_EQ(shape->Points()[i].x, before.Points()[i].x + dx);
      EXPECT_EQ(shape->Points()[i].y, before.Points()[i].y);
    }
    // The bounds follow (a circle's are worked out from its points again).
    if (!shape->IsKind(CPaintBase::kText)) {
      EXPECT_NEAR(shape->MinX(), before.MinX() + dx, 1e-3);
      EXPECT_NEAR(shape->MaxY(), before.MaxY(), 1e-3);
    }
  }
  const auto& kept = opened.GetSpaces().GetTail()->GetPaintManager()->GetShapes();
  ASSERT_EQ(kept.size(), 1u);
  // The second space's circle keeps the points it was built with.
  EXPECT_EQ(kept.front()->Points(), ShapeOfKind(CPaintBase::kCircle)->Points());
}

TEST_F(AnnotationFile, TheBytesBeforeTheBlockStayAsTheyWere) {
  // lastIndexOf finds the block's tag; without shapes there is none, and with one shape the bytes
  // before the tag equal the whole save made without shapes.
  const QByteArray without = doc->SaveToBytes();
  Manager().AddShape(ShapeOfKind(CPaintBase::kRect));
  const QByteArray with = doc->SaveToBytes();
  // Without shapes (or anything else for the block) there is no block: the
  // shapes' block follows the very same bytes.
  EXPECT_EQ(BlockStart(without), -1);
  ASSERT_GT(BlockStart(with), 0);
  EXPECT_EQ(with.left(BlockStart(with)), without);
}

TEST_F(AnnotationFile, AFileWithoutTheTagOpensWithoutAnnotations) {
  QTemporaryDir dir;
  const QString path = dir.filePath("plain.quantora");
  // The hooks are removed for the save, so the file carries no annotation tag, and they are
  // reinstalled before opening.
  RemoveAnnotationHooks();
  {
    CQuantoraDoc plain;
    ASSERT_TRUE(plain.OnSaveDocument(path));
  }
  InstallAnnotationHooks();
  CQuantoraDoc opened;
  ASSERT_TRUE(opened.OnOpenDocument(path));
  EXPECT_TRUE(opened.GetActiveSpace()->GetPaintManager()->GetShapes().empty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AnnotationFile, ADamagedValueFailsTheOpenAndKeepsWhatTheDocumentHeld) {
  // The good file holds one line, so the last bytes of its value belong to that line.
  Manager().AddShape(ShapeOfKind(CPaintBase::kLine));
  const QByteArray good = doc->SaveToBytes();
  const qsizetype start = BlockStart(good);
  struct Case {
    const char* what;
    std::function<QByteArray(QByteArray)> damage;
  };
  // The value ends the file: space count, shape count, then the line, whose
  // kind sits 25 bytes before its end (kind, width, count, two points).
  for (const Case& c : {
           Case{"kind 12",
                [](QByteArray b) {
                  b[b.size() - 30] = 12;
                  return b;
                }},
           Case{"pen width 3",
                [](QByteArray b) {
                  b[b.size() - 26] = 3;
                  return b;
                }},
           Case{"cut short",
                [](QByteArray b) {
                  b.chop(4);
                  return b;
                }},
       }) {
    SCOPED_TRACE(c.what);
    // The value's length in the block is kept right: only its contents are bad.
    QByteArray bytes = c.damage(good);
    // Only the cut changes the size; the two byte edits are written as they are.
    if (bytes.size() != good.size()) {
      CArchive reader(good);
      // Skips the bytes before the block, so the reader starts at the block.
      reader.ReadBytes(start);
      CExtensionBlock block;
      ASSERT_TRUE(block.Read(reader));
      QByteArray value = block.GetBytes(CExtensionBlock::kTagAnnotations);
      // The same 4 bytes come off the annotations value itself, and the block is rewritten after
      // the unchanged prefix, so its recorded length matches.
      value.chop(4);
      block.SetBytes(CExtensionBlock::kTagAnnotations, value);
      bytes = good.left(start);
      CArchive writer(&bytes);
      block.Write(writer);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged.quantora");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    CQuantoraDoc target;
    // The target holds a circle first, so a failed open can be seen to keep what was already
    // there.
    target.GetActiveSpace()->GetPaintManager()->AddShape(ShapeOfKind(CPaintBase::kCircle));
    CUserMessages messages;
    EXPECT_FALSE(target.OnOpenDocument(path, &messages));
    EXPECT_EQ(messages.Size(), 1u);
    const auto& kept = target.GetActiveSpace()->GetPaintManager()->GetShapes();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front()->GetKind(), CPaintBase::kCircle);
  }
}

TEST_F(AnnotationFile, UndoAndRedoKeepTheShapesOfEachSpace) {
  Manager().AddShape(ShapeOfKind(CPaintBase::kArrow));
  CPaintManager* manager = &Manager();
  // A document change before CheckPoint gives the snapshot something to undo.
  doc->GetCustomerAdress().Set("edit", "", "", "", "", "", "", "");
  doc->CheckPoint();
  CPaintManager::ToggleTool(CPaintBase::kRect);
  // Undo keeps the same paint manager object, its arrow and the rect tool armed after the
  // snapshot.
  doc->Undo();
  EXPECT_EQ(&Manager(), manager);
  ASSERT_EQ(Manager().GetShapes().size(), 1u);
  EXPECT_EQ(Manager().GetShapes().front()->GetKind(), CPaintBase::kArrow);
  EXPECT_EQ(CPaintManager::GetCurrentTool(), CPaintBase::kRect);
  doc->Redo();
  EXPECT_EQ(Manager().GetShapes().size(), 1u);
  // A shape drawn after the snapshot also stays.
  CPaintManager::ResetTool();
  CPaintManager::ToggleTool(CPaintBase::kLine);
  // Two clicks with the line tool draw a second shape after the snapshot.
  Manager().OnLButtonUp(view, CDPoint(0, 0));
  Manager().OnLButtonUp(view, CDPoint(10, 0));
  doc->Undo();
  EXPECT_EQ(Manager().GetShapes().size(), 2u);
}
