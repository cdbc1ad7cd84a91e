#pragma once
// The input of fuzz_room_redrawn: a room on a lattice of whole millimetres
// (or, with the extension, of eighths of a millimetre or of inches), a grid,
// a move, and a redrawing of the room within the geometry tolerance. The
// bytes are read front to back in the order of the fields below, numbers
// little-endian; bytes missing at the end read as zero. The extension's
// fields are there only when the flags ask for them, so an input without
// them reads as it always did. Encode() writes the same fields, for the
// seeds.

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace redrawnroom {

// Ways of redrawing one corner or the wall after it. Every corner of a
// redrawn outline lies within half the tolerance of its place moved by the
// outline's drift, itself at most half the tolerance long: so within the
// tolerance of its place, and no two corners come nearer or farther apart
// than they were by more than the tolerance, in any direction. Offsets
// longer than half the tolerance are shortened to it.
enum class Edit : uint8_t {
  // The corner moved by (a, b) times half the tolerance in x and y from its
  // place moved by the drift. With kDrift set in the edit byte, the drift of
  // the outline (the room's, or the column's with the corner byte's bit 7)
  // instead: (a, b) times half the tolerance.
  Move = 0,
  // The corner given twice.
  Repeat = 1,
  // A second corner (a, b) times half the tolerance from the corner's place
  // moved by the drift, before it when the corner byte's bit 6 is set,
  // after it otherwise.
  RepeatNear = 2,
  // A corner put into the wall after the corner, at the fraction a of its
  // length, b times half the tolerance off it to the left, moved by the
  // drift.
  Insert = 3,
};
constexpr int kEdits = 4;
// The bit of a Move step's edit byte that makes it the drift.
constexpr uint8_t kDrift = 0x04;

struct Step {
  uint8_t edit = 0;
  // Bit 7: the column's corner rather than the room's; bit 6: see
  // RepeatNear; bits 0-5: the corner, modulo the number of corners.
  uint8_t corner = 0;
  uint16_t a = 0;
  uint16_t b = 0;
};

struct Input {
  // Modulo 3: 0 a rectangle with its corners cut at a slant, 1 an L (a
  // rectangle with a corner cut away square), 2 the convex hull of points.
  uint8_t shape = 0;
  // Bit 0: the outline turns the other way; bit 1: a square column stands
  // in the room; bits 2-4: the corner the outline starts from; bit 5
  // (kExtended): the extension's fields follow the move.
  uint8_t flags = 0;
  // The lattice: modulo 4, 1, 10 or 100 mm, or 1 mm with the rectangle's
  // lower left corner at (-152, -152) and its sides ending in 304 mm: moved
  // to the limit of the drawing, its walls lie on the drawing's reach
  // (2,097,152 mm) on either side.
  uint8_t grain = 0;
  // The rectangle around the room, 1000 + w % 11001 by 1000 + h % 11001;
  // with the extension's sizes, a side across a power of two instead.
  uint16_t w = 0;
  uint16_t h = 0;
  // The cuts of the corners (four a, b pairs from the lower left corner,
  // clockwise), the notch of the L (the first pair; the corner cut away in
  // the flags' start bits), or the count of the hull's points (3 + the
  // first % 5) and their places (x, y pairs).
  uint16_t params[16] = {};
  // The column's lower left corner and side (200 + side % 1001).
  uint16_t columnX = 0;
  uint16_t columnY = 0;
  uint16_t columnSide = 0;
  // Modulo 4: 0°, 30°, 45°, or angle % 360.
  uint8_t angleMode = 0;
  uint16_t angle = 0;
  // An entry of kModules, modulo their count.
  uint8_t module = 0;
  // The whole moved by whole metres, modulo 4: not at all; by moveX % 201 -
  // 100 and moveY % 201 - 100 m; anywhere within the drawing (the moves taken
  // as fractions of the room's span of whole metres); to the limit of the
  // drawing (bits 0-1 of moveX and moveY: 0 stays, 1 to the far side, 2 to
  // the near side, 3 half way).
  // With the extension's far moves instead: moveX % 7 and moveY % 7 pick
  // 0, 200, -200, 1000, -1000, 2000 or -2000 m.
  uint8_t moveMode = 0;
  uint16_t moveX = 0;
  uint16_t moveY = 0;
  // The extension, read only with kExtended in the flags.
  //
  // Bit 0 of sizes: w gives a side across a power of two, (8192 << w % 4) +
  // (w / 4) % 2001 - 1000 mm (7,192 ... 66,536 mm); bit 1: h does so too.
  uint8_t sizes = 0;
  // Modulo 4, the lattice of the room's corners: whole millimetres (the
  // grain's), eighths of a millimetre, inches (25.4 mm), or whole millimetres
  // with the column turned by (30 + columnSide / 1001 % 60) degrees about
  // its centre. A room off whole millimetres is not redrawn: it is moved
  // and compared with its stored corners moved back to the origin.
  uint8_t lattice = 0;
  // On the lattice of eighths, bits 0-2 and 3-5: eighths every x and every
  // y of the room is off whole millimetres by; bit 6: each coordinate off
  // by as many eighths more again as its whole millimetres modulo 8. On
  // inches, bit 7: eighths of an inch instead.
  uint8_t eighths = 0;
  // Bit 0: the far moves (see moveMode). Bit 1 (kGrid): the grid's fields
  // follow the millimetres, hangers hang every 1200 mm and 600 mm from the
  // walls, and the rectangle around the room is 1000 + w % 13001 by
  // 1000 + h % 13001 (long enough for a plank L of 13.7 m). Bit 2 (kHair):
  // the hair column's fields follow.
  uint8_t far = 0;
  // Whole millimetres added to the move along x and y: v % 2001, taken
  // as v - 2001 past 1000 (so -1000 ... 1000 mm, 0 for 0).
  uint16_t millimetresX = 0;
  uint16_t millimetresY = 0;
  // The grid's fields, read only with kGrid in far. Bits 0-1 of planks: 0
  // the module of `module`, else a plank system of kPlanks[planks % 4 - 1];
  // bit 2: the hangers spaced evenly rather than next to the joints.
  uint8_t planks = 0;
  // The grid shift of the main runners and of the cross tees, % 1200 mm.
  uint16_t mainShift = 0;
  uint16_t crossShift = 0;
  // The hair column's fields, read only with kHair in far (after the
  // grid's). A room on whole millimetres then gets, instead of its column,
  // a square column of 200 + hairSide % 801 mm on whole millimetres whose
  // corner nearest to a slanted wall lies Signed(hairOffset) times
  // kHairReach off it (inside for more than 0, across for less), as near as
  // whole millimetres come; the wall is hairWall modulo the slanted walls,
  // the corner near the fraction 0.1 + 0.8 * hairAlong / 65535 along it.
  // The room is not redrawn: it is laid out moved, and at far places too.
  uint8_t hairWall = 0;
  uint16_t hairOffset = 0;
  uint16_t hairAlong = 0;
  uint16_t hairSide = 0;
  // The redrawing, up to kMaxSteps.
  std::vector<Step> steps;
};

constexpr size_t kMaxSteps = 24;
// The flag of the extension's fields.
constexpr uint8_t kExtended = 0x20;

enum Lattice : uint8_t { kWholeMillimetres = 0, kEighths = 1, kInches = 2, kTurnedColumn = 3 };

inline const char* const kModules[] = {"600 x 600",  "1200 x 600", "600 x 1200",  "625 x 625",
                                       "1250 x 625", "625 x 1250", "1200 x 1200", "675 x 675",
                                       "500 x 500",  "1200 x 300", "800 x 800"};
constexpr size_t kModuleCount = sizeof(kModules) / sizeof(kModules[0]);
// The plank modules of the grid's fields.
inline const char* const kPlanks[] = {"2400 x 300", "300 x 2400", "1200 x 300"};
// The bit of far that adds the grid's fields.
constexpr uint8_t kGrid = 0x02;
// The bit of far that adds the hair column's fields.
constexpr uint8_t kHair = 0x04;
// How far off its wall the hair column's corner is put at most (mm).
constexpr double kHairReach = 0.016;

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  bool AtEnd() const { return m_at >= m_size; }
  uint8_t U8() { return m_at < m_size ? m_data[m_at++] : 0; }
  uint16_t U16() {
    const uint16_t low = U8();
    return static_cast<uint16_t>(low | (U8() << 8));
  }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_at = 0;
};

