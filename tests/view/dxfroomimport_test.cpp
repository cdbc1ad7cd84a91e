// Rooms imported from a DXF layer: what is read, when the project changes,
// the move to the origin and the real scale.
#include "view/dxfroomimport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <algorithm>

#include "../dxfimport/dxfdrawingtext.h"
#include "ceiling/column.h"
#include "document/quantoradoc.h"
#include "dxfimport/dxfimportprompt.h"
#include "platform/uiseam.h"
#include "testsupport.h"
#include "viewscene.h"

namespace {

using namespace dxftest;

class Prompt : public CDxfImportPrompt {
 public:
  QString chooseFile() override { return file; }
  bool chooseLayer(const CDxfImport& import, int* layerIndex, double* scale) override {
    if (cancelLayer) return false;
    *layerIndex = -1;
    for (size_t i = 0; i < import.getLayers().size(); ++i)
      if (import.getLayers()[i].name == layer) *layerIndex = int(i);
    *scale = CDxfImport::ScaleForRatio(import.units, ratio);
    return true;
  }
  void showError(const QString& message) override { errors << message; }

  QString file;
  QString layer = "ROOMS";
  double ratio = 1000;
  bool cancelLayer = false;
  QStringList errors;
};

std::vector<std::pair<float, float>> Sorted(const CPolyShape& shape) {
  std::vector<std::pair<float, float>> out;
  for (const auto& c : shape.GetPointList()) out.emplace_back(c->x, c->y);
  std::sort(out.begin(), out.end());
  return out;
}

class DxfRoomImportTest : public testing::Test {
 protected:
  void SetUp() override { SetUserInterface(&ui); }
  void TearDown() override { SetUserInterface(nullptr); }
  CProjectSpace::GridSystemList& Systems() { return doc.GetActiveSpace()->GetGridSystems(); }
  QString Write(const Pairs& entities) {
    return files.write(Text(Drawing({"ROOMS", "OTHER"}, entities)));
  }

