#pragma once
// GIF files, which Qt reads but does not write: the image reduced to a
// palette of at most 256 colours and written with giflib.

#include <QImage>

#include "acoustic/acousticexport.h"

class QIODevice;

// Writes `image` as a GIF picture to `device` (open for writing). FALSE when
// the image is empty or larger than a GIF can hold (65535 pixels a side),
// or when writing fails.
ACOUSTIC_EXPORT bool WriteGifImage(const QImage& image, QIODevice& device);
