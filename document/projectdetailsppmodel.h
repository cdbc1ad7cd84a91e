#pragma once
// The "Basic Info" page of the "Project Details" sheet without its widgets:
// the project's name and date as texts, written to the record on OK.

#include <QDate>
#include <QLocale>
#include <QString>

class CProjectDetails;

class CProjectDetailsPPModel {
 public:
  explicit CProjectDetailsPPModel(CProjectDetails* details = nullptr);

  QString m_strName;
  QString m_strDate;

  // The date the date control shows: the day the writer set, when the
  // project knows it; today for a project without a date; otherwise the one
  // day the stored text names as the user of `reader` reads it
  // (document/projectdate.h). Not valid for a text that names no day or
  // more than one: the control then offers no day and shows the text.
  QDate DateToShow(const QLocale& reader, QDate today = QDate::currentDate()) const;
  // What the page says under the date when the stored text is no date it
  // can read, or could be more than one day (each named in `reader`'s
  // format); empty otherwise.
  QString DateNote(const QLocale& reader) const;
  // The control's date, as text in `format`, and as the day the text
  // names. A date the user did not change leaves a stored text as it is,
  // also one that no format reads; a project without a date takes the one
  // shown.
  void TakeDate(QDate date, const QString& format, bool changedByUser = true);
  // Writes name and date, with the day it names when known, to the record.
  void OnOK();

 private:
  // The day of m_strDate, while it is still the text `m_dayText`.
  QDate KnownDay() const;

  CProjectDetails* m_details;
  QDate m_day;
  QString m_dayText;
};
