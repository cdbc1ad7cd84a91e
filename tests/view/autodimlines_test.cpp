// The automatic dimension lines of a room made again at every corner after
// an edit: the same lines, in the same order, as the plain rule gives it
// (corner by corner, every automatic line at the corner goes, and when any
// went the corner's lines are made again), with every removal told to the
// views.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/documentview.h"
#include "document/quantoradoc.h"
#include "viewscene.h"

namespace {

// The rule, walked once a corner.
void PlainUpdate(CQuantoraDoc& doc, CPolyShape* edited) {
  auto& lines = doc.GetActiveSpace()->GetDimLines();
  for (const auto& corner : doc.GetActiveGridSystem()->GetRoofShape().GetPointList()) {
    CPolyShape::POSITION pos = edited->FindPoint(*corner);
    if (edited->IsValidPosition(pos)) edited->SetCurrentPoint(pos);
    bool removed = false;
    for (auto it = lines.begin(); it != lines.end();) {
      if ((*it)->GetType() == CDimLine::Automatic && (*it)->FindPoint(*corner)) {
        it = lines.RemoveAt(it);
        removed = true;
      } else {
        ++it;
      }
    }
    if (removed) doc.CreateAutoDimLines(edited);
  }
}

class RemovalCounter : public CDocumentView {
 public:
  void OnUpdate(CDocumentView*, long) override {}
  void OnDimLinesRemoved(const CDimLine* line) override { removed += line ? 1 : 0; }
  int removed = 0;
};

std::string Lines(CQuantoraDoc& doc) {
  std::string out;
  for (const auto& line : doc.GetActiveSpace()->GetDimLines()) {
    out += std::to_string(line->GetType()) + " " + std::to_string(line->GetOffset()) + ":";
    for (const auto& p : line->GetPointList())
      out += " " + std::to_string(p->x) + "," + std::to_string(p->y);
    out += "\n";
  }
  return out;
}

// The automatic lines at every corner of the active room.
void AutoLinesAtEveryCorner(CQuantoraDoc& doc) {
  CPolyShape& room = doc.GetActiveGridSystem()->GetRoofShape();
  for (auto it = room.GetPointList().begin(); it != room.GetPointList().end(); ++it) {
    room.SetCurrentPoint(it);
    doc.CreateAutoDimLines(&room);
  }
}

struct Case {
  const char* name;
  // Builds the plan; the room whose lines are made again is active.
  std::function<void(CQuantoraDoc&)> plan;
};

const Case kCases[] = {
    {"a room with its lines, nothing changed",
     [](CQuantoraDoc& doc) {
       CGridSystem* room = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
       viewscene::LayOut(doc, room);
       AutoLinesAtEveryCorner(doc);
     }},
    {"a corner moved and the room laid out again",
     [](CQuantoraDoc& doc) {
       CGridSystem* room = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
       viewscene::LayOut(doc, room);
       AutoLinesAtEveryCorner(doc);
       CPolyShape& outline = room->GetRoofShape();
       outline.MoveCorner(CFPoint(6450, 4000), outline.FindPoint(CFPoint(6000, 4000)));
       viewscene::LayOut(doc, room);
     }},
    {"a wall no grid line crosses: a corner's new line holds the next corner",
     [](CQuantoraDoc& doc) {
       // An L whose step of 300 mm lies between two cross lines.
       CGridSystem* room = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
       auto& corners = room->GetRoofShape().GetPointList();
       corners.RemoveAll();
       for (auto [x, y] : {std::pair{0.0, 3700.0},
                           {3000.0, 3700.0},
                           {3000.0, 4000.0},
                           {6000.0, 4000.0},
                           {6000.0, 0.0},
                           {0.0, 0.0}})
         corners.AddTail(std::make_unique<CDPoint>(x, y, 1));
       viewscene::LayOut(doc, room);
       AutoLinesAtEveryCorner(doc);
     }},
    {"lines of other kinds, of other rooms and across two corners",
     [](CQuantoraDoc& doc) {
       CGridSystem* other = viewscene::AddRoom(doc, 9000, 0, 3000, 3000);
       viewscene::LayOut(doc, other);
       AutoLinesAtEveryCorner(doc);
       CGridSystem* room = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
       viewscene::LayOut(doc, room);
       viewscene::AddWallDimensions(doc, room);
       AutoLinesAtEveryCorner(doc);
       auto& lines = doc.GetActiveSpace()->GetDimLines();
       const CDPoint a(0, 4000), b(6000, 4000), c(6000, 0);
       lines.AddTail(std::make_unique<CDimLine>(a, b, a, b, 3000, CDimLine::Automatic));
       lines.AddHead(std::make_unique<CDimLine>(b, c, b, c, -3000, CDimLine::Automatic));
     }},
};

TEST(AutoDimLines, MadeAgainAsThePlainRuleMakesThem) {
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    CQuantoraDoc doc;
    CQuantoraDoc plain;
    test.plan(doc);
    test.plan(plain);
    ASSERT_EQ(Lines(doc), Lines(plain));
    RemovalCounter counter;
    doc.AddView(&counter);
    const size_t before = doc.GetActiveSpace()->GetDimLines().GetCount();
    CPolyShape& room = doc.GetActiveGridSystem()->GetRoofShape();
    CPolyShape& plainRoom = plain.GetActiveGridSystem()->GetRoofShape();
    doc.UpdateAutoDimLines(&room);
    PlainUpdate(plain, &plainRoom);
    doc.RemoveView(&counter);
    EXPECT_EQ(Lines(doc), Lines(plain));
    EXPECT_GT(counter.removed, 0);
    // Each line made again replaced one told gone, or was added.
    EXPECT_GE(before + static_cast<size_t>(counter.removed),
              doc.GetActiveSpace()->GetDimLines().GetCount());
    EXPECT_EQ(std::distance(room.GetPointList().begin(), room.GetCurrentPoint()),
              std::distance(plainRoom.GetPointList().begin(), plainRoom.GetCurrentPoint()));
  }
}

}  // namespace
