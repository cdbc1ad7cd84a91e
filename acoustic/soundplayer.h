#pragma once
// What plays the demonstration sounds of the reverberation display. The
// pages use a Qt Multimedia player (acoustic/ui); tests put in their own.

#include <QString>
#include <functional>

class ISoundPlayer {
 public:
  using ErrorHandler = std::function<void(const QString& text)>;
  virtual ~ISoundPlayer() = default;
  // Stops what plays; nothing when nothing does.
  virtual void Stop() = 0;
  // Starts the WAV file `path` and returns at once. A failure, then or while
  // the file loads, goes to `onError` (when set) with the player's own text.
  virtual void Play(const QString& path, ErrorHandler onError) = 0;
};
