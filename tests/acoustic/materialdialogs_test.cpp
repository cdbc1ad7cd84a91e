// The decisions of the base material, treatment and ceiling treatment
// dialogs, without widgets: names offered, start values, the OK checks and
// their messages, and the ceiling list's times and order.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "acoustic/acousticstrings.h"
#include "acoustic/basematdlgmodel.h"
#include "acoustic/dlgnewtreatceilingmodel.h"
#include "acoustic/dlgnewtreatmentmodel.h"
#include "acoustic/sameentry.h"
#include "acoustictestrooms.h"
#include "platform/database.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"

using namespace acoustictest;
using acousticstrings::Load;

namespace {

// A small OBJECTS table in a temporary database, queried whole.
class Products {
 public:
  // Builds the OBJECTS table and the caller's INSERT statements in a raw SQLite file. It then
  // reopens that file through CDatabase and keeps one recordset of every row in insertion order.
  explicit Products(const char* rows) {
    const QString path = m_dir.filePath("acoustic.db");
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                    nullptr);
    const std::string sql =
        std::string(
            "CREATE TABLE OBJECTS (NAME TEXT, TYPE TEXT, SHOW_AS_TREATMENT TEXT, SA_125 "
            "REAL, SA_250 REAL, SA_500 REAL, SA_1000 REAL, SA_2000 REAL, SA_4000 REAL, "
            "NRC REAL);") +
        rows;
    // sqlite3_exec runs the CREATE and each INSERT in the string one after another.
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    m_db.Open(path);
    m_rows = m_db.Query("SELECT * FROM OBJECTS ORDER BY rowid");
  }
  // Null when the query gave no recordset, which the dialog models must then handle.
  CRecordset* rows() { return m_rows ? &*m_rows : nullptr; }

 private:
  // Declared first so the directory exists before the database opens in it. Being destroyed last,
  // it also outlives the database and recordset that use its file.
  QTemporaryDir m_dir;
  CDatabase m_db;
  std::optional<CRecordset> m_rows;
};

// Three wall products, two of them offered as treatments, and one door of type M. Names are mixed
// case to test ordering and exact matching.
const char* const kWallRows =
    "INSERT INTO OBJECTS VALUES ('plaster', 'W', 'N', 0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.1);"
    "INSERT INTO OBJECTS VALUES ('fabric', 'W', 'Y', 0.1, 0.3, 0.7, 0.9, 0.95, 0.9, 0.7);"
    "INSERT INTO OBJECTS VALUES ('Felt', 'W', 'Y', 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.35);"
    "INSERT INTO OBJECTS VALUES ('door', 'M', 'N', 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1);";

// A wall of 10 m² with plaster as basic material and 2 m² of felt.
CMaterialChain WallChain() {
  // Material takes a name, a coefficient, an area in mm² and a percent. Here that is 8 m² at 80 %
  // and 2 m² at 20 %.
  return {Material("plaster", 0.03, 8e6, 80), Material("Felt", 0.3, 2e6, 20)};
}

// Empty when nothing was shown, so tests can compare against no message at all.
QString LastMessage(const CRecordingUserInterface& ui) {
  return ui.messages.empty() ? QString() : ui.messages.back().text;
}

}  // namespace

// The offered names include every row, the door too, sorted without regard to case. Only "Felt",
// already a treatment on this wall, draws message 62. Wrong case or unknown names are refused
// without a message.
TEST(BaseMaterialChoice, AcceptsOnlyDatabaseNamesThatAreNoTreatment) {
  Products db(kWallRows);
  const CMaterialChain chain = WallChain();
  CScopedRecordingUserInterface ui;
  CBaseMatDlgModel change(db.rows(), "plaster", &chain);
  EXPECT_EQ(change.Names(), QStringList({"door", "fabric", "Felt", "plaster"}));
  EXPECT_EQ(change.Name(), "plaster");
  EXPECT_FALSE(change.Accept("PLASTER"));  // silently: only exact names
  EXPECT_FALSE(change.Accept("concrete"));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(change.Accept("Felt"));  // a treatment of the same surface
  EXPECT_EQ(LastMessage(ui), Load(62));
  EXPECT_TRUE(change.Accept("plaster"));  // the current one again
  EXPECT_TRUE(change.Accept("fabric"));
  EXPECT_EQ(change.Name(), "fabric");

  // With no chain there is no existing treatment to clash with, and a null recordset makes the
  // model unusable.
  CBaseMatDlgModel fresh(db.rows());
  EXPECT_TRUE(fresh.Accept("Felt"));  // nothing to clash with on a new surface
  EXPECT_FALSE(CBaseMatDlgModel(nullptr).Usable());
}

