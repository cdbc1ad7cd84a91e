#pragma once
// The reminder that offers the product-data update when the data are old:
// its text and what each choice writes.

#include <QDate>
#include <QString>
#include <functional>

class CDlgUpdateIntervalModel {
 public:
  enum Choice { CheckNow = 0, Tomorrow = 1, OneWeek = 2, OneMonth = 3 };

  // The text names INTERVALDATAUPDATE (default 60); the choice starts at 0.
  CDlgUpdateIntervalModel();
  QString MessageText() const { return m_message; }
  static QString MessageTemplate();

  // Applies `choice`: 1, 7 or 30 days as the next interval, or the update
  // itself (`runUpdate`) for the first choice; then LASTDATAUPDATE = `today`.
  void Apply(int choice, const std::function<void()>& runUpdate,
             const QDate& today = QDate::currentDate()) const;

  int m_choice = CheckNow;

 private:
  QString m_message;
};
