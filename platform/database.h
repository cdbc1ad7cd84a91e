#pragma once
// SQLite access for the product and address databases. Files are opened
// without creating them; every value reaches SQL as a bound parameter;
// fields come back as text the way the callers expect:
//   NULL -> "NULL", integers "%d", reals the shortest text that reads back
//   exactly (C locale), text as stored.
// A failure is reported (ReportUserMessages) with its message and
// the operation returns no result; nothing here ends the program.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

class CDatabase;

// A result walked in query order.
class CRecordset {
 public:
  CRecordset() = default;
  bool IsEOF() const { return m_row >= m_rows.size(); }
  void MoveNext() {
    if (m_row < m_rows.size()) ++m_row;
  }
  void MoveFirst() { m_row = 0; }
  std::size_t RowCount() const { return m_rows.size(); }
  // Field of the current row by exact column name; empty when no such field.
  QString GetFieldString(const QString& field) const;
  // Field of the current row by position (0 = first column of the query);
  // empty when there is no such column.
  QString GetFieldStringAt(int column) const;
  bool HasField(const QString& field) const;
  const QStringList& Columns() const { return m_columns; }

 private:
  friend class CDatabase;
  QStringList m_columns;
  std::vector<QStringList> m_rows;
  std::size_t m_row = 0;
};

class CDatabase {
 public:
  CDatabase();
  ~CDatabase();
  CDatabase(const CDatabase&) = delete;
  CDatabase& operator=(const CDatabase&) = delete;

  // Opens an existing file; a missing file is reported with its path.
  // `report` = false keeps failures silent (the caller reports them).
  bool Open(const QString& path, bool readOnly = false, bool report = true);
  void Close();
  bool IsOpen() const { return m_db != nullptr; }
  QString Path() const { return m_path; }
  QString LastError() const { return m_lastError; }

  // Runs a query with `?` placeholders bound to `params` in order.
  std::optional<CRecordset> Query(const QString& sql, const QVariantList& params = {});
  // Runs a statement; number of rows changed, or -1 on failure.
  int Execute(const QString& sql, const QVariantList& params = {});

 private:
  void report(const QString& what);
  sqlite3* m_db = nullptr;
  QString m_path;
  QString m_lastError;
  bool m_report = true;
};
