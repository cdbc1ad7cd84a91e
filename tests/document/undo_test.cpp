// Snapshot undo and redo of the project document.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "core/costranges.h"
#include "core/sizeranges.h"
#include "document/quantoradoc.h"
#include "gridsystembytes.h"
#include "platform/uiseam.h"

namespace {

// One edit: the customer's company carries the edit's number.
void Edit(CQuantoraDoc& doc, int n) {
  // Only the company field carries the number, so GetCompany alone tells which edit a restored
  // state came from. CheckPoint then records the snapshot that later Undo and Redo steps move
  // between.
  doc.GetCustomerAdress().Set(QStringLiteral("edit %1").arg(n), "", "", "", "", "", "", "");
  doc.CheckPoint();
}

// Serializing into memory gives the bytes a save would write, and the tests compare these bytes to
// tell whole states apart.
QByteArray Bytes(CQuantoraDoc& doc) {
  QByteArray out;
  CArchive ar(&out);
  doc.Serialize(ar);
  return out;
}

TEST(Undo, ANewProjectHasOneSnapshotAndNothingToUndo) {
  CQuantoraDoc doc;
  // The fresh document's own state is the one snapshot, and with nothing before it there is
  // nothing to undo.
  EXPECT_EQ(doc.GetUndoList().GetCount(), 1u);
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_FALSE(doc.CanRedo());
  EXPECT_FALSE(doc.IsModified());
}

TEST(Undo, TwentyFiveEditsGiveTwentyUndos) {
  CQuantoraDoc doc;
  for (int i = 1; i <= 25; ++i) Edit(doc, i);
  // After 25 checkpoints the list holds 21 snapshots: edits 5 to 25. The initial state and edits 1
  // to 4 are no longer kept.
  EXPECT_EQ(doc.GetUndoList().GetCount(), 21u);
  // Each step back gives the edit before it, also where a snapshot took the
  // memory of one the history dropped.
  int undone = 0;
  while (doc.CanUndo()) {
    doc.Undo();
    ++undone;
    // The first Undo gives edit 24, and the twentieth gives edit 5.
    EXPECT_EQ(doc.GetCustomerAdress().GetCompany(), QStringLiteral("edit %1").arg(25 - undone));
  }
  EXPECT_EQ(undone, 20);
  EXPECT_EQ(doc.GetCustomerAdress().GetCompany(), "edit 5");
  // The 21st does nothing.
  const QByteArray before = Bytes(doc);
  doc.Undo();
  EXPECT_EQ(Bytes(doc), before);
  // All 20 undone states wait on the redo list, and the refused undo adds none.
  EXPECT_EQ(doc.GetRedoList().GetCount(), 20u);
}

TEST(Undo, ANewEditClearsTheRedoList) {
  CQuantoraDoc doc;
  Edit(doc, 1);
  Edit(doc, 2);
  doc.Undo();
  ASSERT_TRUE(doc.CanRedo());
  // Editing after an undo discards the pending redo of edit 2. Undo from edit 3 then returns to
  // edit 1, the state edit 3 was made from.
  Edit(doc, 3);
  EXPECT_FALSE(doc.CanRedo());
  doc.Undo();
  EXPECT_EQ(doc.GetCustomerAdress().GetCompany(), "edit 1");
}

TEST(Undo, UndoThenRedoGivesIdenticalBytes) {
  CQuantoraDoc doc;
  Edit(doc, 1);
  // The grid system and the zoom are changed before a single CheckPoint, so one Undo takes both
  // back to the state after edit 1.
  doc.GetActiveSpace()->GetGridSystems().AddTail(std::make_unique<CGridSystem>());
  doc.GetActiveSpace()->GetTransfer().SetZoom(250);
  doc.CheckPoint();
  const QByteArray edited = Bytes(doc);

  doc.Undo();
  EXPECT_NE(Bytes(doc), edited);
  EXPECT_EQ(doc.GetActiveSpace()->GetGridSystems().GetCount(), 0u);
  doc.Redo();
  EXPECT_EQ(Bytes(doc), edited);
  EXPECT_FALSE(doc.CanRedo());
}

TEST(Undo, LoadingASnapshotDropsReferencesAndKeepsTheAreaOnlyProject) {
  CQuantoraDoc doc;
  auto* system = doc.GetActiveSpace()->GetGridSystems().AddTail(std::make_unique<CGridSystem>());
  doc.CheckPoint();
  Edit(doc, 1);
  // The active grid system is set only after the last checkpoint. After Undo it must read null,
  // and the active space must be the first space of the loaded state.
  doc.SetActiveGridSystem(system);
  doc.Undo();
  EXPECT_EQ(doc.GetActiveGridSystem(), nullptr);
  EXPECT_FALSE(doc.IsAreaOnly());
  EXPECT_EQ(doc.GetActiveSpace(), doc.GetSpaces().GetHead());

  // The area-only project survives, and so does a drawn one.
  doc.SetAreaOnly(true);
  // This CheckPoint stores the flag in a snapshot, so undoing edit 2 brings it back as true. The
  // second half checks that false is kept the same way.
  doc.CheckPoint();
  Edit(doc, 2);
  doc.Undo();
  EXPECT_TRUE(doc.IsAreaOnly());
  doc.SetAreaOnly(false);
  doc.CheckPoint();
  Edit(doc, 3);
  doc.Undo();
  EXPECT_FALSE(doc.IsAreaOnly());
}

TEST(Undo, MembersTheFileDoesNotHoldStayAcrossUndo) {
  CQuantoraDoc doc;
  Edit(doc, 1);
  // Both changes come after the last CheckPoint, yet Undo leaves them as set, because they are not
  // part of what a snapshot restores.
  doc.GetUserAdress().Set("Me", "", "", "", "", "", "", "");
  doc.SetGlobalResults(2);
  doc.Undo();
  EXPECT_EQ(doc.GetUserAdress().GetCompany(), "Me");
  EXPECT_EQ(doc.GetGlobalResults(), 2);
}

TEST(Undo, SuspendedCheckPointsOnlyMarkTheDocumentModified) {
  CQuantoraDoc doc;
  // While snapshots are suspended, CheckPoint marks the document modified but adds no snapshot.
  // After ResumeSnapshots the next CheckPoint adds the second one.
  doc.SuspendSnapshots();
  Edit(doc, 1);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetUndoList().GetCount(), 1u);
  doc.ResumeSnapshots();
  Edit(doc, 2);
  EXPECT_EQ(doc.GetUndoList().GetCount(), 2u);
}

