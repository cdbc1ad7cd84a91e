// The Data Window without widgets: tree and images, the two lists and their
// commands through the dialogs' models, enabling rules, the room type, and
// "Clear all selections", on the sample acoustic database.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "acoustic/acousticdatabase.h"
#include "acoustic/acousticstrings.h"
#include "acoustic/acusticdlgmodel.h"
#include "acoustictestrooms.h"
#include "platform/uiseam.h"

using namespace acoustictest;
using Stale = CAcousticSheetModel::Stale;
using Item = CAcusticDlgModel::ItemData;

namespace {

// The same sample file as the database tests, found under the build directory.
QString SamplePath() { return QStringLiteral(QUANTORA_BUILD_DIR) + "/share/quantora/acoustic.db"; }

// A 4 m × 5 m room 2.5 m high, optionally with a 0.5 m square column, and
// the Data Window over it.
class DataWindowTest : public ::testing::Test {
 protected:
  // GTEST_SKIP inside this helper returns only from Open, so each test checks IsSkipped() right
  // after calling it. The room is 4 m × 5 m × 2.5 m in millimetres.
  void Open(bool column = false, bool withDatabase = true) {
    if (withDatabase) {
      if (!QFile::exists(SamplePath())) GTEST_SKIP() << "the sample acoustic.db has not been built";
      db = std::make_unique<CAcousticDatabase>(SamplePath());
    }
    CAcousticRoom room = RectRoom(4000, 5000, 2500);
    if (column) room.columns.push_back(SquareColumn(1000, 1000, 500));
    data.rooms.push_back(std::move(room));
    // Without a database the sheet model gets an empty list of room types.
    sheet = std::make_unique<CAcousticSheetModel>(
        data, 1, db ? db->roomTypes() : std::vector<AcousticRoomType>{});
    // Every stale notification is recorded, so the tests can compare the exact sequence a command
    // causes.
    sheet->SetStaleListener([this](Stale s) { stale.push_back(s); });
    model = std::make_unique<CAcusticDlgModel>(*sheet, db.get());
    // The list is cleared so that only notifications from the test's own commands are compared.
    stale.clear();
  }
  CAcousticRoom& Room() { return data.rooms[0]; }
  // Runs a treatment dialog's OK and applies it.
  bool AddTreatment(const QString& name, const QString& area) {
    // A null choice means the dialog cannot open for the current selection. A rejected Accept
    // stops the command before anything is applied.
    auto choice = model->TreatmentChoice();
    if (!choice || !choice->Accept(name, area)) return false;
    return model->ApplyTreatment(*choice);
  }
  bool AddOpening(CDlgNewTreatmentModel::OpeningKind kind, const QString& name,
                  const QString& area) {
    auto choice = model->OpeningChoice(kind);
    if (!choice || !choice->Accept(name, area)) return false;
    return model->ApplyOpening(*choice, kind);
  }

  // Declared first, so the recording interface is built before the models and destroyed after
  // them, and it catches every message they raise.
  CScopedRecordingUserInterface ui;
  std::unique_ptr<CAcousticDatabase> db;
  CAcousticData data;
  std::unique_ptr<CAcousticSheetModel> sheet;
  std::unique_ptr<CAcusticDlgModel> model;
  std::vector<Stale> stale;
};

}  // namespace

// Each tree node's depth becomes leading spaces in the text, so the nesting can be compared as
// plain strings.
TEST_F(DataWindowTest, TreeWithoutAndWithColumns) {
  Open();
  if (IsSkipped()) return;
  auto texts = [&] {
    QStringList t;
    for (const auto& n : model->Tree()) t << QString(n.depth, ' ') + n.text;
    return t;
  };
  EXPECT_EQ(texts(),
            QStringList({"Building", " Room no.1", "  Walls", "   Wall no.1", "   Wall no.2",
                         "   Wall no.3", "   Wall no.4", "  Ceiling", "  Floor", "  Objects"}));
  // The column is added straight to the room, and the next Tree() call shows a Columns group
  // before Ceiling with the column in it.
  Room().columns.push_back(SquareColumn(1000, 1000, 500));
  const auto tree = model->Tree();
  EXPECT_EQ(tree[7].text, "Columns");
  EXPECT_EQ(tree[8].text, "Column no.1");
  EXPECT_EQ(tree[8].data, (Item{1, CAcusticDlgModel::ColumnKind, 1}));
  EXPECT_EQ(tree[8].image, CAcusticDlgModel::NoMaterial);
}

