// Rooms imported from a DXF layer: what is read, when the project changes,
// where the rooms land and the real scale.
#include "view/dxfroomimport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <random>

#include "../dxfimport/dxfdrawingtext.h"
#include "ceiling/column.h"
#include "ceiling/columns.h"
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
  // Moved by whole metres near the origin, every millimetre kept, and clear
  // of where the other layer's outline lies, at the origin: 20 m below it.
  EXPECT_EQ(Sorted(room->GetRoofShape()),
            (std::vector<std::pair<float, float>>{
                {0, -20000}, {0, -12000}, {10000, -20000}, {10000, -12000}}));
  ASSERT_EQ(room->GetColumns().GetList().GetCount(), 1u);
  EXPECT_EQ(Sorted(*room->GetColumns().GetList().GetHead()),
            (std::vector<std::pair<float, float>>{
                {2000, -18000}, {2000, -17000}, {3000, -18000}, {3000, -17000}}));
  EXPECT_EQ(controller.Context().SnapOrigin(), CFPoint(room->GetRoofShape().GetFirstPoint()));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].text.startsWith("The layers of this drawing lie farther apart"))
      << ui.messages[0].text.toStdString();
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
  // How wide or high an outline may be: the plan reaches as far either side.
  const QString plan = QLocale().toString(2 * CDxfRoomImport::MaxReach() / 1e6, 'f', 1) + " km";
  // Why an outline was left out.
  const QString far = "1 outline(s) of the layer were left out: they lie far from the rest";
  const QString large = "1 outline(s) of the layer were left out: they are larger than";
  const QString farLines =
      "4 line(s) of the layer were left out: they reach so far from the drawing's origin that "
      "their numbers hold no whole millimetres";
  const QString unplaceable =
      "1 outline(s) of the layer were left out: they have corners so far from the drawing's "
      "origin that their numbers hold no whole millimetres";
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
      {"rooms and one 4 km away, within twice the reach",
       twoAndOneOut(4),
       1000,
       3,
       {"was moved by", reach}},
      {"rooms and one 5 km away", twoAndOneOut(5), 1000, 2, {far, reach}},
      {"rooms and one 10 km away", twoAndOneOut(10), 1000, 2, {far, reach}},
      {"rooms and one 16 km away", twoAndOneOut(16), 1000, 2, {far, reach}},
      {"only an outline of 3000 m x 1 m, within twice the reach",
       Rectangle("ROOMS", 0, 0, 3000, 1),
       1000,
       1,
       {"was moved by"}},
      {"only an outline of 4500 m x 1 m",
       Rectangle("ROOMS", 0, 0, 4500, 1),
       1000,
       0,
       {"Nothing to import in layer ROOMS.", large, plan}},
      {"a room and an outline of 1 m x 4500 m",
       Join({Rectangle("ROOMS", 0, 0, 10, 8), Rectangle("ROOMS", 20, 0, 21, 4500)}),
       1000,
       1,
       {large, plan}},
      {"rooms and one 1 km away", twoAndOneOut(1), 1000, 3, {}},
      {"rooms far out in float noise",
       Join({open(2.6e6, 1.4e6, 4000, 3000, 3e-3), open(2.6e6 + 4000, 1.4e6, 4000, 3000, -3e-3)}),
       1,
       2,
       {"The layer reaches more than", "was moved by"}},
      {"a room and a stray line",
       Join({Rectangle("ROOMS", 0, 0, 10, 8), Line("ROOMS", 20, 20, 30, 30)}),
       1000,
       1,
       {"1 line(s) of the layer", "0.01 mm"}},
      {"rooms near the origin and one at 1e100",
       Join({Rectangle("ROOMS", 0, 0, 10, 8), Rectangle("ROOMS", 10, 0, 20, 8),
             Rectangle("ROOMS", 1e100, 1e100, 1e100 * 1.01, 1e100 * 1.01)}),
       1000,
       2,
       {farLines}},
      {"rooms near the origin and a small one 10,000 km away",
       Join({Rectangle("ROOMS", 0, 0, 10, 8), Rectangle("ROOMS", 10, 0, 20, 8),
             Rectangle("ROOMS", 1e7, 1e7, 1e7 + 6, 1e7 + 4)}),
       1000,
       2,
       {far}},
      {"only a room at 1e300",
       Rectangle("ROOMS", 1e300, 1e300, 1.5e300, 1.5e300),
       1000,
       0,
       {"Nothing to import in layer ROOMS.", farLines}},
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
      {"a room and a triangle within one millimetre",
       Join({Rectangle("ROOMS", 0, 0, 10, 8),
             LwPolyline("ROOMS", {{20, 0}, {20.0004, 0}, {20.0004, 0.0004}})}),
       1000,
       1,
       {"1 outline(s) of the layer cross themselves or enclose no area"}},
      {"a polyline folding back along one line",
       Join({Rectangle("ROOMS", 0, 0, 10, 8), LwPolyline("ROOMS", {{20, 0}, {30, 0}, {25, 0}})}),
       1000,
       1,
       {"1 outline(s) of the layer cross themselves"}},
      {"a polyline with a corner at 1e300",
       LwPolyline("ROOMS", {{0, 0}, {10, 0}, {10, 8}, {1e300, 8}}),
       1000,
       0,
       {"Nothing to import in layer ROOMS.", unplaceable}},
      {"a room and a polyline with a corner at 1e20",
       Join({Rectangle("ROOMS", 0, 0, 10, 8),
             LwPolyline("ROOMS", {{20, 0}, {30, 0}, {30, 8}, {1e20, 1e20}})}),
       1000,
       1,
       {unplaceable}},
      {"a polyline with a corner at 1e308",
       LwPolyline("ROOMS", {{0, 0}, {10, 0}, {1e308, 1e308}, {0, 8}}),
       1000,
       0,
       {"Nothing to import in layer ROOMS.", unplaceable}},
      {"lines closing a room with a corner at 1e300",
       Join({Line("ROOMS", 0, 0, 10, 0), Line("ROOMS", 10, 0, 1e300, 8),
             Line("ROOMS", 1e300, 8, 0, 8), Line("ROOMS", 0, 8, 0, 0)}),
       1000,
       0,
       {"Nothing to import in layer ROOMS.",
        "2 line(s) of the layer were left out: they reach so "
        "far from the drawing's origin that their numbers "
        "hold no whole millimetres",
        "2 line(s) of the layer close no outline"}},
      {"a polyline room at 1e300",
       LwPolyline("ROOMS", {{1e300, 1e300}, {1.1e300, 1e300}, {1.1e300, 1.1e300}}),
       1000,
       0,
       {"Nothing to import in layer ROOMS.", unplaceable}},
      {"only a room at 1e100, whose walls have no length there",
       Rectangle("ROOMS", 1e100, 1e100, 1e100 + 7300, 1e100 + 5100),
       1,
       0,
       {"Nothing to import in layer ROOMS.", farLines}},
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
        EXPECT_LE(std::abs(corner->x), CDxfRoomImport::MaxReach());
        EXPECT_LE(std::abs(corner->y), CDxfRoomImport::MaxReach());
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