TEST(Undo, AnUnreadableSnapshotKeepsTheCurrentState) {
  CScopedRecordingUserInterface ui;
  CQuantoraDoc doc;
  Edit(doc, 1);
  Edit(doc, 2);
  // Damage the older snapshot.
  auto& list = const_cast<CUndo::SnapshotList&>(doc.GetUndoList());
  // Truncating the snapshot to 10 bytes leaves data that cannot be read back. The const_cast is
  // needed because the document hands the list out only as const.
  list.GetAt(1)->Data().truncate(10);
  const CUserMessages messages = doc.Undo();
  // The failed undo keeps edit 2 as the current state and puts nothing on the redo list.
  EXPECT_EQ(doc.GetCustomerAdress().GetCompany(), "edit 2");
  EXPECT_FALSE(doc.CanRedo());
  // The failure is reported to the caller, which shows it.
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(
      messages[0].Text().startsWith("The previous state of the project could not be "
                                    "restored: "))
      << messages[0].Text().toStdString();
}

TEST(CompressedMemFile, RefusesANullPath) {
  CCompressedMemFile file(CQuantoraDoc::kSnapshotGrowSize);
  EXPECT_TRUE(file.SetFilePath(QStringLiteral("snapshot")));
  // An empty QString is refused, and the earlier path stays in place.
  EXPECT_FALSE(file.SetFilePath(QString()));
  EXPECT_EQ(file.GetFilePath(), "snapshot");
}

}  // namespace

namespace {

// A project with one laid-out-able system of the record fixture.
void AddFilledSystem(CQuantoraDoc& doc) {
  auto system = std::make_unique<CGridSystem>();
  FillSystem(*system, 9);
  // The system is filled by the shared record fixture before ownership moves into the active
  // space's list.
  doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
}

CGridSystem& FirstSystem(CQuantoraDoc& doc) {
  // The system is looked up on every call instead of being held, because the tests use it on
  // reopened documents and after Undo and Redo.
  return *doc.GetSpaces().GetHead()->GetGridSystems().GetHead();
}

}  // namespace

