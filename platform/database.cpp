#include "platform/database.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <limits>

#include "platform/numbers.h"
#include "platform/stringtable.h"
#include "platform/usermessages.h"

QUANTORA_STRINGS(database, {
                               {152,
                                "The data file does not exist. Please select the correct source "
                                "data file in the Options dialog box."},
                           });

namespace {

// How long a statement waits for a lock held by another connection.
constexpr int kBusyTimeoutMs = 3000;

enum class DeclaredKind { Other, Boolean, Date };

// The declared column type decides the text of booleans and dates, which
// SQLite itself stores as integers and ISO texts.
DeclaredKind declaredKind(const char* decl) {
  if (!decl) return DeclaredKind::Other;
  const QByteArray type = QByteArray(decl).trimmed().toUpper();
  if (type == "BIT" || type.startsWith("BOOL") || type == "YESNO") return DeclaredKind::Boolean;
  if (type == "DATE" || type == "DATETIME" || type == "TIMESTAMP") return DeclaredKind::Date;
  return DeclaredKind::Other;
}

// Month, day and year as "%m %d %Y"; dates are stored as ISO texts
// ("2024-05-02", optionally followed by a time).
QString dateText(const QString& stored) {
  QDate date = QDate::fromString(stored.left(10), Qt::ISODate);
  if (!date.isValid()) {
    const QDateTime dt = QDateTime::fromString(stored, Qt::ISODate);
    if (dt.isValid()) date = dt.date();
  }
  if (!date.isValid() || date.year() < 1 || date.year() > 9999)
    return QStringLiteral("Invalid DateTime");
  return QStringLiteral("%1 %2 %3")
      .arg(date.month(), 2, 10, QLatin1Char('0'))
      .arg(date.day(), 2, 10, QLatin1Char('0'))
      .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString fieldText(sqlite3_stmt* stmt, int column) {
  const DeclaredKind kind = declaredKind(sqlite3_column_decltype(stmt, column));
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
      return QStringLiteral("NULL");
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(stmt, column);
      if (kind == DeclaredKind::Boolean)
        return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
      return numbers::FormatInt(value);
    }
    case SQLITE_FLOAT:
      return numbers::FormatShortest(sqlite3_column_double(stmt, column));
    case SQLITE_BLOB:
      // Binary fields have no text form; the callers only ever see their kind.
      return QStringLiteral("Array of VT_UI1");
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      const QString value = QString::fromUtf8(text, sqlite3_column_bytes(stmt, column));
      return kind == DeclaredKind::Date ? dateText(value) : value;
    }
  }
}

// Binds one value; the SQLite result code.
int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value) {
  if (!value.isValid() || value.isNull()) return sqlite3_bind_null(stmt, index);
  switch (value.typeId()) {
    case QMetaType::Bool:
      return sqlite3_bind_int(stmt, index, value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
      return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
      const qulonglong v = value.toULongLong();
      if (v > static_cast<qulonglong>(std::numeric_limits<sqlite3_int64>::max()))
        return sqlite3_bind_double(stmt, index, static_cast<double>(v));
      return sqlite3_bind_int64(stmt, index, static_cast<sqlite3_int64>(v));
    }
    case QMetaType::Double:
    case QMetaType::Float:
      return sqlite3_bind_double(stmt, index, value.toDouble());
    case QMetaType::QByteArray: {
      const QByteArray bytes = value.toByteArray();
      return sqlite3_bind_blob64(stmt, index, bytes.constData(),
                                 static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QDate:
      return sqlite3_bind_text(stmt, index,
                               value.toDate().toString(Qt::ISODate).toUtf8().constData(), -1,
                               SQLITE_TRANSIENT);
    case QMetaType::QDateTime:
      return sqlite3_bind_text(stmt, index,
                               value.toDateTime().toString(Qt::ISODate).toUtf8().constData(), -1,
                               SQLITE_TRANSIENT);
    default: {
      const QByteArray text = value.toString().toUtf8();
      return sqlite3_bind_text64(stmt, index, text.constData(),
                                 static_cast<sqlite3_uint64>(text.size()), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
    }
  }
}

// A database file in WAL mode (its header says so) with no log or shared
// index beside it: no writer has it open, and no change waits in a log.
bool IsIdleWalDatabase(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray header = file.read(20);
  if (header.size() < 20 || !header.startsWith(QByteArray("SQLite format 3\0", 16))) return false;
  if (header[18] != 2 || header[19] != 2) return false;
  return !QFileInfo::exists(path + QStringLiteral("-wal")) &&
         !QFileInfo::exists(path + QStringLiteral("-shm"));
}

// Finalizes a statement on every way out.
struct StatementGuard {
  sqlite3_stmt* stmt = nullptr;
  ~StatementGuard() { sqlite3_finalize(stmt); }
};

}  // namespace

QString CRecordset::GetFieldString(const QString& field) const {
  if (IsEOF()) return QString();
  const qsizetype index = m_columns.indexOf(field);  // exact, case-sensitive
  if (index < 0) return QString();
  return m_rows[m_row].value(index);
}

QString CRecordset::GetFieldStringAt(int column) const {
  if (IsEOF() || column < 0 || column >= m_columns.size()) return QString();
  return m_rows[m_row].value(column);
}

bool CRecordset::HasField(const QString& field) const { return m_columns.contains(field); }

CDatabase::CDatabase() = default;

CDatabase::~CDatabase() { Close(); }

bool CDatabase::Open(const QString& path, bool readOnly, bool reportFailures) {
  Close();
  m_report = reportFailures;
  m_path = path;
  m_lastError.clear();

  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists() || !info.isFile()) {
    // The text and the blank before the path are the program's own message.
    m_lastError = CStringTable::Load(152) + QStringLiteral("\n ") + path;
    if (m_report) ReportUserMessage(m_lastError, IUserInterface::NoIcon);
    return false;
  }
  if (info.size() == 0) {
    report(QStringLiteral("The database file is empty."));
    return false;
  }

  // Never SQLITE_OPEN_CREATE: a missing file must not turn into an empty database.
  int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  const QString absolute = info.absoluteFilePath();
  QByteArray name = absolute.toUtf8();
  if (readOnly && IsIdleWalDatabase(absolute)) {
    // A reader of a database in WAL mode makes its -wal and -shm files and,
    // unable to write, cannot remove them again. With no log beside it the
    // file holds every change: it is read as it stands, and nothing is left
    // beside a file the program only reads.
    name = QUrl::fromLocalFile(absolute).toEncoded() + "?mode=ro&immutable=1";
    flags |= SQLITE_OPEN_URI;
  }
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
  m_db = db;
  if (rc != SQLITE_OK) {
    report(QString());
    Close();
    return false;
  }
  sqlite3_extended_result_codes(m_db, 1);
  sqlite3_busy_timeout(m_db, kBusyTimeoutMs);

  // Opening reads nothing; reading the schema finds a file that is not a
  // database (or a damaged one) now rather than at the first query.
  // Text comparisons with LIKE are case-sensitive, as every other comparison
  // of article numbers, codes and types in the program is.
  if (sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master; PRAGMA case_sensitive_like = ON;",
                   nullptr, nullptr, nullptr) != SQLITE_OK) {
    report(QString());
    Close();
    return false;
  }
  return true;
}

