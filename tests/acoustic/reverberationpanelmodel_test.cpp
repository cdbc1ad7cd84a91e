/*
 * Tests the panel model that turns a sheet model's reverberation results into icons, texts and
 * demo sounds. Each test wraps a room in CAcousticSheetModel and gives the panel model a fake
 * player, so playback is only recorded. The fixture points the profile at a temporary sound folder
 * laid out as folder/language/SPEECH or MUSIC/file. Demo files are picked from the time in
 * half-second steps, the language folder is tried before ENG, and speech or music follows the room
 * type. Marks and texts must follow each computation and each staleness the sheet model reports,
 * and messages go through the recording user interface.
 */
#include "acoustic/reverberationpanelmodel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <limits>

#include "acoustic/soundplayer.h"
#include "acoustictestrooms.h"
#include "platform/uiseam.h"
#include "profilefixture.h"

using namespace acoustictest;

namespace {

// Records instead of playing: it counts Stop calls, lists each path, notes whether an error
// handler came with it, and keeps the last handler so a test can raise a playback error itself.
class CFakePlayer : public ISoundPlayer {
 public:
  void Stop() override { ++stops; }
  void Play(const QString& path, ErrorHandler onError) override {
    played << path;
    reportsErrors.push_back(bool(onError));
    lastHandler = std::move(onError);
  }
  int stops = 0;
  QStringList played;
  std::vector<bool> reportsErrors;
  ErrorHandler lastHandler;
};

// A 10 m × 8 m × 3 m room, every surface 0.1: 1.46 s at every band.
CAcousticData PlainRoom() {
  CAcousticData data;
  CAcousticRoom room = RectRoom(10000, 8000, 3000);
  CoverAll(room, Material("plaster", 0.1));
  data.rooms.push_back(std::move(room));
  return data;
}

// Only the name and the demo sound code are set; every other field keeps its default.
AcousticRoomType Type(const char* name, const char* demo) {
  AcousticRoomType t;
  t.NAME = QString::fromLatin1(name);
  t.DEMO_WAV = QString::fromLatin1(demo);
  return t;
}

// App(), which holds the profile values, and m_dir, a temporary folder for the sound files, come
// from the fixture base.
class ReverberationDisplayTest : public ProfileFixture {
 protected:
  // Creates `relative` under the temporary folder with some bytes in it.
  QString MakeFile(const QString& relative) {
    const QString path = m_dir.filePath(relative);
    // The parent folders are made first because the sound layout is nested.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
    return path;
  }
  QString Sounds() { return m_dir.filePath("sounds"); }
  // Both keys are in GENERAL_OPTIONS; the language names the subfolder that is tried first.
  void SetSounds(const QString& folder, const QString& language) {
    App().WriteProfileString("GENERAL_OPTIONS", "ACOUSTICWAVSPATH", folder);
    App().WriteProfileString("GENERAL_OPTIONS", "LANGUAGE_PROGRAM", language);
  }

  // The interface records messages instead of showing them, and the fake player records what would
  // have played.
  CScopedRecordingUserInterface m_ui;
  CFakePlayer m_player;
};

}  // namespace

TEST(ReverberationDisplay, FileByTime) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double seconds;
    const char* file;
  } cases[] = {
      {-1.0, "rt05s.wav"},
      {0.2, "rt05s.wav"},
      {0.749, "rt05s.wav"},
      {0.75, "rt10s.wav"},  // the bound belongs to the longer file
      {1.25, "rt15s.wav"},
      {1.75, "rt20s.wav"},
      {2.25, "rt25s.wav"},
      {2.75, "rt30s.wav"},
      {std::nextafter(3.25, 0.0), "rt30s.wav"},
      {3.25, "rt50s.wav"},
      {7.0, "rt50s.wav"},
      {inf, "rt50s.wav"},
      {nan, "rt50s.wav"},
  };
  // Steps are half a second wide and each bound belongs to the longer file: 1.46 s lies in [1.25,
  // 1.75) and gives rt15s.wav, a time just below 3.25 still gives rt30s.wav, and infinity and NaN
  // give rt50s.wav.
  for (const Case& c : cases)
    EXPECT_EQ(CReverberationPanelModel::DemoFileName(c.seconds), c.file) << c.seconds;
}

