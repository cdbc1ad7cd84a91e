#pragma once
// A combo box whose sorted list is always shown under its edit field: typing
// selects the first item that begins with the text, choosing an item puts
// its text into the field.

#include <QWidget>

class QLineEdit;
class QListWidget;

class CSimpleCombo : public QWidget {
  Q_OBJECT
 public:
  explicit CSimpleCombo(QWidget* parent = nullptr);

  void SetItems(const QStringList& items);
  void SelectIndex(int index);
  // The selected item's text, or empty without a selection.
  QString SelectedText() const;
  // The text of the edit field.
  QString EditText() const;
  QLineEdit* Edit() const { return m_edit; }
  QListWidget* List() const { return m_list; }

 signals:
  void selectionChanged(const QString& text);
  void activated();

 private:
  QLineEdit* m_edit = nullptr;
  QListWidget* m_list = nullptr;
  bool m_typing = false;
};
