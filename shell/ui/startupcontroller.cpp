/*
 * Parses the command line, reads the settings that windowless runs need, and drives the program's
 * start-up and shut-down in a fixed order. CStartUpController::Start calls CQuantoraApp and
 * IStartUpWindows step by step. It notes each step's name in m_trace before running it, so the
 * trace shows how far start-up got. Hooks held in the static Hooks() map run at fixed points in
 * that order and leave a trace entry only when installed and non-empty. ReadFlags and
 * ReadPrintMargins are shared by Start and ReadSettingsWithoutWindows, so both read those settings
 * the same way. ShutDown undoes the hooked and loaded parts in the reverse of their start-up
 * order.
 */
#include "shell/ui/startupcontroller.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMargins>

#include "core/quantoraapp.h"
#include "platform/numbers.h"
#include "settings/setupvalues.h"
#include "shell/openrequests.h"

namespace {

std::map<CStartUpController::Hook, std::function<void()>>& Hooks() {
  // A function-local static is built on first use, so it exists whichever file calls SetHook
  // first.
  static std::map<CStartUpController::Hook, std::function<void()>> hooks;
  return hooks;
}

}  // namespace

CCommandLine CCommandLine::Parse(const QStringList& arguments) {
  CCommandLine line;
  bool print = false;
  bool help = false;
  bool optionsEnd = false;
  // Only the first error is kept; "--x --y" reports "--x".
  auto fail = [&line](const QString& error) {
    if (line.error.isEmpty()) line.error = error;
  };
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // A lone "-" is taken as a file name, and after "--" every argument is one.
    const bool option = !optionsEnd && argument.startsWith(u'-') && argument.size() > 1;
    if (!option) {
      // Only the first file counts; later ones are ignored. The name is made absolute against the
      // current directory.
      if (line.file.isEmpty()) line.file = QFileInfo(argument).absoluteFilePath();
    } else if (argument == u"--") {
      optionsEnd = true;
    } else if (argument == u"--help" || argument == u"-h" || argument == u"-?") {
      help = true;
    } else if (argument == u"--print") {
      print = true;
    } else if (argument == u"--print-to" || argument.startsWith(u"--print-to=")) {
      print = true;
      QString output;
      if (argument != u"--print-to")
        output = argument.mid(qsizetype(sizeof("--print-to=")) - 1);
      else if (i + 1 < arguments.size())
        output = arguments[++i];
      if (output.isEmpty())
        fail(QCoreApplication::translate(
            "CCommandLine", "--print-to needs the name of the PDF file to print into."));
      else
        line.output = QFileInfo(output).absoluteFilePath();
    } else {
      fail(QCoreApplication::translate("CCommandLine", "Unknown option \"%1\".").arg(argument));
    }
  }
  // Help wins over an error, an error over printing, and printing over opening. Print is chosen
  // even when no file was given. With nothing given the default NewDocument stays.
  if (help)
    line.action = Help;
  else if (!line.error.isEmpty())
    line.action = Error;
  else if (print)
    line.action = Print;
  else if (!line.file.isEmpty())
    line.action = OpenFile;
  return line;
}

QString CCommandLine::Usage() {
  return QCoreApplication::translate(
      "CCommandLine",
      "Usage: Quantora [FILE]\n"
      "       Quantora --print FILE\n"
      "       Quantora --print-to OUT.pdf FILE\n"
      "\n"
      "Plans suspended ceilings. Without a FILE a new project is started.\n"
      "\n"
      "  FILE                  the project (.quantora) to open\n"
      "  --print FILE          prints the drawing page of FILE on the default printer\n"
      "  --print-to OUT FILE   prints the drawing page of FILE into the PDF file OUT\n"
      "  -h, --help            shows this text\n"
      "\n"
      "Printing needs no window and no display; the program ends when the page is\n"
      "printed, with status 0, or 1 when it could not be printed.\n");
}

namespace {

void ReadFlags(CQuantoraApp& app) {
  // Training cards are switched off whatever the profile holds.
  app.SetUseTrainingCards(0);
  app.SetShowStartUpMenu(app.GetProfileInt(profilekeys::kShowStartUpMenu) != 0);
  app.SetUseFastSystemSelection(app.GetProfileInt(profilekeys::kUseFastSystemSelection));
  app.SetUnits(app.GetProfileInt(profilekeys::kUnits));
}

void ReadPrintMargins(CQuantoraApp& app) {
  auto margin = [&app](const ProfileStringKey& key) {
    const QString text = app.GetProfileString(key);
    // A leading integer, as the value has always been read; no number is 0.
    int used = 0;
    const double value = numbers::ParseLeadingDouble(text, &used);
    return used > 0 ? static_cast<int>(value) : 0;
  };
  using namespace profilekeys;
  // QMargins takes left, top, right and bottom in that order.
  app.SetPrintMargins(QMargins(margin(kMarginLeft), margin(kMarginTop), margin(kMarginRight),
                               margin(kMarginBottom)));
}

}  // namespace

