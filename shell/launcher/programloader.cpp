#include "shell/launcher/programloader.h"

#include <dlfcn.h>

#include <QFile>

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

void CProgramLoader::Load() {
  pluginpreload::Load(m_preload);
  // Never closed: the program runs from it until the process ends.
  void* handle = dlopen(QFile::encodeName(m_library).constData(), RTLD_NOW | RTLD_LOCAL);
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
