#pragma once
// The program's start-up and shut-down, in their fixed order, over the
// profile, the installation key and the file system. The windows are reached
// only through IStartUpWindows, which the program implements with its main
// window and tests with a recorder, so the order runs without a window.
//
// Other folders plug their own steps in through hooks (SetHook), installed
// before start-up from shell/ui/extensions.cpp: the usage history, the shape
// gallery's load and save, the annotation tool.

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class COpenRequests;

// What start-up asks of the windows.
class IStartUpWindows {
 public:
  virtual ~IStartUpWindows() = default;
  // The main window, made but not shown; FALSE ends start-up.
  virtual bool CreateMainFrame() = 0;
  // First start after an installation: message 18516 ("You are running
  // Quantora for the first time. Please select the program language and the
  // country of the database file."), then the "Program Options" sheet with the
  // language and ceiling cost pages.
  virtual void RunFirstStartSheet() = 0;
  // The screen's width and height in millimetres (0 when unknown).
  virtual QSize ScreenSizeMm() = 0;
  virtual void ShowSplash() = 0;
  virtual void AcceptDrops() = 0;
  virtual bool OpenDocumentFile(const QString& path) = 0;
  virtual bool NewDocument() = 0;
  virtual void ShowMainWindow(bool maximised) = 0;
};

// What the command line asks for: a new project, a file, a printout of a
// file, nothing, the usage text, or nothing because the line is wrong.
struct CCommandLine {
  enum Action { NewDocument, OpenFile, Print, Nothing, Help, Error };
  Action action = NewDocument;
  QString file;
  // Print: the PDF file to print into; empty for the default printer.
  QString output;
  // Error: what is wrong with the line.
  QString error;

  // Arguments after the program's name, once Qt has taken its own options
  // ("-style", "-platform", ...); the first one that is not an option names
  // the file to open. "--print" prints that file instead, "--print-to OUT"
  // (or "--print-to=OUT") prints it into the PDF file OUT, "--help" ("-h")
  // asks for the usage; after "--" every argument is a file. Any other
  // option is an error. The executable decides from the same options,
  // before Qt has taken its own, whether the run needs a window
  // (platformchoice::RunsWithoutWindow).
  static CCommandLine Parse(const QStringList& arguments);
  // The usage text: how to open, print and print into a PDF.
  static QString Usage();
};

// The settings that opening and printing a project need, read as start-up
// reads them, without a window: database paths, display unit, language,
// country data, extra information and the print margins.
void ReadSettingsWithoutWindows();

class CStartUpController {
 public:
  enum class Hook {
    UsageHistoryStart,  // the usage history takes the per-user "DATA" folder
    GalleryLoad,        // the shape gallery is read, the annotation tool cleared
    GallerySave,        // at exit: the gallery is written when it changed
    UsageHistoryEnd,    // at exit: the run's time record
    FirstStartSheet,    // the "Program Options" sheet of the first start
  };
  // The step installed for `hook`, or an empty function.
  static std::function<void()> GetHook(Hook hook);
  static void SetHook(Hook hook, std::function<void()> step);

  CStartUpController(IStartUpWindows& windows, COpenRequests& requests);

  // The start-up; FALSE ends the program (no main window).
  bool Start(const QStringList& arguments);
  // The application's part of the shut-down, after the main window closed.
  void ShutDown();

  // The steps run, by name, in order (tests, and the log).
  const QStringList& Trace() const { return m_trace; }
  // TRUE while a new installation is pending when start-up ran.
  bool WasReinstallation() const { return m_reinstallation; }

 private:
  void Step(const char* name) { m_trace << QString::fromLatin1(name); }
  void RunHook(Hook hook, const char* name);

  IStartUpWindows& m_windows;
  COpenRequests& m_requests;
  QStringList m_trace;
  bool m_reinstallation = false;
};
