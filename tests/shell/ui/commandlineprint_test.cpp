// Printing from the command line: the arguments, and the program itself run
// offscreen with --print-to, which writes the drawing page into a PDF and
// ends without a window; a file that cannot be opened prints nothing.
#include "shell/ui/commandlineprint.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "../../view/viewscene.h"
#include "document/quantoradoc.h"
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
  for (const Case& c : {
           Case{{}, CCommandLine::NewDocument, {}, {}},
           Case{{"-style", "a.quantora"}, CCommandLine::OpenFile, here + "/a.quantora", {}},
           Case{{"--print", "a.quantora"}, CCommandLine::Print, here + "/a.quantora", {}},
           Case{{"a.quantora", "--print"}, CCommandLine::Print, here + "/a.quantora", {}},
           Case{{"--print-to", "out.pdf", "a.quantora"},
                CCommandLine::Print,
                here + "/a.quantora",
                here + "/out.pdf"},
           Case{{"--print"}, CCommandLine::Print, {}, {}},
       }) {
    const CCommandLine line = CCommandLine::Parse(c.arguments);
    EXPECT_EQ(line.action, c.action) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(line.file, c.file) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(line.output, c.output) << c.arguments.join(' ').toStdString();
  }
}

int PdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  return int(QString::fromLatin1(f.readAll()).count(page));
}

struct ProgramRun {
  int status = -1;
  QString errors;
};

// The program, offscreen, with `arguments`; it must end on its own.
ProgramRun Program(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(QUANTORA_PROGRAM), arguments);
  ProgramRun run;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.errors = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

TEST(CommandLinePrint, PrintsTheDrawingPageIntoAPdfAndEnds) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString project = dir.filePath("room.quantora");
  {
    CQuantoraDoc doc;
    CGridSystem* room = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
    viewscene::LayOut(doc, room);
    ASSERT_TRUE(doc.OnSaveDocument(project));
  }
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
