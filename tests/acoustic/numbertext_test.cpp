// The numbers typed into the acoustic dialogs: the user's format or the C
// locale's, finite numbers only.
#include "acoustic/numbertext.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "testsupport.h"

namespace {

TEST(NumberText, ReadsTheUsersFormatAndTheCLocales) {
  const testsupport::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
  const struct {
    const char* text;
    double leading;
    bool number;
  } cases[] = {
      {"0,5", 0.5, true},  {"0.5", 0.5, true},  {" 12,25 m2", 12.25, false}, {"2.5e1", 25.0, true},
      {"-3", -3.0, true},  {"", 0.0, false},    {"abc", 0.0, false},         {"inf", 0.0, false},
      {"nan", 0.0, false}, {"+-5", 0.0, false}, {"7x", 7.0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numbertext::LeadingNumber(QString::fromLatin1(c.text)), c.leading) << c.text;
    EXPECT_EQ(numbertext::IsNumber(QString::fromLatin1(c.text)), c.number) << c.text;
  }
}

}  // namespace
