// A journey through the real drawing view and the shape dialogs, offscreen:
// a polygonal room drawn with a click and the new-shape dialog's fields, a
// rectangle from its dialog replacing it, a column pasted, undo and redo, a
// corner placed with the point edit dialog's Use Mouse, a column turned in
// the rotate dialog (cancelled, then kept) and the legend placed and moved
// with the pointer put on it; a zoom window in the middle of a polygon; the
// layers of a drawing, and of one with a title block at its origin,
// imported through the DXF dialog; a room typed in inches laid out with its
// cross lines where it lies; a long room typed where its far wall lies past
// 32,768 mm from the origin, laid out with the hangers it has at the origin;
// columns typed a hair from a wall or from each other in a room typed far
// out, judged as at the origin; a drawing with an outline inside a column
// imported, the outline left out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "../../dxfimport/dxfdrawingtext.h"
#include "ceiling/column.h"
#include "ceiling/gridsystem.h"
#include "core/quantoraapp.h"
#include "document/legend.h"
#include "document/quantoradoc.h"
#include "dxfimport/ui/dxfimportdlg.h"
#include "journeyhelpers.h"
#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "platform/ui/numberfields.h"
#include "platform/uiseam.h"
#include "platform/units.h"
#include "platform/usermessages.h"
#include "view/drawinglimit.h"
#include "view/roomtools.h"
#include "view/ui/quantoraview.h"
#include "view/ui/roomcommands.h"
#include "view/ui/shapedialogs.h"

namespace {

using journey::Sorted;
using journey::TopLevel;
using journey::Type;

QPushButton* Button(QWidget* parent, const QString& text) {
  for (QPushButton* b : parent->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Each corner typed into the new-shape dialog's fields and added, then the
// shape finished.
template <size_t N>
void TypeCornersAndFinish(CDlgNewShape* dialog,
                          const std::pair<const char*, const char*> (&corners)[N]) {
  for (auto [x, y] : corners) {
    Type(dialog->XEdit(), x);
    Type(dialog->YEdit(), y);
    QTest::mouseClick(Button(dialog, "&Add point"), Qt::LeftButton);
  }
  QTest::mouseClick(Button(dialog, "&Finish"), Qt::LeftButton);
}

// The lowest horizontal line of the grid and the bottom of the room.
std::pair<double, double> FirstCrossLineAndBottom(const CGridSystem& system) {
  double line = 1e30;
  for (const auto& piece : system.GetSettings().GetCrossLines())
    if (piece->GetStart().y == piece->GetEnd().y)
      line = std::min<double>(line, piece->GetStart().y);
  double bottom = 1e30;
  for (const auto& c : system.GetRoofShape().GetPointList())
    bottom = std::min<double>(bottom, c->y);
  return {line, bottom};
}

class RoomJourney : public testing::Test {
 protected:
  void SetUp() override {
    SetUserInterface(&ui);
    CQuantoraView::SetPointerMover([this](const QPoint& global) { pointer = global; });
    view = std::make_unique<CQuantoraView>(doc);
    InstallRoomCommands(*view);
    view->resize(900, 650);
    CCommandRegistry::Instance().SetRoute(
        [this] { return std::vector<CCommandTarget*>{view.get()}; });
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    CColumnClipboard::Instance().Clear();
  }
  void TearDown() override {
    CColumnClipboard::Instance().Clear();
    CCommandRegistry::Instance().SetRoute({});
    view.reset();
    CQuantoraView::SetPointerMover({});
    SetUserInterface(nullptr);
  }
  QPoint Pixel(double x, double y) {
    const QPoint logical = doc.GetActiveSpace()->GetTransfer().WorldToLogical(CFPoint(x, y));
    return view->Viewport().LogicalToDevice(logical).toPoint();
  }
  CProjectSpace::GridSystemList& Systems() { return doc.GetActiveSpace()->GetGridSystems(); }
  // A pointer move without a button (sent as the window system would).
  void MoveTo(const QPoint& pixel) {
    QMouseEvent move(QEvent::MouseMove, pixel, view->viewport()->mapToGlobal(pixel), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
  }
  // Where the pointer was put, as a pixel of the drawing.
  QPoint PointerPixel() const { return view->viewport()->mapFromGlobal(pointer); }

  CRecordingUserInterface ui;
  CQuantoraDoc doc;
  std::unique_ptr<CQuantoraView> view;
  QPoint pointer;
};

TEST_F(RoomJourney, DrawEditRotateAndPlaceTheLegend) {
  CCommandRegistry& registry = CCommandRegistry::Instance();
  ASSERT_TRUE(registry.Execute(CommandId::ShapePolygonal));
  CDlgNewShape* dialog = TopLevel<CDlgNewShape>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(view->Controller().Mode(), CEditController::kNewRoom);

  // The first corner by the mouse, the others typed.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Pixel(0, 0));
  CRoofShape& room = doc.GetActiveGridSystem()->GetRoofShape();
  ASSERT_EQ(room.GetPointCount(), 1);
  const CDPoint first = *room.GetPointList().GetHead();
  for (auto [x, y] : {std::pair{"4000", "0"}, {"0", "-3000"}, {"-4000", "0"}}) {
    Type(dialog->XEdit(), x);
    Type(dialog->YEdit(), y);
    QTest::mouseClick(Button(dialog, "&Add point"), Qt::LeftButton);
  }
  ASSERT_EQ(room.GetPointCount(), 4);
  EXPECT_EQ(CFPoint(*room.GetPointList().GetHead()), CFPoint(first.x, first.y - 3000));
  QTest::mouseClick(Button(dialog, "&Finish"), Qt::LeftButton);
  EXPECT_EQ(view->Controller().Mode(), CEditController::kIdle);
  EXPECT_EQ(view->Controller().Context().NewShapeDialog(), nullptr);
  EXPECT_TRUE(doc.CanUndo());

  // The rectangle dialog replaces the room (138 answered OK, not its default).
  ui.answers.push_back(IUserInterface::IdOk);
  QTimer::singleShot(0, [] {
    auto* rect = TopLevel<CDlgRectShape>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->WidthEdit()->text(), "5000");
    Type(rect->WidthEdit(), "6000");
    QTest::keyClick(rect->WidthEdit(), Qt::Key_Return);
  });
  ASSERT_TRUE(registry.Execute(CommandId::ShapeRectangular));
  ASSERT_EQ(Systems().GetCount(), 1u);
  EXPECT_EQ(Sorted(Systems().GetHead()->GetRoofShape()),
            (std::vector<std::pair<float, float>>{{0, -4000}, {0, 0}, {6000, -4000}, {6000, 0}}));

  // A column by two clicks, copied and pasted by the mouse.
  view->Controller().SetStepSnap(false);
  doc.GetSettings().SetDrawingStep(100.0f, 100.0f);
  ASSERT_TRUE(registry.Execute(CommandId::ColumnRectangular));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Pixel(1000, -1000));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Pixel(1600, -1600));
  CGridSystem* system = Systems().GetHead();
  ASSERT_EQ(system->GetColumns().GetList().GetCount(), 1u);
  system->GetColumns().SetSelected(system->GetColumns().GetList().GetHead());
  ASSERT_TRUE(registry.Execute(CommandId::Copy));
  ASSERT_TRUE(registry.Execute(CommandId::Paste));
  EXPECT_EQ(system->GetColumns().GetList().GetCount(), 1u);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Pixel(3000, -3000));
  EXPECT_EQ(system->GetColumns().GetList().GetCount(), 2u);

