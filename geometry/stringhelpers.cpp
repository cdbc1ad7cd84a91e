#include "geometry/stringhelpers.h"

#include <cmath>

#include "platform/numbers.h"

QString ExtractBracketCode(const QString& text) {
  const qsizetype open = text.indexOf(QLatin1Char('('));
  if (open < 0) return QString();
  return text.mid(open + 1, 2);
}

QString RemoveCharacter(const QString& text, QChar c) {
  QString result = text;
  result.remove(c);
  return result;
}

namespace {

bool IsWordCharacter(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The text between the brackets after the first whole-word `key` that is
// followed by "(". FALSE when there is no such key or no ")".
bool FindBracketText(const QString& text, const QString& key, QString* inner) {
  if (key.isEmpty()) return false;
  for (qsizetype k = text.indexOf(key); k >= 0; k = text.indexOf(key, k + 1)) {
    if (k > 0 && IsWordCharacter(text.at(k - 1))) continue;
    qsizetype open = k + key.size();
    while (open < text.size() &&
           (text.at(open) == QLatin1Char(' ') || text.at(open) == QLatin1Char('\t')))
      ++open;
    if (open >= text.size() || text.at(open) != QLatin1Char('(')) continue;
    const qsizetype close = text.indexOf(QLatin1Char(')'), open + 1);
    if (close < 0) return false;
    *inner = text.mid(open + 1, close - open - 1);
    return true;
  }
  return false;
}

}  // namespace

bool ReadNumberInBrackets(const QString& text, const QString& key, double* value) {
  QString inner;
  if (!FindBracketText(text, key, &inner)) return false;
  const std::optional<double> number = numbers::ParseDouble(inner);
  if (!number || !std::isfinite(*number)) return false;
  if (value) *value = *number;
  return true;
}

bool ReadTextInBrackets(const QString& text, const QString& key, QString* value) {
  QString inner;
  if (!FindBracketText(text, key, &inner)) return false;
  if (value) *value = inner;
  return true;
}
