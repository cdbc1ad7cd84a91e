// The trade's terms of translations/glossary.tsv: in each language pack a
// text with a term says it the pack's way, and no text says it a way the
// glossary rules out.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <map>
#include <vector>

#include "tsreader.h"

namespace {

// One message of a pack, with its context, English source and translation, after mnemonic marks
// have been removed.
struct Translated {
  QString context, english, translation;
};

// The messages of the pack with mnemonic marks left out, so that
// "Abstands&halter" still says "Abstandshalter".
std::vector<Translated> ReadPack(const QString& pack) {
  // An ampersand followed by a blank, as in "Grid & Panels", is kept as text.
  const auto plain = [](QString text) { return text.remove(QRegularExpression("&(?=\\S)")); };
  std::vector<Translated> messages;
  for (const tsreader::Message& m : tsreader::Read(pack))
    messages.push_back({m.context, plain(m.english), plain(m.translation)});
  return messages;
}

// The use pattern must match a text that says the term, and the avoid pattern must match nothing.
// An empty QRegularExpression matches every string, so callers check avoid.pattern().isEmpty()
// before matching.
struct Rendering {
  QRegularExpression use, avoid;
};

struct Glossary {
  // term -> pack ("en" for the English) -> how the pack says it
  std::map<QString, std::map<QString, Rendering>> terms;
  QStringList faults;  // lines that do not read
};

// Matching ignores case and uses Unicode properties, so classes like \b and \w also work on
// Cyrillic and Chinese text.
QRegularExpression Pattern(const QString& text) {
  return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption |
                                      QRegularExpression::UseUnicodePropertiesOption);
}

// Reads the tab-separated glossary line by line. An unreadable file or a malformed line is
// recorded in faults instead of stopping, so every test can report all of them at once.
Glossary ReadGlossary() {
  Glossary glossary;
  QFile f(QStringLiteral(QUANTORA_SOURCE_DIR "/translations/glossary.tsv"));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    glossary.faults << QStringLiteral("translations/glossary.tsv cannot be read");
    return glossary;
  }
  int number = 0;
  while (!f.atEnd()) {
    // Every physical line is counted, blank and comment lines included, so each fault names the
    // real line of the file.
    ++number;
    const QString line = QString::fromUtf8(f.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList fields = line.split(u'\t');
    // A line needs three or four fields and a non-empty use pattern; the avoid pattern is
    // optional.
    if (fields.size() < 3 || fields.size() > 4 || fields[2].isEmpty()) {
      glossary.faults << QStringLiteral("line %1: term, pack, use[, avoid]").arg(number);
      continue;
    }
    // fields.value(3) gives an empty string when there is no fourth field, which yields the empty
    // avoid pattern.
    Rendering r{Pattern(fields[2]), Pattern(fields.value(3))};
    for (const QRegularExpression* re : {&r.use, &r.avoid})
      if (!re->isValid())
        glossary.faults << QStringLiteral("line %1: %2").arg(number).arg(re->errorString());
    // A second line for the same term and pack replaces the first without a fault.
    glossary.terms[fields[0]][fields[1]] = r;
  }
  return glossary;
}

// The file codes of the shipped packs. The English row "en" is required separately, and rows for
// other packs are allowed.
const char* const kPacks[] = {"usa", "spa", "ger", "frn", "rus", "pol", "hol", "chi", "ita", "svk"};

// Every term must have an English row and one row for each pack listed in kPacks.
TEST(Glossary, ListsEveryTermForEveryPack) {
  const Glossary glossary = ReadGlossary();
  EXPECT_TRUE(glossary.faults.isEmpty()) << glossary.faults.join(u'\n').toStdString();
  ASSERT_FALSE(glossary.terms.empty());
  for (const auto& [term, packs] : glossary.terms) {
    EXPECT_TRUE(packs.count(QStringLiteral("en"))) << term.toStdString() << " has no English";
    for (const char* pack : kPacks)
      EXPECT_TRUE(packs.count(QString::fromLatin1(pack)))
          << term.toStdString() << " is not in " << pack;
  }
}

