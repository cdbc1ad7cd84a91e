// The "Grid & Panels" dialog without its widgets: initialisation, lists,
// defaults by size, preview and the checks of the apply step. The apply
// step itself is in dlggridapply.cpp.
#include "systemdialogs/dlggridmodel.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>
#include <memory>

#include "ceiling/gridsettings.h"
#include "ceiling/gridsystem.h"
#include "ceiling/hangerplacement.h"
#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "geometry/numbertext.h"
#include "geometry/rounding.h"
#include "platform/database.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "platform/units.h"

// IsCustomSizeOutOfRange fills the two "%.2f" placeholders of 32919 itself, in order, with the
// minimum and then the maximum.
QUANTORA_STRINGS(
    dlggridmodel,
    {
        {18535, "m2"},
        {18537, "sf."},
        {18591,
         "There are currently no ceiling systems available for the selected country. Please go to "
         "the Tools/Options menu and select another country on the Regional Settings tab."},
        {32910, "Secondary Grid"},
        {32911, "Primary Grid"},
        {32919,
         "The custom panel size is out of range. Possible values are between %.2f and %.2f."},
        {32923, "Length is less than or equal to 2 x width"},
        {32924, "Length is greater than 2 x width"},
    })

namespace {

// One row for each edge-detail index: the name searched for in system texts, a picture id, and
// built-in channel defaults for metric and imperial. Rows for systems without channels carry
// zeros.
struct EdgeRow {
  const char* systemText;
  int picture;
  unsigned metricDistance, metricBorder, imperialDistance, imperialBorder;
};

// The row order is the index numbering that SystemIndexOfText returns and that ListItem::data
// holds; for example, H2J2 is 7 and Lunetta is 14 in both places.
constexpr EdgeRow kEdgeRows[CDlgGridModel::kEdgeDetailCount] = {
    {"Flatpan", 179, 0, 0, 0, 0},
    {"Flatpan, Close", 179, 0, 0, 0, 0},
    {"Recessa", 180, 0, 0, 0, 0},
    {"Recessa, Close", 180, 0, 0, 0, 0},
    {"RecessaW2", 220, 0, 0, 0, 0},
    {"Slimline", 181, 0, 0, 0, 0},
    {"Slimline, Close", 181, 0, 0, 0, 0},
    {"H2J2", 186, 180000, 75000, 152400, 76200},
    {"QV2", 185, 180000, 75000, 152400, 76200},
    {"H4J4", 184, 120000, 60000, 121920, 60960},
    {"Hook-on 5", 235, 150000, 60000, 152400, 60960},
    {"Hook-on 3", 236, 150000, 60000, 152400, 60960},
    {"Elvo", 190, 0, 0, 0, 0},
    {"Dorado", 260, 0, 0, 0, 0},
    {"Lunetta", 180, 0, 0, 0, 0},
};

// These letters are the values of the TYPE and MEASUREMENT_SYSTEM columns used in the SYSTEMS
// queries.
QString TypeLetter(int panelType) {
  return panelType == 0 ? QStringLiteral("T") : QStringLiteral("P");
}
QString UnitLetter(int panelUnits) {
  return panelUnits == 0 ? QStringLiteral("M") : QStringLiteral("I");
}
// This profile string is the COUNTRY value that every SYSTEMS query filters on.
QString Market() {
  return CQuantoraApp::Instance().GetProfileString(profilekeys::kGridSystemsOffer);
}
// Returns null while the database is disabled; callers then treat the lists as empty.
std::unique_ptr<CDatabase> OpenSettingsDatabase() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  if (!app.IsDatabaseEnabled()) return nullptr;
  return app.OpenDatabase(app.GetSettingsDatabasePath());
}

// The two sides of a module text "<w> x <l>": the number before the first
// "x" and the number after it, leading blanks skipped.
void SplitModule(const QString& text, double* w, double* l) {
  // Only a lowercase 'x' splits the text. "600 x 1200" gives 600 and 1200, and a text with no 'x'
  // parses the whole text as the first side.
  const qsizetype x = text.indexOf(QLatin1Char('x'));
  const QString first = x < 0 ? text : text.left(x);
  const QString second = x < 0 ? QString() : text.mid(x + 1);
  *w = numbers::ParseLeadingDouble(first.trimmed());
  *l = numbers::ParseLeadingDouble(second.trimmed());
}

