// A journey through the real drawing view, offscreen: the first display fits
// the project, the fixed scales, zoom in by its action and by Ctrl and the
// wheel, scrolling, a double click into a room, Esc, a draw switch, a
// context menu's actions, and a print to PDF.
#include "view/ui/quantoraview.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cstring>

#include "../viewscene.h"
#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "geometry/roofshape.h"
#include "platform/archive.h"
#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "platform/uiseam.h"
#include "view/viewcommandrules.h"

namespace {

class QuantoraViewJourney : public testing::Test {
 protected:
  void SetUp() override {
    SetUserInterface(&ui);
    viewscene::TwoRooms(doc);
    view = std::make_unique<CQuantoraView>(doc);
    view->resize(900, 650);
    CCommandRegistry::Instance().SetRoute(
        [this] { return std::vector<CCommandTarget*>{view.get()}; });
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
  }
  void TearDown() override {
    CCommandRegistry::Instance().SetRoute({});
    view.reset();
    SetUserInterface(nullptr);
  }
  int Zoom() { return doc.GetActiveSpace()->GetTransfer().GetZoom(); }
  // The viewport pixel of a model point.
  QPoint Pixel(double x, double y) {
    const QPoint logical = doc.GetActiveSpace()->GetTransfer().WorldToLogical(CFPoint(x, y));
    return view->Viewport().LogicalToDevice(logical).toPoint();
  }
  QImage Grab() { return view->viewport()->grab().toImage(); }

  CRecordingUserInterface ui;
  CQuantoraDoc doc;
  std::unique_ptr<CQuantoraView> view;
};

TEST_F(QuantoraViewJourney, ZoomScrollSelectAndPrint) {
  // The first display fits both rooms into the window; the fit is where the
  // history starts, not a step to undo.
  const int fitted = Zoom();
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_GT(fitted, 1);
  const QPoint a = Pixel(3200, 2000);
  ASSERT_TRUE(view->viewport()->rect().contains(a));
  ASSERT_TRUE(view->viewport()->rect().contains(Pixel(10900, 2900)));
  EXPECT_EQ(Grab().pixelColor(a), CRoofShape::kFillColour);

  CCommandRegistry& registry = CCommandRegistry::Instance();
  ASSERT_TRUE(registry.Execute(CommandId::Zoom1To50));
  EXPECT_EQ(Zoom(), 100);
  QAction* zoomIn = registry.Action(CommandId::ZoomIn);
  ASSERT_NE(zoomIn, nullptr);
  registry.UpdateAllActions();
  ASSERT_TRUE(zoomIn->isEnabled());
  zoomIn->trigger();
  EXPECT_EQ(Zoom(), 110);

  // Ctrl and the wheel zoom; the wheel alone scrolls.
  const QPointF centre = view->viewport()->rect().center();
  QWheelEvent zoomWheel(centre, view->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view->viewport(), &zoomWheel);
  EXPECT_EQ(Zoom(), 120);
  const QPoint scrolled = view->Viewport().ScrollPosition();
  QWheelEvent scrollWheel(centre, view->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view->viewport(), &scrollWheel);
  EXPECT_LT(view->Viewport().ScrollPosition().y(), scrolled.y());
  EXPECT_EQ(Zoom(), 120);
  view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + 40);
  EXPECT_GT(view->Viewport().ScrollPosition().x(), scrolled.x());

