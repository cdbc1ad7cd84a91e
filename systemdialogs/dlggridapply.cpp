// Applying the choice of the "Grid & Panels" dialog to the active ceiling
// system: the checks first (nothing changes when one fails), then the
// settings, the products that no longer fit, the profile and the layout.
#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "ceiling/accessories.h"
#include "ceiling/gridsettings.h"
#include "ceiling/gridsystem.h"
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
#include "systemdialogs/ceilingareaprompt.h"
#include "systemdialogs/dlggridmodel.h"
#include "systemdialogs/itemssheet.h"

QUANTORA_STRINGS(dlggridapply,
                 {
                     {32912, "The distance between hangers is too large; the maximum distance is:"},
                     {32915,
                      "The selected hanger is not compatible with this plenum depth. You have to "
                      "select a new hanger."},
                     {32921, "No data available for the current selection."},
                     {32922,
                      "The hanger distance is too small. A larger hanger distance has to be set."},
                     {18545, "( Main )"},
                     {18546, "( Secondary )"},
                 })

namespace {

bool Same(double a, double b) { return std::fabs(a - b) <= CDlgGridModel::kTolerance; }

// A length converted back to millimetres that lies within the tolerance of
// the stored value keeps the stored value: reading a value into the dialog
// and writing it back changes nothing.
float Kept(double mm, float stored) { return Same(mm, stored) ? stored : static_cast<float>(mm); }

CDlgGridModel::GuideSpecRunner& GuideSpec() {
  static CDlgGridModel::GuideSpecRunner runner;
  return runner;
}

void WriteSizeDefault(QLatin1StringView kind, const QString& key, const QString& size, double mm) {
  // Hundredths of a millimetre, rounded: 1199.7 mm is kept as 119970.
  const double hundredths = std::round(mm * 100.0);
  const int value = std::isfinite(hundredths) && hundredths >= 0.0 && hundredths <= 2147483647.0
                        ? static_cast<int>(hundredths)
                        : 0;
  CQuantoraApp::Instance().WriteProfileInt(profilekeys::SizeDefaultsSection(kind, key), size,
                                           value);
}

// Whether the system text (the edge detail chosen) names `word`.
bool Names(const QString& systemText, const char* word) {
  return systemText.contains(QLatin1String(word));
}

// A new module size or panel type takes away the panels and cross tees
// chosen for the old one; the new cross tees get the lengths the module needs.
void ResetPanelsAndCrossTees(CGridSystem& system, const QString& systemText, uint16_t type,
                             bool imperial) {
  CGridSettings& s = system.GetSettings();
  const double mw = s.GetModuleWidth();
  const double ml = s.GetModuleLength();
  system.GetPanels().Reset();
  const double larger = std::max(mw, ml);
  const double smaller = std::min(mw, ml);
  CGridElement& longTee = system.GetLongCrossTee();
  longTee.Reset();
  if (type == CGridSettings::TypeTiles) {
    longTee.SetLength(Same(mw, ml) ? 2.0 * mw : larger);
  } else {
    longTee.SetLength(larger > 1800.0 && !Names(systemText, "H2J2") && !Names(systemText, "QV2")
                          ? 2500.0
                          : larger);
  }
  CGridElement& shortTee = system.GetShortCrossTee();
  shortTee.Reset();
  const double a = imperial ? 304.8 : 300.0;
  const double b = imperial ? 609.6 : 600.0;
  shortTee.SetLength(type == CGridSettings::TypeTiles && Same(mw, a) && Same(ml, b) ? ml : smaller);
  system.GetPanels().SetWidth(smaller);
  system.GetPanels().SetLength(larger);
}

// "M" for a module in whole decimetres (or any imperial module), "D" otherwise.
QString ModuleRaster(const CGridSettings& s, bool imperial) {
  if (imperial) return QStringLiteral("M");
  const double mw = s.GetModuleWidth();
  const double ml = s.GetModuleLength();
  const bool whole = std::floor(ml / 100.0) == ml / 100.0 && std::floor(mw / 100.0) == mw / 100.0;
  return whole ? QStringLiteral("M") : QStringLiteral("D");
}

// A new main runner for the raster, without band grid, named main or
// secondary by the edge detail.
void ResetMainRunner(CGridSystem& system, const QString& systemText, const QString& raster,
                     bool imperial) {
  CGridElement& main = system.GetMainRunner();
  main.Reset();
  system.GetSettings().SetBandGrid(0);
  main.SetName(main.GetName() + u' ' +
               CStringTable::Load(Names(systemText, "H4J4") ? 18546 : 18545));
  if (imperial) {
    main.SetLength(3657.6);
    main.SetEndSlots(QStringLiteral("76.2"));
    main.SetMiddleSlots(QStringLiteral("152.4"));
  } else if (raster == u"M") {
    main.SetLength(3600.0);
    main.SetEndSlots(QStringLiteral("75"));
    main.SetMiddleSlots(QStringLiteral("150"));
  } else {
    main.SetLength(3750.0);
    main.SetEndSlots(QStringLiteral("78.125"));
    main.SetMiddleSlots(QStringLiteral("156.25"));
  }
}

// A new edge detail or panel type drops the hangers and accessories: the
// system gets the accessories that apply to it and a new channel.
void ResetHangersAccessoriesAndChannel(CGridSystem& system, const QString& systemText,
                                       bool imperial) {
  system.GetHangerAccessories().RemoveAll();
  system.GetHanger().Reset();
  auto& accessories = system.GetAccessories();
  accessories.RemoveAll();
  const auto add = [&](int t) { accessories.AddHead(std::make_unique<CAccessories>(t)); };
  if (system.IsAccessoryApplicable(CAccessories::TypeWallConnector, -1))
    add(CAccessories::TypeWallConnector);
  else if (system.IsAccessoryApplicable(CAccessories::TypeSecurityClip, -1))
    add(CAccessories::TypeSecurityClip);
  else
    add(8);
  for (int t : {CAccessories::TypeZSectionClip, CAccessories::TypeMainRunnerConnectors,
                CAccessories::TypeWedges, CAccessories::TypeMainRunnerToSpringBarConnector,
                CAccessories::TypeSpringBarConnector, CAccessories::TypePlugInClip,
                CAccessories::TypeCWWedges, CAccessories::TypeLWedges}) {
    if (system.IsAccessoryApplicable(t, -1)) add(t);
  }
  CGridElement& channel = system.GetChannel();
  channel.Reset();
  channel.SetName(channel.GetName() + u' ' +
                  CStringTable::Load(Names(systemText, "H4J4") ? 18545 : 18546));
  const bool clipIn = Names(systemText, "H2J2") || Names(systemText, "QV2");
  channel.SetLength(imperial ? (clipIn ? 3657.0 : 3657.6) : (clipIn ? 3500.0 : 4000.0));
}

}  // namespace

