#include "view/dxfroomimport.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ceiling/column.h"
#include "document/dimlinelistadapter.h"
#include "document/quantoradoc.h"
#include "dxfimport/dxfimportprompt.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "view/roomtools.h"

// clang-format off
QUANTORA_STRINGS(dxfroomimport, {
    {CDxfRoomImport::kMessageImportError, "An error occurred during the import."},
    {CDxfRoomImport::kMessageTooSmall, "The imported shape is too small. Do you still want to import this shape?"},
    {CDxfRoomImport::kMessageNothingInLayer, "Nothing to import in layer %s."},
})
// clang-format on

std::vector<CPolyShape> CDxfRoomImport::Outlines(const CDxfImport::DxfLayer& layer, double scale) {
  std::vector<CPolyShape> out;
  double minX = std::numeric_limits<double>::max();
  double minY = std::numeric_limits<double>::max();
  for (const DxfPolygon& polygon : layer.polygons) {
    if (polygon.vertexCount() < 3) continue;
    for (int i = 0; i < polygon.vertexCount(); ++i) {
      minX = std::min(minX, polygon.x(i));
      minY = std::min(minY, polygon.y(i));
    }
  }
  for (const DxfPolygon& polygon : layer.polygons) {
    if (polygon.vertexCount() < 3) continue;
    CPolyShape shape;
    const auto mm = [&](int i) {
      return CFPoint(std::floor(scale * (polygon.x(i) - minX)),
                     std::floor(scale * (polygon.y(i) - minY)));
    };
    const CFPoint first = mm(0);
    shape.AddHead(first);
    for (int i = 1; i < polygon.vertexCount(); ++i) {
      const CFPoint p = mm(i);
      // Neither the first vertex repeated nor a vertex that the rounding
      // merged with the one before.
      if (p == first || p == CFPoint(*shape.GetPointList().GetHead())) continue;
      shape.AddHead(p);
    }
    if (shape.GetPointCount() < 3) continue;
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

bool CDxfRoomImport::Run(CQuantoraDoc& doc, CDxfImportPrompt& prompt, int units) {
  bool replace = false;
  if (!CRoomTools::AskAddOrReplace(doc, replace)) return false;
  CDxfImport reader;
  reader.units = units;
  if (reader.import(prompt) != 1) return false;
  const CDxfImport::DxfLayer* layer = reader.getSelectedLayer();
  if (!layer) return false;
  if (layer->polygons.empty()) {
    ShowMessage(
        CStringTable::Load(kMessageNothingInLayer).replace(QLatin1String("%s"), layer->name),
        IUserInterface::Ok, IUserInterface::Information);
    return false;
  }

  std::vector<CPolyShape> outlines = Outlines(*layer, reader.getScale());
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
  if (replace) CRoomTools::ClearRooms(doc);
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
    doc.SetEditedShape(&last->GetRoofShape());
    doc.SetSnapOrigin(last->GetRoofShape().GetFirstPoint());
  }
  doc.CheckPoint();
  doc.SetModifiedAndUpdate();
  return true;
}
