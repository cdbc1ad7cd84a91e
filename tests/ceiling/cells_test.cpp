#include "ceiling/cells.h"

#include <gtest/gtest.h>

#include "ceiling/cellgeometry.h"
#include "ceilingtestsupport.h"
#include "geometry/transfer.h"
#include "gridsystembytes.h"
#include "testsupport.h"

namespace {

std::vector<std::pair<float, float>> Corners(const CCell& cell) {
  std::vector<std::pair<float, float>> out;
  for (const CCellCorner& c : cell.GetCorners()) out.emplace_back(c.x, c.y);
  return out;
}

TEST(Cell, Construction) {
  const CCell empty{};
  EXPECT_EQ(empty.GetCornerCount(), 0);
  EXPECT_EQ(empty.GetType(), 0);

  using Corners4 = std::vector<std::pair<float, float>>;
  EXPECT_EQ(Corners(CCell(600.0f, 300.0f)), (Corners4{{0, 0}, {600, 0}, {600, 300}, {0, 300}}));
  EXPECT_EQ(Corners(CCell(-5.0f, 300.0f)), (Corners4{{0, 0}, {0, 0}, {0, 300}, {0, 300}}));
}

// Up to four corners live in the cell, more on the heap: corners are added
// across that boundary and back, replaced, copied and assigned, and each
// cell keeps its own.
TEST(Cell, CornersAcrossTheInlineBoundary) {
  using Corners4 = std::vector<std::pair<float, float>>;
  auto numbered = [](int n) {
    Corners4 out;
    for (int i = 0; i < n; ++i) out.emplace_back(static_cast<float>(i), static_cast<float>(-i));
    return out;
  };
  for (int n : {0, 1, 4, 5, 8, 9, 40}) {
    SCOPED_TRACE(n);
    CCell cell;
    for (int i = 0; i < n; ++i) cell.AddCorner(CFPoint(i, -i));
    EXPECT_EQ(Corners(cell), numbered(n));

    // Copies and assignments in every direction between sizes.
    for (int m : {0, 3, 4, 6, 17}) {
      CCell other;
      for (int i = 0; i < m; ++i) other.AddCorner(CFPoint(i, -i));
      CCell copy(cell);
      other = cell;
      EXPECT_EQ(Corners(copy), numbered(n));
      EXPECT_EQ(Corners(other), numbered(n));
      if (n > 0) {
        copy.GetCorners()[0].x = 99.0f;
        EXPECT_EQ(cell.GetCorners()[0].x, 0.0f);
      }
      // Replaced backwards, from a longer or shorter list.
      std::vector<CCellCorner> traced;
      for (int i = 0; i < m; ++i) traced.emplace_back(static_cast<float>(m - 1 - i), -(m - 1 - i));
      other.SetCornersReversed(traced.empty() ? nullptr : &traced.back(), traced.size());
      EXPECT_EQ(Corners(other), numbered(m));
    }
    // A corner of the cell itself added as it grows.
    if (n > 0) {
      cell.AddCorner(cell.GetCorners()[0]);
      EXPECT_EQ(Corners(cell).back(), std::make_pair(0.0f, 0.0f));
    }
    cell.RemoveCorners();
    EXPECT_EQ(cell.GetCornerCount(), 0);
  }
}

TEST(Cell, AssignmentCopiesCornersAndType) {
  CCell source(10.0f, 20.0f);
  source.SetType(7);
  CCell target(1.0f, 1.0f);
  target.AddCorner(CFPoint(5, 5));
  target = source;
  EXPECT_EQ(target.GetType(), 7);
  EXPECT_EQ(Corners(target), Corners(source));
  EXPECT_NE(target.GetCorners().data(), source.GetCorners().data());
  // Assigned to itself through a second name, as a caller would.
  const CCell& same = target;
  target = same;
  EXPECT_EQ(target.GetCornerCount(), 4);
  const CCell copy(source);
  EXPECT_EQ(Corners(copy), Corners(source));
  EXPECT_EQ(copy.GetType(), 7);
}

// A cell traced far out holds its corners from a whole-metre origin: its
// size and area are those of the same cell near the origin, and everything
// the drawing asks of it is where the cell lies.
TEST(Cell, CornersFromAnOriginAreInTheDrawingWhereTheCellLies) {
  const double ox = 1000000.0;
  const double oy = -600000.0;
  CCell local;
  for (auto [x, y] : {std::pair{300.125, 0.5}, {900.125, 0.5}, {900.125, 600.5}, {300.125, 600.5}})
    local.AddCorner(CCellCorner(static_cast<float>(x), static_cast<float>(y)));
  local.MoveOrigin(ox, oy);
  CCell inDrawing;
  for (const CCellCorner& c : local.GetCorners())
    inDrawing.AddCorner(CCellCorner(static_cast<float>(ox + c.x), static_cast<float>(oy + c.y)));
  EXPECT_EQ(local.GetOrigin().x, 1000000.0f);
  EXPECT_EQ(GetArea(local), 360000.0);
  EXPECT_EQ(GetCenter(local), GetCenter(inDrawing));
  EXPECT_EQ(TestRay(local, CFPoint(ox + 600, oy + 300), CFPoint(ox + 5000, oy + 300)), 1);
  CFPoint a(ox + 300, oy + 601), b(ox + 901, oy);
  EXPECT_TRUE(IsInsideRect(local, a, b));
  const CTransfer transfer;
  CFPoint near(ox + 900, oy + 600);
  CFPoint corner;
  ASSERT_TRUE(HitVertex(local, near, transfer, &corner));
  EXPECT_EQ(corner, CFPoint(ox + 900.125, oy + 600.5));
  // A copy keeps the origin, and the project stores the corners where they lie.
  const CCell copy(local);
  EXPECT_EQ(copy.GetOrigin().y, -600000.0f);
  EXPECT_EQ(Store(local), Store(inDrawing));
  CCell loaded;
  ASSERT_TRUE(Load(loaded, Store(local)));
  EXPECT_EQ(loaded.GetOrigin().x, 0.0f);
  EXPECT_EQ(Corners(loaded), Corners(inDrawing));
}

TEST(Cells, ACellFilledInAgainStartsFromTheDrawingsOrigin) {
  CCells cells;
  CCell* first = cells.AddCell({CCellCorner(0, 0), CCellCorner(600, 0), CCellCorner(600, 600)});
  first->MoveOrigin(2000000.0, 1000.0);
  cells.RemoveAll();
  CCell* again = cells.AddCell({CCellCorner(0, 0), CCellCorner(600, 0), CCellCorner(600, 600)});
  ASSERT_EQ(again, first);
  EXPECT_EQ(again->GetOrigin().x, 0.0f);
  EXPECT_EQ(again->GetOrigin().y, 0.0f);
}

TEST(Cells, RemoveAllKeepsPlacedItemsAndGridReady) {
  CCells cells;
  cells.AddPoint(CDPoint(1, 2, 0));
  cells.GetFirstNet().AddTail(std::make_unique<CNetPoint>(0, 0));
  cells.GetSecondNet().AddTail(std::make_unique<CNetPoint>(0, 0));
  CCell* cell = cells.GetCells().AddTail(std::make_unique<CCell>(1.0f, 1.0f));
  cells.GetSelection().push_back(cell);
  cells.GetPlacedItems().AddTail(std::make_unique<CCell>(1.0f, 1.0f));
  cells.SetBuilt(1);
  cells.SetGridReady(1);

  ASSERT_EQ(cells.GetPointList().GetCount(), 1u);
  const auto* point = dynamic_cast<const CDPoint*>(cells.GetPointList().GetHead());
  ASSERT_NE(point, nullptr);  // a copy of the point, flag and all
  EXPECT_EQ(point->flag, 0);

  cells.RemoveAll();
  EXPECT_TRUE(cells.GetPointList().IsEmpty());
  EXPECT_TRUE(cells.GetFirstNet().IsEmpty());
  EXPECT_TRUE(cells.GetSecondNet().IsEmpty());
  EXPECT_TRUE(cells.GetCells().IsEmpty());
  EXPECT_TRUE(cells.GetSelection().empty());
  EXPECT_EQ(cells.IsBuilt(), 0);
  EXPECT_EQ(cells.GetPlacedItemCount(), 1);
  EXPECT_EQ(cells.IsGridReady(), 1);
}

TEST(CellsRecord, RoundTripAtVersion9) {
  CCells cells;
  cells.SetBuilt(1);
  cells.GetCells().AddTail(std::make_unique<CCell>(1.0f, 1.0f));  // not stored
  auto item = std::make_unique<CCell>(600.0f, 600.0f);
  item->SetType(4);
  cells.GetPlacedItems().AddTail(std::move(item));
  cells.GetPlacedItems().AddTail(std::make_unique<CCell>());
  // A cut piece of six corners; every corner is a point object of its own.
  auto piece = std::make_unique<CCell>(300.0f, 200.0f);
  piece->AddCorner(CFPoint(-10, 250));
  piece->AddCorner(CFPoint(-20, 100));
  cells.GetPlacedItems().AddTail(std::move(piece));

  QByteArray bytes;
  { bytes = Store(cells); }
  RecordWriter w(9);
  WriteCells(w, cells);
  EXPECT_EQ(bytes, w.Data());

  CCells loaded;
  ASSERT_TRUE(Load(loaded, bytes, 9));
  EXPECT_EQ(loaded.IsBuilt(), 1);
  EXPECT_TRUE(loaded.GetCells().IsEmpty());
  ASSERT_EQ(loaded.GetPlacedItemCount(), 3);
  EXPECT_EQ(loaded.GetPlacedItems().GetHead()->GetType(), 4);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Corners(*loaded.GetPlacedItems().GetAt(i)),
              Corners(*cells.GetPlacedItems().GetAt(i)));
  EXPECT_EQ(loaded.GetPlacedItems().GetAt(1)->GetCornerCount(), 0);
}

