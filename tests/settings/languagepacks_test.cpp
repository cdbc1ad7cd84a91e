// The language packs that ship: each loads, every text is translated, and a
// translation keeps the placeholders and the mnemonic of its English text,
// on a character the language's keyboard types.

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include "mnemonickeys.h"
#include "platform/stringtable.h"
#include "settings/languagelibrary.h"
#include "settingstestenv.h"
#include "tsreader.h"

namespace {

using Message = tsreader::Message;

std::vector<Message> ReadSource(const QString& file) { return tsreader::Read(file); }

QStringList Placeholders(const QString& text) {
  static const QRegularExpression re(QStringLiteral("%(L?[0-9]+|[sdn%]|[0-9.]*f)"));
  QStringList found;
  for (auto it = re.globalMatch(text); it.hasNext();) found << it.next().captured();
  found.sort();
  return found;
}

// How many mnemonics a text has: an "&" before a letter or digit ("&&" is a
// literal ampersand, and so is one before a blank).
int Mnemonics(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    if (text[i + 1].isLetterOrNumber()) ++count;
  }
  return count;
}

struct Pack {
  const char* code;  // the program's language code
  const char* file;  // lang_<file>.qm, quantora_<file>.ts
  const char* word;  // a word the pack must use somewhere
};

const Pack kPacks[] = {
    {"USA", "usa", "Color"},           {"DEU", "ger", "Abhänger"}, {"FRN", "frn", "suspente"},
    {"SPA", "spa", "perfil primario"}, {"ITA", "ita", "pendino"},  {"HOL", "hol", "dwarsprofiel"},
    {"RUS", "rus", "Подвес"},          {"POL", "pol", "Wieszak"},  {"CHI", "chi", "吊件"},
    {"SVK", "svk", "Záves"},
};

class LanguagePacks : public SettingsTest, public ::testing::WithParamInterface<Pack> {};

TEST_P(LanguagePacks, EveryTextTranslatedWithItsPlaceholdersAndMnemonic) {
  const Pack pack = GetParam();
  const std::vector<Message> messages = ReadSource(QString::fromLatin1(pack.file));
  ASSERT_FALSE(messages.empty()) << "no source for " << pack.file;
  bool wordSeen = false;
  for (const Message& m : messages) {
    const std::string where = (m.context + QStringLiteral(": ") + m.english).toStdString();
    EXPECT_TRUE(m.finished && !m.translation.isEmpty()) << pack.file << " untranslated: " << where;
    EXPECT_EQ(Placeholders(m.translation), Placeholders(m.english)) << pack.file << " " << where;
    EXPECT_EQ(Mnemonics(m.translation) > 0, Mnemonics(m.english) > 0)
        << pack.file << " mnemonic of " << where << " -> " << m.translation.toStdString();
    // On a key of the language's keyboard ("安装工时(小时/%1)(&T):").
    if (Mnemonics(m.english) > 0 && Mnemonics(m.translation) > 0) {
      EXPECT_TRUE(
          mnemonickeys::Typeable(mnemonickeys::Of(m.translation), QString::fromLatin1(pack.file)))
          << pack.file << " mnemonic cannot be typed: " << where << " -> "
          << m.translation.toStdString();
    }
    // The word with its mnemonic mark left out ("Co&lor" says "Color").
    static const QRegularExpression mark(QStringLiteral("&(?=\\S)"));
    wordSeen =
        wordSeen || QString(m.translation).remove(mark).contains(QString::fromUtf8(pack.word));
  }
  EXPECT_TRUE(wordSeen) << pack.file << " never says " << pack.word;
}

// Abbreviations and names only English says: a pack of another language
// writes its own units and names its own toolbars.
TEST_P(LanguagePacks, NoEnglishUnitOrNameLeft) {
  const Pack pack = GetParam();
  if (QByteArray(pack.code) == "USA") GTEST_SKIP() << "the English pack";
  static const QRegularExpression english(
      QStringLiteral("\\bsf\\b|\\bsq\\.\\s?in\\.|\\bcu\\.\\s?ft\\.|\\bfeet\\b|OnDraw"));
  for (const Message& m : ReadSource(QString::fromLatin1(pack.file)))
    EXPECT_FALSE(english.match(m.translation).hasMatch())
        << pack.file << " " << (m.context + QStringLiteral(": ") + m.english).toStdString()
        << " -> " << m.translation.toStdString();
}

