/*
 * Copies the record's name, date text and known day into editable fields, lets the date control
 * show and take a day, and writes back only in OnOK. As in the record, the day is tied through
 * m_dayText to the text it came with, so assigning m_strDate directly voids it. When no day is
 * known, DateToShow and DateNote fall back to projectdate's reading of the text.
 */
#include "document/projectdetailsppmodel.h"

#include <QCoreApplication>
#include <QStringList>

#include "document/projectdate.h"
#include "document/projectdetails.h"

CProjectDetailsPPModel::CProjectDetailsPPModel(CProjectDetails* details) : m_details(details) {
  if (details) {
    m_strName = details->projectName;
    m_strDate = details->date;
    m_day = details->KnownDay();
    m_dayText = m_strDate;
  }
}

QDate CProjectDetailsPPModel::KnownDay() const {
  return !m_strDate.isEmpty() && m_strDate == m_dayText ? m_day : QDate();
}

QDate CProjectDetailsPPModel::DateToShow(const QLocale& reader, QDate today) const {
  if (const QDate day = KnownDay(); day.isValid()) return day;
  if (m_strDate.trimmed().isEmpty()) return today;
  return projectdate::Read(m_strDate, reader);
}

QString CProjectDetailsPPModel::DateNote(const QLocale& reader) const {
  if (m_strDate.trimmed().isEmpty() || KnownDay().isValid()) return QString();
  const std::vector<QDate> days = projectdate::Days(m_strDate, reader);
  // A text that names exactly one day needs no note.
  if (days.size() == 1) return QString();
  if (days.empty()) {
    return QCoreApplication::translate("CProjectDetailsPPModel",
                                       "The project's date \"%1\" cannot be read as a date. It is "
                                       "kept as it is unless you change the date.")
        .arg(m_strDate);
  }
  QStringList named;
  for (const QDate& day : days) named << reader.toString(day, QLocale::LongFormat);
  return QCoreApplication::translate("CProjectDetailsPPModel",
                                     "The project's date \"%1\" can be read as more than one "
                                     "day:\n%2\nIt is kept as it is unless you set a date.")
      .arg(m_strDate, named.join(u'\n'));
}

void CProjectDetailsPPModel::TakeDate(QDate date, const QString& format, bool changedByUser) {
  // A control that was shown but not changed overwrites only a blank date, so an unreadable or
  // ambiguous text survives.
  if (!changedByUser && !m_strDate.trimmed().isEmpty()) return;
  m_strDate = date.toString(format);
  m_day = date;
  m_dayText = m_strDate;
}

void CProjectDetailsPPModel::OnOK() {
  if (!m_details) return;
  m_details->projectName = m_strName;
  m_details->date = m_strDate;
  // An unknown day is not written, so the record keeps its own day, and that counts only while its
  // text is unchanged.
  if (const QDate day = KnownDay(); day.isValid()) m_details->SetKnownDay(day);
}
