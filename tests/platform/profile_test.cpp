/*
 * Exercises CProfile, an INI-style settings store kept in one file. A fixture gives each test a
 * fresh temporary folder and a profile path in it that does not exist yet. Tests put bytes
 * straight on disk with WriteRaw and open a CProfile on the path. They then check what the Get and
 * Read calls return and, through ReadAll, the exact bytes each Write, Remove or RemoveSection
 * leaves behind. Covered are case-blind names, backslash-nested sections, round trips of any
 * value, refused names, kept hand edits, skipped no-op writes, integer parsing, the read-only
 * mode, file creation and permissions, and two instances sharing one file.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "testsupport.h"

namespace {

using testsupport::ReadAll;

// The ASSERT ends only this helper on a failed open, not the calling test, so the test goes on and
// fails later on the missing contents.
void WriteRaw(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class ProfileTest : public ::testing::Test {
 protected:
  // Gives a path inside the test's own temporary folder, for tests that need files other than
  // profile.ini.
  QString PathOf(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
  // m_dir is declared before m_path so it is built first; m_path is only a name, and no file
  // exists there until a test writes one.
  QTemporaryDir m_dir;
  QString m_path = m_dir.filePath(QStringLiteral("profile.ini"));
};

TEST_F(ProfileTest, SectionsAndKeysAreFoundWhateverTheirCase) {
  // The spellings in the file differ from every lookup below, and the last line has blanks around
  // the equals sign and after the value.
  WriteRaw(m_path, "[GENERAL_OPTIONS]\nUNITS=2\nLanguage_Program = ENG \n");
  CProfile profile(m_path);
  EXPECT_EQ(profile.GetString("general_options", "units"), u"2");
  EXPECT_EQ(profile.GetInt("General_Options", "Units", 0), 2);
  // The blanks around the value are not part of it.
  EXPECT_EQ(profile.GetString("GENERAL_OPTIONS", "LANGUAGE_PROGRAM"), u"ENG");
  EXPECT_TRUE(profile.Contains("general_options", "UNITS"));

  // Writing under another spelling changes the one value and keeps its name.
  ASSERT_TRUE(profile.WriteInt("general_options", "units", 3));
  // The whole file is written anew: UNITS keeps its spelling from the file, and the untouched
  // Language_Program line loses its blanks.
  EXPECT_EQ(ReadAll(m_path), "[GENERAL_OPTIONS]\nUNITS=3\nLanguage_Program=ENG\n");
  // Keys gives the names as spelled in the file, in file order, whatever spelling the section is
  // asked by.
  EXPECT_EQ(profile.Keys("GENERAL_options"), QStringList({"UNITS", "Language_Program"}));
}

TEST_F(ProfileTest, MissingValuesGiveTheDefaultAndAnEmptyValueIsAValue) {
  // NAME is present with an empty value, while COMPANY and the other sections are absent.
  WriteRaw(m_path, "[USER_ADRESS]\nNAME=\n");
  CProfile profile(m_path);
  EXPECT_EQ(profile.GetString("USER_ADRESS", "COMPANY", "none"), u"none");
  EXPECT_EQ(profile.GetString("NO_SUCH_SECTION", "NAME", "none"), u"none");
  // A stored empty value wins over the default.
  EXPECT_EQ(profile.GetString("USER_ADRESS", "NAME", "none"), u"");
  EXPECT_EQ(profile.GetInt("GENERAL_OPTIONS", "GRIDFONTSIZE", -11), -11);
  EXPECT_FALSE(profile.Contains("USER_ADRESS", "COMPANY"));
  EXPECT_TRUE(profile.Keys("NO_SUCH_SECTION").isEmpty());
}

TEST_F(ProfileTest, BackslashesInSectionsNestGroups) {
  CProfile profile(m_path);
  // Callers join a section prefix ending in a backslash with a size text.
  ASSERT_TRUE(profile.WriteString(QStringLiteral("GENERAL_OPTIONS\\MIN_SIZE_BORDER\\") + "600",
                                  "VALUE", "5"));
  // A doubled backslash is tried in one of the lookups below; here the separators are single.
  ASSERT_TRUE(profile.WriteString("GENERAL_OPTIONS\\MIN_SIZE_BORDER\\1200", "VALUE", "7"));
  ASSERT_TRUE(profile.WriteString("GENERAL_OPTIONS", "UNITS", "1"));
  ASSERT_TRUE(profile.WriteString("SMTP Settings", "Server", "mail.example.org"));
  ASSERT_TRUE(profile.WriteString("General", "State", "x"));  // an ordinary section, not the root
  // An empty section names the root, whose keys are written before every section in the file, as
  // checked below.
  ASSERT_TRUE(profile.WriteString("", "COMPANY", "Example Ltd"));

  CProfile reread(m_path);
  // Case, a trailing backslash and, in the next lookup, a doubled one are all ignored, so both
  // reach the groups written above.
  EXPECT_EQ(reread.GetString("general_options\\min_size_border\\600\\", "value"), u"5");
  EXPECT_EQ(reread.GetString("GENERAL_OPTIONS\\\\MIN_SIZE_BORDER\\1200", "VALUE"), u"7");
  // Keys lists only the group's own keys; the nested groups show up through ChildGroups instead.
  EXPECT_EQ(reread.Keys("GENERAL_OPTIONS"), QStringList({"UNITS"}));
  EXPECT_EQ(reread.ChildGroups("GENERAL_OPTIONS"), QStringList({"MIN_SIZE_BORDER"}));
  EXPECT_EQ(reread.ChildGroups("general_options\\MIN_SIZE_BORDER"), QStringList({"600", "1200"}));
  // Root child groups come in the order they were first written; General is one of them, and the
  // root keys are not groups.
  EXPECT_EQ(reread.ChildGroups(""), QStringList({"GENERAL_OPTIONS", "SMTP Settings", "General"}));
  EXPECT_EQ(reread.GetString("smtp settings", "SERVER"), u"mail.example.org");
  EXPECT_EQ(reread.GetString("", "company"), u"Example Ltd");
  // A root key is not found through the ordinary section named General.
  EXPECT_EQ(reread.GetString("General", "COMPANY", "-"), u"-");
  EXPECT_TRUE(ReadAll(m_path).startsWith("COMPANY=Example Ltd\n"));

  // Removing a group removes everything nested below it but leaves its parent's own keys.
  ASSERT_TRUE(reread.RemoveSection("GENERAL_OPTIONS\\MIN_SIZE_BORDER"));
  EXPECT_TRUE(reread.ChildGroups("GENERAL_OPTIONS").isEmpty());
  EXPECT_EQ(reread.GetString("GENERAL_OPTIONS", "UNITS"), u"1");
}

TEST_F(ProfileTest, EveryValueReadsBackAsItWasWritten) {
  // Each value holds something a plain INI line would lose or misread: blanks at the ends, quotes,
  // backslashes, line breaks, control characters, comment or section markers, equals signs, format
  // text or non-ASCII letters. The writer must encode them for every round trip here to hold.
  const QString values[] = {
      "",
      " ",
      " leading blank",
      "trailing blank ",
      "\"quoted\"",
      "\"",
      "a\"b",
      "C:\\Quantora\\data_eng.db",
      "\\DATA",
      "\\",
      "ends in backslash\\",
      "line one\nline two\r\n",
      "tab\there",
      "\x01\x7f control",
      "50000,50000",
      "a=b=c",
      "; not a comment",
      "# not a comment",
      "[not a section]",
      QString::fromUtf8("Größe 600 × 600 €"),
      "%.10f",
      "\\x41 stays as typed",
  };
  {
    // This profile is destroyed before the reread, so the values are read from disk by a new
    // instance.
    CProfile profile(m_path);
    int i = 0;
    for (const QString& v : values)
      ASSERT_TRUE(profile.WriteString("VALUES", QString("K%1").arg(i++), v));
  }
  CProfile reread(m_path);
  int i = 0;
  for (const QString& v : values) {
    SCOPED_TRACE(v.toStdString());
    // The default "missing" makes a key that was never stored fail visibly instead of matching the
    // empty value.
    EXPECT_EQ(reread.GetString("VALUES", QString("K%1").arg(i++), "missing"), v);
  }
}

TEST_F(ProfileTest, NamesThatCannotBeStoredAreRefusedAndNothingIsWritten) {
  CProfile profile(m_path);
  ASSERT_TRUE(profile.WriteString("S", "KEPT", "1"));
  const QByteArray before = ReadAll(m_path);
  // Each key is blank, holds an equals sign or a line break, or starts with a section or comment
  // marker; the last two sections hold line breaks.
  const std::pair<QString, QString> names[] = {
      {"S", ""},
      {"S", "  "},
      {"S", "A=B"},
      {"S", "[X"},
      {"S", ";X"},
      {"S", "#X"},
      {"S", "line\nbreak"},
      {"SECTION\nBREAK", "K"},
      {"SECTION\rBREAK", "K"},
  };
  for (const auto& [section, key] : names) {
    SCOPED_TRACE((section + "/" + key).toStdString());
    EXPECT_FALSE(profile.WriteString(section, key, "v"));
    // Every refusal leaves a message in LastError.
    EXPECT_FALSE(profile.LastError().isEmpty());
  }
  // No refused write touched the file, not even to rewrite the line stored at the start.
  EXPECT_EQ(ReadAll(m_path), before);
}

TEST_F(ProfileTest, AHandEditedFileKeepsWhatItHoldsWhenWritten) {
  // A byte-order mark, Windows line ends, comments, a line that means nothing,
  // a repeated key (the last one counts) and a section split in two.
  WriteRaw(m_path,
           "\xEF\xBB\xBF; settings of the program\r\n"
           "[GENERAL_OPTIONS]\r\n"
           "UNITS=1\r\n"
           "this line is not a setting\r\n"
           "UNITS = 2\r\n"
           "\r\n"
           "[DATABASE_OPTIONS]\r\n"
           "NAME=data_eng.db\r\n"
           "[general_options]\r\n"
           "# kept\r\n"
           "CURRENCY=EUR\r\n");
  CProfile profile(m_path);
  // The later UNITS line counts, and the second [general_options] part joins the first section
  // despite its other spelling.
  EXPECT_EQ(profile.GetInt("GENERAL_OPTIONS", "UNITS", 0), 2);
  EXPECT_EQ(profile.GetString("GENERAL_OPTIONS", "CURRENCY"), u"EUR");
  EXPECT_EQ(profile.ChildGroups(""), QStringList({"GENERAL_OPTIONS", "DATABASE_OPTIONS"}));
  EXPECT_TRUE(profile.CanWrite());

  ASSERT_TRUE(profile.WriteInt("GENERAL_OPTIONS", "UNITS", 3));
  // On saving, the byte-order mark is dropped and line ends become LF. The split section is merged
  // under its first header, and a blank line goes before each later section. Comments, the line
  // that is not a setting and the earlier UNITS copy all stay, and only the last copy takes the
  // new value.
  EXPECT_EQ(ReadAll(m_path),
            "; settings of the program\n"
            "\n"
            "[GENERAL_OPTIONS]\n"
            "UNITS=1\n"
            "this line is not a setting\n"
            "UNITS=3\n"
            "# kept\n"
            "CURRENCY=EUR\n"
            "\n"
            "[DATABASE_OPTIONS]\n"
            "NAME=data_eng.db\n");
  // A fresh instance again reads the last copy, now 3.
  EXPECT_EQ(CProfile(m_path).GetInt("GENERAL_OPTIONS", "UNITS", 0), 3);

  // Removing a repeated key removes every copy of it.
  ASSERT_TRUE(profile.Remove("general_options", "units"));
  EXPECT_FALSE(profile.Contains("GENERAL_OPTIONS", "UNITS"));
  EXPECT_FALSE(ReadAll(m_path).contains("UNITS"));
  // With no copy left, Remove gives false.
  EXPECT_FALSE(profile.Remove("GENERAL_OPTIONS", "UNITS"));
}

// Storing what the file holds already writes nothing (the program stores
// some values at every start); an empty value is still stored where there
// is none, and a new file is still made for it.
TEST_F(ProfileTest, StoringTheValueTheFileHoldsWritesNothing) {
  CProfile profile(m_path);
  // Storing an empty value in a profile with no file still creates the file.
  ASSERT_TRUE(profile.WriteString("USER_ADRESS", "NAME", ""));
  ASSERT_TRUE(QFileInfo::exists(m_path));
  EXPECT_TRUE(profile.Contains("USER_ADRESS", "NAME"));
  // The file is replaced behind the profile's back; its NAME line has blanks around an empty
  // value, which reads as empty.
  WriteRaw(m_path, "[USER_ADRESS]\nNAME = \n[GENERAL_OPTIONS]\nUNITS=2\n");
  const QByteArray before = ReadAll(m_path);
  for (const auto& [key, value] : {std::pair{"NAME", ""}, std::pair{"UNITS", "2"}}) {
    SCOPED_TRACE(key);
    const QString section = QString(key) == u"NAME" ? "USER_ADRESS" : "GENERAL_OPTIONS";
    // The stored value already matches, so the file keeps its bytes, blanks included.
    EXPECT_TRUE(profile.WriteString(section, key, value));
    EXPECT_EQ(ReadAll(m_path), before);
  }
  // The number 2 matches the text 2 on disk as well, so nothing is written.
  EXPECT_TRUE(profile.WriteInt("GENERAL_OPTIONS", "UNITS", 2));
  EXPECT_EQ(ReadAll(m_path), before);
  ASSERT_TRUE(profile.WriteInt("GENERAL_OPTIONS", "UNITS", 1));
  EXPECT_NE(ReadAll(m_path), before);
  EXPECT_EQ(CProfile(m_path).GetInt("GENERAL_OPTIONS", "UNITS", 0), 1);
}

TEST_F(ProfileTest, AWrongNumberGivesTheDefaultAndSaysWhatIsWrong) {
  // OVER is one above the int maximum and HUGE far above it; MIN is the int minimum itself and
  // must still parse.
  WriteRaw(m_path,
           "[N]\nWORD=abc\nTRAIL=12abc\nFRACTION=1.5\nEMPTY=\nHUGE=99999999999\n"
           "OVER=2147483648\nMIN=-2147483648\nBLANKS= 7 \nPLUS=+4\nCOMMA=1,5\n");
  CProfile profile(m_path);
  // Each of these texts fails: letters, a trailing suffix, a fraction, an overflow or a comma.
  for (const char* key : {"WORD", "TRAIL", "FRACTION", "HUGE", "OVER", "COMMA"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(profile.GetInt("N", key, 60), 60);
    QString error;
    EXPECT_EQ(profile.ReadInt("N", key, &error), std::nullopt);
    EXPECT_TRUE(error.contains(QString::fromLatin1(key))) << error.toStdString();
    // The message quotes the key and the raw text as stored.
    EXPECT_TRUE(error.contains(profile.GetString("N", key))) << error.toStdString();
    EXPECT_EQ(profile.LastError(), error);
  }
  // Written as -2147483647 - 1 so the expression keeps int type; -2147483648 would negate a
  // literal too large for int.
  EXPECT_EQ(profile.GetInt("N", "MIN", 0), -2147483647 - 1);
  // Blanks around a number and a leading plus sign are accepted.
  EXPECT_EQ(profile.GetInt("N", "BLANKS", 0), 7);
  EXPECT_EQ(profile.GetInt("N", "PLUS", 0), 4);
  // A missing or empty value is no error: the default stands.
  for (const char* key : {"MISSING", "EMPTY"}) {
    // Seeded with text so the test shows ReadInt clears the error rather than leaving it as it
    // was.
    QString error = "stale";
    EXPECT_EQ(profile.ReadInt("N", key, &error), std::nullopt);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(profile.GetInt("N", key, 60), 60);
  }
}

TEST_F(ProfileTest, TheInstallationKeyRefusesEveryWrite) {
  WriteRaw(m_path, "COMPANY=Example Ltd\n[DATABASE_OPTIONS]\nPATH=/opt/quantora/data\n");
  const QByteArray before = ReadAll(m_path);
  // The second argument opens the profile read-only.
  CProfile setup(m_path, true);
  EXPECT_TRUE(setup.IsReadOnly());
  EXPECT_FALSE(setup.CanWrite());
  EXPECT_EQ(setup.GetString("", "COMPANY"), u"Example Ltd");
  EXPECT_EQ(setup.GetString("database_options", "path", "."), u"/opt/quantora/data");
  EXPECT_FALSE(setup.WriteString("DATABASE_OPTIONS", "PATH", "x"));
  // The refusal is explained in LastError.
  EXPECT_TRUE(setup.LastError().contains("read-only"));
  EXPECT_FALSE(setup.WriteInt("GENERAL_OPTIONS", "UNITS", 2));
  EXPECT_FALSE(setup.Remove("DATABASE_OPTIONS", "PATH"));
  EXPECT_FALSE(setup.RemoveSection("DATABASE_OPTIONS"));
  EXPECT_EQ(ReadAll(m_path), before);
  // The failed writes left the values held in memory as they were.
  EXPECT_EQ(setup.GetString("DATABASE_OPTIONS", "PATH"), u"/opt/quantora/data");

  // A missing installation key only gives defaults; nothing is created.
  CProfile missing(PathOf("no-setup.ini"), true);
  EXPECT_EQ(missing.GetString("DATABASE_OPTIONS", "PATH", "."), u".");
  EXPECT_FALSE(missing.WriteString("A", "B", "C"));
  // A read-only profile does not create a missing file, even on a write attempt.
  EXPECT_FALSE(QFile::exists(PathOf("no-setup.ini")));
}

TEST_F(ProfileTest, AMissingFileIsCreatedWithItsFolderAtTheFirstWrite) {
  // Both folders below the test folder are still missing.
  const QString path = PathOf("config/Quantora/Ceiling Quantora 3.2.ini");
  CProfile profile(path);
  EXPECT_EQ(profile.GetString("GENERAL_OPTIONS", "UNITS", "0"), u"0");
  // Reading a missing file does not create it.
  EXPECT_FALSE(QFile::exists(path));
  ASSERT_TRUE(profile.WriteInt("GENERAL_OPTIONS", "UNITS", 2));
  EXPECT_EQ(ReadAll(path), "[GENERAL_OPTIONS]\nUNITS=2\n");
  EXPECT_TRUE(profile.Flush());
  // Readable by its owner only, also after later saves.
  const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
  // When the process owns the file, the owner and user flags name the same bits, so this set means
  // read and write for the owner and nothing for group or others.
  EXPECT_EQ(QFile::permissions(path), ownerOnly);
  ASSERT_TRUE(profile.WriteInt("GENERAL_OPTIONS", "UNITS", 3));
  // A later save keeps the restricted mode.
  EXPECT_EQ(QFile::permissions(path), ownerOnly);
  // No temporary file is left beside it.
  EXPECT_EQ(QDir(PathOf("config/Quantora")).entryList(QDir::Files | QDir::Hidden),
            QStringList({"Ceiling Quantora 3.2.ini"}));
}

TEST_F(ProfileTest, ALineThatIsNotUtf8IsReadInTheEightBitCodePage) {
  // One line typed in an editor that saves Windows-1252, beside UTF-8 lines.
  WriteRaw(m_path, QByteArray("[GENERAL_OPTIONS]\nUNITS=2\nNAME=M\xFCller \x80\n"
                              "STREET=Gro\xC3\x9F"
                              "e Stra\xC3\x9F"
                              "e\r\n[OTHER]\nA=1"));
  // Lines are decoded one by one: NAME is not valid UTF-8 and falls back to the code page, while
  // STREET after it is still read as UTF-8.
  CProfile profile(m_path);
  EXPECT_EQ(profile.GetString("GENERAL_OPTIONS", "NAME"), QString::fromUtf8("Müller €"));
  EXPECT_EQ(profile.GetString("GENERAL_OPTIONS", "STREET"), QString::fromUtf8("Große Straße"));
  EXPECT_EQ(profile.GetInt("GENERAL_OPTIONS", "UNITS", 0), 2);
  // The last line has no line end and is still read.
  EXPECT_EQ(profile.GetString("OTHER", "A"), u"1");
  // The profile stays the user's: a change is saved, the values kept.
  EXPECT_TRUE(profile.CanWrite());
  // Saving rewrites the file, and NAME's text must survive that, as the reread shows.
  ASSERT_TRUE(profile.WriteInt("GENERAL_OPTIONS", "UNITS", 3));
  CProfile again(m_path);
  EXPECT_EQ(again.GetString("GENERAL_OPTIONS", "NAME"), QString::fromUtf8("Müller €"));
  EXPECT_EQ(again.GetInt("GENERAL_OPTIONS", "UNITS", 0), 3);
}

TEST_F(ProfileTest, AFileThatIsNotAProfileIsLeftUntouched) {
  struct Case {
    const char* name;
    // Each case's bytes get an explicit length so that the NUL bytes stay in the array.
    QByteArray bytes;
  } cases[] = {
      {"binary", QByteArray("[A]\nB=1\n\0\0\x01\x02", 12)},
      {"UTF-16", QByteArray("\xFF\xFE[\0A\0]\0\n\0", 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteRaw(m_path, c.bytes);
    CProfile profile(m_path);
    // A file that cannot be read as a profile is refused for writing, and the error names the
    // file.
    EXPECT_FALSE(profile.CanWrite());
    EXPECT_TRUE(profile.LastError().contains("profile.ini")) << profile.LastError().toStdString();
    EXPECT_EQ(profile.GetString("GENERAL_OPTIONS", "NAME", "default"), u"default");
    EXPECT_FALSE(profile.WriteString("GENERAL_OPTIONS", "UNITS", "3"));
    // Flush fails as well, so nothing reaches the file.
    EXPECT_FALSE(profile.Flush());
    EXPECT_EQ(ReadAll(m_path), c.bytes);
  }
  // A folder where the file should be.
  const QString folder = PathOf("folder.ini");
  // A folder stands where the profile should be: reads give defaults, and the write fails without
  // removing the folder.
  ASSERT_TRUE(QDir().mkpath(folder));
  CProfile profile(folder);
  EXPECT_EQ(profile.GetString("A", "B", "d"), u"d");
  EXPECT_FALSE(profile.WriteString("A", "B", "C"));
  EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(ProfileTest, AFailedWriteLeavesTheHeldValuesAsTheyWere) {
  // A file name too long for the file system: the profile reads as empty and
  // every save fails.
  const QString path = PathOf(QByteArray(300, 'x').append(".ini").constData());
  CProfile profile(path);
  EXPECT_FALSE(profile.WriteString("GENERAL_OPTIONS", "UNITS", "2"));
  EXPECT_FALSE(profile.LastError().isEmpty());
  // A failed write is not kept in memory either: the key stays absent and no group appears.
  EXPECT_FALSE(profile.Contains("GENERAL_OPTIONS", "UNITS"));
  EXPECT_TRUE(profile.ChildGroups("").isEmpty());

  // A folder that cannot be made because a file stands in its way.
  WriteRaw(PathOf("blocker"), "x");
  // The profile's folder would have to be made where a plain file named blocker already lies.
  CProfile blocked(PathOf("blocker/profile.ini"));
  EXPECT_FALSE(blocked.WriteInt("A", "B", 1));
  // The error names the part of the path that failed.
  EXPECT_TRUE(blocked.LastError().contains("blocker"));
}

TEST_F(ProfileTest, TwoProfilesOnOneFileSeeEachOthersChanges) {
  CProfile a(m_path);
  CProfile b(m_path);
  ASSERT_TRUE(a.WriteString("S", "FROM_A", "1"));
  // Each profile sees the other's writes on its next read, without being reopened.
  EXPECT_EQ(b.GetString("S", "FROM_A"), u"1");
  ASSERT_TRUE(b.WriteString("S", "FROM_B", "2"));
  ASSERT_TRUE(a.WriteString("S", "FROM_A", "3"));  // must not drop b's value
  CProfile c(m_path);
  // A third instance confirms that both values reached the disk.
  EXPECT_EQ(c.GetString("S", "FROM_A"), u"3");
  EXPECT_EQ(c.GetString("S", "FROM_B"), u"2");

  // A file replaced by hand is read again, and one deleted reads as empty.
  WriteRaw(m_path + ".new", "[S]\nFROM_A=9\n");
  ASSERT_TRUE(QFile::remove(m_path));
  ASSERT_TRUE(QFile::rename(m_path + ".new", m_path));
  // The file was swapped for a new one by rename, and a reads the new contents.
  EXPECT_EQ(a.GetString("S", "FROM_A"), u"9");
  ASSERT_TRUE(QFile::remove(m_path));
  // Once the file is deleted, the profile holds nothing.
  EXPECT_FALSE(a.Contains("S", "FROM_A"));
}

TEST(ProfilePaths, EnvironmentOverridesTheDefaultPaths) {
  {
    testsupport::EnvironmentScope profile("QUANTORA_PROFILE", "/tmp/somewhere/p.ini");
    testsupport::EnvironmentScope setup("QUANTORA_SETUP", "/tmp/somewhere/s.ini");
    EXPECT_EQ(CProfile::DefaultUserProfilePath(), u"/tmp/somewhere/p.ini");
    // Within the block both overrides are returned unchanged.
    EXPECT_EQ(CProfile::DefaultSetupPath(), u"/tmp/somewhere/s.ini");
  }
  QTemporaryDir home;
  // With both overrides given no value, the defaults apply, and the user path lies under
  // XDG_CONFIG_HOME.
  testsupport::EnvironmentScope profile("QUANTORA_PROFILE", QByteArray());
  testsupport::EnvironmentScope setup("QUANTORA_SETUP", QByteArray());
  testsupport::EnvironmentScope config("XDG_CONFIG_HOME", home.path().toUtf8());
  EXPECT_EQ(CProfile::DefaultUserProfilePath(), home.path() + "/Quantora/Ceiling Quantora 3.2.ini");
  // The installation key lies beside the program: <prefix>/bin and <prefix>/share.
  const QString expected =
      QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/quantora/setup.ini");
  // cleanPath folds the /../ part so the two strings can be compared.
  EXPECT_EQ(CProfile::DefaultSetupPath(), expected);
}

}  // namespace
