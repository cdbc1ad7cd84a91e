// The "Project Details" sheet through its widgets, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "document/quantoradoc.h"
#include "document/ui/projectdetailspp.h"
#include "keywalk.h"
#include "platform/ui/propertysheet.h"

namespace {

void WhenShown(std::function<void(CPropertySheet&)> act) {
  QTimer::singleShot(0, [act] {
    auto* sheet = qobject_cast<CPropertySheet*>(QApplication::activeModalWidget());
    ASSERT_NE(sheet, nullptr);
    act(*sheet);
  });
}

TEST(ProjectDetailsSheet, OkWritesNameAndDateCancelNothing) {
  CQuantoraDoc doc;
  doc.GetProjectDetails().projectName = "Hall";
  WhenShown([](CPropertySheet& sheet) {
    EXPECT_EQ(sheet.GetPageCount(), 2);
    auto* name = sheet.findChild<QLineEdit*>("projectName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Hall");
    EXPECT_EQ(sheet.findChild<QDateEdit*>("projectDate")->date(), QDate::currentDate());
    name->setText("Changed");
    QTest::keyClick(&sheet, Qt::Key_Escape);
  });
  EXPECT_FALSE(RunProjectDetailsSheet(doc, nullptr));
  EXPECT_EQ(doc.GetProjectDetails().projectName, "Hall");
  EXPECT_TRUE(doc.GetProjectDetails().date.isEmpty());

  WhenShown([](CPropertySheet& sheet) {
    sheet.findChild<QLineEdit*>("projectName")->setText("Hall B");
    sheet.findChild<QDateEdit*>("projectDate")->setDate(QDate(2026, 3, 4));
    QTest::mouseClick(sheet.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
  EXPECT_TRUE(RunProjectDetailsSheet(doc, nullptr));
  EXPECT_EQ(doc.GetProjectDetails().projectName, "Hall B");
  EXPECT_EQ(doc.GetProjectDetails().date,
            QDate(2026, 3, 4).toString(CProjectDetailsPP::DateFormat()));
}

TEST(ProjectDetailsSheet, OpensWithTheCursorInTheProjectName) {
  CQuantoraDoc doc;
  EXPECT_TRUE(keywalk::ModalReadyForTheKeyboard([&] { RunProjectDetailsSheet(doc, nullptr); },
                                                {"projectName", "company"}));
}

}  // namespace