// Wall 3 is selected, but the first basic material added goes to all four walls.
TEST_F(DataWindowTest, FirstWallMaterialGoesToEveryWallAndImagesFollow) {
  Open();
  if (IsSkipped()) return;
  model->Select({1, CAcusticDlgModel::WallKind, 3});
  EXPECT_TRUE(model->Enabled(-1, -1).addBasic);
  EXPECT_FALSE(model->Enabled(-1, -1).addTreatment);
  // In change mode the choice is null while the wall has no basic material.
  EXPECT_FALSE(model->BaseMaterialChoice(true));  // nothing to change yet
  auto add = model->BaseMaterialChoice(false);
  ASSERT_TRUE(add);
  ASSERT_TRUE(add->Accept("Plaster on masonry"));
  ASSERT_TRUE(model->AddBasicMaterial(add->Name()));
  for (int w = 1; w <= 4; ++w)
    EXPECT_EQ(Room().chain(SurfaceRef::wall(w)).front().name, "Plaster on masonry") << w;
  EXPECT_EQ(model->ImageOf({1, 0, 2}), CAcusticDlgModel::BasicOnly);
  // One command gives exactly one stale notification and raises the modified count to 1.
  EXPECT_EQ(stale, std::vector<Stale>{Stale::Both});
  EXPECT_EQ(data.modified, 1);
  const auto e = model->Enabled(-1, -1);
  EXPECT_FALSE(e.addBasic);
  EXPECT_TRUE(e.addTreatment && e.addWindow && e.addDoor);

  // A change later touches only the selected wall.
  model->Select({1, CAcusticDlgModel::WallKind, 4});
  auto change = model->BaseMaterialChoice(true);
  ASSERT_TRUE(change && change->Accept("Brick, unglazed"));
  ASSERT_TRUE(model->ChangeBasicMaterial(change->Name()));
  EXPECT_EQ(Room().chain(SurfaceRef::wall(4)).front().name, "Brick, unglazed");
  EXPECT_EQ(Room().chain(SurfaceRef::wall(3)).front().name, "Plaster on masonry");
  // Wall 4 runs from (0, 5000) to (0, 0): 5 m × 2.5 m = 12.50 m².
  EXPECT_EQ(model->BasicRows()[0].value, "12.50");  // 5 m × 2.5 m
  EXPECT_EQ(model->FullAreaText(), "12.50 (m2)");
}

