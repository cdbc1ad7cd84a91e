#pragma once
// Common ground of the option pages: fields that take numbers in the C locale
// and refuse anything else with a message, as the pages' data exchange did.

#include <QString>

#include "core/costranges.h"
#include "platform/ui/propertypage.h"

class QLineEdit;

class COptionPage : public CPropertyPage {
  Q_OBJECT

 public:
  using CPropertyPage::CPropertyPage;

 protected:
  // A line edit named `name` for numbers.
  QLineEdit* NumberEdit(const QString& name, const QString& tip = QString());
  // The number in `edit`; false, after a message and with the field focused,
  // when it holds none of its kind.
  bool ReadReal(QLineEdit* edit, double& value);
  bool ReadUnsigned(QLineEdit* edit, int& value);
  // The same for a cost value: a number inside `range`, else the range's
  // message.
  bool ReadReal(QLineEdit* edit, double& value, const CCostRange& range);
  bool ReadUnsigned(QLineEdit* edit, int& value, const CCostRange& range);
  static void Show(QLineEdit* edit, double value);
  static void Show(QLineEdit* edit, int value);
  static void ShowFloat(QLineEdit* edit, float value);
};