TEST_F(ReverberationDisplayTest, SoundComesFromTheLanguageFolderElseSilentlyFromEng) {
  CAcousticData data = PlainRoom();
  CAcousticSheetModel model(data, 1);
  CReverberationPanelModel display(model, m_player);
  const QString own = MakeFile("sounds/DEU/SPEECH/rt10s.wav");
  const QString eng = MakeFile("sounds/ENG/MUSIC/rt10s.wav");
  // DEU has a SPEECH file but no MUSIC one, while ENG has only MUSIC.
  SetSounds(Sounds(), "DEU");

  EXPECT_TRUE(display.PlayDemoSound(1.0, true));    // the language's own file, errors shown
  EXPECT_TRUE(display.PlayDemoSound(1.0, false));   // DEU has no music: ENG, errors not shown
  EXPECT_FALSE(display.PlayDemoSound(0.5, false));  // in neither folder: nothing
  // The second argument picks SPEECH when true and MUSIC when false; the ENG fallback is played
  // without an error handler.
  EXPECT_EQ(m_player.played, QStringList({own, eng}));
  EXPECT_EQ(m_player.reportsErrors, std::vector<bool>({true, false}));
  EXPECT_EQ(m_player.stops, 3);  // what plays is stopped before each choice
  EXPECT_TRUE(m_ui.messages.empty());

  // A playback error of the language's file shows the player's text.
  display.PlayDemoSound(1.0, true);
  // Calling the stored handler as the player would on an error must show its text unchanged.
  ASSERT_TRUE(m_player.lastHandler);
  m_player.lastHandler("no audio device");
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(m_ui.messages[0].text, "no audio device");
}

TEST_F(ReverberationDisplayTest, EmptySoundFolderWarnsAndPlaysNothing) {
  CAcousticData data = PlainRoom();
  CAcousticSheetModel model(data, 1);
  CReverberationPanelModel display(model, m_player);
  SetSounds(QString(), "ENG");
  // An empty folder is reported with an exclamation icon, and PlayDemoSound returns false.
  EXPECT_FALSE(display.PlayDemoSound(1.0, false));
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(m_ui.messages[0].text,
            "The path to Acoustics files is empty. Contact support or reinstall the software!");
  EXPECT_EQ(m_ui.messages[0].icon, IUserInterface::Exclamation);
  EXPECT_TRUE(m_player.played.isEmpty());
}

TEST_F(ReverberationDisplayTest, WithoutAProfileValueTheInstallationFolderIsUsed) {
  QFile setup(m_dir.filePath("setup.ini"));
  ASSERT_TRUE(setup.open(QIODevice::WriteOnly));
  setup.write(("[GENERAL_OPTIONS]\nACOUSTICWAVSPATH=" + Sounds() + "\n").toUtf8());
  setup.close();
  // ResetProfiles makes the setup.ini just written be read, and it gives the folder while the
  // profile holds none; once SetSounds writes a profile value, that value wins.
  App().ResetProfiles();
  EXPECT_EQ(CReverberationPanelModel::SoundFolder(), Sounds());
  SetSounds(QStringLiteral("/elsewhere"), "ENG");
  EXPECT_EQ(CReverberationPanelModel::SoundFolder(), "/elsewhere");
}

// The loudspeaker plays the 500 Hz time of its kind; speech only for a room
// type whose DEMO_WAV is "S" exactly, and for a type that matches no record.
TEST_F(ReverberationDisplayTest, SpeechOrMusicByTheRoomType) {
  // Both files for 1.46 s exist, so the kind that is chosen alone decides which one plays.
  const QString speech = MakeFile("sounds/ENG/SPEECH/rt15s.wav");
  const QString music = MakeFile("sounds/ENG/MUSIC/rt15s.wav");
  SetSounds(Sounds(), "ENG");
  struct Case {
    const char* demo;
    int roomType;
    QString expected;
  } cases[] = {
      {"S", 0, speech}, {"s", 0, music}, {"M", 0, music}, {"", 0, music}, {"M", 5, speech},
  };
  // Lower-case "s" and an empty code play music; room type 5 has no record in the one-item list
  // and plays speech.
  for (const Case& c : cases) {
    CAcousticData data = PlainRoom();
    data.rooms[0].roomType = c.roomType;
    // The third constructor argument is the list of room types.
    CAcousticSheetModel model(data, 1, {Type("Office", c.demo)});
    CFakePlayer player;
    CReverberationPanelModel display(model, player);
    // Play computes the untreated time of 1.46 s, plays its file and returns true on success.
    EXPECT_TRUE(display.Play(CAcousticRoom::Untreated)) << c.demo;
    EXPECT_EQ(player.played, QStringList(c.expected)) << c.demo << " " << c.roomType;
  }
}

