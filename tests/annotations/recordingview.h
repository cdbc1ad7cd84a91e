#pragma once
// A drawing view for annotation tests: records what the manager asks of it
// and answers the colour dialog from a queue (cancel when empty).

#include <QPoint>
#include <deque>
#include <vector>

#include "annotations/paintview.h"

class RecordingView : public IPaintView {
 public:
  void Repaint() override { ++repaints; }
  void CaptureMouse() override {
    ++captures;
    tracking = true;
  }
  void ReleaseMouse() override {
    ++releases;
    tracking = false;
  }
  void SetCrossCursor() override { ++crossCursors; }
  void PlaceCursor(const QPoint& logical) override { cursorPlaces.push_back(logical); }
  double PixelsPerLogical() const override { return pixelsPerLogical; }
  bool ChooseColor(uint32_t& colour) override {
    colourPresets.push_back(colour);
    if (colours.empty()) return false;
    colour = colours.front();
    colours.pop_front();
    return true;
  }

  int repaints = 0;
  int captures = 0;
  int releases = 0;
  int crossCursors = 0;
  bool tracking = false;
  std::vector<QPoint> cursorPlaces;
  double pixelsPerLogical = 1.0;
  std::deque<uint32_t> colours;
  std::vector<uint32_t> colourPresets;
};
