// Editing operations of the document on its active space: dimension lines,
// picking systems, extents, the area of area-only projects and costs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/quantoraapp.h"
#include "document/documentview.h"
#include "document/legend.h"
#include "document/quantoradoc.h"
#include "geometry/geomfunctions.h"
#include "platform/uiseam.h"

namespace {

CGridSystem* AddRoom(CQuantoraDoc& doc, double x0, double y0, double x1, double y1) {
  auto system = std::make_unique<CGridSystem>();
  auto& corners = system->GetRoofShape().GetPointList();
  for (auto [x, y] : {std::pair{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}})
    corners.AddTail(std::make_unique<CDPoint>(x, y, 1));
  return doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
}

CDimLine* AddDimLine(CQuantoraDoc& doc, CDPoint a, CDPoint b, uint16_t kind = CDimLine::Aligned) {
  return doc.GetActiveSpace()->GetDimLines().AddTail(
      std::make_unique<CDimLine>(a, b, a, b, 2000, kind));
}

class EditingTest : public ::testing::Test {
 protected:
  void SetUp() override { CQuantoraApp::Instance().SetUnits(0); }
  void TearDown() override { CQuantoraApp::Instance().SetUnits(0); }
  CScopedRecordingUserInterface m_ui;
  CQuantoraDoc m_doc;
};

TEST_F(EditingTest, SelectingADimensionLineTakesTheShortestInReach) {
  CDimLine* longLine = AddDimLine(m_doc, CDPoint(0, 0), CDPoint(5000, 0));
  CDimLine* shortLine = AddDimLine(m_doc, CDPoint(1000, 0), CDPoint(2000, 0));
  CFPoint a, b;
  longLine->GetEndPoints(a, b);
  // A point on both drawn lines: both are offset by 200 mm the same way.
  CFPoint probe;
  CFPoint l1, l2;
  shortLine->GetLinePoints(CFPoint(1000, 0), CFPoint(2000, 0), l1, l2);
  probe = CFPoint((l1.x + l2.x) / 2.0, (l1.y + l2.y) / 2.0);
  EXPECT_EQ(m_doc.FindDimLineAt(CDPoint(probe), 5.0), shortLine);
  EXPECT_EQ(m_doc.FindDimLineAt(CDPoint(90000, 90000), 5.0), nullptr);
  m_doc.DeleteDimLine(shortLine);
  ASSERT_EQ(m_doc.GetActiveSpace()->GetDimLines().GetCount(), 1u);
  EXPECT_EQ(m_doc.GetActiveSpace()->GetDimLines().GetHead(), longLine);
  m_doc.DeleteDimLine(nullptr);
  EXPECT_EQ(m_doc.GetActiveSpace()->GetDimLines().GetCount(), 1u);
}

// A view that records which dimension lines the document says it removed.
class RemovalWatcher : public CDocumentView {
 public:
  void OnUpdate(CDocumentView*, long) override {}
  void OnDimLinesRemoved(const CDimLine* line) override { removed.push_back(line); }
  void OnGridSystemRemoved() override { ++systemsRemoved; }
  std::vector<const CDimLine*> removed;
  int systemsRemoved = 0;
};

TEST_F(EditingTest, ViewsAreToldOfEveryDimensionLineRemoved) {
  RemovalWatcher watcher;
  m_doc.AddView(&watcher);
  CDimLine* line = AddDimLine(m_doc, CDPoint(0, 0), CDPoint(3000, 0));
  AddDimLine(m_doc, CDPoint(0, 10), CDPoint(3000, 10));
  m_doc.DeleteDimLine(line);
  ASSERT_EQ(watcher.removed.size(), 1u);
  EXPECT_EQ(watcher.removed.back(), line);
  // A point no line ends at removes nothing and says nothing.
  m_doc.DeleteDimLinesAtPoint(CFPoint(5, 5));
  EXPECT_EQ(watcher.removed.size(), 1u);
  m_doc.DeleteDimLinesAtPoint(CFPoint(0, 10));
  ASSERT_EQ(watcher.removed.size(), 2u);
  EXPECT_EQ(watcher.removed.back(), nullptr);
  AddDimLine(m_doc, CDPoint(0, 20), CDPoint(3000, 20));
  m_doc.DeleteAllDimLines();
  ASSERT_EQ(watcher.removed.size(), 3u);
  EXPECT_EQ(watcher.removed.back(), nullptr);
  m_doc.RemoveView(&watcher);
}

TEST_F(EditingTest, DimensionLinesAtPointsAreDeletedOrMoved) {
  CDimLine* wall = AddDimLine(m_doc, CDPoint(0, 0), CDPoint(3000, 0));
  AddDimLine(m_doc, CDPoint(3000.5, 0), CDPoint(3000, 4000));
  AddDimLine(m_doc, CDPoint(10, 10), CDPoint(20, 10));

  // Exactly at a point only.
  m_doc.DeleteDimLinesAtPoint(CFPoint(3000.5, 0));
  EXPECT_EQ(m_doc.GetActiveSpace()->GetDimLines().GetCount(), 2u);

  m_doc.MoveDimLinesAtPoint(CFPoint(3000.4, 0.3), CFPoint(3500, 0));
  CFPoint a, b;
  wall->GetEndPoints(a, b);
  EXPECT_EQ(b, CFPoint(3500, 0));

  // Within 1 mm of a corner of the outline.
  CPolyShape column;
  for (auto [x, y] : {std::pair{0.5, 0.5}, {20, 20}, {30, 40}})
    column.GetPointList().AddTail(std::make_unique<CDPoint>(x, y, 1));
  m_doc.DeleteDimLinesAtPoints(&column);
  ASSERT_EQ(m_doc.GetActiveSpace()->GetDimLines().GetCount(), 1u);
  EXPECT_EQ(m_doc.GetActiveSpace()->GetDimLines().GetHead()->GetPointList().GetHead()->x, 10.0f);
}

TEST_F(EditingTest, TurningARoomMovesEachPointOfItsLinesOnce) {
  // A square turned a quarter about its centre: each corner lands on the
  // next, and the line points must follow their own corner only.
  CGridSystem* room = AddRoom(m_doc, 0, 0, 1000, 1000);
  CDimLine* line = AddDimLine(m_doc, CDPoint(0, 1000), CDPoint(1000, 1000));
  m_doc.RotateDimLines(&room->GetRoofShape(), CFPoint(500, 500), 90);
  CFPoint expectedFirst(0, 1000), expectedSecond(1000, 1000);
  RotatePoint(CFPoint(500, 500), 90, &expectedFirst);
  RotatePoint(CFPoint(500, 500), 90, &expectedSecond);
  CFPoint a, b;
  line->GetEndPoints(a, b);
  EXPECT_NEAR(a.x, expectedFirst.x, 1e-3);
  EXPECT_NEAR(a.y, expectedFirst.y, 1e-3);
  EXPECT_NEAR(b.x, expectedSecond.x, 1e-3);
  EXPECT_NEAR(b.y, expectedSecond.y, 1e-3);

  // Moving a column by its own width: a point lands near the next corner.
  CDimLine* side = AddDimLine(m_doc, CDPoint(0, 0), CDPoint(0, 1000));
  CPolyShape moved;
  for (auto [x, y] : {std::pair{0, 0}, {0, 1000}, {1000, 1000}})
    moved.GetPointList().AddTail(std::make_unique<CDPoint>(x, y, 1));
  m_doc.MoveDimLinesWithPoints(&moved, CFPoint(0, 1000));
  side->GetEndPoints(a, b);
  EXPECT_EQ(a, CFPoint(0, 1000));
  EXPECT_EQ(b, CFPoint(0, 2000));
}

TEST_F(EditingTest, TheLaterOfTwoOverlappingRoomsIsPicked) {
  AddRoom(m_doc, 0, 0, 3000, 3000);
  CGridSystem* later = AddRoom(m_doc, 1000, 1000, 4000, 4000);
  EXPECT_TRUE(m_doc.SelectGridSystemAt(CFPoint(2000, 2000), 10.0));
  EXPECT_EQ(m_doc.GetActiveGridSystem(), later);
  EXPECT_FALSE(m_doc.SelectGridSystemAt(CFPoint(9000, 9000), 10.0));
  EXPECT_EQ(m_doc.GetActiveGridSystem(), nullptr);
}

TEST_F(EditingTest, ExtentsNeedARoom) {
  AddDimLine(m_doc, CDPoint(0, 0), CDPoint(3000, 0));
  CFPoint min, max;
  EXPECT_FALSE(m_doc.GetExtents(min, max, true));

  AddRoom(m_doc, 100, 200, 3000, 4000);
  ASSERT_TRUE(m_doc.GetExtents(min, max, false));
  EXPECT_LE(min.x, 100.0f);
  EXPECT_GE(max.y, 4000.0f);
  EXPECT_GE(min.x, 99.0f);
  // The dimension line's drawn line lies below the room.
  CFPoint withMin, withMax;
  ASSERT_TRUE(m_doc.GetExtents(withMin, withMax, true));
  EXPECT_LT(withMin.y, min.y);
}

// The area handed to the document; the question about an area of 0 is
// answered `agree` and counted in `asked`, what is refused lands in
// `messages`.
bool SetArea(CQuantoraDoc& doc, double area, CUserMessages* messages = nullptr, bool agree = true,
             int* asked = nullptr) {
  CUserMessages dropped;
  return doc.SetCeilingArea(area, messages ? *messages : dropped, [&] {
    if (asked) ++*asked;
    return agree;
  });
}

TEST_F(EditingTest, AreaOfAnAreaOnlyProject) {
  CGridSystem* room = AddRoom(m_doc, 0, 0, 3000, 4000);
  m_doc.SetActiveGridSystem(room);
  EXPECT_EQ(m_doc.GetCeilingArea(), 12.0);

  // Outside the area-only mode nothing is stored.
  EXPECT_TRUE(SetArea(m_doc, 50.0));
  EXPECT_EQ(room->GetManualArea(), 0.0);

  m_doc.SetAreaOnly(true);
  EXPECT_TRUE(SetArea(m_doc, 25.5));
  EXPECT_EQ(room->GetManualArea(), 25.5e6);
  EXPECT_EQ(m_doc.GetCeilingArea(), 25.5);

  // Square feet in the imperial units.
  CQuantoraApp::Instance().SetUnits(3);
  EXPECT_TRUE(SetArea(m_doc, 100.0));
  EXPECT_NEAR(room->GetManualArea(), 100.0 * 304.8 * 304.8, 1.0);
  EXPECT_EQ(m_doc.GetCeilingArea(), 100.0);
  CQuantoraApp::Instance().SetUnits(0);
}

TEST_F(EditingTest, AZeroAreaAsksAndNegativeOrNonFiniteAreasAreRefused) {
  CGridSystem* room = AddRoom(m_doc, 0, 0, 3000, 4000);
  m_doc.SetActiveGridSystem(room);
  m_doc.SetAreaOnly(true);
  int asked = 0;
  ASSERT_TRUE(SetArea(m_doc, 10.0, nullptr, true, &asked));
  EXPECT_EQ(asked, 0);

  CUserMessages messages;
  EXPECT_FALSE(SetArea(m_doc, 0.0, &messages, false, &asked));
  EXPECT_EQ(room->GetManualArea(), 10e6);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(messages.IsEmpty());

  EXPECT_TRUE(SetArea(m_doc, 0.0, &messages, true, &asked));
  EXPECT_EQ(room->GetManualArea(), 0.0);
  EXPECT_EQ(asked, 2);

  for (double bad : {-1.0, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity(), 1e300, 1e308, 1e38, 1000001.0}) {
    SCOPED_TRACE(bad);
    CUserMessages refused;
    EXPECT_FALSE(SetArea(m_doc, bad, &refused, true, &asked));
    EXPECT_EQ(room->GetManualArea(), 0.0);
    ASSERT_EQ(refused.Size(), 1u);
    EXPECT_EQ(refused[0].Text(), "The area must be a number from 0 to 1000000.");
  }
  EXPECT_EQ(asked, 2);
  // A square kilometre is the largest ceiling.
  EXPECT_TRUE(SetArea(m_doc, 1e6, nullptr, true, &asked));
  EXPECT_EQ(room->GetManualArea(), 1e12);
  // The document shows nothing itself.
  EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(EditingTest, AngleOffsetsAndCosts) {
  EXPECT_EQ(CQuantoraDoc::GetAngleOffset(1000, 45), 1000.0);
  EXPECT_EQ(CQuantoraDoc::GetAngleOffset(1000, 30), 577.0);
  EXPECT_EQ(CQuantoraDoc::ApplyDiscount(200.0, 12.5, "x"), 175.0);
  EXPECT_EQ(CQuantoraDoc::ApplyDiscount(10.0, 33.0, "x"), 6.7);
  m_doc.GetSettings().GetCosts().carpenterRate = 31.5;
  EXPECT_EQ(m_doc.GetCarpenterCost(1.333), 41.99);
}

TEST_F(EditingTest, DeletingASystemOutsideTheSpaceOnlyClearsTheActiveOne) {
  RemovalWatcher watcher;
  m_doc.AddView(&watcher);
  CGridSystem* room = AddRoom(m_doc, 0, 0, 3000, 4000);
  m_doc.SetActiveGridSystem(room);
  CGridSystem stranger;
  m_doc.DeleteGridSystem(&stranger);
  EXPECT_EQ(m_doc.GetActiveGridSystem(), nullptr);
  // The views drop their edited outline all the same.
  EXPECT_EQ(watcher.systemsRemoved, 1);
  EXPECT_EQ(m_doc.GetGridSystemCount(), 1);
  m_doc.DeleteGridSystem(room);
  EXPECT_EQ(m_doc.GetGridSystemCount(), 0);
  EXPECT_EQ(watcher.systemsRemoved, 2);
  m_doc.RemoveView(&watcher);
}

TEST_F(EditingTest, DeletingSystemsTogetherIsDeletingThemOneByOne) {
  // Five rooms in two projects; rooms 1 and 3 go, together in one, one by
  // one in the other (and a system not in the space is passed over).
  CQuantoraDoc oneByOne;
  RemovalWatcher together, single;
  m_doc.AddView(&together);
  oneByOne.AddView(&single);
  std::vector<CGridSystem*> a, b;
  for (int i = 0; i < 5; ++i) {
    a.push_back(AddRoom(m_doc, i * 4000, 0, i * 4000 + 3000, 3000));
    b.push_back(AddRoom(oneByOne, i * 4000, 0, i * 4000 + 3000, 3000));
  }
  m_doc.SetActiveGridSystem(a[4]);
  oneByOne.SetActiveGridSystem(b[4]);
  CGridSystem stranger;
  m_doc.DeleteGridSystems({a[3], &stranger, a[1]});
  oneByOne.DeleteGridSystem(b[1]);
  oneByOne.DeleteGridSystem(b[3]);
  const auto firstCorners = [](CQuantoraDoc& doc) {
    std::vector<float> xs;
    for (const auto& system : doc.GetActiveSpace()->GetGridSystems())
      xs.push_back(system->GetRoofShape().GetFirstPoint().x);
    return xs;
  };
  EXPECT_EQ(firstCorners(m_doc), firstCorners(oneByOne));
  EXPECT_EQ(firstCorners(m_doc).size(), 3u);
  EXPECT_EQ(m_doc.GetActiveGridSystem(), nullptr);
  EXPECT_EQ(together.systemsRemoved, single.systemsRemoved);
  // The legend lists the rooms that are left.
  EXPECT_EQ(m_doc.GetActiveSpace()->GetLegend().GetContentSize().rows,
            oneByOne.GetActiveSpace()->GetLegend().GetContentSize().rows);
  m_doc.RemoveView(&together);
  oneByOne.RemoveView(&single);
}

TEST_F(EditingTest, SnappingFindsARoomCorner) {
  AddRoom(m_doc, 0, 0, 3000, 4000);
  CFPoint out;
  EXPECT_TRUE(m_doc.SnapPoint(CFPoint(3001, 3999), &out));
  EXPECT_EQ(out, CFPoint(3000, 4000));
  EXPECT_FALSE(m_doc.SnapPoint(CFPoint(1500, 2000), &out));
}

}  // namespace
