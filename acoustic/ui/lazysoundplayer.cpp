/*
 * Loads the sound module on the first Play, makes the player through the module's exported
 * factory, and forwards Play and Stop to that player. A failed load is stored in m_failure, so
 * later plays report the same reason to their handler without trying to load again.
 */
#include "acoustic/ui/lazysoundplayer.h"

#include <QCoreApplication>
#include <QLibrary>

#include "platform/modules.h"

namespace {

using MakePlayer = ISoundPlayer* (*)(QObject* parent);

}  // namespace

CLazySoundPlayer::CLazySoundPlayer(QObject* parent) : QObject(parent) {}

CLazySoundPlayer::~CLazySoundPlayer() = default;

QString CLazySoundPlayer::ModulePath() {
  return modules::Path(QStringLiteral("libquantora_sound.so"));
}

void CLazySoundPlayer::Stop() {
  // Before the first successful load there is no player, and Stop does nothing.
  if (m_player) m_player->Stop();
}

void CLazySoundPlayer::Play(const QString& path, ErrorHandler onError) {
  // A load is tried only while there is neither a player nor a recorded failure.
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
