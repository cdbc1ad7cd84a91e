/*
 * Holds one ceiling system: its grid elements (main runner, both cross tees, channel, hanger,
 * perimeter, panels), two accessory lists, the grid settings, roof outline, columns and cells.
 * Copies and compares systems by their parts, derives area and perimeter from the outline less the
 * columns, and adds or removes the two wedge accessories from the panels' product range and the
 * trim's item number. Fills a product-range combo from the database, and writes and reads an
 * archive in one fixed order. After reading, it checks stored sizes and hanger distances, throwing
 * or bringing them into range.
 */
#include "ceiling/gridsystem.h"

#include <QCoreApplication>
#include <cmath>
#include <memory>
#include <utility>

#include "ceiling/combolist.h"
#include "core/costranges.h"
#include "core/quantoraapp.h"
#include "core/sizeranges.h"
#include "geometry/geomfunctions.h"
#include "geometry/rounding.h"
#include "geometry/stringhelpers.h"
#include "platform/database.h"
#include "platform/listserialize.h"
#include "platform/stringtable.h"

QUANTORA_IMPLEMENT_SERIAL(CGridSystem)

namespace {

// String ids loaded through CStringTable; the two placeholders are appended to the "none" text to
// name the default channel and main runner.
constexpr int kIdsNone = 32905;
constexpr int kIdsMainPlaceholder = 18545;
constexpr int kIdsChannelPlaceholder = 18547;
constexpr int kIdsAll = 17729;

QUANTORA_STRINGS(gridsystem, {
                                 {kIdsMainPlaceholder, "( Main )"},
                                 {kIdsChannelPlaceholder, "( Channel )"},
                                 {kIdsAll, "All"},
                             })

CGridSystem::HistoryRecorder& Recorder() {
  // One recorder is shared by every CGridSystem; it stays empty until SetHistoryRecorder is
  // called, and logging does nothing while it is empty.
  static CGridSystem::HistoryRecorder recorder;
  return recorder;
}

// Clears `target` first, then gives it its own copy of each source accessory in the same order, so
// the two lists never share items.
void CopyAccessories(CGridSystem::AccessoryList& target, const CGridSystem::AccessoryList& source) {
  target.RemoveAll();
  for (const auto& a : source) target.AddTail(std::make_unique<CAccessories>(*a));
}

// Equal only with the same count and pairwise equal item numbers in the same order; lists [A, B]
// and [B, A] differ. Types and other fields are not compared.
bool SameItemNumbers(const CGridSystem::AccessoryList& a, const CGridSystem::AccessoryList& b) {
  if (a.GetCount() != b.GetCount()) return false;
  auto j = b.begin();
  for (auto i = a.begin(); i != a.end(); ++i, ++j) {
    if ((*i)->GetItemNumber() != (*j)->GetItemNumber()) return false;
  }
  return true;
}

// Strips every space from the item number, e.g. "J 308 461" becomes "J308461".
void RemoveBlanks(CElement& element) {
  element.SetItemNumber(RemoveCharacter(element.GetItemNumber(), u' '));
}

}  // namespace

// The channel and main runner start with a placeholder name and their stock length constants, and
// each embedded element is tagged with its kind.
CGridSystem::CGridSystem() {
  const QString none = CStringTable::Load(kIdsNone);
  m_channel.SetName(none + u' ' + CStringTable::Load(kIdsChannelPlaceholder));
  m_channel.SetLength(kChannelStockLength);
  m_mainRunner.SetName(none + u' ' + CStringTable::Load(kIdsMainPlaceholder));
  m_mainRunner.SetLength(kMainRunnerStockLength);
  SetElementKinds();
}

CGridSystem::~CGridSystem() {
  // The accessories go first, the embedded members after them.
  m_accessories.RemoveAll();
  m_hangerAccessories.RemoveAll();
}

CGridSystem& CGridSystem::operator=(const CGridSystem& other) {
  // Needed because CopyAccessories empties the target first, which on self-assignment would also
  // empty the source.
  if (this == &other) return *this;
  // Only the elements, accessories, reserved value and settings are copied; the roof shape,
  // columns, cells and manual area of this object stay as they are.
  m_mainRunner = other.m_mainRunner;
  m_longCrossTee = other.m_longCrossTee;
  m_shortCrossTee = other.m_shortCrossTee;
  m_channel = other.m_channel;
  m_hanger = other.m_hanger;
  m_perimeter = other.m_perimeter;
  m_panels = other.m_panels;
  CopyAccessories(m_accessories, other.m_accessories);
  CopyAccessories(m_hangerAccessories, other.m_hangerAccessories);
  m_reserved = other.m_reserved;
  m_settings = other.m_settings;
  return *this;
}