// The settings of the ceiling system before the choice is applied; what
// changed decides which products go and how much is laid out again.
struct CDlgGridModel::SettingsBefore {
  explicit SettingsBefore(const CGridSettings& s)
      : moduleWidth(s.GetModuleWidth()),
        moduleLength(s.GetModuleLength()),
        angle(s.GetGridAngle()),
        edgeCode(s.EdgeDetailCode(QString())),
        raster(s.GetModuleClassText()),
        closeMainRunners(s.GetCloseMainRunners()),
        channelBorder(s.GetChannelMaxBorder()),
        channelDistance(s.GetChannelDistance()),
        hangerSpacing(s.GetHangerSpacingMode()),
        systemType(s.GetSystemType()) {
    s.GetHangerDistances(&hangerDistance, &maxToWall);
  }
  double moduleWidth;
  double moduleLength;
  uint16_t angle;
  QString edgeCode;
  QString raster;
  int closeMainRunners;
  float hangerDistance = 0.0f;
  float maxToWall = 0.0f;
  float channelBorder;
  float channelDistance;
  int hangerSpacing;
  uint16_t systemType;
};

void CDlgGridModel::SetGuideSpecRunner(GuideSpecRunner runner) { GuideSpec() = std::move(runner); }

bool CDlgGridModel::OnOK() {
  if (m_nGuideSpecMode == 0) return ApplyToGridSystem();
  OnGuideSpec();
  return m_nGuideSpecMode == 0;
}

