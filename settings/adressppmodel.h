#pragma once
// The Address page: one address record of the project (the user's own, also
// kept in the profile section USER_ADRESS, or the customer's), its country
// from the data groups of the settings database, whether the results forms
// show it, and its print font.

#include <QFont>
#include <QString>
#include <vector>

#include "core/profilekeys.h"

class CAdress;

class CAdressPPModel {
 public:
  struct Country {
    QString name;  // in the program language
    QString key;   // the row's NAME_ORIG
    QString code;  // the row's COUNTRY_CODE
  };

  // Copies the record's values into the page. `caption` is the page's title.
  CAdressPPModel(CAdress* address, const QString& caption, bool userPage);

  void FillCountryCombo();
  // `localeIdentifier` (four hexadecimal digits) chooses the country when the
  // profile names none.
  void OnInitDialog(const QString& localeIdentifier);
  // The profile keys of the page's font.
  const profilekeys::AddressFontKeys& FontKeys() const;
  // The print font as the font dialog should open it.
  QFont Font() const;
  // The user chose `font` in the font dialog: stored in the profile at once.
  void SetFont(const QFont& font);
  void OnOK();

  QString m_caption;
  bool m_userPage;
  // Whether the company takes typing: on the customer's page always; on the
  // user's own only where no installation names a company, which otherwise
  // writes it.
  bool m_companyEditable = true;
  QString m_company;
  QString m_country;
  QString m_contact;
  QString m_street;
  QString m_street2;
  QString m_telFax;
  QString m_town;
  QString m_email;
  bool m_show = true;
  QString m_fontFace;
  std::vector<Country> m_countries;
  int m_countryIndex = -1;

 private:
  CAdress* m_address;
};
