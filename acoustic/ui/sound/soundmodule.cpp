// The entry point of the sound module: a Qt Multimedia player, owned by
// `parent`. The module stays loaded as long as the program runs.
#include <QObject>

#include "acoustic/ui/sound/qtsoundplayer.h"

extern "C" Q_DECL_EXPORT ISoundPlayer* QuantoraMakeSoundPlayer(QObject* parent) {
  return new CQtSoundPlayer(parent);
}
