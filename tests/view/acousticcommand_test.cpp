// Tools > Acoustic: messages, rooms built from the drawing, the database
// check, the sheet and the project's modified state afterwards.
#include "view/acousticcommand.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "acoustic/acoustic.h"
#include "document/projectspace.h"
#include "platform/uiseam.h"
#include "viewscene.h"

namespace {

class AcousticCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The user interface is set globally, so TearDown clears it again before `ui` is destroyed
    // with the fixture.
    SetUserInterface(&ui);
    QFile db(dir.filePath("acoustic.db"));
    ASSERT_TRUE(db.open(QIODevice::WriteOnly));
    hooks.databasePath = db.fileName();
    hooks.units = 1;
    // The runner captures `this`, which is why TearDown resets it; with `changeInSheet` it sets
    // room 0 to 3300 and raises `modified`, then returns `sheetResult` as the sheet's answer.
    CAcoustic::SetSheetRunner([this](CAcousticData& data) {
      ++sheetRuns;
      if (changeInSheet) {
        // at(0) throws when there are no rooms, so the sheet is expected to run only after rooms
        // are built.
        data.rooms.at(0).height = 3300;
        data.modified = 1;
      }
      return sheetResult;
    });
  }
  void TearDown() override {
    SetUserInterface(nullptr);
    CAcoustic::SetSheetRunner(nullptr);
  }
  CAcoustic& Acoustic() { return doc.GetActiveSpace()->GetAcoustic(); }

  CRecordingUserInterface ui;
  QTemporaryDir dir;
  CQuantoraDoc doc;
  CAcousticCommandHooks hooks;
  int sheetRuns = 0;
  bool changeInSheet = false;
  int sheetResult = 1;  // 1 OK, 0 Cancel
};

// No room has been added to the document, so the command stops at its message and never reaches
// the sheet.
TEST_F(AcousticCommand, WithoutActiveSystemShowsMessageOnly) {
  RunAcousticCommand(doc, hooks);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].text.startsWith("There is no active ceiling system."));
  EXPECT_EQ(sheetRuns, 0);
}

TEST_F(AcousticCommand, BuildsRoomsFromTheDrawingAndOpensTheSheet) {
  // A 6000 x 4000 room gives a floor area of 6000 · 4000 = 24e6; the expected corners (-1 and
  // 4001) lie one unit outside the outline.
  CGridSystem* room = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  viewscene::AddColumn(*room, 2000, 1500, 2600, 2100);
  RunAcousticCommand(doc, hooks);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(sheetRuns, 1);
  ASSERT_EQ(Acoustic().data.rooms.size(), 1u);
  const CAcousticRoom& r = Acoustic().data.rooms[0];
  EXPECT_EQ(r.outline.size(), 4u);
  EXPECT_DOUBLE_EQ(r.floorArea, 24e6);
  EXPECT_DOUBLE_EQ(r.lowerCorner.x, -1.0);
  EXPECT_DOUBLE_EQ(r.upperCorner.y, 4001.0);
  EXPECT_EQ(r.columns.size(), 1u);
  EXPECT_EQ(Acoustic().data.path, hooks.databasePath);
  EXPECT_EQ(Acoustic().state, CAcoustic::Current);
  EXPECT_TRUE(AcousticRoomsMatchDrawing(Acoustic(), *doc.GetActiveSpace()));
}

TEST_F(AcousticCommand, UnchangedDrawingAsksNothingAndKeepsMaterials) {
  viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  RunAcousticCommand(doc, hooks);
  // The height stands in for a value entered in the sheet; it survives only if the second run
  // neither asks nor rebuilds the rooms.
  Acoustic().data.rooms[0].height = 3100;
  RunAcousticCommand(doc, hooks);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Acoustic().data.rooms[0].height, 3100);
}

TEST_F(AcousticCommand, ChangedDrawingAsksAndCancelKeepsTheRooms) {
  CGridSystem* room = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  RunAcousticCommand(doc, hooks);
  Acoustic().data.rooms[0].height = 3100;
  // Moving the first corner to x = 100 makes the rooms differ from the drawing; after Cancel the
  // old rooms are kept and the sheet still opens.
  room->GetRoofShape().GetPointList().GetHead()->x = 100.0f;
  ui.answers = {IUserInterface::IdCancel};
  RunAcousticCommand(doc, hooks);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "The data are not compatible. Do you want to synchronize the data?");
  EXPECT_EQ(Acoustic().data.rooms[0].height, 3100);
  EXPECT_EQ(sheetRuns, 2);

  ui.answers = {IUserInterface::IdOk};
  // The Ok run starts from Current again, so only the answer differs from the run before; with Ok
  // the rooms are rebuilt, with the default height and the moved corner.
  Acoustic().state = CAcoustic::Current;
  RunAcousticCommand(doc, hooks);
  EXPECT_EQ(Acoustic().data.rooms[0].height, CAcousticRoom::kDefaultHeight);
  EXPECT_FLOAT_EQ(float(Acoustic().data.rooms[0].outline[0].x), 100.0f);
}