// The reach and the move of a drawing are told as the user's regional
// format writes them.
TEST(DxfRoomImportText, TheReachAndTheMoveAreWrittenInTheUsersFormat) {
  for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany),
                                QLocale(QLocale::English, QLocale::UnitedStates)}) {
    SCOPED_TRACE(locale.name().toStdString());
    testsupport::LocaleScope scope(locale);
    const QString km = locale.toString(CDxfRoomImport::MaxReach() / 1e6, 'f', 1) + " km";
    const QString plan = locale.toString(2 * CDxfRoomImport::MaxReach() / 1e6, 'f', 1) + " km";
    const QString large = CDxfRoomImport::LeftOutText(0, 0, 0, 0, 1);
    EXPECT_TRUE(large.contains("more than " + plan)) << large.toStdString();
    // The layer itself beyond the reach, moved with layers that are, and
    // put apart from the other layers of its drawing.
    CDxfRoomImport::Placement beyond;
    beyond.shift = {3000000, -2500000};
    beyond.beyond = true;
    CDxfRoomImport::Placement with = beyond;
    with.beyond = false;
    with.alike = 2;
    with.alikeWithin = 2994500;
    CDxfRoomImport::Placement apart = beyond;
    apart.apart = CDxfRoomImport::Placement::Apart::Cleared;
    apart.landed = {-1503000, 20000, 1503000, 24000, false};
    for (const QString& text :
         {CDxfRoomImport::LeftOutText(0, 1), CDxfRoomImport::MovedText(beyond, 1),
          CDxfRoomImport::MovedText(with, 1)})
      EXPECT_TRUE(text.contains("more than " + km)) << text.toStdString();
    for (const auto* placement : {&beyond, &with, &apart}) {
      const QString moved = CDxfRoomImport::MovedText(*placement, 1);
      EXPECT_TRUE(moved.contains("moved by " + locale.toString(-3000.0, 'f', 0) + " m across and " +
                                 locale.toString(2500.0, 'f', 0) + " m up"))
          << moved.toStdString();
    }
    const QString within = CDxfRoomImport::MovedText(with, 1);
    EXPECT_TRUE(within.contains("2 other layer(s) of this drawing, lying within " +
                                locale.toString(2994.5, 'f', 1) + " m of it"))
        << within.toStdString();
    const QString where = CDxfRoomImport::MovedText(apart, 1);
    EXPECT_TRUE(where.contains("from " + locale.toString(-1503.0, 'f', 0) + " m to " +
                               locale.toString(1503.0, 'f', 0) + " m across and from " +
                               locale.toString(20.0, 'f', 0) + " m to " +
                               locale.toString(24.0, 'f', 0) + " m up"))
        << where.toStdString();
  }
}

