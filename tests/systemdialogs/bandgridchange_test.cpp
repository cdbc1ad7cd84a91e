/*
 * Checks what changing a grid component does to a system's band-grid settings: the band-grid mark,
 * the band length and the two hanger distances. Each case starts from a new system with known
 * values, so the expected numbers show whether a case kept them or set new ones.
 */
#include "systemdialogs/bandgridchange.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ceiling/gridsettings.h"
#include "ceiling/gridsystem.h"
#include "ceiling/hangerplacement.h"

namespace {

// Stands in for the catalogue lookup of a product's extras: item numbers starting with BAND read
// as band runners, and every item reads as non-corrosive.
QString Extra(const QString& item) {
  return item.startsWith(QLatin1String("BAND")) ? QStringLiteral("Bandraster;NonCorrosive")
                                                : QStringLiteral("NonCorrosive");
}

TEST(BandGridChange, MainRunnerDecidesBandMarkLengthAndHangerDistances) {
  CGridSystem probe;
  const CGridSettings& ps = probe.GetSettings();
  float defDistance = 0;
  float defWall = 0;
  // These are the defaults a fresh system's settings give; the case that leaves the band grid
  // expects them back.
  ComputeDefaultHangerDistances(
      1, 0, ps.GetSystemType(), static_cast<int>(ps.EdgeDetailIndex(QString())),
      static_cast<float>(std::max(ps.GetModuleWidth(), ps.GetModuleLength())), &defDistance,
      &defWall);

  struct Case {
    const char* name;
    bool mainRunner;
    bool markBefore;
    const char* oldItem;
    const char* newItem;
    bool mark;
    double bandLength;
    float distance;
    float wall;
  } cases[] = {
      {"becomes band grid", true, false, "MR1", "BAND1", true, 38.0, 1400.0f, 1400.0f},
      {"band to band keeps distances", true, true, "BAND1", "BAND2", true, 38.0, 1111.0f, 222.0f},
      {"leaves band grid", true, true, "BAND1", "MR1", false, 5.0, defDistance, defWall},
      {"normal to normal", true, false, "MR1", "MR2", false, 5.0, 1111.0f, 222.0f},
      {"no product clears the mark only", true, true, "BAND1", "", false, 5.0, 1111.0f, 222.0f},
      {"a cross tee changes nothing", false, true, "CT1", "BAND1", true, 5.0, 1111.0f, 222.0f},
  };
  for (const Case& c : cases) {
    CGridSystem system;
    CGridSettings& s = system.GetSettings();
    // Every case starts at 1111 and 222 with a band length of 5, so a case that keeps them still
    // shows those values.
    s.SetHangerDistances(1111.0f, 222.0f);
    s.SetBandGrid(c.markBefore ? 1 : 0);
    s.SetBandLength(5.0);
    // Only a main runner change acts. Going to a BAND item sets the mark, takes the 38 passed here
    // as the band length and sets both distances to 1400. Leaving the band grid restores the
    // default distances. An empty new item clears only the mark.
    ApplyGridComponentChange(system, c.mainRunner, c.oldItem, c.newItem, 38.0, true, 0, Extra);
    EXPECT_EQ(s.IsBandGrid() != 0, c.mark) << c.name;
    EXPECT_DOUBLE_EQ(s.GetBandLength(), c.bandLength) << c.name;
    float distance = 0;
    float wall = 0;
    s.GetHangerDistances(&distance, &wall);
    EXPECT_FLOAT_EQ(distance, c.distance) << c.name;
    EXPECT_FLOAT_EQ(wall, c.wall) << c.name;
  }
}

}  // namespace
