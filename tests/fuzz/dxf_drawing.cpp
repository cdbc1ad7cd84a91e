// Reads any bytes as a DXF drawing, as the import does: the layer listing,
// where each layer lies, each of the first layers' outlines as rooms, and the
// whole import of one layer into a project. The input's last byte chooses
// the scale (its two lowest bits), the layer imported (the next four) and
// what the project holds before (the two highest): nothing, the rooms of
// another layer of the drawing imported first, a room around where the
// layer would land in an empty plan, or both.
//
// It stops on what no drawing may give:
//  - a closed outline of a layer that lies within the reach once placed, yet
//    is neither imported nor counted as left out (nor one beyond it left
//    uncounted);
//  - an imported corner that is not the placed value of a vertex of its
//    layer: the floor of its millimetres, less the layer's shift, as a
//    float;
//  - a layer put clear of the drawing's other layers and of the rooms
//    already in the plan with an imported room, of the part of the layer
//    kept, within half the distance kept between them of such a room (but
//    for rooms lying wholly within a layer of its group, moved alike, which
//    are taken for that layer's, imported before);
//  - a layer imported after another layer of its group, into a plan of no
//    other rooms, that lands elsewhere than it lands alone;
//  - an import that brings in an outline twice, or one the layer has not;
//  - a room of the plan the layout refuses (its walls crossing, or its
//    columns crossing its walls, standing outside it or overlapping one
//    another), or a new room lying within another room;
//  - an outline that did not become what the nesting makes it, worked out
//    apart from the import (outlinenesting.h) from how the layout takes a
//    room's columns: wherever the layer's corners are whole millimetres and
//    no corner comes within the rounding's reach of another outline's wall
//    without lying on it;
//  - the layer's outlines, written again in whole millimetres and imported
//    alone in three orders, that give other plans, or a plan other than the
//    nesting's; or turned by an angle that the input gives, that give other
//    rooms, other counts of columns, or another area beyond what the
//    rounding moves;
//  - an import of a layer that differs from the import of the same layer of
//    the same drawing with its entities in the opposite order, wherever the
//    two orders join the same outlines.
#include <QByteArrayList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ceiling/column.h"
#include "ceiling/columnsonwalls.h"
#include "ceiling/framedroom.h"
#include "ceiling/gridsystem.h"
#include "document/quantoradoc.h"
#include "dxfimport/dxfimport.h"
#include "dxfimport/dxfimportprompt.h"
#include "fuzzsupport.h"
#include "outlinenesting.h"
#include "tests/dxfimport/dxfdrawingtext.h"
#include "view/dxfroomimport.h"
#include "view/editadapter.h"
#include "view/editcontroller.h"
#include "view/roomtools.h"

namespace {

// Millimetres per drawing unit: a drawing in millimetres, metres, inches,
// and at the largest ratio the dialog takes.
constexpr double kScales[] = {1, 1000, 25.4, 1e6};

// A layer's name as the import compares it: ASCII letters without case.
std::string Key(std::string name) {
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return name;
}

// What the plan holds before the chosen layer is imported, by the highest
// bits of the input's last byte.
constexpr int kOtherLayerFirst = 1;
constexpr int kRoomInTheWay = 2;

using Extent = CDxfDrawingPlace::Extent;

// Chooses the layer of a name and the scale.
class Prompt : public CDxfImportPrompt {
 public:
  Prompt(QString file, std::string layer, double scale)
      : file_(file), layer_(std::move(layer)), scale_(scale) {}
  QString chooseFile() override { return file_; }
  bool chooseLayer(const CDxfImport& import, int* layerIndex, double* scale) override {
    *layerIndex = -1;
    for (size_t i = 0; i < import.getLayers().size(); ++i)
      if (Key(import.getLayers()[i].rawName) == layer_) *layerIndex = static_cast<int>(i);
    *scale = scale_;
    return true;
  }
  void showError(const QString&) override {}

