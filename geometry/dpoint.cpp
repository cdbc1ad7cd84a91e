#include "geometry/dpoint.h"

QUANTORA_IMPLEMENT_SERIAL(CDPoint)

// Writes x and y itself rather than through the CFPoint record; files before
// version 3 carry one more byte in front of the flag. The flag is one byte.
void CDPoint::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << x << y;
    ar << static_cast<uint8_t>(flag & 0xFF);
  } else {
    ar >> x >> y;
    if (ar.GetFileVersion() < 3) (void)ar.ReadByte();
    flag = ar.ReadByte();
  }
}