TEST_P(LanguagePacks, BuiltPackLoadsAndServesTheStringTable) {
  const Pack pack = GetParam();
  const QString path = CLanguageLibrary::LibraryPath(
      QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/lang"), QString::fromLatin1(pack.code));
  ASSERT_TRUE(CLanguageLibrary::IsUsable(path)) << path.toStdString();
  CLanguageLibrary library;
  ASSERT_TRUE(library.Load(path));
  // Qt's own dialogs follow the pack (Debian's qt6-translations-l10n); Qt's
  // texts are English already.
  if (QByteArray(pack.code) != "USA") {
    EXPECT_TRUE(library.HasQtTexts());
  }
  // The language list's own entry for English UK is a string-table text.
  EXPECT_FALSE(CStringTable::Load(18526).isEmpty());
  if (QByteArray(pack.code) != "USA") {
    EXPECT_NE(CStringTable::Load(18526), "English UK");
  }
  library.Free();
  EXPECT_EQ(CStringTable::Load(18526), "English UK");
}

// What native installers reading the packs put right stays right: every
// text whose English matches says it the right way and not the old wrong
// one (mnemonic marks left out).
TEST(LanguagePackWording, TheReadersCorrectionsHold) {
  struct Case {
    const char* pack;
    const char* english;  // a pattern of the English texts
    const char* right;    // what their translations say
    const char* wrong;    // what they no longer say (empty: nothing)
  };
  const Case cases[] = {
      {"chi", "^Grid & Panels$", "^龙骨与面板$", "&"},
      {"chi", "^Paint$|Paint toolbar", "绘图", "绘画"},
      {"chi", "^Ceiling Items", "^吊顶部件", "项目"},
      {"chi", "^Build ID", "^内部版本号", ""},
      {"rus", "\\bRT\\b", "\\bT\\b", "\\bRT\\b"},
      {"rus", "^Hook-on \\dmm bevel$", "^Навесная, фаска \\d мм$", ""},
      {"rus", "^Tax on panels", "^НДС на панели", ""},
      {"rus", "^(Rectangular|Polygonal)\\.\\.\\.$", "ая\\.\\.\\.$", ""},
      {"hol", "^Paint$|Paint toolbar", "Tekenen", "Kleuren"},
      {"frn", "^Max\\. border:$", "^Coupe de rive max\\. :$", ""},
      {"frn", "^Draw (Shape|Secondary|Main|Long|Short|Dimensions|Hangers|Cells)", "^Afficher ",
       "Dessiner"},
      {"frn", "^pcs$", "^pces$", ""},
      {"usa", "^Main Runner Connectors$", "^Main Beam Splices$", ""},
      // A grid is set out (tracciato), as every text about laying it out
      // says; "posare" is the installer's work.
      {"ita", "^%1 not laid out$", "^%1 non tracciato$", "posat"},
      {"hol", "^%1 not laid out$", "^%1 niet uitgezet$", "uitgelegd"},
  };
  const auto plain = [](QString text) { return text.remove(QRegularExpression("&(?=\\S)")); };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pack) + " " + c.english);
    const QRegularExpression english(QString::fromUtf8(c.english));
    const QRegularExpression right(QString::fromUtf8(c.right));
    const QRegularExpression wrong(QString::fromUtf8(c.wrong));
    int seen = 0;
    for (const Message& m : ReadSource(QString::fromLatin1(c.pack))) {
      if (!english.match(plain(m.english)).hasMatch()) continue;
      ++seen;
      const QString said = plain(m.translation);
      EXPECT_TRUE(right.match(said).hasMatch()) << said.toStdString();
      if (*c.wrong) {
        EXPECT_FALSE(wrong.match(said).hasMatch()) << said.toStdString();
      }
    }
    EXPECT_GT(seen, 0) << "no such text";
  }
}

