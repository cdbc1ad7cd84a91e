/*
 * Range checks for numbers read from project files and from the program's profile. File values
 * that are not finite abort the read, while out-of-range ones are clamped and noted on the archive
 * for ChangedValuesMessage. Profile values are clamped or replaced by their default, logged, and
 * collected in CProfileChanges as a message line plus an id. ReportProfileChanges shows only the
 * lines whose ids have not been shown before in this run. It tracks them in a process-wide set
 * that the Forget functions clear.
 */
#include "core/costranges.h"

#include <QCoreApplication>
#include <QSet>

#include "core/logfile.h"
#include "platform/archive.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"
#include "platform/usermessages.h"

namespace costranges {

QString RangeMessage(const CCostRange& range, int decimals) {
  const QString low = localnumbers::FormatInText(range.low, decimals);
  const QString high = localnumbers::FormatInText(range.high, decimals);
  // An open low bound is itself not allowed, which the wording "above" expresses.
  if (range.lowOpen) {
    return QCoreApplication::translate("CCostRange", "Please enter a number above %1 and up to %2.")
        .arg(low, high);
  }
  return QCoreApplication::translate("CCostRange", "Please enter a number from %1 to %2.")
      .arg(low, high);
}

double ReadInRange(CArchive& ar, const CCostRange& range, double value, const QString& what,
                   const char* damage) {
  // NaN and infinity are treated as damage and throw with `damage`, rather than being clamped.
  if (!std::isfinite(value)) throw CArchiveException(CArchiveException::BadValue, damage);
  if (range.Contains(value)) return value;
  // For example, a range 0 to 100 turns 120 into 100 and notes "what: 100" on the archive.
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
  if (changed) {
    changed->outsideRange.append(ChangedLine(key, name, kept));
    // The id names the value by its shortest formatting, so the same bad value is reported only
    // once.
    changed->outsideRangeValues.append(ProfileValueId(key, numbers::FormatShortest(value)));
  }
  return kept;
}

double FromProfileText(const CCostRange& range, const QString& text, double fallback,
                       const QString& key, const QString& name, CProfileChanges* changed) {
  // A blank entry quietly takes the default and is neither logged nor reported.
  if (text.trimmed().isEmpty()) return fallback;
  int used = 0;
  const double value = numbers::ParseLeadingDouble(text, &used);
  // Any characters read as a number count as a number.
  if (used > 0) {
    // FromProfile reports into this local record, so its id, built from the reformatted number, is
    // dropped and only its line is kept.
    CProfileChanges noted;
    const double kept = FromProfile(range, value, fallback, key, name, changed ? &noted : nullptr);
    if (changed && !noted.IsEmpty()) {
      // Named by the text as the profile holds it.
      changed->outsideRange.append(noted.outsideRange);
      changed->outsideRangeValues.append(ProfileValueId(key, text));
    }
    return kept;
  }
  // Text with no number is logged and reported in its own group, apart from the out-of-range
  // values.
  WriteLog(QStringLiteral("Profile value %1 = \"%2\" is no number; its default %3 is used.")
               .arg(key, text, numbers::FormatShortest(fallback)));
  if (changed) {
    changed->noNumber.append(ChangedLine(key, name, fallback));
    changed->noNumberValues.append(ProfileValueId(key, text));
  }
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
  // The two groups are separated by a blank line; with nothing to report the result is empty.
  return parts.join(QStringLiteral("\n\n"));
}

namespace {

// The changed values of the profile told since the program started
// (ProfileValueId).
QSet<QString>& ToldValues() {
  // A function-local static, created on first use, that lasts for the rest of the run.
  static QSet<QString> told;
  return told;
}

// The lines of `lines` not told before; those named in `values` are
// remembered.
QStringList NotTold(const QStringList& lines, const QStringList& values) {
  QStringList left;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Lines without a matching id are always shown.
    if (i < values.size()) {
      if (ToldValues().contains(values[i])) continue;
      // Remembered at once, so a later report of the same value skips it.
      ToldValues().insert(values[i]);
    }
    left.append(lines[i]);
  }
  return left;
}

}  // namespace

void ReportProfileChanges(const CProfileChanges& changed) {
  CProfileChanges untold;
  // Each group is filtered with its own lines and ids, which must keep the same order.
  untold.outsideRange = NotTold(changed.outsideRange, changed.outsideRangeValues);
  untold.noNumber = NotTold(changed.noNumber, changed.noNumberValues);
  if (!untold.IsEmpty())
    ReportUserMessage(ProfileChangedValuesMessage(untold), IUserInterface::Exclamation);
}

QString ProfileValueId(const QString& key, const QString& text) {
  // Keys ignore case; a key holds no line break.
  return key.toCaseFolded() + u'\n' + text;
}

void ForgetToldProfileValue(const QString& key) {
  // The prefix is the folded key plus the line break. Since keys hold no line break, only ids of
  // this very key start with it; "width" does not catch "widths".
  const QString prefix = ProfileValueId(key, QString());
  ToldValues().removeIf([&prefix](const QString& id) { return id.startsWith(prefix); });
}

void ForgetToldProfileValues() { ToldValues().clear(); }

}  // namespace costranges
