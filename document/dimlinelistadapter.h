#pragma once
// Lets outline editing create and remove the dimension lines of a project
// space: the outline sees the space's list through IDimLineList.

#include <cstddef>

#include "document/dimline.h"
#include "geometry/dimlinelist.h"
#include "platform/owninglist.h"

class CDimLineListAdapter : public IDimLineList {
 public:
  explicit CDimLineListAdapter(COwningList<CDimLine>& lines) : m_lines(lines) {}

  std::size_t GetCount() const override { return m_lines.GetCount(); }
  // Each line's two end points.
  void ForEachLine(const LineVisitor& visit) const override;
  void RemoveLines(const LinePredicate& remove) override;
  // `distance` is the offset in tenths of a millimetre, as the line's
  // constructor takes it.
  void AddHead(const CDPoint& measured1, const CDPoint& measured2, const CDPoint& reference1,
               const CDPoint& reference2, double distance, int kind) override;

 private:
  COwningList<CDimLine>& m_lines;
};
