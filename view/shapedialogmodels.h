#pragma once
// What the room-shape dialogs hold, without their windows: the rectangle's
// width and depth, the new-shape dialog's next offset (as x and y, or as
// distance and angle), and the point edit dialog's displacement. Each keeps
// exact millimetres; only the texts it shows are rounded to the unit's
// precision (mm whole, m 3 decimals, in and ft 2). A field's text is
// recomputed from the others only when the user edits one of them.

#include <QString>

#include "geometry/fpoint.h"

// Decimals shown for display unit `unit` (0 mm, 1 m, 2 in, 3 ft).
int ShownDecimals(int unit);
// `mm` in the display unit, rounded for showing, in the C locale.
QString LengthText(double mm, int unit);
// Text typed in the display unit as millimetres; empty when not a number.
bool ParseLengthText(const QString& text, int unit, double& mm);

class CDlgRectShapeModel {
 public:
  static constexpr int kMessageSize = 32900;
  explicit CDlgRectShapeModel(int unit);
  int Unit() const { return m_unit; }
  double Width() const { return m_width; }
  double Depth() const { return m_depth; }
  QString WidthText() const { return LengthText(m_width, m_unit); }
  QString DepthText() const { return LengthText(m_depth, m_unit); }
  // The user typed a field: FALSE when the text is not a number.
  bool SetWidthText(const QString& text) { return ParseLengthText(text, m_unit, m_width); }
  bool SetDepthText(const QString& text) { return ParseLengthText(text, m_unit, m_depth); }
  // The longest side a room can have: its corners must keep whole
  // millimetres, which a model coordinate (a float) does up to this size.
  static const double kMaxSide;
  // Both sizes above 0.
  bool IsValid() const { return m_width > 0 && m_depth > 0; }
  // A side longer than kMaxSide (a slip such as "50006000").
  bool IsTooLarge() const { return m_width > kMaxSide || m_depth > kMaxSide; }
  // What the user is told of a side longer than kMaxSide: the limit in the
  // display unit, written as the user's regional format writes numbers.
  QString TooLargeText() const;

 private:
  int m_unit;
  double m_width;
  double m_depth;
};

class CDlgNewShapeModel {
 public:
  explicit CDlgNewShapeModel(int unit) : m_unit(unit) {}
  int Unit() const { return m_unit; }
  // The offset of the next corner from the last one, mm.
  CFPoint Offset() const { return CFPoint(m_x, m_y); }
  double X() const { return m_x; }
  double Y() const { return m_y; }
  double Distance() const { return m_distance; }
  int Angle() const { return m_angle; }
  QString XText() const { return LengthText(m_x, m_unit); }
  QString YText() const { return LengthText(m_y, m_unit); }
  QString DistanceText() const { return LengthText(m_distance, m_unit); }
  QString AngleText() const { return QString::number(m_angle); }

  // The user edited x or y: distance and angle follow.
  bool SetOffsetText(const QString& x, const QString& y);
  // The user edited distance or angle: x and y follow.
  bool SetPolarText(const QString& distance, const QString& angle);
  // The pointer moved to `pointer` with the last corner at `last` (ignored
  // while the mouse is disabled).
  void FromMouse(const CFPoint& last, const CFPoint& pointer);
  void SetMouseDisabled(bool disabled) { m_mouseDisabled = disabled; }
  bool IsMouseDisabled() const { return m_mouseDisabled; }
  // The corner Add point places after `last`.
  CFPoint NextCorner(const CFPoint& last) const;
  // Whether that corner lies within the drawing (the sum is taken before
  // it is rounded to a model coordinate, so a corner just beyond is not
  // rounded back in).
  bool NextCornerFits(const CFPoint& last) const;

 private:
  void Polar();
  int m_unit;
  double m_x = 0;
  double m_y = 0;
  double m_distance = 0;
  int m_angle = 0;
  bool m_mouseDisabled = false;
};

class CDlgEditCeilingsModel {
 public:
  CDlgEditCeilingsModel(int unit, const CFPoint& start) : m_unit(unit), m_start(start) {}
  int Unit() const { return m_unit; }
  const CFPoint& Start() const { return m_start; }
  double Dx() const { return m_dx; }
  double Dy() const { return m_dy; }
  QString XText() const { return LengthText(m_dx, m_unit); }
  QString YText() const { return LengthText(m_dy, m_unit); }
  bool SetXText(const QString& text) { return ParseLengthText(text, m_unit, m_dx); }
  bool SetYText(const QString& text) { return ParseLengthText(text, m_unit, m_dy); }
  // The corner is at `p` (the mouse moved it).
  void FromPoint(const CFPoint& p);
  CFPoint Target() const;
  // Whether the target lies within the drawing (taken before it is rounded
  // to a model coordinate).
  bool TargetFits() const;
  bool IsZero() const { return m_dx == 0 && m_dy == 0; }

 private:
  int m_unit;
  CFPoint m_start;
  double m_dx = 0;
  double m_dy = 0;
};
