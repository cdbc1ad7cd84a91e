#pragma once
// One room type of the acoustic database (table RECOMENDET_VALUES): the
// constants of its recommended reverberation time and the band factors of
// the recommended range.

#include <QString>

#include "acoustic/acousticexport.h"

struct ACOUSTIC_EXPORT AcousticRoomType {
  QString NAME;
  double CONSTANT_K = 0.0;
  double CONSTANT_Q = 0.0;
  double F125_MIN = 0.0, F125_MAX = 0.0;
  double F250_MIN = 0.0, F250_MAX = 0.0;
  double F500_MIN = 0.0, F500_MAX = 0.0;
  double F1000_MIN = 0.0, F1000_MAX = 0.0;
  double F2000_MIN = 0.0, F2000_MAX = 0.0;
  double F4000_MIN = 0.0, F4000_MAX = 0.0;
  QString DEMO_WAV = QStringLiteral("S");
};
