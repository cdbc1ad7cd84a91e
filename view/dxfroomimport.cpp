#include "view/dxfroomimport.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ceiling/column.h"
#include "ceiling/gridlayout.h"
#include "core/quantoraapp.h"
#include "document/dimlinelistadapter.h"
#include "document/quantoradoc.h"
#include "dxfimport/dxfimportprompt.h"
#include "geometry/straightwalls.h"
#include "platform/localnumbers.h"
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

bool WithinReach(const CDxfDrawingPlace::Extent& e) {
  const double reach = CDxfRoomImport::MaxReach();
  return e.empty || (e.minX >= -reach && e.maxX <= reach && e.minY >= -reach && e.maxY <= reach);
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
    if (shape.GetPointCount() < 3) continue;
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
  // One shift for the layers lying near one another, whichever is taken.
  const CDxfDrawingPlace::Place place =
      reader.layerPlace(reader.getSelectedIndex(), reader.getScale(), MaxReach());
  const Shift shift = DrawingShift(place.group);
  LeftOut left;
  std::vector<CPolyShape> outlines = Outlines(*layer, reader.getScale(), shift, &left);
  const QString leftOut = LeftOutText(layer->linesLeftOut, left.tooFar, layer->linesWithoutLength,
                                      left.crossing + layer->polylinesWithoutArea, left.tooLarge,
                                      left.unplaceable, layer->linesUnplaceable);
  if (outlines.empty()) {
    QString text =
        CStringTable::Load(kMessageNothingInLayer).replace(QLatin1String("%s"), layer->name);
    if (!leftOut.isEmpty()) text += QLatin1Char('\n') + leftOut;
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

  // An outline inside another becomes a column of it.
  auto& systems = space->GetGridSystems();
  for (CGridSystem*& a : added) {
    const CRoofShape& inner = a->GetRoofShape();
    for (const auto& b : systems) {
      if (b.get() == a) continue;
      const CRoofShape& outer = b->GetRoofShape();
      if (!inner.HasCornerInside(outer) || !outer.NoEdgeCrossings(&inner) ||
          b->GetColumns().OverlapsOther(&inner))
        continue;
      bool columnInside = false;
      for (const auto& column : b->GetColumns().GetList())
        if (column->HasCornerInside(inner)) columnInside = true;
      if (columnInside) continue;
      CColumn* column = b->GetColumns().AddColumn(1);
      for (const auto& corner : inner.GetPointList())
        column->GetPointList().AddTail(std::make_unique<CDPoint>(*corner));
      column->SetWindingFlag(0);
      column->Normalize();
      b->GetColumns().SetSelected(nullptr);
      doc.DeleteGridSystem(a);
      a = nullptr;
      break;
    }
  }

  CGridSystem* last = space->GetGridSystems().GetTail();
  for (const auto& system : systems) {
    if (autoDims && std::find(added.begin(), added.end(), system.get()) != added.end())
      system->GetRoofShape().CreateWallDimensions(dimLines);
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
  if (!shift.IsNone()) said << MovedText(shift, units, !WithinReach(place.own));
  if (!leftOut.isEmpty()) said << leftOut;
  if (!said.isEmpty())
    ShowMessage(said.join(QLatin1Char('\n')), IUserInterface::Ok, IUserInterface::Information);
  return true;
}

QString CDxfRoomImport::LeftOutText(int linesLeftOut, int outlinesTooFar, int linesWithoutLength,
                                    int outlinesCrossing, int outlinesTooLarge,
                                    int outlinesUnplaceable, int linesUnplaceable) {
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
  return parts.join(QLatin1Char('\n'));
}

QString CDxfRoomImport::MovedText(const Shift& shift, int unit, bool beyond) {
  const int decimals = unit == units::kMillimetres ? 0 : unit == units::kMetres ? 3 : 2;
  const auto length = [&](double mm) {
    return localnumbers::FormatInTextTrimmed(LengthFromMm(mm, unit), decimals) + QLatin1Char(' ') +
           CQuantoraApp::UnitsLabel(unit);
  };
  // The rooms move the other way from the millimetres taken off.
  const char* text =
      beyond ? QT_TRANSLATE_NOOP("CDxfRoomImport",
                                 "The layer reaches more than %1 km from the drawing's origin, "
                                 "farther than a ceiling plan can hold: it was moved by %2 across "
                                 "and %3 up. The layers of this drawing that lie near it are moved "
                                 "alike, so that layers imported one after the other keep their "
                                 "places.")
             : QT_TRANSLATE_NOOP("CDxfRoomImport",
                                 "The layer was moved by %2 across and %3 up with the layers of "
                                 "this drawing that lie near it, which reach more than %1 km from "
                                 "the drawing's origin, farther than a ceiling plan can hold: so "
                                 "layers imported one after the other keep their places.");
  return QCoreApplication::translate("CDxfRoomImport", text)
      .arg(localnumbers::FormatInText(MaxReach() / 1e6, 1), length(0.0 - shift.x),
           length(0.0 - shift.y));
}
