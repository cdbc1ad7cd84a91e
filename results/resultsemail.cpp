/*
 * Prepares the e-mail that sends results. TemplatePath picks a template file by language code and
 * falls back to a fixed file. ReadTemplate decodes that file from UTF-16 little-endian bytes, and
 * FillPlaceholders puts values in place of the fifteen placeholder names in one regular-expression
 * pass. The path feeds the reader, and the reader's text feeds the filler. AttachmentName names
 * the attached HTML page by date.
 */
#include "results/resultsemail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Only these codes can select their own template; any other language code goes straight to the
// fallback file.
constexpr const char* kLanguages[] = {"CHI", "ENG", "FRN", "HOL", "DEU",
                                      "SPA", "ITA", "POL", "RUS"};

}  // namespace

const std::array<const char*, CResultsEmail::kPlaceholderCount>& CResultsEmail::Placeholders() {
  static const std::array<const char*, kPlaceholderCount> names = {
      "CURRENT_DATE",    "SUPPLIER_COMPANY", "SUPPLIER_CONTACT", "SUPPLIER_EMAIL",
      "SUPPLIER_TELFAX", "SUPPLIER_STREET1", "SUPPLIER_STREET2", "SUPPLIER_CITY",
      "PROJECT_NAME",    "PROJECT_COMPANY",  "PROJECT_CONTACT",  "PROJECT_EMAIL",
      "PROJECT_STREET1", "PROJECT_STREET2",  "PROJECT_CITY"};
  return names;
}

QString CResultsEmail::TemplatePath(const QString& folder, const QString& language) {
  const QDir dir(folder);
  // E.g. "FRN" gives email_frn.txt when that file exists; when it does not, the loop finds no
  // other match and the result is email_usa.txt.
  for (const char* code : kLanguages) {
    if (language != QLatin1String(code)) continue;
    const QString path =
        dir.filePath(QStringLiteral("email_") + QString::fromLatin1(code).toLower() + ".txt");
    if (QFileInfo::exists(path)) return path;
  }
  return dir.filePath(QStringLiteral("email_usa.txt"));
}

QString CResultsEmail::ReadTemplate(const QString& path) {
  QFile file(path);
  // An unreadable file gives an empty string, which FillPlaceholders then turns into an empty
  // body.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  // A leading FF FE byte-order mark is skipped; a file without one is still read as little-endian.
  int start = 0;
  if (bytes.size() >= 2 && static_cast<uchar>(bytes[0]) == 0xFF &&
      static_cast<uchar>(bytes[1]) == 0xFE)
    start = 2;
  // An odd trailing byte is dropped, e.g. 9 bytes with a mark leave 7, which give 3 characters.
  const qsizetype characters = (bytes.size() - start) / 2;
  QString text(characters, Qt::Uninitialized);
  for (qsizetype i = 0; i < characters; ++i) {
    const auto lo = static_cast<uchar>(bytes[start + 2 * i]);
    const auto hi = static_cast<uchar>(bytes[start + 2 * i + 1]);
    // Low byte first: the bytes 0x41 0x00 give U+0041.
    text[i] = QChar(static_cast<char16_t>(lo | (hi << 8)));
  }
  return text;
}

QString CResultsEmail::FillPlaceholders(const QString& text, const QStringList& values) {
  // Built once on first use; no name is a prefix of another, so each match is a whole placeholder
  // name.
  static const QRegularExpression pattern = [] {
    QStringList names;
    for (const char* name : Placeholders()) names << QString::fromLatin1(name);
    return QRegularExpression(names.join(QLatin1Char('|')));
  }();
  QString out;
  out.reserve(text.size());
  qsizetype from = 0;
  for (auto it = pattern.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    out += QStringView(text).mid(from, match.capturedStart() - from);
    const auto& names = Placeholders();
    for (int i = 0; i < kPlaceholderCount; ++i) {
      if (match.capturedView() == QLatin1String(names[static_cast<size_t>(i)])) {
        // With only 9 values, PROJECT_COMPANY (index 9) and every later placeholder become empty.
        out += i < values.size() ? values[i] : QString();
        break;
      }
    }
    from = match.capturedEnd();
  }
  out += QStringView(text).mid(from);
  return out;
}

QString CResultsEmail::AttachmentName(const QDate& date) {
  // The C locale keeps the date format independent of the user's locale, and day and month are
  // padded to two digits.
  return QStringLiteral("results_") + QLocale::c().toString(date, QStringLiteral("dd_MM_yyyy")) +
         QStringLiteral(".html");
}
