/*
 * Tests CGridSettings, which holds the ceiling grid's layout choice and its generated lines. The
 * tests cover defaults taken from the display units and the profile, module sizes parsed from
 * text, and the close-runner flag and angle reduction done by SetLayout. They also cover
 * assignment, clearing, and the binary record read at versions 1 to 9. Record tests build bytes
 * field by field with the Bytes helper and read them with Load at a given version, while Store
 * writes a record back for round trips. Profile values changed by a test are written back to 0
 * afterwards.
 */
#include "ceiling/gridsettings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "ceilingtestsupport.h"

namespace {

// Builds a segment from float corners, widened to CDPoint, with a kind and a row number.
std::unique_ptr<CCeils> Segment(float x0, float y0, float x1, float y1, uint8_t kind,
                                uint16_t row) {
  return std::make_unique<CCeils>(CDPoint(x0, y0), CDPoint(x1, y1), kind, row);
}

TEST(GridSettingsDefaults, FreshSettings) {
  // Fixes the display units at 0 for the life of this test.
  UnitsScope units(0);
  CGridSettings s;
  EXPECT_EQ(s.GetSystemType(), 6);
  EXPECT_TRUE(s.GetSystemText().isEmpty());
  EXPECT_TRUE(s.GetModuleText().isEmpty());
  EXPECT_TRUE(s.GetModuleClassText().isEmpty());
  EXPECT_EQ(s.GetCloseMainRunners(), 0);
  float cw, cl, bx, by;
  // Null pointers skip the outputs not wanted; only the custom sizes and the borders are read.
  s.GetLayout(nullptr, nullptr, nullptr, nullptr, &cw, &cl, &bx, &by, nullptr);
  EXPECT_EQ(cw, 1.0f);
  EXPECT_EQ(cl, 1.0f);
  EXPECT_EQ(bx, 300.0f);
  EXPECT_EQ(by, 300.0f);
  EXPECT_EQ(s.HasGrid(), 0);
  EXPECT_EQ(s.GetCurrentSegment().GetState(), 1);
  EXPECT_EQ(s.GetHangerSpacingMode(), 0);  // nothing in the profile
}

// Imperial display units (inches, feet) give the 30 inch plenum; metres stay
// metric.
TEST(GridSettingsDefaults, PlenumDepthAndMeasurementFollowDisplayUnits) {
  const struct {
    int units;
    float plenum;
  } cases[] = {{0, 300.0f}, {1, 300.0f}, {2, 762.0f}, {3, 762.0f}, {4, 300.0f}};
  for (const auto& c : cases) {
    // Each case sets its own display units before the settings are built; 762 is 30 times 25.4,
    // taken for units 2 and 3.
    UnitsScope units(c.units);
    CGridSettings s;
    EXPECT_EQ(s.GetPlenumDepth(), c.plenum) << "units " << c.units;
    EXPECT_EQ(s.GetMeasurementSystem(), c.units);
  }
}

TEST(GridSettingsDefaults, HangerSpacingModeComesFromTheProfile) {
  CQuantoraApp& app = CQuantoraApp::Instance();
  // Writes 1 so that the constructor has a profile value to read; the closing write puts 0 back
  // for later tests such as FreshSettings.
  ASSERT_TRUE(app.WriteProfileInt("GENERAL_OPTIONS", "GRIDSYSTEM_HANGERS_SPACING", 1));
  CGridSettings s;
  EXPECT_EQ(s.GetHangerSpacingMode(), 1);
  app.WriteProfileInt("GENERAL_OPTIONS", "GRIDSYSTEM_HANGERS_SPACING", 0);
}

TEST(GridSettingsModule, SidesFromModuleText) {
  const struct {
    const char* text;
    double width, length, maxSide;
  } cases[] = {
      {"600 x 1200", 600, 1200, 1200},
      {"1200 x 600", 1200, 600, 1200},
      {"1200", 0, 1200, 1200},  // no x: only a length
      {"609.6 x 609.6", 609.6, 609.6, 609.6},
      {"  300 x  600mm", 300, 600, 600},  // blanks skipped, trailing text ignored
      {"abc x def", 0, 0, 0},             // no numbers
      {"600 X 600", 0, 600, 600},         // only a lowercase x separates
      {"", 0, 0, 0},
      {"inf x nan", 0, 0, 0},  // not finite: no size
  };
  // For "600 X 600" the capital X does not split the text, so the leading 600 is read as a lone
  // length, as with "1200".
  for (const auto& c : cases) {
    CGridSettings s;
    // Type 4 with custom 0 makes the text the only source of the sizes; the four floats are the
    // custom width and length and the two borders.
    s.SetLayout(4, c.text, "", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
    EXPECT_DOUBLE_EQ(s.GetModuleWidth(), c.width) << c.text;
    EXPECT_DOUBLE_EQ(s.GetModuleLength(), c.length) << c.text;
    EXPECT_DOUBLE_EQ(s.GetModuleMaxSide(), c.maxSide) << c.text;
  }
}

TEST(GridSettingsModule, CustomSizesWinOverTheText) {
  CGridSettings s;
  // Custom 1 makes 625 by 2500 override the text's 600 by 600, and with type 5 a longest side of
  // 2500 counts as a long plank.
  s.SetLayout(5, "600 x 600", "", 1, 625.0f, 2500.0f, 300.0f, 300.0f, 0);
  EXPECT_DOUBLE_EQ(s.GetModuleWidth(), 625.0);
  EXPECT_DOUBLE_EQ(s.GetModuleLength(), 2500.0);
  EXPECT_EQ(s.GetModuleMaxSideFloat(), 2500.0f);
  EXPECT_TRUE(s.IsLongPlank());
  s.SetLayout(4, "600 x 600", "", 1, 625.0f, 2500.0f, 300.0f, 300.0f, 0);
  EXPECT_FALSE(s.IsLongPlank());  // tiles are never long planks
  s.SetLayout(5, "600 x 1800", "", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
  EXPECT_FALSE(s.IsLongPlank());  // strictly above 1800
}

// The module text is data, read in the C locale under every locale; the
// module shown to the user is in the user's format.
TEST(GridSettingsModule, ReadAlikeUnderEveryLocaleAndShownInTheUsersFormat) {
  const QLocale saved;
  // The default locale writes a decimal comma, yet the text with dots still parses.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  CGridSettings s;
  s.SetLayout(4, "609.6 x 1219.2", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
  s.SetMeasurementSystem(0);
  s.SetHasGrid();
  EXPECT_DOUBLE_EQ(s.GetModuleWidth(), 609.6);
  EXPECT_DOUBLE_EQ(s.GetModuleLength(), 1219.2);
  EXPECT_EQ(s.FormatModule(), "Recessa, 609,6 x 1219,2");
  // Restoring the saved default switches the same settings back to dots, so the format follows the
  // locale at each call.
  QLocale::setDefault(saved);
  EXPECT_EQ(s.FormatModule(), "Recessa, 609.6 x 1219.2");
}

TEST(GridSettingsModule, FormatModule) {
  CGridSettings s;
  s.SetLayout(4, "600 x 600", "Recessa 15mm", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
  s.SetMeasurementSystem(0);
  // Without a grid the result is empty even with a module set.
  EXPECT_EQ(s.FormatModule(), "");  // no grid yet
  s.SetHasGrid();
  // Of the two-word system text only the first word appears, and measurement 0 shows millimetres
  // with one decimal.
  EXPECT_EQ(s.FormatModule(), "Recessa, 600.0 x 600.0");
  s.SetMeasurementSystem(1);
  // Measurement 1 divides by 1000: 600 mm shows as 0.6.
  EXPECT_EQ(s.FormatModule(), "Recessa, 0.6 x 0.6");
  s.SetMeasurementSystem(2);
  // Measurement 2 divides by 25.4, so 609.6 and 1219.2 show as 24.0 and 48.0; the new layout
  // leaves the measurement and the grid flag as they were.
  s.SetLayout(4, "609.6 x 1219.2", "Flatpan", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
  EXPECT_EQ(s.FormatModule(), "Flatpan, 24.0 x 48.0");
}

TEST(GridSettingsLayout, CloseRunnerFlag) {
  const struct {
    uint16_t type;
    const char* module;
    const char* system;
    int close;
  } cases[] = {
      {4, "1200 x 600", "Flatpan", 1},  // tiles, length below width
      {4, "600 x 1200", "Flatpan", 0},
      {4, "600 x 600", "Flatpan", 0},             // equal sides: strictly smaller only
      {5, "1200 x 600", "Flatpan", 0},            // planks never by the module
      {5, "600 x 1200", "Flatpan ,MR Close", 1},  // the marker, whatever the type
      {6, "", "X ,MR Close Y", 1},
      {4, "600 x 1200", "Flatpan ,mr close", 0},  // the marker is case-sensitive
  };
  for (const auto& c : cases) {
    CGridSettings s;
    // Starting from the opposite value proves that SetLayout writes the flag in every case rather
    // than leaving it.
    s.SetCloseMainRunners(1 - c.close);
    s.SetLayout(c.type, c.module, c.system, 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
    EXPECT_EQ(s.GetCloseMainRunners(), c.close) << c.system << " / " << c.module;
  }
}

// The marker is data: a program language whose pack once translated it (the
// German one said " ,HP geschlossen") finds it in the system's name all the same.
TEST(GridSettingsLayout, CloseRunnerMarkerIsTheSameInEveryLanguage) {
  for (const char* pack : {"ger", "spa", "frn", "hol", "ita", "chi"}) {
    QTranslator translator;
    // Each language pack is loaded from the build tree; a pack that fails to load stops the test.
    ASSERT_TRUE(translator.load(QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/lang/lang_") +
                                pack + ".qm"))
        << pack;
    // The translator stays installed while both layouts are set, so each flag is computed under
    // that pack's language.
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    CGridSettings s;
    s.SetLayout(5, "600 x 1200", "Flatpan ,MR Close", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
    EXPECT_EQ(s.GetCloseMainRunners(), 1) << pack;
    s.SetLayout(5, "600 x 1200", "Flatpan", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
    EXPECT_EQ(s.GetCloseMainRunners(), 0) << pack;
    // Removed before the translator leaves scope at the end of the iteration, so the next pack is
    // tried on its own.
    QCoreApplication::removeTranslator(&translator);
  }
}

TEST(GridSettingsLayout, GetLayoutReturnsWhatWasSet) {
  CGridSettings s;
  // Every argument differs from the defaults and from the others, so any swapped output is caught.
  s.SetLayout(5, "625 x 2500", "Elvo", 1, 700.0f, 2600.0f, 250.0f, 350.0f, 90);
  uint16_t type, angle;
  QString module, system;
  int custom;
  float cw, cl, bx, by;
  s.GetLayout(&type, &module, &system, &custom, &cw, &cl, &bx, &by, &angle);
  EXPECT_EQ(type, 5);
  EXPECT_EQ(module, "625 x 2500");
  EXPECT_EQ(system, "Elvo");
  EXPECT_EQ(custom, 1);
  EXPECT_EQ(cw, 700.0f);
  EXPECT_EQ(cl, 2600.0f);
  EXPECT_EQ(bx, 250.0f);
  EXPECT_EQ(by, 350.0f);
  EXPECT_EQ(angle, 90);
}

// A settings object with every field away from its default and a grid.
void FillSettings(CGridSettings& s) {
  // Custom sizes and borders differ from the module text and from each other, so each field can be
  // told apart after a copy or a reload.
  s.SetLayout(4, "600 x 1200", "Recessa W2", 1, 610.0f, 1220.0f, 250.5f, 260.25f, 30);
  s.SetModuleClassText("M");
  s.SetGridShift(7, -3);
  s.SetHasGrid();
  s.SetLightCount(12);
  s.SetHangerDistances(1200.5f, 600.25f);
  s.SetChannelShift(12.5f);
  s.SetChannelDistance(1200.0f);
  s.SetChannelMaxBorder(400.0f);
  s.SetPlenumDepth(450.0f);
  s.SetMeasurementSystem(3);
  s.SetHangerSpacingMode(1);
  s.SetHighlightMode(2);
  s.SetBandGrid(1);
  s.SetBandLength(100.0);
  // The current segment is row 4 of kind 1, and state 3 differs from the default 1, which lets a
  // reload show that the state is not kept.
  s.GetCurrentSegment() = CCeils(CDPoint(0, 0), CDPoint(0, 5000), 1, 4);
  s.GetCurrentSegment().SetState(3);
  s.GetMainLines().AddTail(Segment(0, 0, 0, 5000, 1, 0));
  s.GetCrossLines().AddTail(Segment(0, 0, 5000, 0, 2, 0));
  s.GetChannelLines().AddTail(Segment(0, 0, 5000, 0, 7, 0));
  s.GetHangerMarks().AddTail(
      std::make_unique<CHangersGraphic>(CDPoint(0, 0), CDPoint(0, 5000), CDPoint(0, 900)));
  // Two row-kind entries, rows 4 and 5 with kinds 1 and 0.
  s.GetRowKinds().AddTail(Segment(0, 0, 0, 5000, 1, 4));
  s.GetRowKinds().AddTail(Segment(600, 0, 600, 5000, 0, 5));
}

TEST(GridSettingsLayout, AnglesAreKeptBelow360AsAFileIsRead) {
  const struct {
    uint16_t set;
    uint16_t kept;
  } cases[] = {{0, 0}, {15, 15}, {359, 359}, {360, 0}, {450, 90}, {720, 0}, {65535, 15}};
  // Angles are reduced modulo 360: 450 gives 90, 720 gives 0, and 65535 is 182 times 360 plus 15.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    CGridSettings settings;
    // SetGridAngle and the angle argument of SetLayout must both reduce the value.
    settings.SetGridAngle(c.set);
    EXPECT_EQ(settings.GetGridAngle(), c.kept);
    CGridSettings chosen;
    chosen.SetLayout(CGridSettings::TypeTiles, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f,
                     300.0f, c.set);
    EXPECT_EQ(chosen.GetGridAngle(), c.kept);
  }
}

TEST(GridSettingsCopy, AssignmentCopiesTheChoiceNotTheGrid) {
  CGridSettings a;
  FillSettings(a);
  CGridSettings b;
  // Mode 0 on b differs from a's 1, so a mode still at 0 after the assignment proves it is not
  // copied.
  b.SetHangerSpacingMode(0);
  b = a;
  EXPECT_EQ(b.GetSystemText(), "Recessa W2");
  EXPECT_EQ(b.GetModuleText(), "600 x 1200");
  EXPECT_EQ(b.GetModuleClassText(), "M");
  EXPECT_EQ(b.GetCloseMainRunners(), a.GetCloseMainRunners());
  EXPECT_EQ(b.IsCustomModule(), 1);
  EXPECT_DOUBLE_EQ(b.GetModuleWidth(), 610.0);
  EXPECT_EQ(b.GetMinBorderY(), 260.25f);
  EXPECT_EQ(b.GetGridAngle(), 30);
  EXPECT_EQ(b.GetMainRunnerShift(), 7);
  EXPECT_EQ(b.GetCrossTeeShift(), -3);
  EXPECT_EQ(b.HasGrid(), 1);
  EXPECT_EQ(b.GetHighlightMode(), 2);
  EXPECT_EQ(b.GetLightCount(), 12);
  EXPECT_EQ(b.GetHangerDistance(), 1200.5f);
  EXPECT_EQ(b.GetHangerMaxToWall(), 600.25f);
  EXPECT_EQ(b.GetChannelShift(), 12.5f);
  EXPECT_EQ(b.GetChannelDistance(), 1200.0f);
  EXPECT_EQ(b.GetChannelMaxBorder(), 400.0f);
  EXPECT_EQ(b.GetPlenumDepth(), 450.0f);
  EXPECT_EQ(b.GetMeasurementSystem(), 3);
  // Not copied.
  EXPECT_EQ(b.GetHangerSpacingMode(), 0);
  EXPECT_EQ(b.IsBandGrid(), 0);
  EXPECT_EQ(b.GetBandLength(), 0.0);
  EXPECT_EQ(b.GetCurrentSegment().GetNumber(), 0);
  EXPECT_TRUE(b.GetMainLines().IsEmpty());
  EXPECT_TRUE(b.GetRowKinds().IsEmpty());
  EXPECT_EQ(b.GetHangerCount(), 0);
}

TEST(GridSettingsGrid, ClearGridLinesKeepsRowKindsOnlyWhenAsked) {
  for (bool keep : {true, false}) {
    CGridSettings s;
    FillSettings(s);
    // keep decides the row kinds and the grid flag together, while the picked segment's row 4
    // survives either way.
    s.ClearGridLines(keep);
    EXPECT_TRUE(s.GetMainLines().IsEmpty());
    EXPECT_TRUE(s.GetCrossLines().IsEmpty());
    EXPECT_TRUE(s.GetChannelLines().IsEmpty());
    EXPECT_EQ(s.GetHangerCount(), 0);
    EXPECT_EQ(s.GetRowKinds().GetCount(), keep ? 2u : 0u) << keep;
    EXPECT_EQ(s.HasGrid(), keep ? 1 : 0) << keep;
    EXPECT_EQ(s.GetCurrentSegment().GetNumber(), 4) << keep;
  }
}

// Compares every field a record stores; band values, lists and the picked segment are checked on
// their own.
void ExpectSameSettings(const CGridSettings& a, const CGridSettings& b) {
  EXPECT_EQ(a.GetCloseMainRunners(), b.GetCloseMainRunners());
  EXPECT_EQ(a.GetSystemType(), b.GetSystemType());
  EXPECT_EQ(a.GetSystemText(), b.GetSystemText());
  EXPECT_EQ(a.GetModuleText(), b.GetModuleText());
  EXPECT_EQ(a.GetModuleClassText(), b.GetModuleClassText());
  EXPECT_EQ(a.IsCustomModule(), b.IsCustomModule());
  EXPECT_EQ(a.GetModuleWidth(), b.GetModuleWidth());
  EXPECT_EQ(a.GetModuleLength(), b.GetModuleLength());
  EXPECT_EQ(a.GetMinBorderX(), b.GetMinBorderX());
  EXPECT_EQ(a.GetMinBorderY(), b.GetMinBorderY());
  EXPECT_EQ(a.GetGridAngle(), b.GetGridAngle());
  EXPECT_EQ(a.GetMainRunnerShift(), b.GetMainRunnerShift());
  EXPECT_EQ(a.GetCrossTeeShift(), b.GetCrossTeeShift());
  EXPECT_EQ(a.HasGrid(), b.HasGrid());
  EXPECT_EQ(a.GetHighlightMode(), b.GetHighlightMode());
  EXPECT_EQ(a.GetLightCount(), b.GetLightCount());
  EXPECT_EQ(a.GetHangerDistance(), b.GetHangerDistance());
  EXPECT_EQ(a.GetHangerMaxToWall(), b.GetHangerMaxToWall());
  EXPECT_EQ(a.GetChannelShift(), b.GetChannelShift());
  EXPECT_EQ(a.GetChannelDistance(), b.GetChannelDistance());
  EXPECT_EQ(a.GetChannelMaxBorder(), b.GetChannelMaxBorder());
  EXPECT_EQ(a.GetPlenumDepth(), b.GetPlenumDepth());
  EXPECT_EQ(a.GetMeasurementSystem(), b.GetMeasurementSystem());
  EXPECT_EQ(a.GetHangerSpacingMode(), b.GetHangerSpacingMode());
}

TEST(GridSettingsRecord, RoundTripAtVersion9) {
  CGridSettings a;
  FillSettings(a);
  const QByteArray bytes = Store(a);
  CGridSettings b;
  b.GetMainLines().AddTail(Segment(1, 1, 2, 2, 1, 9));
  ASSERT_TRUE(Load(b, bytes, 9));
  ExpectSameSettings(a, b);
  // Generated lines are not stored; the row kinds are.
  EXPECT_TRUE(b.GetCrossLines().IsEmpty());
  EXPECT_TRUE(b.GetChannelLines().IsEmpty());
  EXPECT_EQ(b.GetHangerCount(), 0);
  ASSERT_EQ(b.GetRowKinds().GetCount(), 2u);
  EXPECT_EQ(b.GetRowKinds().GetAt(0)->GetNumber(), 4);
  EXPECT_EQ(b.GetRowKinds().GetAt(1)->GetKind(), 0);
  EXPECT_EQ(b.GetRowKinds().GetAt(1)->GetNumber(), 5);
  // 5000 is the distance from (600, 0) to (600, 5000), so both points of the entry are restored.
  EXPECT_EQ(b.GetRowKinds().GetAt(1)->GetLength(), 5000.0f);
  // The picked segment keeps kind and row; its state is not stored.
  EXPECT_EQ(b.GetCurrentSegment().GetKind(), 1);
  EXPECT_EQ(b.GetCurrentSegment().GetNumber(), 4);
  // State 3 from FillSettings comes back as the default 1.
  EXPECT_EQ(b.GetCurrentSegment().GetState(), 1);
  // The layout sets the band values; they are never stored.
  EXPECT_EQ(b.IsBandGrid(), 0);
  EXPECT_EQ(b.GetBandLength(), 0.0);
  // Writing again gives the same bytes.
  EXPECT_EQ(Store(b), bytes);
}

// Fields 1 to 12, common to every version, with the sizes as words (before
// version 5) or floats.
Bytes CommonHead(uint16_t version, uint16_t angle = 45) {
  // The field order, as the version 6 test reads it: close-runner byte, type, system, module and
  // class texts, custom byte, the four sizes, angle, main and cross shifts, grid byte, highlight
  // mode and light count.
  Bytes b;
  b.Byte(1).Word(4).Text("Flatpan").Text("600 x 600").Text("D").Byte(0);
  if (version >= 5)
    b.Float(1.0f).Float(1.0f).Float(280.5f).Float(290.0f);
  else
    b.Word(1).Word(1).Word(280).Word(290);
  b.Word(angle).Int(-12).Int(34).Byte(1).Word(2).Word(3);
  return b;
}

TEST(GridSettingsRecord, Version6HasFloatsAndMeasurementButNoSpacingMode) {
  UnitsScope units(0);
  // The profile says 1, the value the settings must take because a version 6 record has no spacing
  // mode; it is reset to 0 after the load.
  CQuantoraApp::Instance().WriteProfileInt("GENERAL_OPTIONS", "GRIDSYSTEM_HANGERS_SPACING", 1);
  Bytes b = CommonHead(6);
  b.Float(1500.5f).Float(450.0f);                              // hangers
  b.Float(-25.5f).Float(1200.0f).Float(300.0f).Float(800.0f);  // channels, plenum
  b.Word(2);                                                   // measurement
  // The current segment: a byte, row number 3 and two points 3000 apart, which give the length
  // checked below.
  b.Byte(1).Word(3).Point(0, 0, 1, 6).Point(0, 3000, 0, 6);    // current segment
  b.Word(0);                                                   // row kinds
  CGridSettings s;
  ASSERT_TRUE(Load(s, b.Data(), 6));
  CQuantoraApp::Instance().WriteProfileInt("GENERAL_OPTIONS", "GRIDSYSTEM_HANGERS_SPACING", 0);
  EXPECT_EQ(s.GetCloseMainRunners(), 1);
  EXPECT_EQ(s.GetSystemType(), 4);
  EXPECT_EQ(s.GetSystemText(), "Flatpan");
  EXPECT_EQ(s.GetModuleClassText(), "D");
  EXPECT_EQ(s.GetMinBorderX(), 280.5f);
  EXPECT_EQ(s.GetGridAngle(), 45);
  EXPECT_EQ(s.GetMainRunnerShift(), -12);
  EXPECT_EQ(s.GetCrossTeeShift(), 34);
  EXPECT_EQ(s.HasGrid(), 1);
  EXPECT_EQ(s.GetHighlightMode(), 2);
  EXPECT_EQ(s.GetLightCount(), 3);
  EXPECT_EQ(s.GetHangerDistance(), 1500.5f);
  EXPECT_EQ(s.GetChannelShift(), -25.5f);
  EXPECT_EQ(s.GetPlenumDepth(), 800.0f);
  EXPECT_EQ(s.GetMeasurementSystem(), 2);
  EXPECT_EQ(s.GetHangerSpacingMode(), 1);  // kept from the profile
  EXPECT_EQ(s.GetCurrentSegment().GetNumber(), 3);
  EXPECT_EQ(s.GetCurrentSegment().GetLength(), 3000.0f);
}

TEST(GridSettingsRecord, Version4HasWordsAndNoMeasurement) {
  UnitsScope units(1);
  Bytes b = CommonHead(4);
  // Version 4 holds these as words, read back as 1200.0 and 600.0.
  b.Word(1200).Word(600);                    // hangers, whole mm
  b.Int(-40).Word(1200).Word(300).Int(750);  // channel shift, distance, border, plenum
  b.Byte(1).Word(0).Point(0, 0, 1, 4).Point(0, 10, 1, 4);
  // One row-kind record that introduces the CCeils class with row 6; no main-line list is read, so
  // main lines stay empty.
  b.Word(1).NewClass("CCeils").Byte(1).Word(6).Point(5, 0, 1, 4).Point(5, 100, 1, 4);
  CGridSettings s;
  ASSERT_TRUE(Load(s, b.Data(), 4));
  EXPECT_EQ(s.GetMinBorderX(), 280.0f);
  EXPECT_EQ(s.GetMinBorderY(), 290.0f);
  EXPECT_EQ(s.GetHangerDistance(), 1200.0f);
  EXPECT_EQ(s.GetHangerMaxToWall(), 600.0f);
  EXPECT_EQ(s.GetChannelShift(), -40.0f);
  EXPECT_EQ(s.GetChannelDistance(), 1200.0f);
  EXPECT_EQ(s.GetChannelMaxBorder(), 300.0f);
  EXPECT_EQ(s.GetPlenumDepth(), 750.0f);
  EXPECT_EQ(s.GetMeasurementSystem(), 1);  // the display units
  ASSERT_EQ(s.GetRowKinds().GetCount(), 1u);
  EXPECT_EQ(s.GetRowKinds().GetHead()->GetNumber(), 6);
  EXPECT_TRUE(s.GetMainLines().IsEmpty());
}

// Version 2 holds the hanger values but no channel values, and the generated
// lines and hanger marks before the row kinds; points carry an extra byte.
TEST(GridSettingsRecord, Version2HoldsTheGeneratedGrid) {
  UnitsScope units(0);
  Bytes b = CommonHead(2);
  // Hanger distance 1100 and maximum distance to the wall 500, with no channel fields after them.
  b.Word(1100).Word(500);
  b.Byte(1).Word(0).Point(0, 0, 1, 2).Point(0, 10, 1, 2);
  // Main lines: two segments of one class; cross lines: none.
  b.Word(2).NewClass("CCeils").Byte(1).Word(0).Point(0, 0, 1, 2).Point(0, 4000, 1, 2);
  // ClassRef(1) points back to the CCeils class introduced by the first record instead of naming
  // it again.
  b.ClassRef(1).Byte(0).Word(1).Point(600, 0, 1, 2).Point(600, 4000, 1, 2);
  b.Word(0);
  // Hanger marks: one.
  b.Word(1)
      .NewClass("CHangersGraphic")
      .Double(113.0)
      .Point(-40, 860, 1, 2)
      .Point(40, 940, 1, 2)
      .Point(0, 900, 1, 2);
  // Row kinds: one, of the class seen first.
  b.Word(1).ClassRef(1).Byte(0).Word(1).Point(600, 0, 1, 2).Point(600, 4000, 1, 2);
  CGridSettings s;
  ASSERT_TRUE(Load(s, b.Data(), 2));
  EXPECT_EQ(s.GetHangerDistance(), 1100.0f);
  EXPECT_EQ(s.GetHangerMaxToWall(), 500.0f);
  // With no channel fields the distance stays 0, and the plenum keeps its default of 300 for units
  // 0.
  EXPECT_EQ(s.GetChannelDistance(), 0.0f);
  EXPECT_EQ(s.GetPlenumDepth(), 300.0f);
  ASSERT_EQ(s.GetMainLines().GetCount(), 2u);
  EXPECT_EQ(s.GetMainLines().GetAt(1)->GetNumber(), 1);
  EXPECT_EQ(s.GetMainLines().GetAt(1)->GetLength(), 4000.0f);
  EXPECT_TRUE(s.GetCrossLines().IsEmpty());
  ASSERT_EQ(s.GetHangerCount(), 1);
  // A mark's position is its third point, at y 900.
  EXPECT_EQ(s.GetHangerMarks().GetHead()->GetPosition().y, 900.0f);
  ASSERT_EQ(s.GetRowKinds().GetCount(), 1u);
  // ClassRef(1) still names CCeils after CHangersGraphic has been introduced.
  EXPECT_EQ(s.GetRowKinds().GetHead()->GetNumber(), 1);
}

TEST(GridSettingsRecord, Version1HasNoHangerValues) {
  Bytes b = CommonHead(1);
  b.Byte(0).Word(0).Point(0, 0, 1, 1).Point(0, 0, 1, 1);
  // Four empty list counts follow the current segment, with no hanger values before them.
  b.Word(0).Word(0).Word(0).Word(0);
  CGridSettings s;
  ASSERT_TRUE(Load(s, b.Data(), 1));
  EXPECT_EQ(s.GetHangerDistance(), 0.0f);
  // Light count 3 comes from the common head, so the fields before the lists are read as usual.
  EXPECT_EQ(s.GetLightCount(), 3);
}

TEST(GridSettingsRecord, StoredAngleIsTakenModulo360) {
  const struct {
    uint16_t stored, read;
  } cases[] = {{0, 0}, {359, 359}, {360, 0}, {405, 45}, {65535, 15}};
  // 405 reduces to 45 and 65535 to 15, as in the layout test.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Bytes b = CommonHead(1, c.stored);
    b.Byte(0).Word(0).Point(0, 0, 1, 1).Point(0, 0, 1, 1);
    b.Word(0).Word(0).Word(0).Word(0);
    CGridSettings s;
    ASSERT_TRUE(Load(s, b.Data(), 1));
    EXPECT_EQ(s.GetGridAngle(), c.read);
  }
}

TEST(GridSettingsRecord, BadInputRaisesArchiveErrors) {
  CGridSettings a;
  FillSettings(a);
  const QByteArray bytes = Store(a);
  {
    CGridSettings s;
    // Cutting the last 3 bytes makes the reader run out before the end and throw.
    EXPECT_THROW(Load(s, bytes.left(bytes.size() - 3), 9), CArchiveException);
  }
  {
    // A row-kind list that holds a hanger mark.
    Bytes b = CommonHead(9);
    // The fields up to the current segment are all zero apart from a plenum of 300, so only the
    // list is at fault.
    b.Float(0).Float(0).Float(0).Float(0).Float(0).Float(300).Word(0).Int(0);
    b.Byte(0).Word(0).Point(0, 0, 1, 9).Point(0, 0, 1, 9);
    b.Word(1)
        .NewClass("CHangersGraphic")
        .Double(0)
        .Point(0, 0, 1, 9)
        .Point(0, 0, 1, 9)
        .Point(0, 0, 1, 9);
    CGridSettings s;
    try {
      Load(s, b.Data(), 9);
      FAIL() << "accepted a hanger mark as a row kind";
    } catch (const CArchiveException& e) {
      // The error kind tells a wrong class apart from a short read.
      EXPECT_EQ(e.kind(), CArchiveException::UnexpectedClass);
    }
  }
  {
    // A count far beyond the bytes left.
    Bytes b = CommonHead(9);
    b.Float(0).Float(0).Float(0).Float(0).Float(0).Float(300).Word(0).Int(0);
    b.Byte(0).Word(0).Point(0, 0, 1, 9).Point(0, 0, 1, 9);
    // 0xFFFE announces 65534 entries with no bytes behind them, so the load must throw rather than
    // read them all.
    b.Word(0xFFFE);
    CGridSettings s;
    EXPECT_THROW(Load(s, b.Data(), 9), CArchiveException);
  }
}

}  // namespace
