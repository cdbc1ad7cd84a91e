// The import as the program drives it: file, layer and scale chosen by the user.
#include "dxfimport/dxfimport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "dxfdrawingtext.h"
#include "dxfimport/dxfimportprompt.h"

using namespace dxftest;

namespace {

// Answers the import's questions from a script and records what it was told.
class ScriptedPrompt : public CDxfImportPrompt {
 public:
  QString file;
  bool confirm = true;
  QString layer;  // chosen by name; empty chooses none
  double scale = 1;
  QStringList offered;
  QStringList errors;

  QString chooseFile() override { return file; }
  bool chooseLayer(const CDxfImport& import, int* layerIndex, double* chosenScale) override {
    *layerIndex = -1;
    for (size_t i = 0; i < import.getLayers().size(); ++i) {
      offered << import.getLayers()[i].name;
      if (import.getLayers()[i].name == layer) *layerIndex = int(i);
    }
    *chosenScale = scale;
    return confirm;
  }
  void showError(const QString& message) override { errors << message; }
};

}  // namespace

TEST(DxfImport, ChosenLayerAndScaleComeOut) {
  Files files;
  ScriptedPrompt prompt;
  prompt.file = files.write(
      Drawing({"Walls", "Columns"}, Join({Rectangle("Walls", 0, 0, 100, 50),
                                          LwPolyline("Columns", {{10, 10}, {12, 10}, {12, 12}})})));
  prompt.layer = "Walls";
  prompt.scale = CDxfImport::ScaleForRatio(2, 1);
  CDxfImport import;
  import.units = 2;
  EXPECT_EQ(import.import(prompt), 1);
  EXPECT_EQ(prompt.offered, (QStringList{"Walls", "Columns"}));
  ASSERT_NE(import.getSelectedLayer(), nullptr);
  EXPECT_EQ(import.getSelectedLayer()->name, "Walls");
  ASSERT_EQ(import.getSelectedLayer()->polygons.size(), 1u);
  EXPECT_EQ(import.getSelectedLayer()->polygons[0].GetSize(), 8);
  EXPECT_EQ(import.getScale(), 25.4);
  EXPECT_TRUE(prompt.errors.isEmpty());
}

