#pragma once
// A combo box that shows an icon before every item (the program language
// and the country on the option pages). Items come only with their icon:
// plain strings are refused.

#include <QComboBox>
#include <QIcon>

class CIconComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit CIconComboBox(QWidget* parent = nullptr);

  // Adds `text` with the icon at `iconPath` (a resource or a file); -1 and
  // nothing added when the icon cannot be loaded.
  int AddIcon(const QString& text, const QString& iconPath);
  // Inserts the file's name as the text with the file's own icon at `index`;
  // -1 when the file gives no icon.
  int InsertIcon(int index, const QString& iconFile);
  int SelectIcon(int index);
  // Selects the item whose text equals `text` ignoring case; the first item
  // when none does (and the list is not empty). The index selected, or -1.
  int SelectIconByText(const QString& text);
  // The number of items left.
  int DeleteIcon(int index);
  int DeleteIconByText(const QString& text);
  // Plain text without an icon is refused.
  int AddString(const QString&) { return -1; }
  int InsertString(int, const QString&) { return -1; }

  // Items are the icon height plus 4 pixels high.
  QSize IconSizeUsed() const { return iconSize(); }
  int ItemHeight() const { return iconSize().height() + 4; }

 private:
  int FindExact(const QString& text) const;
};
