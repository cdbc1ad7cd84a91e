// A user draws, selects, changes, copies, pastes, keeps in the gallery and
// deletes annotation shapes through the real widgets, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "annotations/annotationstore.h"
#include "annotations/paintgallery.h"
#include "annotations/painttext.h"
#include "annotations/ui/paintgallerydlg.h"
#include "annotations/ui/textdlg.h"
#include "platform/commandids.h"
#include "platform/uiseam.h"
#include "sketchview.h"

namespace {

// Runs `step` once a popup menu is up, or a modal window with no menu over it.
void WhenShown(std::function<void(QWidget*)> step, bool popup = false) {
  // Polls every 10 ms and deletes itself after running the step once. It must be armed before the
  // action that opens the window. Without a popup flag it skips any frame while a menu is still
  // up, so a dialog opened from a menu item is handled only after the menu has gone.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, step, popup] {
    QWidget* w = popup                               ? QApplication::activePopupWidget()
                 : QApplication::activePopupWidget() ? nullptr
                                                     : QApplication::activeModalWidget();
    if (!w) return;
    timer->stop();
    timer->deleteLater();
    step(w);
  });
  timer->start();
}

// Picks the action whose data equals the command id and triggers it with Return. If no item
// matches, the menu is closed before the failure is recorded, so the test does not wait on an open
// menu.
void ChooseMenuItem(int id) {
  WhenShown(
      [id](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions()) {
          if (a->data().toInt() != id) continue;
          menu->setActiveAction(a);
          QTest::keyClick(menu, Qt::Key_Return);
          return;
        }
        menu->close();
        ADD_FAILURE() << "no item " << id;
      },
      true);
}

// Finds the edit and the OK button by the object names "text" and "ok", replaces any text in the
// edit, and confirms.
void TypeText(const QString& text) {
  WhenShown([text](QWidget* w) {
    auto* edit = w->findChild<QLineEdit*>("text");
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::mouseClick(w->findChild<QPushButton*>("ok"), Qt::LeftButton);
  });
}

// Sends a move with no button held, delivered at once through sendEvent.
void Move(QWidget* w, const QPoint& p) {
  QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

// Checks the 3×3 block around the point, so a one-pixel offset in rendering still counts.
bool Inked(const QImage& image, const QPoint& p) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (image.pixelColor(p + QPoint(dx, dy)) != QColor(Qt::white)) return true;
  return false;
}

// Records messages; text questions go to the program's text dialog.
class DialogsAskTexts : public CRecordingUserInterface {
 public:
  // Calls the base version instead of the recorded answers, so text questions go through the asker
  // installed in SetUp.
  bool AskText(TextQuestion question, QString& text) override {
    return IUserInterface::AskText(question, text);
  }
};

class AnnotationJourney : public testing::Test {
 protected:
  // Resets the shared static state (tool, copy buffer and gallery) so that each test starts clean.
  // TearDown undoes these steps in reverse order.
  void SetUp() override {
    InstallAnnotationHooks();
    CPaintManager::ResetTool();
    *CPaintManager::GetCopyBuffer() = CPaintCopy();
    CPaintGallery::Instance().Clear();
    IUserInterface::SetTextAsker([](IUserInterface::TextQuestion question, QString& text) {
      return CTextDlg::Ask(static_cast<int>(question), text);
    });
    SetUserInterface(&recorder);
  }
  void TearDown() override {
    SetUserInterface(nullptr);
    IUserInterface::SetTextAsker({});
    CPaintGallery::Instance().Clear();
    RemoveAnnotationHooks();
  }
  DialogsAskTexts recorder;
};

}  // namespace

