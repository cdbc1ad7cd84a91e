// Reading drawings: line ends, group pairs, layers, model space, refusals.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <clocale>

#include "dxfdrawingtext.h"
#include "dxfimport/dxfimport.h"
#include "testsupport.h"

using namespace dxftest;

namespace {

struct Read {
  bool ok = false;
  QString error;
  std::vector<DxfPolygon> polygons;
};

// Lists the layers, then reads the outlines of `layer` at scale 1.
Read ReadLayer(CDxfImport& import, const QString& path, const QString& layer) {
  Read read;
  read.ok = import.readLayers(path, &read.error);
  if (!read.ok) return read;
  const auto& layers = import.getLayers();
  int index = -1;
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == layer) index = int(i);
  if (index < 0) {
    read.ok = false;
    read.error = "no layer " + layer;
    return read;
  }
  read.ok = import.readLayer(path, index, 1.0, &read.error);
  if (read.ok) read.polygons = import.getSelectedLayer()->polygons;
  return read;
}

Read ReadLayer(const QString& path, const QString& layer) {
  CDxfImport import;
  return ReadLayer(import, path, layer);
}

QStringList LayerNames(const CDxfImport& import) {
  QStringList names;
  for (const auto& layer : import.getLayers()) names << layer.name;
  return names;
}

}  // namespace

TEST(DxfReading, EveryLineEndAndLongLinesRead) {
  // A comment and a text longer than the reading block, around the geometry.
  const std::string longText(200000, 'x');
  const Pairs entities = Join({{{999, std::string(300, 'c')}},
                               Rectangle("Walls", 0, 0, 400, 300),
                               {{0, "TEXT"}, {8, "Walls"}, {1, longText}},
                               LwPolyline("Walls", {{500, 0}, {600, 0}, {600, 100}})});
  for (const char* eol : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(QByteArray(eol).toHex().toStdString());
    Files files;
    const Read read = ReadLayer(files.write(Text(Drawing({"Walls"}, entities), eol)), "Walls");
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    ASSERT_EQ(read.polygons.size(), 2u);
    EXPECT_EQ(read.polygons[0].vertexCount(), 3);
    EXPECT_EQ(read.polygons[1].vertexCount(), 4);
  }
}

TEST(DxfReading, LineBreaksAcrossReadingBlocks) {
  // Enough rectangles that CR LF pairs and values fall on block boundaries.
  Pairs entities;
  for (int i = 0; i < 600; ++i) {
    const Pairs r = Rectangle("A", i * 10, 0, i * 10 + 5, 5.0 + i % 7);
    entities.insert(entities.end(), r.begin(), r.end());
  }
  for (const char* eol : {"\r\n", "\r"}) {
    Files files;
    const Read read = ReadLayer(files.write(Text(Drawing({}, entities), eol)), "A");
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    ASSERT_EQ(read.polygons.size(), 600u);
    EXPECT_DOUBLE_EQ(read.polygons[599].y(2), 5.0 + 599 % 7);
  }
}

TEST(DxfReading, ValuesThatLookLikeKeywordsStayValues) {
  // A text reading "0" right before a LINE, texts reading "ENDSEC" and
  // "LINE", a layer called "0": all values, never structure.
  const Pairs entities = Join({{{0, "TEXT"}, {8, "A"}, {1, "ENDSEC"}, {7, "LINE"}, {1, "0"}},
                               Line("A", 0, 0, 10, 0),
                               Line("A", 10, 0, 10, 10),
                               {{0, "MTEXT"}, {8, "A"}, {3, "0"}, {1, "SECTION"}},
                               Line("A", 10, 10, 0, 0)});
  Files files;
  const Read read = ReadLayer(files.write(Drawing({"A"}, entities)), "A");
  ASSERT_TRUE(read.ok) << read.error.toStdString();
  ASSERT_EQ(read.polygons.size(), 1u);
  EXPECT_EQ(read.polygons[0].vertexCount(), 3);
}

