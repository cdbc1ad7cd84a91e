/*
 * Reads and writes the user's article prices, keyed by article number and this object's currency,
 * and installation times, keyed by article number alone. Three helpers do the work: SixDecimals
 * rounds a value before it is stored, ReadNumber returns the first column of the first row, and
 * Upsert updates an existing row or inserts a new one. Each operation first rejects placeholder or
 * blank article numbers, and fails when no connection is set.
 */
#include "settings/localprices.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

#include "core/quantoraapp.h"
#include "platform/database.h"
#include "platform/numbers.h"

namespace {

// Prices and times have always been kept with six decimals.
std::optional<double> SixDecimals(double value) {
  // NaN and infinities are refused so they never reach the table. A finite value goes through
  // fixed six-decimal text and is read back, e.g. 1.23456789 becomes "1.234568" and then 1.234568.
  if (!std::isfinite(value)) return std::nullopt;
  return numbers::ParseDouble(numbers::FormatFixed(value, 6));
}

// The first row's first column as a number; nothing when there is no row or
// the value is not a number (NULL included).
std::optional<double> ReadNumber(CDatabase* db, const QString& sql, const QVariantList& params) {
  if (!db) return std::nullopt;
  std::optional<CRecordset> rs = db->Query(sql, params);
  // A failed query and an empty result both give nothing. Only the first row is read, so any
  // further rows are ignored.
  if (!rs || rs->IsEOF()) return std::nullopt;
  return numbers::ParseDouble(rs->GetFieldStringAt(0));
}

// Updates the row that `exists` finds, or inserts one.
bool Upsert(CDatabase* db, const QString& exists, const QString& update, const QString& insert,
            const QVariantList& key, double value) {
  if (!db) return false;
  std::optional<CRecordset> rs = db->Query(exists, key);
  if (!rs) return false;
  // The update takes the value first and then the key, matching "SET x = ? WHERE ...". Any result
  // of zero or more counts as stored.
  if (!rs->IsEOF()) return db->Execute(update, QVariantList{value} + key) >= 0;
  // The insert takes the key first and then the value, in column order, and must report exactly
  // one row.
  return db->Execute(insert, key + QVariantList{value}) == 1;
}

}  // namespace

CLocalPrices::CLocalPrices(CDatabase* db, const QString& currency)
    : m_db(db), m_currency(currency) {}

// The profile currency is read once, here, so a later change in the profile does not reach an
// existing object.
CLocalPrices::CLocalPrices(CDatabase* db)
    : CLocalPrices(db,
                   CQuantoraApp::Instance().GetProfileString(profilekeys::kCurrency, QString())) {}

bool CLocalPrices::IsArticleNumber(const QString& itemNr) {
  // Matches optional blanks, a minus sign, digits and optional blanks: " -12 " is rejected, while
  // "12" and "-12a" pass.
  static const QRegularExpression placeholder(QStringLiteral("^\\s*-\\d+\\s*$"));
  return !itemNr.trimmed().isEmpty() && !placeholder.match(itemNr).hasMatch();
}

bool CLocalPrices::ReadItemPrice(double* price, const QString& itemNr) {
  if (!price || !IsArticleNumber(itemNr)) return false;
  const std::optional<double> value = ReadNumber(
      m_db, QStringLiteral("SELECT PRICE FROM ITEM_PRICES WHERE ITEM_NR = ? AND CURRENCY = ?"),
      {itemNr, m_currency});
  if (!value) return false;
  *price = *value;
  return true;
}

bool CLocalPrices::StoreItemPrice(double price, const QString& itemNr) {
  const std::optional<double> value = SixDecimals(price);
  // Rounding comes before the article check; both must pass before anything is written.
  if (!value || !IsArticleNumber(itemNr)) return false;
  return Upsert(
      m_db, QStringLiteral("SELECT 1 FROM ITEM_PRICES WHERE ITEM_NR = ? AND CURRENCY = ? LIMIT 1"),
      QStringLiteral("UPDATE ITEM_PRICES SET PRICE = ? WHERE ITEM_NR = ? AND CURRENCY = ?"),
      QStringLiteral("INSERT INTO ITEM_PRICES (ITEM_NR, CURRENCY, PRICE) VALUES (?, ?, ?)"),
      {itemNr, m_currency}, *value);
}

bool CLocalPrices::ReadItemInstallTime(double* time, const QString& itemNr) {
  if (!time || !IsArticleNumber(itemNr)) return false;
  const std::optional<double> value = ReadNumber(
      m_db, QStringLiteral("SELECT INST_TIME FROM ITEM_INST_TIMES WHERE ITEM_NR = ?"), {itemNr});
  if (!value) return false;
  *time = *value;
  return true;
}

bool CLocalPrices::StoreItemInstallTime(double time, const QString& itemNr) {
  const std::optional<double> value = SixDecimals(time);
  if (!value || !IsArticleNumber(itemNr)) return false;
  // The time has no currency in its key, so one installation time serves every currency.
  return Upsert(m_db, QStringLiteral("SELECT 1 FROM ITEM_INST_TIMES WHERE ITEM_NR = ? LIMIT 1"),
                QStringLiteral("UPDATE ITEM_INST_TIMES SET INST_TIME = ? WHERE ITEM_NR = ?"),
                QStringLiteral("INSERT INTO ITEM_INST_TIMES (ITEM_NR, INST_TIME) VALUES (?, ?)"),
                {itemNr}, *value);
}
