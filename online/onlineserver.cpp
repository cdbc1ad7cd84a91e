/*
 * Builds addresses on the configured web server, opens addresses in the browser or in a test
 * replacement, and reads the kernel's routing tables to tell whether a default route is up. It
 * also decides, from two profile values, whether the weekly history upload is due. ServerBase
 * feeds every server address, so an empty base yields empty addresses from ServerUrl and from the
 * market page functions. DecideUpload reads its date with ParseProfileDate and measures the time
 * since with DaysSince.
 */
#include "online/onlineserver.h"

#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>

#include "settings/countrycodes.h"
#include "settings/setupvalues.h"

namespace online {

QString ServerBase() {
  // Trailing slashes are removed so that a path that starts with a slash joins without doubling.
  // For example, base "b//" and path "/p" give "b/p".
  QString base = ReadSetupValue(profilekeys::setup::kWebServer).trimmed();
  while (base.endsWith(u'/')) base.chop(1);
  return base;
}

QString ServerUrl(const QString& path) {
  const QString base = ServerBase();
  return base.isEmpty() ? QString() : base + path;
}

QString MarketPageUrlForCode(const QString& countryCode) {
  return ServerUrl(QLatin1String(kMarketPagePath) + countrycodes::MarketOfCode(countryCode));
}

QString MarketPageUrl(const QString& country) {
  return MarketPageUrlForCode(countrycodes::CodeOfDataGroup(country));
}

namespace {

std::function<bool(const QUrl&)>& UrlOpener() {
  static std::function<bool(const QUrl&)> opener;
  return opener;
}

}  // namespace

bool OpenUrl(const QString& url) {
  if (url.isEmpty()) return false;
  const QUrl address(url, QUrl::StrictMode);
  if (!address.isValid()) return false;
  // A replacement set by SetUrlOpener takes the address in place of the browser, but only after
  // the same validity checks.
  if (UrlOpener()) return UrlOpener()(address);
  return QDesktopServices::openUrl(address);
}

void SetUrlOpener(std::function<bool(const QUrl&)> opener) { UrlOpener() = std::move(opener); }

namespace {

// Rows of a routing table file after its header line (ipv6_route has none).
QList<QStringList> RouteRows(const QString& path, bool header) {
  QList<QStringList> rows;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return rows;
  // The first line is skipped only when `header` is true.
  bool first = header;
  // The kernel's tables report a size of 0, so atEnd() holds before the
  // first read: they are read until a read gives nothing.
  for (QByteArray bytes = file.readLine(); !bytes.isEmpty(); bytes = file.readLine()) {
    // Each non-empty line is split on runs of whitespace into its columns.
    const QString line = QString::fromLatin1(bytes).trimmed();
    if (first) {
      first = false;
      continue;
    }
    if (!line.isEmpty()) rows << line.split(QRegularExpression(QStringLiteral("\\s+")));
  }
  return rows;
}

constexpr unsigned kRouteUp = 0x1;
constexpr unsigned kRouteReject = 0x200;

// The flags are hex text. A route is usable when the up bit is set and the reject bit is clear,
// and text that does not parse counts as unusable.
bool FlagsUsable(const QString& hex) {
  bool ok = false;
  const unsigned flags = hex.toUInt(&ok, 16);
  return ok && (flags & kRouteUp) && !(flags & kRouteReject);
}

}  // namespace

bool IsNetworkAvailable(const QString& ipv4Routes, const QString& ipv6Routes) {
  // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
  for (const QStringList& row : RouteRows(ipv4Routes, true)) {
    // An IPv4 default route has a destination and a mask that are both all zero.
    if (row.size() >= 8 && row[1] == QLatin1String("00000000") &&
        row[7] == QLatin1String("00000000") && FlagsUsable(row[3]))
      return true;
  }
  // Destination PrefixLength Source SrcPrefix NextHop Metric RefCnt Use Flags Iface
  for (const QStringList& row : RouteRows(ipv6Routes, false)) {
    // An IPv6 default route has a destination of 32 zero hex digits and a prefix length of 0.
    // Routes on the loopback interface do not count.
    if (row.size() >= 10 && row[0] == QString(32, u'0') && row[1] == QLatin1String("00") &&
        row[9] != QLatin1String("lo") && FlagsUsable(row[8]))
      return true;
  }
  return false;
}

QDate ParseProfileDate(const QString& text) {
  static const QRegularExpression pattern(
      QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
  // A match that is no real date, such as day 31 of month 2, gives an invalid QDate.
  const QRegularExpressionMatch m = pattern.match(text);
  if (!m.hasMatch()) return QDate();
  return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

QString FormatProfileDate(const QDate& date) {
  // Day and month are padded to two digits, which is a form ParseProfileDate reads back.
  return QString::asprintf("%02d.%02d.%04d", date.day(), date.month(), date.year());
}

qint64 DaysSince(const QDate& date, const QDateTime& now) {
  // Integer division cuts toward zero. A `now` 1.5 days after midnight gives 1, and a `now` 1.5
  // days before it gives -1.
  const qint64 seconds = QDateTime(date, QTime(0, 0)).secsTo(now);
  return seconds / 86400;
}

UploadDecision DecideUpload(const QString& historyActive, const QString& lastUpdateCheck,
                            const QDateTime& now) {
  // Only an exact, case-sensitive "Y" turns the upload on.
  if (historyActive != QLatin1String("Y")) return UploadDecision::Off;
  const QDate last = ParseProfileDate(lastUpdateCheck);
  if (!last.isValid()) return UploadDecision::SetToday;
  // Exactly 7 whole days is due. For example, 6.9 days counts as 6, which is NotDue.
  return DaysSince(last, now) < 7 ? UploadDecision::NotDue : UploadDecision::Due;
}

}  // namespace online
