// Opening and saving a project with the questions the window asks.
#include "document/ui/projectprompts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "document/quantoradoc.h"
#include "platform/uiseam.h"

namespace {

// Remembers the name a save choice was offered with.
class SaveAsRecorder : public CScopedRecordingUserInterface {
 public:
  QString suggested;
  // Keeps the offered name in `suggested`, then passes the call on unchanged to
  // CRecordingUserInterface so the queued file choice is still the answer.
  QString AskSaveFile(const QString& caption, const QString& name, const QString& filter,
                      QString* chosenFilter) override {
    suggested = name;
    return CRecordingUserInterface::AskSaveFile(caption, name, filter, chosenFilter);
  }
};

TEST(ProjectPrompts, ClosingAsksOnlyForAChangedProjectWithThePromptOn) {
  CScopedRecordingUserInterface ui;
  QTemporaryDir dir;
  struct Case {
    const char* name;
    bool modified;
    uint8_t prompt;
    IUserInterface::Answer answer;
    bool canClose;
    size_t questions;
  };
  // `prompt` goes to SetSavePrompt as given, and `questions` is how many messages SaveModified
  // should show. A project is asked about only when it is changed and the prompt is nonzero.
  const Case cases[] = {
      {"unchanged", false, 1, IUserInterface::IdYes, true, 0},
      {"prompt off", true, 0, IUserInterface::IdYes, true, 0},
      {"no", true, 1, IUserInterface::IdNo, true, 1},
      {"cancel", true, 1, IUserInterface::IdCancel, false, 1},
      {"yes", true, 1, IUserInterface::IdYes, true, 1},
  };
  // Each case gets a fresh project with its own file name under `dir`, so the file written by
  // "yes" cannot be taken for another case's.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    // One queued answer per case; the cases that ask nothing leave it unused.
    ui.answers = {c.answer};
    CQuantoraDoc doc;
    doc.SetPathName(dir.filePath(QString::fromLatin1(c.name) + ".quantora"));
    doc.SetModifiedFlag(c.modified);
    doc.SetSavePrompt(c.prompt);
    EXPECT_EQ(projectprompts::SaveModified(doc), c.canClose);
    EXPECT_EQ(ui.messages.size(), c.questions);
  }
  // Only "yes" saves: "no" closes without writing, and "cancel" neither writes nor allows closing.
  EXPECT_TRUE(QFile::exists(dir.filePath("yes.quantora")));
  EXPECT_FALSE(QFile::exists(dir.filePath("no.quantora")));
}

TEST(ProjectPrompts, SavingAnUnnamedProjectAsksForAPath) {
  SaveAsRecorder ui;
  QTemporaryDir dir;
  CQuantoraDoc doc;
  // The title is offered as a file name.
  doc.SetTitle("Office 3/4");
  // An empty choice from the save dialog makes Save fail without writing.
  ui.fileChoices = {QString()};
  EXPECT_FALSE(projectprompts::Save(doc, QString()));
  // The slash in the title becomes a hyphen in the offered name, e.g. "Office 3/4" gives "Office
  // 3-4".
  EXPECT_EQ(ui.suggested, "Office 3-4");
  ui.fileChoices = {QString()};
  // The project's own path, still empty, also leads to the question.
  EXPECT_FALSE(projectprompts::Save(doc, doc.GetPathName()));
  ui.fileChoices = {dir.filePath("chosen")};
  // "chosen" has no extension, so ".quantora" is added; path, title and modified flag all follow
  // the save.
  EXPECT_TRUE(projectprompts::Save(doc, doc.GetPathName()));
  EXPECT_EQ(doc.GetPathName(), dir.filePath("chosen.quantora"));
  EXPECT_EQ(doc.GetTitle(), "chosen.quantora");
  EXPECT_FALSE(doc.IsModified());
}

TEST(ProjectPrompts, AnOlderFileIsConvertedOnlyAfterTheUserAgreed) {
  CScopedRecordingUserInterface ui;
  QTemporaryDir dir;
  // A file of version 7 that ends after its version: the question comes
  // right after the version.
  const QString path = dir.filePath("old.quantora");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray("\x07\x00", 2));
  file.close();

  CQuantoraDoc doc;
  ui.answers = {IUserInterface::IdCancel};
  // Cancel stops before reading, so the project gets no path name.
  EXPECT_FALSE(projectprompts::Open(doc, path));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "This file will be converted to the new version.");
  EXPECT_EQ(ui.messages[0].buttons, IUserInterface::OkCancel);
  EXPECT_TRUE(doc.GetPathName().isEmpty());

  // Agreed: the file is read, and being cut short it is reported damaged.
  ui.messages.clear();
  ui.answers = {IUserInterface::IdOk};
  EXPECT_FALSE(projectprompts::Open(doc, path));
  // The first message is the conversion question again; the second is the damage report, with an
  // OK button alone.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_TRUE(ui.messages[1].text.contains("is damaged or incomplete"))
      << ui.messages[1].text.toStdString();
  EXPECT_EQ(ui.messages[1].buttons, IUserInterface::Ok);
}

TEST(ProjectPrompts, AFailedSaveIsShown) {
  CScopedRecordingUserInterface ui;
  QTemporaryDir dir;
  CQuantoraDoc doc;
  // The folder does not exist, so writing fails and one exclamation message names the path.
  EXPECT_FALSE(projectprompts::Save(doc, dir.filePath("no/such/folder/p.quantora")));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].text.startsWith("The project could not be saved to "));
  EXPECT_EQ(ui.messages[0].icon, IUserInterface::Exclamation);
}

}  // namespace
