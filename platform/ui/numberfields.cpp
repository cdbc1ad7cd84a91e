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
#include <algorithm>
#include <cmath>

#include "platform/localnumbers.h"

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

QValidator::State CheckNumber(const QString& text, double bottom, double top, int decimals) {
  const QString t = text.trimmed();
  const QLocale user;
  const QString point = user.decimalPoint();
  const QString minus = user.negativeSign();
  const QString plus = user.positiveSign();
  qsizetype i = 0;
  bool negative = false;
  if (t.mid(i).startsWith(minus) || t.mid(i).startsWith(u'-')) {
    negative = true;
    i += t.mid(i).startsWith(minus) ? minus.size() : 1;
  } else if (t.mid(i).startsWith(plus) || t.mid(i).startsWith(u'+')) {
    i += t.mid(i).startsWith(plus) ? plus.size() : 1;
  }
  if (negative && bottom >= 0.0) return QValidator::Invalid;
  int digits = 0;
  int fraction = -1;  // digits behind the separator, -1 while there is none
  for (; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c >= u'0' && c <= u'9') {
      ++digits;
      if (fraction >= 0) ++fraction;
    } else if (c == u'.' || t.mid(i).startsWith(point)) {
      if (fraction >= 0) return QValidator::Invalid;  // a second separator
      fraction = 0;
      if (c != u'.') i += point.size() - 1;
    } else {
      return QValidator::Invalid;
    }
  }
  if (fraction > std::max(decimals, 0)) return QValidator::Invalid;
  if (digits == 0) return QValidator::Intermediate;
  const std::optional<double> value = localnumbers::Parse(t);
  if (!value) return QValidator::Intermediate;
  if (*value >= bottom && *value <= top) return QValidator::Acceptable;
  // Beyond the range on its far side no more typing brings it back.
  if (std::fabs(*value) > std::max(std::fabs(bottom), std::fabs(top))) return QValidator::Invalid;
  return QValidator::Intermediate;
}

}  // namespace numberfields

CNumberValidator::CNumberValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent) {
  setNotation(QDoubleValidator::StandardNotation);
}

QValidator::State CNumberValidator::validate(QString& input, int& /*pos*/) const {
  return numberfields::CheckNumber(input, bottom(), top(), decimals());
}

void CNumberValidator::fixup(QString& input) const {
  // Nothing typed is ever changed into another number (the C locale's fix-up
  // of QDoubleValidator drops a comma: "2,5" became "25").
  if (m_storedText &&
      numberfields::CheckNumber(input, bottom(), top(), decimals()) != QValidator::Acceptable)
    input = m_storedText();
}

QString CNumberSpinBox::Number(const QString& text) const {
  QString t = text;
  if (!prefix().isEmpty() && t.startsWith(prefix())) t.remove(0, prefix().size());
  if (!suffix().isEmpty() && t.endsWith(suffix())) t.chop(suffix().size());
  return t;
}

QValidator::State CNumberSpinBox::validate(QString& input, int& /*pos*/) const {
  if (!specialValueText().isEmpty() && input == specialValueText()) return QValidator::Acceptable;
  return numberfields::CheckNumber(Number(input), minimum(), maximum(), decimals());
}

void CNumberSpinBox::fixup(QString& /*input*/) const {
  // What is not a number is not made one (QDoubleSpinBox drops the group
  // separators, which made "1.5" 15 in German): the spin box shows the value
  // it had.
}

double CNumberSpinBox::valueFromText(const QString& text) const {
  const std::optional<double> value = localnumbers::Parse(Number(text));
  return value ? std::clamp(*value, minimum(), maximum()) : this->value();
}

QString CNumberSpinBox::textFromValue(double value) const {
  return localnumbers::Format(value, decimals());
}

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
  if (!watched->isWidgetType()) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) {
    // A key typed before the second selection (the key that opened a grid
    // cell's editor, say) stays where it went, and so do the keys after it.
    auto* receiver = static_cast<QWidget*>(watched);
    if (m_pending && (receiver == m_pending || m_pending->isAncestorOf(receiver) ||
                      receiver->isAncestorOf(m_pending)))
      m_pending = nullptr;
    return QObject::eventFilter(watched, event);
  }
  if (event->type() != QEvent::FocusIn) return QObject::eventFilter(watched, event);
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
  m_pending = field;
  QTimer::singleShot(0, field, [self = QPointer<CNumberFieldSelector>(this), field, select] {
    if (!self || self->m_pending != field) return;
    self->m_pending = nullptr;
    if (field->hasFocus()) select();
  });
  return QObject::eventFilter(watched, event);
}
