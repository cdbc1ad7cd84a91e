/*
 * Exercises the reverberation panel through its widgets, with a player that only records: the band
 * choice, the compute buttons, the result labels, the sound buttons and the stale state that a
 * model change brings. A second test reaches the same panel inside the acoustic sheet and checks
 * that leaving its page computes the untreated time without any message. The last test plays a
 * missing file through the lazy player and waits for its error handler, showing that the sound
 * module loaded. The profile fixture supplies the temporary folder and the profile entries that
 * the sound path is read from.
 */
#include "acoustic/ui/reverberationpanel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include "acoustic/acoustictestrooms.h"
#include "acoustic/soundplayer.h"
#include "acoustic/ui/acousticsheet.h"
#include "acoustic/ui/acusticdlg.h"
#include "acoustic/ui/lazysoundplayer.h"
#include "acoustic/ui/sxbutton.h"
#include "platform/ui/propertysheet.h"
#include "platform/uiseam.h"
#include "profilefixture.h"
#include "testsupport.h"

using namespace acoustictest;
using testsupport::Required;

namespace {

// A player that plays nothing: Play only records the path and never calls the error handler.
class CFakePlayer : public ISoundPlayer {
 public:
  void Stop() override {}
  void Play(const QString& path, ErrorHandler) override { played << path; }
  QStringList played;
};

// A 10 m × 8 m × 3 m room, every surface 0.1: 1.46 s in every band.
CAcousticData PlainRoom() {
  CAcousticData data;
  CAcousticRoom room = RectRoom(10000, 8000, 3000);
  CoverAll(room, Material("plaster", 0.1));
  data.rooms.push_back(std::move(room));
  return data;
}

template <class T>
T* Child(QWidget* parent, const char* name) {
  return Required(parent->findChild<T*>(QString::fromLatin1(name)), QString::fromLatin1(name));
}

}  // namespace

class ReverberationPanelTest : public ProfileFixture {};

// The panel offscreen: marks, times and loudspeakers follow what the user does.
TEST_F(ReverberationPanelTest, ComputeChooseABandPlayAndGoStale) {
  // An empty file where the panel looks for its sound; the profile points the sound folder and the
  // program language at it.
  const QString sounds = m_dir.filePath("sounds");
  QDir().mkpath(sounds + "/ENG/SPEECH");
  QFile(sounds + "/ENG/SPEECH/rt15s.wav").open(QIODevice::WriteOnly);
  App().WriteProfileString("GENERAL_OPTIONS", "ACOUSTICWAVSPATH", sounds);
  App().WriteProfileString("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", "ENG");
  CScopedRecordingUserInterface ui;
  CAcousticData data = PlainRoom();
  CAcousticSheetModel model(data, 1);
  CFakePlayer player;
  CReverberationPanel panel(model, &player);
  panel.show();

  auto* band = Child<QComboBox>(&panel, "frequency");
  auto* computeWithout = Child<CSXButton>(&panel, "computeWithout");
  auto* computeWith = Child<CSXButton>(panel.TreatedRow(), "computeWith");
  auto* without = Child<QLabel>(&panel, "resultWithout");
  auto* with = Child<QLabel>(panel.TreatedRow(), "resultWith");
  auto* soundWithout = Child<CSXButton>(&panel, "soundWithout");
  auto* soundWith = Child<CSXButton>(panel.TreatedRow(), "soundWith");
  // Starting state: seven band entries ending with NRC, the third one selected, and no result yet.
  EXPECT_EQ(band->count(), 7);
  EXPECT_EQ(band->itemText(6), "NRC");
  EXPECT_EQ(band->currentIndex(), 2);
  EXPECT_EQ(computeWithout->text(), "With&out Treatm.");
  EXPECT_EQ(computeWith->text(), " Apply &Treatm.");
  EXPECT_EQ(soundWithout->IconId(), 368);
  EXPECT_EQ(computeWithout->IconId(), 349);
  EXPECT_FALSE(soundWithout->isEnabled());
  EXPECT_EQ(without->text(), "? s");

  QTest::mouseClick(computeWithout, Qt::LeftButton);
  // Computing switches the icon from 349 to 348 and enables only the untreated sound button.
  EXPECT_EQ(computeWithout->IconId(), 348);
  EXPECT_EQ(without->text(), "1.46 s");
  EXPECT_TRUE(soundWithout->isEnabled());
  EXPECT_FALSE(soundWith->isEnabled());

  QTest::mouseClick(computeWith, Qt::LeftButton);  // no treatment: message 47
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "No treatment selected.");
  // The failed treated compute leaves its icon and its label as they were.
  EXPECT_EQ(computeWith->IconId(), 349);
  EXPECT_EQ(with->text(), "? s");

  // After one coefficient is changed and the time recomputed, only band 0 differs, and the label
  // follows the band combo without a new compute.
  data.rooms[0].walls[0].front().coefficients[0] = 0.2;  // 125 Hz differs
  QTest::mouseClick(computeWithout, Qt::LeftButton);
  band->setCurrentIndex(0);
  EXPECT_NE(without->text(), "1.46 s");
  band->setCurrentIndex(2);
  EXPECT_EQ(without->text(), "1.46 s");

  // The click plays the file written above, through the fake player.
  QTest::mouseClick(soundWithout, Qt::LeftButton);
  EXPECT_EQ(player.played, QStringList(sounds + "/ENG/SPEECH/rt15s.wav"));

  model.MarkStale();  // a height or material change
  // Staleness undoes the whole compute: the icon, the sound button and the label all return to
  // their start.
  EXPECT_EQ(computeWithout->IconId(), 349);
  EXPECT_FALSE(soundWithout->isEnabled());
  EXPECT_EQ(without->text(), "? s");
}

