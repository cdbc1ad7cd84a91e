/*
 * Holds the grid edit dialog's values in the display unit and writes them into the settings of the
 * document's active grid system. ReadSettings keeps the opening values in millimetres, as the
 * system stores them, along with rounded copies for display, the spin ranges and the enable flags.
 * SetValue and Step record each edited field in the m_changed bit mask. Apply then writes only the
 * changed values and lays the grid out again unless the project is area-only; OnCancel writes the
 * saved values back. AfterApply runs last in both cases. The Check methods compare shift and
 * hanger values with their limits and either restore the old value or refuse the new one with a
 * message.
 */
#include "systemdialogs/dlggrideditmodel.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "ceiling/gridsystem.h"
#include "ceiling/panelcount.h"
#include "ceiling/placeditems.h"
#include "core/quantoraapp.h"
#include "core/sizeranges.h"
#include "document/quantoradoc.h"
#include "geometry/rounding.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"
#include "platform/sentences.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "platform/units.h"
#include "platform/usermessages.h"

QUANTORA_STRINGS(dlggrideditmodel, {{18462, "The value is too large. The old value is restored."}})

namespace {

// Edge details whose systems carry a secondary (channel) grid.
bool HasSecondaryGrid(const CGridSystem& system) {
  // The match is a case-sensitive substring search, so "Hook-on" covers both Hook-on variants.
  const QString text = system.GetSettings().GetSystemText();
  for (const char* word : {"H2J2", "QV2", "H4J4", "Hook-on"}) {
    if (text.contains(QLatin1String(word))) return true;
  }
  return false;
}

int CountSecondaryGridSystems(CQuantoraDoc& doc) {
  int count = 0;
  for (const auto& system : doc.GetActiveSpace()->GetGridSystems())
    if (HasSecondaryGrid(*system)) ++count;
  return count;
}

// A display value in whole millimetres, cut towards zero.
double CutMm(double value, int units) { return std::trunc(LengthToMm(value, units)); }

}  // namespace

CDlgGridEditModel::CDlgGridEditModel(CQuantoraDoc* document)
    : m_doc(document),
      m_units(CQuantoraApp::Instance().GetUnits()),
      m_areaOnly(document && document->IsAreaOnly()) {
  // Every field and range is filled here, so a null document or a space with no active system
  // leaves them all at their in-class defaults of zero.
  ReadSettings();
}

// Millimetres and any unit not listed fall to the default of one decimal.
int CDlgGridEditModel::DecimalsForUnit(int units) {
  switch (units) {
    case units::kMetres:  // 0.0001 m is a tenth of a millimetre
    case units::kFeet:    // 0.0001 ft is 0.03 mm
      return 4;
    case units::kInches:  // 0.001 in is 0.03 mm
      return 3;
    case units::kCentimetres:
      return 2;
    default:
      return 1;
  }
}

CGridSystem* CDlgGridEditModel::System() const {
  // Looked up again on each call, so the model always follows whichever system the document makes
  // active.
  return m_doc ? m_doc->GetActiveGridSystem() : nullptr;
}

double CDlgGridEditModel::ShownLength(double mm) const {
  // For example, 1234 mm in metres is 1.234, kept at four decimals, and 1234.56 mm in centimetres
  // is 123.456, shown as 123.46.
  return RoundHalfUp(LengthFromMm(mm, m_units), Decimals());
}

