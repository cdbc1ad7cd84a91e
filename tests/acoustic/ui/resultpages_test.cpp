// The Graphical and Detailed Results pages through their widgets: print to
// PDF, clipboard contents, the Short box, the font choice, saving and the
// messages of failures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include "../../profilefixture.h"
#include "acoustic/acousticdata.h"
#include "acoustic/acousticsheetmodel.h"
#include "acoustic/surfaceeditor.h"
#include "acoustic/ui/acousticgraph.h"
#include "acoustic/ui/acusticresults.h"
#include "keywalk.h"
#include "platform/uiseam.h"
#include "pseudotranslator.h"

namespace {

// Every absorption coefficient is set to 0.05, with zero for the constructor's other two values.
CMaterialInfo Plaster() {
  CMaterialInfo m(QStringLiteral("plaster"), 0.0, 0.0);
  m.coefficients.fill(0.05);
  return m;
}

// Sends the print to a PDF file at path, so printing needs no printer device and its output can be
// checked by the file's "%PDF" start.
void SetPdf(QPrinter& printer, const QString& path) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
}

// Report page whose printer and font choices are replaced, so its buttons run without dialogs; the
// public fields set what the next choice answers and record what it was offered.
class TestReportPage : public CAcusticResults {
 public:
  using CAcusticResults::CAcusticResults;
  QString pdf;
  // When true, the printer choice answers cancel, after the PDF path has already been set.
  bool cancelPrint = false;
  QFont font;
  bool fontChosen = false;
  // The font the page offered to the font choice, read by the font test.
  QFont dialogStart;

 protected:
  bool ChoosePrinter(QPrinter& printer) override {
    SetPdf(printer, pdf);
    return !cancelPrint;
  }
  // Records the offered font, replaces it only when fontChosen is set, and returns fontChosen as
  // the accept or cancel of the choice.
  bool ChooseFont(QFont& f) override {
    dialogStart = f;
    if (fontChosen) f = font;
    return fontChosen;
  }
};

// Chart page whose printer choice always accepts and prints to pdf.
class TestChartPage : public CAcousticGraph {
 public:
  using CAcousticGraph::CAcousticGraph;
  QString pdf;

 protected:
  bool ChoosePrinter(QPrinter& printer) override {
    SetPdf(printer, pdf);
    return true;
  }
};

class ResultPages : public ProfileFixture {
 protected:
  // One 4000 × 5000 room with plaster on walls 1 to 4, one for each side of the four-cornered
  // outline, and on the floor and ceiling, wrapped in a sheet model for the pages.
  void SetUp() override {
    ProfileFixture::SetUp();
    CAcousticRoom r;
    r.outline = {{0, 0}, {4000, 0}, {4000, 5000}, {0, 5000}};
    r.lowerCorner = {-1, -1};
    r.upperCorner = {4001, 5001};
    r.floorArea = 4000.0 * 5000.0;
    r.initializeArray();
    CSurfaceEditor editor(r);
    for (int w = 1; w <= 4; ++w) editor.setBasicMaterial(SurfaceRef::wall(w), Plaster());
    editor.setBasicMaterial(SurfaceRef::floor(), Plaster());
    editor.setBasicMaterial(SurfaceRef::ceiling(), Plaster());
    data.rooms.push_back(std::move(r));
    model = std::make_unique<CAcousticSheetModel>(data, 1);
  }
  template <class T>
  static T* Child(QWidget* w, const char* name) {
    // Looks the child up by object name; null when no child matches.
    return w->findChild<T*>(QString::fromLatin1(name));
  }
  static QByteArray Read(const QString& path) {
    // A missing or unreadable file gives empty bytes, so a print that left no output shows up as a
    // failed startsWith check.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  CAcousticData data;
  std::unique_ptr<CAcousticSheetModel> model;
  // Outputs go to this temporary directory, which is removed with the fixture.
  QTemporaryDir dir;
  // Collects the messages the pages show and gives the save choices the queued fileChoices in
  // order.
  CScopedRecordingUserInterface ui;
};

TEST_F(ResultPages, ReportPrintsCopiesAndSwitchesForm) {
  TestReportPage page(*model);
  page.OnSetActive();
  QTextEdit* text = page.View();
  // OnSetActive fills the view, and the full report includes the materials section.
  EXPECT_TRUE(text->toPlainText().contains("Materials used"));

  // Short box: the report without the materials.
  QTest::mouseClick(Child<QCheckBox>(&page, "shortBox"), Qt::LeftButton);
  EXPECT_FALSE(text->toPlainText().contains("Materials used"));
  EXPECT_TRUE(text->toPlainText().contains("Important Notice"));

  // Print to a PDF; the report is whole again afterwards.
  page.pdf = dir.filePath("report.pdf");
  QTest::mouseClick(Child<QPushButton>(&page, "printButton"), Qt::LeftButton);
  EXPECT_TRUE(Read(page.pdf).startsWith("%PDF"));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(text->toPlainText().contains("Important Notice"));

  // A print that fails says so.
  page.pdf = dir.filePath("no/such/folder/report.pdf");
  QTest::mouseClick(Child<QPushButton>(&page, "printButton"), Qt::LeftButton);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, IUserInterface::Stop);
  EXPECT_FALSE(QFile::exists(page.pdf));

