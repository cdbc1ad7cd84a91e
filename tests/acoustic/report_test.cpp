// The acoustic report as RTF: fragments, units, long and short form, the
// material table, escaping of names and report files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cmath>

#include "acoustic/acousticreport.h"
#include "acoustic/rtfbuilder.h"
#include "acoustictestrooms.h"
#include "platform/rtfreader.h"

using namespace acoustictest;

namespace {

// Matching is exact and case-sensitive: language "CHI", or country "Hong Kong" or "Chinese",
// chooses the Chinese charset, while lower-case spellings do not.
TEST(RtfBuilder, ModeFollowsLanguageAndCountryExactly) {
  struct Case {
    const char* language;
    const char* country;
    CRtfBuilder::Mode mode;
  } cases[] = {
      {"CHI", "Germany", CRtfBuilder::ChineseCharset},
      {"ENG", "Hong Kong", CRtfBuilder::ChineseCharset},
      {"ENG", "Chinese", CRtfBuilder::ChineseCharset},
      {"ENG", "hong kong", CRtfBuilder::DefaultCharset},
      {"chi", "", CRtfBuilder::DefaultCharset},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CRtfBuilder::ModeFor(c.language, c.country), c.mode)
        << c.language << "/" << c.country;
}

TEST(RtfBuilder, HeaderCarriesFaceCharsetAndShownSize) {
  // A height of -16 gives \fs24 and 20 gives \fs30: three quarters of the magnitude in points, 12
  // and 15, written in half-points; bold adds \b at the end.
  const QString h1 = CRtfBuilder(-16, false, "Courier New").GetRtfHeader();
  EXPECT_TRUE(h1.startsWith(
      "{\\rtf1\\ansi\\deff0\\deftab1000{\\fonttbl{\\f0\\fmodern\\fcharset1 Courier New;}"));
  EXPECT_TRUE(h1.endsWith("\\plain\\f0\\fs24 ")) << h1.toStdString();
  EXPECT_TRUE(CRtfBuilder(20, true, "X").GetRtfHeader().endsWith("\\fs30 \\b"));
  // The Chinese mode writes charset 134 instead of 1, escapes braces and backslashes in the face
  // name and adds a Times New Roman entry to the table.
  const QString h2 =
      CRtfBuilder(-16, false, "Sim{S}un\\", CRtfBuilder::ChineseCharset).GetRtfHeader();
  EXPECT_TRUE(h2.contains("{\\f0\\fmodern\\fcharset134 Sim\\{S\\}un\\\\;}"));
  EXPECT_TRUE(h2.contains("{\\f2\\froman Times New Roman;}}"));
}

// Each number starts with a space; in these cases the decimals are held between 0 and 2, and NaN
// and infinity print as zero.
TEST(RtfBuilder, NumbersAndBold) {
  struct Case {
    int decimals;
    double value;
    const char* text;
  } cases[] = {{1, 0.46, " 0.5"}, {0, 12.7, " 13"},  {1, -3.26, " -3.3"},   {5, 1.234, " 1.23"},
               {-1, 2.4, " 2"},   {2, NAN, " 0.00"}, {2, INFINITY, " 0.00"}};
  for (const auto& c : cases)
    EXPECT_EQ(CRtfBuilder::FormatNumber(c.decimals, c.value), c.text) << c.value;
  // A text that already starts with a space joins \b directly, and any other text gets a space
  // inserted after it.
  EXPECT_EQ(CRtfBuilder::MakeBold(" 1.25"), "{\\b 1.25}");
  // A word would run into the control word and be lost: it is set off.
  EXPECT_EQ(CRtfBuilder::MakeBold("Column no.1:"), "{\\b Column no.1:}");
  EXPECT_EQ(CRtfBuilder::MakeBold("-2"), "{\\b -2}");
  EXPECT_EQ(CRtfBuilder::Escape(QString::fromUtf8("a{b}\\c\xc3\xa4")), "a\\{b\\}\\\\c\\u228?");
  EXPECT_EQ(CRtfBuilder::ToBytes(QString::fromUtf8("m\xc2\xb2")), QByteArray("m\\u178?"));
}

// A 10 m × 5 m × 2.5 m room: basic materials everywhere, computed results.
CAcousticRoom SampleRoom() {
  // Walls of 2 × (10 + 5) × 2.5 = 75 m², with floor and ceiling at 50 m² each, give 175 m² in all.
  CAcousticRoom r = RectRoom(10000, 5000, 2500);
  CoverAll(r, Material("Plaster", 0.1));
  // results[set][c] is 0.5 + set + 0.1c: set 0 gives 0.50, 0.60 and 0.70 in the first three
  // columns, the values of the RT row checked below.
  for (int set = 0; set < CAcousticRoom::kSets; ++set)
    for (int c = 0; c < CAcousticRoom::kColumns; ++c) r.results[set][c] = 0.5 + set + c * 0.1;
  return r;
}

// Defaults: units 1 in metres, the long form and a recommended time of 0.8.
QString Report(const CAcousticRoom& r, int units = 1, bool shortForm = false, double t = 0.8) {
  AcousticReportInput in;
  in.units = units;
  in.shortForm = shortForm;
  in.recommended = t;
  return BuildAcousticReport(r, in, CRtfBuilder(-16, false, "Courier New"));
}

TEST(AcousticReport, RowsOfTimesAndRecommendedValue) {
  const QString s = Report(SampleRoom());
  // The recommended value fills only the third and fourth columns, and the time in the third
  // column carries the same underline and colour.
  EXPECT_TRUE(
      s.contains("Recommended RT     :\\tab    - \\tab    - \\tab {\\ul\\cf2\\b1 0.80} \\tab "
                 "{\\ul\\cf2\\b1 0.80} \\tab    - \\tab "));
  EXPECT_TRUE(
      s.contains("RT  Without Treatm.:\\tab {\\b 0.50}\\tab {\\b 0.60}\\tab {\\ul\\cf2\\b1{\\b "
                 "0.70}} \\tab "));
  EXPECT_TRUE(s.contains("Sound Reduction(dB):\\tab {\\b 2.5}\\tab "));
  EXPECT_TRUE(s.endsWith("recommended.\\par}"));
}

TEST(AcousticReport, HeightAndVolumeFollowTheUnits) {
  struct Case {
    int units;
    const char* height;
    const char* volume;
    const char* areaHeading;
  } cases[] = {
      {0, "Height of the room :{\\b 2.50}(m)", "{\\b 125.00}(m3)", "Area(m2)"},
      {1, "Height of the room :{\\b 2.50}(m)", "{\\b 125.00}(m3)", "Area(m2)"},
      {3, "Height of the room :{\\b 8.20}(ft)", "(cu.ft.)", "Area(sf)"},
      {2, "Height of the room :{\\b 8.20}(ft)", "(cu.ft.)", "Area(sf)"},
  };
  // Units 0 and 1 print metres and units 2 and 3 feet: 2.5 m / 0.3048 = 8.20 ft, and 10 × 5 × 2.5
  // = 125 m³.
  for (const auto& c : cases) {
    const QString s = Report(SampleRoom(), c.units);
    EXPECT_TRUE(s.contains(c.height)) << c.units;
    EXPECT_TRUE(s.contains(c.volume)) << c.units;
    EXPECT_TRUE(s.contains(c.areaHeading)) << c.units;
  }
  // Imperial material rows in square feet: the 10 m × 2.5 m wall is 269.10 sf.
  EXPECT_TRUE(Report(SampleRoom(), 3).contains("{\\b 269.10}\\tab {\\b 100}"));
  EXPECT_TRUE(Report(SampleRoom(), 1).contains("{\\b 25.00}\\tab {\\b 100}"));
  // The absorption areas of the room, 17.5 m² of 175 m² surfaces, in the same units.
  EXPECT_TRUE(Report(SampleRoom(), 1).contains(QString::fromUtf8("(250-2000Hz, m\xc2\xb2)")));
  EXPECT_TRUE(Report(SampleRoom(), 1).contains("without objects:{\\b 17.50}"));
  EXPECT_TRUE(Report(SampleRoom(), 3).contains("(250-2000Hz, sf)"));
  // 17.5 m² × 10.7639 = 188.37 sf, the same factor that turns the 25 m² wall into 269.10.
  EXPECT_TRUE(Report(SampleRoom(), 3).contains("without objects:{\\b 188.37}"));
}

TEST(AcousticReport, ShortFormStopsBeforeTheMaterials) {
  const QString s = Report(SampleRoom(), 1, true);
  EXPECT_FALSE(s.contains("Materials used"));
  EXPECT_FALSE(s.contains("Basic Surf."));
  EXPECT_TRUE(s.contains("- with treatment and with objects:"));
  EXPECT_TRUE(s.contains("Important Notice"));
  EXPECT_TRUE(Report(SampleRoom(), 1, false).contains("Materials used"));
}

TEST(AcousticReport, BasicOnlyCeilingListsEmptyTreatmentsAndOpenings) {
  const QString s = Report(SampleRoom());
  // The separator between paragraphs; the headings of empty sections still appear between
  // separators.
  const QString P = "\\par\\pard ";
  EXPECT_TRUE(s.contains("{\\ul Ceiling } " + P + " Basic Surf.: " + P +
                         "{\\b 50.00}\\tab {\\b 100}\\tab {\\b 0.00}\\tab Plaster" + P +
                         " Treatment:" + P + " Windows:" + P + " Doors:" + P + P +
                         "{\\ul Floor } "));
  // Without columns, no Other material entry is written.
  EXPECT_FALSE(s.contains("Other material"));
}

TEST(AcousticReport, WallsObjectsColumnsAndEscapedNames) {
  CAcousticRoom r = RectRoom(10000, 5000, 2500);
  // Six corners make an L-shaped room of six walls, and the floor is 25 + 12.5 = 37.5 m².
  r.outline = {{0, 0}, {10000, 0}, {10000, 2500}, {5000, 2500}, {5000, 5000}, {0, 5000}};
  r.floorArea = 10000.0 * 2500 + 5000.0 * 2500;
  r.initializeArray();
  r.columns.push_back(SquareColumn(1000, 1000, 500));
  CoverAll(r, Material("Brick {old} \\ wall", 0.1));
  r.objects[0].push_back(Material("Chair", 0.5, 3.0));
  const QString s = Report(r);
  EXPECT_TRUE(s.contains("{\\ul Wall no.6: } "));
  EXPECT_FALSE(s.contains("Wall no.7"));
  EXPECT_TRUE(s.contains("Brick \\{old\\} \\\\ wall"));
  EXPECT_FALSE(s.contains("Brick {old}"));
  // An object row: surface 3.00, a dash where the percent would be, and 3.0 × 0.5 = 1.50 of
  // absorption.
  EXPECT_TRUE(s.contains("{\\b 3.00}\\tab   - \\tab {\\b 1.50}\\tab Chair\\par\\pard "));
  EXPECT_TRUE(s.contains("{\\b Column no.1:}"));
  // Footprint 0.25 m² of 37.5 m² floor: 1 %, under the ceiling and the floor.
  EXPECT_EQ(s.count(" Other material:\\par\\pard {\\b 0.25}\\tab {\\b 1}"), 2);

  // The document reads back and shows the escaped name as it stands.
  QTextDocument doc;
  ASSERT_EQ(CRtfReader::Read(CRtfBuilder::ToBytes(s), &doc), CRtfReader::Result::Ok);
  EXPECT_TRUE(doc.toPlainText().contains("Brick {old} \\ wall"));
  EXPECT_TRUE(doc.toPlainText().contains(QString::fromUtf8("250-2000Hz, m\xc2\xb2")));
}

TEST(AcousticReport, FloorAreaZeroGivesZeroFootprintShare) {
  CAcousticRoom r = SampleRoom();
  r.columns.push_back(SquareColumn(1000, 1000, 1000));
  // A 1 m square column is 1.00 m²; with a floor area of zero, the share must print 0 instead of
  // nan or inf.
  r.floorArea = 0.0;
  const QString s = Report(r);
  EXPECT_TRUE(s.contains(" Other material:\\par\\pard {\\b 1.00}\\tab {\\b 0}"));
  EXPECT_FALSE(s.contains("nan}") || s.contains("inf}")) << s.toStdString();
}

TEST(AcousticReport, MissingSlotsThrow) {
  CAcousticRoom r = SampleRoom();
  // With the objects list gone, the report throws invalid_argument rather than reading a slot that
  // is not there.
  r.objects.clear();
  EXPECT_THROW(Report(r), std::invalid_argument);
}

// Only the last suffix counts and its case is ignored; a name without a suffix means RTF.
TEST(ReportFile, FormatFollowsTheLastSuffix) {
  struct Case {
    const char* name;
    ReportFileFormat format;
  } cases[] = {{"a.TXT", ReportFileFormat::Text},
               {"notes.txt.rtf", ReportFileFormat::Rtf},
               {"a.rtf.txt", ReportFileFormat::Text},
               {"report", ReportFileFormat::Rtf},
               {"a.Txt", ReportFileFormat::Text}};
  for (const auto& c : cases) EXPECT_EQ(ReportFormatFor(c.name), c.format) << c.name;
}

TEST(ReportFile, WritesRtfOrUtf8TextAndReportsFailure) {
  QTemporaryDir dir;
  const QString rtf = dir.filePath("r.rtf"), txt = dir.filePath("r.TXT");
  QString error;
  // An .rtf name receives the RTF bytes and a .TXT name the plain text as UTF-8, so ² is written
  // as 0xC2 0xB2.
  ASSERT_TRUE(SaveReportFile(rtf, "{\\rtf1 x}", QString::fromUtf8("m\xc2\xb2"), &error));
  ASSERT_TRUE(SaveReportFile(txt, "{\\rtf1 x}", QString::fromUtf8("m\xc2\xb2"), &error));
  QFile a(rtf), b(txt);
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), QByteArray("{\\rtf1 x}"));
  EXPECT_EQ(b.readAll(), QByteArray("m\xc2\xb2"));
  // A missing folder makes saving fail and puts a message in error.
  EXPECT_FALSE(SaveReportFile(dir.filePath("missing/r.rtf"), "x", "x", &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
