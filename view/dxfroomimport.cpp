#include "view/dxfroomimport.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "ceiling/column.h"
#include "ceiling/columns.h"
#include "ceiling/gridlayout.h"
#include "core/quantoraapp.h"
#include "document/dimlinelistadapter.h"
#include "document/quantoradoc.h"
#include "dxfimport/dxfimportprompt.h"
#include "geometry/straightwalls.h"
#include "platform/localnumbers.h"
#include "platform/sentences.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "platform/units.h"
#include "view/editcontroller.h"
#include "view/roomtools.h"

// clang-format off
QUANTORA_STRINGS(dxfroomimport, {
    {CDxfRoomImport::kMessageImportError, "An error occurred during the import."},
    {CDxfRoomImport::kMessageTooSmall, "The imported shape is too small. Do you still want to import this shape?"},
    {CDxfRoomImport::kMessageNothingInLayer, "Nothing to import in layer %s."},
})
// clang-format on

double CDxfRoomImport::MaxReach() { return CGridLayout::kMaxCoordinate; }

namespace {

// Beyond this many millimetres from the origin a double holds no whole
// millimetres: a layer there cannot be moved to the millimetre.
constexpr double kWholeMillimetresUpTo = 9007199254740992.0;  // 2^53

// Whole millimetres as the plan holds a corner: the floor of the value as a
// float, so that a value a hair below a whole millimetre is that millimetre
// ("2.01 m" from 0.3 to 2.31 is 2009.9999999999998 mm in binary, 3999.99998
// mm is 4000.0 as a float). Values beyond the plan's reach keep their size,
// floored as they are, to tell how far out they lie.
double WholeMillimetres(double v) {
  if (!(std::abs(v) <= 2 * CDxfRoomImport::MaxReach())) return std::floor(v);
  return std::floor(static_cast<float>(v));
}

using Extent = CDxfDrawingPlace::Extent;

bool WithinReach(const Extent& e) {
  const double reach = CDxfRoomImport::MaxReach();
  return e.empty || (e.minX >= -reach && e.maxX <= reach && e.minY >= -reach && e.maxY <= reach);
}

Extent Moved(Extent e, const CDxfDrawingShift& shift) {
  if (e.empty) return e;
  e.minX -= shift.x;
  e.maxX -= shift.x;
  e.minY -= shift.y;
  e.maxY -= shift.y;
  return e;
}

// The extent that the corners of outlines within `e` lie in once they are
// whole millimetres: a room imported from a layer lies within the layer's
// extent so rounded, though its corners may lie up to a millimetre below
// the layer's own numbers.
Extent InWholeMillimetres(Extent e) {
  if (e.empty) return e;
  e.minX = WholeMillimetres(e.minX);
  e.minY = WholeMillimetres(e.minY);
  e.maxX = WholeMillimetres(e.maxX);
  e.maxY = WholeMillimetres(e.maxY);
  return e;
}

// Whether a and b come closer than `apart` to each other.
bool Near(const Extent& a, const Extent& b, double apart) {
  return !a.empty && !b.empty && a.minX < b.maxX + apart && b.minX < a.maxX + apart &&
         a.minY < b.maxY + apart && b.minY < a.maxY + apart;
}

bool Inside(const Extent& inner, const Extent& outer) {
  return !inner.empty && !outer.empty && inner.minX >= outer.minX && inner.maxX <= outer.maxX &&
         inner.minY >= outer.minY && inner.maxY <= outer.maxY;
}

// How far from `from` the farthest point of `to` lies.
double Farthest(const Extent& from, const Extent& to) {
  double most = 0;
  for (const double x : {to.minX, to.maxX})
    for (const double y : {to.minY, to.maxY}) {
      const double dx = std::max({from.minX - x, 0.0, x - from.maxX});
      const double dy = std::max({from.minY - y, 0.0, y - from.maxY});
      most = std::max(most, std::hypot(dx, dy));
    }
  return most;
}

// The rooms of a plan, found by where they lie.
class RoomIndex {
 public:
  explicit RoomIndex(std::span<const Extent> rooms) {
    const double reach = CDxfRoomImport::MaxReach() + CDxfRoomImport::kApart;
    cells_ = static_cast<int>(std::ceil(2 * reach / kCell));
    buckets_.resize(static_cast<size_t>(cells_) * static_cast<size_t>(cells_));
    for (const Extent& room : rooms) {
      if (room.empty) continue;
      int x0, x1, y0, y1;
      if (!cellsOf(room, &x0, &x1, &y0, &y1)) continue;
      rooms_.push_back(room);
      for (int cx = x0; cx <= x1; ++cx)
        for (int cy = y0; cy <= y1; ++cy) buckets_[index(cx, cy)].push_back(rooms_.size() - 1);
    }
  }
  // Whether visit(room) is true for a room that comes within `apart` of
  // `box`.
  template <typename Visit>
  bool any(const Extent& box, double apart, Visit visit) const {
    Extent wide = box;
    wide.minX -= apart;
    wide.minY -= apart;
    wide.maxX += apart;
    wide.maxY += apart;
    int x0, x1, y0, y1;
    if (rooms_.empty() || !cellsOf(wide, &x0, &x1, &y0, &y1)) return false;
    for (int cx = x0; cx <= x1; ++cx)
      for (int cy = y0; cy <= y1; ++cy)
        for (size_t i : buckets_[index(cx, cy)])
          if (Near(rooms_[i], box, apart) && visit(rooms_[i])) return true;
    return false;
  }