void CDatabase::Close() {
  if (m_db) sqlite3_close_v2(m_db);
  m_db = nullptr;
}

void CDatabase::report(const QString& what) {
  // An empty `what` takes the code and text of the connection's last error.
  QString detail = what;
  int code = 0;
  if (m_db && detail.isEmpty()) {
    code = sqlite3_extended_errcode(m_db);
    detail = QString::fromUtf8(sqlite3_errmsg(m_db));
  }
  const QString message = code ? QString::fromUtf8(sqlite3_errstr(code)) : detail;
  m_lastError = QStringLiteral("\tCode = %1 Msg: %2 Source: %3 Description: %4")
                    .arg(static_cast<unsigned>(code), 8, 16, QLatin1Char('0'))
                    .arg(message, m_path, detail);
  if (m_report) ReportUserMessage(m_lastError, IUserInterface::Exclamation);
}

namespace {

// Prepares exactly one statement and binds `params` to its placeholders.
// nullopt on success; an empty text for an error that the connection holds;
// otherwise the error text.
std::optional<QString> prepare(sqlite3* db, const QString& sql, const QVariantList& params,
                               StatementGuard& guard) {
  const QByteArray text = sql.toUtf8();
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &guard.stmt, &tail) !=
      SQLITE_OK)
    return QString();
  if (!guard.stmt) return QStringLiteral("The statement is empty.");
  if (tail && !QByteArray(tail).trimmed().isEmpty())
    return QStringLiteral("Only one statement can run at a time.");
  const int expected = sqlite3_bind_parameter_count(guard.stmt);
  if (expected != params.size())
    return QStringLiteral("The statement takes %1 values, %2 were given.")
        .arg(expected)
        .arg(params.size());
  for (int i = 0; i < expected; ++i) {
    if (bindValue(guard.stmt, i + 1, params[i]) != SQLITE_OK) return QString();
  }
  return std::nullopt;
}

}  // namespace

std::optional<CRecordset> CDatabase::Query(const QString& sql, const QVariantList& params) {
  if (!m_db) {
    // Opening has already reported why there is no database.
    m_lastError = QStringLiteral("No database is open.");
    return std::nullopt;
  }
  StatementGuard guard;
  if (const std::optional<QString> error = prepare(m_db, sql, params, guard)) {
    report(*error);
    return std::nullopt;
  }
  CRecordset result;
  const int columns = sqlite3_column_count(guard.stmt);
  for (int c = 0; c < columns; ++c)
    result.m_columns.append(QString::fromUtf8(sqlite3_column_name(guard.stmt, c)));
  for (;;) {
    const int rc = sqlite3_step(guard.stmt);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) {
      report(QString());
      return std::nullopt;
    }
    QStringList row;
    row.reserve(columns);
    for (int c = 0; c < columns; ++c) row.append(fieldText(guard.stmt, c));
    result.m_rows.push_back(std::move(row));
  }
  m_lastError.clear();
  return result;
}

int CDatabase::Execute(const QString& sql, const QVariantList& params) {
  if (!m_db) {
    m_lastError = QStringLiteral("No database is open.");
    return -1;
  }
  StatementGuard guard;
  if (const std::optional<QString> error = prepare(m_db, sql, params, guard)) {
    report(*error);
    return -1;
  }
  int rc;
  while ((rc = sqlite3_step(guard.stmt)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) {
    report(QString());
    return -1;
  }
  m_lastError.clear();
  return sqlite3_changes(m_db);
}
