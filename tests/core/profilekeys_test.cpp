#include "core/profilekeys.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "core/quantoraapp.h"

namespace {

struct Entry {
  const char* id;
  QLatin1StringView section;
  QLatin1StringView name;
};

#define TEXT_ENTRY(id, section, name, def) {#id, profilekeys::section, QLatin1StringView(name)},
#define NUMBER_ENTRY(id, section, name, def) {#id, profilekeys::section, QLatin1StringView(name)},
const std::vector<Entry> kEntries = {QUANTORA_PROFILE_KEYS(TEXT_ENTRY, NUMBER_ENTRY)};
#undef TEXT_ENTRY
#undef NUMBER_ENTRY

// Each value is named once: two names for one value (the profile ignores
// case) could carry two defaults. A name the profile trims or cannot hold
// would never be read back.
TEST(ProfileKeys, EachValueIsNamedOnceAndCanBeStored) {
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    const Entry& e = kEntries[i];
    SCOPED_TRACE(e.id);
    const QString section = e.section;
    const QString name = e.name;
    EXPECT_FALSE(section.isEmpty());
    EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(section, section.trimmed());
    EXPECT_EQ(name, name.trimmed());
    EXPECT_FALSE(name.contains(u'=') || name.startsWith(u'[') || name.startsWith(u';') ||
                 name.startsWith(u'#'));
    for (std::size_t j = i + 1; j < kEntries.size(); ++j) {
      const Entry& other = kEntries[j];
      EXPECT_FALSE(section.compare(QString(other.section), Qt::CaseInsensitive) == 0 &&
                   name.compare(QString(other.name), Qt::CaseInsensitive) == 0)
          << "also named as " << other.id;
    }
  }
}

class ProfileKeyAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    App().ResetForTest();
    App().SetProfilePaths(m_dir.filePath(QStringLiteral("user.ini")),
                          m_dir.filePath(QStringLiteral("setup.ini")));
  }
  void TearDown() override { App().ResetForTest(); }
  static CQuantoraApp& App() { return CQuantoraApp::Instance(); }

  QTemporaryDir m_dir;
};

// A missing value reads as the key's default, or as the reader's own; a
// written one is found under the key's section and name.
TEST_F(ProfileKeyAccess, ReadsDefaultsAndWhatWasWritten) {
  using namespace profilekeys;
  EXPECT_EQ(App().GetProfileString(kLanguageProgram), QStringLiteral("ENG"));
  EXPECT_EQ(App().GetProfileString(kLanguageProgram, QString()), QString());
  EXPECT_TRUE(App().GetProfileString(kIdentNumber).isNull());
  EXPECT_EQ(App().GetProfileInt(kGridFontSize), -11);
  EXPECT_EQ(App().GetProfileInt(kGridFontSize, 7), 7);

  ASSERT_TRUE(App().WriteProfileString(kLanguageProgram, QStringLiteral("GER")));
  ASSERT_TRUE(App().WriteProfileInt(kGridFontSize, -14));
  ASSERT_TRUE(App().WriteProfileInt(kMarginLeft, 250));
  EXPECT_EQ(
      App().GetProfileString(QStringLiteral("GENERAL_OPTIONS"), QStringLiteral("LANGUAGE_PROGRAM")),
      QStringLiteral("GER"));
  EXPECT_EQ(
      App().GetProfileInt(QStringLiteral("GENERAL_OPTIONS"), QStringLiteral("GRIDFONTSIZE"), 0),
      -14);
  EXPECT_EQ(App().GetProfileString(kMarginLeft), QStringLiteral("250"));
}

}  // namespace
