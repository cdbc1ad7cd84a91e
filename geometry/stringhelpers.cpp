#include "geometry/stringhelpers.h"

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

// The text between the first "(" after the first whole-word `key` and the
// next ")". The key may be followed by other text before its "(". FALSE when
// there is no such key, no "(" after it or no ")" after that.
bool FindBracketText(const QString& text, const QString& key, QString* inner) {
  if (key.isEmpty()) return false;
  qsizetype k = text.indexOf(key);
  // A key inside a longer word ("Wire" in "WireLength") is not the key.
  while (k >= 0 && ((k > 0 && IsWordCharacter(text.at(k - 1))) ||
                    (k + key.size() < text.size() && IsWordCharacter(text.at(k + key.size())))))
    k = text.indexOf(key, k + 1);
  if (k < 0) return false;
  const qsizetype open = text.indexOf(QLatin1Char('('), k + key.size());
  if (open < 0) return false;
  const qsizetype close = text.indexOf(QLatin1Char(')'), open + 1);
  if (close < 0) return false;
  *inner = text.mid(open + 1, close - open - 1);
  return true;
}

}  // namespace

bool ReadNumberInBrackets(const QString& text, const QString& key, double* value) {
  QString inner;
  if (!FindBracketText(text, key, &inner)) return false;
  // The leading number, as the C library reads it: blanks skipped, the text
  // after the number ignored, 0 when no number starts there.
  const double number = numbers::ParseLeadingDouble(inner);
  if (value) *value = number;
  return true;
}

bool ReadTextInBrackets(const QString& text, const QString& key, QString* value) {
  QString inner;
  if (!FindBracketText(text, key, &inner)) return false;
  if (value) *value = inner;
  return true;
}