TEST_F(AnnotationJourney, DrawChangeCopyPasteKeepAndDelete) {
  CQuantoraDoc doc;
  SketchView view(doc);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  CPaintManager& manager = view.Manager();

  // A line from (20, -20) to (200, -20).
  CAnnotationTools::RunPaintCommand(CommandId::PaintLine);
  // The first click starts the line and the move drags its second point. The second click at (200,
  // -20) finishes it and ends mouse tracking.
  QTest::mouseClick(&view, Qt::LeftButton, {}, SketchView::Pixel(20, -20));
  Move(&view, SketchView::Pixel(120, -60));
  EXPECT_EQ(manager.GetShapes().back()->Points()[1], CDPoint(120, -60));
  QTest::mouseClick(&view, Qt::LeftButton, {}, SketchView::Pixel(200, -20));
  ASSERT_EQ(manager.GetShapes().size(), 1u);
  EXPECT_EQ(manager.GetShapes().back()->GetMode(), CPaintBase::kModeFinished);
  EXPECT_FALSE(view.hasMouseTracking());
  EXPECT_TRUE(Inked(view.grab().toImage(), SketchView::Pixel(110, -20)));
  EXPECT_TRUE(doc.IsModified());

  // Select it and give it the heaviest weight from the context menu.
  QTest::mouseDClick(&view, Qt::LeftButton, {}, SketchView::Pixel(110, -22));
  ASSERT_TRUE(manager.HasSelection());
  // Armed before the right click that opens the context menu.
  ChooseMenuItem(CommandId::AnnotationWeight3);
  QTest::mousePress(&view, Qt::RightButton, {}, SketchView::Pixel(110, -22));
  QTest::mouseRelease(&view, Qt::RightButton, {}, SketchView::Pixel(110, -22));
  EXPECT_EQ(view.menusShown, 1);
  // Weight 3 gives pen width 7, so the probe below moves to y = -23, inside the wider stroke.
  EXPECT_EQ(manager.GetShapes().back()->GetPenWidth(), 7);
  EXPECT_TRUE(Inked(view.grab().toImage(), SketchView::Pixel(110, -23)));

  // Recolour it through the colour dialog.
  QTest::mouseDClick(&view, Qt::LeftButton, {}, SketchView::Pixel(110, -22));
  ChooseMenuItem(CommandId::AnnotationColor);
  WhenShown([](QWidget* w) {
    auto* dialog = qobject_cast<QColorDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    dialog->setCurrentColor(QColor(0, 0, 255));
    dialog->accept();
  });
  QTest::mouseClick(&view, Qt::RightButton, {}, SketchView::Pixel(110, -22));
  // Blue (0, 0, 255) is stored as 0x00BBGGRR, that is 0x00FF0000.
  EXPECT_EQ(manager.GetShapes().back()->GetColor(), 0x00FF0000u);

  // A text typed into the text dialog.
  CAnnotationTools::RunPaintCommand(CommandId::PaintText);
  TypeText("Exit");
  QTest::mouseClick(&view, Qt::LeftButton, {}, SketchView::Pixel(30, -150));
  ASSERT_EQ(manager.GetShapes().size(), 2u);
  EXPECT_EQ(static_cast<CPaintText&>(*manager.GetShapes().back()).GetText(), "Exit");
  // Placing the text returns the tool to 0.
  EXPECT_EQ(CPaintManager::GetCurrentTool(), 0);

  // Copy the line and paste it: it lands at the model origin.
  QTest::mouseDClick(&view, Qt::LeftButton, {}, SketchView::Pixel(110, -22));
  CAnnotationTools::Copy(manager, view.PaintView());
  CAnnotationTools::Paste(manager, view.PaintView());
  ASSERT_EQ(manager.GetShapes().size(), 3u);
  EXPECT_EQ(manager.GetShapes().back()->Points()[0], CDPoint(0, 0));
  // The paste keeps the line's 180 mm length: (20, -20) to (200, -20) becomes (0, 0) to (180, 0).
  EXPECT_EQ(manager.GetShapes().back()->Points()[1], CDPoint(180, 0));

  // Keep the text in the gallery, then insert it from the gallery dialog.
  QTest::mouseDClick(&view, Qt::LeftButton, {}, SketchView::Pixel(32, -152));
  ASSERT_TRUE(manager.IsTextSelected());
  ChooseMenuItem(CommandId::AnnotationAddToGallery);
  TypeText("Exit sign");  // the name, once the menu has gone
  QTest::mousePress(&view, Qt::RightButton, {}, SketchView::Pixel(32, -152));
  ASSERT_NE(CPaintGallery::Instance().FindEntry("Exit sign"), nullptr);
  {
    // Scoped so the dialog is destroyed before the shape count is checked; Insert adds a fourth
    // shape with the kept text.
    CPaintGalleryDlg gallery(CPaintGallery::Instance(), &doc, &view.PaintView(), &view);
    gallery.show();
    auto* list = gallery.findChild<QListWidget*>("list");
    ASSERT_EQ(list->count(), 1);
    QTest::mouseClick(gallery.findChild<QPushButton*>("insert"), Qt::LeftButton);
    EXPECT_EQ(gallery.result(), QDialog::Accepted);
  }
  ASSERT_EQ(manager.GetShapes().size(), 4u);
  EXPECT_EQ(static_cast<CPaintText&>(*manager.GetShapes().back()).GetText(), "Exit");

  // Delete the first line through the context menu.
  QTest::mouseDClick(&view, Qt::LeftButton, {}, SketchView::Pixel(110, -22));
  ChooseMenuItem(CommandId::AnnotationDelete);
  QTest::mousePress(&view, Qt::RightButton, {}, SketchView::Pixel(110, -22));
  EXPECT_EQ(manager.GetShapes().size(), 3u);
  EXPECT_FALSE(Inked(view.grab().toImage(), SketchView::Pixel(110, -20)));
  // The whole journey must pass without any message to the user.
  EXPECT_TRUE(recorder.messages.empty());
}

