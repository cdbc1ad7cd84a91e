#pragma once
// One accessory line of a ceiling system (wedges, brackets, clips,
// connectors), or one accessory chosen with the hanger (type 0).

#include <QString>
#include <cstdint>

#include "ceiling/element.h"

class CAccessories : public CElement {
  QUANTORA_DECLARE_SERIAL()
 public:
  // Accessory types. Types 1 to 4 are the grid components by element kind
  // where a type is asked about (IsApplicableToSystem).
  enum : int32_t {
    TypeHangerAccessory = 0,
    TypeWedges = 9,
    TypeHangerBracket = 10,
    TypeZSectionClip = 11,
    TypeMainRunnerConnectors = 12,
    TypeWallConnector = 13,
    TypeMainRunnerToSpringBarConnector = 14,
    TypeSpringBarConnector = 15,
    TypePlugInClip = 16,
    TypeSecurityClip = 17,
    TypeCWWedges = 20,
    TypeLWedges = 21,
  };

  CAccessories();
  // An accessory of `type` with nothing chosen: the placeholder name and
  // item number of the type.
  explicit CAccessories(int32_t type);
  CAccessories(const CAccessories& other) : CElement(other) { CopyOwnFields(other); }
  ~CAccessories() override = default;
  CAccessories& operator=(const CAccessories& other);

  // Clears the edge detail and the type; the typed constructor alone sets
  // the type's placeholder name.
  void Reset() override;

  QString GetEdgeDetail() const { return m_edgeDetail; }
  void SetEdgeDetail(const QString& v) { m_edgeDetail = v; }
  int32_t GetAccessoryType() const { return m_type; }
  void SetAccessoryType(int32_t type) { m_type = type; }

  // "(none) ( <type name> )".
  static QString DefaultNameForType(int type);
  // "-1" ... "-12": the placeholder item number of a type.
  static QString DefaultItemNumberForType(int type);

  // Whether an element kind (1 to 4) or an accessory type (9 to 21) belongs
  // to a ceiling system with this system text (case-sensitive substrings),
  // system type (4 tiles, 5 planks), measurement code (0 metric) and module.
  static bool IsApplicableToSystem(int type, const QString& systemText, int systemType,
                                   int measurementCode, double moduleWidth, double moduleLength);

 private:
  void CopyOwnFields(const CAccessories& other);

  QString m_edgeDetail;
  int32_t m_type = TypeHangerAccessory;
};
