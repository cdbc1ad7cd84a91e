#include "ceiling/gridsettings.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "ceiling/unitsystem.h"
#include "core/quantoraapp.h"
#include "platform/listserialize.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"
#include "platform/stringtable.h"
#include "platform/units.h"

QUANTORA_IMPLEMENT_SERIAL(CGridSettings)

namespace {

// The mark in a system's name (as the product data and the preset files
// write it) of a system whose main runners lie close together. It is data,
// never shown: it stays the same in every program language, so it is kept
// out of the language packs.
const QString kCloseMainRunnersMarker = QStringLiteral(" ,MR Close");

QUANTORA_STRINGS(gridsettings, {
                                   {32866, "Flatpan"},
                                   {32873, "Recessa W2"},
                                   {32867, "Recessa"},
                                   {32868, "SlimLine"},
                                   {32908, "Semi-concealed H2J2"},
                                   {32909, "Semi-concealed QV2"},
                                   {32869, "H4J4"},
                                   {168, "Hook-on 5mm bevel"},
                                   {169, "Hook-on 3mm bevel"},
                                   {32871, "Elvo"},
                                   {18585, "Dorado"},
                               })

// The edge details in the order of the substring search. `search` is looked
// for in system texts, `name` is what a code stands for.
struct EdgeDetail {
  const char* search;
  const char* code;
  const char* name;
  unsigned number;
  int displayId;        // string id of the display text, 0 for the fixed text
  const char* display;  // fixed display text
};

constexpr EdgeDetail kEdgeDetails[] = {
    {"Flatpan", "F", "Flatpan", 0, 32866, nullptr},
    // Before "Recessa": a "Recessa W2" system is a W2 system.
    {"W2", "W2", "Recessa W2", 4, 32873, nullptr},
    {"Recessa", "R", "Recessa", 2, 32867, nullptr},
    {"Slimline", "S", "Slimline", 5, 32868, nullptr},
    {"H2J2", "H2J2", "H2J2", 7, 32908, nullptr},
    {"QV2", "QV2", "QV2", 8, 32909, nullptr},
    {"H4J4", "H4J4", "H4J4", 9, 32869, nullptr},
    {"Hook-on 5", "HN5", "Hook-on 5", 10, 168, nullptr},
    {"Hook-on 3", "HN3", "Hook-on 3", 11, 169, nullptr},
    {"Elvo", "E", "Elvo", 12, 32871, nullptr},
    {"Dorado", "D", "Dorado", 13, 18585, nullptr},
    {"Lunetta", "LU", "Lunetta", 14, 0, "Lunetta"},
};

QString DisplayText(const EdgeDetail& row) {
  return row.displayId != 0 ? CStringTable::Load(row.displayId) : QString::fromLatin1(row.display);
}

const EdgeDetail* FirstEdgeDetailIn(const QString& text) {
  for (const EdgeDetail& row : kEdgeDetails) {
    if (text.contains(QLatin1String(row.search), Qt::CaseSensitive)) return &row;
  }
  return nullptr;
}

const EdgeDetail* EdgeDetailWithCode(const QString& code) {
  for (const EdgeDetail& row : kEdgeDetails) {
    if (code == QLatin1String(row.code)) return &row;
  }
  return nullptr;
}

// A module side read from text; what is not a finite number gives 0, so
// that loops stepping by the module refuse it.
double ReadModuleSide(const QString& text) {
  const double v = numbers::ParseLeadingDouble(text);
  return std::isfinite(v) ? v : 0.0;
}

}  // namespace

CGridSettings::CGridSettings() {
  const CQuantoraApp& app = CQuantoraApp::Instance();
  // Imperial users get a 30 inch plenum by default.
  m_plenumDepth = IsImperialUnit(app.GetUnits()) ? 762.0f : 300.0f;
  m_measurement = static_cast<uint16_t>(app.GetUnits());
  m_hangerSpacingMode = app.GetProfileInt(profilekeys::kHangerSpacing);
}

CGridSettings::~CGridSettings() { ClearGridLines(false); }

// Copies the settings the user chose; the hanger spacing mode, the band
// values, the generated lists, the row kinds and the current segment stay.
CGridSettings& CGridSettings::operator=(const CGridSettings& other) {
  if (this == &other) return *this;
  m_closeRunners = other.m_closeRunners;
  m_systemType = other.m_systemType;
  m_systemText = other.m_systemText;
  m_moduleText = other.m_moduleText;
  m_moduleClass = other.m_moduleClass;
  m_customModule = other.m_customModule;
  m_customWidth = other.m_customWidth;
  m_customLength = other.m_customLength;
  m_minBorderX = other.m_minBorderX;
  m_minBorderY = other.m_minBorderY;
  m_gridAngle = other.m_gridAngle;
  m_mainShift = other.m_mainShift;
  m_crossShift = other.m_crossShift;
  m_hasGrid = other.m_hasGrid;
  m_highlightMode = other.m_highlightMode;
  m_lightCount = other.m_lightCount;
  m_hangerDistance = other.m_hangerDistance;
  m_hangerMaxToWall = other.m_hangerMaxToWall;
  m_channelShift = other.m_channelShift;
  m_channelDistance = other.m_channelDistance;
  m_channelMaxBorder = other.m_channelMaxBorder;
  m_plenumDepth = other.m_plenumDepth;
  m_measurement = other.m_measurement;
  return *this;
}

