/*
 * Exports a grid system to XML text and checks that text by comparing it with a golden file,
 * parsing it back with QXmlStreamReader, searching it for exact lines and byte sequences, and
 * saving it to disk. Small builders fill a CGridSystem through its setters before each export, and
 * LeafTexts turns an exported file back into the texts a reader of it would see. The tests depend
 * on the exact layout of the output: tab indents, CRLF line ends, and one blank before each value.
 */
#include "results/xmlexport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <limits>
#include <memory>

#include "ceiling/gridsystem.h"
#include "golden.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "testsupport.h"

namespace {

// Sets the four product fields that the export writes for a block; later tests look for these
// values in the output, for example a price of 0.4 written as 0.400.
void SetProduct(CElement& e, const QString& name, const QString& item, uint32_t pieces,
                double price) {
  e.SetName(name);
  e.SetItemNumber(item);
  e.GetCarton().SetPiecesPerCarton(pieces);
  e.SetUnitPrice(price);
}

std::unique_ptr<CAccessories> Accessory(int type, const QString& name, const QString& item,
                                        uint32_t pieces, double price) {
  // The accessory is built on the heap and returned as a unique_ptr so that the caller can pass it
  // straight on to AddTail.
  auto a = std::make_unique<CAccessories>(type);
  SetProduct(*a, name, item, pieces, price);
  return a;
}

// Stores a tiles layout with the given module text and a plain system text, then the two distances
// that the export writes as HANGER_DIST and DISTANCE; SizeAndDistancesAreWholeNumbers passes every
// case through here, including an empty module and NaN distances.
void SetModule(CGridSystem& s, const QString& module, float hangerDistance, float channelDistance) {
  s.GetSettings().SetLayout(CGridSettings::TypeTiles, module, QStringLiteral("Hook-on 15/24"), 0,
                            1.0f, 1.0f, 300.0f, 300.0f, 0);
  s.GetSettings().SetHangerDistances(hangerDistance, 450.0f);
  s.GetSettings().SetChannelDistance(channelDistance);
}

// A tiled system of 600 x 1200 with every block, one hanger accessory and
// two accessories. Some texts hold markup characters and characters
// beyond ISO-8859-1.
void BuildSampleSystem(CGridSystem& s) {
  SetModule(s, QStringLiteral("600 x 1200"), 1200.0f, 1200.0f);
  // This runs after SetModule so that this system text, with its markup characters and quotes,
  // replaces the plain one; FileIsWellFormedAndReadsBackToTheStoredTexts expects it as the second
  // leaf text.
  s.GetSettings().SetLayout(CGridSettings::TypeTiles, QStringLiteral("600 x 1200"),
                            QStringLiteral("Hook-on 15/24 <Tegular> & \"Fine\""), 0, 1.0f, 1.0f,
                            300.0f, 300.0f, 0);
  CPanels& panels = s.GetPanels();
  SetProduct(panels, QStringLiteral(u"Dune Supr\u00eame <Board> & Co."),
             QStringLiteral("BP3151M4G"), 8, 12.3456);
  panels.SetLength(1200.0);
  panels.SetWidth(600.0);
  SetProduct(s.GetChannel(), QStringLiteral("Main channel 40"), QStringLiteral("CH40"), 20, 2.5);
  SetProduct(s.GetMainRunner(), QStringLiteral("Main Runner 3600"), QStringLiteral("PMR3600"), 20,
             3.125);
  SetProduct(s.GetLongCrossTee(), QStringLiteral("Cross Tee 1200"), QStringLiteral("PCT1200"), 60,
             1.1);
  s.GetLongCrossTee().SetLength(1200.0);
  SetProduct(s.GetShortCrossTee(), QStringLiteral("Cross Tee 600"), QStringLiteral("PCT600"), 60,
             0.55);
  s.GetShortCrossTee().SetLength(600.0);
  SetProduct(s.GetPerimeter(), QStringLiteral("Wall Angle 24/24"), QStringLiteral("PWA3000"), 30,
             1.75);
  s.GetPerimeter().SetStockLength(3000);
  SetProduct(s.GetHanger(), QStringLiteral("Adjustable hanger"), QStringLiteral("HNG1"), 100, 0.4);
  // Hanger accessories and general accessories are separate lists; the last general accessory has
  // a name with characters beyond ISO-8859-1, and a later test reads it back through GetTail.
  s.GetHangerAccessories().AddTail(Accessory(CAccessories::TypeHangerAccessory,
                                             QStringLiteral("Wire 1.5 m"), QStringLiteral("W15"),
                                             50, 0.2));
  s.GetAccessories().AddTail(Accessory(CAccessories::TypeMainRunnerConnectors,
                                       QStringLiteral("Main runner connector"),
                                       QStringLiteral("MRC-1"), 200, 0.08));
  s.GetAccessories().AddTail(Accessory(CAccessories::TypeWedges,
                                       QStringLiteral(u"Keil \u00c4 15 \u2013 \u20ac-Serie"),
                                       QStringLiteral("W-9"), 500, 0.015));
}

// Every leaf element's text in file order, as a reader of the file sees it.
QStringList LeafTexts(const QByteArray& xml, QString* error) {
  // The text is cleared at every start tag, so a leaf collects only its own character data; once a
  // child has closed, leaf is false and the parent's end tag adds nothing. For <A><B> x</B></A>
  // the result is {" x"}.
  QStringList texts;
  QXmlStreamReader reader(xml);
  QString text;
  bool leaf = false;  // no child element since the last start tag
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::StartElement:
        text.clear();
        leaf = true;
        break;
      case QXmlStreamReader::Characters:
        text += reader.text();
        break;
      case QXmlStreamReader::EndElement:
        if (leaf) texts << text;
        leaf = false;
        break;
      default:
        break;
    }
  }
  // On a parse error the texts read so far are still returned and the reason goes to *error, which
  // must be non-null at that point; the caller checks error before it uses the list.
  if (reader.hasError()) *error = reader.errorString();
  return texts;
}

