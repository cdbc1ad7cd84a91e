/*
 * Decides from two date strings, the stored day of the last update and the product database's
 * date, whether the first drawing view shows the update reminder; both are parsed, turned into
 * whole days before now and compared with the interval.
 */
#include "online/updatereminder.h"

#include <QLocale>
#include <QStringList>

namespace {

// Three whole numbers split by `separator` (blanks around them ignored).
bool ThreeNumbers(const QString& text, const QString& separator, int out[3]) {
  // simplified() collapses runs of blanks into one, so two blanks between numbers still give three
  // parts with the blank separator.
  const QStringList parts = text.simplified().split(separator, Qt::SkipEmptyParts);
  if (parts.size() != 3) return false;
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    out[i] = QLocale::c().toInt(parts[i].trimmed(), &ok);
    if (!ok) return false;
  }
  return true;
}

}  // namespace

QDate CUpdateReminder::ParseStored(const QString& text) {
  int n[3];
  if (!ThreeNumbers(text, QStringLiteral("."), n)) return QDate();
  // Stored text is day, month, year; QDate gives an invalid date for an impossible day such as the
  // 31st of month 2.
  return QDate(n[2], n[1], n[0]);
}

QDate CUpdateReminder::ParseDataDate(const QString& text) {
  int n[3];
  if (!ThreeNumbers(text, QStringLiteral(" "), n)) return QDate();
  return QDate(n[2], n[0], n[1]);
}

QString CUpdateReminder::StoredForm(const QDate& today) {
  return QLocale::c().toString(today, QStringLiteral("dd.MM.yyyy"));
}

qint64 CUpdateReminder::DaysSince(const QDate& date, const QDateTime& now) {
  if (!date.isValid()) return -1;
  const qint64 seconds = QDateTime(date, QTime(0, 0), now.timeSpec()).secsTo(now);
  // For example 36 hours after the midnight give 1; a date up to a day ahead gives 0, one further
  // ahead a negative count.
  return seconds / 86400;  // truncated toward zero
}

CUpdateReminder::Action CUpdateReminder::Decide(const QDateTime& now, const QString& lastUpdate,
                                                const QString& dataDate, int intervalDays) {
  if (lastUpdate.isEmpty()) return Action::StoreToday;
  const qint64 sinceUpdate = DaysSince(ParseStored(lastUpdate), now);
  const qint64 sinceData = DaysSince(ParseDataDate(dataDate), now);
  // Unreadable dates and dates more than a day ahead give a negative count and never bring up the
  // reminder.
  if (sinceUpdate < 0 || sinceData < 0) return Action::Nothing;
  // Strictly greater: with an interval of 30, 31 days on both dates show the reminder, 30 do not.
  return (sinceUpdate > intervalDays && sinceData > intervalDays) ? Action::ShowReminder
                                                                  : Action::Nothing;
}
