#include "acoustic/ui/acousticsheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include "acoustic/acoustic.h"
#include "acoustic/surfaceeditor.h"
#include "acoustic/ui/acousticgraph.h"
#include "acoustic/ui/acusticdlg.h"
#include "acoustic/ui/acusticresults.h"
#include "acoustic/ui/basematdlg.h"
#include "acoustic/ui/newtreatmentdlg.h"
#include "acoustic/ui/simplecombo.h"
#include "acoustic/ui/sxbutton.h"
#include "platform/ui/propertysheet.h"
#include "testsupport.h"

namespace {

CMaterialInfo Plaster() {
  CMaterialInfo m(QStringLiteral("plaster"), 0.0, 0.0);
  m.coefficients.fill(0.05);
  return m;
}

// A rectangular room as the Acoustic command hands it to the sheet.
void AddDrawnRoom(CAcoustic& acoustic) {
  CAcousticRoom r;
  r.outline = {{0, 0}, {4000, 0}, {4000, 5000}, {0, 5000}};
  r.lowerCorner = {-1, -1};
  r.upperCorner = {4001, 5001};
  r.floorArea = 4000.0 * 5000.0;
  acoustic.data.rooms.push_back(std::move(r));
}

CPropertySheet* ActiveSheet() {
  return qobject_cast<CPropertySheet*>(QApplication::activeModalWidget());
}

QString SampleDatabase() {
  return QStringLiteral(QUANTORA_BUILD_DIR) + "/share/quantora/acoustic.db";
}

// The page's button with that tooltip.
QPushButton* ButtonByTip(QWidget* page, const QString& tip) {
  for (auto* b : page->findChildren<QPushButton*>())
    if (b->toolTip() == tip) return b;
  return nullptr;
}

}  // namespace