  CRecordingUserInterface ui;
  CQuantoraDoc doc;
  Prompt prompt;
  Files files;
};

TEST_F(DxfRoomImportTest, PolygonsBecomeRoomsColumnsAndSkips) {
  // In metres, far from the origin: a room with a column inside, a two-vertex
  // polygon, and a closing vertex repeated.
  const double e = 3500000, n = 5800000;
  prompt.file = Write(Join({
      LwPolyline("ROOMS", {{e, n}, {e + 10, n}, {e + 10, n + 8}, {e, n + 8}, {e, n}}),
      LwPolyline("ROOMS", {{e + 2, n + 2}, {e + 3, n + 2}, {e + 3, n + 3}, {e + 2, n + 3}}),
      LwPolyline("ROOMS", {{e + 20, n}, {e + 21, n}}),
      LwPolyline("OTHER", {{0, 0}, {1, 0}, {1, 1}}),
  }));
  ASSERT_TRUE(CDxfRoomImport::Run(doc, prompt, 0));
  ASSERT_EQ(Systems().GetCount(), 1u);
  CGridSystem* room = Systems().GetHead();
  // Moved to the origin first: every millimetre kept.
  EXPECT_EQ(Sorted(room->GetRoofShape()),
            (std::vector<std::pair<float, float>>{{0, 0}, {0, 8000}, {10000, 0}, {10000, 8000}}));
  ASSERT_EQ(room->GetColumns().GetList().GetCount(), 1u);
  EXPECT_EQ(Sorted(*room->GetColumns().GetList().GetHead()),
            (std::vector<std::pair<float, float>>{
                {2000, 2000}, {2000, 3000}, {3000, 2000}, {3000, 3000}}));
  EXPECT_EQ(doc.GetSnapOrigin(), CFPoint(room->GetRoofShape().GetFirstPoint()));
  EXPECT_TRUE(ui.messages.empty());
  // One undo step takes the whole import back.
  doc.Undo();
  EXPECT_TRUE(Systems().IsEmpty());
}

TEST_F(DxfRoomImportTest, InchUsersScaleIsARealNumber) {
  prompt.file = Write(LwPolyline("ROOMS", {{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
  prompt.ratio = 1;  // one inch per unit
  ASSERT_TRUE(CDxfRoomImport::Run(doc, prompt, 2));
  EXPECT_EQ(Sorted(Systems().GetHead()->GetRoofShape()).back(), std::make_pair(2540.0f, 1270.0f));
}

TEST_F(DxfRoomImportTest, SmallOutlinesAreAskedAboutOnce) {
  prompt.file = Write(Join({LwPolyline("ROOMS", {{0, 0}, {0.2, 0}, {0.2, 0.2}}),
                            LwPolyline("ROOMS", {{5, 5}, {5.2, 5}, {5.2, 5.2}}),
                            LwPolyline("ROOMS", {{10, 0}, {20, 0}, {20, 10}, {10, 10}})}));
  ui.answers = {IUserInterface::IdCancel};
  ASSERT_TRUE(CDxfRoomImport::Run(doc, prompt, 0));
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(Systems().GetCount(), 1u);
}

TEST_F(DxfRoomImportTest, NothingChangesUntilOutlinesAreInHand) {
  viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  const QString good = Write(LwPolyline("ROOMS", {{0, 0}, {10, 0}, {10, 8}, {0, 8}}));
  struct Case {
    const char* what;
    QString file;
    QString layer;
    bool cancelLayer;
  } cases[] = {
      {"cancelled file dialog", QString(), "ROOMS", false},
      {"refused file", files.write("not a drawing", "bad.dxf"), "ROOMS", false},
      {"cancelled layer", good, "ROOMS", true},
      {"empty layer", good, "OTHER", false},
  };
  for (const Case& c : cases) {
    // Replace: Cancel at "add?", OK at "all lost".
    ui.answers = {IUserInterface::IdCancel, IUserInterface::IdOk};
    prompt.file = c.file;
    prompt.layer = c.layer;
    prompt.cancelLayer = c.cancelLayer;
    EXPECT_FALSE(CDxfRoomImport::Run(doc, prompt, 0)) << c.what;
    EXPECT_EQ(Systems().GetCount(), 1u) << c.what;
  }
  EXPECT_EQ(ui.messages.back().text, "Nothing to import in layer OTHER.");

  // Replace with outlines in hand: the old room goes.
  ui.answers = {IUserInterface::IdCancel, IUserInterface::IdOk};
  prompt.file = good;
  prompt.layer = "ROOMS";
  prompt.cancelLayer = false;
  ASSERT_TRUE(CDxfRoomImport::Run(doc, prompt, 0));
  ASSERT_EQ(Systems().GetCount(), 1u);
  EXPECT_EQ(Sorted(Systems().GetHead()->GetRoofShape()).back(), std::make_pair(10000.0f, 8000.0f));
  // Add: both stay.
  ui.answers = {IUserInterface::IdOk};
  ASSERT_TRUE(CDxfRoomImport::Run(doc, prompt, 0));
  EXPECT_EQ(Systems().GetCount(), 2u);
}

TEST_F(DxfRoomImportTest, RealDrawing) {
  const QString path = testsupport::SharedFixture("dxf/ezdxf_wipeout_door.dxf");
  if (!QFileInfo::exists(path)) GTEST_SKIP() << "the shared drawings are not there";
  prompt.file = path;
  prompt.layer = "A.Wall_Internal";
  ui.answers = {IUserInterface::IdOk};
  ASSERT_TRUE(CDxfRoomImport::Run(doc, prompt, 0));
  ASSERT_FALSE(Systems().IsEmpty());
  float minX = 1e30f, minY = 1e30f;
  for (const auto& system : Systems()) {
    EXPECT_GE(system->GetRoofShape().GetPointCount(), 3);
    for (const auto& c : system->GetRoofShape().GetPointList()) {
      minX = std::min(minX, c->x);
      minY = std::min(minY, c->y);
    }
  }
  EXPECT_EQ(minX, 0.0f);
  EXPECT_EQ(minY, 0.0f);
}

}  // namespace
