// Products chosen on the "Ceiling Items" pages reach the take-off whole: for
// every kind of element, chosen through the page models from the sample
// databases of both markets, the results show the pieces, the cartons and
// the weight of the product's packaging, the material cost in the project's
// own currency (here at a rate other than 1 to the catalogue's) and the
// labour, as worked out by hand below. The same figures come back on the
// Order Form and after the project was saved and opened again.
#include <QTemporaryDir>
#include <cmath>

#include "ceiling/cells.h"
#include "ceiling/cellselection.h"
#include "document/documentresults.h"
#include "itemssheetpagenames.h"
#include "platform/usermessages.h"
#include "results/orderformpage.h"
#include "results/resultsgrid.h"
#include "results/resultspage.h"
#include "systemdialogs/changecellsmodel.h"
#include "systemdialogs/dlggridmodel.h"
#include "systemdialogs/hangerspropmodel.h"
#include "systemdialogs/selectpropertysheetmodel.h"
#include "systemdialogstest.h"

namespace {

// One row of the material list as the take-off must give it.
struct Expected {
  const char* market;
  const char* list;  // "main", "cross", "hangers", "perimeter", "panels", "lights", "accessories"
  const char* item;
  double pieces;
  int cartons;
  double weight;    // kg
  double material;  // in the project's currency
  double labour;
};

// The hand-worked figures. Both projects pay 2 units of their own currency
// for 1 unit of the catalogue's, take 10 % off the catalogue price of every
// item but the panels (5 % off those), pay the carpenter 20 an hour and add
// no waste. A catalogue price p becomes round2((p - p * d / 100) * 2) on the
// page; the take-off multiplies it by the metres (stock lengths), square
// metres or pieces, and the labour is that quantity times the installation
// time times 20. Cartons are the pieces over the pieces per carton, rounded
// up, and the weight is cartons times the carton weight (halved into kg in
// the imperial catalogue).
//
// Metric market, 1 EUR = 2 GBP. Room A, 3600 x 2400 mm, "Flatpan" 600 x 600:
// main runners at x = 600, 1800 and 3000, each 2400 long, cut at the
// runner's 150 mm slots from two 3600 runners (their 1200 offcuts make the
// third line); three rows of cross tees at y = 600, 1200 and 1800, each two 1200
// tees between the runners and two 600 tees to the walls; 600 tees at
// x = 1200 and 2400, four each; 24 panels with a spot light in 4 of them; 7
// hangers on these runners; 12 m of wall, four 3000 angles. Room B, the same room in
// "Semi-concealed H2J2" 600 x 600: its channel (a spacer bar of 1200) lies
// in 12 pieces of 700, one bar each.
//
// Imperial market, 1 USD = 2 CAD. Room A, 12 x 8 ft, "Flatpan" 24 x 24 in,
// is a whole number of modules, so the grid starts on the walls as room A of
// the metric market: main tees at x = 2, 6 and 10 ft, 8 ft each; three rows
// of cross tees at y = 2, 4 and 6 ft, each two 4 ft tees between the main
// tees and two 2 ft tees to the walls; 2 ft tees at x = 4 and 8 ft, four
// each: 14. The main tees are cut at whole millimetres: the first line is
// one 12 ft tee, its slot on the first cross line, leaving a 4 ft offcut
// (1219.2 mm); the second line takes 1219 mm of it and 1219.4 mm of a second
// tee, whose rest of 2438.2 mm is 0.2 mm short of the third line, so that
// line takes 1828 mm of it and a last piece of a module from a third tee:
// three 12 ft tees. 24 panels of 24 x 24 in (8.91869184 m2); the cells
// around the middle of the room meet at a grid corner, so 4 spot lights.
// Wire hangers go at most 1219 mm apart and 609 mm from a wall (whole
// millimetres): the whole line at 609 mm from one wall and 1219 mm on, which
// leaves 610.4 mm, more than 609, so a third half way to the other wall;
// each jointed line 75 mm before its joint and two more: the 6 ft line half
// way along the 1144 mm to one wall and 1219 mm on towards the other, the
// 2 ft line 609 mm from one wall and half way along the 685.4 mm to the
// other. 9 hangers at the dialog's plenum, four from each 12 ft rod: 3 rods.
// The moulding is stocked at 3657 mm (144 in cut to whole mm), one for each
// wall. Room B's spacer bars (4 ft) lie in 12 pieces of 709.6 mm, one bar
// each, as the 509.6 mm offcuts are less than a module. The light page
// counts per foot on a feet display: 12.50 per foot is 41.01 per metre, and
// a light is priced as one unit of it. The other pages keep a price per
// metre (square metre) as it shows per foot (square foot), to the cent.
const Expected kExpected[] = {
    // 2 x 3.6 m at round2(4.10 x 0.9 x 2) = 7.38: the runner's slots every
    // 150 mm let the two 1200 offcuts make the third line
    {"EURO", "main", "G24-MR36WH", 2, 1, 21.6, 53.14, 2.88},
    // 6 x 1.2 m at 2.61
    {"EURO", "cross", "G24-LCT12WH", 6, 1, 7.2, 18.79, 2.88},
    // 14 x 0.6 m at 1.35
    {"EURO", "cross", "G24-SCT6WH", 14, 1, 3.6, 11.34, 3.36},
    // 12 x 1.2 m at 2.34
    {"EURO", "cross", "GS-SB12WH", 12, 1, 7.2, 33.70, 5.76},
    // 7 at 1.71 (0.95 EUR), 100 a carton
    {"EURO", "hangers", "J417283", 7, 1, 12.0, 11.97, 11.20},
    // 7 at 1.26
    {"EURO", "hangers", "QA-BANDCLIP-U", 7, 1, 12.0, 8.82, 11.20},
    // 4 x 3 m at 3.78
    {"EURO", "perimeter", "J308461WH", 4, 1, 22.5, 45.36, 7.20},
    // 24 x 0.36 m2 at round2(2.90 x 0.95 x 2) = 5.51, 16 a carton
    {"EURO", "panels", "P-SO-F600WH", 24, 2, 48.4, 47.61, 8.64},
    // 4 at 12.50 as typed, 0.25 h each
    {"EURO", "lights", "1", 4, 0, 0, 50.00, 20.00},
    // two per panel at round2(0.06 x 0.9 x 2) = 0.11, 500 a carton
    {"EURO", "accessories", "QD-100", 48, 1, 2.5, 5.28, 4.80},

    // 3 x 3.6576 m at 11.52
    {"NA", "main", "GI-MR144WH", 3, 1, 22.0, 126.41, 4.39},
    // 6 x 1.2192 m at 3.97 (3.96 shows as 1.21 per foot, which is kept)
    {"NA", "cross", "GI-LCT48WH", 6, 1, 22.0, 29.04, 2.93},
    // 14 x 0.6096 m at 1.97 (0.60 per foot)
    {"NA", "cross", "GI-SCT24WH", 14, 1, 22.0, 16.81, 3.41},
    // 12 x 1.2192 m at 3.41 (1.04 per foot)
    {"NA", "cross", "GIS-SB48WH", 12, 1, 22.0, 49.89, 5.85},
    // 9 at 0.99, 0.08 h each, cut from 3 rods of 12 ft: 4 hangers of the
    // plenum and a 6 in allowance each
    {"NA", "hangers", "HI-WIRE12", 3, 1, 15.0, 8.91, 14.40},
    // one per rod at 0.36
    {"NA", "hangers", "HI-CLIP", 3, 1, 15.0, 1.08, 4.80},
    // 4 x 3.657 m at 5.58
    {"NA", "perimeter", "JI-WA12WH", 4, 1, 18.0, 81.62, 8.78},
    // 8.91869184 m2 at round2(3.60 x 0.95 x 2) = 6.84, kept as shown per
    // square foot (0.64): 6.89
    {"NA", "panels", "PI-SO-F22WH", 24, 2, 57.6, 61.45, 8.92},
    // 4 at 41.01, 0.82 h each
    {"NA", "lights", "1", 4, 0, 0, 164.04, 65.60},
    // two per panel at round2(0.07 x 0.9 x 2) = 0.13
    {"NA", "accessories", "QWI-100", 48, 1, 3.0, 6.24, 9.60},
};

class ItemsTakeoff : public SystemDialogsTest {
 protected:
  void SetUp() override {
    SystemDialogsTest::SetUp();
    App().SetLocalDataFileName(CopyDatabase("local_data.db"));
  }

