// The dimension lines of a plan put back as they were before an edit that
// is given up (a corner move or a column turn cancelled): lines that moved
// go back with their offsets, while lines deleted, added or only given a
// new offset meanwhile stay as they are. Checked against the same plan
// with only the changes that are to stay, byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "ceiling/column.h"
#include "document/quantoradoc.h"
#include "view/roomtools.h"
#include "viewscene.h"

namespace {

// Four rooms in a row with their wall dimension lines, a column in the
// second with the lines of its walls.
void MakePlan(CQuantoraDoc& doc) {
  for (int i = 0; i < 4; ++i) {
    CGridSystem* room = viewscene::AddRoom(doc, i * 8000.0, 0, 6000, 4000 + 500.0 * i);
    viewscene::AddWallDimensions(doc, room);
  }
  CGridSystem& second = *doc.GetActiveSpace()->GetGridSystems().GetAt(1);
  CColumn* column = viewscene::AddColumn(second, 10000, 1500, 10600, 2100);
  CDimLineListAdapter lines(doc.GetActiveSpace()->GetDimLines());
  column->CreateWallDimensions(lines);
  doc.SetActiveGridSystem(nullptr);
}

CPolyShape& Room(CQuantoraDoc& doc, int i) {
  return doc.GetActiveSpace()->GetGridSystems().GetAt(static_cast<size_t>(i))->GetRoofShape();
}
CColumn& Column(CQuantoraDoc& doc) {
  return *doc.GetActiveSpace()->GetGridSystems().GetAt(1)->GetColumns().GetList().GetHead();
}
CDimLine& Line(CQuantoraDoc& doc, int i) {
  return *doc.GetActiveSpace()->GetDimLines().GetAt(static_cast<size_t>(i));
}

// The first line measured from `corner`.
CDimLine& LineAt(CQuantoraDoc& doc, const CFPoint& corner) {
  for (const auto& line : doc.GetActiveSpace()->GetDimLines())
    if (line->FindPoint(corner)) return *line;
  ADD_FAILURE() << "no line at the corner";
  return Line(doc, 0);
}

using Change = std::function<void(CQuantoraDoc&)>;

struct Case {
  const char* name;
  // Made after the snapshot and undone by it.
  Change undone;
  // Made after the snapshot and kept: made on the plan compared with too.
  Change kept;
};

const Case kCases[] = {
    {"a room's lines moved with the room",
     [](CQuantoraDoc& doc) { doc.MoveDimLinesWithPoints(&Room(doc, 2), CFPoint(300, -200)); },
     {}},
    {"a column's lines turned with the column",
     [](CQuantoraDoc& doc) { doc.RotateDimLines(&Column(doc), CFPoint(10300, 1800), 30); },
     {}},
    {"the lines at a corner moved to its new place",
     [](CQuantoraDoc& doc) { doc.MoveDimLinesAtPoint(CFPoint(16000, 0), CFPoint(16250, -400)); },
     {}},
    {"a line moved and given a new offset gets its offset back",
     [](CQuantoraDoc& doc) {
       CDimLine& line = LineAt(doc, CFPoint(24000, 0));
       doc.MoveDimLinesWithPoints(&Room(doc, 3), CFPoint(-150, 100));
       line.SetOffset(line.GetOffset() + 777);
     },
     {}},
    {"lines after a deleted one go back to their own places",
     [](CQuantoraDoc& doc) {
       doc.MoveDimLinesWithPoints(&Room(doc, 3), CFPoint(500, 500));
       doc.MoveDimLinesWithPoints(&Room(doc, 1), CFPoint(-250, 0));
     },
     [](CQuantoraDoc& doc) {
       doc.DeleteDimLine(&Line(doc, 0));
       doc.DeleteDimLine(&Line(doc, 3));
     }},
    {"lines added meanwhile stay where they were put",
     [](CQuantoraDoc& doc) { doc.MoveDimLinesWithPoints(&Room(doc, 0), CFPoint(0, 350)); },
     [](CQuantoraDoc& doc) {
       CPolyShape extra;
       for (auto [x, y] : {std::pair{40000.0, 3000.0}, {43000.0, 3000.0}, {43000.0, 0.0}})
         extra.GetPointList().AddTail(std::make_unique<CDPoint>(x, y, 1));
       CDimLineListAdapter lines(doc.GetActiveSpace()->GetDimLines());
       extra.CreateWallDimensions(lines);
     }},
    {"a line given only a new offset keeps it",
     {},
     [](CQuantoraDoc& doc) { Line(doc, 5).SetOffset(Line(doc, 5).GetOffset() - 1234); }},
};

TEST(DimLineSnapshot, PutsBackWhatMovedAndLeavesTheRest) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CQuantoraDoc edited;
    MakePlan(edited);
    ASSERT_GT(edited.GetActiveSpace()->GetDimLines().GetCount(), 10u);
    const QByteArray before = edited.SaveToBytes();
    CDimLineSnapshot snapshot(edited.GetActiveSpace()->GetDimLines());
    if (c.undone) c.undone(edited);
    if (c.kept) c.kept(edited);
    if (c.undone) {
      ASSERT_NE(edited.SaveToBytes(), before);
    }
    snapshot.Restore();

    CQuantoraDoc expected;
    MakePlan(expected);
    if (c.kept) c.kept(expected);
    EXPECT_EQ(edited.SaveToBytes(), expected.SaveToBytes());
  }
}

}  // namespace
