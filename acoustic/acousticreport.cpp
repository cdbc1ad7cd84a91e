/*
 * Builds the acoustic report of one room as RTF text. ReportWriter reads the room's results,
 * materials, openings and columns, and joins fixed RTF control words with translated strings
 * looked up by number. Numbers pass through CRtfBuilder's formatting and bolding, and names are
 * escaped. The tab stops set at the start put the six band values and NRC into columns. Saving
 * picks plain text or RTF from the file's suffix and writes through QSaveFile, so a failed write
 * leaves any earlier file in place.
 */
#include "acoustic/acousticreport.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <map>

#include "acoustic/acousticroom.h"
#include "acoustic/acousticstrings.h"
#include "acoustic/acousticunits.h"
#include "platform/units.h"

namespace {

const QString P = QStringLiteral("\\par\\pard ");
const QString TAB = QStringLiteral("\\tab ");
const QString HL = QStringLiteral("{\\ul\\cf2\\b1");
const QString HLEND = QStringLiteral("} ");
const QString DASH = QStringLiteral("   - \\tab ");

QString T(int id) { return acousticstrings::Load(id); }
QString N(double v, int d) { return CRtfBuilder::FormatNumber(d, v); }
QString B(const QString& x) { return CRtfBuilder::MakeBold(x); }

// Character cells a text takes in a fixed-pitch font: East Asian wide
// characters take two, combining marks none.
int TextCells(const QString& text) {
  int cells = 0;
  // Counting is by code point, so a character outside the basic plane counts once rather than as
  // two UTF-16 units; for example "Ab:" takes 3 cells, and two CJK ideographs followed by a colon
  // take 5.
  for (const char32_t c : text.toUcs4()) {
    if (QChar::category(c) == QChar::Mark_NonSpacing) continue;
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    cells += wide ? 2 : 1;
  }
  return cells;
}

// The labels of the band rows, each as wide as the widest: the values after
// them start at the same tab stop in every row, whatever the language's
// labels measure. Blanks go before a closing colon, so the colons line up.
std::map<int, QString> BandRowLabels() {
  static const int ids[] = {26, 27, 28, 29, 30, 54};
  std::map<int, QString> labels;
  int widest = 0;
  for (const int id : ids) {
    labels[id] = T(id);
    widest = std::max(widest, TextCells(labels[id]));
  }
  for (auto& [id, label] : labels) {
    // Example: with a widest label of 8 cells, the 5-cell label "abcd:" becomes "abcd   :", so its
    // colon sits in cell 8 like the widest label's.
    const QString blanks(widest - TextCells(label), u' ');
    if (label.endsWith(u':'))
      label.insert(label.size() - 1, blanks);
    else
      label += blanks;
  }
  return labels;
}

class ReportWriter {
 public:
  ReportWriter(const CAcousticRoom& room, const AcousticReportInput& in)
      : r(room), in(in), metric(acousticunits::IsMetric(in.units)) {}

  // Areas of the material table: m², or sf in imperial reports.
  double TableArea(double mm2) const {
    // In metric reports, 2,500,000 mm² shows as 2.50 m².
    return metric ? mm2 / 1000000.0 : AreaFromMm2(mm2, units::kFeet);
  }

  QString Row(const CMaterialInfo& e) const {
    // Columns are the surface, the percent, the absorption as surface × NRC and then the name; in
    // a metric report an entry of 12 m² at NRC 0.5 shows 6.00.
    return B(N(TableArea(e.surface), 2)) + TAB + B(N(e.percent, 0)) + TAB +
           B(N(TableArea(e.surface) * e.nrc, 2)) + TAB + CRtfBuilder::Escape(e.name);
  }

  QString Surface(const CMaterialChain& list) const {
    // The first entry goes under one heading and the rest under another; callers skip empty lists,
    // since front() needs an entry.
    QString s = P + T(39) + P + Row(list.front()) + P + T(40) + P;
    for (std::size_t i = 1; i < list.size(); ++i) s += Row(list[i]) + P;
    return s;
  }

  QString Openings(const SurfaceOpenings* o) const {
    QString s = T(64) + P;
    // A null o still writes both headings, with no rows under them.
    if (o)
      for (const auto& w : o->windows) s += Row(w) + P;
    s += T(65) + P;
    if (o)
      for (const auto& d : o->doors) s += Row(d) + P;
    return s;
  }

  QString ColumnsLine() const {
    const double f = r.getSurfaceOfAllColumns();
    // Without columns no line is written; a floor area of 0 gives a share of 0 rather than a
    // division by zero.
    if (f == 0.0) return {};
    const double share = r.floorArea > 0.0 ? f / r.floorArea * 100.0 : 0.0;
    return T(66) + P + B(N(TableArea(f), 2)) + TAB + B(N(share, 0)) + P;
  }

