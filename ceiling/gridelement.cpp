/*
 * Holds one grid component's catalogue data on top of its base element and reads and writes it to
 * an archive. The copy constructor and the assignment both copy the base part first and then the
 * own fields through CopyOwnFields. Serialize writes the own fields before the element part, and
 * when loading it turns the older files' whole or float numbers into doubles.
 */
#include "ceiling/gridelement.h"

QUANTORA_IMPLEMENT_SERIAL(CGridElement)

CGridElement::CGridElement() { CGridElement::Reset(); }

CGridElement& CGridElement::operator=(const CGridElement& other) {
  // Self-assignment returns at once, so the base part is not copied onto itself.
  if (this == &other) return *this;
  CElement::operator=(other);
  CopyOwnFields(other);
  return *this;
}

// Any new own field must be added here, in Reset and in both branches of Serialize, in the same
// order.
void CGridElement::CopyOwnFields(const CGridElement& other) {
  m_exposedWidth = other.m_exposedWidth;
  m_system = other.m_system;
  m_colourKey = other.m_colourKey;
  m_colour = other.m_colour;
  m_length = other.m_length;
  m_height = other.m_height;
  m_thickness = other.m_thickness;
  m_measurementSystem = other.m_measurementSystem;
  m_endSlots = other.m_endSlots;
  m_middleSlots = other.m_middleSlots;
}

void CGridElement::Reset() {
  CElement::Reset();
  m_exposedWidth = m_length = m_height = m_thickness = 0.0;
  m_system.clear();
  m_colourKey.clear();
  m_colour.clear();
  m_measurementSystem.clear();
  m_endSlots.clear();
  m_middleSlots.clear();
}

// Own fields first, then the element part. Files before version 5 kept the
// exposed width, the length and the height as whole numbers, except versions
// 3 and 4, which kept the length as a float.
void CGridElement::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_exposedWidth << m_system << m_colourKey << m_colour << m_length << m_height
       << m_thickness << m_measurementSystem << m_endSlots << m_middleSlots;
  } else {
    const uint16_t version = ar.GetFileVersion();
    if (version >= 5)
      ar >> m_exposedWidth;
    else
      m_exposedWidth = ar.ReadDWord();
    ar >> m_system >> m_colourKey >> m_colour;
    // For example, a version 4 file gives the width as a DWord, the length as a float and the
    // height as a DWord.
    if (version >= 5)
      ar >> m_length;
    else if (version >= 3)
      m_length = ar.ReadFloat();
    else
      m_length = ar.ReadDWord();
    if (version >= 5)
      ar >> m_height;
    else
      m_height = ar.ReadDWord();
    ar >> m_thickness >> m_measurementSystem >> m_endSlots >> m_middleSlots;
    // These checks run only after every own field has been read.
    RequireFinite(m_exposedWidth,
                  QT_TRANSLATE_NOOP("CArchiveException",
                                    "a grid component's exposed width that is not a number"));
    RequireFinite(m_length,
                  QT_TRANSLATE_NOOP("CArchiveException",
                                    "a grid component's stock length that is not a number"));
    RequireFinite(m_height, QT_TRANSLATE_NOOP("CArchiveException",
                                              "a grid component's height that is not a number"));
    RequireFinite(m_thickness,
                  QT_TRANSLATE_NOOP("CArchiveException",
                                    "a grid component's thickness that is not a number"));
  }
  // The element part comes after the own fields in both directions, so the stored order and the
  // loaded order match.
  SerializeElement(ar);
}