// Wall 1 is 4 m × 2.5 m = 10 m², so the treatment dialog starts at 10.00.
TEST_F(DataWindowTest, TreatmentAddEditRemove) {
  Open();
  if (IsSkipped()) return;
  model->Select({1, CAcusticDlgModel::WallKind, 1});
  ASSERT_TRUE(model->AddBasicMaterial("Plaster on masonry"));
  stale.clear();
  // The dialog starts at the whole remainder; 2.50 m² of panel leaves 7.50.
  EXPECT_EQ(model->TreatmentChoice()->SurfaceText(), "10.00");
  ASSERT_TRUE(AddTreatment("Fabric wall panel 25 mm", "2.50"));
  EXPECT_EQ(model->BasicRows()[0].value, "7.50");
  ASSERT_EQ(model->TreatmentRows().size(), 1u);
  EXPECT_EQ(model->TreatmentRows()[0].value, "2.50");
  EXPECT_EQ(model->ImageOf({1, 0, 1}), CAcusticDlgModel::Treated);
  EXPECT_EQ(model->TreatmentValueTitle(), "Surface (m2)");
  EXPECT_EQ(model->TreatmentGroupTitle(), " Treatment:");

  // The same panel again at 4 m² (Yes to the question) replaces the entry.
  ui.answers.push_back(IUserInterface::IdYes);
  ASSERT_TRUE(AddTreatment("Fabric wall panel 25 mm", "4"));
  ASSERT_EQ(model->TreatmentRows().size(), 1u);
  EXPECT_EQ(model->TreatmentRows()[0].value, "4.00");
  EXPECT_EQ(model->BasicRows()[0].value, "6.00");

  // Edit: 3 m² instead; only the treated result goes stale.
  auto edit = model->TreatmentChoice(0);
  ASSERT_TRUE(edit && edit->Accept("Fabric wall panel 25 mm", "3"));
  ASSERT_TRUE(model->ApplyTreatment(*edit));
  EXPECT_EQ(model->BasicRows()[0].value, "7.00");
  // The two adds each make both times stale, and the edit makes only the treated time stale.
  EXPECT_EQ(stale, (std::vector<Stale>{Stale::Both, Stale::Both, Stale::Treated}));
  EXPECT_TRUE(model->Enabled(-1, 0).removeTreatment);
  EXPECT_FALSE(model->Enabled(-1, -1).removeTreatment);

  // Removing the row gives back its stored surface exactly; the wall is
  // basic-only again.
  ASSERT_TRUE(model->RemoveTreatment(0));
  // The basic material gets back the full 10 m² (10e6 mm²) and 100 percent, with nothing left over
  // from the earlier treatments.
  EXPECT_DOUBLE_EQ(Room().chain(SurfaceRef::wall(1)).front().surface, 10e6);
  EXPECT_DOUBLE_EQ(Room().chain(SurfaceRef::wall(1)).front().percent, 100.0);
  EXPECT_EQ(model->ImageOf({1, 0, 1}), CAcusticDlgModel::BasicOnly);
  EXPECT_EQ(stale.back(), Stale::Treated);
  EXPECT_FALSE(model->RemoveTreatment(0));
  // Removing when no row exists fails and shows string 1.
  EXPECT_EQ(ui.messages.back().text, acousticstrings::Load(1));
}

// The floor is 4 m × 5 m = 20 m². A 2 m² door and a 1.5 m² window leave 16.50 m² of basic
// material.
TEST_F(DataWindowTest, DoorOnTheFloorAndWindows) {
  Open();
  if (IsSkipped()) return;
  model->Select({1, CAcusticDlgModel::FloorKind, 0});
  EXPECT_FALSE(model->OpeningChoice(CDlgNewTreatmentModel::Doors));  // no basic material yet
  ASSERT_TRUE(model->AddBasicMaterial("Vinyl on concrete"));
  stale.clear();
  ASSERT_TRUE(AddOpening(CDlgNewTreatmentModel::Doors, "Solid timber door", "2"));
  ASSERT_TRUE(AddOpening(CDlgNewTreatmentModel::Windows, "Window, double glazed", "1.5"));
  const auto rows = model->BasicRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].value, "16.50");
  // The rows are ordered basic, then windows, then doors, whatever the order in which they were
  // added.
  EXPECT_EQ(rows[1].kind, CAcusticDlgModel::WindowRow);
  EXPECT_EQ(rows[2].kind, CAcusticDlgModel::DoorRow);
  // Doors and windows change both times.
  EXPECT_EQ(stale, (std::vector<Stale>{Stale::Both, Stale::Both}));
  // The basic row (row 0) can never be removed as an opening. The door row (row 2) can.
  EXPECT_FALSE(model->Enabled(0, -1).removeOpening);
  EXPECT_TRUE(model->Enabled(2, -1).removeOpening);

  // Editing the door through its row.
  auto edit = model->OpeningChoice(CDlgNewTreatmentModel::Windows, 2);
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->SurfaceText(), "2.00");
  ASSERT_TRUE(edit->Accept("Glazed door", "2.5"));
  ASSERT_TRUE(model->ApplyOpening(*edit, CDlgNewTreatmentModel::Doors));
  EXPECT_EQ(model->BasicRows()[2].name, "Glazed door");
  // Glazed door at 2.5 m² with the 1.5 m² window leaves 20 − 4 = 16.00 m².
  EXPECT_EQ(model->BasicRows()[0].value, "16.00");

  ASSERT_TRUE(model->RemoveOpening(2));
  const CMaterialInfo& basic = Room().chain(SurfaceRef::floor()).front();
  // With the door gone only the window remains, leaving 18.5 m², which is 92.5 percent of the
  // floor.
  EXPECT_DOUBLE_EQ(basic.surface, 18.5e6);
  EXPECT_DOUBLE_EQ(basic.percent, 18.5 / 20.0 * 100.0);
}