// The euro sign is the currency here, so the golden file also fixes how a character beyond the
// code page is written.
TEST(XmlExport, SampleSystemMatchesTheGoldenFile) {
  CGridSystem system;
  BuildSampleSystem(system);
  ExpectMatchesGolden(CXmlExport::GridSystemXml(system, QStringLiteral(u"\u20ac")),
                      QStringLiteral("sample_system.xml"));
}

// Names with markup characters and characters beyond the declared code
// page still give a well-formed file that reads back to the same texts.
TEST(XmlExport, FileIsWellFormedAndReadsBackToTheStoredTexts) {
  CGridSystem system;
  BuildSampleSystem(system);
  // The currency holds markup characters and characters beyond ISO-8859-1, so the first leaf tests
  // both escaping and character references.
  const QString currency = QStringLiteral(u"\u20ac <EUR> & \u00a3");
  const QByteArray xml = CXmlExport::GridSystemXml(system, currency);
  QString error;
  const QStringList texts = LeafTexts(xml, &error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  // Indexes 0 and 1 are read below, so at least two leaves must exist.
  ASSERT_GE(texts.size(), 2);
  // Each value is written after one blank that belongs to the element text.
  EXPECT_EQ(texts[0], u' ' + currency);
  EXPECT_EQ(texts[1], u' ' + system.GetSettings().GetSystemText());
  EXPECT_TRUE(texts.contains(u' ' + system.GetPanels().GetName()));
  EXPECT_TRUE(texts.contains(u' ' + system.GetAccessories().GetTail()->GetName()));
  // One byte per character: nothing beyond ISO-8859-1 is written as such.
  EXPECT_FALSE(xml.contains("\xe2\x82\xac"));
  // The character has to appear as a numeric character reference instead; the reader in LeafTexts
  // turned that reference back into the stored text, as the checks above show.
  EXPECT_TRUE(xml.contains("&#8364;"));
}

// One row per export: the module text and the two distances go in, and the exact texts expected
// after the blank in SIZE, HANGER_DIST and DISTANCE come out.
struct SettingsCase {
  const char* what;
  QString module;
  float hangerDistance;
  float channelDistance;
  const char* size;
  const char* hanger;
  const char* channel;
};

TEST(XmlExport, SizeAndDistancesAreWholeNumbers) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // 1200x600 comes out as 1200 x 600 with a blank on each side, 1199.6 and 1200.4 both round to
  // 1200, an empty module gives 0 x 0, and NaN of either sign gives 0.
  const SettingsCase cases[] = {
      {"width first, one blank each side of the x", QStringLiteral("600 x 1200"), 1200.0f, 1200.0f,
       "600 x 1200", "1200", "1200"},
      {"module given without blanks", QStringLiteral("1200x600"), 900.0f, 1000.0f, "1200 x 600",
       "900", "1000"},
      {"fractions round to the nearest", QStringLiteral("625 x 1250"), 1199.6f, 1200.4f,
       "625 x 1250", "1200", "1200"},
      {"no module, no distances", QString(), 0.0f, 0.0f, "0 x 0", "0", "0"},
      {"a distance that is no number", QStringLiteral("600 x 600"), nan, -nan, "600 x 600", "0",
       "0"},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.what);
    CGridSystem system;
    SetModule(system, c.module, c.hangerDistance, c.channelDistance);
    const QByteArray xml = CXmlExport::GridSystemXml(system, QStringLiteral("EUR"));
    // Each line is matched whole, with its two tabs and its CRLF, so extra digits or another
    // indent fail the check; DISTANCE must also be the last line of the MAINCHANNEL block.
    EXPECT_TRUE(xml.contains(QByteArray("\t\t<SIZE> ") + c.size + "</SIZE>\r\n"));
    EXPECT_TRUE(xml.contains(QByteArray("\t\t<HANGER_DIST> ") + c.hanger + "</HANGER_DIST>\r\n"));
    EXPECT_TRUE(xml.contains(QByteArray("\t\t<DISTANCE> ") + c.channel +
                             "</DISTANCE>\r\n\t</MAINCHANNEL>\r\n"));
  }
}