// Sizes count as equal within kTolerance, so round-off from unit conversions does not break a
// match.
bool Same(double a, double b) { return std::fabs(a - b) <= CDlgGridModel::kTolerance; }

}  // namespace

CDlgGridModel::CDlgGridModel(CQuantoraDoc* document, int guideSpecMode)
    : m_nGuideSpecMode(guideSpecMode),
      m_nUnits(CQuantoraApp::Instance().GetUnits()),
      m_dArea(document ? document->GetCeilingArea() : 0.0),
      m_doc(document) {}

CGridSystem* CDlgGridModel::System() const {
  return m_doc ? m_doc->GetActiveGridSystem() : nullptr;
}

// ---- edge-index table ---------------------------------------------------------------

QString CDlgGridModel::SystemTextOfIndex(int index) {
  // Out-of-range indices, including the -1 used for "no selection", give an empty text.
  if (index < 0 || index >= kEdgeDetailCount) return QString();
  return QString::fromLatin1(kEdgeRows[index].systemText);
}

int CDlgGridModel::PictureOfIndex(int index) {
  // 0 means "no picture"; ShowEdgeDetailPicture then keeps the previous one.
  if (index < 0 || index >= kEdgeDetailCount) return 0;
  return kEdgeRows[index].picture;
}

void CDlgGridModel::BuiltInChannelDefaults(int index, bool metric, unsigned* distance,
                                           unsigned* maxBorder) {
  unsigned d = 0;
  unsigned b = 0;
  // Out-of-range indices give zero defaults. Either output pointer may be null.
  if (index >= 0 && index < kEdgeDetailCount) {
    d = metric ? kEdgeRows[index].metricDistance : kEdgeRows[index].imperialDistance;
    b = metric ? kEdgeRows[index].metricBorder : kEdgeRows[index].imperialBorder;
  }
  if (distance) *distance = d;
  if (maxBorder) *maxBorder = b;
}

int CDlgGridModel::SystemIndexOfText(const QString& text) {
  const auto has = [&text](const char* word) {
    return text.contains(QLatin1String(word), Qt::CaseSensitive);
  };
  // The tests run in sequence and later matches win: "RecessaW2" first gets 2 and then 4, and
  // "Recessa, Close" gets 3. A text that matches nothing gives -1.
  const bool close = has("Close");
  int result = -1;
  if (has("Flatpan")) result = close ? 1 : 0;
  if (has("Recessa")) result = close ? 3 : 2;
  if (has("Slimline")) result = close ? 6 : 5;
  if (has("W2")) result = 4;
  if (has("H2J2")) result = 7;
  if (has("H4J4")) result = 9;
  if (has("QV2")) result = 8;
  if (has("Hook-on 5")) result = 10;
  if (has("Hook-on 3")) result = 11;
  if (has("Elvo")) result = 12;
  if (has("Dorado")) result = 13;
  if (has("Lunetta")) result = 14;
  return result;
}

// ---- initialisation -----------------------------------------------------------------

