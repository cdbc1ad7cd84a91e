#include "core/costranges.h"

#include <QCoreApplication>

#include "core/logfile.h"
#include "platform/archive.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"

namespace costranges {

QString RangeMessage(const CCostRange& range, int decimals) {
  const QString low = localnumbers::FormatInText(range.low, decimals);
  const QString high = localnumbers::FormatInText(range.high, decimals);
  if (range.lowOpen) {
    return QCoreApplication::translate("CCostRange", "Please enter a number above %1 and up to %2.")
        .arg(low, high);
  }
  return QCoreApplication::translate("CCostRange", "Please enter a number from %1 to %2.")
      .arg(low, high);
}

double ReadInRange(CArchive& ar, const CCostRange& range, double value, const QString& what,
                   const char* damage) {
  if (!std::isfinite(value)) throw CArchiveException(CArchiveException::BadValue, damage);
  if (range.Contains(value)) return value;
  const double kept = range.Clamp(value);
  ar.NoteChangedValue(
      QStringLiteral("%1: %2").arg(what, localnumbers::FormatInTextTrimmed(kept, 6)));
  return kept;
}

QString ChangedValuesMessage(const QString& file, const QStringList& changed) {
  return QCoreApplication::translate("CCostRange",
                                     "Some values of \"%1\" lay outside their ranges and were "
                                     "brought to the nearest value allowed:\n%2")
      .arg(file, changed.join(QLatin1Char('\n')));
}

double FromProfile(const CCostRange& range, double value, double fallback, const QString& key) {
  if (range.Contains(value)) return value;
  WriteLog(QStringLiteral("Profile value %1 = %2 is out of range; %3 is used.")
               .arg(key, numbers::FormatShortest(value), numbers::FormatShortest(fallback)));
  return fallback;
}

}  // namespace costranges