// Two systems are the same when both accessory lists match item by item and all seven elements
// have equal item numbers; names, lengths and settings are not compared.
bool CGridSystem::IsSameSystem(const CGridSystem& other) const {
  if (!SameItemNumbers(m_accessories, other.m_accessories)) return false;
  if (!SameItemNumbers(m_hangerAccessories, other.m_hangerAccessories)) return false;
  return m_hanger.GetItemNumber() == other.m_hanger.GetItemNumber() &&
         m_longCrossTee.GetItemNumber() == other.m_longCrossTee.GetItemNumber() &&
         m_mainRunner.GetItemNumber() == other.m_mainRunner.GetItemNumber() &&
         m_channel.GetItemNumber() == other.m_channel.GetItemNumber() &&
         m_shortCrossTee.GetItemNumber() == other.m_shortCrossTee.GetItemNumber() &&
         m_perimeter.GetItemNumber() == other.m_perimeter.GetItemNumber() &&
         m_panels.GetItemNumber() == other.m_panels.GetItemNumber();
}

void CGridSystem::SetElementKinds() {
  m_mainRunner.SetElementKind(CElement::KindMainRunner);
  m_channel.SetElementKind(CElement::KindChannel);
  m_longCrossTee.SetElementKind(CElement::KindLongCrossTee);
  m_shortCrossTee.SetElementKind(CElement::KindShortCrossTee);
  m_panels.SetElementKind(CElement::KindPanels);
  m_hanger.SetElementKind(CElement::KindHangers);
  m_perimeter.SetElementKind(CElement::KindPerimeter);
}

void CGridSystem::ResetShapeState() {
  // No picked grid row: the row is shown as picked only while the highlight
  // mode is set.
  m_settings.SetHighlightMode(0);
  // The roof outline's current point and the column selection are cleared along with the
  // highlight.
  m_roofShape.ClearCurrentPoint();
  m_columns.SetSelected(nullptr);
}

bool CGridSystem::IsAccessoryApplicable(int type, int /*unused*/) const {
  // Only the long cross tees depend on the module, which is read from its
  // text: the other kinds are decided without reading it.
  const bool byModule = type == CElement::KindLongCrossTee;
  // For every kind but the long cross tee, 0.0 is passed as the module width and length.
  return CAccessories::IsApplicableToSystem(
      type, m_settings.GetSystemText(), m_settings.GetSystemType(),
      m_settings.GetMeasurementSystem(), byModule ? m_settings.GetModuleWidth() : 0.0,
      byModule ? m_settings.GetModuleLength() : 0.0);
}

// Columns add their own edges to the length of the outline.
double CGridSystem::GetPerimeterLength() const {
  return m_roofShape.GetPerimeter() + m_columns.GetTotalPerimeter();
}

// A nonzero manual area wins over the computed one. Otherwise the outline's absolute area less the
// columns' area is rounded to 2 decimals; e.g. 10,000,000 less 250,000 gives 9,750,000.
double CGridSystem::GetArea() const {
  if (m_manualArea != 0.0) return m_manualArea;
  const double area =
      RoundHalfUp(std::fabs(PolygonArea(m_roofShape.GetPointList())) - m_columns.GetTotalArea(), 2);
  // A result that is 0, negative (columns larger than the outline), NaN or infinite is reported as
  // 0.
  return area > 0.0 && std::isfinite(area) ? area : 0.0;
}

// An area outside kManualArea is rejected and the stored area stays unchanged.
bool CGridSystem::SetManualArea(double area) {
  if (!costranges::kManualArea.Contains(area)) return false;
  m_manualArea = area;
  return true;
}

// Only the hanger and its own accessories are cleared; the system's accessories are kept.
void CGridSystem::ResetHangers() {
  m_hanger.Reset();
  m_hangerAccessories.RemoveAll();
}

void CGridSystem::SetHistoryRecorder(HistoryRecorder recorder) { Recorder() = std::move(recorder); }

