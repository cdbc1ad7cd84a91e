#include "ceiling/columns.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "ceilingtestsupport.h"
#include "geometry/drawcontext.h"
#include "geometry/tolerance.h"
#include "geometry/transfer.h"

namespace {

void AddCorners(CPolyShape& shape, std::initializer_list<CFPoint> corners) {
  for (const CFPoint& p : corners) shape.InsertAfter(shape.GetPointList().end(), p);
}

// A rectangular column with the corners given in the order listed.
CColumn* AddRect(CColumns& columns, float x0, float y0, float x1, float y1) {
  CColumn* c = columns.AddColumn(0);
  AddCorners(*c, {CFPoint(x0, y0), CFPoint(x0, y1), CFPoint(x1, y1), CFPoint(x1, y0)});
  c->SetKind(0);
  c->Normalize();
  return c;
}

std::vector<CFPoint> Corners(const CPolyShape& shape) {
  std::vector<CFPoint> out;
  for (const auto& p : shape.GetPointList()) out.emplace_back(p->x, p->y);
  return out;
}

bool SameCorners(const std::vector<CFPoint>& a, const std::vector<CFPoint>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i])) return false;
  return true;
}

struct Room {
  CPolyShape shape;
  Room() {
    AddCorners(shape, {CFPoint(0, 0), CFPoint(0, 10000), CFPoint(10000, 10000), CFPoint(10000, 0)});
    shape.Normalize();
  }
};

TEST(Columns, AddSelectAndDelete) {
  CColumns columns;
  EXPECT_FALSE(columns.DeleteSelected());  // nothing selected

  CColumn* first = columns.AddColumn(1);
  EXPECT_EQ(first->GetWindingFlag(), 0);
  EXPECT_EQ(first->GetKind(), 1);
  EXPECT_EQ(columns.GetSelected(), first);
  CColumn* second = columns.AddColumn(0);
  EXPECT_EQ(columns.GetList().GetTail(), second);
  EXPECT_EQ(columns.GetSelected(), second);

  EXPECT_TRUE(columns.DeleteSelected());
  EXPECT_EQ(columns.GetSelected(), nullptr);
  EXPECT_EQ(columns.GetList().GetCount(), 1u);
  EXPECT_FALSE(columns.DeleteSelected());

  // Removing the selected column by pointer leaves no dangling selection.
  columns.SetSelected(first);
  EXPECT_TRUE(columns.RemoveColumn(first));
  EXPECT_EQ(columns.GetSelected(), nullptr);
  CColumn stranger;
  EXPECT_FALSE(columns.RemoveColumn(&stranger));
  EXPECT_FALSE(columns.RemoveColumn(nullptr));
}

TEST(Columns, ColumnFromShapeIsNormalised) {
  CPolyShape shape;
  shape.SetWindingFlag(0);
  // Clockwise when y points up: the opposite winding puts it anticlockwise.
  AddCorners(shape, {CFPoint(0, 100), CFPoint(100, 100), CFPoint(100, 0), CFPoint(0, 0)});
  const CColumn column(shape);
  double area = 0;
  std::vector<CFPoint> c = Corners(column);
  for (std::size_t i = 0; i < c.size(); ++i) {
    const CFPoint& p = c[(i + c.size() - 1) % c.size()];
    area += static_cast<double>(p.x) * c[i].y - static_cast<double>(c[i].x) * p.y;
  }
  EXPECT_GT(area, 0.0);
}

TEST(Columns, FindOnOutline) {
  CColumns columns;
  CColumn* a = AddRect(columns, 1000, 1000, 2000, 2000);
  CColumn* b = AddRect(columns, 3000, 1000, 4000, 2000);

  EXPECT_EQ(columns.FindOnOutline(CFPoint(3500, 1500), true), b);
  EXPECT_EQ(columns.GetSelected(), b);
  EXPECT_EQ(columns.FindOnOutline(CFPoint(2000, 1500), true), a);  // on a wall
  EXPECT_EQ(columns.FindOnOutline(CFPoint(2500, 1500), true), nullptr);
  EXPECT_EQ(columns.GetSelected(), nullptr);

  // Without selecting, the selected column is skipped and stays selected.
  columns.SetSelected(a);
  EXPECT_EQ(columns.FindOnOutline(CFPoint(1500, 1500), false), nullptr);
  EXPECT_EQ(columns.FindOnOutline(CFPoint(3500, 1500), false), b);
  EXPECT_EQ(columns.GetSelected(), a);
}