  // Back to 1:50 and into the first room with a double click.
  ASSERT_TRUE(registry.Execute(CommandId::Zoom1To50));
  const QPoint inCell = Pixel(3200, 2000);
  ASSERT_TRUE(view->viewport()->rect().contains(inCell));
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, inCell);
  CGridSystem* first = doc.GetActiveSpace()->GetGridSystems().GetHead();
  EXPECT_EQ(doc.GetActiveGridSystem(), first);
  EXPECT_EQ(view->Controller().Mode(), CEditController::kGridSelected);
  QTest::keyClick(view.get(), Qt::Key_Escape);
  EXPECT_EQ(view->Controller().Mode(), CEditController::kGridSelected);

  // A draw switch changes the view's flags without marking the document
  // modified; the file records them.
  const bool modified = doc.IsModified();
  ASSERT_TRUE(registry.Execute(CommandId::DrawCells));
  EXPECT_EQ(view->DrawFlags() & 0x40, 0);
  EXPECT_EQ(doc.IsModified(), modified);
  (void)doc.SaveToBytes();
  EXPECT_EQ(doc.GetStoredView().drawFlags, view->DrawFlags());

  // The Columns menu is made of the registry's actions.
  std::unique_ptr<QMenu> menu(view->CreateContextMenu(IEditAdapter::Menu::Columns, view.get()));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->actions().contains(registry.Action(CommandId::ColumnMove)));
  EXPECT_TRUE(menu->actions().contains(registry.Action(CommandId::Paste)));

  // Print to a PDF file.
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("drawing.pdf"));
  EXPECT_EQ(view->PrintTo(printer), 1);
  EXPECT_GT(QFile(dir.filePath("drawing.pdf")).size(), 1000);
  EXPECT_TRUE(ui.messages.empty());
}

// The view reads the plan once for a refresh of the commands' states: the
// next refresh, and a state asked outside one, see what changed since.
TEST_F(QuantoraViewJourney, CommandStatesFollowThePlanFromOneRefreshToTheNext) {
  CCommandRegistry& registry = CCommandRegistry::Instance();
  QAction* cells = registry.Action(CommandId::DrawCells);
  QAction* runners = registry.Action(CommandId::DrawMainRunners);
  ASSERT_NE(cells, nullptr);
  ASSERT_NE(runners, nullptr);
  registry.UpdateAllActions();
  ASSERT_TRUE(cells->isEnabled());
  ASSERT_TRUE(runners->isEnabled());

  for (const auto& system : doc.GetActiveSpace()->GetGridSystems()) system->GetCells().RemoveAll();
  EXPECT_FALSE(registry.QueryState(CommandId::DrawCells).enabled);
  registry.UpdateActions({runners, cells});
  EXPECT_FALSE(cells->isEnabled());
  EXPECT_TRUE(runners->isEnabled());

  for (const auto& system : doc.GetActiveSpace()->GetGridSystems())
    system->GetSettings().ClearGridLines(false);
  registry.UpdateAllActions();
  EXPECT_FALSE(runners->isEnabled());
}

