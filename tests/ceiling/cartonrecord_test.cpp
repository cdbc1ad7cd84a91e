// Packaging read from a row of the product database.
#include <gtest/gtest.h>

#include <QLocale>

#include "ceiling/carton.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "productdatabase.h"

namespace {

// Values that no case below expects, so a field that keeps one of them was not read.
CCarton Prefilled() {
  CCarton c;
  c.SetPiecesPerCarton(7);
  c.SetSurfacePerCarton(7.5);
  c.SetCartonWeight(7.25);
  c.SetCartonsPerPallet(77);
  c.SetHumidity("70");
  return c;
}

// All five fields still hold the values Prefilled set.
void ExpectPrefilled(const CCarton& c) {
  EXPECT_EQ(c.GetPiecesPerCarton(), 7u);
  EXPECT_EQ(c.GetSurfacePerCarton(), 7.5);
  EXPECT_EQ(c.GetCartonWeight(), 7.25);
  EXPECT_EQ(c.GetCartonsPerPallet(), 77u);
  EXPECT_EQ(c.GetHumidity(), "70");
}

TEST(CartonRecord, SampleCatalogues) {
  {
    ProductDatabaseCopy metric("data_eng.db");
    const CRecordset row =
        metric.Row("SELECT * FROM PANELS WHERE ITEM_NR_EXT = ?", {QStringLiteral("P-SO-F600")});
    CCarton c;
    ASSERT_TRUE(c.LoadFromRecord(row, true));
    EXPECT_EQ(c.GetPiecesPerCarton(), 16u);
    // Metric values are taken as stored, so exact equality holds.
    EXPECT_EQ(c.GetSurfacePerCarton(), 5.76);
    EXPECT_EQ(c.GetCartonWeight(), 24.2);
    EXPECT_EQ(c.GetCartonsPerPallet(), 40u);
    EXPECT_EQ(c.GetHumidity(), "95");
  }
  {
    // The imperial catalogue gives square inches and a weight that is halved.
    ProductDatabaseCopy imperial("data_usa.db");
    const CRecordset row =
        imperial.Row("SELECT * FROM PANELS WHERE ITEM_NR_EXT = ?", {QStringLiteral("PI-SO-F22")});
    CCarton c;
    ASSERT_TRUE(c.LoadFromRecord(row, true));
    EXPECT_EQ(c.GetPiecesPerCarton(), 16u);
    // Square inches become square millimetres at 645.16 each: 9216 × 645.16 = 5945794.56.
    // DOUBLE_EQ is used because the product is not exact in binary.
    EXPECT_DOUBLE_EQ(c.GetSurfacePerCarton(), 9216 * 645.16);
    EXPECT_EQ(c.GetCartonWeight(), 28.8);
    EXPECT_EQ(c.GetHumidity(), "95");
  }
}

// Field texts as a row may hold them. Numbers read like the C library's
// atof in the "C" locale; counts are truncated toward zero and a negative
// count is none.
TEST(CartonRecord, FieldTexts) {
  // Traced through the cases: only an exact "I" is imperial, so "i" and " I" keep 1.0 and 10.0
  // while "I" gives 645.16 and 5.0. "16.9" truncates to 16, "-3" gives 0, and "4294967296" is held
  // at 4294967295. "2,5" stops at the comma to give 2.0, and "12.5kg" stops at the letters. "abc",
  // "NULL" and empty texts read as 0.
  const struct {
    const char* measurement;
    const char* pieces;
    const char* surface;
    const char* weight;
    const char* pallets;
    const char* humidity;
    uint32_t expectPieces;
    double expectSurface;
    double expectWeight;
    uint32_t expectPallets;
  } cases[] = {
      {"I", "16", "1.0", "10.0", "40", "85", 16, 645.16, 5.0, 40},
      {"i", "16.9", "1.0", "10.0", "40.7", "85", 16, 1.0, 10.0, 40},
      {" I", "16", "1.0", "10.0", "40", "85", 16, 1.0, 10.0, 40},
      {"M", "-3", "2,5", "12.5kg", "NULL", "NULL", 0, 2.0, 12.5, 0},
      {"M", "1e2", "abc", " 3.25", "", "", 100, 0.0, 3.25, 0},
      {"NULL", "4294967296", "0.5", "-1", "9.99", "100", 4294967295u, 0.5, -1.0, 9},
  };
  ProductDatabaseCopy db("data_eng.db");
  // The user's locale must not change how catalogue numbers read.
  const QLocale saved;
  // The German locale writes a decimal comma, so "2,5" reading as 2.0 shows that the locale is
  // ignored.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pieces);
    // Binding each text as a selected column gives a one-row set holding exactly that text for
    // each field.
    const CRecordset row = db.Row(
        "SELECT ? AS MEASUREMENT_SYSTEM, ? AS PIECES_PER_CARTON, ? AS SURFACE_PER_CARTON, "
        "? AS CARTON_WEIGHT, ? AS CARTONS_PER_PALLET, ? AS HUMIDITY",
        {c.measurement, c.pieces, c.surface, c.weight, c.pallets, c.humidity});
    // Each case starts from the prefilled values, so every expectation proves that its field was
    // overwritten.
    CCarton carton = Prefilled();
    ASSERT_TRUE(carton.LoadFromRecord(row, true));
    EXPECT_EQ(carton.GetPiecesPerCarton(), c.expectPieces);
    EXPECT_EQ(carton.GetSurfacePerCarton(), c.expectSurface);
    EXPECT_EQ(carton.GetCartonWeight(), c.expectWeight);
    EXPECT_EQ(carton.GetCartonsPerPallet(), c.expectPallets);
    // Humidity is kept as the raw text, "NULL" and empty included.
    EXPECT_EQ(carton.GetHumidity(), c.humidity);
  }
  QLocale::setDefault(saved);
}

// Without the load flag nothing is read; a row that cannot give the
// packaging is reported and changes nothing.
TEST(CartonRecord, NothingReadOrNothingChanged) {
  ProductDatabaseCopy db("data_eng.db");
  CScopedRecordingUserInterface ui;

  CCarton carton = Prefilled();
  // With the flag false the call succeeds without reading anything.
  const CRecordset full = db.Row("SELECT * FROM PANELS");
  EXPECT_TRUE(carton.LoadFromRecord(full, false));
  ExpectPrefilled(carton);
  EXPECT_TRUE(ui.messages.empty());

  // A row without the HUMIDITY column fails as a whole. One message names the column, and the
  // fields that were present are not taken either.
  const CRecordset noHumidity = db.Row(
      "SELECT MEASUREMENT_SYSTEM, PIECES_PER_CARTON, SURFACE_PER_CARTON, CARTON_WEIGHT, "
      "CARTONS_PER_PALLET FROM PANELS");
  CUserMessages messages;
  EXPECT_FALSE(carton.LoadFromRecord(noHumidity, true, &messages));
  ExpectPrefilled(carton);
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(messages[0].Text().contains("HUMIDITY"));

  // No row matches, yet the query itself succeeds; loading from the empty set fails with a second
  // message.
  std::optional<CRecordset> none =
      db.Db().Query("SELECT * FROM PANELS WHERE ITEM_NR = ?", {QStringLiteral("no such item")});
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(carton.LoadFromRecord(*none, true, &messages));
  ExpectPrefilled(carton);
  EXPECT_EQ(messages.Size(), 2u);
  // Messages go to the list passed in, not to the user interface.
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
