/*
 * Holds a hanger's own data (edge detail, length range, height, hanger code, gauge) on top of its
 * element part. Reset clears both parts, assignment copies the element part and then the own
 * fields, and reading refuses a gauge that is not a number.
 */
#include "ceiling/hangers.h"

QUANTORA_IMPLEMENT_SERIAL(CHangers)

CHangers::CHangers() { CHangers::Reset(); }

CHangers& CHangers::operator=(const CHangers& other) {
  // Guards self-assignment, so an object assigned to itself stays as it is.
  if (this == &other) return *this;
  CElement::operator=(other);
  CopyOwnFields(other);
  return *this;
}

void CHangers::CopyOwnFields(const CHangers& other) {
  m_edgeDetail = other.m_edgeDetail;
  m_minLength = other.m_minLength;
  m_maxLength = other.m_maxLength;
  m_height = other.m_height;
  m_hangerCode = other.m_hangerCode;
  m_gauge = other.m_gauge;
}

void CHangers::Reset() {
  CElement::Reset();
  m_edgeDetail.clear();
  m_minLength = m_maxLength = m_height = 0;
  m_hangerCode.clear();
  m_gauge = 0.0;
}

// Own fields first, then the element part; the same in every file version.
void CHangers::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_edgeDetail << m_minLength << m_maxLength << m_height << m_gauge << m_hangerCode;
  else {
    // Must read in exactly the order stored above, or every later field shifts.
    ar >> m_edgeDetail >> m_minLength >> m_maxLength >> m_height >> m_gauge >> m_hangerCode;
    RequireFinite(m_gauge,
                  QT_TRANSLATE_NOOP("CArchiveException", "a hanger gauge that is not a number"));
  }
  SerializeElement(ar);
}