  // The market, its currency at 2 to the catalogue's, and the project's
  // cost values.
  void UseMarketAtRate2(const char* market, const char* dataFile, int units, const char* currency) {
    UseMarket(market, dataFile);
    ASSERT_TRUE(App().LoadExtraInfo());
    App().SetUnits(units);
    App().WriteProfileString("GENERAL_OPTIONS", "CURRENCY", currency);
    App().WriteProfileString("GENERAL_OPTIONS", "1DEMEQTO", "2.0000000000");
    CGeneralSettings& s = m_doc.GetSettings();
    s.SetCurrency(currency);
    CCostBlock& c = s.GetCosts();
    c.discount = 10;
    c.discount2 = 5;
    c.carpenterRate = 20;
    c.waste = 0;
    c.taxOther = 0;
    c.taxOnPanels = 0;
  }

  // A room laid out with the system type and module of these texts.
  CGridSystem* LaidOut(double w, double h, const char* type, const char* module) {
    CGridSystem* system = AddRoom(w, h);
    CDlgGridModel m(&m_doc, 0);
    EXPECT_TRUE(m.Initialise());
    for (std::size_t i = 0; i < m.m_typeList.size(); ++i)
      if (m.m_typeList[i].text == QLatin1String(type)) m.OnSelChangeSystemType(static_cast<int>(i));
    EXPECT_EQ(m.m_strSystemType, type);
    for (std::size_t i = 0; i < m.m_moduleList.size(); ++i)
      if (m.m_moduleList[i].text == QLatin1String(module))
        m.OnSelChangeModuleSize(static_cast<int>(i));
    EXPECT_EQ(m.m_strModuleSize, module);
    EXPECT_TRUE(m.ApplyToGridSystem());
    return system;
  }

