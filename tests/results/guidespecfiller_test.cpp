/*
 * Tests CGuideSpecFiller in two parts: its static number formats and its country text tables, then
 * the filling of a QTextDocument template. The fixture builds a grid system with one panel, a main
 * runner and a perimeter. Fill puts the text into the document, runs a new filler over it and
 * returns the result. The tests show that a report key in the text chooses the country and report
 * and is removed. Placeholders match in any case, even inside words. Text with no key stays as it
 * is.
 */
#include "results/guidespecfiller.h"

#include <gtest/gtest.h>

#include <QTextDocument>
#include <cmath>
#include <limits>

#include "ceiling/gridsystem.h"
#include "geometry/rounding.h"

namespace {

// ---- number formats and texts --------------------------------------------------------

TEST(GuideSpecFormats, LengthsAndNumbers) {
  // True keeps millimetres. False gives whole inches cut toward zero: 600/25.4 = 23.62 gives "23",
  // 1200/25.4 = 47.24 gives "47", and 450/25.4 = 17.72 gives "17".
  EXPECT_EQ(CGuideSpecFiller::ReportLength(600, true), "600");
  EXPECT_EQ(CGuideSpecFiller::ReportLength(600, false), "23");
  EXPECT_EQ(CGuideSpecFiller::ReportLength(1200, false), "47");
  EXPECT_EQ(CGuideSpecFiller::ReportLength(450, false), "17");
  // The value is rounded to two decimals before it is cut, so a result a hair under 24 still gives
  // "24".
  EXPECT_EQ(CGuideSpecFiller::ReportLength(609.6, false), "24");  // 23.9999... rounds to 24.00
  // Cut toward zero: 24.9 gives "24", -7.9 gives "-7", and -0.5 gives "0" with no minus sign.
  EXPECT_EQ(CGuideSpecFiller::WholeNumber(24.9), "24");
  EXPECT_EQ(CGuideSpecFiller::WholeNumber(-0.5), "0");
  EXPECT_EQ(CGuideSpecFiller::WholeNumber(-7.9), "-7");
  // Truncated in double: no int overflow.
  EXPECT_EQ(CGuideSpecFiller::WholeNumber(3e9), "3000000000");
  // NaN and infinity have no whole number and give empty text.
  EXPECT_EQ(CGuideSpecFiller::WholeNumber(std::numeric_limits<double>::quiet_NaN()), "");
  EXPECT_EQ(CGuideSpecFiller::WholeNumber(std::numeric_limits<double>::infinity()), "");
  EXPECT_EQ(CGuideSpecFiller::TwoDecimals(0.7), "0.70");
  // 0.125 gives "0.12", not "0.13".
  EXPECT_EQ(CGuideSpecFiller::TwoDecimals(0.125), "0.12");  // the formatter's rounding
  // A whole number keeps its trailing point.
  EXPECT_EQ(CGuideSpecFiller::Gcvt(15.0), "15.");
  // 15 mm is 0.5906 inch, rounded half up to 0.59.
  EXPECT_EQ(CGuideSpecFiller::Gcvt(RoundHalfUp(15.0 / 25.4, 2)), "0.59");
  // A seven-digit whole part is written out in full, with no exponent.
  EXPECT_EQ(CGuideSpecFiller::Gcvt(1234567.891), "1234567.891");
  // Weight divided by volume, with thickness in metres: 24.2 / (0.015 × 5.76) = 24.2 / 0.0864 ≈
  // 280.09. A zero thickness or surface gives 0 rather than a division by zero.
  EXPECT_EQ(CGuideSpecFiller::PanelDensity(15, 5.76, 24.2), 24.2 / (15 / 1000.0 * 5.76));
  EXPECT_EQ(CGuideSpecFiller::PanelDensity(0, 5.76, 24.2), 0.0);
  EXPECT_EQ(CGuideSpecFiller::PanelDensity(15, 0, 24.2), 0.0);
}

// Ratings with the F prefix and bare numbers are looked up in separate tables for each country. A
// country or rating with no entry gives empty text. "4.9" gives the same text as "4", and a rating
// such as "A2-s1,d0" gives nothing.
TEST(GuideSpecTexts, FireClasses) {
  const struct {
    const char* country;
    const char* rating;
    const char* text;
  } cases[] = {
      {"FRN", "F1", "MO"},
      {"FRN", "F4", "M1"},
      {"FRN", "F7", ""},
      {"DE", "F1", "A1"},
      {"DE", "F2", "M2"},
      {"DE", "F4", "B1"},
      {"DE", "F6", "B2"},
      {"ITA", "F3", "Classe 1"},
      {"ITA", "F1", ""},
      {"UK", "F9", "Class0/Class1 BS476"},
      {"SPA", "F1", ""},
      {"UK", "3", "Class0/Class1 BS476"},
      {"UK", "10", ""},
      {"DE", "4", "B1, DIN 4102, Teil 1"},
      {"DE", "7", "B2, DIN 4102, Teil 1"},
      {"DE", "8", "A2, DIN 4102, Teil 1"},
      {"DE", "3", ""},
      {"FRN", "4", "M0, NFP 92-510"},
      {"FRN", "5", "M1, NFP 92-501"},
      {"SPA", "3", "M1, NFP 92-501"},
      {"ITA", "8", ""},
      {"ITA", "9", "Classe 1"},
      {"HOL", "3", "Klasse2 (NEN6065-6066)"},
      {"POL", "9", "Niezapalny (PN-B-02874:1996)"},
      {"SWE", "6", "Klass1, SS 024823"},
      {"SWE", "7", ""},
      {"RUS", "12", "G-1 : ST SEV 2437-80"},
      {"SVK", "4", "B : STN730823"},
      {"CZE", "4", "B : CSN730823"},
      {"BLG", "4", "A1 (NBNS21-203)"},
      {"DE", "4.9", "B1, DIN 4102, Teil 1"},
      {"DE", "A2-s1,d0", ""},
      {"FRN", "2", ""},
      {"XX", "4", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CGuideSpecFiller::FireClassText(c.country, c.rating), c.text)
        << c.country << " " << c.rating;
  }
}

// A rule may replace part of the colour, as with "Nordic White", or the whole name together with
// its code suffix, as with "White (WH)". Matching is case sensitive: "white" stays as it is, and
// BLG_FR changes nothing.
TEST(GuideSpecTexts, Colours) {
  const struct {
    const char* country;
    const char* colour;
    const char* text;
  } cases[] = {
      {"ITA", "Nordic White", "Nordic Bianco"},
      {"FRN", "Nordic White", "Nordic Blanc"},
      {"BLG_FR", "Nordic White", "Nordic White"},
      {"DE", "White (WH)", "Weiss"},
      {"POL", "Black reveal", "Czarny rowek"},
      {"POL", "Black", "Czarny"},
      {"FRN", "Black (BK)", "Noir"},
      {"DE", "Green", "Gruin"},
      {"UK", "Red", "Red"},
      // Rules see the text an earlier rule wrote.
      {"POL", "Platinum White", "Platynowy"},
      {"FRN", "white", "white"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CGuideSpecFiller::TranslateColour(c.country, c.colour), c.text)
        << c.country << " " << c.colour;
  }
}

// Both functions take the same code. Some codes give only an edge detail, and several give neither
// text.
TEST(GuideSpecTexts, GridSystemAndEdgeDetailByCode) {
  const struct {
    const char* code;
    const char* system;
    const char* edge;
  } cases[] = {
      {"F", "CALDERA 24", "Flatpan"},
      {"R", "CALDERA 24", "Recessa"},
      {"S", "CALDERA 15", "SlimLine"},
      {"H2J2", "SERATON H2J2", "H2J2"},
      {"QV2", "SERATON QV2", "QV2"},
      {"H4J4", "SERATON H4J4", "H4J4"},
      {"W2", "", "Recessa W2"},
      {"LU", "", "Lunetta"},
      {"HN5", "", ""},
      {"HN3", "", ""},
      {"E", "", ""},
      {"D", "", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CGuideSpecFiller::GridSystemText(c.code), c.system) << c.code;
    EXPECT_EQ(CGuideSpecFiller::GridEdgeDetailText(c.code), c.edge) << c.code;
  }
}

// ---- fillers on a small system ---------------------------------------------------------

class GuideSpecFill : public ::testing::Test {
 protected:
  // The values are chosen so that derived figures can be checked by hand: a 600 × 600 panel, 15
  // thick, whose carton gives a density of 280.
  GuideSpecFill() {
    CPanels& p = system.GetPanels();
    p.SetName("Fine tile");
    p.SetItemNumber("T-600");
    p.SetProductRange("SO");
    p.SetColour("Nordic White");
    p.SetFireRating("F4");
    p.SetWidth(600);
    p.SetLength(600);
    p.SetThickness(15);
    p.SetSoundAbsorption(0.7);
    p.SetSoundAttenuation(34);
    p.SetLightReflectance(86);
    p.GetCarton().SetSurfacePerCarton(5.76);
    p.GetCarton().SetCartonWeight(24.2);
    system.GetMainRunner().SetColour("White");
    system.GetMainRunner().SetExposedWidth(24);
    system.GetPerimeter().SetName("Angle");
    system.GetPerimeter().SetItemNumber("A-1");
    system.GetPerimeter().SetColour("Black");
    // data holds a pointer to this fixture's system. The system member is declared before data, so
    // it is built first and outlives every Fill.
    data.system = &system;
    data.edgeDetailCode = "F";
    data.systemType = 4;
  }

