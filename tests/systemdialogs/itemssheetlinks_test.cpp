// The pages of one "Ceiling Items" sheet following each other while it runs,
// without widgets: systems laid out by the "Grid & Panels" model on the
// sample databases, products chosen on the page models.
#include "systemdialogs/itemssheetlinks.h"

#include <QStringList>

#include "ceiling/accessories.h"
#include "itemssheetpagenames.h"
#include "systemdialogs/dlggridmodel.h"
#include "systemdialogs/selectpropertysheetmodel.h"
#include "systemdialogstest.h"

namespace {

class ItemsSheetLinksTest : public SystemDialogsTest {
 protected:
  void SetUp() override {
    SystemDialogsTest::SetUp();
    App().SetLocalDataFileName(CopyDatabase("local_data.db"));
    ASSERT_TRUE(App().LoadExtraInfo());
    m_system = AddRoom(6000, 4800);
  }

  // Lays out the room with the system type of this text and the module.
  void LayOut(const char* type, const char* module = "600 x 600", bool planks = false) {
    CDlgGridModel m(&m_doc, 0);
    ASSERT_TRUE(m.Initialise());
    if (planks) m.OnPlanks();
    for (std::size_t i = 0; i < m.m_typeList.size(); ++i)
      if (m.m_typeList[i].text == QLatin1String(type)) m.OnSelChangeSystemType(static_cast<int>(i));
    ASSERT_EQ(m.m_strSystemType, type);
    for (std::size_t i = 0; i < m.m_moduleList.size(); ++i)
      if (m.m_moduleList[i].text == QLatin1String(module))
        m.OnSelChangeModuleSize(static_cast<int>(i));
    ASSERT_TRUE(m.ApplyToGridSystem());
  }

  void AddAccessory(int type) {
    auto a = std::make_unique<CAccessories>(type);
    a->SetItemNumber(CAccessories::DefaultItemNumberForType(type));
    m_system->GetAccessories().AddTail(std::move(a));
  }

  void Build() {
    m_model = std::make_unique<CSelectPropertySheetModel>(m_doc, *m_system);
    ASSERT_TRUE(m_model->Open());
    m_pages = m_model->CreatePages();
    m_links = m_model->Links();
    ASSERT_NE(m_links, nullptr);
    CItemsSheetLinks::Listener l;
    l.changed = [this](int page) { m_changed << page; };
    l.shown = [this](int page) { m_events << "+" + Name(page); };
    l.removed = [this](int page) { m_events << "-" + Name(page); };
    m_links->SetListener(l);
    m_links->Open();
    m_events.clear();
  }

  QString Name(int page) const { return PageName(*m_links, page); }
  // The pages in the sheet, in order.
  QString Sheet() const {
    QStringList names;
    for (int page : m_links->SheetOrder()) names << Name(page);
    return names.join(' ');
  }
  int Page(const QString& name) const {
    for (int i = 0; i < m_links->PageCount(); ++i)
      if (Name(i) == name) return i;
    ADD_FAILURE() << "no page " << name.toStdString();
    return 0;
  }
  CElementPropPageModel& Model(const QString& name) const { return *m_links->Model(Page(name)); }
  QStringList Items(const QString& name) const {
    QStringList items;
    for (const ProductRow& r : Model(name).Rows()) items << r.itemNr;
    return items;
  }
  // Chooses the listed product `item` on the page, as the user would.
  void Choose(const QString& name, const QString& item) {
    CElementPropPageModel& m = Model(name);
    if (item.isEmpty()) {
      m.Choose(0);
      return;
    }
    for (std::size_t i = 0; i < m.Rows().size(); ++i)
      if (m.Rows()[i].itemNr == item) {
        m.Choose(static_cast<int>(i) + 1);
        return;
      }
    ADD_FAILURE() << item.toStdString() << " is not listed on " << name.toStdString() << ": "
                  << Items(name).join(',').toStdString();
  }
  void Activate(const QString& name) { m_links->Activate(Page(name)); }

