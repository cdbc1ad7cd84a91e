/*
 * Perimeter trim element. Construction calls Reset for the defaults, and assignment copies the
 * CElement part and then the own fields. Serialize writes or reads the seven own fields before the
 * element data.
 */
#include "ceiling/perimeter.h"

QUANTORA_IMPLEMENT_SERIAL(CPerimeter)

CPerimeter::CPerimeter() { CPerimeter::Reset(); }

CPerimeter& CPerimeter::operator=(const CPerimeter& other) {
  // Guards against assigning an object to itself.
  if (this == &other) return *this;
  CElement::operator=(other);
  CopyOwnFields(other);
  return *this;
}

void CPerimeter::CopyOwnFields(const CPerimeter& other) {
  m_colourKey = other.m_colourKey;
  m_colour = other.m_colour;
  m_edgeDetail = other.m_edgeDetail;
  m_stockLength = other.m_stockLength;
  m_exposedWidth = other.m_exposedWidth;
  m_height = other.m_height;
  m_gauge = other.m_gauge;
}

void CPerimeter::Reset() {
  CElement::Reset();
  m_colourKey.clear();
  m_colour.clear();
  m_edgeDetail.clear();
  // The stock length goes back to kDefaultStockLength (3000), not to 0 like the other sizes.
  m_stockLength = kDefaultStockLength;
  m_exposedWidth = m_height = 0;
  m_gauge = 0.0;
}

// Own fields first, then the element part; the same in every file version.
void CPerimeter::Serialize(CArchive& ar) {
  // Storing and loading must list the fields in the same order, because the archive keeps only
  // their values.
  if (ar.IsStoring())
    ar << m_colourKey << m_colour << m_edgeDetail << m_stockLength << m_exposedWidth << m_height
       << m_gauge;
  else {
    ar >> m_colourKey >> m_colour >> m_edgeDetail >> m_stockLength >> m_exposedWidth >> m_height >>
        m_gauge;
    // Only the gauge is checked, because it is the only floating field and the int32_t fields
    // cannot hold a non-number.
    RequireFinite(m_gauge,
                  QT_TRANSLATE_NOOP("CArchiveException", "a trim gauge that is not a number"));
  }
  SerializeElement(ar);
}
