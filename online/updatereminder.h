#pragma once
// Whether the first showing of a drawing view reminds the user to update the
// product data: the date of the last update the user made and the date of
// the installed product data must both be older than the update interval.

#include <QDate>
#include <QDateTime>
#include <QString>

class CUpdateReminder {
 public:
  enum class Action {
    // No date stored yet: today's date is stored, nothing shown.
    StoreToday,
    ShowReminder,
    Nothing,
  };

  // `lastUpdate` as stored ("%d.%m.%Y"), `dataDate` as the product database
  // gives it (month, day and year between blanks). A date that does not read
  // as three numbers forming a real date never counts as old.
  static Action Decide(const QDateTime& now, const QString& lastUpdate, const QString& dataDate,
                       int intervalDays);
  // Today in the stored form, "dd.MM.yyyy".
  static QString StoredForm(const QDate& today);
  // Whole days from the date's midnight to `now`, or -1 for no valid date.
  static qint64 DaysSince(const QDate& date, const QDateTime& now);
  static QDate ParseStored(const QString& text);
  static QDate ParseDataDate(const QString& text);
};
