#pragma once
// The version information of a program file or a language pack: its file
// version and product version as "%u,%u,%u,%u" texts, and one value of its
// string table. A language pack (a Qt .qm file) carries them as translations
// in the context "VersionInfo" ("FileVersion", "ProductVersion", each written
// "3.0.2.2" or "3,0,2,2") and its other values in the context
// "StringFileInfo". Everything is empty for a file without them.

#include <QString>
#include <array>
#include <optional>

class CFileVersionInfo {
 public:
  CFileVersionInfo() = default;
  // Reads the file at `path`; `language` is accepted for the callers' sake
  // and not needed, `valueName` names the string value to fetch (may be empty).
  explicit CFileVersionInfo(const QString& path, const QString& language = QString(),
                            const QString& valueName = QString());

  // The program's own version information: product and file version are the
  // build's version (quantoraversion.h), written "%u,%u,%u,%u" ("3,0,2,2").
  static CFileVersionInfo Program();

  // The four parts of a version text ("3,0,2,2", "3.0.2.2"; missing trailing
  // parts are 0); nothing when it is not such a text.
  using Parts = std::array<unsigned, 4>;
  static std::optional<Parts> ParseVersion(const QString& text);
  // TRUE when `productVersion` is the program's own release, such as 3.0.2
  // (the fourth part, the build, is not compared). Every acceptance test of a
  // language pack goes through here.
  static bool IsProgramRelease(const QString& productVersion);

  QString m_value;
  QString m_fileVersion;
  QString m_productVersion;
};
