#pragma once
// The cut pieces of one item of a project space: the lengths or areas of
// the pieces and three reference values given by the caller. Not stored.

#include <QString>
#include <vector>

class CWasteList {
 public:
  CWasteList(const QString& itemName, double a, double b, double c)
      : itemName(itemName), refA(a), refB(b), refC(c) {}

  std::vector<double> values;
  QString itemName;
  double refA = 0.0;
  double refB = 0.0;
  double refC = 0.0;
};
