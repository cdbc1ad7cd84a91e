// The about box, help dialog and start-up menu through their widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "keywalk.h"
#include "platform/ui/propertysheet.h"
#include "platform/uiseam.h"
#include "profilefixture.h"
#include "quantoraversion.h"
#include "shell/ui/aboutdlg.h"
#include "shell/ui/dlghelpinfo.h"
#include "shell/ui/dlgstartupmenu.h"
#include "shell/ui/optionscommand.h"

namespace {

class ShellWindows : public ProfileFixture {
 protected:
  // Clicks six pixels in from the left edge at half the box's height instead of at the widget's
  // centre, so the click lands at the start of the box.
  static void Click(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  }

  // Collects the messages the code under test shows; the help dialog test expects exactly one
  // after asking for the missing manual.
  CScopedRecordingUserInterface m_ui;
};

TEST_F(ShellWindows, StartUpMenuExitsAndWhatTheyStore) {
  // Training cards start on, so the exit case can show that "1" is kept and the Enter case that a
  // click on disableWizard stores "0".
  App().SetUseTrainingCards(1);
  {
    // Esc: no choice, nothing stored.
    int result = -1;
    CDlgStartUpMenu menu(&result);
    menu.show();
    Click(menu.findChild<QCheckBox*>("doNotShow"));
    QTest::keyClick(&menu, Qt::Key_Escape);
    EXPECT_EQ(result, -1);
    // Esc drops even the ticked doNotShow box: the profile key stays empty and the result keeps
    // -1.
    EXPECT_EQ(Profile(profilekeys::kShowStartUpMenu), "");
  }
  {
    // "Exit Application" with "Do not show" ticked.
    int result = -1;
    CDlgStartUpMenu menu(&result);
    menu.show();
    Click(menu.findChild<QCheckBox*>("doNotShow"));
    QTest::mouseClick(menu.findChild<QPushButton*>("exitApplication"), Qt::LeftButton);
    EXPECT_EQ(result, 8);
    // The exit button stores the options with it: the ticked box becomes "0" for the start-up menu
    // key.
    EXPECT_EQ(Profile(profilekeys::kShowStartUpMenu), "0");
    EXPECT_EQ(Profile(profilekeys::kUseTrainingCards), "1");
    EXPECT_FALSE(menu.isVisible());
  }
  {
    // Enter on an item is a choice and stores the options too.
    int result = -1;
    CDlgStartUpMenu menu(&result);
    menu.show();
    Click(menu.findChild<QCheckBox*>("disableWizard"));
    auto* list = menu.findChild<QListWidget*>("startItems");
    // The result is the row plus one: row 1 gives 2 here, and the double-click below on row 4
    // gives 5.
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(Profile(profilekeys::kUseTrainingCards), "0");
    // The previous menu stored "0", yet this one stores "1" with no click, so a new menu's
    // doNotShow box does not start from the stored value.
    EXPECT_EQ(Profile(profilekeys::kShowStartUpMenu), "1");
    EXPECT_EQ(menu.result(), QDialog::Accepted);
  }
  {
    // A double-click on an item; the close box keeps the options but
    // makes no choice.
    int result = -1;
    CDlgStartUpMenu menu(&result);
    menu.show();
    auto* list = menu.findChild<QListWidget*>("startItems");
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       list->visualItemRect(list->item(4)).center());
    EXPECT_EQ(result, 5);
    // Reset so the close box below can be seen to leave the result untouched.
    result = -1;
    CDlgStartUpMenu again(&result);
    again.show();
    Click(again.findChild<QCheckBox*>("fastSelection"));
    // close() keeps the fastSelection click in the profile but makes no choice.
    again.close();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(Profile(profilekeys::kUseFastSystemSelection), "1");
  }
}

TEST_F(ShellWindows, StartUpMenuActsOnOneClickOnAnIcon) {
  int result = -1;
  CDlgStartUpMenu menu(&result);
  menu.show();
  auto* list = menu.findChild<QListWidget*>("startItems");
  // A click beside the icons chooses nothing and leaves the menu open.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    QPoint(list->viewport()->width() - 3, list->viewport()->height() - 3));
  // The click three pixels in from the viewport's bottom-right corner hits no item, so there is no
  // choice and the menu stays open.
  EXPECT_EQ(result, -1);
  EXPECT_TRUE(menu.isVisible());
  // One click on "Rectangular Shape" starts with it.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1)).center());
  // One click on row 1 accepts the menu like Enter does: the result is 2 and the dialog hides.
  EXPECT_EQ(result, 2);
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(menu.result(), QDialog::Accepted);
  EXPECT_EQ(Profile(profilekeys::kShowStartUpMenu), "1")
      << "the options are stored with the choice";
}

