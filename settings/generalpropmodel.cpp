/*
 * Backs the General options page. OnInitDialog copies the unit, steps, auto-dimension flag and
 * start-up switches into public fields. The page edits them, CheckValues vets the steps, and OnOK
 * writes them to the document settings, the application and the profile. Steps are held in the
 * display unit, stored in millimetres and kept in the profile as hundredths of a millimetre. The
 * grid font skips OnOK and is saved as soon as it is chosen.
 */
#include "settings/generalpropmodel.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <cmath>

#include "core/quantoraapp.h"
#include "geometry/rounding.h"
#include "platform/uiseam.h"
#include "platform/units.h"
#include "settings/generalsettings.h"
#include "settings/optionfield.h"

namespace {

CQuantoraApp& App() { return CQuantoraApp::Instance(); }

// The profile's step for a unit, in millimetres.
void DefaultStep(int unit, double& x, double& y) {
  const QString text = unit == units::kInches
                           ? App().GetProfileString(profilekeys::kDrawingStepImperial)
                           : App().GetProfileString(profilekeys::kDrawingStep);
  const qsizetype comma = text.indexOf(u',');
  // The profile text is "x,y" in hundredths of a millimetre: "500,250" gives 5 and 2.5 mm, and
  // without a comma y is 0.
  x = COptionField::ProfileReal(comma < 0 ? text : text.left(comma)) / 100.0;
  y = comma < 0 ? 0.0 : COptionField::ProfileReal(text.mid(comma + 1)) / 100.0;
}

// Hundredths of a millimetre, rounded half up.
QString Hundredths(double mm) {
  // A whole count of hundredths, which DefaultStep divides back by 100.
  return COptionField::Whole(static_cast<long long>(RoundHalfUp(mm * 100.0, 0)));
}

}  // namespace

int FontRecordHeight(const QFont& font) {
  // A pixel size is kept as it is, negated; otherwise points convert at 96 dpi, so 9 pt gives -12.
  if (font.pixelSize() > 0) return -font.pixelSize();
  return -static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0));
}

void SetFontRecordHeight(QFont& font, int height) {
  // In points, which the font dialog shows; the height reads back exactly.
  if (height != 0) font.setPointSizeF(std::abs(height) * 72.0 / 96.0);
}

CGeneralPropModel::CGeneralPropModel(CGeneralSettings* settings) : m_settings(settings) {}

void CGeneralPropModel::OnInitDialog() {
  m_units = App().GetUnits();
  if (m_settings) {
    // The document keeps millimetres; the page shows the current unit.
    m_stepX = static_cast<float>(LengthFromMm(m_settings->GetStepX(), m_units));
    m_stepY = static_cast<float>(LengthFromMm(m_settings->GetStepY(), m_units));
    m_autoDimLines = m_settings->GetAutoDimension() != 0;
  }
  // The flag itself: asking whether the menu should be shown would also
  // clear the application's opened-from-file mark.
  m_hideStartUpMenu = App().GetShowStartUpMenu() == 0;
  m_noWizardAssistant = App().UseTrainingCards() == 0;
  m_gridFont = App().GetProfileString(profilekeys::kGridFontName);
}

bool CGeneralPropModel::SetUnits(int unit) {
  if (unit == m_units) return false;
  m_units = unit;
  double x = 0.0, y = 0.0;
  DefaultStep(unit, x, y);
  // Rounded to two decimals in the new unit, so a default converted from millimetres shows no long
  // fraction.
  m_stepX = static_cast<float>(RoundHalfUp(LengthFromMm(x, unit), 2));
  m_stepY = static_cast<float>(RoundHalfUp(LengthFromMm(y, unit), 2));
  return true;
}

QFont CGeneralPropModel::GridFont() const {
  QFont font;
  const QString face = App().GetProfileString(profilekeys::kGridFontName);
  if (!face.isEmpty()) font.setFamily(face);
  SetFontRecordHeight(font, App().GetProfileInt(profilekeys::kGridFontSize));
  return font;
}

QString CGeneralPropModel::GridFontText() const {
  if (!m_gridFont.isEmpty()) return m_gridFont;
  // QFontInfo gives the family actually matched, which can differ from the one requested.
  return QFontInfo(GridFont()).family();
}

void CGeneralPropModel::SetGridFont(const QFont& font) {
  m_gridFont = font.family();
  App().WriteProfileString(profilekeys::kGridFontName, m_gridFont);
  App().WriteProfileInt(profilekeys::kGridFontSize, FontRecordHeight(font));
}

bool CGeneralPropModel::CheckValues() const {
  // A step of 0 would make every drawing snap fail; a negative one can't be
  // stored as "%u".
  if (!(m_stepX > 0.0f) || !(m_stepY > 0.0f) || !std::isfinite(m_stepX) ||
      !std::isfinite(m_stepY)) {
    ShowMessage(
        QCoreApplication::translate("CGeneralPropModel", "The step must be greater than 0."),
        IUserInterface::Ok, IUserInterface::Exclamation);
    return false;
  }
  return true;
}

void CGeneralPropModel::OnOK() {
  const double x = LengthToMm(m_stepX, m_units);
  const double y = LengthToMm(m_stepY, m_units);
  if (m_settings) {
    m_settings->SetDrawingStep(static_cast<float>(x), static_cast<float>(y));
    m_settings->SetAutoDimension(m_autoDimLines ? 1 : 0);
  }
  App().WriteProfileString(profilekeys::kAutoDimLines,
                           m_autoDimLines ? QStringLiteral("Yes") : QStringLiteral("No"));
  // The step goes under the imperial key for inches only, the same key DefaultStep reads for that
  // unit.
  App().WriteProfileString(
      m_units == units::kInches ? profilekeys::kDrawingStepImperial : profilekeys::kDrawingStep,
      Hundredths(x) + u',' + Hundredths(y));
  // Each switch is set on the application for this session and written to the profile for the next
  // start.
  App().SetUseTrainingCards(m_noWizardAssistant ? 0 : 1);
  App().WriteProfileInt(profilekeys::kUseTrainingCards, m_noWizardAssistant ? 0 : 1);
  App().SetShowStartUpMenu(m_hideStartUpMenu ? 0 : 1);
  App().WriteProfileInt(profilekeys::kShowStartUpMenu, m_hideStartUpMenu ? 0 : 1);
  App().SetUnits(m_units);
  App().WriteProfileInt(profilekeys::kUnits, m_units);
}