  // Copy without a selection: everything, caret at the start.
  text->moveCursor(QTextCursor::End);
  QTest::mouseClick(Child<QPushButton>(&page, "copyButton"), Qt::LeftButton);
  const QMimeData* all = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(all, nullptr);
  // The copy carries RTF, HTML and plain text, and the plain text matches the view.
  EXPECT_TRUE(all->formats().contains("text/rtf"));
  EXPECT_TRUE(all->hasHtml());
  EXPECT_EQ(all->text(), text->toPlainText());
  EXPECT_TRUE(all->data("text/rtf").startsWith("{\\rtf1"));
  EXPECT_EQ(text->textCursor().position(), 0);

  // Copy with a selection: just it, still selected.
  text->setTextCursor(text->document()->find(QStringLiteral("Important Notice")));
  QTest::mouseClick(Child<QPushButton>(&page, "copyButton"), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Important Notice");
  EXPECT_TRUE(text->textCursor().hasSelection());
}

TEST_F(ResultPages, ReportFontAndSave) {
  TestReportPage page(*model);
  page.OnSetActive();
  // Cancel changes nothing; the dialog starts at -24 (18 points).
  QTest::mouseClick(Child<QPushButton>(&page, "fontButton"), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(page.dialogStart.pointSizeF(), 18.0);
  // The cancelled choice writes nothing to the profile, so the fallback "none" comes back.
  EXPECT_EQ(App().GetProfileString(profilekeys::kAcousticFontHeight, "none"), "none");
  page.fontChosen = true;
  page.font = QFont(QStringLiteral("DejaVu Sans Mono"));
  page.font.setPointSizeF(15);
  QTest::mouseClick(Child<QPushButton>(&page, "fontButton"), Qt::LeftButton);
  // The two sizes fix the stored height as minus four thirds of the point size: 18 pt is -24 and
  // 15 pt is -20.
  EXPECT_EQ(App().GetProfileString(profilekeys::kAcousticFontHeight), "-20");
  // RTF gives font sizes in half points, so 15 pt appears as fs30.
  EXPECT_TRUE(page.Model().Rtf().contains("\\fs30 "));
  const QTextCursor found = page.View()->document()->find(QStringLiteral("Important Notice"));
  EXPECT_DOUBLE_EQ(found.charFormat().fontPointSize(), 15.0);

  // Save: RTF by default, text for ".txt"; a failure is told with the reason.
  ui.fileChoices = {dir.filePath("r"), dir.filePath("r.TxT"), dir.filePath("x/y.rtf")};
  // Each click takes the next queued choice, so three clicks use all three.
  for (int i = 0; i < 3; ++i)
    QTest::mouseClick(Child<QPushButton>(&page, "saveButton"), Qt::LeftButton);
  EXPECT_EQ(Read(dir.filePath("r.rtf")), page.Model().Rtf());
  EXPECT_EQ(QString::fromUtf8(Read(dir.filePath("r.TxT"))), page.View()->toPlainText());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].text.contains("y.rtf"));
}

