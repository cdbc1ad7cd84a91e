#pragma once
// What every fuzz program shares: one application object (offscreen, with a
// profile in a temporary folder), a user interface that answers every
// question with its first button and keeps nothing, and a scratch file that
// takes each input for the readers that read from a path.

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "platform/uiseam.h"

namespace fuzzsupport {

class QuietUserInterface : public IUserInterface {
 public:
  Answer MessageBox(const QString&, Buttons buttons, Icon, const QString&) override {
    switch (buttons) {
      case YesNo:
      case YesNoCancel:
        return IdYes;
      case RetryCancel:
        return IdCancel;
      case AbortRetryIgnore:
        return IdAbort;
      default:
        return IdOk;
    }
  }
  void BeginProgress(const QString&, int) override {}
  void StepProgress(int) override {}
  void EndProgress() override {}
  QString ChooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
  QString AskSaveFile(const QString&, const QString&, const QString&, QString*) override {
    return {};
  }
};

inline QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

// Creates the application once; call from LLVMFuzzerInitialize.
inline void Start(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_CONFIG_HOME", (Folder().path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (Folder().path() + "/data").toUtf8());
  qputenv("QUANTORA_PROFILE", (Folder().path() + "/profile.ini").toUtf8());
  // Warnings about what the inputs hold would flood the fuzzer's output.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // The application lives until the process ends and is never destroyed.
  // Qt keeps its font caches in per-thread storage that only a live
  // application reaches: destroying it at exit, after Qt's own statics are
  // gone, drops those caches without freeing them, and the leak checker
  // reports them. Kept alive, they stay reachable from Qt's globals.
  static QGuiApplication* const app = new QGuiApplication(*argc, *argv);
  Q_UNUSED(app);
  static QuietUserInterface quiet;
  SetUserInterface(&quiet);
}

// Writes the input to a file of the given name in the scratch folder.
inline QString WriteInput(const uint8_t* data, size_t size, const QString& name) {
  const QString path = Folder().filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  return path;
}

}  // namespace fuzzsupport
