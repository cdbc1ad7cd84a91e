/*
 * Assembles sentences from translated texts. OneStopAfter removes the full stop after chosen
 * placeholders when the value to be put there brings its own stop. Join puts a blank between two
 * sentences unless the first ends in a full-width mark.
 */
#include "platform/sentences.h"

#include <QRegularExpression>

namespace sentences {

QString OneStopAfter(QString text, std::initializer_list<int> placeholders, const QString& value) {
  if (!value.endsWith(u'.')) return text;
  for (const int n : placeholders) {
    // "%2." but neither "%20." nor an ellipsis "%2...".
    const QRegularExpression stop(QLatin1Char('%') + QString::number(n) +
                                  QStringLiteral("(?![0-9])\\.(?!\\.)"));
    // With n = 1, "at most %1." becomes "at most %1", while "%10." and "%1..." stay unchanged.
    text.replace(stop, QLatin1Char('%') + QString::number(n));
  }
  return text;
}

QString Join(const QString& first, const QString& second) {
  // CJK symbols and punctuation, and the full-width forms.
  const auto fullWidth = [](char16_t c) {
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF60);
  };
  if (!first.isEmpty() && fullWidth(first.back().unicode())) return first + second;
  return first + u' ' + second;
}

}  // namespace sentences