TEST(Columns, PickingWallsAndCorners) {
  CColumns columns;
  AddRect(columns, 1000, 1000, 2000, 2000);
  CColumn* b = AddRect(columns, 3000, 1000, 4000, 2000);
  const CTransfer transfer;  // zoom 100: 13 logical units are 65 mm

  CPolyShape::POSITION wallEnd{};
  EXPECT_EQ(columns.SelectAt(CFPoint(3010, 1500), 20.0, &wallEnd), b);
  EXPECT_EQ(columns.GetSelected(), b);
  EXPECT_TRUE(b->IsValidPosition(wallEnd));
  EXPECT_EQ(columns.SelectAt(CFPoint(2500, 1500), 20.0), nullptr);
  EXPECT_EQ(columns.GetSelected(), nullptr);

  CFPoint p(3960, 1040);
  CDPoint corner;
  EXPECT_TRUE(columns.HitVertex(p, &corner, transfer));
  EXPECT_EQ(corner.x, 4000.0f);
  EXPECT_EQ(corner.y, 1000.0f);
  EXPECT_EQ(p, CFPoint(4000, 1000));
  CFPoint far(2500, 2500);
  EXPECT_FALSE(columns.HitVertex(far, nullptr, transfer));

  EXPECT_EQ(columns.GetSelectedCorner(), nullptr);  // no column selected
  CFPoint q(1010, 1990);
  EXPECT_FALSE(columns.HitSelectedVertex(q, transfer));
  columns.SetSelected(b);
  EXPECT_FALSE(columns.HitSelectedVertex(q, transfer));  // a corner of the other column
  CFPoint r(2990, 1990);
  EXPECT_TRUE(columns.HitSelectedVertex(r, transfer));
  ASSERT_NE(columns.GetSelectedCorner(), nullptr);
  EXPECT_EQ(*columns.GetSelectedCorner(), CFPoint(3000, 2000));
}

TEST(Columns, Validity) {
  const Room room;
  const struct {
    const char* what;
    std::vector<std::array<float, 4>> rects;
    bool valid;
  } cases[] = {
      {"no columns", {}, true},
      {"inside", {{1000, 1000, 2000, 2000}}, true},
      {"apart", {{1000, 1000, 2000, 2000}, {3000, 3000, 4000, 4000}}, true},
      {"wholly outside", {{12000, 1000, 13000, 2000}}, false},
      {"across the wall", {{9500, 1000, 10500, 2000}}, false},
      {"flush with a wall", {{9000, 1000, 10000, 2000}}, true},
      {"in a corner", {{9000, 9000, 10000, 10000}}, true},
      {"outside, flush with a wall", {{10000, 1000, 11000, 2000}}, false},
      {"outside, touching a corner", {{10000, 10000, 11000, 11000}}, false},
      {"sharing a corner", {{1000, 1000, 2000, 2000}, {2000, 2000, 3000, 3000}}, false},
      {"one inside another", {{1000, 1000, 4000, 4000}, {2000, 2000, 3000, 3000}}, false},
  };
  for (const auto& c : cases) {
    CColumns columns;
    for (const auto& r : c.rects) AddRect(columns, r[0], r[1], r[2], r[3]);
    EXPECT_EQ(columns.AreValid(room.shape), c.valid) << c.what;
  }
  CColumns columns;
  EXPECT_FALSE(columns.OverlapsOther(nullptr));
}

// ---- each column against every other --------------------------------------

// What AreValid() and DescribeFault() must say of `columns` in `room`: every
// column checked in list order against each other one, the others in list
// order, through the check of one column against a list holding one other.
struct Verdict {
  bool valid = true;
  QString fault;
};

Verdict AgainstEveryOther(const CColumns& columns, const CPolyShape& room) {
  const auto& list = columns.GetList();
  const int count = static_cast<int>(list.GetCount());
  std::vector<std::unique_ptr<CColumns>> alone;
  for (const auto& column : list) {
    alone.push_back(std::make_unique<CColumns>());
    CColumn* copy = alone.back()->AddColumn(column->GetKind());
    for (const auto& corner : column->GetPointList())
      copy->GetPointList().AddTail(std::make_unique<CDPoint>(*corner));
  }
  int number = 0;
  for (const auto& column : list) {
    ++number;
    if (!column->NoEdgeCrossings())
      return {false,
              QString("The walls of column %1 of %2 cross each other.").arg(number).arg(count)};
    if (!CColumns::LiesWithin(*column, room))
      return {false, QString("Column %1 of %2 stands outside the room or crosses its walls.")
                         .arg(number)
                         .arg(count)};
    for (int other = 1; other <= count; ++other) {
      if (other != number && alone[other - 1]->OverlapsOther(column.get()))
        return {false,
                QString("Column %1 of %2 overlaps column %3.").arg(number).arg(count).arg(other)};
    }
  }
  return {};
}

