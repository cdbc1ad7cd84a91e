// The "Ceiling Items" sheet through its real widgets, offscreen: a laid-out
// lay-in system, Tools > Ceiling Items, a main runner and a panel chosen with
// an edited price; OK writes them and their local prices, Cancel nothing.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "../systemdialogstest.h"
#include "ceiling/accessories.h"
#include "ceiling/light.h"
#include "ceiling/panels.h"
#include "keywalk.h"
#include "platform/localnumbers.h"
#include "platform/ui/propertysheet.h"
#include "settings/localprices.h"
#include "systemdialogs/dlggridmodel.h"
#include "systemdialogs/gridcommands.h"
#include "systemdialogs/selectpropertysheetmodel.h"
#include "systemdialogs/ui/accessoriesprop.h"
#include "systemdialogs/ui/elementproppage.h"
#include "systemdialogs/ui/hangersprop.h"
#include "systemdialogs/ui/lightprop.h"
#include "systemdialogs/ui/panelsprop.h"
#include "systemdialogs/ui/perimeterprop.h"
#include "systemdialogs/ui/selectpropertysheet.h"
#include "systemdialogs/ui/systemdialogs.h"
#include "testsupport.h"

namespace {

// Fixture for the items sheet tests. It swaps in the real system dialogs and restores the saved
// ones afterwards. It points the local data at a copied database, so prices written on OK can be
// read back. Each test works on one 6000 x 4800 room.
class ItemsSheetJourney : public SystemDialogsTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, because App() and AddRoom used below rely on the fixture it
    // prepares.
    SystemDialogsTest::SetUp();
    // Later tests reopen the local prices database through App() to check what OK stored, so the
    // writes go to the file CopyDatabase returns.
    App().SetLocalDataFileName(CopyDatabase("local_data.db"));
    // Taken before Install replaces the dialogs, so TearDown can hand the same table back to
    // whatever runs next.
    m_saved = CGridCommands::GetDialogs();
    systemdialogs::Install();
    // Kept as a raw pointer; every test reads the element state back from this room after the
    // sheet closes.
    m_room = AddRoom(6000, 4800);
  }
  void TearDown() override {
    // The dialogs are restored before the base tear-down, mirroring the order SetUp used.
    CGridCommands::SetDialogs(m_saved);
    SystemDialogsTest::TearDown();
  }

  // The grid dialog's defaults: a 600 x 600 lay-in system.
  void LayOutGrid() {
    // A zero-delay timer only fires once an event loop runs, which here is the modal loop
    // OnGridNew enters, so the accept lands on the open grid dialog. It must be queued before
    // OnGridNew is called.
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // An ASSERT inside the lambda leaves only the lambda, not the test; the checks on the room
      // after OnGridNew catch a dialog that never appeared.
      ASSERT_NE(dialog, nullptr);
      dialog->accept();
    });
    // A result of 1 is the accepted dialog; without HasGrid the sheet tests would have no laid-out
    // system to work on.
    ASSERT_EQ(CGridCommands::OnGridNew(m_doc), 1);
    ASSERT_TRUE(m_room->GetSettings().HasGrid());
  }

  // Runs `act` on the items sheet once it shows.
  void WhenSheetShown(std::function<void(CSelectPropertySheet&)> act) {
    // `act` is captured by value because the queued lambda runs after this method has returned,
    // inside the sheet's modal loop.
    QTimer::singleShot(0, [act] {
      // The sheet is found as the active modal widget. A null result means some other dialog, or
      // none, was modal when the timer fired.
      auto* sheet = qobject_cast<CSelectPropertySheet*>(QApplication::activeModalWidget());
      // Failing here only leaves the callback, so each test also sets a `shown` flag and asserts
      // it after OnCeilingItems returns.
      ASSERT_NE(sheet, nullptr);
      act(*sheet);
    });
  }

  // Looks pages up by caption because their order depends on the system and the chosen main
  // runner. Returns the first match, or records a non-fatal failure and returns nullptr.
  static CElementPropPage* PageNamed(CSelectPropertySheet& sheet, const QString& caption) {
    for (int i = 0; i < sheet.GetPageCount(); ++i)
      if (sheet.GetPage(i)->Caption() == caption)
        return static_cast<CElementPropPage*>(sheet.GetPage(i));
    ADD_FAILURE() << caption.toStdString();
    return nullptr;
  }

  // Chooses the first listed product other than the current one; its item
  // number, or empty when there is none.
  static QString ChooseAnother(CElementPropPage* page) {
    // The product combo box is found by object name. A missing one gives an empty result after the
    // EXPECT records the failure.
    auto* list = page->findChild<QComboBox*>("productList");
    EXPECT_NE(list, nullptr);
    if (!list) return {};
    // The model's current item number decides what counts as "another". The first row that differs
    // is chosen, not a random one.
    const QString current = page->Model().Fields().GetItemNr();
    // Combo index 0 is not a product (it shows "(none)", as the perimeter test sees), so combo
    // index i matches Rows()[i - 1]. For example, combo index 1 is row 0.
    for (int i = 1; i < list->count(); ++i) {
      const QString item = page->Model().Rows()[static_cast<std::size_t>(i - 1)].itemNr;
      if (item != current) {
        list->setCurrentIndex(i);
        // setCurrentIndex alone does not emit activated, which Qt reserves for user choices, so
        // the signal is emitted by hand to run the page's handler as a click would.
        emit list->activated(i);
        return item;
      }
    }
    // Reached when the list holds only the current product or nothing. The caller gets an empty
    // string, which the tests assert against.
    ADD_FAILURE() << "nothing else to choose on " << page->Caption().toStdString();
    return {};
  }

  // Chooses the listed product `item` through the page's list.
  static void ChooseItem(CElementPropPage* page, const QString& item) {
    // Fatal ASSERTs work here because the method returns void.
    auto* list = page->findChild<QComboBox*>("productList");
    ASSERT_NE(list, nullptr);
    const auto& rows = page->Model().Rows();
    // Rows and combo entries are offset by the "(none)" entry: an item in Rows()[2] is chosen
    // through combo index 3.
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].itemNr == item) {
        list->setCurrentIndex(static_cast<int>(i) + 1);
        emit list->activated(static_cast<int>(i) + 1);
        return;
      }
    // FAIL returns from this method only; the surrounding callback goes on and usually fails on
    // its next check.
    FAIL() << item.toStdString() << " is not listed on " << page->Caption().toStdString();
  }

  // Returns every combo text including the leading "(none)" entry, or an empty list when the page
  // has no product combo.
  static QStringList ListTexts(CElementPropPage* page) {
    QStringList texts;
    auto* list = page->findChild<QComboBox*>("productList");
    for (int i = 0; list && i < list->count(); ++i) texts << list->itemText(i);
    return texts;
  }

  // Selecting all first makes the typed text replace the field. keyClicks sends one key at a time,
  // so the page sees every intermediate text; the discount test relies on this when "150" passes
  // through "15".
  static void Type(QWidget* page, const char* edit, const QString& text) {
    auto* e = page->findChild<QLineEdit*>(edit);
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
  }

  // The dialog table in force before Install, put back by TearDown.
  CGridCommands::Dialogs m_saved;
  // Set in SetUp; not owned by the fixture.
  CGridSystem* m_room = nullptr;
};

