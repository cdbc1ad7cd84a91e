#include "shell/ui/zoombox.h"

#include <QKeyEvent>
#include <QLineEdit>

CZoomBox::CZoomBox(int boxId, QWidget* parent)
    : QComboBox(parent),
      m_boxId(boxId),
      m_model(boxId == 2000 ? CZoomBoxModel::kMaxGraphicPercent : CZoomBoxModel::kMaxTextPercent) {
  const bool graphic = boxId == 2000;
  if (graphic) {
    // Editable through a line edit of its own: making the box editable would
    // make its list's popup at once (it is made when first opened).
    auto* edit = new QLineEdit(this);
    setLineEdit(edit);
    edit->setMaxLength(CZoomBoxModel::kMaxTextLength);
    // A typed number stays what was typed ("50" is not completed to "500%").
    setCompleter(nullptr);
  }
  setObjectName(graphic ? QStringLiteral("graphicZoomBox") : QStringLiteral("textZoomBox"));
  const QStringList items =
      graphic ? QStringList{"500%", "200%", "100%", "75%", "50%", "25%", "10%", "5%"}
              : QStringList{"200%", "110%", "100%", "90%", "80%", "70%", "50%", "25%"};
  addItems(items);
  setCurrentIndex(2);
  setMaxVisibleItems(8);
  setInsertPolicy(QComboBox::NoInsert);
  // As wide as the widest entry. The list changes only when SetPercent adds
  // a zoom it lacks, which then widens the box; until then the width is
  // taken once, when the box first shows, which makes no popup before the
  // first frame.
  setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
  setToolTip(graphic ? tr("Graphic Zoom") : tr("Text Zoom"));
  setStatusTip(graphic ? tr("Zoom of the drawing in percent")
                       : tr("Size of the results text in percent"));
  connect(this, &QComboBox::activated, this, [this] { emit changed(m_boxId); });
}

int CZoomBox::Percent() const { return m_model.Confirm(currentText()).value_or(-1); }

void CZoomBox::SetPercent(int percent) {
  m_model.SetApplied(percent);
  const QString text = CZoomBoxModel::Format(percent);
  const QSignalBlocker block(this);
  if (isEditable()) {
    setEditText(text);
    lineEdit()->selectAll();
  } else {
    int index = findText(text);
    if (index < 0) {
      // A size of the project that the list lacks is shown all the same.
      addItem(text);
      setSizeAdjustPolicy(QComboBox::AdjustToContents);
      index = count() - 1;
    }
    setCurrentIndex(index);
  }
}

void CZoomBox::ShowApplied() {
  if (currentText() != m_model.AppliedText()) SetPercent(m_model.Applied());
}

void CZoomBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (!event->isAutoRepeat()) emit changed(m_boxId);
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Escape && isEditable()) {
    ShowApplied();
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

void CZoomBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  // A text typed and left without Enter is not applied: the box shows the
  // zoom in force again.
  if (event->reason() != Qt::PopupFocusReason && isEditable()) ShowApplied();
}
