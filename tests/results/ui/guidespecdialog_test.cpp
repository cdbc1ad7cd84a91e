// The guide-specification dialog: its decisions without widgets, the view's
// command, and one journey through the real dialog offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "keywalk.h"
#include "platform/rtfreader.h"
#include "platform/uiseam.h"
#include "results/guidespecsample.h"
#include "results/ui/dlgceilingreport.h"
#include "results/ui/guidespecification.h"
#include "testsupport.h"

namespace {

// A project with one room whose ceiling system is built from sample rows.
class GuideSpecProject : public ::testing::Test {
 protected:
  // Points the singleton app at the source-tree templates and the sample database, and writes
  // empty report-font and template-name profile entries. Each test then starts with no font or
  // template remembered in the profile.
  GuideSpecProject() {
    app.SetTemplatePath(QStringLiteral(QUANTORA_SOURCE_DIR "/data/templates"));
    app.SetTemplateName("spec_eng.rtf");
    app.SetDataFileName(SampleDataFile("data_eng.db"));
    app.SetDatabaseEnabled(true);
    app.WriteProfileString("REPORT_FONT", "FONT_NAME", "");
    app.WriteProfileString("REPORT_FONT", "FONT_HEIGHT", "");
    app.WriteProfileString("GENERAL_OPTIONS", "TEMPLATENAME", "");
  }
  // The app is a process-wide singleton. Tests here switch the template to spec_hol.rtf and turn
  // the database on, so both are put back for the next test.
  ~GuideSpecProject() override {
    app.SetDatabaseEnabled(false);
    app.SetTemplateName("spec_eng.rtf");
  }

