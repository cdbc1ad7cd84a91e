#pragma once
// A dimension line of a project space: the distance between measured points,
// drawn as a line parallel to them at a chosen offset, with an end mark at
// each end, optional side lines back to the measured points and the length as
// text in the display unit.
//
// Geometry is in model millimetres. The offset follows OffsetSegment: a
// positive offset moves a non-horizontal segment toward greater x and a
// horizontal one toward smaller y. Every pair of neighbouring measured points
// is one dimension; lines made by the program have exactly two. The drawing
// lives with the view (view/dimlinedrawing.h).

#include <QString>
#include <atomic>
#include <cstdint>
#include <optional>

#include "geometry/dpoint.h"
#include "geometry/fpoint.h"
#include "platform/owninglist.h"

class CDimLine : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  using PointList = COwningList<CDPoint>;

  enum Kind : uint16_t { Aligned = 1, Horizontal = 2, Vertical = 3, Automatic = 4 };
  enum SideLineStyle : uint8_t { NoSideLines = 0, SolidSideLines = 1, DashedSideLines = 2 };

  static constexpr int32_t kDefaultOffset = 200;

  // An aligned line without points, offset 200, dashed side lines: a defined
  // state for a line whose record is read next.
  CDimLine();
  // The constructor of every maker. `a` and `b` are the measured points;
  // `c` and `d` decide whether a horizontal or vertical line makes sense (a
  // horizontal line between points of equal x, or a vertical one between
  // points of equal y, becomes aligned). The offset is given in tenths and
  // truncated to whole millimetres.
  CDimLine(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d,
           int offsetTimesTen, uint16_t kind);
  CDimLine(const CDimLine&) = delete;
  CDimLine& operator=(const CDimLine&) = delete;
  ~CDimLine() override;

  // ---- access -------------------------------------------------------------
  uint16_t GetType() const { return m_kind; }
  int32_t GetAngle() const { return m_angle; }
  int32_t GetOffset() const { return m_offset; }
  void SetOffset(int32_t offset) { m_offset = offset; }
  uint8_t GetSideLineStyle() const { return m_sideLineStyle; }
  void SetSideLineStyle(uint8_t style) { m_sideLineStyle = style; }
  const QString& GetText() const { return m_text; }
  void GetEndPoints(CFPoint& first, CFPoint& second) const;
  PointList& GetPointList() { return m_points; }
  const PointList& GetPointList() const { return m_points; }
  // Lines are numbered as they are made: a line numbered below what
  // NextSerial() gave at some moment existed at that moment.
  uint64_t GetSerial() const { return m_serial; }
  static uint64_t NextSerial() { return s_nextSerial.load(std::memory_order_relaxed); }
  // Whether an automatic line exists at all, in any list of any project:
  // when none does, no walk of the lines can find one.
  static bool AnyAutomatic() { return s_automatic.load(std::memory_order_relaxed) > 0; }

  // ---- geometry -----------------------------------------------------------
  // Direction of the length text in tenths of a degree, from `from` to `to`
  // as this line's kind sees them: 0 horizontal, 900 vertical, negative for
  // lines rising to the right. Coincident points give 0.
  void SetAngle(const CFPoint& from, CFPoint to);
  // The drawn line a-b of the dimension between two measured points.
  void GetLinePoints(const CFPoint& from, const CFPoint& to, CFPoint& a, CFPoint& b) const;
  // Distance between the two end points.
  float GetLength() const;
  // +1 when the text stands above the line, -1 when below.
  int GetTextSide() const;
  // Moves the text to the other side by reversing the line's direction; the
  // drawn line of an aligned line stays where it is (to a millimetre).
  void ReverseDirection();
  // Makes the drawn line pass through `pt` (to whole millimetres).
  void SetOffsetFromPoint(const CDPoint& pt);
  // TRUE when `pt` lies within `tolerance` millimetres of a drawn line.
  bool DistanceTo(const CDPoint& pt, double tolerance) const;
  // A box that holds every point the line draws: the box of its measured
  // points grown by its offset and one unit. Empty for a line without
  // points.
  struct Bounds {
    double left = 0.0, bottom = 0.0, right = 0.0, top = 0.0;
  };
  std::optional<Bounds> DrawnBounds() const;
  // The first measured point less than 1 mm from `pt` in both x and y.
  CDPoint* FindPoint(const CFPoint& pt);
  // A measured point moved with its corner: the end points follow the list
  // and the drawn line keeps its side relative to the line's direction.
  void MoveCornerPoint(const CFPoint& oldPosition, const CFPoint& newPosition);
  // Moves the measured points, the end points and so the drawn line by
  // (dx, dy); offset, angle and text stay.
  void Translate(double dx, double dy);
  // Widens min/max by the drawn lines, 1 mm beyond each point that lies
  // outside; with `first` the box starts at the first drawn point. FALSE and
  // no change without points.
  bool ExtendBounds(CFPoint& min, CFPoint& max, bool first) const;

  // ---- text ---------------------------------------------------------------
  // The text shown for a drawn length of `lengthMm` in display unit `unit`:
  // millimetres with one decimal only when the length has a first decimal,
  // every other unit with two decimals; never longer than kMaxValueLength.
  static QString FormatValue(float lengthMm, int unit);
  static constexpr int kMaxValueLength = 50;

 private:
  // Direction rule shared by MoveCornerPoint: -1 when the drawn line of the
  // end points runs upward, or level and to the right; +1 otherwise.
  int DrawnDirection() const;

  int32_t m_angle = 0;
  int32_t m_offset = kDefaultOffset;
  uint16_t m_kind = Aligned;
  PointList m_points;
  CFPoint m_first;
  CFPoint m_second;
  QString m_text;
  uint8_t m_sideLineStyle = DashedSideLines;
  static std::atomic<uint64_t> s_nextSerial;
  static std::atomic<int64_t> s_automatic;  // automatic lines alive
  const uint64_t m_serial = s_nextSerial.fetch_add(1, std::memory_order_relaxed);
};
