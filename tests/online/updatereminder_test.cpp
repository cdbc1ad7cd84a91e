// The product-data reminder of the first showing of a drawing view.
#include "online/updatereminder.h"

#include <gtest/gtest.h>

namespace {

using Action = CUpdateReminder::Action;

TEST(UpdateReminder, Decisions) {
  const QDateTime now(QDate(2026, 12, 12), QTime(10, 30));
  const struct {
    const char* last;
    const char* data;
    int interval;
    Action expected;
  } cases[] = {
      {"", "01 01 2020", 60, Action::StoreToday},
      {"12.12.2026", "01 01 2020", 60, Action::Nothing},  // updated today
      {"01.01.2026", "01 01 2020", 60, Action::ShowReminder},
      {"01.01.2026", "12 01 2026", 60, Action::Nothing},       // new product data
      {"13.10.2026", "01 01 2020", 60, Action::Nothing},       // 60 days: not more
      {"12.10.2026", "01 01 2020", 60, Action::ShowReminder},  // 61 days
      {"01.01.2026", "01 01 2020", 400, Action::Nothing},
      {"04.12.2026", "01 01 2020", 7, Action::ShowReminder},  // 8 days, a short interval
      {"1.1.2026", "1 1 2020", 60, Action::ShowReminder},     // one-digit day and month
      // A date that does not read never counts as old.
      {"not a date", "01 01 2020", 60, Action::Nothing},
      {"31.02.2026", "01 01 2020", 60, Action::Nothing},  // no such day
      {"01.01.2026", "", 60, Action::Nothing},
      {"01.01.2026", "13 40 2020", 60, Action::Nothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.last << " / " << c.data);
    EXPECT_EQ(CUpdateReminder::Decide(now, c.last, c.data, c.interval), c.expected);
  }
}

TEST(UpdateReminder, StoredFormReadsBack) {
  const QDate d(2026, 3, 7);
  EXPECT_EQ(CUpdateReminder::StoredForm(d), QString("07.03.2026"));
  EXPECT_EQ(CUpdateReminder::ParseStored(CUpdateReminder::StoredForm(d)), d);
  EXPECT_EQ(CUpdateReminder::ParseDataDate("3 7 2026"), d);
}

}  // namespace