  // Sets up layout type 4 with the given system text and loads sample products by item number. The
  // system is appended to the active space, which then owns it, and the pointer AddTail returns is
  // handed back. With `withGrid` false the system has no grid, which sends the command down the
  // new-grid path.
  CGridSystem* AddSystem(const char* systemText, bool withGrid) {
    auto system = std::make_unique<CGridSystem>();
    system->GetSettings().SetLayout(4, "600x600", systemText, 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
    if (withGrid) system->GetSettings().SetHasGrid();
    SampleProducts products("data_eng.db");
    products.LoadPanel(system->GetPanels(), "P-SO-F600");
    products.LoadGrid(system->GetMainRunner(), "G24-MR36");
    products.LoadGrid(system->GetLongCrossTee(), "G24-LCT12");
    products.LoadGrid(system->GetShortCrossTee(), "G24-SCT6");
    products.LoadPerimeter(system->GetPerimeter(), "J308461");
    return doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
  }

  // A reference to the shared singleton, so profile and template changes outlive the test unless
  // the destructor resets them.
  CQuantoraApp& app = CQuantoraApp::Instance();
  CQuantoraDoc doc;
  // Tests queue replies in `answers` and `fileChoices` and read what was shown from `messages`.
  CScopedRecordingUserInterface ui;
};

// ---- decisions without widgets ---------------------------------------------------------------

TEST(GuideSpecSession, EdgeDetailsWithoutAText) {
  for (const char* code : {"H2J2", "HN5", "HN3", "QV2", "H4J4"}) {
    EXPECT_TRUE(CGuideSpecSession::HasNoGuideSpecText(code)) << code;
  }
  // The empty code is among those that do have a text.
  for (const char* code : {"F", "R", "S", "W2", "E", "D", "LU", ""}) {
    EXPECT_FALSE(CGuideSpecSession::HasNoGuideSpecText(code)) << code;
  }
}

// Nothing is restored before any minimise. Minimising while the main window was maximised (true)
// gives Minimise, then the first restore gives Maximise and a second gives Nothing, so the state
// is handed back once. Minimising with false leads to Restore.
TEST(GuideSpecSession, MainWindowStateIsGivenBackOnce) {
  CMinimiseFollower follower;
  EXPECT_EQ(follower.DialogRestored(), CMinimiseFollower::Show::Nothing);
  EXPECT_EQ(follower.DialogMinimised(true), CMinimiseFollower::Show::Minimise);
  EXPECT_EQ(follower.DialogRestored(), CMinimiseFollower::Show::Maximise);
  EXPECT_EQ(follower.DialogRestored(), CMinimiseFollower::Show::Nothing);
  follower.DialogMinimised(false);
  EXPECT_EQ(follower.DialogRestored(), CMinimiseFollower::Show::Restore);
}

// The session edits its own copy of the system. Cancel at the confirmation leaves the active
// system at P-SO-F600 and adds no undo step, yet the chosen template is still stored in the app
// and the profile. OK then copies the edit over with an undo snapshot. Each Accept asked one
// question, hence two messages.
TEST_F(GuideSpecProject, OkTakesTheProductsOverWithAnUndoSnapshot) {
  CGridSystem* active = AddSystem("Trilon 24 Flatpan", true);
  doc.SetActiveGridSystem(active);
  CGuideSpecSession session(&doc);
  ASSERT_TRUE(session.Open());
  session.OwnSystem().GetPanels().SetItemNumber("OTHER");
  const bool couldUndo = doc.CanUndo();

  ui.answers = {IUserInterface::IdCancel};
  EXPECT_FALSE(session.Accept("spec_hol.rtf"));
  EXPECT_EQ(active->GetPanels().GetItemNumber(), "P-SO-F600");
  EXPECT_EQ(doc.CanUndo(), couldUndo);
  EXPECT_EQ(app.GetTemplateName(), "spec_hol.rtf");
  EXPECT_EQ(app.GetProfileString(profilekeys::kTemplateName, QString()), "spec_hol.rtf");

  ui.answers = {IUserInterface::IdOk};
  EXPECT_TRUE(session.Accept("spec_eng.rtf"));
  EXPECT_EQ(active->GetPanels().GetItemNumber(), "OTHER");
  EXPECT_TRUE(doc.CanUndo());
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Do you want to update your data with the current selection?");
}

// Data carries the document's address, project name and plenum depth plus five surface rows from
// the sample database. Its system is the session's copy, not the active one.
TEST_F(GuideSpecProject, DataComeFromTheProjectAndTheSurfacesTable) {
  CGridSystem* active = AddSystem("Trilon 24 Recessa", true);
  doc.SetActiveGridSystem(active);
  doc.GetCustomerAdress().Set("Firm", "Ann", "1 Road", "", "Town", "Land", "123", "a@b.c");
  doc.GetProjectDetails().projectName = "Hall";
  active->GetSettings().SetPlenumDepth(450.0f);
  CGuideSpecSession session(&doc);
  ASSERT_TRUE(session.Open());
  const CGuideSpecData d = session.Data();
  EXPECT_EQ(d.edgeDetailCode, "R");
  EXPECT_EQ(d.systemType, 4);
  EXPECT_EQ(d.plenumDepth, 450.0);
  EXPECT_EQ(d.company, "Firm");
  EXPECT_EQ(d.projectName, "Hall");
  EXPECT_TRUE(d.surfacesReadable);
  EXPECT_EQ(d.surfaces.size(), 5u);
  EXPECT_EQ(d.system, &session.OwnSystem());
  EXPECT_NE(d.system, active);
}

// The SURFACES table is dropped in a copy inside a temporary directory. The database handle closes
// at the end of the inner scope, before the app opens that file.
TEST_F(GuideSpecProject, UnreadableSurfacesAreReportedAndTheDialogGoesOn) {
  QTemporaryDir dir;
  const QString broken = dir.filePath("data_eng.db");
  ASSERT_TRUE(QFile::copy(SampleDataFile("data_eng.db"), broken));
  {
    CDatabase db;
    ASSERT_TRUE(db.Open(broken));
    ASSERT_GE(db.Execute("DROP TABLE SURFACES"), 0);
  }
  app.SetDataFileName(broken);
  doc.SetActiveGridSystem(AddSystem("Trilon 24 Flatpan", true));
  CGuideSpecSession session(&doc);
  ASSERT_TRUE(session.Open());
  EXPECT_FALSE(session.Data().surfacesReadable);
  EXPECT_FALSE(ui.messages.empty());
  // With the surfaces unreadable, the filler turns this sample text into " [ ? ]", the surface
  // field reading as a question mark.
  QTextDocument text;
  text.setPlainText("KORVANDEL_REPORT_FRN [PANEL_SURFACE]");
  const CGuideSpecData data = session.Data();
  CGuideSpecFiller(&text, data).Fill();
  EXPECT_EQ(text.toPlainText(), " [ ? ]");
}

// Both an open document with no active system and no document at all end in Rejected.
TEST_F(GuideSpecProject, WithoutAnActiveSystemNothingOpens) {
  CGuideSpecSession session(&doc);
  EXPECT_FALSE(session.Open());
  EXPECT_EQ(RunGuideSpecification(nullptr, &doc), QDialog::Rejected);
  EXPECT_EQ(RunGuideSpecification(nullptr, nullptr), QDialog::Rejected);
}

// These system texts give edge details without a guide text. Only the warning dialog appears,
// nothing goes through the recording interface, and the template entry the constructor blanked
// stays empty because nothing was accepted.
TEST_F(GuideSpecProject, EdgeDetailsWithoutATextShowOnlyTheWarning) {
  for (const char* systemText :
       {"Seravo H2J2", "Seravo QV2", "Zetra H4J4", "Hookline Hook-on 5", "Hookline Hook-on 3"}) {
    CGridSystem* system = AddSystem(systemText, true);
    doc.SetActiveGridSystem(system);
    app.SetTemplateName("spec_eng.rtf");
    QString shown;
    // RunGuideSpecification blocks in a modal loop, and a zero-delay timer runs inside that loop.
    // It records the active modal's object name and label text, then closes the modal so the call
    // returns.
    QTimer::singleShot(0, [&shown] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      shown = modal->objectName();
      if (auto* label = modal->findChild<QLabel*>()) shown += ": " + label->text();
      modal->close();
    });
    EXPECT_EQ(RunGuideSpecification(nullptr, &doc), QDialog::Rejected) << systemText;
    EXPECT_EQ(shown,
              "guideSpecWarning: Contact your Korvandel technical office for the text of this "
              "guide specification.")
        << systemText;
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(app.GetProfileString(profilekeys::kTemplateName, QString()), "");
  }
}

// ---- the view's command ------------------------------------------------------------------------

struct CommandLog {
  // One counter per hook, so a test can tell which path the command took.
  int request = 0, area = 0, newGrid = 0, repaint = 0, dialog = 0;
  CGuideSpecCommandHooks Hooks() {
    CGuideSpecCommandHooks h;
    h.setGuideSpecRequest = [this] { ++request; };
    h.runAreaCommand = [this] { ++area; };
    h.runNewGridCommand = [this] { ++newGrid; };
    h.repaint = [this] { ++repaint; };
    // Answers Accepted without building any widget.
    h.runDialog = [this](QWidget*, CQuantoraDoc*) {
      ++dialog;
      return int(QDialog::Accepted);
    };
    return h;
  }
};

// No room exists, so the command sets the request and starts the area command instead of opening
// the dialog.
TEST_F(GuideSpecProject, CommandInAnEmptyProjectStartsTheArea) {
  CommandLog log;
  RunGuideSpecCommand(nullptr, &doc, log.Hooks());
  EXPECT_EQ(log.request, 1);
  EXPECT_EQ(log.area, 1);
  EXPECT_EQ(log.dialog, 0);
}

// In an area-only project with no room, no hook runs at all.
TEST_F(GuideSpecProject, CommandInAnEmptyAreaProjectStops) {
  doc.SetAreaOnly(true);
  CommandLog log;
  RunGuideSpecCommand(nullptr, &doc, log.Hooks());
  EXPECT_EQ(log.request + log.area + log.newGrid + log.dialog, 0);
}

// With two rooms and none active, the command cannot choose, shows one message and opens no
// dialog.
TEST_F(GuideSpecProject, CommandWithSeveralRoomsAndNoneActiveAsksForOne) {
  AddSystem("Trilon 24 Flatpan", true);
  AddSystem("Trilon 24 Flatpan", true);
  CommandLog log;
  RunGuideSpecCommand(nullptr, &doc, log.Hooks());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].text.startsWith("There is no active ceiling system."));
  EXPECT_EQ(log.dialog, 0);
}

