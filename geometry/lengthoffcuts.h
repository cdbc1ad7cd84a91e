#pragma once
// The offcuts of a stock length (a perimeter trim) that the rooms of a space
// cut from in turn: each new offcut goes to the head, and a piece is cut from
// the first offcut, from the head, at least as long as the piece. The longest
// offcut held is kept for each block of list positions, so that the one to
// cut is found without passing every shorter one before it.

#include <vector>

#include "geometry/slotmaxima.h"

class CLengthOffcuts {
 public:
  // `length` mm goes to the head of the list.
  void AddHead(double length);
  // The offcuts from the head, in mm.
  std::vector<double> Values() const;
  // Their sum, added up from the head.
  double Sum() const;
  int GetCount() const { return m_count; }
  bool IsEmpty() const { return m_count == 0; }
  void RemoveAll();

  // Cuts `length` from the first offcut (from the head) that is at least
  // that long; a positive rest goes back at the head of the list. FALSE,
  // list unchanged, when no offcut is long enough or `length` is not
  // positive.
  bool TakeLength(double length);

 private:
  // Slot i holds the i-th offcut added: the head is the highest slot held.
  std::vector<double> m_slots;
  std::vector<char> m_held;
  CSlotMaxima<double, 1> m_maxima;
  int m_count = 0;
};
