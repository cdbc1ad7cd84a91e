#include "acoustic/ui/acousticsheet.h"
#include "acoustic/ui/acousticchartpage.h"
#include "acoustic/ui/acousticdatapage.h"
#include "acoustic/ui/acousticreportpage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include "acoustic/acoustic.h"
#include "acoustic/surfaceeditor.h"
#include "platform/ui/propertysheet.h"

namespace {

CMaterialInfo Plaster() {
  CMaterialInfo m(QStringLiteral("plaster"), 0.0, 0.0);
  m.coefficients.fill(0.05);
  return m;
}

// A rectangular room as the Acoustic command hands it to the sheet.
void AddDrawnRoom(CAcoustic& acoustic) {
  CAcousticRoom r;
  r.outline = {{0, 0}, {4000, 0}, {4000, 5000}, {0, 5000}};
  r.lowerCorner = {-1, -1};
  r.upperCorner = {4001, 5001};
  r.floorArea = 4000.0 * 5000.0;
  acoustic.data.rooms.push_back(std::move(r));
}

CPropertySheet* ActiveSheet() {
  return qobject_cast<CPropertySheet*>(QApplication::activeModalWidget());
}

}  // namespace

TEST(AcousticSheetJourney, CommandOpensTheSheetAndClosesWithOkOrCancel) {
  InstallAcousticSheet();
  CAcoustic acoustic;
  AddDrawnRoom(acoustic);

  bool sawPages = false;
  QString report;
  QTimer::singleShot(0, [&] {
    CPropertySheet* sheet = ActiveSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->GetPageCount(), 3);
    auto* data = qobject_cast<CAcousticDataPage*>(sheet->GetPage(0));
    ASSERT_NE(data, nullptr);
    auto* tree = data->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->topLevelItemCount(), 1);
    // Give every surface plaster through the model the page shows, then type a height.
    CAcousticRoom& room = acoustic.data.rooms[0];
    CSurfaceEditor editor(room);
    for (int w = 1; w <= 4; ++w) editor.setBasicMaterial(SurfaceRef::wall(w), Plaster());
    editor.setBasicMaterial(SurfaceRef::floor(), Plaster());
    editor.setBasicMaterial(SurfaceRef::ceiling(), Plaster());
    auto* height = data->findChild<QLineEdit*>();
    height->selectAll();
    QTest::keyClicks(height, "3.00");
    EXPECT_TRUE(sheet->SetActivePage(1));
    EXPECT_DOUBLE_EQ(room.height, 3000.0);
    EXPECT_TRUE(sheet->SetActivePage(2));
    auto* reportPage = qobject_cast<CAcousticReportPage*>(sheet->GetPage(2));
    report = reportPage->View()->toPlainText();
    sawPages = true;
    EXPECT_TRUE(sheet->PressOK());
  });
  EXPECT_EQ(acoustic.EditData(1), 1);
  EXPECT_TRUE(sawPages);
  EXPECT_TRUE(report.contains("plaster"));
  EXPECT_EQ(acoustic.data.modified, 1);

  // A bad height keeps the sheet open on the Data Window; Cancel closes it.
  bool refused = false;
  QTimer::singleShot(0, [&] {
    CPropertySheet* sheet = ActiveSheet();
    ASSERT_NE(sheet, nullptr);
    auto* height = sheet->GetPage(0)->findChild<QLineEdit*>();
    height->selectAll();
    QTest::keyClicks(height, "word");
    // The refusal shows message 15; close it when it appears.
    QTimer::singleShot(0, [] {
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    refused = !sheet->SetActivePage(1);
    EXPECT_EQ(sheet->GetActiveIndex(), 0);
    EXPECT_TRUE(sheet->PressCancel());
  });
  EXPECT_EQ(acoustic.EditData(1), 0);
  EXPECT_TRUE(refused);
  EXPECT_DOUBLE_EQ(acoustic.data.rooms[0].height, 3000.0);
  CAcoustic::SetSheetRunner(nullptr);
}
