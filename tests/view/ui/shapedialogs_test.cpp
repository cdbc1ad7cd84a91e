// The point edit dialog's life: cancelled when its view goes or another
// drawing view takes the focus, with the outline put back. The rotate
// dialog refusing a turn through the walls.
#include "view/ui/shapedialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTest>

#include "../viewscene.h"
#include "ceiling/column.h"
#include "document/dimline.h"
#include "document/quantoradoc.h"
#include "geometry/polyshape.h"
#include "journeyhelpers.h"
#include "keywalk.h"
#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "platform/uiseam.h"
#include "testsupport.h"
#include "view/ui/dimlinepropdlg.h"
#include "view/ui/legendprop.h"
#include "view/ui/quantoraview.h"
#include "view/ui/roomcommands.h"

namespace {

using journey::TopLevel;

class ShapeDialogLife : public testing::Test {
 protected:
  void SetUp() override {
    SetUserInterface(&ui);
    system = viewscene::AddRoom(doc, 0, 0, 6000, 4000);
    system->GetRoofShape().SetKind(1);
    view = std::make_unique<CQuantoraView>(doc);
    InstallRoomCommands(*view);
    other = std::make_unique<CQuantoraView>(otherDoc);
    InstallRoomCommands(*other);
    CCommandRegistry::Instance().SetRoute(
        [this] { return std::vector<CCommandTarget*>{view.get()}; });
    CRoofShape& room = system->GetRoofShape();
    room.SetCurrentPoint(room.FindPoint(CFPoint(6000, 4000)));
    view->Controller().SetEditedShape(&room);
    view->Controller().Context().SetMode(CEditController::kRoomSelected);
  }
  void TearDown() override {
    CCommandRegistry::Instance().SetRoute({});
    other.reset();
    view.reset();
    SetUserInterface(nullptr);
  }
  // Opens the dialog and moves the corner by a typed displacement.
  CDlgEditCeilings* OpenAndApply() {
    EXPECT_TRUE(CCommandRegistry::Instance().Execute(CommandId::CornerMove));
    CDlgEditCeilings* dialog = TopLevel<CDlgEditCeilings>();
    if (!dialog) return nullptr;
    dialog->XEdit()->setText("500");
    dialog->Form().SetXText("500");
    EXPECT_TRUE(dialog->Apply());
    EXPECT_TRUE(Has(6500, 4000));
    return dialog;
  }
  bool Has(float x, float y) {
    CRoofShape& room = system->GetRoofShape();
    return room.IsValidPosition(room.FindPoint(CFPoint(x, y)));
  }

  CRecordingUserInterface ui;
  CQuantoraDoc doc;
  CQuantoraDoc otherDoc;
  CGridSystem* system = nullptr;
  std::unique_ptr<CQuantoraView> view;
  std::unique_ptr<CQuantoraView> other;
};

TEST_F(ShapeDialogLife, AnotherDrawingViewTakingTheFocusCancelsIt) {
  QPointer<CDlgEditCeilings> dialog = OpenAndApply();
  ASSERT_TRUE(dialog);
  // The dialog's own view taking the focus back changes nothing.
  QFocusEvent own(QEvent::FocusIn);
  QApplication::sendEvent(view.get(), &own);
  EXPECT_TRUE(view->IsPointEditDialogOpen());
  QFocusEvent focus(QEvent::FocusIn);
  QApplication::sendEvent(other.get(), &focus);
  EXPECT_FALSE(view->IsPointEditDialogOpen());
  EXPECT_TRUE(Has(6000, 4000));
  EXPECT_FALSE(Has(6500, 4000));
  EXPECT_EQ(view->Controller().Mode(), CEditController::kIdle);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(dialog);
}

TEST_F(ShapeDialogLife, ItGoesWithItsView) {
  QPointer<CDlgEditCeilings> dialog = OpenAndApply();
  ASSERT_TRUE(dialog);
  view.reset();
  EXPECT_FALSE(dialog);
  EXPECT_TRUE(Has(6000, 4000));
  EXPECT_FALSE(Has(6500, 4000));
}

// A new-shape dialog that has ended waits for its deletion; its view may go
// first (closed in the same event), and the dialog must not reach back to it.
// The sanitizer build reports the reach.
TEST_F(ShapeDialogLife, AnEndedNewShapeDialogIsDeletedSafelyAfterItsView) {
  CPolyShape outline;
  for (bool child : {false, true}) {
    SCOPED_TRACE(child ? "a child of the view" : "a window of its own");
    QPointer<CDlgNewShape> dialog =
        new CDlgNewShape(*view, outline, 0, child ? view.get() : nullptr);
    dialog->show();
    dialog->reject();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(view->Controller().Context().NewShapeDialog(), nullptr);
    view.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    view = std::make_unique<CQuantoraView>(doc);
    InstallRoomCommands(*view);
  }
}

TEST_F(ShapeDialogLife, RotateRefusesATurnThroughTheWallsAndStaysOpen) {
  // A column 4500 mm long in a room 4000 mm deep: a quarter turn cannot be.
  CColumn* column = viewscene::AddColumn(*system, 500, 1500, 5000, 2100);
  system->GetColumns().SetSelected(column);
  std::vector<std::pair<float, float>> start;
  for (const auto& c : column->GetPointList()) start.emplace_back(c->x, c->y);
  CDlgRotate dialog(*view);
  dialog.AngleBox()->setValue(90);
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);  // not ended
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The lines intersect.");
  // A smaller angle that fits is kept.
  dialog.AngleBox()->setValue(3);
  const size_t steps = doc.GetUndoList().GetCount();
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(doc.GetUndoList().GetCount(), steps + 1);
  std::vector<std::pair<float, float>> turned;
  for (const auto& c : column->GetPointList()) turned.emplace_back(c->x, c->y);
  EXPECT_NE(turned, start);
}

