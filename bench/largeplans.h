#pragma once
// The plans the large-plan benchmarks make. Rooms stand in 10 m squares, in
// rows about twice as long as the plan is deep: rectangles with a column,
// rooms with a slanted wall and L-shaped rooms, on four ceiling systems whose
// items carry item numbers. And DXF drawings: layers of closed polylines in
// metres, which the import makes rooms of (an outline inside another one
// becomes its column).
#include <QByteArray>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ceiling/column.h"
#include "ceiling/gridsystem.h"
#include "document/dimlinelistadapter.h"
#include "document/quantoradoc.h"
#include "dxfimport/dxfimport.h"
#include "dxfimport/dxfimportprompt.h"

namespace largeplan {

// Rooms stand this far apart (mm), in rows about twice as long as the plan
// is deep, so that plans of every size fill the window alike.
constexpr double kPitch = 10000.0;
inline int RowLength(int rooms) { return static_cast<int>(std::ceil(std::sqrt(2.0 * rooms))); }

using Corners = std::vector<std::pair<double, double>>;

// The lower-left corner of room `i` of a plan with `row` rooms to a row.
inline std::pair<double, double> Origin(int i, int row) {
  return {(i % row) * kPitch, (i / row) * kPitch};
}

// Room `i`, from its lower-left corner: every third a rectangle with a
// column, a room with a slanted wall, or an L.
inline Corners RoomShape(int i) {
  switch (i % 3) {
    case 0:
      return {{0, 5000}, {7000, 5000}, {7000, 0}, {0, 0}};
    case 1:
      return {{0, 5200}, {7000, 4000}, {7000, 0}, {0, 0}};
    default:
      return {{0, 5000}, {3500, 5000}, {3500, 2500}, {7000, 2500}, {7000, 0}, {0, 0}};
  }
}
inline bool HasColumn(int i) { return i % 3 == 0; }
// The column of a room that has one: 600 mm square, from its lower-left
// corner at (2000, 1500) of the room's.
constexpr double kColumnX = 2000.0, kColumnY = 1500.0, kColumnSide = 600.0;

inline void SetElement(CElement& e, const QString& item, double price, double time) {
  e.SetName(item);
  e.SetItemNumber(item);
  e.SetUnitPrice(price);
  e.SetInstallationTime(time);
}

// One of four ceiling systems: tiles of 600 x 600 or 1200 x 600, planks, and
// tiles turned by 30 degrees, each with its own items.
inline void ChooseSystem(CGridSystem& system, int kind) {
  const QString s = QString::number(kind);
  SetElement(system.GetMainRunner(), "MR" + s, 1.2, 0.05);
  system.GetMainRunner().SetLength(3600.0);
  SetElement(system.GetLongCrossTee(), "LCT" + s, 0.9, 0.05);
  system.GetLongCrossTee().SetLength(1200.0);
  SetElement(system.GetShortCrossTee(), "SCT" + s, 0.8, 0.05);
  system.GetShortCrossTee().SetLength(600.0);
  SetElement(system.GetHanger(), "HGR" + s, 0.5, 0.02);
  SetElement(system.GetPerimeter(), "TRIM" + s, 1.1, 0.04);
  system.GetPerimeter().SetStockLength(3000);
  SetElement(system.GetPanels(), "TILE" + s, 12.0, 0.2);
  CGridSettings& settings = system.GetSettings();
  switch (kind) {
    case 0:
      system.GetPanels().SetWidth(600.0);
      system.GetPanels().SetLength(600.0);
      settings.SetLayout(CGridSettings::TypeTiles, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f,
                         300.0f, 0);
      break;
    case 1:
      system.GetPanels().SetWidth(600.0);
      system.GetPanels().SetLength(1200.0);
      settings.SetLayout(CGridSettings::TypeTiles, "1200 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f,
                         300.0f, 0);
      break;
    case 2:
      system.GetPanels().SetWidth(300.0);
      system.GetPanels().SetLength(2400.0);
      settings.SetLayout(CGridSettings::TypePlanks, "300 x 2400", "Recessa", 0, 1.0f, 1.0f, 300.0f,
                         300.0f, 0);
      break;
    default:
      system.GetPanels().SetWidth(600.0);
      system.GetPanels().SetLength(600.0);
      settings.SetLayout(CGridSettings::TypeTiles, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f,
                         300.0f, 30);
      break;
  }
  settings.SetHangerDistances(1200.0f, 600.0f);
}

// Room `i` of a plan with `row` rooms to a row, on ceiling system i % 4,
// with its wall dimension lines; not laid out.
inline void AddRoom(CQuantoraDoc& doc, int i, int row) {
  const auto [x, y] = Origin(i, row);
  auto system = std::make_unique<CGridSystem>();
  auto& outline = system->GetRoofShape().GetPointList();
  for (auto [cx, cy] : RoomShape(i)) outline.AddTail(std::make_unique<CDPoint>(x + cx, y + cy, 1));
  ChooseSystem(*system, i % 4);
  if (HasColumn(i)) {
    CColumn* column = system->GetColumns().AddColumn(0);
    column->AddHead(CFPoint(x + kColumnX, y + kColumnY));
    column->MakeRectangle(CFPoint(x + kColumnX + kColumnSide, y + kColumnY + kColumnSide));
    column->Normalize();
    system->GetColumns().SetSelected(nullptr);
  }
  CGridSystem* added = doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
  // The room's wall dimension lines, made on their own and then joined to
  // the plan's, so that making the plan costs what its rooms do.
  CProjectSpace::DimLineList own;
  CDimLineListAdapter lines(own);
  added->GetRoofShape().CreateWallDimensions(lines);
  while (!own.IsEmpty()) doc.GetActiveSpace()->GetDimLines().AddTail(own.RemoveHead());
}

// ---- DXF drawings ------------------------------------------------------------

inline std::string Num(double v) { return QByteArray::number(v, 'g', 17).toStdString(); }

inline void Pair(std::string& out, int code, const std::string& value) {
  out += std::to_string(code);
  out += '\n';
  out += value;
  out += '\n';
}

// A closed polyline on `layer` through `corners` (mm), written in metres.
inline void Polyline(std::string& out, const std::string& layer, const Corners& corners) {
  Pair(out, 0, "LWPOLYLINE");
  Pair(out, 100, "AcDbEntity");
  Pair(out, 8, layer);
  Pair(out, 100, "AcDbPolyline");
  Pair(out, 90, std::to_string(corners.size()));
  Pair(out, 70, "1");
  for (const auto& [x, y] : corners) {
    Pair(out, 10, Num(x / 1000.0));
    Pair(out, 20, Num(y / 1000.0));
  }
}

// A drawing's header and its table of `layers`, up to its entities.
inline std::string DrawingHead(const std::vector<std::string>& layers) {
  std::string out;
  Pair(out, 0, "SECTION");
  Pair(out, 2, "HEADER");
  Pair(out, 9, "$ACADVER");
  Pair(out, 1, "AC1027");
  Pair(out, 0, "ENDSEC");
  Pair(out, 0, "SECTION");
  Pair(out, 2, "TABLES");
  Pair(out, 0, "TABLE");
  Pair(out, 2, "LAYER");
  Pair(out, 70, std::to_string(layers.size()));
  for (const std::string& layer : layers) {
    Pair(out, 0, "LAYER");
    Pair(out, 2, layer);
    Pair(out, 70, "0");
    Pair(out, 62, "7");
    Pair(out, 6, "CONTINUOUS");
  }
  Pair(out, 0, "ENDTAB");
  Pair(out, 0, "ENDSEC");
  Pair(out, 0, "SECTION");
  Pair(out, 2, "ENTITIES");
  return out;
}
inline void DrawingTail(std::string& out) {
  Pair(out, 0, "ENDSEC");
  Pair(out, 0, "EOF");
}

// Room `i` of a plan with `row` rooms to a row, as AddRoom makes it, drawn
// on `layer`: its outline and, inside it, its column's.
inline void DrawRoom(std::string& out, const std::string& layer, int i, int row) {
  const auto [x, y] = Origin(i, row);
  Corners corners;
  for (auto [cx, cy] : RoomShape(i)) corners.emplace_back(x + cx, y + cy);
  Polyline(out, layer, corners);
  if (!HasColumn(i)) return;
  const double cx = x + kColumnX, cy = y + kColumnY;
  Polyline(out, layer,
           {{cx, cy},
            {cx + kColumnSide, cy},
            {cx + kColumnSide, cy + kColumnSide},
            {cx, cy + kColumnSide}});
}

// Answers the DXF import with a drawing and the layer of that name, drawn in
// metres.
class LayerPrompt : public CDxfImportPrompt {
 public:
  QString chooseFile() override { return file; }
  bool chooseLayer(const CDxfImport& import, int* layerIndex, double* scale) override {
    *layerIndex = -1;
    for (size_t i = 0; i < import.getLayers().size(); ++i)
      if (import.getLayers()[i].name == layer) *layerIndex = int(i);
    *scale = CDxfImport::ScaleForRatio(import.units, 1000);
    return true;
  }
  void showError(const QString&) override {}
  QString file;
  QString layer;
};

}  // namespace largeplan
