#pragma once
// The list of recently used project files (File menu, 4 entries), kept in
// the profile section "Recent File List" as File1 to File4, newest first.

#include <QString>
#include <QStringList>

class CRecentFileList {
 public:
  static constexpr int kSize = 4;
  static constexpr int kFirstCommand = 57616;  // File > 1 to 4

  // Reads the list from the profile; entries that are empty are skipped.
  void Load();
  void Save() const;
  // Puts `path` first (moving it when listed), keeping at most kSize.
  void Add(const QString& path);
  void Remove(const QString& path);
  const QStringList& Files() const { return m_files; }
  // The menu text of entry `index`: "&1 name" with the file's name.
  QString MenuText(int index) const;

 private:
  QStringList m_files;
};
