/*
 * Checks CPropertySheet and CPropertyPage, mainly the order in which the sheet calls a page's
 * hooks. These calls follow activation, confirmation, cancel, apply, adding and removing pages,
 * and the wizard mode's buttons. Each LogPage writes "caption:hook" into a list owned by the
 * fixture and answers each hook from a flag the test sets, so a test can assert the exact sequence
 * of calls. Activation begins only when the sheet is shown, and a page is initialised on its first
 * activation. OK and Apply reach only pages that have been shown, in sheet order.
 */
#include "platform/ui/propertysheet.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

// Declared in Qt's namespace so that gtest finds it by argument-dependent lookup and prints
// QString values as quoted text in failure messages.
QT_BEGIN_NAMESPACE
// Readable failures for lists of journal entries.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// A page that logs every hook into a shared journal and answers as told.
class LogPage : public CPropertyPage {
 public:
  // The line edit gives the page a focusable child for the focus test.
  LogPage(const QString& name, QStringList* log) : CPropertyPage(name), m_log(log) {
    auto* layout = new QVBoxLayout(this);
    edit = new QLineEdit(this);
    layout->addWidget(edit);
  }
  void OnInitPage() override { Log("init"); }
  bool OnSetActive() override {
    Log("set");
    return allowSet;
  }
  bool OnKillActive() override {
    Log("kill");
    return allowKill;
  }
  void OnOK() override { Log("ok"); }
  void OnCancel() override { Log("cancel"); }
  // A refused apply logs "refuse". An allowed one goes to the base OnApply, which the journals
  // show leads to OnOK.
  bool OnApply() override {
    if (!allowApply) {
      Log("refuse");
      return false;
    }
    return CPropertyPage::OnApply();
  }
  bool OnQueryCancel() override {
    Log("query");
    return allowCancel;
  }
  int OnWizardNext() override {
    Log("next");
    return nextAnswer;
  }
  int OnWizardBack() override {
    Log("back");
    return kWizardDefault;
  }
  // Calls OnOK itself, so a successful finish journals "finish" then "ok".
  bool OnWizardFinish() override {
    Log("finish");
    OnOK();
    return allowFinish;
  }
  void OnHelp() override { Log("help"); }

  bool allowSet = true, allowKill = true, allowApply = true, allowCancel = true, allowFinish = true;
  int nextAnswer = kWizardDefault;
  QLineEdit* edit = nullptr;

 private:
  // Entries look like "B:set" and use the page's current caption, so a renamed page logs under its
  // new name.
  void Log(const char* what) { *m_log << Caption() + ":" + what; }
  QStringList* m_log;
};

struct SheetFixture : ::testing::Test {
  QStringList log;
  CPropertySheet sheet{"Sheet"};
  LogPage* a = new LogPage("A", &log);
  LogPage* b = new LogPage("B", &log);
  LogPage* c = new LogPage("C", &log);
  // A page the test left out of the sheet, or took back, is nobody's.
  const QPointer<LogPage> pages[3] = {a, b, c};
  // Pages still in the sheet die with it. Only pages without a parent, never added or taken back,
  // are deleted here. QPointer skips a page that was already destroyed.
  ~SheetFixture() override {
    for (const QPointer<LogPage>& page : pages)
      if (page && !page->parent()) delete page.data();
  }

  void AddAll() {
    sheet.AddPage(a);
    sheet.AddPage(b);
    sheet.AddPage(c);
  }
  void Show() {
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    // Clearing after activation drops the first page's init and set, so each journal starts empty.
    log.clear();
  }
  QTabBar* Tabs() { return sheet.findChild<QTabBar*>("pageTabs"); }
  QPushButton* Button(const char* name) { return sheet.findChild<QPushButton*>(name); }
};