  // Undo takes the pasted column back, redo brings it again.
  ASSERT_TRUE(registry.Execute(CommandId::Undo));
  EXPECT_EQ(Systems().GetHead()->GetColumns().GetList().GetCount(), 1u);
  ASSERT_TRUE(registry.Execute(CommandId::Redo));
  EXPECT_EQ(Systems().GetHead()->GetColumns().GetList().GetCount(), 2u);

  // A polygonal column: first corner clicked, the others typed in its dialog.
  ASSERT_TRUE(registry.Execute(CommandId::ColumnPolygonal));
  CDlgNewShape* columnDialog = TopLevel<CDlgNewShape>();
  ASSERT_NE(columnDialog, nullptr);
  EXPECT_EQ(view->Controller().Mode(), CEditController::kNewColumn);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Pixel(4000, -1000));
  for (auto [x, y] : {std::pair{"500", "0"}, {"-250", "-500"}}) {
    Type(columnDialog->XEdit(), x);
    Type(columnDialog->YEdit(), y);
    QTest::mouseClick(Button(columnDialog, "&Add point"), Qt::LeftButton);
  }
  QTest::mouseClick(Button(columnDialog, "&Finish"), Qt::LeftButton);
  EXPECT_EQ(view->Controller().Mode(), CEditController::kIdle);
  ASSERT_EQ(Systems().GetHead()->GetColumns().GetList().GetCount(), 3u);
  EXPECT_EQ(Systems().GetHead()->GetColumns().GetList().GetTail()->GetPointCount(), 3);
  EXPECT_EQ(Systems().GetHead()->GetColumns().GetList().GetTail()->GetKind(), 1);

  // A bow-tie typed in the same dialog: the corner whose wall would cross
  // the column's own is refused with the reason; Cancel leaves no column.
  ASSERT_TRUE(registry.Execute(CommandId::ColumnPolygonal));
  columnDialog = TopLevel<CDlgNewShape>();
  ASSERT_NE(columnDialog, nullptr);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Pixel(4000, -2500));
  for (auto [x, y] : {std::pair{"600", "-600"}, {"0", "600"}}) {
    Type(columnDialog->XEdit(), x);
    Type(columnDialog->YEdit(), y);
    QTest::mouseClick(Button(columnDialog, "&Add point"), Qt::LeftButton);
  }
  CColumn* bowTie = Systems().GetHead()->GetColumns().GetSelected();
  ASSERT_NE(bowTie, nullptr);
  ASSERT_EQ(bowTie->GetPointCount(), 3);
  Type(columnDialog->XEdit(), "-600");
  Type(columnDialog->YEdit(), "-600");
  ui.messages.clear();
  QTest::mouseClick(Button(columnDialog, "&Add point"), Qt::LeftButton);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The lines intersect.");
  EXPECT_EQ(bowTie->GetPointCount(), 3);
  QTest::keyClick(columnDialog, Qt::Key_Escape);
  EXPECT_EQ(view->Controller().Mode(), CEditController::kIdle);
  EXPECT_EQ(Systems().GetHead()->GetColumns().GetList().GetCount(), 3u);

  // A corner with the mouse: double click on it, Edit Room Corner > Move,
  // Use Mouse; the pointer is put on the corner, follows, a click places it.
  view->Controller().SetStepSnap(true);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, Pixel(6000, -4000));
  CRoofShape& rect = Systems().GetHead()->GetRoofShape();
  ASSERT_EQ(view->Controller().Mode(), CEditController::kRoomSelected);
  ASSERT_TRUE(rect.IsValidPosition(rect.GetCurrentPoint()));
  ASSERT_EQ(CFPoint(rect.GetPoint(rect.GetCurrentPoint())), CFPoint(6000, -4000));
  ASSERT_TRUE(registry.Execute(CommandId::CornerMove));
  CDlgEditCeilings* pointDialog = TopLevel<CDlgEditCeilings>();
  ASSERT_NE(pointDialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pointDialog));
  const size_t steps = doc.GetUndoList().GetCount();
  // (On its box: the check box does not take clicks beyond its text.)
  QTest::mouseClick(pointDialog->UseMouseBox(), Qt::LeftButton, {},
                    QPoint(8, pointDialog->UseMouseBox()->height() / 2));
  EXPECT_EQ(view->Controller().Mode(), CEditController::kPointEdit);
  EXPECT_LE((PointerPixel() - Pixel(6000, -4000)).manhattanLength(), 1);
  MoveTo(Pixel(6500, -4500));
  EXPECT_EQ(CFPoint(rect.GetPoint(rect.GetCurrentPoint())), CFPoint(6500, -4500));
  EXPECT_EQ(pointDialog->XEdit()->text(), "500");
  EXPECT_EQ(pointDialog->YEdit()->text(), "-500");
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Pixel(6500, -4500));
  EXPECT_EQ(view->Controller().Mode(), CEditController::kRoomSelected);
  EXPECT_EQ(doc.GetUndoList().GetCount(), steps + 1);
  EXPECT_TRUE(rect.IsValidPosition(rect.FindPoint(CFPoint(6500, -4500))));
  EXPECT_FALSE(view->IsPointEditDialogOpen());
  QApplication::processEvents();
  EXPECT_EQ(TopLevel<CDlgEditCeilings>(), nullptr);

  // The rotate dialog: the column follows the angle while it is open; Cancel
  // puts it back exactly, OK keeps the turn in one undo step.
  CColumns& columns = Systems().GetHead()->GetColumns();
  CColumn* turned = columns.GetList().GetHead();
  columns.SetSelected(turned);
  view->Controller().Context().SetMode(CEditController::kColumnSelected);
  std::vector<std::pair<float, float>> start;
  for (const auto& c : turned->GetPointList()) start.emplace_back(c->x, c->y);
  const auto corners = [&] {
    std::vector<std::pair<float, float>> out;
    for (const auto& c : turned->GetPointList()) out.emplace_back(c->x, c->y);
    return out;
  };
  bool followed = false;
  QTimer::singleShot(0, [&] {
    auto* rotate = TopLevel<CDlgRotate>();
    ASSERT_NE(rotate, nullptr);
    EXPECT_EQ(view->Controller().Mode(), CEditController::kRotateColumn);
    rotate->AngleBox()->setValue(45);
    followed = corners() != start;
    QTest::keyClick(rotate, Qt::Key_Escape);
  });
  ASSERT_TRUE(registry.Execute(CommandId::ColumnRotate));
  EXPECT_TRUE(followed);
  EXPECT_EQ(corners(), start);
  EXPECT_EQ(view->Controller().Mode(), CEditController::kIdle);
  const size_t beforeTurn = doc.GetUndoList().GetCount();
  columns.SetSelected(turned);
  QTimer::singleShot(0, [&] {
    auto* rotate = TopLevel<CDlgRotate>();
    ASSERT_NE(rotate, nullptr);
    Type(rotate->AngleBox()->findChild<QLineEdit*>(), "90");
    QTest::keyClick(rotate->AngleBox(), Qt::Key_Return);
  });
  ASSERT_TRUE(registry.Execute(CommandId::ColumnRotate));
  EXPECT_NE(corners(), start);
  EXPECT_EQ(doc.GetUndoList().GetCount(), beforeTurn + 1);

  // The legend: placed by a band, selected by a double click, moved with the
  // pointer put on its first corner.
  ASSERT_TRUE(registry.Execute(CommandId::LegendNew));
  QTest::mousePress(view->viewport(), Qt::LeftButton, {}, Pixel(7000, 0));
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, Pixel(9000, -2000));
  CLegend& legend = doc.GetActiveSpace()->GetLegend();
  ASSERT_FALSE(legend.IsNotPlaced());
  const CFPoint corner = legend.GetFirstCorner();
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, Pixel(corner.x + 50, corner.y - 50));
  ASSERT_TRUE(legend.IsSelected());
  pointer = QPoint();
  ASSERT_TRUE(registry.Execute(CommandId::LegendMove));
  EXPECT_EQ(view->Controller().Mode(), CEditController::kMoveLegend);
  EXPECT_LE((PointerPixel() - Pixel(corner.x, corner.y)).manhattanLength(), 1);
  MoveTo(Pixel(7500, 1000));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Pixel(7500, 1000));
  EXPECT_EQ(view->Controller().Mode(), CEditController::kIdle);
  EXPECT_EQ(legend.GetFirstCorner(), CFPoint(7500, 1000));
}

