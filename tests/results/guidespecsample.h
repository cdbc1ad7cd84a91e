/*
 * Reads products from a sample database into the parts of a ceiling grid system, for tests that
 * fill guide specifications. SampleProducts owns one open database. Row finds one record by a
 * bound value, and each loader copies that record's columns into one component. If the record is
 * missing, the loader leaves the component as it was, so a test keeps running on defaults after
 * its expectation fails. MakeSampleMeetingRoom and the parameterised tests call the loaders, then
 * SetSampleProject, before the data goes to a filler.
 */
#pragma once
// A ceiling system whose products are rows of a sample database, and the
// project data the guide-specification fillers read, for the tests.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "ceiling/gridsystem.h"
#include "geometry/numbertext.h"
#include "platform/database.h"
#include "platform/numbers.h"
#include "results/guidespecfiller.h"

// The path is fixed at compile time by joining the QUANTORA_BUILD_DIR literal, so sample files
// must sit under share/quantora in the build tree.
inline QString SampleDataFile(const QString& name) {
  return QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/") + name;
}

class SampleProducts {
 public:
  explicit SampleProducts(const QString& file) {
    // Fatal gtest assertions cannot be used in a constructor, so a failed open is only recorded,
    // and each later query then fails its own expectation.
    EXPECT_TRUE(m_db.Open(SampleDataFile(file), true));
  }

  CDatabase& Database() { return m_db; }

  // The row of `table` whose `key` column is `value`.
  std::optional<CRecordset> Row(const QString& table, const QString& key, const QString& value) {
    // Only the looked-up value is bound as a parameter; the table and column names go into the SQL
    // text as given.
    auto rs = m_db.Query("SELECT * FROM " + table + " WHERE " + key + " = ?", {value});
    EXPECT_TRUE(rs && !rs->IsEOF()) << table.toStdString() << " " << value.toStdString();
    if (!rs || rs->IsEOF()) return std::nullopt;
    // The recordset is left on the first matching row, so if the key is repeated, any later rows
    // are ignored.
    return rs;
  }

  static double Length(const CRecordset& r, const char* field) {
    // Each row's lengths are parsed in the measurement system that the same row names.
    return ParseLength(r.GetFieldString(field), r.GetFieldString("MEASUREMENT_SYSTEM"));
  }
  static double Number(const CRecordset& r, const char* field) {
    // An empty or unparsable field gives 0.0 rather than failing.
    return numbers::ParseDouble(r.GetFieldString(field)).value_or(0.0);
  }

  void LoadPanel(CPanels& p, const QString& itemExt) {
    auto r = Row("PANELS", "ITEM_NR_EXT", itemExt);
    if (!r) return;
    p.SetName(r->GetFieldString("NAME"));
    p.SetItemNumber(r->GetFieldString("ITEM_NR_EXT"));
    p.SetProductRange(r->GetFieldString("PRODUCT_RANGE"));
    p.SetColour(r->GetFieldString("COLOUR"));
    p.SetFireRating(r->GetFieldString("FIRE_RATING"));
    p.SetEdgeDetail(r->GetFieldString("EDGE_DETAIL"));
    p.SetWidth(Length(*r, "WIDTH"));
    p.SetLength(Length(*r, "LENGTH"));
    p.SetThickness(Length(*r, "THICKNESS"));
    p.SetSoundAbsorption(Number(*r, "SOUND_ABSORPTION"));
    p.SetSoundAttenuation(Number(*r, "SOUND_ATTENUATION"));
    p.SetLightReflectance(Number(*r, "LIGTH_REFLECTANCE"));
    p.SetSurfaceDescription(r->GetFieldString("SURFACE_DESC"));
    // The carton data comes from the same record, so the panel's carton must be described in the
    // PANELS row.
    p.GetCarton().LoadFromRecord(*r, true);
  }

  void LoadGrid(CGridElement& g, const QString& itemExt) {
    auto r = Row("GRIDS", "ITEM_NR_EXT", itemExt);
    if (!r) return;
    g.SetName(r->GetFieldString("NAME"));
    g.SetItemNumber(r->GetFieldString("ITEM_NR_EXT"));
    g.SetColour(r->GetFieldString("COLOUR"));
    g.SetSystem(r->GetFieldString("SYSTEM"));
    g.SetExposedWidth(Length(*r, "EXPOSED"));
    g.SetLength(Length(*r, "LENGTH"));
    g.SetHeight(Length(*r, "HEIGHT"));
  }