// Each factory sets its start area from what is edited. A new treatment starts at the basic
// material's remaining 8 of 10 m². An edited treatment starts at its own area, with that area
// added back to what is available.
TEST(TreatmentChoice, StartValuesFollowWhatIsEdited) {
  Products db(kWallRows);
  const CMaterialChain chain = WallChain();
  const CMaterialChain doors = {Material("door", 0.1, 1.5e6, 15)};
  auto add = CDlgNewTreatmentModel::NewTreatment(db.rows(), &chain, 10e6, false, 1);
  EXPECT_EQ(add.Caption(), "New Treatment");
  EXPECT_EQ(add.SurfaceText(), "8.00");  // the basic material's remainder
  EXPECT_EQ(add.AvailableText(), "8.00");
  EXPECT_EQ(add.TotalText(), "10.00");
  EXPECT_EQ(add.PercentText(), "80.00");
  EXPECT_EQ(add.SurfaceLabel(), "Surface (m2):");
  EXPECT_EQ(add.InitialIndex(add.Names()), 0);

  // Names are door, fabric, Felt, plaster, so the lower-case "felt" lands on index 2.
  auto edit = CDlgNewTreatmentModel::EditTreatment(db.rows(), &chain, 10e6, false, "felt", 1);
  EXPECT_EQ(edit.Caption(), "Edit Treatment");
  EXPECT_EQ(edit.InitialIndex(edit.Names()), 2);  // prefix search ignores case

  // Unit 3 shows square feet: 2 m² is 21.53 sf, and the 10 m² available (8 free plus Felt's own 2)
  // is 107.64 sf.
  auto editFelt = CDlgNewTreatmentModel::EditTreatment(db.rows(), &chain, 10e6, false, "Felt", 3);
  EXPECT_EQ(editFelt.SurfaceText(), "21.53");  // 2 m² in sf
  EXPECT_EQ(editFelt.AvailableText(), "107.64");
  EXPECT_EQ(editFelt.AvailableLabel(), "Available surf. (sf):");

  // With the object flag the surface is a count shown under "Number:". A new object starts at one.
  CMaterialChain objects = {Material("chair", 0.3, 12, 0)};
  auto object = CDlgNewTreatmentModel::EditTreatment(db.rows(), &objects, 0, true, "chair", 1);
  EXPECT_EQ(object.Caption(), "Edit Object");
  EXPECT_EQ(object.SurfaceText(), "12.00");
  EXPECT_EQ(object.SurfaceLabel(), "Number:");
  EXPECT_EQ(CDlgNewTreatmentModel::NewTreatment(db.rows(), &objects, 0, true, 1).SurfaceText(),
            "1.00");

  // A new door starts at 0, while a window with no opening list starts at the wall's 8 m²
  // remainder. Editing the 1.5 m² door frees its area, so 8 + 1.5 = 9.50 m² is available.
  auto door = CDlgNewTreatmentModel::NewOpening(db.rows(), &chain, 10e6, &doors, 2,
                                                CDlgNewTreatmentModel::Doors, 1);
  EXPECT_EQ(door.SurfaceText(), "0.00");
  auto window = CDlgNewTreatmentModel::NewOpening(db.rows(), &chain, 10e6, nullptr, 2,
                                                  CDlgNewTreatmentModel::Windows, 1);
  EXPECT_EQ(window.SurfaceText(), "8.00");
  auto editDoor = CDlgNewTreatmentModel::EditOpening(db.rows(), &chain, 10e6, &doors, 2,
                                                     CDlgNewTreatmentModel::Doors, "door", 1);
  EXPECT_EQ(editDoor.SurfaceText(), "1.50");
  EXPECT_EQ(editDoor.AvailableText(), "9.50");

  // Seven values with three decimals each: the six band coefficients and the NRC. An unknown name
  // gives none.
  EXPECT_EQ(add.Coefficients("fabric"),
            QStringList({"0.100", "0.300", "0.700", "0.900", "0.950", "0.900", "0.700"}));
  EXPECT_TRUE(add.Coefficients("none").isEmpty());
  // A negative area shows while typing but reads as 0; a zero total shows 0 %.
  EXPECT_EQ(add.PercentWhileTyping("-2"), "0.00");
  EXPECT_EQ(add.PercentWhileTyping("2.5"), "25.00");
  // With a total of 0 no percent can be computed, so both the typed and the start percent show
  // 0.00.
  auto noTotal = CDlgNewTreatmentModel::NewTreatment(db.rows(), &chain, 0.0, false, 1);
  EXPECT_EQ(noTotal.PercentWhileTyping("2.5"), "0.00");
  EXPECT_EQ(noTotal.PercentText(), "0.00");
}

