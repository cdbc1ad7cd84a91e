#pragma once
// What the grid edit dialog decides, without its widgets: the shifts of the
// main runners, cross tees and channels, the grid angle, the light count and
// the hanger distances of the active ceiling system, applied to the model at
// once (the grid is laid out again on every change) and put back on Cancel.
//
// The fields are in the display unit. The values the dialog opened with are
// kept in millimetres, as the system holds them, so Cancel restores them
// exactly; Apply writes only the fields the user changed since the dialog
// opened, so a value shown rounded is never written back rounded.

#include <QString>
#include <cstdint>
#include <functional>

class CGridSystem;
class CQuantoraDoc;

class CDlgGridEditModel {
 public:
  static constexpr int kMessageValueTooBig = 18462;
  // Hanger values are kept as 16-bit whole millimetres.

  enum Field {
    kAngle,
    kLights,
    kMainShift,
    kCrossShift,
    kChannelShift,
    kHangerDistance,
    kMaxToWall
  };

  // Called after every apply (the view marks the document modified and
  // repaints). Default: CQuantoraDoc::SetModifiedAndUpdate.
  using Notify = std::function<void()>;

  explicit CDlgGridEditModel(CQuantoraDoc* document);

  // Decimals shown for lengths in a display unit: enough to show a tenth of
  // a millimetre.
  static int DecimalsForUnit(int units);
  int Decimals() const { return DecimalsForUnit(m_units); }
  int Units() const { return m_units; }

  // ---- the fields ---------------------------------------------------------------------
  int Angle() const { return m_angle; }
  unsigned LightCount() const { return m_lights; }
  double MainShift() const { return m_mainShift; }
  double CrossShift() const { return m_crossShift; }
  double ChannelShift() const { return m_channelShift; }
  double HangerDistance() const { return m_hangerDistance; }
  double MaxToWall() const { return m_maxToWall; }
  double Value(Field field) const;
  // The user typed or stepped a value. Out-of-range angles and light
  // counts are refused here (FALSE, with the range message).
  bool SetValue(Field field, double value);
  bool IsChanged(Field field) const { return (m_changed & (1u << field)) != 0; }

  // ---- what the widgets show besides the fields --------------------------------------------
  int MaxLights() const { return m_maxLights; }
  // Spin ranges in the display unit (whole numbers).
  int MainShiftRange() const { return m_mainRange; }
  int CrossShiftRange() const { return m_crossRange; }
  bool LightsEnabled() const { return m_lightsEnabled; }
  bool ChannelShiftEnabled() const { return m_channelEnabled; }
  // Angle, shifts and their spins; "Show border".
  bool MovingEnabled() const { return !m_areaOnly; }
  bool AreaOnly() const { return m_areaOnly; }
  // Border widths along the walls: bottom, left, top, right ("???" when not
  // yet determined).
  QString BorderText(int side) const;
  static QString FormatBorder(int mm, int units);
  QString UnitsLabel() const;

  // ---- actions --------------------------------------------------------------------------------
  // Writes the changed fields to the system, lays it out again (not for a
  // project given by its area) and writes the light count. Does nothing
  // while it is already running.
  void Apply();
  // The Apply button: the limit tests, then Apply.
  void OnApplyButton();
  // A spin step of `steps` from the whole-number part of the field's value;
  // the new value is applied at once.
  void Step(Field field, int steps);
  // Limit tests run when a shift field is left: a value above its limit
  // shows message 18462 "The value is too large. The old value is
  // restored." and the old value comes back. TRUE when it passed.
  bool CheckMainRunnerShift(double oldValue);
  bool CheckCrossShift(double oldValue);
  bool CheckChannelShift(double oldValue);
  // A hanger field was left: both values are checked and stored, without a
  // layout. FALSE, with a message, when one is out of range.
  bool OnHangerChanged();
  // OK: Apply and one undo snapshot.
  void OnOK();
  // Cancel: the values the dialog opened with go back to the system, which
  // is laid out again; no undo snapshot.
  void OnCancel();

  void SetNotify(Notify notify) { m_notify = std::move(notify); }
  CQuantoraDoc* GetDocument() const { return m_doc; }

 private:
  CGridSystem* System() const;
  void ReadSettings();
  bool CheckLimit(Field field, double oldValue, double limit);
  bool CheckHangerValue(double value, bool distance);
  double ShownLength(double mm) const;
  void StoreHangerValues();
  void AfterApply();

  CQuantoraDoc* m_doc;
  int m_units;
  bool m_areaOnly;
  bool m_applying = false;
  bool m_checking = false;
  unsigned m_changed = 0;

  int m_angle = 0;
  unsigned m_lights = 0;
  double m_mainShift = 0.0;
  double m_crossShift = 0.0;
  double m_channelShift = 0.0;
  double m_hangerDistance = 0.0;
  double m_maxToWall = 0.0;

  // The values the dialog opened with, as the system holds them.
  uint16_t m_savedAngle = 0;
  uint16_t m_savedLights = 0;
  int m_savedMainShift = 0;
  int m_savedCrossShift = 0;
  float m_savedChannelShift = 0.0f;
  float m_savedHangerDistance = 0.0f;
  float m_savedMaxToWall = 0.0f;

  int m_maxLights = 0;
  int m_mainRange = 0;
  int m_crossRange = 0;
  bool m_lightsEnabled = true;
  bool m_channelEnabled = true;
  Notify m_notify;
};