TEST_F(SheetFixture, ActivationStartsWhenShownAndPagesAreInitialisedOnce) {
  AddAll();
  // Before show, SetActivePage only records the index: no hook runs and the active index stays -1.
  EXPECT_TRUE(sheet.SetActivePage(1));  // before showing: only the first page
  EXPECT_TRUE(log.isEmpty());
  EXPECT_EQ(sheet.GetActiveIndex(), -1);
  sheet.show();
  EXPECT_EQ(log, QStringList({"B:init", "B:set"}));
  EXPECT_EQ(sheet.GetActivePage(), b);
  EXPECT_EQ(Tabs()->currentIndex(), 1);

  log.clear();
  EXPECT_TRUE(sheet.SetActivePage(a));
  EXPECT_TRUE(sheet.SetActivePage(b));
  // Each switch leaves the old page first. A is initialised on its first visit, but B is not
  // initialised a second time.
  EXPECT_EQ(log, QStringList({"B:kill", "A:init", "A:set", "A:kill", "B:set"}));
  // Index 7 lies beyond the three pages and is refused.
  EXPECT_FALSE(sheet.SetActivePage(7));
}

TEST_F(SheetFixture, PageThatRefusesToBeLeftKeepsItsTab) {
  AddAll();
  Show();
  a->allowKill = false;
  EXPECT_FALSE(sheet.SetActivePage(2));
  EXPECT_EQ(sheet.GetActivePage(), a);
  // The user clicks the tab: the tab bar goes back to the page that stayed.
  Tabs()->setCurrentIndex(1);
  EXPECT_EQ(sheet.GetActivePage(), a);
  // The tab bar's own change is turned back to index 0, and B is never initialised.
  EXPECT_EQ(Tabs()->currentIndex(), 0);
  EXPECT_FALSE(b->IsInitialized());
  // OK is refused too, and nothing is confirmed.
  log.clear();
  EXPECT_FALSE(sheet.PressOK());
  // PressOK first asks the active page to be left, and A's refusal stops it before any OnOK.
  EXPECT_EQ(log, QStringList({"A:kill"}));
  EXPECT_TRUE(sheet.isVisible());
}

TEST_F(SheetFixture, PageThatRefusesActivationLeavesTheOldPageActive) {
  AddAll();
  Show();
  b->allowSet = false;
  EXPECT_FALSE(sheet.SetActivePage(b));
  EXPECT_EQ(sheet.GetActivePage(), a);
}

TEST_F(SheetFixture, OkConfirmsOnlyPagesThatWereShownInOrder) {
  AddAll();
  Show();
  sheet.SetActivePage(c);
  log.clear();
  EXPECT_TRUE(sheet.PressOK());
  // B was never shown, so after the active C is left only A and C are confirmed, in sheet order.
  EXPECT_EQ(log, QStringList({"C:kill", "A:ok", "C:ok"}));
  EXPECT_EQ(sheet.result(), QDialog::Accepted);
  EXPECT_FALSE(sheet.isVisible());
}

TEST_F(SheetFixture, RefusedConfirmationActivatesTheRefusingPageAndKeepsTheSheetOpen) {
  AddAll();
  Show();
  sheet.SetActivePage(b);
  sheet.SetActivePage(c);
  b->allowApply = false;
  log.clear();
  EXPECT_FALSE(sheet.PressOK());
  // Confirmation stops at B's refusal. C is never confirmed, and B becomes active without C being
  // asked again.
  EXPECT_EQ(log, QStringList({"C:kill", "A:ok", "B:refuse", "B:set"}));
  EXPECT_EQ(sheet.GetActivePage(), b);
  EXPECT_TRUE(sheet.isVisible());
}

TEST_F(SheetFixture, CancelAsksTheActivePageThenCancelsShownPages) {
  AddAll();
  Show();
  sheet.SetActivePage(b);
  b->allowCancel = false;
  log.clear();
  EXPECT_FALSE(sheet.PressCancel());
  EXPECT_TRUE(sheet.isVisible());
  b->allowCancel = true;
  log.clear();
  QTest::keyClick(&sheet, Qt::Key_Escape);  // Esc cancels the same way
  // Only the active page is queried. The shown pages A and B are then cancelled in order; C was
  // never shown.
  EXPECT_EQ(log, QStringList({"B:query", "A:cancel", "B:cancel"}));
  EXPECT_EQ(sheet.result(), QDialog::Rejected);
  EXPECT_FALSE(sheet.isVisible());
}

