#pragma once
// Grid pieces kept from one layout for the next. A layout makes and drops
// well over a hundred thousand pieces in a large room, each an object and a
// list node of its own; keeping the dropped ones (with their list nodes) and
// filling them in again spares the allocator two requests per piece.

#include <memory>

#include "ceiling/ceils.h"
#include "platform/owninglist.h"

class CLineSpares {
 public:
  using LineList = COwningList<CCeils>;

  CLineSpares() = default;
  CLineSpares(const CLineSpares&) = delete;
  CLineSpares& operator=(const CLineSpares&) = delete;

  // Takes every piece of `list` (which is left empty) for later use.
  void Keep(LineList& list) { m_items.splice(m_items.end(), list.Items()); }
  // Puts a piece equal to `value` at the head or tail of `list`, reusing a
  // kept one when there is one.
  CCeils* AddHead(LineList& list, const CCeils& value) {
    return Place(list, list.Items().begin(), value);
  }
  CCeils* AddTail(LineList& list, const CCeils& value) {
    return Place(list, list.Items().end(), value);
  }
  void Release() { m_items.clear(); }

 private:
  CCeils* Place(LineList& list, LineList::POSITION where, const CCeils& value) {
    if (m_items.empty()) return list.InsertBefore(where, std::make_unique<CCeils>(value))->get();
    const auto it = m_items.begin();
    CCeils* piece = it->get();
    *piece = value;
    list.Items().splice(where, m_items, it);
    // The next piece is asked for while this one is used.
    if (!m_items.empty()) __builtin_prefetch(&m_items.front(), 1);
    return piece;
  }

  LineList::Storage m_items;
};