// In each case, the model is built in one start state and gets a selection and an area text plus
// queued Yes/No answers. The case then checks the result, the last message shown and the edit
// flag. Available area is 8 m² for new treatments, so 8.004 passes and 8.006 fails: the tolerance
// is below 0.006 m². Replacing Felt frees its 2 m², so 10 fits.
TEST(TreatmentChoice, OkChecks) {
  Products db(kWallRows);
  const CMaterialChain chain = WallChain();
  const CMaterialChain doors;
  using Answer = IUserInterface::Answer;
  enum Start { NewTreatment, EditFelt, NewObject, NewDoor };
  struct Case {
    const char* what;
    Start start;
    const char* selected;
    const char* area;
    std::vector<Answer> answers;
    bool accepted;
    // Message ids seen here: 4 basic material, 5 zero count, 6 zero area, 7 same entry and area, 8
    // replace question, 9 over the available area.
    int message;  // string id, 0 none
    bool editFlag;
  };
  const Case cases[] = {
      {"nothing chosen", NewTreatment, "", "1", {}, true, 0, false},
      {"basic material", NewTreatment, "plaster", "1", {}, false, 4, false},
      {"zero area", NewTreatment, "fabric", "0", {}, false, 6, false},
      {"negative area reads 0", NewTreatment, "fabric", "-3", {}, false, 6, false},
      {"door starts at 0", NewDoor, "door", "0.00", {}, false, 6, false},
      {"object count 0", NewObject, "chair", "0", {}, false, 5, false},
      {"fits", NewTreatment, "fabric", "8", {}, true, 0, false},
      {"within the tolerance", NewTreatment, "fabric", "8.004", {}, true, 0, false},
      {"over 100 %", NewTreatment, "fabric", "8.006", {}, false, 9, false},
      {"same entry, same area", NewTreatment, "Felt", "2", {}, false, 7, false},
      {"same entry, other area, Yes",
       NewTreatment,
       "Felt",
       "3",
       {IUserInterface::IdYes},
       true,
       8,
       true},
      {"same entry, other area, No",
       NewTreatment,
       "Felt",
       "3",
       {IUserInterface::IdNo},
       false,
       8,
       false},
      {"freed area counts", NewTreatment, "Felt", "10", {IUserInterface::IdYes}, true, 8, true},
      {"edit keeps its area", EditFelt, "Felt", "2", {}, true, 0, true},
      {"edit to a new material", EditFelt, "fabric", "10", {}, true, 0, true},
      {"edit too large", EditFelt, "fabric", "10.01", {}, false, 9, true},
  };
  for (const Case& c : cases) {
    // A new recorder per case keeps LastMessage and the queued answers from leaking into the next
    // case.
    CScopedRecordingUserInterface ui;
    // Each question the model asks takes the next queued answer.
    for (Answer a : c.answers) ui.answers.push_back(a);
    // Two chairs, used only by the NewObject start, where a count of 0 is refused.
    CMaterialChain objects = {Material("chair", 0.3, 2, 0)};
    CDlgNewTreatmentModel choice =
        c.start == NewTreatment
            ? CDlgNewTreatmentModel::NewTreatment(db.rows(), &chain, 10e6, false, 1)
        : c.start == EditFelt
            ? CDlgNewTreatmentModel::EditTreatment(db.rows(), &chain, 10e6, false, "Felt", 1)
        : c.start == NewObject
            ? CDlgNewTreatmentModel::NewTreatment(db.rows(), &objects, 0, true, 1)
            : CDlgNewTreatmentModel::NewOpening(db.rows(), &chain, 10e6, &doors, 1,
                                                CDlgNewTreatmentModel::Doors, 1);
    EXPECT_EQ(choice.Accept(c.selected, c.area), c.accepted) << c.what;
    EXPECT_EQ(LastMessage(ui), c.message ? Load(c.message) : QString()) << c.what;
    EXPECT_EQ(choice.EditFlag(), c.editFlag) << c.what;
    // An accepted empty selection has no name or area to check, and the area is stored in mm².
    if (c.accepted && *c.selected) {
      EXPECT_EQ(choice.Name(), c.selected) << c.what;
      EXPECT_DOUBLE_EQ(choice.ResultSurface(), QString(c.area).toDouble() * 1e6) << c.what;
    }
  }
  CDlgNewTreatmentModel none =
      CDlgNewTreatmentModel::NewTreatment(db.rows(), &chain, 10e6, false, 1);
  // Choosing nothing is accepted and reported under the fixed name NOTHING_SELECTED.
  ASSERT_TRUE(none.Accept("", "1"));
  EXPECT_EQ(none.Name(), "NOTHING_SELECTED");
}

