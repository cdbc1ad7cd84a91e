#include "document/projectdetailsppmodel.h"

#include "document/projectdetails.h"

CProjectDetailsPPModel::CProjectDetailsPPModel(CProjectDetails* details) : m_details(details) {
  if (details) {
    m_strName = details->projectName;
    m_strDate = details->date;
  }
}

QDate CProjectDetailsPPModel::DateToShow(const QString& format, QDate today) const {
  if (m_strDate.trimmed().isEmpty()) return today;
  const QDate date = QDate::fromString(m_strDate.trimmed(), format);
  return date.isValid() ? date : today;
}

void CProjectDetailsPPModel::TakeDate(QDate date, const QString& format) {
  m_strDate = date.toString(format);
}

void CProjectDetailsPPModel::OnOK() {
  if (!m_details) return;
  m_details->projectName = m_strName;
  m_details->date = m_strDate;
}
