/*
 * Perimeter trim of a ceiling system: colour key and colour, edge detail, stock length in whole
 * millimetres, exposed width, height and gauge, on top of the CElement data. Copies go through
 * CopyOwnFields after the base part.
 */
#pragma once
// The perimeter trim of a ceiling system, with the product data of its
// catalogue row.

#include <QString>
#include <cstdint>

#include "ceiling/element.h"

class CPerimeter : public CElement {
  QUANTORA_DECLARE_SERIAL()
 public:
  // Serves both as the field's initializer and as the value Reset restores. A new trim and a reset
  // one therefore both start with 3000 mm stock.
  static constexpr int32_t kDefaultStockLength = 3000;

  CPerimeter();
  // CElement copies its own part; CopyOwnFields must list every field declared below.
  CPerimeter(const CPerimeter& other) : CElement(other) { CopyOwnFields(other); }
  ~CPerimeter() override = default;
  CPerimeter& operator=(const CPerimeter& other);

  void Reset() override;

  QString GetColourKey() const { return m_colourKey; }
  void SetColourKey(const QString& v) { m_colourKey = v; }
  QString GetColour() const { return m_colour; }
  void SetColour(const QString& v) { m_colour = v; }
  QString GetEdgeDetail() const { return m_edgeDetail; }
  void SetEdgeDetail(const QString& v) { m_edgeDetail = v; }
  // Whole millimetres.
  int32_t GetStockLength() const { return m_stockLength; }
  void SetStockLength(int32_t v) { m_stockLength = v; }
  int32_t GetExposedWidth() const { return m_exposedWidth; }
  void SetExposedWidth(int32_t v) { m_exposedWidth = v; }
  int32_t GetHeight() const { return m_height; }
  void SetHeight(int32_t v) { m_height = v; }
  double GetGauge() const { return m_gauge; }
  void SetGauge(double v) { m_gauge = v; }

 private:
  void CopyOwnFields(const CPerimeter& other);

  QString m_colourKey;
  QString m_colour;
  QString m_edgeDetail;
  // The only size that does not start at 0.
  int32_t m_stockLength = kDefaultStockLength;
  int32_t m_exposedWidth = 0;
  int32_t m_height = 0;
  double m_gauge = 0.0;
};