 private:
  QString file_;
  std::string layer_;
  double scale_;
};

[[noreturn]] void Fail(const char* what, const std::string& layer) {
  std::fprintf(stderr, "dxf_drawing: %s (layer \"%s\")\n", what, layer.c_str());
  std::abort();
}

using Corner = std::pair<double, double>;
using Corners = std::vector<Corner>;
using outlinenesting::Outline;

// Where the plan puts a vertex: the floor of its millimetres less the
// shift, as a float. Only values within twice the reach can be corners.
bool Placed(double v, double scale, double shift, double* out) {
  const double mm = scale * v - shift;
  if (!(std::abs(mm) <= 2 * CDxfRoomImport::MaxReach())) return false;
  *out = std::floor(static_cast<float>(mm));
  return true;
}

Outline CornersOf(const CPolyShape& shape) {
  Outline out;
  for (const auto& c : shape.GetPointList()) out.emplace_back(c->x, c->y);
  return out;
}

Corners SortedCorners(const CPolyShape& shape) {
  Corners out = CornersOf(shape);
  std::sort(out.begin(), out.end());
  return out;
}

// What one layer's import gives.
struct LayerImport {
  bool read = false;
  CDxfRoomImport::Shift shift;
  int apart = 0;
  std::vector<Corners> rooms;     // sorted
  std::vector<Outline> outlines;  // in the layer's order
  CDxfRoomImport::LeftOut left;
  // Every vertex of the layer's outlines lies on whole millimetres once
  // placed: the outlines are the drawing's own.
  bool whole = true;
};

// Joined outlines compared whatever their first vertex and direction.
std::vector<Corners> Canonical(const std::vector<DxfPolygon>& polygons) {
  std::vector<Corners> out;
  for (const DxfPolygon& p : polygons) {
    Corners c;
    for (int i = 0; i < p.vertexCount(); ++i) c.emplace_back(p.x(i), p.y(i));
    std::sort(c.begin(), c.end());
    out.push_back(std::move(c));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Checks the outlines of one layer placed as `placement` says against the
// layer's vertices; returns what was imported.
LayerImport CheckLayer(const CDxfImport::DxfLayer& layer, const std::string& name, double scale,
                       const CDxfRoomImport::Placement& placement) {
  LayerImport out;
  out.read = true;
  out.shift = placement.shift;
  out.apart = static_cast<int>(placement.apart);
  const double reach = CDxfRoomImport::MaxReach();
  std::set<Corner> placed;
  int within = 0, beyond = 0;
  for (const DxfPolygon& polygon : layer.polygons) {
    if (polygon.vertexCount() < 3) continue;
    bool inside = true;
    for (int i = 0; i < polygon.vertexCount(); ++i) {
      double x = 0, y = 0;
      const bool px = Placed(polygon.x(i), scale, placement.shift.x, &x);
      const bool py = Placed(polygon.y(i), scale, placement.shift.y, &y);
      if (px && py) placed.emplace(x, y);
      for (const double v :
           {scale * polygon.x(i) - placement.shift.x, scale * polygon.y(i) - placement.shift.y})
        if (!(std::abs(v - std::round(v)) <= 1e-6)) out.whole = false;
      inside = inside && px && py && std::abs(x) <= reach && std::abs(y) <= reach;
    }
    ++(inside ? within : beyond);
  }
  const std::vector<CPolyShape> outlines =
      CDxfRoomImport::Outlines(layer, scale, placement.shift, &out.left);
  const CDxfRoomImport::LeftOut& left = out.left;
  if (static_cast<int>(outlines.size()) + left.crossing != within)
    Fail("an outline within the reach was neither imported nor counted", name);
  if (left.tooFar + left.tooLarge + left.unplaceable != beyond)
    Fail("an outline beyond the reach was not counted", name);
  for (const CPolyShape& outline : outlines) {
    out.outlines.push_back(CornersOf(outline));
    out.rooms.push_back(SortedCorners(outline));
    for (const Corner& corner : out.rooms.back())
      if (!placed.count(corner)) Fail("a corner is no placed vertex of its layer", name);
  }
  std::sort(out.rooms.begin(), out.rooms.end());
  return out;
}

// Layers read to see whether two orders join the same outlines: up to this
// many.
constexpr int kJoinedLayers = 64;

// The import of a drawing: each of its first layers, and the whole command
// for the layer `chosen` (by its key; the one the input chooses when empty).
struct DrawingImport {
  std::map<std::string, LayerImport> layers;  // by key
  // The outlines each layer joins, by key; empty when a layer was not read.
  std::map<std::string, std::vector<Corners>> joined;
  bool allJoined = true;  // every layer was read for `joined`
  std::string chosen;
  // The plan after the whole command: the rooms, each with its columns.
  std::vector<outlinenesting::Room> plan;
};

Extent Moved(Extent e, const CDxfDrawingShift& shift) {
  if (e.empty) return e;
  e.minX -= shift.x;
  e.maxX -= shift.x;
  e.minY -= shift.y;
  e.maxY -= shift.y;
  return e;
}

Extent Widened(Extent e, double by) {
  e.minX -= by;
  e.minY -= by;
  e.maxX += by;
  e.maxY += by;
  return e;
}

// Where the corners within `e` lie once placed, within the reach.
Extent InWholeMillimetres(Extent e) {
  for (double* v : {&e.minX, &e.minY, &e.maxX, &e.maxY}) *v = std::floor(static_cast<float>(*v));
  return e;
}

bool Inside(const Extent& inner, const Extent& outer) {
  return !inner.empty && !outer.empty && inner.minX >= outer.minX && inner.maxX <= outer.maxX &&
         inner.minY >= outer.minY && inner.maxY <= outer.maxY;
}

// Whether a and b come closer than `apart` to each other.
bool Near(const Extent& a, const Extent& b, double apart) {
  return !a.empty && !b.empty && a.minX < b.maxX + apart && b.minX < a.maxX + apart &&
         a.minY < b.maxY + apart && b.minY < a.maxY + apart;
}

Extent Box(const CPolyShape& shape) {
  Extent box;
  for (const auto& c : shape.GetPointList())
    box = CDxfDrawingPlace::Union(box, Extent{c->x, c->y, c->x, c->y, false});
  return box;
}

std::vector<Extent> RoomBoxes(CQuantoraDoc& doc) {
  std::vector<Extent> boxes;
  for (const auto& system : doc.GetActiveSpace()->GetGridSystems())
    boxes.push_back(Box(system->GetRoofShape()));
  return boxes;
}

// The rooms of the plan and their columns, in the list's order.
std::vector<outlinenesting::Room> Plan(CQuantoraDoc& doc) {
  std::vector<outlinenesting::Room> plan;
  for (const auto& system : doc.GetActiveSpace()->GetGridSystems()) {
    plan.push_back({CornersOf(system->GetRoofShape()), {}});
    for (const auto& column : system->GetColumns().GetList())
      plan.back().columns.push_back(CornersOf(*column));
  }
  return plan;
}

// An outline as plans are compared: its corners, or, for a column the
// import joined of outlines (whose corners the rounding may move and whose
// straight walls may keep a corner where two met), its box and area within
// what the rounding moves.
struct Shape {
  Corners corners;  // sorted
  outlinenesting::Box box{};
  double area = 0;
  double perimeter = 0;
  std::vector<long long> key;  // for sorting
};

Shape ShapeOf(const Outline& outline) {
  Shape s;
  s.corners = outline;
  std::sort(s.corners.begin(), s.corners.end());
  s.box = outlinenesting::BoxOf(outline);
  s.area = outlinenesting::Area(outline);
  s.perimeter = outlinenesting::Perimeter(outline);
  s.key = {std::llround(s.box.minX), std::llround(s.box.minY), std::llround(s.box.maxX),
           std::llround(s.box.maxY), std::llround(s.area / 1e4)};
  return s;
}

// How far the rounding may move an outline's area: each corner up to a
// float's floor, within √2 mm.
double RoundingOfArea(const Shape& s) {
  return 1.5 * s.perimeter + 2.0 * static_cast<double>(s.corners.size());
}

bool Alike(const Shape& a, const Shape& b) {
  if (a.corners == b.corners) return true;
  const double by = 1.5;
  return std::abs(a.box.minX - b.box.minX) <= by && std::abs(a.box.minY - b.box.minY) <= by &&
         std::abs(a.box.maxX - b.box.maxX) <= by && std::abs(a.box.maxY - b.box.maxY) <= by &&
         std::abs(a.area - b.area) <= std::max(RoundingOfArea(a), RoundingOfArea(b));
}

// A plan compared whatever corner each outline starts from and whichever
// way it turns, and whatever the order of its rooms and of each room's
// columns.
using PlanShapes = std::vector<std::pair<Shape, std::vector<Shape>>>;

PlanShapes Shapes(const std::vector<outlinenesting::Room>& plan) {
  const auto byKey = [](const Shape& a, const Shape& b) {
    return std::tie(a.key, a.corners) < std::tie(b.key, b.corners);
  };
  PlanShapes out;
  for (const outlinenesting::Room& room : plan) {
    out.emplace_back(ShapeOf(room.outline), std::vector<Shape>());
    for (const Outline& column : room.columns) out.back().second.push_back(ShapeOf(column));
    std::sort(out.back().second.begin(), out.back().second.end(), byKey);
  }
  std::sort(out.begin(), out.end(), [&](const auto& a, const auto& b) {
    return byKey(a.first, b.first) ||
           (!byKey(b.first, a.first) && a.second.size() < b.second.size());
  });
  return out;
}

bool Alike(const PlanShapes& a, const PlanShapes& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!Alike(a[i].first, b[i].first) || a[i].second.size() != b[i].second.size()) return false;
    for (size_t k = 0; k < a[i].second.size(); ++k)
      if (!Alike(a[i].second[k], b[i].second[k])) return false;
  }
  return true;
}

// Why the layout refuses a room of the plan, as it checks one before
// laying it out; empty when it takes every one.
std::string Refusal(CQuantoraDoc& doc) {
  for (const auto& system : doc.GetActiveSpace()->GetGridSystems()) {
    const CRoofShape& outline = system->GetRoofShape();
    if (!outline.NoEdgeCrossings()) return "the walls of a room cross";
    const CFramedRoom framed(outline, system->GetColumns());
    CPolyShape checkedOutline;
    CColumns checkedColumns;
    MakeLayoutShapes(framed.Room(), framed.Columns(), checkedOutline, checkedColumns);
    if (!checkedColumns.AreValid(checkedOutline))
      return checkedColumns.DescribeFault(checkedOutline).toStdString();
  }
  return {};
}

// Whether a room of `after` that `before` did not hold lies within another
// room: it should have become its column, or been left out. Off whole
// millimetres only one lying within clear of the other's walls counts.
bool RoomOnRoom(const std::vector<outlinenesting::Room>& before,
                const std::vector<outlinenesting::Room>& after, bool whole) {
  std::map<Corners, int> kept;
  for (const outlinenesting::Room& room : before) ++kept[ShapeOf(room.outline).corners];
  const std::map<Corners, int> keptBefore = kept;
  for (size_t i = 0; i < after.size(); ++i) {
    const Outline& room = after[i].outline;
    const Corners corners = ShapeOf(room).corners;
    if (kept[corners]-- > 0) continue;
    for (size_t k = 0; k < after.size(); ++k) {
      const Outline& other = after[k].outline;
      if (k == i || outlinenesting::Within(room, other) != outlinenesting::Verdict::Yes) continue;
      // The same outline as a room the plan held (a layer imported again,
      // say) is not the nesting's to settle.
      if (keptBefore.count(corners) && outlinenesting::SameOutline(room, other)) continue;
      if (whole || !outlinenesting::CloseCall(room, other, 3.0, false)) return true;
    }
  }
  return false;
}

// What every import must give: rooms the layout takes, none lying within
// another.
void CheckPlan(CQuantoraDoc& doc, const std::vector<outlinenesting::Room>& before, bool whole,
               const std::string& key) {
  if (const std::string refusal = Refusal(doc); !refusal.empty())
    Fail(("the layout refuses a room: " + refusal).c_str(), key);
  if (RoomOnRoom(before, Plan(doc), whole)) Fail("a room lies within another room", key);
}

// Runs the import of the layer of key `key`, whose outlines are `outlines`
// in the layer's order (`whole`: the drawing's own), checks the plan, and
// what each outline became where the nesting tells.
void RunAndCheckNesting(CQuantoraDoc& doc, CEditController& controller, const QString& path,
                        const std::string& key, double scale, int units,
                        const std::vector<Outline>& outlines, bool whole) {
  const std::vector<outlinenesting::Room> before = Plan(doc);
  Prompt prompt(path, key, scale);
  CDxfRoomImport::Run(controller, prompt, units);
  CheckPlan(doc, before, whole, key);
  const outlinenesting::Nesting nesting = outlinenesting::Nest(before, outlines);
  if (whole && !nesting.open && !Alike(Shapes(Plan(doc)), Shapes(nesting.plan)))
    Fail("an outline is not the room, the column or the outline left out that it nests as", key);
}

// Imports `outlines` (mm) as the one layer of a drawing into an empty
// plan; checks the plan and returns it. `count` receives how many outlines
// the import reads of them.
std::vector<outlinenesting::Room> ImportAlone(const std::vector<Outline>& outlines, bool whole,
                                              size_t* count = nullptr) {
  dxftest::Pairs entities;
  for (const Outline& outline : outlines) {
    std::vector<dxftest::Vertex> vertices;
    for (const Corner& c : outline) vertices.push_back({c.first, c.second});
    const dxftest::Pairs one = dxftest::LwPolyline("L", vertices);
    entities.insert(entities.end(), one.begin(), one.end());
  }
  const QByteArray text = dxftest::Text(dxftest::Drawing({"L"}, entities));
  const QString path =
      fuzzsupport::WriteInput(reinterpret_cast<const uint8_t*>(text.data()),
                              static_cast<size_t>(text.size()), QStringLiteral("outlines.dxf"));
  if (count) {
    *count = 0;
    CDxfImport reader;
    if (reader.readLayers(path) && reader.readLayer(path, 0, 1.0))
      *count = CDxfRoomImport::Outlines(*reader.getSelectedLayer(), 1.0).size();
  }
  CQuantoraDoc doc;
  CSilentEditAdapter adapter;
  CEditController controller(doc, adapter);
  Prompt prompt(path, "l", 1.0);
  CDxfRoomImport::Run(controller, prompt, 0);
  CheckPlan(doc, {}, whole, "outlines alone");
  return Plan(doc);
}

// Whether a corner of one outline lies farther than `low` and no farther
// than `high` from a wall of another.
bool CloseCalls(const std::vector<Outline>& outlines, double low, double high) {
  const auto between = [&](const Outline& corners, const Outline& walls) {
    for (const Corner& c : corners)
      for (size_t i = 0, j = walls.size() - 1; i < walls.size(); j = i++) {
        const double d = outlinenesting::DistanceToWall(c, walls[j], walls[i]);
        if (d > low && d <= high) return true;
      }
    return false;
  };
  for (size_t a = 0; a < outlines.size(); ++a)
    for (size_t b = a + 1; b < outlines.size(); ++b)
      if (outlinenesting::BoxesNear(outlinenesting::BoxOf(outlines[a]),
                                    outlinenesting::BoxOf(outlines[b]), high) &&
          (between(outlines[a], outlines[b]) || between(outlines[b], outlines[a])))
        return true;
  return false;
}

double AreaOf(const PlanShapes& plan, double* rounding) {
  double area = 0;
  for (const auto& [room, columns] : plan) {
    area += room.area;
    *rounding += RoundingOfArea(room);
    for (const Shape& column : columns) {
      area -= column.area;
      *rounding += RoundingOfArea(column);
    }
  }
  return area;
}

// The layer's outlines (whole millimetres) imported alone: in three orders
// they give one plan, the nesting's where it tells; turned by `degrees`
// about the middle of their box they give as many rooms and columns, and
// the area within what the rounding moves.
void CheckOrdersAndTurn(const std::vector<Outline>& outlines, int degrees, size_t rotate) {
  if (outlines.empty() || outlines.size() > 48) return;
  const PlanShapes plain = Shapes(ImportAlone(outlines, true));
  const outlinenesting::Nesting nesting = outlinenesting::Nest({}, outlines);
  if (!nesting.open && !Alike(plain, Shapes(nesting.plan)))
    Fail("an outline is not the room, the column or the outline left out that it nests as",
         "outlines alone");
  std::vector<Outline> other(outlines.rbegin(), outlines.rend());
  if (!Alike(plain, Shapes(ImportAlone(other, true))))
    Fail("the same outlines in the opposite order give another plan", "outlines alone");
  other = outlines;
  std::rotate(other.begin(), other.begin() + static_cast<long>(rotate % other.size()), other.end());
  if (!Alike(plain, Shapes(ImportAlone(other, true))))
    Fail("the same outlines in another order give another plan", "outlines alone");

  // Turned: only where no corner comes near the reach of the import's
  // rounding from another outline's wall, which a turn may move across.
  if (CloseCalls(outlines, 0.25, 2.5)) return;
  outlinenesting::Box box = outlinenesting::BoxOf(outlines[0]);
  for (const Outline& o : outlines) {
    const outlinenesting::Box b = outlinenesting::BoxOf(o);
    box = {std::min(box.minX, b.minX), std::min(box.minY, b.minY), std::max(box.maxX, b.maxX),
           std::max(box.maxY, b.maxY)};
  }
  const double cx = std::round((box.minX + box.maxX) / 2);
  const double cy = std::round((box.minY + box.maxY) / 2);
  const double angle = degrees * std::acos(-1.0) / 180;
  const double cosine = std::cos(angle), sine = std::sin(angle);
  const double reach = CDxfRoomImport::MaxReach() - 2;
  std::vector<Outline> turned;
  for (const Outline& o : outlines) {
    turned.emplace_back();
    for (const auto& [x, y] : o) {
      const double tx = cx + (x - cx) * cosine - (y - cy) * sine;
      const double ty = cy + (x - cx) * sine + (y - cy) * cosine;
      if (!(std::abs(tx) <= reach && std::abs(ty) <= reach)) return;
      turned.back().emplace_back(tx, ty);
    }
  }
  size_t count = 0;
  const PlanShapes plan = Shapes(ImportAlone(turned, false, &count));
  // The rounding made an outline cross itself or lose its area.
  if (count != outlines.size()) return;
  std::vector<size_t> columns, columnsTurned;
  for (const auto& room : plain) columns.push_back(room.second.size());
  for (const auto& room : plan) columnsTurned.push_back(room.second.size());
  std::sort(columns.begin(), columns.end());
  std::sort(columnsTurned.begin(), columnsTurned.end());
  if (columns != columnsTurned)
    Fail("the outlines turned give other rooms or columns", "outlines alone");
  double rounding = 0;
  const double area = AreaOf(plain, &rounding);
  if (std::abs(AreaOf(plan, &rounding) - area) > rounding)
    Fail("the outlines turned give another area", "outlines alone");
}

// The key after `key` among the layers' keys, the first after the last.
std::string NextKey(const CDxfImport& import, const std::string& key) {
  std::set<std::string> keys;
  for (const auto& layer : import.getLayers()) keys.insert(Key(layer.rawName));
  const auto next = keys.upper_bound(key);
  return next == keys.end() ? *keys.begin() : *next;
}

// A room a metre wider on every side than where layer `index` lands in an
// empty plan, when it lands there put clear of the drawing's other layers:
// then the layer must be put elsewhere.
void PutRoomInTheWay(CQuantoraDoc& doc, const CDxfImport::DrawingPlace& drawing, int index) {
  const CDxfRoomImport::Placement alone = CDxfRoomImport::Place(drawing, index);
  if (alone.apart != CDxfRoomImport::Placement::Apart::Cleared || alone.landed.empty) return;
  const double reach = CDxfRoomImport::MaxReach();
  const auto bound = [reach](double v) { return std::floor(std::clamp(v, -reach, reach)); };
  const Extent around = Widened(alone.landed, 1000);
  const double x0 = bound(around.minX), x1 = bound(around.maxX);
  const double y0 = bound(around.minY), y1 = bound(around.maxY);
  CRoofShape& room = CRoomTools::AppendSystem(doc)->GetRoofShape();
  for (const auto& [x, y] : {Corner{x0, y0}, Corner{x1, y0}, Corner{x1, y1}, Corner{x0, y1}})
    room.GetPointList().AddTail(std::make_unique<CDPoint>(x, y, 1));
  room.Normalize();
  room.SetKind(1);
}

// Imports the drawing at `path`; with `seed`, the chosen layer's outlines
// alone as well, in other orders and turned.
DrawingImport Import(const QString& path, int choice, double scale, std::string chosen,
                     uint32_t seed = 0) {
  DrawingImport out;
  CDxfImport import;
  if (!import.readLayers(path)) return out;
  const int count = static_cast<int>(import.getLayers().size());
  if (count == 0) return out;
  const CDxfImport::DrawingPlace drawing = import.drawingPlace(scale, CDxfRoomImport::MaxReach());
  out.allJoined = count <= kJoinedLayers;
  for (int i = 0; i < std::min(count, kJoinedLayers); ++i) {
    const std::string name = import.getLayers()[static_cast<size_t>(i)].rawName;
    if (import.readLayer(path, i, scale))
      out.joined[Key(name)] = Canonical(import.getSelectedLayer()->polygons);
    else
      out.joined[Key(name)] = {{{-1, -1}}};
  }
  for (int i = 0; i < std::min(count, 4); ++i) {
    const std::string name = import.getLayers()[static_cast<size_t>(i)].rawName;
    const CDxfRoomImport::Placement placement = CDxfRoomImport::Place(drawing, i);
    if (!import.readLayer(path, i, scale)) {
      out.layers[Key(name)] = LayerImport();
      continue;
    }
    out.layers[Key(name)] = CheckLayer(*import.getSelectedLayer(), name, scale, placement);
  }
  if (chosen.empty())
    chosen = Key(import.getLayers()[static_cast<size_t>(choice / 4 % 16 % count)].rawName);
  out.chosen = chosen;
  int index = -1;
  for (int i = 0; i < count; ++i)
    if (Key(import.getLayers()[static_cast<size_t>(i)].rawName) == chosen) index = i;
  if (index < 0 || !import.readLayer(path, index, scale)) return out;
  const CDxfImport::DxfLayer layer = *import.getSelectedLayer();

  // The plan before: empty, or with another layer's rooms, or a room where
  // the layer would land, or both.
  CQuantoraDoc doc;
  CSilentEditAdapter adapter;
  CEditController controller(doc, adapter);
  const int plan = choice >> 6;
  const std::string otherKey = NextKey(import, chosen);
  int otherIndex = -1;
  for (int i = 0; i < count; ++i)
    if (Key(import.getLayers()[static_cast<size_t>(i)].rawName) == otherKey) otherIndex = i;
  if (plan & kOtherLayerFirst) {
    LayerImport other;
    if (otherIndex >= 0 && import.readLayer(path, otherIndex, scale))
      other = CheckLayer(*import.getSelectedLayer(), otherKey, scale,
                         CDxfRoomImport::Place(drawing, otherIndex));
    RunAndCheckNesting(doc, controller, path, otherKey, scale, choice % 4, other.outlines,
                       other.whole);
  }
  if (plan & kRoomInTheWay) PutRoomInTheWay(doc, drawing, index);
  const std::vector<Extent> before = RoomBoxes(doc);
  std::map<const CGridSystem*, size_t> columnsBefore;
  for (const auto& system : doc.GetActiveSpace()->GetGridSystems())
    columnsBefore[system.get()] = system->GetColumns().GetList().GetCount();

  const CDxfRoomImport::Placement placement = CDxfRoomImport::Place(drawing, index, before);
  const LayerImport expected = CheckLayer(layer, chosen, scale, placement);
  // Layers of one group land together, in whichever order they are
  // imported: after another layer of its group, into a plan of no other
  // rooms, a layer lands where it lands alone.
  const size_t group = drawing.layers[static_cast<size_t>(index)].group;
  if (plan == kOtherLayerFirst && group != CDxfDrawingPlace::kNone && otherIndex >= 0 &&
      drawing.layers[static_cast<size_t>(otherIndex)].group == group) {
    const CDxfRoomImport::Shift alone = CDxfRoomImport::Place(drawing, index).shift;
    if (alone.x != placement.shift.x || alone.y != placement.shift.y)
      Fail("a layer imported after another of its group lands elsewhere", chosen);
  }
  out.layers[chosen] = expected;

  // The whole command: every room and column it adds is an outline of the
  // layer, placed, each at most once (a room that becomes a column takes
  // its own columns with it), and each outline what it nests as.
  RunAndCheckNesting(doc, controller, path, chosen, scale, choice % 4, expected.outlines,
                     expected.whole);
  std::set<Corner> placed;
  for (const Corners& room : expected.rooms) placed.insert(room.begin(), room.end());
  std::vector<Corners> added;
  std::vector<Outline> joined;  // columns that are no outline of the layer
  std::vector<Extent> addedRooms;
  std::map<Corners, int> unused;
  for (const Corners& room : expected.rooms) ++unused[room];
  for (const auto& system : doc.GetActiveSpace()->GetGridSystems()) {
    const auto was = columnsBefore.find(system.get());
    size_t column = 0, firstNew = 0;
    if (was == columnsBefore.end()) {
      added.push_back(SortedCorners(system->GetRoofShape()));
      addedRooms.push_back(Box(system->GetRoofShape()));
    } else {
      firstNew = was->second;
    }
    // An outline inside a room becomes its column, or with others that
    // meet it their union.
    for (const auto& each : system->GetColumns().GetList()) {
      if (column++ < firstNew) continue;
      const Corners corners = SortedCorners(*each);
      if (unused[corners] > 0)
        added.push_back(corners);
      else
        joined.push_back(CornersOf(*each));
      if (was != columnsBefore.end()) addedRooms.push_back(Box(*each));
    }
  }
  for (const Corners& room : added)
    for (const Corner& corner : room)
      if (!placed.count(corner))
        Fail("an imported corner is no placed vertex of its layer", chosen);
  for (const Corners& room : added)
    if (--unused[room] < 0) Fail("the import brought in other outlines than the layer's", chosen);
  // A union's corners lie on the walls of the outlines joined, but for the
  // rounding.
  for (const Outline& column : joined)
    for (const Corner& corner : column)
      if (std::none_of(expected.outlines.begin(), expected.outlines.end(), [&](const Outline& o) {
            return outlinenesting::CloseCall({corner}, o, outlinenesting::kNear, false);
          }))
        Fail("the import brought in a column off the walls of the layer's outlines", chosen);

  // A layer put clear: the rooms of its kept part lie clear of the rooms
  // before, but for those taken for its group's, imported before.
  if (placement.apart == CDxfRoomImport::Placement::Apart::Cleared) {
    // Corners are whole millimetres, up to one below the place they lie.
    const Extent kept = Widened(Moved(drawing.groups[group], placement.shift), 2);
    std::vector<Extent> own;
    for (const CDxfImport::LayerPlace& other : drawing.layers)
      if (other.group == group)
        own.push_back(InWholeMillimetres(Moved(other.outlines, placement.shift)));
    for (const Extent& room : before) {
      if (std::any_of(own.begin(), own.end(), [&](const Extent& o) { return Inside(room, o); }))
        continue;
      for (const Extent& imported : addedRooms)
        if (Inside(imported, kept) && Near(imported, room, CDxfRoomImport::kApart / 2))
          Fail("a layer put clear of the rooms in the plan lies on one of them", chosen);
    }
  }

  out.plan = Plan(doc);
  if (seed != 0) CheckOrdersAndTurn(expected.outlines, 1 + static_cast<int>(seed % 89), seed / 89);
  return out;
}

// The input with the entities of its ENTITIES section in the opposite
// order; false when the input is not pairs of lines with one whole ENTITIES
// section.
bool Reversed(const QByteArray& input, QByteArray* out) {
  QByteArrayList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < input.size(); ++i)
    if (input[i] == '\n') {
      lines << input.mid(start, i + 1 - start);
      start = i + 1;
    }
  const QByteArray rest = input.mid(start);
  const auto code = [&](qsizetype k) { return lines[k].trimmed(); };
  qsizetype begin = -1, end = -1;
  for (qsizetype k = 0; k + 3 < lines.size(); k += 2) {
    if (begin < 0 && code(k) == "0" && code(k + 1) == "SECTION" && code(k + 2) == "2" &&
        code(k + 3) == "ENTITIES") {
      begin = k + 4;
      k += 2;
    } else if (begin >= 0 && k >= begin && code(k) == "0" && code(k + 1) == "ENDSEC") {
      end = k;
      break;
    }
  }
  if (begin < 0 || end < 0) return false;
  std::vector<QByteArray> entities;
  for (qsizetype k = begin; k < end; k += 2) {
    if (code(k) == "0") entities.emplace_back();
    if (entities.empty()) return false;
    entities.back() += lines[k] + lines[k + 1];
  }
  out->clear();
  for (qsizetype k = 0; k < begin; ++k) *out += lines[k];
  for (auto it = entities.rbegin(); it != entities.rend(); ++it) *out += *it;
  for (qsizetype k = end; k < lines.size(); ++k) *out += lines[k];
  *out += rest;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::Start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString path = fuzzsupport::WriteInput(data, size, QStringLiteral("input.dxf"));
  const int choice = size > 0 ? data[size - 1] : 0;
  const double scale = kScales[choice % std::size(kScales)];
  // What turns the outlines and reorders them: the input's own hash.
  uint32_t seed = 2166136261u;
  for (size_t i = 0; i < size; ++i) seed = (seed ^ data[i]) * 16777619u;
  const DrawingImport first = Import(path, choice, scale, {}, seed | 1);
  QByteArray reversed;
  if (first.chosen.empty() || !Reversed(input, &reversed)) return 0;
  const QString other =
      fuzzsupport::WriteInput(reinterpret_cast<const uint8_t*>(reversed.data()),
                              static_cast<size_t>(reversed.size()), QStringLiteral("reversed.dxf"));
  const DrawingImport second = Import(other, choice, scale, first.chosen);
  // Only where both orders join the same outlines in every layer.
  if (!first.allJoined || !second.allJoined || first.joined != second.joined) return 0;
  for (const auto& [key, layer] : first.layers) {
    const auto it = second.layers.find(key);
    if (it == second.layers.end()) continue;
    const LayerImport& again = it->second;
    if (layer.shift.x != again.shift.x || layer.shift.y != again.shift.y ||
        layer.apart != again.apart || layer.rooms != again.rooms ||
        layer.left.tooFar != again.left.tooFar || layer.left.tooLarge != again.left.tooLarge ||
        layer.left.crossing != again.left.crossing)
      Fail("the entities in another order give another import", key);
  }
  // The rooms and columns of the whole command.
  if (!Alike(Shapes(first.plan), Shapes(second.plan)))
    Fail("the entities in another order give another import", first.chosen);
  return 0;
}
