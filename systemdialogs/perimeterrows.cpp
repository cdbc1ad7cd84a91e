/*
 * Decides whether a trim's perimeter extra data suit the main runner's corrosion class.
 */
#include "systemdialogs/perimeterrows.h"

bool PerimeterFitsGrid(const QString& trimExtra, const QString& mainRunnerExtra) {
  if (trimExtra.contains(QLatin1String("IgnoreCorrosive"))) return true;
  return trimExtra.contains(QLatin1String("NonCorrosive")) ==
         mainRunnerExtra.contains(QLatin1String("NonCorrosive"));
}
