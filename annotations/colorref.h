#pragma once
// Colours of annotation shapes are kept as the files store them: 0x00BBGGRR,
// red in the low byte. These two are the only conversions to and from QColor.

#include <QColor>
#include <cstdint>

inline QColor ColorFromRef(uint32_t ref) {
  return QColor(static_cast<int>(ref & 0xFF), static_cast<int>((ref >> 8) & 0xFF),
                static_cast<int>((ref >> 16) & 0xFF));
}

inline uint32_t RefFromColor(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return static_cast<uint32_t>(rgb.red()) | (static_cast<uint32_t>(rgb.green()) << 8) |
         (static_cast<uint32_t>(rgb.blue()) << 16);
}
