/*
 * Implements the priced item base: copying, comparing, resetting to the state with no product
 * chosen, and writing or reading its record. Reset gives the two cross tee kinds their own
 * placeholder name and item number. Loading reads into locals, passes each number through
 * costranges::ReadInRange with a label naming the item and field, and assigns the members only
 * afterwards.
 */
#include "ceiling/element.h"

#include <QCoreApplication>

#include "core/costranges.h"
#include "platform/stringtable.h"

QUANTORA_IMPLEMENT_SERIAL(CElement)

namespace {
constexpr int kIdsNone = 32905;
constexpr int kIdsLongCrossSections = 141;
constexpr int kIdsShortCrossSections = 137;

QUANTORA_STRINGS(element, {
                              {kIdsNone, "(none)"},
                              {kIdsLongCrossSections, "Long Cross Sections"},
                              {kIdsShortCrossSections, "Short Cross Sections"},
                          })
}  // namespace

// m_kind still holds KindNone here, so Reset gives the plain none name and an empty item number.
CElement::CElement() { CElement::Reset(); }

CElement& CElement::operator=(const CElement& other) {
  if (this == &other) return *this;
  m_name = other.m_name;
  m_itemNumber = other.m_itemNumber;
  m_unitPrice = other.m_unitPrice;
  m_discount = other.m_discount;
  m_carton = other.m_carton;
  m_installationTime = other.m_installationTime;
  m_kind = other.m_kind;
  return *this;
}

bool CElement::operator==(const CElement& other) const {
  // Kind is compared on top of IsSameItem: two elements with the same article data but different
  // kinds are unequal.
  return IsSameItem(other) && m_kind == other.m_kind;
}

bool CElement::IsSameItem(const CElement& other) const {
  return m_itemNumber == other.m_itemNumber && m_unitPrice == other.m_unitPrice &&
         m_discount == other.m_discount && m_installationTime == other.m_installationTime;
}

void CElement::Reset() {
  m_itemNumber.clear();
  const QString none = CStringTable::Load(kIdsNone);
  // Unselected long cross tees get the name "(none) (Long Cross Sections)" and item number -1,
  // short ones their own name and -2, so the two placeholders differ under IsSameItem.
  if (m_kind == KindLongCrossTee) {
    m_name =
        none + QLatin1String(" (") + CStringTable::Load(kIdsLongCrossSections) + QLatin1String(")");
    m_itemNumber = QStringLiteral("-1");
  } else if (m_kind == KindShortCrossTee) {
    m_name = none + QLatin1String(" (") + CStringTable::Load(kIdsShortCrossSections) +
             QLatin1String(")");
    m_itemNumber = QStringLiteral("-2");
  } else {
    m_name = none;
  }
  m_unitPrice = 0.0;
  m_discount = 0.0;
  m_carton.Reset();
  m_installationTime = 0.0;
}

void CElement::SerializeElement(CArchive& ar) {
  if (ar.IsStoring()) {
    // The kind is not written; the carton follows after these fields in both directions, so
    // storing and loading keep one order.
    ar << m_name << m_itemNumber << m_unitPrice << m_discount << m_installationTime;
  } else {
    QString name;
    QString itemNumber;
    double price = 0.0;
    double discount = 0.0;
    // Locals keep the members untouched until all values are read and checked.
    ar >> name >> itemNumber >> price >> discount;
    // Older files have no installation time; the value stays.
    double time = m_installationTime;
    // Only files of version 6 or later carry the time; older ones leave the current value.
    if (ar.GetFileVersion() >= 6) ar >> time;
    // No release wrote a price, discount or time that is not a number: one
    // here is damage. A finite one outside its range is brought to its
    // nearest bound and noted, named after the item and the element page's
    // field.
    const QString item = itemNumber.trimmed().isEmpty() ? name : itemNumber.trimmed();
    const auto field = [&item](const char* label) {
      return QStringLiteral("%1, %2").arg(item,
                                          QCoreApplication::translate("CElementPropPage", label));
    };
    // QT_TRANSLATE_NOOP only marks the text for translation in the CArchiveException context; it
    // is not translated here.
    constexpr const char* kNotANumber = QT_TRANSLATE_NOOP(
        "CArchiveException", "an item price, discount or installation time that is not a number");
    price = costranges::ReadInRange(ar, costranges::kUnitPrice, price,
                                    field("Price per unit before the discount"), kNotANumber);
    discount = costranges::ReadInRange(ar, costranges::kDiscount, discount,
                                       field("Discount in percent"), kNotANumber);
    time = costranges::ReadInRange(ar, costranges::kInstallationTime, time,
                                   field("Installation time in hours per unit"), kNotANumber);
    m_name = name;
    m_itemNumber = itemNumber;
    m_unitPrice = price;
    m_discount = discount;
    m_installationTime = time;
  }
  m_carton.Serialize(ar);
}

void CElement::Serialize(CArchive& ar) { SerializeElement(ar); }
