/*
 * Builds, field by field, the byte record that a ceiling system takes in a file of a given
 * version, and fills a system with test values suited to that version. GridSystemBytes makes a
 * RecordWriter and calls WriteGridSystem, which walks the system in a fixed order: area, roof
 * outline, settings, cells, three grid elements, panels, hanger and its accessories, and
 * perimeter, then columns, channel and accessories for versions above 2. Each element writer ends
 * with WriteElementPart, so the shared item and carton fields follow each type's own fields. All
 * Object tags go through one writer's class map and index counter, so the order of calls across
 * the whole record decides whether a tag spells a class name or refers back to one. FillSystem
 * guards its setters with the same version tests as the writers.
 */
#include "gridsystembytes.h"

#include <cstring>

// Shared tail of every element record. The installation time appears from version 6, the carton
// surface is a double from version 3, and the humidity is a string from version 9. Before version
// 9 the humidity goes out as a 16-bit word through toUShort, so "63" is written as Word(63), and
// text that does not parse gives 0.
void WriteElementPart(RecordWriter& w, const CElement& e) {
  const int v = w.Version();
  w.Str(e.GetName()).Str(e.GetItemNumber()).Double(e.GetUnitPrice()).Double(e.GetDiscount());
  if (v >= 6) w.Double(e.GetInstallationTime());
  const CCarton& c = e.GetCarton();
  w.DWord(c.GetPiecesPerCarton());
  // Before version 3 the cast truncates the surface, so 2.5 would be written as 2. FillElement
  // uses whole values (2 + n) so that these fields round-trip exactly.
  if (v >= 3)
    w.Double(c.GetSurfacePerCarton());
  else
    w.DWord(static_cast<uint32_t>(c.GetSurfacePerCarton()));
  w.Double(c.GetCartonWeight()).DWord(c.GetCartonsPerPallet());
  if (v >= 9)
    w.Str(c.GetHumidity());
  else
    w.Word(c.GetHumidity().toUShort());
}

// The grid element's own fields come first and the element tail comes last. The length has three
// forms: a double from version 5, a float in versions 3 and 4, and a truncated DWord before that.
// For example, the main runner filled with n = 3 has length 3600, which is written as
// Float(3600.0f) at version 4.
void WriteGridElement(RecordWriter& w, const CGridElement& e) {
  const int v = w.Version();
  if (v >= 5)
    w.Double(e.GetExposedWidth());
  else
    w.DWord(static_cast<uint32_t>(e.GetExposedWidth()));
  w.Str(e.GetSystem()).Str(e.GetColourKey()).Str(e.GetColour());
  if (v >= 5)
    w.Double(e.GetLength());
  else if (v >= 3)
    w.Float(static_cast<float>(e.GetLength()));
  else
    w.DWord(static_cast<uint32_t>(e.GetLength()));
  if (v >= 5)
    w.Double(e.GetHeight());
  else
    w.DWord(static_cast<uint32_t>(e.GetHeight()));
  // Unlike the sizes above, the thickness is a double at every version.
  w.Double(e.GetThickness());
  w.Str(e.GetMeasurementSystem()).Str(e.GetEndSlots()).Str(e.GetMiddleSlots());
  WriteElementPart(w, e);
}

// The surface description is written from version 2 and the data sheet from version 6. The element
// tail follows both.
void WritePanels(RecordWriter& w, const CPanels& p) {
  w.Double(p.GetWidth()).Double(p.GetLength()).Double(p.GetThickness());
  w.Str(p.GetProductRange()).Str(p.GetColourKey()).Str(p.GetColour()).Str(p.GetEdgeDetail());
  w.Str(p.GetFireRating());
  w.Double(p.GetSoundAbsorption()).Double(p.GetSoundAttenuation()).Double(p.GetLightReflectance());
  if (w.Version() >= 2) w.Str(p.GetSurfaceDescription());
  if (w.Version() >= 6) w.Str(p.GetDataSheet());
  WriteElementPart(w, p);
}

void WriteHanger(RecordWriter& w, const CHangers& h) {
  // The lengths and the height are signed 32-bit values, and the gauge is a double.
  w.Str(h.GetEdgeDetail()).Int(h.GetMinLength()).Int(h.GetMaxLength()).Int(h.GetHeight());
  w.Double(h.GetGauge()).Str(h.GetHangerCode());
  WriteElementPart(w, h);
}

void WritePerimeter(RecordWriter& w, const CPerimeter& p) {
  w.Str(p.GetColourKey()).Str(p.GetColour()).Str(p.GetEdgeDetail());
  w.Int(p.GetStockLength()).Int(p.GetExposedWidth()).Int(p.GetHeight()).Double(p.GetGauge());
  WriteElementPart(w, p);
}

