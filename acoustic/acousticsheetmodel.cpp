/*
 * Holds the sheet state for one room of the acoustic data: which room and surface are selected,
 * the height as displayed in feet, and two flags saying whether the untreated and treated results
 * are current. Edits such as the height or removing a treatment write to the room, set
 * data.modified and call MarkStale, which clears flags and notifies the m_onStale callback.
 * Compute runs CRoomReverberation on the selected room. The report, chart and recommended time use
 * the room and the room types given at construction.
 */
#include "acoustic/acousticsheetmodel.h"

#include <QCoreApplication>
#include <QLocale>
#include <stdexcept>

#include "acoustic/acousticreport.h"
#include "acoustic/acousticstrings.h"
#include "acoustic/acousticunits.h"
#include "acoustic/chartrenderer.h"
#include "acoustic/heighttext.h"
#include "acoustic/numbertext.h"
#include "acoustic/roomreverberation.h"
#include "acoustic/surfaceeditor.h"
#include "platform/units.h"

using namespace acousticunits;
namespace {

// Codes 1 and 3 are the metric and imperial display units.
int DisplayUnit(bool metric) { return metric ? 1 : 3; }
}  // namespace

CAcousticSheetModel::CAcousticSheetModel(CAcousticData& data, int units,
                                         std::vector<AcousticRoomType> roomTypes)
    : m_data(data), m_units(units), m_types(std::move(roomTypes)) {
  // At least one room is needed, since construction selects room 0.
  if (data.rooms.empty()) throw std::invalid_argument("acoustic data without rooms");
  SelectRoom(0);
}

// Each room gives a header item, then one item per wall and column with 1-based numbers, then
// ceiling, floor and objects. Only the header item has the true flag.
std::vector<CAcousticSheetModel::TreeItem> CAcousticSheetModel::Tree() const {
  using namespace acousticstrings;
  std::vector<TreeItem> items;
  for (std::size_t r = 0; r < m_data.rooms.size(); ++r) {
    const CAcousticRoom& room = m_data.rooms[r];
    const int ri = int(r);
    items.push_back({QStringLiteral("%1").arg(ri + 1), ri, SurfaceRef::floor(), true});
    for (std::size_t w = 0; w < room.outline.size(); ++w)
      items.push_back({Load(21) + QLatin1Char(' ') + QString::number(w + 1), ri,
                       SurfaceRef::wall(int(w) + 1), false});
    for (std::size_t c = 0; c < room.columns.size(); ++c)
      items.push_back({Load(60) + QLatin1Char(' ') + QString::number(c + 1), ri,
                       SurfaceRef::column(int(c) + 1), false});
    items.push_back({Load(18), ri, SurfaceRef::ceiling(), false});
    items.push_back({Load(19), ri, SurfaceRef::floor(), false});
    items.push_back({Load(24), ri, SurfaceRef::objects(), false});
  }
  return items;
}

// The index is checked before any state changes, so a bad room leaves the selection as it was.
// Selecting resets the surface to the floor and clears both results.
void CAcousticSheetModel::SelectRoom(int room) {
  (void)m_data.room(unsigned(room));  // throws on a bad index
  m_room = room;
  m_surface = SurfaceRef::floor();
  MarkStale();
  // The height is kept in feet for imperial display, so a typed value is shown as it was entered.
  m_displayed = LengthFromMm(Room().height, units::kFeet);
}

void CAcousticSheetModel::MarkStale(Stale what) {
  // Stale::Treated clears only the treated flag; any other value clears both.
  if (what != Stale::Treated) m_computed[0] = false;
  m_computed[1] = false;
  if (m_onStale) m_onStale(what);
}

QString CAcousticSheetModel::HeightText() const {
  // Metric shows the stored height in metres; imperial shows the kept feet value.
  const double shown = Metric() ? LengthFromMm(Room().height, units::kMetres) : m_displayed;
  return numbertext::Fixed(shown, 2);
}

bool CAcousticSheetModel::SetHeightText(const QString& text) {
  const double before = Room().height;
  const HeightReading r = ReadHeightText(text, Metric(), before, m_displayed);
  // A room of height 0 has no volume: the old height stays.
  if (!r.ok || !(r.height > 0.0)) {
    m_heightRefusal = acousticstrings::Load(15);
    if (r.tooHigh)
      m_heightRefusal += QLatin1Char('\n') + costranges::RangeMessage(HeightRange(Metric()), 2);
    return false;
  }
  Room().height = r.height;
  m_displayed = r.displayed;
  // An unchanged height leaves the data unmodified and the results current.
  if (r.height != before) {
    // Every surface follows the new height at its percentages.
    Room().UpdateData();
    m_data.modified = 1;
    MarkStale();
  }
  return true;
}

