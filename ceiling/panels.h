/*
 * A ceiling panel element: the shared CElement data plus its size, product range, colour, edge
 * detail, fire rating, acoustic and light-reflectance figures, surface text and data sheet. A copy
 * takes the CElement part first and then these own fields through CopyOwnFields, in both the copy
 * constructor and the assignment. IsSamePanel is the equality that services use to tell one panel
 * from another.
 */
#pragma once
// The tile or plank of a ceiling system, with its product data.

#include "ceiling/element.h"

class CPanels : public CElement {
  QUANTORA_DECLARE_SERIAL()
 public:
  CPanels();
  // The base part is copied by CElement's own copy constructor and the rest by CopyOwnFields, so a
  // field added to this class must also be copied there, or copies will silently lose it.
  CPanels(const CPanels& other) : CElement(other) { CopyOwnFields(other); }
  ~CPanels() override = default;
  CPanels& operator=(const CPanels& other);

  // Overrides the element reset, so a reset through a CElement pointer also clears the panel's own
  // data.
  void Reset() override;
  // The same article (element comparison without the kind), the same width
  // and the same two-character colour code.
  bool IsSamePanel(const CPanels* other) const;

  double GetWidth() const { return m_width; }
  void SetWidth(double v) { m_width = v; }
  double GetLength() const { return m_length; }
  void SetLength(double v) { m_length = v; }
  double GetThickness() const { return m_thickness; }
  void SetThickness(double v) { m_thickness = v; }
  QString GetProductRange() const { return m_productRange; }
  void SetProductRange(const QString& v) { m_productRange = v; }
  QString GetColourKey() const { return m_colourKey; }
  void SetColourKey(const QString& v) { m_colourKey = v; }
  QString GetColour() const { return m_colour; }
  void SetColour(const QString& v) { m_colour = v; }
  QString GetEdgeDetail() const { return m_edgeDetail; }
  void SetEdgeDetail(const QString& v) { m_edgeDetail = v; }
  QString GetFireRating() const { return m_fireRating; }
  void SetFireRating(const QString& v) { m_fireRating = v; }
  double GetSoundAbsorption() const { return m_soundAbsorption; }
  void SetSoundAbsorption(double v) { m_soundAbsorption = v; }
  double GetSoundAttenuation() const { return m_soundAttenuation; }
  void SetSoundAttenuation(double v) { m_soundAttenuation = v; }
  double GetLightReflectance() const { return m_lightReflectance; }
  void SetLightReflectance(double v) { m_lightReflectance = v; }
  QString GetSurfaceDescription() const { return m_surfaceDescription; }
  void SetSurfaceDescription(const QString& v) { m_surfaceDescription = v; }
  QString GetDataSheet() const { return m_dataSheet; }
  void SetDataSheet(const QString& v) { m_dataSheet = v; }

 private:
  void CopyOwnFields(const CPanels& other);

  // The three sizes and the three acoustic and light figures start at 0.0; the text fields start
  // empty.
  double m_width = 0.0;
  double m_length = 0.0;
  double m_thickness = 0.0;
  QString m_productRange;
  QString m_colourKey;  // catalogue item number the colour variants hang on
  QString m_colour;
  QString m_edgeDetail;
  QString m_fireRating;
  double m_soundAbsorption = 0.0;
  double m_soundAttenuation = 0.0;
  double m_lightReflectance = 0.0;
  QString m_surfaceDescription;
  QString m_dataSheet;
};
