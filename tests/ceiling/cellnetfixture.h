#pragma once
// A small grid net built by hand for the cell tests: axis-parallel rooms and
// columns, grid lines every module clipped to the room the way the layout
// clips them (crossings sorted in descending order, pieces added at the head
// of their list, both ends of each piece added to the cells' point list).

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "ceiling/cells.h"
#include "ceiling/celltracing.h"
#include "ceiling/columns.h"
#include "ceiling/gridnet.h"
#include "ceiling/gridsettings.h"
#include "geometry/polyshape.h"

struct Corner {
  float x;
  float y;
};

class CellNetFixture {
 public:
  // Main lines vertical (grid angle 0) or horizontal (grid angle 90); the
  // reversal flag of the cross net is that of the angle.
  enum Orientation { MainVertical, MainHorizontal };

  void SetRoom(std::initializer_list<Corner> corners) {
    for (const Corner& c : corners)
      room.GetPointList().AddTail(std::make_unique<CDPoint>(c.x, c.y));
    room.Normalize();
  }
  void AddColumn(std::initializer_list<Corner> corners) {
    CPolyShape shape;
    for (const Corner& c : corners)
      shape.GetPointList().AddTail(std::make_unique<CDPoint>(c.x, c.y));
    shape.SetWindingFlag(0);
    columns.GetList().AddTail(std::make_unique<CColumn>(shape));
  }

  // Lines every `module` from the smallest coordinate of the room, crossing
  // room and columns; the lines are generated in rising order.
  void Generate(Orientation orientation, float moduleX, float moduleY) {
    float minX, minY, maxX, maxY;
    Bounds(&minX, &minY, &maxX, &maxY);
    const bool mainVertical = orientation == MainVertical;
    for (float x = minX + moduleX; x < maxX; x += moduleX)
      AddLine(mainVertical ? settings.GetMainLines() : settings.GetCrossLines(), true, x);
    for (float y = minY + moduleY; y < maxY; y += moduleY)
      AddLine(mainVertical ? settings.GetCrossLines() : settings.GetMainLines(), false, y);
    reversed = mainVertical ? 1 : 0;
  }

  // The two net calls of a full layout, then the trace.
  CellTraceStatus Trace() {
    BuildNet(cells, settings.GetMainLines(), settings.GetCrossLines(), 0, 1, 0);
    BuildNet(cells, settings.GetCrossLines(), settings.GetMainLines(), 1, 2, reversed);
    cells.SetGridReady(1);
    return BuildCells(cells, room.GetPointList(), columns.GetList(), nullptr);
  }

  CGridSettings settings;
  CCells cells;
  CPolyShape room;
  CColumns columns;
  int reversed = 1;

 private:
  void Bounds(float* minX, float* minY, float* maxX, float* maxY) const {
    *minX = *minY = 1e30f;
    *maxX = *maxY = -1e30f;
    for (const auto& p : room.GetPointList()) {
      *minX = std::min(*minX, p->x);
      *minY = std::min(*minY, p->y);
      *maxX = std::max(*maxX, p->x);
      *maxY = std::max(*maxY, p->y);
    }
  }

  // Crossings of the line x = c (vertical) or y = c with the walls of every
  // outline, sorted in descending order and paired into pieces.
  void AddLine(CGridSettings::LineList& list, bool vertical, float c) {
    std::vector<float> hits;
    auto collect = [&](const CPolyShape::PointList& corners) {
      const CDPoint* s = corners.GetTail();
      for (const auto& e : corners) {
        const float a = vertical ? s->x : s->y;
        const float b = vertical ? e->x : e->y;
        if (std::min(a, b) < c && c < std::max(a, b)) hits.push_back(vertical ? s->y : s->x);
        s = e.get();
      }
    };
    collect(room.GetPointList());
    for (const auto& column : columns.GetList()) collect(column->GetPointList());
    std::sort(hits.begin(), hits.end(), [](float a, float b) { return a > b; });
    for (size_t i = 0; i + 1 < hits.size(); i += 2) {
      const CDPoint start = vertical ? CDPoint(c, hits[i]) : CDPoint(hits[i], c);
      const CDPoint end = vertical ? CDPoint(c, hits[i + 1]) : CDPoint(hits[i + 1], c);
      list.AddHead(std::make_unique<CCeils>(start, end, 0, static_cast<uint16_t>(row)));
      cells.AddPoint(start);
      cells.AddPoint(end);
    }
    ++row;
  }

  int row = 0;
};
