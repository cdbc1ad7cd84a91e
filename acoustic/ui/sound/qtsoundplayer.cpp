/*
 * Plays a WAV file through one QSoundEffect, created on the first Play and reused afterwards. Play
 * stores the path and the error handler and checks for an audio output. It then either plays at
 * once, when that file is already loaded and Ready, or sets the source. OnStatusChanged plays the
 * file once it reaches Ready, or reports Error through the stored handler.
 */
#include "acoustic/ui/sound/qtsoundplayer.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

CQtSoundPlayer::CQtSoundPlayer(QObject* parent) : QObject(parent) {}

CQtSoundPlayer::~CQtSoundPlayer() = default;

void CQtSoundPlayer::Stop() {
  if (m_effect) m_effect->stop();
}

void CQtSoundPlayer::Play(const QString& path, ErrorHandler onError) {
  // Each call replaces the handler, so a load still pending from an earlier call reports to the
  // newest handler.
  m_onError = std::move(onError);
  m_path = path;
  if (QMediaDevices::defaultAudioOutput().isNull()) {
    Fail(tr("No sound output device is available."));
    return;
  }
  if (!m_effect) {
    m_effect = new QSoundEffect(this);
    connect(m_effect, &QSoundEffect::statusChanged, this, &CQtSoundPlayer::OnStatusChanged);
  }
  const QUrl url = QUrl::fromLocalFile(path);
  // A file that is already loaded is played at once. Any other file starts playing later, from
  // OnStatusChanged.
  if (m_effect->source() == url && m_effect->status() == QSoundEffect::Ready) {
    m_effect->play();
    return;
  }
  m_effect->setSource(url);  // plays once loaded
}

void CQtSoundPlayer::OnStatusChanged() {
  // This skips status changes for any source other than the most recently requested path.
  if (!m_effect || m_effect->source() != QUrl::fromLocalFile(m_path)) return;
  if (m_effect->status() == QSoundEffect::Ready)
    m_effect->play();
  else if (m_effect->status() == QSoundEffect::Error)
    Fail(tr("The sound file %1 cannot be played: it is not a WAV file that the sound "
            "system can decode.")
             .arg(QFileInfo(m_path).fileName()));
}

void CQtSoundPlayer::Fail(const QString& text) {
  // Without a handler, the error is dropped.
  if (m_onError) m_onError(text);
}
