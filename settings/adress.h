#pragma once
// An address record: the user's own (from the profile) or the customer's
// (stored in the project file).

#include <QString>

#include "platform/archive.h"

class CAdress : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  CAdress() = default;
  CAdress(const CAdress&) = default;
  CAdress& operator=(const CAdress&) = default;
  ~CAdress() override = default;

  // The eight texts in field order.
  void Set(const QString& company, const QString& contactName, const QString& street,
           const QString& street2, const QString& town, const QString& country,
           const QString& telFax, const QString& email);
  void SetShow(int show) { m_show = show; }
  int GetShow() const { return m_show; }
  void SetFontName(const QString& s) { m_fontName = s; }

  const QString& GetCompany() const { return m_company; }
  const QString& GetContactName() const { return m_contactName; }
  const QString& GetStreet() const { return m_street; }
  const QString& GetStreet2() const { return m_street2; }
  const QString& GetTown() const { return m_town; }
  const QString& GetCountry() const { return m_country; }
  void SetCountry(const QString& s) { m_country = s; }
  const QString& GetTelFax() const { return m_telFax; }
  const QString& GetEmail() const { return m_email; }
  const QString& GetFontName() const { return m_fontName; }

 private:
  QString m_company;
  QString m_contactName;
  QString m_street;
  QString m_street2;
  QString m_town;  // with the post code
  QString m_country;
  QString m_telFax;
  QString m_email;
  int m_show = 1;  // show the address on the result forms
  QString m_fontName;
};
