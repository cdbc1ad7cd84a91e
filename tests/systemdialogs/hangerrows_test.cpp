/*
 * Tests the hanger filters. FilterHangers keeps the rows whose length range or depth keywords suit
 * the plenum, and whose extra keywords match the main runner's corrosion class, band height and
 * hook-on version. HangerAccessories picks the rows that name a given hanger. HangerTooShort
 * weighs the plenum against the hanger and any ticked connection. Results are compared as item
 * numbers joined by spaces, so both order and repeats count.
 */
#include "systemdialogs/hangerrows.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

HangerRow Hanger(const char* item, double minL, double maxL, const char* extra = "",
                 const char* forHanger = "", double height = 0) {
  HangerRow r;
  r.itemNr = item;
  r.name = item;
  r.minLength = minL;
  r.maxLength = maxL;
  r.extra = extra;
  r.forHanger = forHanger;
  r.height = height;
  return r;
}

QString Items(const std::vector<HangerRow>& rows) {
  QStringList out;
  for (const HangerRow& r : rows) out << r.itemNr;
  return out.join(' ');
}

TEST(HangerRows, PlenumRangeWithExpandableAndDepthKeywords) {
  const std::vector<HangerRow> rows = {
      Hanger("EXP", 500, 1000, "Expandable(1.5)"),
      Hanger("FIX", 500, 1000),
      Hanger("DEPTH", 0, 0, "MinDepth(200) MaxDepth(800)"),
  };
  // A plenum of 0 offers every row. Expandable(1.5) stretches FIX's 1000 to 1500 for EXP, so 1500
  // passes and 1501 fails. The 500 minimum is not stretched, so EXP fails at 499.
  struct Case {
    double plenum;
    const char* offered;
  } cases[] = {
      {0, "EXP FIX DEPTH"}, {499, "DEPTH"}, {500, "EXP FIX DEPTH"},
      {1000, "EXP FIX"},    {1001, "EXP"},  {1500, "EXP"},
      {1501, ""},           {150, ""},
  };
  for (const Case& c : cases) {
    HangerContext ctx;
    ctx.plenumDepth = c.plenum;
    EXPECT_EQ(Items(FilterHangers(rows, ctx)), c.offered) << c.plenum;
  }
  HangerContext ctx;
  const std::vector<HangerRow> offered = FilterHangers(rows, ctx);
  // With no plenum set, DEPTH is still offered, and its MinDepth and MaxDepth keywords replace its
  // zero lengths.
  EXPECT_EQ(offered[2].minLength, 200);
  EXPECT_EQ(offered[2].maxLength, 800);
}

TEST(HangerRows, CorrosionBandGridHookOnAndForMR) {
  const std::vector<HangerRow> rows = {
      Hanger("PLAIN", 0, 2000),
      Hanger("NC", 0, 2000, "NonCorrosive"),
      Hanger("BAND", 0, 2000, "Bandraster MaxWidth(40)"),
      Hanger("BAND30", 0, 2000, "Bandraster MaxWidth(30)"),
      Hanger("ONLY", 0, 2000, "ForMR(G24)"),
  };
  HangerContext c;
  // A plain main runner: every hanger without NonCorrosive, ForMR by name.
  c.mainItemNr = "GX-MR";
  // ONLY is left out because "GX-MR" does not contain G24.
  EXPECT_EQ(Items(FilterHangers(rows, c)), "PLAIN BAND BAND30");
  c.mainItemNr = "G24-MR36";
  EXPECT_EQ(Items(FilterHangers(rows, c)), "PLAIN BAND BAND30 ONLY");
  c.mainExtra = "NonCorrosive";
  EXPECT_EQ(Items(FilterHangers(rows, c)), "NC");
  // A band grid: band hangers wide enough for its height.
  c.mainExtra = "Bandraster";
  c.mainHeight = 38;
  // A band runner drops the non-band rows. MaxWidth must be at least the runner's height: 40
  // passes at 38, while 30 passes only at 30.
  EXPECT_EQ(Items(FilterHangers(rows, c)), "BAND");
  c.mainHeight = 30;
  EXPECT_EQ(Items(FilterHangers(rows, c)), "BAND BAND30");

  const std::vector<HangerRow> hookOn = {Hanger("V1", 0, 2000),
                                         Hanger("V2", 0, 2000, "HookOn3_V2")};
  HangerContext h;
  h.edgeCode = "HN3";
  // Under edge HN3, the V2 hanger goes with a V2 runner and V1 with any other runner. Edge HN5
  // ignores the version.
  EXPECT_EQ(Items(FilterHangers(hookOn, h)), "V1");
  h.mainExtra = "HookOn3_V2";
  EXPECT_EQ(Items(FilterHangers(hookOn, h)), "V2");
  h.edgeCode = "HN5";
  EXPECT_EQ(Items(FilterHangers(hookOn, h)), "V1 V2");
}

TEST(HangerRows, AccessoriesOfTheHanger) {
  const HangerRow hanger = Hanger("H1", 500, 1000);
  const std::vector<HangerRow> rows = {
      Hanger("CONN", 0, 0, "Connection", "H1"),
      Hanger("CLIP", 0, 0, "", "H2,H1"),
      Hanger("TWICE", 0, 0, "", "H1,H 1"),  // blanks do not count
      Hanger("EXTRA", 0, 0, "Accessories(H3,H1)", "H2"),
      Hanger("BANDONLY", 0, 0, "Bandraster", "H1", 38),
      Hanger("BANDNORMAL", 0, 0, "Bandraster Normal", "H1", 40),
      Hanger("IGNORE", 0, 0, "Bandraster IgnoreHeight", "H1", 40),
  };
  HangerContext c;
  c.plenumDepth = 999;
  // CONN is missing at 999 because the plenum is below the hanger's maximum length of 1000.
  EXPECT_EQ(Items(HangerAccessories(rows, hanger, c)), "CLIP TWICE TWICE EXTRA BANDNORMAL");
  c.plenumDepth = 1000;  // the connection from the hanger's maximum length on
  EXPECT_EQ(Items(HangerAccessories(rows, hanger, c)), "CONN CLIP TWICE TWICE EXTRA BANDNORMAL");
  c.mainExtra = "Bandraster";
  c.mainHeight = 38;
  // A band runner keeps only band rows: BANDONLY matches height 38, IGNORE skips the height test,
  // and BANDNORMAL is dropped.
  EXPECT_EQ(Items(HangerAccessories(rows, hanger, c)), "BANDONLY IGNORE");
  EXPECT_TRUE(HangerAccessories(rows, Hanger("", 0, 0), c).empty());

  // Too short for the plenum unless a connection is ticked.
  HangerContext p;
  p.plenumDepth = 1200;
  // A plenum of 1200 exceeds the maximum length of 1000. rows[0] is the Connection row, and
  // ticking it lifts the limit.
  EXPECT_TRUE(HangerTooShort(hanger, {}, p));
  EXPECT_FALSE(HangerTooShort(hanger, {rows[0]}, p));
  p.plenumDepth = 1000;
  EXPECT_FALSE(HangerTooShort(hanger, {}, p));
}

}  // namespace