  CGridSystem* m_system = nullptr;
  std::unique_ptr<CSelectPropertySheetModel> m_model;
  std::vector<std::unique_ptr<CElementPropPageModel>> m_pages;
  CItemsSheetLinks* m_links = nullptr;
  QList<int> m_changed;
  QStringList m_events;
};

TEST_F(ItemsSheetLinksTest, GridPagesAnswerWithTheirCurrentChoice) {
  LayOut("Flatpan");
  Build();
  Choose("149", "G24-MR36NC");
  Choose("141", "G24-LCT12NC");
  Choose("137", "");
  struct Case {
    int notice;
    const char* answer;
  } cases[] = {
      {CItemsSheetLinks::MainRunnerSystem, "Trilon 24 NC"},
      {CItemsSheetLinks::MainRunnerItemNr, "G24-MR36NC"},
      {CItemsSheetLinks::MainRunnerHeight, "38.0000"},
      {CItemsSheetLinks::LongCrossTeeSystem, "Trilon 24"},
      {CItemsSheetLinks::LongCrossTeeItemNr, "G24-LCT12NC"},
      {CItemsSheetLinks::ShortCrossTeeItemNr, ""},  // "(none)"
      {CItemsSheetLinks::ShortCrossTeeSystem, ""},
      {CItemsSheetLinks::GridChanged, ""},  // not a question
  };
  for (const Case& c : cases) EXPECT_EQ(m_links->Ask(c.notice), c.answer) << c.notice;
  // A page does not answer itself.
  EXPECT_EQ(m_links->Ask(CItemsSheetLinks::MainRunnerItemNr, Page("149")), "");
}

// Choosing another main runner, and what the other pages make of it.
TEST_F(ItemsSheetLinksTest, MainRunnerChoiceReloadsAndDropsWhatNoLongerFits) {
  LayOut("Flatpan");
  m_system->GetSettings().SetPlenumDepth(500.0f);
  Build();
  Choose("149", "G24-MR36");
  Activate("141");
  Choose("141", "G24-LCT12");
  Activate("H");
  Choose("H", "J417053");
  Activate("T");
  Choose("T", "J308461");
  ASSERT_FALSE(Items("141").contains("G24-LCT12NC"));

  // A non-corrosive main runner: the cross tee that is not is dropped, and
  // hangers, trims and accessories start again from no product with lists
  // for the new runner.
  Choose("149", "G24-MR36NC");
  EXPECT_EQ(Model("141").Fields().GetItemNr(), "");
  EXPECT_TRUE(Model("141").IsListStale() || Items("141") == QStringList{"G24-LCT12NC"});
  Activate("141");
  EXPECT_EQ(Items("141"), QStringList{"G24-LCT12NC"});
  EXPECT_EQ(Model("H").Fields().GetItemNr(), "");
  EXPECT_FALSE(Items("H").contains("J417053"));
  EXPECT_EQ(Model("T").Fields().GetItemNr(), "");
  EXPECT_EQ(Items("T"), (QStringList{"QP-NC24", "QP-UNI"}));

  // Confirmed without a product, the cross tee keeps the length the layout
  // asks for, so the next sheet lists tees again.
  const double length = m_system->GetLongCrossTee().GetLength();
  ASSERT_GT(length, 0.0);
  Model("141").Confirm();
  EXPECT_EQ(m_system->GetLongCrossTee().GetItemNumber(), "-1");
  EXPECT_EQ(m_system->GetLongCrossTee().GetLength(), length);

  // Back to an ordinary runner: ordinary trims again, the hanger list too.
  Choose("T", "QP-UNI");
  Choose("149", "G24-MR36");
  EXPECT_EQ(Model("T").Fields().GetItemNr(), "");
  EXPECT_TRUE(Items("T").contains("J308461"));
  EXPECT_FALSE(Items("T").contains("QP-NC24"));
  EXPECT_TRUE(Items("H").contains("J417053"));
  // The non-corrosive cross tee goes too.
  Activate("141");
  EXPECT_FALSE(Items("141").contains("G24-LCT12NC"));
}

// A page makes its list when it is first shown, for the main runner chosen by
// then, also when the choice sent no notice.
TEST_F(ItemsSheetLinksTest, FirstShownPageListsForTheRunnerChosenByThen) {
  LayOut("SlimLine");
  m_system->GetSettings().SetPlenumDepth(300.0f);
  Build();
  EXPECT_FALSE(Items("H").contains("QH-FORMR"));  // no runner of its kind yet
  Choose("149", "G15-MR36");
  EXPECT_FALSE(Items("H").contains("QH-FORMR"));
  Activate("H");
  EXPECT_TRUE(Items("H").contains("QH-FORMR")) << Items("H").join(',').toStdString();
}

// Which notice a main-runner choice sends, by what the old and the new runner
// are; 10 (the grid changed) shows as the hanger's choice dropped.
TEST_F(ItemsSheetLinksTest, NoticesOfAMainRunnerChoice) {
  struct Case {
    const char* from;
    const char* to;
    bool gridChanged;
    bool crossTeeDropped;
  } cases[] = {
      {"G24-MR36", "QX527196", false, false},  // same class
      {"G24-MR36", "G24-MR36NC", true, true},  // corrosion class
      {"G24-MR36NC", "G24-MR36", true, true},
      {"G24-MR36", "", false, false},          // "(none)": the other lists reload only
      {"G24-MR36", "G24-MR36", false, false},  // the same product again
  };
  LayOut("Flatpan");
  m_system->GetSettings().SetPlenumDepth(500.0f);  // the stainless hanger reaches it
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    Build();
    Choose("149", c.from);
    Activate("141");
    Choose("141", Items("141").value(0));
    const QString tee = Model("141").Fields().GetItemNr();
    Activate("H");
    Choose("H", Items("H").value(0));
    ASSERT_FALSE(Model("H").Fields().GetItemNr().isEmpty());
    Choose("149", c.to);
    EXPECT_EQ(Model("H").Fields().GetItemNr().isEmpty(), c.gridChanged);
    EXPECT_EQ(Model("141").Fields().GetItemNr().isEmpty(), c.crossTeeDropped) << tee.toStdString();
  }
}