void CGridSettings::SetLayout(uint16_t systemType, QString moduleText, QString systemText,
                              int customModule, float customWidth, float customLength,
                              float minBorderX, float minBorderY, uint16_t gridAngle) {
  m_systemType = systemType;
  m_moduleText = std::move(moduleText);
  m_systemText = std::move(systemText);
  m_customModule = customModule;
  m_customWidth = customWidth;
  m_customLength = customLength;
  m_minBorderX = minBorderX;
  m_minBorderY = minBorderY;
  m_gridAngle = gridAngle % 360;

  if (m_systemText.contains(kCloseMainRunnersMarker, Qt::CaseSensitive))
    m_closeRunners = 1;
  else if (m_systemType == TypeTiles && GetModuleLength() < GetModuleWidth())
    m_closeRunners = 1;
  else
    m_closeRunners = 0;
}

void CGridSettings::GetLayout(uint16_t* systemType, QString* moduleText, QString* systemText,
                              int* customModule, float* customWidth, float* customLength,
                              float* minBorderX, float* minBorderY, uint16_t* gridAngle) const {
  if (systemType) *systemType = m_systemType;
  if (moduleText) *moduleText = m_moduleText;
  if (systemText) *systemText = m_systemText;
  if (customModule) *customModule = m_customModule;
  if (customWidth) *customWidth = m_customWidth;
  if (customLength) *customLength = m_customLength;
  if (minBorderX) *minBorderX = m_minBorderX;
  if (minBorderY) *minBorderY = m_minBorderY;
  if (gridAngle) *gridAngle = m_gridAngle;
}

void CGridSettings::GetHangerDistances(float* distance, float* maxToWall) const {
  if (distance) *distance = m_hangerDistance;
  if (maxToWall) *maxToWall = m_hangerMaxToWall;
}

double CGridSettings::GetModuleWidth() const {
  if (m_customModule) return m_customWidth;
  const qsizetype x = m_moduleText.indexOf(QLatin1Char('x'));
  if (x < 0) return 0.0;
  return ReadModuleSide(m_moduleText.left(x));
}

double CGridSettings::GetModuleLength() const {
  if (m_customModule) return m_customLength;
  const qsizetype x = m_moduleText.indexOf(QLatin1Char('x'));
  if (x < 0) return ReadModuleSide(m_moduleText);
  return ReadModuleSide(m_moduleText.mid(x + 1));
}

double CGridSettings::GetModuleMaxSide() const {
  const double w = GetModuleWidth();
  const double l = GetModuleLength();
  return w > l ? w : l;
}

float CGridSettings::GetModuleMaxSideFloat() const {
  return static_cast<float>(GetModuleMaxSide());
}

bool CGridSettings::IsLongPlank() const {
  return m_systemType == TypePlanks && (GetModuleWidth() > 1800.0 || GetModuleLength() > 1800.0);
}

QString CGridSettings::FormatModule() const {
  if (m_hasGrid == 0) return QString();
  return GetSystemDisplayName() + QStringLiteral(", ") +
         localnumbers::Format(LengthFromMm(GetModuleWidth(), m_measurement), 1) +
         QStringLiteral(" x ") +
         localnumbers::Format(LengthFromMm(GetModuleLength(), m_measurement), 1);
}

QString CGridSettings::EdgeDetailCode(QString text) const {
  if (text.isEmpty()) text = m_systemText;
  const EdgeDetail* row = FirstEdgeDetailIn(text);
  return row ? QString::fromLatin1(row->code) : QString();
}

unsigned CGridSettings::EdgeDetailIndex(QString text) const {
  if (text.isEmpty()) text = m_systemText;
  const EdgeDetail* row = FirstEdgeDetailIn(text);
  return row ? row->number : kNoEdgeDetail;
}

QString CGridSettings::EdgeDetailName(QString code) {
  const EdgeDetail* row = EdgeDetailWithCode(code);
  return row ? QString::fromLatin1(row->name) : QString();
}

QString CGridSettings::EdgeDetailDisplayName(QString code) {
  const EdgeDetail* row = EdgeDetailWithCode(code);
  return row ? DisplayText(*row) : QString();
}

QString CGridSettings::GetSystemDisplayName() const {
  // Every name found replaces the result, so the last one in table order
  // wins ("Recessa W2" shows as Recessa). Lunetta is not looked for here.
  QString result;
  for (const EdgeDetail& row : kEdgeDetails) {
    if (row.number == 14) continue;
    if (m_systemText.contains(QLatin1String(row.search), Qt::CaseSensitive))
      result = DisplayText(row);
  }
  return result;
}

