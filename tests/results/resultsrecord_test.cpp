// The results record: merging rows, cartons, rounding, sums, the area in the
// display unit and the Order Form texts in the file of every version.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "appscopes.h"
#include "ceiling/carton.h"
#include "core/quantoraapp.h"
#include "results/results.h"

namespace {

// Packaging sets the pieces per carton and the weight of one carton; the tests below expect
// cartons to be the quantity divided by the pieces, rounded up, and weight to be cartons times
// carton weight, e.g. 25 pieces at 10 per carton and 2.0 each give 3 cartons and 6.0.
CCarton Packaging(uint32_t pieces, double weight) {
  CCarton c;
  c.SetPiecesPerCarton(pieces);
  c.SetCartonWeight(weight);
  return c;
}

// name, item, packaging, material, unit size, waste qty, waste cost, list,
// quantity, cut flag, labour
void Add(CResults& r, CResults::RowList& list, const QString& name, const QString& item,
         const CCarton* pack, double qty, double material = 0.0, double labour = 0.0,
         uint8_t cut = 0, double unit = 0.0, double wasteQty = 0.0, double wasteCost = 0.0) {
  // Add takes its arguments in an easier order and passes them on in AddResultRow's own order; its
  // defaults let most tests give only a name, an item number, packaging and a quantity.
  r.AddResultRow(name, item, pack, material, unit, wasteQty, wasteCost, list, qty, cut, labour);
}

// The two P1 rows merge: quantity 10 + 5 = 15, cartons 15 / 10 rounded up = 2, carton total 2 * 10
// pieces * 0.36, weight 2 * 4.5 = 9, VAT 10% of 150 = 15. Because "p1" differs from "P1", the list
// ends with three rows.
TEST(ResultRows, SameItemNumberMergesIntoOneRowWithSummedValues) {
  CResults r;
  r.SetVatRate(10);
  const CCarton pack = Packaging(10, 4.5);
  Add(r, r.GetPanelList(), "Panel", "P1", &pack, 10, 100.0, 7.0, 0, 0.36, 1.0, 2.0);
  Add(r, r.GetPanelList(), "Panel", "P1", &pack, 5, 50.0, 3.0, 0, 0.36, 0.5, 1.0);
  Add(r, r.GetPanelList(), "Other", "P2", &pack, 1);
  Add(r, r.GetPanelList(), "Panel", "p1", &pack, 1);  // item numbers are case-sensitive

  ASSERT_EQ(r.GetPanelList().GetCount(), 3u);
  const CElementResults& row = *r.GetPanelList().GetHead();
  EXPECT_EQ(row.quantity, 15.0);
  EXPECT_EQ(row.cartons, 2);
  EXPECT_DOUBLE_EQ(row.total, 15 * 0.36);
  EXPECT_DOUBLE_EQ(row.cartonTotal, 20 * 0.36);
  EXPECT_EQ(row.weight, 9.0);
  EXPECT_EQ(row.materialCost, 150.0);
  EXPECT_EQ(row.vat, 15.0);
  EXPECT_EQ(row.labourCost, 10.0);
  EXPECT_EQ(row.wasteQuantity, 1.5);
  EXPECT_EQ(row.wasteCost, 3.0);
  // New rows go to the tail.
  EXPECT_EQ(r.GetPanelList().GetAt(1)->itemNumber, "P2");
}

// 20.01 pieces need a third carton, zero pieces need none, and zero pieces per carton or no
// packaging at all give no cartons and no weight instead of a division.
TEST(ResultRows, CartonsAreRoundedUpPerPackaging) {
  struct Case {
    double quantity;
    uint32_t perCarton;
    bool packaged;
    int cartons;
    double weight;
  };
  const Case cases[] = {
      {25, 10, true, 3, 6.0}, {20, 10, true, 2, 4.0}, {20.01, 10, true, 3, 6.0},
      {0, 10, true, 0, 0.0},  {25, 0, true, 0, 0.0},  {25, 10, false, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.quantity << " per " << c.perCarton);
    CResults r;
    const CCarton pack = Packaging(c.perCarton, 2.0);
    Add(r, r.GetHangerList(), "H", "H1", c.packaged ? &pack : nullptr, c.quantity);
    const CElementResults& row = *r.GetHangerList().GetHead();
    EXPECT_EQ(row.cartons, c.cartons);
    EXPECT_EQ(row.weight, c.weight);
  }
}

// 3.0e9 pieces at 1000 per carton are 3,000,000 cartons; the carton total 3,000,000 * 1000 * 1.5 =
// 4.5e9 is beyond a 32-bit int. The second add merges into the same head row that the reference
// already points at, doubling every value to 6,000,000 cartons, 9.0e9 and a weight of 6,000,000 *
// 2.0.
TEST(ResultRows, CartonTotalsBeyondTheRangeOfAnIntDoNotWrap) {
  CResults r;
  const CCarton pack = Packaging(1000, 2.0);
  Add(r, r.GetHangerList(), "H", "H1", &pack, 3.0e9, 0.0, 0.0, 0, 1.5);
  const CElementResults& row = *r.GetHangerList().GetHead();
  EXPECT_EQ(row.cartons, 3000000);
  EXPECT_EQ(row.cartonTotal, 4.5e9);
  Add(r, r.GetHangerList(), "H", "H1", &pack, 3.0e9, 0.0, 0.0, 0, 1.5);
  EXPECT_EQ(row.cartons, 6000000);
  EXPECT_EQ(row.cartonTotal, 9.0e9);
  EXPECT_EQ(row.weight, 1.2e7);
}

// The merged row holds 12 pieces, and 12 at 10 per carton rounds up to 2 cartons.
TEST(ResultRows, MergedRowRecountsCartonsFromTheWholeQuantity) {
  CResults r;
  const CCarton pack = Packaging(10, 1.0);
  Add(r, r.GetHangerList(), "H", "H1", &pack, 6);
  Add(r, r.GetHangerList(), "H", "H1", &pack, 6);
  EXPECT_EQ(r.GetHangerList().GetHead()->cartons, 2);  // 12 pieces, not 1 + 1
}

// 12.375 rounds to 12.38 before the VAT is taken, and 20% of 12.38 is 2.476, which rounds to 2.48.
TEST(ResultRows, MoneyIsRoundedBeforeTheVatIsTaken) {
  CResults r;
  r.SetVatRate(20);
  Add(r, r.GetAccessoryList(), "A", "A1", nullptr, 1, 12.375, 1.005);
  const CElementResults& row = *r.GetAccessoryList().GetHead();
  EXPECT_DOUBLE_EQ(row.materialCost, 12.38);
  EXPECT_DOUBLE_EQ(row.vat, 2.48);
  EXPECT_DOUBLE_EQ(row.labourCost, 1.0);  // 1.005 is just below 1.005 as a double
}

// With the cut flag, rows of one item number merge only if their names share a label: "( 100%)"
// keeps 4, the two "(> 50%)" rows give 2 + 3 = 5, and "(< 50%)" keeps 1.
TEST(ResultRows, CutPiecesMergeOnlyUnderTheSameLabel) {
  CResults r;
  auto& list = r.GetCutPieceList();
  Add(r, list, "Panel ( 100%)", "P1", nullptr, 4, 0, 0, 1);
  Add(r, list, "Panel (> 50%)", "P1", nullptr, 2, 0, 0, 1);
  Add(r, list, "Panel (> 50%)", "P1", nullptr, 3, 0, 0, 1);
  Add(r, list, "Panel (< 50%)", "P1", nullptr, 1, 0, 0, 1);
  ASSERT_EQ(list.GetCount(), 3u);
  EXPECT_EQ(list.GetAt(0)->quantity, 4.0);
  EXPECT_EQ(list.GetAt(1)->quantity, 5.0);
  EXPECT_EQ(list.GetAt(2)->quantity, 1.0);

  // Without the flag the label does not matter.
  Add(r, r.GetPanelList(), "Panel ( 100%)", "P1", nullptr, 1);
  // Both panel rows have item number P1 and no cut flag, so they merge into one row despite their
  // different labels.
  Add(r, r.GetPanelList(), "Panel (< 50%)", "P1", nullptr, 1);
  EXPECT_EQ(r.GetPanelList().GetCount(), 1u);
}

// Two names share a label when each contains the same one anywhere in the name; two names without
// any label never match, even when they are equal.
TEST(ResultRows, HasSameCutLabel) {
  EXPECT_TRUE(CResults::HasSameCutLabel("a ( 100%)", "b ( 100%)"));
  EXPECT_TRUE(CResults::HasSameCutLabel("(< 50%)", "x (< 50%) y"));
  EXPECT_FALSE(CResults::HasSameCutLabel("( 100%)", "(> 50%)"));
  EXPECT_FALSE(CResults::HasSameCutLabel("plain", "plain"));
}

// An empty name is stored as "(none)".
TEST(ResultRows, EmptyNameIsStoredAndComparedAsNone) {
  CResults r;
  Add(r, r.GetLightList(), "", "L1", nullptr, 1);
  EXPECT_EQ(r.GetLightList().GetHead()->name, "(none)");
  // With the cut flag the name is compared; an empty one compares as
  // "(none)", which carries no label.
  Add(r, r.GetCutPieceList(), "", "L1", nullptr, 1, 0, 0, 1);
  Add(r, r.GetCutPieceList(), "", "L1", nullptr, 1, 0, 0, 1);
  // Since "(none)" carries no label, the two cut rows with empty names stay apart.
  EXPECT_EQ(r.GetCutPieceList().GetCount(), 2u);
}

// The rows found through the list's index are the rows a walk from the head
// finds: the first of the item number, under the cut flag the first that
// shares a label; rows without an item number never merge.
struct PlainRow {
  QString name;
  QString item;
  double quantity;
};
// AddPlain is the model the list must match: a walk from the first row to the first one with the
// same non-empty item number and, under the cut flag, a shared label; with no match the row is
// appended, an empty name as "(none)".
void AddPlain(std::vector<PlainRow>& rows, const QString& name, const QString& item, double qty,
              bool cut) {
  const QString rowName = name.isEmpty() ? QStringLiteral("(none)") : name;
  for (PlainRow& row : rows) {
    if (item.isEmpty() || row.item != item) continue;
    if (cut && !CResults::HasSameCutLabel(rowName, row.name)) continue;
    row.quantity += qty;
    return;
  }
  rows.push_back({rowName, item, qty});
}

TEST(ResultRows, MergedAsAWalkFromTheHeadMergesThem) {
  struct Step {
    const char* name;
    const char* item;
    bool cut;
  };
  using Steps = std::vector<Step>;
  std::vector<Steps> sequences = {
      // Empty item numbers among repeats.
      {{"A", "", false}, {"A", "", false}, {"B", "1", false}, {"C", "", false}, {"B", "1", false}},
      // The first row of an item number takes the rest, whatever its name.
      {{"X", "7", false}, {"Y", "8", false}, {"Z", "7", false}, {"W", "8", false}},
      // Labels: the first row sharing one; a name with two labels; no label.
      {{"P ( 100%)", "1", true},
       {"P (> 50%)", "1", true},
       {"P (< 50%) (> 50%)", "1", true},
       {"P (< 50%)", "1", true},
       {"P", "1", true},
       {"P", "1", true},
       {"P (> 50%)", "1", true},
       {"", "1", true},
       {"Q (< 50%)", "2", true}},
      // A name with two labels before the plain ones; then rows without the
      // cut flag, which take the first row of the item number.
      {{"P (< 50%) ( 100%)", "1", true},
       {"P ( 100%)", "1", true},
       {"P (< 50%)", "1", true},
       {"P (> 50%)", "1", true},
       {"Any", "1", false},
       {"P (> 50%)", "", true}},
  };
  // And mixed ones drawn at random from a few names and item numbers.
  const char* names[] = {"P ( 100%)", "P (> 50%)", "P (< 50%)", "P", "", "P (> 50%)(< 50%)"};
  const char* items[] = {"", "1", "2", "3"};
  // A fixed seed gives the same 40 sequences of 50 steps on every run; about two steps in three
  // get the cut flag.
  std::mt19937 random(3);
  for (int s = 0; s < 40; ++s) {
    Steps steps;
    for (int i = 0; i < 50; ++i)
      steps.push_back({names[random() % 6], items[random() % 4], random() % 3 != 0});
    sequences.push_back(steps);
  }
  for (size_t s = 0; s < sequences.size(); ++s) {
    SCOPED_TRACE(testing::Message() << "sequence " << s);
    CResults r;
    std::vector<PlainRow> plain;
    // Quantities 1, 2, 4, ... are distinct powers of two, so a row's sum shows exactly which steps
    // merged into it; even 50 steps reach only 2^49, which a double holds exactly, so the sums
    // compare exactly.
    double qty = 1.0;
    for (const Step& step : sequences[s]) {
      Add(r, r.GetCutPieceList(), step.name, step.item, nullptr, qty, 0, 0, step.cut ? 1 : 0);
      AddPlain(plain, step.name, step.item, qty, step.cut);
      qty *= 2.0;  // each step's own bit: the sum tells which rows took it
    }
    ASSERT_EQ(r.GetCutPieceList().GetCount(), plain.size());
    size_t i = 0;
    for (const auto& row : r.GetCutPieceList()) {
      EXPECT_EQ(row->name, plain[i].name) << "row " << i;
      EXPECT_EQ(row->itemNumber, plain[i].item) << "row " << i;
      EXPECT_EQ(row->quantity, plain[i].quantity) << "row " << i;
      ++i;
    }
    // Cleared, the list indexes nothing from before.
    r.Clear();
    Add(r, r.GetCutPieceList(), "P ( 100%)", "1", nullptr, 1, 0, 0, 1);
    EXPECT_EQ(r.GetCutPieceList().GetCount(), 1u);
  }
}

// SumColumn adds a column over the seven lists below but leaves out the cut pieces: material 1 +
// ... + 7 = 28 and labour 10 + 20 = 30, without the 1000 of the cut-piece row.
TEST(ResultSums, ColumnsOverAllListsButTheCutPieces) {
  CResults r;
  // Labour cost goes to column 5, material to 1.
  Add(r, r.GetLightList(), "L", "1", nullptr, 1, 1.0, 10.0);
  Add(r, r.GetMainRunnerList(), "M", "2", nullptr, 1, 2.0, 20.0);
  Add(r, r.GetCrossSectionList(), "C", "3", nullptr, 1, 3.0, 0.0);
  Add(r, r.GetHangerList(), "H", "4", nullptr, 1, 4.0, 0.0);
  Add(r, r.GetPerimeterList(), "P", "5", nullptr, 1, 5.0, 0.0);
  Add(r, r.GetPanelList(), "N", "6", nullptr, 1, 6.0, 0.0);
  Add(r, r.GetAccessoryList(), "A", "7", nullptr, 1, 7.0, 0.0);
  Add(r, r.GetCutPieceList(), "N ( 100%)", "6", nullptr, 1, 1000.0, 1000.0, 1);

  EXPECT_EQ(r.SumColumn(CElementResults::MaterialCost), 28.0);
  EXPECT_EQ(r.SumColumn(CElementResults::LabourCost), 30.0);
  EXPECT_EQ(CResults::SumListColumn(1, r.GetCutPieceList()), 1000.0);
  // Column indexes -1, 6 and 100 all give a sum of 0, for one list and for the whole record.
  for (int bad : {-1, 6, 100}) {
    EXPECT_EQ(CResults::SumListColumn(bad, r.GetLightList()), 0.0) << bad;
    EXPECT_EQ(r.SumColumn(bad), 0.0) << bad;
  }
}

// Clear empties the lists and sets the area back to zero; totals and order form texts survive it,
// and only ResetTotals sets the totals to zero.
TEST(ResultSums, ClearDropsRowsAndAreaButKeepsTotalsAndTexts) {
  CResults r;
  Add(r, r.GetPanelList(), "N", "6", nullptr, 1);
  Add(r, r.GetCutPieceList(), "N", "6", nullptr, 1);
  r.AddTotalArea(1000.0);
  r.SetTotal(CResults::kProfitOnMaterial, 12.5);
  r.SetOrderFormText(CResults::kOrderNumber, "A-17");
  r.Clear();
  EXPECT_TRUE(r.GetPanelList().IsEmpty());
  EXPECT_TRUE(r.GetCutPieceList().IsEmpty());
  EXPECT_EQ(r.GetTotalArea(), 0.0);
  EXPECT_EQ(r.GetTotal(CResults::kProfitOnMaterial), 12.5);
  EXPECT_EQ(r.GetOrderFormText(CResults::kOrderNumber), "A-17");
  r.ResetTotals();
  EXPECT_EQ(r.GetTotal(CResults::kProfitOnMaterial), 0.0);
}

// A new record shows the detailed page, has no print title font and has every total at zero.
TEST(ResultsState, DefaultsAndDocument) {
  CResults r;
  EXPECT_EQ(r.GetResultsPage(), CResults::kPageDetailed);
  EXPECT_EQ(r.GetPrintTitleFont(), nullptr);
  for (int i = 0; i < CResults::kTotalCount; ++i) EXPECT_EQ(r.GetTotal(i), 0.0);
  auto* doc = reinterpret_cast<CQuantoraDoc*>(&r);  // any non-null address
  r.SetDocument(doc);
  r.SetDocument(nullptr);  // ignored
  EXPECT_EQ(r.GetDocument(), doc);
}

// The area is stored in square millimetres: units 0 and 1 divide by 1,000,000 to give 2.5, units 2
// and 3 divide by 304.8 squared to give about 26.91, and any other unit code gives -1.
TEST(ResultsArea, TotalAreaInTheDisplayUnit) {
  struct Case {
    int units;
    double expected;
  };
  const double ft2 = 2500000.0 / (304.8 * 304.8);
  const Case cases[] = {{0, 2.5}, {1, 2.5}, {2, ft2}, {3, ft2}, {4, -1.0}, {-1, -1.0}};
  for (const Case& c : cases) {
    UnitsScope units(c.units);
    CResults r;
    r.SetTotalArea(2500000.0);
    EXPECT_NEAR(r.GetTotalAreaInDisplayUnits(), c.expected, 1e-6) << c.units;
  }
}

// ---- the record -------------------------------------------------------------

void FillTexts(CResults& r, const QString& prefix) {
  // Each order form text becomes the prefix followed by its index counted from one, e.g. "s1" to
  // "s14", so a value shows both its source and its slot.
  for (int i = 0; i < CResults::kOrderFormCount; ++i)
    r.SetOrderFormText(i, prefix + QString::number(i + 1));
}

// Strings writes each text with WriteString, giving the exact bytes a record of those texts should
// have.
QByteArray Strings(std::initializer_list<const char*> texts) {
  QByteArray bytes;
  CArchive ar(&bytes);
  for (const char* t : texts) ar.WriteString(QString::fromLatin1(t));
  return bytes;
}

// The tenth text is written before the ninth, and a total set on the record adds nothing to the
// bytes.
TEST(ResultsRecord, StoresTheOrderFormTextsWithTelephoneBeforeAddressee) {
  CResults r;
  FillTexts(r, "s");
  r.SetTotal(CResults::kForeman, 99.0);  // not stored
  QByteArray bytes;
  {
    CArchive ar(&bytes);
    r.Serialize(ar);
  }
  EXPECT_EQ(bytes, Strings({"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s10", "s9", "s11",
                            "s12", "s13", "s14"}));
}

// Versions 1 and 2 read no texts, versions 3 to 6 read the first eight, and version 7 onwards
// reads all fourteen with the tenth before the ninth; AtEnd checks that every byte was used.
TEST(ResultsRecord, ReadsTheTextsEachVersionHolds) {
  const QByteArray eight = Strings({"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8"});
  const QByteArray all = eight + Strings({"n10", "n9", "n11", "n12", "n13", "n14"});
  struct Case {
    uint16_t version;
    QByteArray bytes;
    int firstUnchanged;  // texts from this index on keep their old value
  };
  const Case cases[] = {{1, {}, 0},    {2, {}, 0},   {3, eight, 8},
                        {6, eight, 8}, {7, all, 14}, {9, all, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    CResults r;
    FillTexts(r, "o");
    CArchive ar(c.bytes);
    ar.SetFileVersion(static_cast<uint16_t>(c.version));
    r.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd());
    for (int i = 0; i < CResults::kOrderFormCount; ++i) {
      const QString prefix = i < c.firstUnchanged ? "n" : "o";
      EXPECT_EQ(r.GetOrderFormText(i), prefix + QString::number(i + 1)) << i;
    }
  }
}

// Nine strings are more than the eight of an older record but fewer than fourteen, so reading runs
// out and throws; the first text is checked to still hold its old value.
TEST(ResultsRecord, ShortRecordFailsAndChangesNothing) {
  QByteArray bytes = Strings({"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n10"});
  CResults r;
  FillTexts(r, "o");
  CArchive ar(bytes);
  EXPECT_THROW(r.Serialize(ar), CArchiveException);
  EXPECT_EQ(r.GetOrderFormText(0), "o1");
}

// The non-ASCII prefix checks that the texts survive the archive's encoding; writing the record
// read back gives the same bytes, and the ninth text returns to its own slot despite being stored
// after the tenth.
TEST(ResultsRecord, RoundTripIsByteForByte) {
  CResults r;
  FillTexts(r, QString::fromUtf8("Grüße "));
  QByteArray first;
  {
    CArchive ar(&first);
    r.Serialize(ar);
  }
  CResults back;
  {
    CArchive ar(first);
    back.Serialize(ar);
  }
  QByteArray second;
  {
    CArchive ar(&second);
    back.Serialize(ar);
  }
  EXPECT_EQ(first, second);
  EXPECT_EQ(back.GetOrderFormText(CResults::kOrderTo), QString::fromUtf8("Grüße 9"));
}

}  // namespace