// Neither an older nor the current snapshot can be read: undo and redo keep
// the project as it is, with every space and system, and say why.
TEST(Undo, UnreadableSnapshotsLeaveTheCurrentProjectWhole) {
  // The same damage is tried once for undo and once for redo. For redo, a second edit is made and
  // undone first, so the redo list has an entry.
  for (const bool redo : {false, true}) {
    SCOPED_TRACE(redo ? "redo" : "undo");
    CQuantoraDoc doc;
    AddFilledSystem(doc);
    doc.CheckPoint();
    Edit(doc, 1);
    if (redo) {
      Edit(doc, 2);
      doc.Undo();
      ASSERT_TRUE(doc.CanRedo());
    }
    const QByteArray before = Bytes(doc);
    auto& undo = const_cast<CUndo::SnapshotList&>(doc.GetUndoList());
    auto& redoList = const_cast<CUndo::SnapshotList&>(doc.GetRedoList());
    // Every snapshot on both lists is cut to 40 bytes, so whichever one the step tries to load
    // fails.
    for (auto& snapshot : undo) snapshot->Data().truncate(40);
    for (auto& snapshot : redoList) snapshot->Data().truncate(40);

    const CUserMessages messages = redo ? doc.Redo() : doc.Undo();
    // One message reports the failure. The bytes, the single space with its one system and the
    // active space all stay as they were.
    EXPECT_EQ(messages.Size(), 1u);
    EXPECT_EQ(Bytes(doc), before);
    ASSERT_EQ(doc.GetSpaces().GetCount(), 1u);
    EXPECT_EQ(doc.GetSpaces().GetHead()->GetGridSystems().GetCount(), 1u);
    EXPECT_EQ(doc.GetActiveSpace(), doc.GetSpaces().GetHead());
    // The snapshot that could not be read stays where it was.
    EXPECT_EQ(doc.CanRedo(), redo);
  }
}

