#include "shell/ui/zoombox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <charconv>

namespace {
constexpr int kMaxText = 9;
constexpr int kMaxPercent = 5000;
}  // namespace

CZoomBox::CZoomBox(int boxId, QWidget* parent) : QComboBox(parent), m_boxId(boxId) {
  const bool graphic = boxId == 2000;
  setEditable(graphic);
  setObjectName(graphic ? QStringLiteral("graphicZoomBox") : QStringLiteral("textZoomBox"));
  const QStringList items =
      graphic ? QStringList{"500%", "200%", "100%", "75%", "50%", "25%", "10%", "5%"}
              : QStringList{"200%", "110%", "100%", "90%", "80%", "70%", "50%", "25%"};
  addItems(items);
  setCurrentIndex(2);
  setMaxVisibleItems(8);
  setInsertPolicy(QComboBox::NoInsert);
  setSizeAdjustPolicy(QComboBox::AdjustToContents);
  if (QLineEdit* edit = lineEdit()) edit->setMaxLength(kMaxText);
  setToolTip(graphic ? tr("Graphic Zoom") : tr("Text Zoom"));
  setStatusTip(graphic ? tr("Zoom of the drawing in percent")
                       : tr("Size of the results text in percent"));
  connect(this, &QComboBox::activated, this, [this] { emit changed(m_boxId); });
  if (graphic) connect(this, &QComboBox::editTextChanged, this, [this] { emit changed(m_boxId); });
}

int CZoomBox::ParsePercent(const QString& text) {
  const QString shown = text.left(kMaxText);
  if (!shown.contains(u'%')) return -1;
  const QByteArray latin = shown.trimmed().toLatin1();
  int value = 0;
  const auto [ptr, ec] =
      std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
  if (ec != std::errc() || value < 1 || value > kMaxPercent) return -1;
  return value;
}

int CZoomBox::Percent() const { return ParsePercent(currentText()); }

void CZoomBox::SetPercent(int percent) {
  const QString text = QStringLiteral("%1%").arg(percent);
  const int index = findText(text);
  if (isEditable()) {
    const QSignalBlocker block(this);
    setEditText(text);
    lineEdit()->selectAll();
  } else if (index >= 0) {
    const QSignalBlocker block(this);
    setCurrentIndex(index);
  }
}

void CZoomBox::CompleteText() {
  if (!isEditable()) return;
  QString text = currentText().left(kMaxText);
  if (!text.contains(u'%')) text += u'%';
  const QSignalBlocker block(this);
  setEditText(text);
  lineEdit()->selectAll();
}

void CZoomBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (!event->isAutoRepeat()) {
      CompleteText();
      emit changed(m_boxId);
    }
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}
