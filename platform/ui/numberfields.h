#pragma once
// Number fields that select their text when they get the focus from the
// keyboard or when their window opens, so that what the user types replaces
// the number shown instead of being added to it ("5000" then "6000" must not
// make "50006000"). A click into a field keeps the cursor where it lands.
//
// One filter on the application does this for every number field of the
// program: line edits whose text is a number or whose validator takes
// numbers, and spin boxes.

#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace numberfields {

// Whether `field` is a number field: a spin box for numbers, or a line edit
// (also one inside a spin box or combo box) with a number validator or a
// text that reads as a number (signs, digits, the decimal and group
// separators of any locale, a trailing per cent sign).
bool IsNumberField(const QWidget* field);

// Whether `text` reads as a number in that loose sense.
bool LooksLikeNumber(const QString& text);

// How far `text` is, as the user types it, a number between `bottom` and
// `top` with at most `decimals` digits after the decimal separator: in the
// user's format or the C locale's (localnumbers::Parse), so "2,5" and "2.5"
// are both 2.5 in German and no separator is a thousands mark. A text that
// more typing can make a number ("", "-", "2,", a value below `bottom`) is
// Intermediate; a character no number holds, a second separator, a minus
// when `bottom` is not negative, a digit too many behind the separator, or
// a size beyond the range is Invalid.
QValidator::State CheckNumber(const QString& text, double bottom, double top, int decimals);

}  // namespace numberfields

// The validator of every number field that is a line edit. It never
// rewrites what the user typed: a field left with a text that is no number
// shows the value that was stored instead (`SetStoredText`), so the field and
// the value behind it never differ.
class CNumberValidator : public QDoubleValidator {
 public:
  CNumberValidator(double bottom, double top, int decimals, QObject* parent);
  // The text of the value stored, shown when the field is left with a text
  // that is no number; without it such a text stays.
  void SetStoredText(std::function<QString()> storedText) { m_storedText = std::move(storedText); }

  State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 private:
  std::function<QString()> m_storedText;
};

// The spin box of every number field with decimals: it shows its value in
// the user's format without grouping and reads what is typed as every
// number field does (numberfields::CheckNumber, localnumbers::Parse). A
// text left that is no number gives way to the value it had.
class CNumberSpinBox : public QDoubleSpinBox {
 public:
  using QDoubleSpinBox::QDoubleSpinBox;

  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  double valueFromText(const QString& text) const override;
  QString textFromValue(double value) const override;

 private:
  // The text without prefix and suffix.
  QString Number(const QString& text) const;
};

class CNumberFieldSelector : public QObject {
 public:
  using QObject::QObject;
  // Installs a selector on the application, once; it goes with `parent`.
  static CNumberFieldSelector* Install(QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The field that is selected once more when the events of its window are
  // done; a key typed into it before then keeps what it typed.
  QPointer<QWidget> m_pending;
};