// The shape dialogs open with their first number selected, so the user's
// number replaces it; a room is drawn from typed corners alone, the first
// one measured from the origin.
TEST_F(RoomJourney, TypedNumbersReplaceTheShownOnesAndTypedCornersMakeARoom) {
  const std::unique_ptr<CNumberFieldSelector> selector(CNumberFieldSelector::Install(nullptr));
  CCommandRegistry& registry = CCommandRegistry::Instance();
  // Rectangle: "6000" typed over "5000" as the dialog opens; then a slip to
  // 50 km is refused with a message and the dialog stays.
  QTimer::singleShot(0, [this] {
    auto* rect = TopLevel<CDlgRectShape>();
    ASSERT_NE(rect, nullptr);
    // A failed check must not leave the modal dialog waiting.
    const auto close = qScopeGuard([rect] {
      if (rect->isVisible()) rect->reject();
    });
    ASSERT_TRUE(QTest::qWaitFor([rect] { return rect->WidthEdit()->hasFocus(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(rect->WidthEdit()->selectedText(), "5000");
    QTest::keyClicks(rect->WidthEdit(), "50006000");
    QTest::keyClick(rect->WidthEdit(), Qt::Key_Return);
    EXPECT_TRUE(rect->isVisible());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith("The room is too large"))
        << ui.messages[0].text.toStdString();
    Type(rect->WidthEdit(), "6000");
    QTest::keyClick(rect->WidthEdit(), Qt::Key_Return);
  });
  ASSERT_TRUE(registry.Execute(CommandId::ShapeRectangular));
  ASSERT_EQ(Systems().GetCount(), 1u);
  EXPECT_EQ(Sorted(Systems().GetHead()->GetRoofShape()),
            (std::vector<std::pair<float, float>>{{0, -4000}, {0, 0}, {6000, -4000}, {6000, 0}}));

  // Polygon: six corners typed, none clicked; Finish makes the room.
  ui.answers.push_back(IUserInterface::IdCancel);  // 18466: replace the room
  ui.answers.push_back(IUserInterface::IdOk);      // 138: all data lost
  ASSERT_TRUE(registry.Execute(CommandId::ShapePolygonal));
  CDlgNewShape* dialog = TopLevel<CDlgNewShape>();
  ASSERT_NE(dialog, nullptr);
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->XEdit()->hasFocus(); }));
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog->XEdit()->selectedText(), dialog->XEdit()->text());
  const std::pair<const char*, const char*> offsets[] = {{"1000", "-1000"}, {"4000", "0"},
                                                         {"0", "-2000"},    {"-2000", "0"},
                                                         {"0", "-2000"},    {"-2000", "0"}};
  for (auto [x, y] : offsets) {
    dialog->XEdit()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(dialog->XEdit(), x);
    QTest::keyClick(dialog->XEdit(), Qt::Key_Tab);
    ASSERT_TRUE(dialog->YEdit()->hasFocus());
    QTest::keyClicks(dialog->YEdit(), y);
    QTest::mouseClick(Button(dialog, "&Add point"), Qt::LeftButton);
  }
  CRoofShape& room = doc.GetActiveGridSystem()->GetRoofShape();
  ASSERT_EQ(room.GetPointCount(), 6);
  const size_t messages = ui.messages.size();
  QTest::mouseClick(Button(dialog, "&Finish"), Qt::LeftButton);
  EXPECT_EQ(ui.messages.size(), messages);
  EXPECT_EQ(view->Controller().Mode(), CEditController::kIdle);
  EXPECT_EQ(view->Controller().Context().NewShapeDialog(), nullptr);
  EXPECT_EQ(Sorted(room), (std::vector<std::pair<float, float>>{{1000, -5000},
                                                                {1000, -1000},
                                                                {3000, -5000},
                                                                {3000, -3000},
                                                                {5000, -3000},
                                                                {5000, -1000}}));
}