TEST_F(AcousticCommand, DataWithoutRoomsIsBuiltWhateverItsState) {
  viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  // Even with the state Current, empty data is built from the drawing.
  Acoustic().state = CAcoustic::Current;
  RunAcousticCommand(doc, hooks);
  EXPECT_EQ(Acoustic().data.rooms.size(), 1u);
  EXPECT_EQ(sheetRuns, 1);
}

TEST_F(AcousticCommand, MissingDatabaseShowsThePathAndStops) {
  viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  hooks.databasePath = dir.filePath("none.db");
  RunAcousticCommand(doc, hooks);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].text.startsWith("The data file does not exist."));
  // The message carries the missing path after a newline and a space.
  EXPECT_TRUE(ui.messages[0].text.endsWith("\n " + hooks.databasePath));
  EXPECT_EQ(sheetRuns, 0);
}

TEST_F(AcousticCommand, ChangeInTheSheetMarksModifiedAndIsOneUndoStep) {
  viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  doc.SetModifiedFlag(false);
  RunAcousticCommand(doc, hooks);
  // A sheet that returns OK without changing anything leaves the project unmodified.
  EXPECT_FALSE(doc.IsModified());
  changeInSheet = true;
  RunAcousticCommand(doc, hooks);
  EXPECT_TRUE(doc.IsModified());
  // The sheet's own `modified` flag is taken into the document and cleared afterwards.
  EXPECT_EQ(Acoustic().data.modified, 0);
  EXPECT_TRUE(doc.CanUndo());
}

// Cancel leaves the project as it was: not modified, no undo step, the
// acoustic rooms as before the command (also when the command had to build
// or synchronize them first).
TEST_F(AcousticCommand, CancelInTheSheetChangesNothing) {
  CGridSystem* room = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  // An empty undo list, a checkpoint and a cleared flag form the baseline, so any undo step or
  // modified state afterwards comes from the command.
  doc.ClearUndoList();
  doc.CheckPoint();
  doc.SetModifiedFlag(false);
  changeInSheet = true;
  // 0 is Cancel: the rooms the command built are dropped again and the state stays NewRooms.
  sheetResult = 0;
  RunAcousticCommand(doc, hooks);
  EXPECT_EQ(sheetRuns, 1);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_TRUE(Acoustic().data.rooms.empty());
  EXPECT_EQ(Acoustic().state, CAcoustic::NewRooms);

  // Rooms kept with the project: a cancelled synchronization keeps them.
  sheetResult = 1;
  changeInSheet = false;
  RunAcousticCommand(doc, hooks);
  Acoustic().data.rooms[0].height = 3100;
  doc.ClearUndoList();
  doc.CheckPoint();
  doc.SetModifiedFlag(false);
  // The drawing is changed and Ok is answered to synchronize, then the sheet is cancelled: the
  // rooms fall back to height 3100 and x = 0.
  room->GetRoofShape().GetPointList().GetHead()->x = 100.0f;
  ui.answers = {IUserInterface::IdOk};
  changeInSheet = true;
  sheetResult = 0;
  RunAcousticCommand(doc, hooks);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(doc.CanUndo());
  ASSERT_EQ(Acoustic().data.rooms.size(), 1u);
  EXPECT_EQ(Acoustic().data.rooms[0].height, 3100);
  EXPECT_EQ(Acoustic().data.modified, 0);
  EXPECT_FLOAT_EQ(float(Acoustic().data.rooms[0].outline[0].x), 0.0f);
}

TEST_F(AcousticCommand, AreaProjectAsksForAShape) {
  viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  doc.SetAreaOnly(true);
  int rectangular = 0;
  // The hook counts how often the rectangular shape command is started; only the Ok answer starts
  // it.
  hooks.runRectangular = [&] { ++rectangular; };
  ui.answers = {IUserInterface::IdCancel};
  RunAcousticCommand(doc, hooks);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You have to create a shape before using the acoustic module.");
  EXPECT_EQ(rectangular, 0);
  ui.answers = {IUserInterface::IdOk};
  RunAcousticCommand(doc, hooks);
  EXPECT_EQ(rectangular, 1);
  EXPECT_EQ(sheetRuns, 0);  // still an area project
}

}  // namespace