// The count is a 16-bit word. Each accessory gets a "CAccessories" tag, so the first accessory in
// the whole record writes the class name and every later one writes a reference. The accessory
// type is written only from version 3.
void WriteAccessoryList(RecordWriter& w, const CGridSystem::AccessoryList& list) {
  w.Count(static_cast<uint16_t>(list.GetCount()));
  for (const auto& a : list) {
    w.Object("CAccessories").Str(a->GetEdgeDetail());
    if (w.Version() >= 3) w.Int(a->GetAccessoryType());
    WriteElementPart(w, *a);
  }
}

namespace {

// A point is two floats and a flag byte. The flag is truncated to 8 bits.
void WritePoint(RecordWriter& w, const CDPoint& p) {
  w.Float(p.x).Float(p.y);
  if (w.Version() < 3) w.Byte(0xAA);  // a byte older files hold and nobody reads
  w.Byte(static_cast<uint8_t>(p.flag));
}

}  // namespace

// The winding flag and the kind are written from version 3. Each corner is tagged "CDPoint", so
// the roof's first corner defines the class, and later corners, including the column corners,
// refer back to it.
void WriteOutline(RecordWriter& w, const CPolyShape& shape) {
  if (w.Version() >= 3) w.Byte(static_cast<uint8_t>(shape.GetWindingFlag())).Int(shape.GetKind());
  w.Count(static_cast<uint16_t>(shape.GetPointCount()));
  for (const auto& corner : shape.GetPointList()) {
    w.Object("CDPoint");
    WritePoint(w, *corner);
  }
  if (w.Version() < 3) w.Count(0);  // the list older files kept after the corners
}

// GetLayout fills the nine locals through its out-parameters. The layout sizes are floats from
// version 5 and truncated 16-bit words before that, so 600.0f becomes Word(600). The hanger
// distances are absent before version 2.
void WriteSettings(RecordWriter& w, const CGridSettings& s) {
  const int v = w.Version();
  uint16_t type, angle;
  QString module, system;
  int custom;
  float width, length, borderX, borderY;
  s.GetLayout(&type, &module, &system, &custom, &width, &length, &borderX, &borderY, &angle);
  w.Byte(static_cast<uint8_t>(s.GetCloseMainRunners())).Word(type).Str(system).Str(module);
  w.Str(s.GetModuleClassText()).Byte(static_cast<uint8_t>(custom));
  if (v >= 5)
    w.Float(width).Float(length).Float(borderX).Float(borderY);
  else
    w.Word(static_cast<uint16_t>(width))
        .Word(static_cast<uint16_t>(length))
        .Word(static_cast<uint16_t>(borderX))
        .Word(static_cast<uint16_t>(borderY));
  w.Word(angle).Int(s.GetMainRunnerShift()).Int(s.GetCrossTeeShift());
  w.Byte(static_cast<uint8_t>(s.HasGrid())).Word(s.GetHighlightMode()).Word(s.GetLightCount());
  if (v >= 5)
    w.Float(s.GetHangerDistance()).Float(s.GetHangerMaxToWall());
  else if (v >= 2)
    w.Word(static_cast<uint16_t>(s.GetHangerDistance()))
        .Word(static_cast<uint16_t>(s.GetHangerMaxToWall()));
  if (v >= 5) {
    w.Float(s.GetChannelShift()).Float(s.GetChannelDistance()).Float(s.GetChannelMaxBorder());
    w.Float(s.GetPlenumDepth());
  } else if (v >= 3) {
    // For versions 3 and 4 the shift and the plenum depth are signed 32-bit values. The shift can
    // be negative: FillSystem's -5.0f becomes Int(-5), which is written as 0xFFFFFFFB. The
    // distance and the border are 16-bit words.
    w.Int(static_cast<int32_t>(s.GetChannelShift()))
        .Word(static_cast<uint16_t>(s.GetChannelDistance()))
        .Word(static_cast<uint16_t>(s.GetChannelMaxBorder()))
        .Int(static_cast<int32_t>(s.GetPlenumDepth()));
  }
  if (v >= 5) w.Word(s.GetMeasurementSystem());
  if (v >= 7) w.Int(s.GetHangerSpacingMode());
  // The current segment's start and end pass through WritePoint, so they also carry the filler
  // byte before version 3.
  const CCeils& segment = s.GetCurrentSegment();
  w.Byte(segment.GetKind()).Word(segment.GetNumber());
  WritePoint(w, segment.GetStart());
  WritePoint(w, segment.GetEnd());
  if (v <= 2) w.Count(0).Count(0).Count(0);  // main lines, cross lines, hanger marks
  w.Count(0);                                // row kinds
}

