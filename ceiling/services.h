#pragma once
// The services of one project space: hands out type codes, finds the service
// of a combination of panels and light, keeps use counts and drops services
// no cell uses any more.

#include <cstdint>

#include "ceiling/service.h"
#include "platform/archive.h"
#include "platform/owninglist.h"

class CPanels;
class CLight;
class CUserMessages;

class CServices : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  using ServiceList = COwningList<CService>;
  // Type codes are one byte; 0 means no service.
  static constexpr int kHighestCode = 255;
  // GetFirstFreeCode when every code from the start up is taken.
  static constexpr int kNoFreeCode = kHighestCode + 1;

  CServices() = default;
  CServices(const CServices&) = delete;
  CServices& operator=(const CServices&) = delete;
  ~CServices() override = default;

  CService* FindByType(uint8_t code) const;
  void AddUse(uint8_t code);
  void ReleaseUse(uint8_t code);
  // The code of the service holding exactly these items; a new service with
  // the smallest free code when none does. 0 when neither counts (no panels,
  // no light item number) and when all codes are taken (the reason added to
  // `messages` when given).
  uint8_t FindOrAdd(const CPanels* panels, const CLight* light, CUserMessages* messages = nullptr);
  // The smallest code not below `start` that no service holds, or
  // kNoFreeCode.
  int GetFirstFreeCode(int start) const;
  uint8_t GetHighestCode() const;
  void Sort();
  void RemoveUnused();
  void RemoveService(const CService* service) { m_services.Remove(service); }
  void RemoveAll() { m_services.RemoveAll(); }
  void ClearMarks();
  // Whether a cell of code `a` counts as a cell of the panel counted for
  // code `b` (0 standing for the system's plain panel).
  bool SharesPanel(uint8_t a, uint8_t b) const;
  bool FindDuplicatePair(CService** first, CService** second) const;
  // Gives the highest code the smallest free one when that is lower.
  bool CompactHighestCode(uint8_t* oldCode, uint8_t* newCode);

  ServiceList& GetList() { return m_services; }
  const ServiceList& GetList() const { return m_services; }
  int GetCount() const { return static_cast<int>(m_services.GetCount()); }

 private:
  ServiceList m_services;
};
