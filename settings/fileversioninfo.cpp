#include "settings/fileversioninfo.h"

#include <QFileInfo>
#include <QTranslator>

#include "quantoraversion.h"

namespace {

constexpr CFileVersionInfo::Parts kProgramVersion{quantoraversion::kMajor, quantoraversion::kMinor,
                                                  quantoraversion::kPatch, quantoraversion::kBuild};

QString FormatParts(const CFileVersionInfo::Parts& p) {
  return QStringLiteral("%1,%2,%3,%4").arg(p[0]).arg(p[1]).arg(p[2]).arg(p[3]);
}

// The canonical "%u,%u,%u,%u" of a stored version text; empty when there is
// none or it is not a version.
QString Canonical(const QString& text) {
  const std::optional<CFileVersionInfo::Parts> parts = CFileVersionInfo::ParseVersion(text);
  return parts ? FormatParts(*parts) : QString();
}

}  // namespace

CFileVersionInfo::CFileVersionInfo(const QString& path, const QString& language,
                                   const QString& valueName) {
  (void)language;
  // A missing path or a directory leaves all three values empty.
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  QTranslator pack;
  if (!pack.load(QFileInfo(path).absoluteFilePath())) return;
  m_fileVersion = Canonical(pack.translate("VersionInfo", "FileVersion"));
  m_productVersion = Canonical(pack.translate("VersionInfo", "ProductVersion"));
  if (!valueName.isEmpty())
    m_value = pack.translate("StringFileInfo", valueName.toUtf8().constData());
}

CFileVersionInfo CFileVersionInfo::Program() {
  CFileVersionInfo info;
  info.m_fileVersion = FormatParts(kProgramVersion);
  info.m_productVersion = FormatParts(kProgramVersion);
  return info;
}

std::optional<CFileVersionInfo::Parts> CFileVersionInfo::ParseVersion(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  // A text with any comma is split only on commas, so "3.0,2" gives the field "3.0", which fails
  // below.
  const QStringList fields = trimmed.split(trimmed.contains(u',') ? u',' : u'.');
  if (fields.size() > 4) return std::nullopt;
  // Parts not given stay 0, e.g. "3.1" becomes 3,1,0,0.
  Parts parts{0, 0, 0, 0};
  for (qsizetype i = 0; i < fields.size(); ++i) {
    const QString field = fields[i].trimmed();
    bool ok = false;
    const uint value = field.toUInt(&ok);
    // Each part is a 16-bit number of plain digits.
    if (!ok || field.isEmpty() || !field.front().isDigit() || value > 0xFFFF) return std::nullopt;
    parts[static_cast<std::size_t>(i)] = value;
  }
  return parts;
}

bool CFileVersionInfo::IsProgramRelease(const QString& productVersion) {
  const std::optional<Parts> parts = ParseVersion(productVersion);
  // Only major, minor and patch are compared, so "3,0,2,9" passes for a 3.0.2 build; a text that
  // does not parse fails.
  return parts && (*parts)[0] == kProgramVersion[0] && (*parts)[1] == kProgramVersion[1] &&
         (*parts)[2] == kProgramVersion[2];
}