bool CGridSettings::IsStandardSystem() const {
  return !m_systemText.contains(QLatin1String("H4J4"), Qt::CaseSensitive) &&
         !m_systemText.contains(QLatin1String("Hook-on"), Qt::CaseSensitive);
}

void CGridSettings::ClearGridLines(bool keep) {
  m_mainLines.RemoveAll();
  m_crossLines.RemoveAll();
  m_channelLines.RemoveAll();
  m_hangerMarks.RemoveAll();
  if (!keep) {
    RemoveRowKinds();
    m_hasGrid = 0;
  }
}

// Written always in the newest layout; read at the application's file
// version, fields a version lacks keeping their defaults.
void CGridSettings::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<uint8_t>(m_closeRunners) << m_systemType << m_systemText << m_moduleText
       << m_moduleClass << static_cast<uint8_t>(m_customModule);
    ar << m_customWidth << m_customLength << m_minBorderX << m_minBorderY;
    ar << m_gridAngle << static_cast<int32_t>(m_mainShift) << static_cast<int32_t>(m_crossShift);
    ar << static_cast<uint8_t>(m_hasGrid) << m_highlightMode << m_lightCount;
    ar << m_hangerDistance << m_hangerMaxToWall;
    ar << m_channelShift << m_channelDistance << m_channelMaxBorder << m_plenumDepth;
    ar << m_measurement << static_cast<int32_t>(m_hangerSpacingMode);
    m_currentSegment.Serialize(ar);
    WriteObjectList(ar, m_rowKinds);
    return;
  }

  const uint16_t version = ar.GetFileVersion();
  m_closeRunners = ar.ReadByte();
  ar >> m_systemType >> m_systemText >> m_moduleText >> m_moduleClass;
  m_customModule = ar.ReadByte();
  if (version >= 5) {
    ar >> m_customWidth >> m_customLength >> m_minBorderX >> m_minBorderY;
  } else {
    // Whole millimetres.
    m_customWidth = ar.ReadWord();
    m_customLength = ar.ReadWord();
    m_minBorderX = ar.ReadWord();
    m_minBorderY = ar.ReadWord();
  }
  ar >> m_gridAngle;
  // The dialog keeps angles below 360; a stored one is taken as it would.
  m_gridAngle %= 360;
  m_mainShift = ar.ReadInt();
  m_crossShift = ar.ReadInt();
  m_hasGrid = ar.ReadByte();
  ar >> m_highlightMode >> m_lightCount;
  if (version >= 5) {
    ar >> m_hangerDistance >> m_hangerMaxToWall;
  } else if (version >= 2) {
    m_hangerDistance = ar.ReadWord();
    m_hangerMaxToWall = ar.ReadWord();
  }
  if (version >= 5) {
    ar >> m_channelShift >> m_channelDistance >> m_channelMaxBorder >> m_plenumDepth;
  } else if (version >= 3) {
    m_channelShift = static_cast<float>(ar.ReadInt());
    m_channelDistance = ar.ReadWord();
    m_channelMaxBorder = ar.ReadWord();
    m_plenumDepth = static_cast<float>(ar.ReadInt());
  }
  // No release wrote one of these sizes as a value that is not a number:
  // one here is damage (the hanger distances are checked with the system).
  const std::pair<float, const char*> sizes[] = {
      {m_customWidth,
       QT_TRANSLATE_NOOP("CArchiveException", "a custom module width that is not a number")},
      {m_customLength,
       QT_TRANSLATE_NOOP("CArchiveException", "a custom module length that is not a number")},
      {m_minBorderX,
       QT_TRANSLATE_NOOP("CArchiveException", "a minimum border size that is not a number")},
      {m_minBorderY,
       QT_TRANSLATE_NOOP("CArchiveException", "a minimum border size that is not a number")},
      {m_channelShift,
       QT_TRANSLATE_NOOP("CArchiveException", "a channel shift that is not a number")},
      {m_channelDistance,
       QT_TRANSLATE_NOOP("CArchiveException", "a channel distance that is not a number")},
      {m_channelMaxBorder,
       QT_TRANSLATE_NOOP("CArchiveException", "a largest channel border that is not a number")},
      {m_plenumDepth,
       QT_TRANSLATE_NOOP("CArchiveException", "a plenum depth that is not a number")},
  };
  for (const auto& [value, damage] : sizes)
    if (!std::isfinite(value)) throw CArchiveException(CArchiveException::BadValue, damage);
  if (version >= 5) ar >> m_measurement;
  if (version >= 7) m_hangerSpacingMode = ar.ReadInt();
  m_currentSegment.Serialize(ar);
  if (version <= 2) {
    // Old files stored the generated grid; newer ones regenerate it.
    ReadObjectList(ar, m_mainLines);
    ReadObjectList(ar, m_crossLines);
    ReadObjectList(ar, m_hangerMarks);
  }
  ReadObjectList(ar, m_rowKinds);
}