using Outline = std::vector<std::pair<double, double>>;

// How the columns of a random set stand: in the cells of a grid 1 m apart,
// each its own square; `changed` of them (a share) moved up to the next
// one (or past it, or a gap of `gaps` short of it), made a diamond whose
// corner reaches the next one, or given a small column inside; the set
// turned by `degrees` about the origin and moved by `offset` mm.
struct ColumnSet {
  const char* what;
  double changed;
  std::vector<double> gaps;  // in tolerances where the set lies
  double degrees;
  double offset;
};

// A random set as `kind` says, in a random order, with a room holding it.
void MakeSet(const ColumnSet& kind, std::mt19937& random, CColumns& columns, CPolyShape& room) {
  constexpr int kSide = 6;  // cells across and up
  constexpr double kCell = 1000.0;
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  struct Rect {
    double x0, y0, x1, y1;
  };
  std::vector<Rect> rects;
  for (int i = 0; i < kSide; ++i)
    for (int j = 0; j < kSide; ++j) {
      const double x0 = i * kCell + 100 + 200 * unit(random);
      const double y0 = j * kCell + 100 + 200 * unit(random);
      rects.push_back({x0, y0, x0 + 200 + 400 * unit(random), y0 + 200 + 400 * unit(random)});
    }
  const double reach = std::fabs(kind.offset) + kSide * kCell * 1.5;
  const double tolerance = CornerToleranceAt(reach);
  std::vector<Outline> outlines;
  for (int k = 0; k < static_cast<int>(rects.size()); ++k) {
    Rect r = rects[k];
    const bool last = k + kSide >= static_cast<int>(rects.size());  // none to the right
    const Rect& next = rects[last ? k : k + kSide];
    const double gap = kind.gaps.empty() ? 0.0 : kind.gaps[random() % kind.gaps.size()] * tolerance;
    const int change = unit(random) < kind.changed && !last ? static_cast<int>(random() % 4) : -1;
    if (change == 0) {  // up to the next one (or into it)
      r.x1 = next.x0 - gap;
      r.y1 = std::max(r.y1, next.y0 + 50 * unit(random));
    } else if (change == 1) {  // its corner on the next one's corner
      r.x1 = next.x0 - gap;
      r.y1 = next.y0 - gap;
    }
    if (change == 2) {  // a diamond with its right corner at the next one's wall
      const double cy = std::clamp((r.y0 + r.y1) / 2, next.y0 + 1, next.y1 - 1);
      const double half = (r.x1 - r.x0) / 2;
      const double cx = next.x0 - gap - half;
      outlines.push_back({{cx - half, cy}, {cx, cy - half}, {cx + half, cy}, {cx, cy + half}});
    } else {
      outlines.push_back({{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}});
    }
    if (change == 3) {  // a column inside, a hair off its walls or on them
      const double in = gap + 50 * unit(random);
      outlines.push_back(
          {{r.x0 + in, r.y0 + gap}, {r.x1 - in, r.y0 + gap}, {r.x1 - in, r.y1 - in}});
    }
  }
  std::shuffle(outlines.begin(), outlines.end(), random);
  const double a = kind.degrees * std::numbers::pi / 180;
  double low = std::numeric_limits<double>::infinity(), high = -low;
  for (const Outline& outline : outlines) {
    CColumn* column = columns.AddColumn(0);
    for (const auto& [x, y] : outline) {
      const CFPoint p(kind.offset + x * std::cos(a) - y * std::sin(a),
                      kind.offset + x * std::sin(a) + y * std::cos(a));
      column->GetPointList().AddTail(std::make_unique<CDPoint>(p));
      low = std::min({low, static_cast<double>(p.x), static_cast<double>(p.y)});
      high = std::max({high, static_cast<double>(p.x), static_cast<double>(p.y)});
    }
  }
  columns.SetSelected(nullptr);
  low -= 1000;
  high += 1000;
  AddCorners(room,
             {CFPoint(low, low), CFPoint(low, high), CFPoint(high, high), CFPoint(high, low)});
}