TEST_F(ShellWindows, HelpDialogIsShownOnce) {
  int dialogs = 0;
  // The zero-delay timer fires inside the modal loop that ShowHelpDialog below runs, so the lambda
  // works while the dialog is open; that call returns only after accept ends the loop.
  QTimer::singleShot(0, [&] {
    CDlgHelpInfo* first = HelpDialogShown();
    ASSERT_NE(first, nullptr);
    ++dialogs;
    ShowHelpDialog(nullptr);  // F1 while it is open: the same one
    EXPECT_EQ(HelpDialogShown(), first);
    // The manual is missing here: reported, nothing else happens.
    first->OnOpenPdfHelp();
    EXPECT_EQ(m_ui.messages.size(), 1u);
    first->accept();
  });
  ShowHelpDialog(nullptr);
  EXPECT_EQ(dialogs, 1);
  // After accept, HelpDialogShown gives null again.
  EXPECT_EQ(HelpDialogShown(), nullptr);
}

TEST_F(ShellWindows, AboutBoxShowsTitleBuildAndScrollingCredits) {
  CAboutDlg box;
  // The title must carry the current year, taken from today's date.
  const QString year = QString::number(QDate::currentDate().year());
  auto* title = box.findChild<QLabel*>("title");
  EXPECT_TRUE(title->text().contains(year));
  // One version throughout: the title's release, the build id, and no other.
  const QString release = QLatin1String(quantoraversion::kRelease);
  EXPECT_TRUE(title->text().contains("Version " + release)) << title->text().toStdString();
  EXPECT_FALSE(title->text().contains("3.2"));
  EXPECT_FALSE(title->text().contains("XXXX"));
  EXPECT_EQ(box.findChild<QLabel*>("buildId")->text(),
            "Build ID: " + QLatin1String(quantoraversion::kBuildId));
  // The build id starts with the release, so both labels name one version.
  EXPECT_TRUE(QLatin1String(quantoraversion::kBuildId).startsWith(release));

  box.show();
  auto* credits = box.findChild<CCreditsView*>("credits");
  // After these steps the model's next index is 1, meaning the first line has entered the view.
  for (int i = 0; i < 15 + 10; ++i) credits->Step();
  EXPECT_EQ(credits->Model().m_nextIndex, 1);
  // The first line has scrolled into the bottom of the black area.
  const QImage image = credits->grab().toImage();
  bool lit = false;
  // Scans the bottom 12 rows for a pixel brighter than mid-grey, gray above 128; the inner loop
  // stops once one is found.
  for (int y = image.height() - 12; y < image.height(); ++y)
    for (int x = 0; x < image.width() && !lit; ++x) lit = qGray(image.pixel(x, y)) > 128;
  EXPECT_TRUE(lit);
  // The top-left pixel stays pure black: the text has not reached the top.
  EXPECT_EQ(qGray(image.pixel(2, 2)), 0);
}

TEST_F(ShellWindows, OptionsMarkTheProjectModifiedOnlyAfterOk) {
  CQuantoraDoc doc;
  // The step is set and then the modified flag is cleared, so only the options command can mark
  // the document modified.
  doc.GetSettings().SetDrawingStep(500.0f, 500.0f);
  doc.SetModifiedFlag(false);
  // Schedules one press on the property sheet once its modal loop runs; the active modal widget
  // must be that sheet or the assert fails.
  auto answer = [](bool ok) {
    QTimer::singleShot(0, [ok] {
      auto* sheet = qobject_cast<CPropertySheet*>(QApplication::activeModalWidget());
      ASSERT_NE(sheet, nullptr);
      ok ? sheet->PressOK() : sheet->PressCancel();
    });
  };
  // Cancel: the command returns false and the document stays unmodified.
  answer(false);
  EXPECT_FALSE(RunOptionsCommand(nullptr, doc));
  EXPECT_FALSE(doc.IsModified());
  answer(true);
  EXPECT_TRUE(RunOptionsCommand(nullptr, doc));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(CountryPaneText(), "United Kingdom");
}

TEST_F(ShellWindows, EveryShellWindowOpensReadyForTheKeyboard) {
  int result = -1;
  CDlgStartUpMenu menu(&result);
  // Each dialog is checked with the object name of the widget it should open ready with.
  EXPECT_TRUE(keywalk::OpensReadyForTheKeyboard(&menu, "startItems"));
  menu.reject();
  CAboutDlg about;
  EXPECT_TRUE(keywalk::OpensReadyForTheKeyboard(&about, "emailLink"));
  CDlgHelpInfo help;
  EXPECT_TRUE(keywalk::OpensReadyForTheKeyboard(&help, "openPdfHelp"));
}

}  // namespace
