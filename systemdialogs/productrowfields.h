#pragma once
// The fields of the current row of a product table, read as the row's own
// measurement system says: lengths of a row in inches ("I") come back in
// millimetres. Numbers are read in the C locale.

#include <QLocale>
#include <QString>

#include "platform/database.h"
#include "platform/units.h"

class CProductRowFields {
 public:
  explicit CProductRowFields(const CRecordset& rs) : m_rs(rs) {}

  QString Text(const char* field) const { return m_rs.GetFieldString(QString::fromLatin1(field)); }
  double Number(const char* field) const { return QLocale::c().toDouble(Text(field).trimmed()); }
  bool InInches() const { return Text("MEASUREMENT_SYSTEM").trimmed() == QLatin1String("I"); }
  double Length(const char* field) const {
    return InInches() ? Number(field) * units::kMmPerInch : Number(field);
  }

 private:
  const CRecordset& m_rs;
};
