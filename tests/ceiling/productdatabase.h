#pragma once
// A private copy of a built sample product database in a temporary folder,
// open for the test to read and change.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "platform/database.h"

class ProductDatabaseCopy {
 public:
  // `name`: "data_eng.db" (metric catalogue) or "data_usa.db" (imperial).
  explicit ProductDatabaseCopy(const QString& name) {
    const QString source = QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/") + name;
    m_path = m_dir.filePath(name);
    EXPECT_TRUE(QFile::copy(source, m_path)) << source.toStdString();
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(m_db.Open(m_path));
  }

  CDatabase& Db() { return m_db; }
  // Runs statements that must succeed.
  void Exec(const QString& sql, const QVariantList& params = {}) {
    EXPECT_GE(m_db.Execute(sql, params), 0)
        << sql.toStdString() << ": " << m_db.LastError().toStdString();
  }
  // The one row `sql` selects.
  CRecordset Row(const QString& sql, const QVariantList& params = {}) {
    std::optional<CRecordset> rs = m_db.Query(sql, params);
    EXPECT_TRUE(rs.has_value()) << sql.toStdString();
    if (!rs) return CRecordset();
    EXPECT_FALSE(rs->IsEOF()) << sql.toStdString();
    return *rs;
  }

 private:
  QTemporaryDir m_dir;
  QString m_path;
  CDatabase m_db;
};