// What a moved layer is told says what it brought and where its other
// layers lie: a layer whose outlines all became columns speaks of its
// columns, and layers lying inside it are said to lie inside it, not within
// no distance of it.
TEST(DxfRoomImportText, AMovedLayerIsToldWhatItBroughtAndWhereItsOtherLayersLie) {
  const QLocale locale(QLocale::German, QLocale::Germany);
  testsupport::LocaleScope scope(locale);
  using Apart = CDxfRoomImport::Placement::Apart;
  const auto m = [&](double v) { return locale.toString(v, 'f', 0) + " m"; };
  const QString where =
      "from " + m(-1503) + " to " + m(1503) + " across and from " + m(20) + " to " + m(24) + " up";
  const struct {
    const char* name;
    Apart apart;
    bool columns;
    int alike;
    double alikeWithin;  // mm
    QStringList said;
    QStringList notSaid;
  } cases[] = {
      {"rooms put apart", Apart::Cleared, false, 0, 0, {"Its rooms lie " + where}, {"columns"}},
      {"columns put apart",
       Apart::Cleared,
       true,
       0,
       0,
       {"Its columns lie " + where},
       {"rooms lie", "its rooms"}},
      {"rooms put where others may lie",
       Apart::Crowded,
       false,
       0,
       0,
       {"and its rooms, " + where + ", may lie over others"},
       {"columns"}},
      {"columns put where others may lie",
       Apart::Crowded,
       true,
       0,
       0,
       {"and its columns, " + where + ", may lie over others"},
       {"its rooms"}},
      {"a layer lying inside it",
       Apart::No,
       false,
       1,
       0,
       {"1 other layer(s) of this drawing, lying inside it, are moved alike"},
       {"within " + m(0)}},
      {"two layers lying inside it, with its columns put apart",
       Apart::Cleared,
       true,
       2,
       0,
       {"Its columns lie " + where, "2 other layer(s) of this drawing, lying inside it"},
       {"lying within"}},
      // A fraction of a millimetre is rounded up to what is shown, in
      // both sentences that tell it.
      {"a layer reaching 0.3 mm beyond it",
       Apart::Cleared,
       false,
       1,
       0.3,
       {"lying within " + locale.toString(0.001, 'f', 3) + " m of it"},
       {"within " + m(0), "inside"}},
      {"a layer reaching 0.3 mm beyond it, the layer beyond the reach",
       Apart::No,
       false,
       1,
       0.3,
       {"lying within " + locale.toString(0.001, 'f', 3) + " m of it"},
       {"within " + m(0), "inside"}},
      {"a layer reaching 3 km beyond it",
       Apart::No,
       false,
       1,
       3000000,
       {"1 other layer(s) of this drawing, lying within " + m(3000) + " of it"},
       {"inside"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDxfRoomImport::Placement placement;
    placement.shift = {3000000, -2500000};
    placement.beyond = true;
    placement.apart = c.apart;
    placement.columns = c.columns;
    placement.alike = c.alike;
    placement.alikeWithin = c.alikeWithin;
    placement.landed = {-1503000, 20000, 1503000, 24000, false};
    const QString text = CDxfRoomImport::MovedText(placement, 1);
    for (const QString& part : c.said) EXPECT_TRUE(text.contains(part)) << text.toStdString();
    for (const QString& part : c.notSaid) EXPECT_FALSE(text.contains(part)) << text.toStdString();
  }
}

// Two layers of one drawing, imported one after the other into one project,
// lie beside each other as the drawing has them: at the drawing's own
// coordinates within the reach, and moved alike by whole metres beyond it,
// which each import tells. A stray line far away moves nothing.
TEST_F(DxfRoomImportTest, LayersOfOneDrawingKeepTheirPlaces) {
  const struct {
    const char* name;
    double x0, y0;          // where the drawing's first room starts, m
    double landsX, landsY;  // where it lands, mm
    double movedX, movedY;  // the move told, m (none when both are 0)
  } cases[] = {
      {"within the reach", 100.25, 40.5, 100250, 40500, 0, 0},
      {"below and left of the origin", -1500.25, -40.5, -1500250, -40500, 0, 0},
      {"3 km out across", 3000.25, 1200.5, 250, 1200500, -3000, 0},
      {"3 km out left and 2.5 km down", -3000.75, -2500.5, 250, 500, 3001, 2501},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double x0 = c.x0, y0 = c.y0;
    prompt.file = files.write(Text(Drawing(
        {"ROOMS", "OFFICES", "NOTES"},
        Join({Rectangle("ROOMS", x0, y0, x0 + 10, y0 + 8),
              LwPolyline("ROOMS",
                         {{x0 + 12, y0}, {x0 + 20, y0}, {x0 + 20, y0 + 8}, {x0 + 12, y0 + 8}}),
              Rectangle("OFFICES", x0 + 30, y0 + 20, x0 + 36, y0 + 24),
              Line("NOTES", -20000, 9000, -19999, 9001)}))));
    CQuantoraDoc fresh;
    CEditController freshController(fresh, adapter);
    ui.messages.clear();
    // The second import adds to the rooms of the first.
    ui.answers = {IUserInterface::IdOk, IUserInterface::IdOk, IUserInterface::IdOk};
    for (const char* layer : {"ROOMS", "OFFICES"}) {
      prompt.layer = layer;
      ASSERT_TRUE(CDxfRoomImport::Run(freshController, prompt, 1)) << layer;
    }
    const auto& systems = fresh.GetActiveSpace()->GetGridSystems();
    ASSERT_EQ(systems.GetCount(), 3u);
    std::vector<std::pair<float, float>> lowest;
    for (const auto& system : systems) lowest.push_back(Sorted(system->GetRoofShape()).front());
    std::sort(lowest.begin(), lowest.end());
    const auto at = [&](double dx, double dy) {
      return std::make_pair(float(c.landsX + dx), float(c.landsY + dy));
    };
    EXPECT_EQ(lowest,
              (std::vector<std::pair<float, float>>{at(0, 0), at(12000, 0), at(30000, 20000)}));
    const bool moved = c.movedX != 0 || c.movedY != 0;
    ASSERT_EQ(ui.messages.size(), moved ? 3u : 1u);  // the question to add
    if (!moved) continue;
    const QString told = "moved by " + QLocale().toString(c.movedX, 'f', 0) + " m across and " +
                         QLocale().toString(c.movedY, 'f', 0) + " m up";
    for (size_t i : {0, 2})
      EXPECT_TRUE(ui.messages[i].text.contains(told)) << ui.messages[i].text.toStdString();
  }
}

// Every layer of a drawing that holds rooms comes in, whatever else the
// drawing holds and in whichever order its layers are imported: layers that
// lie together within the reach keep their places beside one another, and
// a layer far from the others keeps its own. Each move told is the move of
// that layer's rooms.
TEST_F(DxfRoomImportTest, EveryLayerComesInBesideTheLayersNearIt) {
  struct Layer {
    const char* name;
    Pairs entities;
    double lowX, lowY;  // its lowest corner in the drawing, drawing units
    int group;          // layers of one group land moved alike
  };
  // An A3 frame of four lines, in millimetres, at the origin.
  const Layer title{"TITLE", Rectangle("TITLE", 0, 0, 420, 297), 0, 0, 0};
  // Two 6 x 4 m rooms side by side at (x, y) in millimetres.
  const auto ceiling = [](double x, double y, int group) {
    return Layer{
        "CEILING",
        Join({LwPolyline("CEILING", {{x, y}, {x + 6000, y}, {x + 6000, y + 4000}, {x, y + 4000}}),
              Rectangle("CEILING", x + 7000, y, x + 13000, y + 4000)}),
        x, y, group};
  };
  // A 6 x 4 m room at (x, y) in metres on layer `name`.
  const auto room = [](const char* name, double x, double y, int group) {
    return Layer{name, Rectangle(name, x, y, x + 6, y + 4), x, y, group};
  };
  Pairs hatch;  // 20,000 lines of 5 mm near the origin, closing nothing
  for (int i = 0; i < 20000; ++i) {
    const Pairs line =
        Line("HATCH", (i % 200) * 2.0, (i / 200) * 2.0, (i % 200) * 2.0 + 5, (i / 200) * 2.0 + 3);
    hatch.insert(hatch.end(), line.begin(), line.end());
  }
  const struct {
    const char* name;
    double ratio;
    std::vector<Layer> layers;  // the layers imported
    Pairs rest;                 // what else the drawing holds
  } cases[] = {
      {"a title block at the origin, rooms 3 km out", 1, {title, ceiling(3e6, 1e6, 0)}, {}},
      {"a title block at the origin, rooms 2.2 km out", 1, {title, ceiling(2.2e6, 0, 0)}, {}},
      {"20,000 short lines and a title block at the origin, rooms 3 km out",
       1,
       {title, ceiling(3e6, 1e6, 0)},
       hatch},
      {"layers 3 km apart", 1000, {room("A", 100, 50, 0), room("B", 3100, 50, 0)}, {}},
      {"layers 2.5 km apart", 1000, {room("A", 100, 50, 0), room("B", 2600, 50, 0)}, {}},
      {"layers 2.2 km apart", 1000, {room("A", 100, 50, 0), room("B", 2300, 50, 0)}, {}},
      {"layers at 0, 1 and 2.5 km",
       1000,
       {room("A", 0, 0, 0), room("B", 1000, 0, 0), room("C", 2500, 0, 0)},
       {}},
      // B and C, a metre apart, are put clear of A off whole millimetres: the
      // rooms of one come in a hair below where the layer lies.
      {"two layers put apart together, 0.3 mm off whole millimetres",
       1000,
       {room("A", 0, 0, 0), room("B", 4190.0003, 0.0003, 1), room("C", 4197.0003, 0.0003, 1)},
       {}},
      {"survey coordinates 500 km out, a title block at the origin",
       1,
       {title, ceiling(5e8, 5.8e9, 1),
        Layer{"WALLS", Rectangle("WALLS", 5e8 + 20000, 5.8e9 + 30, 5e8 + 26000, 5.8e9 + 4030),
              5e8 + 20000, 5.8e9 + 30, 1}},
       {}},
  };
  for (const auto& c : cases)
    [&] {
      SCOPED_TRACE(c.name);
      std::vector<std::string> names;
      Pairs entities = c.rest;
      for (const Layer& layer : c.layers) {
        names.push_back(layer.name);
        entities.insert(entities.end(), layer.entities.begin(), layer.entities.end());
      }
      if (!c.rest.empty()) names.push_back("HATCH");
      prompt.file = files.write(Text(Drawing(names, entities)));
      prompt.ratio = c.ratio;
      // Where each layer's rooms land, less where the drawing has them (mm),
      // by the order of the imports.
      std::vector<std::vector<std::pair<double, double>>> moves;
      for (const bool backwards : {false, true})
        [&] {
          SCOPED_TRACE(backwards ? "last layer first" : "first layer first");
          CQuantoraDoc fresh;
          CEditController freshController(fresh, adapter);
          std::vector<std::pair<double, double>> moved(c.layers.size());
          for (size_t k = 0; k < c.layers.size(); ++k) {
            const size_t i = backwards ? c.layers.size() - 1 - k : k;
            const Layer& layer = c.layers[i];
            SCOPED_TRACE(layer.name);
            prompt.layer = layer.name;
            ui.messages.clear();
            const size_t before = fresh.GetActiveSpace()->GetGridSystems().GetCount();
            ASSERT_TRUE(CDxfRoomImport::Run(freshController, prompt, 1));
            const auto& systems = fresh.GetActiveSpace()->GetGridSystems();
            ASSERT_GT(systems.GetCount(), before);
            float lowX = 1e30f, lowY = 1e30f;
            size_t index = 0;
            for (const auto& system : systems) {
              if (index++ < before) continue;
              for (const auto& corner : system->GetRoofShape().GetPointList()) {
                lowX = std::min(lowX, corner->x);
                lowY = std::min(lowY, corner->y);
              }
            }
            moved[i] = {lowX - std::floor(layer.lowX * c.ratio),
                        lowY - std::floor(layer.lowY * c.ratio)};
            // A move is told, as that layer moved, in metres; none otherwise.
            const bool told = moved[i].first != 0 || moved[i].second != 0;
            const QString said = ui.messages.empty() ? QString() : ui.messages.back().text;
            EXPECT_EQ(said.contains("was moved by"), told) << said.toStdString();
            if (told) {
              EXPECT_TRUE(said.contains(
                  "moved by " + QLocale().toString(moved[i].first / 1000, 'f', 0) +
                  " m across and " + QLocale().toString(moved[i].second / 1000, 'f', 0) + " m up"))
                  << said.toStdString();
            }
            EXPECT_FALSE(said.contains("left out")) << said.toStdString();
          }
          for (size_t i = 0; i < c.layers.size(); ++i)
            for (size_t j = 0; j < c.layers.size(); ++j)
              if (c.layers[i].group == c.layers[j].group) {
                EXPECT_EQ(moved[i], moved[j]) << c.layers[i].name << " and " << c.layers[j].name;
              }
          moves.push_back(moved);
        }();
      ASSERT_EQ(moves.size(), 2u);
      EXPECT_EQ(moves[0], moves[1]);
    }();
}

// A drawing comes in alike whatever the order of its entities: the part
// kept of a layer wider than a plan is where most of its outlines lie
// together, lines that close nothing move nothing, and layers too far apart
// to share one move are put clear of one another and of the rooms already
// in the plan, so that no room lands on another.
TEST_F(DxfRoomImportTest, ADrawingComesInAlikeInEveryOrderOfItsEntities) {
  // A 6 x 4 m room at (x, y) in metres on `layer`.
  const auto room = [](const std::string& layer, double x, double y) {
    return Rectangle(layer, x, y, x + 6, y + 4);
  };
  const auto add = [](Pairs& to, const Pairs& more) {
    to.insert(to.end(), more.begin(), more.end());
  };
  Pairs wide;  // 301 rooms every 7 m from 0 to 2,100 m
  for (int i = 0; i <= 300; ++i) add(wide, room("WIDE", 7.0 * i, 0));
  Pairs building;  // 200 rooms of 0.5 x 0.5 m from 1,990 to 2,099.95 m
  for (int i = 0; i < 200; ++i) {
    const double x = 1990 + 0.55 * i;
    add(building, Rectangle("ROOMS", x, 0, x + 0.5, 0.5));
  }
  Pairs many;  // 1,100 layers, one room each, 10 m apart
  std::vector<std::string> manyNames;
  for (int i = 0; i < 1100; ++i) {
    manyNames.push_back(QString("R%1").arg(i, 4, 10, QChar('0')).toStdString());
    add(many, room(manyNames.back(), 10.0 * i, 0));
  }
  const QString alike = "other layer(s) of this drawing, lying within";
  const QString apart = "clear of the rooms already in the plan";
  const struct {
    const char* name;
    std::vector<std::string> layers;    // the layer table
    Pairs entities;                     // in the order written
    std::vector<std::string> imported;  // one after the other
    size_t rooms;                       // in the plan after them all
    QStringList said;                   // parts of what is told
  } cases[] = {
      {"a layer of 301 rooms every 7 m, and one room 6 km out first",
       {"WIDE"},
       Join({room("WIDE", 6000, 0), wide}),
       {"WIDE"},
       301,
       {"was moved by", "1 outline(s) of the layer were left out"}},
      {"a layer of 301 rooms every 7 m, and one room 6 km out last",
       {"WIDE"},
       Join({wide, room("WIDE", 6000, 0)}),
       {"WIDE"},
       301,
       {"was moved by", "1 outline(s) of the layer were left out"}},
      {"a layer of 301 rooms every 7 m, and a loose line 6 km out",
       {"WIDE"},
       Join({Line("WIDE", 6000, 0, 6005, 3), wide}),
       {"WIDE"},
       301,
       {"was moved by", "1 line(s) of the layer close no outline"}},
      {"200 rooms 1,990 to 2,099.5 m out, and a loose line 6 km out",
       {"ROOMS"},
       Join({building, Line("ROOMS", 6000, 0, 6005, 3)}),
       {"ROOMS"},
       200,
       {"moved by " + QLocale().toString(-1990.0, 'f', 0) + " m across",
        "1 line(s) of the layer close no outline"}},
      {"layers 4.19 km apart",
       {"A", "B"},
       Join({room("A", 0, 0), room("B", 4190, 0)}),
       {"A", "B"},
       2,
       {apart}},
      {"layers 4.19 km apart, the far one first",
       {"A", "B"},
       Join({room("A", 0, 0), room("B", 4190, 0)}),
       {"B", "A"},
       2,
       {apart}},
      {"a chain of layers 1.5 km apart",
       {"K1", "K2", "K3", "K4", "K5"},
       Join({room("K1", 0, 0), room("K2", 1500, 0), room("K3", 3000, 0), room("K4", 4500, 0),
             room("K5", 6000, 0)}),
       {"K1", "K2", "K3", "K4", "K5"},
       5,
       {apart, alike}},
      {"1,100 layers 10 m apart",
       manyNames,
       many,
       {"R0000", "R0419", "R0838", "R1099"},
       4,
       {apart}},
      {"layers at 0, 2.15 and 4.2 km",
       {"A", "B", "C"},
       Join({room("A", 0, 0), room("B", 2150, 0), room("C", 4200, 0)}),
       {"A", "B", "C"},
       3,
       {apart, alike}},
      {"a layer moved with another 3 km away",
       {"A", "B"},
       Join({room("A", 100, 50), room("B", 3100, 50)}),
       {"A", "B"},
       2,
       {"lying within " + QLocale().toString(3000.0, 'f', 0) + " m of it"}},
  };
  // The entities of a drawing one by one.
  const auto entities = [](const Pairs& pairs) {
    std::vector<Pairs> out;
    for (const auto& pair : pairs) {
      if (pair.first == 0) out.emplace_back();
      out.back().push_back(pair);
    }
    return out;
  };
  struct Import {
    std::vector<std::vector<std::pair<float, float>>> rooms;  // sorted
    std::vector<QString> said;
    bool operator==(const Import&) const = default;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Import> imports;
    const std::vector<Pairs> written = entities(c.entities);
    for (int order = 0; order < 5; ++order) {
      SCOPED_TRACE(testing::Message() << "order " << order);
      std::vector<Pairs> shuffled = written;
      if (order == 1) std::reverse(shuffled.begin(), shuffled.end());
      if (order > 1) std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(order));
      Pairs all;
      for (const Pairs& entity : shuffled) all.insert(all.end(), entity.begin(), entity.end());
      prompt.file = files.write(Text(Drawing(c.layers, all)));
      prompt.ratio = 1000;
      CQuantoraDoc fresh;
      fresh.GetSettings().SetAutoDimension(0);  // walls measured by hand are not wanted here
      CEditController freshController(fresh, adapter);
      Import import;
      for (const std::string& layer : c.imported) {
        prompt.layer = QString::fromStdString(layer);
        ui.messages.clear();
        ASSERT_TRUE(CDxfRoomImport::Run(freshController, prompt, 1)) << layer;
        for (const auto& message : ui.messages) import.said.push_back(message.text);
      }
      const auto& systems = fresh.GetActiveSpace()->GetGridSystems();
      EXPECT_EQ(systems.GetCount(), c.rooms);
      struct Box {
        float minX, minY, maxX, maxY;
      };
      std::vector<Box> boxes;
      for (const auto& system : systems) {
        import.rooms.push_back(Sorted(system->GetRoofShape()));
        Box box{1e30f, 1e30f, -1e30f, -1e30f};
        for (const auto& [x, y] : import.rooms.back())
          box = {std::min(box.minX, x), std::min(box.minY, y), std::max(box.maxX, x),
                 std::max(box.maxY, y)};
        boxes.push_back(box);
      }
      std::sort(import.rooms.begin(), import.rooms.end());
      // No room lies on another.
      for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
          const auto& a = boxes[i];
          const auto& b = boxes[j];
          EXPECT_FALSE(a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY)
              << "rooms " << i << " and " << j << " at " << a.minX << ", " << a.minY;
        }
      if (order == 0) {
        const QString told = QStringList(import.said.begin(), import.said.end()).join('\n');
        for (const QString& part : c.said) EXPECT_TRUE(told.contains(part)) << told.toStdString();
      }
      imports.push_back(std::move(import));
    }
    for (size_t order = 1; order < imports.size(); ++order) {
      EXPECT_EQ(imports[order].rooms, imports[0].rooms) << "order " << order;
      EXPECT_EQ(imports[order].said, imports[0].said) << "order " << order;
    }
  }
}

