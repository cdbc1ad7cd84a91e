#include "online/dlgupdateintervalmodel.h"

#include <QCoreApplication>

#include "core/quantoraapp.h"
#include "online/onlineserver.h"

namespace {
const QString kGeneral = QStringLiteral("GENERAL_OPTIONS");
}

QString CDlgUpdateIntervalModel::MessageTemplate() {
  return QCoreApplication::translate(
      "CDlgUpdateIntervalModel",
      "Your product data is more than %1 days old. Would you like to check the Internet for a new "
      "version?");
}

CDlgUpdateIntervalModel::CDlgUpdateIntervalModel() {
  const int days =
      CQuantoraApp::Instance().GetProfileInt(kGeneral, QStringLiteral("INTERVALDATAUPDATE"), 60);
  m_message = MessageTemplate().arg(days);
}

void CDlgUpdateIntervalModel::Apply(int choice, const std::function<void()>& runUpdate,
                                    const QDate& today) const {
  CQuantoraApp& app = CQuantoraApp::Instance();
  const QString interval = QStringLiteral("INTERVALDATAUPDATE");
  switch (choice) {
    case Tomorrow:
      app.WriteProfileInt(kGeneral, interval, 1);
      break;
    case OneWeek:
      app.WriteProfileInt(kGeneral, interval, 7);
      break;
    case OneMonth:
      app.WriteProfileInt(kGeneral, interval, 30);
      break;
    case CheckNow:
      if (runUpdate) runUpdate();
      break;
    default:
      break;
  }
  app.WriteProfileString(kGeneral, QStringLiteral("LASTDATAUPDATE"),
                         online::FormatProfileDate(today));
}
