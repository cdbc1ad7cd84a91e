/*
 * Keeps up to kSize recent project paths, newest first, and mirrors them to the application
 * profile. Paths are stored and compared as absolute paths, so adding a file that is already
 * listed moves it to the front instead of listing it twice.
 */
#include "shell/recentfilelist.h"

#include <QDir>
#include <QFileInfo>

#include "core/quantoraapp.h"

namespace {
bool SamePath(const QString& a, const QString& b) {
  return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}
}  // namespace

void CRecentFileList::Load() {
  m_files.clear();
  CQuantoraApp& app = CQuantoraApp::Instance();
  for (int i = 0; i < kSize; ++i) {
    const QString path =
        app.GetProfileString(profilekeys::kRecentFiles, profilekeys::RecentFileName(i));
    if (!path.isEmpty()) m_files << path;
  }
}

// Every slot is written, unused ones as empty strings, so entries dropped from the list are also
// cleared in the profile.
void CRecentFileList::Save() const {
  CQuantoraApp& app = CQuantoraApp::Instance();
  for (int i = 0; i < kSize; ++i)
    app.WriteProfileString(profilekeys::kRecentFiles, profilekeys::RecentFileName(i),
                           i < m_files.size() ? m_files[i] : QString());
}

void CRecentFileList::Add(const QString& path) {
  Remove(path);
  m_files.prepend(QFileInfo(path).absoluteFilePath());
  while (m_files.size() > kSize) m_files.removeLast();
}

void CRecentFileList::Remove(const QString& path) {
  m_files.removeIf([&](const QString& f) { return SamePath(f, path); });
}

QString CRecentFileList::MenuText(int index) const {
  if (index < 0 || index >= m_files.size()) return QString();
  QString name = QFileInfo(m_files[index]).fileName();
  // A single & would be read as a mnemonic marker, so it is doubled to show as itself: index 0
  // holding R&D.qpf gives "&1 R&&D.qpf".
  name.replace(u'&', QStringLiteral("&&"));
  return QStringLiteral("&%1 %2").arg(index + 1).arg(name);
}
