#pragma once
// Reading and writing the numbers of the option pages: the fields show and
// take numbers in the user's regional format (platform/localnumbers.h) and
// take the C locale's too; the profile keeps "%.10f" decimals and "%d" whole
// numbers.

#include <QString>
#include <optional>

#include "core/costranges.h"
#include "core/profilekeys.h"

class COptionField {
 public:
  // A number typed in a field; nothing when the whole text is not one.
  static std::optional<double> ParseReal(const QString& text);
  // A non-negative whole number typed in a field; nothing otherwise.
  static std::optional<int> ParseUnsigned(const QString& text);
  // A number typed in a field of a cost value: nothing when the whole text
  // is not one or it lies outside `range`.
  static std::optional<double> ParseReal(const QString& text, const CCostRange& range);
  // The messages shown when a field holds no number of its kind.
  static QString RealMessage();
  static QString UnsignedMessage();

  // A profile text read as a number: the leading number of the text in the C
  // locale, 0 when there is none ("7.5" as a whole number is 7).
  static double ProfileReal(const QString& text);
  static int ProfileInt(const QString& text);
  // The cost value of the profile under `key` (`def` in place of the key's
  // default when not null), read as its leading number: outside `range`
  // brought to its nearest bound, a text that is no number the default
  // (costranges::FromProfileText), logged and noted in `changed` under the
  // name its option page gives it (for costranges::ReportProfileChanges).
  static double ProfileCost(const ProfileStringKey& key, const CCostRange& range,
                            costranges::CProfileChanges* changed = nullptr,
                            const QString& def = QString());
  // The name an option page gives the cost value of the profile under `key`,
  // in the program's language; the key's own name for any other value.
  static QString ProfileName(const ProfileStringKey& key);

  // "%.10f" and "%d".
  static QString Decimal(double value);
  static QString Whole(long long value);
  // A value shown in a field: the shortest text that reads back exactly.
  static QString Show(double value);
  // A float value (the drawing step): six significant digits at most.
  static QString ShowFloat(float value);
};
