#pragma once
// The online commands of the menus and the first display of a drawing view.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/commandregistry.h"

// The application's online commands: Tools > Internet Update and the web
// site of the Help menu (both defined with the drawing view's commands).
class COnlineCommands : public QObject {
 public:
  // `parent` owns the commands and is the update dialog's parent.
  explicit COnlineCommands(QWidget* parent);

  void InternetUpdate();
  void OpenWebSite();

  static const TCommandTable<COnlineCommands>& Commands();

 private:
  QPointer<QWidget> m_owner;
};

namespace onlinecommands {

// Tools > Internet Update ... (32853): the product-data update dialog.
void InternetUpdate(QWidget* parent);
// Help > web site (18503): the market page of the profile's country; without
// a configured server the user is told that none is set up.
void OpenWebSite();
// Results > Send By Email (32925): the e-mail dialog with the results file
// attached; its result is not used.
void SendByEmail(QWidget* parent, const QString& body, const QString& subject,
                 const QString& attachment, const QString& fromText);
// The update reminder that the first display of a drawing view brings up when
// the product data are old, then the weekly usage upload when it is due.
// Returns 1 when the reminder was closed with OK.
int RemindOfUpdate(QWidget* parent);

// The handlers of Internet Update (32853) and the web site (18503) on
// `target` (the application's; a view that handles them comes first). The
// commands live as long as `parent`, or the application without one.
void RegisterCommands(CCommandTarget& target, QWidget* parent);

// Start-up: the application's usage history takes the per-user "DATA" folder.
void StartUsageHistory();
// Start-up: product-data downloads an earlier run left behind are removed.
void RemoveStaleDownloads();
// Shut-down: the time record of the run.
void EndUsageHistory();

}  // namespace onlinecommands