void CGridSystem::LogSelectionToHistory(QString itemNumber, QString kind) const {
  const HistoryRecorder& recorder = Recorder();
  if (!recorder) return;
  // Record layout: "S", item number and kind, each followed by a tab.
  const QString record = QStringLiteral("S\t") + itemNumber + u'\t' + kind + u'\t';
  recorder(record, true);
}

void CGridSystem::UpdateDefaultAccessories() {
  // The empty text makes IsMetalProduct test the panels' own product range. With panels chosen
  // that are not metal, both wedge types are removed. With no panels chosen, the code falls
  // through to adding wedges.
  if (!IsMetalProduct(QString()) && !m_panels.GetItemNumber().isEmpty()) {
    RemoveAccessoryOfType(CAccessories::TypeCWWedges);
    RemoveAccessoryOfType(CAccessories::TypeLWedges);
    return;
  }
  // Added at the head: when both are added the L wedges come first. A wedge
  // that no longer applies is left in place.
  for (const int type : {int(CAccessories::TypeCWWedges), int(CAccessories::TypeLWedges)}) {
    // The HasAccessoryOfType test keeps a wedge type from being added twice.
    if (IsAccessoryApplicable(type) && !HasAccessoryOfType(type)) {
      m_accessories.AddHead(std::make_unique<CAccessories>(type));
    }
  }
}

void CGridSystem::RemoveAccessoryOfType(int type) {
  // Returns right after RemoveAt, so only the first accessory of that type goes and the iterator
  // is not used again.
  for (auto it = m_accessories.begin(); it != m_accessories.end(); ++it) {
    if ((*it)->GetAccessoryType() == type) {
      m_accessories.RemoveAt(it);
      return;
    }
  }
}

bool CGridSystem::HasAccessoryOfType(int type) const {
  for (const auto& a : m_accessories) {
    if (a->GetAccessoryType() == type) return true;
  }
  return false;
}

// The panels' item number is left as it is.
void CGridSystem::RemoveBlanksFromItemNumbers() {
  RemoveBlanks(m_longCrossTee);
  RemoveBlanks(m_channel);
  RemoveBlanks(m_mainRunner);
  RemoveBlanks(m_shortCrossTee);
  RemoveBlanks(m_perimeter);
  RemoveBlanks(m_hanger);
  for (auto& a : m_accessories) RemoveBlanks(*a);
  for (auto& a : m_hangerAccessories) RemoveBlanks(*a);
}

// The first match in this order decides, so an item number shared by two elements gives the
// earlier one's kind. Accessories yield their accessory type, and no match yields 0.
int CGridSystem::KindOfItemNumber(const QString& itemNumber) const {
  const std::pair<const CElement*, int> elements[] = {
      {&m_panels, CElement::KindPanels},
      {&m_channel, CElement::KindChannel},
      {&m_mainRunner, CElement::KindMainRunner},
      {&m_longCrossTee, CElement::KindLongCrossTee},
      {&m_shortCrossTee, CElement::KindShortCrossTee},
      {&m_perimeter, CElement::KindPerimeter},
  };
  for (const auto& [element, kind] : elements) {
    // An empty `itemNumber` matches the first element whose item number is empty too; only the
    // hanger accessories are guarded against that.
    if (element->GetItemNumber() == itemNumber) return kind;
  }
  // The hanger's own item number is not looked at, only its accessories'.
  for (const auto& a : m_hangerAccessories) {
    if (!a->GetItemNumber().isEmpty() && a->GetItemNumber() == itemNumber) {
      return CElement::KindHangers;
    }
  }
  for (const auto& a : m_accessories) {
    if (a->GetItemNumber() == itemNumber) return a->GetAccessoryType();
  }
  return 0;
}

// Spaces are removed first, so "J 308461" still gives L wedges. L wedges need one of three exact
// numbers, while CW wedges need only one of two substrings anywhere in the number.
int CGridSystem::WedgeTypeForTrim(QString trimItemNumber) {
  if (trimItemNumber.isEmpty()) return 0;
  trimItemNumber = RemoveCharacter(trimItemNumber, u' ');
  if (trimItemNumber == u"J308461" || trimItemNumber == u"J308462" ||
      trimItemNumber == u"J308463") {
    return CAccessories::TypeLWedges;
  }
  if (trimItemNumber.contains(u"Y2605") || trimItemNumber.contains(u"Y2717")) {
    return CAccessories::TypeCWWedges;
  }
  return 0;
}