  QString Build(const CRtfBuilder& builder) const {
    const auto& res = r.results;
    const std::map<int, QString> band = BandRowLabels();
    // Slots are checked before anything is written.
    const CMaterialChain& ceiling = r.chain(SurfaceRef::ceiling());
    const CMaterialChain& floor = r.chain(SurfaceRef::floor());
    const CMaterialChain& objects = r.chain(SurfaceRef::objects());

    QString s = builder.GetRtfHeader();
    s += QStringLiteral(
        "\\pard\\li20\\tx900\\tx3000\\tx3800\\tx4600\\tx5400\\tx6200\\tx7000\\tx7800");
    s += P + "{\\b\\ul " + T(25) + "}" + P;
    s += P + band.at(26) + TAB +
         "{\\b1\\cf1  125\\tab  250\\tab  500\\tab 1000\\tab 2000\\tab 4000\\tab  NRC\\b0 }" + P;
    s += P + band.at(27) + TAB;
    // Only columns 2 and 3 show the recommended value, highlighted; every other column gets a
    // dash.
    for (int c = 0; c < CAcousticRoom::kColumns; ++c)
      s += (c == 2 || c == 3) ? HL + N(in.recommended, 2) + HLEND + TAB : DASH;
    // Result rows 0 and 1 are written alike with columns 2 and 3 highlighted; rows 2 and 3 follow
    // with one and two decimals.
    for (int set = 0; set < 2; ++set) {
      s += P + band.at(set == 0 ? 28 : 29) + TAB;
      for (int c = 0; c < CAcousticRoom::kColumns; ++c) {
        const QString v = B(N(res[set][c], 2));
        s += (c == 2 || c == 3) ? HL + v + HLEND + TAB : v + TAB;
      }
    }
    s += P + band.at(30) + TAB;
    for (int c = 0; c < CAcousticRoom::kColumns; ++c) s += B(N(res[2][c], 1)) + TAB;
    s += P + band.at(54) + TAB;
    for (int c = 0; c < CAcousticRoom::kColumns; ++c) s += B(N(res[3][c], 2)) + TAB;
    s += P + P + T(67);

    // Code 1 is used for metric reports and 3 otherwise, following the unit codes described for
    // CAcoustic::m_units.
    const int unit = metric ? 1 : 3;
    s += P + P + T(31) + B(N(LengthFromMm(r.height, unit), 2)) + T(metric ? 77 : 76) + P;
    // The volume is floor area × height in mm³, converted in the same unit as the height.
    s += T(32) + B(N(VolumeFromMm3(r.floorArea * r.height, unit), 2)) + T(metric ? 71 : 75) + P;
    // Absorption areas come in m²; imperial reports give them in sf.
    s += P + T(metric ? 33 : 89) + P + P;
    double with = 0, without = 0, withNoObj = 0, withoutNoObj = 0;
    // The four areas come in m², so they are scaled to mm² for TableArea: 3.2 m² becomes 3,200,000
    // mm² and prints 3.20 in a metric report.
    r.countSoundAbsorption(&with, &without, &withNoObj, &withoutNoObj);
    const std::array<std::pair<int, double>, 4> lines{
        {{17731, withoutNoObj}, {17732, withNoObj}, {17733, without}, {17734, with}}};
    for (const auto& [id, area] : lines) s += T(id) + B(N(TableArea(area * 1000000.0), 2)) + P;

    // The short form ends after the summary and leaves out every per-surface table.
    if (!in.shortForm) {
      s += P + P + "{\\b\\ul " + T(36) + "}" + P + "\\pard\\tx1500\\tx2300\\tx3300";
      s += "{\\b1\\cf1" + T(metric ? 37 : 78) + "\\tab%\\tab  A(NRC)" + TAB + T(38) + "\\b0}" + P;
      s += P + "{\\ul " + T(18) + " } ";
      if (!ceiling.empty()) s += Surface(ceiling) + Openings(&r.openings.ceiling) + ColumnsLine();
      s += P + "{\\ul " + T(19) + " } ";
      if (!floor.empty()) s += Surface(floor) + Openings(&r.openings.floor) + ColumnsLine();
      s += P + "{\\ul " + T(24) + " } " + P;
      // Object rows print the surface as stored and a dash where the percent would be.
      for (const auto& o : objects)
        s += B(N(o.surface, 2)) + "\\tab   - \\tab " + B(N(getNRC(o) * o.surface, 2)) + TAB +
             CRtfBuilder::Escape(o.name) + P;
      // Walls are numbered from 1, one per outline point; wall n's openings are at index n - 1,
      // and a wall beyond the openings list is printed with none.
      for (std::size_t n = 1; n <= r.outline.size(); ++n) {
        s += P + "{\\ul " + T(21) + QString::number(n) + ":" + " } ";
        const CMaterialChain& wall = r.chain(SurfaceRef::wall(int(n)));
        if (!wall.empty()) {
          const SurfaceOpenings* o =
              n - 1 < r.openings.walls.size() ? r.openings.wall(int(n) - 1) : nullptr;
          s += Surface(wall) + Openings(o);
        }
      }
      // Columns are numbered from 1 as well, and their lists print without openings.
      for (std::size_t c = 1; c <= r.columns.size(); ++c) {
        s += P + B(T(60) + QString::number(c) + ":");
        const CMaterialChain& list = r.columns[c - 1]->materials;
        if (!list.empty()) s += Surface(list);
      }
    }
    s += P + P + B(T(68)) + P + T(53) + CRtfBuilder::GetRtfEnd();
    return s;
  }

 private:
  const CAcousticRoom& r;
  const AcousticReportInput& in;
  bool metric;
};

}  // namespace

QString BuildAcousticReport(const CAcousticRoom& room, const AcousticReportInput& input,
                            const CRtfBuilder& builder) {
  return ReportWriter(room, input).Build(builder);
}

ReportFileFormat ReportFormatFor(const QString& path) {
  // Only the suffix txt, in any case, picks text; any other suffix, or none, gives RTF.
  return QFileInfo(path).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0
             ? ReportFileFormat::Text
             : ReportFileFormat::Rtf;
}

bool SaveReportFile(const QString& path, const QByteArray& rtf, const QString& plainText,
                    QString* error) {
  QSaveFile file(path);
  // The plain text is written as UTF-8, while the RTF bytes are written as given.
  const QByteArray bytes =
      ReportFormatFor(path) == ReportFileFormat::Text ? plainText.toUtf8() : rtf;
  // A short write counts as a failure; an uncommitted QSaveFile is discarded when it is destroyed,
  // so the target is replaced only when everything succeeded.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}
