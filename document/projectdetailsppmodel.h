#pragma once
// The "Basic Info" page of the "Project Details" sheet without its widgets:
// the project's name and date as texts, written to the record on OK.

#include <QDate>
#include <QString>

class CProjectDetails;

class CProjectDetailsPPModel {
 public:
  explicit CProjectDetailsPPModel(CProjectDetails* details = nullptr);

  QString m_strName;
  QString m_strDate;

  // The date the date control shows: the stored text read with `format`,
  // or today when there is none (or it cannot be read).
  QDate DateToShow(const QString& format, QDate today = QDate::currentDate()) const;
  // The control's date, as text in `format`.
  void TakeDate(QDate date, const QString& format);
  // Writes name and date to the record.
  void OnOK();

 private:
  CProjectDetails* m_details;
};
