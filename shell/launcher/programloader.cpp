#include "shell/launcher/programloader.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "shell/launcher/pluginpreload.h"

CProgramLoader::CProgramLoader(QStringList preload, QString library, QByteArray entryName)
    : m_preload(std::move(preload)),
      m_library(std::move(library)),
      m_entryName(std::move(entryName)),
      m_thread([this] { Load(); }) {}

CProgramLoader::~CProgramLoader() { Wait(); }

void* CProgramLoader::Wait() {
  if (m_thread.joinable()) m_thread.join();
  return m_entry;
}

namespace {

// The library by its path where the executable's libraries are: beside it in
// ../lib, or ../<libdir> where the installation names another. The loader's
// own search can miss them when dlopen is called through a wrapper that has
// no search path of its own (as the address sanitizer's is).
void* OpenBesideTheExecutable(const QString& name) {
  const QString bin = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  if (bin.isEmpty()) return nullptr;
  QStringList folders = {QStringLiteral("lib")};
#ifdef QUANTORA_INSTALL_LIBDIR
  folders << QStringLiteral(QUANTORA_INSTALL_LIBDIR);
#endif
  for (const QString& folder : folders) {
    const QString path = QDir(bin).filePath(QStringLiteral("../%1/%2").arg(folder, name));
    if (!QFileInfo::exists(path)) continue;
    if (void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL))
      return handle;
  }
  return nullptr;
}

}  // namespace

void CProgramLoader::Load() {
  pluginpreload::Load(m_preload);
  // Never closed: the program runs from it until the process ends.
  void* handle = dlopen(QFile::encodeName(m_library).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!handle && !m_library.contains(QLatin1Char('/'))) {
    const QString error = QString::fromLocal8Bit(dlerror());
    handle = OpenBesideTheExecutable(m_library);
    if (!handle) {
      m_error = error;
      return;
    }
  }
  if (!handle) {
    m_error = QString::fromLocal8Bit(dlerror());
    return;
  }
  dlerror();
  m_entry = dlsym(handle, m_entryName.constData());
  if (!m_entry) {
    const char* why = dlerror();
    m_error = why ? QString::fromLocal8Bit(why)
                  : QStringLiteral("%1: no %2").arg(m_library, QString::fromLatin1(m_entryName));
  }
}