TEST_F(ReverberationDisplayTest, AFailedComputationPlaysNothing) {
  MakeFile("sounds/ENG/SPEECH/rt15s.wav");
  SetSounds(Sounds(), "ENG");
  CAcousticData data = PlainRoom();
  CAcousticSheetModel model(data, 1);
  CReverberationPanelModel display(model, m_player);
  // The sound file exists, so only the failed computation keeps the player idle.
  EXPECT_FALSE(display.Play(CAcousticRoom::Treated));  // no treatment
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(m_ui.messages[0].text, "No treatment selected.");
  EXPECT_TRUE(m_player.played.isEmpty());
}

// Marks, texts and loudspeakers follow the computations and everything the
// model reports as stale.
TEST_F(ReverberationDisplayTest, MarksFollowComputationsAndStaleness) {
  CAcousticData data = PlainRoom();
  // The second room is appended before `room` binds to rooms[0]; a later push_back could move the
  // vector's storage and leave the reference dangling.
  data.rooms.push_back(PlainRoom().rooms[0]);
  CAcousticRoom& room = data.rooms[0];
  CAcousticSheetModel model(data, 1);
  CReverberationPanelModel display(model, m_player);
  int changes = 0;
  // The listener counts every notification; the test checks only that more than six arrive.
  display.SetChangeListener([&] { ++changes; });
  using R = CAcousticRoom;
  auto marks = [&] {
    // The icon, play flag and text of both kinds are read into one tuple, so each state is
    // compared in one step.
    return std::make_tuple(display.ComputeIcon(R::Untreated), display.CanPlay(R::Untreated),
                           display.ResultText(R::Untreated), display.ComputeIcon(R::Treated),
                           display.CanPlay(R::Treated), display.ResultText(R::Treated));
  };
  using M = decltype(marks());
  // The values expected before anything is computed for the selected room.
  const M nothing{349, false, "? s", 349, false, "? s"};
  EXPECT_EQ(marks(), nothing);
  EXPECT_EQ(display.ResultShown(), -1);
  EXPECT_EQ(display.Band(), 2);

  ASSERT_TRUE(display.ComputeWithoutTreatment());
  // Only the untreated side changes: its icon becomes 348, it can play, and it reads 1.46 s.
  EXPECT_EQ(marks(), M(348, true, "1.46 s", 349, false, "? s"));
  EXPECT_EQ(display.ResultShown(), 0);

  // Without a treatment: message 47, the treated time and the change zeroed.
  room.results[R::Treated].fill(9.0);
  room.results[R::Change].fill(9.0);
  EXPECT_FALSE(display.ComputeWithTreatment());
  EXPECT_EQ(m_ui.messages.back().text, "No treatment selected.");
  EXPECT_EQ(room.results[R::Treated][2], 0.0);
  EXPECT_EQ(room.results[R::Change][2], 0.0);
  EXPECT_DOUBLE_EQ(room.results[R::Untreated][2], 0.163 * 2.4e11 / 2.68e7 / 1000.0);
  EXPECT_EQ(display.ResultShown(), 0);

  // 4e7 mm² is 40 m², half of the 80 m² ceiling, at 0.9.
  CSurfaceEditor(room).addTreatment(SurfaceRef::ceiling(), Material("tile", 0.9, 4e7, 50));
  ASSERT_TRUE(display.ComputeWithTreatment());
  EXPECT_EQ(display.ResultShown(), 1);
  EXPECT_EQ(display.ComputeIcon(R::Treated), 348);
  EXPECT_TRUE(display.CanPlay(R::Treated));
  EXPECT_LT(room.results[R::Change][2], 0.0);

  // The frequency list shows any band of both results, NRC included.
  display.SetBand(6);
  EXPECT_EQ(display.ResultText(R::Untreated), "1.46 s");
  EXPECT_NE(display.ResultText(R::Treated), "? s");
  display.SetBand(7);
  EXPECT_EQ(display.Band(), 6);

  // Treated staleness resets only the treated marks and Both resets both; ResultShown keeps its
  // last kind until Cleared sets it to −1.
  model.MarkStale(CAcousticSheetModel::Stale::Treated);  // a treatment edited
  EXPECT_EQ(marks(), M(348, true, "1.46 s", 349, false, "? s"));
  model.MarkStale(CAcousticSheetModel::Stale::Both);  // height, basic material, door, window
  EXPECT_EQ(marks(), nothing);
  EXPECT_EQ(display.ResultShown(), 1);
  model.MarkStale(CAcousticSheetModel::Stale::Cleared);
  EXPECT_EQ(display.ResultShown(), -1);

  ASSERT_TRUE(display.ComputeWithoutTreatment());
  // The marks follow the selected room, and nothing has been computed for room 1.
  model.SelectRoom(1);  // another room: nothing computed for it yet
  EXPECT_EQ(marks(), nothing);
  EXPECT_GT(changes, 6);
}

