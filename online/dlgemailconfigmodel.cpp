/*
 * Holds the values and lists of the e-mail configuration dialog, apart from its widgets. The
 * string table entries registered here give the display text of the character sets, authentication
 * methods, priorities and check messages. Charsets, AuthEntries and PriorityEntries pair those
 * string numbers with a charset name or a stored number, in the boxes' order. Load copies the
 * settings into the fields, Apply checks the dialog's input before taking any of it, and Store
 * writes the fields back.
 */
#include "online/dlgemailconfigmodel.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "platform/stringtable.h"

QUANTORA_STRINGS(emailconfig, {{18549, "Arabic (Windows)"},
                               {18550, "Baltic (Windows)"},
                               {18551, "Central European (ISO)"},
                               {18552, "Central European (Windows)"},
                               {18553, "Chinese Simplified (GB2312)"},
                               {18554, "Chinese Simplified (HZ)"},
                               {18555, "Chinese Traditional (Big5)"},
                               {18556, "Cyrillic (KOI8-R)"},
                               {18557, "Cyrillic (Windows)"},
                               {18558, "Greek (Windows)"},
                               {18559, "Hebrew (Windows)"},
                               {18560, "Japanese (JIS)"},
                               {18561, "Korean"},
                               {18562, "Korean (EUC)"},
                               {18563, "Latin 9 (ISO)"},
                               {18564, "Thai (Windows)"},
                               {18565, "Turkish (Windows)"},
                               {18566, "Unicode (UTF-7)"},
                               {18567, "Unicode (UTF-8)"},
                               {18568, "Vietnamese (Windows)"},
                               {18569, "Western European (ISO)"},
                               {18570, "Western European (Windows)"},
                               {18571, "None"},
                               {18572, "CRAM MD5"},
                               {18573, "AUTH LOGIN"},
                               {18574, "AUTH PLAIN"},
                               {18575, "None Defined"},
                               {18576, "Low"},
                               {18577, "Normal"},
                               {18578, "High"},
                               {18579, "ANY_IP_ADDRESS"},
                               {18580, "Please specify a valid SMTP host."},
                               {18581, "Please specify a valid user name."}})

QString CDlgEmailConfigModel::Entry::Text() const { return CStringTable::Load(stringId); }
QString CDlgEmailConfigModel::Charset::Text() const { return CStringTable::Load(stringId); }

const std::vector<CDlgEmailConfigModel::Charset>& CDlgEmailConfigModel::Charsets() {
  // Each row's string number matches a text above: row 0, string 18549, shows "Arabic (Windows)"
  // and stands for windows-1256. Apply uses the encoding box's selected index directly as the row
  // number, so the order must follow the box.
  static const std::vector<Charset> rows = {
      {18549, "windows-1256"}, {18550, "windows-1257"}, {18551, "iso-8859-2"},
      {18552, "windows-1250"}, {18553, "gb2312"},       {18554, "hz-gb-2312"},
      {18555, "big5"},         {18556, "koi8-r"},       {18557, "windows-1251"},
      {18558, "windows-1253"}, {18559, "windows-1255"}, {18560, "iso-2022-jp"},
      {18561, "ks_c_5601"},    {18562, "euc-kr"},       {18563, "iso-8859-15"},
      {18564, "windows-874"},  {18565, "windows-1254"}, {18566, "utf-7"},
      {18567, "utf-8"},        {18568, "windows-1258"}, {18569, "iso-8859-1"},
      {18570, "windows-1252"}};
  return rows;
}

const std::vector<CDlgEmailConfigModel::Entry>& CDlgEmailConfigModel::AuthEntries() {
  // The data numbers are what the settings store for the method; the first entry, "None", is data
  // 0, which Apply treats as needing no user name.
  static const std::vector<Entry> entries = {{18571, 0}, {18572, 1}, {18573, 2}, {18574, 3}};
  return entries;
}

const std::vector<CDlgEmailConfigModel::Entry>& CDlgEmailConfigModel::PriorityEntries() {
  static const std::vector<Entry> entries = {{18575, 0}, {18576, 1}, {18577, 2}, {18578, 3}};
  return entries;
}

QString CDlgEmailConfigModel::AnyAddressText() { return CStringTable::Load(18579); }

