/*
 * Decides whether one column's text passes a filter by a substring test whose direction is fixed
 * at construction.
 */
#include "datafile/quantorafilter.h"

#include <utility>

CQuantoraFilter::CQuantoraFilter(int column, std::string text, int direction)
    : m_column(column), m_direction(direction), m_text(std::move(text)) {}

bool CQuantoraFilter::Accepts(const std::string& columnText) const {
  // Example: with filter text "AB", column "A" fails direction 0 but passes any other direction.
  if (m_direction == kColumnContainsText) return columnText.find(m_text) != std::string::npos;
  return m_text.find(columnText) != std::string::npos;
}

const char* CQuantoraFilter::GetClassName() const { return "CQuantoraFilter"; }

void CQuantoraFilter::Serialize(CArchive&) {}
