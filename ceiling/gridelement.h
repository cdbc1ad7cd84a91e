#pragma once
// One grid component of a ceiling system: main runner, channel, long or
// short cross tee, with the product data of its catalogue row.

#include <QString>

#include "ceiling/element.h"

class CGridElement : public CElement {
  QUANTORA_DECLARE_SERIAL()
 public:
  CGridElement();
  CGridElement(const CGridElement& other) : CElement(other) { CopyOwnFields(other); }
  ~CGridElement() override = default;
  CGridElement& operator=(const CGridElement& other);

  void Reset() override;

  double GetExposedWidth() const { return m_exposedWidth; }
  void SetExposedWidth(double v) { m_exposedWidth = v; }
  QString GetSystem() const { return m_system; }
  void SetSystem(const QString& v) { m_system = v; }
  // Catalogue item number the colour variants hang on; the element's own
  // item number is that of the chosen colour.
  QString GetColourKey() const { return m_colourKey; }
  void SetColourKey(const QString& v) { m_colourKey = v; }
  QString GetColour() const { return m_colour; }
  void SetColour(const QString& v) { m_colour = v; }
  // Stock length of one piece, mm.
  double GetLength() const { return m_length; }
  void SetLength(double v) { m_length = v; }
  double GetHeight() const { return m_height; }
  void SetHeight(double v) { m_height = v; }
  double GetThickness() const { return m_thickness; }
  void SetThickness(double v) { m_thickness = v; }
  // "I" for a product of the imperial catalogue.
  QString GetMeasurementSystem() const { return m_measurementSystem; }
  void SetMeasurementSystem(const QString& v) { m_measurementSystem = v; }
  // Distance of the first and last cross-tee slot from the runner's ends,
  // and the spacing of the slots between them, as the catalogue gives them.
  QString GetEndSlots() const { return m_endSlots; }
  void SetEndSlots(const QString& v) { m_endSlots = v; }
  QString GetMiddleSlots() const { return m_middleSlots; }
  void SetMiddleSlots(const QString& v) { m_middleSlots = v; }

 private:
  void CopyOwnFields(const CGridElement& other);

  double m_exposedWidth = 0.0;
  QString m_system;
  QString m_colourKey;
  QString m_colour;
  double m_length = 0.0;
  double m_height = 0.0;
  double m_thickness = 0.0;
  QString m_measurementSystem;
  QString m_endSlots;
  QString m_middleSlots;
};
