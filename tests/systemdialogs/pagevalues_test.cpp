// The values the "Ceiling Items" pages carry from the chosen catalogue row
// into the element: the main runner's slot spacings, the trim's colour key
// and gauge, the accessory's edge detail, the price and time shown per foot,
// the price "Restore Default Values" brings back, and the light page, which
// has no catalogue to restore from. Each is followed through the page model
// into the element and, where the element is stored, into the saved project.
#include <QTemporaryDir>

#include "ceiling/accessories.h"
#include "ceiling/gridelement.h"
#include "ceiling/light.h"
#include "ceiling/panels.h"
#include "ceiling/perimeter.h"
#include "itemssheetpagenames.h"
#include "settings/localprices.h"
#include "systemdialogs/dlggridmodel.h"
#include "systemdialogs/panelspropmodel.h"
#include "systemdialogs/selectpropertysheetmodel.h"
#include "systemdialogstest.h"

namespace {

class PageValues : public SystemDialogsTest {
 protected:
  void SetUp() override {
    SystemDialogsTest::SetUp();
    App().SetLocalDataFileName(CopyDatabase("local_data.db"));
  }
  void TearDown() override {
    m_sheet.reset();
    m_pages.clear();
    SystemDialogsTest::TearDown();
  }

  void UseMarketWithExtraInfo(const char* market, const char* dataFile) {
    UseMarket(market, dataFile);
    ASSERT_TRUE(App().LoadExtraInfo());
  }

  // A room of w x h mm laid out in "Flatpan" with this module.
  CGridSystem* LaidOut(double w, double h, const char* module) {
    CGridSystem* system = AddRoom(w, h);
    CDlgGridModel m(&m_doc, 0);
    EXPECT_TRUE(m.Initialise());
    for (std::size_t i = 0; i < m.m_typeList.size(); ++i)
      if (m.m_typeList[i].text == QLatin1String("Flatpan"))
        m.OnSelChangeSystemType(static_cast<int>(i));
    for (std::size_t i = 0; i < m.m_moduleList.size(); ++i)
      if (m.m_moduleList[i].text == QLatin1String(module))
        m.OnSelChangeModuleSize(static_cast<int>(i));
    EXPECT_EQ(m.m_strModuleSize, module);
    EXPECT_TRUE(m.ApplyToGridSystem());
    return system;
  }

  // The sheet of `system` as it opens; the page named `name`
  // (itemssheetpagenames.h), activated.
  CElementPropPageModel& OpenPage(CGridSystem& system, const QString& name) {
    m_pages.clear();
    m_sheet = std::make_unique<CSelectPropertySheetModel>(m_doc, system);
    EXPECT_TRUE(m_sheet->Open());
    m_pages = m_sheet->CreatePages();
    CItemsSheetLinks& links = *m_sheet->Links();
    links.Open();
    for (int page : links.SheetOrder())
      if (PageName(links, page) == name) {
        links.Activate(page);
        return *links.Model(page);
      }
    ADD_FAILURE() << name.toStdString() << " is not in the sheet";
    return *m_pages.front();
  }

  static void Choose(CElementPropPageModel& page, const QString& itemNr) {
    for (std::size_t i = 0; i < page.Rows().size(); ++i)
      if (page.Rows()[i].itemNr == itemNr) {
        page.Choose(static_cast<int>(i) + 1);
        return;
      }
    ADD_FAILURE() << itemNr.toStdString() << " is not listed on " << page.Caption().toStdString();
  }

  // Every page of the open sheet confirms, as OK does.
  void ConfirmSheet() {
    CItemsSheetLinks& links = *m_sheet->Links();
    for (int page : links.SheetOrder()) links.Model(page)->Confirm();
    m_sheet->Finished();
  }