bool CDlgGridModel::Initialise() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  const QString label = app.GetUnitsLabel();
  m_areaCaption = QCoreApplication::translate("CDlgGridModel", "Area (%1)")
                      .arg(CStringTable::Load(units::IsMmOrMetres(m_nUnits) ? 18535 : 18537));
  m_plenumCaption = QCoreApplication::translate("CDlgGridModel", "Plenum Depth (%1)").arg(label);
  m_areaEnabled = m_doc && m_doc->IsAreaOnly();

  CGridSystem* system = System();
  uint16_t systemType = CGridSettings::TypeNoGrid;
  QString moduleText;
  QString systemText;
  int custom = 0;
  float customWidth = 0.0f;
  float customLength = 0.0f;
  float borderX = 0.0f;
  float borderY = 0.0f;
  uint16_t angle = 0;
  if (system) {
    system->GetSettings().GetLayout(&systemType, &moduleText, &systemText, &custom, &customWidth,
                                    &customLength, &borderX, &borderY, &angle);
  }
  m_bCustom = custom != 0;
  m_nGridAngle = angle;

  // A system counts as already set up only when both its module text and its system text are
  // non-empty; otherwise the profile defaults are used.
  const bool existing = !moduleText.isEmpty() && !systemText.isEmpty();
  if (existing) {
    m_fBorderX = borderX;
    m_fBorderY = borderY;
    m_nPanelType = systemType == CGridSettings::TypePlanks ? 1 : 0;
    m_nPanelUnits = system->GetSettings().GetMeasurementSystem() != 0 ? 1 : 0;
  } else {
    using namespace profilekeys;
    const bool imperial = m_nUnits == units::kInches;
    // The profile borders are read as millimetres, like the stored ones; both are converted to the
    // display unit after the market check.
    m_fBorderX = static_cast<float>(numbers::ParseLeadingDouble(
        app.GetProfileString(imperial ? kBorderXImperial : kBorderXMetric)));
    m_fBorderY = static_cast<float>(numbers::ParseLeadingDouble(
        app.GetProfileString(imperial ? kBorderYImperial : kBorderYMetric)));
    m_nPanelType = app.GetProfileInt(profilekeys::kGridSystemType) == 1 ? 1 : 0;
    m_nPanelUnits = app.GetProfileInt(profilekeys::kGridSystemPanelUnits) == 0 ? 0 : 1;
  }

  // This must run before the conversions below, because it may change the panel type and unit that
  // GetPanelUnit returns.
  if (!UpdateTypeAndUnitChoices()) {
    ShowMessage(kMessageNoSystems, IUserInterface::Ok, IUserInterface::Exclamation);
    return false;
  }

  // Custom sizes are shown in the panel unit, while borders, hangers and channels use the display
  // unit.
  m_fCustomWidth = static_cast<float>(LengthFromMm(customWidth, GetPanelUnit()));
  m_fCustomLength = static_cast<float>(LengthFromMm(customLength, GetPanelUnit()));
  m_fBorderX = static_cast<float>(LengthFromMm(m_fBorderX, m_nUnits));
  m_fBorderY = static_cast<float>(LengthFromMm(m_fBorderY, m_nUnits));
  m_nHangerSpacing = system ? system->GetSettings().GetHangerSpacingMode() : 0;

  FillSystemTypeList();
  FillModuleSizeList();
  m_strModuleSize = SelectedModuleText();
  m_strSystemType = m_typeSel >= 0 ? m_typeList[m_typeSel].text : QString();

  if (existing) {
    const CGridSettings& s = system->GetSettings();
    // The stored module text in millimetres is turned into panel-unit text. The system type is
    // then reselected, and the module list is refilled for that type and matched against the text.
    m_strModuleSize = FormatModuleForPanelUnit(moduleText, GetPanelUnit());
    m_strSystemType = SelectSystemType(systemText);
    FillModuleSizeList();
    UpdateCustomSizeControls();
    float distance = 0.0f;
    float maxToWall = 0.0f;
    s.GetHangerDistances(&distance, &maxToWall);
    m_fHangerDistance = static_cast<float>(LengthFromMm(distance, m_nUnits));
    m_fMaxToWall = static_cast<float>(LengthFromMm(maxToWall, m_nUnits));
    m_fChannelDistance = static_cast<float>(LengthFromMm(s.GetChannelDistance(), m_nUnits));
    m_fChannelMaxBorder = static_cast<float>(LengthFromMm(s.GetChannelMaxBorder(), m_nUnits));
  } else {
    const int name = app.GetProfileInt(profilekeys::kGridSystemName);
    // A stored index outside the freshly queried list becomes -1, meaning no selection.
    m_typeSel = name >= 0 && name < static_cast<int>(m_typeList.size()) ? name : -1;
    FillModuleSizeList();
    const int size = app.GetProfileInt(profilekeys::kGridSystemSize);
    m_moduleSel = size >= 0 && size < static_cast<int>(m_moduleList.size()) ? size : -1;
    m_strModuleSize = SelectedModuleText();
    m_strSystemType = m_typeSel >= 0 ? m_typeList[m_typeSel].text : QString();
    UpdateCustomSizeControls();
    LoadChannelDefaults();
    LoadHangerDefaults();
  }

  const float plenum = system ? system->GetSettings().GetPlenumDepth() : 0.0f;
  // The plenum depth is shown rounded to two decimals in the display unit.
  m_fPlenumDepth = static_cast<float>(RoundHalfUp(LengthFromMm(plenum, m_nUnits), 2));
  UpdatePrimaryGridControls();
  ShowEdgeDetailPicture();
  m_hangersCaption = QCoreApplication::translate("CDlgGridModel", "Hangers (%1)").arg(label);
  m_borderCaption = QCoreApplication::translate("CDlgGrid", "Min. size of border panel") +
                    QStringLiteral(" (") + label + QStringLiteral(")");
  return true;
}

