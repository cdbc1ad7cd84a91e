#pragma once
// The cut pieces of one item of a project space: the lengths or areas of
// the pieces, head first, and three reference values given by the caller.
// Not stored. The pieces are kept in the list that the take-off cuts from,
// so that each room cuts from it where it stands: a copy of it for every
// room would cost the plan's square.

#include <QString>

#include "geometry/lengthoffcuts.h"

class CWasteList {
 public:
  CWasteList(const QString& itemName, double a, double b, double c)
      : itemName(itemName), refA(a), refB(b), refC(c) {}

  CLengthOffcuts values;
  QString itemName;
  double refA = 0.0;
  double refB = 0.0;
  double refC = 0.0;
};