// Without accessories the file ends with the hanger's block; the lines that
// follow CURRENCY, TYPE, SIZE, HANGER_DIST and every NAME begin with one
// blank, no other line does.
TEST(XmlExport, SystemWithoutAccessoriesEndsWithTheHanger) {
  CGridSystem system;
  SetModule(system, QStringLiteral("600 x 600"), 1200.0f, 1200.0f);
  SetProduct(system.GetHanger(), QStringLiteral("Hanger"), QStringLiteral("H1"), 100, 0.4);
  const QByteArray xml = CXmlExport::GridSystemXml(system, QStringLiteral("EUR"));
  // The expected tail fixes the order of the hanger block (NAME, ITEM_NR, CARTON_PCS, PRICE), the
  // price with three decimals, and the closing root tag followed by CRLF and a tab.
  EXPECT_TRUE(
      xml.endsWith("\t<HANGER>\r\n"
                   "\t\t<NAME> Hanger</NAME>\r\n"
                   " \t\t<ITEM_NR> H1</ITEM_NR>\r\n"
                   "\t\t<CARTON_PCS> 100</CARTON_PCS>\r\n"
                   "\t\t<PRICE> 0.400</PRICE>\r\n"
                   "\t</HANGER>\r\n"
                   "</CQFORWEBDATA21>\r\n\t"));
  // A single HANGER start tag and no ACCESSORIE text show that no accessory block is written, not
  // even an empty one.
  EXPECT_EQ(xml.count("<HANGER>"), 1);
  EXPECT_FALSE(xml.contains("ACCESSORIE"));

  // Splitting on LF leaves the CR at the end of each line, which does not affect startsWith; the
  // last piece is the tab after the final CRLF.
  const QList<QByteArray> lines = xml.split('\n');
  const QList<QByteArray> blankAfter = {"CURRENCY", "TYPE", "SIZE", "HANGER_DIST", "NAME"};
  // From index 1 on, each line is checked against the line before it. A line must begin with a
  // blank exactly when the previous line holds one of the listed start tags, so in the tail above
  // only the ITEM_NR line does.
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray& previous = lines[i - 1];
    bool expectBlank = false;
    for (const QByteArray& tag : blankAfter)
      expectBlank = expectBlank || previous.contains("<" + tag + ">");
    EXPECT_EQ(lines[i].startsWith(' '), expectBlank) << i << ": " << lines[i].data();
  }
}

TEST(XmlExport, SavedFileHoldsTheExportOrTheFailureIsReported) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  CGridSystem system;
  BuildSampleSystem(system);
  CScopedRecordingUserInterface ui;
  const QString path = dir.filePath(QStringLiteral("system.xml"));
  CUserMessages messages;
  // The same system and currency go into the saved file and into the text it is compared with, so
  // the bytes must be identical.
  ASSERT_TRUE(CXmlExport::SaveGridSystem(system, QStringLiteral("EUR"), path, messages));
  EXPECT_EQ(testsupport::ReadAll(path), CXmlExport::GridSystemXml(system, QStringLiteral("EUR")));
  EXPECT_TRUE(messages.IsEmpty());

  // The folder named missing is never created inside the temporary directory, so this save fails.
  EXPECT_FALSE(CXmlExport::SaveGridSystem(
      system, QStringLiteral("EUR"), dir.filePath(QStringLiteral("missing/system.xml")), messages));
  // messages is shared with the first save, so a size of one shows that the successful save added
  // nothing and the failure added one entry; the recording interface stays empty because the
  // failure is collected, not shown.
  EXPECT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