// A band-grid main runner on a system with main-runner and wall connectors:
// their two pages follow the runner, appended at the end of the sheet, and
// leave it with their choice dropped.
TEST_F(ItemsSheetLinksTest, ConnectorPagesFollowABandGridMainRunner) {
  LayOut("Flatpan", "300 x 1200", true);  // with both connectors
  m_system->GetSettings().SetPlenumDepth(500.0f);
  Build();
  QStringList all;
  for (int i = 0; i < m_links->PageCount(); ++i) all << Name(i);
  ASSERT_EQ(all.count("a12"), 1) << all.join(' ').toStdString();
  ASSERT_EQ(all.count("a13"), 1);
  // No band grid at opening: the two pages are left out.
  EXPECT_FALSE(Sheet().contains("a12")) << Sheet().toStdString();
  EXPECT_FALSE(Sheet().contains("a13"));
  const QString before = Sheet();
  Choose("149", "GB-MR100");
  EXPECT_EQ(Sheet(), before + " a12 a13");
  EXPECT_EQ(m_events, (QStringList{"+a12", "+a13"}));
  // Connectors of the band's height, hangers for band grids.
  EXPECT_EQ(Items("a12"), QStringList{"QC-400"});
  EXPECT_EQ(Items("a13"), QStringList{"QC-500"});
  Activate("H");
  EXPECT_EQ(Items("H"), QStringList{"QH-BAND"});
  Choose("a12", "QC-400");
  Choose("a13", "QC-500");
  Choose("H", "QH-BAND");

  // Another band runner keeps the pages but drops the connector choices.
  m_events.clear();
  Choose("149", "G24-MR36");
  EXPECT_EQ(Sheet(), before);
  EXPECT_EQ(m_events, (QStringList{"-a12", "-a13"}));
  EXPECT_EQ(Model("a12").Fields().GetItemNr(), "");
  EXPECT_EQ(Model("a13").Fields().GetItemNr(), "");
  EXPECT_EQ(Model("H").Fields().GetItemNr(), "");  // the grid is no band grid any more
  EXPECT_TRUE(Items("H").contains("J417053"));
}