TEST_F(ShapeDialogLife, EveryDrawingDialogOpensReadyForTheKeyboard) {
  // The corner edit, modeless over the drawing.
  ASSERT_TRUE(CCommandRegistry::Instance().Execute(CommandId::CornerMove));
  CDlgEditCeilings* corner = TopLevel<CDlgEditCeilings>();
  ASSERT_TRUE(corner);
  EXPECT_TRUE(keywalk::OpensReadyForTheKeyboard(corner, "'X'"));
  corner->reject();
  CColumn* column = viewscene::AddColumn(*system, 500, 500, 1000, 1000);
  system->GetColumns().SetSelected(column);
  CDlgRotate rotate(*view);
  EXPECT_TRUE(keywalk::OpensReadyForTheKeyboard(&rotate, "'Angle'"));
  CDlgRectShape rectangle(0);
  EXPECT_TRUE(keywalk::OpensReadyForTheKeyboard(&rectangle, "'Width'"));
  CPolyShape outline;
  CDlgNewShape polygon(*view, outline, 0);
  EXPECT_TRUE(keywalk::OpensReadyForTheKeyboard(&polygon, "'X'"));
  auto& lines = doc.GetActiveSpace()->GetDimLines();
  lines.AddHead(std::make_unique<CDimLine>(CDPoint(0, 0), CDPoint(4000, 0), CDPoint(0, 0),
                                           CDPoint(4000, 0), 5000, CDimLine::Horizontal));
  CDlgDimLineProp dimension(doc, *lines.GetHead());
  EXPECT_TRUE(keywalk::OpensReadyForTheKeyboard(&dimension, "'Text above dimension line'"));
  EXPECT_TRUE(keywalk::ModalReadyForTheKeyboard([] { RunLegendProperties(nullptr); },
                                                {"'Change Font ...'"}));
}

// A size refused by the rectangle dialog, typed and entered as a user
// does: the message writes the limit in the user's format, and the
// refused field has the focus with its text selected, so that the
// correction typed at once replaces it.
TEST(RectangleDialog, ARefusedSizeIsCorrectedByTypingAtOnce) {
  testsupport::LocaleScope locale(QLocale(QLocale::German, QLocale::Germany));
  const struct {
    bool depth;  // the field typed into: the depth, else the width
    const char* typed;
    const char* message;
  } cases[] = {
      {false, "3000000", "at most 2.097.152 mm."},
      {true, "2097153", "at most 2.097.152 mm."},
      {false, "abc", "must be numbers greater than 0."},
      {true, "0", "must be numbers greater than 0."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.depth ? "depth " : "width ") + c.typed);
    CScopedRecordingUserInterface ui;
    CDlgRectShape dialog(0);
    dialog.show();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* field = c.depth ? dialog.DepthEdit() : dialog.WidthEdit();
    QLineEdit* other = c.depth ? dialog.WidthEdit() : dialog.DepthEdit();
    ASSERT_EQ(QApplication::focusWidget(), dialog.WidthEdit());
    if (c.depth) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, c.typed);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.endsWith(c.message)) << ui.messages[0].text.toStdString();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(QApplication::focusWidget(), "6000");
    EXPECT_EQ(field->text().toStdString(), "6000");
    EXPECT_EQ(other->text().toStdString(), c.depth ? "5000" : "4000");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Form().Width(), c.depth ? 5000.0 : 6000.0);
    EXPECT_EQ(dialog.Form().Depth(), c.depth ? 6000.0 : 4000.0);
  }
}

}  // namespace
