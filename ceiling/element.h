#pragma once
// Base of every priced item of a ceiling system: name, article number,
// packaging, unit price, discount, installation time and element kind.

#include <QString>
#include <cstdint>

#include "ceiling/carton.h"
#include "platform/archive.h"

class CElement : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  // Element kinds, set by the owning ceiling system.
  enum : int32_t {
    KindNone = 0,
    KindMainRunner = 1,
    KindChannel = 2,
    KindLongCrossTee = 3,
    KindShortCrossTee = 4,
    KindPanels = 5,
    KindHangers = 6,
    KindPerimeter = 7,
  };

  CElement();
  CElement(const CElement& other) : CObject() { CElement::operator=(other); }
  ~CElement() override = default;
  // Copies name, item number, prices, packaging, time and kind.
  CElement& operator=(const CElement& other);
  // Item number, unit price, discount, installation time and kind; the name
  // and the packaging do not count.
  bool operator==(const CElement& other) const;
  // The same comparison without the kind. The kind says which member of a
  // ceiling system an element is and is not stored, so a copy read back from
  // a file (kind 0) still is the same item as the system's own.
  bool IsSameItem(const CElement& other) const;
  bool operator!=(const CElement& other) const { return !(*this == other); }

  // Back to "no product chosen".
  virtual void Reset();

  QString GetName() const { return m_name; }
  void SetName(const QString& v) { m_name = v; }
  QString GetItemNumber() const { return m_itemNumber; }
  void SetItemNumber(const QString& v) { m_itemNumber = v; }
  CCarton& GetCarton() { return m_carton; }
  const CCarton& GetCarton() const { return m_carton; }
  double GetUnitPrice() const { return m_unitPrice; }
  void SetUnitPrice(double v) { m_unitPrice = v; }
  double GetDiscount() const { return m_discount; }
  void SetDiscount(double v) { m_discount = v; }
  double GetInstallationTime() const { return m_installationTime; }
  void SetInstallationTime(double v) { m_installationTime = v; }
  int32_t GetElementKind() const { return m_kind; }
  void SetElementKind(int32_t kind) { m_kind = kind; }

 protected:
  // The element part of a record (after the fields of a derived class).
  void SerializeElement(CArchive& ar);

 private:
  QString m_name;
  QString m_itemNumber;
  CCarton m_carton;
  double m_unitPrice = 0.0;
  double m_discount = 0.0;
  double m_installationTime = 0.0;
  int32_t m_kind = KindNone;
};
