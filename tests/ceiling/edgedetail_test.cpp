/*
 * Checks how CGridSettings turns a system text into an edge detail code, a table number and a
 * display name, and how codes map to names and display names. WithSystemText builds settings whose
 * only varying input is that text. With an empty argument the lookups read the stored text back; a
 * non-empty argument is examined instead. The tables show that matching is case-sensitive, that an
 * unmatched text gives an empty code and number 15, and that codes are compared exactly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ceiling/gridsettings.h"

namespace {

// Every layout argument but the system text stays fixed, so the cases differ only in the text
// being looked up.
std::unique_ptr<CGridSettings> WithSystemText(const char* text) {
  auto s = std::make_unique<CGridSettings>();
  s->SetLayout(4, "600 x 600", text, 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
  return s;
}

// Code and number come from the first name found in table order; the display
// name of the system text from the last one.
TEST(EdgeDetail, LookupsOfSystemTexts) {
  const struct {
    const char* text;
    const char* code;
    unsigned number;
    const char* display;
  } cases[] = {
      {"Flatpan 15mm", "F", 0, "Flatpan"},
      {"Recessa W2 Tegular", "W2", 4, "Recessa"},  // first hit W2, last hit Recessa
      {"Recessa 24", "R", 2, "Recessa"},
      {"Slimline 15", "S", 5, "SlimLine"},
      {"H2J2 system", "H2J2", 7, "Semi-concealed H2J2"},
      {"QV2", "QV2", 8, "Semi-concealed QV2"},
      {"H4J4 channel", "H4J4", 9, "H4J4"},
      {"Metal Hook-on 5 bevel", "HN5", 10, "Hook-on 5mm bevel"},
      {"Metal Hook-on 3 bevel", "HN3", 11, "Hook-on 3mm bevel"},
      {"Metal Hook-on", "", 15, ""},  // the family word alone names no row
      {"Elvo", "E", 12, "Elvo"},
      {"Dorado", "D", 13, "Dorado"},
      {"Lunetta", "LU", 14, ""},  // not looked for by the display name
      {"flatpan in lower case", "", 15, ""},
      {"", "", 15, ""},
      {"Flatpan with Dorado", "F", 0, "Dorado"},
  };
  // Both code accessors and the index get an empty text, so they fall back to the stored system
  // text. A text holding two names, such as "Flatpan with Dorado", gives F and 0 from the first
  // match, yet Dorado as its display name.
  for (const auto& c : cases) {
    const auto s = WithSystemText(c.text);
    EXPECT_EQ(s->EdgeDetailCode(""), c.code) << c.text;
    EXPECT_EQ(s->EdgeDetailCodeOf(""), c.code) << c.text;
    EXPECT_EQ(s->EdgeDetailIndex(""), c.number) << c.text;
    EXPECT_EQ(s->GetSystemDisplayName(), c.display) << c.text;
  }
}

// The stored text "Flatpan" is ignored whenever an argument is given. An unknown argument gives
// the same empty code and 15 as an unknown system text.
TEST(EdgeDetail, TextArgumentOverridesTheSystemText) {
  const auto s = WithSystemText("Flatpan");
  EXPECT_EQ(s->EdgeDetailCode("Elvo 600"), "E");
  EXPECT_EQ(s->EdgeDetailIndex("Dorado"), 13u);
  EXPECT_EQ(s->EdgeDetailCode("nothing known"), "");
  EXPECT_EQ(s->EdgeDetailIndex("nothing known"), 15u);
}

TEST(EdgeDetail, NamesAndDisplayNamesOfCodes) {
  const struct {
    const char* code;
    const char* name;
    const char* display;
  } cases[] = {
      {"F", "Flatpan", "Flatpan"},
      {"W2", "Recessa W2", "Recessa W2"},
      {"R", "Recessa", "Recessa"},
      {"S", "Slimline", "SlimLine"},
      {"H2J2", "H2J2", "Semi-concealed H2J2"},
      {"QV2", "QV2", "Semi-concealed QV2"},
      {"H4J4", "H4J4", "H4J4"},
      {"HN5", "Hook-on 5", "Hook-on 5mm bevel"},
      {"HN3", "Hook-on 3", "Hook-on 3mm bevel"},
      {"E", "Elvo", "Elvo"},
      {"D", "Dorado", "Dorado"},
      {"LU", "Lunetta", "Lunetta"},
      // Exact comparison only.
      {"w2", "", ""},
      {"W2 ", "", ""},
      {"", "", ""},
      {"X", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CGridSettings::EdgeDetailName(c.code), c.name) << '"' << c.code << '"';
    EXPECT_EQ(CGridSettings::EdgeDetailDisplayName(c.code), c.display) << '"' << c.code << '"';
  }
}

// A code turned into its name and back finds the same row.
TEST(EdgeDetail, NameOfEveryCodeLeadsBackToIt) {
  const CGridSettings s;
  for (const char* code :
       {"F", "W2", "R", "S", "H2J2", "QV2", "H4J4", "HN5", "HN3", "E", "D", "LU"})
    EXPECT_EQ(s.EdgeDetailCode(CGridSettings::EdgeDetailName(code)), code) << code;
}

// Per the table, "hook-on" in lower case counts as standard, while "Metal Hook-on", "Hook-on 3"
// and "H4J4" do not.
TEST(EdgeDetail, StandardSystems) {
  const struct {
    const char* text;
    bool standard;
  } cases[] = {
      {"Flatpan", true},    {"H2J2", true},           {"H4J4", false},
      {"Hook-on 3", false}, {"Metal Hook-on", false}, {"hook-on", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WithSystemText(c.text)->IsStandardSystem(), c.standard) << c.text;
}

}  // namespace
