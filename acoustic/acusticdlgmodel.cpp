/*
 * Drives the acoustic data dialog: a tree of building, rooms and their walls, columns, ceiling,
 * floor and objects, plus the material lists of the selected item, the enabling of its buttons,
 * and the add, change and remove actions. The selection is held as an ItemData (1-based room,
 * kind, 1-based index) together with a 0-based m_room, and Select passes it on to the sheet model,
 * whose current room and surface the other methods read. The Choice methods build the material,
 * opening, treatment and ceiling dialog models from the database recordsets. The Apply and Remove
 * methods hand the result to CSurfaceEditor, and a successful edit goes through Changed, which
 * sets the modified flag and makes the sheet's results stale.
 */
#include "acoustic/acusticdlgmodel.h"

#include <QCoreApplication>
#include <cmath>
#include <exception>

#include "acoustic/acousticdatabase.h"
#include "acoustic/acousticstrings.h"
#include "acoustic/acousticunits.h"
#include "acoustic/numbertext.h"
#include "acoustic/roomreverberation.h"
#include "acoustic/surfaceeditor.h"
#include "platform/uiseam.h"

using acousticstrings::Load;
using numbertext::Fixed;
using Stale = CAcousticSheetModel::Stale;

namespace {

// The list of a surface, or null for a room without the surface's slot.
const CMaterialChain* ChainOf(const CAcousticRoom& room, SurfaceRef s) {
  // Any std::exception from room.chain, such as one for a surface the room does not have, becomes
  // null, so icons and lists treat that surface like one without material.
  try {
    return &room.chain(s);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// A chain's first entry is the basic material and any later entries are treatments: no chain or an
// empty one gives NoMaterial, one entry gives BasicOnly, and two or more give Treated.
int ImageOfChain(const CMaterialChain* chain) {
  if (!chain || chain->empty()) return CAcusticDlgModel::NoMaterial;
  return chain->size() > 1 ? CAcusticDlgModel::Treated : CAcusticDlgModel::BasicOnly;
}

// Cuts toward zero at two decimals rather than rounding: 12.349 becomes 12.34 and -0.015 becomes
// -0.01.
double TruncHundredths(double v) { return std::trunc(v * 100.0) / 100.0; }

}  // namespace

// Starts on the first room node ({1, RoomKind, 0}) with the sheet on room 0 and the objects
// surface. HasSurface therefore stays false until Select is given a surface item.
CAcusticDlgModel::CAcusticDlgModel(CAcousticSheetModel& sheet, CAcousticDatabase* db)
    : m_sheet(sheet), m_db(db) {
  // In a label with mnemonics "&&" shows as a single "&". Text 48 or 40 replaces this title on the
  // first Select of a surface.
  m_groupTitle = QCoreApplication::translate("CAcusticDlgModel", "Treatment && Windows:");
  m_item = {1, RoomKind, 0};
  m_room = 0;
  if (m_sheet.CurrentRoom() != 0) m_sheet.SelectRoom(0);
  m_sheet.SelectSurface(SurfaceRef::objects());
}

// A read-only database counts as unavailable, which turns off every editing button and path while
// Compute stays on.
bool CAcusticDlgModel::DatabaseAvailable() const { return m_db && !m_db->isReadOnly(); }

// Returns a flat list with depth levels: 0 for the building, 1 for a room, 2 for a group or for
// the ceiling, floor and objects, 3 for each wall or column. For example, a room with two walls
// and no columns gives Room, Walls, Wall no.1, Wall no.2, Ceiling, Floor, Objects. The building
// node has room 0, so selecting it sets m_room to -1.
std::vector<CAcusticDlgModel::TreeNode> CAcusticDlgModel::Tree() const {
  std::vector<TreeNode> nodes;
  nodes.push_back({Load(55), {0, 0, 0}, 0, ClosedFolder});
  const auto& rooms = m_sheet.Data().rooms;
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    const int rn = int(r) + 1;
    const CAcousticRoom& room = rooms[r];
    nodes.push_back({Load(56) + QString::number(rn), {rn, RoomKind, 0}, 1, ClosedFolder});
    nodes.push_back({Load(20), {rn, WallKind, 0}, 2, ClosedFolder});
    // Walls are counted from the outline, not from room.walls, so a wall without a chain slot is
    // still listed and gets the NoMaterial icon through ChainOf's null.
    for (std::size_t w = 1; w <= room.outline.size(); ++w) {
      const ItemData d{rn, WallKind, int(w)};
      nodes.push_back({Load(21) + QString::number(w), d, 3, ImageOf(d)});
    }
    if (!room.columns.empty()) {
      nodes.push_back({Load(59), {rn, ColumnKind, 0}, 2, ClosedFolder});
      for (std::size_t c = 1; c <= room.columns.size(); ++c) {
        const ItemData d{rn, ColumnKind, int(c)};
        nodes.push_back({Load(60) + QString::number(c), d, 3, ImageOf(d)});
      }
    }
    // The ceiling, floor and objects carry index 0 and come after the wall and column groups.
    for (const auto& [id, kind] :
         {std::pair{18, CeilingKind}, {19, FloorKind}, {24, ObjectsKind}}) {
      const ItemData d{rn, kind, 0};
      nodes.push_back({Load(id), d, 2, ImageOf(d)});
    }
  }
  return nodes;
}

// Rooms are 1-based here, and an out-of-range room gets ClosedFolder, as do group nodes (wall or
// column index 0). A column's icon comes from the column object itself, not from its chain.
// Objects have no basic material, so any entry at all shows them as Treated.
int CAcusticDlgModel::ImageOf(const ItemData& d) const {
  const auto& rooms = m_sheet.Data().rooms;
  if (d.room < 1 || d.room > int(rooms.size())) return ClosedFolder;
  const CAcousticRoom& room = rooms[std::size_t(d.room - 1)];
  switch (d.kind) {
    case WallKind:
      return d.index > 0 ? ImageOfChain(ChainOf(room, SurfaceRef::wall(d.index))) : ClosedFolder;
    case ColumnKind:
      return d.index > 0 && d.index <= int(room.columns.size())
                 ? room.columns[std::size_t(d.index - 1)]->getIcon()
                 : ClosedFolder;
    case CeilingKind:
      return ImageOfChain(ChainOf(room, SurfaceRef::ceiling()));
    case FloorKind:
      return ImageOfChain(ChainOf(room, SurfaceRef::floor()));
    case ObjectsKind: {
      const CMaterialChain* objects = ChainOf(room, SurfaceRef::objects());
      return objects && !objects->empty() ? Treated : NoMaterial;
    }
    default:
      return ClosedFolder;
  }
}

// m_item is stored even for the building node, whose room 0 makes m_room -1; after that HasSurface
// and most actions are off. The sheet's room is set before its surface because Chain, GrossArea
// and the lists read the sheet's current room. Room and group nodes give the sheet the objects
// surface but leave the group title and m_objectsShown as they were.
void CAcusticDlgModel::Select(const ItemData& d) {
  m_item = d;
  m_room = d.room - 1;
  if (m_room < 0) return;
  if (m_sheet.CurrentRoom() != m_room) m_sheet.SelectRoom(m_room);
  m_sheet.SelectSurface(HasSurface() ? Surface() : SurfaceRef::objects());
  if (!HasSurface()) return;
  if (d.kind == ObjectsKind) {
    m_groupTitle = Load(48);
    m_objectsShown = true;
  } else {
    m_groupTitle = Load(40);
    m_objectsShown = false;
  }
}

// Walls and columns need a 1-based index, because index 0 is their group node. Room and building
// kinds have no surface.
bool CAcusticDlgModel::HasSurface() const {
  if (m_room < 0) return false;
  switch (m_item.kind) {
    case WallKind:
    case ColumnKind:
      return m_item.index > 0;
    case FloorKind:
    case CeilingKind:
    case ObjectsKind:
      return true;
    default:
      return false;
  }
}

// Meaningful only when HasSurface is true. Every other kind falls to objects, which matches what
// Select gives the sheet.
SurfaceRef CAcusticDlgModel::Surface() const {
  switch (m_item.kind) {
    case WallKind:
      return SurfaceRef::wall(m_item.index);
    case ColumnKind:
      return SurfaceRef::column(m_item.index);
    case FloorKind:
      return SurfaceRef::floor();
    case CeilingKind:
      return SurfaceRef::ceiling();
    default:
      return SurfaceRef::objects();
  }
}

// Read from the sheet's current room, which Select keeps in step with m_room.
const CMaterialChain* CAcusticDlgModel::Chain() const {
  return HasSurface() ? ChainOf(m_sheet.Room(), Surface()) : nullptr;
}

// Objects are counted, not measured, so their area is 0, as is any error from grossArea. The value
// is in mm²; callers convert it with AreaFromMm2.
double CAcusticDlgModel::GrossArea() const {
  if (!HasSurface()) return 0.0;
  const SurfaceRef s = Surface();
  if (s.kind == SurfaceKind::Objects) return 0.0;
  try {
    return m_sheet.Room().grossArea(s);
  } catch (const std::exception&) {
    return 0.0;
  }
}

// The surface index the opening dialogs take: -1 for the floor, 0 for the ceiling, and the 1-based
// wall number otherwise.
int CAcusticDlgModel::SurfaceIndex() const {
  const SurfaceRef s = Surface();
  if (s.kind == SurfaceKind::Floor) return -1;
  if (s.kind == SurfaceKind::Ceiling) return 0;
  return s.number;
}

// Row 0 is the basic material when there is one, followed by the surface's windows and then its
// doors, each area converted from mm² and shown with two decimals. Enabled, OpeningChoice and
// RemoveOpening index into this same order.
std::vector<CAcusticDlgModel::ListRow> CAcusticDlgModel::BasicRows() const {
  std::vector<ListRow> rows;
  if (!HasSurface() || Surface().kind == SurfaceKind::Objects) return rows;
  const int unit = acousticunits::ConversionUnit(m_sheet.Units());
  auto area = [&](double mm2) { return Fixed(AreaFromMm2(mm2, unit), 2); };
  if (const CMaterialChain* chain = Chain(); chain && !chain->empty())
    rows.push_back({chain->front().name, area(chain->front().surface), BasicRow});
  // A surface without an openings record lists only its basic row.
  if (const SurfaceOpenings* o = m_sheet.Room().surfaceOpenings(Surface())) {
    for (const CMaterialInfo& e : o->windows) rows.push_back({e.name, area(e.surface), WindowRow});
    for (const CMaterialInfo& e : o->doors) rows.push_back({e.name, area(e.surface), DoorRow});
  }
  return rows;
}

// Skips entry 0, the basic material, except for objects, whose chain holds only objects. An
// object's value is shown unconverted because it is the number entered (column title 44), not an
// area. Rows follow chain order, which TreatmentChoice, CeilingChoice and RemoveTreatment use to
// turn a row into a name.
std::vector<CAcusticDlgModel::ListRow> CAcusticDlgModel::TreatmentRows() const {
  std::vector<ListRow> rows;
  const CMaterialChain* chain = Chain();
  if (!chain) return rows;
  const bool objects = Surface().kind == SurfaceKind::Objects;
  const int unit = acousticunits::ConversionUnit(m_sheet.Units());
  for (std::size_t i = objects ? 0 : 1; i < chain->size(); ++i) {
    const CMaterialInfo& e = (*chain)[i];
    const double value = objects ? e.surface : AreaFromMm2(e.surface, unit);
    rows.push_back({e.name, Fixed(value, 2), BasicRow});
  }
  return rows;
}

QString CAcusticDlgModel::TreatmentGroupTitle() const { return m_groupTitle; }

QString CAcusticDlgModel::MaterialTitle() const { return Load(22); }

// Text 23 followed by the area unit, for example "Surface (m2)".
QString CAcusticDlgModel::BasicValueTitle() const {
  return Load(23) + Load(m_sheet.Metric() ? 74 : 73);
}

// For objects the value column holds counts, so it takes the title of text 44.
QString CAcusticDlgModel::TreatmentValueTitle() const {
  return m_objectsShown ? Load(44) : BasicValueTitle();
}

// An area of zero, or one that is not finite, shows a single space instead of a number. Otherwise,
// for example, 12.5 in the display unit with metric units gives "12.50 (m2)".
QString CAcusticDlgModel::FullAreaText() const {
  const double area = AreaFromMm2(GrossArea(), acousticunits::ConversionUnit(m_sheet.Units()));
  if (area == 0.0 || !std::isfinite(area)) return QStringLiteral(" ");
  return Fixed(area, 2) + QLatin1Char(' ') + Load(m_sheet.Metric() ? 74 : 73);
}

QString CAcusticDlgModel::RangeText() const {
  if (m_room < 0) return QStringLiteral("???");
  CRoomReverberation rt(m_sheet.Room(), m_sheet.RoomTypes());
  AcousticRoomType range;
  if (!rt.findRoomType() || !(rt.getRecommendedRanges(range) > 0.0)) return QStringLiteral("?");
  return QCoreApplication::translate("CAcusticDlgModel", "%1 - %2 s")
      .arg(Fixed(range.F500_MIN, 2), Fixed(range.F500_MAX, 2));
}

namespace {

// The room types of the shipped acoustic database, for the language packs: a
// type is listed in the program language when the pack has its name, as it
// stands otherwise (a type the user added).
[[maybe_unused]] constexpr const char* kShippedRoomTypes[] = {
    QT_TRANSLATE_NOOP("AcousticRoomType", "Office"),
    QT_TRANSLATE_NOOP("AcousticRoomType", "Classroom"),
    QT_TRANSLATE_NOOP("AcousticRoomType", "Conference room"),
    QT_TRANSLATE_NOOP("AcousticRoomType", "Open-plan office"),
    QT_TRANSLATE_NOOP("AcousticRoomType", "Restaurant"),
    QT_TRANSLATE_NOOP("AcousticRoomType", "Sports hall"),
    QT_TRANSLATE_NOOP("AcousticRoomType", "Concert hall"),
};

}  // namespace

// Each name goes through the "AcousticRoomType" context marked above, and a name the pack lacks
// comes back unchanged. The list keeps RoomTypes order, so a position in it is the index stored in
// room.roomType.
QStringList CAcusticDlgModel::RoomTypeNames() const {
  QStringList names;
  for (const AcousticRoomType& t : m_sheet.RoomTypes())
    names << QCoreApplication::translate("AcousticRoomType", t.NAME.toUtf8().constData());
  return names;
}

// -1 with no room; otherwise the stored index as it is.
int CAcusticDlgModel::RoomTypeIndex() const { return m_room < 0 ? -1 : m_sheet.Room().roomType; }

// Out-of-range indexes and calls that change nothing are ignored, so the modified flag is set only
// on a real change.
void CAcusticDlgModel::SetRoomType(int index) {
  if (m_room < 0 || index < 0 || index >= int(m_sheet.RoomTypes().size())) return;
  if (m_sheet.Room().roomType == index) return;
  m_sheet.Room().roomType = index;
  m_sheet.Data().modified = 1;
}

// basicRow and treatmentRow are positions in BasicRows and TreatmentRows, and -1 means no
// selection. Compute needs only a room, while every editing action also needs the database. For
// objects only the add, edit and remove treatment buttons apply.
CAcusticDlgModel::Enabling CAcusticDlgModel::Enabled(int basicRow, int treatmentRow) const {
  Enabling e;
  const bool db = DatabaseAvailable();
  e.compute = m_room >= 0;
  e.clearAll = e.height = db && m_room >= 0;
  if (!HasSurface()) return e;
  const SurfaceRef s = Surface();
  const CMaterialChain* chain = Chain();
  const bool hasBasic = chain && !chain->empty();
  const int treatments = int(TreatmentRows().size());
  const bool treatmentSelected = treatmentRow >= 0 && treatmentRow < treatments;
  e.editTreatment = e.removeTreatment = db && treatmentSelected;
  if (s.kind == SurfaceKind::Objects) {
    e.addTreatment = db;
    return e;
  }
  // For example, with the database available, a wall holding a basic material of positive area and
  // one window, with basicRow 1 selected: add basic is off; edit basic, remove opening, add
  // window, add door and add treatment are on; edit and remove treatment are off.
  const int basicRows = int(BasicRows().size());
  const bool basicSelected = basicRow >= 0 && basicRow < basicRows;
  e.addBasic = db && !hasBasic;
  e.editBasic = db && basicSelected;
  // Row 0 is taken as the basic material, so only later rows count as openings.
  e.removeOpening = basicSelected && basicRow > 0;
  // Windows and doors need a basic material and never go on columns.
  e.addWindow = e.addDoor = db && hasBasic && s.kind != SurfaceKind::Column;
  // A treatment needs a basic material whose area is above 0. hasBasic has already made sure the
  // chain is not null.
  e.addTreatment = db && hasBasic && chain->front().surface > 0.0;
  return e;
}

// Null without a database; the int is cast to the database's List enum.
CRecordset* CAcusticDlgModel::Rows(int list) const {
  return m_db ? m_db->recordset(CAcousticDatabase::List(list)) : nullptr;
}

// Columns, and any kind other than floor and ceiling, use the wall lists.
CRecordset* CAcusticDlgModel::BasicRecordset() const {
  switch (Surface().kind) {
    case SurfaceKind::Floor:
      return Rows(CAcousticDatabase::FloorMaterials);
    case SurfaceKind::Ceiling:
      return Rows(CAcousticDatabase::CeilingMaterials);
    default:
      return Rows(CAcousticDatabase::WallMaterials);
  }
}

// Objects choose from the object list; columns and walls use the wall treatments.
CRecordset* CAcusticDlgModel::TreatmentRecordset() const {
  switch (Surface().kind) {
    case SurfaceKind::Floor:
      return Rows(CAcousticDatabase::FloorTreatments);
    case SurfaceKind::Ceiling:
      return Rows(CAcousticDatabase::CeilingTreatments);
    case SurfaceKind::Objects:
      return Rows(CAcousticDatabase::ObjectList);
    default:
      return Rows(CAcousticDatabase::WallTreatments);
  }
}

// With change false, returns a picker only while the surface has no basic material. With change
// true, returns a picker preset to the current basic material, and only when one exists. Objects,
// or no usable database, give nothing.
std::optional<CBaseMatDlgModel> CAcusticDlgModel::BaseMaterialChoice(bool change) const {
  if (!DatabaseAvailable() || !HasSurface() || Surface().kind == SurfaceKind::Objects)
    return std::nullopt;
  const CMaterialChain* chain = Chain();
  if (!chain) return std::nullopt;
  if (!change)
    return chain->empty() ? std::optional(CBaseMatDlgModel(BasicRecordset())) : std::nullopt;
  if (chain->empty()) return std::nullopt;
  return CBaseMatDlgModel(BasicRecordset(), chain->front().name, chain);
}

// For an edit, editRow is a BasicRows row: the basic row is refused, and the row's own kind
// replaces the `kind` passed in. The dialog gets the existing list of that kind and the gross area
// truncated to hundredths.
std::optional<CDlgNewTreatmentModel> CAcusticDlgModel::OpeningChoice(
    CDlgNewTreatmentModel::OpeningKind kind, int editRow) const {
  if (!DatabaseAvailable() || !HasSurface()) return std::nullopt;
  const SurfaceRef s = Surface();
  if (s.kind == SurfaceKind::Objects || s.kind == SurfaceKind::Column) return std::nullopt;
  const CMaterialChain* chain = Chain();
  if (!chain || chain->empty()) return std::nullopt;
  QString name;
  if (editRow >= 0) {
    const auto rows = BasicRows();
    if (editRow >= int(rows.size()) || rows[std::size_t(editRow)].kind == BasicRow)
      return std::nullopt;
    name = rows[std::size_t(editRow)].name;
    kind = rows[std::size_t(editRow)].kind == WindowRow ? CDlgNewTreatmentModel::Windows
                                                        : CDlgNewTreatmentModel::Doors;
  }
  const SurfaceOpenings* o = m_sheet.Room().surfaceOpenings(s);
  const CMaterialChain* list =
      o ? (kind == CDlgNewTreatmentModel::Windows ? &o->windows : &o->doors) : nullptr;
  CRecordset* rows = Rows(kind == CDlgNewTreatmentModel::Windows ? CAcousticDatabase::WindowList
                                                                 : CAcousticDatabase::DoorList);
  const double total = TruncHundredths(GrossArea());
  if (editRow >= 0)
    return CDlgNewTreatmentModel::EditOpening(rows, chain, total, list, SurfaceIndex(), kind, name,
                                              m_sheet.Units());
  return CDlgNewTreatmentModel::NewOpening(rows, chain, total, list, SurfaceIndex(), kind,
                                           m_sheet.Units());
}

// The ceiling goes through CeilingChoice instead. Objects may start from an empty chain, while
// other surfaces need their basic material first. For an edit, editRow indexes TreatmentRows and
// passes that row's name to the edit model.
std::optional<CDlgNewTreatmentModel> CAcusticDlgModel::TreatmentChoice(int editRow) const {
  if (!DatabaseAvailable() || !HasSurface() || IsCeiling()) return std::nullopt;
  const CMaterialChain* chain = Chain();
  if (!chain) return std::nullopt;
  const bool object = Surface().kind == SurfaceKind::Objects;
  if (!object && chain->empty()) return std::nullopt;
  const double total = GrossArea();
  if (editRow < 0)
    return CDlgNewTreatmentModel::NewTreatment(TreatmentRecordset(), chain, total, object,
                                               m_sheet.Units());
  const auto rows = TreatmentRows();
  if (editRow >= int(rows.size())) return std::nullopt;
  return CDlgNewTreatmentModel::EditTreatment(TreatmentRecordset(), chain, total, object,
                                              rows[std::size_t(editRow)].name, m_sheet.Units());
}

// The ceiling dialog also gets room figures: the absorption CRoomReverberation counts without the
// ceiling, along with figures.volume, and the room type's reference time. editRow picks the edited
// name from TreatmentRows.
std::optional<CDlgNewTreatCeilingModel> CAcusticDlgModel::CeilingChoice(int editRow) const {
  if (!DatabaseAvailable() || !IsCeiling()) return std::nullopt;
  const CMaterialChain* chain = Chain();
  if (!chain || chain->empty()) return std::nullopt;
  QString name;
  if (editRow >= 0) {
    const auto rows = TreatmentRows();
    if (editRow >= int(rows.size())) return std::nullopt;
    name = rows[std::size_t(editRow)].name;
  }
  CRoomReverberation rt(m_sheet.Room(), m_sheet.RoomTypes());
  CDlgNewTreatCeilingModel::Room figures;
  figures.absorption = rt.countAbsorptionWithoutCeiling(figures.volume);
  figures.recommended = rt.getReferenceTime();
  return CDlgNewTreatCeilingModel(Rows(CAcousticDatabase::CeilingTreatments), chain,
                                  TruncHundredths(GrossArea()), name, figures, m_sheet.Units());
}

// Every successful edit ends here. It sets the data's modified flag and marks the sheet's results
// stale, which also tells the sheet's stale listener.
void CAcusticDlgModel::Changed(Stale what) {
  m_sheet.Data().modified = 1;
  m_sheet.MarkStale(what);
}

// The entry is built from the database row with area and percent 0. The first-wall and
// first-column checks are made before the edit, because afterwards the selected surface is no
// longer empty.
bool CAcusticDlgModel::AddBasicMaterial(const QString& name) {
  if (!DatabaseAvailable() || !HasSurface()) return false;
  const SurfaceRef s = Surface();
  if (s.kind == SurfaceKind::Objects) return false;
  const auto entry = CAcousticDatabase::makeEntry(BasicRecordset(), name, 0.0, 0.0);
  if (!entry) {
    ShowMessage(acousticstrings::Message(acousticstrings::OutOfMemory), IUserInterface::Ok,
                IUserInterface::Stop);
    return false;
  }
  CAcousticRoom& room = m_sheet.Room();
  bool firstWall = s.kind == SurfaceKind::Wall;
  // firstWall stays true only when the selected surface is a wall and every wall chain is still
  // empty; firstColumn follows the same rule for columns.
  for (const CMaterialChain& w : room.walls) firstWall = firstWall && w.empty();
  bool firstColumn = s.kind == SurfaceKind::Column;
  for (const auto& c : room.columns) firstColumn = firstColumn && c->materials.empty();
  CSurfaceEditor editor(room);
  editor.setBasicMaterial(s, *entry);
  // Walls are walked up to the smaller of the outline size and the number of chain slots, and only
  // empty chains are filled, so the wall just set is left alone.
  if (firstWall) {
    // The first wall given a material gives it to every wall.
    for (std::size_t w = 1; w <= room.outline.size() && w <= room.walls.size(); ++w)
      if (room.walls[w - 1].empty()) editor.setBasicMaterial(SurfaceRef::wall(int(w)), *entry);
  }
  if (firstColumn) editor.copyBasicMaterialToColumns(*entry);
  Changed(Stale::Both);
  return true;
}

// Only replaces an existing basic material. Both times go stale because the basic material also
// counts in the untreated time.
bool CAcusticDlgModel::ChangeBasicMaterial(const QString& name) {
  if (!DatabaseAvailable() || !HasSurface()) return false;
  const CMaterialChain* chain = Chain();
  if (!chain || chain->empty() || Surface().kind == SurfaceKind::Objects) return false;
  const auto entry = CAcousticDatabase::makeEntry(BasicRecordset(), name, 0.0, 0.0);
  if (!entry) {
    ShowMessage(acousticstrings::Message(acousticstrings::OutOfMemory), IUserInterface::Ok,
                IUserInterface::Stop);
    return false;
  }
  CSurfaceEditor(m_sheet.Room()).setBasicMaterial(Surface(), *entry);
  Changed(Stale::Both);
  return true;
}

// An empty PreviousName adds a new opening; otherwise the opening with that name is replaced. The
// entry takes the dialog's area and percent. Only an edit the editor reports as done marks the
// data modified and stale.
bool CAcusticDlgModel::ApplyOpening(const CDlgNewTreatmentModel& choice,
                                    CDlgNewTreatmentModel::OpeningKind kind) {
  if (choice.Name() == CDlgNewTreatmentModel::NothingSelected() || !HasSurface()) return false;
  CRecordset* rows = Rows(kind == CDlgNewTreatmentModel::Windows ? CAcousticDatabase::WindowList
                                                                 : CAcousticDatabase::DoorList);
  const auto entry =
      CAcousticDatabase::makeEntry(rows, choice.Name(), choice.ResultSurface(), choice.Percent());
  if (!entry) {
    ShowMessage(acousticstrings::Message(acousticstrings::OutOfMemory), IUserInterface::Ok,
                IUserInterface::Stop);
    return false;
  }
  const auto editorKind =
      kind == CDlgNewTreatmentModel::Windows ? CSurfaceEditor::Window : CSurfaceEditor::Door;
  CSurfaceEditor editor(m_sheet.Room());
  const bool done =
      choice.PreviousName().isEmpty()
          ? editor.addOpening(Surface(), editorKind, *entry)
          : editor.replaceOpening(Surface(), editorKind, choice.PreviousName(), *entry);
  if (done) Changed(Stale::Both);
  return done;
}

// Adding anything, or editing an object, makes both times stale; editing a treatment makes only
// the treated time stale.
bool CAcusticDlgModel::ApplyTreatment(const CDlgNewTreatmentModel& choice) {
  if (choice.Name() == CDlgNewTreatmentModel::NothingSelected() || !HasSurface()) return false;
  const bool objects = Surface().kind == SurfaceKind::Objects;
  auto entry = CAcousticDatabase::makeEntry(TreatmentRecordset(), choice.Name(),
                                            choice.ResultSurface(), choice.Percent());
  if (!entry) {
    ShowMessage(acousticstrings::Message(acousticstrings::OutOfMemory), IUserInterface::Ok,
                IUserInterface::Stop);
    return false;
  }
  // For objects the chosen value is a count, rounded to the nearest whole number: 2.6 becomes 3.
  if (objects) entry->count = int(std::lround(choice.ResultSurface()));
  CSurfaceEditor editor(m_sheet.Room());
  const bool edit = !choice.PreviousName().isEmpty();
  const bool done = edit ? editor.replaceTreatment(Surface(), choice.PreviousName(), *entry)
                         : editor.addTreatment(Surface(), *entry);
  // An object counts in both times; a treatment only in the treated one.
  if (done) Changed(edit && !objects ? Stale::Treated : Stale::Both);
  return done;
}

// The edited name comes from the caller, not from the dialog model, and an empty name means a new
// treatment.
bool CAcusticDlgModel::ApplyCeilingTreatment(const CDlgNewTreatCeilingModel& choice,
                                             const QString& editedName) {
  if (!IsCeiling() || choice.Name().isEmpty()) return false;
  const auto entry =
      CAcousticDatabase::makeEntry(Rows(CAcousticDatabase::CeilingTreatments), choice.Name(),
                                   choice.ResultSurface(), choice.Percent());
  if (!entry) {
    ShowMessage(acousticstrings::Message(acousticstrings::OutOfMemory), IUserInterface::Ok,
                IUserInterface::Stop);
    return false;
  }
  CSurfaceEditor editor(m_sheet.Room());
  const bool edit = !editedName.isEmpty();
  const bool done = edit ? editor.replaceTreatment(SurfaceRef::ceiling(), editedName, *entry)
                         : editor.addTreatment(SurfaceRef::ceiling(), *entry);
  if (done) Changed(edit ? Stale::Treated : Stale::Both);
  return done;
}

// A row outside BasicRows shows message 1. The basic material's row is refused without a message.
bool CAcusticDlgModel::RemoveOpening(int row) {
  const auto rows = BasicRows();
  if (row < 0 || row >= int(rows.size())) {
    ShowMessage(acousticstrings::Message(acousticstrings::NoItemSelected));
    return false;
  }
  const ListRow& r = rows[std::size_t(row)];
  if (r.kind == BasicRow) return false;
  const auto kind = r.kind == WindowRow ? CSurfaceEditor::Window : CSurfaceEditor::Door;
  if (!CSurfaceEditor(m_sheet.Room()).removeOpening(Surface(), kind, r.name)) return false;
  Changed(Stale::Both);
  return true;
}

// Turns the row into a name through TreatmentRows and lets the editor remove by that name.
// Removing an object changes both times, and removing a treatment changes only the treated one.
bool CAcusticDlgModel::RemoveTreatment(int row) {
  const auto rows = TreatmentRows();
  if (row < 0 || row >= int(rows.size())) {
    ShowMessage(acousticstrings::Message(acousticstrings::NoItemSelected));
    return false;
  }
  const bool objects = Surface().kind == SurfaceKind::Objects;
  if (!CSurfaceEditor(m_sheet.Room()).removeTreatment(Surface(), rows[std::size_t(row)].name))
    return false;
  Changed(objects ? Stale::Both : Stale::Treated);
  return true;
}

// Clears the room's materials and openings in the data, then drops the selection (kind 0, m_room
// -1), so HasSurface and the editing buttons stay off until the next Select. The sheet is told
// Cleared.
void CAcusticDlgModel::ClearAllSelections() {
  if (m_room < 0) return;
  m_sheet.Data().clearArray(unsigned(m_room));
  m_sheet.Data().clearOpenings(unsigned(m_room));
  m_item = {0, 0, 0};
  m_room = -1;
  Changed(Stale::Cleared);
}
