// Results of real project documents: the take-off of their spaces, the
// offcut waste of their perimeter trim, the totals of the document alone or
// of every open document, and the values typed into the results pages as
// steps of the undo history.
#include "document/documentresults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/costranges.h"
#include "core/quantoraapp.h"
#include "document/opendocuments.h"
#include "document/quantoradoc.h"
#include "platform/archive.h"
#include "platform/uiseam.h"
#include "results/projecttotals.h"
#include "results/resultsgrid.h"
#include "results/resultspane.h"
#include "results/resultsstrings.h"
#include "testsupport.h"

namespace {

constexpr CResults::Total kAllTotals[] = {
    CResults::kAtticStock,         CResults::kNonSkilledLabour, CResults::kForeman,
    CResults::kExtraCost1,         CResults::kExtraCost2,       CResults::kOverheadOnLabour,
    CResults::kOverheadOnMaterial, CResults::kProfitOnLabour,   CResults::kProfitOnMaterial,
    CResults::kVatOnPanels,        CResults::kVatOnOther,       CResults::kTaxOnLabour};

void SetElement(CElement& e, const char* name, const char* item, double price, double time) {
  e.SetName(name);
  e.SetItemNumber(item);
  e.SetUnitPrice(price);
  e.SetInstallationTime(time);
}

// A ceiling system in `space`: a room of w x h mm with 600 x 600 panels at
// `panelPrice` a square metre (0.5 h each) and a wall angle of 3000 mm at
// 2.00 a metre (0.1 h a metre).
CGridSystem* AddSystem(CProjectSpace& space, double w, double h, double panelPrice) {
  auto system = std::make_unique<CGridSystem>();
  auto& corners = system->GetRoofShape().GetPointList();
  for (auto [x, y] : {std::pair{0.0, h}, {w, h}, {w, 0.0}, {0.0, 0.0}})
    corners.AddTail(std::make_unique<CDPoint>(x, y, 1));
  system->GetSettings().SetLayout(4, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
  CPanels& panels = system->GetPanels();
  SetElement(panels, "Tile", "T1", panelPrice, 0.5);
  panels.SetWidth(600.0);
  panels.SetLength(600.0);
  CPerimeter& trim = system->GetPerimeter();
  SetElement(trim, "Wall angle", "TR", 2.0, 0.1);
  trim.SetColour("Black (BK)");
  trim.SetStockLength(3000);
  return space.GetGridSystems().AddTail(std::move(system));
}

void SetCosts(CQuantoraDoc& doc, int overheadOnLabour, int overheadOnMaterial) {
  CCostBlock& c = doc.GetSettings().GetCosts();
  c = CCostBlock();
  c.waste = 5;
  c.carpenterRate = 30.0;
  c.taxOther = 20.0;
  c.taxOnPanels = 10.0;
  c.atticStock = 3;
  c.nonSkilledRate = 15.0;
  c.nonSkilledHours = 2.0;
  c.foremanRate = 40.0;
  c.foremanHours = 1.0;
  c.extraCost1 = 12.0;
  c.extraCost2 = 8.0;
  c.overheadOnLabour = overheadOnLabour;
  c.overheadOnMaterial = overheadOnMaterial;
  c.profit = 5;
  c.taxOnLabour = 20.0;
}

const CElementResults* Row(const CResults::RowList& list, const QString& item) {
  for (const auto& row : list)
    if (row->itemNumber == item) return row.get();
  return testsupport::Required<const CElementResults>(nullptr, "the row of " + item);
}

void Recalculate(CQuantoraDoc& doc, int globalResults) {
  doc.SetGlobalResults(globalResults);
  doc.SetRecalculation(1);
  CDocumentResults::UpdateResults(doc);
}

class DocumentResultsTest : public ::testing::Test {
 protected:
  void SetUp() override { CQuantoraApp::Instance().SetUnits(0); }
  CScopedRecordingUserInterface m_ui;
};

TEST_F(DocumentResultsTest, OwnProjectTakesOffEverySpaceWithTheOffcutsOfItsTrim) {
  CQuantoraDoc doc;
  SetCosts(doc, 10, 20);
  AddSystem(*doc.GetSpaces().GetHead(), 10000, 6000, 10.0);
  CProjectSpace* second = doc.GetSpaces().AddTail(std::make_unique<CProjectSpace>(&doc));
  AddSystem(*second, 10000, 6000, 10.0);

  Recalculate(doc, 1);

  EXPECT_EQ(doc.NeedsRecalculation(), 0);
  CResults& r = doc.GetResults();
  EXPECT_DOUBLE_EQ(r.GetTotalArea(), 2 * 60000000.0);
  // Each room: 11 stock lengths with 1000 mm left, 12 with 5 %.
  const CElementResults* trim = Row(r.GetPerimeterList(), "TRBK");
  ASSERT_NE(trim, nullptr);
  EXPECT_EQ(trim->quantity, 24.0);
  EXPECT_DOUBLE_EQ(trim->materialCost, 144.0);
  // The offcuts of both spaces, 2 m, plus 5 % of 24 x 3 m; their cost at 2.00.
  EXPECT_DOUBLE_EQ(trim->wasteQuantity, 2.0 + 24 * 3.0 * 0.05);
  EXPECT_DOUBLE_EQ(trim->wasteCost, 4.0);
  // The cut-piece records live only during the recalculation.
  for (const auto& space : doc.GetSpaces()) EXPECT_TRUE(space->GetWasteLists().IsEmpty());

  // Labour: 120 m2 of panels at 0.5 h and 72 m of trim at 0.1 h, at 30.
  const double labour = 120 * 0.5 * 30.0 + 72 * 0.1 * 30.0;
  EXPECT_DOUBLE_EQ(r.SumColumn(CElementResults::LabourCost), labour);
  EXPECT_DOUBLE_EQ(r.GetTotal(CResults::kOverheadOnLabour), labour * 0.10);
  EXPECT_DOUBLE_EQ(r.GetTotal(CResults::kOverheadOnMaterial), 144.0 * 0.20);
  EXPECT_DOUBLE_EQ(r.GetTotal(CResults::kTaxOnLabour), labour * 0.20);
  EXPECT_DOUBLE_EQ(r.GetTotal(CResults::kNonSkilledLabour), 30.0);
  EXPECT_DOUBLE_EQ(r.GetTotal(CResults::kVatOnOther), 28.8);
}

// Rooms of one space cut their wall angle from what the rooms before them
// left, in the order of the rooms: a 4 m square (6 stock lengths of 3 m,
// 2 m left) and a 2 m square (4 lengths alone, 1 m left of each, or 3 when
// it starts from the 2 m left before it).
TEST_F(DocumentResultsTest, RoomsCutTheirTrimFromWhatTheRoomsBeforeThemLeft) {
  const struct {
    const char* plan;
    std::vector<double> sides;
    double lengths;
    double metresLeft;
  } cases[] = {
      {"the large room first", {4000, 2000}, 9, 3.0},
      {"the small room first", {2000, 4000}, 8, 0.0},
      {"a third room finds only short rests", {4000, 2000, 2000}, 13, 7.0},
      {"rooms in two spaces, each on its own", {}, 10, 6.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plan);
    CQuantoraDoc doc;
    SetCosts(doc, 0, 0);
    doc.GetSettings().GetCosts().waste = 0;
    for (double side : c.sides) AddSystem(*doc.GetSpaces().GetHead(), side, side, 10.0);
    if (c.sides.empty()) {
      AddSystem(*doc.GetSpaces().GetHead(), 4000, 4000, 10.0);
      CProjectSpace* second = doc.GetSpaces().AddTail(std::make_unique<CProjectSpace>(&doc));
      AddSystem(*second, 2000, 2000, 10.0);
    }
    Recalculate(doc, 1);
    const CElementResults* trim = Row(doc.GetResults().GetPerimeterList(), "TRBK");
    ASSERT_NE(trim, nullptr);
    EXPECT_EQ(trim->quantity, c.lengths);
    EXPECT_DOUBLE_EQ(trim->wasteQuantity, c.metresLeft);
    for (const auto& space : doc.GetSpaces()) EXPECT_TRUE(space->GetWasteLists().IsEmpty());
  }
}

TEST_F(DocumentResultsTest, GlobalResultsWithOneOpenDocumentGiveItsOwnTotals) {
  CQuantoraDoc doc;
  ASSERT_EQ(COpenDocuments::GetCount(), 1);
  SetCosts(doc, 10, 20);
  AddSystem(*doc.GetActiveSpace(), 10000, 6000, 10.0);

  Recalculate(doc, 1);
  double own[CResults::kTotalCount];
  for (CResults::Total t : kAllTotals) own[t] = doc.GetResults().GetTotal(t);
  const CElementResults ownTrim = *Row(doc.GetResults().GetPerimeterList(), "TRBK");

  Recalculate(doc, 2);
  for (CResults::Total t : kAllTotals) {
    EXPECT_DOUBLE_EQ(doc.GetResults().GetTotal(t), own[t]) << "total " << t;
  }
  // The trim's row differs: globally its offcuts are not added to the waste.
  const CElementResults* trim = Row(doc.GetResults().GetPerimeterList(), "TRBK");
  ASSERT_NE(trim, nullptr);
  EXPECT_EQ(trim->quantity, ownTrim.quantity);
  EXPECT_DOUBLE_EQ(ownTrim.wasteQuantity, 1.0 + 12 * 3.0 * 0.05);
  // The allowance was taken on the 11 lengths before the extra one.
  EXPECT_DOUBLE_EQ(trim->wasteQuantity, 11 * 3.0 * 0.05);
  EXPECT_DOUBLE_EQ(ownTrim.wasteCost, 2.0);
  EXPECT_DOUBLE_EQ(trim->wasteCost, 3.3);

  // Once more: no offcuts are left over from the time before.
  Recalculate(doc, 2);
  trim = Row(doc.GetResults().GetPerimeterList(), "TRBK");
  ASSERT_NE(trim, nullptr);
  EXPECT_EQ(trim->quantity, ownTrim.quantity);
  for (CResults::Total t : kAllTotals) {
    EXPECT_DOUBLE_EQ(doc.GetResults().GetTotal(t), own[t]) << "total " << t;
  }
}

TEST_F(DocumentResultsTest, TwoDocumentsWithDifferentOverheadsEachKeepTheirOwnTotals) {
  CQuantoraDoc a;
  SetCosts(a, 10, 20);
  AddSystem(*a.GetActiveSpace(), 10000, 6000, 10.0);
  // An area-only project of 36 m2 with dearer panels and other overheads.
  CQuantoraDoc b;
  SetCosts(b, 50, 0);
  b.GetSettings().GetCosts().profit = 30;
  b.SetAreaOnly(true);
  CGridSystem* area = AddSystem(*b.GetActiveSpace(), 6000, 6000, 25.0);
  ASSERT_TRUE(area->SetManualArea(36000000.0));
  ASSERT_EQ(COpenDocuments::GetCount(), 2);

  Recalculate(a, 1);
  Recalculate(b, 1);
  double ownA[CResults::kTotalCount];
  double ownB[CResults::kTotalCount];
  for (CResults::Total t : kAllTotals) {
    ownA[t] = a.GetResults().GetTotal(t);
    ownB[t] = b.GetResults().GetTotal(t);
  }
  const double labourA = a.GetResults().SumColumn(CElementResults::LabourCost);
  const double labourB = b.GetResults().SumColumn(CElementResults::LabourCost);
  ASSERT_GT(labourA, 0.0);
  ASSERT_GT(labourB, 0.0);
  // 100 panels and 5 %: 105 x 0.36 m2 at 25.00.
  EXPECT_DOUBLE_EQ(Row(b.GetResults().GetPanelList(), "T1")->materialCost, 945.0);

  Recalculate(a, 2);
  CResults& global = a.GetResults();
  // Every document's percentages on its own rows only.
  EXPECT_DOUBLE_EQ(global.GetTotal(CResults::kOverheadOnLabour), labourA * 0.10 + labourB * 0.50);
  for (CResults::Total t : kAllTotals) {
    EXPECT_NEAR(global.GetTotal(t), ownA[t] + ownB[t], 1e-9) << "total " << t;
  }
  EXPECT_DOUBLE_EQ(global.GetTotalArea(), 60000000.0 + 36000000.0);
  // Rows of both documents, merged by item number.
  EXPECT_EQ(Row(global.GetPanelList(), "T1")->quantity, 105.0);
  // The other document's record is not touched.
  for (CResults::Total t : kAllTotals) EXPECT_EQ(b.GetResults().GetTotal(t), ownB[t]);
  EXPECT_EQ(Row(b.GetResults().GetPanelList(), "T1")->quantity, 105.0);
}

TEST_F(DocumentResultsTest, OnlyAFlaggedDocumentIsRecalculatedAndTooManyLightsIsToldOnce) {
  CQuantoraDoc doc;
  SetCosts(doc, 0, 0);
  doc.GetSettings().GetCosts().waste = 0;
  doc.SetAreaOnly(true);
  CGridSystem* system = AddSystem(*doc.GetActiveSpace(), 1000, 1000, 10.0);
  ASSERT_TRUE(system->SetManualArea(1000000.0));
  system->GetSettings().SetLightCount(4);

  doc.SetRecalculation(1);
  EXPECT_TRUE(CDocumentResults::UpdateResults(doc));
  EXPECT_TRUE(m_ui.messages.empty());
  // 1 m2 takes 3 panels; the 4 lights are not taken off.
  EXPECT_EQ(Row(doc.GetResults().GetPanelList(), "T1")->quantity, 3.0);

  // Without the flag nothing is taken off again and nothing is told.
  system->GetSettings().SetLightCount(0);
  ASSERT_TRUE(system->SetManualArea(2000000.0));
  EXPECT_FALSE(CDocumentResults::UpdateResults(doc));
  EXPECT_EQ(Row(doc.GetResults().GetPanelList(), "T1")->quantity, 3.0);
  doc.SetRecalculation(1);
  EXPECT_FALSE(CDocumentResults::UpdateResults(doc));
  EXPECT_EQ(Row(doc.GetResults().GetPanelList(), "T1")->quantity, 6.0);
}

TEST_F(DocumentResultsTest, CostValuesGoBackAndForthButTheDiscountsStay) {
  CQuantoraDoc doc;
  SetCosts(doc, 10, 20);
  doc.GetSettings().GetCosts().discount = 7.0;
  CDocumentResults project(doc);
  CProjectCosts costs = project.GetProjectCosts();
  EXPECT_EQ(costs.overheadOnMaterial, 20);
  EXPECT_EQ(costs.foremanHours, 1.0);
  costs.waste = 8;
  costs.taxOnLabour = 6.5;
  costs.nonSkilledHours = 3.25;
  CDocumentResults::SetProjectCosts(doc, costs);
  const CCostBlock& block = doc.GetSettings().GetCosts();
  EXPECT_EQ(block.waste, 8);
  EXPECT_EQ(block.taxOnLabour, 6.5);
  EXPECT_EQ(block.nonSkilledHours, 3.25);
  EXPECT_EQ(block.overheadOnMaterial, 20);
  EXPECT_EQ(block.discount, 7.0);
  EXPECT_EQ(project.GetSpaceCount(), 1);
  CResults r;
  EXPECT_TRUE(project.CalculateSpace(5, r).empty());
}

// The largest values the ranges take give large but finite money, never a
// negative amount: a ceiling of a square kilometre at the highest prices,
// times and rates with every percentage at its top, laid out and by area.
TEST_F(DocumentResultsTest, LargestValuesOfTheRangesGiveFiniteMoney) {
  using namespace costranges;
  for (const bool areaOnly : {false, true}) {
    SCOPED_TRACE(areaOnly ? "area only" : "drawn");
    CQuantoraDoc doc;
    CCostBlock& c = doc.GetSettings().GetCosts();
    c.waste = int(kWaste.high);
    c.atticStock = int(kAtticStock.high);
    c.carpenterRate = c.foremanRate = c.nonSkilledRate = kLabourRate.high;
    c.foremanHours = c.nonSkilledHours = kHours.high;
    c.extraCost1 = c.extraCost2 = kExtraCost.high;
    c.overheadOnLabour = c.overheadOnMaterial = int(kOverhead.high);
    c.profit = int(kProfit.high);
    c.taxOther = c.taxOnPanels = c.taxOnLabour = kTax.high;
    // The largest surcharge on every item.
    c.discount = c.discount2 = kDiscount.low;
    CGridSystem* system = AddSystem(*doc.GetActiveSpace(), 10000, 6000, kUnitPrice.high);
    for (CElement* e : std::initializer_list<CElement*>{
             &system->GetPanels(), &system->GetPerimeter(), &system->GetMainRunner(),
             &system->GetLongCrossTee(), &system->GetShortCrossTee(), &system->GetHanger()}) {
      e->SetUnitPrice(kUnitPrice.high);
      e->SetInstallationTime(kInstallationTime.high);
      e->SetDiscount(kDiscount.low);
    }
    if (areaOnly) {
      doc.SetAreaOnly(true);
      ASSERT_TRUE(system->SetManualArea(kManualArea.high));
    }
    Recalculate(doc, 1);

    CResults& r = doc.GetResults();
    EXPECT_GT(r.SumColumn(CElementResults::MaterialCost), 0.0);
    for (CResults::RowList* list :
         {&r.GetPanelList(), &r.GetMainRunnerList(), &r.GetCrossSectionList(), &r.GetHangerList(),
          &r.GetAccessoryList(), &r.GetPerimeterList(), &r.GetLightList(), &r.GetCutPieceList()}) {
      for (const auto& row : *list) {
        EXPECT_TRUE(std::isfinite(row->quantity) && row->quantity >= 0)
            << row->itemNumber.toStdString();
        for (int column = 0; column < CElementResults::kColumnCount; ++column) {
          const double v = row->GetValue(column);
          EXPECT_TRUE(std::isfinite(v) && v >= 0)
              << row->itemNumber.toStdString() << " column " << column << ": " << v;
        }
      }
    }
    for (CResults::Total t : kAllTotals) {
      EXPECT_TRUE(std::isfinite(r.GetTotal(t)) && r.GetTotal(t) >= 0) << "total " << t;
    }
    // The pages show those numbers, never "inf", "nan" or a negative one.
    CResultsPageContext context;
    context.results = &r;
    context.costs = CDocumentResults(doc).GetProjectCosts();
    for (const int page : {CResults::kPageDetailed, CResults::kPageOverheadProfit,
                           CResults::kPageWaste, CResults::kPageOrderForm}) {
      CResultsGrid grid;
      ASSERT_TRUE(CResultsPane::FillPage(grid, page, context));
      for (int row = 0; row < grid.GetRowCount(); ++row) {
        for (int column = 0; column < grid.GetColumnCount(); ++column) {
          if (!(grid.GetItemFormat(row, column) & CResultsGrid::FormatRight)) continue;
          // ("--" stands for no value on the Waste page.)
          const QString text = grid.GetItemText(row, column).toLower();
          const bool negative = text.size() > 1 && text[0] == u'-' && text[1].isDigit();
          EXPECT_FALSE(text.contains(u"inf") || text.contains(u"nan") || negative)
              << "page " << page << " row " << row << " column " << column << ": "
              << text.toStdString();
        }
      }
    }
  }
}

}  // namespace

namespace {

// The project's bytes as a save writes them.
QByteArray Bytes(CQuantoraDoc& doc) {
  QByteArray out;
  CArchive ar(&out);
  doc.Serialize(ar);
  return out;
}

// One results cell as the user types into it: the label that finds its row,
// the column, the text typed and how the project reads the value back.
struct TypedCell {
  int labelColumn;
  int label;
  int column;
  const char* typed;
  std::function<std::string(CQuantoraDoc&)> value;
};

std::string Number(double v) { return QString::number(v).toStdString(); }

// Fills `grid` with `page` as the pane shows the document.
void FillFromDocument(CResultsGrid& grid, CQuantoraDoc& doc, int page) {
  if (doc.NeedsRecalculation()) CDocumentResults::UpdateResults(doc);
  CResultsPageContext context;
  context.results = &doc.GetResults();
  context.costs = CDocumentResults(doc).GetProjectCosts();
  context.globalResults = doc.GetGlobalResults() == 2;
  context.currency = doc.GetSettings().GetCurrency();
  ASSERT_TRUE(CResultsPane::FillPage(grid, page, context));
}

// The page is filled from the project, the cell edited in place and the
// edit handed to the document, as the results pane does.
void Type(CQuantoraDoc& doc, int page, const TypedCell& cell) {
  CResultsGrid grid;
  FillFromDocument(grid, doc, page);
  const int row = CResultsPage::FindLabel(grid, cell.labelColumn, cell.label);
  ASSERT_GE(row, 0);
  ASSERT_TRUE(grid.ApplyEdit(row, cell.column, QString::fromUtf8(cell.typed)));
  CDocumentResults::TakeCellEdit(doc, grid, page, doc.GetGlobalResults() == 2);
}

}  // namespace

// Values typed into the results pages are part of the project: each edit
// that changes it is an undo step of its own, Undo takes the last typed value
// back first, and Redo after Undo gives back the project as it was, typed
// values included.
TEST_F(DocumentResultsTest, EachTypedResultsCellIsAnUndoStepOfItsOwn) {
  const auto costs = [](auto member) {
    return [member](CQuantoraDoc& d) { return Number(d.GetSettings().GetCosts().*member); };
  };
  const auto orderForm = [](int field) {
    return
        [field](CQuantoraDoc& d) { return d.GetResults().GetOrderFormText(field).toStdString(); };
  };
  const struct {
    const char* name;
    int page;
    std::vector<TypedCell> cells;
  } cases[] = {
      {"Overhead and Profit",
       CResults::kPageOverheadProfit,
       {{0, kStrNonSkilled, 1, "25", costs(&CCostBlock::nonSkilledRate)},
        {0, kStrForeman, 1, "30", costs(&CCostBlock::foremanRate)},
        {0, kStrProfitPercent, 2, "10", costs(&CCostBlock::profit)}}},
      {"Detailed",
       CResults::kPageDetailed,
       {{1, kStrWastePercent, 2, "8", costs(&CCostBlock::waste)},
        {1, kStrCarpenterLabour, 2, "45.5", costs(&CCostBlock::carpenterRate)}}},
      {"Order Form",
       CResults::kPageOrderForm,
       {{1, kStrOrderNumber, 2, "A-17", orderForm(CResults::kOrderNumber)},
        {1, kStrCompanyName, 2, "Northfield Builders", orderForm(CResults::kCompanyName)},
        {1, kStrComments, 2, "By the back door", orderForm(CResults::kComments1)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CQuantoraDoc doc;
    SetCosts(doc, 0, 0);
    // A room with its grid laid: the step before the typing.
    AddSystem(*doc.GetActiveSpace(), 10000, 6000, 10.0);
    Recalculate(doc, 1);
    doc.CheckPoint();
    const size_t steps = doc.GetUndoList().GetCount();
    std::vector<std::string> before;
    for (const TypedCell& cell : c.cells) {
      before.push_back(cell.value(doc));
      ASSERT_NE(before.back(), cell.typed);
    }

    for (size_t i = 0; i < c.cells.size(); ++i) {
      Type(doc, c.page, c.cells[i]);
      EXPECT_EQ(c.cells[i].value(doc), c.cells[i].typed);
      EXPECT_EQ(doc.GetUndoList().GetCount(), steps + i + 1);
    }
    EXPECT_TRUE(doc.IsModified());
    const QByteArray typed = Bytes(doc);
    // A value typed again as it stands changes nothing and is no step.
    Type(doc, c.page, c.cells.back());
    EXPECT_EQ(doc.GetUndoList().GetCount(), steps + c.cells.size());

    // Undo takes the typed values back one by one, the last first, then the
    // room.
    for (size_t undone = 1; undone <= c.cells.size(); ++undone) {
      SCOPED_TRACE(undone);
      ShowMessages(doc.Undo());
      for (size_t i = 0; i < c.cells.size(); ++i)
        EXPECT_EQ(c.cells[i].value(doc),
                  i + undone >= c.cells.size() ? before[i] : c.cells[i].typed)
            << i;
      EXPECT_EQ(doc.GetGridSystemCount(), 1);
    }
    ShowMessages(doc.Undo());
    EXPECT_EQ(doc.GetGridSystemCount(), 0);

    // Redo gives back the project as it was before the Undo.
    while (doc.CanRedo()) ShowMessages(doc.Redo());
    EXPECT_EQ(doc.GetGridSystemCount(), 1);
    for (const TypedCell& cell : c.cells) EXPECT_EQ(cell.value(doc), cell.typed);
    EXPECT_EQ(Bytes(doc), typed);
  }
  EXPECT_TRUE(m_ui.messages.empty());
}

namespace {

// Everything of `doc` the results pages let the user type, by name: its
// cost values and its Order Form texts.
std::map<std::string, std::string> TypableValues(CQuantoraDoc& doc) {
  const CProjectCosts c = CDocumentResults(doc).GetProjectCosts();
  std::map<std::string, std::string> values = {{"waste", Number(c.waste)},
                                               {"carpenterRate", Number(c.carpenterRate)},
                                               {"atticStock", Number(c.atticStock)},
                                               {"nonSkilledRate", Number(c.nonSkilledRate)},
                                               {"nonSkilledHours", Number(c.nonSkilledHours)},
                                               {"foremanRate", Number(c.foremanRate)},
                                               {"foremanHours", Number(c.foremanHours)},
                                               {"extraCost1", Number(c.extraCost1)},
                                               {"extraCost2", Number(c.extraCost2)},
                                               {"overheadOnLabour", Number(c.overheadOnLabour)},
                                               {"overheadOnMaterial", Number(c.overheadOnMaterial)},
                                               {"profit", Number(c.profit)},
                                               {"taxOnPanels", Number(c.taxOnPanels)},
                                               {"taxOther", Number(c.taxOther)},
                                               {"taxOnLabour", Number(c.taxOnLabour)}};
  for (int field = 0; field < CResults::kOrderFormCount; ++field)
    values["order form " + std::to_string(field)] =
        doc.GetResults().GetOrderFormText(field).toStdString();
  return values;
}

}  // namespace

// The Global Results switch turned while a page is shown: the view update
// that follows takes the page's edits before the page is filled again, from
// a grid filled in the mode before the switch. Read in that mode, the grid
// gives back every value as the project holds it, and a value typed just
// before the switch. Read in the mode after it, the empty cells of a global
// page would zero the project's rates and percentages, the extraordinary
// costs of every open project would become its own, and a value typed into
// a page of its own would be lost.
TEST_F(DocumentResultsTest, EditsAreReadInTheModeTheirPageWasFilledIn) {
  CQuantoraDoc doc;
  SetCosts(doc, 10, 20);
  AddSystem(*doc.GetActiveSpace(), 10000, 6000, 10.0);
  doc.GetResults().SetOrderFormText(CResults::kOrderNumber, "A-17");
  doc.GetResults().SetOrderFormText(CResults::kComments1, "By the back door");
  // The other open project, whose costs the global totals add in.
  CQuantoraDoc other;
  SetCosts(other, 30, 40);
  other.GetSettings().GetCosts().extraCost1 = 100.0;
  AddSystem(*other.GetActiveSpace(), 6000, 6000, 25.0);
  ASSERT_EQ(COpenDocuments::GetCount(), 2);

  const auto orderForm = [](int field) { return "order form " + std::to_string(field); };
  struct Typed {
    int labelColumn;
    int label;
    int column;
    const char* text;
    std::string value;  // the name TypableValues gives it
  };
  const struct {
    const char* name;
    int page;
    std::optional<Typed> own;     // typed into the page filled without global results
    std::optional<Typed> global;  // typed into the page filled with them
  } cases[] = {
      {"Detailed", CResults::kPageDetailed, Typed{1, kStrWastePercent, 2, "8", "waste"}, {}},
      {"Overhead and Profit",
       CResults::kPageOverheadProfit,
       Typed{0, kStrAtticStock, 2, "7", "atticStock"},
       {}},
      {"Waste", CResults::kPageWaste, {}, {}},
      {"Order Form", CResults::kPageOrderForm,
       Typed{1, kStrCompanyName, 2, "Northfield", orderForm(CResults::kCompanyName)},
       Typed{1, kStrOrderNumber, 2, "B-2", orderForm(CResults::kOrderNumber)}},
  };
  for (const auto& c : cases) {
    for (const int filledIn : {1, 2}) {
      SCOPED_TRACE(std::string(c.name) + (filledIn == 2 ? ", filled global" : ", filled own"));
      SetCosts(doc, 10, 20);
      doc.GetResults().SetOrderFormText(CResults::kOrderNumber, "A-17");
      doc.GetResults().SetOrderFormText(CResults::kCompanyName, "");
      Recalculate(doc, filledIn);
      CResultsGrid grid;
      ASSERT_NO_FATAL_FAILURE(FillFromDocument(grid, doc, c.page));
      std::map<std::string, std::string> expected = TypableValues(doc);
      const std::optional<Typed>& typed = filledIn == 2 ? c.global : c.own;
      if (typed) {
        const int row = CResultsPage::FindLabel(grid, typed->labelColumn, typed->label);
        ASSERT_GE(row, 0);
        ASSERT_TRUE(grid.ApplyEdit(row, typed->column, QString::fromUtf8(typed->text)));
        ASSERT_NE(expected[typed->value], typed->text);
        expected[typed->value] = typed->text;
      }
      // Results > Global Results, then the update takes the page's edits.
      doc.SetGlobalResults(filledIn == 2 ? 1 : 2);
      doc.SetRecalculation(1);
      EXPECT_EQ(CDocumentResults::ApplyPageEdits(doc, grid, c.page, filledIn == 2),
                c.page != CResults::kPageWaste);
      EXPECT_EQ(TypableValues(doc), expected);
    }
  }
}
