// The program's library loads on a helper thread: the entry point comes
// back when it and its symbol are there, and a clear reason when either is
// missing (the executable then tells the user instead of crashing).
#include "shell/launcher/programloader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ProgramLoader, GivesTheEntryPointOfTheLibrary) {
  CProgramLoader loader({}, QStringLiteral("libm.so.6"), "cos");
  const auto cosine = reinterpret_cast<double (*)(double)>(loader.Wait());
  ASSERT_NE(cosine, nullptr) << loader.Error().toStdString();
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_TRUE(loader.Error().isEmpty());
  // Waiting again gives the same.
  EXPECT_EQ(reinterpret_cast<void*>(cosine), loader.Wait());
}

TEST(ProgramLoader, TellsWhyNothingCouldBeLoaded) {
  struct Case {
    const char* what;
    QString library;
    QByteArray entry;
    QString named;  // in the reason
  };
  const Case cases[] = {
      {"no such library", QStringLiteral("libquantora_nothing.so"), "QuantoraProgramMain",
       QStringLiteral("libquantora_nothing.so")},
      {"no such entry point", QStringLiteral("libm.so.6"), "QuantoraProgramMain",
       QStringLiteral("QuantoraProgramMain")},
  };
  for (const Case& c : cases) {
    CProgramLoader loader({QStringLiteral("/nowhere/libqxcb.so")}, c.library, c.entry);
    EXPECT_EQ(loader.Wait(), nullptr) << c.what;
    EXPECT_TRUE(loader.Error().contains(c.named)) << c.what << ": " << loader.Error().toStdString();
  }
}

// The loader is waited for when it goes, even if nobody asked.
TEST(ProgramLoader, GoesWithoutBeingWaitedFor) {
  { CProgramLoader loader({}, QStringLiteral("libm.so.6"), "sin"); }
  SUCCEED();
}

}  // namespace