TEST(Columns, NearColumnsGiveTheVerdictsOfEveryPair) {
  const std::vector<double> near = {0, 0.3, 0.6, 3, 100, -20};
  const ColumnSet kinds[] = {
      {"apart", 0.0, {}, 0, 0},
      {"touching at walls and corners", 0.04, {0}, 0, 0},
      {"a hair apart, within the tolerance and beyond it", 0.04, {0.3, 0.6, 1.5, 3}, 0, 0},
      {"overlapping", 0.04, {-20, -0.3}, 0, 0},
      {"mixed", 0.04, near, 0, 0},
      {"mixed, turned by 17 degrees", 0.04, near, 17, 0},
      {"mixed, turned by 30 degrees, 50 m out", 0.04, near, 30, 50000},
      {"mixed, 1 km out", 0.04, near, 0, 1e6},
      {"mixed, turned by 45 degrees, 10 km out", 0.04, near, 45, -1e7},
  };
  std::mt19937 random(108);
  for (const ColumnSet& kind : kinds) {
    int valid = 0, faults = 0;
    for (int set = 0; set < 150; ++set) {
      CColumns columns;
      CPolyShape room;
      MakeSet(kind, random, columns, room);
      const Verdict expected = AgainstEveryOther(columns, room);
      ASSERT_EQ(columns.AreValid(room), expected.valid) << kind.what << ", set " << set;
      ASSERT_EQ(columns.DescribeFault(room), expected.fault) << kind.what << ", set " << set;
      (expected.valid ? valid : faults)++;
    }
    // Every kind holds sets the check takes, and every kind with columns
    // moved sets it refuses.
    EXPECT_GT(valid, 0) << kind.what;
    if (kind.changed > 0) {
      EXPECT_GT(faults, 0) << kind.what;
    }
  }
}

TEST(Columns, ACornerNotANumberIsCheckedAgainstEveryColumn) {
  CPolyShape room;
  AddCorners(room, {CFPoint(0, 0), CFPoint(0, 10000), CFPoint(10000, 10000), CFPoint(10000, 0)});
  for (float odd :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    CColumns columns;
    AddRect(columns, 1000, 1000, 2000, 2000);
    CColumn* column = AddRect(columns, 2000, 1200, 3000, 1800);
    AddRect(columns, 5000, 5000, 6000, 6000);
    column->GetPointList().GetHead()->x = odd;
    const Verdict expected = AgainstEveryOther(columns, room);
    EXPECT_EQ(columns.AreValid(room), expected.valid) << odd;
    EXPECT_EQ(columns.DescribeFault(room), expected.fault) << odd;
  }
}

TEST(Columns, ValidityAtTheInnerCornerOfAnLShapedRoom) {
  // The room's inner corner is (5000, 5000); the notch beyond it is outside.
  CPolyShape room;
  AddCorners(room, {CFPoint(0, 0), CFPoint(10000, 0), CFPoint(10000, 5000), CFPoint(5000, 5000),
                    CFPoint(5000, 10000), CFPoint(0, 10000)});
  room.Normalize();
  const struct {
    const char* what;
    std::initializer_list<CFPoint> corners;
    bool valid;
  } cases[] = {
      {"touching the inner corner with a corner",
       {CFPoint(4000, 4000), CFPoint(5000, 4000), CFPoint(5000, 5000), CFPoint(4000, 5000)},
       true},
      {"sharing a wall up to past the inner corner",
       {CFPoint(4000, 4000), CFPoint(6000, 4000), CFPoint(6000, 5000), CFPoint(4000, 5000)},
       true},
      {"in the notch, sharing both walls",
       {CFPoint(5000, 5000), CFPoint(6000, 5000), CFPoint(6000, 6000), CFPoint(5000, 6000)},
       false},
      // Every wall ends on the room's walls; none crosses one properly.
      {"diamond around the inner corner",
       {CFPoint(5000, 4000), CFPoint(6000, 5000), CFPoint(5000, 6000), CFPoint(4000, 5000)},
       false},
  };
  for (const auto& c : cases) {
    CColumns columns;
    CColumn* column = columns.AddColumn(1);
    AddCorners(*column, c.corners);
    column->Normalize();
    EXPECT_EQ(columns.AreValid(room), c.valid) << c.what;
  }
}

