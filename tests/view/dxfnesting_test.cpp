// Outlines of a DXF layer lying inside one another: each becomes a room, a
// column of the room holding it, or is left out when it lies inside a
// column, and every order of the outlines in the drawing gives the same
// plan and the same take-off.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "../dxfimport/dxfdrawingtext.h"
#include "ceiling/column.h"
#include "document/documentresults.h"
#include "document/quantoradoc.h"
#include "dxfimport/dxfimportprompt.h"
#include "platform/uiseam.h"
#include "view/dxfroomimport.h"
#include "view/editadapter.h"
#include "view/editcontroller.h"
#include "viewscene.h"

namespace {

using namespace dxftest;

// Layer ROOMS, in metres.
class Prompt : public CDxfImportPrompt {
 public:
  QString chooseFile() override { return file; }
  bool chooseLayer(const CDxfImport& import, int* layerIndex, double* scale) override {
    *layerIndex = 0;
    *scale = CDxfImport::ScaleForRatio(import.units, 1000);
    return true;
  }
  void showError(const QString&) override {}
  QString file;
};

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

}  // namespace
