#pragma once
// Number fields that select their text when they get the focus from the
// keyboard or when their window opens, so that what the user types replaces
// the number shown instead of being added to it ("5000" then "6000" must not
// make "50006000"). A click into a field keeps the cursor where it lands.
//
// One filter on the application does this for every number field of the
// program: line edits whose text is a number or whose validator takes
// numbers, and spin boxes.

#include <QObject>

class QWidget;

namespace numberfields {

// Whether `field` is a number field: a spin box for numbers, or a line edit
// (also one inside a spin box or combo box) with a number validator or a
// text that reads as a number (signs, digits, the decimal and group
// separators of any locale, a trailing per cent sign).
bool IsNumberField(const QWidget* field);

// Whether `text` reads as a number in that loose sense.
bool LooksLikeNumber(const QString& text);

}  // namespace numberfields

class CNumberFieldSelector : public QObject {
 public:
  using QObject::QObject;
  // Installs a selector on the application, once; it goes with `parent`.
  static CNumberFieldSelector* Install(QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