  // The project saved and opened again: its first ceiling system.
  std::unique_ptr<CQuantoraDoc> Reopened() {
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const QString path = dir.filePath("project.quantora");
    EXPECT_TRUE(m_doc.OnSaveDocument(path));
    auto reopened = std::make_unique<CQuantoraDoc>();
    EXPECT_TRUE(reopened->OnOpenDocument(path));
    return reopened;
  }
  static CGridSystem& FirstSystem(CQuantoraDoc& doc) {
    return *doc.GetActiveSpace()->GetGridSystems().GetHead();
  }

  std::unique_ptr<CSelectPropertySheetModel> m_sheet;
  std::vector<std::unique_ptr<CElementPropPageModel>> m_pages;
};

TEST_F(PageValues, MainRunnerTakesItsCatalogueSlotsAndShowsFaceAndLength) {
  struct Case {
    const char* market;
    const char* dataFile;
    double width, height;
    const char* module;
    const char* runner;
    const char* layoutEnd;  // what the layout gave the runner before a product
    const char* end;
    const char* middle;
    const char* face;
    const char* length;
  };
  const Case cases[] = {
      {"EURO", "data_eng.db", 3600, 2400, "600 x 600", "G24-MR36", "75", "150.00", "150.00", "24.0",
       "3600.0"},
      // 6 in slots of an imperial catalogue, in mm; sizes shown in inches.
      {"NA", "data_usa.db", 3657.6, 2438.4, "24 x 24", "GI-MR144", "76.2", "152.40", "152.40",
       "0.94", "144.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.market);
    UseMarketWithExtraInfo(c.market, c.dataFile);
    CGridSystem* system = LaidOut(c.width, c.height, c.module);
    EXPECT_EQ(system->GetMainRunner().GetEndSlots(), c.layoutEnd);
    CElementPropPageModel& runner = OpenPage(*system, "149");
    ASSERT_TRUE(runner.ShowsSizes());
    Choose(runner, c.runner);
    EXPECT_EQ(runner.FaceText(), c.face);
    EXPECT_EQ(runner.LengthText(), c.length);
    ConfirmSheet();
    EXPECT_EQ(system->GetMainRunner().GetEndSlots(), c.end);
    EXPECT_EQ(system->GetMainRunner().GetMiddleSlots(), c.middle);

    // Stored with the project; the page shows the element's sizes when the
    // sheet opens again.
    auto reopened = Reopened();
    CGridSystem& stored = *reopened->GetActiveSpace()->GetGridSystems().GetTail();
    EXPECT_EQ(stored.GetMainRunner().GetEndSlots(), c.end);
    EXPECT_EQ(stored.GetMainRunner().GetMiddleSlots(), c.middle);
    CElementPropPageModel& again = OpenPage(*system, "149");
    EXPECT_EQ(again.FaceText(), c.face);
    EXPECT_EQ(again.LengthText(), c.length);
    // A cross tee page shows sizes too; the panels page does not.
    EXPECT_TRUE(OpenPage(*system, "141").ShowsSizes());
    EXPECT_FALSE(OpenPage(*system, "P").ShowsSizes());
  }
}

TEST_F(PageValues, TrimTakesColourKeyAndGaugeSoItsColoursComeBackOnReopening) {
  CGridSystem* system = LaidOut(3600, 2400, "600 x 600");
  CElementPropPageModel& trim = OpenPage(*system, "T");
  Choose(trim, "J308461");
  EXPECT_EQ(trim.FaceText(), "24.0");
  EXPECT_EQ(trim.LengthText(), "3000.0");
  ConfirmSheet();
  const CPerimeter& p = system->GetPerimeter();
  EXPECT_EQ(p.GetItemNumber(), "J308461");
  EXPECT_EQ(p.GetColourKey(), "J308461");
  EXPECT_DOUBLE_EQ(p.GetGauge(), 0.5);
  EXPECT_EQ(p.GetColour(), "White (WH)");

  // The sheet opened again offers the trim's colours with its own selected.
  CElementPropPageModel& reopened = OpenPage(*system, "T");
  ASSERT_EQ(reopened.Colours().size(), 3u);
  EXPECT_EQ(reopened.Colour(), "White (WH)");
  EXPECT_GE(reopened.ColourIndex(), 0);
  EXPECT_EQ(reopened.FaceText(), "24.0");
  EXPECT_EQ(reopened.LengthText(), "3000.0");

  auto doc = Reopened();
  const CPerimeter& stored = FirstSystem(*doc).GetPerimeter();
  EXPECT_EQ(stored.GetColourKey(), "J308461");
  EXPECT_DOUBLE_EQ(stored.GetGauge(), 0.5);
}

TEST_F(PageValues, AccessoryTakesItsEdgeDetail) {
  CGridSystem* system = LaidOut(3600, 2400, "600 x 600");
  CElementPropPageModel& clips = OpenPage(*system, "a8");
  Choose(clips, "QD-100");
  ConfirmSheet();
  const CAccessories* clip = nullptr;
  for (const auto& a : system->GetAccessories())
    if (a->GetItemNumber() == QLatin1String("QD-100")) clip = a.get();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->GetEdgeDetail(), "F,R,W2,E,D,LU");

  auto doc = Reopened();
  QString stored;
  for (const auto& a : FirstSystem(*doc).GetAccessories())
    if (a->GetItemNumber() == QLatin1String("QD-100")) stored = a->GetEdgeDetail();
  EXPECT_EQ(stored, "F,R,W2,E,D,LU");

  // "(none)" leaves the slot with its placeholder and no edge detail.
  CElementPropPageModel& again = OpenPage(*system, "a8");
  again.Choose(0);
  ConfirmSheet();
  for (const auto& a : system->GetAccessories()) {
    if (a->GetAccessoryType() == 8) {
      EXPECT_EQ(a->GetEdgeDetail(), "");
    }
  }
}

TEST_F(PageValues, PriceIsStoredAsShownPerFoot) {
  struct Case {
    int units;
    const char* page;
    double stored;  // price in the element, per metre, m2 or piece
    const char* shown;
    double confirmed;
  };
  // The installation time keeps its precision: 0.05 h per m2 would show as
  // 0.00 h per square foot.
  const double time = 0.05;
  const Case cases[] = {
      // A foot is 0.3048 m: one unit per foot shows as 1 and is kept as 3.28.
      {3, "149", 3.2808398950, "1.00", 3.28},
      {2, "149", 3.2808398950, "1.00", 3.28},  // inches count as feet
      {3, "T", 3.2808398950, "1.00", 3.28},
      {3, "P", 10.763910416708914, "1.00", 10.76},  // per square foot
      {3, "P", 12.5, "1.16", 12.49},
      {0, "149", 3.2808398950, "3.28", 3.2808398950},  // metric: as stored
      {1, "P", 10.763910416708914, "10.76", 10.763910416708914},
      {3, "H", 3.2808398950, "3.28", 3.2808398950},  // pieces never convert
  };
  CGridSystem* system = LaidOut(3600, 2400, "600 x 600");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " units " + std::to_string(c.units));
    App().SetUnits(c.units);
    CElement* element =
        c.page == std::string("149") ? static_cast<CElement*>(&system->GetMainRunner())
        : c.page == std::string("T") ? static_cast<CElement*>(&system->GetPerimeter())
        : c.page == std::string("P") ? static_cast<CElement*>(&system->GetPanels())
                                     : static_cast<CElement*>(&system->GetHanger());
    element->SetUnitPrice(c.stored);
    element->SetInstallationTime(time);
    CElementPropPageModel& page = OpenPage(*system, c.page);
    EXPECT_EQ(page.Fields().PriceText(), c.shown);
    page.Confirm();
    EXPECT_DOUBLE_EQ(element->GetUnitPrice(), c.confirmed);
    EXPECT_DOUBLE_EQ(element->GetInstallationTime(), time);
  }
}