TEST(DxfReading, UnknownGroupsAreSkippedWithTheirValues) {
  const Pairs extra{
      {420, "16711680"}, {440, "33554457"}, {390, "F"},  {347, "1A"},  {102, "{ACAD_REACTORS"},
      {330, "1F"},       {102, "}"},        {48, "1.0"}, {370, "-1"},  {284, "0"},
      {1001, "APP"},     {1010, "7"},       {1020, "8"}, {1040, "0.0"}};
  const Pairs entities =
      Join({Line("A", 0, 0, 10, 0, extra), Line("A", 10, 0, 10, 10, extra),
            Line("A", 10, 10, 0, 0, extra), LwPolyline("A", {{20, 0}, {30, 0}, {30, 10}}, extra)});
  Files files;
  const Read read = ReadLayer(files.write(Drawing({"A"}, entities)), "A");
  ASSERT_TRUE(read.ok) << read.error.toStdString();
  ASSERT_EQ(read.polygons.size(), 2u);
  EXPECT_DOUBLE_EQ(read.polygons[0].x(0), 20);  // polyline outlines come first
  EXPECT_DOUBLE_EQ(read.polygons[1].x(0), 0);
}

TEST(DxfReading, OnlyModelSpaceOfTheEntitiesSectionCounts) {
  const Pairs blocks = Join({{{0, "BLOCK"}, {8, "0"}, {2, "Door"}},
                             Rectangle("InBlock", 0, 0, 1, 1),
                             Rectangle("A", 0, 0, 1, 1),
                             {{0, "ENDBLK"}, {8, "0"}}});
  const Pairs entities = Join({Rectangle("A", 0, 0, 10, 10),
                               Line("A", 20, 20, 30, 20, {{67, "1"}}),
                               Line("Paper", 0, 0, 1, 1, {{67, "1"}}),
                               LwPolyline("A", {{0, 0}, {5, 0}, {5, 5}}, {{67, "1"}}),
                               Line("A", 40, 40, 50, 40, {{67, "0"}}),
                               {{0, "VIEWPORT"},
                                {8, "Viewports"},
                                {67, "1"},
                                {10, "5"},
                                {20, "5"},
                                {40, "10"},
                                {41, "10"}}});
  const Pairs drawing = Join({Section("TABLES", LayerTable({"A"})),
                              Section("BLOCKS", blocks),
                              Section("ENTITIES", entities),
                              {{0, "EOF"}}});
  Files files;
  const QString path = files.write(drawing);
  CDxfImport import;
  const Read read = ReadLayer(import, path, "A");
  ASSERT_TRUE(read.ok) << read.error.toStdString();
  // Layers only paper space uses (a viewport's) are listed too, with no
  // model-space entities and so nothing to import.
  EXPECT_EQ(LayerNames(import), (QStringList{"A", "Paper", "Viewports"}));
  EXPECT_EQ(import.getLayers()[0].lineCount, 5);
  EXPECT_EQ(import.getLayers()[0].polylineCount, 0);
  ASSERT_EQ(read.polygons.size(), 1u);
  EXPECT_DOUBLE_EQ(read.polygons[0].x(1), 10);
  for (const char* layer : {"Paper", "Viewports"}) {
    SCOPED_TRACE(layer);
    const Read paper = ReadLayer(import, path, layer);
    ASSERT_TRUE(paper.ok) << paper.error.toStdString();
    EXPECT_TRUE(paper.polygons.empty());
    EXPECT_EQ(import.getSelectedLayer()->lineCount, 0);
    EXPECT_EQ(import.getSelectedLayer()->linesLeftOut, 0);
  }
}

