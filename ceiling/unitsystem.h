#pragma once
// One answer to "does this unit code select the imperial constants?".
//
// Unit codes are those of the display unit: 0 mm, 1 m, 2 in, 3 ft (4 cm is
// accepted by the conversions). Only inches and feet are imperial; a metric
// user who shows metres keeps the metric defaults, slot spacings and cutting
// constants. Code that asks about inches alone (code 2) tests it directly.

inline bool IsImperialUnit(int unitCode) { return unitCode == 2 || unitCode == 3; }
