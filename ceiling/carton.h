#pragma once
// Packaging of one article: pieces and surface per carton, weight, cartons
// per pallet and the humidity class.

#include <QString>
#include <cstdint>

#include "platform/archive.h"

class CUserMessages;
class CRecordset;

class CCarton : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  CCarton() = default;
  CCarton(const CCarton&) = default;
  CCarton& operator=(const CCarton&) = default;
  ~CCarton() override = default;

  void Reset() { *this = CCarton(); }
  void CopyFrom(const CCarton& other) { *this = other; }
  // The packaging of the current row of a product table, in model units
  // (rows of the imperial catalogue, MEASUREMENT_SYSTEM "I", give square
  // inches and a weight that is halved). Nothing happens when `load` is
  // false. A row that lacks a packaging column leaves the packaging as it
  // was; the result is then false and the reason is added to `messages`
  // when given.
  bool LoadFromRecord(const CRecordset& record, bool load, CUserMessages* messages = nullptr);

  uint32_t GetPiecesPerCarton() const { return m_piecesPerCarton; }
  void SetPiecesPerCarton(uint32_t v) { m_piecesPerCarton = v; }
  double GetSurfacePerCarton() const { return m_surfacePerCarton; }
  void SetSurfacePerCarton(double v) { m_surfacePerCarton = v; }
  double GetCartonWeight() const { return m_cartonWeight; }
  void SetCartonWeight(double v) { m_cartonWeight = v; }
  uint32_t GetCartonsPerPallet() const { return m_cartonsPerPallet; }
  void SetCartonsPerPallet(uint32_t v) { m_cartonsPerPallet = v; }
  QString GetHumidity() const { return m_humidity; }
  void SetHumidity(const QString& v) { m_humidity = v; }

 private:
  uint32_t m_piecesPerCarton = 0;
  double m_surfacePerCarton = 0.0;
  double m_cartonWeight = 0.0;
  uint32_t m_cartonsPerPallet = 0;
  QString m_humidity;
};
