#pragma once
// The demonstration sounds played through Qt Multimedia. The effect is made
// on first use and lives as long as the player (the page). Built into the
// sound module, which CLazySoundPlayer loads when the first sound plays.

#include <QObject>
#include <memory>

#include "acoustic/soundplayer.h"

class QSoundEffect;

class CQtSoundPlayer : public QObject, public ISoundPlayer {
  Q_OBJECT
 public:
  explicit CQtSoundPlayer(QObject* parent = nullptr);
  ~CQtSoundPlayer() override;
  void Stop() override;
  void Play(const QString& path, ErrorHandler onError) override;

 private:
  void OnStatusChanged();
  void Fail(const QString& text);

  QSoundEffect* m_effect = nullptr;
  ErrorHandler m_onError;
  QString m_path;
};