TEST(DxfReading, LayersComeFromTheTableAndFromTheEntities) {
  const Pairs entities = Join({Line("Extra", 0, 0, 1, 0),
                               Line("WALLS", 0, 0, 1, 0),
                               {{0, "CIRCLE"}, {8, "Circles"}, {10, "0"}, {20, "0"}, {40, "1"}},
                               Line("Extra", 0, 0, 1, 0),
                               {{0, "LINE"}, {10, "0"}}});
  Files files;
  CDxfImport import;
  // With a table: its layers in its order, then those only entities name; a
  // name differing in case only is the same layer, and an entity without a
  // layer group is on layer "0".
  ASSERT_TRUE(import.readLayers(files.write(Drawing({"Walls", "Empty"}, entities))));
  EXPECT_EQ(LayerNames(import), (QStringList{"Walls", "Empty", "Extra", "Circles", "0"}));
  EXPECT_EQ(import.getLayers()[0].lineCount, 1);
  EXPECT_EQ(import.getLayers()[2].lineCount, 2);
  EXPECT_EQ(import.getLayer("Walls"), &import.getLayers()[0]);
  EXPECT_EQ(import.getLayer("WALLS"), nullptr);
  // Without a TABLES section the entities still name their layers.
  ASSERT_TRUE(import.readLayers(files.write(Drawing({}, entities), "notables.dxf")));
  EXPECT_EQ(LayerNames(import), (QStringList{"Extra", "WALLS", "Circles", "0"}));
}

TEST(DxfReading, LayerNamesInTheDrawingsCodePage) {
  // Release 12 in Windows-1252 with \U+ escapes; 2007 and later in UTF-8.
  const std::string old = "\\U+039B\\U+0391\xC4\xDC\xD6";
  const std::string utf8 = "Wände \xCE\x9B";
  Files files;
  CDxfImport import;
  ASSERT_TRUE(import.readLayers(files.write(
      Drawing({old}, Line(old, 0, 0, 1, 1), {{9, "$ACADVER"}, {1, "AC1009"}}), "r12.dxf")));
  EXPECT_EQ(LayerNames(import), QStringList{QString::fromUtf8("ΛΑÄÜÖ")});
  ASSERT_TRUE(import.readLayers(files.write(
      Drawing({utf8}, Line(utf8, 0, 0, 1, 1), {{9, "$ACADVER"}, {1, "AC1027"}}), "new.dxf")));
  EXPECT_EQ(LayerNames(import), QStringList{QString::fromUtf8("Wände Λ")});
  // Another code page of an older drawing.
  ASSERT_TRUE(import.readLayers(
      files.write(Drawing({"\xC4\xEE\xEC"}, {},
                          {{9, "$ACADVER"}, {1, "AC1015"}, {9, "$DWGCODEPAGE"}, {3, "ANSI_1251"}}),
                  "cyrillic.dxf")));
  EXPECT_EQ(LayerNames(import), QStringList{QString::fromUtf8("Дом")});
}

TEST(DxfReading, LayerNamesThatAreNotUtf8ShowEveryByte) {
  // A 2018 drawing: names that are not UTF-8 are read as Windows-1252, and
  // a byte that page does not assign shows as a replacement character.
  const struct {
    std::string raw;
    QString shown;
  } cases[] = {
      {"\x81", QString(QChar::ReplacementCharacter)},
      {"\x8D\x8D", QString(2, QChar::ReplacementCharacter)},
      {"A\x90", QStringLiteral("A") + QChar::ReplacementCharacter},
      {"A", QStringLiteral("A")},
      {"W\xE4nde \x80", QString::fromUtf8("Wände €")},
      {"\xFF", QString::fromUtf8("ÿ")},
  };
  std::vector<std::string> layers;
  QStringList shown;
  Pairs entities;
  for (const auto& c : cases) {
    layers.push_back(c.raw);
    shown << c.shown;
    entities = Join({entities, Line(c.raw, 0, 0, 1, 1)});
  }
  Files files;
  CDxfImport import;
  ASSERT_TRUE(import.readLayers(
      files.write(Drawing(layers, entities, {{9, "$ACADVER"}, {1, "AC1032"}}), "r2018.dxf")));
  EXPECT_EQ(LayerNames(import), shown);
  // Each is still read by the bytes it has.
  for (size_t i = 0; i < layers.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(import.getLayers()[i].rawName, layers[i]);
    EXPECT_EQ(import.getLayers()[i].lineCount, 1);
  }
}