// Without a main-runner page (a plank layout without grid) the connector
// pages are never in the sheet.
TEST_F(ItemsSheetLinksTest, NoConnectorPagesWithoutAMainRunnerPage) {
  m_system->GetSettings().SetLayout(5, "300 x 1200", "Flatpan planks on Trilon 24", 0, 0, 0, 0, 0,
                                    0);
  ASSERT_TRUE(m_system->IsPlankLayoutWithoutGrid());
  AddAccessory(CAccessories::TypeMainRunnerConnectors);
  AddAccessory(CAccessories::TypeWallConnector);
  Build();
  EXPECT_EQ(m_model->Plan().mainRunnerPage, -1);
  EXPECT_EQ(m_links->FindAccessoryPage(12), -1);
  EXPECT_EQ(m_links->FindAccessoryPage(13), -1);
  for (const QString& item : Items("141")) {
    Choose("141", item);
    m_links->UpdateConnectorPages(false);
    EXPECT_EQ(m_links->FindAccessoryPage(12), -1) << item.toStdString();
    EXPECT_EQ(m_links->FindAccessoryPage(13), -1);
  }
  EXPECT_TRUE(m_events.isEmpty());
}

// Hook-on 3: the plug-in clip and wall connector pages are for first
// generation runners only; the accessory lists follow the generation.
TEST_F(ItemsSheetLinksTest, HookOnClipPagesFollowTheRunnersGeneration) {
  LayOut("Hook-on 3mm bevel");
  Build();
  ASSERT_TRUE(Sheet().contains("a16"));
  ASSERT_TRUE(Sheet().contains("a13"));
  Choose("149", "GH-MR30");
  EXPECT_TRUE(m_events.isEmpty());
  EXPECT_EQ(Items("a12"), (QStringList{"QC-410", "QC-412"}));
  Choose("149", "GH-MR30V2");
  EXPECT_EQ(m_events, (QStringList{"-a16", "-a13"}));
  EXPECT_FALSE(Sheet().contains("a16"));
  Activate("a12");
  EXPECT_EQ(Items("a12"), (QStringList{"QC-411", "QC-412"}));
  m_events.clear();
  Choose("149", "GH-MR30");
  EXPECT_EQ(m_events, (QStringList{"+a16", "+a13"}));
  EXPECT_TRUE(Sheet().endsWith("a16 a13")) << Sheet().toStdString();
}

// The wedge pages follow the panel and the trim: C&W wedges for a shadow
// line trim, L wedges for a wall angle, none for a panel that is not metal.
TEST_F(ItemsSheetLinksTest, WedgePagesFollowThePanelAndTheTrim) {
  LayOut("Flatpan");
  m_system->GetPanels().SetItemNumber("METAL-1");
  m_system->GetPanels().SetProductRange("Metal Clip-in");
  m_system->GetPerimeter().SetItemNumber("");
  Build();
  EXPECT_EQ(m_links->FindAccessoryPage(20), -1);
  EXPECT_EQ(m_links->FindAccessoryPage(21), -1);
  struct Case {
    const char* trim;
    const char* events;
  } cases[] = {
      {"Y2717", "+a20"}, {"J308461", "-a20 +a21"}, {"QP-UNI", "-a21"}, {"Y2717", "+a20"},
      {"", "-a20"},
  };
  Activate("T");
  for (const Case& c : cases) {
    m_events.clear();
    Choose("T", c.trim);
    EXPECT_EQ(m_events.join(' '), c.events) << c.trim;
  }
  // A panel that is not metal takes no wedges, whatever the trim.
  Choose("T", "Y2717");
  m_events.clear();
  Choose("P", Items("P").value(0));
  EXPECT_EQ(m_events.join(' '), "-a20");
}