// The same calls as Start, in the same order, without the steps that need windows.
void ReadSettingsWithoutWindows() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  app.SetDatabaseEnabled(true);
  app.TakeDatabasePaths();
  ReadFlags(app);
  app.SetTemplateName(app.GetProfileString(profilekeys::kTemplateName));
  app.LoadLanguageLibrary();
  app.LoadCountryDataGroup();
  app.LoadExtraInfo();
  ReadPrintMargins(app);
}

void CStartUpController::SetHook(Hook hook, std::function<void()> step) {
  // Replaces any step set earlier; an empty function makes RunHook skip the hook.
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
  // A missing or empty hook leaves no entry in the trace.
  if (it == Hooks().end() || !it->second) return;
  Step(name);
  it->second();
}

bool CStartUpController::Start(const QStringList& arguments) {
  CQuantoraApp& app = CQuantoraApp::Instance();
  // Each run of Start has a trace of its own.
  m_trace.clear();

  // The single-instance test and the socket come before this, in the
  // program: a second start hands its files over and never gets here.
  Step("profile");
  app.SetDatabaseEnabled(true);
  // The recorded value serves WasReinstallation; the later steps ask DetectReinstallation again
  // rather than reuse it.
  m_reinstallation = DetectReinstallation(false);

  // Database paths; after an installation the installation's company and
  // the local prices database seeded into the user's folder.
  Step("database paths");
  app.TakeDatabasePaths();
  Step("main frame");
  // On failure start-up ends here, with "main frame" as the last step traced.
  if (!m_windows.CreateMainFrame()) return false;

  // Every start runs the first-start sheet until the main window has once
  // been closed normally (which ends the pending installation), so a first
  // run that ended in a crash asks again.
  if (DetectReinstallation(false)) {
    Step("first start sheet");
    app.InitLanguageFromLocale();
    m_windows.RunFirstStartSheet();
    // For this language the units are set to 2 in the application and written to the profile.
    if (app.GetProfileString(profilekeys::kLanguageProgram) == u"USA") {
      app.SetUnits(2);
      app.WriteProfileInt(profilekeys::kUnits, 2);
    }
  }

  Step("screen size");
  // Only when the profile asks for it, and only with a known size; a width or height of 0 leaves
  // the stored defaults.
  if (app.GetProfileString(profilekeys::kUpdateProjectorSizes) == u"Y") {
    const QSize size = m_windows.ScreenSizeMm();
    if (size.width() > 0 && size.height() > 0) {
      app.WriteProfileInt(profilekeys::kDefaultHorzSize, size.width());
      app.WriteProfileInt(profilekeys::kDefaultVertSize, size.height());
    }
  }

  Step("flags");
  ReadFlags(app);

  Step("folders");
  app.TakeSetupFolders();
  Step("template name");
  app.SetTemplateName(app.GetProfileString(profilekeys::kTemplateName));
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
  // Replay returns how many requests it replayed. With at least one and a command line that only
  // asks for a new project, no empty project is made; for example 2 replayed files and no
  // arguments give Nothing.
  const int replayed = m_requests.Replay();
  CCommandLine line = CCommandLine::Parse(arguments);
  if (replayed > 0 && line.action == CCommandLine::NewDocument) line.action = CCommandLine::Nothing;

  Step("drops");
  m_windows.AcceptDrops();
  Step("command line");
  // Print, Help, Error and Nothing open no document here.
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
  // The window is shown maximised while a new installation is still pending.
  m_windows.ShowMainWindow(DetectReinstallation(false));

  Step("print margins");
  ReadPrintMargins(app);
  return true;
}

void CStartUpController::ShutDown() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  // The separator goes in without Step, so the exit steps follow it in Trace.
  m_trace << QStringLiteral("-- exit");
  Step("extra information");
  app.EmptyExtraInfo();
  RunHook(Hook::GallerySave, "gallery");
  Step("language");
  app.FreeLanguageLibrary();
  RunHook(Hook::UsageHistoryEnd, "usage history");
}