TEST_F(ItemsSheetJourney, ChooseMainRunnerAndPanelWithTheirPrices) {
  // The items sheet is opened on a room that already has the grid dialog's default lay-in system.
  LayOutGrid();
  bool shown = false;
  QStringList captions;
  QString chosenRunner;
  // The callback captures locals by reference. This holds because OnCeilingItems runs the modal
  // loop, and with it the callback, before the test body continues.
  WhenSheetShown([&](CSelectPropertySheet& sheet) {
    shown = true;
    // Captions are recorded in sheet order so the checks after the sheet closes can test which
    // page comes first.
    for (int i = 0; i < sheet.GetPageCount(); ++i) captions << sheet.GetPage(i)->Caption();
    // Each kind of page comes with its own widget class.
    EXPECT_TRUE(dynamic_cast<CHangersProp*>(PageNamed(sheet, "Hangers")));
    EXPECT_TRUE(dynamic_cast<CPanelsProp*>(PageNamed(sheet, "Panels")));
    EXPECT_TRUE(dynamic_cast<CPerimeterProp*>(PageNamed(sheet, "Perimeter")));
    // Accessory pages are counted by type rather than caption.
    int accessoryPages = 0;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
      if (dynamic_cast<CAccessoriesProp*>(sheet.GetPage(i))) ++accessoryPages;
    EXPECT_GT(accessoryPages, 0);
    // Ceiling Items opens on the panels page.
    EXPECT_EQ(sheet.GetActivePage()->Caption(), "Panels");
    // The main runner page is activated before choosing, as a user would click its tab.
    CElementPropPage* runners = PageNamed(sheet, "Main Runners");
    ASSERT_TRUE(sheet.SetActivePage(runners));
    // Another product is chosen so OK has a real change to write; the item number is kept to
    // compare with the element and the local prices.
    chosenRunner = ChooseAnother(runners);
    ASSERT_FALSE(chosenRunner.isEmpty());
    EXPECT_EQ(runners->findChild<QLabel*>("itemNr")->text(), chosenRunner);
    // Price 10 and discount 10 give a material cost of 10 x (1 - 10 / 100) = 9.00, which the label
    // shows at once.
    Type(runners, "price", "10");
    Type(runners, "discount", "10");
    EXPECT_EQ(runners->findChild<QLabel*>("materialCost")->text(), "9.00");
    // The installation time is typed as well, so all three price fields are checked after OK.
    Type(runners, "instTime", "0.25");
    CElementPropPage* panels = PageNamed(sheet, "Panels");
    ASSERT_TRUE(sheet.SetActivePage(panels));
    // Without rows ChooseAnother would have nothing to pick on the panels page.
    ASSERT_FALSE(panels->Model().Rows().empty());
    ChooseAnother(panels);
    // Clicking OK inside the callback closes the sheet, which lets OnCeilingItems return to the
    // test body.
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
  // Opens the sheet modally; the callback queued above runs inside its event loop.
  CGridCommands::OnCeilingItems(m_doc);
  // Fails the test if the callback never ran, for instance because no items sheet became modal.
  ASSERT_TRUE(shown);
  // The page order starts with the main runners even though the sheet opened on the panels page.
  EXPECT_TRUE(captions.startsWith("Main Runners")) << captions.join(',').toStdString();
  EXPECT_TRUE(captions.contains("Hangers"));
  EXPECT_TRUE(captions.contains("Perimeter"));

  // OK wrote the chosen runner's number, price, discount and time to the room's main runner
  // element.
  const CGridElement& mr = m_room->GetMainRunner();
  EXPECT_EQ(mr.GetItemNumber(), chosenRunner);
  EXPECT_EQ(mr.GetUnitPrice(), 10.0);
  EXPECT_EQ(mr.GetDiscount(), 10.0);
  EXPECT_EQ(mr.GetInstallationTime(), 0.25);
  // The same price was also stored as a local price under the runner's item number, in the
  // database copied in SetUp.
  CDatabase db;
  ASSERT_TRUE(db.Open(App().GetLocalPricesDatabasePath()));
  CLocalPrices local(&db);
  double price = 0;
  ASSERT_TRUE(local.ReadItemPrice(&price, chosenRunner));
  EXPECT_EQ(price, 10.0);
  // The panel choice was written too; only its non-empty number is checked, because ChooseAnother
  // picked it from whatever the list held.
  EXPECT_FALSE(m_room->GetPanels().GetItemNumber().isEmpty());
  // OK marks the document modified.
  EXPECT_TRUE(m_doc.IsModified());
}

// A discount above 100 % would price the item below nothing: OK tells the
// range and keeps the sheet open, and the element keeps its discount until a
// discount of the range is typed.
TEST_F(ItemsSheetJourney, DiscountAboveAHundredPercentKeepsTheSheetOpen) {
  // A grid is needed before the sheet opens, as in every sheet test.
  LayOutGrid();
  // A known discount of 5 is set first so the test can show that a refused OK leaves it untouched.
  m_room->GetMainRunner().SetDiscount(5.0);
  bool shown = false;
  WhenSheetShown([&](CSelectPropertySheet& sheet) {
    shown = true;
    CElementPropPage* runners = PageNamed(sheet, "Main Runners");
    ASSERT_TRUE(sheet.SetActivePage(runners));
    ChooseAnother(runners);
    Type(runners, "price", "10");
    // Typed key by key, the field goes through "1", "15" and "150". It takes 15 and refuses 150.
    Type(runners, "discount", "150");
    // The cost shown is that of the last discount the field took while it
    // was typed (15 %); 150 % itself is not taken.
    EXPECT_EQ(runners->findChild<QLabel*>("materialCost")->text(), "8.50");
    // This OK is refused: the sheet stays visible on the runners page and the element keeps its
    // discount of 5.
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.GetActivePage(), runners);
    EXPECT_EQ(m_room->GetMainRunner().GetDiscount(), 5.0);
    // The refusal is told through the test's user interface, whose recorded messages are scanned
    // for the exact range text.
    bool told = false;
    for (const auto& m : m_ui.messages)
      told = told || m.text == "Please enter a number from -1000000 to 100.";
    EXPECT_TRUE(told);
    // With a discount in range, the second OK closes the sheet and writes both values.
    Type(runners, "discount", "15");
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
  CGridCommands::OnCeilingItems(m_doc);
  ASSERT_TRUE(shown);
  // Both the discount typed after the refusal and the price typed before it reach the element.
  EXPECT_EQ(m_room->GetMainRunner().GetDiscount(), 15.0);
  EXPECT_EQ(m_room->GetMainRunner().GetUnitPrice(), 10.0);
}

// Another main runner changes what the other pages offer while the sheet
// runs: a non-corrosive runner leaves only trims that go with it, drops the
// trim chosen before, and OK writes the trim page's new state.
TEST_F(ItemsSheetJourney, MainRunnerChoiceReloadsThePerimeterPage) {
  // Without the extra information the runner choice would not change which trims are offered.
  ASSERT_TRUE(App().LoadExtraInfo());  // the corrosion classes
  LayOutGrid();
  bool shown = false;
  WhenSheetShown([&](CSelectPropertySheet& sheet) {
    shown = true;
    CElementPropPage* runners = PageNamed(sheet, "Main Runners");
    CElementPropPage* trims = PageNamed(sheet, "Perimeter");
    ASSERT_TRUE(sheet.SetActivePage(runners));
    // A normal main runner first, so the trim page offers the ordinary wall angle.
    ChooseItem(runners, "G24-MR36");
    ASSERT_TRUE(sheet.SetActivePage(trims));
    // A trim is chosen so the test can show that the later runner change drops it.
    ChooseItem(trims, "J308461");
    // Under this runner the plain angle is listed and the stainless one is not.
    EXPECT_TRUE(ListTexts(trims).contains("Wall angle 24 x 24, 3000"));
    EXPECT_FALSE(ListTexts(trims).contains("Stainless wall angle 24 x 24, 3000"));

    ASSERT_TRUE(sheet.SetActivePage(runners));
    // Choosing the non-corrosive runner reloads the perimeter page while it is not the active
    // page.
    ChooseItem(runners, "G24-MR36NC");
    EXPECT_EQ(sheet.GetActivePage(), runners);  // the user stays where he is
    // The reloaded list holds "(none)" and only the two trims that go with the new runner.
    EXPECT_EQ(ListTexts(trims), (QStringList{"(none)", "Stainless wall angle 24 x 24, 3000",
                                             "Aluminium wall angle 25 x 25, 4000"}));
    // The earlier trim is no longer listed, so the page falls back to "(none)" with an empty item
    // number.
    EXPECT_EQ(trims->findChild<QComboBox*>("productList")->currentIndex(), 0);
    EXPECT_EQ(trims->findChild<QLabel*>("itemNr")->text(), "");
    // OK writes the trim page as it stands after the reload.
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
  CGridCommands::OnCeilingItems(m_doc);
  ASSERT_TRUE(shown);
  EXPECT_EQ(m_room->GetMainRunner().GetItemNumber(), "G24-MR36NC");
  // The perimeter's number is not an article number, which shows the dropped trim was not written
  // back. The number is printed on failure.
  EXPECT_FALSE(CLocalPrices::IsArticleNumber(m_room->GetPerimeter().GetItemNumber()))
      << m_room->GetPerimeter().GetItemNumber().toStdString();
}

// The trim and the main runner show their exposed face and stock length; the
// trim chosen on its page comes back with its colours when the sheet opens
// again, and the runner is cut at its own slots.
TEST_F(ItemsSheetJourney, TrimAndRunnerShowTheirSizesAndKeepTheirColours) {
  // Same default grid; the sizes below come from the products chosen on the pages.
  LayOutGrid();
  bool shown = false;
  WhenSheetShown([&](CSelectPropertySheet& sheet) {
    shown = true;
    CElementPropPage* runners = PageNamed(sheet, "Main Runners");
    ASSERT_TRUE(sheet.SetActivePage(runners));
    ChooseItem(runners, "G24-MR36");
    // The runner page shows the exposed face and stock length of G24-MR36 with one decimal.
    EXPECT_EQ(runners->findChild<QLabel*>("face")->text(), "24.0");
    EXPECT_EQ(runners->findChild<QLabel*>("length")->text(), "3600.0");
    CElementPropPage* trims = PageNamed(sheet, "Perimeter");
    ASSERT_TRUE(sheet.SetActivePage(trims));
    ChooseItem(trims, "J308461");
    EXPECT_EQ(trims->findChild<QLabel*>("face")->text(), "24.0");
    EXPECT_EQ(trims->findChild<QLabel*>("length")->text(), "3000.0");
    // The panels page has no face label at all; only the trim and runner pages carry these sizes.
    EXPECT_EQ(PageNamed(sheet, "Panels")->findChild<QLabel*>("face"), nullptr);
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
  CGridCommands::OnCeilingItems(m_doc);
  ASSERT_TRUE(shown);
  // After OK the runner's end and middle slots are both 150.00.
  EXPECT_EQ(m_room->GetMainRunner().GetEndSlots(), "150.00");
  EXPECT_EQ(m_room->GetMainRunner().GetMiddleSlots(), "150.00");
  // The trim's colour key equals its item number, and its gauge of 0.5 came with the choice.
  EXPECT_EQ(m_room->GetPerimeter().GetColourKey(), "J308461");
  EXPECT_DOUBLE_EQ(m_room->GetPerimeter().GetGauge(), 0.5);

  // Reset so the second opening is checked on its own; a new callback is queued for it.
  shown = false;
  WhenSheetShown([&](CSelectPropertySheet& sheet) {
    shown = true;
    CElementPropPage* trims = PageNamed(sheet, "Perimeter");
    ASSERT_TRUE(sheet.SetActivePage(trims));
    auto* colours = trims->findChild<QComboBox*>("colourList");
    ASSERT_NE(colours, nullptr);
    // On reopening, the colour list again holds three colours with White (WH) selected, and the
    // face is shown without any new choice.
    EXPECT_EQ(colours->currentText(), "White (WH)");
    EXPECT_EQ(colours->count(), 3);
    EXPECT_EQ(trims->findChild<QLabel*>("face")->text(), "24.0");
    // Cancel closes the second sheet; this test checks nothing after it.
    sheet.PressCancel();
  });
  CGridCommands::OnCeilingItems(m_doc);
  ASSERT_TRUE(shown);
}

// The light page's prices are the project's own: it has no "Restore Default
// Values" button, the product pages do.
TEST_F(ItemsSheetJourney, LightPageHasNoRestoreButton) {
  // A light page is put on a plain property sheet directly, without OnCeilingItems.
  CLight light;
  CPropertySheet sheet(QStringLiteral("Ceiling Items"));
  auto* lights = new CLightProp(CreateLightPage(&light, m_doc, nullptr, false));
  sheet.AddPage(lights);
  // Shown modelessly, so its widgets can be inspected at once without a timer.
  sheet.show();
  ASSERT_NE(lights->findChild<QComboBox*>("productList"), nullptr);
  // The light page has a product list but neither a restore button nor a face label.
  EXPECT_EQ(lights->findChild<QPushButton*>("restoreDefaults"), nullptr);
  EXPECT_EQ(lights->findChild<QLabel*>("face"), nullptr);
  // Closes the standalone sheet before the real items sheet is opened below.
  sheet.PressCancel();

  // The grid is laid out only now, for the items sheet part of the test.
  LayOutGrid();
  bool shown = false;
  WhenSheetShown([&](CSelectPropertySheet& items) {
    shown = true;
    // Each product page is activated before the button is looked up, as a user would open its tab.
    for (const char* caption : {"Main Runners", "Panels", "Perimeter", "Hangers"}) {
      CElementPropPage* page = PageNamed(items, caption);
      ASSERT_TRUE(items.SetActivePage(page));
      EXPECT_NE(page->findChild<QPushButton*>("restoreDefaults"), nullptr) << caption;
    }
    items.PressCancel();
  });
  CGridCommands::OnCeilingItems(m_doc);
  ASSERT_TRUE(shown);
}

// On a hook-on 3 system the plug-in clip and wall connector pages leave the
// sheet for a second generation runner and come back, at its end, for a
// first generation one; the user stays on the runners' page.
TEST_F(ItemsSheetJourney, HookOnClipPagesLeaveAndComeBack) {
  // The system type list used below relies on the extra information.
  ASSERT_TRUE(App().LoadExtraInfo());
  {
    // The grid model is used directly, not through its dialog, to give the room a hook-on 3 system
    // before the sheet opens. The block ends its lifetime once applied.
    CDlgGridModel m(&m_doc, 0);
    ASSERT_TRUE(m.Initialise());
    for (std::size_t i = 0; i < m.m_typeList.size(); ++i)
      if (m.m_typeList[i].text == QLatin1String("Hook-on 3mm bevel"))
        m.OnSelChangeSystemType(static_cast<int>(i));
    // Writes the chosen type to the room's grid system; the sheet below starts from it.
    ASSERT_TRUE(m.ApplyToGridSystem());
  }
  // Captions are read again after every choice, because choosing a runner adds or removes pages.
  const auto tabs = [](CSelectPropertySheet& sheet) {
    QStringList captions;
    for (int i = 0; i < sheet.GetPageCount(); ++i) captions << sheet.GetPage(i)->Caption();
    return captions;
  };
  bool shown = false;
  WhenSheetShown([&](CSelectPropertySheet& sheet) {
    shown = true;
    CElementPropPage* runners = PageNamed(sheet, "Main Runners");
    ASSERT_TRUE(sheet.SetActivePage(runners));
    // With the second generation runner the clip and connector pages are absent; the full caption
    // list is printed on failure.
    ChooseItem(runners, "GH-MR30V2");
    EXPECT_FALSE(tabs(sheet).contains("Plug-in Clip")) << tabs(sheet).join(',').toStdString();
    EXPECT_FALSE(tabs(sheet).contains("Wall Connector"));
    // Going back to the first generation runner appends both pages as the last two tabs.
    ChooseItem(runners, "GH-MR30");
    EXPECT_EQ(tabs(sheet).mid(tabs(sheet).size() - 2),
              (QStringList{"Plug-in Clip", "Wall Connector"}));
    EXPECT_EQ(sheet.GetActivePage(), runners);
    // The second generation runner is chosen again before OK, so its number is what the element
    // ends with.
    ChooseItem(runners, "GH-MR30V2");
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
  CGridCommands::OnCeilingItems(m_doc);
  ASSERT_TRUE(shown);
  EXPECT_EQ(m_room->GetMainRunner().GetItemNumber(), "GH-MR30V2");
}

// Chooses the first product of the page that comes in more than one colour.
bool ChooseWithColours(CElementPropPage* page) {
  auto* list = page->findChild<QComboBox*>("productList");
  if (!list) return false;
  for (int i = 1; i < list->count(); ++i) {
    list->setCurrentIndex(i);
    // Emitted by hand, because setCurrentIndex does not emit activated and the page only reloads
    // its colours on that signal.
    emit list->activated(i);
    if (page->Model().Colours().size() > 1) return true;
  }
  return false;
}

// Grid components are chosen in one colour. Changing one runner colour asks first: Cancel keeps
// the shared colour, and OK allows the mix.
TEST_F(ItemsSheetJourney, GridComponentsKeepOneColourUnlessTheUserInsists) {
  LayOutGrid();
  bool shown = false;
  QString mixed;
  WhenSheetShown([&](CSelectPropertySheet& sheet) {
    shown = true;
    CElementPropPage* runners = PageNamed(sheet, "Main Runners");
    // Takes the first page besides runners, panels and perimeter whose model has colours. It is
    // called `tees` but is whichever page that is.
    CElementPropPage* tees = nullptr;
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
      auto* page = static_cast<CElementPropPage*>(sheet.GetPage(i));
      const QString caption = page->Caption();
      if (page != runners && caption != "Panels" && caption != "Perimeter" &&
          page->Model().HasColours() && !tees)
        tees = page;
    }
    ASSERT_NE(tees, nullptr);
    ASSERT_TRUE(sheet.SetActivePage(runners));
    // A runner with several colours is needed, so that a different colour exists to switch to
    // later.
    ASSERT_TRUE(ChooseWithColours(runners));
    const QString first = runners->Model().Colour();
    ASSERT_TRUE(sheet.SetActivePage(tees));
    // Choosing a product on the other page takes the runner's colour rather than its own first
    // colour.
    ASSERT_TRUE(ChooseWithColours(tees));
    EXPECT_EQ(tees->Model().Colour(), first);  // the runner's colour, not just the first

    ASSERT_TRUE(sheet.SetActivePage(runners));
    auto* colours = runners->findChild<QComboBox*>("colourList");
    ASSERT_NE(colours, nullptr);
    // Picks an index other than the current colour: 1 when the current one is 0, otherwise 0. With
    // the current colour at index 2, `other` is 0.
    const int other = runners->Model().ColourIndex() == 0 ? 1 : 0;
    mixed = colours->itemText(other);
    // The answer is queued before the change, so the question the colour change raises gets
    // Cancel.
    m_ui.answers.push_back(IUserInterface::IdCancel);
    colours->setCurrentIndex(other);
    emit colours->activated(other);
    // After Cancel both the model and the combo box are back on the shared colour.
    EXPECT_EQ(runners->Model().Colour(), first);  // Cancel keeps the shared colour
    EXPECT_EQ(colours->currentText(), first);
    // OK is queued for the second, identical change, which this time keeps the mixed colour.
    m_ui.answers.push_back(IUserInterface::IdOk);
    colours->setCurrentIndex(other);
    emit colours->activated(other);
    EXPECT_EQ(runners->Model().Colour(), mixed);
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
  CGridCommands::OnCeilingItems(m_doc);
  ASSERT_TRUE(shown);
  // The warning is counted after the sheet closes. Both colour changes asked it, whatever the
  // answer was.
  int asked = 0;
  for (const auto& m : m_ui.messages)
    if (m.text.startsWith("The grid items have different colours")) ++asked;
  EXPECT_EQ(asked, 2);
  // The mixed colour accepted with OK is what the runner element keeps.
  EXPECT_EQ(m_room->GetMainRunner().GetColour(), mixed);
}

TEST_F(ItemsSheetJourney, HangerShorterThanThePlenumAsksBeforeAnythingIsWritten) {
  LayOutGrid();
  // The plenum of 1200 is deeper than the hanger's maximum length of 1000. The hanger accessories
  // are removed, so OK raises the plenum question.
  m_room->GetSettings().SetPlenumDepth(1200.0f);
  m_room->GetHanger().SetItemNumber("HANGER-1000");
  m_room->GetHanger().SetMaxLength(1000);
  m_room->GetHangerAccessories().RemoveAll();
  // Kept to show that a Yes answer writes nothing.
  const QString runnerBefore = m_room->GetMainRunner().GetItemNumber();
  bool shown = false;
  QString chosenRunner;
  WhenSheetShown([&](CSelectPropertySheet& sheet) {
    shown = true;
    CElementPropPage* runners = PageNamed(sheet, "Main Runners");
    ASSERT_TRUE(sheet.SetActivePage(runners));
    // Another runner is chosen so a written OK would be visible in the element.
    chosenRunner = ChooseAnother(runners);
    CElementPropPage* hangers = PageNamed(sheet, "Hangers");
    // The hangers page is visited and left again, so Yes has to move the user back to it.
    ASSERT_TRUE(sheet.SetActivePage(hangers));
    ASSERT_TRUE(sheet.SetActivePage(runners));
    // Yes: back to the hangers page, nothing written.
    m_ui.answers.push_back(IUserInterface::IdYes);
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    // Runs the events the click queued before the state of the sheet is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.GetActivePage(), hangers);
    // After Yes the element still has its old runner: the question comes before anything is
    // written.
    EXPECT_EQ(m_room->GetMainRunner().GetItemNumber(), runnerBefore);
    // No: the sheet is confirmed as it stands.
    m_ui.answers.push_back(IUserInterface::IdNo);
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
  CGridCommands::OnCeilingItems(m_doc);
  ASSERT_TRUE(shown);
  // The question was asked once per OK, each time with Yes and No buttons.
  int asked = 0;
  for (const auto& m : m_ui.messages)
    if (m.text.startsWith("The plenum depth is greater") && m.buttons == IUserInterface::YesNo)
      ++asked;
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(m_room->GetMainRunner().GetItemNumber(), chosenRunner);
  // The short hanger was kept as set before the sheet opened.
  EXPECT_EQ(m_room->GetHanger().GetItemNumber(), "HANGER-1000");
}

TEST_F(ItemsSheetJourney, HangerAccessoriesAreTickedWithTheirOwnPrices) {
  // The rod hanger and its accessories used below rely on the extra information.
  ASSERT_TRUE(App().LoadExtraInfo());
  LayOutGrid();
  // A plenum of 400 matches the rod's maximum length of 400.0 checked later, so OK raises no
  // plenum question.
  m_room->GetSettings().SetPlenumDepth(400.0f);
  m_room->GetHangerAccessories().RemoveAll();
  bool shown = false;
  WhenSheetShown([&](CSelectPropertySheet& sheet) {
    shown = true;
    CElementPropPage* hangers = PageNamed(sheet, "Hangers");
    ASSERT_TRUE(sheet.SetActivePage(hangers));
    auto* list = hangers->findChild<QComboBox*>("productList");
    auto* accessories = hangers->findChild<QListWidget*>("accessoryList");
    ASSERT_NE(accessories, nullptr);
    // findText gives -1 when absent; requiring more than 0 also rules out the "(none)" entry at
    // index 0.
    const int rod = list->findText("Quick-lift rod hanger 150-400");
    ASSERT_GT(rod, 0);
    list->setCurrentIndex(rod);
    emit list->activated(rod);
    // The accessories of this hanger, none ticked.
    QStringList offered;
    // Every accessory of the newly chosen hanger starts unticked.
    for (int i = 0; i < accessories->count(); ++i) {
      offered << accessories->item(i)->text();
      EXPECT_EQ(accessories->item(i)->checkState(), Qt::Unchecked);
    }
    EXPECT_TRUE(offered.contains("Rod extension coupler 500")) << offered.join(',').toStdString();
    // This price goes to the hanger, because the hanger list is still the field owner.
    Type(hangers, "price", "2");
    // Select the coupler, tick it with the space bar and give it its price.
    const int coupler = offered.indexOf("Rod extension coupler 500");
    // Clicking the coupler's row selects it, and the page's item fields switch to the accessory.
    const QRect rect = accessories->visualItemRect(accessories->item(coupler));
    QTest::mouseClick(accessories->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(hangers->findChild<QLabel*>("itemNr")->text(), "QA-EXT500");
    // Space toggles the check state of the current item in a QListWidget, so the coupler is ticked
    // as by keyboard.
    QTest::keyClick(accessories, Qt::Key_Space);
    EXPECT_EQ(accessories->item(coupler)->checkState(), Qt::Checked);
    // With the accessory selected, the typed price is the coupler's. Without a discount its
    // material cost is exactly 1.25.
    Type(hangers, "price", "1.25");
    EXPECT_EQ(hangers->findChild<QLabel*>("materialCost")->text(), "1.25");
    // Back in the hanger list the fields are the hanger's again.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(list, &focus);
    EXPECT_EQ(hangers->findChild<QLabel*>("itemNr")->text(), "J417283");
    // The hanger keeps the price typed for it before the accessory was selected, shown with two
    // decimals.
    EXPECT_EQ(hangers->findChild<QLineEdit*>("price")->text(), "2.00");
    EXPECT_EQ(hangers->findChild<QLabel*>("maxLength")->text(), "400.0");
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
  CGridCommands::OnCeilingItems(m_doc);
  ASSERT_TRUE(shown);
  EXPECT_EQ(m_room->GetHanger().GetItemNumber(), "J417283");
  EXPECT_EQ(m_room->GetHanger().GetUnitPrice(), 2.0);
  // Only the ticked coupler becomes a hanger accessory, with its own price.
  ASSERT_EQ(m_room->GetHangerAccessories().GetCount(), 1u);
  const CAccessories* coupler = m_room->GetHangerAccessories().GetHead();
  EXPECT_EQ(coupler->GetItemNumber(), "QA-EXT500");
  EXPECT_EQ(coupler->GetUnitPrice(), 1.25);
  // The accessory's price was also stored locally under its own item number.
  CDatabase db;
  ASSERT_TRUE(db.Open(App().GetLocalPricesDatabasePath()));
  CLocalPrices local(&db);
  double price = 0;
  ASSERT_TRUE(local.ReadItemPrice(&price, "QA-EXT500"));
  EXPECT_EQ(price, 1.25);
}

TEST_F(ItemsSheetJourney, PanelsOfAProductRangeWithTheirSoundAndLightData) {
  LayOutGrid();
  bool shown = false;
  WhenSheetShown([&](CSelectPropertySheet& sheet) {
    shown = true;
    CElementPropPage* panels = PageNamed(sheet, "Panels");
    ASSERT_TRUE(sheet.SetActivePage(panels));
    auto* types = panels->findChild<QComboBox*>("typeList");
    auto* list = panels->findChild<QComboBox*>("productList");
    ASSERT_NE(types, nullptr);
    // The type filter starts on "All", and the product count under it is kept for comparison.
    EXPECT_EQ(types->currentText(), "All");
    const int all = list->count();
    // Choosing a range filters the product list.
    const int range = types->findText("Architect's Choice");
    ASSERT_GT(range, 0);
    types->setCurrentIndex(range);
    emit types->activated(range);
    // The filtered list holds "(none)" and the one panel of the range. The full count is printed
    // on failure.
    ASSERT_EQ(list->count(), 2) << all;  // "(none)" and the one panel of the range
    EXPECT_LT(list->count(), all);
    list->setCurrentIndex(1);
    emit list->activated(1);
    // Choosing the panel fills in its acoustic and light data from the product, shown with two
    // decimals.
    EXPECT_EQ(panels->findChild<QLabel*>("itemNr")->text(), "P-AC-F600");
    EXPECT_EQ(panels->findChild<QLabel*>("soundAbsorption")->text(), "0.95");
    EXPECT_EQ(panels->findChild<QLabel*>("soundAttenuation")->text(), "26.00");
    EXPECT_EQ(panels->findChild<QLabel*>("lightReflectance")->text(), "0.86");
    // Back to every range: the choice stays selected.
    types->setCurrentIndex(0);
    emit types->activated(0);
    // Back on "All", every product is listed again and the chosen panel stays current.
    EXPECT_EQ(list->count(), all);
    EXPECT_TRUE(list->currentText().startsWith("Quill acoustic"));
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
  CGridCommands::OnCeilingItems(m_doc);
  ASSERT_TRUE(shown);
  const CPanels& p = m_room->GetPanels();
  EXPECT_EQ(p.GetItemNumber(), "P-AC-F600");
  // The sound data shown on the page reached the panel element with OK.
  EXPECT_DOUBLE_EQ(p.GetSoundAbsorption(), 0.95);
  EXPECT_DOUBLE_EQ(p.GetSoundAttenuation(), 26.0);
}

TEST_F(ItemsSheetJourney, CancelChangesNothing) {
  LayOutGrid();
  // A plenum of 400 keeps the rod hanger usable without a plenum question.
  m_room->GetSettings().SetPlenumDepth(400.0f);
  // The state before the sheet, compared after Escape.
  const QString runner = m_room->GetMainRunner().GetItemNumber();
  const QString hanger = m_room->GetHanger().GetItemNumber();
  const std::size_t accessories = m_room->GetAccessories().GetCount();
  const std::size_t hangerAccessories = m_room->GetHangerAccessories().GetCount();
  bool shown = false;
  WhenSheetShown([&](CSelectPropertySheet& sheet) {
    shown = true;
    CElementPropPage* runners = PageNamed(sheet, "Main Runners");
    ASSERT_TRUE(sheet.SetActivePage(runners));
    ChooseAnother(runners);
    // A changed runner with a typed price, which Cancel has to leave unwritten, both in the
    // element and in the local prices.
    Type(runners, "price", "12");
    // A hanger with a ticked accessory.
    CElementPropPage* hangers = PageNamed(sheet, "Hangers");
    ASSERT_TRUE(sheet.SetActivePage(hangers));
    auto* list = hangers->findChild<QComboBox*>("productList");
    const int rod = list->findText("Quick-lift rod hanger 150-400");
    ASSERT_GT(rod, 0);
    list->setCurrentIndex(rod);
    emit list->activated(rod);
    auto* ticks = hangers->findChild<QListWidget*>("accessoryList");
    ASSERT_GT(ticks->count(), 0);
    ticks->setCurrentRow(0);
    // The check state is set directly on the item, and the page's working accessory list follows
    // it.
    ticks->item(0)->setCheckState(Qt::Checked);
    // Confirms the tick reached the working state, so Cancel really has something to throw away.
    ASSERT_EQ(static_cast<CHangersProp*>(hangers)->Hangers().WorkingAccessories().size(), 1u);
    // Escape on a modal QDialog rejects it, which is the sheet's Cancel.
    QTest::keyClick(&sheet, Qt::Key_Escape);
  });
  CGridCommands::OnCeilingItems(m_doc);
  ASSERT_TRUE(shown);
  EXPECT_EQ(m_room->GetMainRunner().GetItemNumber(), runner);
  // Neither the accessories nor the hanger accessories changed in count.
  EXPECT_EQ(m_room->GetAccessories().GetCount(), accessories);
  EXPECT_EQ(m_room->GetHanger().GetItemNumber(), hanger);
  EXPECT_EQ(m_room->GetHangerAccessories().GetCount(), hangerAccessories);
  CDatabase db;
  ASSERT_TRUE(db.Open(App().GetLocalPricesDatabasePath()));
  // The local prices table has no rows: the typed price of 12 was not stored.
  auto rs = db.Query("SELECT COUNT(*) FROM ITEM_PRICES");
  ASSERT_TRUE(rs);
  EXPECT_EQ(rs->GetFieldStringAt(0), "0");
}

TEST_F(ItemsSheetJourney, CancelStillBringsTheAutomaticAccessoriesUpToDate) {
  LayOutGrid();
  // A lay-in system without a panel takes both wedges; here they are missing.
  m_room->GetPanels().SetItemNumber(QString());
  // Both wedge accessories are removed so the test can see them come back.
  m_room->RemoveAccessoryOfType(CAccessories::TypeCWWedges);
  m_room->RemoveAccessoryOfType(CAccessories::TypeLWedges);
  ASSERT_FALSE(m_room->HasAccessoryOfType(CAccessories::TypeCWWedges));
  bool shown = false;
  WhenSheetShown([&](CSelectPropertySheet& sheet) {
    shown = true;
    // The sheet is cancelled at once, with no choice made.
    QTest::keyClick(&sheet, Qt::Key_Escape);
  });
  CGridCommands::OnCeilingItems(m_doc);
  ASSERT_TRUE(shown);
  // Even after Cancel both wedge types are present again.
  EXPECT_TRUE(m_room->HasAccessoryOfType(CAccessories::TypeCWWedges));
  EXPECT_TRUE(m_room->HasAccessoryOfType(CAccessories::TypeLWedges));
}

// In German and French a price, a discount and a time typed with a decimal
// comma are stored as typed, and the field still shows it when it is left
// and typed into again (a comma once made 2,5 into 25).
TEST_F(ItemsSheetJourney, NumbersTypedWithTheUsersCommaAreStoredAsTyped) {
  LayOutGrid();
  // Each case pairs a locale and a field name with the model getter that reads the stored value
  // back.
  const struct {
    QLocale locale;
    const char* field;
    double (CElementPriceModel::*stored)() const;
  } cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), "price", &CElementPriceModel::GetPrice},
      {QLocale(QLocale::German, QLocale::Germany), "discount", &CElementPriceModel::GetDiscount},
      {QLocale(QLocale::German, QLocale::Germany), "instTime", &CElementPriceModel::GetInstTime},
      {QLocale(QLocale::French, QLocale::France), "price", &CElementPriceModel::GetPrice},
      {QLocale(QLocale::French, QLocale::France), "discount", &CElementPriceModel::GetDiscount},
      {QLocale(QLocale::French, QLocale::France), "instTime", &CElementPriceModel::GetInstTime},
  };
  for (const auto& c : cases) {
    // The locale applies for one case at a time, inside this loop body.
    testsupport::LocaleScope scope(c.locale);
    // Names the locale and field in every failure message.
    const std::string what = c.locale.name().toStdString() + " " + c.field;
    bool shown = false;
    double confirmed = 0.0;
    WhenSheetShown([&](CSelectPropertySheet& sheet) {
      shown = true;
      // Focus moves as the user moves it.
      sheet.activateWindow();
      QApplication::setActiveWindow(&sheet);
      ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
      CElementPropPage* panels = PageNamed(sheet, "Panels");
      ASSERT_TRUE(sheet.SetActivePage(panels));
      auto* edit = panels->findChild<QLineEdit*>(c.field);
      ASSERT_NE(edit, nullptr);
      // A reference, so every later read sees the value stored at that moment.
      const CElementPriceModel& fields = panels->Model().Fields();
      // Typed and left with Tab.
      Type(panels, c.field, "2,5");
      ASSERT_TRUE(edit->hasFocus()) << what;
      QTest::keyClick(edit, Qt::Key_Tab);
      EXPECT_FALSE(edit->hasFocus()) << what;  // left
      EXPECT_EQ(edit->text(), "2,5") << what;
      EXPECT_EQ((fields.*c.stored)(), 2.5) << what;
      // Clicked at its end and typed again.
      QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
      // Appending "5" gives "2,55", and the model follows while typing, before the field is left.
      QTest::keyClicks(edit, "5");
      EXPECT_EQ(edit->text(), "2,55") << what;
      EXPECT_EQ((fields.*c.stored)(), 2.55) << what;
      QTest::keyClick(edit, Qt::Key_Tab);
      EXPECT_EQ(edit->text(), "2,55") << what;
      // Emptied and left: the field shows the value that stays stored.
      Type(panels, c.field, "");
      QTest::keyClick(edit, Qt::Key_Backspace);
      EXPECT_EQ(edit->text(), "") << what;
      // Leaving the empty field puts the stored value back. It is parsed in the current locale and
      // still equals 2.55.
      QTest::keyClick(edit, Qt::Key_Tab);
      EXPECT_EQ(localnumbers::Parse(edit->text()), 2.55)
          << what << " " << edit->text().toStdString();
      QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    // Each case opens the sheet again on the same room, so each case writes its own field of the
    // panel element.
    CGridCommands::OnCeilingItems(m_doc);
    ASSERT_TRUE(shown) << what;
    const CPanels& p = m_room->GetPanels();
    // The panel element's getter is picked by field name, to match the model getter of the case.
    if (QLatin1String(c.field) == QLatin1String("price"))
      confirmed = p.GetUnitPrice();
    else if (QLatin1String(c.field) == QLatin1String("discount"))
      confirmed = p.GetDiscount();
    else
      confirmed = p.GetInstallationTime();
    // The panel element holds 2.55 for the field of this case.
    EXPECT_EQ(confirmed, 2.55) << what;
  }
}

TEST_F(ItemsSheetJourney, NoSheetWhenTheCurrencyDiffers) {
  LayOutGrid();
  // A document currency that differs stops the sheet before it shows.
  m_doc.GetSettings().SetCurrency("XYZ");
  // Run returns 2 without a modal sheet, and a message mentioning the currency is recorded.
  EXPECT_EQ(CSelectPropertySheet::Run(m_doc, *m_room, "All", 0, nullptr), 2);
  EXPECT_TRUE(HasMessage("currency"));
}

TEST_F(ItemsSheetJourney, EveryWindowOfTheCeilingSystemOpensReadyForTheKeyboard) {
  // Each window comes with its opener and the names of the fields expected to have focus first.
  struct Case {
    const char* window;
    std::function<void()> open;
    // For a sheet, one name per page, in page order.
    QStringList firstFields;  // one per page of a sheet
  };
  // Order matters: "grid laid out" gives the room a grid that the grid edit and ceiling items
  // windows need.
  const Case cases[] = {
      {"grid", [&] { CGridCommands::OnGridNew(m_doc); }, {"radioTile"}},
      {"grid laid out", [&] { LayOutGrid(); }, {}},
      {"grid edit", [&] { CGridCommands::OnGridEdit(m_doc); }, {"spinMainShift"}},
      {"ceiling items",
       [&] { CSelectPropertySheet::Run(m_doc, *m_room, "All", 0, nullptr); },
       {"", "", "", "", "", "", ""}},
      {"predefined systems", [&] { CGridCommands::OnPredefinedSystems(m_doc); }, {"listSystems"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    // With no field names the opener just runs; otherwise the keyboard helper opens the modal
    // window and checks its first fields.
    if (c.firstFields.isEmpty())
      c.open();
    else
      EXPECT_TRUE(keywalk::ModalReadyForTheKeyboard(c.open, c.firstFields));
  }
}

}  // namespace