// Plaster is cut to 6 m² so that plaster, Felt and fabric still total 10 m². Editing Felt onto the
// existing fabric entry is refused with message 7, whether the area matches it or not, and each
// refusal adds one message.
TEST(TreatmentChoice, EditingOntoAnotherEntryOfTheSameAreaIsRefused) {
  Products db(kWallRows);
  CMaterialChain chain = WallChain();
  chain.push_back(Material("fabric", 0.7, 2e6, 20));
  chain.front().surface = 6e6;
  CScopedRecordingUserInterface ui;
  auto edit = CDlgNewTreatmentModel::EditTreatment(db.rows(), &chain, 10e6, false, "Felt", 1);
  EXPECT_FALSE(edit.Accept("fabric", "2"));
  EXPECT_EQ(LastMessage(ui), Load(7));
  EXPECT_FALSE(edit.Accept("fabric", "3"));  // another entry, whatever the area
  EXPECT_EQ(ui.messages.size(), 2u);
}

namespace {

// Four ceiling products in this rowid order: the basic slab, "dead" that absorbs nothing, and two
// treatments.
const char* const kCeilingRows =
    "INSERT INTO OBJECTS VALUES ('slab', 'C', 'N', 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1);"
    "INSERT INTO OBJECTS VALUES ('dead', 'C', 'Y', 0, 0, 0, 0, 0, 0, 0);"
    "INSERT INTO OBJECTS VALUES ('soft', 'C', 'Y', 0.5, 0.6, 0.9, 0.8, 0.9, 0.9, 0.8);"
    "INSERT INTO OBJECTS VALUES ('mid', 'C', 'Y', 0.3, 0.4, 0.5, 0.6, 0.6, 0.6, 0.5);";

// A ceiling of 20 m², 16 m² of it slab.
CMaterialChain CeilingChain() {
  // A 20 m² ceiling: 16 m² slab (80 %) and 4 m² of mid (20 %).
  return {Material("slab", 0.1, 16e6, 80), Material("mid", 0.5, 4e6, 20)};
}

// Keeps the rows' order so the tests can check sorting.
QStringList Names(const std::vector<CDlgNewTreatCeilingModel::ListRow>& rows) {
  QStringList names;
  for (const auto& r : rows) names << r.name;
  return names;
}

// The same-entry check tells what it finds and shows nothing: the dialog
// models show its refusal and ask its question.
TEST(SameEntry, FindsWithoutShowing) {
  // sameentry::Check only classifies. Refusals go into the CUserMessages passed in, and the
  // recording UI stays empty in every case. A new entry matching an existing area is refused, and
  // a different area asks to replace. The edited entry itself is kept at its own area or asks at
  // another. Editing onto a different existing entry is always refused.
  struct Case {
    const char* what;
    double surface;
    bool editing;
    bool isEdited;
    sameentry::Finding finding;
    bool refused;  // message 7 returned
  };
  const Case cases[] = {
      {"new, same size", 2e6, false, false, sameentry::Finding::Refused, true},
      {"new, other size", 3e6, false, false, sameentry::Finding::AskToReplace, false},
      {"edited entry, same size", 2e6, true, true, sameentry::Finding::Keep, false},
      {"edited entry, other size", 3e6, true, true, sameentry::Finding::AskToReplace, false},
      {"editing another entry", 3e6, true, false, sameentry::Finding::Refused, true},
  };
  const CMaterialInfo felt = Material("Felt", 0.5, 2e6);
  for (const Case& c : cases) {
    CScopedRecordingUserInterface ui;
    CUserMessages messages;
    EXPECT_EQ(sameentry::Check(felt, c.surface, c.editing, c.isEdited, messages), c.finding)
        << c.what;
    EXPECT_EQ(messages.Texts(), c.refused ? QStringList{Load(7)} : QStringList()) << c.what;
    EXPECT_TRUE(ui.messages.empty()) << c.what;
  }
  EXPECT_EQ(sameentry::ReplaceQuestion(), Load(8));
}

}  // namespace

