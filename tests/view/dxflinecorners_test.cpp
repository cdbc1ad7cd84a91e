// Rooms drawn with lines that meet four at a point, two rooms corner to
// corner: both come in, whatever the order and the directions of the lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "../dxfimport/dxfdrawingtext.h"
#include "ceiling/column.h"
#include "document/quantoradoc.h"
#include "dxfimport/dxfimportprompt.h"
#include "dxfmetreprompt.h"
#include "platform/uiseam.h"
#include "view/dxfroomimport.h"
#include "view/editadapter.h"
#include "view/editcontroller.h"

namespace {

using namespace dxftest;

// Layer ROOMS, in metres.
using Prompt = CDxfMetrePrompt;

using Corners = std::vector<std::pair<float, float>>;  // sorted, mm

Corners CornersOf(const CPolyShape& shape) {
  Corners out;
  for (const auto& c : shape.GetPointList()) out.emplace_back(c->x, c->y);
  std::sort(out.begin(), out.end());
  return out;
}

// A w x h rectangle from (x0, y0), m: its corners in mm, and its four lines
// from its corner `from` on, each reversed when `reversed`.
struct Box {
  double x0, y0, w, h;
  Corners corners() const {
    Corners out;
    for (double x : {x0, x0 + w})
      for (double y : {y0, y0 + h})
        out.emplace_back(static_cast<float>(x * 1000), static_cast<float>(y * 1000));
    std::sort(out.begin(), out.end());
    return out;
  }
  std::vector<Pairs> lines(int from, bool reversed) const {
    const double xs[4] = {x0, x0 + w, x0 + w, x0}, ys[4] = {y0, y0, y0 + h, y0 + h};
    std::vector<Pairs> out;
    for (int k = 0; k < 4; ++k) {
      const int a = (from + k) % 4, b = (from + k + 1) % 4;
      out.push_back(reversed ? Line("ROOMS", xs[b], ys[b], xs[a], ys[a])
                             : Line("ROOMS", xs[a], ys[a], xs[b], ys[b]));
    }
    return out;
  }
};

TEST(DxfLineCorners, RoomsCornerToCornerComeInInEveryOrderOfTheirLines) {
  // Room A 10 x 8 m with a column B inside, meeting nothing, and room D
  // 4 x 4 m corner to corner with A: four ends meet at (10, 8).
  const Box a{0, 0, 10, 8}, b{2, 2, 4, 4}, d{10, 8, 4, 4};
  const std::vector<std::pair<Corners, std::vector<Corners>>> expected{{a.corners(), {b.corners()}},
                                                                       {d.corners(), {}}};
  // The outlines one after the other, in each of their orders, from each
  // of two corners and in both directions; then all the lines shuffled.
  std::vector<std::vector<Pairs>> drawings;
  std::vector<Box> boxes{a, b, d};
  std::vector<size_t> order{0, 1, 2};
  do {
    for (int from : {0, 2})
      for (bool reversed : {false, true}) {
        drawings.emplace_back();
        for (size_t i : order) {
          const auto own = boxes[i].lines(from, reversed);
          drawings.back().insert(drawings.back().end(), own.begin(), own.end());
        }
      }
  } while (std::next_permutation(order.begin(), order.end()));
  std::mt19937 random(108);
  for (int k = 0; k < 16; ++k) {
    drawings.push_back(drawings[static_cast<size_t>(k)]);
    std::shuffle(drawings.back().begin(), drawings.back().end(), random);
  }
  for (size_t n = 0; n < drawings.size(); ++n) {
    SCOPED_TRACE(testing::Message() << "drawing " << n);
    const std::vector<Pairs>& lines = drawings[n];
    Pairs entities;
    for (const Pairs& line : lines) entities.insert(entities.end(), line.begin(), line.end());
    Files files;
    Prompt prompt;
    prompt.file = files.write(Text(Drawing({"ROOMS"}, entities)));
    CRecordingUserInterface ui;
    SetUserInterface(&ui);
    CQuantoraDoc doc;
    doc.GetSettings().SetAutoDimension(0);
    CSilentEditAdapter adapter;
    CEditController controller(doc, adapter);
    EXPECT_TRUE(CDxfRoomImport::Run(controller, prompt, 1));
    SetUserInterface(nullptr);
    std::vector<std::pair<Corners, std::vector<Corners>>> plan;
    for (const auto& system : doc.GetActiveSpace()->GetGridSystems()) {
      plan.emplace_back(CornersOf(system->GetRoofShape()), std::vector<Corners>());
      for (const auto& column : system->GetColumns().GetList())
        plan.back().second.push_back(CornersOf(*column));
    }
    std::sort(plan.begin(), plan.end());
    EXPECT_EQ(plan, expected);
    QStringList said;
    for (const auto& message : ui.messages) said << message.text;
    EXPECT_FALSE(said.join('\n').contains("left out")) << said.join('\n').toStdString();
  }
}

}  // namespace
