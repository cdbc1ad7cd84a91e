#pragma once
// Plays the demonstration sounds through the sound module (Qt Multimedia),
// which is loaded when the first sound plays: Qt Multimedia and the audio
// libraries it needs are no part of every start of the program.

#include <QObject>
#include <QString>

#include "acoustic/soundplayer.h"

class CLazySoundPlayer : public QObject, public ISoundPlayer {
 public:
  explicit CLazySoundPlayer(QObject* parent = nullptr);
  ~CLazySoundPlayer() override;

  void Stop() override;
  // Loads the module first; when it cannot be loaded, `onError` hears why.
  void Play(const QString& path, ErrorHandler onError) override;

  // Where the module is looked for: with the program's libraries.
  static QString ModulePath();

 private:
  ISoundPlayer* m_player = nullptr;  // from the module, a child of this object
  QString m_failure;                 // why the module could not be loaded
};
