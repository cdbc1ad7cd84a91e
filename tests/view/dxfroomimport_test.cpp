// Rooms imported from a DXF layer: what is read, when the project changes,
// the move to the origin and the real scale.
#include "view/dxfroomimport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLocale>
#include <algorithm>

#include "../dxfimport/dxfdrawingtext.h"
#include "ceiling/column.h"
#include "document/quantoradoc.h"
#include "dxfimport/dxfimportprompt.h"
#include "platform/uiseam.h"
#include "testsupport.h"
#include "view/editcontroller.h"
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

// A view that shows nothing.
using QuietAdapter = CSilentEditAdapter;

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
  QuietAdapter adapter;
  CEditController controller{doc, adapter};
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
  ASSERT_TRUE(CDxfRoomImport::Run(controller, prompt, 0));
  ASSERT_EQ(Systems().GetCount(), 1u);
  CGridSystem* room = Systems().GetHead();
  // Moved to the origin first: every millimetre kept.
  EXPECT_EQ(Sorted(room->GetRoofShape()),
            (std::vector<std::pair<float, float>>{{0, 0}, {0, 8000}, {10000, 0}, {10000, 8000}}));
  ASSERT_EQ(room->GetColumns().GetList().GetCount(), 1u);
  EXPECT_EQ(Sorted(*room->GetColumns().GetList().GetHead()),
            (std::vector<std::pair<float, float>>{
                {2000, 2000}, {2000, 3000}, {3000, 2000}, {3000, 3000}}));
  EXPECT_EQ(controller.Context().SnapOrigin(), CFPoint(room->GetRoofShape().GetFirstPoint()));
  EXPECT_TRUE(ui.messages.empty());
  // One undo step takes the whole import back.
  doc.Undo();
  EXPECT_TRUE(Systems().IsEmpty());
}

