/*
 * Drives CStartUpController's Start and ShutDown against RecordingWindows, which logs each window
 * call into a list, and compares that list and the controller's own Trace of step names with the
 * expected order. Each test writes a setup and a profile file into a temporary directory, points
 * the application singleton at them, and resets the singleton before and after, so every case
 * starts from its own files. Hooks are set through static SetHook calls: SetUp clears four of
 * them, and a test that installs one clears it again at its end, because a hook left set would run
 * in later tests. kCommonHead and kCommonTail hold the step names that every start shares.
 */
#include "shell/ui/startupcontroller.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/quantoraapp.h"
#include "platform/uiseam.h"
#include "shell/openrequests.h"

namespace {

// The windows of start-up, recorded.
class RecordingWindows : public IStartUpWindows {
 public:
  // Every window call appends one entry here, in call order; the tests compare the whole list or
  // filter it down to opens and new projects.
  QStringList calls;
  // Set to false to make CreateMainFrame fail, which ends Start right after the "main frame" step.
  bool frameMade = true;
  // Set to false to make OpenDocumentFile fail, so a command-line file that cannot be opened is
  // followed by a new project.
  bool openSucceeds = true;
  bool CreateMainFrame() override {
    calls << "frame";
    return frameMade;
  }
  void RunFirstStartSheet() override { calls << "sheet"; }
  // A fixed 340 by 270 mm screen, so the first test can check that 340 reaches the profile's
  // default horizontal size.
  QSize ScreenSizeMm() override { return QSize(340, 270); }
  void ShowSplash() override { calls << "splash"; }
  void AcceptDrops() override { calls << "drops"; }
  bool OpenDocumentFile(const QString& path) override {
    // Only the file name is recorded, so the expectations do not depend on the temporary
    // directory's path.
    calls << "open " + QFileInfo(path).fileName();
    return openSucceeds;
  }
  bool NewDocument() override {
    calls << "new";
    return true;
  }
  void ShowMainWindow(bool maximised) override { calls << (maximised ? "show max" : "show"); }
};

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    setupPath = dir.filePath("setup.ini");
    profilePath = dir.filePath("profile.ini");
    // The singleton is reset before the paths are set, so nothing from an earlier test's profile
    // survives into this one.
    CQuantoraApp::Instance().ResetForTest();
    CQuantoraApp::Instance().SetProfilePaths(profilePath, setupPath);
    // Steps that a program started by another test installed stay out.
    for (auto hook :
         {CStartUpController::Hook::UsageHistoryStart, CStartUpController::Hook::GalleryLoad,
          CStartUpController::Hook::GallerySave, CStartUpController::Hook::UsageHistoryEnd})
      CStartUpController::SetHook(hook, {});
  }
  void TearDown() override { CQuantoraApp::Instance().ResetForTest(); }

  void Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    // ResetProfiles follows every write, whether of the setup file or the profile, so the
    // application is reset after the file on disk changes.
    CQuantoraApp::Instance().ResetProfiles();
  }

  QTemporaryDir dir;
  QString setupPath;
  QString profilePath;
  // Collects any message that start-up shows, so none reaches a real dialog.
  CScopedRecordingUserInterface ui;
};

// Steps before the optional "first start sheet" step; kCommonTail follows it, so an ordinary
// start's trace is head plus tail.
const QStringList kCommonHead = {"profile", "database paths", "main frame"};
const QStringList kCommonTail = {"screen size",
                                 "flags",
                                 "folders",
                                 "template name",
                                 "language",
                                 "installation identifier",
                                 "country data",
                                 "previous address",
                                 "splash",
                                 "open requests",
                                 "drops",
                                 "command line",
                                 "extra information",
                                 "show",
                                 "print margins"};

