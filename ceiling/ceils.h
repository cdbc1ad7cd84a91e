#pragma once
// One straight piece of a generated grid line.

#include <cstddef>
#include <cstdint>

#include "geometry/dpoint.h"
#include "platform/archive.h"

class CTransfer;

class CCeils final : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  // Segment kinds.
  enum : uint8_t {
    KindUnclassified = 0,
    KindMainRunner = 1,
    KindLongCrossTee = 2,
    KindShortCrossTee = 3,
    KindChannel = 7,
  };
  // Segment states (band grids mark their edge and middle lines).
  enum : uint8_t {
    StatePlain = 1,
    StateBandMiddle = 2,
    StateBandFirstEdge = 3,
    StateBandFarEdge = 4
  };

  CCeils() = default;
  // Length = distance of the two points, state plain.
  CCeils(const CDPoint& start, const CDPoint& end, uint8_t kind, uint16_t number);
  CCeils(const CCeils& other) = default;
  CCeils& operator=(const CCeils& other) = default;
  ~CCeils() override = default;

  // Every layout makes its grid pieces anew: they come from a pool.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

  uint8_t GetKind() const { return m_kind; }
  void SetKind(uint8_t kind) { m_kind = kind; }
  uint16_t GetNumber() const { return m_number; }
  void SetNumber(uint16_t number) { m_number = number; }
  float GetLength() const { return m_length; }
  void SetLength(float length) { m_length = length; }
  uint8_t GetState() const { return m_state; }
  void SetState(uint8_t state) { m_state = state; }
  CDPoint GetStart() const { return m_start.Point(); }
  CDPoint GetEnd() const { return m_end.Point(); }

  // Moves both ends by (dx, dy); the length stays.
  void Translate(double dx, double dy);
  // Shortens the stored length to the distance from the start to `point` when
  // that is shorter; the end points stay where they are.
  void LimitLengthTo(const CFPoint& point);
  // Moves `point` onto the start or else the end when it lies strictly within
  // 13 logical units of it in both x and y; false (point unchanged) otherwise.
  bool SnapToEndPoint(CFPoint& point, const CTransfer& transfer) const;

 private:
  // An end point kept as plain values: a large hall has a million pieces.
  struct End {
    float x = 0.0f;
    float y = 0.0f;
    int32_t flag = 1;
    End() = default;
    explicit End(const CDPoint& p) : x(p.x), y(p.y), flag(p.flag) {}
    CDPoint Point() const {
      CDPoint p;
      p.x = x;
      p.y = y;
      p.flag = flag;
      return p;
    }
  };

  uint8_t m_kind = KindUnclassified;
  uint16_t m_number = 0;
  float m_length = 0.0f;
  End m_start;
  End m_end;
  uint8_t m_state = StatePlain;
};