// The glossary holds the trade's right words: each of these is a right way
// to say the term, so the pack's pattern takes it and its avoid-list does
// not refuse it; the wrong words are refused.
TEST(Glossary, TakesTheTradesRightWordsAndRefusesTheWrongOnes) {
  const Glossary glossary = ReadGlossary();
  ASSERT_TRUE(glossary.faults.isEmpty());
  struct Case {
    const char* term;
    const char* pack;
    const char* text;
    bool right;
  };
  const Case cases[] = {
      {"take-off", "spa", "Medición", true},
      {"take-off", "spa", "Mediciones", true},
      {"installer", "spa", "Montador", true},
      {"installer", "spa", "Montador (instalador del techo)", true},
      {"installer", "spa", "Carpintero", false},
      {"installer", "ita", "Posatore", true},
      {"installer", "ita", "Posatore (installatore del controsoffitto)", true},
      {"installer", "ita", "Carpentiere", false},
      {"main runner connector", "usa", "Main Beam Splices", true},
      {"main runner connector", "usa", "Main Beam Connectors", false},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    SCOPED_TRACE(std::string(c.term) + " " + c.pack + ": " + c.text);
    const auto term = glossary.terms.find(QString::fromUtf8(c.term));
    ASSERT_NE(term, glossary.terms.end());
    const auto said = term->second.find(QString::fromLatin1(c.pack));
    ASSERT_NE(said, term->second.end());
    // A text is taken when use matches and avoid is either empty or misses. For "Main Beam
    // Connectors" this must come out false, through use or avoid.
    const bool taken =
        said->second.use.match(text).hasMatch() &&
        (said->second.avoid.pattern().isEmpty() || !said->second.avoid.match(text).hasMatch());
    EXPECT_EQ(taken, c.right);
  }
}

class GlossaryPacks : public ::testing::TestWithParam<const char*> {};

// Two checks run over every message of the pack. A message whose English matches a term's English
// use pattern must have a translation matching the pack's use pattern. Separately, no translation
// may match the pack's avoid pattern, whether or not its English mentions the term.
TEST_P(GlossaryPacks, EveryTermIsSaidOneWay) {
  const QString pack = QString::fromLatin1(GetParam());
  const Glossary glossary = ReadGlossary();
  ASSERT_TRUE(glossary.faults.isEmpty());
  const std::vector<Translated> messages = ReadPack(pack);
  ASSERT_FALSE(messages.empty()) << "no source for " << GetParam();
  QStringList faults;
  for (const auto& [term, packs] : glossary.terms) {
    const auto english = packs.find(QStringLiteral("en"));
    const auto own = packs.find(pack);
    // Terms missing an English row or this pack's row are skipped here; ListsEveryTermForEveryPack
    // reports them.
    if (english == packs.end() || own == packs.end()) continue;
    const Rendering& said = own->second;
    for (const Translated& m : messages) {
      const QString where =
          QStringLiteral("[%1] %2: '%3' -> '%4'").arg(term, m.context, m.english, m.translation);
      if (english->second.use.match(m.english).hasMatch() &&
          !said.use.match(m.translation).hasMatch())
        faults << QStringLiteral("not said as /%1/ %2").arg(said.use.pattern(), where);
      if (!said.avoid.pattern().isEmpty() && said.avoid.match(m.translation).hasMatch())
        faults << QStringLiteral("said as /%1/ %2").arg(said.avoid.pattern(), where);
    }
  }
  // All faults are gathered first so that one failure lists every offending message.
  EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Names each instance after its pack code, for example
// Shipped/GlossaryPacks.EveryTermIsSaidOneWay/ger.
INSTANTIATE_TEST_SUITE_P(Shipped, GlossaryPacks, ::testing::ValuesIn(kPacks),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