TEST(DxfReading, NumbersReadInTheCLocaleWhateverTheProcessLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  // A locale with a decimal comma, when the machine has one.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name)) break;
  const Pairs entities{{0, "LINE"},  {8, "A"},     {10, "1.5"}, {20, "+2.25"}, {11, "1.5E+02"},
                       {21, "-.5"},  {0, "LINE"},  {8, "A"},    {10, "150"},   {20, "-0.5"},
                       {11, "1.5"},  {21, "2.25"}, {0, "LINE"}, {8, "A"},      {10, "150"},
                       {20, "-0.5"}, {11, "10"},   {21, "50"},  {0, "LINE"},   {8, "A"},
                       {10, "10"},   {20, "50"},   {11, "1.5"}, {21, "2.25"}};
  Files files;
  const Read read = ReadLayer(files.write(Drawing({"A"}, entities)), "A");
  std::setlocale(LC_NUMERIC, saved.c_str());
  ASSERT_TRUE(read.ok) << read.error.toStdString();
  // The first line repeats in the second (reversed) and is dropped.
  ASSERT_EQ(read.polygons.size(), 1u);
  const std::vector<double> expected{1.5, 2.25, 150, -0.5, 10, 50};
  EXPECT_EQ(read.polygons[0].values, expected);
}

