// The acoustic database: query texts, the lists and room types read from a
// small database made here and from the sample database, and failures.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "acoustic/acousticdatabase.h"
#include "acoustic/roomreverberation.h"
#include "acoustictestrooms.h"
#include "platform/uiseam.h"

namespace {

// The recordset is walked from MoveFirst to EOF, reading NAME from each row. A null recordset,
// which a failed query gives, yields an empty list, so such lists can be compared instead of
// dereferenced.
QStringList Names(CRecordset* rows) {
  QStringList names;
  if (!rows) return names;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) names << rows->GetFieldString("NAME");
  return names;
}

QStringList TypeNames(const CAcousticDatabase& db) {
  QStringList names;
  // Room types come back in the vector's order, which the tests expect to be the stored row order.
  for (const AcousticRoomType& t : db.roomTypes()) names << t.NAME;
  return names;
}

// Creates a database file from SQL text.
bool MakeDatabase(const QString& path, const char* sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK) {
    // The handle is closed even when opening fails, because sqlite3_open_v2 can return a handle on
    // failure, and closing a null handle is harmless.
    sqlite3_close(db);
    return false;
  }
  // sqlite3_exec runs every statement in the text in turn and stops at the first error, so one bad
  // statement makes the whole setup fail.
  const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

// The rows cover the cases the lists must tell apart. TYPE comes in both 'C' and 'c'.
// SHOW_AS_TREATMENT is 'Y', 'y', 'N' or empty. NRC is NULL in one row and has fifteen significant
// digits in another.
const char* const kObjectsTable =
    "CREATE TABLE OBJECTS (NAME TEXT, TYPE TEXT, SHOW_AS_TREATMENT TEXT, SA_125 REAL, SA_250 REAL,"
    " SA_500 REAL, SA_1000 REAL, SA_2000 REAL, SA_4000 REAL, NRC REAL);"
    "INSERT INTO OBJECTS VALUES ('Wall paint', 'W', 'N', 0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.1);"
    "INSERT INTO OBJECTS VALUES ('Wall fabric', 'W', 'Y', 0.1, 0.3, 0.7, 0.9, 0.95, 0.9, NULL);"
    "INSERT INTO OBJECTS VALUES ('Wall felt', 'W', 'y', 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.3);"
    "INSERT INTO OBJECTS VALUES ('Slab', 'c', 'N', 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1);"
    "INSERT INTO OBJECTS VALUES ('Tile', 'C', 'Y', 0.5, 0.6, 0.7, 0.8, 0.9, 0.9, "
    "0.123456789012345);"
    "INSERT INTO OBJECTS VALUES ('Screed', 'F', 'N', 0.01, 0.01, 0.02, 0.02, 0.02, 0.02, 0.0);"
    "INSERT INTO OBJECTS VALUES ('Rug', 'F', 'Y', 0.1, 0.2, 0.4, 0.5, 0.6, 0.6, 0.45);"
    "INSERT INTO OBJECTS VALUES ('Sofa', 'B', '', 0.3, 0.4, 0.5, 0.6, 0.6, 0.6, 0.0);"
    "INSERT INTO OBJECTS VALUES ('Door', 'M', '', 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1);"
    "INSERT INTO OBJECTS VALUES ('Window', 'O', '', 0.2, 0.1, 0.05, 0.04, 0.03, 0.02, 0.05);";