// A layer put apart from the other layers of its drawing goes clear of the
// rooms already in the plan too, and the layers that lie with it follow it
// there: an outline inside one of its rooms becomes that room's column. The
// rooms' layer is told that the columns' layer lies inside it, and the
// columns' layer where its columns lie.
TEST_F(DxfRoomImportTest, ALayerPutApartGoesClearOfTheRoomsOfThePlan) {
  // Where the layer would go with only the drawing's other layer to keep
  // clear of: 20 m below it.
  viewscene::AddRoom(doc, -5000, -25000, 10000, 10000);
  prompt.file = files.write(Text(Drawing(
      {"A", "B", "COLUMNS"}, Join({Rectangle("A", 0, 0, 6, 4), Rectangle("B", 4190, 0, 4196, 4),
                                   Rectangle("COLUMNS", 4192, 1, 4193, 2)}))));
  for (const char* layer : {"B", "COLUMNS", "A"}) {
    SCOPED_TRACE(layer);
    prompt.layer = layer;
    ui.messages.clear();
    ASSERT_TRUE(CDxfRoomImport::Run(controller, prompt, 1));
    if (std::string(layer) == "A") continue;
    ASSERT_FALSE(ui.messages.empty());
    const QString told = ui.messages.back().text;
    EXPECT_TRUE(told.contains("clear of the rooms already in the plan")) << told.toStdString();
    if (std::string(layer) == "B") {
      EXPECT_TRUE(told.contains("Its rooms lie from")) << told.toStdString();
      EXPECT_TRUE(told.contains("1 other layer(s) of this drawing, lying inside it"))
          << told.toStdString();
    } else {
      EXPECT_TRUE(told.contains("Its columns lie from")) << told.toStdString();
      EXPECT_TRUE(told.contains("1 other layer(s) of this drawing, lying within"))
          << told.toStdString();
    }
  }
  ASSERT_EQ(Systems().GetCount(), 3u);
  std::vector<std::vector<std::pair<float, float>>> rooms;
  for (const auto& system : Systems()) rooms.push_back(Sorted(system->GetRoofShape()));
  for (size_t i = 0; i < rooms.size(); ++i)
    for (size_t j = i + 1; j < rooms.size(); ++j) {
      const auto& a = rooms[i];
      const auto& b = rooms[j];
      EXPECT_FALSE(a.front().first < b.back().first && b.front().first < a.back().first &&
                   a.front().second < b.back().second && b.front().second < a.back().second)
          << i << " lies on " << j;
    }
  // A lies where the drawing has it; B has the column, 2 m in and 1 m up.
  EXPECT_EQ(rooms[2],
            (std::vector<std::pair<float, float>>{{0, 0}, {0, 4000}, {6000, 0}, {6000, 4000}}));
  const CGridSystem* b = nullptr;
  int index = 0;
  for (const auto& system : Systems())
    if (index++ == 1) b = system.get();
  ASSERT_EQ(b->GetColumns().GetList().GetCount(), 1u);
  const auto column = Sorted(*b->GetColumns().GetList().GetHead());
  EXPECT_EQ(column.front().first - rooms[1].front().first, 2000);
  EXPECT_EQ(column.front().second - rooms[1].front().second, 1000);
}