// ---- handlers ----------------------------------------------------------------------

// The lists, picture, controls and defaults that follow the panel type and
// unit.
void CDlgGridModel::RefillForPanelChoice() {
  // The type list must be filled first, because the module query filters on the selected type's
  // edge code.
  FillSystemTypeList();
  FillModuleSizeList();
  m_strModuleSize = SelectedModuleText();
  ShowEdgeDetailPicture();
  UpdatePrimaryGridControls();
  LoadChannelDefaults();
  LoadHangerDefaults();
}

void CDlgGridModel::OnPanelType(int type) {
  m_nPanelType = type;
  // The market's offer first, so that the lists are filled for the panel
  // type and unit that stay chosen.
  UpdateTypeAndUnitChoices();
  RefillForPanelChoice();
}

void CDlgGridModel::OnPanelUnits(int units) {
  // The custom size is cleared because it was entered in the previous panel unit.
  m_nPanelUnits = units;
  ResetCustomSize();
  RefillForPanelChoice();
}

void CDlgGridModel::OnCustom(bool on) {
  m_bCustom = on;
  UpdateCustomSizeControls();
}

void CDlgGridModel::OnSelChangeSystemType(int index) {
  // With no valid selection, FillModuleSizeList returns at once and the previous module list
  // stays.
  m_typeSel = index >= 0 && index < static_cast<int>(m_typeList.size()) ? index : -1;
  m_strSystemType = m_typeSel >= 0 ? m_typeList[m_typeSel].text : QString();
  FillModuleSizeList();
  m_strModuleSize = SelectedModuleText();
  ShowEdgeDetailPicture();
  LoadChannelDefaults();
  LoadHangerDefaults();
  UpdatePrimaryGridControls();
}

void CDlgGridModel::OnSelChangeModuleSize(int index) {
  m_moduleSel = index >= 0 && index < static_cast<int>(m_moduleList.size()) ? index : -1;
  m_strModuleSize = SelectedModuleText();
  LoadChannelDefaults();
  LoadHangerDefaults();
}

// ---- lists --------------------------------------------------------------------------

bool CDlgGridModel::UpdateTypeAndUnitChoices() {
  // One flag for each pair of panel type and measurement system offered in the market; they stay
  // false when the database is closed or the query fails.
  bool metricTiles = false;
  bool metricPlanks = false;
  bool imperialTiles = false;
  bool imperialPlanks = false;
  if (std::unique_ptr<CDatabase> db = OpenSettingsDatabase()) {
    std::optional<CRecordset> rs = db->Query(
        QStringLiteral("SELECT DISTINCT TYPE,MEASUREMENT_SYSTEM FROM SYSTEMS WHERE COUNTRY = ?"),
        {Market()});
    for (; rs && !rs->IsEOF(); rs->MoveNext()) {
      const QString type = rs->GetFieldString(QStringLiteral("TYPE"));
      const QString unit = rs->GetFieldString(QStringLiteral("MEASUREMENT_SYSTEM"));
      if (unit == u"M" && type == u"T") metricTiles = true;
      if (unit == u"M" && type == u"P") metricPlanks = true;
      if (unit == u"I" && type == u"T") imperialTiles = true;
      if (unit == u"I" && type == u"P") imperialPlanks = true;
    }
  }
  // Nothing offered: every choice is disabled, and the panel type and unit are left as they were.
  if (!metricTiles && !metricPlanks && !imperialTiles && !imperialPlanks) {
    m_metricEnabled = m_imperialEnabled = m_planksEnabled = m_tileEnabled = false;
    return false;
  }
  m_tileEnabled = metricTiles || imperialTiles;
  m_planksEnabled = metricPlanks || imperialPlanks;
  // The panel type is forced to the only kind offered, so at least one of metric and imperial
  // below is true and one branch always sets the units.
  if (!m_tileEnabled) m_nPanelType = 1;
  if (!m_planksEnabled) m_nPanelType = 0;
  const bool metric = m_nPanelType == 0 ? metricTiles : metricPlanks;
  const bool imperial = m_nPanelType == 0 ? imperialTiles : imperialPlanks;
  if (metric && imperial) {
    m_metricEnabled = m_imperialEnabled = true;
  } else if (metric) {
    m_nPanelUnits = 0;
    m_metricEnabled = true;
    m_imperialEnabled = false;
  } else if (imperial) {
    m_nPanelUnits = 1;
    m_metricEnabled = false;
    m_imperialEnabled = true;
  }
  return true;
}

