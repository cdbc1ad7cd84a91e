#pragma once
// One combination of items placed in panel cells instead of the system's own
// panel: another panel, a light, or a light in a panel. Cells carry its
// one-byte type code (0 means no service).

#include <QString>
#include <cstdint>

#include "ceiling/element.h"
#include "platform/archive.h"
#include "platform/owninglist.h"

class CPanels;
class CLight;

class CService : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  using ElementList = COwningList<CElement>;

  // Used when a service is read from a file.
  CService() = default;
  // Copies the panels (when given) and the light (when given and its item
  // number is not empty); the light comes first in the list.
  CService(uint8_t type, const CPanels* panels, const CLight* light);
  CService(const CService&) = delete;
  CService& operator=(const CService&) = delete;
  ~CService() override = default;

  uint8_t GetType() const { return m_type; }
  void SetType(uint8_t type) { m_type = type; }

  CPanels* GetPanels() const;
  // The first element whose class name is exactly `className`.
  CElement* FindElementOfClass(const QString& className) const;
  // The type code when every element matches the given panels and light,
  // else 0. The caller compares the element counts.
  uint8_t Matches(const CPanels* panels, const CLight* light) const;
  bool ContainsElement(const CElement* element) const;
  bool HasSameElements(const CService& other) const;
  // Removes the first element of the class of `like` (or a class derived
  // from it).
  bool RemoveElementLike(const CObject& like);
  int GetElementCount() const { return static_cast<int>(m_elements.GetCount()); }
  const ElementList& GetElements() const { return m_elements; }

  // 1 unless the service holds a modular light: such a service without
  // panels of its own counts as the system's plain panel.
  uint8_t CountsAsPlainPanel() const { return m_panelFlag; }
  void SetMarked(uint8_t mark) { m_mark = mark; }
  uint8_t IsMarked() const { return m_mark; }

  int GetUseCount() const { return m_useCount; }
  bool IsUsed() const { return m_useCount > 0; }
  void AddUse() { ++m_useCount; }
  void ReleaseUse() { --m_useCount; }

 private:
  uint8_t m_type = 0;
  ElementList m_elements;
  int32_t m_useCount = 0;
  uint8_t m_panelFlag = 1;
  uint8_t m_mark = 0;
};
