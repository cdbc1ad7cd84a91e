/*
 * Adds items to a QComboBox only together with an icon. AddIcon loads an image from a path, and
 * InsertIcon asks the platform for a file's own icon. The select and delete calls find items by
 * index, or by case-insensitive text through FindExact.
 */
#include "platform/ui/iconcombobox.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QStyle>

CIconComboBox::CIconComboBox(QWidget* parent) : QComboBox(parent) {
  // The icon size follows the style's small-icon metric, so AddIcon's pixmap check and ItemHeight
  // both use it.
  const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
  setIconSize(QSize(size, size));
  setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

int CIconComboBox::AddIcon(const QString& text, const QString& iconPath) {
  const QIcon icon(iconPath);
  // An icon can be non-null and still give an empty pixmap at this size; both cases return -1.
  if (icon.isNull() || icon.pixmap(iconSize()).isNull()) return -1;
  addItem(icon, text);
  return count() - 1;
}

int CIconComboBox::InsertIcon(int index, const QString& iconFile) {
  if (!QFileInfo::exists(iconFile)) return -1;
  const QIcon icon = QFileIconProvider().icon(QFileInfo(iconFile));
  if (icon.isNull()) return -1;
  // An index below 0 or past the end appends: with 3 items, -1 or 7 inserts at 3.
  const int at = index < 0 || index > count() ? count() : index;
  insertItem(at, icon, iconFile);
  return at;
}

int CIconComboBox::SelectIcon(int index) {
  if (index < 0 || index >= count()) return -1;
  setCurrentIndex(index);
  return index;
}

int CIconComboBox::FindExact(const QString& text) const {
  for (int i = 0; i < count(); ++i)
    if (itemText(i).compare(text, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int CIconComboBox::SelectIconByText(const QString& text) {
  const int found = FindExact(text);
  if (found < 0) return count() > 0 ? SelectIcon(0) : -1;
  return SelectIcon(found);
}

int CIconComboBox::DeleteIcon(int index) {
  if (index >= 0 && index < count()) removeItem(index);
  return count();
}

int CIconComboBox::DeleteIconByText(const QString& text) { return DeleteIcon(FindExact(text)); }