TEST(DxfReading, DrawingsThatCannotBeReadAreRefusedAndChangeNothing) {
  Files files;
  const Pairs keep = Rectangle("Keep", 0, 0, 10, 10);
  const QString good = files.write(Drawing({"Keep"}, keep), "good.dxf");
  const QByteArray binary("AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION\0\x02\0HEADER\0", 40);
  const QByteArray truncated = Text(Drawing({"Keep"}, keep)).left(400);
  const QByteArray badCode =
      Text(Drawing({"Keep"}, keep)).replace("100\nAcDbLine", "1o0\nAcDbLine");
  const QByteArray badNumber =
      Text(Drawing({"Keep"}, Join({keep, Line("Keep", 0, 0, 1, 0, {{10, "1,5"}})})));
  const struct {
    const char* name;
    QByteArray bytes;
    const char* message;
  } cases[] = {
      {"empty.dxf", QByteArray(), "empty"},
      {"blank.dxf", QByteArray("\n \r\n\n"), "empty"},
      {"binary.dxf", binary, "binary DXF"},
      {"letter.dxf", QByteArray("Dear customer,\nthe plan follows.\n"), "not a DXF drawing"},
      {"drawing.dwg.dxf", QByteArray("AC1027\0\0\0\0\x03\x01", 12), "not a DXF drawing"},
      {"numbers.dxf", QByteArray("1\n2\n3\n4\n"), "not a DXF drawing"},
      {"noise.dxf", QByteArray(3 << 20, '\x01'), "not a DXF drawing"},
      {"cut.dxf", truncated, "ends unexpectedly"},
      {"badcode.dxf", badCode, "should hold a group code"},
      {"badnumber.dxf", badNumber, "should hold a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = files.write(c.bytes, c.name);
    CDxfImport import;
    QString error;
    // A damaged coordinate only shows when its layer is read: list the
    // layers of the damaged drawing then, so that reading the layer is what fails.
    const bool listed = import.readLayers(path);
    if (!listed) {
      ASSERT_TRUE(import.readLayers(good));
    }
    ASSERT_TRUE(import.readLayer(good, 0, 2.5));
    // A refused drawing names itself and the reason, and leaves the layers,
    // the selection, the outlines and the scale as they were.
    const bool refused =
        listed ? !import.readLayer(path, 0, 1.0, &error) : !import.readLayers(path, &error);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(error.contains(c.message)) << error.toStdString();
    EXPECT_TRUE(error.contains(c.name)) << error.toStdString();
    EXPECT_EQ(LayerNames(import), QStringList{"Keep"});
    ASSERT_NE(import.getSelectedLayer(), nullptr);
    EXPECT_EQ(import.getSelectedLayer()->polygons.size(), 1u);
    EXPECT_EQ(import.getScale(), 2.5);
  }
}

TEST(DxfReading, MissingFileAndBadChoicesAreReported) {
  Files files;
  const QString good = files.write(Drawing({"A"}, Rectangle("A", 0, 0, 10, 10)));
  CDxfImport import;
  QString error;
  EXPECT_FALSE(import.readLayers(good + ".missing", &error));
  EXPECT_TRUE(error.contains("cannot be opened")) << error.toStdString();
  ASSERT_TRUE(import.readLayers(good));
  for (int index : {-1, 1}) EXPECT_FALSE(import.readLayer(good, index, 1.0, &error)) << index;
  for (double scale : {0.0, -1.0, std::nan("")})
    EXPECT_FALSE(import.readLayer(good, 0, scale, &error)) << scale;
  EXPECT_EQ(import.getSelectedLayer(), nullptr);
}

TEST(DxfReading, FileCutAfterItsEntitiesKeepsTheirOutlines) {
  // A drawing whose ENTITIES section is whole and which goes on with an
  // OBJECTS section, cut off at several places after the entities.
  const Pairs objects{{0, "SECTION"}, {2, "OBJECTS"},          {0, "DICTIONARY"}, {5, "C"},
                      {330, "0"},     {100, "AcDbDictionary"}, {3, "ACAD_GROUP"}};
  const QByteArray whole = Text(Join({Section("TABLES", LayerTable({"A"})),
                                      Section("ENTITIES", Rectangle("A", 0, 0, 10, 10)), objects}));
  const qsizetype objectsStart = whole.indexOf("  0\nSECTION\n  2\nOBJECTS");
  ASSERT_GT(objectsStart, 0);
  const struct {
    const char* name;
    qsizetype length;
  } cuts[] = {
      {"at the end of the entities", objectsStart},
      {"after a code line", whole.indexOf("ACAD_GROUP")},
      {"inside a value", whole.indexOf("AcDbDictionary") + 6},
      {"inside a code line", whole.indexOf("330") + 2},
      {"at a whole pair", whole.size()},
  };
  Files files;
  for (const auto& cut : cuts) {
    SCOPED_TRACE(cut.name);
    const Read read = ReadLayer(files.write(whole.left(cut.length)), "A");
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    ASSERT_EQ(read.polygons.size(), 1u);
    EXPECT_EQ(read.polygons[0].vertexCount(), 4);
  }
  // Cut inside the entities: refused, as before.
  const QByteArray inEntities = whole.left(whole.indexOf("AcDbLine") + 3);
  const Read cutEarly = ReadLayer(files.write(inEntities), "A");
  EXPECT_FALSE(cutEarly.ok);
  EXPECT_TRUE(cutEarly.error.contains("ends unexpectedly")) << cutEarly.error.toStdString();
}

// The layer list notes where each layer's entities are, and reading a layer
// then reads only them: layers interleaved with others read as when the
// whole file is read; a file changed between the two steps is read anew,
// and a second layer read after the first is read where it lies too.
TEST(DxfReading, ALayerReadsWhereTheListingFoundItsEntities) {
  const Pairs interleaved =
      Join({Rectangle("A", 0, 0, 400, 300),
            Line("B", 0, 0, 5, 0),
            {{0, "CIRCLE"}, {8, "A"}, {10, "0"}, {20, "0"}, {40, "1"}},
            LwPolyline("A", {{500, 0}, {600, 0}, {600, 100}}),
            Rectangle("b", 700, 0, 800, 100),
            {{0, "LINE"}, {8, "A"}, {67, "1"}, {10, "0"}, {20, "0"}, {11, "9"}, {21, "9"}},
            Rectangle("A", 1000, 0, 1100, 50)});
  Files files;
  const QString path = files.write(Drawing({"A", "B"}, interleaved));
  for (const char* layer : {"A", "B"}) {
    SCOPED_TRACE(layer);
    CDxfImport listed;
    const Read read = ReadLayer(listed, path, layer);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_EQ(read.polygons.size(), std::string(layer) == "A" ? 3u : 1u);
  }
  {
    CDxfImport both;
    ASSERT_TRUE(both.readLayers(path));
    for (int round = 0; round < 2; ++round) {
      for (int layer : {0, 1}) {
        ASSERT_TRUE(both.readLayer(path, layer, 1.0));
        EXPECT_EQ(both.getSelectedLayer()->polygons.size(), layer == 0 ? 3u : 1u);
      }
    }
  }
  // Listed, then the file is written again with the rooms elsewhere.
  CDxfImport import;
  ASSERT_TRUE(import.readLayers(path));
  files.write(Drawing({"A", "B"}, Join({Line("B", 0, 0, 5, 0), Rectangle("A", 0, 0, 40, 30)})));
  ASSERT_TRUE(import.readLayer(path, 0, 1.0));
  ASSERT_EQ(import.getSelectedLayer()->polygons.size(), 1u);
  double largest = 0;
  for (double v : import.getSelectedLayer()->polygons[0].values) largest = std::max(largest, v);
  EXPECT_EQ(largest, 40.0);
}

// Reading a layer where the listing found its entities gives what reading
// the whole file gives, for entities of unusual form too.
TEST(DxfReading, ListedLayersGiveWhatReadingTheFileGives) {
  const Pairs rooms =
      Join({Rectangle("A", 0, 0, 40, 30), Line("B", 0, 0, 5, 0),
            LwPolyline("A", {{200, 0}, {240, 0, {{42, "0.5"}}}, {240, 30}},
                       {{210, "0"}, {220, "0"}, {230, "-1"}}),
            LwPolyline("A", {{300, 0}, {340, 0}, {340, 30}}, {{210, "1"}, {220, "0"}, {230, "0"}}),
            Rectangle("b", 500, 0, 540, 30)});
  const struct {
    const char* name;
    Pairs entities;
  } cases[] = {
      {"plain entities", rooms},
      {"a second layer group",
       Join({rooms,
             {{0, "LINE"}, {8, "B"}, {10, "0"}, {20, "0"}, {8, "A"}, {11, "40"}, {21, "0"}}})},
      {"coordinates before the layer group",
       Join({rooms,
             Line("A", 100, 0, 140, 0),
             Line("A", 140, 0, 140, 30),
             {{0, "LINE"}, {10, "140"}, {20, "30"}, {11, "100"}, {21, "0"}, {8, "A"}}})},
      {"an embedded object", Join({rooms,
                                   Line("A", 100, 0, 140, 0),
                                   Line("A", 140, 0, 140, 30),
                                   {{0, "LINE"},
                                    {101, "Embedded Object"},
                                    {8, "A"},
                                    {10, "140"},
                                    {20, "30"},
                                    {11, "100"},
                                    {21, "0"}}})},
      {"a line without its end", Join({rooms, {{0, "LINE"}, {8, "A"}, {10, "0"}, {20, "50"}}})},
      {"a damaged number", Join({rooms, Line("b", 0, 0, 1, 0, {{10, "1,5"}})})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Files files;
    const QString path = files.write(Drawing({"A", "B"}, c.entities));
    CDxfImport probe;
    ASSERT_TRUE(probe.readLayers(path));
    for (int layer = 0; layer < int(probe.getLayers().size()); ++layer) {
      SCOPED_TRACE(layer);
      CDxfImport listed;
      ASSERT_TRUE(listed.readLayers(path));
      QString listedError;
      const bool listedOk = listed.readLayer(path, layer, 1.0, &listedError);
      // A file changed since the listing is read whole.
      CDxfImport whole;
      ASSERT_TRUE(whole.readLayers(path));
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      ASSERT_TRUE(file.setFileTime(QFileInfo(path).lastModified().addSecs(10),
                                   QFileDevice::FileModificationTime));
      file.close();
      QString wholeError;
      const bool wholeOk = whole.readLayer(path, layer, 1.0, &wholeError);
      ASSERT_EQ(listedOk, wholeOk);
      EXPECT_EQ(listedError, wholeError);
      if (!listedOk) continue;
      EXPECT_EQ(listed.getSkippedPolylines(), whole.getSkippedPolylines());
      const auto& listedPolygons = listed.getSelectedLayer()->polygons;
      const auto& wholePolygons = whole.getSelectedLayer()->polygons;
      ASSERT_EQ(listedPolygons.size(), wholePolygons.size());
      for (size_t i = 0; i < listedPolygons.size(); ++i)
        EXPECT_EQ(listedPolygons[i].values, wholePolygons[i].values) << i;
    }
  }
}
