/*
 * Checks the rules for whether an accessory row suits the main runner described by an
 * AccessoryContext, and whether a system's accessory list is closed. Each case fills a fresh
 * context, so nothing carries over between cases.
 */
#include "systemdialogs/accessoryrows.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessoryRows, RowsFitTheMainRunner) {
  struct Case {
    const char* edge;
    const char* mainExtra;
    double mainHeight;
    const char* rowExtra;
    double gauge;
    bool fits;
  } cases[] = {
      {"F", "", 0, "", 0, true},
      {"F", "NonCorrosive", 0, "", 0, false},  // corrosion classes agree
      {"F", "NonCorrosive", 0, "NonCorrosive", 0, true},
      {"F", "", 0, "NonCorrosive", 0, false},
      {"F", "Bandraster", 38, "", 38, true},  // a band runner: the gauge is its height
      {"F", "Bandraster", 38, "", 40, false},
      {"HN3", "HookOn3_V2", 40, "HookOn3_V2", 0, true},  // the runner's generation
      {"HN3", "HookOn3_V2", 40, "", 0, false},
      {"HN3", "", 40, "", 0, true},
      {"HN3", "", 40, "HookOn3_V2", 0, false},
      {"HN3", "", 40, "HookOn3_V2 HookOn3_V1", 0, true},  // both generations
      {"HN5", "", 40, "HookOn3_V2", 0, true},             // only hook-on 3 asks
  };
  // The type stays 12 in this table; the cases vary only the edge code, the main runner's extras
  // and height, and the row's extras and gauge.
  for (const Case& c : cases) {
    AccessoryContext ctx;
    ctx.edgeCode = c.edge;
    ctx.type = 12;
    ctx.mainExtra = c.mainExtra;
    ctx.mainHeight = c.mainHeight;
    // Corrosion classes must agree both ways. With a band main runner the row's gauge must equal
    // the main height, so 38 fits and 40 does not. Under HN3 the row's generation words must match
    // the runner's, and a row listing both generations fits either.
    EXPECT_EQ(AccessoryFits(c.rowExtra, c.gauge, ctx), c.fits)
        << c.edge << " / " << c.mainExtra << " / " << c.rowExtra << " / " << c.gauge;
  }
}

TEST(AccessoryRows, ConnectorsOfClipInSystemsWantABandGrid) {
  struct Case {
    const char* edge;
    int type;
    const char* mainExtra;
    bool closed;
  } cases[] = {
      {"QV2", 13, "", true},  {"H2J2", 12, "Standard", true}, {"H2J2", 12, "Bandraster", false},
      {"QV2", 16, "", false}, {"F", 13, "", false},
  };
  for (const Case& c : cases) {
    AccessoryContext ctx;
    ctx.edgeCode = c.edge;
    ctx.type = c.type;
    ctx.mainExtra = c.mainExtra;
    // Closed for QV2 with type 13, and for H2J2 with type 12 unless its main runner is a band
    // runner; type 16 or edge F leaves the list open.
    EXPECT_EQ(AccessoryListClosed(ctx), c.closed) << c.edge << " " << c.type;
  }
}

}  // namespace