std::vector<CDlgGridModel::ListItem> CDlgGridModel::QueryTypeList(bool* ok) const {
  std::vector<ListItem> items;
  *ok = false;
  std::unique_ptr<CDatabase> db = OpenSettingsDatabase();
  if (!db) return items;
  std::optional<CRecordset> rs = db->Query(
      QStringLiteral("SELECT DISTINCT SYSTEM_TYPE,TYPE_ORDER FROM SYSTEMS WHERE TYPE = ? AND "
                     "COUNTRY = ? AND MEASUREMENT_SYSTEM = ? ORDER BY TYPE_ORDER"),
      {TypeLetter(m_nPanelType), Market(), UnitLetter(m_nPanelUnits)});
  if (!rs) return items;
  *ok = true;
  for (; !rs->IsEOF(); rs->MoveNext()) {
    const QString code = rs->GetFieldString(QStringLiteral("SYSTEM_TYPE"));
    // data holds the edge-detail index, found through the edge's name, so the picture and the
    // defaults can follow the selection.
    items.push_back({CGridSettings::EdgeDetailDisplayName(code),
                     SystemIndexOfText(CGridSettings::EdgeDetailName(code))});
  }
  return items;
}

void CDlgGridModel::FillSystemTypeList() {
  bool ok = false;
  m_typeList = QueryTypeList(&ok);
  m_typeSel = -1;
  if (ok && !m_typeList.empty()) m_typeSel = 0;
  // The first entry is selected whenever the query returned rows.
  m_strSystemType = m_typeSel >= 0 ? m_typeList[0].text : QString();
}

void CDlgGridModel::FillModuleSizeList() {
  // Without a selected type, the old list and selection are left unchanged.
  if (m_typeSel < 0) return;
  m_moduleList.clear();
  m_moduleSel = -1;
  std::unique_ptr<CDatabase> db = OpenSettingsDatabase();
  if (!db) return;
  const QString code = CGridSettings().EdgeDetailCode(GetSelectedSystemText());
  std::optional<CRecordset> rs = db->Query(
      QStringLiteral("SELECT WIDTH,HEIGHT,MEASUREMENT_SYSTEM FROM SYSTEMS WHERE SYSTEM_TYPE = ? "
                     "AND TYPE = ? AND COUNTRY = ? AND MEASUREMENT_SYSTEM = ? ORDER BY SIZE_ORDER"),
      {code, TypeLetter(m_nPanelType), Market(), UnitLetter(m_nPanelUnits)});
  if (!rs) return;
  for (; !rs->IsEOF(); rs->MoveNext()) {
    // Entries read "<width> x <height>", in the same form that SplitModule parses.
    m_moduleList.push_back({rs->GetFieldString(QStringLiteral("WIDTH")) + QStringLiteral(" x ") +
                                rs->GetFieldString(QStringLiteral("HEIGHT")),
                            -1});
  }
  // Reselects the size that was shown before, so a refill keeps the user's choice whenever the new
  // list offers it.
  SelectModuleByText(m_strModuleSize);
}

