// The golden-file comparison: the update mode writes the file afresh only
// when asked by hand, never under continuous integration.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "testsupport.h"

namespace {

// Each case starts from a file holding "old\n", then records whether the comparison reported a
// failure and what the file holds afterwards. With CI=true the comparison fails even when the text
// is the same, and the file is not rewritten.
TEST(GoldenFile, TheUpdateModeWritesOnlyOutsideContinuousIntegration) {
  const struct Case {
    const char* what;
    // A null pointer becomes an empty QByteArray when handed to EnvironmentScope.
    const char* update;  // QUANTORA_UPDATE_GOLDEN; null: not set
    const char* ci;      // CI; null: not set
    const char* actual;
    bool fails;
    const char* fileAfter;
  } cases[] = {
      {"the same text", nullptr, nullptr, "old\n", false, "old\n"},
      {"another text", nullptr, nullptr, "new\n", true, "old\n"},
      {"another text under CI", nullptr, "true", "new\n", true, "old\n"},
      {"updated by hand", "1", nullptr, "new\n", false, "new\n"},
      {"updated by hand, CI=false", "1", "false", "new\n", false, "new\n"},
      {"updated under CI", "1", "true", "new\n", true, "old\n"},
      {"updated under CI, the same text", "1", "true", "old\n", true, "old\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own temporary directory, so no case sees a file written by an earlier
    // one.
    QTemporaryDir dir;
    const QString path = dir.filePath("golden.txt");
    {
      // The inner block closes the file before the comparison reads it.
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("old\n");
    }
    testsupport::EnvironmentScope update("QUANTORA_UPDATE_GOLDEN", QByteArray(c.update));
    testsupport::EnvironmentScope ci("CI", QByteArray(c.ci));
    ::testing::TestPartResultArray results;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
      // The fake reporter captures the failures this call raises, so a case expected to fail does
      // not fail the test itself.
      testsupport::ExpectMatchesGoldenFile(c.actual, path);
    }
    // Any captured part result counts as a failure.
    EXPECT_EQ(results.size() > 0, c.fails);
    // The file's contents show whether update mode wrote to it.
    EXPECT_EQ(testsupport::ReadAll(path), QByteArray(c.fileAfter));
  }
}

}  // namespace
