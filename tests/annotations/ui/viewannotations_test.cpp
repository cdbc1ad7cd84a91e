// The annotations of the real drawing view: Paint commands through the
// command registry, the mouse through the edit-mode controller, the shape
// menu of registry actions, Edit > Copy and Paste.
#include "annotations/ui/viewannotations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "annotations/annotationpicker.h"
#include "annotations/annotationstore.h"
#include "annotations/annotationtools.h"
#include "annotations/paintmanager.h"
#include "document/quantoradoc.h"
#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "platform/uiseam.h"
#include "view/ui/quantoraview.h"
#include "view/ui/roomcommands.h"
#include "view/viewcommandrules.h"

namespace {

// Picks the item whose registry command id is `id` from the next popup menu. The timer is started
// before the press that opens the menu and polls every 10 ms from the event loop while the menu is
// up. A missing or disabled item is reported as a test failure.
void ChooseFromNextMenu(int id) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, id] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // No popup yet, so the timer keeps running and tries again on its next tick.
    if (!menu) return;
    timer->stop();
    // deleteLater, not delete, because this handler is running inside the timer's own timeout
    // signal.
    timer->deleteLater();
    for (QAction* a : menu->actions()) {
      // Items are matched by the command id the registry attached to them, not by their text.
      if (CCommandRegistry::CommandId(a) != id) continue;
      EXPECT_TRUE(a->isEnabled());
      menu->setActiveAction(a);
      QTest::keyClick(menu, Qt::Key_Return);
      return;
    }
    // Closing the menu lets the press that opened it return, so a missing item fails the test
    // instead of leaving it waiting.
    menu->close();
    ADD_FAILURE() << "no item " << id;
  });
  timer->start();
}

}  // namespace

