#pragma once
// The user's own prices and installation times of articles, kept in the
// local-prices database: one price per article and currency (ITEM_PRICES)
// and one installation time per article (ITEM_INST_TIMES). The items sheet
// holds the open connection while it is shown and calls these operations
// when an article is chosen and when a page is confirmed.

#include <QString>

class CDatabase;

class CLocalPrices {
 public:
  // `db` is the open local-prices database (not owned; may be null, which
  // makes every operation fail); `currency` is the code of the prices.
  CLocalPrices(CDatabase* db, const QString& currency);
  // The currency is the profile's CURRENCY (default empty).
  explicit CLocalPrices(CDatabase* db);

  void SetConnection(CDatabase* db) { m_db = db; }
  QString GetCurrency() const { return m_currency; }

  // TRUE and the stored value when a row exists; FALSE, with `*price` or
  // `*time` untouched, when there is none or it cannot be read.
  bool ReadItemPrice(double* price, const QString& itemNr);
  bool ReadItemInstallTime(double* time, const QString& itemNr);
  // Stores the value, replacing the article's row when there is one. The
  // value is kept to six decimals. FALSE when nothing was stored.
  bool StoreItemPrice(double price, const QString& itemNr);
  bool StoreItemInstallTime(double time, const QString& itemNr);

  // FALSE for an article number that names no article: empty, blanks only,
  // or the placeholder of an element without a product ("-1", "-12", ...).
  static bool IsArticleNumber(const QString& itemNr);

 private:
  CDatabase* m_db = nullptr;
  QString m_currency;
};
