#include "core/costranges.h"

#include <QCoreApplication>

#include "core/logfile.h"
#include "platform/archive.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"
#include "platform/usermessages.h"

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

namespace {

// The line of the message that names the value `key` by `name`.
QString ChangedLine(const QString& key, const QString& name, double kept) {
  return QStringLiteral("%1: %2").arg(name.isEmpty() ? key : name,
                                      localnumbers::FormatInTextTrimmed(kept, 6));
}

}  // namespace

double FromProfile(const CCostRange& range, double value, double fallback, const QString& key,
                   const QString& name, CProfileChanges* changed) {
  if (range.Contains(value)) return value;
  // An open bound is no value to keep: the key's default takes its place.
  const bool belowOpen = range.lowOpen && !(value > range.low);
  const double kept = std::isnan(value) || belowOpen ? fallback : range.Clamp(value);
  WriteLog(QStringLiteral("Profile value %1 = %2 is out of range; %3 is used.")
               .arg(key, numbers::FormatShortest(value), numbers::FormatShortest(kept)));
  if (changed) changed->outsideRange.append(ChangedLine(key, name, kept));
  return kept;
}

double FromProfileText(const CCostRange& range, const QString& text, double fallback,
                       const QString& key, const QString& name, CProfileChanges* changed) {
  if (text.trimmed().isEmpty()) return fallback;
  int used = 0;
  const double value = numbers::ParseLeadingDouble(text, &used);
  if (used > 0) return FromProfile(range, value, fallback, key, name, changed);
  WriteLog(QStringLiteral("Profile value %1 = \"%2\" is no number; its default %3 is used.")
               .arg(key, text, numbers::FormatShortest(fallback)));
  if (changed) changed->noNumber.append(ChangedLine(key, name, fallback));
  return fallback;
}

QString ProfileChangedValuesMessage(const CProfileChanges& changed) {
  QStringList parts;
  if (!changed.outsideRange.isEmpty()) {
    parts.append(QCoreApplication::translate(
                     "CCostRange",
                     "Some values of the program's settings lay outside their ranges and were "
                     "brought to the nearest value allowed:\n%1")
                     .arg(changed.outsideRange.join(QLatin1Char('\n'))));
  }
  if (!changed.noNumber.isEmpty()) {
    parts.append(QCoreApplication::translate("CCostRange",
                                             "Some values of the program's settings were no "
                                             "numbers, and their defaults are used:\n%1")
                     .arg(changed.noNumber.join(QLatin1Char('\n'))));
  }
  return parts.join(QStringLiteral("\n\n"));
}

void ReportProfileChanges(const CProfileChanges& changed) {
  if (!changed.IsEmpty())
    ReportUserMessage(ProfileChangedValuesMessage(changed), IUserInterface::Exclamation);
}

}  // namespace costranges
