/*
 * Tests CAcousticSheetModel, the editing model over CAcousticData. It refuses data without rooms,
 * lists each room's surfaces as a tree, takes a typed room height in the chosen units and locale,
 * edits treatment rows, computes times for chart and report, maps the selected surface to a
 * preview selection, and formats result texts. The model writes straight into the data it was
 * given, so the tests check that data afterwards, including its modified count. As the height
 * cases show, unit codes 0 and 1 give metre ranges and 2 and 3 give feet ranges.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <cmath>
#include <stdexcept>

#include "acoustic/acousticsheetmodel.h"
#include "acoustic/chartrenderer.h"
#include "acoustic/rtfbuilder.h"
#include "acoustictestrooms.h"
#include "testsupport.h"

using namespace acoustictest;

namespace {

// A 4 m × 5 m × 2.5 m room with a 500 mm column and plaster at 0.05 on every surface, which is
// enough to compute.
CAcousticData OneRoom() {
  CAcousticData data;
  CAcousticRoom room = RectRoom(4000, 5000, 2500);
  room.columns.push_back(SquareColumn(1000, 1000, 500));
  CoverAll(room, Material("plaster", 0.05));
  data.rooms.push_back(std::move(room));
  return data;
}

}  // namespace

TEST(AcousticSheetModel, DataWithoutRoomsIsRefused) {
  CAcousticData empty;
  EXPECT_THROW(CAcousticSheetModel(empty, 1), std::invalid_argument);
}

TEST(AcousticSheetModel, TreeListsEverySurfaceOfEachRoom) {
  CAcousticData data = OneRoom();
  data.rooms.push_back(RectRoom(2000, 2000, 2500));
  CAcousticSheetModel model(data, 1);
  const auto tree = model.Tree();
  // Room 1: item, 4 walls, 1 column, ceiling, floor, objects; room 2 without a column.
  ASSERT_EQ(tree.size(), 9u + 8u);
  // Entries 1 to 4 are the walls, numbered from 1, and 5 is the column; each entry carries its
  // room index, so room index 1 starts at entry 9.
  EXPECT_TRUE(tree[0].isRoom);
  EXPECT_EQ(tree[1].surface.kind, SurfaceKind::Wall);
  EXPECT_EQ(tree[4].surface.number, 4);
  EXPECT_EQ(tree[5].surface.kind, SurfaceKind::Column);
  EXPECT_EQ(tree[8].surface.kind, SurfaceKind::Objects);
  EXPECT_TRUE(tree[9].isRoom);
  EXPECT_EQ(tree[9].room, 1);
  EXPECT_EQ(tree[10].room, 1);
}

TEST(AcousticSheetModel, HeightChangesMarkTheDataModified) {
  struct Case {
    QString text;
    bool ok;
    double height;
    int modified;
  } cases[] = {
      {"3.20", true, 3200, 1},                          // a change
      {"2.505", true, 2500, 0},                         // under 10 mm: ignored
      {"word", false, 2500, 0},                         // refused, nothing stored
      {"-1", false, 2500, 0},   {"0", false, 2500, 0},  // a room needs a height
      {"0.00", false, 2500, 0}, {"", false, 2500, 0},
  };
  // Each case starts from 2500 mm; "2.505" is 2505 mm, only 5 mm away, so both the height and the
  // modified count stay as they were.
  for (const Case& c : cases) {
    CAcousticData data = OneRoom();
    CAcousticSheetModel model(data, 1);
    // A refused text returns false and stores nothing; zero, negative and empty input are refused
    // just like a word.
    EXPECT_EQ(model.SetHeightText(c.text), c.ok) << c.text.toStdString();
    EXPECT_DOUBLE_EQ(data.rooms[0].height, c.height) << c.text.toStdString();
    EXPECT_EQ(data.modified, c.modified) << c.text.toStdString();
  }
  // The surfaces follow the new height.
  CAcousticData data = OneRoom();
  CAcousticSheetModel model(data, 1);
  ASSERT_TRUE(model.SetHeightText("3.20"));
  // Wall 1 is 4000 mm long, so its area becomes 4000 × 3200 mm².
  EXPECT_DOUBLE_EQ(data.rooms[0].walls[0].front().surface, 4000.0 * 3200.0);
}

// A typed height above a kilometre (in feet the hundredth below it) is
// refused with the range the edit takes, in the user's format and language:
// every surface and volume derived from a height taken stays a number, and
// the data is read back as written.
TEST(AcousticSheetModel, AHeightAboveTheHighestIsRefusedWithTheRange) {
  // The feet limit: 3280.83 ft × 304.8 = 999,996.98 mm is taken, while 3280.84 ft = 1,000,000.03
  // mm is over a kilometre.
  const QString metres = QStringLiteral(
      "The height is not valid.\nPlease enter a number above 0.00 and up to 1,000.00.");
  const QString feet = QStringLiteral(
      "The height is not valid.\nPlease enter a number above 0.00 and up to 3,280.83.");
  const QString german = QStringLiteral(
      "Die Höhe ist ungültig.\nBitte eine Zahl größer als 0,00 und höchstens 1.000,00 eingeben.");
  const struct {
    bool inGerman;  // else English
    int units;
    const char* text;
    double height;  // mm, after the text
    QString told;   // empty: taken
  } cases[] = {
      {false, 1, "1000", 1e6, {}},
      {false, 1, "1000.01", 2500, metres},
      {false, 1, "2000", 2500, metres},
      {false, 1, "1e305", 2500, metres},
      {false, 0, "1e305", 2500, metres},  // millimetres show metres
      {false, 3, "3280.83", 3280.83 * 304.8, {}},
      {false, 3, "3280.84", 2500, feet},
      {false, 2, "1e305", 2500, feet},  // inches show feet
      {false, 1, "word", 2500, "The height is not valid."},
      {true, 1, "1000,01", 2500, german},
      {true, 1, "999,5", 999500, {}},
  };
  // The data file version is set to 9 for the round trip and restored after the loop.
  const int version = CAcousticData::m_iDataVer;
  CAcousticData::SetDataFileVersion(9);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units << " " << c.text);
    // Locale and language pack are scoped per case, so number format and message text switch
    // together; German writes a decimal comma and dots between thousands, so "999,5" is 999.5 m.
    const testsupport::LocaleScope locale(c.inGerman
                                              ? QLocale(QLocale::German, QLocale::Germany)
                                              : QLocale(QLocale::English, QLocale::UnitedStates));
    const testsupport::PackScope pack(c.inGerman ? "ger" : "usa");
    ASSERT_TRUE(pack.Loaded());
    CAcousticData data = OneRoom();
    CAcousticSheetModel model(data, c.units);
    // A text that is taken returns true and sets the height in millimetres; a refused one keeps
    // 2500 mm and leaves its message in HeightRefusal.
    EXPECT_EQ(model.SetHeightText(c.text), c.told.isEmpty());
    EXPECT_NEAR(data.rooms[0].height, c.height, 1e-6);
    if (!c.told.isEmpty()) {
      EXPECT_EQ(model.HeightRefusal().toStdString(), c.told.toStdString());
    }
    // Every wall entry's area and percent must stay finite, even after 1e305 was typed.
    for (const CMaterialChain& wall : data.rooms[0].walls)
      for (const CMaterialInfo& e : wall)
        EXPECT_TRUE(std::isfinite(e.surface) && std::isfinite(e.percent));
    EXPECT_TRUE(std::isfinite(model.DisplayedVolume()));
    // What the sheet leaves is read back as it was written.
    QByteArray bytes;
    {
      // The braces end the writing archive before the bytes are read back.
      CArchive out(&bytes);
      data.Serialize(out);
    }
    CAcousticData read;
    CArchive in(bytes);
    EXPECT_NO_THROW(read.Serialize(in));
    // The index is guarded, so a read with no rooms fails the comparison instead of reaching
    // outside the vector.
    EXPECT_EQ(read.rooms.size() == 1 ? read.rooms[0].height : 0.0, data.rooms[0].height);
  }
  CAcousticData::SetDataFileVersion(version);
}

TEST(AcousticSheetModel, RemovingATreatmentReturnsItsAreaToTheBasicMaterial) {
  CAcousticData data = OneRoom();
  CAcousticSheetModel model(data, 1);
  model.SelectSurface(SurfaceRef::wall(1));
  // Rows() lists the selected surface's entries with the basic material first; their areas are in
  // m².
  const double whole = model.Rows()[0].area;
  // 2.5e6 mm² of foam is 2.5 m² taken from the plaster row.
  CSurfaceEditor(data.rooms[0]).addTreatment(SurfaceRef::wall(1), Material("foam", 0.8, 2.5e6, 25));
  auto rows = model.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].basic);
  EXPECT_NEAR(rows[0].area, whole - 2.5, 1e-9);
  // The basic row and a row past the end are refused; only the treatment row can be removed.
  EXPECT_FALSE(model.RemoveRow(0));  // the basic material stays
  EXPECT_FALSE(model.RemoveRow(5));
  EXPECT_TRUE(model.RemoveRow(1));
  rows = model.Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NEAR(rows[0].area, whole, 1e-9);
  EXPECT_EQ(data.modified, 1);
}

TEST(AcousticSheetModel, ComputedRoomGivesChartAndReport) {
  CAcousticData data = OneRoom();
  CAcousticSheetModel model(data, 1);
  ASSERT_TRUE(model.Compute());
  EXPECT_GT(data.rooms[0].results[CAcousticRoom::Untreated][2], 0.0);
  CChartRenderer chart;
  model.FillChart(chart);
  // The chart receives 24 values from the computed room.
  EXPECT_EQ(chart.Values().size(), 24u);
  // The report must be RTF text that names the material used.
  const QString rtf = model.Report(CRtfBuilder(-16, false, "Arial"), false);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
  EXPECT_TRUE(rtf.contains("plaster"));
}

TEST(AcousticSheetModel, RoomWithoutMaterialsComputesNothing) {
  CAcousticData data;
  data.rooms.push_back(RectRoom(3000, 3000, 2500));
  // A room without any material fails to compute and keeps zero times; unit code 3 is not metric.
  CAcousticSheetModel model(data, 3);
  EXPECT_FALSE(model.Compute());
  EXPECT_EQ(data.rooms[0].results[CAcousticRoom::Untreated][2], 0.0);
  EXPECT_FALSE(model.Metric());
}

TEST(AcousticSheetModel, PreviewHighlightsTheSelectedSurface) {
  CAcousticData data = OneRoom();
  CAcousticSheetModel model(data, 1);
  struct Case {
    SurfaceRef surface;
    int column, wall, plane;
  } cases[] = {
      {SurfaceRef::wall(3), 0, 3, 0},    {SurfaceRef::column(1), 1, 0, -3},
      {SurfaceRef::ceiling(), 0, 0, -1}, {SurfaceRef::floor(), 0, 0, -2},
      {SurfaceRef::objects(), 0, 0, 0},
  };
  // Walls map to their own number, the column to column 1 with plane −3, the ceiling to plane −1
  // and the floor to plane −2, while objects leave every field 0.
  for (const Case& c : cases) {
    model.SelectSurface(c.surface);
    const RoomPreviewSelection sel = model.PreviewSelection();
    EXPECT_EQ(sel.column, c.column);
    EXPECT_EQ(sel.wall, c.wall);
    EXPECT_EQ(sel.plane, c.plane);
  }
}

TEST(AcousticSheetModel, ResultsShowQuestionMarksUntilComputedForTheRoom) {
  CAcousticData data = OneRoom();
  // Both rooms hold the same stored data, so only the computed state, not the values, decides what
  // is shown.
  data.rooms.push_back(data.rooms[0]);
  CAcousticSheetModel model(data, 1);
  EXPECT_EQ(model.ResultText(CAcousticRoom::Untreated, 2), "? s");
  ASSERT_TRUE(model.Compute());
  EXPECT_NE(model.ResultText(CAcousticRoom::Untreated, 2), "? s");
  EXPECT_TRUE(model.ResultText(CAcousticRoom::Untreated, 2).endsWith(" s"));
  EXPECT_EQ(model.ResultText(CAcousticRoom::Treated, 2), "? s");  // nothing treated
  // Band 9 lies beyond the results row, so it reads as unknown too.
  EXPECT_EQ(model.ResultText(CAcousticRoom::Untreated, 9), "? s");
  model.SelectRoom(1);  // the other room's stored times are not shown as computed
  EXPECT_EQ(model.ResultText(CAcousticRoom::Untreated, 2), "? s");
  model.SelectRoom(0);
  ASSERT_TRUE(model.Compute());
  // MarkStale with no argument turns the selected room's times back to unknown.
  model.MarkStale();
  EXPECT_EQ(model.ResultText(CAcousticRoom::Untreated, 2), "? s");
}

// The unit of the times is the language pack's (Russian writes "с").
TEST(AcousticSheetModel, ResultsTakeTheSecondsOfTheLanguagePack) {
  class Russian : public QTranslator {
   public:
    bool isEmpty() const override { return false; }
    // The translator reports that it is not empty and answers only the two time formats, returning
    // an empty string for every other text.
    QString translate(const char*, const char* source, const char*, int) const override {
      const QByteArray text(source);
      if (text == "%1 s") return QStringLiteral("%1 \u0441");
      if (text == "? s") return QStringLiteral("? \u0441");
      return QString();
    }
  } pack;
  QCoreApplication::installTranslator(&pack);
  CAcousticData data = OneRoom();
  CAcousticSheetModel model(data, 1);
  const QString unknown = model.ResultText(CAcousticRoom::Untreated, 2);
  const bool computed = model.Compute();
  const QString known = model.ResultText(CAcousticRoom::Untreated, 2);
  // The translator is removed before any assertion, so a failed check cannot leave it installed
  // for later tests, and it is gone before `pack` is destroyed.
  QCoreApplication::removeTranslator(&pack);
  ASSERT_TRUE(computed);
  EXPECT_EQ(unknown, QStringLiteral("? \u0441"));
  EXPECT_TRUE(known.endsWith(QStringLiteral(" \u0441"))) << known.toStdString();
}