// The only room is made active. Without a grid, the new-grid command runs. After SetHasGrid, a
// second run opens the dialog, leaves newGrid at 1 and marks the document modified.
TEST_F(GuideSpecProject, CommandActivatesTheOneRoomAndOpensTheDialogOrTheGrid) {
  CGridSystem* only = AddSystem("Trilon 24 Flatpan", false);
  CommandLog log;
  RunGuideSpecCommand(nullptr, &doc, log.Hooks());
  EXPECT_EQ(doc.GetActiveGridSystem(), only);
  EXPECT_EQ(log.newGrid, 1);
  EXPECT_EQ(log.request, 1);
  EXPECT_EQ(log.dialog, 0);
  only->GetSettings().SetHasGrid();
  RunGuideSpecCommand(nullptr, &doc, log.Hooks());
  EXPECT_EQ(log.dialog, 1);
  EXPECT_EQ(log.newGrid, 1);
  EXPECT_TRUE(doc.IsModified());
}

// ---- one journey through the real dialog
// ----------------------------------------------------------

class ScriptedReport : public CDlgCeilingReport {
 public:
  using CDlgCeilingReport::CDlgCeilingReport;
  QString pdfPath;
  QFont chosenFont;

 protected:
  // This override and ChoosePrinter replace the pickers, so the font and print buttons never block
  // on a system dialog.
  bool ChooseFont(QFont& font) override {
    font = chosenFont;
    return true;
  }
  // Printing goes to the PDF file at `pdfPath`, which must be set before the print button is
  // clicked.
  bool ChoosePrinter(QPrinter& printer) override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    return true;
  }
};