TEST(AcousticSheetJourney, CommandOpensTheSheetAndClosesWithOkOrCancel) {
  if (!QFile::exists(SampleDatabase())) GTEST_SKIP() << "the sample acoustic.db has not been built";
  InstallAcousticSheet();
  CAcoustic acoustic;
  AddDrawnRoom(acoustic);
  acoustic.data.path = SampleDatabase();

  bool sawPages = false;
  QString report;
  QTimer::singleShot(0, [&] {
    CPropertySheet* sheet = ActiveSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->GetPageCount(), 3);
    auto* data = qobject_cast<CAcusticDlg*>(sheet->GetPage(0));
    ASSERT_NE(data, nullptr);
    auto* tree = data->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->topLevelItemCount(), 1);
    // Give every surface plaster through the model the page shows, then type a height.
    CAcousticRoom& room = acoustic.data.rooms[0];
    CSurfaceEditor editor(room);
    for (int w = 1; w <= 4; ++w) editor.setBasicMaterial(SurfaceRef::wall(w), Plaster());
    editor.setBasicMaterial(SurfaceRef::floor(), Plaster());
    editor.setBasicMaterial(SurfaceRef::ceiling(), Plaster());
    auto* height = data->findChild<QLineEdit*>("height");
    height->selectAll();
    QTest::keyClicks(height, "3.00");
    EXPECT_TRUE(sheet->SetActivePage(1));
    EXPECT_DOUBLE_EQ(room.height, 3000.0);
    EXPECT_TRUE(sheet->SetActivePage(2));
    auto* reportPage = qobject_cast<CAcusticResults*>(sheet->GetPage(2));
    report = reportPage->View()->toPlainText();
    sawPages = true;
    EXPECT_TRUE(sheet->PressOK());
  });
  EXPECT_EQ(acoustic.EditData(1), 1);
  EXPECT_TRUE(sawPages);
  EXPECT_TRUE(report.contains("plaster"));
  EXPECT_EQ(acoustic.data.modified, 1);

  // A bad height keeps the sheet open on the Data Window; Cancel closes it.
  bool refused = false;
  QTimer::singleShot(0, [&] {
    CPropertySheet* sheet = ActiveSheet();
    ASSERT_NE(sheet, nullptr);
    auto* height = sheet->GetPage(0)->findChild<QLineEdit*>("height");
    height->selectAll();
    QTest::keyClicks(height, "word");
    // The refusal shows message 15; close it when it appears.
    QTimer::singleShot(0, [] {
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    refused = !sheet->SetActivePage(1);
    EXPECT_EQ(sheet->GetActiveIndex(), 0);
    EXPECT_TRUE(sheet->PressCancel());
  });
  EXPECT_EQ(acoustic.EditData(1), 0);
  EXPECT_TRUE(refused);
  EXPECT_DOUBLE_EQ(acoustic.data.rooms[0].height, 3000.0);
  CAcoustic::SetSheetRunner(nullptr);
}

// A height above the highest one, typed and left with Tab, is refused with
// the range; the text stays as typed and the room keeps its height until a
// height in the range is typed.
TEST(AcousticSheetJourney, AHeightAboveTheHighestIsRefusedWhenTheEditIsLeft) {
  if (!QFile::exists(SampleDatabase())) GTEST_SKIP() << "the sample acoustic.db has not been built";
  InstallAcousticSheet();
  CAcoustic acoustic;
  AddDrawnRoom(acoustic);
  acoustic.data.path = SampleDatabase();

  const testsupport::LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
  QString told;
  QString kept;
  double heightAfterRefusal = 0.0;
  bool typed = false;
  QTimer::singleShot(0, [&] {
    CPropertySheet* sheet = ActiveSheet();
    ASSERT_NE(sheet, nullptr);
    // The refusal's message box: read and closed when it appears.
    QTimer boxWatch;
    QObject::connect(&boxWatch, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        told = box->text();
        QTest::keyClick(box, Qt::Key_Return);
      }
    });
    boxWatch.start(10);
    // Focus moves as the user moves it.
    sheet->activateWindow();
    QApplication::setActiveWindow(sheet);
    auto* height = sheet->GetPage(0)->findChild<QLineEdit*>("height");
    const auto typeAndLeave = [&](const char* text) {
      QTest::mouseClick(height, Qt::LeftButton);
      if (!height->hasFocus()) return false;
      QTest::keyClick(height, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(height, text);
      QTest::keyClick(height, Qt::Key_Tab);
      return true;
    };
    if (QTest::qWaitForWindowActive(sheet) && height && typeAndLeave("2000")) {
      kept = height->text();
      heightAfterRefusal = acoustic.data.rooms[0].height;
      // The sheet is active again once the message is closed.
      sheet->activateWindow();
      QApplication::setActiveWindow(sheet);
      typed = typeAndLeave("12.5");
      EXPECT_FALSE(height->hasFocus());  // taken and left
    }
    // Whatever happened, the sheet closes.
    if (!sheet->PressOK()) sheet->PressCancel();
  });
  EXPECT_EQ(acoustic.EditData(1), 1);
  EXPECT_TRUE(typed);
  EXPECT_EQ(told.toStdString(),
            "The height is not valid.\nPlease enter a number above 0.00 and up to 1,000.00.");
  EXPECT_EQ(kept.toStdString(), "2000");
  EXPECT_DOUBLE_EQ(heightAfterRefusal, CAcousticRoom::kDefaultHeight);
  EXPECT_DOUBLE_EQ(acoustic.data.rooms[0].height, 12500.0);
  CAcoustic::SetSheetRunner(nullptr);
}

