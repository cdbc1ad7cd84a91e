// File-type lists and what a save choice writes: the chosen entry decides the
// format and adds its extension when the name has none of the listed ones.
#include "platform/filefilters.h"

#include <gtest/gtest.h>

#include "platform/uiseam.h"

namespace {

const QString kQtList = QStringLiteral("Text File (*.txt);;HTML Format (*.html)");
const QString kPipeList =
    QStringLiteral("Rich Text Format (*.rtf)|*.rtf|Text Files|*.txt;*.text||");

TEST(FileFilters, BothListFormsGiveTheEntriesAsADialogShowsThem) {
  const std::vector<filefilters::Entry> qt = filefilters::Parse(kQtList);
  ASSERT_EQ(qt.size(), 2u);
  EXPECT_EQ(qt[0].text, "Text File (*.txt)");
  EXPECT_EQ(qt[1].extensions, QStringList{"html"});
  const std::vector<filefilters::Entry> pipe = filefilters::Parse(kPipeList);
  ASSERT_EQ(pipe.size(), 2u);
  EXPECT_EQ(pipe[0].text, "Rich Text Format (*.rtf)");
  EXPECT_EQ(pipe[1].text, "Text Files (*.txt *.text)");
  EXPECT_EQ(pipe[1].extensions, (QStringList{"txt", "text"}));
  EXPECT_TRUE(filefilters::Parse("All files (*)")[0].extensions.isEmpty());
  EXPECT_TRUE(filefilters::Parse(QString()).empty());
}

TEST(FileFilters, TheChosenEntryDecidesTheFormatAndAddsItsExtension) {
  const struct Case {
    const char* typed;
    const char* chosen;
    const char* path;
    int format;
  } cases[] = {
      // The reported case: HTML chosen, a name without extension.
      {"/tmp/Meeting room", "HTML Format (*.html)", "/tmp/Meeting room.html", 1},
      {"/tmp/Meeting room", "Text File (*.txt)", "/tmp/Meeting room.txt", 0},
      // A listed extension typed names the format, whatever entry was chosen.
      {"/tmp/a.html", "Text File (*.txt)", "/tmp/a.html", 1},
      {"/tmp/a.TXT", "HTML Format (*.html)", "/tmp/a.TXT", 0},
      // A dot in the name is no extension of the list.
      {"/tmp/Room 2.5", "HTML Format (*.html)", "/tmp/Room 2.5.html", 1},
      {"/tmp/report.", "Text File (*.txt)", "/tmp/report.txt", 0},
      // An entry the list does not hold counts as the first.
      {"/tmp/b", "", "/tmp/b.txt", 0},
      {"/tmp/b", "Pictures (*.png)", "/tmp/b.txt", 0},
  };
  for (const Case& c : cases) {
    const filefilters::SaveTarget target = filefilters::ResolveSave(c.typed, kQtList, c.chosen);
    EXPECT_EQ(target.path, c.path) << c.typed << " / " << c.chosen;
    EXPECT_EQ(target.format, c.format) << c.typed << " / " << c.chosen;
  }
  // The pipe form: the dialog hands back the entry as it showed it.
  const filefilters::SaveTarget text =
      filefilters::ResolveSave("/tmp/guide", kPipeList, "Text Files (*.txt *.text)");
  EXPECT_EQ(text.path, "/tmp/guide.txt");
  EXPECT_EQ(text.format, 1);
  EXPECT_EQ(filefilters::ResolveSave(QString(), kQtList, QString()).path, QString());
}

TEST(FileFilters, TheRecorderAnswersWithTheScriptedEntryElseTheFirst) {
  CRecordingUserInterface ui;
  ui.fileChoices = {"/tmp/a", "/tmp/b"};
  ui.filterChoices = {"HTML Format (*.html)"};
  QString chosen;
  EXPECT_EQ(ui.ChooseSaveFile("Export", QString(), kQtList, &chosen), "/tmp/a.html");
  EXPECT_EQ(chosen, "HTML Format (*.html)");
  EXPECT_EQ(ui.ChooseSaveFile("Export", QString(), kQtList, &chosen), "/tmp/b.txt");
  EXPECT_EQ(chosen, "Text File (*.txt)");
}

// Every save choice of the program goes through the seam, which gives a name
// typed without an extension the chosen entry's, whoever answers it.
TEST(FileFilters, EverySaveChoiceAddsTheChosenEntrysExtension) {
  const struct Case {
    const char* filters;
    const char* chosen;  // empty: the caller does not ask which
    const char* typed;
    const char* path;
  } cases[] = {
      {"XML files (*.xml)", "", "/tmp/en-system", "/tmp/en-system.xml"},
      {"XML files (*.xml)", "", "/tmp/en-system.xml", "/tmp/en-system.xml"},
      {"XML files (*.xml)", "", "/tmp/en-system.XML", "/tmp/en-system.XML"},
      {"Quantora Files (*.quantora)", "", "/tmp/Office", "/tmp/Office.quantora"},
      {"Quantora Files (*.quantora)", "", "/tmp/Floor 1.5", "/tmp/Floor 1.5.quantora"},
      {"Quantora Files (*.quantora)", "", "/tmp/Office.quantora", "/tmp/Office.quantora"},
      {"Rich Text Format (*.rtf);;Text Files (*.txt)", "Text Files (*.txt)", "/tmp/guide",
       "/tmp/guide.txt"},
      {"Rich Text Format (*.rtf);;Text Files (*.txt)", "Text Files (*.txt)", "/tmp/guide.rtf",
       "/tmp/guide.rtf"},
      {"Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif||",
       "GIF Image (*.gif)", "/tmp/chart", "/tmp/chart.gif"},
      // An entry without an extension adds nothing.
      {"XML files (*.xml);;All files (*)", "All files (*)", "/tmp/en-system", "/tmp/en-system"},
      {"All files (*)", "", "/tmp/notes", "/tmp/notes"},
      {"Text|*.txt|Anything|*.*||", "Anything (*.*)", "/tmp/notes", "/tmp/notes"},
      // Cancelled stays cancelled.
      {"XML files (*.xml)", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.filters) + " / " + c.typed);
    CRecordingUserInterface ui;
    ui.fileChoices = {c.typed};
    if (*c.chosen) ui.filterChoices = {c.chosen};
    EXPECT_EQ(ui.ChooseSaveFile("Save", QString(), c.filters), c.path);
  }
}

}  // namespace