TEST(Columns, CornerMovesPastColumns) {
  Room room;
  CColumns columns;
  AddRect(columns, 1000, 1000, 2000, 2000);
  const CFPoint oldCorner(10000, 10000);
  // A room corner pulled across the column is refused while a column is
  // selected; a move that keeps clear of it is allowed.
  const CFPoint across(1500, 1500);
  EXPECT_FALSE(columns.CanMoveCornerPast(room.shape, across, &oldCorner));
  EXPECT_TRUE(columns.CanMoveCornerPast(room.shape, CFPoint(11000, 11000), &oldCorner));
  columns.SetSelected(nullptr);
  EXPECT_TRUE(columns.CanMoveCornerPast(room.shape, across, &oldCorner));
  // A column never blocks its own corners.
  columns.SetSelected(columns.GetList().GetHead());
  const CFPoint own(2000, 2000);
  EXPECT_TRUE(columns.CanMoveCornerPast(*columns.GetSelected(), CFPoint(2100, 2100), &own));
}

TEST(Columns, DragAndCancelRestoreTheStartExactly) {
  CColumns columns;
  CColumn* c = AddRect(columns, 1000.3f, 1000.7f, 2000.1f, 2000.9f);
  const std::vector<CFPoint> start = Corners(*c);

  columns.DragTo(CFPoint(500, 500));  // not dragging: nothing moves
  EXPECT_TRUE(SameCorners(Corners(*c), start));
  columns.CancelDrag();
  EXPECT_TRUE(SameCorners(Corners(*c), start));

  columns.BeginDrag(CFPoint(1500.1f, 1500.2f));
  EXPECT_EQ(columns.IsDragging(), 1);
  columns.DragTo(CFPoint(1600.37f, 1400.11f));
  columns.DragTo(CFPoint(1733.01f, 1377.77f));
  columns.DragTo(CFPoint(1810.9f, 1290.3f));
  const CFPoint offset = columns.GetDragOffset();
  EXPECT_NEAR(offset.x, 310.8, 0.01);
  EXPECT_NEAR(offset.y, -209.9, 0.01);
  EXPECT_NEAR(Corners(*c)[0].x, start[0].x + 310.8, 0.01);

  CPolyShape before;
  ASSERT_EQ(columns.GetDraggedShape(before), &before);
  EXPECT_TRUE(SameCorners(Corners(before), start));
  EXPECT_FALSE(SameCorners(Corners(*c), start));  // the column itself stays moved

  columns.CancelDrag();
  EXPECT_EQ(columns.IsDragging(), 0);
  EXPECT_TRUE(SameCorners(Corners(*c), start));
  EXPECT_EQ(columns.GetDraggedShape(before), nullptr);

  // Ending a drag keeps the column where it was dragged.
  columns.BeginDrag(CFPoint(0, 0));
  columns.DragTo(CFPoint(100, 0));
  columns.EndDrag();
  columns.CancelDrag();
  EXPECT_EQ(Corners(*c)[0].x, start[0].x + 100);
}

TEST(Columns, AreaAndPerimeterInEitherWinding) {
  CColumns columns;
  AddRect(columns, 0, 0, 1000, 2000);
  CColumn* second = AddRect(columns, 5000, 5000, 5500, 5500);
  second->ReversePoints();
  EXPECT_DOUBLE_EQ(columns.GetTotalArea(), 2000000.0 + 250000.0);
  EXPECT_DOUBLE_EQ(columns.GetTotalPerimeter(), 6000.0 + 2000.0);
}

TEST(Columns, PerimeterPiecesShareOffcutsAndRefuseBadStock) {
  CColumns columns;
  AddRect(columns, 0, 0, 1000, 1000);
  AddRect(columns, 3000, 0, 4000, 1000);
  // Alone, each column needs two 3000 lengths; together the offcut left by
  // the first serves the second.
  CLengthOffcuts offcuts;
  double total = -1;
  EXPECT_EQ(columns.CountPerimeterPieces(&total, 3000.0, offcuts), 3);
  EXPECT_EQ(total, 1000.0);

  for (double stock : {0.0, -3000.0}) {
    CLengthOffcuts none;
    double untouched = -1;
    EXPECT_EQ(columns.CountPerimeterPieces(&untouched, stock, none), 0) << stock;
    EXPECT_EQ(untouched, -1.0);
  }
}