// The L-shaped room of the manual, typed into the new-shape dialog as offsets
// from the last corner, which its label and fields say they are.
TEST_F(RoomJourney, TheManualsLShapedRoomTypedAsOffsetsFromTheLastCorner) {
  ASSERT_TRUE(CCommandRegistry::Instance().Execute(CommandId::ShapePolygonal));
  CDlgNewShape* dialog = TopLevel<CDlgNewShape>();
  ASSERT_NE(dialog, nullptr);
  auto* label = dialog->findChild<QLabel*>("fromLastCorner");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->isVisible());
  EXPECT_TRUE(label->text().contains("from the last corner"));
  for (QLineEdit* field : dialog->findChildren<QLineEdit*>())
    EXPECT_TRUE(field->toolTip().contains("from the last corner"))
        << field->toolTip().toStdString();
  const std::pair<const char*, const char*> offsets[] = {
      {"0", "0"}, {"8000", "0"}, {"0", "-4000"}, {"-3000", "0"}, {"0", "-2000"}, {"-5000", "0"}};
  TypeCornersAndFinish(dialog, offsets);
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_EQ(Systems().GetCount(), 1u);
  EXPECT_EQ(Sorted(Systems().GetHead()->GetRoofShape()),
            (std::vector<std::pair<float, float>>{
                {0, -6000}, {0, 0}, {5000, -6000}, {5000, -4000}, {8000, -4000}, {8000, 0}}));
}

TEST_F(RoomJourney, AZoomWindowInTheMiddleOfAPolygonLetsItGoOn) {
  CCommandRegistry& registry = CCommandRegistry::Instance();
  ASSERT_TRUE(registry.Execute(CommandId::ShapePolygonal));
  ASSERT_NE(TopLevel<CDlgNewShape>(), nullptr);
  const auto click = [&](double x, double y) {
    MoveTo(Pixel(x, y));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Pixel(x, y));
  };
  click(0, 0);
  click(4000, 0);
  CRoofShape& room = doc.GetActiveGridSystem()->GetRoofShape();
  ASSERT_EQ(room.GetPointCount(), 2);

  // Zoom Window from its action while the polygon tool is at work.
  QAction* zoomWindow = registry.Action(CommandId::ZoomCustom);
  ASSERT_NE(zoomWindow, nullptr);
  registry.UpdateAllActions();
  ASSERT_TRUE(zoomWindow->isEnabled());
  const int zoomBefore = doc.GetActiveSpace()->GetTransfer().GetZoom();
  zoomWindow->trigger();
  EXPECT_EQ(view->Controller().Mode(), CEditController::kZoomRect);
  EXPECT_TRUE(view->Controller().HasSuspendedTool());
  registry.UpdateAllActions();
  EXPECT_FALSE(zoomWindow->isEnabled());

  // The band: its press and release add no corner.
  const QPoint from = Pixel(-1000, 1000);
  const QPoint to = Pixel(2000, -1000);
  QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
  QMouseEvent drag(QEvent::MouseMove, QPointF(to), view->viewport()->mapToGlobal(QPointF(to)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &drag);
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
  EXPECT_NE(doc.GetActiveSpace()->GetTransfer().GetZoom(), zoomBefore);
  EXPECT_EQ(view->Controller().Mode(), CEditController::kNewRoom);
  EXPECT_FALSE(view->Controller().HasSuspendedTool());
  EXPECT_EQ(room.GetPointCount(), 2);
  ASSERT_NE(TopLevel<CDlgNewShape>(), nullptr);

  // The polygon goes on and closes on its first corner.
  click(4000, -3000);
  click(0, -3000);
  ASSERT_EQ(room.GetPointCount(), 4);
  click(0, 0);
  EXPECT_EQ(view->Controller().Mode(), CEditController::kIdle);
  EXPECT_EQ(view->Controller().Context().NewShapeDialog(), nullptr);
  EXPECT_EQ(Sorted(room),
            (std::vector<std::pair<float, float>>{{0, -3000}, {0, 0}, {4000, -3000}, {4000, 0}}));
}

