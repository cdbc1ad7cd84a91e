// The project space: its record, the version the acoustic block is read
// with, the cut-piece records and the annotation-manager slot.

#include "document/projectspace.h"

#include <gtest/gtest.h>

#include <memory>

#include "acoustic/acousticdata.h"
#include "document/legend.h"
#include "recordbytes.h"

using records::Bytes;
using records::Load;
using records::Store;

namespace {

QByteArray EmptySpaceBytes() {
  return Bytes()
      .W(0)  // ceiling systems
      .I(100)
      .I(80)
      .I(100)
      .F(0)
      .F(0)
      .B(1)  // transform: zooms, offset, its flag
      .W(0)  // dimension lines
      .W(0)  // services
      .B(0)
      .B(0)
      .F(0)
      .F(0)
      .F(0)
      .F(0)   // legend
      .I(1);  // acoustics: new rooms, no data
}

TEST(ProjectSpaceRecord, EmptySpaceFieldByField) {
  CProjectSpace space;
  EXPECT_EQ(Store(space), EmptySpaceBytes());
  EXPECT_EQ(CAcousticData::m_iDataVer, 9);
}

TEST(ProjectSpaceRecord, AcousticBlockIsReadWithTheFileVersion) {
  for (uint16_t v : {6, 7, 8, 9}) {
    CAcousticData::m_iDataVer = 0;
    CProjectSpace space;
    ASSERT_TRUE(Load(space, EmptySpaceBytes(), v));
    EXPECT_EQ(CAcousticData::m_iDataVer, v);
  }
}

TEST(ProjectSpaceRecord, RoundTripKeepsContentsAndStoredLegendCorners) {
  CProjectSpace space;
  auto* system = space.GetGridSystems().AddTail(std::make_unique<CGridSystem>());
  system->SetManualArea(1234.0);
  space.GetGridSystems().AddTail(std::make_unique<CGridSystem>());
  space.GetDimLines().AddHead(std::make_unique<CDimLine>(
      CDPoint(0, 0), CDPoint(1000, 0), CDPoint(0, 0), CDPoint(1000, 0), 4000, CDimLine::Aligned));
  space.GetTransfer().SetZoom(250);
  space.GetLegend().SetCorners(CFPoint(10, 500), CFPoint(20, 400), true);
  // A corner the contents would not give: reading must not refit it.
  space.GetLegend().SetSecondCorner(CFPoint(7777, -3));

  const QByteArray bytes = Store(space);
  CProjectSpace back;
  ASSERT_TRUE(Load(back, bytes, 9));
  EXPECT_EQ(Store(back), bytes);
  ASSERT_EQ(back.GetGridSystems().GetCount(), 2u);
  EXPECT_EQ(back.GetGridSystems().GetHead()->GetManualArea(), 1234.0);
  EXPECT_EQ(back.GetDimLines().GetCount(), 1u);
  EXPECT_EQ(back.GetTransfer().GetZoom(), 250);
  EXPECT_FALSE(back.GetLegend().IsNotPlaced());
  EXPECT_EQ(back.GetLegend().GetSecondCorner().x, 7777.0f);
  EXPECT_EQ(back.GetLegend().GetSecondCorner().y, -3.0f);
}

TEST(ProjectSpaceRecord, DamagedRecordIsRefused) {
  const QByteArray good = EmptySpaceBytes();
  const QByteArray cases[] = {
      good.left(good.size() - 2),
      Bytes().W(5).Get(),                                   // five systems announced, none there
      Bytes().Raw(good.left(good.size() - 4)).I(77).Get(),  // unknown acoustic state
  };
  for (const QByteArray& bytes : cases) {
    CProjectSpace space;
    EXPECT_THROW(Load(space, bytes, 9), CArchiveException);
  }
}

TEST(ProjectSpaceWaste, RecordsAreFoundByExactName) {
  CProjectSpace space;
  auto& first = space.FindOrAddWasteList("Panel", 1, 2, 3);
  first.AddHead(0.5);
  first.AddHead(0.25);
  EXPECT_EQ(&space.FindOrAddWasteList("Panel", 9, 9, 9), &first);
  auto& other = space.FindOrAddWasteList("panel", 4, 5, 6);  // case counts
  EXPECT_NE(&other, &first);
  other.AddHead(10.0);

  ASSERT_EQ(space.GetWasteLists().GetCount(), 2u);
  const CWasteList& head = *space.GetWasteLists().GetHead();  // new records go to the head
  EXPECT_EQ(head.itemName, "panel");
  EXPECT_EQ(head.refA, 4.0);
  EXPECT_EQ(space.GetWasteLists().GetTail()->refC, 3.0);  // the first call's values stay

  EXPECT_EQ(space.GetWasteTotal("Panel"), 0.75);
  EXPECT_EQ(space.GetWasteTotal("panel"), 10.0);
  EXPECT_EQ(space.GetWasteTotal("Tee"), 0.0);
  space.ClearWasteLists();
  EXPECT_TRUE(space.GetWasteLists().IsEmpty());
  EXPECT_EQ(space.GetWasteTotal("Panel"), 0.0);
}

TEST(ProjectSpaceWaste, RecordsAreNotStored) {
  CProjectSpace space;
  space.FindOrAddWasteList("Panel", 1, 2, 3).AddHead(1.0);
  EXPECT_EQ(Store(space), EmptySpaceBytes());
}

// ---- the annotation-manager slot ------------------------------------------

struct ManagerLog {
  int made = 0;
  int deleted = 0;
  CQuantoraDoc* document = nullptr;
};
ManagerLog g_log;

}  // namespace

// The space only ever handles the manager by pointer; any type does for the
// test.
class CPaintManager {};

namespace {

CProjectSpace::PaintManagerPtr MakeManager(CQuantoraDoc* document) {
  ++g_log.made;
  g_log.document = document;
  return CProjectSpace::PaintManagerPtr(new CPaintManager, [](CPaintManager* p) {
    ++g_log.deleted;
    delete p;
  });
}

TEST(ProjectSpacePaintManager, MadeOnFirstUseWithTheDocumentAndDestroyedWithTheSpace) {
  auto* document = reinterpret_cast<CQuantoraDoc*>(&g_log);  // any non-null address
  {
    CProjectSpace space(document);
    EXPECT_EQ(space.GetPaintManager(), nullptr);  // no factory installed
  }
  CProjectSpace::SetPaintManagerFactory(&MakeManager);
  g_log = {};
  {
    CProjectSpace space;  // as read from a file
    space.SetDocument(document);
    CPaintManager* manager = space.GetPaintManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(space.GetPaintManager(), manager);
    EXPECT_EQ(g_log.made, 1);
    EXPECT_EQ(g_log.document, document);
    EXPECT_EQ(Store(space), EmptySpaceBytes());  // never stored
  }
  EXPECT_EQ(g_log.deleted, 1);
  CProjectSpace::SetPaintManagerFactory(nullptr);
}

}  // namespace