  // The sheet of `system`: each page named by `choices` (itemssheetpagenames.h) chooses its product
  // in the order given, the hangers page ticks `hangerAccessory`, and the sheet is confirmed.
  void ChooseAndConfirm(CGridSystem& system,
                        const std::vector<std::pair<QString, QString>>& choices,
                        const QString& hangerAccessory = {}) {
    CSelectPropertySheetModel model(m_doc, system);
    ASSERT_TRUE(model.Open());
    auto pages = model.CreatePages();
    CItemsSheetLinks* links = model.Links();
    ASSERT_NE(links, nullptr);
    links->Open();
    for (const auto& [name, item] : choices) {
      const int page = Page(*links, name);
      ASSERT_GE(page, 0) << name.toStdString() << " is not in the sheet: " << Names(*links);
      links->Activate(page);
      CElementPropPageModel& m = *links->Model(page);
      int index = 0;
      for (std::size_t i = 0; i < m.Rows().size(); ++i)
        if (m.Rows()[i].itemNr == item) index = static_cast<int>(i) + 1;
      ASSERT_GT(index, 0) << item.toStdString() << " is not offered on " << name.toStdString()
                          << ": " << Offered(m);
      m.Choose(index);
      if (name == "H" && !hangerAccessory.isEmpty()) {
        auto& hangers = dynamic_cast<CHangersPropModel&>(m);
        int entry = -1;
        for (std::size_t i = 0; i < hangers.Entries().size(); ++i)
          if (hangers.Entries()[i].itemNr == hangerAccessory) entry = static_cast<int>(i);
        ASSERT_GE(entry, 0) << hangerAccessory.toStdString();
        hangers.SetTicked(entry, true);
      }
    }
    for (int page : links->SheetOrder()) links->Model(page)->Confirm();
    model.Finished();
    // As Ceiling Items does after OK: the system is laid out again with its
    // new products (the runners cut at their own slots).
    m_doc.SetActiveGridSystem(&system);
    ShowMessages(m_doc.RefreshPanelCells());
  }