// OK with an empty text keeps the dialog open and shows one message. Return after typing accepts
// it.
TEST_F(AnnotationJourney, TextDialogRefusesAnEmptyTextAndCancelsQuietly) {
  CTextDlg dialog(CTextDlgModel::kGalleryName);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "New Gallery Item");
  QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(recorder.messages.size(), 1u);
  QTest::keyClicks(dialog.findChild<QLineEdit*>("text"), "Lamp");
  QTest::keyClick(dialog.findChild<QLineEdit*>("text"), Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.GetText(), "Lamp");

  // Escape rejects the dialog and adds no message.
  CTextDlg cancelled;
  cancelled.show();
  QTest::keyClick(&cancelled, Qt::Key_Escape);
  EXPECT_EQ(cancelled.result(), QDialog::Rejected);
  EXPECT_EQ(recorder.messages.size(), 1u);
}

TEST_F(AnnotationJourney, GalleryDialogDeletesAndDisablesWhenEmpty) {
  CQuantoraDoc doc;
  auto line = CPaintBase::Create(CPaintBase::kLine);
  line->Points() = {CDPoint(0, 0), CDPoint(5, 5)};
  CScopedRecordingUserInterface answers;
  // The names for the two AddShape calls come from these answers, in this order. Item 0 being "a"
  // shows that the list does not follow the order of the answers.
  answers.textAnswers = {"b", "a"};
  CPaintGallery::Instance().AddShape(*line);
  CPaintGallery::Instance().AddShape(*line);
  CPaintGalleryDlg dialog(CPaintGallery::Instance(), &doc, nullptr);
  dialog.show();
  auto* list = dialog.findChild<QListWidget*>("list");
  auto* remove = dialog.findChild<QPushButton*>("delete");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "a");
  list->setCurrentRow(1);
  QTest::mouseClick(remove, Qt::LeftButton);
  ASSERT_EQ(list->count(), 1);
  // After deleting row 1 the remaining row becomes current.
  EXPECT_EQ(list->currentRow(), 0);
  QTest::mouseClick(remove, Qt::LeftButton);
  EXPECT_EQ(list->count(), 0);
  // With the list empty, Delete and Insert are both disabled, and the gallery is marked modified.
  EXPECT_FALSE(remove->isEnabled());
  EXPECT_FALSE(dialog.findChild<QPushButton*>("insert")->isEnabled());
  EXPECT_TRUE(CPaintGallery::Instance().IsModified());
}
