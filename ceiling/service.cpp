/*
 * One service: a type code, a use count, a panel flag and an owning list of copied panel and light
 * elements. Matches, ContainsElement and HasSameElements compare panels with IsSamePanel and
 * lights with operator==. CServices relies on these to find existing combinations and merge
 * duplicates. Serialize writes the flag, code, count and elements, and reads back only panels and
 * lights with a nonzero code.
 */
#include "ceiling/service.h"

#include <memory>
#include <typeinfo>

#include "ceiling/light.h"
#include "ceiling/panels.h"
#include "platform/listserialize.h"

QUANTORA_IMPLEMENT_SERIAL(CService)

CService::CService(uint8_t type, const CPanels* panels, const CLight* light) : m_type(type) {
  if (panels) {
    auto copy = std::make_unique<CPanels>();
    *copy = *panels;
    // AddHead puts the panels first for now; a light added below goes in front of them.
    m_elements.AddHead(std::move(copy));
  }
  // A light with an empty item number is not stored, so the service holds the panels alone.
  if (light && !light->GetItemNumber().isEmpty()) {
    auto copy = std::make_unique<CLight>();
    *copy = *light;
    m_elements.AddHead(std::move(copy));
    // A modular light takes the panel's place.
    if (light->GetLightKind() == CLight::ModularLight) m_panelFlag = 0;
  }
}

CPanels* CService::GetPanels() const {
  for (const auto& e : m_elements) {
    if (auto* p = dynamic_cast<CPanels*>(e.get())) return p;
  }
  return nullptr;
}

CElement* CService::FindElementOfClass(const QString& className) const {
  for (const auto& e : m_elements) {
    // The class names must be exactly equal; a derived class's name does not match.
    if (className == QLatin1String(e->GetClassName())) return e.get();
  }
  return nullptr;
}

uint8_t CService::Matches(const CPanels* panels, const CLight* light) const {
  for (const auto& e : m_elements) {
    if (const auto* p = dynamic_cast<const CPanels*>(e.get())) {
      // A missing argument fails as soon as the service holds that kind of element. Elements that
      // are neither panels nor lights are not checked.
      if (!panels || !panels->IsSamePanel(p)) return 0;
    } else if (const auto* l = dynamic_cast<const CLight*>(e.get())) {
      if (!light || !(*l == *light)) return 0;
    }
  }
  // Returns the service's own code, which the reading code keeps above 0, so a nonzero result
  // always means a match.
  return m_type;
}

bool CService::ContainsElement(const CElement* element) const {
  if (!element) return false;
  const auto* panels = dynamic_cast<const CPanels*>(element);
  const auto* light = dynamic_cast<const CLight*>(element);
  for (const auto& e : m_elements) {
    if (const auto* p = dynamic_cast<const CPanels*>(e.get())) {
      if (panels && p->IsSamePanel(panels)) return true;
    } else if (const auto* l = dynamic_cast<const CLight*>(e.get())) {
      if (light && *l == *light) return true;
    }
  }
  return false;
}

bool CService::HasSameElements(const CService& other) const {
  // Equal counts plus each of this service's elements found in `other` counts as the same set.
  if (GetElementCount() != other.GetElementCount()) return false;
  for (const auto& e : m_elements) {
    if (!other.ContainsElement(e.get())) return false;
  }
  return true;
}

bool CService::RemoveElementLike(const CObject& like) {
  // The element classes derive straight from CElement, so "of the class of
  // `like` or derived from it" is: any element for a plain CElement, else an
  // element of exactly that class.
  const bool anyElement = typeid(like) == typeid(CElement);
  for (auto it = m_elements.begin(); it != m_elements.end(); ++it) {
    const CObject& element = **it;
    if (anyElement || typeid(element) == typeid(like)) {
      m_elements.RemoveAt(it);
      return true;
    }
  }
  return false;
}

void CService::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_panelFlag << m_type << m_useCount;
    WriteObjectList(ar, m_elements);
    return;
  }
  // Any nonzero flag byte is read as 1.
  m_panelFlag = ar.ReadByte() > 0 ? 1 : 0;
  ar >> m_type >> m_useCount;
  // Code 0 means "no service" in cells, so a service holding it could never be reached.
  if (m_type == 0)
    throw CArchiveException(CArchiveException::BadValue,
                            QT_TRANSLATE_NOOP("CArchiveException", "a service with type code 0"));
  // Existing elements are dropped so that reading replaces them instead of adding to them.
  m_elements.RemoveAll();
  const uint32_t count = ar.ReadCount(2);
  for (uint32_t i = 0; i < count; ++i) {
    // A service holds panels and lights only.
    CArchive::ObjectRef ref = ar.ReadObject([](const CObject& o) {
      return dynamic_cast<const CPanels*>(&o) != nullptr ||
             dynamic_cast<const CLight*>(&o) != nullptr;
    });
    // An empty result means the stored object was null or had already been read.
    if (!ref.owned)
      throw CArchiveException(
          CArchiveException::BadReference,
          QT_TRANSLATE_NOOP("CArchiveException", "a service element that is null or repeated"));
    // The filter above lets only panels and lights through, and both derive from CElement.
    m_elements.AddTail(std::unique_ptr<CElement>(static_cast<CElement*>(ref.owned.release())));
  }
}
