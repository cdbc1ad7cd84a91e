#pragma once
// What the three pages of the acoustic sheet show, without widgets: the
// room tree, the height of the current room, the material rows of the
// selected surface (changed only through CSurfaceEditor), the computed times
// (only through CRoomReverberation), the report and the chart values.

#include <QString>
#include <functional>
#include <vector>

#include "acoustic/acousticdata.h"
#include "acoustic/acousticexport.h"
#include "acoustic/acousticroomtype.h"
#include "acoustic/roompreview.h"
#include "acoustic/surfaceref.h"
#include "platform/units.h"

class CAcousticDatabase;
class CChartRenderer;
class CRtfBuilder;
class CUserMessages;

class ACOUSTIC_EXPORT CAcousticSheetModel {
 public:
  struct TreeItem {
    QString text;
    int room = -1;  // 0-based room index; -1 for a room's parent
    SurfaceRef surface;
    bool isRoom = false;
  };
  struct Row {
    QString name;
    double area = 0.0;  // in the display units (m² or sf; objects m²)
    double percent = 0.0;
    bool basic = false;
  };

  // `data` must hold at least one room (else std::invalid_argument).
  CAcousticSheetModel(CAcousticData& data, int units, std::vector<AcousticRoomType> roomTypes = {});

  bool Metric() const { return units::IsMmOrMetres(m_units); }
  int Units() const { return m_units; }
  CAcousticData& Data() { return m_data; }
  const CAcousticData& Data() const { return m_data; }
  const std::vector<AcousticRoomType>& RoomTypes() const { return m_types; }
  // The acoustic database the pages choose materials from (not owned; null
  // when it is unavailable).
  void SetDatabase(CAcousticDatabase* db) { m_db = db; }
  CAcousticDatabase* Database() const { return m_db; }

  // The rooms with their surfaces, in tree order (a room, then its walls,
  // columns, ceiling, floor and objects).
  std::vector<TreeItem> Tree() const;

  int CurrentRoom() const { return m_room; }
  void SelectRoom(int room);
  const SurfaceRef& Surface() const { return m_surface; }
  void SelectSurface(SurfaceRef s) { m_surface = s; }
  // What the room picture highlights for the selected surface.
  RoomPreviewSelection PreviewSelection() const;
  CAcousticRoom& Room() { return m_data.room(unsigned(m_room)); }
  const CAcousticRoom& Room() const { return m_data.room(unsigned(m_room)); }

  // Height text in the display units; SetHeightText false when refused
  // (nothing stored), also for a height of 0. A stored change brings the
  // room's surfaces in line and sets the data's modified flag.
  QString HeightText() const;
  bool SetHeightText(const QString& text);
  // What the last refused height text is told with: message 15, and for a
  // height above the highest one the range the edit takes.
  const QString& HeightRefusal() const { return m_heightRefusal; }
  double DisplayedVolume() const;

  // Basic material first, then treatments (objects: the objects).
  std::vector<Row> Rows() const;
  // Removes a treatment or object of the selected surface by its row.
  bool RemoveRow(int row);

  // The times without and (when a surface is treated) with treatment;
  // false when the untreated time could not be computed.
  bool Compute();
  // One computation, `set` Untreated or Treated; why it failed is added to
  // `messages` when given. Its success is what Computed(set) tells from then
  // on. 1 on success.
  int Compute(int set, CUserMessages* messages = nullptr);
  // The time of `set` (Untreated or Treated) in `band` as "%0.2f s", or
  // "? s" while it was not computed for the current room (another room, a
  // failed computation, or a change after it); Computed tells the same.
  QString ResultText(int set, int band) const;
  // A reverberation time in seconds as shown ("1.46 s" in the user's
  // language), and the text of a time not known ("? s").
  static QString SecondsText(double seconds);
  static QString UnknownSecondsText();
  bool Computed(int set) const { return m_computed[set == 0 ? 0 : 1]; }
  // What a change made stale: both results, only the treated one (a
  // treatment or object edited or the last one removed), or everything
  // shown (all selections cleared).
  enum class Stale { Both, Treated, Cleared };
  void MarkStale(Stale what = Stale::Both);
  // Told after every MarkStale, so the compute buttons can follow.
  void SetStaleListener(std::function<void(Stale)> listener) { m_onStale = std::move(listener); }
  // The recommended time of the room's type (0 without types).
  double RecommendedTime() const;

  QString Report(const CRtfBuilder& builder, bool shortForm) const;
  void FillChart(CChartRenderer& chart) const;

 private:
  CAcousticData& m_data;
  int m_units;
  std::vector<AcousticRoomType> m_types;
  int m_room = 0;
  SurfaceRef m_surface = SurfaceRef::floor();
  double m_displayed = 0.0;
  QString m_heightRefusal;
  bool m_computed[2] = {false, false};
  std::function<void(Stale)> m_onStale;
  CAcousticDatabase* m_db = nullptr;
};