// Within the reach a corner is the floor of its millimetres as a float; a
// drawing moved by whole metres keeps the same millimetres.
// The rooms, their columns and the dimension lines of a project, corner by
// corner, in list order.
static std::vector<std::vector<std::pair<float, float>>> OutlinesOf(CQuantoraDoc& doc) {
  std::vector<std::vector<std::pair<float, float>>> out;
  const auto add = [&out](const CPolyShape& shape) {
    out.emplace_back();
    for (const auto& c : shape.GetPointList()) out.back().emplace_back(c->x, c->y);
  };
  for (const auto& system : doc.GetActiveSpace()->GetGridSystems()) {
    add(system->GetRoofShape());
    for (const auto& column : system->GetColumns().GetList()) add(*column);
    out.emplace_back();  // the end of a room
  }
  for (const auto& line : doc.GetActiveSpace()->GetDimLines()) {
    out.emplace_back();
    for (const auto& p : line->GetPointList()) out.back().emplace_back(p->x, p->y);
  }
  return out;
}

TEST_F(DxfRoomImportTest, OutlinesInsideOthersAreColumnsAsThePlainRuleMakesThem) {
  // Rooms with columns drawn in them, a room in a room with an outline in
  // it (left out), a room in the notch of an L (inside the L's box, not in
  // the L), a column for a room of the plan, rooms touching at a wall and a
  // corner, rooms over one another.
  const std::vector<std::vector<Vertex>> drawn = {
      {{0, 0}, {10, 0}, {10, 8}, {0, 8}},
      {{2, 2}, {3, 2}, {3, 3}, {2, 3}},
      {{20, 0}, {30, 0}, {30, 10}, {20, 10}},
      {{22, 2}, {28, 2}, {28, 8}, {22, 8}},
      {{24, 4}, {25, 4}, {25, 5}, {24, 5}},
      {{40, 0}, {50, 0}, {50, 4}, {44, 4}, {44, 10}, {40, 10}},
      {{46, 6}, {48, 6}, {48, 8}, {46, 8}},
      {{62, 2}, {63, 2}, {63, 3}, {62, 3}},
      {{10, 0}, {14, 0}, {14, 8}, {10, 8}},
      {{14, 8}, {16, 8}, {16, 9}, {14, 9}},
      // A room over the room of the plan, and an outline inside both: the
      // room first in the list takes it.
      {{65, 4}, {75, 4}, {75, 12}, {65, 12}},
      {{66, 5}, {67, 5}, {67, 6}, {66, 6}},
      // A room taken as a column by a room after it, and an outline inside
      // both, which lies in that column and is left out.
      {{102, 2}, {110, 2}, {110, 10}, {102, 10}},
      {{100, 0}, {140, 0}, {140, 20}, {100, 20}},
      {{104, 4}, {105, 4}, {105, 5}, {104, 5}},
  };
  Pairs entities;
  for (const auto& outline : drawn) {
    const Pairs polyline = LwPolyline("ROOMS", outline);
    entities.insert(entities.end(), polyline.begin(), polyline.end());
  }
  prompt.file = Write(entities);
  viewscene::AddRoom(doc, 60000, 0, 10000, 8000);
  ASSERT_TRUE(CDxfRoomImport::Run(controller, prompt, 0));

  // The plain rule: every outline against every room and outline of the
  // list. Held by none: a room; lying within an outline that is held (the
  // later of two lying within each other), or within a column of a room of
  // the plan: left out; else a column of the first room of the list that
  // holds it and has no column in its way.
  CQuantoraDoc plain;
  viewscene::AddRoom(plain, 60000, 0, 10000, 8000);
  CDxfImport reader;
  reader.units = 0;
  ASSERT_EQ(reader.import(prompt), 1);
  std::vector<CGridSystem*> added;
  for (const CPolyShape& outline :
       CDxfRoomImport::Outlines(*reader.getSelectedLayer(), reader.getScale())) {
    auto system = std::make_unique<CGridSystem>();
    CRoofShape& room = system->GetRoofShape();
    for (const auto& corner : outline.GetPointList())
      room.GetPointList().AddTail(std::make_unique<CDPoint>(*corner));
    room.Normalize();
    room.SetKind(1);
    added.push_back(plain.GetActiveSpace()->GetGridSystems().AddTail(std::move(system)));
  }
  auto& systems = plain.GetActiveSpace()->GetGridSystems();
  std::vector<std::vector<CGridSystem*>> holders(added.size());
  for (size_t k = 0; k < added.size(); ++k) {
    const CRoofShape& inner = added[k]->GetRoofShape();
    for (const auto& b : systems) {
      const CRoofShape& outer = b->GetRoofShape();
      if (b.get() != added[k] && inner.HasCornerInside(outer) && outer.NoEdgeCrossings(&inner))
        holders[k].push_back(b.get());
    }
  }
  std::vector<char> inColumn(added.size(), 0);
  for (size_t k = 0; k < added.size(); ++k) {
    const CRoofShape& inner = added[k]->GetRoofShape();
    for (const auto& b : systems)
      if (std::find(added.begin(), added.end(), b.get()) == added.end())
        for (const auto& column : b->GetColumns().GetList())
          if (CColumns::LiesWithin(inner, *column)) inColumn[k] = 1;
    for (size_t j = 0; j < added.size(); ++j) {
      const CRoofShape& outer = added[j]->GetRoofShape();
      if (j != k && !holders[j].empty() && CColumns::LiesWithin(inner, outer) &&
          (j < k || !CColumns::LiesWithin(outer, inner)))
        inColumn[k] = 1;
    }
  }
  std::vector<CGridSystem*> gone;
  for (size_t k = 0; k < added.size(); ++k) {
    const CRoofShape& inner = added[k]->GetRoofShape();
    if (!inColumn[k]) {
      for (CGridSystem* b : holders[k]) {
        if (std::find(gone.begin(), gone.end(), b) != gone.end() ||
            b->GetColumns().OverlapsOther(&inner))
          continue;
        bool columnInside = false;
        for (const auto& column : b->GetColumns().GetList())
          if (column->HasCornerInside(inner)) columnInside = true;
        if (columnInside) continue;
        CColumn* column = b->GetColumns().AddColumn(1);
        for (const auto& corner : inner.GetPointList())
          column->GetPointList().AddTail(std::make_unique<CDPoint>(*corner));
        column->SetWindingFlag(0);
        column->Normalize();
        b->GetColumns().SetSelected(nullptr);
        inColumn[k] = 1;
        break;
      }
    }
    if (inColumn[k]) gone.push_back(added[k]);
  }
  for (CGridSystem* a : gone) {
    plain.DeleteGridSystem(a);
    std::replace(added.begin(), added.end(), a, static_cast<CGridSystem*>(nullptr));
  }
  CDimLineListAdapter lines(plain.GetActiveSpace()->GetDimLines());
  for (const auto& system : systems)
    if (std::find(added.begin(), added.end(), system.get()) != added.end())
      system->GetRoofShape().CreateWallDimensions(lines);

  EXPECT_EQ(OutlinesOf(doc), OutlinesOf(plain));
  // Not all rooms became columns, nor none.
  EXPECT_GT(Systems().GetCount(), 3u);
  EXPECT_LT(Systems().GetCount(), drawn.size());
}