// The steps depend on their order. The edit comes before both copies, the font change comes before
// the template switch to show the font carries over, and OK comes last because it closes the
// dialog.
TEST_F(GuideSpecProject, Journey) {
  doc.SetActiveGridSystem(AddSystem("Trilon 24 Flatpan", true));
  QTemporaryDir dir;
  ScriptedReport dialog(&doc);
  dialog.pdfPath = dir.filePath("spec.pdf");
  dialog.chosenFont = QFont("Courier New");
  dialog.chosenFont.setPointSize(14);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

  auto* preview = dialog.findChild<QTextEdit*>("preview");
  auto* templates = dialog.findChild<QComboBox*>("templateList");
  auto* types = dialog.findChild<QComboBox*>("typeList");
  ASSERT_TRUE(preview && templates && types);
  EXPECT_EQ(templates->currentText(), "spec_eng.rtf");
  EXPECT_EQ(templates->count(), 10);  // one template per language
  EXPECT_EQ(types->itemText(0), "All");
  EXPECT_GT(types->count(), 1);
  EXPECT_TRUE(preview->toPlainText().contains("Sonara fine fissured, item P-SO-F600"));
  // After loading, the caret sits at the start, so the typed text below is put in front of the
  // generated text.
  EXPECT_EQ(preview->textCursor().position(), 0);

  // The user edits the text.
  preview->setFocus();
  QTest::keyClicks(preview, "Edited. ");
  EXPECT_TRUE(preview->toPlainText().startsWith("Edited. "));

  // Copy without a selection: the whole text, caret to the start.
  QTest::mouseClick(dialog.findChild<QPushButton*>("copyButton"), Qt::LeftButton);
  // With no selection, the whole text is copied as plain text, RTF and HTML.
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(copied);
  EXPECT_TRUE(copied->text().startsWith("Edited. Suspended ceiling"));
  EXPECT_TRUE(copied->data("text/rtf").startsWith("{\\rtf1"));
  EXPECT_TRUE(copied->hasHtml());
  EXPECT_EQ(preview->textCursor().position(), 0);

  // Copy with a selection: only the selection.
  QTextCursor selection(preview->document());
  selection.setPosition(0);
  // Selecting positions 0 to 6 covers "Edited" without the following dot.
  selection.setPosition(6, QTextCursor::KeepAnchor);
  preview->setTextCursor(selection);
  QTest::mouseClick(dialog.findChild<QPushButton*>("copyButton"), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text(), "Edited");

  // Change font: points in the dialog, half-points in the profile.
  QTest::mouseClick(dialog.findChild<QPushButton*>("fontButton"), Qt::LeftButton);
  // 14 points are stored as 14 * 2 = 28 half-points.
  EXPECT_EQ(app.GetProfileString(profilekeys::kReportFontHeight), "28");
  EXPECT_EQ(app.GetProfileString(profilekeys::kReportFontName), "Courier New");
  QTextCursor probe(preview->document());
  // Position 20 lies past the typed "Edited. ", in generated text, so the new size reached the
  // whole document.
  probe.setPosition(20);
  EXPECT_EQ(probe.charFormat().fontPointSize(), 14.0);

  // Export: the name chosen without a suffix gets ".rtf"; the RTF reads back.
  ui.fileChoices = {dir.filePath("spec")};
  // The chosen name "spec" has no suffix, so the file is written as spec.rtf, and reading it back
  // must give the preview text.
  QTest::mouseClick(dialog.findChild<QPushButton*>("exportButton"), Qt::LeftButton);
  QTextDocument exported;
  EXPECT_EQ(CRtfReader::Read(testsupport::ReadAll(dir.filePath("spec.rtf")), &exported),
            CRtfReader::Result::Ok);
  EXPECT_EQ(exported.toPlainText(), preview->toPlainText());
  // A .txt name exports the preview as UTF-8 plain text.
  ui.fileChoices = {dir.filePath("spec.txt")};
  QTest::mouseClick(dialog.findChild<QPushButton*>("exportButton"), Qt::LeftButton);
  EXPECT_EQ(QString::fromUtf8(testsupport::ReadAll(dir.filePath("spec.txt"))),
            preview->toPlainText());

  // Print to PDF.
  QTest::mouseClick(dialog.findChild<QPushButton*>("printButton"), Qt::LeftButton);
  EXPECT_TRUE(testsupport::ReadAll(dialog.pdfPath).startsWith("%PDF"));

  // Another template regenerates the text, edits gone, in the chosen font.
  const int hol = templates->findText("spec_hol.rtf");
  ASSERT_GE(hol, 0);
  templates->setCurrentIndex(hol);
  // setCurrentIndex does not emit activated, which is raised on user choice, so the signal is
  // emitted here to make the dialog regenerate.
  emit templates->activated(hol);
  EXPECT_TRUE(preview->toPlainText().startsWith("Bestek systeemplafond"));
  probe = QTextCursor(preview->document());
  probe.setPosition(3);
  EXPECT_EQ(probe.charFormat().fontPointSize(), 14.0);

  // OK: the template is remembered; the confirmation takes the products over.
  ui.answers = {IUserInterface::IdOk};
  // The queued OK answers the confirmation the OK button asks, so the products are taken over.
  QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(app.GetTemplateName(), "spec_hol.rtf");
  EXPECT_EQ(app.GetProfileString(profilekeys::kTemplateName, QString()), "spec_hol.rtf");
  EXPECT_TRUE(ui.messages.size() >= 1);
}