inline Input Decode(const uint8_t* data, size_t size) {
  Reader r(data, size);
  Input in;
  in.shape = r.U8();
  in.flags = r.U8();
  in.grain = r.U8();
  in.w = r.U16();
  in.h = r.U16();
  for (uint16_t& p : in.params) p = r.U16();
  in.columnX = r.U16();
  in.columnY = r.U16();
  in.columnSide = r.U16();
  in.angleMode = r.U8();
  in.angle = r.U16();
  in.module = r.U8();
  in.moveMode = r.U8();
  in.moveX = r.U16();
  in.moveY = r.U16();
  if (in.flags & kExtended) {
    in.sizes = r.U8();
    in.lattice = r.U8();
    in.eighths = r.U8();
    in.far = r.U8();
    in.millimetresX = r.U16();
    in.millimetresY = r.U16();
    if (in.far & kGrid) {
      in.planks = r.U8();
      in.mainShift = r.U16();
      in.crossShift = r.U16();
    }
    if (in.far & kHair) {
      in.hairWall = r.U8();
      in.hairOffset = r.U16();
      in.hairAlong = r.U16();
      in.hairSide = r.U16();
    }
  }
  while (!r.AtEnd() && in.steps.size() < kMaxSteps) {
    Step s;
    s.edit = r.U8();
    s.corner = r.U8();
    s.a = r.U16();
    s.b = r.U16();
    in.steps.push_back(s);
  }
  return in;
}