// Hall's NULL CONSTANT_K checks the read of NULL. The names are stored unsorted (Zoo, Office,
// Hall), so an answer in name order would be visibly different.
const char* const kRoomTypesTable =
    "CREATE TABLE RECOMENDET_VALUES (NAME TEXT, CONSTANT_K REAL, CONSTANT_Q REAL, F125_MIN REAL,"
    " F125_MAX REAL, F250_MIN REAL, F250_MAX REAL, F500_MIN REAL, F500_MAX REAL, F1000_MIN REAL,"
    " F1000_MAX REAL, F2000_MIN REAL, F2000_MAX REAL, F4000_MIN REAL, F4000_MAX REAL, DEMO_WAV "
    "TEXT);"
    "INSERT INTO RECOMENDET_VALUES VALUES ('Zoo', 0.2, 0.5, 1,1,1,1,0.8,1.2,1,1,1,1,1,1, 'M');"
    "INSERT INTO RECOMENDET_VALUES VALUES ('Office', 0.1, 0.4, 1,1,1,1,0.8,1.2,1,1,1,1,1,1, 'S');"
    "INSERT INTO RECOMENDET_VALUES VALUES ('Hall', NULL, 0.9, 1,1,1,1,0.8,1.2,1,1,1,1,1,1, 'S');"
    // A covering index lets the database answer DISTINCT in index (name) order.
    "CREATE INDEX by_name ON RECOMENDET_VALUES (NAME, CONSTANT_K, CONSTANT_Q, F125_MIN, F125_MAX,"
    " F250_MIN, F250_MAX, F500_MIN, F500_MAX, F1000_MIN, F1000_MAX, F2000_MIN, F2000_MAX, "
    "F4000_MIN,"
    " F4000_MAX, DEMO_WAV);";

}  // namespace

// An empty type selects the room-type table with no parameters. Type "C" binds both "C" and "c". A
// treatment other than "Y" adds no condition, as the "F"/"y" case shows. A quote in the type stays
// in the bound value and never enters the SQL text.
TEST(AcousticDatabase, QueryTextsBindTheirValues) {
  struct Case {
    const char* type;
    const char* treatment;
    const char* sql;
    QVariantList params;
  };
  const Case cases[] = {
      {"", "", "SELECT DISTINCT * FROM RECOMENDET_VALUES ORDER BY rowid", {}},
      {"W",
       "Y",
       "SELECT DISTINCT * FROM OBJECTS WHERE TYPE LIKE ? AND SHOW_AS_TREATMENT LIKE ? ORDER BY "
       "rowid",
       {"W", "Y"}},
      {"C",
       "",
       "SELECT DISTINCT * FROM OBJECTS WHERE (TYPE LIKE ? OR TYPE LIKE ?) ORDER BY rowid",
       {"C", "c"}},
      {"c", "", "SELECT DISTINCT * FROM OBJECTS WHERE TYPE LIKE ? ORDER BY rowid", {"c"}},
      {"F", "y", "SELECT DISTINCT * FROM OBJECTS WHERE TYPE LIKE ? ORDER BY rowid", {"F"}},
      {"W'--", "", "SELECT DISTINCT * FROM OBJECTS WHERE TYPE LIKE ? ORDER BY rowid", {"W'--"}},
  };
  for (const Case& c : cases) {
    QVariantList params;
    EXPECT_EQ(CAcousticDatabase::queryText(c.type, c.treatment, &params), c.sql)
        << c.type << c.treatment;
    EXPECT_EQ(params, c.params) << c.type << c.treatment;
  }
}

TEST(AcousticDatabase, ListsAndRoomTypesComeFromTheirQueriesInStoredOrder) {
  QTemporaryDir dir;
  const QString path = dir.filePath("acoustic.db");
  // Both tables go into one file, the same way the sample database holds them.
  ASSERT_TRUE(MakeDatabase(path, (QByteArray(kObjectsTable) + kRoomTypesTable).constData()));
  CScopedRecordingUserInterface ui;
  CAcousticDatabase db(path);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(db.isReadOnly());

  // Only the 'Y' wall row is a treatment: the 'y' felt row is left out. The material lists take
  // every row of their type, whatever the flag, and "c" and "C" both count as ceiling.
  EXPECT_EQ(Names(db.recordset(CAcousticDatabase::WallTreatments)), QStringList{"Wall fabric"});
  EXPECT_EQ(Names(db.recordset(CAcousticDatabase::WallMaterials)),
            (QStringList{"Wall paint", "Wall fabric", "Wall felt"}));
  EXPECT_EQ(Names(db.recordset(CAcousticDatabase::CeilingMaterials)),
            (QStringList{"Slab", "Tile"}));
  EXPECT_EQ(Names(db.recordset(CAcousticDatabase::CeilingTreatments)), QStringList{"Tile"});
  EXPECT_EQ(Names(db.recordset(CAcousticDatabase::FloorTreatments)), QStringList{"Rug"});
  // Objects, doors and windows come from types 'B', 'M' and 'O', each with an empty treatment
  // flag.
  EXPECT_EQ(Names(db.recordset(CAcousticDatabase::ObjectList)), QStringList{"Sofa"});
  EXPECT_EQ(Names(db.recordset(CAcousticDatabase::DoorList)), QStringList{"Door"});
  EXPECT_EQ(Names(db.recordset(CAcousticDatabase::WindowList)), QStringList{"Window"});

  // The index a project keeps names the same type: rows as stored, not sorted.
  EXPECT_EQ(TypeNames(db), (QStringList{"Zoo", "Office", "Hall"}));
  // Index 1 is Office because the types keep their stored order.
  const AcousticRoomType& office = db.roomTypes()[1];
  EXPECT_EQ(office.CONSTANT_K, 0.1);
  EXPECT_EQ(office.F500_MAX, 1.2);
  EXPECT_EQ(office.DEMO_WAV, "S");
  EXPECT_EQ(db.roomTypes()[2].CONSTANT_K, 0.0);  // NULL reads as 0
}