TEST(Columns, RemoveOutsideAsksTheOwnerToDropDimensionLines) {
  const Room room;
  CColumns columns;
  AddRect(columns, 1000, 1000, 2000, 2000);
  CColumn* outside = AddRect(columns, 12000, 1000, 13000, 2000);
  AddRect(columns, 9500, 1000, 10500, 2000);  // partly inside: stays
  columns.SetSelected(outside);

  std::vector<CFPoint> firstCornersRemoved;
  columns.RemoveOutside(
      &room.shape, [&](const CColumn& c) { firstCornersRemoved.push_back(c.GetFirstPoint()); });
  ASSERT_EQ(firstCornersRemoved.size(), 1u);
  EXPECT_GE(firstCornersRemoved[0].x, 12000.0f);
  EXPECT_EQ(columns.GetList().GetCount(), 2u);
  EXPECT_EQ(columns.GetSelected(), nullptr);

  columns.RemoveOutside(nullptr, {});
  EXPECT_EQ(columns.GetList().GetCount(), 2u);
}

QRgb Probe(const CColumns& columns, int editMode, int x, int y) {
  QImage image(200, 200, QImage::Format_ARGB32);
  image.fill(QColor(0, 0, 255));
  QPainter painter(&image);
  // Logical (-50, 250) at the device origin, half a pixel per logical unit:
  // at zoom 100 a millimetre is 0.2 logical units, so 1000 mm are 100 px.
  CDrawContext::MapLogicalToDevice(painter, 0.5, QPointF(-50, 250));
  CDrawContext dc(painter, false);
  columns.Draw(dc, editMode, CTransfer());
  painter.end();
  return image.pixel(x, y);
}

TEST(Columns, DrawFillsColumnsWhiteAndSkipsTheOneBeingDrawn) {
  CColumns columns;
  AddRect(columns, 0, 0, 1000, 1000);     // device 25..125
  AddRect(columns, 1200, 0, 1400, 1000);  // device 145..165
  // The second column is the selected one (the last added).
  EXPECT_EQ(Probe(columns, 0, 75, 75), qRgb(255, 255, 255));
  EXPECT_EQ(Probe(columns, 0, 155, 75), qRgb(255, 255, 255));
  EXPECT_EQ(Probe(columns, 0, 180, 75), qRgb(0, 0, 255));
  EXPECT_EQ(Probe(columns, EditMode::kNewColumn, 75, 75), qRgb(255, 255, 255));
  EXPECT_EQ(Probe(columns, EditMode::kNewColumn, 155, 75), qRgb(0, 0, 255));
}

TEST(Columns, RecordRoundTripAndBytes) {
  CColumns columns;
  AddRect(columns, 0, 0, 100, 200);
  AddRect(columns, 500, 500, 600, 600)->SetKind(1);
  const QByteArray bytes = Store(columns);

  CColumns back;
  AddRect(back, 1, 1, 2, 2);
  ASSERT_TRUE(Load(back, bytes));
  EXPECT_EQ(back.GetSelected(), nullptr);
  ASSERT_EQ(back.GetList().GetCount(), 2u);
  EXPECT_TRUE(
      SameCorners(Corners(*back.GetList().GetHead()), Corners(*columns.GetList().GetHead())));
  EXPECT_EQ(back.GetList().GetTail()->GetKind(), 1);
  EXPECT_EQ(back.GetList().GetTail()->GetWindingFlag(), 0);
  EXPECT_DOUBLE_EQ(back.GetTotalArea(), columns.GetTotalArea());

  // One column of three corners, built by hand.
  Bytes b;
  b.Word(1).NewClass("CColumn").Byte(0).Int(0);
  b.Word(3).NewClass("CDPoint").Point(0, 0, 1, 9);
  b.ClassRef(3).Point(0, 300, 0, 9).ClassRef(3).Point(300, 0, 1, 9);
  CColumns hand;
  ASSERT_TRUE(Load(hand, b.Data()));
  ASSERT_EQ(hand.GetList().GetCount(), 1u);
  EXPECT_EQ(hand.GetList().GetHead()->GetPointCount(), 3);
  EXPECT_EQ(hand.GetList().GetHead()->GetKind(), 0);
  EXPECT_DOUBLE_EQ(hand.GetTotalArea(), 45000.0);
  EXPECT_EQ(Store(hand), b.Data());

  // A room outline where a column is expected is refused.
  Bytes wrong;
  wrong.Word(1).NewClass("CPolyShape").Byte(0).Int(0).Word(0);
  CColumns refused;
  EXPECT_THROW(Load(refused, wrong.Data()), CArchiveException);
}

}  // namespace
