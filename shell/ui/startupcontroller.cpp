#include "shell/ui/startupcontroller.h"

#include <QFileInfo>
#include <QMargins>

#include "core/quantoraapp.h"
#include "platform/numbers.h"
#include "settings/setupvalues.h"
#include "shell/openrequests.h"

namespace {

const QString kGeneral = QStringLiteral("GENERAL_OPTIONS");

std::map<CStartUpController::Hook, std::function<void()>>& Hooks() {
  static std::map<CStartUpController::Hook, std::function<void()>> hooks;
  return hooks;
}

}  // namespace

CCommandLine CCommandLine::Parse(const QStringList& arguments) {
  CCommandLine line;
  bool print = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == u"--print") {
      print = true;
    } else if (argument == u"--print-to") {
      print = true;
      if (i + 1 < arguments.size()) line.output = QFileInfo(arguments[++i]).absoluteFilePath();
    } else if (!argument.startsWith(u'-') && line.file.isEmpty()) {
      line.file = QFileInfo(argument).absoluteFilePath();
    }
  }
  if (print)
    line.action = Print;
  else if (!line.file.isEmpty())
    line.action = OpenFile;
  return line;
}

namespace {

void ReadFlags(CQuantoraApp& app) {
  app.SetUseTrainingCards(0);
  app.SetShowStartUpMenu(app.GetProfileInt(kGeneral, QStringLiteral("SHOWSTARTUPMENU"), 1) != 0);
  app.SetUseFastSystemSelection(
      app.GetProfileInt(kGeneral, QStringLiteral("USEFAST_CS_SELECTION"), 0));
  app.SetUnits(app.GetProfileInt(kGeneral, QStringLiteral("UNITS"), 0));
}

void ReadPrintMargins(CQuantoraApp& app) {
  auto margin = [&app](const char* key) {
    const QString text = app.GetProfileString(QStringLiteral("MARGINS"), QString::fromLatin1(key),
                                              QStringLiteral("100"));
    // A leading integer, as the value has always been read; no number is 0.
    int used = 0;
    const double value = numbers::ParseLeadingDouble(text, &used);
    return used > 0 ? static_cast<int>(value) : 0;
  };
  app.SetPrintMargins(QMargins(margin("LEFT"), margin("TOP"), margin("RIGHT"), margin("BOTTOM")));
}

}  // namespace

void ReadSettingsWithoutWindows() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  app.SetDatabaseEnabled(true);
  app.TakeDatabasePaths();
  app.SetFileVersion(CQuantoraApp::kCurrentFileVersion);
  ReadFlags(app);
  app.SetTemplateName(app.GetProfileString(kGeneral, QStringLiteral("TEMPLATENAME"),
                                           QStringLiteral("spec_eng.rtf")));
  app.LoadLanguageLibrary();
  app.LoadCountryDataGroup();
  app.LoadExtraInfo();
  ReadPrintMargins(app);
}

void CStartUpController::SetHook(Hook hook, std::function<void()> step) {
  Hooks()[hook] = std::move(step);
}

std::function<void()> CStartUpController::GetHook(Hook hook) {
  const auto it = Hooks().find(hook);
  return it == Hooks().end() ? std::function<void()>() : it->second;
}

CStartUpController::CStartUpController(IStartUpWindows& windows, COpenRequests& requests)
    : m_windows(windows), m_requests(requests) {}

void CStartUpController::RunHook(Hook hook, const char* name) {
  const auto it = Hooks().find(hook);
  if (it == Hooks().end() || !it->second) return;
  Step(name);
  it->second();
}

bool CStartUpController::Start(const QStringList& arguments) {
  CQuantoraApp& app = CQuantoraApp::Instance();
  m_trace.clear();

  // The single-instance test and the socket come before this, in the
  // program: a second start hands its files over and never gets here.
  Step("profile");
  app.SetDatabaseEnabled(true);
  m_reinstallation = DetectReinstallation(false);

  // Database paths; after an installation the installation's company and
  // the local prices database seeded into the user's folder.
  Step("database paths");
  app.TakeDatabasePaths();
  Step("main frame");
  if (!m_windows.CreateMainFrame()) return false;
  app.SetFileVersion(CQuantoraApp::kCurrentFileVersion);

  // Every start runs the first-start sheet until the main window has once
  // been closed normally (which ends the pending installation), so a first
  // run that ended in a crash asks again.
  if (DetectReinstallation(false)) {
    Step("first start sheet");
    app.InitLanguageFromLocale();
    m_windows.RunFirstStartSheet();
    if (app.GetProfileString(kGeneral, QStringLiteral("LANGUAGE_PROGRAM"), QStringLiteral("ENG")) ==
        u"USA") {
      app.SetUnits(2);
      app.WriteProfileInt(kGeneral, QStringLiteral("UNITS"), 2);
    }
  }

  Step("screen size");
  if (app.GetProfileString(kGeneral, QStringLiteral("UPDATE_DEFAULT_PROJECTOR_SIZES"),
                           QStringLiteral("Y")) == u"Y") {
    const QSize size = m_windows.ScreenSizeMm();
    if (size.width() > 0 && size.height() > 0) {
      app.WriteProfileInt(kGeneral, QStringLiteral("DEFAULT_HORZSIZE"), size.width());
      app.WriteProfileInt(kGeneral, QStringLiteral("DEFAULT_VERTSIZE"), size.height());
    }
  }

  Step("flags");
  ReadFlags(app);

  Step("folders");
  app.TakeSetupFolders();
  Step("template name");
  app.SetTemplateName(app.GetProfileString(kGeneral, QStringLiteral("TEMPLATENAME"),
                                           QStringLiteral("spec_eng.rtf")));
  RunHook(Hook::UsageHistoryStart, "usage history");
  Step("language");
  app.LoadLanguageLibrary();
  Step("installation identifier");
  app.CreateInstallationIdentifier();
  Step("country data");
  app.LoadCountryDataGroup();
  Step("previous address");
  app.TakeOverPreviousAddress();

  Step("splash");
  m_windows.ShowSplash();
  Step("open requests");
  const int replayed = m_requests.Replay();
  CCommandLine line = CCommandLine::Parse(arguments);
  if (replayed > 0 && line.action == CCommandLine::NewDocument) line.action = CCommandLine::Nothing;

  Step("drops");
  m_windows.AcceptDrops();
  Step("command line");
  if (line.action == CCommandLine::OpenFile) {
    // A file that cannot be opened has told the user why; the program
    // starts with a new project instead of ending.
    if (!m_windows.OpenDocumentFile(line.file)) m_windows.NewDocument();
  } else if (line.action == CCommandLine::NewDocument) {
    m_windows.NewDocument();
  }

  RunHook(Hook::GalleryLoad, "gallery");
  Step("extra information");
  app.LoadExtraInfo();
  Step("show");
  m_windows.ShowMainWindow(DetectReinstallation(false));

  Step("print margins");
  ReadPrintMargins(app);
  return true;
}

void CStartUpController::ShutDown() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  m_trace << QStringLiteral("-- exit");
  Step("extra information");
  app.EmptyExtraInfo();
  RunHook(Hook::GallerySave, "gallery");
  Step("language");
  app.FreeLanguageLibrary();
  RunHook(Hook::UsageHistoryEnd, "usage history");
}
