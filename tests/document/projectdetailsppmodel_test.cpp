#include "document/projectdetailsppmodel.h"

#include <gtest/gtest.h>

#include "document/projectdetails.h"

namespace {

TEST(ProjectDetailsPP, DateShownAndWrittenOnlyOnOK) {
  const QString format = QStringLiteral("dd.MM.yyyy");
  const QDate today(2026, 12, 12);
  CProjectDetails details;
  details.projectName = QStringLiteral("Hall");
  {
    // Never set: today; after OK the record holds it as text.
    CProjectDetailsPPModel page(&details);
    EXPECT_EQ(page.DateToShow(format, today), today);
    page.m_strName = QStringLiteral("Hall B");
    page.TakeDate(page.DateToShow(format, today), format);
    EXPECT_EQ(details.projectName, "Hall");  // nothing before OK
    page.OnOK();
  }
  EXPECT_EQ(details.projectName, "Hall B");
  EXPECT_EQ(details.date, "12.12.2026");

  CProjectDetailsPPModel again(&details);
  EXPECT_EQ(again.DateToShow(format, today.addDays(3)), today);
  details.date = QStringLiteral("not a date");
  EXPECT_EQ(CProjectDetailsPPModel(&details).DateToShow(format, today), today);

  CProjectDetailsPPModel none;  // without a record OK writes nothing
  none.m_strName = QStringLiteral("x");
  none.OnOK();
}

}  // namespace
