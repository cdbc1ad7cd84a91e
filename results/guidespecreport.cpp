/*
 * Loads a guide-specification template into a document the caller owns, fills it through
 * CGuideSpecFiller and lays the profile's report font over the whole text. Generate runs these
 * three steps in that order. ChangeFont applies a new font and writes it to the profile, so the
 * next Generate uses it.
 */
#include "results/guidespecreport.h"

#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

#include "core/quantoraapp.h"
#include "platform/numbers.h"
#include "results/guidespectemplate.h"

namespace {

constexpr double kDefaultHalfPoints = 20.0;

}  // namespace

CGuideSpecReport::CGuideSpecReport(QTextDocument* document) : m_document(document) {}

bool CGuideSpecReport::Generate(const CGuideSpecData& data) {
  // Cleared first, so a warning from an earlier template does not survive a load that raised none.
  m_warning.clear();
  if (!guidespec::LoadTemplate(m_folder, m_name, m_document, &m_warning)) return false;
  CGuideSpecFiller filler(m_document, data);
  filler.Fill();
  ApplyFont(ReportFontFace(), ReportFontPoints());
  return true;
}

QString CGuideSpecReport::ReportFontFace() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  const QString face = app.GetProfileString(profilekeys::kReportFontName);
  return face.isEmpty() ? app.GetLanguageFontFace() : face;
}

double CGuideSpecReport::ReportFontPoints() {
  const QString text = CQuantoraApp::Instance().GetProfileString(profilekeys::kReportFontHeight);
  const std::optional<double> halfPoints = numbers::ParseDouble(text);
  // Values that do not parse, are not finite, or lie outside 2 to 3276 half-points (1 to 1638
  // points) fall back to 10 points. For example, 21 gives 10.5.
  if (!halfPoints || !std::isfinite(*halfPoints) || *halfPoints < 2 || *halfPoints > 3276) {
    return kDefaultHalfPoints / 2.0;
  }
  return *halfPoints / 2.0;
}

void CGuideSpecReport::ApplyFont(const QString& face, double points) {
  QTextCursor cursor(m_document);
  cursor.select(QTextCursor::Document);
  QTextCharFormat format;
  format.setFontFamilies(QStringList{face});
  format.setFontPointSize(points);
  // mergeCharFormat changes only face and size, so bold and colours in the text stay. The default
  // font covers text without its own format.
  cursor.mergeCharFormat(format);
  QFont font = m_document->defaultFont();
  font.setFamilies(QStringList{face});
  font.setPointSizeF(points);
  m_document->setDefaultFont(font);
}

void CGuideSpecReport::ChangeFont(const QString& face, double points) {
  ApplyFont(face, points);
  CQuantoraApp& app = CQuantoraApp::Instance();
  app.WriteProfileString(profilekeys::kReportFontName, face);
  // Stored as rounded half-points: 10.4 points becomes 20.8 and is written as 21.
  app.WriteProfileString(profilekeys::kReportFontHeight,
                         numbers::FormatInt(std::llround(points * 2.0)));
}