TEST_F(DataWindowTest, ColumnsObjectsAndCeiling) {
  Open(true);
  if (IsSkipped()) return;
  model->Select({1, CAcusticDlgModel::ColumnKind, 1});
  ASSERT_TRUE(model->AddBasicMaterial("Painted concrete block"));
  const CMaterialInfo& basic = Room().columns[0]->materials.front();
  // A 500 mm square column has a 2000 mm perimeter. Its surface is 2000 mm × 2500 mm = 5e6 mm²,
  // all basic material.
  EXPECT_DOUBLE_EQ(basic.surface, 2000.0 * 2500.0);
  EXPECT_DOUBLE_EQ(basic.percent, 100.0);
  const auto e = model->Enabled(-1, -1);
  // A column takes no windows or doors, but it does take treatments.
  EXPECT_FALSE(e.addWindow || e.addDoor);
  EXPECT_TRUE(e.addTreatment);

  // The objects item changes the titles. Its value column counts items instead of a surface, and
  // objects have no basic material.
  model->Select({1, CAcusticDlgModel::ObjectsKind, 0});
  EXPECT_EQ(model->TreatmentGroupTitle(), "List of objects in the room:");
  EXPECT_EQ(model->TreatmentValueTitle(), "Number");
  EXPECT_FALSE(model->Enabled(-1, -1).addBasic);
  auto object = model->TreatmentChoice();
  ASSERT_TRUE(object && object->IsObject());
  ASSERT_TRUE(object->Accept("Person seated", "12"));
  stale.clear();
  ASSERT_TRUE(model->ApplyTreatment(*object));
  // A count is shown with two decimals like a surface, so 12 shows as "12.00".
  EXPECT_EQ(model->TreatmentRows()[0].value, "12.00");
  EXPECT_EQ(model->ImageOf({1, CAcusticDlgModel::ObjectsKind, 0}), CAcusticDlgModel::Treated);
  ASSERT_TRUE(model->RemoveTreatment(0));
  // Objects count in both times.
  EXPECT_EQ(stale, (std::vector<Stale>{Stale::Both, Stale::Both}));

  // A wall after the objects: the value column is a surface again.
  model->Select({1, CAcusticDlgModel::WallKind, 1});
  EXPECT_EQ(model->TreatmentValueTitle(), "Surface (m2)");

  // The ceiling's treatments come through the ceiling dialog.
  model->Select({1, CAcusticDlgModel::CeilingKind, 0});
  ASSERT_TRUE(model->AddBasicMaterial("Plaster ceiling"));
  // A ceiling's treatments go through CeilingChoice; the general treatment choice is null there.
  EXPECT_FALSE(model->TreatmentChoice());
  auto ceiling = model->CeilingChoice();
  ASSERT_TRUE(ceiling);
  // The 20 m² floor plan less the 0.5 m × 0.5 m column leaves 19.75 m². After 10 m² of tile, 9.75
  // m² stays basic.
  EXPECT_EQ(ceiling->SurfaceText(), "19.75");  // 20 m² less the column
  ASSERT_FALSE(ceiling->Rows().empty());
  ASSERT_TRUE(ceiling->SetSurfaceText("10"));
  ASSERT_TRUE(ceiling->Accept("Vinora smooth 19 mm"));
  ASSERT_TRUE(model->ApplyCeilingTreatment(*ceiling, QString()));
  EXPECT_EQ(model->BasicRows()[0].value, "9.75");
  EXPECT_EQ(model->TreatmentRows()[0].value, "10.00");
}