  void LoadHanger(CHangers& h, const QString& item) {
    auto r = Row("HANGERS", "ITEM_NR", item);
    if (!r) return;
    h.SetName(r->GetFieldString("NAME"));
    // The item number comes from the argument, which equals the key the row was found by.
    h.SetItemNumber(item);
  }

  void LoadPerimeter(CPerimeter& p, const QString& itemExt) {
    auto r = Row("PERIMETER", "ITEM_NR_EXT", itemExt);
    if (!r) return;
    p.SetName(r->GetFieldString("NAME"));
    p.SetItemNumber(r->GetFieldString("ITEM_NR_EXT"));
    p.SetColour(r->GetFieldString("COLOUR"));
  }

  void AddAccessory(CGridSystem& s, const QString& item) {
    auto r = Row("ACCESSORIES", "ITEM_NR", item);
    if (!r) return;
    auto a = std::make_unique<CAccessories>();
    a->SetName(r->GetFieldString("NAME"));
    a->SetItemNumber(item);
    // Each call appends one accessory, so calling twice with the same item lists it twice.
    s.GetAccessories().AddTail(std::move(a));
  }

  // Every row of SURFACES, fields in column order.
  void LoadSurfaces(CGuideSpecData& data) {
    // DISTINCT drops repeated rows; rows keep whatever order the query returns.
    auto rs = m_db.Query("SELECT DISTINCT * FROM SURFACES");
    // A failed assertion returns only from this void method, so surfacesReadable stays unset and
    // the test goes on.
    ASSERT_TRUE(rs);
    // This is set before any row is read, so an empty table still counts as readable with no rows.
    data.surfacesReadable = true;
    for (; !rs->IsEOF(); rs->MoveNext()) {
      QStringList row;
      // Columns are read by index, which keeps each row in the table's column order.
      for (int i = 0; i < rs->Columns().size(); ++i) row << rs->GetFieldStringAt(i);
      data.surfaces.push_back(row);
    }
  }

 private:
  CDatabase m_db;
};

// Customer and project of every sample.
// A room of 7.2 m x 4.8 m with an exposed 24 grid and 600 x 600 panels of
// the sample products, not yet laid out.
inline std::unique_ptr<CGridSystem> MakeSampleMeetingRoom() {
  auto system = std::make_unique<CGridSystem>();
  auto& corners = system->GetRoofShape().GetPointList();
  // The corners are in millimetres, 7200 x 4800.
  for (auto [x, y] : {std::pair{0.0, 4800.0}, {7200.0, 4800.0}, {7200.0, 0.0}, {0.0, 0.0}})
    corners.AddTail(std::make_unique<CDPoint>(x, y, 1));
  system->GetSettings().SetLayout(4, "600x600", "Exposed 24", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
  system->GetSettings().SetHasGrid();
  // The database closes when products goes out of scope at the return; the loaders have already
  // copied what they need.
  SampleProducts products("data_eng.db");
  products.LoadPanel(system->GetPanels(), "P-SO-F600");
  products.LoadGrid(system->GetMainRunner(), "G24-MR36");
  products.LoadGrid(system->GetLongCrossTee(), "G24-LCT12");
  products.LoadGrid(system->GetShortCrossTee(), "G24-SCT6");
  products.LoadPerimeter(system->GetPerimeter(), "J308461");
  return system;
}

// Only the customer and project fields are filled; units, system type, edge code and system are
// left to the caller.
inline void SetSampleProject(CGuideSpecData& d) {
  d.company = "Northfield Builders Ltd";
  d.contactName = "Ann Example";
  d.street = "12 Harbour Road";
  d.street2 = "Unit 4";
  d.town = "Portsmouth PO1 2AB";
  d.country = "United Kingdom";
  d.telFax = "+44 23 9200 0000";
  d.email = "ann@example.com";
  d.projectName = "Library extension";
  d.projectDate = "12.03.2025";
  d.ceilingArea = 48.5;
  d.plenumDepth = 600.0;
}
