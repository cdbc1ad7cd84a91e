// Outlines of a DXF layer lying inside one another: each becomes a room, a
// column of the room holding it, or is left out when it lies inside a
// column, and every order of the outlines in the drawing gives the same
// plan and the same take-off.
#include "view/dxfnesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

#include "../dxfimport/dxfdrawingtext.h"
#include "ceiling/column.h"
#include "ceiling/columnsonwalls.h"
#include "ceiling/framedroom.h"
#include "document/documentresults.h"
#include "document/quantoradoc.h"
#include "dxfimport/dxfimportprompt.h"
#include "dxfmetreprompt.h"
#include "geometry/geomfunctions.h"
#include "platform/uiseam.h"
#include "view/dxfroomimport.h"
#include "view/editadapter.h"
#include "view/editcontroller.h"
#include "viewscene.h"

namespace {

using namespace dxftest;

// Layer ROOMS, in metres.
using Prompt = CDxfMetrePrompt;

// A rectangle from (x0, y0) to (x1, y1), m.
struct Rect {
  double x0, y0, x1, y1;
};

using Corners = std::vector<std::pair<float, float>>;  // sorted, mm

Corners CornersOf(const Rect& r) {
  Corners out;
  for (double x : {r.x0, r.x1})
    for (double y : {r.y0, r.y1})
      out.emplace_back(static_cast<float>(x * 1000), static_cast<float>(y * 1000));
  std::sort(out.begin(), out.end());
  return out;
}

Corners CornersOf(const CPolyShape& shape) {
  Corners out;
  for (const auto& c : shape.GetPointList()) out.emplace_back(c->x, c->y);
  std::sort(out.begin(), out.end());
  return out;
}

// A room and its columns, whatever the order of the list and of its
// columns.
using Room = std::pair<Corners, std::vector<Corners>>;

std::vector<Room> Plan(CQuantoraDoc& doc) {
  std::vector<Room> plan;
  for (const auto& system : doc.GetActiveSpace()->GetGridSystems()) {
    plan.emplace_back(CornersOf(system->GetRoofShape()), std::vector<Corners>());
    for (const auto& column : system->GetColumns().GetList())
      plan.back().second.push_back(CornersOf(*column));
    std::sort(plan.back().second.begin(), plan.back().second.end());
  }
  std::sort(plan.begin(), plan.end());
  return plan;
}

// The take-off of every room laid out with 600 x 600 panels: the area, m²,
// and the panels, with what the layouts said.
struct TakeOff {
  double area = 0;
  double panels = 0;
  QStringList said;
  bool operator==(const TakeOff&) const = default;
};

TakeOff TakeOffOf(CQuantoraDoc& doc) {
  TakeOff out;
  for (const auto& system : doc.GetActiveSpace()->GetGridSystems()) {
    system->GetMainRunner().SetLength(3600.0);
    system->GetShortCrossTee().SetLength(600.0);
    system->GetSettings().SetLayout(4, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
    CPanels& panels = system->GetPanels();
    panels.SetItemNumber("T1");
    panels.SetWidth(600.0);
    panels.SetLength(600.0);
    doc.SetActiveGridSystem(system.get());
    out.said << doc.RecalculateActiveGridSystem(1).Texts();
  }
  doc.SetGlobalResults(1);
  doc.SetRecalculation(1);
  CDocumentResults::UpdateResults(doc);
  out.area = doc.GetResults().GetTotalArea() / 1e6;
  for (const auto& row : doc.GetResults().GetPanelList())
    if (row->itemNumber == "T1") out.panels += row->quantity;
  return out;
}

TEST(DxfNesting, EveryOrderOfTheOutlinesGivesOnePlan) {
  const Rect a{0, 0, 10, 8};
  const Rect b{2, 2, 6, 6};
  const struct {
    const char* name;
    // A room of the plan before, with a column, or none.
    std::vector<std::pair<Rect, std::vector<Rect>>> kept;
    std::vector<Rect> outlines;  // of the layer
    std::vector<std::pair<Rect, std::vector<Rect>>> plan;
    int leftOut;  // for lying inside a column
    double area;  // m²
    double panels;
  } cases[] = {
      {"C inside B inside A", {}, {a, b, {3, 3, 4, 4}}, {{a, {b}}}, 1, 64, 209},
      {"C touching B's wall from inside", {}, {a, b, {2, 3, 3, 4}}, {{a, {b}}}, 1, 64, 209},
      {"C in B's corner", {}, {a, b, {2, 2, 3, 3}}, {{a, {b}}}, 1, 64, 209},
      {"two columns in A, each with an outline inside",
       {},
       {a, {2, 2, 4, 4}, {2.5, 2.5, 3, 3}, {7, 2, 9, 4}, {7.5, 2.5, 8, 3}},
       {{a, {{2, 2, 4, 4}, {7, 2, 9, 4}}}},
       2,
       72,
       231},
      {"three levels deep", {}, {a, b, {3, 3, 5, 5}, {3.5, 3.5, 4, 4}}, {{a, {b}}}, 2, 64, 209},
      {"one level deep", {}, {a, b, {7, 1, 8, 2}}, {{a, {b, {7, 1, 8, 2}}}}, 0, 63, 207},
      {"rooms side by side, at a wall and at a corner",
       {},
       {a, {10, 0, 14, 8}, {14, 8, 16, 9}},
       {{a, {}}, {{10, 0, 14, 8}, {}}, {{14, 8, 16, 9}, {}}},
       0,
       114,
       362},
      // The room kept stays a room though an outline lies around it, and
      // takes the column an outline of both makes; an outline inside its
      // column is left out.
      {"a room of the plan with a column, an outline around it",
       {{a, {b}}},
       {{3, 3, 4, 4}, {7, 1, 8, 2}, {-1, -1, 11, 9}},
       {{a, {b, {7, 1, 8, 2}}}, {{-1, -1, 11, 9}, {}}},
       1,
       63 + 120,
       564},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Room> expected;
    for (const auto& [room, columns] : c.plan) {
      expected.emplace_back(CornersOf(room), std::vector<Corners>());
      for (const Rect& column : columns) expected.back().second.push_back(CornersOf(column));
      std::sort(expected.back().second.begin(), expected.back().second.end());
    }
    std::sort(expected.begin(), expected.end());
    std::vector<size_t> order(c.outlines.size());
    std::iota(order.begin(), order.end(), 0);
    int orders = 0;
    do {
      SCOPED_TRACE(testing::Message() << "order " << orders);
      Pairs entities;
      for (size_t i : order) {
        const Rect& r = c.outlines[i];
        entities =
            Join({entities,
                  LwPolyline("ROOMS", {{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}})});
      }
      Files files;
      Prompt prompt;
      prompt.file = files.write(Text(Drawing({"ROOMS"}, entities)));
      CRecordingUserInterface ui;
      SetUserInterface(&ui);
      CQuantoraDoc doc;
      doc.GetSettings().SetAutoDimension(0);
      for (const auto& [room, columns] : c.kept) {
        CGridSystem* system =
            viewscene::AddRoom(doc, room.x0 * 1000, room.y0 * 1000, (room.x1 - room.x0) * 1000,
                               (room.y1 - room.y0) * 1000);
        for (const Rect& column : columns)
          viewscene::AddColumn(*system, column.x0 * 1000, column.y0 * 1000, column.x1 * 1000,
                               column.y1 * 1000);
      }
      ui.answers = {IUserInterface::IdOk};  // the rooms there are kept
      CSilentEditAdapter adapter;
      CEditController controller(doc, adapter);
      EXPECT_TRUE(CDxfRoomImport::Run(controller, prompt, 1));
      EXPECT_EQ(Plan(doc), expected);
      QStringList said;
      for (const auto& message : ui.messages) said << message.text;
      const QString told = said.join('\n');
      if (c.leftOut > 0) {
        EXPECT_TRUE(told.contains(QString("%1 outline(s) of the layer were left out: they lie "
                                          "inside a column, where no ceiling is laid.")
                                      .arg(c.leftOut)))
            << told.toStdString();
      } else {
        EXPECT_FALSE(told.contains("inside a column")) << told.toStdString();
      }
      SetUserInterface(nullptr);
      const TakeOff takeOff = TakeOffOf(doc);
      EXPECT_TRUE(takeOff.said.isEmpty()) << takeOff.said.join('\n').toStdString();
      EXPECT_DOUBLE_EQ(takeOff.area, c.area);
      EXPECT_EQ(takeOff.panels, c.panels);
      ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

// ---- the nesting alone: outlines as the import floors them ---------------

using Fate = CDxfNesting::Fate;

// An outline as drawn, m.
using Drawn = std::vector<std::pair<double, double>>;

Drawn Box(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A round column of `n` corners on the circle about (cx, cy).
Drawn Round(double cx, double cy, double r, int n) {
  Drawn out;
  for (int k = 0; k < n; ++k) {
    const double a = 2 * std::numbers::pi * k / n;
    out.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return out;
}

// The drawing turned by `degrees` about the origin and moved by (dx, dy),
// mm, each corner then floored to a whole millimetre as the import does.
struct Placing {
  double degrees = 0, dx = 0, dy = 0;
};

CPolyShape Placed(const Drawn& drawn, const Placing& at) {
  const double a = at.degrees * std::numbers::pi / 180;
  CPolyShape shape;
  for (const auto& [x, y] : drawn) {
    const double mx = x * 1000, my = y * 1000;
    const double tx = mx * std::cos(a) - my * std::sin(a) + at.dx;
    const double ty = mx * std::sin(a) + my * std::cos(a) + at.dy;
    shape.GetPointList().AddTail(std::make_unique<CDPoint>(std::floor(static_cast<float>(tx)),
                                                           std::floor(static_cast<float>(ty))));
  }
  shape.SetKind(1);
  shape.Normalize();
  return shape;
}

double SquareMetres(const CPolyShape& shape) {
  return std::fabs(PolygonArea(shape.GetPointList())) / 1e6;
}

// Whether the layout takes `columns` in `room`, judged as it judges them
// before it lays a room out.
bool LayoutTakes(const CPolyShape& room, const std::vector<const CPolyShape*>& columns) {
  CColumns list;
  for (const CPolyShape* column : columns) {
    CColumn* copy = list.AddColumn(1);
    for (const auto& c : column->GetPointList())
      copy->GetPointList().AddTail(std::make_unique<CDPoint>(*c));
    copy->SetWindingFlag(0);
    copy->Normalize();
  }
  const CFramedRoom framed(room, list);
  CPolyShape outline;
  CColumns checked;
  MakeLayoutShapes(framed.Room(), framed.Columns(), outline, checked);
  return checked.AreValid(outline);
}

// A column the nesting is to give: to a room of the plan or a new outline,
// made of the new outlines given, of about this many m².
struct Made {
  bool planRoom;
  std::size_t room;
  std::vector<std::size_t> outlines;
  double area;
};

TEST(DxfNesting, EachOutlineBecomesWhatTheLayoutTakesInEveryOrderAndTurn) {
  const Drawn a = Box(0, 0, 10, 8);
  const Drawn b = Box(2, 2, 6, 6);  // 16 m²
  const struct {
    const char* name;
    std::vector<std::pair<Drawn, std::vector<Drawn>>> plan;  // rooms and their columns
    std::vector<Drawn> outlines;
    std::vector<Fate> fates;
    std::vector<Made> columns;
    // Outline pairs drawn alike: the one later in the list is the copy.
    std::vector<std::pair<std::size_t, std::size_t>> alike = {};
    // Whether turned and moved drawings give the same; not where a wall
    // drawn a millimetre or two apart is the case itself.
    bool turns = true;
    // Whether two of the outlines are alike but for where they lie: turned,
    // which of them is the lowest changes, and the floored corners make one
    // the larger. Then only how many of each fate is the same.
    bool twins = false;
  } cases[] = {
      {"B against A's wall",
       {},
       {a, Box(0, 3, 1, 4)},
       {Fate::Room, Fate::Column},
       {{false, 0, {1}, 1}}},
      {"B in A's corner",
       {},
       {a, Box(0, 0, 1, 1)},
       {Fate::Room, Fate::Column},
       {{false, 0, {1}, 1}}},
      {"B in the corner of a room of the plan",
       {{a, {}}},
       {Box(9, 7, 10, 8)},
       {Fate::Column},
       {{true, 0, {0}, 1}}},
      {"B and C sharing a wall",
       {},
       {a, Box(2, 2, 4, 4), Box(4, 2, 6, 4)},
       {Fate::Room, Fate::Column, Fate::Column},
       {{false, 0, {1, 2}, 8}}},
      {"C against part of B's wall, outside",
       {},
       {a, Box(2, 2, 4, 4), Box(4, 2.5, 5, 3.5)},
       {Fate::Room, Fate::Column, Fate::Column},
       {{false, 0, {1, 2}, 5}}},
      // Alike: the lower is kept.
      {"B and C touching at a corner",
       {},
       {a, Box(2, 2, 4, 4), Box(4, 4, 6, 6)},
       {Fate::Room, Fate::Column, Fate::NotJoined},
       {{false, 0, {1}, 4}},
       {},
       true,
       true},
      {"C across B's wall",
       {},
       {a, b, Box(5, 3, 7, 4)},
       {Fate::Room, Fate::Column, Fate::Column},
       {{false, 0, {1, 2}, 17}}},
      {"C touching B's wall from outside",
       {},
       {a, b, Box(6, 3, 7, 4)},
       {Fate::Room, Fate::Column, Fate::Column},
       {{false, 0, {1, 2}, 17}}},
      {"C touching B's corner from outside",
       {},
       {a, b, Box(6, 6, 7, 7)},
       {Fate::Room, Fate::Column, Fate::NotJoined},
       {{false, 0, {1}, 16}}},
      {"C in B's corner",
       {},
       {a, b, Box(2, 2, 3, 3)},
       {Fate::Room, Fate::Column, Fate::InColumn},
       {{false, 0, {1}, 16}}},
      {"a round column 4 m across against A's wall",
       {},
       {a, Round(2, 4, 2, 72)},
       {Fate::Room, Fate::Column},
       {{false, 0, {1}, 12.5}}},
      {"C a ten-thousandth of a millimetre outside B's wall",
       {},
       {a, b, Box(1.9999999, 3, 3, 4)},
       {Fate::Room, Fate::Column, Fate::InColumn},
       {{false, 0, {1}, 16}}},
      {"C a millimetre outside B's wall",
       {},
       {a, b, Box(1.999, 3, 3, 4)},
       {Fate::Room, Fate::Column, Fate::InColumn},
       {{false, 0, {1}, 16}},
       {},
       false},
      {"C two millimetres outside B's wall",
       {},
       {a, b, Box(1.998, 3, 3, 4)},
       {Fate::Room, Fate::Column, Fate::Column},
       {{false, 0, {1, 2}, 16.002}},
       {},
       false},
      // C overlaps B, so both are one column, and D lies in it.
      {"D inside C inside A, C overlapping column B",
       {},
       {a, Box(1, 1, 4, 4), Box(3, 3, 7, 7), Box(5, 5, 6, 6)},
       {Fate::Room, Fate::Column, Fate::Column, Fate::InColumn},
       {{false, 0, {1, 2}, 24}}},
      {"an outline drawn twice, the other way round",
       {},
       {a, Box(2, 2, 3, 3), {{2, 3}, {3, 3}, {3, 2}, {2, 2}}},
       {Fate::Room, Fate::Column, Fate::Copy},
       {{false, 0, {1}, 1}},
       {{1, 2}}},
      {"a room drawn twice",
       {},
       {a, Box(2, 2, 3, 3), a},
       {Fate::Room, Fate::Column, Fate::Copy},
       {{false, 0, {1}, 1}},
       {{0, 2}}},
      {"an outline across a room's wall", {}, {a, Box(9, 2, 12, 4)}, {Fate::Room, Fate::Room}, {}},
      // The room of the plan and its column stay as they are.
      {"outlines meeting a column of the plan",
       {{a, {b}}},
       {Box(6, 3, 7, 4), Box(3, 3, 4, 4), Box(1, 1, 7, 7), Box(8, 1, 9, 2)},
       {Fate::OnColumn, Fate::InColumn, Fate::OnColumn, Fate::Column},
       {{true, 0, {3}, 1}}},
  };
  const Placing placings[] = {{0, 0, 0},         {1, 0, 0},  {17, 250000, -130000},
                              {30, -7000, 3000}, {45, 0, 0}, {60, 1200000, 900000},
                              {89, -400000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Placing& at : placings) {
      if (!c.turns && at.degrees != 0) continue;
      SCOPED_TRACE(testing::Message() << "turned by " << at.degrees << "°");
      std::vector<CPolyShape> planShapes;
      std::vector<std::vector<CPolyShape>> planColumns;
      for (const auto& [room, columns] : c.plan) {
        planShapes.push_back(Placed(room, at));
        planColumns.emplace_back();
        for (const Drawn& column : columns) planColumns.back().push_back(Placed(column, at));
      }
      std::vector<CDxfNesting::PlanRoom> rooms(c.plan.size());
      for (std::size_t r = 0; r < rooms.size(); ++r) {
        rooms[r].outline = &planShapes[r];
        for (const CPolyShape& column : planColumns[r]) rooms[r].columns.push_back(&column);
      }
      std::vector<CPolyShape> drawn;
      for (const Drawn& outline : c.outlines) drawn.push_back(Placed(outline, at));
      std::vector<std::size_t> order(drawn.size());
      std::iota(order.begin(), order.end(), 0);
      // Every order unturned; turned, the order drawn and its reverse.
      int orders = 0;
      do {
        if (at.degrees != 0 && orders == 1) std::reverse(order.begin(), order.end());
        if (at.degrees != 0 && orders == 2) break;
        SCOPED_TRACE(testing::Message() << "order " << orders);
        ++orders;
        std::vector<const CPolyShape*> shapes;
        for (std::size_t i : order) shapes.push_back(&drawn[i]);
        const CDxfNesting nesting(shapes, rooms);
        // What was expected of an outline drawn twice goes to the one of
        // the two first in this order.
        std::vector<std::size_t> expectedOf(drawn.size());
        std::iota(expectedOf.begin(), expectedOf.end(), 0);
        std::vector<std::size_t> placeOf(drawn.size());
        for (std::size_t p = 0; p < order.size(); ++p) placeOf[order[p]] = p;
        for (const auto& [first, copy] : c.alike)
          if (placeOf[copy] < placeOf[first]) std::swap(expectedOf[first], expectedOf[copy]);
        std::vector<Fate> fates(drawn.size());
        for (std::size_t p = 0; p < order.size(); ++p)
          fates[expectedOf[order[p]]] = nesting.Verdicts()[p].fate;
        const bool twins = c.twins && at.degrees != 0;
        if (twins) {
          std::vector<Fate> expected = c.fates;
          std::sort(expected.begin(), expected.end());
          std::sort(fates.begin(), fates.end());
          EXPECT_EQ(fates, expected);
        } else {
          EXPECT_EQ(fates, c.fates);
        }
        // The columns, by room and outlines, with their areas.
        EXPECT_EQ(nesting.Columns().size(), c.columns.size());
        std::vector<bool> found(c.columns.size(), false);
        for (const CDxfNesting::Column& column : nesting.Columns()) {
          const std::size_t room = column.planRoom ? column.room : expectedOf[order[column.room]];
          std::vector<std::size_t> outlines;
          for (std::size_t p : column.outlines) outlines.push_back(expectedOf[order[p]]);
          std::sort(outlines.begin(), outlines.end());
          bool matched = false;
          for (std::size_t m = 0; m < c.columns.size(); ++m) {
            const Made& made = c.columns[m];
            if (made.planRoom != column.planRoom || made.room != room ||
                (twins ? made.outlines.size() != outlines.size() : made.outlines != outlines))
              continue;
            matched = true;
            found[m] = true;
            EXPECT_NEAR(SquareMetres(column.outline), made.area, 0.06);
          }
          EXPECT_TRUE(matched) << "a column of outlines " << testing::PrintToString(outlines);
        }
        EXPECT_EQ(std::count(found.begin(), found.end(), true),
                  static_cast<std::ptrdiff_t>(c.columns.size()));
        // Each room with every column it has then is one the layout takes.
        for (std::size_t r = 0; r < rooms.size(); ++r) {
          std::vector<const CPolyShape*> columns = rooms[r].columns;
          for (const CDxfNesting::Column& column : nesting.Columns())
            if (column.planRoom && column.room == r) columns.push_back(&column.outline);
          EXPECT_TRUE(LayoutTakes(*rooms[r].outline, columns)) << "room of the plan " << r;
        }
        for (std::size_t p = 0; p < shapes.size(); ++p) {
          if (nesting.Verdicts()[p].fate != Fate::Room) continue;
          std::vector<const CPolyShape*> columns;
          for (const CDxfNesting::Column& column : nesting.Columns())
            if (!column.planRoom && column.room == p) columns.push_back(&column.outline);
          EXPECT_TRUE(LayoutTakes(*shapes[p], columns)) << "new room " << order[p];
        }
      } while (std::next_permutation(order.begin(), order.end()));
    }
  }
}

// What the nesting counts for the message: outlines joined, and those left
// out by why.
TEST(DxfNesting, CountsWhatItJoinedAndLeftOut) {
  const std::vector<Drawn> drawn = {
      Box(0, 0, 20, 10),                          // a room of its own
      Box(1, 1, 3, 3),       Box(3, 1, 5, 3),     // two columns that share a wall
      Box(5, 1, 6, 2),                            // and a third against them
      Box(10, 3, 12, 5),     Box(12, 5, 13, 6),   // touching at a corner only
      Box(10.5, 3.5, 11, 4),                      // in a column
      Box(1, 1, 3, 3),                            // drawn twice
      Box(22, 1, 25, 4),     Box(19, 7, 21, 8)};  // outside every room, or across a wall
  std::vector<CPolyShape> shapes;
  for (const Drawn& d : drawn) shapes.push_back(Placed(d, {}));
  std::vector<const CPolyShape*> outlines;
  for (const CPolyShape& shape : shapes) outlines.push_back(&shape);
  // A room of the plan with a column: an outline touching it is left out.
  const CPolyShape room = Placed(Box(30, 0, 40, 10), {});
  const CPolyShape column = Placed(Box(32, 2, 34, 4), {});
  const CDxfNesting::PlanRoom plan{&room, {&column}};
  const CPolyShape touching = Placed(Box(34, 2, 35, 3), {});
  outlines.push_back(&touching);
  const CDxfNesting nesting(outlines, std::span(&plan, 1));
  const CDxfNesting::Counts& counts = nesting.GetCounts();
  EXPECT_EQ(counts.joined, 2);
  EXPECT_EQ(counts.notJoined, 1);
  EXPECT_EQ(counts.inColumns, 1);
  EXPECT_EQ(counts.copies, 1);
  EXPECT_EQ(counts.onColumns, 1);
  // The columns of the first room: the three joined, and the larger of
  // the two meeting at a corner.
  ASSERT_EQ(nesting.Columns().size(), 2u);
  EXPECT_EQ(nesting.Columns()[0].outlines, (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_NEAR(SquareMetres(nesting.Columns()[0].outline), 9, 1e-9);
  EXPECT_EQ(nesting.Columns()[1].outlines, (std::vector<std::size_t>{4}));
  // The message says each, in the words of the import's other messages.
  const QString said = CDxfRoomImport::LeftOutText(0, 0, 0, 0, 0, 0, 0, counts);
  for (const char* text :
       {"2 outline(s) of the layer touch, overlap or cross another column of their room and were "
        "joined with it into one column.",
        "1 outline(s) of the layer were left out: they meet a column of their room at least as "
        "large only at a point, or enclose an area with it, and cannot be joined with it into one "
        "column.",
        "1 outline(s) of the layer were left out: they lie inside a column, where no ceiling is "
        "laid.",
        "1 outline(s) of the layer were left out: they repeat another outline of the layer, corner "
        "for corner.",
        "1 outline(s) of the layer were left out: they touch, cross or hold a column already in "
        "the plan, which an import never changes."})
    EXPECT_TRUE(said.contains(QString::fromUtf8(text))) << said.toStdString();
}

}  // namespace
