// The command line: its arguments, and the program itself run as a script
// runs it, without a display: --help and a wrong option end with the usage,
// --print-to writes the drawing page into a PDF and ends without a window;
// a file that cannot be opened prints nothing and says which file it was.
#include "shell/ui/commandlineprint.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "../../view/viewscene.h"
#include "document/quantoradoc.h"
#include "shell/launcher/platformchoice.h"
#include "shell/ui/startupcontroller.h"

namespace {

TEST(CommandLine, ParsesOpenPrintAndPrintTo) {
  const QString here = QDir::currentPath();
  struct Case {
    QStringList arguments;
    CCommandLine::Action action;
    QString file;
    QString output;
  };
  // Qt has taken its own options ("-style fusion") before the line is read.
  for (const Case& c : {
           Case{{}, CCommandLine::NewDocument, {}, {}},
           Case{{"a.quantora"}, CCommandLine::OpenFile, here + "/a.quantora", {}},
           Case{{"--print", "a.quantora"}, CCommandLine::Print, here + "/a.quantora", {}},
           Case{{"a.quantora", "--print"}, CCommandLine::Print, here + "/a.quantora", {}},
           Case{{"--print-to", "out.pdf", "a.quantora"},
                CCommandLine::Print,
                here + "/a.quantora",
                here + "/out.pdf"},
           Case{{"--print-to=out.pdf", "a.quantora"},
                CCommandLine::Print,
                here + "/a.quantora",
                here + "/out.pdf"},
           Case{{"--print"}, CCommandLine::Print, {}, {}},
           Case{{"--", "-odd.quantora"}, CCommandLine::OpenFile, here + "/-odd.quantora", {}},
           Case{{"--help"}, CCommandLine::Help, {}, {}},
           Case{{"a.quantora", "-h"}, CCommandLine::Help, here + "/a.quantora", {}},
           Case{{"--frobnicate", "--help"}, CCommandLine::Help, {}, {}},
       }) {
    const CCommandLine line = CCommandLine::Parse(c.arguments);
    EXPECT_EQ(line.action, c.action) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(line.file, c.file) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(line.output, c.output) << c.arguments.join(' ').toStdString();
  }
}

TEST(CommandLine, AnUnknownOptionIsAnError) {
  const struct {
    QStringList arguments;
    const char* error;
  } cases[] = {
      {{"--frobnicate"}, "Unknown option \"--frobnicate\"."},
      {{"a.quantora", "-x"}, "Unknown option \"-x\"."},
      {{"--print", "--style", "a.quantora"}, "Unknown option \"--style\"."},
      {{"a.quantora", "--print-to"}, "--print-to needs the name of the PDF file to print into."},
      {{"--print-to=", "a.quantora"}, "--print-to needs the name of the PDF file to print into."},
  };
  for (const auto& c : cases) {
    const CCommandLine line = CCommandLine::Parse(c.arguments);
    EXPECT_EQ(line.action, CCommandLine::Error) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(line.error, c.error);
  }
  for (const char* way : {"Quantora [FILE]", "--print FILE", "--print-to OUT.pdf FILE"})
    EXPECT_TRUE(CCommandLine::Usage().contains(way)) << way;
}

// The executable chooses a run without a window from the same options that
// the parser reads as a printout or the usage.
TEST(CommandLine, PrintAndHelpRunWithoutAWindow) {
  const QList<QStringList> cases{{"--print", "a.quantora"},
                                 {"--print-to=out.pdf", "a.quantora"},
                                 {"--print-to", "out.pdf", "a.quantora"},
                                 {"--help"},
                                 {"-h"},
                                 {"-?"},
                                 {"a.quantora"},
                                 {"--", "--print"},
                                 {},
                                 {"--", "--help"}};
  for (const QStringList& arguments : cases) {
    const CCommandLine::Action action = CCommandLine::Parse(arguments).action;
    EXPECT_EQ(platformchoice::RunsWithoutWindow(arguments),
              action == CCommandLine::Print || action == CCommandLine::Help)
        << arguments.join(u' ').toStdString();
  }
  // Qt's own options are still there when the executable decides.
  EXPECT_TRUE(platformchoice::RunsWithoutWindow({"-style", "fusion", "--help"}));
}

int PdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  return int(QString::fromLatin1(f.readAll()).count(page));
}

struct ProgramRun {
  int status = -1;
  QString output;
  QString errors;
};

