// Takes the screenshots of the user manual: starts the program offscreen on a
// sample project, opens each window the manual describes through its command
// and saves a picture of it. Run by scripts/make-screenshot.sh --manual.
//
//   quantora_manual_shots <sample project> <output folder>
//
// The program starts as it does the first time in the user's locale (LANG):
// the first-start wizard is answered as it comes, so the language, the
// market and the number format are those the locale's users see.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>

#include "core/profilekeys.h"
#include "core/quantoraapp.h"
#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "platform/ui/propertysheet.h"
#include "platform/ui/shellinterfaces.h"
#include "platform/uiseam.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/shellprogram.h"

namespace {

QString g_out;

// Saves a picture of `widget`; a palette of 256 colours keeps the files small.
void Save(QWidget* widget, const QString& name) {
  const QString path = g_out + u'/' + name + QStringLiteral(".png");
  const QImage image = widget->grab().toImage().convertToFormat(
      QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  if (!image.save(path, "PNG", 0))
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  else
    std::printf("wrote %s\n", qPrintable(path));
}

// Runs `command` and pictures the modal window it opens, which is then
// closed (Cancel). `settle` runs on the window before the picture.
void ShootDialog(int command, const QString& name,
                 const std::function<void(QWidget*)>& settle = {}) {
  QWidget* seen = nullptr;
  int ticks = 0;
  QTimer timer;
  timer.setInterval(50);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (modal != seen) {
      seen = modal;
      ticks = 0;
      if (settle) settle(modal);
      return;
    }
    // A few ticks for the window to lay itself out.
    if (++ticks < 4) return;
    timer.stop();
    Save(modal, name);
    QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
  });
  timer.start();
  CCommandRegistry& registry = CCommandRegistry::Instance();
  if (QAction* action = registry.Action(command)) registry.UpdateActions({action});
  if (!registry.Execute(command)) std::fprintf(stderr, "command %d not run\n", command);
  // A window the command posts comes up a little later.
  QElapsedTimer waited;
  waited.start();
  while (timer.isActive() && waited.elapsed() < 3000)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  timer.stop();
  if (!seen) std::fprintf(stderr, "%s: no window came up\n", qPrintable(name));
}

// Confirms the first-start wizard when it shows, as a user taking what the
// locale suggests does.
void AnswerTheFirstStartWizard(QTimer& timer) {
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&timer] {
    auto* sheet = qobject_cast<CPropertySheet*>(QApplication::activeModalWidget());
    if (!sheet || sheet->objectName() != QLatin1String("firstStartWizard")) return;
    timer.stop();
    sheet->PressNext();
    if (!sheet->PressFinish()) std::fprintf(stderr, "the first-start wizard did not finish\n");
  });
  timer.start();
}

// The text of a pane of the status bar.
QString PaneText(QWidget* frame, int pane) {
  auto* label = frame->findChild<QLabel*>(QStringLiteral("pane%1").arg(pane));
  return label ? label->text() : QString();
}

// A small floor plan with two rooms on the layer "ROOMS".
QString WriteFloorPlan(const QString& folder) {
  QByteArray dxf = "0\nSECTION\n2\nENTITIES\n";
  auto room = [&dxf](double x0, double y0, double x1, double y1) {
    dxf += "0\nLWPOLYLINE\n8\nROOMS\n90\n4\n70\n1\n";
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
      dxf += "10\n" + QByteArray::number(x) + "\n20\n" + QByteArray::number(y) + "\n";
  };
  room(0, 0, 7200, 4800);
  room(7200, 0, 12000, 4800);
  dxf += "0\nLINE\n8\nWALLS\n10\n0\n20\n-200\n11\n12000\n21\n-200\n";
  dxf += "0\nENDSEC\n0\nEOF\n";
  const QString path = folder + QStringLiteral("/floor plan.dxf");
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(dxf);
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: quantora_manual_shots <sample project> <output folder>\n");
    return 1;
  }
  g_out = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(g_out);
  // Messages are recorded, not shown; file choices are answered here.
  CScopedRecordingUserInterface ui;

  CShellProgram::Options options;
  options.singleInstance = false;
  options.splash = false;
  options.widgetUserInterface = false;
  CShellProgram program(options);
  QTimer wizard;
  AnswerTheFirstStartWizard(wizard);
  if (program.Start({QString::fromLocal8Bit(argv[1])}) != CShellProgram::Result::Started) return 1;
  wizard.stop();
  CMainFrame* frame = program.MainFrame();
  frame->showNormal();
  frame->resize(1100, 720);
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  // What the pictures show: the language, the number format and the market.
  const QLocale locale;
  std::printf("language %s, locale %s, decimal point '%s', market %s / %s\n",
              qPrintable(CQuantoraApp::Instance().GetProfileString(profilekeys::kLanguageProgram)),
              qPrintable(locale.name()), qPrintable(locale.decimalPoint()),
              qPrintable(PaneText(frame, IMainFrame::kPaneCountry)),
              qPrintable(PaneText(frame, IMainFrame::kPaneCurrency)));

  Save(frame, QStringLiteral("main-window"));
  ShootDialog(CommandId::GridNew, QStringLiteral("grid-and-panels"));
  ShootDialog(CommandId::CeilingItems, QStringLiteral("ceiling-items"));
  ShootDialog(CommandId::PredefinedSystems, QStringLiteral("predefined-systems"),
              [](QWidget* dialog) {
                // One of the shipped systems chosen, as a user would.
                if (auto* list = dialog->findChild<QComboBox*>(QStringLiteral("listSystems"))) {
                  const int index = list->findText(QStringLiteral("Exposed 600 x 600"));
                  list->setCurrentIndex(index);
                  emit list->activated(index);
                }
              });
  ShootDialog(CommandId::PrintPreview, QStringLiteral("print-preview"),
              [](QWidget* preview) { preview->resize(760, 900); });
  ShootDialog(CommandId::Acoustic, QStringLiteral("acoustics"));
  ShootDialog(CommandId::Options, QStringLiteral("options"));
  QTemporaryDir drawings;
  ui.fileChoices.push_back(WriteFloorPlan(drawings.path()));
  ShootDialog(CommandId::DxfImport, QStringLiteral("dxf-import"));

  // A new project with the start-up menu, then a rectangular room.
  CQuantoraApp::Instance().SetShowStartUpMenu(1);
  ShootDialog(CommandId::FileNew, QStringLiteral("start-up-menu"));
  CQuantoraApp::Instance().SetShowStartUpMenu(0);
  ShootDialog(CommandId::ShapeRectangular, QStringLiteral("rectangular-room"));

  for (const auto& m : ui.messages) std::fprintf(stderr, "message: %s\n", qPrintable(m.text));
  frame->close();
  program.ShutDown();
  return 0;
}
