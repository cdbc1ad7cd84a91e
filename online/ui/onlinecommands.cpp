#include "online/ui/onlinecommands.h"

#include <QDir>
#include <QPointer>
#include <QWidget>

#include "online/onlineserver.h"
#include "online/productupdate.h"
#include "online/ui/dlgsendemail.h"
#include "online/ui/dlgupdateinterval.h"
#include "online/ui/webdownload.h"
#include "online/uploadtrigger.h"
#include "online/usagehistory.h"
#include "platform/commandregistry.h"
#include "platform/files.h"
#include "shell/quantoraapp.h"

namespace onlinecommands {

void InternetUpdate(QWidget*) {
  CWebDownload dialog(nullptr);
  dialog.exec();
}

void OpenWebSite() {
  const QString country = CQuantoraApp::Instance().GetProfileString(
      QStringLiteral("DATABASE_OPTIONS"), QStringLiteral("COUNTRY"),
      QStringLiteral("United Kingdom"));
  online::OpenUrl(online::MarketPageUrl(country));
}

void SendByEmail(QWidget* parent, const QString& body, const QString& subject,
                 const QString& attachment, const QString& fromText) {
  CDlgSendEmail dialog(parent, body, subject, attachment, fromText);
  dialog.exec();
}

void OnFirstViewShown(QWidget* parent) {
  CQuantoraApp& app = CQuantoraApp::Instance();
  const QString general = QStringLiteral("GENERAL_OPTIONS");
  const QString last = app.GetProfileString(general, QStringLiteral("LASTDATAUPDATE"), QString());
  const int interval = app.GetProfileInt(general, QStringLiteral("INTERVALDATAUPDATE"), 60);
  const QDateTime now = QDateTime::currentDateTime();
  switch (online::DecideReminder(last, app.GetDataFileDate(), interval, now)) {
    case online::ReminderAction::SetToday:
      app.WriteProfileString(general, QStringLiteral("LASTDATAUPDATE"),
                             online::FormatProfileDate(now.date()));
      return;
    case online::ReminderAction::None:
      return;
    case online::ReminderAction::Remind: {
      CDlgUpdateInterval dialog(parent);
      dialog.exec();
      app.UploadUsageHistoryIfDue();
      return;
    }
  }
}

void RegisterCommands(CCommandTarget& target, QWidget* parent) {
  QPointer<QWidget> owner(parent);
  target.On(32853, [owner] { InternetUpdate(owner.data()); });
  target.On(18503, [] { OpenWebSite(); });
}

void StartUsageHistory() {
  QString folder;
  if (!files::GetUserDataFolder(folder)) return;
  folder += QStringLiteral("/DATA");
  if (QDir().mkpath(folder)) online::ApplicationUsageHistory().SetHistoryFolder(folder);
}

void RemoveStaleDownloads() {
  QString folder;
  if (files::GetUserDataFolder(folder))
    CProductUpdate::RemoveStaleDownloads(folder + QStringLiteral("/DATA"));
}

void EndUsageHistory() { online::ApplicationUsageHistory().AppendRunTime(); }

}  // namespace onlinecommands