TEST_F(PageValues, RestoreDefaultValuesTakesThePriceOfTheChosenColour) {
  CGridSystem* system = LaidOut(3600, 2400, "600 x 600");
  struct Case {
    const char* page;
    const char* item;
    const char* colour;
    double catalogue;
  };
  const Case cases[] = {
      {"P", "P-SO-F600", "White (WH)", 2.90},  {"P", "P-SO-F600", "Black (BK)", 3.77},
      {"149", "G24-MR36", "White (WH)", 4.10}, {"149", "G24-MR36", "Silver (SI)", 4.92},
      {"T", "J308461", "Black (BK)", 2.42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.colour);
    CElementPropPageModel& page = OpenPage(*system, c.page);
    Choose(page, c.item);
    int colour = -1;
    for (std::size_t i = 0; i < page.Colours().size(); ++i)
      if (page.Colours()[i].colour == QLatin1String(c.colour)) colour = static_cast<int>(i);
    ASSERT_GE(colour, 0);
    page.ChooseColour(colour);
    ASSERT_TRUE(page.Fields().EditPrice("9.99"));
    ASSERT_TRUE(page.Fields().EditDiscount("15"));
    page.RestoreDefaults();
    EXPECT_EQ(page.Colour(), c.colour);
    EXPECT_DOUBLE_EQ(page.Fields().GetPrice(), c.catalogue);
    EXPECT_DOUBLE_EQ(page.Fields().GetDiscount(), 0.0);
    EXPECT_DOUBLE_EQ(page.Fields().GetInstTime(), page.ChosenRow()->instTime);
  }

  // The colour of a confirmed panel when the sheet opens again.
  CElementPropPageModel& panels = OpenPage(*system, "P");
  Choose(panels, "P-SO-F600");
  for (std::size_t i = 0; i < panels.Colours().size(); ++i)
    if (panels.Colours()[i].colour == QLatin1String("White (WH)"))
      panels.ChooseColour(static_cast<int>(i));
  ConfirmSheet();
  CElementPropPageModel& reopened = OpenPage(*system, "P");
  ASSERT_TRUE(reopened.Fields().EditPrice("1"));
  reopened.RestoreDefaults();
  EXPECT_EQ(reopened.Colour(), "White (WH)");
  EXPECT_DOUBLE_EQ(reopened.Fields().GetPrice(), 2.90);
}