  // Each call replaces the whole document and uses a new filler, so calls do not affect one
  // another.
  QString Fill(const QString& text) {
    doc.setPlainText(text);
    CGuideSpecFiller(&doc, data).Fill();
    return doc.toPlainText();
  }

  CGridSystem system;
  CGuideSpecData data;
  QTextDocument doc;
};

TEST_F(GuideSpecFill, LowerCaseAndInsideWords) {
  // The key's following space stays. "panel_name" in lower case is filled, and so is "PANEL_NR"
  // inside "xPANEL_NRx".
  EXPECT_EQ(Fill("KORVANDEL_REPORT_UK panel_name / xPANEL_NRx"), " Fine tile / xT-600x");
}

TEST_F(GuideSpecFill, LongerUnitPlaceholderFirst) {
  EXPECT_EQ(Fill("KORVANDEL_REPORT_UK SURFACE_UNIT_M2 SURFACE_UNIT_M SURFACE_UNIT_2M"),
            QString::fromUtf8(" m\u00b2 m mm"));
  // Units 2 switches the unit texts to imperial.
  data.units = 2;
  EXPECT_EQ(Fill("KORVANDEL_REPORT_UK SURFACE_UNIT_M2 SURFACE_UNIT_M SURFACE_UNIT_2M"),
            " sq. feet inch");
}

TEST_F(GuideSpecFill, FireClassPlaceholderInsideCountryNamesInAFrenchReport) {
  // In the French report, the bare placeholder is replaced inside PANEL_FIRE_CLASS_FR, leaving
  // "_FR". In the German report, each suffixed placeholder uses its own country's table: F4 gives
  // B1 and M1.
  EXPECT_EQ(Fill("KORVANDEL_REPORT_FRN PANEL_FIRE_CLASS / PANEL_FIRE_CLASS_FR"), " M1 / M1_FR");
  EXPECT_EQ(Fill("KORVANDEL_REPORT_DE PANEL_FIRE_CLASS_DE PANEL_FIRE_CLASS_FR"), " B1 M1");
  // A bare number rating uses the numeric tables.
  system.GetPanels().SetFireRating("4");
  EXPECT_EQ(Fill("KORVANDEL_REPORT_DE PANEL_FIRE_CLASS_DE|PANEL_FIRE_CLASS_FR"),
            " B1, DIN 4102, Teil 1|M0, NFP 92-510");
  system.GetPanels().SetFireRating("2");
  // Rating "2" has no German or UK text, so each placeholder gets " ? ".
  EXPECT_EQ(Fill("KORVANDEL_REPORT_DE PANEL_FIRE_CLASS_DE|PANEL_FIRE_CLASS_UK"), "  ? | ? ");
}

TEST_F(GuideSpecFill, FirstOnlyPlaceholdersStayAtTheirSecondOccurrence) {
  // These placeholders are filled only at their first occurrence; a second one stays as literal
  // text.
  EXPECT_EQ(Fill("KORVANDEL_REPORT_UK PANEL_HAS_DE PANEL_HAS_DE PERIMETER_NAME PERIMETER_NAME "
                 "PERIMETER_NR PERIMETER_NR PERIMETER_COLOUR PERIMETER_COLOUR"),
            " with Durable Edges PANEL_HAS_DE Angle PERIMETER_NAME A-1 PERIMETER_NR Black "
            "PERIMETER_COLOUR");
  // In the universal report only the item number is first only.
  EXPECT_EQ(Fill("KORVANDEL_REPORT_UNI_UK PERIMETER_NAME PERIMETER_NAME PERIMETER_NR PERIMETER_NR"),
            " Angle Angle A-1 PERIMETER_NR");
  // With range "VI", the durable-edge text is empty. Range "SO" gives "with Durable Edges".
  system.GetPanels().SetProductRange("VI");
  EXPECT_EQ(Fill("KORVANDEL_REPORT_UK [PANEL_HAS_DE]"), " []");
}

TEST_F(GuideSpecFill, AReportKeyTwiceRunsItsFillerOnce) {
  // The second key stays as text: the filler runs once for each document.
  EXPECT_EQ(Fill("KORVANDEL_REPORT_UK PANEL_NAME KORVANDEL_REPORT_UK"),
            " Fine tile KORVANDEL_REPORT_UK");
  EXPECT_EQ(Fill("no key: PANEL_NAME"), "no key: PANEL_NAME");
}

TEST_F(GuideSpecFill, TileAndPlankBlocksBySystemType) {
  // Type 4 keeps the tile block and drops the plank block; type 5 does the reverse. In both cases
  // the markers themselves are removed.
  const QString text = "TILE_BEGIN tiles TILE_END|PLANKS_BEGIN planks PLANKS_END";
  EXPECT_EQ(Fill(text), " tiles |");
  data.systemType = 5;
  EXPECT_EQ(Fill(text), "| planks ");
}

TEST_F(GuideSpecFill, ImperialLengthsByReport) {
  data.units = 2;
  // Units 2 gives inches in the UK report. The French and Italian reports keep millimetres.
  EXPECT_EQ(Fill("KORVANDEL_REPORT_UK PANEL_LENGTH"), " 23");
  EXPECT_EQ(Fill("KORVANDEL_REPORT_FRN PANEL_LENGTH"), " 600");
  EXPECT_EQ(Fill("KORVANDEL_REPORT_ITA PANEL_LENGTH"), " 600");
  // Thickness 15 gives 0.59 inch by Gcvt, and the constants 1200, 600 and 450 give 47, 23 and 17.
  EXPECT_EQ(Fill("KORVANDEL_REPORT_UNI_UK PANEL_THICKNESS CONSTANT_1200 CONSTANT_600 CONSTANT_450"),
            " 0.59 47 23 17");
  data.units = 0;
  EXPECT_EQ(Fill("KORVANDEL_REPORT_UNI_UK PANEL_THICKNESS PANEL_LENGTH"), " 15. 600");
}

TEST_F(GuideSpecFill, LightReflectanceDensityAndColours) {
  // A negative reflectance gives empty text, while zero gives " ? ".
  system.GetPanels().SetLightReflectance(-1);
  EXPECT_EQ(Fill("KORVANDEL_REPORT_FRN [LIGHT_REFLECTION]"), " [ ]");
  system.GetPanels().SetLightReflectance(0);
  EXPECT_EQ(Fill("KORVANDEL_REPORT_FRN [LIGHT_REFLECTION]"), " [ ? ]");
  // 24.2 / (0.015 × 5.76) ≈ 280.09, written as the whole number 280.
  EXPECT_EQ(Fill("KORVANDEL_REPORT_FRN PANEL_DENSITY"), " 280");
  // A zero thickness makes the density 0, which is written as " ? ".
  system.GetPanels().SetThickness(0);
  EXPECT_EQ(Fill("KORVANDEL_REPORT_FRN [PANEL_DENSITY]"), " [ ? ]");
  EXPECT_EQ(Fill("KORVANDEL_REPORT_ITA PANEL_COLOUR"), " Nordic Bianco");
  EXPECT_EQ(Fill("KORVANDEL_REPORT_FRN PANEL_COLOUR"), " Nordic Blanc");
  // The universal report uses the BLG_FR colour rules, which leave the colour unchanged.
  EXPECT_EQ(Fill("KORVANDEL_REPORT_UNI_BLG_FR PANEL_COLOUR"), " Nordic White");
}

TEST_F(GuideSpecFill, GridSystemForAnUnlistedCode) {
  data.edgeDetailCode = "HN5";
  // Both texts for HN5 are empty, so each placeholder gets " ? ".
  EXPECT_EQ(Fill("KORVANDEL_REPORT_FRN GRID_SYSTEM|GRID_EDGE_DETAIL"), "  ? | ? ");
}

TEST_F(GuideSpecFill, ProjectFields) {
  data.company = "Firm";
  data.street = "1 Road";
  data.town = "Town 1";
  data.country = "Land";
  data.ceilingArea = 48.5;
  // The address joins its parts with commas and leaves out an empty second street. The area is
  // written with two decimals, and an unset contact name gives " ? ".
  EXPECT_EQ(
      Fill("KORVANDEL_REPORT_UK PROJECT_ADDRESS|CLIENT_COMPANY_NAME|SPACE_SURFACE|CONTACT_NAME"),
      " 1 Road, Town 1, Land|Firm|48.50| ? ");
  data.street2 = "Floor 2";
  EXPECT_EQ(Fill("KORVANDEL_REPORT_UK PROJECT_ADDRESS"), " 1 Road, Floor 2, Town 1, Land");
}

TEST_F(GuideSpecFill, BlocksOfTheFrenchItalianDutchAndRussianReports) {
  // For range "SO", the markers are removed and the content stays, giving "  g .". For range "XX",
  // everything from begin to end goes, giving " .".
  EXPECT_EQ(Fill("KORVANDEL_REPORT_FRN BEGIN_GARANT g END_GARANT."), "  g .");
  system.GetPanels().SetProductRange("XX");
  EXPECT_EQ(Fill("KORVANDEL_REPORT_FRN BEGIN_GARANT g END_GARANT."), " .");
  data.edgeDetailCode = "R";
  // With edge code "R" and range "XX", the reinforced block stays and the performances block is
  // removed.
  EXPECT_EQ(Fill("KORVANDEL_REPORT_ITA BEGIN_RINFORCED r END_RINFORCED|BEGIN_PERFORMANCES p "
                 "END_PERFORMANCES"),
            "  r |");
  system.GetPanels().SetProductRange("CO");
  // With range "CO", only the second block of the four is kept.
  EXPECT_EQ(Fill("KORVANDEL_REPORT_HOL LUMERIS_BEGIN l LUMERIS_END|CORVINA_BEGIN c CORVINA_END|"
                 "TEVARA_BEGIN t TEVARA_END|OTHER_BEGIN o OTHER_END"),
            " | c ||");
  system.GetPanels().SetFireRating("5");
  // With rating 5, the block stays and its placeholder gets the Russian text. With rating 2, the
  // whole block is removed.
  EXPECT_EQ(
      Fill(
          "KORVANDEL_REPORT_RUS PANEL_FIRE_CLASS_BEGIN x PANEL_FIRE_CLASS_RU PANEL_FIRE_CLASS_END"),
      "  x G-1 : ST SEV 2437-80 ");
  system.GetPanels().SetFireRating("2");
  EXPECT_EQ(Fill("KORVANDEL_REPORT_RUS PANEL_FIRE_CLASS_BEGIN x PANEL_FIRE_CLASS_END."), " .");
}

TEST_F(GuideSpecFill, PanelSurfaceFromTheTable) {
  system.GetPanels().SetSurfaceDescription("fine fissured, painted");
  data.surfaces = {{"1", "smooth", "lisse", "glatt", "glad"},
                   {"2", "fine fissured", "fissure fin", "feinrissig", "fijn gescheurd"}};
  // While surfacesReadable is false, the placeholder gives " ? " even though the table holds rows.
  EXPECT_EQ(Fill("KORVANDEL_REPORT_FRN PANEL_SURFACE"), "  ? ");  // table not read
  data.surfacesReadable = true;
  // "fine fissured" in the description picks the second row. French and Dutch reports each take
  // their own column, and the universal report leaves the placeholder unfilled.
  EXPECT_EQ(Fill("KORVANDEL_REPORT_FRN PANEL_SURFACE"), " fissure fin");
  EXPECT_EQ(Fill("KORVANDEL_REPORT_HOL PANEL_SURFACE"), " fijn gescheurd");
  EXPECT_EQ(Fill("KORVANDEL_REPORT_UNI_UK PANEL_SURFACE"), " PANEL_SURFACE");
}

TEST_F(GuideSpecFill, ValuesHoldingPlaceholdersChangeNothingElse) {
  // A downloaded database could hold any text: it is written as it is and
  // never filled again.
  system.GetPanels().SetName("PANEL_NAME PANEL_NR KORVANDEL_REPORT_FRN");
  // The key inside the name does not switch the report, and the placeholders inside it are not
  // replaced again.
  EXPECT_EQ(Fill("KORVANDEL_REPORT_UK PANEL_NAME"), " PANEL_NAME PANEL_NR KORVANDEL_REPORT_FRN");
}

}  // namespace
