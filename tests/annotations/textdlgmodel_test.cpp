// The one-line text question behind the text dialog.
#include "annotations/textdlgmodel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/quantoraapp.h"
#include "platform/uiseam.h"
#include "pseudotranslator.h"

// Each mode must give its own caption and label.
TEST(TextQuestion, CaptionAndLabelByMode) {
  struct Case {
    int mode;
    const char* caption;
    const char* label;
  };
  for (const Case c : {Case{0, "Text Annotation", "Text:"},
                       Case{1, "New Gallery Item", "Type the name of the new gallery item:"},
                       Case{2, "New Ceiling System Name", "Name:"}}) {
    SCOPED_TRACE(c.mode);
    CTextDlgModel q(c.mode);
    EXPECT_EQ(q.Caption(), c.caption);
    EXPECT_EQ(q.Label(), c.label);
  }
}

// An empty text is refused in every mode with exactly one exclamation message, and the text given
// to the constructor stays.
TEST(TextQuestion, EmptyTextsAreRefusedInEveryMode) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    CScopedRecordingUserInterface ui;
    CTextDlgModel q(mode, "kept");
    EXPECT_FALSE(q.Confirm(QString()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Enter a text and press OK, or press Cancel.");
    EXPECT_EQ(ui.messages[0].icon, IUserInterface::Exclamation);
    EXPECT_EQ(q.GetText(), "kept");
    // Blanks are taken as typed, except as the name of a system file.
    EXPECT_EQ(q.Confirm("  "), mode != 2);
    EXPECT_EQ(q.GetText(), mode != 2 ? "  " : "kept");
  }
}

// Mode 2 refuses names whose ".egs" file already exists in the grid systems folder. It also
// refuses separators, parent references, control characters, a leading dot and blanks. Modes 0 and
// 1 take the same names. Each refusal shows exactly one message.
TEST(TextQuestion, SystemNamesOfExistingFilesOrOutsideTheFolderAreRefused) {
  QTemporaryDir dir;
  CQuantoraApp::Instance().SetGridSystemsFolder(dir.path());
  QFile file(dir.filePath("Office.egs"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  struct Case {
    int mode;
    const char* name;
    bool accepted;
  };
  for (const Case c : {Case{2, "Office", false}, Case{2, "Hall", true}, Case{2, "../Office", false},
                       Case{2, "a/b", false}, Case{2, "a\\b", false}, Case{2, "tab\there", false},
                       Case{2, ".hidden", false}, Case{2, "   ", false}, Case{0, "Office", true},
                       Case{1, "Office", true}, Case{1, "../x", true}}) {
    SCOPED_TRACE(c.name);
    CScopedRecordingUserInterface ui;
    CTextDlgModel q(c.mode);
    EXPECT_EQ(q.Confirm(QString::fromLatin1(c.name)), c.accepted);
    EXPECT_EQ(ui.messages.size(), c.accepted ? 0u : 1u);
  }
  CScopedRecordingUserInterface ui;
  CTextDlgModel q(2);
  // 200 characters is the longest name that is accepted.
  EXPECT_TRUE(q.Confirm(QString(200, u'a')));
  EXPECT_FALSE(q.Confirm(QString(201, u'a')));
  ui.messages.clear();
  q.Confirm("Office");
  EXPECT_EQ(ui.messages[0].text, "A file with this name already exists. Enter another name.");
  // Clears the shared folder setting, since the temporary folder is removed when dir goes out of
  // scope.
  CQuantoraApp::Instance().SetGridSystemsFolder(QString());
}

// In every language: the caption, the label and the refusals all come from
// the packs.
TEST(TextQuestion, EveryTextShownComesFromThePacks) {
  QTemporaryDir dir;
  CQuantoraApp::Instance().SetGridSystemsFolder(dir.path());
  QFile file(dir.filePath("Office.egs"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  CPseudoTranslator pack;
  QCoreApplication::installTranslator(&pack);
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    CScopedRecordingUserInterface ui;
    CTextDlgModel q(mode);
    EXPECT_TRUE(CPseudoTranslator::AllWrapped(q.Caption())) << q.Caption().toStdString();
    EXPECT_TRUE(CPseudoTranslator::AllWrapped(q.Label())) << q.Label().toStdString();
    // Mode 2 adds two more refusals, for a separator and for an existing file, giving three
    // messages.
    q.Confirm(QString());
    if (mode == 2) {
      q.Confirm("a/b");
      q.Confirm("Office");
    }
    ASSERT_EQ(ui.messages.size(), mode == 2 ? 3u : 1u);
    for (const CRecordingUserInterface::Message& m : ui.messages)
      EXPECT_TRUE(CPseudoTranslator::AllWrapped(m.text)) << m.text.toStdString();
  }
  // Removed before pack goes out of scope, so the application holds no translator that has been
  // destroyed.
  QCoreApplication::removeTranslator(&pack);
  CQuantoraApp::Instance().SetGridSystemsFolder(QString());
}