// The program with `arguments` and `environment`, with the umask 022; it
// must end on its own.
ProgramRun Program(const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setChildProcessModifier([] { ::umask(022); });
  process.start(QStringLiteral(QUANTORA_PROGRAM), arguments);
  ProgramRun run;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.errors = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

// The program offscreen, in the test's own environment.
ProgramRun Program(const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return Program(arguments, environment);
}

// An environment as a script on a machine without a display has it: no
// DISPLAY, no Wayland, no Qt platform; a home of its own under `home`.
QProcessEnvironment WithoutDisplay(const QString& home) {
  QProcessEnvironment environment;
  environment.insert("PATH", qEnvironmentVariable("PATH", "/usr/bin:/bin"));
  environment.insert("HOME", home);
  environment.insert("XDG_CONFIG_HOME", home + "/config");
  environment.insert("XDG_DATA_HOME", home + "/data");
  environment.insert("QUANTORA_PROFILE", home + "/profile.ini");
  environment.insert("LANG", "C.UTF-8");
  return environment;
}

QString SavedRoom(const QString& folder) {
  const QString project = folder + "/room.quantora";
  CQuantoraDoc doc;
  CGridSystem* room = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  viewscene::LayOut(doc, room);
  return doc.OnSaveDocument(project) ? project : QString();
}

// The room with its cost block and trim changed by `change` before saving.
QString SavedRoomWith(const QString& folder, const QString& name,
                      const std::function<void(CQuantoraDoc&, CGridSystem&)>& change) {
  const QString project = folder + u'/' + name;
  CQuantoraDoc doc;
  CGridSystem* room = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  viewscene::LayOut(doc, room);
  change(doc, *room);
  return doc.OnSaveDocument(project) ? project : QString();
}

TEST(CommandLineProgram, HelpAndAWrongOptionEndWithTheUsage) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const ProgramRun help = Program({"--help"}, WithoutDisplay(home.path()));
  EXPECT_EQ(help.status, 0) << help.errors.toStdString();
  for (const char* way : {"Quantora [FILE]", "--print FILE", "--print-to OUT.pdf FILE"})
    EXPECT_TRUE(help.output.contains(way)) << help.output.toStdString();

  const ProgramRun wrong = Program({"--frobnicate"}, WithoutDisplay(home.path()));
  EXPECT_EQ(wrong.status, 2);
  EXPECT_TRUE(wrong.errors.contains("Unknown option \"--frobnicate\"."))
      << wrong.errors.toStdString();
  EXPECT_TRUE(wrong.errors.contains("--print-to OUT.pdf FILE"));
  EXPECT_TRUE(wrong.output.isEmpty());

  // Without a display the window cannot start: a message, not an abort.
  const ProgramRun window = Program({}, WithoutDisplay(home.path()));
  EXPECT_EQ(window.status, 1);
  EXPECT_TRUE(window.errors.contains("no display")) << window.errors.toStdString();
}

// The executable makes the application object and hands over to the
// program's library, which it loads while it starts: the main window shows
// and paints its first frame.
TEST(CommandLineProgram, StartsAndShowsTheMainWindow) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  // A user who has started the program before: the first start after an
  // installation would wait for the user on its wizard.
  QFile setup(QFileInfo(QStringLiteral(QUANTORA_PROGRAM))
                  .dir()
                  .filePath(QStringLiteral("../share/quantora/setup.ini")));
  ASSERT_TRUE(setup.open(QIODevice::ReadOnly));
  QByteArray stamp;
  for (const QByteArray& line : setup.readAll().split('\n'))
    if (line.trimmed().startsWith("REINSTALLED=")) stamp = line.trimmed().mid(12);
  QFile profile(home.filePath("profile.ini"));
  ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
  profile.write("[GENERAL_OPTIONS]\nREINSTALLED=" + stamp + "\n");
  profile.close();
  QProcessEnvironment environment = WithoutDisplay(home.path());
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_RUNTIME_DIR", home.path());
  environment.insert("QUANTORA_EXIT_WHEN_READY", "1");
  const ProgramRun run = Program({}, environment);
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.output.startsWith("first-frame ")) << run.output.toStdString();
}

// Without its library beside it the executable says so and ends, instead of
// crashing.
TEST(CommandLineProgram, SaysSoWhenItsLibraryIsMissing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir().mkpath(dir.filePath("bin")));
  const QString alone = dir.filePath("bin/Quantora");
  ASSERT_TRUE(QFile::copy(QStringLiteral(QUANTORA_PROGRAM), alone));
  QProcessEnvironment environment = WithoutDisplay(dir.filePath("home"));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(alone, {"--help"});
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), 1);
  const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
  EXPECT_TRUE(errors.contains("could not be loaded")) << errors.toStdString();
  EXPECT_TRUE(errors.contains("libquantora_program.so")) << errors.toStdString();
}

