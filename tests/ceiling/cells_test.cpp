#include "ceiling/cells.h"

#include <gtest/gtest.h>

#include "ceilingtestsupport.h"
#include "gridsystembytes.h"
#include "testsupport.h"

namespace {

std::vector<std::pair<float, float>> Corners(const CCell& cell) {
  std::vector<std::pair<float, float>> out;
  for (const CCellCorner& c : cell.GetCorners()) out.emplace_back(c.x, c.y);
  return out;
}

TEST(Cell, Construction) {
  const CCell empty;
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
  target = target;
  EXPECT_EQ(target.GetCornerCount(), 4);
  const CCell copy(source);
  EXPECT_EQ(Corners(copy), Corners(source));
  EXPECT_EQ(copy.GetType(), 7);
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
