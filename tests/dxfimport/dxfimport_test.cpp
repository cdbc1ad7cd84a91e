// The import as the program drives it: file, layer and scale chosen by the user.
#include "dxfimport/dxfimport.h"

#include <gtest/gtest.h>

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

// Where a layer lies is taken from its lines and polylines, and those of
// the layers near it, whichever layer is read; a layer far from the others
// has a place of its own. A polyline seen from below is mirrored as its
// outline is, one outside the plan's plane does not count, and an arc
// counts as far as it bows out.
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
    EXPECT_EQ(notes.group.minX, -20000000);
    EXPECT_EQ(notes.group.maxX, -19999000);
    EXPECT_EQ(notes.own.minX, notes.group.minX);
  }
  // With a reach that takes in the stray line, it lies with the others.
  EXPECT_EQ(import.layerPlace(0, 1000, 30e6).group.minX, -20000000);

  // A half circle of radius 5 from (3000, 300) down to (3000, 290) bows
  // out to x = 2995.
  ASSERT_TRUE(import.readLayers(files.write(
      Drawing({"ARCS"}, LwPolyline("ARCS", {{3000, 300, {{42, "1"}}}, {3000, 290}})), "arcs.dxf")));
  const CDxfDrawingPlace::Extent arc = import.layerPlace(0, 1000, 2097152).own;
  EXPECT_LE(arc.minX, 2995000);
  EXPECT_GE(arc.minX, 2990000);
}

// A layer of more entities than are kept, which spans more than the reach,
// has the place of most of it, a stray one far away left aside; a layer
// that fits the reach has all of itself.
TEST(DxfImport, ALargeLayersPlaceIsThatOfMostOfIt) {
  CDxfDrawingPlace place;
  place.add(0, -1e9, 0, -1e9 + 1, 1);
  place.add(1, -1e9, 0, -1e9 + 1, 1);
  for (size_t i = 0; i < 5000; ++i) {  // many more than are kept
    const double x = double(i % 1000);
    place.add(0, x, 0, x + 1, 1);
    place.add(1, x, 0, x + 1, 1);
  }
  const CDxfDrawingPlace::Extent extent = place.place(0, 5000, 10000).own;
  EXPECT_GE(extent.minX, 0);
  EXPECT_LE(extent.minX, 10);
  EXPECT_LE(extent.maxX, 1000);
  EXPECT_GE(extent.maxX, 990);
  EXPECT_EQ(place.place(1, 5000, 2e9).own.minX, -1e9);
}

// Layers are grouped by where they lie alone: layers that fit the span
// together share a group whatever else the drawing holds, closest first.
TEST(DxfImport, LayersAreGroupedClosestFirst) {
  const auto box = [](CDxfDrawingPlace& place, size_t layer, double x, double count = 1) {
    for (int i = 0; i < count; ++i) place.add(layer, x, 0, x + 10, 10);
  };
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
    CDxfDrawingPlace place;
    for (size_t i = 0; i < c.layers.size(); ++i)
      box(place, i, c.layers[i], i == 0 ? 20000 : 1);  // many entities on the first
    for (size_t i = 0; i < c.layers.size(); ++i)
      for (size_t j = 0; j < c.layers.size(); ++j) {
        const CDxfDrawingPlace::Extent a = place.place(i, 1000, 4000).group;
        const CDxfDrawingPlace::Extent b = place.place(j, 1000, 4000).group;
        EXPECT_EQ(a.minX == b.minX && a.maxX == b.maxX, c.groups[i] == c.groups[j])
            << i << ", " << j;
      }
  }
}

// Beyond the layers grouped pair by pair, each still joins a group it fits
// in: the many layers at the origin one, the two far out another.
TEST(DxfImport, ManyLayersAreGroupedToo) {
  CDxfDrawingPlace place;
  const size_t many = CDxfDrawingPlace::kPaired + 10;
  for (size_t i = 0; i < many; ++i) {
    const double x = i + 2 < many ? double(i % 50) : 500000.0 + double(i % 2) * 100;
    place.add(i, x, 0, x + 10, 10);
  }
  const CDxfDrawingPlace::Extent near = place.place(0, 1000, 4000).group;
  EXPECT_EQ(near.minX, 0);
  EXPECT_EQ(near.maxX, 59);
  const CDxfDrawingPlace::Extent far = place.place(many - 1, 1000, 4000).group;
  EXPECT_EQ(far.minX, 500000);
  EXPECT_EQ(far.maxX, 500110);
}