// Through the sheet: the Data Window holds the panel, and leaving the page
// computes the times silently.
TEST_F(ReverberationPanelTest, LeavingTheDataWindowComputes) {
  CScopedRecordingUserInterface ui;
  CAcousticData data = PlainRoom();
  CAcousticSheetModel model(data, 1);
  auto sheet = MakeAcousticSheet(model);
  sheet->show();
  auto* page = sheet->GetPage(0);
  auto* panel = Required(page->findChild<CReverberationPanel*>(), "the reverberation panel");
  EXPECT_EQ(Child<QLabel>(panel, "resultWithout")->text(), "? s");
  // Moving to page 1 computes the untreated times without any message, and band 2 stores about
  // 1.46 s.
  ASSERT_TRUE(sheet->SetActivePage(1));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_NEAR(data.rooms[0].results[CAcousticRoom::Untreated][2], 1.46, 0.005);
  // Back on page 0, the panel shows the stored result, with only the untreated compute marked as
  // done.
  ASSERT_TRUE(sheet->SetActivePage(0));
  EXPECT_EQ(Child<QLabel>(panel, "resultWithout")->text(), "1.46 s");
  EXPECT_EQ(Child<CSXButton>(panel, "computeWithout")->IconId(), 348);
  EXPECT_EQ(Child<CSXButton>(panel->TreatedRow(), "computeWith")->IconId(), 349);
}

// The pages' own player loads the sound module (Qt Multimedia) when the
// first sound plays, and the module's player then answers.
TEST(LazySoundPlayer, LoadsTheSoundModuleWhenTheFirstSoundPlays) {
  // The module path must exist before Play is tried.
  ASSERT_TRUE(QFileInfo::exists(CLazySoundPlayer::ModulePath()))
      << CLazySoundPlayer::ModulePath().toStdString();
  CLazySoundPlayer player;
  player.Stop();  // nothing plays yet
  QString error;
  bool answered = false;
  // A file that cannot exist: the handler fires either way, and the check is that its text is not
  // the load failure.
  player.Play(QStringLiteral("/nonexistent/quantora-sound.wav"), [&](const QString& text) {
    error = text;
    answered = true;
  });
  // No sound device here, or a file that cannot be played: either way the
  // module's own message, not a failure to load it.
  QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
  EXPECT_FALSE(error.startsWith(QStringLiteral("The sounds cannot be played")))
      << error.toStdString();
  player.Stop();
}
