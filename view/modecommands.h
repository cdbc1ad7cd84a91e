#pragma once
// What the drawing view's commands may do while an edit state is current:
// each state reports its features and the command rules read them.

#include <cstdint>

class CModeCommands {
 public:
  enum Feature : uint32_t {
    // No tool is at work: the commands that begin something may run.
    kStartTools = 1u << 0,
    // The selected corner of the edited outline may move, go, or get a
    // corner after it.
    kCornerEdits = 1u << 1,
    // Dimension lines may be made or removed at the selected room corner.
    kCornerDimensions = 1u << 2,
    // No room outline is being drawn: an outline may be deleted or
    // dimensioned and a drawing imported.
    kOutlineCommands = 1u << 3,
    // No outline of a room or column is being drawn: the ceiling items, the
    // guide specification and the acoustics may open.
    kItemDialogs = 1u << 4,
    // The room is an area given by its size alone: the shape commands run
    // at any time, a grid is made without an outline, the results show as
    // text only, and nothing is drawn into the room.
    kAreaProject = 1u << 5,
    // The tool of new columns is at work: the command of its kind is
    // checked.
    kNewColumnTool = 1u << 6,
    // The tool of a new legend is at work: its command is checked.
    kNewLegendTool = 1u << 7,
    // A zoom window may begin: it suspends the drawing tool at work, which
    // goes on when the window is done.
    kZoomWindow = 1u << 8,
  };

  // A tool at work: everything but beginning something else.
  static constexpr uint32_t kTool = kOutlineCommands | kItemDialogs | kZoomWindow;
  // Nothing at work.
  static constexpr uint32_t kIdle = kStartTools | kTool;

  constexpr CModeCommands(uint32_t features = kIdle) : m_features(features) {}
  constexpr bool Has(Feature feature) const { return (m_features & feature) != 0; }
  constexpr uint32_t Features() const { return m_features; }
  constexpr bool operator==(const CModeCommands&) const = default;

 private:
  uint32_t m_features;
};