double CAcousticSheetModel::DisplayedVolume() const {
  // Uses the net volume, so the column volume is excluded.
  return VolumeFromMm3(Room().netVolume(), DisplayUnit(Metric()));
}

std::vector<CAcousticSheetModel::Row> CAcousticSheetModel::Rows() const {
  std::vector<Row> rows;
  const CMaterialChain& chain = Room().chain(m_surface);
  const bool objects = m_surface.kind == SurfaceKind::Objects;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const CMaterialInfo& m = chain[i];
    // Object surfaces are stored in m² and are shown as they are; the others are converted from
    // mm².
    const double area = objects ? m.surface : AreaFromMm2(m.surface, DisplayUnit(Metric()));
    rows.push_back({m.name, area, m.percent, !objects && i == 0});
  }
  return rows;
}

bool CAcousticSheetModel::RemoveRow(int row) {
  const std::vector<Row> rows = Rows();
  // The basic row cannot be removed, and out-of-range rows are refused.
  if (row < 0 || row >= int(rows.size()) || rows[std::size_t(row)].basic) return false;
  CSurfaceEditor editor(Room());
  if (!editor.removeTreatment(m_surface, rows[std::size_t(row)].name)) return false;
  m_data.modified = 1;
  MarkStale();
  return true;
}

bool CAcousticSheetModel::Compute() {
  CRoomReverberation rt(Room(), m_types);
  // Both flags are cleared first, so a failed untreated run leaves neither result current.
  m_computed[0] = m_computed[1] = false;
  if (rt.countUntreatedRT() != 1) return false;
  m_computed[0] = true;
  // Without a treatment the treated time is left as it is.
  if (Room().hasTreatment()) m_computed[1] = rt.countTreatedRT() == 1;
  return true;
}

int CAcousticSheetModel::Compute(int set, CUserMessages* messages) {
  CRoomReverberation rt(Room(), m_types);
  // Untreated maps to flag 0 and any other set to flag 1. The flag becomes true only when the run
  // returns 1.
  const int index = set == CAcousticRoom::Untreated ? 0 : 1;
  const int ok = index == 0 ? rt.countUntreatedRT(messages) : rt.countTreatedRT(messages);
  m_computed[index] = ok == 1;
  return ok;
}

double CAcousticSheetModel::RecommendedTime() const {
  // The method is const, so the computation is given a copy of the room.
  CAcousticRoom copy(Room());
  return CRoomReverberation(copy, m_types).getRecommendedTime();
}

QString CAcousticSheetModel::Report(const CRtfBuilder& builder, bool shortForm) const {
  AcousticReportInput input;
  input.units = m_units;
  input.shortForm = shortForm;
  input.recommended = RecommendedTime();
  return BuildAcousticReport(Room(), input, builder);
}

void CAcousticSheetModel::FillChart(CChartRenderer& chart) const {
  CAcousticRoom copy(Room());
  CRoomReverberation rt(copy, m_types);
  AcousticRoomType range;
  // The range is used only when both tests pass, and findRoomType runs only after
  // getRecommendedRanges gives more than 0.
  const bool hasRange = rt.getRecommendedRanges(range) > 0.0 && rt.findRoomType();
  std::array<double, 7> untreated = Room().results[CAcousticRoom::Untreated];
  std::array<double, 7> treated = Room().results[CAcousticRoom::Treated];
  FillReverberationChart(chart, untreated, treated, hasRange ? &range : nullptr);
}

RoomPreviewSelection CAcousticSheetModel::PreviewSelection() const {
  switch (m_surface.kind) {
    case SurfaceKind::Wall:
      // Walls, columns, ceiling and floor each map to their own triple; objects and other kinds
      // give the default selection.
      return {0, m_surface.number, 0};
    case SurfaceKind::Column:
      return {m_surface.number, 0, -3};
    case SurfaceKind::Ceiling:
      return {0, 0, -1};
    case SurfaceKind::Floor:
      return {0, 0, -2};
    default:
      return {};
  }
}

QString CAcousticSheetModel::SecondsText(double seconds) {
  return QCoreApplication::translate("CAcousticSheetModel", "%1 s")
      .arg(numbertext::Fixed(seconds, 2));
}

QString CAcousticSheetModel::UnknownSecondsText() {
  return QCoreApplication::translate("CAcousticSheetModel", "? s");
}

QString CAcousticSheetModel::ResultText(int set, int band) const {
  // Shows "? s" when the set's result is not current or the band is outside 0..6. Set 0 reads the
  // untreated row, and any other set reads the treated row.
  if (!Computed(set) || band < 0 || band >= CAcousticRoom::kColumns) return UnknownSecondsText();
  return SecondsText(Room().results[std::size_t(set == 0 ? 0 : 1)][std::size_t(band)]);
}
