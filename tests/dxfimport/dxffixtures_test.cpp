// Drawings written by other CAD programs, read in place from the shared fixtures.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <map>

#include "dxfimport/dxfimport.h"
#include "testsupport.h"

namespace {

struct Counts {
  int lines;
  int polylines;
  size_t outlines;  // closed outlines of the layer
};

struct Drawing {
  const char* file;
  std::map<QString, Counts> layers;  // model-space LINE and LWPOLYLINE by layer
};

// The polylines give their closed outlines (those of two vertices none); the
// lines give the outlines they close: in the flange a parallelogram and a
// rectangle on "0" and an arrow head on "thin", in the door drawing 19 parts
// of which many share edges drawn twice.
const Drawing kDrawings[] = {
    {"qcad_entities.dxf", {{"boxes", {29, 29, 29}}}},
    {"qcad_flange.dxf",
     {{"0", {58, 0, 2}},
      {"aux_iso", {4, 0, 0}},
      {"center", {30, 0, 0}},
      {"hatch", {45, 0, 0}},
      {"hidden", {1, 0, 0}},
      {"thin", {14, 0, 1}},
      {"thin2", {1, 0, 0}}}},
    {"qcad_visibility.dxf",
     {{"red", {0, 45, 45}}, {"z_annotations", {28, 0, 0}}, {"z_annotations_thick", {10, 0, 0}}}},
    {"librecad_Complete-Lib-V.dxf", {{"BORDER", {0, 9, 1}}}},
    {"ezdxf_wipeout_door.dxf", {{"0", {136, 0, 19}}, {"A.Wall_Internal", {0, 2, 2}}}},
    {"ezdxf_recover02.dxf", {{"Lines", {35, 0, 2}}, {"Vport", {0, 1, 1}}}},
    {"ezdxf_ASCII_R12.dxf", {{QString::fromUtf8("ΛΑΓΕΡÄÜÖ"), {2, 0, 0}}}},
};

QString Path(const char* file) { return testsupport::SharedFixture(QString("dxf/") + file); }

// The drawings live beside the project, not in it: a clone on its own skips
// these tests.
class DxfFixtures : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString folder = testsupport::SharedFixture("dxf");
    if (!QFileInfo(folder).isDir())
      GTEST_SKIP() << "the shared drawings are not there: " << folder.toStdString();
  }
};

}  // namespace

TEST_F(DxfFixtures, ModelSpaceLayersOfRealDrawings) {
  for (const Drawing& drawing : kDrawings) {
    SCOPED_TRACE(drawing.file);
    CDxfImport import;
    QString error;
    ASSERT_TRUE(import.readLayers(Path(drawing.file), &error)) << error.toStdString();
    std::map<QString, Counts> found;
    for (const auto& layer : import.getLayers())
      if (layer.lineCount || layer.polylineCount)
        found[layer.name] = {layer.lineCount, layer.polylineCount, 0};
    ASSERT_EQ(found.size(), drawing.layers.size());
    for (const auto& [name, counts] : drawing.layers) {
      SCOPED_TRACE(name.toStdString());
      ASSERT_TRUE(found.count(name));
      EXPECT_EQ(found[name].lines, counts.lines);
      EXPECT_EQ(found[name].polylines, counts.polylines);
    }
    // Every layer reads; only those with lines or polylines give outlines.
    for (size_t i = 0; i < import.getLayers().size(); ++i) {
      const auto& layer = import.getLayers()[i];
      SCOPED_TRACE(layer.name.toStdString());
      ASSERT_TRUE(import.readLayer(Path(drawing.file), int(i), 1.0, &error)) << error.toStdString();
      const auto expected = drawing.layers.find(layer.name);
      EXPECT_EQ(layer.polygons.size(),
                expected == drawing.layers.end() ? 0 : expected->second.outlines);
      for (const DxfPolygon& polygon : layer.polygons) EXPECT_GE(polygon.vertexCount(), 3);
    }
  }
}

TEST_F(DxfFixtures, BinaryDrawingIsRefused) {
  CDxfImport import;
  QString error;
  EXPECT_FALSE(import.readLayers(Path("ezdxf_bin_dxf_r14.dxf"), &error));
  EXPECT_TRUE(error.contains("binary DXF")) << error.toStdString();
  EXPECT_TRUE(import.getLayers().empty());
}
