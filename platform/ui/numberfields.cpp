#include "platform/ui/numberfields.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QFocusEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>

namespace numberfields {

namespace {

bool IsNumberSpinBox(const QWidget* w) {
  return qobject_cast<const QSpinBox*>(w) || qobject_cast<const QDoubleSpinBox*>(w);
}

}  // namespace

bool LooksLikeNumber(const QString& text) {
  // Digits with the decimal and group separators of any locale (point,
  // comma, apostrophes, spaces), a sign in front, a per cent sign behind.
  static const QRegularExpression number(
      QStringLiteral("^\\s*[-+\\x{2212}]?[\\d.,'\\x{2019}\\x{00A0}\\x{202F} "
                     "]*\\d[\\d.,'\\x{2019}\\x{00A0}\\x{202F} "
                     "]*\\s*%?\\s*$"));
  return number.match(text).hasMatch();
}

bool IsNumberField(const QWidget* field) {
  if (!field) return false;
  if (IsNumberSpinBox(field) || IsNumberSpinBox(field->parentWidget())) return true;
  const auto* edit = qobject_cast<const QLineEdit*>(field);
  if (!edit) return false;
  const QValidator* validator = edit->validator();
  if (qobject_cast<const QIntValidator*>(validator) ||
      qobject_cast<const QDoubleValidator*>(validator))
    return true;
  return LooksLikeNumber(edit->text());
}

}  // namespace numberfields

CNumberFieldSelector* CNumberFieldSelector::Install(QObject* parent) {
  // One is enough, however often the program starts in one process (tests).
  static QPointer<CNumberFieldSelector> installed;
  if (!installed) {
    installed = new CNumberFieldSelector(parent);
    qApp->installEventFilter(installed);
  }
  return installed;
}

bool CNumberFieldSelector::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusIn || !watched->isWidgetType())
    return QObject::eventFilter(watched, event);
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::ActiveWindowFocusReason:  // the window opened (or came back)
    case Qt::OtherFocusReason:         // the window put the focus there
      break;
    default:  // a click, a menu or popup closing: the cursor stays
      return QObject::eventFilter(watched, event);
  }
  auto* field = static_cast<QWidget*>(watched);
  if (!numberfields::IsNumberField(field)) return QObject::eventFilter(watched, event);
  auto* edit = qobject_cast<QLineEdit*>(field);
  // A field the user typed into keeps its cursor when the window only comes
  // back to the front.
  if (reason == Qt::ActiveWindowFocusReason && edit && edit->isModified())
    return QObject::eventFilter(watched, event);
  const auto select = [field] {
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
      spin->selectAll();
    else if (auto* spinParent = qobject_cast<QAbstractSpinBox*>(field->parentWidget()))
      spinParent->selectAll();
    else if (auto* line = qobject_cast<QLineEdit*>(field))
      line->selectAll();
  };
  select();
  // Once more when the events of the opening window are done: a window that
  // fills its fields after giving the focus would otherwise lose it.
  QTimer::singleShot(0, field, [field, select] {
    if (field->hasFocus()) select();
  });
  return QObject::eventFilter(watched, event);
}
