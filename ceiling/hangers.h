#pragma once
// The hanger of a ceiling system, with the product data of its catalogue row.

#include <QString>
#include <cstdint>

#include "ceiling/element.h"

class CHangers : public CElement {
  QUANTORA_DECLARE_SERIAL()
 public:
  CHangers();
  CHangers(const CHangers& other) : CElement(other) { CopyOwnFields(other); }
  ~CHangers() override = default;
  CHangers& operator=(const CHangers& other);

  void Reset() override;

  QString GetEdgeDetail() const { return m_edgeDetail; }
  void SetEdgeDetail(const QString& v) { m_edgeDetail = v; }
  // Lengths and height in whole millimetres.
  int32_t GetMinLength() const { return m_minLength; }
  void SetMinLength(int32_t v) { m_minLength = v; }
  int32_t GetMaxLength() const { return m_maxLength; }
  void SetMaxLength(int32_t v) { m_maxLength = v; }
  int32_t GetHeight() const { return m_height; }
  void SetHeight(int32_t v) { m_height = v; }
  // The hanger family the hanger accessories are matched against.
  QString GetHangerCode() const { return m_hangerCode; }
  void SetHangerCode(const QString& v) { m_hangerCode = v; }
  double GetGauge() const { return m_gauge; }
  void SetGauge(double v) { m_gauge = v; }

 private:
  void CopyOwnFields(const CHangers& other);

  QString m_edgeDetail;
  int32_t m_minLength = 0;
  int32_t m_maxLength = 0;
  int32_t m_height = 0;
  QString m_hangerCode;
  double m_gauge = 0.0;
};
