#pragma once
// Which perimeter trims fit the grid: a non-corrosive main runner takes
// non-corrosive trims, an ordinary one ordinary trims; trims marked
// "IgnoreCorrosive" fit either.

#include <QString>

bool PerimeterFitsGrid(const QString& trimExtra, const QString& mainRunnerExtra);