void CDlgGridEditModel::ReadSettings() {
  CGridSystem* system = System();
  if (!system) return;
  const CGridSettings& s = system->GetSettings();
  m_savedAngle = s.GetGridAngle();
  m_savedLights = s.GetLightCount();
  m_savedMainShift = s.GetMainRunnerShift();
  m_savedCrossShift = s.GetCrossTeeShift();
  m_savedChannelShift = s.GetChannelShift();
  // The saved values stay in millimetres so that OnCancel can write them back unchanged.
  s.GetHangerDistances(&m_savedHangerDistance, &m_savedMaxToWall);

  m_angle = m_savedAngle;
  m_lights = m_savedLights;
  m_mainShift = ShownLength(m_savedMainShift);
  m_crossShift = ShownLength(m_savedCrossShift);
  m_channelShift = ShownLength(m_savedChannelShift);
  m_hangerDistance = ShownLength(m_savedHangerDistance);
  m_maxToWall = ShownLength(m_savedMaxToWall);
  // Reading starts with no field marked as changed, so an Apply made before any edit writes no
  // rounded display values back.
  m_changed = 0;

  const double panelArea = system->GetPanels().GetWidth() * system->GetPanels().GetLength();
  if (m_areaOnly) {
    // An area-only project has no cells, so the limit comes from the manual area over one panel's
    // area, rounded up: 10.0 / 0.36 = 27.8 gives 28.
    m_maxLights =
        panelArea > 0.0 ? static_cast<int>(std::ceil(system->GetManualArea() / panelArea)) : 0;
  } else {
    m_maxLights = CountCellsInAreaRange(system->GetCells(), 10, 101, panelArea, nullptr);
  }
  // Keeps the light count's upper bound non-negative, so the range check in SetValue and the clamp
  // in Step always have a valid range.
  if (m_maxLights < 0) m_maxLights = 0;
  // The spin range is twice the module width in the display unit, cut to a whole number: a 600 mm
  // module in centimetres gives 120, so Step keeps the main shift within -120 to 120.
  m_mainRange = static_cast<int>(std::trunc(LengthFromMm(2.0 * s.GetModuleWidth(), m_units)));
  m_crossRange = static_cast<int>(std::trunc(LengthFromMm(2.0 * s.GetModuleLength(), m_units)));
  // The light count can be edited only while no CLight items are placed in the system's cells.
  m_lightsEnabled = CountPlacedItemsOfClass(system->GetCells(), QStringLiteral("CLight"),
                                            &m_doc->GetActiveSpace()->GetServices()) == 0;
  m_channelEnabled =
      !m_areaOnly && m_doc->CountGridSystemsWithGrid() > 0 && CountSecondaryGridSystems(*m_doc) > 0;
}

double CDlgGridEditModel::Value(Field field) const {
  switch (field) {
    case kAngle:
      return m_angle;
    case kLights:
      return m_lights;
    case kMainShift:
      return m_mainShift;
    case kCrossShift:
      return m_crossShift;
    case kChannelShift:
      return m_channelShift;
    case kHangerDistance:
      return m_hangerDistance;
    case kMaxToWall:
      return m_maxToWall;
  }
  // Reached only for a value outside the enum.
  return 0.0;
}

bool CDlgGridEditModel::SetValue(Field field, double value) {
  // NaN and infinity are refused without any message, and the field and its change bit stay as
  // they were.
  if (!std::isfinite(value)) return false;
  switch (field) {
    case kAngle:
      if (value < 0.0 || value > 180.0) {
        ShowMessage(QCoreApplication::translate("CDlgGridEditModel",
                                                "Please enter an integer between 0 and 180."),
                    IUserInterface::Ok, IUserInterface::Exclamation);
        return false;
      }
      // The cast truncates, so an entered 45.7 becomes 45 degrees.
      m_angle = static_cast<int>(value);
      break;
    case kLights:
      if (value < 0.0 || value > m_maxLights) {
        ShowMessage(QCoreApplication::translate("CDlgGridEditModel",
                                                "Please enter an integer between 0 and %1.")
                        .arg(m_maxLights),
                    IUserInterface::Ok, IUserInterface::Exclamation);
        return false;
      }
      m_lights = static_cast<unsigned>(value);
      break;
    case kMainShift:
      // The shifts are not range-checked here; their limits are tested by the Check methods when
      // the field is left.
      m_mainShift = value;
      break;
    case kCrossShift:
      m_crossShift = value;
      break;
    case kChannelShift:
      m_channelShift = value;
      break;
    case kHangerDistance:
      m_hangerDistance = value;
      break;
    case kMaxToWall:
      m_maxToWall = value;
      break;
  }
  // The bit position is the enum value, so kMainShift (2) sets bit 4. A field counts as changed
  // even when the new value equals the old one.
  m_changed |= 1u << field;
  return true;
}

QString CDlgGridEditModel::FormatBorder(int mm, int units) {
  // -1 marks a border that has not been worked out yet.
  if (mm == -1) return QStringLiteral("???");
  return localnumbers::Format(LengthFromMm(static_cast<double>(mm), units), 2);
}

QString CDlgGridEditModel::BorderText(int side) const {
  if (!m_doc) return QStringLiteral("???");
  const CBorderSizes& b = m_doc->GetBorderSizes();
  const int values[4] = {b.bottom, b.left, b.top, b.right};
  // Sides 0 to 3 index bottom, left, top and right; any other side gives an empty string.
  return side >= 0 && side < 4 ? FormatBorder(values[side], m_units) : QString();
}

QString CDlgGridEditModel::UnitsLabel() const { return CQuantoraApp::Instance().GetUnitsLabel(); }

