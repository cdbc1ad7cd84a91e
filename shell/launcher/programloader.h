#pragma once
// The program's own code is in a library of its own (libquantora_program.so),
// which the executable loads on a thread of its own while its main thread
// makes the application object. Mapping and linking that library and the
// ones it needs (the program's own, Qt's printing, SQLite, ...) is several
// milliseconds that would otherwise come before main() on the main thread.
// The thread first loads the platform plugin's files (pluginpreload.h),
// which the application object needs first, then the library, with every
// symbol bound at once so that no first call on the main thread has to.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <thread>

class CProgramLoader {
 public:
  // Starts loading `preload` (pluginpreload::Load), then `library` (a bare
  // name is looked for where the executable's libraries are), and looks up
  // `entryName` in it.
  CProgramLoader(QStringList preload, QString library, QByteArray entryName);
  CProgramLoader(const CProgramLoader&) = delete;
  CProgramLoader& operator=(const CProgramLoader&) = delete;
  // Waits for the loading.
  ~CProgramLoader();

  // Waits for the loading to end: the entry point, or null when the library
  // or its entry point could not be loaded (Error() tells why).
  void* Wait();
  const QString& Error() const { return m_error; }

 private:
  void Load();

  const QStringList m_preload;
  const QString m_library;
  const QByteArray m_entryName;
  void* m_entry = nullptr;
  QString m_error;
  std::jthread m_thread;  // last: starts once the members above are set
};
