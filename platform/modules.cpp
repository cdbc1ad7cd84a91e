/*
 * Finds a module file under the program's parent folder, trying the install library folder before
 * lib/.
 */
#include "platform/modules.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace modules {

QString Path(const QString& fileName) {
  const QString program = QCoreApplication::applicationDirPath();
  for (const QString& folder : {QStringLiteral(QUANTORA_INSTALL_LIBDIR), QStringLiteral("lib")}) {
    const QString path = program + QStringLiteral("/../") + folder + u'/' + fileName;
    if (QFileInfo::exists(path)) return QFileInfo(path).absoluteFilePath();
  }
  // When neither path exists, the lib/ path is returned without a check.
  return program + QStringLiteral("/../lib/") + fileName;
}

}  // namespace modules