// loadCoefficients finds the row whose NAME matches the material's name and copies its six
// coefficients and its NRC. The surface given to the constructor stays as it was.
TEST(AcousticDatabase, CoefficientsAreReadByExactName) {
  QTemporaryDir dir;
  const QString path = dir.filePath("acoustic.db");
  ASSERT_TRUE(MakeDatabase(path, (QByteArray(kObjectsTable) + kRoomTypesTable).constData()));
  CAcousticDatabase db(path);
  CRecordset* walls = db.recordset(CAcousticDatabase::WallMaterials);

  CMaterialInfo fabric("Wall fabric", 1e6, 10);
  ASSERT_TRUE(CAcousticDatabase::loadCoefficients(fabric, walls));
  EXPECT_EQ(fabric.coefficients[2], 0.7);
  EXPECT_EQ(fabric.nrc, 0.0);  // NULL
  EXPECT_EQ(fabric.surface, 1e6);

  // Every digit survives, not only seven.
  auto tile =
      CAcousticDatabase::makeEntry(db.recordset(CAcousticDatabase::CeilingMaterials), "Tile", 5, 1);
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->nrc, 0.123456789012345);

  // Differing only in case from "Wall fabric" is enough to miss the row. A miss leaves the
  // coefficients as filled, and a null recordset also returns false.
  CMaterialInfo unknown("wall fabric", 1, 1);  // names compare exactly
  unknown.coefficients.fill(0.5);
  EXPECT_FALSE(CAcousticDatabase::loadCoefficients(unknown, walls));
  EXPECT_EQ(unknown.coefficients[0], 0.5);
  EXPECT_FALSE(CAcousticDatabase::loadCoefficients(unknown, nullptr));
  EXPECT_FALSE(CAcousticDatabase::makeEntry(walls, "Missing", 1, 1));
}