void CDlgGridModel::OnGuideSpec() {
  if (!ApplyToGridSystem()) return;
  if (GuideSpec() && m_doc) GuideSpec()(*m_doc);
  m_nGuideSpecMode = 0;
}

void CDlgGridModel::ReselectHangerForPlenum() {
  CGridSystem* system = System();
  if (!system || !m_doc) return;
  system->ResetHangers();
  system->GetSettings().SetPlenumDepth(static_cast<float>(LengthToMm(m_fPlenumDepth, m_nUnits)));
  itemssheet::Show(*m_doc, system, itemssheet::AllFilter(), 6);
}

void CDlgGridModel::SaveChannelDefaults() {
  const QString key = GetDefaultsKey();
  const QString size = SelectedModuleText();
  WriteSizeDefault(profilekeys::kChannelDistanceDefaults, key, size,
                   LengthToMm(m_fChannelDistance, m_nUnits));
  WriteSizeDefault(profilekeys::kChannelDeltaDefaults, key, size,
                   LengthToMm(m_fChannelMaxBorder, m_nUnits));
}

void CDlgGridModel::SaveHangerDefaults() {
  const QString key = GetDefaultsKey();
  const QString size = SelectedModuleText();
  WriteSizeDefault(profilekeys::kHangerDistanceDefaults, key, size,
                   LengthToMm(m_fHangerDistance, m_nUnits));
  WriteSizeDefault(profilekeys::kHangerToWallDefaults, key, size,
                   LengthToMm(m_fMaxToWall, m_nUnits));
}

bool CDlgGridModel::ApplyToGridSystem() {
  CGridSystem* system = System();
  if (!system || !m_doc) return false;
  CGridSettings& s = system->GetSettings();
  m_changeLevel = 0;

  // A choice without an edge detail names no system at all.
  if (GetSelectedEdgeIndex() < 0) {
    ShowMessage(QCoreApplication::translate("CDlgGridModel", "Choose an edge detail first."),
                IUserInterface::Ok, IUserInterface::Exclamation);
    m_focusRequest = IdTypeList;
    return false;
  }

  const SettingsBefore before(s);
  const uint16_t type = m_nPanelType == 1 ? CGridSettings::TypePlanks : CGridSettings::TypeTiles;
  const bool imperial = m_nPanelUnits == 1;
  const QString systemText = GetSelectedSystemText();
  double w = 0.0;
  double l = 0.0;
  if (!PassesApplyChecks(*system, systemText, type, w, l)) return false;

  const auto [borderX, borderY] = ApplyLayoutChoice(s, systemText, type, w, l);
  WriteChoiceToProfile(borderX, borderY, imperial);

  // The measurement system and the hanger distances.
  s.SetMeasurementSystem(imperial ? 2 : 0);
  const float hanger = Kept(LengthToMm(m_fHangerDistance, m_nUnits), before.hangerDistance);
  const float wall = Kept(LengthToMm(m_fMaxToWall, m_nUnits), before.maxToWall);
  s.SetHangerDistances(hanger, wall);

  // A new module, edge detail or panel type takes the products chosen for
  // the old one away.
  int level = s.GetGridAngle() != before.angle ? 1 : 0;
  const QString code = s.EdgeDetailCode(QString());
  const bool codeKept = code.isEmpty() || before.edgeCode.contains(code);
  const bool typeKept = s.GetSystemType() == before.systemType;
  if (!Same(s.GetModuleWidth(), before.moduleWidth) ||
      !Same(s.GetModuleLength(), before.moduleLength) || !codeKept || !typeKept) {
    ResetPanelsAndCrossTees(*system, systemText, type, imperial);
    level = 1;
  }
  const QString raster = ModuleRaster(s, imperial);
  s.SetModuleRaster(raster);
  if (!codeKept || raster != before.raster || !typeKept)
    ResetMainRunner(*system, systemText, raster, imperial);
  if (!codeKept || !typeKept) ResetHangersAccessoriesAndChannel(*system, systemText, imperial);

  const double ml = s.GetModuleLength();
  const int close = Names(systemText, "Close") || Names(systemText, "H4J4") ||
                            Names(systemText, "Hook-on") || ml < s.GetModuleWidth() - kTolerance
                        ? 1
                        : 0;
  s.SetCloseMainRunners(close);
  const bool channelChanged = ApplyChannelsAndPlenum(s, before);

  // The change level: 1 lays the grid out again, 2 only the channels.
  if (close != before.closeMainRunners || hanger != before.hangerDistance ||
      wall != before.maxToWall)
    level = 1;
  if (m_nHangerSpacing != before.hangerSpacing) {
    CQuantoraApp::Instance().WriteProfileInt(profilekeys::kHangerSpacing, m_nHangerSpacing);
    s.SetHangerSpacingMode(m_nHangerSpacing);
    level = 1;
  }
  if (channelChanged && level == 0) level = 2;
  m_changeLevel = level;

  LayOutAfterApply(s, level);
  SaveChannelDefaults();
  SaveHangerDefaults();
  return true;
}