TEST(CellsRecord, BuiltFlagIsOneByte) {
  CCells cells;
  cells.SetBuilt(0x101);
  const QByteArray bytes = Store(cells);
  EXPECT_EQ(bytes, testsupport::Hex("01 0000"));
  CCells loaded;
  ASSERT_TRUE(Load(loaded, testsupport::Hex("ff 0000"), 9));
  EXPECT_EQ(loaded.IsBuilt(), 255);  // zero-extended
}

// Files before version 3 hold the traced cells; later ones the placed items.
TEST(CellsRecord, ListByVersion) {
  CCell cell(2.0f, 3.0f);
  cell.SetType(9);
  for (int version : {2, 3}) {
    SCOPED_TRACE(version);
    RecordWriter w(version);
    w.Byte(1).Count(1);
    WriteCell(w, cell);

    CCells loaded;
    loaded.GetPlacedItems().AddTail(std::make_unique<CCell>());
    CCell* old = loaded.GetCells().AddTail(std::make_unique<CCell>());
    loaded.GetSelection().push_back(old);
    ASSERT_TRUE(Load(loaded, w.Data(), static_cast<uint16_t>(version)));
    const CCells::CellList& filled = version < 3 ? loaded.GetCells() : loaded.GetPlacedItems();
    ASSERT_EQ(filled.GetCount(), 1u);
    EXPECT_EQ(filled.GetHead()->GetType(), 9);
    EXPECT_EQ(Corners(*filled.GetHead()), Corners(cell));
    if (version < 3) {
      EXPECT_EQ(loaded.GetPlacedItemCount(), 1);   // untouched
      EXPECT_TRUE(loaded.GetSelection().empty());  // no pointer to a replaced cell
    } else {
      EXPECT_EQ(loaded.GetCells().GetCount(), 1u);
      EXPECT_EQ(loaded.GetSelection().size(), 1u);
    }
  }
}

TEST(CellsRecord, BadInput) {
  // A count larger than the bytes left; a corner of the wrong class.
  const QByteArray tooMany = testsupport::Hex("01 0500");
  RecordWriter wrongClass(9);
  wrongClass.Byte(0).Count(1).Object("CCell").Byte(0).Count(1).Object("CCeils");
  for (const QByteArray& bytes : {tooMany, wrongClass.Data(), testsupport::Hex("01")}) {
    CCells loaded;
    EXPECT_THROW(Load(loaded, bytes, 9), CArchiveException);
  }
}

}  // namespace
