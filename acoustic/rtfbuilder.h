#pragma once
// The RTF fragments of the acoustic report: preamble with font and colour
// tables, numbers, bold runs and the closing text.

#include <QByteArray>
#include <QString>

#include "acoustic/acousticexport.h"

class ACOUSTIC_EXPORT CRtfBuilder {
 public:
  // Character sets of the report font: the default one, or simplified Chinese.
  enum Mode { DefaultCharset = 1, ChineseCharset = 2 };
  static constexpr int kDefaultFontHeight = -16;

  // `fontHeight` is the font height as the profile keeps it (negative,
  // pixels at 96 dpi); the size word is 1.5 times its absolute value, so the
  // report shows the size the user chose.
  CRtfBuilder(int fontHeight, bool bold, const QString& faceName, Mode mode = DefaultCharset);
  // Reads LANGUAGE_PROGRAM and COUNTRY from the profile for the mode.
  static CRtfBuilder FromProfile(int fontHeight, bool bold, const QString& faceName);
  static Mode ModeFor(const QString& language, const QString& country);

  QString GetRtfHeader() const;
  // " %0.1f" for 1 decimal, " %0.2f" for more, " %0.0f" for none; a value
  // that is not finite prints as 0.
  static QString FormatNumber(int decimals, double value);
  // "{\\b" + text + "}"; a text that would run into the control word (a
  // letter, digit or minus first) is set off by a blank, or its first word
  // would be read as part of the control word and lost.
  static QString MakeBold(const QString& text);
  static QString GetRtfEnd() { return QStringLiteral("\\par}"); }
  // Text that must show as it stands: braces and backslashes escaped,
  // characters above 127 as \uN?.
  static QString Escape(const QString& text);
  // The RTF text as the bytes a reader takes: characters above 127 that the
  // text still holds become \uN?.
  static QByteArray ToBytes(const QString& rtf);

  int fontHeight() const { return m_fontHeight; }

 private:
  bool m_bold;
  int m_fontHeight;
  QString m_faceName;
  Mode m_mode;
};