bool CDlgGridEditModel::CheckHangerValue(double value, bool distance) {
  // The range is tested on the value cut to whole millimetres, the same way StoreHangerValues
  // stores it; 2.5 m, for example, is tested as 2500.
  const double mm = CutMm(value, m_units);
  const CCostRange& range = distance ? sizeranges::kHangerDistance : sizeranges::kHangerToWall;
  // Whole millimetres: the smallest distance above 0 is 1; the wall takes 0.
  const double low = distance ? 1.0 : 0.0;
  if (range.Contains(mm)) return true;
  // Whole sentences, so that each language words them in its own order.
  const QString text =
      distance ? QCoreApplication::translate("CDlgGridEditModel",
                                             "The hanger distance must lie between %1 and %2 %3.")
               : QCoreApplication::translate(
                     "CDlgGridEditModel",
                     "The hanger distance to the wall must lie between %1 and %2 %3.");
  const QString label = UnitsLabel();
  // The lower bound shown in the message is the local low, 1 or 0, not the range's own lower
  // bound.
  ShowMessage(
      sentences::OneStopAfter(text, {3}, label)
          .arg(localnumbers::FormatInText(LengthFromMm(low, m_units), Decimals()),
               localnumbers::FormatInText(LengthFromMm(range.high, m_units), Decimals()), label),
      IUserInterface::Ok, IUserInterface::Exclamation);
  return false;
}

void CDlgGridEditModel::StoreHangerValues() {
  CGridSystem* system = System();
  if (!system) return;
  // Returns without touching the settings when neither hanger field was edited.
  if (!IsChanged(kHangerDistance) && !IsChanged(kMaxToWall)) return;
  float distance = 0.0f;
  float wall = 0.0f;
  // Reads the stored pair first, so a field that was not edited keeps its exact float value and
  // only edited fields are overwritten.
  system->GetSettings().GetHangerDistances(&distance, &wall);
  if (IsChanged(kHangerDistance)) distance = static_cast<float>(CutMm(m_hangerDistance, m_units));
  if (IsChanged(kMaxToWall)) wall = static_cast<float>(CutMm(m_maxToWall, m_units));
  system->GetSettings().SetHangerDistances(distance, wall);
}

bool CDlgGridEditModel::OnHangerChanged() {
  // The distance is tested first, and a failure there skips the wall test, so at most one message
  // appears.
  if (!CheckHangerValue(m_hangerDistance, true) || !CheckHangerValue(m_maxToWall, false))
    return false;
  StoreHangerValues();
  return true;
}

void CDlgGridEditModel::Apply() {
  CGridSystem* system = System();
  // m_applying blocks a nested Apply, for example one started from a message or from the notify
  // callback while this one is still running.
  if (m_applying || !system || !m_doc) return;
  m_applying = true;
  CGridSettings& s = system->GetSettings();
  if (!m_areaOnly) {
    // The hanger checks run before anything is written, but a failure only keeps the hanger values
    // from being stored; the shifts and the angle are still applied.
    const bool hangersOk =
        (!IsChanged(kHangerDistance) || CheckHangerValue(m_hangerDistance, true)) &&
        (!IsChanged(kMaxToWall) || CheckHangerValue(m_maxToWall, false));
    // Both shifts start from the stored values, because SetGridShift always takes the pair; an
    // unchanged shift is written back exactly as it was.
    int main = s.GetMainRunnerShift();
    int cross = s.GetCrossTeeShift();
    if (IsChanged(kMainShift)) main = static_cast<int>(CutMm(m_mainShift, m_units));
    if (IsChanged(kCrossShift)) cross = static_cast<int>(CutMm(m_crossShift, m_units));
    s.SetGridShift(main, cross);
    if (IsChanged(kChannelShift))
      s.SetChannelShift(static_cast<float>(LengthToMm(m_channelShift, m_units)));
    if (IsChanged(kAngle)) s.SetGridAngle(static_cast<uint16_t>(m_angle));
    if (hangersOk) StoreHangerValues();
    ShowMessages(m_doc->RecalculateActiveGridSystem(1));
    m_doc->NotifyGridLaidOut();
  }
  // The light count is written in both modes, after the layout.
  if (IsChanged(kLights)) s.SetLightCount(static_cast<uint16_t>(m_lights));
  AfterApply();
  m_applying = false;
}

void CDlgGridEditModel::AfterApply() {
  if (m_notify) {
    m_notify();
  } else if (m_doc) {
    m_doc->SetModifiedAndUpdate();
  }
}

bool CDlgGridEditModel::CheckLimit(Field field, double oldValue, double limit) {
  // While a failed check is showing its message, a nested check passes at once; this prevents a
  // second message and a second restore.
  if (m_checking) return true;
  // Only the upper bound is tested, so a negative shift of any size passes.
  if (Value(field) <= limit) return true;
  m_checking = true;
  ShowMessage(kMessageValueTooBig, IUserInterface::Ok);
  switch (field) {
    // Only the three shift fields are restored; for any other field the message appears but the
    // value stays.
    case kMainShift:
      m_mainShift = oldValue;
      break;
    case kCrossShift:
      m_crossShift = oldValue;
      break;
    case kChannelShift:
      m_channelShift = oldValue;
      break;
    default:
      break;
  }
  m_checking = false;
  return false;
}

