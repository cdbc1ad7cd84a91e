/*
 * Builds the stale-data reminder from the profile's update interval and applies the user's answer:
 * a new interval in days, or the update itself, after which the last-update date is always
 * written.
 */
#include "online/dlgupdateintervalmodel.h"

#include <QCoreApplication>

#include "core/quantoraapp.h"
#include "online/onlineserver.h"

QString CDlgUpdateIntervalModel::MessageTemplate() {
  return QCoreApplication::translate(
      "CDlgUpdateIntervalModel",
      "Your product data is more than %1 days old. Would you like to check the Internet for a new "
      "version?");
}

CDlgUpdateIntervalModel::CDlgUpdateIntervalModel() {
  const int days = CQuantoraApp::Instance().GetProfileInt(profilekeys::kDataUpdateInterval);
  // The interval is read once here, so a value of 60 gives "more than 60 days old".
  m_message = MessageTemplate().arg(days);
}

void CDlgUpdateIntervalModel::Apply(int choice, const std::function<void()>& runUpdate,
                                    const QDate& today) const {
  CQuantoraApp& app = CQuantoraApp::Instance();
  const ProfileIntKey& interval = profilekeys::kDataUpdateInterval;
  switch (choice) {
    case Tomorrow:
      app.WriteProfileInt(interval, 1);
      break;
    case OneWeek:
      app.WriteProfileInt(interval, 7);
      break;
    case OneMonth:
      app.WriteProfileInt(interval, 30);
      break;
    // Keeps the interval unchanged; an empty `runUpdate` runs nothing.
    case CheckNow:
      if (runUpdate) runUpdate();
      break;
    default:
      break;
  }
  // Written for every choice, unknown ones included, so the next reminder counts from `today`.
  app.WriteProfileString(profilekeys::kLastDataUpdate, online::FormatProfileDate(today));
}
