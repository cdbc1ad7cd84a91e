/*
 * Gives every option page right-aligned number fields and the shared reading of them. A field that
 * does not parse, or falls outside its range, is refused with a message, focused and fully
 * selected. The Show functions format values back into fields through COptionField.
 */
#include "settings/ui/optionpage.h"

#include <QFontMetrics>
#include <QLineEdit>

#include "platform/uiseam.h"
#include "settings/optionfield.h"

QLineEdit* COptionPage::NumberEdit(const QString& name, const QString& tip) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  edit->setToolTip(tip);
  edit->setStatusTip(tip);
  edit->setAlignment(Qt::AlignRight);
  // The minimum width fits ten characters of digits and point, plus 12 pixels of margin.
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000.00")) + 12);
  return edit;
}

namespace {

// After the message, the focus and selection go to the field, so the user can retype at once.
void Refuse(QLineEdit* edit, const QString& message) {
  ShowMessage(message, IUserInterface::Ok, IUserInterface::Exclamation);
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

}  // namespace

// On failure, `value` is left unchanged.
bool COptionPage::ReadReal(QLineEdit* edit, double& value) {
  const std::optional<double> v = COptionField::ParseReal(edit->text());
  if (!v) {
    Refuse(edit, COptionField::RealMessage());
    return false;
  }
  value = *v;
  return true;
}

bool COptionPage::ReadUnsigned(QLineEdit* edit, int& value) {
  const std::optional<int> v = COptionField::ParseUnsigned(edit->text());
  if (!v) {
    Refuse(edit, COptionField::UnsignedMessage());
    return false;
  }
  value = *v;
  return true;
}

// The range goes into ParseReal, so an unparsable text and an out-of-range number both get the
// range's message.
bool COptionPage::ReadReal(QLineEdit* edit, double& value, const CCostRange& range) {
  const std::optional<double> v = COptionField::ParseReal(edit->text(), range);
  if (!v) {
    Refuse(edit, costranges::RangeMessage(range));
    return false;
  }
  value = *v;
  return true;
}

// Two messages are possible here: a non-number gets the unsigned message from the plain overload,
// and a number outside `range` gets the range's message.
bool COptionPage::ReadUnsigned(QLineEdit* edit, int& value, const CCostRange& range) {
  int v = 0;
  if (!ReadUnsigned(edit, v)) return false;
  if (!range.Contains(v)) {
    Refuse(edit, costranges::RangeMessage(range));
    return false;
  }
  value = v;
  return true;
}

void COptionPage::Show(QLineEdit* edit, double value) { edit->setText(COptionField::Show(value)); }

void COptionPage::Show(QLineEdit* edit, int value) { edit->setText(COptionField::Whole(value)); }

void COptionPage::ShowFloat(QLineEdit* edit, float value) {
  edit->setText(COptionField::ShowFloat(value));
}
