// The e-mail body of the results: which template the program language
// chooses, how the template file is read, and the filling of its
// placeholders.
#include "results/resultsemail.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Writes the text as UTF-16 with the low byte of each code unit first, optionally after the FF FE
// byte order mark. Characters beyond one code unit are already two units in a QString, so each
// half is written as its own pair of bytes.
void WriteUtf16(const QString& path, const QString& text, bool mark) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  QByteArray bytes;
  if (mark) bytes.append("\xFF\xFE", 2);
  for (QChar c : text) {
    bytes.append(static_cast<char>(c.unicode() & 0xFF));
    bytes.append(static_cast<char>(c.unicode() >> 8));
  }
  file.write(bytes);
}

// The folder holds only the English, French, Polish and US files. A listed language whose file is
// absent falls back to the US template, as do unknown, lowercase and empty codes.
TEST(ResultsEmail, TemplateChoiceFollowsTheProgramLanguage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"email_eng.txt", "email_frn.txt", "email_pol.txt", "email_usa.txt"})
    WriteUtf16(dir.filePath(name), "x", true);
  const struct {
    const char* language;
    const char* file;
  } cases[] = {
      {"ENG", "email_eng.txt"},  // a listed language with its file
      {"POL", "email_pol.txt"}, {"FRN", "email_frn.txt"},
      {"DEU", "email_usa.txt"},  // listed, but its file is missing
      {"USA", "email_usa.txt"},  // not in the list
      {"eng", "email_usa.txt"},  // codes compare case-sensitively
      {"", "email_usa.txt"},    {"XYZ", "email_usa.txt"},
  };
  // The expected path is built with QDir::filePath, so TemplatePath must join folder and file name
  // the same way.
  for (const auto& c : cases) {
    EXPECT_EQ(CResultsEmail::TemplatePath(dir.path(), c.language),
              QDir(dir.path()).filePath(c.file))
        << c.language;
  }
}

TEST(ResultsEmail, TemplatesAreReadWithOrWithoutAByteOrderMark) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The text mixes a placeholder name, accented letters and a CRLF line end. A read that dropped
  // the line end, mangled the accents or swallowed the first character would fail the comparison.
  const QString text = QStringLiteral("Dear PROJECT_CONTACT, \u00e9t\u00e9\r\n");
  WriteUtf16(dir.filePath("marked.txt"), text, true);
  WriteUtf16(dir.filePath("plain.txt"), text, false);
  EXPECT_EQ(CResultsEmail::ReadTemplate(dir.filePath("marked.txt")), text);
  // Without a mark nothing is lost: the first character stays.
  EXPECT_EQ(CResultsEmail::ReadTemplate(dir.filePath("plain.txt")), text);
  // A file that does not exist reads as an empty string.
  EXPECT_EQ(CResultsEmail::ReadTemplate(dir.filePath("missing.txt")), QString());
  // An odd last byte is dropped.
  QFile odd(dir.filePath("odd.txt"));
  ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
  // The two mark bytes, one full code unit for 'A', then a lone byte that cannot make a code unit.
  // The explicit length is needed because the literal holds a zero byte.
  odd.write(
      QByteArray("\xFF\xFE"
                 "A\0B",
                 5));
  odd.close();
  EXPECT_EQ(CResultsEmail::ReadTemplate(dir.filePath("odd.txt")), QStringLiteral("A"));
}

TEST(ResultsEmail, TheProgramsTemplatesFillEveryPlaceholder) {
  const QString folder = QStringLiteral(QUANTORA_SOURCE_DIR "/data/email");
  // The test skips rather than fails when the shipped template folder is absent.
  if (!QDir(folder).exists()) GTEST_SKIP() << "no templates in " << folder.toStdString();
  for (const char* language : {"ENG", "USA"}) {
    const QString text = CResultsEmail::ReadTemplate(CResultsEmail::TemplatePath(folder, language));
    ASSERT_FALSE(text.isEmpty()) << language;
    // The mark must be consumed by ReadTemplate, not kept as a leading U+FEFF.
    EXPECT_NE(text.at(0), QChar(0xFEFF));
    // Filling with no values must still remove every name, which shows each name in the shipped
    // templates is one that FillPlaceholders recognises.
    const QString filled = CResultsEmail::FillPlaceholders(text, {});
    for (const char* name : CResultsEmail::Placeholders()) {
      EXPECT_TRUE(text.contains(QLatin1String(name))) << language << " " << name;
      EXPECT_FALSE(filled.contains(QLatin1String(name))) << language << " " << name;
    }
  }
}