bool CDlgGridModel::HangerValueInRange(double mm, double shownLow, const CCostRange& range,
                                       int control, const char* text) {
  if (range.Contains(mm)) return true;
  // The texts of the grid edit dialog, which checks the same values.
  const QString low = localnumbers::FormatInText(LengthFromMm(shownLow, m_nUnits), 2);
  const QString high = localnumbers::FormatInText(LengthFromMm(range.high, m_nUnits), 2);
  const QString label = CQuantoraApp::Instance().GetUnitsLabel();
  ShowMessage(
      sentences::OneStopAfter(QCoreApplication::translate("CDlgGridEditModel", text), {3}, label)
          .arg(low, high, label),
      IUserInterface::Ok, IUserInterface::Exclamation);
  m_focusRequest = control;
  return false;
}

// The checks before anything changes: the area, the custom size, the hanger
// distance against the smallest allowed and, for planks, the largest, and a
// plenum the chosen hanger cannot reach (OK there lets the user choose a new
// hanger). A missing panel for the module is only reported. `w` and `l`
// receive the chosen module size in millimetres.
bool CDlgGridModel::PassesApplyChecks(CGridSystem& system, const QString& systemText, uint16_t type,
                                      double& w, double& l) {
  if (!TakeCeilingArea(*m_doc, m_dArea)) return false;
  GetModuleSizeMm(w, l);
  if (IsCustomSizeOutOfRange()) return false;
  const double hangerMm = LengthToMm(m_fHangerDistance, m_nUnits);
  const double smallestHanger = m_nUnits == units::kMillimetres ? 100.0 : 101.6;
  if (hangerMm < smallestHanger) {
    ShowMessage(kMessageHangerTooSmall, IUserInterface::Ok, IUserInterface::Exclamation);
    m_focusRequest = IdHangerDistance;
    return false;
  }
  if (!HangerValueInRange(hangerMm, smallestHanger, sizeranges::kHangerDistance, IdHangerDistance,
                          "The hanger distance must lie between %1 and %2 %3.") ||
      !HangerValueInRange(LengthToMm(m_fMaxToWall, m_nUnits), 0.0, sizeranges::kHangerToWall,
                          IdMaxToWall,
                          "The hanger distance to the wall must lie between %1 and %2 %3.")) {
    return false;
  }
  if (!HasPanelsForModule(w, l, system.GetSettings().EdgeDetailCode(systemText), type))
    ShowMessage(kMessageNoData, IUserInterface::Ok, IUserInterface::Exclamation);
  if (m_nPanelType == 1 && m_bAskHangerLimit && !m_bCustom) {
    const float limit = GetMaxPlankHangerDistance();
    if (hangerMm > limit) {
      // The limit follows the text at once, with two decimals and no digit
      // grouping, as this message has always written it.
      ShowMessage(CStringTable::Load(kMessageHangerTooBig) +
                      localnumbers::Format(LengthFromMm(limit, m_nUnits), 2),
                  IUserInterface::Ok, IUserInterface::Exclamation);
      m_bAskHangerLimit = 0;
      m_focusRequest = IdHangerDistance;
      return false;
    }
  }
  const CHangers& hanger = system.GetHanger();
  if (hanger.GetMinLength() > 0 || hanger.GetMaxLength() > 0) {
    const double plenum = LengthToMm(m_fPlenumDepth, m_nUnits);
    if (plenum < hanger.GetMinLength() || plenum > hanger.GetMaxLength()) {
      if (ShowMessage(kMessagePlenum, IUserInterface::OkCancel, IUserInterface::Exclamation) !=
          IUserInterface::IdOk) {
        return false;
      }
      ReselectHangerForPlenum();
    }
  }
  return true;
}