// What no reader of the language writes, in any text of its pack.
TEST(LanguagePackWording, NoTextWritesWhatItsReadersDoNot) {
  const struct {
    const char* pack;
    const char* wrong;  // a pattern no translation matches
    const char* why;
  } cases[] = {
      {"ita", "\\be [eèé]", "\"e\" before a vowel e is \"ed\": \"ed è\""},
      {"spa", "\\by h?[ií](?![aeoáéó])", "\"y\" before an i sound is \"e\""},
      {"spa", "\\bo h?[oó]", "\"o\" before an o sound is \"u\""},
      // The mark holds its own space: "线条相交。第 1 根柱子".
      {"chi", "[\\x{3000}-\\x{303F}\\x{FF01}-\\x{FF60}] ", "a Latin blank after a full-width mark"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pack) + ": " + c.why);
    const QRegularExpression wrong(
        QString::fromUtf8(c.wrong),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    ASSERT_TRUE(wrong.isValid());
    const std::vector<Message> messages = ReadSource(QString::fromLatin1(c.pack));
    ASSERT_FALSE(messages.empty());
    for (const Message& m : messages)
      EXPECT_FALSE(wrong.match(m.translation).hasMatch())
          << (m.context + QStringLiteral(": ") + m.translation).toStdString();
  }
}

// A DXF layer whose outlines became columns is told where its columns lie,
// in every pack; layers lying inside the imported one are said to lie
// inside it, with no distance.
TEST(LanguagePackWording, ADxfLayerOfColumnsSpeaksOfColumnsAndOfLayersInsideIt) {
  struct Case {
    const char* pack;
    const char* columns;  // how the pack says "its columns lie" in these texts
    const char* rooms;    // and "its rooms lie", which those texts must not say
    const char* inside;   // "lying inside it"
  };
  const Case cases[] = {
      {"usa", "Its columns lie|its columns, from", "Its rooms lie|its rooms, from",
       "lying inside it"},
      {"spa", "Sus pilares van|sus pilares, de", "Sus salas van|sus salas, de", "dentro de ella"},
      {"ger", "Ihre Stützen liegen|ihre Stützen, quer", "Ihre Räume liegen|ihre Räume, quer",
       "innerhalb von ihr"},
      {"frn", "Ses poteaux vont|ses poteaux, de", "Ses pièces vont|ses pièces, de",
       "à l'intérieur de celui-ci"},
      {"rus", "Его колонны лежат|его колонны, от", "Его помещения лежат|его помещения, от",
       "внутри него"},
      {"pol", "Jej słupy leżą|jej słupy, od", "Jej pomieszczenia leżą|jej pomieszczenia, od",
       "wewnątrz niej"},
      {"hol", "Haar kolommen liggen|haar kolommen, van", "Haar ruimtes liggen|haar ruimtes, van",
       "erbinnen"},
      {"chi", "其柱子横向", "其房间横向", "位于其内部"},
      {"ita", "I suoi pilastri vanno|i suoi pilastri, da", "I suoi locali vanno|i suoi locali, da",
       "al suo interno"},
      {"svk", "Jej stĺpy ležia|jej stĺpy, od", "Jej miestnosti ležia|jej miestnosti, od",
       "vo vnútri nej"},
  };
  const QRegularExpression columnsText(QStringLiteral("[Ii]ts columns"));
  const QRegularExpression insideText(QStringLiteral("lying inside it"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pack);
    const QRegularExpression columns(QString::fromUtf8(c.columns));
    const QRegularExpression rooms(QString::fromUtf8(c.rooms));
    const QRegularExpression inside(QString::fromUtf8(c.inside));
    int columnTexts = 0, insideTexts = 0;
    for (const Message& m : ReadSource(QString::fromLatin1(c.pack))) {
      if (m.context != "CDxfRoomImport") continue;
      const std::string said = m.translation.toStdString();
      if (columnsText.match(m.english).hasMatch()) {
        ++columnTexts;
        EXPECT_TRUE(columns.match(m.translation).hasMatch()) << said;
        EXPECT_FALSE(rooms.match(m.translation).hasMatch()) << said;
      }
      if (insideText.match(m.english).hasMatch()) {
        ++insideTexts;
        EXPECT_TRUE(inside.match(m.translation).hasMatch()) << said;
      }
    }
    // Put clear of the others, or where others may lie.
    EXPECT_EQ(columnTexts, 2);
    EXPECT_GT(insideTexts, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguagePacks, ::testing::ValuesIn(kPacks),
                         [](const ::testing::TestParamInfo<Pack>& info) {
                           return std::string(info.param.file);
                         });

}  // namespace