// A non-corrosive hanger comes in its standard length only: the page says so
// when it is chosen.
TEST_F(ItemsSheetLinksTest, NonCorrosiveHangerNotice) {
  {
    CDatabase products;
    ASSERT_TRUE(products.Open(App().GetMainDataFile()));
    ASSERT_GE(products.Execute("INSERT INTO HANGERS (ITEM_NR, NAME, FOR_EDGE_DETAIL, LENGTH_MIN, "
                               "LENGTH_MAX, PRICE, INST_TIME, MEASUREMENT_SYSTEM) VALUES "
                               "('NC-T1', 'Stainless test hanger', 'F', 100, 900, 2, 0.1, 'M')"),
              0);
  }
  ExecSettings(
      "INSERT INTO EXTRA_INFO (ITEM_NR, TYPE, SUB_TYPE, FOR_EDGE_DETAIL, COUNTRY, EXTRA_DATA) "
      "VALUES ('NC-T1', 'HANGER', '', '', '', 'NonCorrosive')");
  ASSERT_TRUE(App().LoadExtraInfo());
  LayOut("Flatpan");
  m_system->GetSettings().SetPlenumDepth(500.0f);
  Build();
  Choose("149", "G24-MR36NC");
  ASSERT_TRUE(Items("H").contains("NC-T1")) << Items("H").join(',').toStdString();
  Choose("H", "NC-T1");
  EXPECT_TRUE(Model("H").ChoiceNotice().startsWith("A non-corrosive hanger has been selected"));
  Choose("H", "");
  EXPECT_EQ(Model("H").ChoiceNotice(), "");
  // An ordinary main runner lists no such hanger.
  Choose("149", "G24-MR36");
  EXPECT_FALSE(Items("H").contains("NC-T1"));
  Activate("H");
  for (int i = 1; i <= static_cast<int>(Model("H").Rows().size()); ++i) {
    Model("H").Choose(i);
    EXPECT_EQ(Model("H").ChoiceNotice(), "") << Model("H").Fields().GetItemNr().toStdString();
  }
}

}  // namespace

namespace {

// A currency chosen in Options, with its rate set up, leaves the open
// project in the currency it was made in: the message says so, and that a
// new project takes the new currency, instead of asking for a rate.
TEST_F(ItemsSheetLinksTest, AProjectInTheOldCurrencySaysWhichCurrencyEachProjectTakes) {
  m_doc.GetSettings().SetCurrency("EUR");
  App().WriteProfileString("GENERAL_OPTIONS", "CURRENCY", "CHF");
  CSelectPropertySheetModel model(m_doc, *m_system);
  EXPECT_FALSE(model.Open());
  ASSERT_EQ(m_ui.messages.size(), 1u);
  const QString text = m_ui.messages[0].text;
  EXPECT_TRUE(text.contains("keeps the currency it was made in, EUR")) << text.toStdString();
  EXPECT_TRUE(text.contains("A new project takes CHF.")) << text.toStdString();
  EXPECT_FALSE(text.contains("exchange rate")) << text.toStdString();

  App().WriteProfileString("GENERAL_OPTIONS", "CURRENCY", "EUR");
  CSelectPropertySheetModel same(m_doc, *m_system);
  EXPECT_TRUE(same.Open());
  EXPECT_EQ(m_ui.messages.size(), 1u);
}

}  // namespace