bool CGridSystem::NeedsWedgeType(const QString& panelItemNumber, const QString& trimItemNumber,
                                 const QString& productRange, int type) const {
  // All four conditions must hold; an empty `productRange` means the panels' own range is tested.
  return !panelItemNumber.isEmpty() && !trimItemNumber.isEmpty() && IsMetalProduct(productRange) &&
         WedgeTypeForTrim(trimItemNumber) == type;
}

// A case-sensitive substring test of the given text, or of the panels' range when the text is
// empty: "Metal Planks" matches, "metal planks" does not.
bool CGridSystem::IsMetalProduct(const QString& text) const {
  const QString tested = text.isEmpty() ? m_panels.GetProductRange() : text;
  for (const char16_t* word : {u"Metal", u"Metaal", u"M\u00e9tal", u"Metall", u"Metallico"}) {
    if (tested.contains(QStringView(word), Qt::CaseSensitive)) return true;
  }
  return false;
}

bool CGridSystem::IsPlankLayoutWithoutGrid() const {
  // A plank system for which no main lines have been generated.
  return m_settings.GetSystemType() == CGridSettings::TypePlanks &&
         m_settings.GetMainLines().IsEmpty();
}

// The combo always starts with "All", even when the method returns false. It returns false when no
// main data file is set, the database is disabled, the connection is null or closed, or the query
// fails.
bool CGridSystem::FillProductRangeCombo(CDatabase* connection, IComboList& combo) const {
  combo.ResetContent();
  combo.AddString(CStringTable::Load(kIdsAll));
  const CQuantoraApp& app = CQuantoraApp::Instance();
  if (app.GetMainDataFile().isEmpty() || !app.IsDatabaseEnabled()) return false;
  if (connection == nullptr || !connection->IsOpen()) return false;
  // Plank systems list the ranges of panel type 'P', all other system types those of type 'T'.
  const QString sql =
      m_settings.GetSystemType() == CGridSettings::TypePlanks
          ? QStringLiteral("SELECT DISTINCT PRODUCT_RANGE FROM PANELS WHERE PANEL_TYPE='P'")
          : QStringLiteral("SELECT DISTINCT PRODUCT_RANGE FROM PANELS WHERE PANEL_TYPE='T'");
  // A failed query has been reported by the database layer.
  std::optional<CRecordset> rows = connection->Query(sql);
  if (!rows) return false;
  for (; !rows->IsEOF(); rows->MoveNext()) combo.AddString(rows->GetFieldString("PRODUCT_RANGE"));
  return true;
}

// The storing order must match the reading order below member for member. Storing always writes
// the reserved value, columns, channel and accessories, which only files above version 2 read
// back.
void CGridSystem::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_manualArea << m_reserved;
    m_roofShape.Serialize(ar);
    m_settings.Serialize(ar);
    m_cells.Serialize(ar);
    m_mainRunner.Serialize(ar);
    m_longCrossTee.Serialize(ar);
    m_shortCrossTee.Serialize(ar);
    m_panels.Serialize(ar);
    m_hanger.Serialize(ar);
    WriteObjectList(ar, m_hangerAccessories);
    m_perimeter.Serialize(ar);
    m_columns.Serialize(ar);
    m_channel.Serialize(ar);
    WriteObjectList(ar, m_accessories);
    return;
  }

  const uint16_t version = ar.GetFileVersion();
  // The manual area read from the file is checked against kManualArea before it is kept.
  SetManualAreaRead(ar, ar.ReadDouble());
  if (version > 2) m_reserved = ar.ReadDouble();
  m_roofShape.Serialize(ar);
  m_settings.Serialize(ar);
  m_cells.Serialize(ar);
  m_mainRunner.Serialize(ar);
  m_longCrossTee.Serialize(ar);
  m_shortCrossTee.Serialize(ar);
  m_panels.Serialize(ar);
  m_hanger.Serialize(ar);
  ReadObjectList(ar, m_hangerAccessories);
  m_perimeter.Serialize(ar);
  // Version 2 files end here: the columns, the channel and the system's
  // accessories came later.
  if (version > 2) {
    m_columns.Serialize(ar);
    m_channel.Serialize(ar);
    ReadObjectList(ar, m_accessories);
  }
  // The sizes are checked only once everything has been read.
  CheckSizesRead(ar);
}