TEST(ResultsEmail, EachPlaceholderTakesItsOwnValue) {
  const auto& names = CResultsEmail::Placeholders();
  ASSERT_EQ(names.size(), 15u);
  QString text;
  QStringList values;
  QString expected;
  for (size_t i = 0; i < names.size(); ++i) {
    // Brackets show each value lands exactly where its name stood: with i = 2 the text "[NAME]"
    // becomes "[value 2]". Doubling the text checks that every occurrence is replaced.
    text += QStringLiteral("[%1]").arg(QLatin1String(names[i]));
    values << QStringLiteral("value %1").arg(i);
    expected += QStringLiteral("[value %1]").arg(i);
  }
  EXPECT_EQ(CResultsEmail::FillPlaceholders(text + text, values), expected + expected);
  // Missing values leave the placeholder's place empty.
  EXPECT_EQ(CResultsEmail::FillPlaceholders("A PROJECT_CITY B", {}), "A  B");
}

TEST(ResultsEmail, AValueCannotBringInAnotherPlaceholder) {
  QStringList values;
  for (int i = 0; i < 15; ++i) values << QString();
  // Index 1 is the value for SUPPLIER_COMPANY and index 14 the value for PROJECT_CITY. The
  // expected output keeps the names inside the inserted value, so inserted text is not scanned
  // again.
  values[1] = "ACME PROJECT_CITY SUPPLIER_COMPANY";  // the supplier's company
  values[14] = "Leeds";                              // the project's city
  EXPECT_EQ(CResultsEmail::FillPlaceholders("SUPPLIER_COMPANY in PROJECT_CITY", values),
            "ACME PROJECT_CITY SUPPLIER_COMPANY in Leeds");
  // Case-sensitive names; text around them is kept as it stands.
  EXPECT_EQ(CResultsEmail::FillPlaceholders("project_city PROJECT_CITY.", values),
            "project_city Leeds.");
}

TEST(ResultsEmail, AttachmentNameCarriesTheDate) {
  EXPECT_EQ(CResultsEmail::AttachmentName(QDate(2024, 3, 8)), "results_08_03_2024.html");
  EXPECT_EQ(CResultsEmail::AttachmentName(QDate(2026, 12, 31)), "results_31_12_2026.html");
}

// The shipped US template is US English of its own, with every
// placeholder of the UK one.
TEST(ResultsEmail, TheUsTemplateIsWrittenInUsEnglish) {
  const QString folder = QStringLiteral(QUANTORA_SOURCE_DIR "/data/email");
  const QString us = CResultsEmail::ReadTemplate(folder + "/email_usa.txt");
  const QString uk = CResultsEmail::ReadTemplate(folder + "/email_eng.txt");
  ASSERT_FALSE(us.isEmpty());
  ASSERT_FALSE(uk.isEmpty());
  EXPECT_NE(us, uk);
  // None of these British forms may appear, in any letter case.
  for (const char* british : {"labour", "colour", "catalogue", "Kind regards"})
    EXPECT_FALSE(us.contains(QLatin1String(british), Qt::CaseInsensitive)) << british;
  EXPECT_TRUE(us.contains(QLatin1String("labor")));
  const auto placeholders = [](const QString& text) {
    QSet<QString> found;
    // Matches uppercase words holding an underscore, the shape of placeholder names. Comparing the
    // two sets checks that neither template has a name the other lacks.
    static const QRegularExpression re(QStringLiteral("\\b[A-Z]+_[A-Z0-9_]+\\b"));
    for (auto it = re.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
    return found;
  };
  EXPECT_EQ(placeholders(us), placeholders(uk));
}

}  // namespace