TEST_F(DxfRoomImportTest, InchUsersScaleIsARealNumber) {
  prompt.file = Write(LwPolyline("ROOMS", {{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
  prompt.ratio = 1;  // one inch per unit
  ASSERT_TRUE(CDxfRoomImport::Run(controller, prompt, 2));
  EXPECT_EQ(Sorted(Systems().GetHead()->GetRoofShape()).back(), std::make_pair(2540.0f, 1270.0f));
}

TEST_F(DxfRoomImportTest, SmallOutlinesAreAskedAboutOnce) {
  prompt.file = Write(Join({LwPolyline("ROOMS", {{0, 0}, {0.2, 0}, {0.2, 0.2}}),
                            LwPolyline("ROOMS", {{5, 5}, {5.2, 5}, {5.2, 5.2}}),
                            LwPolyline("ROOMS", {{10, 0}, {20, 0}, {20, 10}, {10, 10}})}));
  ui.answers = {IUserInterface::IdCancel};
  ASSERT_TRUE(CDxfRoomImport::Run(controller, prompt, 0));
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
    EXPECT_FALSE(CDxfRoomImport::Run(controller, prompt, 0)) << c.what;
    EXPECT_EQ(Systems().GetCount(), 1u) << c.what;
  }
  EXPECT_EQ(ui.messages.back().text, "Nothing to import in layer OTHER.");

  // Replace with outlines in hand: the old room goes.
  ui.answers = {IUserInterface::IdCancel, IUserInterface::IdOk};
  prompt.file = good;
  prompt.layer = "ROOMS";
  prompt.cancelLayer = false;
  ASSERT_TRUE(CDxfRoomImport::Run(controller, prompt, 0));
  ASSERT_EQ(Systems().GetCount(), 1u);
  EXPECT_EQ(Sorted(Systems().GetHead()->GetRoofShape()).back(), std::make_pair(10000.0f, 8000.0f));
  // Add: both stay.
  ui.answers = {IUserInterface::IdOk};
  ASSERT_TRUE(CDxfRoomImport::Run(controller, prompt, 0));
  EXPECT_EQ(Systems().GetCount(), 2u);
}

TEST_F(DxfRoomImportTest, WhatTheLayerLeavesOutIsSaid) {
  // `ratio` millimetres a drawing unit.
  const auto open = [](double x0, double y0, double w, double h, double miss) {
    return Join({Line("ROOMS", x0, y0, x0 + w, y0), Line("ROOMS", x0 + w, y0, x0 + w, y0 + h),
                 Line("ROOMS", x0 + w, y0 + h, x0, y0 + h),
                 Line("ROOMS", x0, y0 + h, x0 + miss, y0 + miss)});
  };
  // How far the outlines of a layer may reach from one another, as said.
  const QString reach = QLocale().toString(CDxfRoomImport::MaxReach() / 1e6, 'f', 1) + " km";
  // Two rooms of 10 m x 8 m, and one more `km` kilometres across and
  // 0.6 `km` up from them, in metres.
  const auto twoAndOneOut = [](double km) {
    return Join({Rectangle("ROOMS", 0, 0, 10, 8), Rectangle("ROOMS", 10, 0, 20, 8),
                 Rectangle("ROOMS", 1000 * km, 600 * km, 1000 * km + 6, 600 * km + 4)});
  };
  const struct {
    const char* name;
    Pairs entities;
    double ratio;
    size_t rooms;
    QStringList said;  // parts of the one message; none when empty
  } cases[] = {
      {"rooms and one 4 km away", twoAndOneOut(4), 1000, 2, {"1 outline(s) of the layer", reach}},
      {"rooms and one 10 km away", twoAndOneOut(10), 1000, 2, {"1 outline(s) of the layer", reach}},
      {"rooms and one 16 km away", twoAndOneOut(16), 1000, 2, {"1 outline(s) of the layer", reach}},
      {"rooms and one 1 km away", twoAndOneOut(1), 1000, 3, {}},
      {"rooms far out in float noise",
       Join({open(2.6e6, 1.4e6, 4000, 3000, 3e-3), open(2.6e6 + 4000, 1.4e6, 4000, 3000, -3e-3)}),
       1,
       2,
       {}},
      {"a room and a stray line",
       Join({Rectangle("ROOMS", 0, 0, 10, 8), Line("ROOMS", 20, 20, 30, 30)}),
       1000,
       1,
       {"1 line(s) of the layer", "0.01 mm"}},
      {"rooms near the origin and one at 1e100",
       Join({Rectangle("ROOMS", 0, 0, 10, 8), Rectangle("ROOMS", 10, 0, 20, 8),
             Rectangle("ROOMS", 1e100, 1e100, 1e100 * 1.5, 1e100 * 1.5)}),
       1000,
       2,
       {"1 outline(s) of the layer", "km"}},
      {"only a room at 1e300",
       Rectangle("ROOMS", 1e300, 1e300, 1.5e300, 1.5e300),
       1000,
       0,
       {"Nothing to import in layer ROOMS.", "1 outline(s) of the layer"}},
      {"a room that does not close",
       open(0, 0, 10, 8, 1),
       1000,
       0,
       {"Nothing to import in layer ROOMS.", "4 line(s) of the layer"}},
      {"a room and a piece of 0.005 mm",
       Join({Rectangle("ROOMS", 0, 0, 10, 8), Line("ROOMS", 20, 20, 20.000005, 20)}),
       1000,
       1,
       {"1 line(s) of the layer have no length", "0.01 mm"}},
      {"a bow-tie polyline",
       LwPolyline("ROOMS", {{0, 0}, {10, 8}, {10, 0}, {0, 8}}),
       1000,
       0,
       {"Nothing to import in layer ROOMS.", "1 outline(s) of the layer cross themselves"}},
      {"a room and an uneven bow-tie polyline",
       Join({Rectangle("ROOMS", 0, 0, 10, 8),
             LwPolyline("ROOMS", {{20, 0}, {30, 8}, {30, 0}, {20, 5}})}),
       1000,
       1,
       {"1 outline(s) of the layer cross themselves"}},
      {"an uneven bow-tie of lines",
       Join({Line("ROOMS", 0, 0, 10, 8), Line("ROOMS", 10, 8, 10, 0), Line("ROOMS", 10, 0, 0, 5),
             Line("ROOMS", 0, 5, 0, 0)}),
       1000,
       0,
       {"Nothing to import in layer ROOMS.", "1 outline(s) of the layer cross themselves"}},
      {"a polyline folding back along one line",
       Join({Rectangle("ROOMS", 0, 0, 10, 8), LwPolyline("ROOMS", {{20, 0}, {30, 0}, {25, 0}})}),
       1000,
       1,
       {"1 outline(s) of the layer cross themselves"}},
      {"only a room at 1e100, whose walls have no length there",
       Rectangle("ROOMS", 1e100, 1e100, 1e100 + 7300, 1e100 + 5100),
       1,
       0,
       {"Nothing to import in layer ROOMS.", "4 line(s) of the layer have no length"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CQuantoraDoc fresh;
    CEditController freshController(fresh, adapter);
    ui.messages.clear();
    ui.answers = {IUserInterface::IdOk};
    prompt.file = Write(c.entities);
    prompt.ratio = c.ratio;
    EXPECT_EQ(CDxfRoomImport::Run(freshController, prompt, 0), c.rooms > 0);
    EXPECT_EQ(fresh.GetActiveSpace()->GetGridSystems().GetCount(), c.rooms);
    for (const auto& system : fresh.GetActiveSpace()->GetGridSystems())
      for (const auto& corner : system->GetRoofShape().GetPointList()) {
        EXPECT_TRUE(corner->x >= 0 && corner->x <= CDxfRoomImport::MaxReach());
        EXPECT_TRUE(corner->y >= 0 && corner->y <= CDxfRoomImport::MaxReach());
      }
    if (c.said.isEmpty()) {
      EXPECT_TRUE(ui.messages.empty());
      continue;
    }
    ASSERT_FALSE(ui.messages.empty());
    for (const QString& part : c.said)
      EXPECT_TRUE(ui.messages.back().text.contains(part)) << ui.messages.back().text.toStdString();
  }
}

// The reach of a layer is told as the user's regional format writes it.
TEST(DxfRoomImportText, TheReachIsWrittenInTheUsersFormat) {
  for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany),
                                QLocale(QLocale::English, QLocale::UnitedStates)}) {
    SCOPED_TRACE(locale.name().toStdString());
    testsupport::LocaleScope scope(locale);
    const QString km = locale.toString(CDxfRoomImport::MaxReach() / 1e6, 'f', 1) + " km";
    EXPECT_TRUE(CDxfRoomImport::LeftOutText(0, 1).contains("more than " + km))
        << CDxfRoomImport::LeftOutText(0, 1).toStdString();
  }
}

TEST_F(DxfRoomImportTest, RealDrawing) {
  const QString path = testsupport::SharedFixture("dxf/ezdxf_wipeout_door.dxf");
  if (!QFileInfo::exists(path)) GTEST_SKIP() << "the shared drawings are not there";
  prompt.file = path;
  prompt.layer = "A.Wall_Internal";
  // The drawing is in inches: one inch a unit, as it was drawn.
  prompt.ratio = 1;
  ui.answers = {IUserInterface::IdOk};
  ASSERT_TRUE(CDxfRoomImport::Run(controller, prompt, 0));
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
