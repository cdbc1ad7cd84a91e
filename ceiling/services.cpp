/*
 * The services of one space, kept in a list. FindOrAdd returns the code of a service holding
 * exactly the given panels and light, or creates one with the smallest free code from 1 to 255 and
 * sorts the list by code. Use counts are moved by code. The duplicate, compacting and removal
 * helpers are driven in turn by the placed-item functions, which rename the cells' codes to match.
 */
#include "ceiling/services.h"

#include <QCoreApplication>
#include <set>

#include "ceiling/light.h"
#include "ceiling/panels.h"
#include "platform/listserialize.h"
#include "platform/usermessages.h"

QUANTORA_IMPLEMENT_SERIAL(CServices)

CService* CServices::FindByType(uint8_t code) const {
  for (const auto& s : m_services) {
    if (s->GetType() == code) return s.get();
  }
  return nullptr;
}

void CServices::AddUse(uint8_t code) {
  // An unknown code is ignored; the same holds for ReleaseUse.
  if (CService* s = FindByType(code)) s->AddUse();
}

void CServices::ReleaseUse(uint8_t code) {
  if (CService* s = FindByType(code)) s->ReleaseUse();
}

uint8_t CServices::FindOrAdd(const CPanels* panels, const CLight* light, CUserMessages* messages) {
  const bool hasLight = light && !light->GetItemNumber().isEmpty();
  // n is the number of elements a matching service must hold.
  const int n = (panels ? 1 : 0) + (hasLight ? 1 : 0);
  if (n == 0) return 0;
  for (const auto& s : m_services) {
    // Matches checks only the service's own elements. Without this count check, a panels-only
    // service would match a request for panels plus a light.
    if (s->GetElementCount() != n) continue;
    if (const uint8_t code = s->Matches(panels, light)) return code;
  }
  // The search starts at 1, because 0 means no service.
  const int code = GetFirstFreeCode(1);
  if (code > kHighestCode) {
    // The cells store the code in one byte; a 256th code would wrap to 0.
    if (messages) {
      messages->Add(QCoreApplication::translate(
          "CServices",
          "No more than 255 different panel and light combinations can be placed "
          "in one space. Use one of the combinations already placed."));
    }
    return 0;
  }
  m_services.AddTail(std::make_unique<CService>(static_cast<uint8_t>(code), panels, light));
  Sort();
  return static_cast<uint8_t>(code);
}

int CServices::GetFirstFreeCode(int start) const {
  // A negative start is raised to 0.
  for (int code = start < 0 ? 0 : start; code <= kHighestCode; ++code) {
    if (!FindByType(static_cast<uint8_t>(code))) return code;
  }
  return kNoFreeCode;
}

uint8_t CServices::GetHighestCode() const {
  // Returns 0 when the list is empty.
  uint8_t high = 0;
  for (const auto& s : m_services) {
    if (s->GetType() > high) high = s->GetType();
  }
  return high;
}

void CServices::Sort() {
  m_services.Items().sort([](const auto& a, const auto& b) { return a->GetType() < b->GetType(); });
}

void CServices::RemoveUnused() {
  for (auto it = m_services.begin(); it != m_services.end();) {
    // Counts at or below zero both count as unused.
    if ((*it)->GetUseCount() <= 0)
      it = m_services.RemoveAt(it);
    else
      ++it;
  }
}

void CServices::ClearMarks() {
  for (const auto& s : m_services) s->SetMarked(0);
}

bool CServices::SharesPanel(uint8_t a, uint8_t b) const {
  // Two plain-panel cells always share a panel.
  if (a == 0 && b == 0) return true;
  if (a == 0 || b == 0) {
    // A cell with a spot light only is a plain-panel cell.
    const CService* s = FindByType(a == 0 ? b : a);
    // Only a service without panels whose flag is 1 counts as plain. A modular light has flag 0,
    // so it does not.
    return s && !s->GetPanels() && s->CountsAsPlainPanel() == 1;
  }
  const CService* sa = FindByType(a);
  const CService* sb = FindByType(b);
  if (!sa || !sb) return false;
  const CPanels* pa = sa->GetPanels();
  const CPanels* pb = sb->GetPanels();
  // Panels are compared by item number alone; width and colour do not matter here.
  return pa && pb && pa->GetItemNumber() == pb->GetItemNumber();
}

bool CServices::FindDuplicatePair(CService** first, CService** second) const {
  for (auto i = m_services.begin(); i != m_services.end(); ++i) {
    // A use count of 0 excludes a service, which is what ends MergeDuplicateServices' loop.
    if ((*i)->GetUseCount() == 0) continue;
    for (auto j = m_services.begin(); j != m_services.end(); ++j) {
      if (i == j || (*j)->GetUseCount() == 0) continue;
      if ((*i)->HasSameElements(**j)) {
        if (first) *first = i->get();
        if (second) *second = j->get();
        return true;
      }
    }
  }
  return false;
}

bool CServices::CompactHighestCode(uint8_t* oldCode, uint8_t* newCode) {
  const int free = GetFirstFreeCode(1);
  const int high = GetHighestCode();
  // For example, codes 1, 2 and 5 give free 3 below high 5, so 5 becomes 3. Codes 1, 2, 3 give
  // free 4, and an empty list gives free 1 over high 0; both stop here.
  if (free >= high) return false;
  // The list is searched from its end and is not sorted again after the rename.
  for (auto it = m_services.Items().rbegin(); it != m_services.Items().rend(); ++it) {
    if ((*it)->GetType() == high) {
      (*it)->SetType(static_cast<uint8_t>(free));
      break;
    }
  }
  if (oldCode) *oldCode = static_cast<uint8_t>(high);
  if (newCode) *newCode = static_cast<uint8_t>(free);
  return true;
}

void CServices::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    WriteObjectList(ar, m_services);
    return;
  }
  ReadObjectList(ar, m_services);
  // Cells find their service by code: two services with one code would make
  // one of them unreachable.
  std::set<uint8_t> codes;
  for (const auto& s : m_services) {
    if (!codes.insert(s->GetType()).second) {
      // The whole list is dropped before throwing, so a rejected file leaves no services behind.
      m_services.RemoveAll();
      throw CArchiveException(
          CArchiveException::BadValue,
          QT_TRANSLATE_NOOP("CArchiveException", "two services with the same type code"));
    }
  }
}
