#include "core/costranges.h"

#include <QCoreApplication>

#include "core/logfile.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"

namespace costranges {

QString RangeMessage(const CCostRange& range, int decimals) {
  const QString low = localnumbers::Format(range.low, decimals);
  const QString high = localnumbers::Format(range.high, decimals);
  if (range.lowOpen) {
    return QCoreApplication::translate("CCostRange", "Please enter a number above %1 and up to %2.")
        .arg(low, high);
  }
  return QCoreApplication::translate("CCostRange", "Please enter a number from %1 to %2.")
      .arg(low, high);
}

double FromProfile(const CCostRange& range, double value, double fallback, const QString& key) {
  if (range.Contains(value)) return value;
  WriteLog(QStringLiteral("Profile value %1 = %2 is out of range; %3 is used.")
               .arg(key, numbers::FormatShortest(value), numbers::FormatShortest(fallback)));
  return fallback;
}

}  // namespace costranges
