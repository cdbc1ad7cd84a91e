/*
 * Tests the files layer: atomic writes, existence checks with wildcards, creation of the per-user
 * data folder, and copying files or matching folder contents into subfolders of it. SetUp points
 * XDG_DATA_HOME at the test's temporary folder, so the per-user folder is created inside it.
 * GetUserDataFolder reports its failures through m_reports. The copy functions instead append
 * their messages to m_copied. TearDown requires that nothing was shown and that m_reports is
 * empty, so any test that expects a report clears it afterwards.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>

#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "testsupport.h"

namespace {

using testsupport::ReadAll;

// Makes the parent folders first, so a test can place a file at any depth.
void WriteRaw(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
}

// Lists every entry, hidden and system ones included, sorted by name, so a leftover temporary or a
// stray folder shows up in comparisons.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Builds the expected copy-failure text. "CopyFile" selects the file wording; any other value,
// such as "Copy Dir", selects the folder wording. The errno value fills in the system error
// number.
QString Message(const char* what, int code) {
  const QString thing = QString::fromLatin1(what) == "CopyFile" ? "A file" : "A folder";
  return QStringLiteral("%1 cannot be copied into the per-user data folder (system error %2).\n")
      .arg(thing)
      .arg(code);
}

// Every test gets its own per-user data home. The copies return their
// messages (`m_copied`); the folder alone reports its own; the files layer
// shows none itself.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps the old value so TearDown can restore it. The new data home is data/ inside this
    // test's folder.
    m_oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_dir.filePath("data").toUtf8());
  }
  void TearDown() override {
    qputenv("XDG_DATA_HOME", m_oldDataHome);
    EXPECT_TRUE(m_ui.messages.empty());
    EXPECT_TRUE(m_reports.reported.IsEmpty());
  }

  QString Path(const QString& relative) const { return m_dir.filePath(relative); }
  // The expected per-user folder, under the redirected data home.
  QString UserFolder() const { return Path("data/Quantora/Ceiling Quantora 3.2"); }
  QStringList Texts() const { return m_copied.Texts(); }
  void ClearCopied() { m_copied = CUserMessages(); }

  QTemporaryDir m_dir;
  QByteArray m_oldDataHome;
  CScopedRecordingUserInterface m_ui;
  CScopedUserMessageRecorder m_reports;
  CUserMessages m_copied;
};

TEST_F(FilesTest, WriteFileAtomicReplacesTheFileWhole) {
  const QString path = Path("out.bin");
  // Starts non-empty to show that a successful write clears the error out-parameter.
  QString error = "stale";
  ASSERT_TRUE(files::WriteFileAtomic(path, "first version, longer", &error));
  EXPECT_TRUE(error.isEmpty());
  ASSERT_TRUE(files::WriteFileAtomic(path, "second"));
  EXPECT_EQ(ReadAll(path), "second");
  // Only the target remains, so the temporary used for the replace is removed.
  EXPECT_EQ(Entries(m_dir.path()), QStringList({"out.bin"}));  // no temporary left

  // A missing parent folder makes the write fail, with an error that names the file.
  EXPECT_FALSE(files::WriteFileAtomic(Path("no/such/folder/out.bin"), "x", &error));
  EXPECT_TRUE(error.contains("out.bin")) << error.toStdString();
  // A folder standing at the path is not replaced.
  ASSERT_TRUE(QDir().mkpath(Path("folder")));
  // A folder at the target path is refused and stays a folder.
  EXPECT_FALSE(files::WriteFileAtomic(Path("folder"), "x", &error));
  EXPECT_TRUE(QFileInfo(Path("folder")).isDir());
}

TEST_F(FilesTest, FileExistsFindsFilesFoldersAndWildcardMatches) {
  WriteRaw(Path("db/data_eng.db"), "x");
  WriteRaw(Path("db/README"), "x");
  WriteRaw(Path("db/[brackets].txt"), "x");
  struct Case {
    QString path;
    bool exists;
  } cases[] = {
      {Path("db/data_eng.db"), true},
      {Path("db"), true},
      {Path("db/"), true},
      {Path("db/missing.db"), false},
      {Path("missing/data_eng.db"), false},
      {Path("db/*.db"), true},
      {Path("db/*.DB"), true},  // wildcards ignore case
      {Path("db/data_???.db"), true},
      {Path("db/data_??.db"), false},
      {Path("db/*.mdb"), false},
      {Path("db/*.*"), true},
      {Path("db/READ*"), true},
      {Path("db/[brackets]*"), true},  // brackets are plain characters
      {Path("db/b*"), false},
      {Path("missing/*.*"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(files::FileExists(c.path), c.exists);
    EXPECT_EQ(files::PathExists(c.path), c.exists);
  }
  // An empty path counts as existing for neither function.
  EXPECT_FALSE(files::FileExists(QString()));
  EXPECT_FALSE(files::PathExists(QString()));
  EXPECT_TRUE(m_reports.reported.IsEmpty());
}

TEST_F(FilesTest, UserDataFolderIsCreatedLevelByLevel) {
  QString folder;
  // Every missing level is created. A second call on the existing folder returns the same path.
  ASSERT_TRUE(files::GetUserDataFolder(folder));
  EXPECT_EQ(folder, UserFolder());
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(files::GetUserDataFolder(), UserFolder());  // an existing folder is fine
  EXPECT_TRUE(m_reports.reported.IsEmpty());
}

TEST_F(FilesTest, UserDataFolderThatCannotBeMadeIsReported) {
  // A file sitting where the first folder level should be blocks creation with ENOTDIR.
  WriteRaw(Path("data/Quantora"), "a file where the folder should be");
  QString folder = "untouched";
  // On failure the out-parameter is left as it was, and the QString overload returns empty. Each
  // call reports once, hence two reports.
  EXPECT_FALSE(files::GetUserDataFolder(folder));
  EXPECT_EQ(folder, u"untouched");
  EXPECT_EQ(files::GetUserDataFolder(), QString());
  ASSERT_EQ(m_reports.reported.Size(), 2u);
  EXPECT_EQ(m_reports.reported[0].Text(),
            QStringLiteral("The per-user data folder cannot be created (system error %1).\n")
                .arg(ENOTDIR));
  EXPECT_EQ(m_reports.reported[0].icon, IUserInterface::Exclamation);
  // Cleared because TearDown requires m_reports to be empty.
  m_reports.reported = CUserMessages();

  // No copies then, and only that message, returned.
  WriteRaw(Path("src/a.egs"), "a");
  // Both copy kinds fail and append the folder-creation message to m_copied, without reporting it
  // again.
  EXPECT_FALSE(files::CopyFileToUserFolder(Path("src"), "a.egs", "GS", false, m_copied));
  EXPECT_FALSE(files::CopyFolderToUserFolder(Path("src"), "GS", "*.*", false, m_copied));
  EXPECT_EQ(Texts(),
            QStringList(
                2, QStringLiteral("The per-user data folder cannot be created (system error %1).\n")
                       .arg(ENOTDIR)));
}

TEST_F(FilesTest, CopyFileKeepsAUsersFileUnlessToldToOverwrite) {
  WriteRaw(Path("install/local_data.db"), "installed");
  ASSERT_TRUE(
      files::CopyFileToUserFolder(Path("install"), "local_data.db", "DATA", false, m_copied));
  const QString target = UserFolder() + "/DATA/local_data.db";
  EXPECT_EQ(ReadAll(target), "installed");

  WriteRaw(target, "the user's own");
  // With overwrite false, an existing target is kept, yet the call still returns true. Only true
  // replaces the file.
  EXPECT_TRUE(
      files::CopyFileToUserFolder(Path("install"), "local_data.db", "DATA", false, m_copied));
  EXPECT_EQ(ReadAll(target), "the user's own");
  EXPECT_TRUE(
      files::CopyFileToUserFolder(Path("install"), "local_data.db", "DATA", true, m_copied));
  EXPECT_EQ(ReadAll(target), "installed");
  EXPECT_TRUE(m_copied.IsEmpty());
  EXPECT_EQ(Entries(UserFolder() + "/DATA"), QStringList({"local_data.db"}));
}

TEST_F(FilesTest, CopiedFilesAreCompleteAndWritableByTheUser) {
  // 300 KiB plus 17 bytes, filled with a varying pattern, so a copy that drops or repeats a chunk
  // would not compare equal.
  QByteArray big(300 * 1024 + 17, '\0');
  for (int i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 + i / 977);
  WriteRaw(Path("install/big.egs"), big);
  // The source is read-only for everyone. The copy must still be writable by its owner.
  ASSERT_TRUE(QFile::setPermissions(Path("install/big.egs"),
                                    QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  ASSERT_TRUE(files::CopyFileToUserFolder(Path("install"), "big.egs", "GS", false, m_copied));
  const QString target = UserFolder() + "/GS/big.egs";
  EXPECT_EQ(ReadAll(target), big);
  EXPECT_TRUE(QFileInfo(target).permissions() & QFile::WriteOwner);
}

TEST_F(FilesTest, FailedCopiesAreReportedAndLeaveNothingBehind) {
  // install/sub is a folder, so copying it as a file fails with EISDIR.
  ASSERT_TRUE(QDir().mkpath(Path("install/sub")));
  struct Case {
    const char* name;
    const char* subfolder;
    int code;
  } cases[] = {
      {"missing.db", "DATA", ENOENT},
      {"sub", "DATA", EISDIR},
      // Names that would lead outside the per-user folder are refused.
      {"../escape.db", "DATA", EINVAL},
      {"x.db", "../outside", EINVAL},
      {"x.db", "", EINVAL},
      {"..", "DATA", EINVAL},
  };
  WriteRaw(Path("install/x.db"), "x");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearCopied();
    // Each refused case returns false and leaves exactly one message with that case's errno. A
    // name or subfolder containing .., or an empty subfolder, gives EINVAL.
    EXPECT_FALSE(files::CopyFileToUserFolder(Path("install"), c.name, c.subfolder, true, m_copied));
    EXPECT_EQ(Texts(), QStringList({Message("CopyFile", c.code)}));
  }
  // The DATA folder exists but holds nothing, and nothing was written outside the per-user folder.
  EXPECT_TRUE(Entries(UserFolder() + "/DATA").isEmpty());
  EXPECT_EQ(Entries(UserFolder()), QStringList({"DATA"}));
  EXPECT_FALSE(QFile::exists(Path("data/Quantora/outside")));

  // A subfolder that cannot be made.
  ClearCopied();
  // A file where the GS subfolder should be makes its creation fail with ENOTDIR.
  WriteRaw(UserFolder() + "/GS", "a file");
  EXPECT_FALSE(files::CopyFileToUserFolder(Path("install"), "x.db", "GS", false, m_copied));
  EXPECT_EQ(Texts(), QStringList({Message("CopyFile", ENOTDIR)}));
}

TEST_F(FilesTest, CopyFolderCopiesTopLevelFilesThatMatch) {
  WriteRaw(Path("presets/ceiling.egs"), "new ceiling");
  WriteRaw(Path("presets/other.EGS"), "other");
  WriteRaw(Path("presets/readme"), "no dot");
  WriteRaw(Path("presets/nested/deep.egs"), "deep");
  WriteRaw(UserFolder() + "/GS/ceiling.egs", "user's ceiling");

  // *.egs also matches other.EGS, because case is ignored. readme and nested/deep.egs are skipped,
  // and the user's ceiling.egs is kept because overwrite is false.
  ASSERT_TRUE(files::CopyFolderToUserFolder(Path("presets"), "GS", "*.egs", false, m_copied));
  EXPECT_EQ(Entries(UserFolder() + "/GS"), QStringList({"ceiling.egs", "other.EGS"}));
  EXPECT_EQ(ReadAll(UserFolder() + "/GS/ceiling.egs"), "user's ceiling");

  // *.* also matches readme, which has no dot.
  ASSERT_TRUE(files::CopyFolderToUserFolder(Path("presets"), "GS", "*.*", false, m_copied));
  EXPECT_EQ(Entries(UserFolder() + "/GS"), QStringList({"ceiling.egs", "other.EGS", "readme"}));
  EXPECT_EQ(ReadAll(UserFolder() + "/GS/ceiling.egs"), "user's ceiling");
  EXPECT_TRUE(m_copied.IsEmpty());

  // A missing source folder copies nothing, silently.
  EXPECT_TRUE(files::CopyFolderToUserFolder(Path("no-such-folder"), "GS2", "*.*", false, m_copied));
  EXPECT_TRUE(Entries(UserFolder() + "/GS2").isEmpty());
  EXPECT_TRUE(m_copied.IsEmpty());
}

TEST_F(FilesTest, CopyFolderReportsASubfolderThatCannotBeMade) {
  WriteRaw(Path("presets/a.egs"), "a");
  WriteRaw(UserFolder() + "/GS", "a file where the folder should be");
  EXPECT_FALSE(files::CopyFolderToUserFolder(Path("presets"), "GS", "*.*", false, m_copied));
  // Folder copies use the folder wording, with ENOTDIR when GS is a file and EINVAL when the
  // subfolder is "..".
  EXPECT_EQ(Texts(), QStringList({Message("Copy Dir", ENOTDIR)}));
  ClearCopied();
  EXPECT_FALSE(files::CopyFolderToUserFolder(Path("presets"), "..", "*.*", false, m_copied));
  EXPECT_EQ(Texts(), QStringList({Message("Copy Dir", EINVAL)}));
}

}  // namespace
