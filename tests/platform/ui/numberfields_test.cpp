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

#include "platform/localnumbers.h"
#include "testsupport.h"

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

// A key that reaches the field with the focus (a grid opening its editor
// hands it the key that opened it) stays when the field is selected once
// more after the window's events, and so does every key after it; the
// spin box the same.
TEST_F(NumberFieldDialog, KeysTypedAsTheFocusArrivesAreKept) {
  Open();
  rate->setText(QStringLiteral("15"));
  for (QWidget* field : {static_cast<QWidget*>(rate), static_cast<QWidget*>(count)}) {
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(field, Qt::Key_2);
    QCoreApplication::processEvents();
    QTest::keyClick(field, Qt::Key_5);
  }
  EXPECT_EQ(rate->text(), "25");
  EXPECT_EQ(count->value(), 25);
}

// What a number field lets the user type, in the user's format and the C
// locale's: a separator is a decimal separator or refused, never a thousands
// mark.
TEST(NumberFields, TypedTextIsCheckedAsANumber) {
  using State = QValidator::State;
  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale french(QLocale::French, QLocale::France);
  const QLocale english(QLocale::English, QLocale::UnitedKingdom);
  const struct {
    QLocale locale;
    const char* text;
    double bottom;
    State state;
  } cases[] = {
      {german, "2,5", 0, QValidator::Acceptable},
      {german, "2.5", 0, QValidator::Acceptable},
      {german, "2,", 0, QValidator::Acceptable},
      {german, "", 0, QValidator::Intermediate},
      {german, ",", 0, QValidator::Intermediate},
      {german, "1.234,5", 0, QValidator::Invalid},
      {german, "1,2,3", 0, QValidator::Invalid},
      {german, "2,5 EUR", 0, QValidator::Invalid},
      {german, "-1", 0, QValidator::Invalid},
      {german, "-1", -10, QValidator::Acceptable},
      {german, "-", -10, QValidator::Intermediate},
      {german, "2,1234567", 0, QValidator::Invalid},  // a digit too many
      {german, "2000", 0, QValidator::Invalid},       // beyond the top
      {french, "2,5", 0, QValidator::Acceptable},
      {french, "2.5", 0, QValidator::Acceptable},
      {french, "1\u202F500", 0, QValidator::Invalid},
      {english, "2.5", 0, QValidator::Acceptable},
      {english, "2,5", 0, QValidator::Invalid},
      {english, "-1", -10, QValidator::Acceptable},
  };
  for (const auto& c : cases) {
    testsupport::LocaleScope scope(c.locale);
    EXPECT_EQ(numberfields::CheckNumber(QString::fromUtf8(c.text), c.bottom, 1000, 6), c.state)
        << c.locale.name().toStdString() << " " << c.text;
  }
  testsupport::LocaleScope scope(german);
  EXPECT_EQ(numberfields::CheckNumber("5", 10, 1000, 2), QValidator::Intermediate);
}

// A line edit with the number validator and a spin box, typed into and left
// with Tab: each shows what it stored.
class TypedNumbers : public testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&dialog);
    edit = new QLineEdit(&dialog);
    auto* validator = new CNumberValidator(0.0, 1e9, 6, edit);
    validator->SetStoredText([this] { return localnumbers::Format(stored, 2); });
    edit->setValidator(validator);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString& text) {
      if (const auto v = localnumbers::Parse(text)) stored = *v;
    });
    spin = new CNumberSpinBox(&dialog);
    spin->setRange(-1000, 1000);
    spin->setDecimals(2);
    spin->setKeyboardTracking(false);
    other = new QLineEdit(&dialog);
    for (QWidget* w :
         {static_cast<QWidget*>(edit), static_cast<QWidget*>(spin), static_cast<QWidget*>(other)})
      layout->addWidget(w);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
  // Types `text` over what the field holds, then Tab.
  static void TypeAndLeave(QWidget* field, const QString& text) {
    field->setFocus(Qt::MouseFocusReason);
    auto* line = qobject_cast<QLineEdit*>(field);
    if (!line) line = field->findChild<QLineEdit*>();
    line->selectAll();
    QTest::keyClicks(line, text);
    QTest::keyClick(field, Qt::Key_Tab);
  }

  QDialog dialog;
  QLineEdit* edit = nullptr;
  CNumberSpinBox* spin = nullptr;
  QLineEdit* other = nullptr;
  double stored = 0.0;
};

TEST_F(TypedNumbers, FieldsReadBothSeparatorsAndShowWhatTheyStored) {
  const struct {
    QLocale locale;
    const char* typed;
    double value;
    const char* editShows;
    const char* spinShows;  // with its two decimals
  } cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), "2,5", 2.5, "2,5", "2,50"},
      {QLocale(QLocale::German, QLocale::Germany), "1.5", 1.5, "1.5", "1,50"},
      {QLocale(QLocale::German, QLocale::Germany), "1.500", 1.5, "1.500", "1,50"},
      {QLocale(QLocale::French, QLocale::France), "3,5", 3.5, "3,5", "3,50"},
      {QLocale(QLocale::French, QLocale::France), "0.25", 0.25, "0.25", "0,25"},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), "7.5", 7.5, "7.5", "7.50"},
  };
  for (const auto& c : cases) {
    testsupport::LocaleScope scope(c.locale);
    const std::string what = c.locale.name().toStdString() + " " + c.typed;
    stored = 0.0;
    TypeAndLeave(edit, QString::fromUtf8(c.typed));
    EXPECT_EQ(edit->text(), c.editShows) << what;
    EXPECT_EQ(stored, c.value) << what;
    EXPECT_EQ(localnumbers::Parse(edit->text()), stored) << what;
    TypeAndLeave(spin, QString::fromUtf8(c.typed));
    EXPECT_EQ(spin->value(), c.value) << what;
    EXPECT_EQ(spin->text(), c.spinShows) << what;
  }
}

TEST_F(TypedNumbers, AFieldLeftWithoutANumberShowsTheValueItHad) {
  testsupport::LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
  TypeAndLeave(edit, "4,5");
  TypeAndLeave(edit, ",");
  EXPECT_EQ(stored, 4.5);
  EXPECT_EQ(edit->text(), "4,50");
  spin->setValue(12.5);
  TypeAndLeave(spin, "-");
  EXPECT_EQ(spin->value(), 12.5);
  EXPECT_EQ(spin->text(), "12,50");
}

}  // namespace