void CDlgGridModel::SelectModuleByText(const QString& text) {
  m_moduleSel = -1;
  if (m_moduleList.empty()) return;
  // The same size in either orientation first: a module of 1200 x 600 is
  // the list's 600 x 1200.
  double w = 0.0;
  double l = 0.0;
  SplitModule(text, &w, &l);
  if (w > 0.0 && l > 0.0) {
    for (std::size_t i = 0; i < m_moduleList.size(); ++i) {
      double a = 0.0;
      double b = 0.0;
      SplitModule(m_moduleList[i].text, &a, &b);
      if ((Same(a, w) && Same(b, l)) || (Same(a, l) && Same(b, w))) {
        m_moduleSel = static_cast<int>(i);
        return;
      }
    }
  }
  // Second try: a case-insensitive prefix match on the text. An empty text matches the first
  // entry.
  for (std::size_t i = 0; i < m_moduleList.size(); ++i) {
    if (m_moduleList[i].text.startsWith(text, Qt::CaseInsensitive)) {
      m_moduleSel = static_cast<int>(i);
      return;
    }
  }
  // Third try: with no match at all, the first size is selected.
  m_moduleSel = 0;
}

QString CDlgGridModel::SelectedModuleText() const {
  return m_moduleSel >= 0 && m_moduleSel < static_cast<int>(m_moduleList.size())
             ? m_moduleList[m_moduleSel].text
             : QString();
}

int CDlgGridModel::GetSelectedEdgeIndex() const {
  return m_typeSel >= 0 && m_typeSel < static_cast<int>(m_typeList.size())
             ? m_typeList[m_typeSel].data
             : -1;
}

QString CDlgGridModel::GetSelectedSystemText() const {
  return SystemTextOfIndex(GetSelectedEdgeIndex());
}

QString CDlgGridModel::SelectSystemType(const QString& text) {
  const int index = SystemIndexOfText(text);
  for (std::size_t i = 0; i < m_typeList.size(); ++i) {
    if (m_typeList[i].data == index) {
      m_typeSel = static_cast<int>(i);
      return m_typeList[i].text;
    }
  }
  return QString();
}

// ---- defaults by size -------------------------------------------------------------------

QString CDlgGridModel::DefaultsKey(int panelType, int edgeIndex, int units) {
  // Panel type 0 gives "P" and any other type "T", followed by the edge index and "_IMP" for
  // imperial units; type 1, edge 9 and a non-imperial unit give "T9".
  QString key = panelType == 0 ? QStringLiteral("P") : QStringLiteral("T");
  key += QString::number(edgeIndex);
  if (units::IsImperial(units)) key += QStringLiteral("_IMP");
  return key;
}

QString CDlgGridModel::GetDefaultsKey() const {
  return DefaultsKey(m_nPanelType, GetSelectedEdgeIndex(), m_nUnits);
}

void CDlgGridModel::LoadChannelDefaults() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  // Metric or imperial is chosen by the application's setting, not by the panel unit.
  const bool metric = app.IsMetric();
  const QString key = GetDefaultsKey();
  const QString size = SelectedModuleText();
  unsigned distance = 0;
  unsigned border = 0;
  BuiltInChannelDefaults(GetSelectedEdgeIndex(), metric, &distance, &border);
  const auto read = [&](QLatin1StringView kind, unsigned def) {
    const unsigned stored = static_cast<unsigned>(app.GetProfileInt(
        profilekeys::SizeDefaultsSection(kind, key), size, static_cast<int>(def)));
    // Profile values and built-in defaults are both in hundredths of a millimetre: a built-in
    // 180000 becomes 1800 mm before conversion, and the result is rounded to two decimals.
    return RoundHalfUp(LengthFromMm(stored / 100.0, m_nUnits), 2);
  };
  m_fChannelDistance = static_cast<float>(read(profilekeys::kChannelDistanceDefaults, distance));
  m_fChannelMaxBorder = static_cast<float>(read(profilekeys::kChannelDeltaDefaults, border));
}

void CDlgGridModel::LoadHangerDefaults() {
  ComputeDefaultHangerDistances(
      CQuantoraApp::Instance().IsMetric() ? 1 : 0, m_nUnits,
      m_nPanelType == 0 ? CGridSettings::TypeTiles : CGridSettings::TypePlanks,
      GetSelectedEdgeIndex(), GetModuleMaxSideMm(), &m_fHangerDistance, &m_fMaxToWall);
}

