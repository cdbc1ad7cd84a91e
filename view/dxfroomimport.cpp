#include "view/dxfroomimport.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ceiling/column.h"
#include "ceiling/gridlayout.h"
#include "document/dimlinelistadapter.h"
#include "document/quantoradoc.h"
#include "dxfimport/dxfimportprompt.h"
#include "geometry/straightwalls.h"
#include "platform/localnumbers.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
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

// The middle of `values` (of the upper two for an even count); 0 for none.
// Whole millimetres, the fraction dropped; a value a hair below a whole
// millimetre is that millimetre ("2.01 m" from 0.3 to 2.31 is
// 2009.9999999999998 mm in binary and must not lose a millimetre).
double WholeMillimetres(double v) {
  const double nearest = std::round(v);
  return nearest > v && nearest - v <= 1e-6 ? nearest : std::floor(v);
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace

std::vector<CPolyShape> CDxfRoomImport::Outlines(const CDxfImport::DxfLayer& layer, double scale,
                                                 int* tooFar, int* crossing) {
  std::vector<CPolyShape> out;
  if (tooFar) *tooFar = 0;
  if (crossing) *crossing = 0;
  // Each outline's lowest corner; outlines whose numbers are not all finite
  // have none.
  struct Low {
    double x = std::numeric_limits<double>::infinity();
    double y = std::numeric_limits<double>::infinity();
    bool finite = true;
  };
  std::vector<Low> lows(layer.polygons.size());
  std::vector<double> lowX;
  std::vector<double> lowY;
  for (size_t k = 0; k < layer.polygons.size(); ++k) {
    const DxfPolygon& polygon = layer.polygons[k];
    if (polygon.vertexCount() < 3) continue;
    for (int i = 0; i < polygon.vertexCount(); ++i) {
      lows[k].finite = lows[k].finite && std::isfinite(polygon.x(i)) && std::isfinite(polygon.y(i));
      lows[k].x = std::min(lows[k].x, polygon.x(i));
      lows[k].y = std::min(lows[k].y, polygon.y(i));
    }
    if (lows[k].finite) {
      lowX.push_back(lows[k].x);
      lowY.push_back(lows[k].y);
    }
  }
  // The extent starts at the lowest corner of the outlines within reach of
  // the middle one, so that a few outlines far away (or a damaged number)
  // cost none of the others.
  const double reach = MaxReach() / scale;
  const double middleX = Median(lowX);
  const double middleY = Median(lowY);
  double minX = std::numeric_limits<double>::max();
  double minY = std::numeric_limits<double>::max();
  for (const Low& low : lows) {
    if (!low.finite || !(std::abs(low.x - middleX) <= reach) ||
        !(std::abs(low.y - middleY) <= reach))
      continue;
    minX = std::min(minX, low.x);
    minY = std::min(minY, low.y);
  }
  for (const DxfPolygon& polygon : layer.polygons) {
    if (polygon.vertexCount() < 3) continue;
    CPolyShape shape;
    const auto mm = [&](int i) {
      return CFPoint(WholeMillimetres(scale * (polygon.x(i) - minX)),
                     WholeMillimetres(scale * (polygon.y(i) - minY)));
    };
    // Corners in millimetres that a layout can reach, and that the corners'
    // own numbers hold to the millimetre.
    bool within = true;
    for (int i = 0; within && i < polygon.vertexCount(); ++i) {
      const double x = WholeMillimetres(scale * (polygon.x(i) - minX));
      const double y = WholeMillimetres(scale * (polygon.y(i) - minY));
      within = x >= 0.0 && x <= MaxReach() && y >= 0.0 && y <= MaxReach();
    }
    if (!within) {
      if (tooFar) ++*tooFar;
      continue;
    }
    // Vertices on the line between their neighbours (a wall drawn in
    // pieces) are no corners of the room; so are those that lie on it once
    // they are whole millimetres.
    std::vector<double> exact;
    exact.reserve(2 * static_cast<size_t>(polygon.vertexCount()));
    for (int i = 0; i < polygon.vertexCount(); ++i) {
      exact.push_back(scale * (polygon.x(i) - minX));
      exact.push_back(scale * (polygon.y(i) - minY));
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
      if (crossing) ++*crossing;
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
  int tooFar = 0;
  int crossing = 0;
  std::vector<CPolyShape> outlines = Outlines(*layer, reader.getScale(), &tooFar, &crossing);
  const QString leftOut = LeftOutText(layer->linesLeftOut, tooFar, layer->linesWithoutLength,
                                      crossing + layer->polylinesWithoutArea);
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
  // What the drawing held besides the rooms taken is said once they are in.
  if (!leftOut.isEmpty()) ShowMessage(leftOut, IUserInterface::Ok, IUserInterface::Information);
  return true;
}

QString CDxfRoomImport::LeftOutText(int linesLeftOut, int outlinesTooFar, int linesWithoutLength,
                                    int outlinesCrossing) {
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
  if (outlinesTooFar > 0) {
    parts << QCoreApplication::translate(
                 "CDxfRoomImport",
                 "%n outline(s) of the layer were left out: they reach more than %1 km from the "
                 "other outlines, farther than a ceiling plan can hold.",
                 nullptr, outlinesTooFar)
                 .arg(localnumbers::FormatInText(MaxReach() / 1e6, 1));
  }
  if (outlinesCrossing > 0) {
    parts << QCoreApplication::translate(
        "CDxfRoomImport",
        "%n outline(s) of the layer cross themselves or enclose no area and were left out.",
        nullptr, outlinesCrossing);
  }
  return parts.join(QLatin1Char('\n'));
}