TEST_F(ResultPages, ChartCopiesPrintsAndSaves) {
  TestChartPage page(*model);
  page.OnSetActive();
  // Right after activation there are 24 chart values, and the third is already positive.
  EXPECT_EQ(page.Chart().Values().size(), 24u);
  EXPECT_GT(page.Chart().Values()[2].value, 0.0);  // computed on activation

  // Never shown: copied at the default size.
  EXPECT_EQ(page.ChartSize(), QSize());
  QTest::mouseClick(Child<QPushButton>(&page, "copyButton"), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), CChartRenderer::kDefaultSize);

  // Shown: the chart's own size.
  page.resize(700, 500);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  QTest::mouseClick(Child<QPushButton>(&page, "copyButton"), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), page.View()->size());
  // Kept to show that printing and saving later leave the clipboard as it is.
  const QImage copied = QGuiApplication::clipboard()->image();

  // Print and save never touch the clipboard.
  page.pdf = dir.filePath("chart.pdf");
  QTest::mouseClick(Child<QPushButton>(&page, "printButton"), Qt::LeftButton);
  EXPECT_TRUE(Read(page.pdf).startsWith("%PDF"));
  // c.Jpg is saved as BMP with .bmp added, d.png as PNG, x/e.bmp fails in its missing folder, and
  // f.gif is saved as GIF, each at the view's size.
  ui.fileChoices = {dir.filePath("c.Jpg"), dir.filePath("d.png"), dir.filePath("x/e.bmp"),
                    dir.filePath("f.gif")};
  for (int i = 0; i < 4; ++i)
    QTest::mouseClick(Child<QPushButton>(&page, "saveButton"), Qt::LeftButton);
  EXPECT_EQ(QImage(dir.filePath("c.Jpg.bmp"), "BMP").size(), page.View()->size());
  EXPECT_EQ(QImage(dir.filePath("d.png"), "PNG").size(), page.View()->size());
  // GIF, which the file dialog offers too.
  QImageReader gif(dir.filePath("f.gif"));
  EXPECT_EQ(gif.format(), QByteArray("gif"));
  EXPECT_EQ(gif.size(), page.View()->size());
  EXPECT_EQ(QGuiApplication::clipboard()->image(), copied);
  // Only e.bmp failed, so there is exactly one message, with the chart's failure text.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].text.startsWith("Saving the chart failed."));

  // A print that fails says so.
  page.pdf = dir.filePath("no/such/chart.pdf");
  // The failed print adds a second message to the one left by the save.
  QTest::mouseClick(Child<QPushButton>(&page, "printButton"), Qt::LeftButton);
  EXPECT_EQ(ui.messages.size(), 2u);
}

// The Save button's tip names every picture type its dialog offers.
TEST_F(ResultPages, ChartSaveTipNamesEveryTypeOffered) {
  // Keeps the last filter string passed to AskSaveFile, then answers through
  // CRecordingUserInterface as usual.
  struct FilterRecorder : CScopedRecordingUserInterface {
    QString filter;
    QString AskSaveFile(const QString& caption, const QString& suggested, const QString& f,
                        QString* chosen) override {
      filter = f;
      return CRecordingUserInterface::AskSaveFile(caption, suggested, f, chosen);
    }
  } recorder;
  TestChartPage page(*model);
  auto* save = Child<QPushButton>(&page, "saveButton");
  ASSERT_NE(save, nullptr);
  QTest::mouseClick(save, Qt::LeftButton);  // cancelled: no file choice queued
  // Each type must appear by name in the button's tip and by pattern in the filter the save
  // offered.
  const struct {
    const char* named;
    const char* pattern;
  } types[] = {{"BMP", "*.bmp"}, {"JPEG", "*.jpg"}, {"GIF", "*.gif"}, {"PNG", "*.png"}};
  for (const auto& type : types) {
    EXPECT_TRUE(recorder.filter.contains(type.pattern)) << type.pattern;
    EXPECT_TRUE(save->toolTip().contains(type.named)) << qPrintable(save->toolTip());
  }
}

}  // namespace

namespace {

// The save choices of both pages, cancelled. Under the pseudo pack their
// titles and file types went through the packs.
TEST_F(ResultPages, SaveChoicesOpenReadyForTheKeyboard) {
  TestReportPage report(*model);
  report.OnSetActive();
  TestChartPage chart(*model);
  chart.OnSetActive();
  // Records the file dialogs the two Save clicks open, one for each click.
  keywalk::TextRecorder recorder;
  QTest::mouseClick(Child<QPushButton>(&report, "saveButton"), Qt::LeftButton);
  QTest::mouseClick(Child<QPushButton>(&chart, "saveButton"), Qt::LeftButton);
  ASSERT_EQ(recorder.fileDialogs.size(), 2u);
  // The untranslated-text check runs only when the pseudo translator is installed; otherwise only
  // the dialog count is checked.
  if (CPseudoTranslator::Installed()) {
    const QStringList faults = keywalk::UntranslatedTexts(recorder);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
  }
}

}  // namespace