// ---- sizes ------------------------------------------------------------------------------

void CDlgGridModel::GetModuleSizeMm(double& w, double& l) const {
  if (m_bCustom) {
    // Custom sizes are converted without rounding, while list sizes are rounded to two decimals in
    // millimetres.
    w = LengthToMm(m_fCustomWidth, GetPanelUnit());
    l = LengthToMm(m_fCustomLength, GetPanelUnit());
    return;
  }
  double a = 0.0;
  double b = 0.0;
  SplitModule(m_strModuleSize, &a, &b);
  w = RoundHalfUp(LengthToMm(a, GetPanelUnit()), 2);
  l = RoundHalfUp(LengthToMm(b, GetPanelUnit()), 2);
}

float CDlgGridModel::GetModuleMaxSideMm() const {
  double w = 0.0;
  double l = 0.0;
  GetModuleSizeMm(w, l);
  return static_cast<float>(MaxValue(w, l));
}

QString CDlgGridModel::FormatModuleForPanelUnit(const QString& moduleText, int unit) {
  double w = 0.0;
  double l = 0.0;
  SplitModule(moduleText, &w, &l);
  w = RoundHalfUp(LengthFromMm(w, unit), 2);
  l = RoundHalfUp(LengthFromMm(l, unit), 2);
  // Only the length can keep a decimal: 600 x 1219.2 keeps "1219.2", and the width is always
  // written with no decimals.
  const bool fraction = l - std::floor(l) > 0.0;
  return numbers::FormatFixed(w, 0) + QStringLiteral(" x ") +
         numbers::FormatFixed(l, fraction ? 1 : 0);
}

bool CDlgGridModel::HasChannels() const {
  const QString text = GetSelectedSystemText();
  // These are the same four names whose edge rows carry non-zero channel defaults.
  return text.contains(QLatin1String("H4J4")) || text.contains(QLatin1String("H2J2")) ||
         text.contains(QLatin1String("QV2")) || text.contains(QLatin1String("Hook-on"));
}

void CDlgGridModel::UpdatePrimaryGridControls() {
  const QString text = GetSelectedSystemText();
  // H4J4 and Hook-on channels are labelled as the primary grid; other systems get the
  // secondary-grid caption.
  const bool primary =
      text.contains(QLatin1String("H4J4")) || text.contains(QLatin1String("Hook-on"));
  m_primaryGridCaption = CStringTable::Load(primary ? 32911 : 32910) + QStringLiteral(" (") +
                         CQuantoraApp::Instance().GetUnitsLabel() + QStringLiteral(")");
  m_channelEditsEnabled = HasChannels();
}

void CDlgGridModel::ShowEdgeDetailPicture() {
  const int picture = PictureOfIndex(GetSelectedEdgeIndex());
  if (picture != 0) m_pictureId = picture;
}

void CDlgGridModel::UpdateCustomSizeControls() {
  // Written as a negated test, so NaN is reset to zero as well as negative values.
  if (!(m_fCustomWidth > 0.0f)) m_fCustomWidth = 0.0f;
  if (!(m_fCustomLength > 0.0f)) m_fCustomLength = 0.0f;
  m_moduleListEnabled = !m_bCustom;
  m_customEditsEnabled = m_bCustom;
}

void CDlgGridModel::ResetCustomSize() {
  m_fCustomWidth = 0.0f;
  m_fCustomLength = 0.0f;
}

CDlgGridModel::Preview CDlgGridModel::ModulePreview(int buttonWidth, int buttonHeight, double w,
                                                    double l, unsigned angle) {
  Preview p;
  // The scale depends only on the button width, so the preview keeps the same size for every
  // height. With a width of 530, s = 510 / 5100 = 0.1, and a 600 mm side gives a half-width of 60
  // pixels.
  const double s = (buttonWidth - 20) / (2.0 * 2550.0);
  const double hx = s * w;
  const double hy = s * l;
  // The angle is in degrees and is converted to radians for cos and sin.
  const double a = angle / 57.29577951471995;
  const double c = std::cos(a);
  const double sn = std::sin(a);
  const double xs[4] = {-hx, hx, hx, -hx};
  const double ys[4] = {-hy, -hy, hy, hy};
  const int cx = buttonWidth / 2;
  const int cy = buttonHeight / 2;
  for (int i = 0; i < 4; ++i) {
    // Each corner is rotated about the centre of the button.
    const double x = xs[i] * c - ys[i] * sn;
    const double y = xs[i] * sn + ys[i] * c;
    p.corners[i] =
        QPoint(cx + static_cast<int>(std::round(x)), cy + static_cast<int>(std::round(y)));
  }
  // The rectangle is filled only when both half-sides are wider than one pixel.
  p.filled = hx > 1.0 && hy > 1.0;
  return p;
}