// Each cell is tagged "CCell" and followed by its type byte and its corner count. Each corner is
// tagged "CFPoint".
void WriteCell(RecordWriter& w, const CCell& cell) {
  w.Object("CCell").Byte(cell.GetType()).Count(static_cast<uint16_t>(cell.GetCornerCount()));
  for (const CCellCorner& corner : cell.GetCorners())
    w.Object("CFPoint").Float(corner.x).Float(corner.y);
}

void WriteCells(RecordWriter& w, const CCells& cells) {
  w.Byte(static_cast<uint8_t>(cells.IsBuilt()));
  // Before version 3 the cell list is written; from version 3 the placed items are written
  // instead. FillSystem puts its single cell into whichever list matches.
  const CCells::CellList& list = w.Version() < 3 ? cells.GetCells() : cells.GetPlacedItems();
  w.Count(static_cast<uint16_t>(list.GetCount()));
  for (const auto& cell : list) WriteCell(w, *cell);
}

void WriteGridSystem(RecordWriter& w, const CGridSystem& system) {
  const int v = w.Version();
  w.Double(system.GetManualArea());
  // The reserved value is only present above version 2, directly after the area.
  if (v > 2) w.Double(system.GetReservedValue());
  WriteOutline(w, system.GetRoofShape());
  WriteSettings(w, system.GetSettings());
  WriteCells(w, system.GetCells());
  WriteGridElement(w, system.GetMainRunner());
  WriteGridElement(w, system.GetLongCrossTee());
  WriteGridElement(w, system.GetShortCrossTee());
  WritePanels(w, system.GetPanels());
  WriteHanger(w, system.GetHanger());
  WriteAccessoryList(w, system.GetHangerAccessories());
  WritePerimeter(w, system.GetPerimeter());
  // The columns, the channel and the second accessory list exist only above version 2. Each column
  // is tagged "CColumn" and followed by its outline.
  if (v > 2) {
    const auto& columns = system.GetColumns().GetList();
    w.Count(static_cast<uint16_t>(columns.GetCount()));
    for (const auto& column : columns) {
      w.Object("CColumn");
      WriteOutline(w, *column);
    }
    WriteGridElement(w, system.GetChannel());
    WriteAccessoryList(w, system.GetAccessories());
  }
}

// A fresh writer starts with an empty class map and a counter of 1, so each call yields a
// self-contained record. `wide` selects UTF-16 strings.
QByteArray GridSystemBytes(const CGridSystem& system, int version, bool wide) {
  RecordWriter w(version, wide);
  WriteGridSystem(w, system);
  return w.Data();
}

namespace {

// `n` keeps the elements apart in the bytes. With tag "MR" and n = 3 the item number is "MR-3",
// the price is 13.0 and the humidity is "63". All values are whole numbers so that older integer
// fields hold them exactly.
void FillElement(CElement& e, const QString& tag, int version, int n) {
  e.SetName(tag + QStringLiteral(" name"));
  e.SetItemNumber(tag + QStringLiteral("-%1").arg(n));
  e.SetUnitPrice(10.0 + n);
  e.SetDiscount(n);
  if (version >= 6) e.SetInstallationTime(0.5 * n);
  CCarton& c = e.GetCarton();
  c.SetPiecesPerCarton(4 + n);
  c.SetSurfacePerCarton(2 + n);
  c.SetCartonWeight(7.25);
  c.SetCartonsPerPallet(30);
  c.SetHumidity(QString::number(60 + n));
}

// The length is 1200 * n: 1200 for the long cross tee and 3600 for the main runner.
void FillGridElement(CGridElement& e, const QString& tag, int version, int n) {
  FillElement(e, tag, version, n);
  e.SetExposedWidth(24);
  e.SetSystem(QStringLiteral("Standard T24"));
  e.SetColourKey(tag + QStringLiteral("K"));
  e.SetColour(QStringLiteral("White (WH)"));
  e.SetLength(1200 * n);
  e.SetHeight(38);
  e.SetThickness(0.3);
  e.SetMeasurementSystem(QStringLiteral("M"));
  e.SetEndSlots(QStringLiteral("100"));
  e.SetMiddleSlots(QStringLiteral("150"));
}

// The type is set only from version 3, matching WriteAccessoryList. The element tail always uses n
// = 1.
std::unique_ptr<CAccessories> Accessory(int type, const QString& item, int version) {
  auto a = std::make_unique<CAccessories>();
  FillElement(*a, item, version, 1);
  a->SetEdgeDetail(QStringLiteral("F"));
  if (version >= 3) a->SetAccessoryType(type);
  return a;
}

}  // namespace