// The start area is the slab's 16 m² remainder of 20 m², i.e. 80 %. Rows sort by reverberation
// time, shortest first, with timeless rows last. Each row shows the time and, in parentheses, its
// distance from R: soft 0.679 − 0.5 = 0.179.
TEST(CeilingTreatmentChoice, TimesOrderAndRowsWithoutATime) {
  Products db(kCeilingRows);
  const CMaterialChain chain = CeilingChain();
  // V = 60 m³; nothing else absorbs: a product that absorbs nothing gives
  // α·S + A′ = 0 and shows "-", last.
  CDlgNewTreatCeilingModel::Room room{60e9, 0.0, 0.5};
  CDlgNewTreatCeilingModel choice(db.rows(), &chain, 20e6, QString(), room, 1);
  EXPECT_EQ(choice.SurfaceText(), "16.00");
  EXPECT_EQ(choice.AvailableText(), "16.00");
  EXPECT_EQ(choice.PercentText(), "80.00");
  auto rows = choice.Rows();
  // RT = 0.163 · V / (α · S) / 1000: soft 0.163·60/(0.9·16) = 0.679, mid 1.223, slab 6.113.
  EXPECT_EQ(Names(rows), QStringList({"soft", "mid", "slab", "dead"}));
  EXPECT_EQ(rows[0].text, "0.68(0.179)");
  EXPECT_EQ(rows[3].text, "-");
  // Without best-first ordering, the rows keep database order (slab, soft, mid), and the timeless
  // "dead" still comes last.
  choice.SetBestFirst(false);
  EXPECT_EQ(Names(choice.Rows()), QStringList({"slab", "soft", "mid", "dead"}));
  EXPECT_EQ(choice.Coefficients("soft")[2], "0.900");
  // No selection fills all seven coefficient cells with "-".
  EXPECT_EQ(choice.Coefficients(QString()), QStringList(7, "-"));

  // Without a room type R is −1: every difference is the time plus 1.
  CDlgNewTreatCeilingModel noType(db.rows(), &chain, 20e6, QString(), {60e9, 0.0, -1.0}, 1);
  EXPECT_EQ(noType.Rows()[0].text, "0.68(1.679)");
  // An area of 0 leaves only rows without a time.
  noType.SetSurfaceText("0");
  for (const auto& r : noType.Rows()) EXPECT_EQ(r.text, "-") << r.name.toStdString();
  EXPECT_EQ(noType.PercentText(), "0.00");
}

