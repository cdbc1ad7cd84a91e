#pragma once
// What a confirmed main runner does to the grid settings: the band-grid mark
// follows it, and a main runner that becomes (or stops being) a band grid
// sets the band length and the hanger distances. Other components change
// nothing here.

#include <QString>
#include <functional>

class CGridSystem;

// `extraOf` gives the extra data of a GRIDS item for the sub-key "MR".
// `mainRunner` is true on the main-runner page; `newHeight` is the new main
// runner's height in mm; `displayUnits` the application's display unit.
void ApplyGridComponentChange(CGridSystem& system, bool mainRunner, const QString& oldItem,
                              const QString& newItem, double newHeight, bool metric,
                              int displayUnits,
                              const std::function<QString(const QString&)>& extraOf);