  static std::string Offered(const CElementPropPageModel& m) {
    std::string out;
    for (const ProductRow& r : m.Rows()) out += r.itemNr.toStdString() + " ";
    return out;
  }
  static std::string Names(const CItemsSheetLinks& links) {
    std::string out;
    for (int i : links.SheetOrder()) out += PageName(links, i).toStdString() + " ";
    return out;
  }
  static int Page(const CItemsSheetLinks& links, const QString& name) {
    for (int i = 0; i < links.PageCount(); ++i)
      if (PageName(links, i) == name && links.InSheet(i)) return i;
    return -1;
  }

  // Spot lights in the cells around (x, y), at a price and time typed on
  // the light page in the project's currency.
  void SpotLights(CGridSystem& system, double x, double y, double r, const char* price,
                  const char* time) {
    CCells& cells = system.GetCells();
    ClearSelection(cells);
    SelectInRect(cells, CFPoint(x - r, y - r), CFPoint(x + r, y + r));
    ASSERT_FALSE(cells.GetSelection().empty());
    CChangeCellsModel change(m_doc, system);
    auto light = CreateLightPage(&change.Light(), m_doc, nullptr, change.ModularLightFits());
    light->Choose(1);
    ASSERT_TRUE(light->Fields().EditPrice(price));
    ASSERT_TRUE(light->Fields().EditTime(time));
    light->Confirm();
    ASSERT_TRUE(change.Apply());
  }

  CResults& Results() {
    m_doc.SetRecalculation(1);
    CDocumentResults::UpdateResults(m_doc);
    return m_doc.GetResults();
  }

  static CResults::RowList& List(CResults& r, const QString& name) {
    if (name == "main") return r.GetMainRunnerList();
    if (name == "cross") return r.GetCrossSectionList();
    if (name == "hangers") return r.GetHangerList();
    if (name == "perimeter") return r.GetPerimeterList();
    if (name == "panels") return r.GetPanelList();
    if (name == "lights") return r.GetLightList();
    return r.GetAccessoryList();
  }

  static std::string Dump(CResults& r) {
    std::string out;
    for (const char* list :
         {"main", "cross", "hangers", "perimeter", "panels", "lights", "accessories"})
      for (const auto& row : List(r, list))
        out += std::string(list) + " " + row->itemNumber.toStdString() +
               " q=" + std::to_string(row->quantity) + " c=" + std::to_string(row->cartons) +
               " w=" + std::to_string(row->weight) + " m=" + std::to_string(row->materialCost) +
               " l=" + std::to_string(row->labourCost) + " t=" + std::to_string(row->total) + "\n";
    return out;
  }

  // The same rows on the Order Form: cartons and the price of the line.
  static void ExpectOrderLines(CResults& r, const char* market) {
    CResultsPageContext context;
    context.results = &r;
    CResultsGrid grid;
    COrderFormPage::FillOrderFormPage(grid, context);
    for (const Expected& e : kExpected) {
      if (QLatin1String(e.market) != QLatin1String(market) || QLatin1String(e.list) == "lights")
        continue;
      SCOPED_TRACE(std::string("order form ") + e.item);
      int row = -1;
      for (int i = 0; i < grid.GetRowCount(); ++i)
        if (grid.GetItemText(i, 2) == QLatin1String(e.item)) row = i;
      ASSERT_GE(row, 0);
      EXPECT_EQ(grid.GetItemText(row, 3), QString::number(e.cartons) + ' ');
      EXPECT_EQ(grid.GetItemText(row, 5), CResultsPage::Money(e.material));
    }
  }

