/*
 * Checks BrowseForFolder against a scoped recording user interface. That interface hands out
 * queued folder answers in order and records the starting folder shown for each prompt.
 */
#include "settings/folderpicker.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/uiseam.h"

namespace {

TEST(FolderPickerTest, AConfirmedFolderReplacesTheStartingFolder) {
  QTemporaryDir chosen;
  ASSERT_TRUE(chosen.isValid());
  CScopedRecordingUserInterface ui;
  // The trailing "/./" checks that the accepted path comes back cleaned.
  ui.folderChoices.push_back(chosen.path() + QStringLiteral("/./"));
  QString folder = QStringLiteral("/start/here");
  EXPECT_TRUE(BrowseForFolder(&folder));
  EXPECT_EQ(folder, QDir::cleanPath(chosen.path()));
  ASSERT_EQ(ui.folderStarts.size(), 1);
  // The prompt starts at the folder passed in, not at the chosen one.
  EXPECT_EQ(ui.folderStarts[0], QStringLiteral("/start/here"));
}

TEST(FolderPickerTest, CancelOrAChoiceThatIsNoFolderKeepsTheStartingFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("plain.txt"));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  CScopedRecordingUserInterface ui;
  // The three answers are used in order: a cancel (empty), a path that does not exist, and a plain
  // file. Each one leaves the folder unchanged.
  ui.folderChoices = {QString(), dir.filePath(QStringLiteral("missing")), file};
  for (int i = 0; i < 3; ++i) {
    QString folder = QStringLiteral("/start/here");
    EXPECT_FALSE(BrowseForFolder(&folder)) << i;
    EXPECT_EQ(folder, QStringLiteral("/start/here")) << i;
  }
  // A null target returns false.
  EXPECT_FALSE(BrowseForFolder(nullptr));
}

}  // namespace
