/*
 * Holds a panel product: its sizes, product range, colour, ratings, surface text and data sheet.
 * The CElement part is copied, reset and stored alongside the panel's own fields. Reading checks
 * each number as it arrives and throws CArchiveException on a bad one.
 */
#include "ceiling/panels.h"

#include <cmath>

#include "geometry/stringhelpers.h"

QUANTORA_IMPLEMENT_SERIAL(CPanels)

CPanels::CPanels() { CPanels::Reset(); }

CPanels& CPanels::operator=(const CPanels& other) {
  // Self-assignment returns early, so nothing is copied onto itself.
  if (this == &other) return *this;
  CElement::operator=(other);
  // Only the panel's own fields are copied here; the element part was copied by the line above.
  CopyOwnFields(other);
  return *this;
}

void CPanels::CopyOwnFields(const CPanels& other) {
  m_width = other.m_width;
  m_length = other.m_length;
  m_thickness = other.m_thickness;
  m_productRange = other.m_productRange;
  m_colourKey = other.m_colourKey;
  m_colour = other.m_colour;
  m_edgeDetail = other.m_edgeDetail;
  m_fireRating = other.m_fireRating;
  m_soundAbsorption = other.m_soundAbsorption;
  m_soundAttenuation = other.m_soundAttenuation;
  m_lightReflectance = other.m_lightReflectance;
  m_surfaceDescription = other.m_surfaceDescription;
  m_dataSheet = other.m_dataSheet;
}

void CPanels::Reset() {
  CElement::Reset();
  m_width = m_length = m_thickness = 0.0;
  m_productRange.clear();
  m_colourKey.clear();
  m_colour.clear();
  m_edgeDetail.clear();
  m_fireRating.clear();
  m_soundAbsorption = m_soundAttenuation = m_lightReflectance = 0.0;
  m_surfaceDescription.clear();
  m_dataSheet.clear();
}

bool CPanels::IsSamePanel(const CPanels* other) const {
  // Length is not compared, only width and the ExtractBracketCode result of each colour, together
  // with IsSameItem.
  if (!other) return false;
  // The kind is left out: panels placed in cells are copies that lose the
  // system's kind when the project is read back.
  return IsSameItem(*other) && m_width == other->m_width &&
         ExtractBracketCode(m_colour) == ExtractBracketCode(other->m_colour);
}

// Own fields first, then the element part.
void CPanels::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_width << m_length << m_thickness << m_productRange << m_colourKey << m_colour
       << m_edgeDetail << m_fireRating << m_soundAbsorption << m_soundAttenuation
       << m_lightReflectance << m_surfaceDescription << m_dataSheet;
  } else {
    // The file version decides which of the later fields are present in the archive.
    const uint16_t version = ar.GetFileVersion();
    // Width and length are read into locals first, so a bad value throws before any member
    // changes.
    const double width = ar.ReadDouble();
    const double length = ar.ReadDouble();
    // No release wrote a panel size that is not a number or below 0: one
    // here is damage, which would price and count panels of no real size.
    for (const double side : {width, length}) {
      if (!std::isfinite(side) || side < 0.0) {
        throw CArchiveException(
            CArchiveException::BadValue,
            QT_TRANSLATE_NOOP("CArchiveException", "a panel size that is not a number or below 0"));
      }
    }
    m_width = width;
    m_length = length;
    double thickness = 0.0;
    ar >> thickness;
    // Thickness is only required to be finite; a negative thickness is accepted.
    if (!std::isfinite(thickness)) {
      throw CArchiveException(
          CArchiveException::BadValue,
          QT_TRANSLATE_NOOP("CArchiveException", "a panel thickness that is not a number"));
    }
    m_thickness = thickness;
    ar >> m_productRange >> m_colourKey >> m_colour >> m_edgeDetail >> m_fireRating >>
        m_soundAbsorption >> m_soundAttenuation >> m_lightReflectance;
    RequireFinite(
        m_soundAbsorption,
        QT_TRANSLATE_NOOP("CArchiveException", "a panel's sound absorption that is not a number"));
    RequireFinite(
        m_soundAttenuation,
        QT_TRANSLATE_NOOP("CArchiveException", "a panel's sound attenuation that is not a number"));
    RequireFinite(
        m_lightReflectance,
        QT_TRANSLATE_NOOP("CArchiveException", "a panel's light reflectance that is not a number"));
    // Older files carry no surface description (before version 2) or data sheet (before version
    // 6); these members then keep their previous values.
    if (version >= 2) ar >> m_surfaceDescription;
    if (version >= 6) ar >> m_dataSheet;
  }
  // The element part comes after the panel's own fields when both storing and reading, so the two
  // orders must stay the same.
  SerializeElement(ar);
}
