#pragma once
// The characters a mnemonic may sit on: Alt and the character must be one
// key press on the keyboard of the pack's language. Every keyboard types
// A-Z and 0-9 (a Chinese keyboard is a Latin one: Chinese labels end in a
// Latin letter, "价格(&P):"); a few keyboards add letters of their own
// language on keys of their own (German Ä Ö Ü, the Russian alphabet). A
// letter written with a dead key or AltGr (Spanish í, Polish ł) or through
// an input method (a Han character) cannot be typed after Alt.

#include <QChar>
#include <QString>

namespace mnemonickeys {

// The character after the first single '&' ("&&" is an ampersand), upper
// case, as a widget takes it (a blank too: "A & B" is Alt+Space); null for
// none.
inline QChar Of(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    return text[i + 1].toUpper();
  }
  return QChar();
}

// The letters beyond A-Z that the keyboard of a pack (its file code: "ger",
// "rus", ...) has keys of their own for, upper case.
inline QString OwnKeys(const QString& pack) {
  if (pack == u"ger") return QStringLiteral("ÄÖÜ");
  if (pack == u"frn") return QStringLiteral("ÉÈÀÇÙ");
  if (pack == u"spa") return QStringLiteral("ÑÇ");
  if (pack == u"ita") return QStringLiteral("ÈÒÀÙÌ");
  if (pack == u"svk") return QStringLiteral("ĽŠČŤŽÝÁÍÉÚÄŇÔ");
  if (pack == u"rus") return QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
  return QString();  // usa, pol (its letters need AltGr), hol, chi
}

// Whether a mnemonic on `c` can be typed with the pack's keyboard.
inline bool Typeable(QChar c, const QString& pack) {
  const QChar upper = c.toUpper();
  if ((upper >= u'A' && upper <= u'Z') || (upper >= u'0' && upper <= u'9')) return true;
  return OwnKeys(pack).contains(upper);
}

}  // namespace mnemonickeys
