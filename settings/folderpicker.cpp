/*
 * Wraps the user interface's folder dialog, accepting only an existing directory and storing its
 * cleaned absolute path.
 */
#include "settings/folderpicker.h"

#include <QDir>
#include <QFileInfo>

#include "platform/uiseam.h"

bool BrowseForFolder(QString* folder) {
  if (!folder) return false;
  const QString chosen = UserInterface().ChooseFolder(*folder);
  if (chosen.isEmpty()) return false;
  const QFileInfo info(chosen);
  if (!info.isDir()) return false;
  *folder = QDir::cleanPath(info.absoluteFilePath());
  return true;
}
