// The Detailed Results page without widgets: the report font in the
// profile, long and short form, save names and the clipboard's formats.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <memory>

#include "../profilefixture.h"
#include "acoustic/acousticdata.h"
#include "acoustic/acousticsheetmodel.h"
#include "acoustic/acusticresultsmodel.h"
#include "acoustictestrooms.h"
#include "platform/rtfreader.h"

using namespace acoustictest;

namespace {

// The room is covered with a name holding braces, which later tests look for in escaped form; the
// sheet model is built from data and the results model from the sheet.
class ReportModel : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    CAcousticRoom r = RectRoom(4000, 5000, 3000);
    CoverAll(r, Material("pl{aster}", 0.05));
    data.rooms.push_back(std::move(r));
    sheet = std::make_unique<CAcousticSheetModel>(data, 1);
    report = std::make_unique<CAcusticResultsModel>(*sheet);
  }
  // Writes a raw string under ACOUSTIC_FONT, so the tests can store values that the model must
  // reject.
  void SetFont(const char* key, const char* value) {
    App().WriteProfileString("ACOUSTIC_FONT", key, value);
  }
  // The "-" default tells a missing key apart from an empty one.
  QString Stored(const ProfileStringKey& key) { return App().GetProfileString(key, "-"); }
  static QByteArray Read(const QString& path) {
    QFile f(path);
    // An unreadable file gives empty bytes, which fail the comparisons below.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // data is declared before both models, so it outlives them.
  CAcousticData data;
  std::unique_ptr<CAcousticSheetModel> sheet;
  std::unique_ptr<CAcusticResultsModel> report;
};

TEST_F(ReportModel, FontHeightFromTheProfile) {
  EXPECT_EQ(CAcusticResultsModel::FontHeight(), -16);
  EXPECT_EQ(CAcusticResultsModel::FontName(), "Courier New");
  // With nothing stored, the report height is -16 but the dialog starts from -24, which is 18
  // points.
  EXPECT_DOUBLE_EQ(CAcusticResultsModel::DialogFont().pointSizeF(), 18.0);  // starts at -24
  struct Case {
    const char* stored;
    int height;
    double dialogPoints;
  } cases[] = {{"-20", -20, 15.0},
               {" -12 ", -12, 9.0},
               {"abc", -16, 12.0},
               {"0", -16, 12.0},
               {"24", 24, 18.0}};
  // Stored text is trimmed, and text that is not a number, or 0, falls back to -16. Dialog points
  // are three quarters of the magnitude for either sign: -20 gives 15 and 24 gives 18.
  for (const auto& c : cases) {
    SetFont("FONT_HEIGHT", c.stored);
    EXPECT_EQ(CAcusticResultsModel::FontHeight(), c.height) << c.stored;
    EXPECT_DOUBLE_EQ(CAcusticResultsModel::DialogFont().pointSizeF(), c.dialogPoints) << c.stored;
  }
  // An empty face name falls back to Courier New.
  SetFont("FONT_NAME", "");
  EXPECT_EQ(CAcusticResultsModel::FontName(), "Courier New");
}

TEST_F(ReportModel, TheChosenSizeIsTheSizeShown) {
  QFont chosen(QStringLiteral("Mono{1}"));
  chosen.setPointSizeF(12);
  // 12 points are stored as height -16, the three-quarters rule run backwards, and the face is
  // stored as given.
  CAcusticResultsModel::StoreFont(chosen);
  EXPECT_EQ(Stored(profilekeys::kAcousticFontHeight), "-16");
  EXPECT_EQ(Stored(profilekeys::kAcousticFontName), "Mono{1}");
  const QByteArray rtf = report->Build();
  // 12 points are 24 half-points; the face is escaped in the font table.
  EXPECT_TRUE(rtf.contains("\\fmodern\\fcharset1 Mono\\{1\\};}")) << rtf.left(200).constData();
  EXPECT_TRUE(rtf.contains("\\plain\\f0\\fs24 "));
  QTextDocument doc;
  CRtfReader::Read(rtf, &doc);
  const QTextCursor title = doc.find(QStringLiteral("Reverberation Time"));
  ASSERT_TRUE(title.hasSelection());
  // Reading the RTF back confirms that the chosen size reaches the text.
  EXPECT_DOUBLE_EQ(title.charFormat().fontPointSize(), 12.0);
}

