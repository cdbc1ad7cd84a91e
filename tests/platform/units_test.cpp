/*
 * Checks the conversions between millimetre-based values and a unit picked by an integer code: 1
 * for metres, 2 inches, 3 feet, 4 centimetres. Any other code leaves the value as it is. Expected
 * results are compared bit for bit, so they pin the stored factors and the order they are applied
 * in. Feet go through metres, which is why their results carry small rounding tails.
 */
#include "platform/units.h"

#include <gtest/gtest.h>

namespace {

using Conversion = double (*)(double, int);

struct ConversionCase {
  const char* name;
  Conversion convert;
  double value;
  int unit;
  double expected;  // compared bit for bit
};

// The inch factor is not exactly 1/25.4, so 25.4 mm gives 1.000000000000064 rather than 1.
// Recomputing any factor differently would break these exact comparisons.
TEST(UnitsTest, ConversionsUseTheStoredFactorsInOrder) {
  const ConversionCase cases[] = {
      {"mm to m", LengthFromMm, 1000.0, 1, 1.0},
      {"mm to in, factor is not 1/25.4", LengthFromMm, 25.4, 2, 1.000000000000064},
      {"mm to ft through metres", LengthFromMm, 1000.0, 3, 3.280839895013},
      {"mm to cm", LengthFromMm, 15.0, 4, 1.5},
      {"m to mm", LengthToMm, 1.5, 1, 1500.0},
      {"in to mm", LengthToMm, 10.0, 2, 254.0},
      {"ft to mm keeps the stored factor", LengthToMm, 1.0, 3, 304.80000000001144},
      {"cm to mm", LengthToMm, 1.5, 4, 15.0},
      {"mm2 to m2", AreaFromMm2, 2500000.0, 1, 2.5},
      {"mm2 to in2", AreaFromMm2, 100.0, 2, 0.1550003100006},
      {"mm2 to ft2 through m2", AreaFromMm2, 1000000.0, 3, 10.763910416708914},
      {"mm2 to cm2", AreaFromMm2, 250.0, 4, 2.5},
      {"m2 to mm2", AreaToMm2, 2.0, 1, 2000000.0},
      {"in2 to mm2", AreaToMm2, 1.0, 2, 645.16},
      {"ft2 to mm2 keeps the stored factor", AreaToMm2, 1.0, 3, 92903.040000007},
      {"cm2 to mm2", AreaToMm2, 2.5, 4, 250.0},
      {"mm3 to m3", VolumeFromMm3, 3000000000.0, 1, 3.0},
      {"mm3 to ft3 through m3", VolumeFromMm3, 1000000000.0, 3, 35.314666721484606},
      {"mm3 to cm3", VolumeFromMm3, 1500.0, 4, 1.5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.convert(c.value, c.unit), c.expected) << c.name;
  }
  // Cubic inches have no exact case in the table; one cubic inch is checked within 1e-12 instead.
  EXPECT_NEAR(VolumeFromMm3(16387.064, 2), 1.0, 1e-12);  // one cubic inch
}

TEST(UnitsTest, OtherUnitCodesLeaveTheValueUnchanged) {
  const Conversion conversions[] = {LengthFromMm, LengthToMm, AreaFromMm2, AreaToMm2,
                                    VolumeFromMm3};
  for (Conversion convert : conversions) {
    // Zero, negative and large codes all fall outside 1 to 4.
    for (int unit : {0, 5, -1, 99}) {
      EXPECT_EQ(convert(1234.5678, unit), 1234.5678) << "unit " << unit;
    }
  }
}

// A float argument is widened to double first, so the result equals the double call with the
// widened value, which for 0.1f is not 0.1.
TEST(UnitsTest, FloatValuesAreWidenedBeforeConverting) {
  const float mm = 1500.25f;
  EXPECT_EQ(LengthFromMm(mm, 3), LengthFromMm(static_cast<double>(mm), 3));
  EXPECT_EQ(AreaToMm2(0.1f, 2), AreaToMm2(static_cast<double>(0.1f), 2));
  // An int argument picks the double form (no ambiguity).
  EXPECT_EQ(LengthFromMm(1000, 1), 1.0);
}

}  // namespace