TEST_F(PageValues, LightPageHasNoDefaultsToRestore) {
  CDatabase db;
  ASSERT_TRUE(db.Open(App().GetLocalPricesDatabasePath()));
  CLocalPrices local(&db);
  ASSERT_TRUE(local.StoreItemPrice(14.0, "1"));
  ASSERT_TRUE(local.StoreItemInstallTime(0.82, "1"));
  CLight light;
  light.SetUnitPrice(12.5);
  auto page = CreateLightPage(&light, m_doc, &local, false);
  EXPECT_FALSE(page->HasRestoreDefaults());
  page->Choose(1);  // "Spot Light"
  EXPECT_DOUBLE_EQ(page->Fields().GetPrice(), 14.0);
  EXPECT_DOUBLE_EQ(page->Fields().GetInstTime(), 0.82);
  page->RestoreDefaults();
  EXPECT_DOUBLE_EQ(page->Fields().GetPrice(), 14.0);
  EXPECT_DOUBLE_EQ(page->Fields().GetInstTime(), 0.82);
  page->Confirm();
  EXPECT_EQ(light.GetItemNumber(), "1");
  EXPECT_DOUBLE_EQ(light.GetUnitPrice(), 14.0);
  EXPECT_DOUBLE_EQ(light.GetInstallationTime(), 0.82);
  // The product pages keep the button.
  EXPECT_TRUE(OpenPage(*LaidOut(3600, 2400, "600 x 600"), "P").HasRestoreDefaults());
}

}  // namespace