TEST_F(ReportModel, ShortFormStopsBeforeTheMaterials) {
  const QByteArray full = report->Build();
  // Short form applies to the next Build, and Rtf returns the bytes last built.
  report->SetShortForm(true);
  const QByteArray shortForm = report->Build();
  EXPECT_TRUE(full.contains("Materials used"));
  EXPECT_TRUE(full.contains("pl\\{aster\\}"));
  EXPECT_FALSE(shortForm.contains("Materials used"));
  EXPECT_TRUE(shortForm.contains("Important Notice"));
  EXPECT_EQ(report->Rtf(), shortForm);
  // The room was computed for the report.
  EXPECT_GT(data.rooms[0].results[0][2], 0.0);
}

TEST_F(ReportModel, SaveFollowsTheLastSuffix) {
  // Build runs first, so Save has RTF to write.
  report->Build();
  QTemporaryDir dir;
  struct Case {
    const char* chosen;
    const char* written;
    bool text;
  } cases[] = {{"a.TXT", "a.TXT", true},
               {"notes.txt.rtf", "notes.txt.rtf", false},
               {"b.rtf.txt", "b.rtf.txt", true},
               {"report", "report.rtf", false},
               {"c.doc", "c.doc", false}};
  // A last suffix of .txt, in any case, writes the text argument; any other suffix keeps the name
  // and writes RTF, and a name without one gets .rtf, as SavePath reports.
  for (const auto& c : cases) {
    QString error;
    ASSERT_TRUE(report->Save(dir.filePath(c.chosen), "plain text", &error)) << c.chosen;
    EXPECT_EQ(CAcusticResultsModel::SavePath(dir.filePath(c.chosen)), dir.filePath(c.written));
    const QByteArray bytes = Read(dir.filePath(c.written));
    if (c.text)
      EXPECT_EQ(bytes, "plain text") << c.chosen;
    else
      EXPECT_TRUE(bytes.startsWith("{\\rtf1")) << c.chosen;
  }
  QString error;
  EXPECT_FALSE(report->Save(dir.filePath("no/such/dir/x.rtf"), "t", &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(ReportModel, ClipboardCarriesRtfHtmlAndText) {
  const QByteArray rtf = report->Build();
  QTextDocument doc;
  CRtfReader::Read(rtf, &doc);
  // Nothing selected: the whole report.
  std::unique_ptr<QMimeData> all(report->MimeData(doc, QTextCursor(&doc)));
  EXPECT_EQ(all->data("text/rtf"), rtf);
  EXPECT_EQ(all->data("application/rtf"), rtf);
  EXPECT_TRUE(all->hasHtml());
  EXPECT_EQ(all->text(), doc.toPlainText());
  // A selection: just that.
  QTextCursor sel = doc.find(QStringLiteral("Important Notice"));
  ASSERT_TRUE(sel.hasSelection());
  std::unique_ptr<QMimeData> part(report->MimeData(doc, sel));
  EXPECT_EQ(part->text(), "Important Notice");
  EXPECT_TRUE(part->html().contains("Important Notice"));
  const QByteArray partRtf = part->data("text/rtf");
  EXPECT_TRUE(partRtf.startsWith("{\\rtf1"));
  EXPECT_TRUE(partRtf.contains("Important Notice"));
  EXPECT_FALSE(partRtf.contains("Reverberation Time"));
}

TEST_F(ReportModel, LayoutUnitsFollowTheScreen) {
  // Twips in the RTF; after scaling, device pixels of a 96-dpi screen, as the fonts are.
  QTextDocument doc;
  CRtfReader::Read(report->Build(), &doc);
  // Twips become pixels as twips / 1440 × dpi: at 96 dpi, 900 twips are 60 px; at 72 dpi, 1000
  // twips are 50 points.
  CAcusticResultsModel::ScaleLayoutUnits(doc, 96);
  const auto px = [](double twips) { return twips / 1440.0 * 96.0; };
  EXPECT_NEAR(doc.defaultTextOption().tabStopDistance(), px(1000), 1e-9);  // \deftab1000
  const QTextBlockFormat first = doc.begin().blockFormat();                // \li20\tx900...
  EXPECT_NEAR(first.leftMargin(), px(20), 1e-9);
  ASSERT_EQ(first.tabPositions().size(), 8);
  EXPECT_NEAR(first.tabPositions()[0].position, px(900), 1e-9);
  EXPECT_NEAR(first.tabPositions()[7].position, px(7800), 1e-9);
  // At 72 dpi the units are points already.
  QTextDocument same;
  CRtfReader::Read(report->Rtf(), &same);
  CAcusticResultsModel::ScaleLayoutUnits(same, 72);
  EXPECT_NEAR(same.defaultTextOption().tabStopDistance(), 50.0, 1e-9);
}

// A pack whose label of the absorption row is longer than the others.
class LongLabelPack : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char*, int) const override {
    // Only the label with source text "54" changes, so that row alone grows longer; the null
    // string returned for any other text lets Qt fall back to the source text.
    if (QByteArray(context) == "CAcousticStrings" && QByteArray(sourceText) == "54")
      return QStringLiteral("Mean absorption coefficient alpha S:");
    return QString();
  }
};

// The band header and the rows under it as shown: each paragraph's text
// and where each value after the label starts, in pixels.
struct BandRow {
  QString text;
  std::vector<double> starts;
};

// Reads the RTF and scales it to the screen's dpi as the page does, then, for every row with at
// least seven tabs, records where the text after each of the first seven tabs starts.
std::vector<BandRow> BandRows(const QByteArray& rtf) {
  QTextDocument doc;
  CRtfReader::Read(rtf, &doc);
  CAcusticResultsModel::ScaleLayoutUnits(doc,
                                         QGuiApplication::primaryScreen()->logicalDotsPerInchX());
  doc.setTextWidth(100000);  // no row wraps
  // Asking for the size lays out every block, so each one has a first line to measure.
  doc.documentLayout()->documentSize();
  std::vector<BandRow> rows;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    if (text.count(u'\t') < 7) continue;  // not a row of the seven bands
    BandRow row{text, {}};
    const QTextLine line = block.layout()->lineAt(0);
    for (qsizetype i = text.indexOf(u'\t'); i >= 0 && row.starts.size() < 7;
         i = text.indexOf(u'\t', i + 1))
      row.starts.push_back(line.cursorToX(int(i + 1)));
    rows.push_back(row);
  }
  return rows;
}