QStringList CDlgEmailConfigModel::BindEntries() {
  QStringList entries{AnyAddressText()};
  // The IPv4 addresses of the interfaces that are up.
  ifaddrs* interfaces = nullptr;
  // On failure the list still holds the any-address text, so the box is never empty.
  if (::getifaddrs(&interfaces) != 0) return entries;
  for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
    // Skips entries without an address, IPv6 and other families, and interfaces that are down; a
    // loopback interface that is up is listed.
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP)) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
    // INET_ADDRSTRLEN holds any dotted IPv4 text with its terminator; an address that fails to
    // convert is left out.
    if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text))
      entries << QString::fromLatin1(text);
  }
  ::freeifaddrs(interfaces);
  return entries;
}

int CDlgEmailConfigModel::IndexOfData(const std::vector<Entry>& entries, int data) {
  // Searching from the end means that when two entries share a data value, the later one is
  // chosen.
  for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i)
    if (entries[static_cast<size_t>(i)].data == data) return i;
  return -1;
}

int CDlgEmailConfigModel::MatchEntry(const QStringList& entries, const QString& text) {
  // An empty `text` matches the first entry, since every string begins with the empty string.
  for (int i = 0; i < entries.size(); ++i)
    if (entries[i].startsWith(text, Qt::CaseInsensitive)) return i;
  return -1;
}

// Until Load runs, the encoding box shows string 18569, "Western European (ISO)", which matches
// the default charset iso-8859-1.
CDlgEmailConfigModel::CDlgEmailConfigModel() : encodingDisplay(CStringTable::Load(18569)) {}

void CDlgEmailConfigModel::Load(const CEmailSettings& s) {
  port = s.port;
  host = s.host;
  auth = s.auth;
  username = s.username;
  password = s.password;
  autodial = s.autodial != 0;
  // The stored any-address marker becomes its display text, so it matches the first entry of
  // BindEntries.
  boundAddress =
      s.boundIp == QLatin1String(CEmailSettings::kAnyAddress) ? AnyAddressText() : s.boundIp;
  charset = s.charset;
  encodingDisplay = s.encodingFriendly;
  mime = s.mime != 0;
  priority = s.priority;
}

void CDlgEmailConfigModel::Store(CEmailSettings& s) const {
  s.port = port;
  s.host = host;
  s.auth = auth;
  s.username = username;
  s.password = password;
  s.autodial = autodial ? 1 : 0;
  s.boundIp =
      boundAddress == AnyAddressText() ? QLatin1String(CEmailSettings::kAnyAddress) : boundAddress;
  s.charset = charset;
  s.encodingFriendly = encodingDisplay;
  s.mime = mime ? 1 : 0;
  s.priority = priority;
}

CDlgEmailConfigModel::Field CDlgEmailConfigModel::Apply(const Input& in, QString& message) {
  bool ok = false;
  const int newPort = in.port.trimmed().toInt(&ok);
  // Example: " 25 " trims to 25 and passes; "0", "32001" and "25a" fail, the last because toInt
  // leaves ok false.
  if (!ok || newPort < 1 || newPort > 32000) {
    message = QStringLiteral("Please enter an integer between 1 and 32000.");
    return Field::Port;
  }
  if (in.host.trimmed().isEmpty()) {
    message = CStringTable::Load(18580);
    return Field::Host;
  }
  // An index outside the list, such as -1 when nothing is selected, gives data 0, the "None"
  // method, so no user name is then required.
  const int newAuth = in.authIndex >= 0 && in.authIndex < static_cast<int>(AuthEntries().size())
                          ? AuthEntries()[static_cast<size_t>(in.authIndex)].data
                          : 0;
  if (newAuth != 0 && in.username.isEmpty()) {
    message = CStringTable::Load(18581);
    return Field::Username;
  }
  // Every check has passed by now, so a failed Apply leaves all fields as they were.
  port = newPort;
  host = in.host.trimmed();
  autodial = in.autodial;
  mime = in.mime;
  encodingDisplay = in.encodingText;
  // A typed encoding (index -1) changes only the displayed text; charset keeps its previous value.
  if (in.encodingIndex >= 0 && in.encodingIndex < static_cast<int>(Charsets().size()))
    charset = QLatin1String(Charsets()[static_cast<size_t>(in.encodingIndex)].charset);
  boundAddress = in.bindText.trimmed() == AnyAddressText() ? QString() : in.bindText.trimmed();
  auth = newAuth;
  // As with auth, a missing or out-of-range selection falls back to 0, the "None Defined" entry.
  priority = in.priorityIndex >= 0 && in.priorityIndex < static_cast<int>(PriorityEntries().size())
                 ? PriorityEntries()[static_cast<size_t>(in.priorityIndex)].data
                 : 0;
  username = in.username;
  password = in.password;
  return Field::None;
}