inline QByteArray Encode(const Input& in) {
  QByteArray out;
  auto u8 = [&out](uint8_t v) { out.append(static_cast<char>(v)); };
  auto u16 = [&u8](uint16_t v) {
    u8(static_cast<uint8_t>(v & 0xff));
    u8(static_cast<uint8_t>(v >> 8));
  };
  u8(in.shape);
  u8(in.flags);
  u8(in.grain);
  u16(in.w);
  u16(in.h);
  for (uint16_t p : in.params) u16(p);
  u16(in.columnX);
  u16(in.columnY);
  u16(in.columnSide);
  u8(in.angleMode);
  u16(in.angle);
  u8(in.module);
  u8(in.moveMode);
  u16(in.moveX);
  u16(in.moveY);
  if (in.flags & kExtended) {
    u8(in.sizes);
    u8(in.lattice);
    u8(in.eighths);
    u8(in.far);
    u16(in.millimetresX);
    u16(in.millimetresY);
    if (in.far & kGrid) {
      u8(in.planks);
      u16(in.mainShift);
      u16(in.crossShift);
    }
    if (in.far & kHair) {
      u8(in.hairWall);
      u16(in.hairOffset);
      u16(in.hairAlong);
      u16(in.hairSide);
    }
  }
  for (const Step& s : in.steps) {
    u8(s.edit);
    u8(s.corner);
    u16(s.a);
    u16(s.b);
  }
  return out;
}

// Whole millimetres from millimetresX or millimetresY: -1000 ... 1000.
inline int Millimetres(uint16_t v) {
  const int m = v % 2001;
  return m > 1000 ? m - 2001 : m;
}

// The field for a move of `mm` whole millimetres, -1000 ... 1000.
inline uint16_t FromMillimetres(int mm) { return static_cast<uint16_t>(mm < 0 ? mm + 2001 : mm); }

// The w or h of a side `size` mm long across a power of two (sizes).
inline uint16_t FromSizeAcross(int size) {
  for (int k = 0; k < 4; ++k) {
    const int rest = size - (8192 << k) + 1000;
    if (rest >= 0 && rest <= 2000) return static_cast<uint16_t>(rest * 4 + k);
  }
  return 0;
}

// A fraction from a step's a or b: 0 gives -1, 32768 gives 0, 65535 gives 1.
inline double Signed(uint16_t v) {
  const double f = (static_cast<double>(v) - 32768.0) / 32767.0;
  return f < -1.0 ? -1.0 : f;
}

// A step's number for a signed fraction f in [-1, 1].
inline uint16_t FromSigned(double f) {
  return static_cast<uint16_t>(32768.0 + f * 32767.0 + (f < 0 ? -0.5 : 0.5));
}

}  // namespace redrawnroom
