#pragma once
// Whether a downloaded file may take the place of one of the program's
// databases: it must be a sound SQLite file with every table and column the
// program reads from that database.

#include <QString>

enum class DatabaseKind { Settings, Product, Acoustic };

// TRUE when `path` passes PRAGMA integrity_check and has the tables and
// columns of `kind`; otherwise FALSE, `why` says what is wrong in the user's
// words and `detail` gives the database library's own text, if any, for the
// log.
bool IsValidDatabase(const QString& path, DatabaseKind kind, QString* why = nullptr,
                     QString* detail = nullptr);
