/*
 * Builds the room report as RTF bytes, keeps the report font in the application profile, and
 * prepares what a save writes and what a copy puts on the clipboard. Build computes the sheet,
 * renders the report with the stored font and keeps the bytes in m_rtf. Save and the whole-report
 * branch of MimeData reuse those bytes, so Build must run first for them to hand out the current
 * report. Font heights move between the profile and QFont through HeightFromPoints and
 * PointsFromHeight at 96 pixels per inch. ScaleLayoutUnits scales the layout units of a document
 * read from RTF, and MimeData reverses that scaling for a copied selection.
 */
#include "acoustic/acusticresultsmodel.h"

#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <cmath>

#include "acoustic/acousticreport.h"
#include "acoustic/acousticsheetmodel.h"
#include "acoustic/rtfbuilder.h"
#include "core/quantoraapp.h"
#include "platform/rtfwriter.h"

namespace {

using profilekeys::kAcousticFontHeight;
using profilekeys::kAcousticFontName;

// The stored height; `fallback` when missing, 0 or not a whole number.
int StoredHeight(int fallback) {
  const QString text = CQuantoraApp::Instance().GetProfileString(kAcousticFontHeight).trimmed();
  bool ok = false;
  // QLocale::c parses the same way whatever the user's locale is, so "-16" always reads as -16,
  // while "12.5" or any other text fails and gives the fallback.
  const int value = QLocale::c().toInt(text, &ok);
  // A stored 0 counts as missing, so it also gives the fallback.
  return ok && value != 0 ? value : fallback;
}

// The same bytes go under both RTF MIME types, so a reader asking for either one finds them.
void PutRtf(QMimeData* data, const QByteArray& rtf) {
  data->setData(QStringLiteral("text/rtf"), rtf);
  data->setData(QStringLiteral("application/rtf"), rtf);
}

}  // namespace

QByteArray CAcusticResultsModel::Build() {
  // Cleared first, so if Compute or Report throws, Rtf() is empty rather than holding the previous
  // report.
  m_rtf.clear();
  m_sheet.Compute();
  const CRtfBuilder builder = CRtfBuilder::FromProfile(FontHeight(), false, FontName());
  m_rtf = CRtfBuilder::ToBytes(m_sheet.Report(builder, m_short));
  return m_rtf;
}

int CAcusticResultsModel::FontHeight() { return StoredHeight(kDefaultFontHeight); }

QString CAcusticResultsModel::FontName() {
  const QString face = CQuantoraApp::Instance().GetProfileString(kAcousticFontName);
  // A blank or whitespace-only name falls back to the key's default face.
  return face.trimmed().isEmpty() ? QString(kAcousticFontName.def) : face;
}

QFont CAcusticResultsModel::DialogFont() {
  // As the dialog always did: a missing height starts it at -24, a stored 0 at -16.
  const QString text = CQuantoraApp::Instance().GetProfileString(kAcousticFontHeight).trimmed();
  int height = kDialogStartHeight;
  // A height that is present but invalid or zero becomes -16; only a missing height keeps -24.
  if (!text.isEmpty()) height = StoredHeight(kDefaultFontHeight);
  QFont font(FontName());
  font.setPointSizeF(PointsFromHeight(height));
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

void CAcusticResultsModel::StoreFont(const QFont& chosen) {
  auto& app = CQuantoraApp::Instance();
  app.WriteProfileString(kAcousticFontName, chosen.family());
  double points = chosen.pointSizeF();
  // A font set by pixel size reports no point size, so its pixels are turned into points at 96 dpi
  // (16 px gives 12 pt). When neither size is known, 12 points is stored.
  if (points <= 0 && chosen.pixelSize() > 0) points = chosen.pixelSize() * 72.0 / 96.0;
  app.WriteProfileInt(kAcousticFontHeight, HeightFromPoints(points > 0 ? points : 12.0));
}

int CAcusticResultsModel::HeightFromPoints(double points) {
  // Example: 12 pt gives 12 × 96 / 72 = 16 pixels, stored as -16.
  return -static_cast<int>(std::lround(points * 96.0 / 72.0));
}

// The sign is dropped, so -16 and 16 both give 12 points.
double CAcusticResultsModel::PointsFromHeight(int height) { return std::abs(height) * 72.0 / 96.0; }

QString CAcusticResultsModel::SavePath(const QString& chosen) {
  // An empty name, or one with any suffix such as "out.txt", is returned unchanged; "report"
  // becomes "report.rtf".
  if (chosen.isEmpty() || !QFileInfo(chosen).suffix().isEmpty()) return chosen;
  return chosen + QStringLiteral(".rtf");
}

bool CAcusticResultsModel::Save(const QString& chosen, const QString& plainText,
                                QString* error) const {
  return SaveReportFile(SavePath(chosen), m_rtf, plainText, error);
}

void CAcusticResultsModel::ScaleLayoutUnits(QTextDocument& document, double dpi) {
  // f is the target dpi over the 72 points per inch; for example, 96 dpi gives 1.333, so a
  // 36-point tab becomes 48. A factor that is zero, negative or NaN, or exactly 1, leaves the
  // document as it is.
  const double f = dpi / 72.0;
  if (!(f > 0.0) || f == 1.0) return;
  QTextOption option = document.defaultTextOption();
  option.setTabStopDistance(option.tabStopDistance() * f);
  document.setDefaultTextOption(option);
  QTextCursor cursor(&document);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    format.setLeftMargin(format.leftMargin() * f);
    format.setRightMargin(format.rightMargin() * f);
    format.setTextIndent(format.textIndent() * f);
    format.setTopMargin(format.topMargin() * f);
    format.setBottomMargin(format.bottomMargin() * f);
    QList<QTextOption::Tab> tabs = format.tabPositions();
    for (QTextOption::Tab& tab : tabs) tab.position *= f;
    format.setTabPositions(tabs);
    // A block format can only be written through a cursor, and placing the cursor at the block's
    // start applies the scaled format to that block alone.
    cursor.setPosition(block.position());
    cursor.setBlockFormat(format);
  }
}

QMimeData* CAcusticResultsModel::MimeData(const QTextDocument& document, const QTextCursor& cursor,
                                          double unitsDpi) const {
  auto* data = new QMimeData;
  if (cursor.hasSelection()) {
    const QTextDocumentFragment fragment = cursor.selection();
    QTextDocument part;
    // The new document takes the source's default font, so text in the fragment that relies on it
    // keeps its size.
    part.setDefaultFont(document.defaultFont());
    QTextCursor(&part).insertFragment(fragment);
    // The fragment keeps the on-screen units. Passing 72 × 72 / unitsDpi gives the factor 72 /
    // unitsDpi: with unitsDpi 96 the dpi is 54, the factor 0.75, and 48 becomes 36. With unitsDpi
    // 72 the factor is 1 and nothing changes.
    if (unitsDpi > 0.0) ScaleLayoutUnits(part, 72.0 * 72.0 / unitsDpi);  // back to points
    PutRtf(data, CRtfWriter::Write(part));
    data->setHtml(fragment.toHtml());
    data->setText(fragment.toPlainText());
  } else {
    // With no selection, the built report bytes are used; before any Build, the displayed document
    // itself is written as RTF.
    PutRtf(data, m_rtf.isEmpty() ? CRtfWriter::Write(document) : m_rtf);
    data->setHtml(document.toHtml());
    data->setText(document.toPlainText());
  }
  return data;
}
