#include "acoustic/ui/lazysoundplayer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace {

using MakePlayer = ISoundPlayer* (*)(QObject* parent);

}  // namespace

CLazySoundPlayer::CLazySoundPlayer(QObject* parent) : QObject(parent) {}

CLazySoundPlayer::~CLazySoundPlayer() = default;

QString CLazySoundPlayer::ModulePath() {
  const QString program = QCoreApplication::applicationDirPath();
  // Installed: the library folder beside the program's; in the build tree: lib/.
  for (const QString& folder : {QStringLiteral(QUANTORA_INSTALL_LIBDIR), QStringLiteral("lib")}) {
    const QString path =
        program + QStringLiteral("/../") + folder + QStringLiteral("/libquantora_sound.so");
    if (QFileInfo::exists(path)) return QFileInfo(path).absoluteFilePath();
  }
  return program + QStringLiteral("/../lib/libquantora_sound.so");
}

void CLazySoundPlayer::Stop() {
  if (m_player) m_player->Stop();
}

void CLazySoundPlayer::Play(const QString& path, ErrorHandler onError) {
  if (!m_player && m_failure.isEmpty()) {
    // Never unloaded: the player it makes lives as long as this object.
    QLibrary module(ModulePath());
    const auto make = reinterpret_cast<MakePlayer>(module.resolve("QuantoraMakeSoundPlayer"));
    if (make) m_player = make(this);
    if (!m_player)
      m_failure = QCoreApplication::translate("CQtSoundPlayer", "The sounds cannot be played: %1")
                      .arg(module.errorString());
  }
  if (!m_player) {
    if (onError) onError(m_failure);
    return;
  }
  m_player->Play(path, std::move(onError));
}
