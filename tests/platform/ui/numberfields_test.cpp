// Number fields select their number when the window opens on them and when
// the keyboard brings the focus, so typing replaces it; a click keeps the
// cursor where it lands, and other text fields keep Qt's own behaviour.
#include "platform/ui/numberfields.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {

TEST(NumberFields, WhatReadsAsANumber) {
  struct Case {
    const char* text;
    bool number;
  } cases[] = {
      {"5000", true}, {"-1.5", true}, {"1,234.50", true}, {"1 234,5", true},  {"12 %", true},
      {"+0", true},   {"", false},    {"abc", false},     {"5000 mm", false}, {"G24-MR36", false},
      {"-", false},   {".", false},   {"1.2.3a", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(numberfields::LooksLikeNumber(QString::fromUtf8(c.text)), c.number) << c.text;
}

class NumberFieldDialog : public testing::Test {
 protected:
  void SetUp() override {
    selector.reset(CNumberFieldSelector::Install(nullptr));
    auto* layout = new QVBoxLayout(&dialog);
    width = new QLineEdit(QStringLiteral("5000"), &dialog);
    name = new QLineEdit(QStringLiteral("Smith"), &dialog);
    count = new QSpinBox(&dialog);
    count->setValue(12);
    rate = new QLineEdit(&dialog);
    rate->setValidator(new QIntValidator(rate));
    for (QWidget* w : {static_cast<QWidget*>(width), static_cast<QWidget*>(name),
                       static_cast<QWidget*>(count), static_cast<QWidget*>(rate)})
      layout->addWidget(w);
  }
  void Open() {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QCoreApplication::processEvents();
  }

  // Removed again after the test, with its filter.
  std::unique_ptr<CNumberFieldSelector> selector;
  QDialog dialog;
  QLineEdit* width = nullptr;
  QLineEdit* name = nullptr;
  QSpinBox* count = nullptr;
  QLineEdit* rate = nullptr;
};

TEST_F(NumberFieldDialog, TypingIntoTheFieldTheWindowOpensOnReplacesItsNumber) {
  Open();
  ASSERT_TRUE(width->hasFocus());
  EXPECT_EQ(width->selectedText(), "5000");
  QTest::keyClicks(width, "6000");
  EXPECT_EQ(width->text(), "6000");
}

TEST_F(NumberFieldDialog, TabSelectsSpinBoxesAndAClickKeepsTheCursor) {
  Open();
  QTest::keyClick(width, Qt::Key_Tab);
  QTest::keyClick(name, Qt::Key_Tab);
  ASSERT_TRUE(count->hasFocus());
  QCoreApplication::processEvents();
  QTest::keyClicks(count, "7");
  EXPECT_EQ(count->value(), 7);

  // A click puts the cursor where it lands, with nothing selected.
  QTest::mouseClick(width, Qt::LeftButton, {}, QPoint(2, width->height() / 2));
  QCoreApplication::processEvents();
  ASSERT_TRUE(width->hasFocus());
  EXPECT_FALSE(width->hasSelectedText());
}

TEST_F(NumberFieldDialog, OnlyNumberFieldsAreSelectedWhenTheProgramGivesTheFocus) {
  Open();
  // The window giving the focus to a field, as a dialog does when it opens.
  name->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  EXPECT_FALSE(name->hasSelectedText());
  rate->setText(QStringLiteral("15"));
  rate->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(rate->selectedText(), "15");
}

TEST_F(NumberFieldDialog, AFieldBeingTypedInKeepsItsCursorWhenTheWindowComesBack) {
  Open();
  QTest::keyClicks(width, "12");
  ASSERT_TRUE(width->isModified());
  QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(width, &back);
  QCoreApplication::processEvents();
  EXPECT_FALSE(width->hasSelectedText());
  EXPECT_EQ(width->text(), "12");
}

}  // namespace
