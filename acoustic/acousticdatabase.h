#pragma once
// The acoustic database: materials, treatments, objects, doors and windows
// with their absorption coefficients (table OBJECTS), and the room types with
// their recommended reverberation constants (table RECOMENDET_VALUES).
//
// Opening runs the ten queries of the acoustic pages at once. A database
// that cannot be opened or queried is reported (by the database layer) and
// leaves empty lists and a read-only flag; nothing here ends the program.

#include <QString>
#include <QVariantList>
#include <array>
#include <optional>
#include <vector>

#include "acoustic/acousticexport.h"
#include "acoustic/acousticroomtype.h"
#include "acoustic/materialinfo.h"
#include "platform/database.h"

class ACOUSTIC_EXPORT CAcousticDatabase {
 public:
  // The queries, in the order they are opened.
  enum List {
    WallTreatments,
    FloorTreatments,
    CeilingTreatments,
    ObjectList,  // TYPE B
    WallMaterials,
    CeilingMaterials,
    FloorMaterials,
    DoorList,    // TYPE M
    WindowList,  // TYPE O
    RoomTypes,
    ListCount
  };

  // Opens the file (never creating it) and runs every query.
  explicit CAcousticDatabase(const QString& path);
  CAcousticDatabase(const CAcousticDatabase&) = delete;
  CAcousticDatabase& operator=(const CAcousticDatabase&) = delete;

  // True when any list but the door and window lists is missing.
  bool isReadOnly() const { return m_readOnly; }
  // The rows of a list, or null when its query failed.
  CRecordset* recordset(List list);
  const std::vector<AcousticRoomType>& roomTypes() const { return m_roomTypes; }

  // The query text of a list with `?` for its bound values: an empty TYPE
  // gives the room types; TYPE "C" also takes "c"; SHOW_AS_TREATMENT adds
  // its condition only when exactly "Y". Rows come in stored order.
  static QString queryText(const QString& type, const QString& showAsTreatment,
                           QVariantList* params);
  std::optional<CRecordset> openQuery(const QString& type, const QString& showAsTreatment);

  // Sets the entry's coefficients and NRC from the row whose NAME equals its
  // name (exact, case-sensitive); false, the entry unchanged, when the list
  // is missing or has no such row.
  static bool loadCoefficients(CMaterialInfo& entry, CRecordset* rows);
  // A new entry of that name, surface and percent with its coefficients
  // read from `rows`; nullopt when the name is not there.
  static std::optional<CMaterialInfo> makeEntry(CRecordset* rows, const QString& name,
                                                double surface, double percent);
  // The current row's value of a column as text ("NULL" for NULL).
  static QString getFieldText(const CRecordset& rows, const QString& column);
  // A numeric column read through its text; "NULL" and text that is no
  // number give 0.
  static double getFieldNumber(const CRecordset& rows, const QString& column);

 private:
  void loadRoomTypes();

  CDatabase m_db;
  std::array<std::optional<CRecordset>, ListCount> m_lists;
  std::vector<AcousticRoomType> m_roomTypes;
  bool m_readOnly = true;
};
