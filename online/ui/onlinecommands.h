#pragma once
// The online commands of the menus and the first display of a drawing view.

#include <QString>

class CCommandTarget;
class QWidget;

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
// `target` (the application's; a view that handles them comes first).
void RegisterCommands(CCommandTarget& target, QWidget* parent);

// Start-up: the application's usage history takes the per-user "DATA" folder.
void StartUsageHistory();
// Start-up: product-data downloads an earlier run left behind are removed.
void RemoveStaleDownloads();
// Shut-down: the time record of the run.
void EndUsageHistory();

}  // namespace onlinecommands