// ---- checks -------------------------------------------------------------------------------

bool CDlgGridModel::IsCustomSizeOutOfRange() const {
  if (!m_bCustom) return false;
  // The limits are in millimetres and are tested after the entry is converted from the panel unit.
  constexpr double kMin = 10.0;
  constexpr double kMax = 10000.0;
  const double w = LengthToMm(m_fCustomWidth, GetPanelUnit());
  const double l = LengthToMm(m_fCustomLength, GetPanelUnit());
  if (w > kMax || w < kMin || l > kMax || l < kMin) {
    // The two "%.2f" of the text in turn: the minimum, then the maximum,
    // each with two decimals and no digit grouping, as "%.2f" writes them.
    QString text = CStringTable::Load(kMessageCustomRange);
    for (double limit : {kMin, kMax}) {
      const qsizetype at = text.indexOf(QLatin1String("%.2f"));
      if (at < 0) break;
      text.replace(at, 4,
                   localnumbers::Format(RoundHalfUp(LengthFromMm(limit, GetPanelUnit()), 2), 2));
    }
    ShowMessage(text, IUserInterface::Ok, IUserInterface::Exclamation);
    return true;
  }
  return false;
}

bool CDlgGridModel::HasPanelsForModule(double w, double l, const QString& edgeCode,
                                       int systemType) const {
  CQuantoraApp& app = CQuantoraApp::Instance();
  // With an empty edge code or a disabled database, no module counts as having panels.
  if (edgeCode.isEmpty() || !app.IsDatabaseEnabled()) return false;
  std::unique_ptr<CDatabase> db = app.OpenDatabase(app.GetMainDataFile());
  if (!db) return false;
  std::optional<CRecordset> rs = db->Query(
      QStringLiteral("SELECT DISTINCT * FROM PANELS WHERE PANEL_TYPE = ?"),
      {systemType == CGridSettings::TypePlanks ? QStringLiteral("P") : QStringLiteral("T")});
  if (!rs) return false;
  const double mw = RoundHalfUp(w, 2);
  const double ml = RoundHalfUp(l, 2);
  for (; !rs->IsEOF(); rs->MoveNext()) {
    // The edge-detail filter, as a text search that ignores case.
    if (!rs->GetFieldString(QStringLiteral("EDGE_DETAIL")).contains(edgeCode, Qt::CaseInsensitive))
      continue;
    const QString tag = rs->GetFieldString(QStringLiteral("MEASUREMENT_SYSTEM"));
    // Each row is parsed in its own measurement system, so panels stored in either system can
    // match the module in millimetres.
    const double pw = RoundHalfUp(ParseLength(rs->GetFieldString(QStringLiteral("WIDTH")), tag), 2);
    const double pl =
        RoundHalfUp(ParseLength(rs->GetFieldString(QStringLiteral("LENGTH")), tag), 2);
    if ((Same(ml, pw) && Same(mw, pl)) || (Same(mw, pw) && Same(ml, pl)) ||
        (mw == 0.0 && ml == 0.0)) {
      return true;
    }
  }
  return false;
}

float CDlgGridModel::GetMaxPlankHangerDistance() const {
  // Only planks have this limit; -1 is returned for tiles.
  if (m_nPanelType != 1) return -1.0f;
  double w = 0.0;
  double l = 0.0;
  GetModuleSizeMm(w, l);
  // The limit falls as the longer module side grows: a 1200 mm side gives 1250.
  return static_cast<float>(1500000.0 / MaxValue(w, l));
}