// A room of 10 ft by 12 ft 5 in typed in inches hangs down from the origin,
// off whole millimetres; laid out on 600 x 600, its first cross line stands
// 392.9 mm above its bottom wall, truncated where the wall lies in the
// drawing, and keeps that place through a save and an open.
TEST_F(RoomJourney, ARoomInFeetAndInchesGetsItsCrossLinesWhereTheRoomLies) {
  const int unitsBefore = CQuantoraApp::Instance().GetUnits();
  const auto restore =
      qScopeGuard([unitsBefore] { CQuantoraApp::Instance().SetUnits(unitsBefore); });
  CQuantoraApp::Instance().SetUnits(units::kInches);
  QTimer::singleShot(0, [] {
    auto* rect = TopLevel<CDlgRectShape>();
    ASSERT_NE(rect, nullptr);
    const auto close = qScopeGuard([rect] {
      if (rect->isVisible()) rect->reject();
    });
    // The width field has the focus with its text selected: typing replaces
    // it; Tab selects the depth.
    ASSERT_TRUE(QTest::qWaitFor([rect] { return rect->WidthEdit()->hasFocus(); }));
    QCoreApplication::processEvents();
    QTest::keyClicks(rect->WidthEdit(), "120");
    QTest::keyClick(rect->WidthEdit(), Qt::Key_Tab);
    ASSERT_TRUE(rect->DepthEdit()->hasFocus());
    QTest::keyClicks(rect->DepthEdit(), "149");
    QTest::keyClick(rect->DepthEdit(), Qt::Key_Return);
  });
  ASSERT_TRUE(CCommandRegistry::Instance().Execute(CommandId::ShapeRectangular));
  ASSERT_EQ(Systems().GetCount(), 1u);
  CGridSystem* system = doc.GetActiveGridSystem();
  ASSERT_NE(system, nullptr);

  system->GetMainRunner().SetLength(3600.0);
  system->GetShortCrossTee().SetLength(600.0);
  system->GetSettings().SetLayout(4, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
  system->GetPanels().SetWidth(600.0);
  system->GetPanels().SetLength(600.0);
  EXPECT_TRUE(doc.RecalculateActiveGridSystem(1).IsEmpty());
  const auto [line, bottom] = FirstCrossLineAndBottom(*system);
  EXPECT_NEAR(bottom, -3784.6, 0.001);
  EXPECT_NEAR(line - bottom, 392.9, 0.001);

  // Saved and opened again (the layout is made anew on opening).
  QTemporaryDir dir;
  const QString path = dir.filePath("feet.quantora");
  ASSERT_TRUE(doc.OnSaveDocument(path));
  CQuantoraDoc opened;
  ASSERT_TRUE(opened.OnOpenDocument(path));
  const CGridSystem& reopened = *opened.GetActiveSpace()->GetGridSystems().GetHead();
  const auto [lineAgain, bottomAgain] = FirstCrossLineAndBottom(reopened);
  EXPECT_EQ(bottomAgain, bottom);
  EXPECT_EQ(lineAgain, line);
}

// A 32 m room typed 900 mm across from the origin, its far wall past 2^15 mm
// there, gets the hangers of the same room at the origin, and keeps them
// through a save and an open.
TEST_F(RoomJourney, ALongRoomTypedAwayFromTheOriginGetsTheHangersItHasThere) {
  ASSERT_TRUE(CCommandRegistry::Instance().Execute(CommandId::ShapePolygonal));
  CDlgNewShape* dialog = TopLevel<CDlgNewShape>();
  ASSERT_NE(dialog, nullptr);
  const std::pair<const char*, const char*> offsets[] = {
      {"900", "0"}, {"32000", "0"}, {"0", "7300"}, {"-32000", "0"}};
  TypeCornersAndFinish(dialog, offsets);
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_EQ(Systems().GetCount(), 1u);
  CGridSystem* system = doc.GetActiveGridSystem();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(Sorted(system->GetRoofShape()), (std::vector<std::pair<float, float>>{
                                                {900, 0}, {900, 7300}, {32900, 0}, {32900, 7300}}));

  system->GetMainRunner().SetLength(3600.0);
  system->GetShortCrossTee().SetLength(600.0);
  system->GetSettings().SetLayout(4, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
  system->GetSettings().SetGridAngle(104);
  system->GetSettings().SetHangerDistances(1200.0f, 600.0f);
  system->GetPanels().SetWidth(600.0);
  system->GetPanels().SetLength(600.0);
  EXPECT_TRUE(doc.RecalculateActiveGridSystem(1).IsEmpty());
  EXPECT_EQ(system->GetSettings().GetHangerMarks().GetCount(), 196u);

  QTemporaryDir dir;
  const QString path = dir.filePath("long.quantora");
  ASSERT_TRUE(doc.OnSaveDocument(path));
  CQuantoraDoc opened;
  ASSERT_TRUE(opened.OnOpenDocument(path));
  const CGridSystem& reopened = *opened.GetActiveSpace()->GetGridSystems().GetHead();
  EXPECT_EQ(reopened.GetSettings().GetHangerMarks().GetCount(), 196u);
}

// A room of whole millimetres with a slanted wall typed where it lies
// across the drawing, and a column typed into it a hair inside that wall:
// the wall moved over the column's corner by 0.02 mm (a corner displaced in
// the Move Corner dialog) is refused, and a second column typed with a wall
// 0.01 mm from the first one's corner is taken, as at the origin.
class ColumnJourney : public RoomJourney, public testing::WithParamInterface<int> {};

TEST_P(ColumnJourney, ColumnsAHairFromAWallOrFromEachOtherAreJudgedAsAtTheOrigin) {
  const int x = GetParam();
  CCommandRegistry& registry = CCommandRegistry::Instance();
  // The first corner of each shape is typed from the origin, moved by x.
  const auto typeShape = [&](int command, int firstX, const char* firstY,
                             std::initializer_list<std::pair<const char*, const char*>> offsets) {
    ASSERT_TRUE(registry.Execute(command));
    CDlgNewShape* dialog = TopLevel<CDlgNewShape>();
    ASSERT_NE(dialog, nullptr);
    Type(dialog->XEdit(), QString::number(x + firstX));
    Type(dialog->YEdit(), firstY);
    QTest::mouseClick(Button(dialog, "&Add point"), Qt::LeftButton);
    for (auto [dx, dy] : offsets) {
      Type(dialog->XEdit(), dx);
      Type(dialog->YEdit(), dy);
      QTest::mouseClick(Button(dialog, "&Add point"), Qt::LeftButton);
    }
    QTest::mouseClick(Button(dialog, "&Finish"), Qt::LeftButton);
    EXPECT_EQ(view->Controller().Mode(), CEditController::kIdle);
  };
  // The slanted wall runs from (4586, 1200) to (1330, 4586); the column's
  // corner (3158, 2685) stands 0.0102 mm inside it.
  typeShape(CommandId::ShapePolygonal, 0, "0",
            {{"4586", "0"}, {"0", "1200"}, {"-3256", "3386"}, {"-1330", "0"}});
  typeShape(CommandId::ColumnPolygonal, 3158, "2685",
            {{"-700", "-100"}, {"-51", "-700"}, {"701", "100"}});
  for (const auto& message : ui.messages) ADD_FAILURE() << message.text.toStdString();
  CGridSystem* system = doc.GetActiveGridSystem();
  ASSERT_NE(system, nullptr);
  ASSERT_EQ(system->GetColumns().GetList().GetCount(), 1u);
  CRoofShape& walls = system->GetRoofShape();
  const auto drawn = Sorted(walls);
  ASSERT_EQ(drawn.size(), 5u);
  ASSERT_EQ(drawn.front(), (std::pair<float, float>(x, 0)));

  // The corner (1330, 4586) moved by (223, -232): the slanted wall would
  // pass 0.0213 mm beyond the column's corner.
  ASSERT_TRUE(registry.Execute(CommandId::ZoomBestFit));
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, Pixel(x + 1330, 4586));
  ASSERT_EQ(view->Controller().Mode(), CEditController::kRoomSelected);
  ASSERT_TRUE(walls.IsValidPosition(walls.GetCurrentPoint()));
  ASSERT_EQ(CFPoint(walls.GetPoint(walls.GetCurrentPoint())), CFPoint(x + 1330, 4586));
  ASSERT_TRUE(registry.Execute(CommandId::CornerMove));
  const QPointer<CDlgEditCeilings> pointDialog = TopLevel<CDlgEditCeilings>();
  ASSERT_NE(pointDialog, nullptr);
  Type(pointDialog->XEdit(), "223");
  Type(pointDialog->YEdit(), "-232");
  ui.messages.clear();
  QTest::mouseClick(pointDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                    Qt::LeftButton);
  EXPECT_EQ(ui.messages.size(), 1u);
  if (!ui.messages.empty()) {
    EXPECT_EQ(ui.messages[0].text, "The lines intersect.");
  }
  EXPECT_EQ(Sorted(walls), drawn);
  if (pointDialog) QTest::keyClick(pointDialog, Qt::Key_Escape);
  EXPECT_EQ(Sorted(walls), drawn);

  // A second column to the left of the first: its wall from (2425, 1537) to
  // (2394, 2136) passes 0.0100 mm beside the first column's corner
  // (2407, 1885).
  ui.messages.clear();
  typeShape(CommandId::ColumnPolygonal, 2425, "1537",
            {{"-31", "599"}, {"-600", "0"}, {"31", "-599"}});
  for (const auto& message : ui.messages) ADD_FAILURE() << message.text.toStdString();
  EXPECT_EQ(system->GetColumns().GetList().GetCount(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Places, ColumnJourney, testing::Values(0, 200000, -1000000),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == 0  ? std::string("AtTheOrigin")
                                  : info.param > 0 ? std::string("200mAcross")
                                                   : std::string("1kmBack");
                         });

}  // namespace

// The new user's walk: a corner typed a float's range away is refused with
// the drawing's limit (it used to go in as infinity and make the saved
// project unreadable); the room is drawn on, saved and opened again.
TEST_F(RoomJourney, ACornerTypedBeyondTheDrawingIsRefusedAndTheProjectOpensAgain) {
  ASSERT_TRUE(CCommandRegistry::Instance().Execute(CommandId::ShapePolygonal));
  CDlgNewShape* dialog = TopLevel<CDlgNewShape>();
  ASSERT_NE(dialog, nullptr);
  QPushButton* add = Button(dialog, "&Add point");
  QPushButton* apply = Button(dialog, "A&pply");
  QPushButton* finish = Button(dialog, "&Finish");
  ASSERT_TRUE(add && apply && finish);
  CRoofShape& room = doc.GetActiveGridSystem()->GetRoofShape();
  const auto typeOffset = [&](const QString& x, const QString& y) {
    Type(dialog->XEdit(), x);
    Type(dialog->YEdit(), y);
  };
  // A corner 152 mm short of the drawing's limit, and an offset past it.
  const double limit = drawinglimit::kMaxCoordinate;
  const QString nearLimit = QString::number(limit - 152, 'f', 0);
  typeOffset("0", "0");
  QTest::mouseClick(add, Qt::LeftButton);
  ASSERT_EQ(room.GetPointCount(), 1);

  // Beyond the drawing, and not a number: Apply and Add point each say why
  // and change nothing.
  const struct {
    QString x;
    QString y;
    const char* message;
  } refused[] = {
      {"1e308", "0", "The corner lies outside the drawing"},
      {"0", "-1e308", "The corner lies outside the drawing"},
      {QString::number(limit + 1, 'f', 0), "0", "The corner lies outside the drawing"},
      {"10000000", "0", "The corner lies outside the drawing"},
      {"0", "-16000000", "The corner lies outside the drawing"},
      {"nan", "0", "X and Y must be numbers."},
      {"0", "inf", "X and Y must be numbers."},
  };
  for (const auto& r : refused) {
    typeOffset(r.x, r.y);
    for (QPushButton* button : {apply, add}) {
      ui.messages.clear();
      QTest::mouseClick(button, Qt::LeftButton);
      ASSERT_EQ(ui.messages.size(), 1u) << r.x.toStdString() << " " << r.y.toStdString();
      EXPECT_TRUE(ui.messages[0].text.startsWith(r.message)) << ui.messages[0].text.toStdString();
      EXPECT_EQ(Sorted(room), (std::vector<std::pair<float, float>>{{0, 0}}));
      EXPECT_EQ(room.GetTrackingPoint(), CFPoint(0, 0));
    }
  }
  // Finish wants one more corner; the next corner typed is taken.
  ui.messages.clear();
  QTest::mouseClick(finish, Qt::LeftButton);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You have to add one more point.");
  typeOffset("0", "1000");
  QTest::mouseClick(add, Qt::LeftButton);
  typeOffset(nearLimit, "0");
  QTest::mouseClick(add, Qt::LeftButton);
  // An offset that fits alone but not added to the last corner.
  typeOffset("300", "0");
  ui.messages.clear();
  QTest::mouseClick(add, Qt::LeftButton);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].text.startsWith("The corner lies outside the drawing"));
  typeOffset("0", "-1000");
  QTest::mouseClick(add, Qt::LeftButton);
  ui.messages.clear();
  QTest::mouseClick(finish, Qt::LeftButton);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(view->Controller().Context().NewShapeDialog(), nullptr);
  const float x = static_cast<float>(limit - 152);
  const std::vector<std::pair<float, float>> drawn = {{0, 0}, {0, 1000}, {x, 0}, {x, 1000}};
  EXPECT_EQ(Sorted(room), drawn);

  // Saved and opened again, the room is there as it was drawn.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("typed.quantora");
  CUserMessages messages;
  ASSERT_TRUE(doc.OnSaveDocument(path, &messages)) << messages.Texts().join('\n').toStdString();
  CQuantoraDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(path, &messages))
      << messages.Texts().join('\n').toStdString();
  ASSERT_EQ(reopened.GetActiveSpace()->GetGridSystems().GetCount(), 1u);
  EXPECT_EQ(Sorted(reopened.GetActiveSpace()->GetGridSystems().GetHead()->GetRoofShape()), drawn);
}

