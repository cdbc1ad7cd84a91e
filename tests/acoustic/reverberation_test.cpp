// Reverberation times, recommended times and absorption areas of a room.
#include <gtest/gtest.h>

#include <cmath>

#include "acoustic/acousticstrings.h"
#include "acoustic/roomreverberation.h"
#include "acoustictestrooms.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"

using namespace acoustictest;

namespace {

// Index into each results row used for the single-band checks; the rows read here hold band
// entries 0 to 5 and an NRC entry at 6.
constexpr int kBand500 = 2;

// The 10 m × 8 m × 3 m room, every surface with coefficient 0.1.
CAcousticRoom ClassRoom() {
  // Sizes are in millimetres: the walls are 2 × (10 + 8) × 3 = 108 m² and the floor and ceiling 80
  // m² each, so S = 268 m² and V = 240 m³, which the tests write as 2.68e8 mm² and 2.4e11 mm³.
  CAcousticRoom r = RectRoom(10000, 8000, 3000);
  CoverAll(r, Material("Plaster", 0.1));
  return r;
}

// The recommended time is K · log10(V in m³) + Q, and the range test scales that time by the
// factors 0.8 and 1.2.
AcousticRoomType Type(const QString& name, double k, double q) {
  AcousticRoomType t;
  t.NAME = name;
  t.CONSTANT_K = k;
  t.CONSTANT_Q = q;
  t.F500_MIN = 0.8;
  t.F500_MAX = 1.2;
  return t;
}

// Sets band `band` (all bands for -1) of every wall, floor and ceiling entry to 0.
void SilenceBand(CAcousticRoom& r, int band) {
  // A negative band clears every coefficient of an entry, otherwise only that index, so a single
  // silent band can be tested apart from the others.
  auto silence = [band](CMaterialChain& chain) {
    for (CMaterialInfo& e : chain) {
      if (band < 0)
        e.coefficients.fill(0.0);
      else
        e.coefficients[band] = 0.0;
    }
  };
  // Columns and objects are left alone and keep whatever coefficients the room had.
  for (auto& w : r.walls) silence(w);
  silence(r.floor[0]);
  silence(r.ceiling[0]);
}

// Every results row is checked, so a NaN or infinity left in any row by a zero area or volume
// fails the caller.
bool AllFinite(const CAcousticRoom& r) {
  for (const auto& set : r.results)
    for (double v : set)
      if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

// An empty type list is enough here because only reverberation times are checked, not recommended
// ones.
TEST(Reverberation, UntreatedRoomFollowsSabine) {
  CAcousticRoom r = ClassRoom();
  const std::vector<AcousticRoomType> types;
  CRoomReverberation rt(r, types);
  // The count methods return 1 on success and 0 on failure, as the failure tests below show.
  ASSERT_EQ(rt.countUntreatedRT(), 1);
  // S = 2.68e8 mm², A = 2.68e7 mm², V = 2.4e11 mm³.
  const double expected = 0.163 * (2.4e11 / 2.68e7) / 1000;
  // With one coefficient on every surface, each band gets the same time: 0.163 × 8955.2 mm / 1000
  // ≈ 1.46 s, and the average coefficient A/S is 0.1.
  for (int b = 0; b < 6; ++b) {
    EXPECT_NEAR(r.results[CAcousticRoom::Untreated][b], expected, 1e-12) << b;
    EXPECT_NEAR(r.results[CAcousticRoom::AverageAlpha][b], 0.1, 1e-12) << b;
  }
  EXPECT_NEAR(r.results[CAcousticRoom::Untreated][kBand500], 1.46, 0.005);
  // With no NRC entered the NRC column uses the mean of the middle bands.
  EXPECT_NEAR(r.results[CAcousticRoom::Untreated][6], expected, 1e-12);
}

TEST(Reverberation, ObjectAddsItsAbsorptionInSquareMetres) {
  CAcousticRoom r = ClassRoom();
  // For an object the third argument is an area in m²: 0.5 × 2 m² adds 1e6 mm² to A and 2e6 mm² to
  // S, while the volume stays 2.4e11.
  CSurfaceEditor(r).addTreatment(SurfaceRef::objects(), Material("Sofa", 0.5, 2.0));
  const std::vector<AcousticRoomType> types;
  ASSERT_EQ(CRoomReverberation(r, types).countUntreatedRT(), 1);
  const double a = 2.68e7 + 1e6;
  const double s = 2.68e8 + 2e6;
  EXPECT_NEAR(r.results[CAcousticRoom::Untreated][kBand500], 0.163 * (2.4e11 / a) / 1000, 1e-12);
  EXPECT_NEAR(r.results[CAcousticRoom::AverageAlpha][kBand500], a / s, 1e-12);
}

TEST(Reverberation, TreatmentShortensTheTimeAndGivesTheChangeInDb) {
  CAcousticRoom r = ClassRoom();
  // Half the ceiling (40 m²) gets a treatment of coefficient 0.9.
  CSurfaceEditor(r).addTreatment(SurfaceRef::ceiling(), Material("Panel", 0.9, 4e7, 50));
  const std::vector<AcousticRoomType> types;
  CRoomReverberation rt(r, types);
  ASSERT_EQ(rt.countUntreatedRT(), 1);
  ASSERT_EQ(rt.countTreatedRT(), 1);
  // The panel replaces plaster on 40 m², so A grows by 4e7 × (0.9 − 0.1); 0.163 × 240 / 58.8 ≈
  // 0.665 s against 1.46 s, a change of about −3.4 dB.
  const double treated = 0.163 * (2.4e11 / (2.68e7 + 4e7 * 0.8)) / 1000;
  EXPECT_NEAR(r.results[CAcousticRoom::Treated][kBand500], treated, 1e-12);
  const double untreated = r.results[CAcousticRoom::Untreated][kBand500];
  EXPECT_NEAR(r.results[CAcousticRoom::Change][kBand500], 10 * std::log10(treated / untreated),
              1e-12);
  // A shorter treated time puts the ratio below one, so the logarithm is negative.
  EXPECT_LT(r.results[CAcousticRoom::Change][kBand500], 0);
}

TEST(Reverberation, ChangeInDbNeedsBothTimes) {
  CAcousticRoom r = ClassRoom();
  CSurfaceEditor(r).addTreatment(SurfaceRef::ceiling(), Material("Panel", 0.9, 4e7, 50));
  const std::vector<AcousticRoomType> types;
  // With treatment first: there is no time without treatment yet.
  ASSERT_EQ(CRoomReverberation(r, types).countTreatedRT(), 1);
  // The change row is filled only once both times exist, and AllFinite confirms that no logarithm
  // of a zero ratio was stored.
  for (double v : r.results[CAcousticRoom::Change]) EXPECT_EQ(v, 0.0);
  EXPECT_TRUE(AllFinite(r));
}

// Each case breaks one surface; the two messages must come in the order the two calculations were
// called, and every results row must stay as it was filled.
TEST(Reverberation, MissingMaterialStopsWithItsMessageAndWritesNothing) {
  struct Case {
    const char* what;
    void (*damage)(CAcousticRoom&);
    QString untreatedMessage;
    QString treatedMessage;
  };
  const Case cases[] = {
      {"wall 3", [](CAcousticRoom& r) { r.walls[2].clear(); },
       "No material selected for wall no. 3.", "No material selected for wall no. 3."},
      {"ceiling", [](CAcousticRoom& r) { r.ceiling[0].clear(); },
       "No material selected for the ceiling.", "No material selected for the ceiling."},
      {"floor", [](CAcousticRoom& r) { r.floor[0].clear(); }, "No material selected for the floor.",
       "No material selected for the floor."},
      {"column 2",
       [](CAcousticRoom& r) {
         r.columns.push_back(SquareColumn(1000, 1000, 400));
         r.columns.push_back(SquareColumn(5000, 1000, 400));
         // Only the first column gets a material, so the message names column 2 by its 1-based
         // position.
         r.columns[0]->materials.push_back(Material("Concrete", 0.02));
       },
       "No material selected for column 2.", "No material selected for column 2."},
      // Without any treatment the treated time asks for one before looking at walls.
      {"wall 1 and no treatment", [](CAcousticRoom& r) { r.walls[0].clear(); },
       "No material selected for wall no. 1.", "No treatment selected."},
  };
  const std::vector<AcousticRoomType> types;
  for (const Case& c : cases) {
    CAcousticRoom r = ClassRoom();
    c.damage(r);
    // Except in the last case, a sofa and a foam treatment are added so that the treated
    // calculation gets past its treatment check and meets the same missing material as the
    // untreated one.
    if (QString(c.what) != "wall 1 and no treatment") {
      r.objects[0].push_back(Material("Sofa", 0.5, 1.0));
      for (auto& w : r.walls)
        if (!w.empty()) w.push_back(Material("Foam", 0.8, 1e6, 3));
    }
    // The sevens mark the rows, so any write by a failing calculation shows up in the comparison
    // with `before`.
    r.results[CAcousticRoom::Untreated].fill(7.0);
    r.results[CAcousticRoom::Treated].fill(7.0);
    const auto before = r.results;
    CRoomReverberation rt(r, types);
    // The calculation returns its messages and shows none itself.
    CScopedRecordingUserInterface ui;
    CUserMessages messages;
    // With a message list, the text is collected there and the recording interface stays empty.
    EXPECT_EQ(rt.countUntreatedRT(&messages), 0) << c.what;
    EXPECT_EQ(rt.countTreatedRT(&messages), 0) << c.what;
    EXPECT_EQ(messages.Texts(), QStringList({c.untreatedMessage, c.treatedMessage})) << c.what;
    // Without a message list the calls still fail, and `ui` shows that nothing was displayed
    // either.
    EXPECT_EQ(rt.countUntreatedRT(), 0);
    EXPECT_EQ(rt.countTreatedRT(), 0);
    EXPECT_TRUE(ui.messages.empty()) << c.what;
    EXPECT_EQ(r.results, before) << c.what;
  }
}

TEST(Reverberation, NoAbsorptionOrNoVolumeGivesNoResultAndAMessage) {
  struct Case {
    const char* what;
    void (*damage)(CAcousticRoom&);
  };
  // Silencing only band 5 must fail just as silencing every band does.
  const Case cases[] = {
      {"nothing absorbs", [](CAcousticRoom& r) { SilenceBand(r, -1); }},
      {"nothing absorbs at 4000 Hz", [](CAcousticRoom& r) { SilenceBand(r, 5); }},
      {"no floor area", [](CAcousticRoom& r) { r.floorArea = 0.0; }},
      {"columns fill the room",
       [](CAcousticRoom& r) {
         r.columns.push_back(SquareColumn(0, 0, 10000));
         r.columns.back()->materials.push_back(Material("Concrete", 0.02));
       }},
  };
  const std::vector<AcousticRoomType> types;
  for (const Case& c : cases) {
    CAcousticRoom r = ClassRoom();
    // The ceiling treatment lets the treated calculation reach the absorption and volume checks
    // instead of stopping at a missing treatment, so each call adds one message.
    CSurfaceEditor(r).addTreatment(SurfaceRef::ceiling(), Material("Panel", 0.9, 4e6, 5));
    c.damage(r);
    CScopedRecordingUserInterface ui;
    CRoomReverberation rt(r, types);
    CUserMessages messages;
    EXPECT_EQ(rt.countUntreatedRT(&messages), 0) << c.what;
    EXPECT_EQ(rt.countTreatedRT(&messages), 0) << c.what;
    EXPECT_EQ(messages.Size(), 2u) << c.what;
    EXPECT_TRUE(ui.messages.empty()) << c.what;
    EXPECT_TRUE(AllFinite(r)) << c.what;
    // The untreated row must hold zeros, not leftovers or infinities.
    for (double v : r.results[CAcousticRoom::Untreated]) EXPECT_EQ(v, 0.0) << c.what;
  }
}

TEST(Reverberation, ColumnReducesVolumeAndFloorAndCeilingWhicheverWayItsCornersRun) {
  const std::vector<AcousticRoomType> types;
  for (bool clockwise : {false, true}) {
    CAcousticRoom r = RectRoom(10000, 8000, 3000);
    // The same 400 mm column is built with its corners in both turning directions; in both cases
    // its footprint of 0.4 × 0.4 m = 1.6e5 mm² must be subtracted.
    r.columns.push_back(SquareColumn(2000, 2000, 400, clockwise));
    // CoverAll runs after the column is added, so the column's faces get plaster too.
    CoverAll(r, Material("Plaster", 0.1));
    CRoomReverberation rt(r, types);
    // 1.6e5 mm² × 3000 mm = 4.8e8 mm³.
    EXPECT_DOUBLE_EQ(rt.getColumnsVolume(), 4.8e8);
    EXPECT_DOUBLE_EQ(r.netVolume(), 2.4e11 - 4.8e8);
    EXPECT_DOUBLE_EQ(r.floor[0].front().surface, 8e7 - 1.6e5);
    ASSERT_EQ(rt.countUntreatedRT(), 1);
    // Walls 1.08e8, floor and ceiling less the footprint, the column's faces 1600 × 3000.
    const double s = 1.08e8 + 2 * (8e7 - 1.6e5) + 4.8e6;
    // The column adds 4.8e6 mm² of face and takes 3.2e5 mm² from the floor and ceiling, so S rises
    // from 2.68e8 to 2.7248e8 mm².
    EXPECT_NEAR(r.results[CAcousticRoom::Untreated][kBand500],
                0.163 * ((2.4e11 - 4.8e8) / (0.1 * s)) / 1000, 1e-12);
  }
}

TEST(Reverberation, RecommendedTimeAndRangeOfTheRoomType) {
  CAcousticRoom r = ClassRoom();
  const std::vector<AcousticRoomType> types = {Type("Office", 0.1, 0.4), Type("Hall", 0.3, 0.9)};
  // The room's type index selects the entry, and this room picks Office.
  CRoomReverberation rt(r, types);
  // log10(240) ≈ 2.380, so the office time is 0.238 + 0.4 ≈ 0.638 s; the range multiplies it by
  // 0.8 and 1.2, giving 0.51 and 0.77 s after rounding.
  const double t = 0.1 * std::log10(240.0) + 0.4;
  EXPECT_NEAR(rt.getRecommendedTime(), t, 1e-12);
  EXPECT_NEAR(rt.getRecommendedTime(), 0.64, 0.005);
  AcousticRoomType range;
  EXPECT_NEAR(rt.getRecommendedRanges(range), t, 1e-12);
  EXPECT_EQ(range.NAME, "Office");
  EXPECT_EQ(QString::asprintf("%0.2f - %0.2f s", range.F500_MIN, range.F500_MAX), "0.51 - 0.77 s");
  EXPECT_NEAR(rt.getReferenceTime(), t, 1e-12);

  // The test expects a change made after `rt` was built to be seen.
  r.roomType = 1;
  EXPECT_NEAR(rt.getRecommendedTime(), 0.3 * std::log10(240.0) + 0.9, 1e-12);
}

TEST(Reverberation, NoRecommendedTimeWithoutAMatchingTypeOrVolume) {
  CAcousticRoom r = ClassRoom();
  const std::vector<AcousticRoomType> none;
  const std::vector<AcousticRoomType> types = {Type("Office", 0.1, 0.4)};
  EXPECT_EQ(CRoomReverberation(r, none).getRecommendedTime(), 0.0);
  // A missing type gives 0 as the recommended time but −1 as the reference time.
  EXPECT_EQ(CRoomReverberation(r, none).getReferenceTime(), -1.0);
  r.roomType = 3;  // no item at that index
  EXPECT_EQ(CRoomReverberation(r, types).getRecommendedTime(), 0.0);
  EXPECT_EQ(CRoomReverberation(r, types).getReferenceTime(), -1.0);
  r.roomType = 0;
  r.floorArea = 0.0;  // log10(0) has no value
  // `untouched` must keep its default name, so a failing call writes nothing into the output
  // range.
  AcousticRoomType untouched;
  EXPECT_EQ(CRoomReverberation(r, types).getRecommendedRanges(untouched), 0.0);
  EXPECT_EQ(untouched.NAME, "");
  EXPECT_EQ(CRoomReverberation(r, types).getReferenceTime(), -1.0);
}

TEST(Reverberation, AbsorptionWithoutCeilingCountsBareSurfacesFully) {
  CAcousticRoom r = RectRoom(10000, 8000, 3000);
  r.columns.push_back(SquareColumn(2000, 2000, 400));
  const std::vector<AcousticRoomType> types;
  double volume = 0;
  // Nothing chosen: walls, floor and the column's faces at coefficient 1.0.
  EXPECT_DOUBLE_EQ(CRoomReverberation(r, types).countAbsorptionWithoutCeiling(volume),
                   1.08e8 + 8e7 + 1600 * 3000);
  // `volume` is an output filled with the net volume after the column.
  EXPECT_DOUBLE_EQ(volume, 2.4e11 - 4.8e8);

  // CoverAll gives every surface 0.1; raising the ceiling to 0.9 then shows that its area is left
  // out entirely.
  CoverAll(r, Material("Plaster", 0.1));
  r.ceiling[0].front().coefficients.fill(0.9);  // the ceiling is left out
  EXPECT_NEAR(CRoomReverberation(r, types).countAbsorptionWithoutCeiling(volume),
              0.1 * (1.08e8 + (8e7 - 1.6e5) + 1600 * 3000), 1e-6);
}

TEST(Reverberation, EquivalentAbsorptionAreasUseNrcAndSubtractColumnsConsistently) {
  CAcousticRoom r = RectRoom(10000, 8000, 3000);
  r.columns.push_back(SquareColumn(2000, 2000, 400));
  CMaterialInfo plaster = Material("Plaster", 0.0);
  // With no NRC entered, the mean of the middle four bands is used: (0.2 + 0.3 + 0.4 + 0.5) / 4 =
  // 0.35.
  plaster.coefficients = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};  // NRC not entered: 0.35
  CoverAll(r, plaster);
  // The sofa's own NRC of 0.5 on 2 m² adds exactly 1 m², so its zero coefficients play no part
  // here.
  CSurfaceEditor(r).addTreatment(SurfaceRef::objects(), [] {
    CMaterialInfo sofa = Material("Sofa", 0.0, 2.0);
    sofa.nrc = 0.5;
    return sofa;
  }());
  double with = 0, without = 0, withNoObjects = 0, withoutNoObjects = 0;
  // The four outputs are with treatments, without them, and each of those without objects, all in
  // m², hence the division by 1e6 below.
  r.countSoundAbsorption(&with, &without, &withNoObjects, &withoutNoObjects);
  // Without treatments both views of the room cover the same surfaces.
  const double surfaces = (1.08e8 + 2 * (8e7 - 1.6e5) + 1600 * 3000) / 1e6;
  // 108 + 159.68 + 4.8 = 272.48 m², and 272.48 × 0.35 ≈ 95.37 m².
  EXPECT_NEAR(withoutNoObjects, 0.35 * surfaces, 1e-9);
  EXPECT_NEAR(withNoObjects, withoutNoObjects, 1e-9);
  EXPECT_NEAR(without, withoutNoObjects + 1.0, 1e-9);
  EXPECT_NEAR(with, without, 1e-9);

  // A treatment of NRC 0.95 on 20 m² of ceiling only raises the treated areas.
  CMaterialInfo panel = Material("Panel", 0.0, 2e7, 25);
  panel.nrc = 0.95;
  CSurfaceEditor(r).addTreatment(SurfaceRef::ceiling(), panel);
  double with2 = 0, without2 = 0, withNoObjects2 = 0, withoutNoObjects2 = 0;
  r.countSoundAbsorption(&with2, &without2, &withNoObjects2, &withoutNoObjects2);
  EXPECT_NEAR(without2, without, 1e-9);
  // The panel covers 2e7 mm² = 20 m² and replaces NRC 0.35 with 0.95 there, so only the treated
  // totals gain 20 × 0.6 = 12 m².
  EXPECT_NEAR(with2, with + 20 * (0.95 - 0.35), 1e-9);
}
