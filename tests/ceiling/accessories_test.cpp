#include "ceiling/accessories.h"

#include <gtest/gtest.h>

namespace {

TEST(Accessories, PlaceholderOfEveryType) {
  const struct {
    int type;
    const char* name;
    const char* item;
  } cases[] = {
      {9, "(none) ( Wedges )", "-1"},
      {10, "(none) ( Hanger Bracket )", "-2"},
      {11, "(none) ( Z section Clip )", "-3"},
      {12, "(none) ( Main Runner Connectors )", "-4"},
      {13, "(none) ( Wall Connector )", "-12"},
      {14, "(none) ( MR <-> Spring Bar Connector )", "-5"},
      {15, "(none) ( Spring Bar Connector )", "-6"},
      {16, "(none) ( Plug-in Clip )", "-7"},
      {17, "(none) ( Security Clip )", "-8"},
      {20, "(none) ( C&W Wedges )", "-9"},
      {21, "(none) ( L Wedges )", "-10"},
      // Every other type is a hold-down clip.
      {18, "(none) ( Hold down clip )", "-11"},
      {19, "(none) ( Hold down clip )", "-11"},
      {0, "(none) ( Hold down clip )", "-11"},
      {1, "(none) ( Hold down clip )", "-11"},
      {22, "(none) ( Hold down clip )", "-11"},
      {-1, "(none) ( Hold down clip )", "-11"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CAccessories::DefaultNameForType(c.type), c.name) << c.type;
    EXPECT_EQ(CAccessories::DefaultItemNumberForType(c.type), c.item) << c.type;
    const CAccessories a(c.type);
    EXPECT_EQ(a.GetAccessoryType(), c.type);
    EXPECT_EQ(a.GetName(), c.name);
    EXPECT_EQ(a.GetItemNumber(), c.item);
  }
}

// Which grid components and accessories a ceiling system has, by its system
// text, system type (4 tiles, 5 planks), measurement code and module.
TEST(Accessories, ApplicabilityBySystem) {
  struct System {
    const char* text;
    int type;
    int measurement;
    double width;
    double length;
  };
  const System tiles{"Trilon 24 F", 4, 0, 600, 600};
  const System tiles300x600{"Trilon 24 F", 4, 0, 300, 600};
  const System tiles600x300{"Trilon 24 F", 4, 0, 600, 300};
  const System planks300x600{"Trilon 24 F", 5, 0, 300, 600};
  const System imperialFoot{"Trilon 24 F", 4, 2, 304.8, 609.6};
  const System imperial300x600{"Trilon 24 F", 4, 2, 300, 600};
  const System metricFoot{"Trilon 24 F", 4, 0, 304.8, 609.6};
  const System h2j2{"Seravo H2J2", 4, 0, 600, 600};
  const System qv2{"Seravo QV2", 4, 0, 600, 600};
  const System h4j4{"Zetra H4J4", 4, 0, 600, 600};
  const System hookOn3{"Hookline Hook-on 3", 5, 0, 300, 1200};
  const System hookOn5{"Hookline Hook-on 5", 5, 0, 300, 1200};
  const System flatpanPlanks{"Flatpan", 5, 0, 300, 1200};
  const System flatpanTiles{"Flatpan", 4, 0, 600, 600};
  const System lowerCase{"hook-on 3 h2j2 flatpan elvo", 5, 0, 300, 1200};
  const System recessa{"Trilon 24 Recessa", 4, 0, 600, 600};
  const System slimline{"Slimline", 4, 0, 600, 600};
  const System elvo{"Elvo", 4, 0, 600, 600};

  const struct {
    int type;
    const System& system;
    bool applies;
  } cases[] = {
      // Main runners always; types outside 1 to 21 and 5 to 10, 18, 19 never.
      {1, tiles, true},
      {1, h4j4, true},
      {0, tiles, false},
      {-1, hookOn3, false},
      {22, hookOn3, false},
      {5, hookOn3, false},
      {6, h2j2, false},
      {7, tiles, false},
      {8, tiles, false},
      {9, hookOn3, false},
      {9, flatpanPlanks, false},
      {10, h2j2, false},
      {18, hookOn5, false},
      {19, hookOn5, false},
      // Channels.
      {2, tiles, false},
      {2, h2j2, true},
      {2, qv2, true},
      {2, h4j4, true},
      {2, hookOn5, true},
      {2, lowerCase, false},
      // Long cross tees: not for 300 x 600 tiles (1 x 2 ft in imperial
      // systems), width first, nor for H4J4 and hook-on systems.
      {3, tiles, true},
      {3, tiles300x600, false},
      {3, tiles600x300, true},
      {3, planks300x600, true},
      {3, imperialFoot, false},
      {3, imperial300x600, true},
      {3, metricFoot, true},
      {3, h4j4, false},
      {3, hookOn3, false},
      {3, h2j2, true},
      // Short cross tees: not for hook-on systems.
      {4, tiles, true},
      {4, h4j4, true},
      {4, hookOn5, false},
      // Z section clips.
      {11, h4j4, true},
      {11, h2j2, false},
      // Main runner connectors and wall connectors.
      {12, h2j2, true},
      {12, qv2, true},
      {12, hookOn5, true},
      {12, flatpanPlanks, true},
      {12, flatpanTiles, false},
      {12, tiles, false},
      {13, h2j2, true},
      {13, qv2, true},
      {13, hookOn3, true},
      {13, hookOn5, false},
      {13, flatpanPlanks, true},
      {13, flatpanTiles, false},
      {13, lowerCase, false},
      // Spring bar connectors and clips of the hook-on families.
      {14, hookOn5, true},
      {14, tiles, false},
      {15, hookOn3, true},
      {15, h4j4, false},
      {16, hookOn3, true},
      {16, hookOn5, false},
      {17, hookOn5, true},
      {17, hookOn3, false},
      // C&W and L wedges.
      {20, elvo, true},
      {20, flatpanTiles, true},
      {20, recessa, true},
      {20, slimline, true},
      {20, hookOn3, true},
      {20, tiles, false},
      {20, lowerCase, false},
      {21, recessa, true},
      {21, h2j2, false},
  };
  for (const auto& c : cases) {
    const System& s = c.system;
    EXPECT_EQ(CAccessories::IsApplicableToSystem(c.type, s.text, s.type, s.measurement, s.width,
                                                 s.length),
              c.applies)
        << "type " << c.type << " in \"" << s.text << "\", system type " << s.type << ", code "
        << s.measurement << ", module " << s.width << " x " << s.length;
  }
}

// Measurement codes other than inches (2) and feet (3) keep the metric
// module: only an imperial code asks for the 1 x 2 ft tile.
TEST(Accessories, OnlyImperialCodesSelectTheFootModule) {
  for (int code : {0, 1, 2, 3, 4}) {
    const bool imperial = code == 2 || code == 3;
    EXPECT_EQ(CAccessories::IsApplicableToSystem(3, "F", 4, code, 304.8, 609.6), !imperial) << code;
    EXPECT_EQ(CAccessories::IsApplicableToSystem(3, "F", 4, code, 300, 600), imperial) << code;
  }
}

}  // namespace