TEST_F(ReverberationDisplayTest, MissingMaterialIsReportedAndZeroesTheResult) {
  CAcousticData data = PlainRoom();
  CAcousticRoom& room = data.rooms[0];
  // Wall 3 has no material; the nines show which rows the failed button computation zeroes, and
  // that AverageAlpha is left.
  room.walls[2].clear();
  room.results[CAcousticRoom::Untreated].fill(9.0);
  room.results[CAcousticRoom::Change].fill(9.0);
  room.results[CAcousticRoom::AverageAlpha].fill(9.0);
  CAcousticSheetModel model(data, 1);
  CReverberationPanelModel display(model, m_player);
  EXPECT_FALSE(display.ComputeWithoutTreatment());
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(m_ui.messages[0].text, "No material selected for wall no. 3.");
  EXPECT_EQ(room.results[CAcousticRoom::Untreated][0], 0.0);
  EXPECT_EQ(room.results[CAcousticRoom::Change][6], 0.0);
  EXPECT_EQ(room.results[CAcousticRoom::AverageAlpha][0], 9.0);  // kept by the button
  // The icon goes back to the value it has before any computation.
  EXPECT_EQ(display.ComputeIcon(CAcousticRoom::Untreated), 349);
}

// Leaving the page computes both kinds silently; what fails is zeroed.
TEST_F(ReverberationDisplayTest, LeavingThePageComputesSilently) {
  CAcousticData data = PlainRoom();
  CAcousticRoom& room = data.rooms[0];
  room.results[CAcousticRoom::Treated].fill(9.0);
  CAcousticSheetModel model(data, 1);
  CReverberationPanelModel display(model, m_player);
  // The untreated computation succeeds without messages; the treated one fails for want of a
  // treatment, and its row is zeroed.
  display.ComputeSilently();
  EXPECT_TRUE(m_ui.messages.empty());
  EXPECT_TRUE(display.CanPlay(CAcousticRoom::Untreated));
  EXPECT_FALSE(display.CanPlay(CAcousticRoom::Treated));
  EXPECT_EQ(room.results[CAcousticRoom::Treated][2], 0.0);
  EXPECT_NEAR(room.results[CAcousticRoom::AverageAlpha][2], 0.1, 1e-12);

  // With wall 1 empty the untreated computation fails too, and unlike the button, the silent run
  // also zeroes AverageAlpha.
  room.walls[0].clear();
  display.ComputeSilently();
  EXPECT_TRUE(m_ui.messages.empty());
  EXPECT_EQ(room.results[CAcousticRoom::Untreated][2], 0.0);
  EXPECT_EQ(room.results[CAcousticRoom::AverageAlpha][2], 0.0);
  EXPECT_FALSE(display.CanPlay(CAcousticRoom::Untreated));
}