void CGridSystem::SetManualAreaRead(CArchive& ar, double area) {
  m_manualArea = costranges::ReadInRange(
      ar, costranges::kManualArea, area,
      QCoreApplication::translate("CGridSystem", "Ceiling area, mm²"),
      QT_TRANSLATE_NOOP("CArchiveException", "a ceiling area that is not a number"));
}

// The main runner length and the panel sides are checked first, then the other stock lengths, then
// the hanger distances. Values that cannot be used throw CArchiveException::BadValue; the others
// pass through ReadInRange with a label the user knows.
void CGridSystem::CheckSizesRead(CArchive& ar) {
  // The lambda always throws, so no check continues past it.
  const auto damaged = [](const char* what) {
    throw CArchiveException(CArchiveException::BadValue, what);
  };
  if (!sizeranges::kMainRunnerStock.Contains(m_mainRunner.GetLength()))
    damaged(QT_TRANSLATE_NOOP("CArchiveException",
                              "a main-runner stock length of 0, below 0 or not a number"));
  // The stock length of an element as the user knows it: its item number
  // (or name) and the label of its page.
  const auto stockName = [](const CElement& e) {
    // Uses the trimmed item number, or the element's name when the item number is blank or only
    // spaces.
    const QString item =
        e.GetItemNumber().trimmed().isEmpty() ? e.GetName() : e.GetItemNumber().trimmed();
    return QStringLiteral("%1, %2").arg(
        item, QCoreApplication::translate("CElementPropPage", "Stock length of one piece"));
  };
  // A stock below 0 gives no pieces, as 0 does: it becomes 0, in the
  // project and the preset alike.
  if (m_perimeter.GetStockLength() < 0) {
    m_perimeter.SetStockLength(static_cast<int32_t>(costranges::ReadInRange(
        ar, sizeranges::kTrimStock, m_perimeter.GetStockLength(), stockName(m_perimeter),
        QT_TRANSLATE_NOOP("CArchiveException", "a trim stock length that is not a number"))));
  }
  // The main runner is left out here because a bad length for it already threw above; only
  // negative lengths are handled.
  for (CGridElement* e : {&m_channel, &m_longCrossTee, &m_shortCrossTee}) {
    if (e->GetLength() < 0.0) {
      e->SetLength(costranges::ReadInRange(
          ar, sizeranges::kGridStock, e->GetLength(), stockName(*e),
          QT_TRANSLATE_NOOP("CArchiveException",
                            "a grid component's stock length that is not a number")));
    }
  }
  // Panel sides are checked only when panels are chosen.
  if (!m_panels.GetItemNumber().isEmpty() &&
      (!sizeranges::kPanelSide.Contains(m_panels.GetWidth()) ||
       !sizeranges::kPanelSide.Contains(m_panels.GetLength())))
    damaged(QT_TRANSLATE_NOOP("CArchiveException", "a chosen panel with a side below 1 mm"));
  float distance = 0.0f, maxToWall = 0.0f;
  m_settings.GetHangerDistances(&distance, &maxToWall);
  // No dialog writes a negative hanger distance; the Grid & Panels dialog
  // once stored a distance to the wall as typed, so a negative one comes
  // from a real file and is brought to 0.
  if (!std::isfinite(distance) || distance < 0.0f)
    damaged(QT_TRANSLATE_NOOP("CArchiveException", "a hanger distance below 0 or not a number"));
  // 0 is a distance not set; a larger one than the placement holds is kept
  // at the largest.
  if (distance != 0.0f) {
    distance = static_cast<float>(costranges::ReadInRange(
        ar, sizeranges::kHangerDistance, distance,
        QCoreApplication::translate("CGridSystem", "Distance between hangers, mm"),
        QT_TRANSLATE_NOOP("CArchiveException", "a hanger distance that is not a number")));
  }
  maxToWall = static_cast<float>(costranges::ReadInRange(
      ar, sizeranges::kHangerToWall, maxToWall,
      QCoreApplication::translate("CGridSystem", "Largest distance of a hanger to the wall, mm"),
      QT_TRANSLATE_NOOP("CArchiveException",
                        "a largest distance of a hanger to the wall that is not a number")));
  // Both values are written back after their checks, the distance still 0 when it was 0.
  m_settings.SetHangerDistances(distance, maxToWall);
}
