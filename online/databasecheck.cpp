#include "online/databasecheck.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <vector>

#include "platform/database.h"

namespace {

struct Table {
  const char* name;
  QStringList columns;
};

// Column names are upper case because the check below upper-cases the names the file reports; a
// table listed with no columns (SURFACES) only has to exist.
std::vector<Table> RequiredTables(DatabaseKind kind) {
  const QStringList carton = {"PIECES_PER_CARTON", "SURFACE_PER_CARTON", "CARTON_WEIGHT",
                              "CARTONS_PER_PALLET", "HUMIDITY"};
  const QStringList priced = {"ITEM_NR", "NAME", "PRICE", "INST_TIME", "MEASUREMENT_SYSTEM"};
  switch (kind) {
    case DatabaseKind::Settings:
      return {{"DATA_GROUPS",
               {"ID", "NAME_ORIG", "NAME_ENG", "MAIN_DATA_FILE_NAME", "ACOUSTIC_DATA_FILE_NAME",
                "AVAILABLE", "GRID_SYSTEMS_OFFER", "TEMPLATENAME"}},
              {"EXTRA_INFO",
               {"ITEM_NR", "TYPE", "SUB_TYPE", "FOR_EDGE_DETAIL", "COUNTRY", "EXTRA_DATA"}},
              {"SYSTEMS",
               {"TYPE", "MEASUREMENT_SYSTEM", "COUNTRY", "SYSTEM_TYPE", "TYPE_ORDER", "WIDTH",
                "HEIGHT", "SIZE_ORDER"}}};
    case DatabaseKind::Product:
      return {{"SETTINGS", {"CURRENCY", "DATE"}},
              {"GRIDS", priced + carton +
                            QStringList{"ITEM_NR_EXT", "COLOUR", "GRID_TYPE", "FOR_EDGE_DETAIL",
                                        "SYSTEM", "LENGTH"}},
              {"PANELS", priced + carton +
                             QStringList{"ITEM_NR_EXT", "COLOUR", "PANEL_TYPE", "EDGE_DETAIL",
                                         "PRODUCT_RANGE", "WIDTH", "LENGTH"}},
              {"HANGERS", priced + carton + QStringList{"FOR_EDGE_DETAIL", "FOR_HANGER"}},
              {"PERIMETER", priced + carton + QStringList{"FOR_EDGE_DETAIL", "LENGTH"}},
              {"ACCESSORIES", priced + carton + QStringList{"TYPE", "FOR_EDGE_DETAIL"}},
              {"SURFACES", {}}};
    case DatabaseKind::Acoustic:
      return {{"OBJECTS",
               {"NAME", "TYPE", "SHOW_AS_TREATMENT", "SA_125", "SA_250", "SA_500", "SA_1000",
                "SA_2000", "SA_4000", "NRC"}},
              {"RECOMENDET_VALUES",
               {"NAME", "CONSTANT_K", "CONSTANT_Q", "F125_MIN", "F4000_MAX", "DEMO_WAV"}}};
  }
  // Reached only if `kind` holds a value outside the enum: no tables are then required, and any
  // file that passes the integrity check is accepted.
  return {};
}

}  // namespace

bool IsValidDatabase(const QString& path, DatabaseKind kind, QString* why, QString* detail) {
  auto fail = [why](const QString& text) {
    if (why) *why = text;
    return false;
  };
  // The library's message names the file's temporary path and its codes:
  // the log takes it, the user is told what it means.
  auto unreadable = [&](const CDatabase& db) {
    if (detail) *detail = db.LastError().trimmed();
    return fail(
        QCoreApplication::translate("DatabaseCheck", "It is not a database the program can read."));
  };
  CDatabase db;
  if (!db.Open(path, true, false)) return unreadable(db);
  std::optional<CRecordset> check = db.Query(QStringLiteral("PRAGMA integrity_check"));
  if (!check) return unreadable(db);
  // integrity_check answers with a single row "ok" when it finds nothing; otherwise its rows
  // describe the problems. An empty answer is treated as damage too.
  if (check->IsEOF() || check->GetFieldStringAt(0) != QLatin1String("ok"))
    return fail(QStringLiteral("The database is damaged."));
  for (const Table& table : RequiredTables(kind)) {
    const QString name = QString::fromLatin1(table.name);
    // Table names reach SQL only from the list above.
    std::optional<CRecordset> info =
        db.Query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {name});
    if (!info || info->IsEOF()) return fail(QStringLiteral("The table %1 is missing.").arg(name));
    QSet<QString> present;
    // Upper-cased so that a column declared as item_nr still matches ITEM_NR, since SQLite column
    // names ignore case.
    for (; !info->IsEOF(); info->MoveNext()) present.insert(info->GetFieldStringAt(0).toUpper());
    for (const QString& column : table.columns) {
      // Extra columns in the file are allowed; only the listed ones must be present.
      if (!present.contains(column))
        return fail(QStringLiteral("The column %1 of the table %2 is missing.").arg(column, name));
    }
  }
  return true;
}