TEST(CommandLineProgram, PrintsIntoAPdfWithoutADisplay) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString project = SavedRoom(dir.path());
  ASSERT_FALSE(project.isEmpty());
  const QProcessEnvironment environment = WithoutDisplay(dir.filePath("home"));

  // What an update check that ended early left behind: its download and a
  // lock of a program that is gone.
  const QString data = dir.filePath("home/data/Quantora/Ceiling Quantora 3.2/DATA");
  ASSERT_TRUE(QDir().mkpath(data + "/download"));
  QFile leftover(data + "/download/quaA1b2C3");
  ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
  leftover.write("SQLite format 3");
  leftover.close();
  QFile lock(data + "/download.lock");
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write("999999999\nQuantora\n" + QHostInfo::localHostName().toUtf8() + "\n");
  lock.close();
  ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
  ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                               QFileDevice::FileModificationTime));
  lock.close();

  const QString pdf = dir.filePath("room.pdf");
  const ProgramRun printed = Program({"--print-to", pdf, project}, environment);
  ASSERT_EQ(printed.status, 0) << printed.errors.toStdString();
  EXPECT_GE(PdfPages(pdf), 1);
  // A file of the user's, readable as the user's other files are.
  EXPECT_EQ(QFileInfo(pdf).permissions() & 0x7777, QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ReadUser | QFile::WriteUser |
                                                       QFile::ReadGroup | QFile::ReadOther);
  // Cleaned up as at every start.
  EXPECT_TRUE(QDir(data + "/download").entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(data + "/download.lock"));

  // A file that is no project: nothing printed, and the message names it.
  QFile garbage(dir.filePath("garbage.quantora"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write("not a project");
  garbage.close();
  const QString none = dir.filePath("none.pdf");
  const ProgramRun refused = Program({"--print-to", none, garbage.fileName()}, environment);
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(
      refused.errors.contains(garbage.fileName() + ": This file is not a Quantora project."))
      << refused.errors.toStdString();
  EXPECT_FALSE(QFileInfo::exists(none));
}

// Files the program could have written print: a waste above 100 %, a
// surcharge and a trim without stock length as they are, silently; values
// outside their ranges at their bounds, the change named on standard error.
TEST(CommandLinePrint, FilesWithValuesOutsideTheirRangesPrint) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    const char* name;
    std::function<void(CQuantoraDoc&, CGridSystem&)> change;
    const char* said;  // on standard error; empty: nothing
  } cases[] = {
      {"allowed.quantora",
       [](CQuantoraDoc& doc, CGridSystem& room) {
         doc.GetSettings().GetCosts().waste = 150;
         doc.GetSettings().SetDiscount(-5.0);
         room.GetPerimeter().SetDiscount(-5.0);
         room.GetPerimeter().SetStockLength(0);
       },
       ""},
      {"clamped.quantora",
       [](CQuantoraDoc& doc, CGridSystem&) { doc.GetSettings().GetCosts().waste = 2000000; },
       "Waste added to the material, in percent: "},
  };
  // The program writes the number as its user's regional format does: the
  // machine's, which the test's own process reads too.
  const QString bound = QLocale::system().toString(1000000.0, 'f', 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString project = SavedRoomWith(dir.path(), c.name, c.change);
    ASSERT_FALSE(project.isEmpty());
    const QString pdf = dir.filePath("values.pdf");
    const ProgramRun printed = Program({"--print-to", pdf, project});
    EXPECT_EQ(printed.status, 0) << printed.errors.toStdString();
    EXPECT_GE(PdfPages(pdf), 1);
    if (*c.said) {
      EXPECT_TRUE(printed.errors.contains(project)) << printed.errors.toStdString();
      EXPECT_TRUE(printed.errors.contains(c.said + bound)) << printed.errors.toStdString();
    } else {
      EXPECT_FALSE(printed.errors.contains(project)) << printed.errors.toStdString();
    }
  }
}

TEST(CommandLinePrint, PrintsTheDrawingPageIntoAPdfAndEnds) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString project = SavedRoom(dir.path());
  ASSERT_FALSE(project.isEmpty());
  const QString pdf = dir.filePath("room.pdf");
  const ProgramRun printed = Program({"--print-to", pdf, project});
  EXPECT_EQ(printed.status, 0) << printed.errors.toStdString();
  EXPECT_GE(PdfPages(pdf), 1);
  // Nothing but the PDF is left beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

  // A file that cannot be opened: nothing printed, the reason on standard
  // error, a status that is not 0.
  const QString missing = dir.filePath("missing.quantora");
  const QString none = dir.filePath("none.pdf");
  const ProgramRun failed = Program({"--print-to", none, missing});
  EXPECT_NE(failed.status, 0);
  EXPECT_TRUE(failed.errors.contains("missing.quantora")) << failed.errors.toStdString();
  EXPECT_FALSE(QFileInfo::exists(none));

  QFile garbage(dir.filePath("garbage.quantora"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write("not a project");
  garbage.close();
  const ProgramRun refused = Program({"--print-to", none, garbage.fileName()});
  EXPECT_NE(refused.status, 0);
  EXPECT_FALSE(refused.errors.trimmed().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(none));
}

}  // namespace
