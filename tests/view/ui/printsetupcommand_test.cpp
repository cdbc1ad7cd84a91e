// File > Print Setup, whose dialog the printer choice runs, is one of the
// drawing view's commands.
#include <gtest/gtest.h>

#include <QAction>

#include "platform/commandregistry.h"
#include "view/ui/viewcommands.h"

namespace {

TEST(PrintSetupCommand, IsAViewCommand) {
  ASSERT_TRUE(ViewCommandsDefined());
  QAction* action = CCommandRegistry::Instance().Action(57606);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), QStringLiteral("P&rint Setup..."));
}

}  // namespace
