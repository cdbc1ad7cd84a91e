/*
 * Sets the band-grid mark, the band length and the hanger distances from the main runner's extra
 * data when a grid component is confirmed.
 */
#include "systemdialogs/bandgridchange.h"

#include <algorithm>

#include "ceiling/gridsettings.h"
#include "ceiling/gridsystem.h"
#include "ceiling/hangerplacement.h"
#include "platform/units.h"

void ApplyGridComponentChange(CGridSystem& system, bool mainRunner, const QString& oldItem,
                              const QString& newItem, double newHeight, bool metric,
                              int displayUnits,
                              const std::function<QString(const QString&)>& extraOf) {
  // Only the main runner decides the band-grid mark: a cross tee confirmed
  // after it must not clear what it set.
  if (!mainRunner) return;
  CGridSettings& s = system.GetSettings();
  // The mark is cleared before the early return below, so a system without extra info, or with an
  // empty new item, always ends without it.
  s.SetBandGrid(0);
  if (!system.UsesExtraInfo() || newItem.isEmpty() || !extraOf) return;
  const QString band = QStringLiteral("Bandraster");
  const bool wasBand = !oldItem.isEmpty() && extraOf(oldItem).contains(band);
  if (extraOf(newItem).contains(band)) {
    s.SetBandGrid(1);
    s.SetBandLength(newHeight);
    // Only a change into band grid sets 1400 mm hangers; a change from band grid to band grid
    // keeps the present distances.
    if (!wasBand) s.SetHangerDistances(1400.0f, 1400.0f);
  } else if (wasBand) {
    float distance = 0;
    float maxToWall = 0;
    // Leaving band grid recomputes the default distances from the larger module side. They come in
    // the display unit and are stored in mm.
    const float side = static_cast<float>(std::max(s.GetModuleWidth(), s.GetModuleLength()));
    ComputeDefaultHangerDistances(metric ? 1 : 0, displayUnits, s.GetSystemType(),
                                  static_cast<int>(s.EdgeDetailIndex(QString())), side, &distance,
                                  &maxToWall);
    s.SetHangerDistances(static_cast<float>(LengthToMm(double(distance), displayUnits)),
                         static_cast<float>(LengthToMm(double(maxToWall), displayUnits)));
  }
}
