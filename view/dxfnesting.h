#pragma once
// What each outline of an imported DXF layer becomes, by the outlines and
// the rooms of the plan that hold it: a room, a column of a room, or left
// out, whatever the order of the outlines in the drawing.
//
// An outline lies in a room when the layout would take it as a column of
// that room: inside it, touching its walls allowed (CColumns::LiesWithin).
// The import floors every corner to a whole millimetre, which moves a
// corner drawn on a slanted wall up to √2 mm off it: a corner within
// kRounding of a wall counts as on that wall, and the column is then
// brought onto it (its corners put on the wall, or its part outside the
// room cut off) so that the layout takes it.
//
//  - An outline lying in no room, in no outline and in no column is a room.
//  - One lying in a column (one the plan has, or an outline that ends as
//    one, at any depth) is left out: no ceiling lies there.
//  - One lying in a room is a column of it: a room of the plan first, the
//    smallest first; else the smallest new room. A room of the plan and its
//    columns never change but for the columns added: an outline that
//    touches, crosses or holds one of its columns is left out.
//  - The columns of one room that touch, overlap or cross one another are
//    one column, their union, when that is one outline without holes.
//    Where it is not (they meet at a point only, or ring an area), the
//    largest is kept and the others left out (of two alike, the one lying
//    lowest, then leftmost).
//  - An outline drawn twice (the same corners, either way round, from any
//    corner) comes in once: the copy later in the list is left out.
//
// Each outline is tested against those near it only, through their boxes.

#include <cstddef>
#include <span>
#include <vector>

#include "geometry/polyshape.h"

class CDxfNesting {
 public:
  // How far from a wall a corner of the import may lie and count as on it,
  // mm: flooring both coordinates moves a corner less than √2 mm from where
  // it was drawn, and the wall's ends alike.
  static constexpr double kRounding = 1.5;

  // A room of the plan that the import keeps: its outline and its columns.
  struct PlanRoom {
    const CPolyShape* outline = nullptr;
    std::vector<const CPolyShape*> columns;
  };

  enum class Fate {
    Room,       // a room of its own
    Column,     // a column of a room, alone or joined with others
    InColumn,   // left out: it lies in a column
    OnColumn,   // left out: it touches, crosses or holds a column of the plan
    NotJoined,  // left out: it meets a larger column it cannot be one with
    Copy,       // left out: it repeats an outline before it
  };
  struct Verdict {
    Fate fate = Fate::Room;
    // For Column: the column it became or went into (in Columns()).
    std::size_t column = 0;
  };
  // A column to add: to room `room` of the plan, or to the new outline
  // `room` that stays a room.
  struct Column {
    bool planRoom = false;
    std::size_t room = 0;
    CPolyShape outline;
    // The new outlines it is made of, ascending: one, or those joined.
    std::vector<std::size_t> outlines;
  };
  // What the user is told: how many outlines went into a column with
  // others (beyond one a column), and how many were left out, by why.
  struct Counts {
    int joined = 0;
    int inColumns = 0;
    int onColumns = 0;
    int notJoined = 0;
    int copies = 0;
  };

  // `outlines` in whole millimetres, as CDxfRoomImport::Outlines() gives
  // them, and the rooms the plan keeps. Everything is decided here.
  CDxfNesting(std::span<const CPolyShape* const> outlines, std::span<const PlanRoom> rooms);

  // One a new outline, in their order.
  const std::vector<Verdict>& Verdicts() const { return m_verdicts; }
  // In the order of their first outline.
  const std::vector<Column>& Columns() const { return m_columns; }
  const Counts& GetCounts() const { return m_counts; }

 private:
  std::vector<Verdict> m_verdicts;
  std::vector<Column> m_columns;
  Counts m_counts;
};