// The room adds 10 m² of other absorption. Accepting checks the basic material (4), the area
// against 16 m² plus a 5000 mm² tolerance (9) and a zero area (6). The accepted area is rounded to
// hundredths of a m² before it is stored.
TEST(CeilingTreatmentChoice, SurfaceTextAndOkChecks) {
  Products db(kCeilingRows);
  const CMaterialChain chain = CeilingChain();
  CDlgNewTreatCeilingModel::Room room{60e9, 10e6, 0.6};
  CScopedRecordingUserInterface ui;
  CDlgNewTreatCeilingModel choice(db.rows(), &chain, 20e6, QString(), room, 1);
  EXPECT_TRUE(choice.SetSurfaceText("5"));
  EXPECT_EQ(choice.PercentText(), "25.00");
  // A trailing point still counts as valid text, but the percent keeps its last value until a full
  // number arrives.
  EXPECT_TRUE(choice.SetSurfaceText("5."));  // the list follows, the percent waits
  EXPECT_EQ(choice.PercentText(), "25.00");
  EXPECT_TRUE(choice.SetSurfaceText("5.5"));
  EXPECT_EQ(choice.PercentText(), "27.50");

  EXPECT_FALSE(choice.Accept("slab"));
  EXPECT_EQ(LastMessage(ui), Load(4));
  choice.SetSurfaceText("16.004");  // within the 5000 mm² of tolerance
  EXPECT_TRUE(choice.Accept("soft"));
  EXPECT_DOUBLE_EQ(choice.ResultSurface(), 16e6);  // rounded to hundredths
  EXPECT_EQ(choice.Percent(), 80.0);
  choice.SetSurfaceText("16.006");
  EXPECT_FALSE(choice.Accept("soft"));
  EXPECT_EQ(LastMessage(ui), Load(9));
  choice.SetSurfaceText("0");
  EXPECT_FALSE(choice.Accept("soft"));
  EXPECT_EQ(LastMessage(ui), Load(6));

  // The same product at another area asks; Yes replaces that entry, whose
  // area is freed.
  ui.answers.push_back(IUserInterface::IdYes);
  // Answering Yes frees mid's 4 m², so 16 + 4 = 20 m² fits, and the model records which entry is
  // replaced.
  choice.SetSurfaceText("20");
  EXPECT_TRUE(choice.Accept("mid"));
  EXPECT_TRUE(choice.ReplaceFlag());
  EXPECT_EQ(choice.ReplacedName(), "mid");

  // Editing "mid" starts at its area with its own area free.
  CDlgNewTreatCeilingModel edit(db.rows(), &chain, 20e6, "MID", room, 1);
  EXPECT_EQ(edit.SurfaceText(), "0.00");  // "MID" is no entry: names compare exactly
  // Editing mid starts at its 4 m² with all 20 m² available. In best-first order (soft, mid, slab,
  // dead) it sits at row 1, and keeping the same product is accepted.
  CDlgNewTreatCeilingModel editMid(db.rows(), &chain, 20e6, "mid", room, 1);
  EXPECT_EQ(editMid.SurfaceText(), "4.00");
  EXPECT_EQ(editMid.AvailableText(), "20.00");
  EXPECT_EQ(editMid.InitialRow(editMid.Rows()), 1);  // soft, mid, slab, dead
  EXPECT_TRUE(editMid.Accept("mid"));
}