TEST_F(DxfRoomImportTest, CornersAreWholeMillimetresOfTheirFloats) {
  const struct {
    const char* name;
    double x0, y0;  // mm
    double w, h;    // mm
    float width, height;
  } cases[] = {
      {"3999.99998 mm", 0, 0, 3999.99998, 2000, 4000, 2000},
      {"1234.99999 mm", 0, 0, 1234.99999, 1000, 1235, 1000},
      {"3999.99998 mm moved by 3 km", 3e6, 0, 3999.99998, 1234.99999, 4000, 1235},
      {"a hair over a whole millimetre", 0, 0, 2000.00001, 1500.5, 2000, 1500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CQuantoraDoc fresh;
    CEditController freshController(fresh, adapter);
    prompt.file = Write(LwPolyline(
        "ROOMS", {{c.x0, c.y0}, {c.x0 + c.w, c.y0}, {c.x0 + c.w, c.y0 + c.h}, {c.x0, c.y0 + c.h}}));
    prompt.ratio = 1;
    ASSERT_TRUE(CDxfRoomImport::Run(freshController, prompt, 0));
    ASSERT_EQ(fresh.GetActiveSpace()->GetGridSystems().GetCount(), 1u);
    const auto corners = Sorted(fresh.GetActiveSpace()->GetGridSystems().GetHead()->GetRoofShape());
    EXPECT_EQ(corners.back().first - corners.front().first, c.width);
    EXPECT_EQ(corners.back().second - corners.front().second, c.height);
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
  // Where the drawing has them: its rooms lie within the reach.
  EXPECT_EQ(minX, std::floor(9383.646297471289));
  EXPECT_EQ(minY, std::floor(4665.576293949914));
}

}  // namespace
