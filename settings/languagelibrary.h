#pragma once
// The language pack of the program language: a Qt .qm file in the language
// folder (lang_ger.qm for German, ...) that replaces the program's texts. A
// pack is used only when the version it carries is the program's own.

#include <QLocale>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QTranslator;

class CLanguageLibrary {
 public:
  CLanguageLibrary();
  ~CLanguageLibrary();
  CLanguageLibrary(const CLanguageLibrary&) = delete;
  CLanguageLibrary& operator=(const CLanguageLibrary&) = delete;

  // The pack file of a language code ("DEU" -> "lang_ger.qm"); empty for the
  // built-in "ENG" and for unknown codes. Codes compare case-sensitively.
  static QString LibraryName(const QString& code);
  // folder + "/" + LibraryName(code); empty when the code has no pack.
  static QString LibraryPath(const QString& folder, const QString& code);
  // The string id of a language's name in the language list; 0 for none.
  static int LanguageNameId(const QString& code);
  // The language's own short code ("ZH" for "CHI", "NL" for "HOL"); empty for
  // an unknown code.
  static QString LanguageTag(const QString& code);
  // The locales of the program's languages, one per language in the order
  // of the language list (English UK first).
  static std::vector<QLocale> LanguageLocales();
  // TRUE when a file is at `path` and carries the program's own version.
  static bool IsUsable(const QString& path);

  // The user's locale: the system's, unless a test set another.
  static QLocale UserLocale();
  static void SetUserLocaleForTest(std::optional<QLocale> locale);
  // The system locale as the four hexadecimal digits of its Windows locale
  // identifier ("0409" for US English); empty for a locale not known here.
  static QString LocaleIdentifier(const QLocale& locale);
  // The program language of a locale identifier; empty when none fits.
  static QString LanguageCodeForLocale(const QString& identifier);

  // Maps the Windows font faces the program names to installed equivalents.
  static void InstallFontSubstitutes();

  // Frees the pack held, then loads the one at `path` when it is usable and
  // makes it serve the program's texts. FALSE when nothing was loaded.
  bool Load(const QString& path);
  void Free();
  bool IsLoaded() const { return m_translator != nullptr; }
  // TRUE when Qt's own texts in the pack's language were found beside it.
  bool HasQtTexts() const { return m_qtTranslator != nullptr; }
  QString Path() const { return m_path; }

 private:
  std::unique_ptr<QTranslator> m_translator;
  std::unique_ptr<QTranslator> m_qtTranslator;
  QString m_path;
};

// The program's one language pack.
CLanguageLibrary& ProgramLanguageLibrary();
