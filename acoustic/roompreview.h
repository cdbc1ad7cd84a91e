#pragma once
// The Data Window's picture of the current room: the outline hatched and
// scaled into a square, the columns white, the selected surface in red.

#include <QRect>

#include "acoustic/acousticexport.h"

class CAcousticRoom;
class QPainter;

struct RoomPreviewSelection {
  int column = 0;  // selected column number from 1; 0 none
  int wall = 0;    // selected wall number from 1; 0 none
  int plane = 0;   // -1 ceiling, -2 floor, -3 column, 0 other
};

// Draws into `rect`; nothing without a room, with fewer than 3 outline points
// or without extent (an empty bounding box would divide by 0).
ACOUSTIC_EXPORT void PaintRoomPreview(QPainter& p, const QRect& rect, const CAcousticRoom* room,
                                      const RoomPreviewSelection& selection);
