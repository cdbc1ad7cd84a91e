#pragma once
// What an outline needs of a list of dimension lines: the lines themselves
// belong to the drawing view, which hands its list to the outline through an
// adapter implementing this interface.

#include <cstddef>

#include "geometry/dpoint.h"

class IDimLineList {
 public:
  virtual ~IDimLineList() = default;

  virtual std::size_t GetCount() const = 0;
  // The two measured points of the line at `index` (0 is the head).
  virtual void GetMeasuredPoints(std::size_t index, CFPoint& first, CFPoint& second) const = 0;
  // Deletes the line at `index`; later lines move up by one.
  virtual void RemoveAt(std::size_t index) = 0;
  // Creates a dimension line and adds it at the head of the list.
  virtual void AddHead(const CDPoint& measured1, const CDPoint& measured2,
                       const CDPoint& reference1, const CDPoint& reference2, double distance,
                       int kind) = 0;
};