TEST(ViewAnnotations, DrawSelectDeleteCopyAndPasteInTheDrawingView) {
  CScopedRecordingUserInterface ui;
  InstallAnnotationHooks();
  InstallAnnotationPainter();
  DefineAnnotationCommands();
  InstallViewAnnotations();
  // The current tool is static state shared by every manager, so it is reset here and again at the
  // end.
  CPaintManager::ResetTool();
  {
    CQuantoraDoc doc;
    CQuantoraView view(doc);
    view.resize(600, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Without step snapping a clicked pixel maps straight to its model point, which the 1e-3
    // comparison of the first corner relies on.
    view.Controller().SetStepSnap(false);
    CCommandRegistry& registry = CCommandRegistry::Instance();
    // Execute and QueryState reach the view only through this route. The registry is a single
    // instance, so each block clears the route before its view is destroyed.
    registry.SetRoute([&view] { return std::vector<CCommandTarget*>{&view}; });
    CPaintManager& manager = *doc.GetActiveSpace()->GetPaintManager();
    QWidget* surface = view.viewport();

    ASSERT_TRUE(registry.Execute(CommandId::PaintRect));
    EXPECT_TRUE(registry.QueryState(CommandId::PaintRect).checked);
    const QPoint a(100, 100);
    const QPoint b(300, 250);
    QTest::mouseClick(surface, Qt::LeftButton, {}, a);
    // The pointer moves to b with no button held, as a hover does, before the second click at b
    // finishes the rectangle.
    QMouseEvent move(QEvent::MouseMove, QPointF(b), surface->mapToGlobal(QPointF(b)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    QTest::mouseClick(surface, Qt::LeftButton, {}, b);
    ASSERT_EQ(manager.GetShapes().size(), 1u);
    const CPaintBase& rect = *manager.GetShapes().front();
    EXPECT_EQ(rect.GetMode(), CPaintBase::kModeFinished);
    // The corner is checked in model space through the view's own mapping, so the check holds
    // whatever the view's zoom is.
    const CFPoint first = view.DeviceToModel(QPointF(a));
    EXPECT_NEAR(rect.Points()[0].x, first.x, 1e-3);
    EXPECT_NEAR(rect.Points()[0].y, first.y, 1e-3);
    // The tool disarms once the shape is finished, so the command's checked state goes off.
    EXPECT_FALSE(registry.QueryState(CommandId::PaintRect).checked);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(surface->hasMouseTracking());  // the view still shows the pointer's place

    // A polygon ends at the right release.
    registry.Execute(CommandId::PaintPolygon);
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(400, 300));
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(450, 320));
    // Two clicks and the right release give three points. The release both adds the last point and
    // ends the polygon, setting the tool back to 0.
    QTest::mouseRelease(surface, Qt::RightButton, {}, QPoint(500, 300));
    EXPECT_EQ(CPaintManager::GetCurrentTool(), 0);
    ASSERT_EQ(manager.GetShapes().size(), 2u);
    EXPECT_EQ(manager.GetShapes().back()->Points().size(), 3u);
    QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(450, 320));
    ASSERT_TRUE(manager.IsPolygonSelected());
    // Armed before the right press that opens the shape menu; choosing Delete leaves only the
    // rectangle.
    ChooseFromNextMenu(CommandId::AnnotationDelete);
    QTest::mousePress(surface, Qt::RightButton, {}, QPoint(450, 320));
    ASSERT_EQ(manager.GetShapes().size(), 1u);

    // Painted through the render path: the rectangle's side is inked.
    const QImage shot = surface->grab().toImage();
    // The point (200, 180) lies inside the rectangle drawn from (100, 100) to (300, 250) and
    // serves as the reference colour. The top side runs along y 100, and rows 98 to 102 are
    // searched to allow a pixel or two of rounding.
    const QColor background = shot.pixelColor(200, 180);
    bool inked = false;
    for (int dy = -2; dy <= 2; ++dy)
      if (shot.pixelColor(200, 100 + dy) != background) inked = true;
    EXPECT_TRUE(inked);

    // Selected by a double click inside; copied and pasted through Edit.
    QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(120, 120));
    ASSERT_TRUE(manager.HasSelection());
    EXPECT_TRUE(registry.QueryState(CommandId::Copy).enabled);
    ASSERT_TRUE(registry.Execute(CommandId::Copy));
    // Copy drops the selection, and Paste then becomes enabled.
    EXPECT_FALSE(manager.HasSelection());
    EXPECT_TRUE(registry.QueryState(CommandId::Paste).enabled);
    ASSERT_TRUE(registry.Execute(CommandId::Paste));
    ASSERT_EQ(manager.GetShapes().size(), 2u);
    // The pasted copy starts at model x 0, not at the original's corner, which tells it apart from
    // the rectangle.
    EXPECT_EQ(manager.GetShapes().back()->Points()[0].x, 0.0f);

    // The shape menu: Move point and Change text are greyed for a rectangle;
    // Delete removes it.
    QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(120, 120));
    ASSERT_TRUE(manager.HasSelection());
    EXPECT_FALSE(registry.QueryState(CommandId::AnnotationMovePoint).enabled);
    EXPECT_FALSE(registry.QueryState(CommandId::AnnotationChangeText).enabled);
    ChooseFromNextMenu(CommandId::AnnotationDelete);
    QTest::mousePress(surface, Qt::RightButton, {}, QPoint(120, 120));
    // Of the original and its pasted copy, the shape double-clicked at (120, 120) is the one
    // deleted.
    EXPECT_EQ(manager.GetShapes().size(), 1u);
    registry.SetRoute({});
  }
  {
    // With the column commands on the view, Copy and Paste serve the shapes too.
    CQuantoraDoc doc;
    CQuantoraView view(doc);
    // The room commands sit on this view too, and Copy and Paste must still reach the selected
    // shape.
    InstallRoomCommands(view);
    CCommandRegistry& registry = CCommandRegistry::Instance();
    registry.SetRoute([&view] { return std::vector<CCommandTarget*>{&view}; });
    CPaintManager& manager = *doc.GetActiveSpace()->GetPaintManager();
    auto line = CPaintBase::Create(CPaintBase::kLine);
    line->Points() = {CDPoint(10, -10), CDPoint(60, -10)};
    manager.AddShape(std::move(line));
    // The controller is driven directly in model coordinates, with no window shown. (30, -10) lies
    // on the line between its two points, so the double click selects it.
    view.Controller().DoubleClick(CFPoint(30, -10));
    ASSERT_TRUE(manager.HasSelection());
    ASSERT_TRUE(registry.Execute(CommandId::Copy));
    ASSERT_TRUE(registry.Execute(CommandId::Paste));
    ASSERT_EQ(manager.GetShapes().size(), 2u);
    // As in the first block, the pasted copy lands at the model origin: (0, 0) instead of the
    // line's (10, -10).
    EXPECT_EQ(manager.GetShapes().back()->Points()[0], CDPoint(0, 0));
    registry.SetRoute({});
  }
  // Hooks and the static tool are undone so that later tests start without them.
  RemoveAnnotationHooks();
  CPaintManager::ResetTool();
}