 private:
  static constexpr double kCell = 64000;  // mm
  size_t index(int cx, int cy) const {
    return static_cast<size_t>(cx) * static_cast<size_t>(cells_) + static_cast<size_t>(cy);
  }
  // The cells that `e` covers, clamped to those of the reach; false when it
  // lies beyond them all.
  bool cellsOf(const Extent& e, int* x0, int* x1, int* y0, int* y1) const {
    const double reach = CDxfRoomImport::MaxReach() + CDxfRoomImport::kApart;
    if (!(e.maxX >= -reach && e.minX <= reach && e.maxY >= -reach && e.minY <= reach)) return false;
    const auto cell = [&](double v) {
      return std::clamp(
          static_cast<int>(std::floor((std::clamp(v, -reach, reach) + reach) / kCell)), 0,
          cells_ - 1);
    };
    *x0 = cell(e.minX);
    *x1 = cell(e.maxX);
    *y0 = cell(e.minY);
    *y1 = cell(e.maxY);
    return true;
  }

  int cells_ = 0;
  std::vector<Extent> rooms_;
  std::vector<std::vector<size_t>> buckets_;
};

// Whole-metre shifts are tried this far apart, mm.
constexpr double kStep = 10000;

// The shift nearest `start` (in steps of kStep, ring by ring) that keeps
// `extent` within the reach and CDxfRoomImport::kApart clear of `taken` and
// of the rooms of `rooms`, but for rooms lying wholly within one of `own`
// moved alike (its corners in whole millimetres). False when there is none.
bool ClearShift(const Extent& extent, const CDxfDrawingShift& start, std::span<const Extent> taken,
                const RoomIndex* rooms, std::span<const Extent> own, CDxfDrawingShift* out) {
  const double reach = CDxfRoomImport::MaxReach();
  const double apart = CDxfRoomImport::kApart;
  const auto clear = [&](const CDxfDrawingShift& shift) {
    const Extent landed = Moved(extent, shift);
    if (!WithinReach(landed)) return false;
    for (const Extent& t : taken)
      if (Near(t, landed, apart)) return false;
    if (!rooms) return true;
    return !rooms->any(landed, apart, [&](const Extent& room) {
      for (const Extent& o : own)
        if (Inside(room, InWholeMillimetres(Moved(o, shift)))) return false;
      return true;
    });
  };
  if (clear(start)) {
    *out = start;
    return true;
  }
  const int rings = static_cast<int>(std::ceil(2 * reach / kStep)) + 1;
  std::vector<std::pair<int, int>> ring;
  for (int r = 1; r <= rings; ++r) {
    ring.clear();
    for (int i = -r; i <= r; ++i) {
      ring.emplace_back(i, -r);
      ring.emplace_back(i, r);
    }
    for (int j = -r + 1; j < r; ++j) {
      ring.emplace_back(-r, j);
      ring.emplace_back(r, j);
    }
    // Nearest first; of those as near, the lower, then the one farther left.
    std::sort(ring.begin(), ring.end(), [](const auto& a, const auto& b) {
      return std::tuple(std::abs(a.first) + std::abs(a.second), a.second, a.first) <
             std::tuple(std::abs(b.first) + std::abs(b.second), b.second, b.first);
    });
    for (const auto& [i, j] : ring) {
      // The rooms move the other way from the millimetres taken off.
      const CDxfDrawingShift shift{start.x - i * kStep, start.y - j * kStep};
      if (clear(shift)) {
        *out = shift;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

CDxfRoomImport::Shift CDxfRoomImport::DrawingShift(const CDxfDrawingPlace::Extent& extent) {
  Shift shift;
  if (extent.empty) return shift;
  const auto along = [](double low, double high) {
    const double reach = MaxReach();
    if (low >= -reach && high <= reach) return 0.0;
    // So far out that no whole millimetre is left to keep: not moved.
    if (!(std::abs(low) < kWholeMillimetresUpTo && std::abs(high) < kWholeMillimetresUpTo))
      return 0.0;
    const double lowest = std::floor(low / 1000.0) * 1000.0;
    if (high - lowest <= reach) return lowest;
    // Wider than the reach: the whole metre nearest the middle that keeps
    // both ends within it, when there is one.
    const double least = std::ceil((high - reach) / 1000.0) * 1000.0;
    const double most = std::floor((low + reach) / 1000.0) * 1000.0;
    if (least > most) return lowest;
    return std::clamp(std::round((low + high) / 2000.0) * 1000.0, least, most);
  };
  shift.x = along(extent.minX, extent.maxX);
  shift.y = along(extent.minY, extent.maxY);
  return shift;
}

CDxfRoomImport::Placement CDxfRoomImport::Place(const CDxfImport::DrawingPlace& drawing, int layer,
                                                std::span<const Extent> rooms) {
  Placement out;
  if (layer < 0 || static_cast<size_t>(layer) >= drawing.layers.size()) return out;
  const CDxfImport::LayerPlace& place = drawing.layers[static_cast<size_t>(layer)];
  const size_t group = place.group;
  if (group == CDxfDrawingPlace::kNone) return out;
  out.beyond = !WithinReach(place.own);
  std::vector<Extent> outlines;  // of the layers of its group
  for (const CDxfImport::LayerPlace& other : drawing.layers) {
    if (other.group != group) continue;
    outlines.push_back(other.outlines);
    if (&other == &place) continue;
    ++out.alike;
    out.alikeWithin = std::max(out.alikeWithin, Farthest(place.own, other.own));
  }
  const Shift natural = DrawingShift(drawing.groups[group]);
  out.shift = natural;
  out.landed = Moved(place.own, natural);
  if (natural.IsNone() || drawing.groups.size() < 2) return out;
  // The groups that stay, and those moved before this one, each where it
  // was put.
  std::vector<Extent> taken;
  for (const Extent& g : drawing.groups)
    if (DrawingShift(g).IsNone()) taken.push_back(g);
  Shift planned = natural;
  bool clear = false;
  for (size_t g = 0; g < drawing.groups.size(); ++g) {
    const Shift moved = DrawingShift(drawing.groups[g]);
    if (moved.IsNone()) continue;
    Shift shift;
    const bool found = ClearShift(drawing.groups[g], moved, taken, nullptr, {}, &shift);
    if (!found) shift = moved;
    if (g == group) {
      planned = shift;
      clear = found;
      break;
    }
    taken.push_back(Moved(drawing.groups[g], shift));
  }
  // Then the rooms of the plan.
  if (clear) {
    const RoomIndex index(rooms);
    clear = ClearShift(drawing.groups[group], planned, taken, &index, outlines, &out.shift);
  }
  if (!clear) out.shift = planned;
  out.apart = clear ? Placement::Apart::Cleared : Placement::Apart::Crowded;
  out.landed = Moved(place.own, out.shift);
  return out;
}

std::vector<CPolyShape> CDxfRoomImport::Outlines(const CDxfImport::DxfLayer& layer, double scale,
                                                 const Shift& shift, LeftOut* leftOut) {
  std::vector<CPolyShape> out;
  LeftOut counted;
  LeftOut& left = leftOut ? *leftOut : counted;
  left = LeftOut();
  for (const DxfPolygon& polygon : layer.polygons) {
    if (polygon.vertexCount() < 3) continue;
    CPolyShape shape;
    const auto exactX = [&](int i) { return scale * polygon.x(i) - shift.x; };
    const auto exactY = [&](int i) { return scale * polygon.y(i) - shift.y; };
    const auto mm = [&](int i) {
      return CFPoint(WholeMillimetres(exactX(i)), WholeMillimetres(exactY(i)));
    };
    // Corners in millimetres that a layout can reach, and that the corners'
    // own numbers hold to the millimetre. An outline beyond the reach with a
    // corner so far out that it holds no whole millimetre cannot be placed;
    // one wider or higher than the plan, twice the reach, is too large; any
    // other lies far from the rest of the layer, which the shift brought
    // within it.
    bool within = true;
    bool placeable = true;
    double minX = std::numeric_limits<double>::infinity(), maxX = -minX;
    double minY = minX, maxY = -minX;
    for (int i = 0; i < polygon.vertexCount(); ++i) {
      const double x = WholeMillimetres(exactX(i));
      const double y = WholeMillimetres(exactY(i));
      placeable =
          placeable && std::abs(x) < kWholeMillimetresUpTo && std::abs(y) < kWholeMillimetresUpTo;
      within = within && std::abs(x) <= MaxReach() && std::abs(y) <= MaxReach();
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
    if (!within) {
      if (!placeable)
        ++left.unplaceable;
      else if (maxX - minX > 2 * MaxReach() || maxY - minY > 2 * MaxReach())
        ++left.tooLarge;
      else
        ++left.tooFar;
      continue;
    }
    // Vertices on the line between their neighbours (a wall drawn in
    // pieces) are no corners of the room; so are those that lie on it once
    // they are whole millimetres.
    std::vector<double> exact;
    exact.reserve(2 * static_cast<size_t>(polygon.vertexCount()));
    for (int i = 0; i < polygon.vertexCount(); ++i) {
      exact.push_back(exactX(i));
      exact.push_back(exactY(i));
    }
    const std::vector<size_t> corners = CornersOffStraightWalls(exact, kJoinTolerance);
    const CFPoint first = mm(static_cast<int>(corners.front()));
    shape.AddHead(first);
    for (size_t k = 1; k < corners.size(); ++k) {
      const CFPoint p = mm(static_cast<int>(corners[k]));
      // Neither the first vertex repeated nor a vertex that the rounding
      // merged with the one before.
      if (p == first || p == CFPoint(*shape.GetPointList().GetHead())) continue;
      shape.AddHead(p);
    }
    // Fewer than 3 corners once in whole millimetres: no area.
    if (shape.GetPointCount() < 3) {
      ++left.crossing;
      continue;
    }
    CPolyShape rounded;
    CopyWithStraightWalls(shape, rounded);
    shape = rounded;
    if (!shape.NoEdgeCrossings()) {
      ++left.crossing;
      continue;
    }
    shape.Normalize();
    shape.SetKind(1);
    out.push_back(shape);
  }
  return out;
}

double CDxfRoomImport::Area(const CPolyShape& shape) {
  double twice = 0;
  const auto& list = shape.GetPointList();
  for (auto it = list.begin(); it != list.end(); ++it) {
    auto next = std::next(it);
    if (next == list.end()) next = list.begin();
    twice += double((*it)->x) * (*next)->y - double((*next)->x) * (*it)->y;
  }
  return std::abs(twice) / 2.0;
}

bool CDxfRoomImport::Run(CEditController& c, CDxfImportPrompt& prompt, int units) {
  CQuantoraDoc& doc = c.Document();
  bool replace = false;
  if (!CRoomTools::AskAddOrReplace(doc, replace)) return false;
  CDxfImport reader;
  reader.units = units;
  if (reader.import(prompt) != 1) return false;
  const CDxfImport::DxfLayer* layer = reader.getSelectedLayer();
  if (!layer) return false;
  // One shift for the layers lying near one another, whichever is taken,
  // clear of the rooms the plan keeps where the layer cannot keep its place.
  // The rooms kept are looked at once: their extents for the place, and
  // the rooms themselves for the outlines that may lie inside them.
  std::vector<CDxfDrawingPlace::Extent> rooms;
  std::vector<CGridSystem*> order;
  if (!replace) {
    for (const auto& system : doc.GetActiveSpace()->GetGridSystems()) {
      CDxfDrawingPlace::Extent box;
      for (const auto& corner : system->GetRoofShape().GetPointList())
        box = CDxfDrawingPlace::Union(box, {corner->x, corner->y, corner->x, corner->y, false});
      rooms.push_back(box);
      order.push_back(system.get());
    }
  }
  const Placement placement =
      Place(reader.drawingPlace(reader.getScale(), MaxReach()), reader.getSelectedIndex(), rooms);
  const Shift shift = placement.shift;
  LeftOut left;
  std::vector<CPolyShape> outlines = Outlines(*layer, reader.getScale(), shift, &left);
  // What the layer left out, with what became of its outlines once they
  // are nested.
  const auto leftOutText = [&](const CDxfNesting::Counts& nested) {
    return LeftOutText(layer->linesLeftOut, left.tooFar, layer->linesWithoutLength,
                       left.crossing + layer->polylinesWithoutArea, left.tooLarge, left.unplaceable,
                       layer->linesUnplaceable, nested);
  };
  if (outlines.empty()) {
    QString text =
        CStringTable::Load(kMessageNothingInLayer).replace(QLatin1String("%s"), layer->name);
    if (const QString leftOut = leftOutText({}); !leftOut.isEmpty())
      text += QLatin1Char('\n') + leftOut;
    ShowMessage(text, IUserInterface::Ok, IUserInterface::Information);
    return false;
  }
  int smallAnswer = 0;  // 0 not asked, else the answer
  std::vector<CPolyShape> kept;
  for (CPolyShape& outline : outlines) {
    if (Area(outline) < kSmallArea) {
      if (smallAnswer == 0) smallAnswer = ShowMessage(kMessageTooSmall, IUserInterface::OkCancel);
      if (smallAnswer != IUserInterface::IdOk) continue;
    }
    kept.push_back(outline);
  }
  if (kept.empty()) return false;

  // The outlines are in hand: now the project changes.
  if (replace) CRoomTools::ClearRooms(c);
  CProjectSpace* space = doc.GetActiveSpace();
  CDimLineListAdapter dimLines(space->GetDimLines());
  const bool autoDims = doc.GetSettings().GetAutoDimension() != 0;
  std::vector<CGridSystem*> added;
  for (const CPolyShape& outline : kept) {
    CGridSystem* system = CRoomTools::AppendSystem(doc);
    CRoofShape& room = system->GetRoofShape();
    for (auto it = outline.GetPointList().end(); it != outline.GetPointList().begin();) {
      --it;
      room.AddHead(**it);
    }
    room.Normalize();
    room.SetKind(1);
    added.push_back(system);
  }

  // What each new outline becomes: a room, a column of a room (of the plan
  // or a new one), or left out (CDxfNesting), whatever their order in the
  // drawing. The rooms kept (none when they were replaced) and their
  // columns never change but for the columns added; the outlines taken for
  // columns or left out leave the plan together at the end.
  std::vector<CDxfNesting::PlanRoom> planRooms;
  for (const CGridSystem* system : order) {
    CDxfNesting::PlanRoom& room = planRooms.emplace_back();
    room.outline = &system->GetRoofShape();
    for (const auto& column : system->GetColumns().GetList()) room.columns.push_back(column.get());
  }
  std::vector<const CPolyShape*> shapes;
  for (const CGridSystem* system : added) shapes.push_back(&system->GetRoofShape());
  const CDxfNesting nesting(shapes, planRooms);
  // Each room's columns in the order of the outlines they come from.
  for (const CDxfNesting::Column& drawn : nesting.Columns()) {
    CGridSystem* b = drawn.planRoom ? order[drawn.room] : added[drawn.room];
    CColumn* column = b->GetColumns().AddColumn(1);
    for (const auto& corner : drawn.outline.GetPointList())
      column->GetPointList().AddTail(std::make_unique<CDPoint>(*corner));
    column->SetWindingFlag(0);
    column->Normalize();
    b->GetColumns().SetSelected(nullptr);
  }
  std::vector<CGridSystem*> nested;
  for (std::size_t k = 0; k < added.size(); ++k) {
    if (nesting.Verdicts()[k].fate == CDxfNesting::Fate::Room) continue;
    nested.push_back(added[k]);
    added[k] = nullptr;
  }
  doc.DeleteGridSystems(nested);

  CGridSystem* last = space->GetGridSystems().GetTail();
  if (autoDims) {
    // The outlines' wall dimensions in the order of the list, all in one
    // look at the lines present.
    // (The new rooms, those that did not become columns, are the last in
    // the list, in the order they were added.)
    std::vector<const CPolyShape*> outlines;
    for (const CGridSystem* system : added)
      if (system) outlines.push_back(&system->GetRoofShape());
    CPolyShape::CreateWallDimensions(outlines, dimLines);
  }
  if (last) {
    doc.SetActiveGridSystem(last);
    c.SetEditedShape(&last->GetRoofShape());
    c.Context().SetSnapOrigin(last->GetRoofShape().GetFirstPoint());
  }
  doc.CheckPoint();
  doc.SetModifiedAndUpdate();
  // Where the rooms were put and what the drawing held besides them is said
  // once they are in.
  QStringList said;
  if (!shift.IsNone()) {
    // A layer all of whose outlines went into rooms already there brought
    // columns only.
    Placement told = placement;
    told.columns = std::none_of(added.begin(), added.end(),
                                [](const CGridSystem* system) { return system != nullptr; });
    said << MovedText(told, units);
  }
  if (const QString leftOut = leftOutText(nesting.GetCounts()); !leftOut.isEmpty()) said << leftOut;
  if (!said.isEmpty())
    ShowMessage(said.join(QLatin1Char('\n')), IUserInterface::Ok, IUserInterface::Information);
  return true;
}

QString CDxfRoomImport::LeftOutText(int linesLeftOut, int outlinesTooFar, int linesWithoutLength,
                                    int outlinesCrossing, int outlinesTooLarge,
                                    int outlinesUnplaceable, int linesUnplaceable,
                                    const CDxfNesting::Counts& nested) {
  QStringList parts;
  if (linesLeftOut > 0) {
    parts << QCoreApplication::translate("CDxfRoomImport",
                                         "%n line(s) of the layer close no outline and were left "
                                         "out: their ends meet no other line's within 0.01 mm.",
                                         nullptr, linesLeftOut);
  }
  if (linesWithoutLength > 0) {
    parts << QCoreApplication::translate(
        "CDxfRoomImport",
        "%n line(s) of the layer have no length and were left out: their ends lie within "
        "0.01 mm of each other, or so far from the origin that the drawing's numbers cannot "
        "tell them apart.",
        nullptr, linesWithoutLength);
  }
  if (linesUnplaceable > 0) {
    parts << QCoreApplication::translate(
        "CDxfRoomImport",
        "%n line(s) of the layer were left out: they reach so far from the drawing's origin that "
        "their numbers hold no whole millimetres, and cannot be placed.",
        nullptr, linesUnplaceable);
  }
  const QString reach = localnumbers::FormatInText(MaxReach() / 1e6, 1);
  if (outlinesTooFar > 0) {
    parts << QCoreApplication::translate(
                 "CDxfRoomImport",
                 "%n outline(s) of the layer were left out: they lie far from the rest of the "
                 "layer, more than %1 km from the plan's origin across or up once the layer is "
                 "placed, farther than a ceiling plan can hold.",
                 nullptr, outlinesTooFar)
                 .arg(reach);
  }
  if (outlinesTooLarge > 0) {
    // A plan reaches as far on either side of its origin.
    parts << QCoreApplication::translate(
                 "CDxfRoomImport",
                 "%n outline(s) of the layer were left out: they are larger than a ceiling plan "
                 "can hold, more than %1 km across or up.",
                 nullptr, outlinesTooLarge)
                 .arg(localnumbers::FormatInText(2 * MaxReach() / 1e6, 1));
  }
  if (outlinesUnplaceable > 0) {
    parts << QCoreApplication::translate(
        "CDxfRoomImport",
        "%n outline(s) of the layer were left out: they have corners so far from the drawing's "
        "origin that their numbers hold no whole millimetres, and cannot be placed.",
        nullptr, outlinesUnplaceable);
  }
  if (outlinesCrossing > 0) {
    parts << QCoreApplication::translate(
        "CDxfRoomImport",
        "%n outline(s) of the layer cross themselves or enclose no area and were left out.",
        nullptr, outlinesCrossing);
  }
  if (nested.copies > 0) {
    parts << QCoreApplication::translate(
        "CDxfRoomImport",
        "%n outline(s) of the layer were left out: they repeat another outline of the layer, "
        "corner for corner.",
        nullptr, nested.copies);
  }
  if (nested.inColumns > 0) {
    parts << QCoreApplication::translate(
        "CDxfRoomImport",
        "%n outline(s) of the layer were left out: they lie inside a column, where no ceiling "
        "is laid.",
        nullptr, nested.inColumns);
  }
  if (nested.onColumns > 0) {
    parts << QCoreApplication::translate(
        "CDxfRoomImport",
        "%n outline(s) of the layer were left out: they touch, cross or hold a column already in "
        "the plan, which an import never changes.",
        nullptr, nested.onColumns);
  }
  if (nested.notJoined > 0) {
    parts << QCoreApplication::translate(
        "CDxfRoomImport",
        "%n outline(s) of the layer were left out: they meet a column of their room at least as "
        "large only at a point, or enclose an area with it, and cannot be joined with it into "
        "one column.",
        nullptr, nested.notJoined);
  }
  if (nested.joined > 0) {
    parts << QCoreApplication::translate(
        "CDxfRoomImport",
        "%n outline(s) of the layer touch, overlap or cross another column of their room and "
        "were joined with it into one column.",
        nullptr, nested.joined);
  }
  return parts.join(QLatin1Char('\n'));
}

QString CDxfRoomImport::MovedText(const Placement& placement, int unit) {
  if (placement.shift.IsNone()) return {};
  const int decimals = unit == units::kMillimetres ? 0 : unit == units::kMetres ? 3 : 2;
  // Every length of these texts ends in the label.
  const QString label = CQuantoraApp::UnitsLabel(unit);
  const auto length = [&](double mm) {
    return localnumbers::FormatInTextTrimmed(LengthFromMm(mm, unit), decimals) + QLatin1Char(' ') +
           label;
  };
  // How far other layers reach beyond this one, rounded up to what is
  // shown: a layer a fraction of a millimetre beyond is never "within 0".
  const auto within = [&](double mm) {
    const double scale = std::pow(10.0, decimals);
    const double shown = std::ceil(LengthFromMm(mm, unit) * scale) / scale;
    return localnumbers::FormatInTextTrimmed(shown, decimals) + QLatin1Char(' ') + label;
  };
  const QString reach = localnumbers::FormatInText(MaxReach() / 1e6, 1);
  // The rooms move the other way from the millimetres taken off.
  const QString across = length(0.0 - placement.shift.x);
  const QString up = length(0.0 - placement.shift.y);
  const Extent& landed = placement.landed;
  QString text;
  switch (placement.apart) {
    case Placement::Apart::Cleared:
      text =
          placement.columns
              ? QCoreApplication::translate(
                    "CDxfRoomImport",
                    "The layers of this drawing lie farther apart than one ceiling plan can hold: "
                    "this layer cannot keep its place beside all of them and was moved by %1 "
                    "across and %2 up, clear of the rooms already in the plan and of the "
                    "drawing's other layers. Its columns lie from %3 to %4 across and from %5 to "
                    "%6 up.")
              : QCoreApplication::translate(
                    "CDxfRoomImport",
                    "The layers of this drawing lie farther apart than one ceiling plan can hold: "
                    "this layer cannot keep its place beside all of them and was moved by %1 "
                    "across and %2 up, clear of the rooms already in the plan and of the "
                    "drawing's other layers. Its rooms lie from %3 to %4 across and from %5 to %6 "
                    "up.");
      text = sentences::OneStopAfter(text, {1, 2, 3, 4, 5, 6}, label)
                 .arg(across, up, length(landed.minX), length(landed.maxX), length(landed.minY),
                      length(landed.maxY));
      break;
    case Placement::Apart::Crowded:
      text =
          placement.columns
              ? QCoreApplication::translate(
                    "CDxfRoomImport",
                    "The layers of this drawing lie farther apart than one ceiling plan can hold, "
                    "and no place within the plan is clear of the rooms already in it and of the "
                    "drawing's other layers: this layer was moved by %1 across and %2 up, and its "
                    "columns, from %3 to %4 across and from %5 to %6 up, may lie over others.")
              : QCoreApplication::translate(
                    "CDxfRoomImport",
                    "The layers of this drawing lie farther apart than one ceiling plan can hold, "
                    "and no place within the plan is clear of the rooms already in it and of the "
                    "drawing's other layers: this layer was moved by %1 across and %2 up, and its "
                    "rooms, from %3 to %4 across and from %5 to %6 up, may lie over others.");
      text = sentences::OneStopAfter(text, {1, 2, 3, 4, 5, 6}, label)
                 .arg(across, up, length(landed.minX), length(landed.maxX), length(landed.minY),
                      length(landed.maxY));
      break;
    case Placement::Apart::No:
      if (!placement.beyond && placement.alike > 0) {
        return sentences::OneStopAfter(
                   QCoreApplication::translate(
                       "CDxfRoomImport",
                       "The layer was moved by %2 across and %3 up with %n other layer(s) of this "
                       "drawing, lying within %4 of it, which reach more than %1 km from the "
                       "drawing's origin, farther than a ceiling plan can hold: so layers imported "
                       "one after the other keep their places.",
                       nullptr, placement.alike),
                   {2, 3, 4}, label)
            .arg(reach, across, up, within(placement.alikeWithin));
      }
      text = sentences::OneStopAfter(
                 QCoreApplication::translate(
                     "CDxfRoomImport",
                     "The layer reaches more than %1 km from the drawing's origin, farther than a "
                     "ceiling plan can hold: it was moved by %2 across and %3 up."),
                 {2, 3}, label)
                 .arg(reach, across, up);
      break;
  }
  if (placement.alike > 0 && placement.alikeWithin > 0) {
    text = sentences::Join(
        text, sentences::OneStopAfter(
                  QCoreApplication::translate(
                      "CDxfRoomImport",
                      "%n other layer(s) of this drawing, lying within %1 of it, are moved alike, "
                      "so that layers imported one after the other keep their places.",
                      nullptr, placement.alike),
                  {1}, label)
                  .arg(within(placement.alikeWithin)));
  } else if (placement.alike > 0) {
    // No part of them lies beyond the layer's own extent.
    text = sentences::Join(text, QCoreApplication::translate(
                                     "CDxfRoomImport",
                                     "%n other layer(s) of this drawing, lying inside it, are "
                                     "moved alike, so that layers imported one after the other "
                                     "keep their places.",
                                     nullptr, placement.alike));
  }
  return text;
}