// States the program's own steps reach save, open, undo and redo as they
// are: the values stay, and opening changes none of them.
TEST(Undo, EveryStateTheProgramHoldsSavesReopensUndoesAndRedoes) {
  using namespace costranges;
  // Each case pairs a step that sets values at the edges of their ranges with a check. The check
  // runs on the reopened file, and again on the document after Undo and Redo.
  const struct {
    const char* what;
    std::function<void(CQuantoraDoc&)> step;
    std::function<void(CQuantoraDoc&)> check;
  } cases[] = {
      {"a catalogue trim without a length",
       [](CQuantoraDoc& d) { FirstSystem(d).GetPerimeter().SetStockLength(0); },
       [](CQuantoraDoc& d) { EXPECT_EQ(FirstSystem(d).GetPerimeter().GetStockLength(), 0); }},
      {"a product price above the range typed per square foot",
       [](CQuantoraDoc& d) { FirstSystem(d).GetPanels().SetUnitPrice(kUnitPrice.high); },
       [](CQuantoraDoc& d) {
         EXPECT_EQ(FirstSystem(d).GetPanels().GetUnitPrice(), kUnitPrice.high);
       }},
      {"a surcharge on an item and on the project",
       [](CQuantoraDoc& d) {
         FirstSystem(d).GetHanger().SetDiscount(kDiscount.low);
         d.GetSettings().SetDiscount(kDiscount.low);
         d.GetSettings().SetDiscount2(-5.0);
       },
       [](CQuantoraDoc& d) {
         EXPECT_EQ(FirstSystem(d).GetHanger().GetDiscount(), kDiscount.low);
         EXPECT_EQ(d.GetSettings().GetCosts().discount, kDiscount.low);
         EXPECT_EQ(d.GetSettings().GetCosts().discount2, -5.0);
       }},
      {"every cost value at its upper bound",
       [](CQuantoraDoc& d) {
         CCostBlock& c = d.GetSettings().GetCosts();
         // The fields waste, atticStock, overhead and profit are whole numbers in the cost block,
         // so the range highs are converted to int32_t before they are assigned.
         c.discount = c.discount2 = kDiscount.high;
         c.taxOther = c.taxOnPanels = c.taxOnLabour = kTax.high;
         c.waste = int32_t(kWaste.high);
         c.atticStock = int32_t(kAtticStock.high);
         c.foremanRate = c.carpenterRate = c.nonSkilledRate = kLabourRate.high;
         c.overheadOnMaterial = c.overheadOnLabour = int32_t(kOverhead.high);
         c.profit = int32_t(kProfit.high);
         CElement& e = FirstSystem(d).GetMainRunner();
         e.SetUnitPrice(kUnitPrice.high);
         e.SetInstallationTime(kInstallationTime.high);
       },
       [](CQuantoraDoc& d) {
         const CCostBlock& c = d.GetSettings().GetCosts();
         EXPECT_EQ(c.discount2, kDiscount.high);
         EXPECT_EQ(c.taxOnLabour, kTax.high);
         EXPECT_EQ(c.waste, kWaste.high);
         EXPECT_EQ(c.atticStock, kAtticStock.high);
         EXPECT_EQ(c.nonSkilledRate, kLabourRate.high);
         EXPECT_EQ(c.overheadOnLabour, kOverhead.high);
         EXPECT_EQ(c.profit, kProfit.high);
         EXPECT_EQ(FirstSystem(d).GetMainRunner().GetInstallationTime(), kInstallationTime.high);
       }},
      {"every cost value at its lower bound",
       [](CQuantoraDoc& d) {
         CCostBlock& c = d.GetSettings().GetCosts();
         c.taxOther = c.taxOnPanels = c.taxOnLabour = kTax.low;
         c.waste = c.atticStock = 0;
         c.foremanRate = c.carpenterRate = c.nonSkilledRate = kLabourRate.low;
         c.overheadOnMaterial = c.overheadOnLabour = c.profit = 0;
         CElement& e = FirstSystem(d).GetMainRunner();
         e.SetUnitPrice(kUnitPrice.low);
         e.SetInstallationTime(kInstallationTime.low);
       },
       [](CQuantoraDoc& d) {
         EXPECT_EQ(d.GetSettings().GetCosts().waste, 0);
         EXPECT_EQ(FirstSystem(d).GetMainRunner().GetUnitPrice(), kUnitPrice.low);
       }},
      {"hanger distances at their bound and not set",
       [](CQuantoraDoc& d) {
         // A wall distance of 0.0f is the "not set" half of this case.
         FirstSystem(d).GetSettings().SetHangerDistances(float(sizeranges::kHangerDistance.high),
                                                         0.0f);
       },
       [](CQuantoraDoc& d) {
         float distance = 0.0f, wall = -1.0f;
         FirstSystem(d).GetSettings().GetHangerDistances(&distance, &wall);
         EXPECT_EQ(distance, float(sizeranges::kHangerDistance.high));
         EXPECT_EQ(wall, 0.0f);
       }},
  };
  QTemporaryDir dir;
  // The save target lives in this folder, which is removed when the test ends.
  ASSERT_TRUE(dir.isValid());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CQuantoraDoc doc;
    AddFilledSystem(doc);
    // The checkpoint before the step gives Undo a state to return to. The one after the step
    // records the state captured in `state`.
    doc.CheckPoint();
    c.step(doc);
    doc.CheckPoint();
    const QByteArray state = Bytes(doc);

    const QString path = dir.filePath("state.quantora");
    // Opening the saved file into a second document must reproduce the values. It must report no
    // range messages and leave the new document unmodified.
    ASSERT_TRUE(doc.OnSaveDocument(path));
    CQuantoraDoc reopened;
    CUserMessages messages;
    ASSERT_TRUE(reopened.OnOpenDocument(path, &messages));
    c.check(reopened);
    // (The fixture's room tells what its layout could not trace; no value
    // was changed.)
    for (const QString& text : messages.Texts())
      EXPECT_FALSE(text.contains("outside their ranges")) << text.toStdString();
    EXPECT_FALSE(reopened.IsModified());

    // Undo and Redo must both succeed without messages. Undo must change the bytes, and Redo must
    // bring back exactly the bytes of the recorded state.
    EXPECT_TRUE(doc.Undo().IsEmpty());
    EXPECT_NE(Bytes(doc), state);
    EXPECT_TRUE(doc.Redo().IsEmpty());
    EXPECT_EQ(Bytes(doc), state);
    c.check(doc);
  }
}