TEST(DxfImport, CancelRefusalAndDrawingWithoutLayers) {
  Files files;
  const QString good = files.write(Drawing({"Walls"}, Rectangle("Walls", 0, 0, 100, 50)));
  const QString notDxf = files.write(QByteArray("plain text\n"), "notes.dxf");
  const QString noLayers = files.write(Drawing({}, {}), "empty-plan.dxf");
  const struct {
    const char* name;
    QString file;
    bool confirm;
    int result;
    bool error;
  } cases[] = {
      {"file dialog cancelled", QString(), true, 2, false},
      {"layer dialog cancelled", good, false, 2, false},
      {"not a drawing", notDxf, true, 2, true},
      {"no layers to choose", noLayers, true, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPrompt prompt;
    prompt.file = c.file;
    prompt.confirm = c.confirm;
    prompt.layer = "Walls";
    CDxfImport import;
    EXPECT_EQ(import.import(prompt), c.result);
    EXPECT_EQ(prompt.errors.size(), c.error ? 1 : 0);
    EXPECT_EQ(import.getSelectedLayer(), nullptr);
  }
}

TEST(DxfImport, ScaleIsMillimetresPerDrawingUnit) {
  // Units: 0 millimetres, 1 metres, 2 inches, 3 feet.
  EXPECT_EQ(CDxfImport::DefaultRatio(2), 10u);
  for (int units : {0, 1, 3}) EXPECT_EQ(CDxfImport::DefaultRatio(units), 1000u);
  EXPECT_EQ(CDxfImport::ScaleForRatio(2, 10), 254);
  EXPECT_EQ(CDxfImport::ScaleForRatio(2, 1), 25.4);
  EXPECT_EQ(CDxfImport::ScaleForRatio(0, 1), 1);
  EXPECT_EQ(CDxfImport::ScaleForRatio(3, 1000), 1000);
}

// Where a layer lies is taken from its outlines, and those of the layers
// near it, whichever layer is read; a line that closes no outline gives a
// layer no place. A polyline seen from below is mirrored as its outline is,
// one outside the plan's plane does not count, and an arc counts as far as
// its outline bows out.
TEST(DxfImport, LayersLyingTogetherHaveOnePlace) {
  Files files;
  const Pairs down{{210, "0"}, {220, "0"}, {230, "-1"}};
  const Pairs tilted{{210, "1"}, {220, "0"}, {230, "0"}};
  const QString path = files.write(
      Drawing({"ROOMS", "OFFICES", "NOTES"},
              Join({Rectangle("ROOMS", 3000, 400, 3010, 408),
                    LwPolyline("OFFICES", {{-3040, 420}, {-3030, 420}, {-3030, 430}}, down),
                    LwPolyline("OFFICES", {{9000, 9000}, {9001, 9000}, {9001, 9001}}, tilted),
                    Line("NOTES", -20000, 5, -19999, 6)})));
  CDxfImport import;
  ASSERT_TRUE(import.readLayers(path));
  // In millimetres at 1000 mm a unit; the stray line lies 23 km away.
  for (bool read : {false, true}) {
    SCOPED_TRACE(read ? "after reading each layer" : "as listed");
    for (int layer : {0, 1}) {
      if (read) {
        ASSERT_TRUE(import.readLayer(path, layer, 1000));
      }
      const CDxfDrawingPlace::Place place = import.layerPlace(layer, 1000, 2097152);
      ASSERT_FALSE(place.group.empty);
      EXPECT_EQ(place.group.minX, 3000000);
      EXPECT_EQ(place.group.minY, 400000);
      EXPECT_EQ(place.group.maxX, 3040000);
      EXPECT_EQ(place.group.maxY, 430000);
    }
    const CDxfDrawingPlace::Place notes = import.layerPlace(2, 1000, 2097152);
    EXPECT_TRUE(notes.own.empty);
    EXPECT_TRUE(notes.group.empty);
  }
  // With a reach that takes in the stray line, nothing is moved: each layer
  // lies where all its lines and polylines lie.
  EXPECT_EQ(import.layerPlace(0, 1000, 30e6).group.minX, -20000000);

  // A half circle of radius 5 from (3000, 300) down to (3000, 290) bows
  // out to x = 2995: its outline's pieces reach it within a millimetre.
  ASSERT_TRUE(import.readLayers(files.write(
      Drawing({"ARCS"}, LwPolyline("ARCS", {{3000, 300, {{42, "1"}}}, {3000, 290}})), "arcs.dxf")));
  const CDxfDrawingPlace::Extent arc = import.layerPlace(0, 1000, 2097152).own;
  EXPECT_NEAR(arc.minX, 2995000, 1);
}

// A layer of many outlines, which spans more than the reach, keeps most of
// them, a stray one far away left aside; a layer that fits the reach keeps
// all of itself.
TEST(DxfImport, ALargeLayersPlaceIsThatOfMostOfIt) {
  std::vector<CDxfDrawingPlace::Extent> outlines{{-1e9, 0, -1e9 + 1, 1, false}};
  for (size_t i = 0; i < 5000; ++i) {
    const double x = double(i % 1000);
    outlines.push_back({x, 0, x + 1, 1, false});
  }
  const CDxfDrawingPlace::Extent extent = CDxfDrawingPlace::Kept(outlines, 10000);
  EXPECT_EQ(extent.minX, 0);
  EXPECT_EQ(extent.maxX, 1000);
  EXPECT_EQ(CDxfDrawingPlace::Kept(outlines, 2e9).minX, -1e9);
}

// Layers are grouped by where they lie alone: layers that fit the span
// together share a group whatever else the drawing holds, closest first.
TEST(DxfImport, LayersAreGroupedClosestFirst) {
  const struct {
    const char* name;
    std::vector<double> layers;  // where each layer lies across, one box each
    std::vector<int> groups;     // which layers share a place
  } cases[] = {
      {"all within the span", {0, 1000, 2500}, {0, 0, 0}},
      {"a title block, then two layers close together", {0, 3000, 5000}, {0, 1, 1}},
      {"two far apart", {0, 500000}, {0, 1}},
      {"a chain of three", {0, 2100, 4200}, {0, 0, 1}},
      {"two pairs", {0, 100, 500000, 500100}, {0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CDxfDrawingPlace::Extent> own;
    for (double x : c.layers) own.push_back({x, 0, x + 10, 10, false});
    const std::vector<size_t> groups = CDxfDrawingPlace::Groups(own, 4000);
    for (size_t i = 0; i < c.layers.size(); ++i)
      for (size_t j = 0; j < c.layers.size(); ++j)
        EXPECT_EQ(groups[i] == groups[j], c.groups[i] == c.groups[j]) << i << ", " << j;
  }
}

// Beyond the layers grouped pair by pair, each still joins a group it fits
// in: the many layers at the origin one, the two far out another.
TEST(DxfImport, ManyLayersAreGroupedToo) {
  const size_t many = CDxfDrawingPlace::kPaired + 10;
  std::vector<CDxfDrawingPlace::Extent> own;
  for (size_t i = 0; i < many; ++i) {
    const double x = i + 2 < many ? double(i % 50) : 500000.0 + double(i % 2) * 100;
    own.push_back({x, 0, x + 10, 10, false});
  }
  const std::vector<size_t> groups = CDxfDrawingPlace::Groups(own, 4000);
  for (size_t i = 0; i < many; ++i)
    EXPECT_EQ(groups[i], i + 2 < many ? groups[0] : groups[many - 1]) << i;
  EXPECT_NE(groups[0], groups[many - 1]);
}

// What is kept of a layer wider than a plan is where the most of its
// outlines lie together, whatever their order: a room among its neighbours
// is never left aside, and a room alone far away is.
TEST(DxfImport, ALayerWiderThanAPlanKeepsWhereMostOfItsOutlinesLie) {
  using Extent = CDxfDrawingPlace::Extent;
  const auto room = [](double x, double y, double w = 6, double h = 4) {
    return Extent{x, y, x + w, y + h, false};
  };
  std::vector<Extent> wide;  // 301 rooms every 7 m from 0 to 2,100 m
  for (int i = 0; i <= 300; ++i) wide.push_back(room(7.0 * i, 0));
  const auto join = [](std::vector<Extent> a, const std::vector<Extent>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  std::vector<Extent> left, right, sameRight, low, high, run;
  for (int i = 0; i < 10; ++i) {
    left.push_back(room(10.0 * i, 0));
    low.push_back(room(0, 10.0 * i));
    sameRight.push_back(room(5000 + 10.0 * i, 0));
  }
  for (int i = 0; i < 12; ++i) {
    right.push_back(room(5000 + 10.0 * i, 0));
    high.push_back(room(0, 5000 + 10.0 * i));
  }
  for (int i = 0; i < 900; ++i) run.push_back(room(7.0 * i, 0));  // 6.3 km of rooms
  const struct {
    const char* name;
    std::vector<Extent> boxes;
    Extent kept;
  } cases[] = {
      {"301 rooms and one 6 km out", join(wide, {room(6000, 0)}), {0, 0, 2106, 4, false}},
      {"all of them within the span", join(wide, {room(4000, 0)}), {0, 0, 4006, 4, false}},
      {"10 rooms, and 12 rooms 5 km away", join(left, right), {5000, 0, 5116, 4, false}},
      {"10 rooms, and 12 rooms 5 km above", join(low, high), {0, 5000, 6, 5114, false}},
      {"as many rooms either side: the left", join(left, sameRight), {0, 0, 96, 4, false}},
      {"an outline larger than the span is never kept",
       {room(0, 0, 5000, 4), room(6000, 0), room(6010, 0)},
       {6000, 0, 6016, 4, false}},
      {"6.3 km of rooms every 7 m: those of the first 4.19 km",
       run,
       {0, 0, 7.0 * 598 + 6, 4, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Extent> boxes = c.boxes;
    for (int order = 0; order < 4; ++order) {
      SCOPED_TRACE(order);
      if (order == 1) std::reverse(boxes.begin(), boxes.end());
      if (order > 1) std::shuffle(boxes.begin(), boxes.end(), std::mt19937(order));
      const Extent kept = CDxfDrawingPlace::Kept(boxes, 4192);
      ASSERT_FALSE(kept.empty);
      EXPECT_EQ(kept.minX, c.kept.minX);
      EXPECT_EQ(kept.minY, c.kept.minY);
      EXPECT_EQ(kept.maxX, c.kept.maxX);
      EXPECT_EQ(kept.maxY, c.kept.maxY);
    }
  }
}
