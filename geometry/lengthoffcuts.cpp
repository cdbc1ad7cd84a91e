/*
 * Offcuts live in slots that only grow, slot i being the i-th added, each with a held flag; taking
 * one clears its flag and its maximum, leaving a gap, and any rest goes to a new slot. Reading
 * walks the slots down from the highest, so the head comes first and gaps are skipped.
 */
#include "geometry/lengthoffcuts.h"

#include <cmath>

void CLengthOffcuts::AddHead(double length) {
  const int slot = static_cast<int>(m_slots.size());
  m_slots.push_back(length);
  m_held.push_back(1);
  ++m_count;
  // A NaN offcut fits nothing.
  if (std::isnan(length))
    m_maxima.Clear(slot);
  else
    m_maxima.Set(slot, {length});
}

std::vector<double> CLengthOffcuts::Values() const {
  std::vector<double> values;
  values.reserve(static_cast<size_t>(m_count));
  for (size_t i = m_slots.size(); i-- > 0;)
    if (m_held[i]) values.push_back(m_slots[i]);
  return values;
}

double CLengthOffcuts::Sum() const {
  double sum = 0.0;
  for (size_t i = m_slots.size(); i-- > 0;)
    if (m_held[i]) sum += m_slots[i];
  return sum;
}

void CLengthOffcuts::RemoveAll() {
  m_slots.clear();
  m_held.clear();
  // A fresh CSlotMaxima forgets every slot.
  m_maxima = CSlotMaxima<double, 1>();
  m_count = 0;
}

bool CLengthOffcuts::TakeLength(double length) {
  if (!(length > 0.0)) return false;  // also refuses NaN
  // The first lambda tests a block's longest value, the second one slot's own length. With 500
  // then 300 added, TakeLength(400) passes the 300, cuts the 500 and adds the rest of 100 at the
  // head.
  const int slot = m_maxima.FindLast(
      [length](const std::array<double, 1>& most) { return length <= most[0]; },
      [this, length](int s) { return m_slots[static_cast<size_t>(s)] >= length; });
  if (slot < 0) return false;
  const double value = m_slots[static_cast<size_t>(slot)];
  m_held[static_cast<size_t>(slot)] = 0;
  m_maxima.Clear(slot);
  --m_count;
  const double rest = value - length;
  if (rest > 0.0) AddHead(rest);
  return true;
}