TEST_F(StartUpTest, StepsRunInOrderWithAndWithoutAPendingInstallation) {
  struct Case {
    const char* name;
    QByteArray profile;
    bool sheet;
    const char* show;
  };
  // Setup's stamp is always stamp-2. An empty profile and a profile holding only
  // FIRSTSTARTSHEET=stamp-2 both get the sheet and a maximised window; REINSTALLED=stamp-2 gives
  // neither.
  const Case cases[] = {
      // The installation's stamp is new to the profile: the first start.
      {"first start", "", true, "show max"},
      // The stamp was seen when the window last closed: an ordinary start.
      {"ordinary start", "[GENERAL_OPTIONS]\nREINSTALLED=stamp-2\n", false, "show"},
      // An earlier start with this stamp never closed the window normally
      // (it crashed, say): the sheet comes again, whatever an older version
      // of the program noted in the profile.
      {"interrupted first start", "[GENERAL_OPTIONS]\nFIRSTSTARTSHEET=stamp-2\n", true, "show max"},
  };
  int sheetRuns = 0;
  // The hook counts the sheet's runs; RunFirstStartSheet is still logged as "sheet" by the window.
  CStartUpController::SetHook(CStartUpController::Hook::FirstStartSheet, [&] { ++sheetRuns; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both files are rewritten for every case, so one case's start cannot leave a stamp for the
    // next.
    Write(setupPath, "[SETUP]\nREINSTALLED=stamp-2\n");
    Write(profilePath, c.profile);
    RecordingWindows windows;
    COpenRequests requests;
    CStartUpController controller(windows, requests);
    ASSERT_TRUE(controller.Start({}));
    QStringList expected = kCommonHead;
    if (c.sheet) expected << "first start sheet";
    expected << kCommonTail;
    EXPECT_EQ(controller.Trace(), expected);
    // With no arguments and nothing queued, the window calls are frame, the optional sheet,
    // splash, drops, then "new" and the show.
    QStringList calls = {"frame"};
    if (c.sheet) calls << "sheet";
    calls << "splash"
          << "drops"
          << "new" << c.show;
    EXPECT_EQ(windows.calls, calls);
  }
  CStartUpController::SetHook(CStartUpController::Hook::FirstStartSheet, {});
  // The screen size went to the profile.
  EXPECT_EQ(CQuantoraApp::Instance().GetProfileInt(profilekeys::kDefaultHorzSize), 340);
}

TEST_F(StartUpTest, AnEmptyProfileStartsWithTheDefaults) {
  Write(setupPath, "[SETUP]\nREINSTALLED=a\n");
  Write(profilePath, "[GENERAL_OPTIONS]\nREINSTALLED=a\nUSETCARDS=1\n");
  CQuantoraApp& app = CQuantoraApp::Instance();
  // Despite USETCARDS=1 in the profile and on the application beforehand, Start leaves training
  // cards at 0.
  app.SetUseTrainingCards(1);
  RecordingWindows windows;
  COpenRequests requests;
  CStartUpController controller(windows, requests);
  ASSERT_TRUE(controller.Start({}));
  EXPECT_EQ(app.GetUnits(), 0);
  EXPECT_EQ(app.UseTrainingCards(), 0);
  EXPECT_EQ(app.GetUseFastSystemSelection(), 0);
  EXPECT_TRUE(app.ShouldShowStartUpMenu());
  EXPECT_TRUE(app.GetDataFileName().endsWith("/data_eng.db"));
  EXPECT_TRUE(app.GetSettingsDataFileName().endsWith("/settings.db"));
  EXPECT_EQ(app.GetTemplateName(), "spec_eng.rtf");
  EXPECT_EQ(app.GetPrintMargins(), QMargins(100, 100, 100, 100));
  // The identifier is made once and kept.
  const QString ident = app.GetProfileString(profilekeys::kIdentNumber);
  // A 15-character identifier is written on the first start; the second start on the same windows
  // and requests must read it back unchanged.
  EXPECT_EQ(ident.size(), 15);
  CStartUpController again(windows, requests);
  ASSERT_TRUE(again.Start({}));
  EXPECT_EQ(app.GetProfileString(profilekeys::kIdentNumber), ident);
}

TEST_F(StartUpTest, CommandLineAndQueuedOpens) {
  Write(setupPath, "[SETUP]\nREINSTALLED=a\n");
  QFile project(dir.filePath("queued.quantora"));
  ASSERT_TRUE(project.open(QIODevice::WriteOnly));
  project.close();
  struct Case {
    const char* name;
    QStringList arguments;
    bool queued;
    bool openSucceeds;
    QStringList calls;
  };
  const QString cmdFile = dir.filePath("given.quantora");
  // "--" before a path still opens it. A failed open falls back to "new". A queued open takes the
  // place of "new", and with a command-line file too, the queued project opens first.
  const Case cases[] = {
      {"nothing", {}, false, true, {"new"}},
      {"a file", {"--", cmdFile}, false, true, {"open given.quantora"}},
      // A file that cannot be opened gives a new project instead of an end.
      {"a bad file", {cmdFile}, false, false, {"open given.quantora", "new"}},
      // A queued open replaces the default new project.
      {"queued", {}, true, true, {"open queued.quantora"}},
      {"queued and a file", {cmdFile}, true, true, {"open queued.quantora", "open given.quantora"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(profilePath, "[GENERAL_OPTIONS]\nREINSTALLED=a\n");
    RecordingWindows windows;
    windows.openSucceeds = c.openSucceeds;
    COpenRequests requests;
    // The opener sends queued requests to the same window, so they appear in its call list beside
    // the command-line opens.
    requests.SetOpener([&](const QString& path) { return windows.OpenDocumentFile(path); });
    if (c.queued) {
      // Receive is given "open " plus the path, as a handed-over request; it must be accepted for
      // the queued cases to mean anything.
      ASSERT_TRUE(requests.Receive(QByteArray("open ") + project.fileName().toUtf8()));
    }
    CStartUpController controller(windows, requests);
    ASSERT_TRUE(controller.Start(c.arguments));
    QStringList opened;
    // Only opens and new projects are compared, so the order of the other window calls does not
    // matter here.
    for (const QString& call : windows.calls)
      if (call == "new" || call.startsWith("open")) opened << call;
    EXPECT_EQ(opened, c.calls);
  }
}

TEST_F(StartUpTest, NoMainFrameEndsStartUpAndShutDownRunsItsHooks) {
  // An empty setup file is enough here, because start-up stops as soon as the frame cannot be
  // made.
  Write(setupPath, "");
  RecordingWindows windows;
  windows.frameMade = false;
  COpenRequests requests;
  CStartUpController controller(windows, requests);
  EXPECT_FALSE(controller.Start({}));
  // The failed frame is the trace's last step: nothing after "main frame" ran.
  EXPECT_EQ(controller.Trace().last(), "main frame");

  QStringList ran;
  CStartUpController::SetHook(CStartUpController::Hook::GallerySave, [&] { ran << "gallery"; });
  CStartUpController::SetHook(CStartUpController::Hook::UsageHistoryEnd, [&] { ran << "history"; });
  // ShutDown runs even after a failed start: GallerySave's hook runs before UsageHistoryEnd's.
  controller.ShutDown();
  EXPECT_EQ(ran, (QStringList{"gallery", "history"}));
  const QStringList exit = {"extra information", "gallery", "language", "usage history"};
  // The last four trace entries are the shut-down steps in their fixed order.
  EXPECT_EQ(controller.Trace().mid(controller.Trace().size() - 4), exit);
  CStartUpController::SetHook(CStartUpController::Hook::GallerySave, {});
  CStartUpController::SetHook(CStartUpController::Hook::UsageHistoryEnd, {});
}

}  // namespace
