/*
 * Reads and writes an address record in an archive: storing writes the newest layout, and loading
 * reads only the fields that the file's version holds. The font name is read from version 2 on,
 * street 2 and the e-mail from version 6 on.
 */
#include "settings/adress.h"

QUANTORA_IMPLEMENT_SERIAL(CAdress)

void CAdress::Set(const QString& company, const QString& contactName, const QString& street,
                  const QString& street2, const QString& town, const QString& country,
                  const QString& telFax, const QString& email) {
  m_company = company;
  m_contactName = contactName;
  m_street = street;
  m_street2 = street2;
  m_town = town;
  m_country = country;
  m_telFax = telFax;
  m_email = email;
}

void CAdress::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // Street 2 and the e-mail came later and follow the font name.
    ar << m_company << m_contactName << m_street << m_town << m_country << m_telFax;
    ar.WriteByte(static_cast<uint8_t>(m_show));
    ar << m_fontName << m_street2 << m_email;
    return;
  }
  const int v = ar.GetFileVersion();
  // Reading goes into a copy of the current record, so a field that an older file lacks keeps the
  // value it had before the load.
  CAdress in(*this);
  ar >> in.m_company >> in.m_contactName >> in.m_street >> in.m_town >> in.m_country >> in.m_telFax;
  in.m_show = ar.ReadByte();
  if (v > 1) ar >> in.m_fontName;
  if (v >= 6) ar >> in.m_street2 >> in.m_email;
  *this = in;
}