bool CDlgGridEditModel::CheckMainRunnerShift(double oldValue) {
  CGridSystem* system = System();
  const double limit =
      system ? LengthFromMm(2.0 * system->GetSettings().GetModuleWidth(), m_units) : 0.0;
  return CheckLimit(kMainShift, oldValue, limit);
}

bool CDlgGridEditModel::CheckCrossShift(double oldValue) {
  CGridSystem* system = System();
  const double limit =
      system ? LengthFromMm(system->GetSettings().GetModuleLength(), m_units) : 0.0;
  return CheckLimit(kCrossShift, oldValue, limit);
}

bool CDlgGridEditModel::CheckChannelShift(double oldValue) {
  CGridSystem* system = System();
  const double limit =
      system ? LengthFromMm(system->GetSettings().GetModuleLength(), m_units) : 0.0;
  return CheckLimit(kChannelShift, oldValue, limit);
}

void CDlgGridEditModel::OnApplyButton() {
  if (!m_areaOnly) {
    // The old value of a field that fails is the one the system holds.
    CGridSystem* system = System();
    if (system) {
      const CGridSettings& s = system->GetSettings();
      // The three checks run in this fixed order, and each can show its own message. Their results
      // are not used: Apply runs afterwards either way and writes whatever values remain, restored
      // or not.
      CheckCrossShift(ShownLength(s.GetCrossTeeShift()));
      CheckMainRunnerShift(ShownLength(s.GetMainRunnerShift()));
      CheckChannelShift(ShownLength(s.GetChannelShift()));
    }
  }
  Apply();
}

void CDlgGridEditModel::Step(Field field, int steps) {
  double value = Value(field);
  // Shifts step from their whole-number part: 12.7 stepped by +1 becomes 13, and -0.5 stepped by
  // +1 becomes 1.
  if (field == kMainShift || field == kCrossShift || field == kChannelShift)
    value = std::trunc(value);
  value += steps;
  double low = 0.0;
  double high = 0.0;
  switch (field) {
    case kAngle:
      high = 180.0;
      break;
    case kLights:
      high = m_maxLights;
      break;
    case kMainShift:
      low = -m_mainRange;
      high = m_mainRange;
      break;
    case kCrossShift:
    case kChannelShift:
      low = -m_crossRange;
      high = m_crossRange;
      break;
    default:
      // The hanger fields are practically unbounded here; their range is enforced by
      // CheckHangerValue.
      low = -1e300;
      high = 1e300;
      break;
  }
  // Because the angle and light count are clamped to the same ranges SetValue tests, a step never
  // brings up their range message.
  value = std::clamp(value, low, high);
  // Each accepted step is applied to the system at once, including a new layout.
  if (SetValue(field, value)) Apply();
}

void CDlgGridEditModel::OnOK() {
  Apply();
  // The undo checkpoint is taken only on OK, after the final Apply.
  if (m_doc) m_doc->CheckPoint();
}

void CDlgGridEditModel::OnCancel() {
  CGridSystem* system = System();
  if (!system || !m_doc) return;
  CGridSettings& s = system->GetSettings();
  if (!m_areaOnly) {
    // The saved values go back exactly, with no cut to whole millimetres, so the system returns to
    // its opening state.
    s.SetGridShift(m_savedMainShift, m_savedCrossShift);
    s.SetChannelShift(m_savedChannelShift);
    s.SetGridAngle(m_savedAngle);
    s.SetHangerDistances(m_savedHangerDistance, m_savedMaxToWall);
    ShowMessages(m_doc->RecalculateActiveGridSystem(1));
    m_doc->NotifyGridLaidOut();
  } else {
    // An area-only project has no shifts or angle to restore and is not laid out again.
    s.SetHangerDistances(m_savedHangerDistance, m_savedMaxToWall);
  }
  s.SetLightCount(m_savedLights);
  m_angle = m_savedAngle;
  m_lights = m_savedLights;
  m_mainShift = ShownLength(m_savedMainShift);
  m_crossShift = ShownLength(m_savedCrossShift);
  m_channelShift = ShownLength(m_savedChannelShift);
  m_hangerDistance = ShownLength(m_savedHangerDistance);
  m_maxToWall = ShownLength(m_savedMaxToWall);
  // The fields are reset to the opening values and the change mask is cleared, so a later Apply
  // does not write the cancelled edits again.
  m_changed = 0;
  AfterApply();
}
