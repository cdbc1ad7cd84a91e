#include "acoustic/ui/sxbutton.h"

#include <QFile>
#include <QIcon>

CSXButton::CSXButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

bool CSXButton::SetIcon(int id, int width, int height) {
  const QString path = QStringLiteral(":/acoustic/icons/%1.svg").arg(id);
  if (width <= 0 || height <= 0 || !QFile::exists(path)) return false;
  setIcon(QIcon(path));
  setIconSize(QSize(width, height));
  m_iconId = id;
  update();
  return true;
}