// Writes the panel type, module (the custom size when chosen), edge detail,
// borders and grid angle into the settings; returns the borders in mm.
std::pair<float, float> CDlgGridModel::ApplyLayoutChoice(CGridSettings& s,
                                                         const QString& systemText, uint16_t type,
                                                         double w, double l) {
  int customPrevious = 0;
  float customWidth0 = 0.0f;
  float customLength0 = 0.0f;
  float borderX0 = 0.0f;
  float borderY0 = 0.0f;
  s.GetLayout(nullptr, nullptr, nullptr, &customPrevious, &customWidth0, &customLength0, &borderX0,
              &borderY0, nullptr);
  const float customWidth = Kept(LengthToMm(m_fCustomWidth, GetPanelUnit()), customWidth0);
  const float customLength = Kept(LengthToMm(m_fCustomLength, GetPanelUnit()), customLength0);
  if (m_bCustom) {
    w = customWidth;
    l = customLength;
  }
  m_strModuleSize = numbers::FormatFixed(w, 2) + QStringLiteral(" x ") + numbers::FormatFixed(l, 2);
  const float borderX = Kept(LengthToMm(m_fBorderX, m_nUnits), borderX0);
  const float borderY = Kept(LengthToMm(m_fBorderY, m_nUnits), borderY0);
  s.SetLayout(type, m_strModuleSize, systemText, m_bCustom ? 1 : 0, customWidth, customLength,
              borderX, borderY, static_cast<uint16_t>(m_nGridAngle));
  return {borderX, borderY};
}

// The choice becomes the default of the next ceiling system.
void CDlgGridModel::WriteChoiceToProfile(float borderX, float borderY, bool imperial) const {
  CQuantoraApp& app = CQuantoraApp::Instance();
  using namespace profilekeys;
  const bool imperialUnits = m_nUnits == units::kInches;
  app.WriteProfileString(imperialUnits ? kBorderXImperial : kBorderXMetric,
                         numbers::FormatFixed(borderX, 2));
  app.WriteProfileString(imperialUnits ? kBorderYImperial : kBorderYMetric,
                         numbers::FormatFixed(borderY, 2));
  app.WriteProfileInt(profilekeys::kGridSystemSize, m_moduleSel);
  app.WriteProfileInt(profilekeys::kGridSystemName, m_typeSel);
  app.WriteProfileInt(profilekeys::kGridSystemType, m_nPanelType == 1 ? 1 : 0);
  app.WriteProfileInt(profilekeys::kGridSystemPanelUnits, imperial ? 2 : 0);
}

// The channel distances (for a system with channels) and the plenum depth;
// true when a channel distance changed.
bool CDlgGridModel::ApplyChannelsAndPlenum(CGridSettings& s, const SettingsBefore& before) {
  bool channelChanged = false;
  if (HasChannels()) {
    const float border = Kept(LengthToMm(m_fChannelMaxBorder, m_nUnits), before.channelBorder);
    const float distance = Kept(LengthToMm(m_fChannelDistance, m_nUnits), before.channelDistance);
    s.SetChannelMaxBorder(border);
    s.SetChannelDistance(distance);
    channelChanged = border != before.channelBorder || distance != before.channelDistance;
  }
  s.SetPlenumDepth(Kept(LengthToMm(m_fPlenumDepth, m_nUnits), s.GetPlenumDepth()));
  return channelChanged;
}

// Lays the grid out again as far as `level` asks; a system without a grid
// yet is laid out in full. In the area mode the grid is only marked as there.
void CDlgGridModel::LayOutAfterApply(CGridSettings& s, int level) {
  if (s.HasGrid() && level == 0) return;
  if (!m_doc->IsAreaOnly()) {
    s.SetGridShift(0, 0);
    ShowMessages(m_doc->RecalculateActiveGridSystem(s.HasGrid() ? level : 1));
    m_doc->NotifyGridLaidOut();
  } else {
    s.SetHasGrid();
  }
}
