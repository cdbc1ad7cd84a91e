/*
 * Holds the project's name and date text, plus a day tied to the exact date text it was set for.
 * Serialize writes only the two texts. The day travels in the extension block as its ISO text
 * followed by the date text, and it stops counting once `date` no longer equals the text it was
 * set with.
 */
#include "document/projectdetails.h"

#include "settings/extensionblock.h"

// No factory is registered: the record is never read as an object.
const char* CProjectDetails::GetClassName() const { return "CProjectDetails"; }

void CProjectDetails::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << projectName << date;
    return;
  }
  QString name = ar.ReadString();
  QString when = ar.ReadString();
  projectName = name;
  date = when;
}

QDate CProjectDetails::KnownDay() const {
  // An empty date never has a known day, even when the stored day text is empty too.
  return !date.isEmpty() && date == m_dayText ? m_day : QDate();
}

void CProjectDetails::SetKnownDay(QDate day) {
  m_day = day;
  m_dayText = day.isValid() ? date : QString();
}

void CProjectDetails::WriteExtension(CExtensionBlock& block) const {
  const QDate day = KnownDay();
  if (!day.isValid()) {
    block.Remove(CExtensionBlock::kTagProjectDay);
    return;
  }
  QByteArray bytes;
  {
    CArchive ar(&bytes);
    ar << day.toString(Qt::ISODate) << date;
  }
  block.SetBytes(CExtensionBlock::kTagProjectDay, bytes);
}

void CProjectDetails::ReadExtension(const CExtensionBlock& block) {
  // Cleared first, so a block without the tag, or with bytes that cannot be read, leaves no day
  // from before.
  SetKnownDay(QDate());
  if (!block.Has(CExtensionBlock::kTagProjectDay)) return;
  try {
    CArchive ar(block.GetBytes(CExtensionBlock::kTagProjectDay));
    const QDate day = QDate::fromString(ar.ReadString(), Qt::ISODate);
    const QString text = ar.ReadString();
    if (day.isValid() && text == date) SetKnownDay(day);
  } catch (const CArchiveException&) {
    // The text stays, read as a file without the day reads it.
  }
}