TEST_F(QuantoraViewJourney, CustomZoomDragsARectangle) {
  CCommandRegistry& registry = CCommandRegistry::Instance();
  ASSERT_TRUE(registry.Execute(CommandId::Zoom1To50));
  ASSERT_TRUE(registry.Execute(CommandId::ZoomCustom));
  EXPECT_EQ(view->Controller().Mode(), CEditController::kZoomRect);
  const QPoint from = Pixel(0, 4000);
  const QPoint to = Pixel(3000, 2000);
  QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
  QMouseEvent move(QEvent::MouseMove, QPointF(to), view->viewport()->mapToGlobal(QPointF(to)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(view->viewport(), &move);
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
  EXPECT_EQ(view->Controller().Mode(), CEditController::kIdle);
  EXPECT_GT(Zoom(), 100);
  EXPECT_TRUE(doc.CanUndo());
}

// The suggested name of the last Save As.
// A guided start from the start-up menu: the project's name entered on the
// project details names the document; outside a guided start it does not.
TEST_F(QuantoraViewJourney, AGuidedStartNamesTheDocumentAfterTheProject) {
  CRecordingUserInterface recorder;
  SetUserInterface(&recorder);
  CQuantoraApp& app = CQuantoraApp::Instance();
  app.SetShowStartUpMenu(1);
  int detailsShown = 0;
  QString typed = "Office 3/4";
  CQuantoraView::SetDialogHook(CommandId::StartUpMenu, [](CQuantoraView&) { return 2; });
  CQuantoraView::SetDialogHook(CommandId::ProjectDetails, [&](CQuantoraView& v) {
    ++detailsShown;
    v.GetDocument().GetProjectDetails().projectName = typed;
    return 1;
  });
  // A view takes the dialog commands whose dialogs are there when it is made.
  view = std::make_unique<CQuantoraView>(doc);
  doc.SetTitle(QString());
  doc.SetStartUpMenuPending(1);
  ASSERT_TRUE(app.ShouldShowStartUpMenu());
  view->Execute(CommandId::StartUpMenu);
  ASSERT_TRUE(QTest::qWaitFor([&] { return detailsShown == 1; }));
  EXPECT_EQ(doc.GetTitle(), "Office 3/4");
  EXPECT_EQ(app.GetStartTemplate(), -1);
  // Save As suggests the name, as a file name.
  EXPECT_EQ(doc.SuggestedFileName(), "Office 3-4");

  // File > Project Details outside a guided start leaves the title alone;
  // so does an empty name in a guided start.
  typed = "Elsewhere";
  view->Execute(CommandId::ProjectDetails);
  EXPECT_EQ(detailsShown, 2);
  EXPECT_EQ(doc.GetTitle(), "Office 3/4");
  typed = "";
  doc.SetStartUpMenuPending(1);
  view->Execute(CommandId::StartUpMenu);
  ASSERT_TRUE(QTest::qWaitFor([&] { return detailsShown == 3; }));
  EXPECT_EQ(doc.GetTitle(), "Office 3/4");

  CQuantoraView::SetDialogHook(CommandId::StartUpMenu, nullptr);
  CQuantoraView::SetDialogHook(CommandId::ProjectDetails, nullptr);
  SetUserInterface(&ui);
}

// File > Export ceiling system as XML writes the file under the name typed,
// with the extension of its file type when the name has none, so that the
// file shows in the same dialog afterwards.
TEST_F(QuantoraViewJourney, XmlExportGivesTheNameItsExtension) {
  QTemporaryDir dir;
  doc.SetActiveGridSystem(doc.GetActiveSpace()->GetGridSystems().GetHead());
  const struct Case {
    const char* typed;
    const char* written;
  } cases[] = {
      {"en-system", "en-system.xml"},
      {"room.xml", "room.xml"},
      {"Floor 1.5", "Floor 1.5.xml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ui.fileChoices = {dir.filePath(c.typed)};
    ASSERT_TRUE(view->Execute(CommandId::ExportXml));
    EXPECT_TRUE(QFile::exists(dir.filePath(c.written)));
    QFile written(dir.filePath(c.written));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("<?xml"));
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("en-system")));
  EXPECT_FALSE(QFile::exists(dir.filePath("Floor 1.5")));
  EXPECT_TRUE(ui.messages.empty());
}

// The view's mode and scroll positions go into the project record before a
// store, and a view of a project read takes them back.
TEST_F(QuantoraViewJourney, ModeAndScrollPositionsGoWithTheProjectRecord) {
  view->Controller().Context().SetTextScroll(QPoint(5, 7));
  ASSERT_TRUE(view->Controller().SetMode(CEditController::kRoomSelected));
  QByteArray bytes;
  {
    CArchive out(&bytes);
    doc.Serialize(out);
  }
  const QPoint drawing = view->Viewport().ScrollPosition();
  // The header: version, text mode, four scroll values, then the mode.
  int32_t stored = 0;
  ASSERT_GE(bytes.size(), 26);
  memcpy(&stored, bytes.constData() + 2 + 5 * 4, 4);
  EXPECT_EQ(stored, CEditController::kRoomSelected);

  CQuantoraDoc read;
  {
    CArchive in(bytes);
    read.Serialize(in);
  }
  EXPECT_EQ(read.GetStoredView().drawingScroll, drawing);
  EXPECT_EQ(read.GetStoredView().textScroll, QPoint(5, 7));
  // A selection is no part of a project read: it opens idle.
  EXPECT_EQ(read.GetStoredView().editMode, CEditController::kIdle);
  CQuantoraView shown(read);
  EXPECT_EQ(shown.Controller().Context().DrawingScroll(), drawing);
  EXPECT_EQ(shown.Controller().Context().TextScroll(), QPoint(5, 7));
  EXPECT_EQ(shown.Controller().Mode(), CEditController::kIdle);
  ASSERT_TRUE(view->Controller().SetMode(CEditController::kIdle));
}

}  // namespace
