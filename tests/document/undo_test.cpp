// Snapshot undo and redo of the project document.
#include <gtest/gtest.h>

#include "document/quantoradoc.h"
#include "platform/uiseam.h"

namespace {

// One edit: the customer's company carries the edit's number.
void Edit(CQuantoraDoc& doc, int n) {
  doc.GetCustomerAdress().Set(QStringLiteral("edit %1").arg(n), "", "", "", "", "", "", "");
  doc.CheckPoint();
}

QByteArray Bytes(CQuantoraDoc& doc) {
  QByteArray out;
  CArchive ar(&out);
  doc.Serialize(ar);
  return out;
}

TEST(Undo, ANewProjectHasOneSnapshotAndNothingToUndo) {
  CQuantoraDoc doc;
  EXPECT_EQ(doc.GetUndoList().GetCount(), 1u);
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_FALSE(doc.CanRedo());
  EXPECT_FALSE(doc.IsModified());
}

TEST(Undo, TwentyFiveEditsGiveTwentyUndos) {
  CQuantoraDoc doc;
  for (int i = 1; i <= 25; ++i) Edit(doc, i);
  EXPECT_EQ(doc.GetUndoList().GetCount(), 21u);
  int undone = 0;
  while (doc.CanUndo()) {
    doc.Undo();
    ++undone;
  }
  EXPECT_EQ(undone, 20);
  EXPECT_EQ(doc.GetCustomerAdress().GetCompany(), "edit 5");
  // The 21st does nothing.
  const QByteArray before = Bytes(doc);
  doc.Undo();
  EXPECT_EQ(Bytes(doc), before);
  EXPECT_EQ(doc.GetRedoList().GetCount(), 20u);
}

TEST(Undo, ANewEditClearsTheRedoList) {
  CQuantoraDoc doc;
  Edit(doc, 1);
  Edit(doc, 2);
  doc.Undo();
  ASSERT_TRUE(doc.CanRedo());
  Edit(doc, 3);
  EXPECT_FALSE(doc.CanRedo());
  doc.Undo();
  EXPECT_EQ(doc.GetCustomerAdress().GetCompany(), "edit 1");
}

TEST(Undo, UndoThenRedoGivesIdenticalBytes) {
  CQuantoraDoc doc;
  Edit(doc, 1);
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
  doc.SetActiveGridSystem(system);
  doc.Undo();
  EXPECT_EQ(doc.GetActiveGridSystem(), nullptr);
  EXPECT_FALSE(doc.IsAreaOnly());
  EXPECT_EQ(doc.GetActiveSpace(), doc.GetSpaces().GetHead());

  // The area-only project survives, and so does a drawn one.
  doc.SetAreaOnly(true);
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
  doc.GetUserAdress().Set("Me", "", "", "", "", "", "", "");
  doc.SetGlobalResults(2);
  doc.Undo();
  EXPECT_EQ(doc.GetUserAdress().GetCompany(), "Me");
  EXPECT_EQ(doc.GetGlobalResults(), 2);
}

TEST(Undo, SuspendedCheckPointsOnlyMarkTheDocumentModified) {
  CQuantoraDoc doc;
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
  list.GetAt(1)->Data().truncate(10);
  const CUserMessages messages = doc.Undo();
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
  EXPECT_FALSE(file.SetFilePath(QString()));
  EXPECT_EQ(file.GetFilePath(), "snapshot");
}

}  // namespace
