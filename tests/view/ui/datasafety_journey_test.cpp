// Journeys through the real drawing view that must lose nothing: Ctrl+R
// (Tools > Shape > New > Rectangular) on a project with rooms asks with
// Cancel as the default button, and the replacement it makes is one undo
// step; a corner moved beyond the drawing is refused and leaves the
// outline, the grid and the results as they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "../viewscene.h"
#include "ceiling/column.h"
#include "document/quantoradoc.h"
#include "document/undo.h"
#include "journeyhelpers.h"
#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "platform/ui/widgetuserinterface.h"
#include "platform/uiseam.h"
#include "view/roomtools.h"
#include "view/ui/quantoraview.h"
#include "view/ui/roomcommands.h"
#include "view/ui/shapedialogs.h"

namespace {

using journey::Corners;
using journey::Sorted;
using journey::TopLevel;
using journey::Type;

// The whole project as its file holds it.
QByteArray Bytes(CQuantoraDoc& doc) {
  CCompressedMemFile file(4096);
  doc.Store(file);
  return file.Data();
}

class DataSafetyJourney : public testing::Test {
 protected:
  void SetUp() override {
    SetUserInterface(&recorder);
    view = std::make_unique<CQuantoraView>(doc);
    InstallRoomCommands(*view);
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
  CProjectSpace::GridSystemList& Systems() { return doc.GetActiveSpace()->GetGridSystems(); }
  QPoint Pixel(double x, double y) {
    const QPoint logical = doc.GetActiveSpace()->GetTransfer().WorldToLogical(CFPoint(x, y));
    return view->Viewport().LogicalToDevice(logical).toPoint();
  }

  CRecordingUserInterface recorder;
  CQuantoraDoc doc;
  std::unique_ptr<CQuantoraView> view;
};

TEST_F(DataSafetyJourney, CtrlRAsksWithCancelAsDefaultAndIsUndoneWhole) {
  CCommandRegistry& registry = CCommandRegistry::Instance();
  // A project with a room and a column in it.
  CGridSystem* room = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  viewscene::AddColumn(*room, 2000, 1500, 2600, 2100);
  viewscene::LayOut(doc, room);
  doc.CheckPoint();
  const Corners before = Sorted(room->GetRoofShape());

  // The question in a real message box: Enter presses Cancel, and nothing
  // else is asked or changed.
  CWidgetUserInterface widgets;
  SetUserInterface(&widgets);
  bool cancelDefault = false;
  bool rectangleAsked = false;
  QTimer::singleShot(0, [&] {
    auto* box = TopLevel<QMessageBox>();
    ASSERT_NE(box, nullptr);
    cancelDefault = box->defaultButton() == box->button(QMessageBox::Cancel);
    QTimer::singleShot(0, [&] {
      if (auto* rect = TopLevel<CDlgRectShape>()) {
        rectangleAsked = true;
        rect->reject();
      }
    });
    QTest::keyClick(box, Qt::Key_Return);
  });
  ASSERT_TRUE(registry.Execute(CommandId::ShapeRectangular));
  QApplication::processEvents();
  EXPECT_TRUE(cancelDefault);
  EXPECT_FALSE(rectangleAsked);
  ASSERT_EQ(Systems().GetCount(), 1u);
  EXPECT_EQ(Sorted(Systems().GetHead()->GetRoofShape()), before);
  EXPECT_EQ(Systems().GetHead()->GetColumns().GetList().GetCount(), 1u);

  // OK, then the rectangle dialog: the project is replaced ...
  const size_t steps = doc.GetUndoList().GetCount();
  QTimer::singleShot(0, [&] {
    auto* box = TopLevel<QMessageBox>();
    ASSERT_NE(box, nullptr);
    QTimer::singleShot(0, [] {
      auto* rect = TopLevel<CDlgRectShape>();
      ASSERT_NE(rect, nullptr);
      Type(rect->WidthEdit(), "3000");
      QTest::keyClick(rect->WidthEdit(), Qt::Key_Return);
    });
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  ASSERT_TRUE(registry.Execute(CommandId::ShapeRectangular));
  SetUserInterface(&recorder);
  ASSERT_EQ(Systems().GetCount(), 1u);
  const Corners replaced = Sorted(Systems().GetHead()->GetRoofShape());
  EXPECT_EQ(replaced, (Corners{{0, -4000}, {0, 0}, {3000, -4000}, {3000, 0}}));
  EXPECT_EQ(Systems().GetHead()->GetColumns().GetList().GetCount(), 0u);
  // ... in one undo step, which Undo takes back whole and Redo makes again.
  EXPECT_EQ(doc.GetUndoList().GetCount(), steps + 1);
  ASSERT_TRUE(registry.Execute(CommandId::Undo));
  ASSERT_EQ(Systems().GetCount(), 1u);
  EXPECT_EQ(Sorted(Systems().GetHead()->GetRoofShape()), before);
  EXPECT_EQ(Systems().GetHead()->GetColumns().GetList().GetCount(), 1u);
  EXPECT_TRUE(Systems().GetHead()->GetSettings().HasGrid());
  ASSERT_TRUE(registry.Execute(CommandId::Redo));
  EXPECT_EQ(Sorted(Systems().GetHead()->GetRoofShape()), replaced);
}

TEST_F(DataSafetyJourney, ACornerMovedBeyondTheDrawingChangesNothing) {
  CCommandRegistry& registry = CCommandRegistry::Instance();
  CGridSystem* room = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
  viewscene::LayOut(doc, room);
  ASSERT_TRUE(room->GetSettings().HasGrid());
  doc.CheckPoint();
  view->BestFit();

  // The corner selected by a double click, then Edit Room Corner > Move.
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, Pixel(6000, 0));
  CRoofShape& outline = room->GetRoofShape();
  ASSERT_TRUE(outline.IsValidPosition(outline.GetCurrentPoint()));
  ASSERT_TRUE(registry.Execute(CommandId::CornerMove));
  CDlgEditCeilings* dialog = TopLevel<CDlgEditCeilings>();
  ASSERT_NE(dialog, nullptr);
  const QByteArray before = Bytes(doc);
  const Corners corners = Sorted(outline);
  const size_t mainLines = room->GetSettings().GetMainLines().GetCount();
  const size_t steps = doc.GetUndoList().GetCount();

  Type(dialog->XEdit(), "100000000");
  Type(dialog->YEdit(), "-100000000");
  recorder.messages.clear();
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  // Apply, then OK: each is refused with the reason.
  for (auto button : {QDialogButtonBox::Apply, QDialogButtonBox::Ok}) {
    QTest::mouseClick(buttons->button(button), Qt::LeftButton);
    EXPECT_EQ(Sorted(outline), corners);
    EXPECT_EQ(Bytes(doc), before);
  }
  ASSERT_EQ(recorder.messages.size(), 2u);
  for (const auto& message : recorder.messages)
    EXPECT_TRUE(message.text.contains("outside the drawing")) << message.text.toStdString();
  EXPECT_EQ(room->GetSettings().GetMainLines().GetCount(), mainLines);
  EXPECT_TRUE(room->GetSettings().HasGrid());
  EXPECT_EQ(doc.GetUndoList().GetCount(), steps);
  // The edit goes on: a sound place is still taken.
  Type(dialog->XEdit(), "500");
  Type(dialog->YEdit(), "500");
  QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
  EXPECT_NE(Sorted(outline), corners);
  EXPECT_EQ(doc.GetUndoList().GetCount(), steps + 1);
}

}  // namespace
