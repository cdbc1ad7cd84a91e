/*
 * Opens the acoustic database read-only and runs one query per List value, keeping each result, or
 * nothing when the query failed, in m_lists. The read-only flag is set when any list other than
 * the door and window lists is missing. The room types are then copied from the RoomTypes rows
 * into plain structs. Material entries are filled later, on request, by scanning a list for a
 * matching NAME. Numbers are always read through the field's text.
 */
#include "acoustic/acousticdatabase.h"

#include "platform/numbers.h"

namespace {

struct ListQuery {
  const char* type;
  const char* showAsTreatment;
};

// Row i gives the TYPE and SHOW_AS_TREATMENT of List value i, so the rows must stay in the enum's
// order; the last row, with an empty TYPE, selects the room types.
constexpr ListQuery kQueries[CAcousticDatabase::ListCount] = {
    {"W", "Y"}, {"F", "Y"}, {"C", "Y"}, {"B", ""}, {"W", ""},
    {"C", ""},  {"F", ""},  {"M", ""},  {"O", ""}, {"", ""},
};

}  // namespace

CAcousticDatabase::CAcousticDatabase(const QString& path) {
  if (m_db.Open(path, /*readOnly=*/true)) {
    for (int i = 0; i < ListCount; ++i) {
      m_lists[static_cast<std::size_t>(i)] = openQuery(
          QString::fromLatin1(kQueries[i].type), QString::fromLatin1(kQueries[i].showAsTreatment));
    }
  }
  // When the file did not open, no list was filled and the loop below sets the flag again.
  m_readOnly = false;
  for (List l : {WallTreatments, FloorTreatments, CeilingTreatments, ObjectList, WallMaterials,
                 CeilingMaterials, FloorMaterials, RoomTypes}) {
    if (!m_lists[l]) m_readOnly = true;
  }
  // loadRoomTypes reads m_lists, so it can only run after the queries.
  loadRoomTypes();
}

CRecordset* CAcousticDatabase::recordset(List list) {
  // Values outside the enum, ListCount included, give null instead of indexing past the array.
  if (list < 0 || list >= ListCount) return nullptr;
  auto& rows = m_lists[static_cast<std::size_t>(list)];
  return rows ? &*rows : nullptr;
}

QString CAcousticDatabase::queryText(const QString& type, const QString& showAsTreatment,
                                     QVariantList* params) {
  // params is cleared first, so its bound values always match the question marks of the returned
  // text.
  params->clear();
  // rowid keeps the stored order, so a room type's index saved in a project
  // names the same type when the project is opened again.
  if (type.isEmpty())
    return QStringLiteral("SELECT DISTINCT * FROM RECOMENDET_VALUES ORDER BY rowid");
  QString condition;
  // Example: type "C" with "Y" gives "SELECT DISTINCT * FROM OBJECTS WHERE (TYPE LIKE ? OR TYPE
  // LIKE ?) AND SHOW_AS_TREATMENT LIKE ? ORDER BY rowid" bound to C, c, Y.
  if (type == QLatin1String("C")) {
    condition = QStringLiteral("(TYPE LIKE ? OR TYPE LIKE ?)");
    *params << QStringLiteral("C") << QStringLiteral("c");
  } else {
    condition = QStringLiteral("TYPE LIKE ?");
    *params << type;
  }
  if (showAsTreatment == QLatin1String("Y")) {
    condition += QStringLiteral(" AND SHOW_AS_TREATMENT LIKE ?");
    *params << showAsTreatment;
  }
  return QStringLiteral("SELECT DISTINCT * FROM OBJECTS WHERE ") + condition +
         QStringLiteral(" ORDER BY rowid");
}

std::optional<CRecordset> CAcousticDatabase::openQuery(const QString& type,
                                                       const QString& showAsTreatment) {
  // Without an open database no query is tried, and the list stays empty.
  if (!m_db.IsOpen()) return std::nullopt;
  QVariantList params;
  const QString sql = queryText(type, showAsTreatment, &params);
  return m_db.Query(sql, params);
}

QString CAcousticDatabase::getFieldText(const CRecordset& rows, const QString& column) {
  return rows.GetFieldString(column);
}

double CAcousticDatabase::getFieldNumber(const CRecordset& rows, const QString& column) {
  return numbers::ParseLeadingDouble(getFieldText(rows, column));
}

void CAcousticDatabase::loadRoomTypes() {
  m_roomTypes.clear();
  CRecordset* rows = recordset(RoomTypes);
  if (!rows) return;
  // Rows come in rowid order, so index i of m_roomTypes is the i-th stored room type.
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    AcousticRoomType t;
    t.NAME = getFieldText(*rows, QStringLiteral("NAME"));
    auto num = [&](const char* column) {
      return getFieldNumber(*rows, QString::fromLatin1(column));
    };
    t.CONSTANT_K = num("CONSTANT_K");
    t.CONSTANT_Q = num("CONSTANT_Q");
    t.F125_MIN = num("F125_MIN");
    t.F125_MAX = num("F125_MAX");
    t.F250_MIN = num("F250_MIN");
    t.F250_MAX = num("F250_MAX");
    t.F500_MIN = num("F500_MIN");
    t.F500_MAX = num("F500_MAX");
    t.F1000_MIN = num("F1000_MIN");
    t.F1000_MAX = num("F1000_MAX");
    t.F2000_MIN = num("F2000_MIN");
    t.F2000_MAX = num("F2000_MAX");
    t.F4000_MIN = num("F4000_MIN");
    t.F4000_MAX = num("F4000_MAX");
    t.DEMO_WAV = getFieldText(*rows, QStringLiteral("DEMO_WAV"));
    m_roomTypes.push_back(t);
  }
  // The cursor is put back on the first row for the next reader of the same recordset.
  rows->MoveFirst();
}

bool CAcousticDatabase::loadCoefficients(CMaterialInfo& entry, CRecordset* rows) {
  if (!rows) return false;
  // Column i fills coefficient band i.
  static const char* const kColumns[CMaterialInfo::kBands] = {"SA_125",  "SA_250",  "SA_500",
                                                              "SA_1000", "SA_2000", "SA_4000"};
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    // The first row with a matching name wins; later rows of the same name are never reached.
    if (getFieldText(*rows, QStringLiteral("NAME")) != entry.name) continue;
    for (int b = 0; b < CMaterialInfo::kBands; ++b) {
      entry.coefficients[static_cast<std::size_t>(b)] =
          getFieldNumber(*rows, QString::fromLatin1(kColumns[b]));
    }
    entry.nrc = getFieldNumber(*rows, QStringLiteral("NRC"));
    return true;
  }
  return false;
}

std::optional<CMaterialInfo> CAcousticDatabase::makeEntry(CRecordset* rows, const QString& name,
                                                          double surface, double percent) {
  CMaterialInfo entry(name, surface, percent);
  // A name that is not in the list gives no entry at all, rather than one with default
  // coefficients.
  if (!loadCoefficients(entry, rows)) return std::nullopt;
  return entry;
}