TEST_F(SheetFixture, ApplyFollowsTheModifiedMarksAndKeepsTheSheetOpen) {
  AddAll();
  Show();
  EXPECT_FALSE(Button("applyButton")->isEnabled());
  a->SetModified();
  // Marking any page modified enables Apply.
  EXPECT_TRUE(sheet.IsApplyEnabled());
  EXPECT_TRUE(Button("applyButton")->isEnabled());
  log.clear();
  QTest::mouseClick(Button("applyButton"), Qt::LeftButton);
  // Apply leaves and confirms the modified A, then clears its mark, which disables the button
  // again.
  EXPECT_EQ(log, QStringList({"A:kill", "A:ok"}));
  EXPECT_FALSE(a->IsModified());
  EXPECT_FALSE(Button("applyButton")->isEnabled());
  EXPECT_TRUE(sheet.isVisible());
  EXPECT_EQ(sheet.GetActivePage(), a);

  sheet.SetApplyButtonShown(false);
  EXPECT_FALSE(Button("applyButton")->isVisible());
}

TEST_F(SheetFixture, PagesAreAddedAndRemovedWhileItRuns) {
  sheet.AddPage(a);
  Show();
  EXPECT_EQ(sheet.GetActivePage(), a);
  sheet.AddPage(b);
  sheet.AddPage(c);
  EXPECT_EQ(Tabs()->count(), 3);
  EXPECT_EQ(Tabs()->tabText(2), "C");
  EXPECT_EQ(sheet.GetActivePage(), a);

  // Removing an inactive page before the active one shifts the active index.
  sheet.SetActivePage(c);
  // TakePage returns ownership to the caller and detaches the page. C moves from index 2 to 1.
  std::unique_ptr<CPropertyPage> taken = sheet.TakePage(0);
  EXPECT_EQ(taken.get(), a);
  EXPECT_EQ(taken->Sheet(), nullptr);
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_EQ(sheet.GetActivePage(), c);

  // Removing the active page activates the one that takes its place, without
  // asking the removed page; the last page falls back to the previous one.
  c->allowKill = false;
  log.clear();
  sheet.RemovePage(c);
  EXPECT_EQ(sheet.GetActivePage(), b);
  // C's refusal to be left is never asked. B, which had not been shown yet, is initialised and
  // activated in its place.
  EXPECT_EQ(log, QStringList({"B:init", "B:set"}));
  EXPECT_EQ(Tabs()->count(), 1);
  EXPECT_EQ(Tabs()->currentIndex(), 0);
  QPointer<CPropertyPage> gone = c;
  // RemovePage schedules the page for deletion; sending deferred deletes destroys it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());

  // A removed page is no longer confirmed.
  log.clear();
  EXPECT_TRUE(sheet.PressOK());
  // A was taken and C removed, so only B is left and confirmed.
  EXPECT_EQ(log, QStringList({"B:kill", "B:ok"}));
}

TEST_F(SheetFixture, TabTextAndIconFollowThePage) {
  AddAll();
  Show();
  QPixmap red(16, 16);
  red.fill(Qt::red);
  b->SetTabIcon(QIcon(red));
  b->SetCaption("Bee");
  EXPECT_FALSE(Tabs()->tabIcon(1).isNull());
  EXPECT_TRUE(Tabs()->tabIcon(0).isNull());
  EXPECT_EQ(Tabs()->tabText(1), "Bee");
}

