// The about box, help dialog and start-up menu driven without their widgets.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include "core/quantoraapp.h"
#include "platform/profile.h"
#include "platform/uiseam.h"
#include "profilefixture.h"
#include "quantoraversion.h"
#include "shell/aboutdlgmodel.h"
#include "shell/dlghelpinfomodel.h"
#include "shell/dlgstartupmenumodel.h"

namespace {

// The tests can count what the code reports because m_ui collects its messages in m_ui.messages.
class ShellDialogs : public ProfileFixture {
 protected:
  // A failed ASSERT here returns only from Touch; the test that called it goes on.
  void Touch(const QString& name) {
    QFile f(m_dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }

  CScopedRecordingUserInterface m_ui;
};

TEST(AboutDlg, TitleYearsAndVersion) {
  const QString release = QLatin1String(quantoraversion::kRelease);
  // "3.1" becomes the generated release, and "2005-XXXX" becomes "2026-2026" for the year 2026.
  EXPECT_EQ(CAboutDlgModel::ExpandTitle("Ceiling Quantora 3.1 \u00a9 2005-XXXX", 2026),
            "Ceiling Quantora " + release + " \u00a9 2026-2026");
  // For 2031, the first two years become 2031 while 2008 stays as it was.
  EXPECT_EQ(CAboutDlgModel::ExpandTitle("2006, 2007 and 2008", 2031), "2031, 2031 and 2008");
  // Without a placeholder only the version changes.
  EXPECT_EQ(CAboutDlgModel::ExpandTitle("Quantora 3.1", 2026), "Quantora " + release);
  // With no version number and no year, the title is returned unchanged.
  EXPECT_EQ(CAboutDlgModel::ExpandTitle("Quantora", 2026), "Quantora");
  EXPECT_EQ(CAboutDlgModel::BuildId("3.0.2.2"), "Build ID: 3.0.2.2");
}

// The version the credits show is the generated header's release, and the
// build id begins with it.
TEST(AboutDlg, OneVersionEverywhere) {
  const QString release = QLatin1String(quantoraversion::kRelease);
  // The release is major.minor.patch, and the build id adds the build number after one more dot.
  EXPECT_EQ(release, QStringLiteral("%1.%2.%3")
                         .arg(quantoraversion::kMajor)
                         .arg(quantoraversion::kMinor)
                         .arg(quantoraversion::kPatch));
  EXPECT_EQ(QLatin1String(quantoraversion::kBuildId),
            release + QLatin1Char('.') + QString::number(quantoraversion::kBuild));
  // The second credit line is the version line.
  EXPECT_EQ(CAboutDlgModel::TextOf(CAboutDlgModel::Credits().at(1)), "Version " + release);
  for (const QString& line : CAboutDlgModel::Credits()) {
    if (line.contains(QLatin1String("Version"))) {
      EXPECT_TRUE(line.contains(release)) << line.toStdString();
    }
  }
}

TEST(AboutDlg, CreditKindsByTheirLastCharacter) {
  // The kind comes from the trailing control character: tab gives a group title, line feed a top
  // title, carriage return a top group, backspace a picture, and form feed normal text.
  EXPECT_EQ(CAboutDlgModel::KindOf(QString("Title") + QChar(9)), CAboutDlgModel::GroupTitle);
  EXPECT_EQ(CAboutDlgModel::KindOf(QString("Top") + QChar(10)), CAboutDlgModel::TopTitle);
  EXPECT_EQ(CAboutDlgModel::KindOf(QString("Group") + QChar(13)), CAboutDlgModel::TopGroup);
  EXPECT_EQ(CAboutDlgModel::KindOf(QString("bmp") + QChar(8)), CAboutDlgModel::Picture);
  EXPECT_EQ(CAboutDlgModel::KindOf(QString("Text") + QChar(12)), CAboutDlgModel::Normal);
  EXPECT_EQ(CAboutDlgModel::StyleOf(CAboutDlgModel::TopTitle).height, 21);
  EXPECT_TRUE(CAboutDlgModel::StyleOf(CAboutDlgModel::TopTitle).underline);
  EXPECT_EQ(CAboutDlgModel::StyleOf(CAboutDlgModel::TopGroup).colour, QColor(255, 255, 0));
  // TextOf removes the trailing marker.
  EXPECT_EQ(CAboutDlgModel::TextOf(QString("Text") + QChar(12)), "Text");
  EXPECT_EQ(CAboutDlgModel::Credits().size(), CAboutDlgModel::kCreditCount);
  // No credit line is a picture, so the credits are text only.
  for (const QString& line : CAboutDlgModel::Credits())
    EXPECT_NE(CAboutDlgModel::KindOf(line), CAboutDlgModel::Picture) << line.toStdString();
}

// After Start, the first line enters on the 15th tick. Painted then takes that line's height, 17
// pixels for a group title, and the next line enters that many ticks later.
TEST(AboutDlg, LinesEnterEveryLineHeightTicksAndWrapAround) {
  CAboutDlgModel about;
  about.Start();
  int firstEntry = 0;
  // The loop stops at the first tick that returns true and gives up after 15.
  for (int tick = 1; tick <= 15 && !firstEntry; ++tick)
    if (about.Tick()) firstEntry = tick;
  EXPECT_EQ(firstEntry, 15);
  EXPECT_EQ(about.m_currentLine, CAboutDlgModel::Credits()[0]);
  EXPECT_EQ(about.m_scrolled, 1);
  about.Painted();  // a group title: 17 pixels high
  EXPECT_EQ(about.m_lineHeight, 17);
  int ticks = 0;
  while (!about.Tick()) ++ticks;
  // ticks counts only the ticks that returned false, so the entering tick is added.
  EXPECT_EQ(ticks + 1, 17);
  EXPECT_EQ(about.m_currentLine, CAboutDlgModel::Credits()[1]);
  // Blank lines keep the height of the line before; after the last line the
  // credits start again at the first.
  for (int entered = 2; entered < CAboutDlgModel::kCreditCount;) {
    if (about.Tick()) {
      ++entered;
      const int before = about.m_lineHeight;
      about.Painted();
      if (about.m_currentLine.isEmpty()) {
        EXPECT_EQ(about.m_lineHeight, before);
      }
    }
  }
  // Once the last line has entered, the index is already back at the first credit.
  EXPECT_EQ(about.m_nextIndex, 0);
  // Ticks with an empty body until the next line enters.
  while (!about.Tick()) {
  }
  EXPECT_EQ(about.m_currentLine, CAboutDlgModel::Credits()[0]);
}

// Only the German and Polish manuals exist here. French and the other codes get the English path
// even though no English file exists either, and the lowercase "deu" matches nothing.
TEST_F(ShellDialogs, ManualOfTheLanguageWithTheEnglishFallback) {
  const QString folder = m_dir.path();
  Touch("User_Manual_Deutch.pdf");
  Touch("User_Manual_Polish.pdf");
  struct Case {
    const char* language;
    const char* file;
  };
  const Case cases[] = {
      {"DEU", "User_Manual_Deutch.pdf"},  {"POL", "User_Manual_Polish.pdf"},
      {"FRN", "User_Manual_English.pdf"},  // its file is missing
      {"USA", "User_Manual_English.pdf"}, {"RUS", "User_Manual_English.pdf"},
      {"CHI", "User_Manual_English.pdf"}, {"SVK", "User_Manual_English.pdf"},
      {"deu", "User_Manual_English.pdf"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CDlgHelpInfoModel::ManualPath(c.language, folder), folder + "/" + c.file)
        << c.language;
}

// OpenPdfHelp reads the help folder and the language from the profile. With no manual at all it
// returns false, reports one message that names the English file, and opens nothing.
TEST_F(ShellDialogs, OpeningTheManualReportsWhatFails) {
  App().WriteProfileString("GENERAL_OPTIONS", "HELPPATH", m_dir.path());
  App().WriteProfileString("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", "DEU");
  QStringList opened;
  auto open = [&](const QString& path) {
    opened << path;
    return true;
  };
  // No manual at all: reported, nothing opened.
  EXPECT_FALSE(CDlgHelpInfoModel::OpenPdfHelp(open));
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_TRUE(m_ui.messages[0].text.contains("User_Manual_English.pdf"));
  EXPECT_TRUE(opened.isEmpty());

  // With only the English manual present, German falls back to it. Once the German manual exists,
  // that one is opened, and neither success adds a message.
  Touch("User_Manual_English.pdf");
  EXPECT_TRUE(CDlgHelpInfoModel::OpenPdfHelp(open));
  EXPECT_EQ(opened, QStringList({m_dir.filePath("User_Manual_English.pdf")}));
  Touch("User_Manual_Deutch.pdf");
  EXPECT_TRUE(CDlgHelpInfoModel::OpenPdfHelp(open));
  EXPECT_EQ(opened.back(), m_dir.filePath("User_Manual_Deutch.pdf"));
  EXPECT_EQ(m_ui.messages.size(), 1u);

  // A desktop without a viewer.
  EXPECT_FALSE(CDlgHelpInfoModel::OpenPdfHelp([](const QString&) { return false; }));
  EXPECT_EQ(m_ui.messages.size(), 2u);
  EXPECT_EQ(CloseHelpWindows(), 0);
}

// The help folder comes from the build tree's setup.ini, and the manuals for three languages are
// opened from it in turn without a message.
TEST_F(ShellDialogs, TheBuiltManualOpensFromTheHelpFolder) {
  // The help folder of the build tree's installation key, as a first start
  // takes it over.
  const CProfile setup(QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/setup.ini"), true);
  const QString help = setup.GetString("GENERAL_OPTIONS", "HELPPATH");
  ASSERT_FALSE(help.isEmpty());
  App().WriteProfileString("GENERAL_OPTIONS", "HELPPATH", help);
  QStringList opened;
  // The language is written to the profile before each call, because OpenPdfHelp reads it from
  // there.
  for (const char* language : {"ENG", "USA", "DEU"}) {
    App().WriteProfileString("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", language);
    EXPECT_TRUE(CDlgHelpInfoModel::OpenPdfHelp([&](const QString& path) {
      opened << path;
      return true;
    })) << language;
  }
  EXPECT_TRUE(m_ui.messages.empty());
  ASSERT_EQ(opened.size(), 3);
  // US English reads the English manual; German has its own.
  EXPECT_EQ(opened[0], help + "/User_Manual_English.pdf");
  EXPECT_EQ(opened[1], help + "/User_Manual_English.pdf");
  EXPECT_EQ(opened[2], help + "/User_Manual_Deutch.pdf");
  // A PDF of several pages with the screenshots in it.
  QFile pdf(opened[0]);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  // The pattern ends in a line feed, so "/Type /Pages" tree nodes are not counted. These are raw
  // byte counts of page and image objects.
  EXPECT_GT(bytes.count("/Type /Page\n"), 5);
  EXPECT_GT(bytes.count("/Subtype /Image"), 5);
}

// Each built manual's text extracts as written: a reader finds every chapter's
// title in it (Chinese text once came out as look-alike Kangxi radicals).
TEST(BuiltManuals, EveryChapterTitleExtractsAsWritten) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  // Without pdftotext the test is skipped, not failed.
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QDir manuals(QStringLiteral(QUANTORA_SOURCE_DIR "/docs/manual"));
  const QString help = QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/help");
  const QStringList languages = manuals.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  int checked = 0;
  for (const QString& language : languages) {
    const QDir folder(manuals.filePath(language));
    const QStringList pages = folder.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
    // Language folders without Markdown pages have no manual to check.
    if (pages.isEmpty()) continue;
    QProcess extract;
    // "-" as the output name sends the extracted text to standard output.
    extract.start(pdftotext, {help + "/User_Manual_" + language + ".pdf", QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(60000)) << qPrintable(language);
    ASSERT_EQ(extract.exitCode(), 0) << qPrintable(language);
    // Lines broken by the layout do not split a title.
    const QString text = QString::fromUtf8(extract.readAllStandardOutput()).simplified();
    for (const QString& page : pages) {
      QFile file(folder.filePath(page));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      QTextStream in(&file);
      // The first line of a page is its heading, and mid(2) drops the leading "# ".
      const QString title = in.readLine().mid(2).simplified();  // "# Title"
      EXPECT_TRUE(text.contains(title)) << qPrintable(language + "/" + page + ": " + title);
    }
    ++checked;
  }
  // At least two manuals must have been checked, so the test cannot pass by checking none.
  EXPECT_GE(checked, 2);
}

// Every manual shows the program in its own language: it has each picture
// that the English manual has, in an images folder of its own.
TEST(BuiltManuals, EveryManualHasItsOwnPictures) {
  const QDir manuals(QStringLiteral(QUANTORA_SOURCE_DIR "/docs/manual"));
  // The English manual's pictures are the list that every other language must also have under its
  // own images folder.
  const QStringList english =
      QDir(manuals.filePath(QStringLiteral("English/images"))).entryList({"*.png"}, QDir::Files);
  ASSERT_FALSE(english.isEmpty());
  for (const QString& language : manuals.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QDir images(manuals.filePath(language + "/images"));
    for (const QString& picture : english)
      EXPECT_TRUE(images.exists(picture)) << qPrintable(language + "/images/" + picture);
  }
}

TEST_F(ShellDialogs, StartUpMenuChoices) {
  // -5 is a value the menu never sets, so the test can see whether a call wrote to result.
  int result = -5;
  CDlgStartUpMenuModel menu(&result);
  menu.OnInitDialog();
  EXPECT_FALSE(menu.OnEnter(-1));  // nothing selected: no choice
  EXPECT_EQ(result, -5);
  struct Case {
    int index;
    int result;
  };
  // A double click stores the index plus one: 0 gives 1, 4 gives 5, 5 gives 6. Index −1 leaves the
  // 6 from before.
  for (const Case& c : {Case{0, 1}, Case{4, 5}, Case{5, 6}, Case{-1, 6}}) {
    menu.OnDoubleClick(c.index);
    EXPECT_EQ(result, c.result) << c.index;
  }
  // Enter on index 2 stores 3.
  EXPECT_TRUE(menu.OnEnter(2));
  EXPECT_EQ(result, 3);
  // One click on an icon is a choice; beside the icons it is none.
  EXPECT_FALSE(menu.OnClick(-1));
  EXPECT_EQ(result, 3);
  EXPECT_TRUE(menu.OnClick(1));
  EXPECT_EQ(result, 2);
  // Open existing stores 7 and Exit stores 8, after the six icon choices.
  menu.OnOpenExisting();
  EXPECT_EQ(result, 7);
  menu.OnExit();
  EXPECT_EQ(result, 8);
  EXPECT_EQ(CDlgStartUpMenuModel::Items()[3].textId, 17726);
}

// StoreOptions writes the three options to the profile and to the application, and both are
// checked to agree. Training cards stay as they were unless the disable box is checked, which
// turns them off. The do-not-show box stores 0 for showing the menu, and the fast box is stored as
// it stands.
TEST_F(ShellDialogs, StartUpMenuStoresItsThreeOptions) {
  struct Case {
    bool cardsBefore;
    bool disableBox;
    bool doNotShowBox;
    bool fastBox;
    const char* cardsAfter;
    const char* show;
    const char* fast;
  };
  const Case cases[] = {
      {false, false, false, false, "0", "1", "0"},  // off stays off
      {true, false, false, true, "1", "1", "1"},
      {true, true, true, false, "0", "0", "0"},  // the box turns them off
  };
  for (const Case& c : cases) {
    App().SetUseTrainingCards(c.cardsBefore ? 1 : 0);
    int result = 0;
    CDlgStartUpMenuModel menu(&result);
    menu.OnInitDialog();
    // Both boxes start unchecked, whatever the training-card setting is.
    EXPECT_FALSE(menu.m_disableWizard);
    EXPECT_FALSE(menu.m_doNotShow);
    menu.m_disableWizard = c.disableBox;
    menu.m_doNotShow = c.doNotShowBox;
    menu.m_fastSelection = c.fastBox;
    menu.StoreOptions();
    EXPECT_EQ(Profile(profilekeys::kUseTrainingCards), c.cardsAfter);
    EXPECT_EQ(Profile(profilekeys::kShowStartUpMenu), c.show);
    EXPECT_EQ(Profile(profilekeys::kUseFastSystemSelection), c.fast);
    EXPECT_EQ(App().UseTrainingCards(), QString(c.cardsAfter).toInt());
    EXPECT_EQ(App().GetShowStartUpMenu(), QString(c.show).toInt());
    EXPECT_EQ(App().GetUseFastSystemSelection(), QString(c.fast).toInt());
  }
  // The fast-selection box starts as the application has it.
  App().SetUseFastSystemSelection(1);
  // A null result pointer is enough here, since only OnInitDialog runs.
  CDlgStartUpMenuModel menu(nullptr);
  menu.OnInitDialog();
  EXPECT_TRUE(menu.m_fastSelection);
}

}  // namespace