void FillSystem(CGridSystem& s, int version) {
  s.SetManualArea(2500000.0);
  if (version > 2) s.SetReservedValue(42.0);

  CRoofShape& roof = s.GetRoofShape();
  // The roof is a 3000 by 4000 rectangle whose corners all have flag 1. The head corner is then
  // set to flag 0 so that the flag byte varies between corners.
  for (const auto& [x, y] : {std::pair{0, 4000}, {3000, 4000}, {3000, 0}, {0, 0}}) {
    roof.GetPointList().AddTail(std::make_unique<CDPoint>(x, y, 1));
  }
  roof.GetPointList().GetHead()->flag = 0;
  if (version >= 3) roof.SetKind(CPolyShape::Rectangular);

  CGridSettings& g = s.GetSettings();
  g.SetLayout(CGridSettings::TypeTiles, QStringLiteral("600 x 600"), QStringLiteral("Standard F"),
              0, 600.0f, 600.0f, 200.0f, 250.0f, 15);
  g.SetGridShift(12, -7);
  g.SetHasGrid();
  g.SetHighlightMode(2);
  g.SetLightCount(3);
  if (version >= 2) g.SetHangerDistances(1200.0f, 600.0f);
  if (version >= 3) {
    g.SetChannelShift(-5.0f);
    g.SetChannelDistance(1000.0f);
    g.SetChannelMaxBorder(400.0f);
    g.SetPlenumDepth(450.0f);
  }
  if (version >= 5) g.SetMeasurementSystem(2);
  if (version >= 7) g.SetHangerSpacingMode(1);
  g.GetCurrentSegment().SetKind(1);
  g.GetCurrentSegment().SetNumber(4);

  CCells& cells = s.GetCells();
  cells.SetBuilt(1);
  auto cell = std::make_unique<CCell>(600.0f, 300.0f);
  cell->SetType(3);
  if (version < 3)
    cells.GetCells().AddTail(std::move(cell));
  else
    cells.GetPlacedItems().AddTail(std::move(cell));

  FillGridElement(s.GetMainRunner(), QStringLiteral("MR"), version, 3);
  FillGridElement(s.GetLongCrossTee(), QStringLiteral("LCT"), version, 1);
  FillGridElement(s.GetShortCrossTee(), QStringLiteral("SCT"), version, 2);

  CPanels& p = s.GetPanels();
  FillElement(p, QStringLiteral("PAN"), version, 5);
  p.SetWidth(600);
  p.SetLength(600);
  p.SetThickness(15);
  p.SetProductRange(QStringLiteral("Metal Classic"));
  p.SetColourKey(QStringLiteral("PANK"));
  p.SetColour(QStringLiteral("White (WH)"));
  p.SetEdgeDetail(QStringLiteral("Board"));
  p.SetFireRating(QStringLiteral("A1"));
  p.SetSoundAbsorption(0.9);
  p.SetSoundAttenuation(-1.0);
  p.SetLightReflectance(0.85);
  if (version >= 2) p.SetSurfaceDescription(QStringLiteral("smooth"));
  if (version >= 6) p.SetDataSheet(QStringLiteral("pan.pdf"));

  CHangers& h = s.GetHanger();
  FillElement(h, QStringLiteral("HAN"), version, 6);
  h.SetEdgeDetail(QStringLiteral("F"));
  h.SetMinLength(300);
  h.SetMaxLength(1500);
  h.SetHeight(20);
  h.SetGauge(2.5);
  h.SetHangerCode(QStringLiteral("W"));
  // This hanger accessory has type 0. It is written in every version, since WriteGridSystem writes
  // the hanger accessories unconditionally.
  s.GetHangerAccessories().AddTail(Accessory(0, QStringLiteral("HACC"), version));

  CPerimeter& m = s.GetPerimeter();
  FillElement(m, QStringLiteral("PER"), version, 7);
  m.SetColourKey(QStringLiteral("PERK"));
  m.SetColour(QStringLiteral("White (WH)"));
  m.SetEdgeDetail(QStringLiteral("F"));
  m.SetStockLength(3050);
  m.SetExposedWidth(24);
  m.SetHeight(19);
  m.SetGauge(0.4);

  // These objects are filled only above version 2, because WriteGridSystem writes the columns, the
  // channel and the accessories only then.
  if (version > 2) {
    CColumn* column = s.GetColumns().AddColumn(0);
    for (const auto& [x, y] : {std::pair{1000, 1000}, {1000, 1400}, {1400, 1400}, {1400, 1000}}) {
      column->GetPointList().AddTail(std::make_unique<CDPoint>(x, y, 1));
    }
    s.GetColumns().SetSelected(nullptr);
    FillGridElement(s.GetChannel(), QStringLiteral("CH"), version, 4);
    s.GetAccessories().AddTail(
        Accessory(CAccessories::TypeCWWedges, QStringLiteral("W20"), version));
    s.GetAccessories().AddTail(
        Accessory(CAccessories::TypeWallConnector, QStringLiteral("WC"), version));
  }
}
