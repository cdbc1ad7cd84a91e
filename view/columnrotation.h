#pragma once
// Turning the selected column of the active ceiling system by a whole number
// of degrees about the centre it had when the turn began, its dimension
// lines with it. Every angle is applied to the column as it was at the
// start, so a preview follows the angle without drift and Cancel puts the
// column and its lines back exactly.

#include <QString>
#include <utility>
#include <vector>

#include "geometry/fpoint.h"
#include "platform/uiseam.h"
#include "view/roomtools.h"

class CColumn;
class CEditController;
class CQuantoraDoc;

class CColumnRotation {
 public:
  static constexpr int kMinAngle = -360;
  static constexpr int kMaxAngle = 360;

  // With a controller the turn's end goes back to idle through it; without
  // one there is no mode to leave.
  explicit CColumnRotation(CQuantoraDoc& doc, CEditController* controller = nullptr);
  CColumnRotation(const CColumnRotation&) = delete;
  CColumnRotation& operator=(const CColumnRotation&) = delete;

  // Without a selected column nothing turns.
  bool HasColumn() const { return m_column != nullptr; }
  // The angle applied now.
  int Angle() const { return m_angle; }
  const CFPoint& Centre() const { return m_centre; }

  // The column shown turned by `angle` (clamped to -360..360) from where it
  // began: where it may stand the grid is laid out again (TRUE); where it
  // may not, the grid is taken away until a valid angle comes (FALSE). The
  // layout's own messages wait until the turn is kept.
  bool Preview(int angle);
  // OK: the turn by `angle` is kept with one undo step; FALSE (nothing kept,
  // the preview stays) where the column may not stand.
  bool Accept(int angle);
  // Cancel: the column and its lines as they were, the grid laid out again
  // when it had to go.
  void Cancel();

 private:
  void Restore();
  bool CheckAndRelayout();
  void BackToIdle();

  CQuantoraDoc& m_doc;
  CEditController* m_controller;
  CColumn* m_column = nullptr;
  std::unique_ptr<CShapeSnapshot> m_start;
  std::unique_ptr<CDimLineSnapshot> m_lines;
  CFPoint m_centre;
  int m_angle = 0;
  bool m_hadGrid = false;
  // The grid was laid out again or taken away by a preview.
  bool m_gridTouched = false;
  // What the layout of the last preview told, shown when the turn is kept.
  std::vector<std::pair<QString, IUserInterface::Icon>> m_held;
};
