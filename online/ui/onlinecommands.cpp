/*
 * COnlineCommands is a QObject that binds two command ids to its member handlers through a static
 * table. The handlers forward to free functions in onlinecommands, which can also be called
 * without the object. The other functions open the send dialog or the update reminder, start and
 * end the usage history, and remove stale downloads. All of these work in the DATA folder under
 * the user data folder.
 */
#include "online/ui/onlinecommands.h"

#include <QCoreApplication>
#include <QDir>

#include "core/quantoraapp.h"
#include "online/onlineserver.h"
#include "online/productupdate.h"
#include "online/ui/dlgsendemail.h"
#include "online/ui/dlgupdateinterval.h"
#include "online/ui/webdownload.h"
#include "online/uploadtrigger.h"
#include "online/usagehistory.h"
#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "platform/files.h"
#include "platform/uiseam.h"

COnlineCommands::COnlineCommands(QWidget* parent) : QObject(parent), m_owner(parent) {
  setObjectName(QStringLiteral("onlineCommands"));
}

// The owner is passed along, but InternetUpdate ignores it and opens the download dialog with no
// parent.
void COnlineCommands::InternetUpdate() { onlinecommands::InternetUpdate(m_owner.data()); }

void COnlineCommands::OpenWebSite() { onlinecommands::OpenWebSite(); }

const TCommandTable<COnlineCommands>& COnlineCommands::Commands() {
  // A function-local static, built once on the first call and shared by every bound object.
  static const TCommandTable<COnlineCommands> table({
      {CommandId::InternetUpdate, &COnlineCommands::InternetUpdate},
      {CommandId::WebSite, &COnlineCommands::OpenWebSite},
  });
  return table;
}

namespace onlinecommands {

void InternetUpdate(QWidget*) {
  CWebDownload dialog(nullptr);
  dialog.exec();
}

void OpenWebSite() {
  // As the product-data update: without a server the user is told so.
  if (online::ServerBase().isEmpty()) {
    ShowMessage(QCoreApplication::translate(
                    "OnlineCommands",
                    "No web server is set up for this installation, so the web site "
                    "cannot be shown."),
                IUserInterface::Ok, IUserInterface::Information);
    return;
  }
  // The country falls back to United Kingdom when the profile holds none, and it picks the market
  // page to open.
  const QString country = CQuantoraApp::Instance().GetProfileString(
      profilekeys::kCountry, QStringLiteral("United Kingdom"));
  online::OpenUrl(online::MarketPageUrl(country));
}

void SendByEmail(QWidget* parent, const QString& body, const QString& subject,
                 const QString& attachment, const QString& fromText) {
  CDlgSendEmail dialog(parent, body, subject, attachment, fromText);
  dialog.exec();
}

int RemindOfUpdate(QWidget* parent) {
  CDlgUpdateInterval dialog(parent);
  // Returns 1 when OK closed the reminder and 2 otherwise. The usage upload is tried in both
  // cases, after the dialog has closed.
  const int result = dialog.exec() == QDialog::Accepted ? 1 : 2;
  CQuantoraApp::Instance().UploadUsageHistoryIfDue();
  return result;
}

void RegisterCommands(CCommandTarget& target, QWidget* parent) {
  auto* commands = new COnlineCommands(parent);
  // Without a parent widget, the application object owns the commands object, so it lives until
  // the application ends.
  if (!parent) commands->setParent(QCoreApplication::instance());
  COnlineCommands::Commands().Bind(*commands, target);
}

void StartUsageHistory() {
  QString folder;
  // With no user data folder, the history gets no folder at all.
  if (!files::GetUserDataFolder(folder)) return;
  folder += QStringLiteral("/DATA");
  // The history folder is set only if the DATA folder exists or could be created.
  if (QDir().mkpath(folder)) online::ApplicationUsageHistory().SetHistoryFolder(folder);
}

void RemoveStaleDownloads() {
  QString folder;
  if (files::GetUserDataFolder(folder))
    CProductUpdate::RemoveStaleDownloads(folder + QStringLiteral("/DATA"));
}

void EndUsageHistory() { online::ApplicationUsageHistory().AppendRunTime(); }

}  // namespace onlinecommands