  // The results, the Order Form and the project saved and opened again.
  void ExpectEverywhere(const char* market) {
    CResults& r = Results();
    ExpectRows(r, market);
    ExpectOrderLines(r, market);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("project.quantora");
    ASSERT_TRUE(m_doc.OnSaveDocument(path));
    CQuantoraDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    reopened.SetRecalculation(1);
    CDocumentResults::UpdateResults(reopened);
    SCOPED_TRACE("reopened");
    ExpectRows(reopened.GetResults(), market);
  }

  // Every expected row of the market is in the results with its figures.
  static void ExpectRows(CResults& r, const char* market) {
    for (const Expected& e : kExpected) {
      if (QLatin1String(e.market) != QLatin1String(market)) continue;
      SCOPED_TRACE(std::string(e.list) + " " + e.item);
      const CElementResults* found = nullptr;
      for (const auto& row : List(r, e.list))
        if (row->itemNumber == QLatin1String(e.item)) found = row.get();
      ASSERT_NE(found, nullptr) << Dump(r);
      EXPECT_EQ(found->quantity, e.pieces);
      EXPECT_EQ(found->cartons, e.cartons);
      EXPECT_NEAR(found->weight, e.weight, 1e-9);
      EXPECT_NEAR(found->materialCost, e.material, 1e-9);
      EXPECT_NEAR(found->labourCost, e.labour, 1e-9);
    }
  }
};

// What each market's project chooses: room A takes every kind of element
// but the channel, room B (the same room in "Semi-concealed H2J2", whose
// channel is the spacer bar page "164") the channel.
struct MarketCase {
  const char* market;
  const char* dataFile;
  int units;
  const char* currency;
  double width, height;  // mm
  const char* module;
  std::vector<std::pair<QString, QString>> choices;
  const char* hangerAccessory;
  const char* channel;
};

class ItemsTakeoffByMarket : public ItemsTakeoff,
                             public ::testing::WithParamInterface<MarketCase> {};

TEST_P(ItemsTakeoffByMarket, ResultsOrderFormAndReopenedFileShowTheChosenProducts) {
  const MarketCase& c = GetParam();
  UseMarketAtRate2(c.market, c.dataFile, c.units, c.currency);
  CGridSystem* a = LaidOut(c.width, c.height, "Flatpan", c.module);
  ChooseAndConfirm(*a, c.choices, c.hangerAccessory);
  SpotLights(*a, c.width / 2, c.height / 2, 700, "12.50", "0.25");
  CGridSystem* b = LaidOut(c.width, c.height, "Semi-concealed H2J2", c.module);
  ChooseAndConfirm(*b, {{"164", c.channel}});
  ExpectEverywhere(c.market);
}

INSTANTIATE_TEST_SUITE_P(Markets, ItemsTakeoffByMarket,
                         ::testing::Values(MarketCase{"EURO",
                                                      "data_eng.db",
                                                      0,
                                                      "GBP",
                                                      3600,
                                                      2400,
                                                      "600 x 600",
                                                      {{"149", "G24-MR36"},
                                                       {"141", "G24-LCT12"},
                                                       {"137", "G24-SCT6"},
                                                       {"P", "P-SO-F600"},
                                                       {"H", "J417283"},
                                                       {"T", "J308461"},
                                                       {"a8", "QD-100"}},
                                                      "QA-BANDCLIP-U",
                                                      "GS-SB12"},
                                           MarketCase{"NA",
                                                      "data_usa.db",
                                                      3,
                                                      "CAD",
                                                      3657.6,
                                                      2438.4,
                                                      "24 x 24",
                                                      {{"149", "GI-MR144"},
                                                       {"141", "GI-LCT48"},
                                                       {"137", "GI-SCT24"},
                                                       {"P", "PI-SO-F22"},
                                                       {"H", "HI-WIRE12"},
                                                       {"T", "JI-WA12"},
                                                       {"a8", "QWI-100"}},
                                                      "HI-CLIP",
                                                      "GIS-SB48"}),
                         [](const auto& info) { return std::string(info.param.market); });

// Wire hangers are cut from rods: the wire allowance and the rod length of
// both markets' sample data are in millimetres, as the take-off reads them.
// Metric E5910: 150 mm allowance on 3000 mm rods; imperial HI-WIRE12: 6 in
// (152.4 mm) on 12 ft (3657.6 mm) rods. At a plenum of 609.6 mm (2 ft) a rod
// gives trunc(3000 / 759.6) = 3 and trunc(3657.6 / 762) = 4 hangers.
TEST_F(ItemsTakeoff, WireHangersAreCountedInRodsInBothMarkets) {
  struct Case {
    const char* market;
    const char* dataFile;
    double width, height;
    const char* module;
    const char* hanger;
    int perRod;
  };
  const Case cases[] = {
      {"EURO", "data_eng.db", 3600, 2400, "600 x 600", "E5910", 3},
      {"NA", "data_usa.db", 3657.6, 2438.4, "24 x 24", "HI-WIRE12", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.market);
    UseMarketAtRate2(c.market, c.dataFile, 0, "GBP");
    CGridSystem* system = LaidOut(c.width, c.height, "Flatpan", c.module);
    system->GetSettings().SetPlenumDepth(609.6f);
    ChooseAndConfirm(*system, {{"H", c.hanger}});
    const int hangers = system->GetSettings().GetHangerCount();
    ASSERT_GT(hangers, 0);
    CResults& r = Results();
    const CElementResults* row = nullptr;
    for (const auto& h : r.GetHangerList())
      if (h->itemNumber == QLatin1String(c.hanger)) row = h.get();
    ASSERT_NE(row, nullptr) << Dump(r);
    EXPECT_EQ(row->quantity, std::ceil(double(hangers) / c.perRod)) << hangers;
    // The cost stays that of the hangers.
    EXPECT_NEAR(row->materialCost, hangers * system->GetHanger().GetUnitPrice(), 1e-9);
  }
}

// The accessory pages of every ceiling system of the sample databases offer
// products of their own slot: the hold-down clip slot (counted two per panel)
// lists hold-down clips, and no slot in the sheet is left without a product.
class SampleAccessorySlots
    : public ItemsTakeoff,
      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(SampleAccessorySlots, OfferTheirOwnProducts) {
  UseMarketAtRate2(GetParam().first, GetParam().second, 0, "GBP");
  for (const bool planks : {false, true}) {
    for (std::size_t t = 0;; ++t) {
      CGridSystem* system = AddRoom(3600, 2400);
      CDlgGridModel m(&m_doc, 0);
      ASSERT_TRUE(m.Initialise());
      if (planks) m.OnPlanks();
      if (t >= m.m_typeList.size()) break;
      const QString type = m.m_typeList[t].text;
      SCOPED_TRACE((planks ? "planks " : "tiles ") + type.toStdString());
      m.OnSelChangeSystemType(static_cast<int>(t));
      ASSERT_TRUE(m.ApplyToGridSystem())
          << (m_ui.messages.empty() ? "" : m_ui.messages.back().text.toStdString());
      CSelectPropertySheetModel model(m_doc, *system);
      ASSERT_TRUE(model.Open());
      auto pages = model.CreatePages();
      CItemsSheetLinks* links = model.Links();
      links->Open();
      for (int page : links->SheetOrder()) {
        const ItemsSheetPage& p = links->Plan(page);
        if (p.kind != ItemsSheetPage::Accessory) continue;
        links->Activate(page);
        const auto& rows = links->Model(page)->Rows();
        EXPECT_FALSE(rows.empty()) << "slot " << p.accessoryType;
        if (p.accessoryType != 8) continue;
        for (const ProductRow& r : rows)
          EXPECT_TRUE(r.name.startsWith("Hold-down clip")) << r.name.toStdString();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Markets, SampleAccessorySlots,
                         ::testing::Values(std::pair{"EURO", "data_eng.db"},
                                           std::pair{"NA", "data_usa.db"}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
