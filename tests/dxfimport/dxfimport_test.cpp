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

// Where a drawing lies is taken from the lines and polylines of every layer,
// whichever layer is read, with a stray entity far from the rest left aside;
// a polyline seen from below is mirrored as its outline is, and one outside
// the plan's plane does not count.
TEST(DxfImport, TheDrawingsPlaceIsTheSameForEveryLayer) {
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
  const CDxfDrawingPlace::Extent listed = import.drawingExtent(1000, 2097152);
  ASSERT_FALSE(listed.empty);
  EXPECT_EQ(listed.minX, 3000000);
  EXPECT_EQ(listed.minY, 400000);
  EXPECT_EQ(listed.maxX, 3040000);
  EXPECT_EQ(listed.maxY, 430000);
  for (int layer : {0, 1, 2}) {
    ASSERT_TRUE(import.readLayer(path, layer, 1000));
    const CDxfDrawingPlace::Extent read = import.drawingExtent(1000, 2097152);
    EXPECT_EQ(read.minX, listed.minX);
    EXPECT_EQ(read.maxY, listed.maxY);
  }
  // With a reach that takes in the stray line, it counts.
  EXPECT_EQ(import.drawingExtent(1000, 30e6).minX, -20000000);
}

// A drawing of more entities than are kept has the place of most of them,
// a stray one far away left aside.
TEST(DxfImport, ALargeDrawingsPlaceIsThatOfMostOfIt) {
  CDxfDrawingPlace place;
  place.add(-1e9, 0, -1e9 + 1, 1);
  for (size_t i = 0; i < 5 * CDxfDrawingPlace::kKept; ++i) {
    const double x = double(i % 1000);
    place.add(x, 0, x + 1, 1);
  }
  const CDxfDrawingPlace::Extent extent = place.extent(5000);
  EXPECT_GE(extent.minX, 0);
  EXPECT_LE(extent.minX, 10);
  EXPECT_LE(extent.maxX, 1000);
  EXPECT_GE(extent.maxX, 990);
}
