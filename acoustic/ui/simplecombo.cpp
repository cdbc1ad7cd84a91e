/*
 * Stacks an edit field over a list widget and keeps the two in step. When the list row changes,
 * the field takes that row's text, unless the change came from typing. Typing moves the current
 * row to the first item that starts with the typed text, ignoring case. The focus goes to the edit
 * field.
 */
#include "acoustic/ui/simplecombo.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

CSimpleCombo::CSimpleCombo(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  m_edit = new QLineEdit(this);
  m_list = new QListWidget(this);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(m_edit);
  layout->addWidget(m_list, 1);
  setFocusProxy(m_edit);
  // The row is -1 when no item is current, and selectionChanged then carries an empty text.
  connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
    const QString text = row >= 0 ? m_list->item(row)->text() : QString();
    if (row >= 0 && !m_typing) m_edit->setText(text);
    emit selectionChanged(text);
  });
  // A click on an item takes its text, also when typing has already made it
  // the current one (no change of row then).
  connect(m_list, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { m_edit->setText(item->text()); });
  connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    m_edit->setText(item->text());
    emit activated();
  });
  // m_typing suppresses the row handler's copy into the field. For example, typing "ab" makes
  // "Abc" current while the field still reads "ab". An emptied field returns early and leaves the
  // current row as it is.
  connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (text.isEmpty()) return;
    // The typed text stays as typed while the list follows it.
    m_typing = true;
    // The first match in list order wins. With no match, the current row stays unchanged.
    for (int i = 0; i < m_list->count(); ++i) {
      if (m_list->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
        m_list->setCurrentRow(i);
        m_list->scrollToItem(m_list->item(i));
        break;
      }
    }
    m_typing = false;
  });
}

void CSimpleCombo::SetItems(const QStringList& items) {
  m_list->clear();
  m_list->addItems(items);
}

void CSimpleCombo::SelectIndex(int index) {
  m_list->setCurrentRow(index);
  // An out-of-range index leaves the edit field and the scroll position untouched.
  if (index >= 0 && index < m_list->count()) {
    m_edit->setText(m_list->item(index)->text());
    m_list->scrollToItem(m_list->item(index));
  }
}

QString CSimpleCombo::SelectedText() const {
  const QListWidgetItem* item = m_list->currentItem();
  // An item can be current without being selected, and then the result is empty.
  return item && item->isSelected() ? item->text() : QString();
}

QString CSimpleCombo::EditText() const { return m_edit->text(); }