// Layers of one drawing 3 km out, imported one after the other through the
// layer and scale dialog: each lands beside the others as the drawing has
// them, and each import says that the layer was moved. A title block at the
// drawing's origin comes in too, moved alike, and takes no room away.
TEST_F(RoomJourney, LayersOfADrawingFarOutLieSideBySide) {
  using namespace dxftest;
  Files files;
  const Pairs rooms = Join({Rectangle("ROOMS", 3000.5, 400, 3010.5, 408),
                            Rectangle("OFFICES", 3030.5, 420, 3036.5, 424)});
  const struct {
    const char* name;
    QString path;
    // The layer chosen (arrow keys below the first) and where the lowest
    // corner of its room lands, mm.
    std::vector<std::pair<int, std::pair<float, float>>> imports;
  } cases[] = {
      {"rooms alone",
       files.write(Text(Drawing({"ROOMS", "OFFICES"}, rooms)), "rooms.dxf"),
       {{0, {500, 400000}}, {1, {30500, 420000}}}},
      // The drawing spans 3,036.5 m across: moved by 1,518 m, its middle.
      {"rooms and a title block at the origin",
       files.write(Text(Drawing({"ROOMS", "OFFICES", "TITLE"},
                                Join({rooms, Rectangle("TITLE", 0, 0, 0.42, 0.297)}))),
                   "titled.dxf"),
       {{2, {-1518000, 0}}, {1, {1512500, 420000}}, {0, {1482500, 400000}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CRoomTools::ClearRooms(view->Controller());
    for (const auto& [downs, lands] : c.imports) {
      SCOPED_TRACE(downs);
      // Chooses the layer `downs` below the first with the arrow key, types
      // the ratio and clicks OK.
      bool seen = false;
      QTimer::singleShot(0, [&, downs = downs] {
        auto* dialog = qobject_cast<CDxfImportDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        dialog->Layers()->setFocus();
        for (int i = 0; i < downs; ++i) QTest::keyClick(dialog->Layers(), Qt::Key_Down);
        dialog->Ratio()->setFocus();
        QTest::keyClick(dialog->Ratio(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog->Ratio(), "1000");
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
      });
      ui.fileChoices = {c.path};
      ui.messages.clear();
      // A later layer is added to the rooms there (OK keeps them).
      const size_t before = Systems().GetCount();
      ui.answers = {IUserInterface::IdOk};
      ASSERT_TRUE(CCommandRegistry::Instance().Execute(CommandId::DxfImport));
      EXPECT_TRUE(seen);
      ASSERT_EQ(Systems().GetCount(), before + 1);
      EXPECT_EQ(Sorted(Systems().GetTail()->GetRoofShape()).front(), lands);
      ASSERT_FALSE(ui.messages.empty());
      EXPECT_TRUE(ui.messages.back().text.contains("was moved by"))
          << ui.messages.back().text.toStdString();
    }
  }
}

// A drawing with an outline in a column, drawn first: through the layer
// and scale dialog it comes in as one room with one column, and the import
// says that it left the outline out.
TEST_F(RoomJourney, AnOutlineInsideAColumnIsLeftOut) {
  using namespace dxftest;
  Files files;
  const auto rect = [](double x0, double y0, double x1, double y1) {
    return LwPolyline("ROOMS", {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  };
  const QString path = files.write(
      Text(Drawing({"ROOMS"}, Join({rect(3, 3, 4, 4), rect(0, 0, 10, 8), rect(2, 2, 6, 6)}))),
      "nested.dxf");
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CDxfImportDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = true;
    dialog->Ratio()->setFocus();
    QTest::keyClick(dialog->Ratio(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(dialog->Ratio(), "1000");
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  ui.fileChoices = {path};
  ASSERT_TRUE(CCommandRegistry::Instance().Execute(CommandId::DxfImport));
  EXPECT_TRUE(seen);
  ASSERT_EQ(Systems().GetCount(), 1u);
  const CGridSystem* room = Systems().GetHead();
  EXPECT_EQ(Sorted(room->GetRoofShape()),
            (std::vector<std::pair<float, float>>{{0, 0}, {0, 8000}, {10000, 0}, {10000, 8000}}));
  ASSERT_EQ(room->GetColumns().GetList().GetCount(), 1u);
  EXPECT_EQ(Sorted(*room->GetColumns().GetList().GetHead()),
            (std::vector<std::pair<float, float>>{
                {2000, 2000}, {2000, 6000}, {6000, 2000}, {6000, 6000}}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "1 outline(s) of the layer were left out: they lie inside a column, where no ceiling "
            "is laid.");
}

// A drawing whose columns touch: one against the room's wall, two sharing a
// wall. Through the layer and scale dialog it comes in as one room with two
// columns, the two that share a wall joined into one, whatever the order of
// the outlines; the layout takes the room and the take-off counts the room
// less its columns, and the import says what it joined.
TEST_F(RoomJourney, ColumnsTouchingAWallOrEachOtherComeInAsTheLayoutTakesThem) {
  using namespace dxftest;
  const auto rect = [](double x0, double y0, double x1, double y1) {
    return LwPolyline("ROOMS", {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  };
  const std::vector<Pairs> outlines = {rect(6, 2, 8, 4), rect(0, 0, 10, 8), rect(0, 3, 1, 4),
                                       rect(4, 2, 6, 4)};
  using Corners = std::vector<std::pair<float, float>>;
  for (const std::vector<int>& order :
       std::vector<std::vector<int>>{{0, 1, 2, 3}, {1, 3, 2, 0}, {2, 0, 3, 1}}) {
    SCOPED_TRACE(testing::PrintToString(order));
    Files files;
    Pairs drawn;
    for (int i : order) {
      const Pairs& outline = outlines[static_cast<size_t>(i)];
      drawn.insert(drawn.end(), outline.begin(), outline.end());
    }
    const QString path = files.write(Text(Drawing({"ROOMS"}, drawn)), "touching.dxf");
    ui.messages.clear();
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<CDxfImportDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      seen = true;
      dialog->Ratio()->setFocus();
      QTest::keyClick(dialog->Ratio(), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(dialog->Ratio(), "1000");
      QTest::keyClick(dialog->Ratio(), Qt::Key_Return);
    });
    // The rooms of the turn before are replaced: not added (Cancel), and
    // their data may go (OK).
    if (!Systems().IsEmpty()) ui.answers = {IUserInterface::IdCancel, IUserInterface::IdOk};
    ui.fileChoices = {path};
    ASSERT_TRUE(CCommandRegistry::Instance().Execute(CommandId::DxfImport));
    EXPECT_TRUE(seen);
    ASSERT_EQ(Systems().GetCount(), 1u);
    CGridSystem* room = Systems().GetHead();
    EXPECT_EQ(Sorted(room->GetRoofShape()),
              (Corners{{0, 0}, {0, 8000}, {10000, 0}, {10000, 8000}}));
    std::vector<Corners> columns;
    for (const auto& column : room->GetColumns().GetList()) columns.push_back(Sorted(*column));
    std::sort(columns.begin(), columns.end());
    EXPECT_EQ(columns,
              (std::vector<Corners>{{{0, 3000}, {0, 4000}, {1000, 3000}, {1000, 4000}},
                                    {{4000, 2000}, {4000, 4000}, {8000, 2000}, {8000, 4000}}}));
    EXPECT_TRUE(room->GetColumns().AreValid(room->GetRoofShape()))
        << room->GetColumns().DescribeFault(room->GetRoofShape()).toStdString();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().icon, IUserInterface::Information);
    EXPECT_EQ(ui.messages.back().text,
              "1 outline(s) of the layer touch, overlap or cross another column of their room "
              "and were joined with it into one column.");
  }
}