TEST(AcousticSheetJourney, AddsABasicMaterialAndATreatmentThroughTheirDialogs) {
  if (!QFile::exists(SampleDatabase())) GTEST_SKIP() << "the sample acoustic.db has not been built";
  InstallAcousticSheet();
  CAcoustic acoustic;
  AddDrawnRoom(acoustic);
  acoustic.data.path = SampleDatabase();

  bool done = false;
  QTimer::singleShot(0, [&] {
    CPropertySheet* sheet = ActiveSheet();
    ASSERT_NE(sheet, nullptr);
    auto* page = qobject_cast<CAcusticDlg*>(sheet->GetPage(0));
    ASSERT_NE(page, nullptr);
    const auto walls = page->Tree()->findItems("Wall no.1", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(walls.size(), 1);
    page->Tree()->setCurrentItem(walls.front());
    QPushButton* addBasic = ButtonByTip(page, "Choose the basic material");
    QPushButton* addTreatment = ButtonByTip(page, "Add a treatment or object");
    ASSERT_TRUE(addBasic && addTreatment);
    EXPECT_TRUE(addBasic->isEnabled());
    EXPECT_FALSE(addTreatment->isEnabled());

    // The base material dialog: type a name, OK.
    QTimer::singleShot(0, [] {
      auto* dlg = qobject_cast<CBaseMatDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(dlg, nullptr);
      QTest::keyClicks(dlg->Combo()->Edit(), "Plaster on masonry");
      dlg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(addBasic, Qt::LeftButton);
    EXPECT_EQ(page->BasicList()->topLevelItemCount(), 1);
    EXPECT_FALSE(addBasic->isEnabled());
    ASSERT_TRUE(addTreatment->isEnabled());

    // The treatment dialog: a panel chosen by its first letters, 2.5 m².
    QString caption;
    QTimer::singleShot(0, [&caption] {
      auto* dlg = qobject_cast<CDlgNewTreatment*>(QApplication::activeModalWidget());
      ASSERT_NE(dlg, nullptr);
      caption = dlg->windowTitle();
      dlg->Combo()->Edit()->selectAll();
      QTest::keyClicks(dlg->Combo()->Edit(), "Fabric");
      dlg->SurfaceEdit()->selectAll();
      QTest::keyClicks(dlg->SurfaceEdit(), "2.5");
      dlg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(addTreatment, Qt::LeftButton);
    EXPECT_EQ(caption, "New Treatment");
    ASSERT_EQ(page->TreatmentList()->topLevelItemCount(), 1);
    EXPECT_EQ(page->TreatmentList()->topLevelItem(0)->text(0), "Fabric wall panel 25 mm");
    EXPECT_EQ(page->TreatmentList()->topLevelItem(0)->text(1), "2.50");
    EXPECT_EQ(page->BasicList()->topLevelItem(0)->text(1), "7.50");

    // A treatment row clicked offers Edit; the tree taking the focus takes
    // it back until a row is clicked again.
    QPushButton* editTreatment = ButtonByTip(page, "Change the selected treatment or object");
    ASSERT_NE(editTreatment, nullptr);
    QTreeWidget* list = page->TreatmentList();
    const QPoint row = list->visualItemRect(list->topLevelItem(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    EXPECT_TRUE(editTreatment->isEnabled());
    page->Tree()->setFocus();
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(page->Tree(), &focusIn);
    EXPECT_FALSE(editTreatment->isEnabled());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    EXPECT_TRUE(editTreatment->isEnabled());

    // A computed time goes grey as soon as a height is typed.
    {
      CSurfaceEditor editor(acoustic.data.rooms[0]);
      editor.setBasicMaterial(SurfaceRef::floor(), Plaster());
      editor.setBasicMaterial(SurfaceRef::ceiling(), Plaster());
    }
    auto* compute = qobject_cast<CSXButton*>(
        ButtonByTip(page, "Compute the reverberation time without treatment"));
    ASSERT_NE(compute, nullptr);
    QTest::mouseClick(compute, Qt::LeftButton);
    EXPECT_EQ(compute->IconId(), 348);
    auto* height = page->findChild<QLineEdit*>("height");
    height->selectAll();
    QTest::keyClicks(height, "3");
    EXPECT_EQ(compute->IconId(), 349);
    height->setText(QStringLiteral("2.50"));
    done = true;
    EXPECT_TRUE(sheet->PressOK());
  });
  EXPECT_EQ(acoustic.EditData(1), 1);
  EXPECT_TRUE(done);
  const CMaterialChain& wall = acoustic.data.rooms[0].chain(SurfaceRef::wall(1));
  ASSERT_EQ(wall.size(), 2u);
  EXPECT_DOUBLE_EQ(wall[1].surface, 2.5e6);
  // The first wall's material went to every wall.
  EXPECT_EQ(acoustic.data.rooms[0].chain(SurfaceRef::wall(3)).front().name, "Plaster on masonry");
  EXPECT_EQ(acoustic.data.modified, 1);
  CAcoustic::SetSheetRunner(nullptr);
}

namespace {

// Types `text` into the combo box's field key by key, letting the events of
// each key run as they do at a person's pace.
void TypeSlowly(CSimpleCombo* combo, const QString& text) {
  combo->Edit()->setFocus();
  for (const QChar c : text) {
    QTest::keyClick(combo->Edit(), c.toLatin1());
    QTest::qWait(5);
  }
}

enum class Choose { ClickThenOk, ClickThenEnter, DoubleClick };

// Clicks (or double-clicks) the list item the typed text made current and
// ends the dialog as `how` says; returns the text the field held then.
QString ChooseHighlighted(QDialog* dlg, CSimpleCombo* combo, Choose how) {
  QListWidget* list = combo->List();
  QListWidgetItem* item = list->currentItem();
  if (!item) return QStringLiteral("<no item highlighted>");
  const QPoint centre = list->visualItemRect(item).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
  if (how == Choose::DoubleClick) {
    // The second press of a double click comes as the double click.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, centre);
  }
  const QString field = combo->EditText();
  if (how == Choose::ClickThenOk) {
    dlg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  } else if (how == Choose::ClickThenEnter) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : list, Qt::Key_Return);
  }
  // A dialog that did not end is cancelled, so that the sheet goes on.
  if (dlg->isVisible()) dlg->reject();
  return field;
}

}  // namespace

// Typing the first letters of a material highlights it in the list; a click
// on it, or a double click, then chooses it: the field takes its name and
// OK or Enter ends the dialog with it. Both dialogs over the list do so.
TEST(AcousticSheetJourney, TypedLettersThenAClickOnTheHighlightedItemChooseIt) {
  if (!QFile::exists(SampleDatabase())) GTEST_SKIP() << "the sample acoustic.db has not been built";
  InstallAcousticSheet();
  const struct {
    const char* surface;
    bool treatment;
    const char* typed;
    Choose how;
    const char* chosen;
  } cases[] = {
      {"Ceiling", false, "Plas", Choose::ClickThenOk, "Plaster ceiling"},
      {"Ceiling", false, "Plas", Choose::ClickThenEnter, "Plaster ceiling"},
      {"Ceiling", false, "Plas", Choose::DoubleClick, "Plaster ceiling"},
      {"Wall no.1", true, "Fab", Choose::ClickThenOk, "Fabric wall panel 25 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.surface) + " " + c.typed + " " + std::to_string(int(c.how)));
    CAcoustic acoustic;
    AddDrawnRoom(acoustic);
    acoustic.data.path = SampleDatabase();
    QString field;
    QString listed;
    bool done = false;
    QTimer::singleShot(0, [&] {
      CPropertySheet* sheet = ActiveSheet();
      ASSERT_NE(sheet, nullptr);
      auto* page = qobject_cast<CAcusticDlg*>(sheet->GetPage(0));
      ASSERT_NE(page, nullptr);
      const auto found = page->Tree()->findItems(c.surface, Qt::MatchExactly | Qt::MatchRecursive);
      ASSERT_EQ(found.size(), 1);
      if (c.treatment) {
        // The walls are there once the sheet has made them.
        CSurfaceEditor editor(acoustic.data.rooms[0]);
        editor.setBasicMaterial(SurfaceRef::wall(1), Plaster());
      }
      page->Tree()->setCurrentItem(found.front());
      QPushButton* add = ButtonByTip(
          page, c.treatment ? "Add a treatment or object" : "Choose the basic material");
      ASSERT_TRUE(add && add->isEnabled());
      QTimer::singleShot(0, [&] {
        QDialog* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        CSimpleCombo* combo = dlg->findChild<CSimpleCombo*>();
        ASSERT_NE(combo, nullptr);
        if (c.treatment) combo->Edit()->selectAll();
        TypeSlowly(combo, c.typed);
        field = ChooseHighlighted(dlg, combo, c.how);
      });
      QTest::mouseClick(add, Qt::LeftButton);
      QTreeWidget* list = c.treatment ? page->TreatmentList() : page->BasicList();
      if (list->topLevelItemCount() > 0) listed = list->topLevelItem(0)->text(0);
      done = true;
      EXPECT_TRUE(sheet->PressCancel());
    });
    acoustic.EditData(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(field, c.chosen);
    EXPECT_EQ(listed, c.chosen);
  }
  CAcoustic::SetSheetRunner(nullptr);
}