// What the window shows in the user's format and language: the range of the
// room type with the user's decimal point, the shipped room types and the
// group title through the language packs, a typed surface in either format.
TEST_F(DataWindowTest, NumbersAndNamesAsTheUserReadsThem) {
  Open();
  if (IsSkipped()) return;
  // The default locale is restored before any expectation runs, so a failed check cannot leave
  // German formatting for the tests that follow.
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QString range = model->RangeText();
  QLocale::setDefault(saved);
  // The German range must equal the default one with each point turned into a comma.
  EXPECT_EQ(range, model->RangeText().replace(u'.', u','));
  EXPECT_TRUE(range.contains(u',')) << range.toStdString();

  QTranslator pack;
  ASSERT_TRUE(pack.load(QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/lang/lang_ger.qm")));
  QCoreApplication::installTranslator(&pack);
  const QString office = model->RoomTypeNames().value(0);
  // A fresh model is built while the pack is installed, so its group title is read under the
  // translation.
  CAcusticDlgModel fresh(*sheet, db.get());
  const QString title = fresh.TreatmentGroupTitle();
  // The translator is removed before the checks. The last check shows that room-type names are
  // translated each time they are read, not kept from before.
  QCoreApplication::removeTranslator(&pack);
  EXPECT_NE(office, "Office");
  EXPECT_NE(title, "Treatment && Windows:");
  EXPECT_EQ(model->RoomTypeNames().value(0), "Office");
}

// Office is type 0 and its range ends in seconds.
TEST_F(DataWindowTest, RoomTypeRangeAndClearAll) {
  Open();
  if (IsSkipped()) return;
  EXPECT_EQ(model->RoomTypeNames().value(0), "Office");
  EXPECT_EQ(model->RoomTypeIndex(), 0);
  const QString office = model->RangeText();
  EXPECT_TRUE(office.endsWith(" s"));
  model->SetRoomType(1);
  EXPECT_EQ(Room().roomType, 1);
  EXPECT_EQ(data.modified, 1);
  EXPECT_NE(model->RangeText(), office);
  // A change of room type raises the modified count but makes no time stale.
  EXPECT_TRUE(stale.empty());  // the type changes no time

  model->Select({1, CAcusticDlgModel::WallKind, 2});
  ASSERT_TRUE(model->AddBasicMaterial("Plaster on masonry"));
  ASSERT_TRUE(AddTreatment("Fabric wall panel 25 mm", "1"));
  model->Select({1, CAcusticDlgModel::FloorKind, 0});
  ASSERT_TRUE(model->AddBasicMaterial("Vinyl on concrete"));
  ASSERT_TRUE(AddOpening(CDlgNewTreatmentModel::Doors, "Solid timber door", "2"));
  stale.clear();
  EXPECT_TRUE(model->Enabled(-1, -1).clearAll);
  model->ClearAllSelections();
  EXPECT_EQ(model->CurrentRoom(), -1);
  EXPECT_EQ(model->RangeText(), "???");
  // The whole clear gives exactly one Cleared notification, not one per surface.
  EXPECT_EQ(stale, std::vector<Stale>{Stale::Cleared});
  EXPECT_FALSE(model->Enabled(-1, -1).clearAll);
  // Every node at depth 3 (the walls and columns) and the floor must return to NoMaterial, and the
  // floor's door must be gone.
  for (const auto& n : model->Tree()) {
    if (n.depth == 3 || n.data.kind == CAcusticDlgModel::FloorKind) {
      EXPECT_EQ(n.image, CAcusticDlgModel::NoMaterial) << n.text.toStdString();
    }
  }
  EXPECT_TRUE(Room().openings.floor.doors.empty());
  EXPECT_TRUE(model->BasicRows().empty());
}

// No sample is needed here, so the test has no skip check.
TEST_F(DataWindowTest, WithoutTheDatabaseNothingCanBeChosen) {
  Open(false, false);
  model->Select({1, CAcusticDlgModel::WallKind, 1});
  const auto e = model->Enabled(-1, -1);
  EXPECT_FALSE(e.addBasic);  // nothing to choose from
  EXPECT_FALSE(e.clearAll || e.height || e.addTreatment || e.addWindow);
  EXPECT_TRUE(e.compute);
  EXPECT_FALSE(model->BaseMaterialChoice(false));
  EXPECT_FALSE(model->AddBasicMaterial("Plaster on masonry"));
  EXPECT_EQ(model->RangeText(), "?");
  // The building item: no room, no surface.
  model->Select({0, 0, 0});
  EXPECT_EQ(model->CurrentRoom(), -1);
  EXPECT_EQ(model->FullAreaText(), " ");
  EXPECT_FALSE(model->Enabled(-1, -1).compute);
}