// A missing file gives exactly one message and a read-only database with no lists or room types.
// The file must not be created by the attempt.
TEST(AcousticDatabase, FailuresLeaveEmptyListsAndAReadOnlyPage) {
  QTemporaryDir dir;
  {
    CScopedRecordingUserInterface ui;
    CAcousticDatabase db(dir.filePath("missing.db"));
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(db.isReadOnly());
    EXPECT_TRUE(db.roomTypes().empty());
    for (int l = 0; l < CAcousticDatabase::ListCount; ++l) {
      EXPECT_EQ(db.recordset(CAcousticDatabase::List(l)), nullptr) << l;
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.db")));
  }
  {
    // No room-type table: that query fails, the materials stay usable.
    const QString path = dir.filePath("objects-only.db");
    ASSERT_TRUE(MakeDatabase(path, kObjectsTable));
    CScopedRecordingUserInterface ui;
    CAcousticDatabase db(path);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(db.isReadOnly());
    EXPECT_TRUE(db.roomTypes().empty());
    EXPECT_EQ(Names(db.recordset(CAcousticDatabase::FloorMaterials)),
              (QStringList{"Screed", "Rug"}));

    CAcousticRoom room = acoustictest::RectRoom(10000, 8000, 3000);
    // With no room types, the recommended time falls back to 0 instead of indexing an empty
    // vector.
    EXPECT_EQ(CRoomReverberation(room, db.roomTypes()).getRecommendedTime(), 0.0);
  }
  {
    // A file of plain text must make opening fail. Only a non-empty message list is required, not
    // an exact count.
    const QString path = dir.filePath("not-a-database.db");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is no database file at all, only text");
    f.close();
    CScopedRecordingUserInterface ui;
    CAcousticDatabase db(path);
    EXPECT_FALSE(ui.messages.empty());
    EXPECT_TRUE(db.isReadOnly());
    EXPECT_TRUE(db.roomTypes().empty());
  }
}

// The sample file is produced by the build, so the test skips instead of failing when it is
// absent.
TEST(AcousticDatabase, SampleDatabaseServesEveryList) {
  const QString path = QStringLiteral(QUANTORA_BUILD_DIR) + "/share/quantora/acoustic.db";
  if (!QFile::exists(path)) GTEST_SKIP() << "the sample acoustic.db has not been built";
  CScopedRecordingUserInterface ui;
  CAcousticDatabase db(path);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(db.isReadOnly());
  // Every list that precedes RoomTypes in the list enumeration must have at least one row in the
  // sample.
  for (int l = 0; l < CAcousticDatabase::RoomTypes; ++l) {
    EXPECT_FALSE(Names(db.recordset(CAcousticDatabase::List(l))).isEmpty()) << l;
  }
  ASSERT_GE(db.roomTypes().size(), 2u);
  EXPECT_EQ(db.roomTypes()[0].NAME, "Office");
  EXPECT_EQ(db.roomTypes()[1].NAME, "Classroom");

  // Lower-case ceiling rows belong to the ceiling lists.
  const QStringList ceilings = Names(db.recordset(CAcousticDatabase::CeilingMaterials));
  EXPECT_TRUE(ceilings.contains("Concrete slab, painted"));
  EXPECT_TRUE(ceilings.contains("Plaster ceiling"));

  // A room furnished from the sample computes finite times for its type.
  using namespace acoustictest;
  CAcousticRoom room = RectRoom(10000, 8000, 3000);
  // Type 1 is Classroom, the second stored row.
  room.roomType = 1;
  CSurfaceEditor editor(room);
  auto entry = [&](CAcousticDatabase::List list, const QString& name) {
    auto e = CAcousticDatabase::makeEntry(db.recordset(list), name, 0, 0);
    EXPECT_TRUE(e) << name.toStdString();
    return e.value_or(CMaterialInfo());
  };
  for (int w = 1; w <= 4; ++w)
    editor.setBasicMaterial(SurfaceRef::wall(w),
                            entry(CAcousticDatabase::WallMaterials, "Plaster on masonry"));
  editor.setBasicMaterial(SurfaceRef::floor(),
                          entry(CAcousticDatabase::FloorMaterials, "Vinyl on concrete"));
  editor.setBasicMaterial(SurfaceRef::ceiling(),
                          entry(CAcousticDatabase::CeilingMaterials, "Plaster ceiling"));
  CMaterialInfo tile = entry(CAcousticDatabase::CeilingTreatments, "Vinora smooth 19 mm");
  // Surfaces are in mm²: 6e7 mm² is 60 m² of the 80 m² ceiling (10 m × 8 m), which matches the 75
  // percent.
  tile.surface = 6e7;
  tile.percent = 75;
  editor.addTreatment(SurfaceRef::ceiling(), tile);
  CRoomReverberation rt(room, db.roomTypes());
  // Both counts must return 1, the value the test takes as success, and neither may show a
  // message.
  ASSERT_EQ(rt.countUntreatedRT(), 1);
  ASSERT_EQ(rt.countTreatedRT(), 1);
  EXPECT_TRUE(ui.messages.empty());
  // Band index 2 is the third of the six bands. Adding the absorbing tile must shorten that band's
  // time.
  EXPECT_LT(room.results[CAcousticRoom::Treated][2], room.results[CAcousticRoom::Untreated][2]);
  // 240 is the room's volume in m³ (10 m × 8 m × 3 m from the millimetre sizes). The expected time
  // is 0.1 × log10(240) + 0.4.
  EXPECT_NEAR(rt.getRecommendedTime(), 0.1 * std::log10(240.0) + 0.4, 1e-12);
}
