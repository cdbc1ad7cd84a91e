/*
 * Gives each accessory type a placeholder name and item number from a lookup table, and decides
 * which element kinds and accessory types suit a ceiling system by case-sensitive substring tests
 * on its system text. The typed constructor first runs the default one, then sets the type and
 * fills both placeholders through EntryOf. Copying runs the CElement part first, then
 * CopyOwnFields. Serialize handles the own fields before the element part, in both directions.
 */
#include "ceiling/accessories.h"

#include "ceiling/unitsystem.h"
#include "platform/stringtable.h"

QUANTORA_IMPLEMENT_SERIAL(CAccessories)

namespace {
constexpr int kIdsNone = 32905;
constexpr int kIdsWallConnector = 17730;
constexpr int kIdsHoldDownClip = 18588;

QUANTORA_STRINGS(accessories, {
                                  {159, "Wedges"},
                                  {160, "Hanger Bracket"},
                                  {165, "Z section Clip"},
                                  {166, "Main Runner Connectors"},
                                  {171, "MR <-> Spring Bar Connector"},
                                  {172, "Spring Bar Connector"},
                                  {173, "Plug-in Clip"},
                                  {174, "Security Clip"},
                                  {178, "C&W Wedges"},
                                  {179, "L Wedges"},
                                  {kIdsWallConnector, "Wall Connector"},
                                  {kIdsHoldDownClip, "Hold down clip"},
                              })

struct TypeEntry {
  int type;
  int nameId;
  const char* itemNumber;
};

// Type 13 came last, so its placeholder is "-12", after the one of the
// unnamed types ("-11").
constexpr TypeEntry kTypes[] = {
    {CAccessories::TypeWedges, 159, "-1"},
    {CAccessories::TypeHangerBracket, 160, "-2"},
    {CAccessories::TypeZSectionClip, 165, "-3"},
    {CAccessories::TypeMainRunnerConnectors, 166, "-4"},
    {CAccessories::TypeWallConnector, kIdsWallConnector, "-12"},
    {CAccessories::TypeMainRunnerToSpringBarConnector, 171, "-5"},
    {CAccessories::TypeSpringBarConnector, 172, "-6"},
    {CAccessories::TypePlugInClip, 173, "-7"},
    {CAccessories::TypeSecurityClip, 174, "-8"},
    {CAccessories::TypeCWWedges, 178, "-9"},
    {CAccessories::TypeLWedges, 179, "-10"},
};
// Every type missing from kTypes, including TypeHangerAccessory, gets this entry's name id and
// item number "-11".
constexpr TypeEntry kOtherType = {0, kIdsHoldDownClip, "-11"};

// Linear search over the eleven entries; the first entry whose type matches is returned.
const TypeEntry& EntryOf(int type) {
  for (const TypeEntry& e : kTypes) {
    if (e.type == type) return e;
  }
  return kOtherType;
}

// Stops at the first word found; an empty word list gives false.
bool ContainsAny(const QString& text, std::initializer_list<const char*> words) {
  for (const char* w : words) {
    if (text.contains(QLatin1String(w), Qt::CaseSensitive)) return true;
  }
  return false;
}
}  // namespace

// The qualified call runs this class's Reset, which clears the element part and sets the type to
// TypeHangerAccessory.
CAccessories::CAccessories() { CAccessories::Reset(); }

CAccessories::CAccessories(int32_t type) : CAccessories() {
  // Set after the delegated constructor's Reset, so the type is not cleared again.
  m_type = type;
  SetName(DefaultNameForType(type));
  SetItemNumber(DefaultItemNumberForType(type));
}

CAccessories& CAccessories::operator=(const CAccessories& other) {
  if (this == &other) return *this;
  CElement::operator=(other);
  CopyOwnFields(other);
  return *this;
}

void CAccessories::CopyOwnFields(const CAccessories& other) {
  m_edgeDetail = other.m_edgeDetail;
  m_type = other.m_type;
}

void CAccessories::Reset() {
  CElement::Reset();
  m_edgeDetail.clear();
  m_type = TypeHangerAccessory;
}

QString CAccessories::DefaultNameForType(int type) {
  const TypeEntry& e = EntryOf(type);
  QString typeName = CStringTable::Load(e.nameId);
  // Only the wall connector gets a literal fallback; any other id whose string is empty leaves the
  // parentheses empty. For type 13 the result is the kIdsNone text followed by " ( Wall Connector
  // )" when the table lacks that string.
  if (typeName.isEmpty() && e.nameId == kIdsWallConnector)
    typeName = QStringLiteral("Wall Connector");
  return CStringTable::Load(kIdsNone) + QLatin1String(" ( ") + typeName + QLatin1String(" )");
}

QString CAccessories::DefaultItemNumberForType(int type) {
  return QLatin1String(EntryOf(type).itemNumber);
}

bool CAccessories::IsApplicableToSystem(int type, const QString& systemText, int systemType,
                                        int measurementCode, double moduleWidth,
                                        double moduleLength) {
  const auto has = [&](std::initializer_list<const char*> words) {
    return ContainsAny(systemText, words);
  };
  // Plank systems with "Flatpan" also take main runner connectors and wall connectors, whatever
  // else their text holds.
  const bool flatpanPlanks = systemType == 5 && has({"Flatpan"});
  switch (type) {
    case CElement::KindMainRunner:
      return true;
    case CElement::KindChannel:
      return has({"QV2", "H2J2", "Hook-on", "H4J4"});
    case CElement::KindLongCrossTee: {
      if (has({"Hook-on", "H4J4"})) return false;
      // Tiles of 300 x 600 (or the imperial 1 x 2 ft) need no long cross
      // tees; the module is compared exactly, width first.
      const bool imperial = IsImperialUnit(measurementCode);
      const double w = imperial ? 304.8 : 300.0;
      const double l = imperial ? 609.6 : 600.0;
      // For example, a metric tile system with a module of 300 x 600 gives false, while 600 x 300
      // gives true.
      return !(systemType == 4 && moduleWidth == w && moduleLength == l);
    }
    case CElement::KindShortCrossTee:
      return !has({"Hook-on"});
    case TypeZSectionClip:
      return has({"H4J4"});
    case TypeMainRunnerConnectors:
      // "Hook-on" also matches "Hook-on 3" and "Hook-on 5", so those systems take main runner
      // connectors as well.
      return has({"H2J2", "QV2", "Hook-on"}) || flatpanPlanks;
    case TypeWallConnector:
      return has({"H2J2", "QV2", "Hook-on 3"}) || flatpanPlanks;
    case TypeMainRunnerToSpringBarConnector:
    case TypeSpringBarConnector:
      return has({"Hook-on"});
    case TypePlugInClip:
      return has({"Hook-on 3"});
    case TypeSecurityClip:
      return has({"Hook-on 5"});
    case TypeCWWedges:
    case TypeLWedges:
      return has({"Elvo", "Flatpan", "Recessa", "Slimline", "Hook-on"});
    default:
      // 5 to 10, 18, 19 and everything outside 1 to 21.
      return false;
  }
}

// Own fields first, then the element part. Files before version 3 have no
// accessory type; the value stays.
void CAccessories::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_edgeDetail << m_type;
  } else {
    ar >> m_edgeDetail;
    if (ar.GetFileVersion() >= 3) ar >> m_type;
  }
  // Runs after the own fields both when storing and when loading, so the two orders stay the same.
  SerializeElement(ar);
}
