#pragma once
// The mouse tools of dimension lines and the legend: new lines (horizontal,
// vertical, slanted) from two points and a distance click, moving a line's
// distance, and placing, moving and resizing the legend.

#include <cstdint>

#include "geometry/dpoint.h"
#include "view/editstate.h"

class CDimLine;

class CDimLineState : public CEditState {
 public:
  // Status texts and the message of two equal points.
  static constexpr int kHintReady = 18469;
  static constexpr int kHintDistance = 18470;
  static constexpr int kHintSecondPoint = 18471;
  static constexpr int kHintFirstPoint = 18473;
  static constexpr int kMessageEqualPoints = 32839;

  // `mode`: kNewDimHorizontal, kNewDimVertical, kNewDimSlant or kMoveDimLine.
  explicit CDimLineState(int mode) : m_mode(mode) {}
  void Enter(CEditController& c) override;
  void Cancel(CEditController& c) override;
  bool EscCancels(const CEditController&) const override { return true; }
  bool LeftDown(CEditController& c, const CFPoint& point) override;
  bool Move(CEditController& c, const CFPoint& point) override;
  IEditAdapter::Cursor Cursor(const CEditController& c) const override;
  // New lines snap to the corners and lines near the pointer.
  bool SnapsToTargets() const override;
  // 0 no point yet, 1 first point set, 2 line made, its distance chosen.
  int Step() const { return m_step; }

 private:
  int m_mode;
  int m_step = 0;
  CDPoint m_first;
  CDimLine* m_made = nullptr;
  CDimLine* m_moved = nullptr;
  int32_t m_offsetAtEntry = 0;
};

// Modes kNewLegend (a press and release span the new legend), kMoveLegend
// (the legend follows the pointer) and kResizeLegend (its second corner
// follows the pointer).
class CLegendState : public CEditState {
 public:
  explicit CLegendState(int mode) : m_mode(mode) {}
  CModeCommands Commands(const CEditController& c) const override;
  void Enter(CEditController& c) override;
  void Cancel(CEditController& c) override;
  bool SnapsPress() const override { return false; }
  bool LeftDown(CEditController& c, const CFPoint& point) override;
  bool LeftUp(CEditController& c, const CFPoint& point) override;
  bool Move(CEditController& c, const CFPoint& point) override;

 private:
  int m_mode;
  bool m_pressed = false;
  CFPoint m_anchor;
  CFPoint m_first;
  CFPoint m_second;
  bool m_wasPlaced = false;
};