// In every language the values of each row stand under their bands: they
// start where the band header's numbers start.
TEST_F(ReportModel, EveryRowsValuesStandUnderTheirBandsInEveryPack) {
  struct Case {
    QString name;
    std::shared_ptr<QTranslator> pack;  // null: the program's English
  };
  // English without a pack, then the long-label pack, then each built lang_*.qm file.
  std::vector<Case> cases = {{QStringLiteral("English"), nullptr},
                             {QStringLiteral("a longer label"), std::make_shared<LongLabelPack>()}};
  const QDir packs(QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/lang"));
  for (const QString& file : packs.entryList({QStringLiteral("lang_*.qm")})) {
    auto pack = std::make_shared<QTranslator>();
    ASSERT_TRUE(pack->load(packs.filePath(file))) << file.toStdString();
    cases.push_back({file, pack});
  }
  // More than two cases means that at least one pack was found.
  ASSERT_GT(cases.size(), 2u) << "no language pack built in " << packs.path().toStdString();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    // The pack is installed only around Build, so the next case starts from English again.
    if (c.pack) QCoreApplication::installTranslator(c.pack.get());
    const std::vector<BandRow> rows = BandRows(report->Build());
    if (c.pack) QCoreApplication::removeTranslator(c.pack.get());
    // The band header, the recommended time, the two times, the reduction
    // and the absorption coefficient.
    ASSERT_EQ(rows.size(), 6u);
    // The header comes first, and each of the six rows must have seven starts within half a pixel
    // of the header's.
    const BandRow& header = rows.front();
    ASSERT_TRUE(header.text.contains(QStringLiteral("\t 125\t"))) << header.text.toStdString();
    ASSERT_EQ(header.starts.size(), 7u);
    for (const BandRow& row : rows) {
      ASSERT_EQ(row.starts.size(), 7u) << row.text.toStdString();
      for (int band = 0; band < 7; ++band)
        EXPECT_NEAR(row.starts[band], header.starts[band], 0.5)
            << "band " << band << " of '" << row.text.toStdString() << "'";
    }
  }
}

}  // namespace