TEST_F(GuideSpecProject, RememberedTemplateMissingFromTheList) {
  app.SetTemplateName("spec_gone.rtf");
  doc.SetActiveGridSystem(AddSystem("Trilon 24 Flatpan", true));
  CDlgCeilingReport dialog(&doc);
  // A remembered name absent from the list leaves no template selected and the preview empty.
  // Cancelling the confirmation then keeps that name.
  EXPECT_EQ(dialog.findChild<QComboBox*>("templateList")->currentIndex(), -1);
  EXPECT_TRUE(dialog.Preview()->toPlainText().isEmpty());
  ui.answers = {IUserInterface::IdCancel};
  dialog.accept();
  EXPECT_EQ(app.GetTemplateName(), "spec_gone.rtf");
}

}  // namespace

namespace {

// Both the modally run specification dialog, with its preview widget named, and the warning dialog
// are checked with the keywalk helpers.
TEST_F(GuideSpecProject, TheDialogsOpenReadyForTheKeyboard) {
  doc.SetActiveGridSystem(AddSystem("Trilon 24 Recessa", true));
  EXPECT_TRUE(keywalk::ModalReadyForTheKeyboard([&] { RunGuideSpecification(nullptr, &doc); },
                                                {"preview"}));
  CDlgCeilingReportWarning warning;
  EXPECT_TRUE(keywalk::OpensReadyForTheKeyboard(&warning, "'OK'"));
}

}  // namespace
