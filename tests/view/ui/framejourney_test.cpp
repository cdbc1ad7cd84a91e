// A journey offscreen: a room of 10 ft by 12 ft 5 in typed into the real
// Rectangular dialog in inches hangs down from the origin, off whole
// millimetres; laid out on 600 x 600, its first cross line stands 392.9 mm
// above its bottom wall, truncated where the wall lies in the drawing, and
// keeps that place through a save and an open.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "ceiling/gridsystem.h"
#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "journeyhelpers.h"
#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "platform/uiseam.h"
#include "platform/units.h"
#include "view/ui/quantoraview.h"
#include "view/ui/roomcommands.h"
#include "view/ui/shapedialogs.h"

namespace {

using journey::TopLevel;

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

class FrameJourney : public testing::Test {
 protected:
  void SetUp() override {
    SetUserInterface(&ui);
    unitsBefore = CQuantoraApp::Instance().GetUnits();
    CQuantoraApp::Instance().SetUnits(units::kInches);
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
    CQuantoraApp::Instance().SetUnits(unitsBefore);
    SetUserInterface(nullptr);
  }

  CRecordingUserInterface ui;
  CQuantoraDoc doc;
  std::unique_ptr<CQuantoraView> view;
  int unitsBefore = 0;
};

TEST_F(FrameJourney, ARoomInFeetAndInchesGetsItsCrossLinesWhereTheRoomLies) {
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
  ASSERT_EQ(doc.GetActiveSpace()->GetGridSystems().GetCount(), 1u);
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

}  // namespace
