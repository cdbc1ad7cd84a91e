/*
 * Tests the guide-specification features. Templates are listed, flagged by the tag in their names
 * and loaded only by plain file name. Documents are exported as RTF or text by suffix and put on
 * the clipboard in three formats. Pages are laid out and printed to PDF. The report is filled from
 * sample databases into golden text, and its font is kept in the profile. Each sample case loads
 * products through SampleProducts into a CGridSystem, points CGuideSpecData at it, and has
 * CGuideSpecReport fill a template into a QTextDocument.
 */
#include "results/guidespectemplate.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <memory>

#include "core/quantoraapp.h"
#include "golden.h"
#include "guidespecsample.h"
#include "platform/reportpages.h"
#include "platform/rtfreader.h"
#include "results/guidespecflags.h"
#include "results/guidespecprint.h"
#include "results/guidespecreport.h"
#include "testsupport.h"

namespace {

// If the open fails, the ASSERT returns only from this helper, and the caller goes on. QFile's
// destructor closes the file.
void WriteFile(const QString& path, const QByteArray& data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

TEST(GuideSpecTemplates, ListsRtfFilesInAnyCaseSortedWithoutCase) {
  QTemporaryDir dir;
  // The mix of suffix cases, a non-RTF file and a name with a further suffix shows that only a
  // final rtf suffix, in any case, is listed.
  for (const char* name : {"spec_usa.rtf", "Spec_Eng.RTF", "notes.txt", "b.rtf.bak", "a.Rtf"}) {
    WriteFile(dir.filePath(name), "{\\rtf1 x}");
  }
  // A folder with an .rtf name must not be listed, because only files count.
  QDir(dir.path()).mkdir("folder.rtf");
  const QString before = QDir::currentPath();
  // Sorting ignores case, so "a.Rtf" comes before "Spec_Eng.RTF", which comes before
  // "spec_usa.rtf".
  EXPECT_EQ(guidespec::ListTemplates(dir.path()),
            (QStringList{"a.Rtf", "Spec_Eng.RTF", "spec_usa.rtf"}));
  // Listing must leave the process's working directory unchanged.
  EXPECT_EQ(QDir::currentPath(), before);
  // A folder that does not exist gives an empty list rather than an error.
  EXPECT_TRUE(guidespec::ListTemplates(dir.filePath("missing")).isEmpty());
}

TEST(GuideSpecTemplates, FlagsByTag) {
  const struct {
    const char* name;
    int icon;
  } cases[] = {
      {"spec_eng.rtf", 182},
      {"spec_uni_eng.rtf", 225},
      {"spec.rtf", guidespec::kUnknownFlag},
      {"spec_hungary.rtf", 233},
      {"spec_fra.rtf", 183},
      {"spec_ENG.rtf", guidespec::kUnknownFlag},
      {"spec_ch_.rtf", 257},
      {"spec_usa.rtf", 239},
      {"spec_hol.rtf", 223},
      {"spec_pol.rtf", 186},
  };
  // spec_ENG gets the unknown icon while spec_eng does not, so tags match case-sensitively; a name
  // with no tag also gets the unknown icon.
  for (const auto& c : cases) EXPECT_EQ(guidespec::FlagIconOf(c.name), c.icon) << c.name;
  // Every flag is drawn with a black border and differs from the unknown one.
  int count = 0;
  // FlagTags returns the table and writes its length through the pointer.
  const guidespec::FlagTag* tags = guidespec::FlagTags(&count);
  const QImage unknown = guidespec::DrawFlag(guidespec::kUnknownFlag);
  for (int i = 0; i < count; ++i) {
    const QImage flag = guidespec::DrawFlag(tags[i].icon);
    // Each flag is 32 x 16 pixels; black at the two opposite corners shows the border.
    EXPECT_EQ(flag.size(), QSize(32, 16));
    EXPECT_EQ(QColor(flag.pixel(0, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(flag.pixel(31, 15)), QColor(Qt::black));
    EXPECT_NE(flag, unknown) << tags[i].tag;
  }
}

TEST(GuideSpecTemplates, OnlyPlainFileNamesOpen) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir("t");
  WriteFile(dir.filePath("t/good.rtf"), "{\\rtf1 good}");
  WriteFile(dir.filePath("outside.rtf"), "{\\rtf1 outside}");
  const QString folder = dir.filePath("t");
  QTextDocument doc;
  // The name is resolved inside the folder, and the RTF text replaces the document.
  EXPECT_TRUE(guidespec::LoadTemplate(folder, "good.rtf", &doc));
  EXPECT_EQ(doc.toPlainText(), "good");
  // Parent references, an empty name, a subfolder, a backslash path, an absolute path and a
  // missing file must all be refused.
  for (const char* name : {"../outside.rtf", "..", "", "sub/good.rtf", "..\\outside.rtf",
                           "/etc/passwd", "missing.rtf"}) {
    // The document is refilled before each attempt, so the emptiness check proves that a refused
    // load clears it.
    doc.setPlainText("old");
    EXPECT_FALSE(guidespec::LoadTemplate(folder, name, &doc)) << name;
    EXPECT_TRUE(doc.isEmpty()) << name;
  }
}

TEST(GuideSpecTemplates, ExportFormatFollowsTheLastSuffix) {
  QTemporaryDir dir;
  QTextDocument doc;
  // The non-ASCII letter and the braces both need escaping in RTF, so the round trip tests the
  // escaping.
  QTextCursor(&doc).insertText(QString::fromUtf8("Z\u00fcrich {x}"));
  const struct {
    const char* name;
    bool rtf;
  } cases[] = {{"notes.TXT", false},
               {"a.txt.rtf", true},
               {"b.rtf.txt", false},
               {"c.doc", true},
               {"noext", true}};
  for (const auto& c : cases) {
    QString error;
    ASSERT_TRUE(guidespec::ExportDocument(doc, dir.filePath(c.name), &error))
        << error.toStdString();
    const QByteArray written = testsupport::ReadAll(dir.filePath(c.name));
    if (c.rtf) {
      EXPECT_TRUE(written.startsWith("{\\rtf1")) << c.name;
      QTextDocument back;
      // Reading the RTF back must give the same plain text.
      CRtfReader::Read(written, &back);
      EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    } else {
      // Plain text is written as UTF-8, with the braces left as they are.
      EXPECT_EQ(written, QByteArray("Z\xc3\xbcrich {x}")) << c.name;
    }
  }
}

TEST(GuideSpecTemplates, FailedExportIsReportedAndKeepsTheOldFile) {
  QTemporaryDir dir;
  QTextDocument doc;
  doc.setPlainText("new");
  QString error;
  // A missing parent folder makes the export fail with a message.
  EXPECT_FALSE(guidespec::ExportDocument(doc, dir.filePath("missing/x.rtf"), &error));
  EXPECT_FALSE(error.isEmpty());
  // A folder cannot be replaced by the export.
  QDir(dir.path()).mkdir("taken.rtf");
  error.clear();
  EXPECT_FALSE(guidespec::ExportDocument(doc, dir.filePath("taken.rtf"), &error));
  EXPECT_FALSE(error.isEmpty());
  // The folder that blocked the export is still there afterwards.
  EXPECT_TRUE(QFileInfo(dir.filePath("taken.rtf")).isDir());
}

TEST(GuideSpecTemplates, ClipboardHoldsRtfHtmlAndText) {
  QTextDocument doc;
  QTextCursor c(&doc);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  c.insertText("Bold", bold);
  // An empty format keeps the second run from inheriting bold.
  c.insertText(" plain", QTextCharFormat());
  c.select(QTextCursor::Document);
  std::unique_ptr<QMimeData> data(guidespec::MakeClipboardData(c.selection()));
  EXPECT_TRUE(data->data("text/rtf").startsWith("{\\rtf1"));
  // The bold run appears after the \b control word.
  EXPECT_TRUE(data->data("text/rtf").contains("\\b Bold"));
  EXPECT_TRUE(data->hasHtml());
  // The text format carries the characters without formatting.
  EXPECT_EQ(data->text(), "Bold plain");
}

// ---- printing ---------------------------------------------------------------------------

TEST(GuideSpecPrint, PageOfWholeInchesLessOneInchMargins) {
  // A4 at 600 dpi: 8.27 x 11.69 in is laid out as 8 x 11 whole inches.
  const reportpages::PageGeometry g = reportpages::ComputePageGeometry({4962, 7014}, 600, 600);
  // 4962 / 600 is 8.27 in and 7014 / 600 is 11.69 in; rounded down to whole inches that is 8 x 11,
  // at 1440 twips per inch.
  EXPECT_EQ(g.pageTwips, QRect(0, 0, 8 * 1440, 11 * 1440));
  // One-inch margins on every side leave 6 x 9 inches of text.
  EXPECT_EQ(g.textTwips, QRect(1440, 1440, 6 * 1440, 9 * 1440));
  // At 600 dpi the one-inch margin is 600 pixels, and 6 x 9 inches is 3600 x 5400 pixels.
  EXPECT_EQ(g.textDevice, QRect(600, 600, 3600, 5400));
  // A page 2 inches wide has no room left inside its margins, and zero resolution gives an empty
  // text area too.
  EXPECT_TRUE(reportpages::ComputePageGeometry({1200, 5000}, 600, 600).textDevice.isEmpty());
  EXPECT_TRUE(reportpages::ComputePageGeometry({0, 0}, 0, 0).textDevice.isEmpty());
}

TEST(GuideSpecPrint, HeaderDateInTheCLocale) {
  // The C locale gives English day and month names, a zero-padded day and a trailing space.
  EXPECT_EQ(reportpages::HeaderDate(QDate(2024, 3, 5)), "Tue, 05 Mar 2024 ");
}

int PdfPages(const QTextDocument& doc) {
  QTemporaryDir dir;
  const QString path = dir.filePath("out.pdf");
  int printed = 0;
  {
    // The writer lives in its own scope, so its destructor finishes the file before it is read.
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    printed = guidespec::PrintRichEditCtrl(doc, &writer, "Title", QDate(2024, 3, 5));
  }
  const QByteArray pdf = testsupport::ReadAll(path);
  const int inFile =
      static_cast<int>(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")));
  // The count returned by the printer must match the pages in the file.
  EXPECT_EQ(inFile, printed);
  return printed;
}

TEST(GuideSpecPrint, PageCountPrintedToPdf) {
  QTextDocument doc;
  doc.setPlainText("One short paragraph.");
  EXPECT_EQ(PdfPages(doc), 1);
  QStringList lines;
  for (int i = 0; i < 200; ++i) lines << QString("Line %1 of a long specification.").arg(i);
  doc.setPlainText(lines.join('\n'));
  QFont font = doc.defaultFont();
  font.setPointSize(10);
  doc.setDefaultFont(font);
  const int pages = PdfPages(doc);
  // 200 lines at 10 points over a 9-inch text height take several pages; any count from 3 to 6 is
  // accepted.
  EXPECT_GE(pages, 3);
  EXPECT_LE(pages, 6);
  doc.clear();
  // An empty document still prints one page.
  EXPECT_EQ(PdfPages(doc), 1);
}

// ---- the sample templates filled from the sample databases -------------------------------------

struct SampleCase {
  const char* templateName;
  const char* database;
  // units and systemType go straight into CGuideSpecData; the fields after edgeDetail are item
  // numbers looked up in the database.
  int units;
  uint16_t systemType;
  const char* edgeDetail;
  const char* panel;
  const char* mainRunner;
  const char* longCrossTee;
  const char* shortCrossTee;
  const char* hanger;
  const char* perimeter;
  const char* accessory;
};

class SampleTemplate : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleTemplate, FillsAsTheGoldenText) {
  const SampleCase& c = GetParam();
  SampleProducts products(c.database);
  CGridSystem system;
  products.LoadPanel(system.GetPanels(), c.panel);
  products.LoadGrid(system.GetMainRunner(), c.mainRunner);
  products.LoadGrid(system.GetLongCrossTee(), c.longCrossTee);
  products.LoadGrid(system.GetShortCrossTee(), c.shortCrossTee);
  products.LoadHanger(system.GetHanger(), c.hanger);
  products.LoadPerimeter(system.GetPerimeter(), c.perimeter);
  products.AddAccessory(system, c.accessory);
  CGuideSpecData data;
  SetSampleProject(data);
  data.system = &system;
  data.units = c.units;
  data.systemType = c.systemType;
  data.edgeDetailCode = c.edgeDetail;
  // The surfaces are read from the same database as the products.
  products.LoadSurfaces(data);

  QTextDocument doc;
  CGuideSpecReport report(&doc);
  // Templates are read from the source tree, the folder the shipped-template test lists.
  report.SetTemplateFolder(QStringLiteral(QUANTORA_SOURCE_DIR "/data/templates"));
  report.SetTemplateName(c.templateName);
  ASSERT_TRUE(report.Generate(data));
  // The fill must succeed with no warning, for example about an unknown placeholder.
  EXPECT_TRUE(report.GetLastWarning().isEmpty()) << report.GetLastWarning().toStdString();
  const QString text = doc.toPlainText();
  // Every placeholder, block marker and report key is gone.
  const QRegularExpression leftover("[A-Z][A-Z0-9]*_[A-Z0-9_]+");
  EXPECT_FALSE(leftover.match(text).hasMatch()) << leftover.match(text).captured().toStdString();
  // The golden file is named from the template's base name, so spec_eng.rtf compares with
  // guidespec_spec_eng.txt; a final newline is added to the text.
  ExpectMatchesGolden(text.toUtf8() + "\n",
                      QString("guidespec_%1.txt").arg(QString(c.templateName).section('.', 0, 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SampleTemplate,
    ::testing::Values(SampleCase{"spec_eng.rtf", "data_eng.db", 0, 4, "F", "P-SO-F600", "G24-MR36",
                                 "G24-LCT12", "G24-SCT6", "J417283", "J308461", "QW-100"},
                      SampleCase{"spec_hol.rtf", "data_eng.db", 0, 4, "W2", "P-VI-W2600",
                                 "G24-MR36-BK", "G24-LCT12", "G24-SCT6", "E5910", "Y2605-BK",
                                 "QB-200"},
                      SampleCase{"spec_pol.rtf", "data_eng.db", 0, 5, "R", "P-SO-PR12", "QX527196",
                                 "QX527196", "G24-SCT6", "QH-EXP100", "Y2605", "QW-100"},
                      SampleCase{"spec_usa.rtf", "data_usa.db", 2, 4, "F", "PI-SO-F22", "GI-MR144",
                                 "GI-LCT48", "GI-SCT24", "HI-WIRE12", "JI-WA12", "QWI-100"}),
    [](const auto& info) {
      // Each test is named by its template's base name, such as spec_eng.
      return QString(info.param.templateName).section('.', 0, 0).toStdString();
    });

TEST(GuideSpecTemplates, EveryTemplateOfTheSettingsDatabaseShips) {
  CDatabase settings;
  ASSERT_TRUE(settings.Open(SampleDataFile("settings.db"), true));
  // DISTINCT lists each template name once, even when several data groups use it.
  auto rs = settings.Query("SELECT DISTINCT TEMPLATENAME FROM DATA_GROUPS");
  ASSERT_TRUE(rs);
  const QStringList shipped =
      guidespec::ListTemplates(QStringLiteral(QUANTORA_SOURCE_DIR "/data/templates"));
  for (; !rs->IsEOF(); rs->MoveNext()) {
    EXPECT_TRUE(shipped.contains(rs->GetFieldString("TEMPLATENAME")))
        << rs->GetFieldString("TEMPLATENAME").toStdString();
  }
}

TEST(GuideSpecReport, FontComesFromTheProfileInHalfPoints) {
  CQuantoraApp& app = CQuantoraApp::Instance();
  // Clearing both keys makes the report fall back to 10 points and the language's font face.
  app.WriteProfileString("REPORT_FONT", "FONT_NAME", "");
  app.WriteProfileString("REPORT_FONT", "FONT_HEIGHT", "");
  EXPECT_EQ(CGuideSpecReport::ReportFontPoints(), 10.0);
  EXPECT_EQ(CGuideSpecReport::ReportFontFace(), app.GetLanguageFontFace());
  QTextDocument doc;
  doc.setPlainText("text");
  CGuideSpecReport report(&doc);
  // 14 points is stored as 28 half-points.
  report.ChangeFont("Courier New", 14);
  EXPECT_EQ(app.GetProfileString(profilekeys::kReportFontHeight), "28");
  EXPECT_EQ(app.GetProfileString(profilekeys::kReportFontName), "Courier New");
  EXPECT_EQ(CGuideSpecReport::ReportFontPoints(), 14.0);
  QTextCursor c(&doc);
  // At position 1 the cursor reports the format of the first character, which must now be 14
  // points.
  c.setPosition(1);
  EXPECT_EQ(c.charFormat().fontPointSize(), 14.0);
  // An unparsable height falls back to 10 points.
  app.WriteProfileString("REPORT_FONT", "FONT_HEIGHT", "nonsense");
  EXPECT_EQ(CGuideSpecReport::ReportFontPoints(), 10.0);
  // The keys are cleared again so later tests see the defaults.
  app.WriteProfileString("REPORT_FONT", "FONT_HEIGHT", "");
  app.WriteProfileString("REPORT_FONT", "FONT_NAME", "");
}

TEST(GuideSpecReport, MissingTemplateLeavesThePreviewEmpty) {
  QTextDocument doc;
  doc.setPlainText("edited text");
  CGuideSpecReport report(&doc);
  report.SetTemplateFolder(QStringLiteral(QUANTORA_SOURCE_DIR "/data/templates"));
  report.SetTemplateName("missing.rtf");
  CGuideSpecData data;
  EXPECT_FALSE(report.Generate(data));
  // A failed fill also clears the text that was there before.
  EXPECT_TRUE(doc.isEmpty());
}

}  // namespace
