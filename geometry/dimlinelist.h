#pragma once
// What an outline needs of a list of dimension lines: the lines themselves
// belong to the drawing view, which hands its list to the outline through an
// adapter implementing this interface. The lines are read and removed in one
// walk over the list, so that a plan with many lines costs each outline one
// look at every line, whatever the outline does with them.

#include <cstddef>
#include <functional>

#include "geometry/dpoint.h"

class IDimLineList {
 public:
  // The two measured points of a line.
  using LineVisitor = std::function<void(const CFPoint& first, const CFPoint& second)>;
  using LinePredicate = std::function<bool(const CFPoint& first, const CFPoint& second)>;

  virtual ~IDimLineList() = default;

  virtual std::size_t GetCount() const = 0;
  // Shows `visit` the measured points of every line, from the head on.
  virtual void ForEachLine(const LineVisitor& visit) const = 0;
  // Deletes every line whose measured points `remove` accepts; the others
  // keep their order.
  virtual void RemoveLines(const LinePredicate& remove) = 0;
  // Creates a dimension line and adds it at the head of the list.
  virtual void AddHead(const CDPoint& measured1, const CDPoint& measured2,
                       const CDPoint& reference1, const CDPoint& reference2, double distance,
                       int kind) = 0;
};