TEST_F(SheetFixture, KeyboardMovesBetweenPages) {
  AddAll();
  Show();
  // Ctrl+PageDown moves forward. Ctrl+PageUp twice from B reaches A and then wraps round to C.
  QTest::keyClick(&sheet, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(sheet.GetActivePage(), b);
  QTest::keyClick(&sheet, Qt::Key_PageUp, Qt::ControlModifier);
  QTest::keyClick(&sheet, Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(sheet.GetActivePage(), c);
}

TEST_F(SheetFixture, HelpButtonIsOptionalAndGoesToTheActivePage) {
  AddAll();
  Show();
  EXPECT_FALSE(Button("helpButton")->isVisible());
  sheet.SetHelpButtonShown(true);
  EXPECT_TRUE(Button("helpButton")->isVisible());
  CPropertyPage* asked = nullptr;
  QObject::connect(&sheet, &CPropertySheet::helpRequested, [&](CPropertyPage* p) { asked = p; });
  QTest::mouseClick(Button("helpButton"), Qt::LeftButton);
  // The click signals the active page and calls its OnHelp.
  EXPECT_EQ(asked, a);
  EXPECT_TRUE(log.contains("A:help"));
}

TEST_F(SheetFixture, WizardWalksForwardAndBackAndFinishesOnTheLastPage) {
  sheet.SetWizardMode();
  sheet.AddPage(a);
  sheet.AddPage(b);
  Show();
  EXPECT_FALSE(Tabs()->isVisible());
  EXPECT_FALSE(Button("okButton")->isVisible());
  EXPECT_TRUE(Button("nextButton")->isVisible());
  EXPECT_FALSE(Button("backButton")->isEnabled());
  EXPECT_FALSE(Button("finishButton")->isVisible());
  // On the first of two pages only Next is offered.
  EXPECT_EQ(sheet.WizardButtons(), CPropertySheet::WizardNext);

  // A page that stays keeps the wizard where it is.
  a->nextAnswer = CPropertyPage::kWizardStay;
  // kWizardStay from OnWizardNext keeps the wizard on A.
  EXPECT_FALSE(sheet.PressNext());
  EXPECT_EQ(sheet.GetActivePage(), a);
  a->nextAnswer = CPropertyPage::kWizardDefault;
  log.clear();
  QTest::mouseClick(Button("nextButton"), Qt::LeftButton);
  // The page is left before OnWizardNext is asked, and only then is B initialised and activated.
  EXPECT_EQ(log, QStringList({"A:kill", "A:next", "B:init", "B:set"}));
  EXPECT_EQ(sheet.GetActivePage(), b);
  EXPECT_TRUE(Button("finishButton")->isVisible());
  EXPECT_FALSE(Button("nextButton")->isVisible());
  EXPECT_TRUE(Button("backButton")->isEnabled());

  EXPECT_TRUE(sheet.PressBack());
  EXPECT_EQ(sheet.GetActivePage(), a);
  EXPECT_TRUE(sheet.PressNext());

  // Finish confirms only through the last page's own hook.
  b->allowFinish = false;
  // OnWizardFinish returning false keeps the wizard open.
  EXPECT_FALSE(sheet.PressFinish());
  EXPECT_TRUE(sheet.isVisible());
  b->allowFinish = true;
  log.clear();
  QTest::keyClick(&sheet, Qt::Key_Return);  // Finish is the default button
  // B is left, finishes, and is confirmed through its own OnOK call.
  EXPECT_EQ(log, QStringList({"B:kill", "B:finish", "B:ok"}));
  EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST_F(SheetFixture, WizardButtonsSetByThePage) {
  struct FinishingPage : LogPage {
    using LogPage::LogPage;
    bool OnSetActive() override {
      // The page sets its own buttons on activation: Finish is shown but disabled, and Next is
      // absent.
      Sheet()->SetWizardButtons(CPropertySheet::WizardBack | CPropertySheet::WizardDisabledFinish);
      return true;
    }
  };
  sheet.SetWizardMode();
  sheet.AddPage(new FinishingPage("F", &log));
  Show();
  EXPECT_TRUE(Button("finishButton")->isVisible());
  EXPECT_FALSE(Button("finishButton")->isEnabled());
  EXPECT_FALSE(sheet.PressFinish());
  // Without WizardNext among the buttons, both Next and the disabled Finish are refused.
  EXPECT_FALSE(sheet.PressNext());
}

TEST_F(SheetFixture, FocusGoesIntoTheNewPage) {
  AddAll();
  Show();
  sheet.activateWindow();
  EXPECT_TRUE(sheet.SetActivePage(b));
  // Activating B moves the keyboard focus into its line edit.
  EXPECT_EQ(sheet.focusWidget(), b->edit);
}

}  // namespace
