#pragma once
// The publisher's web server and the checks that decide when the program goes
// online on its own.
//
// The server is one https base address in the installation key
// (GENERAL_OPTIONS\WEBSERVER); empty, as shipped, means nothing goes online.

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <functional>

namespace online {

// Paths on the publisher's server.
inline constexpr const char* kInfoFilePath = "/infofile2.txt";
inline constexpr const char* kHistoryUploadPath = "/korvandel/hist/savehist.asp";
inline constexpr const char* kMarketPagePath = "/korvandel/redirect.asp?market=";

// The base address, without a trailing slash; empty when none is configured.
QString ServerBase();
// The base address followed by `path`; empty when no server is configured.
QString ServerUrl(const QString& path);
// The market page of a country code (countrycodes::MarketOfCode).
QString MarketPageUrlForCode(const QString& countryCode);
// The market page of a data group (DATABASE_OPTIONS\COUNTRY, a NAME_ORIG of
// the settings database), found by the group's country code.
QString MarketPageUrl(const QString& country);

// Shows `url` in the user's browser; FALSE, silently, for an empty address or
// when no browser takes it.
bool OpenUrl(const QString& url);
// Tests: `opener` takes the place of the browser (null restores it).
void SetUrlOpener(std::function<bool(const QUrl&)> opener);

// TRUE when the routing table (/proc/net/route, /proc/net/ipv6_route) has a
// default route that is up. The paths can be replaced for tests.
bool IsNetworkAvailable(const QString& ipv4Routes = QStringLiteral("/proc/net/route"),
                        const QString& ipv6Routes = QStringLiteral("/proc/net/ipv6_route"));

// A date written "%d.%m.%Y" (two-digit day and month, four-digit year);
// invalid when the text is no such date.
QDate ParseProfileDate(const QString& text);
QString FormatProfileDate(const QDate& date);
// Whole days from `date` at midnight (local time) to `now`, cut toward zero.
qint64 DaysSince(const QDate& date, const QDateTime& now);

// The weekly upload trigger's decision from HISTORYACTIVE and LASTUPDATECHECK.
enum class UploadDecision {
  Off,       // HISTORYACTIVE is not "Y"
  SetToday,  // no (readable) date yet: write today, the first upload waits a week
  NotDue,    // fewer than 7 days
  Due,
};
UploadDecision DecideUpload(const QString& historyActive, const QString& lastUpdateCheck,
                            const QDateTime& now);

}  // namespace online
