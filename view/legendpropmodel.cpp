/*
 * Reads and writes the legend font's face name and height through the application's profile; Load
 * replaces a missing height with the default size, and SetFont only changes the in-memory values
 * until Save writes them.
 */
#include "view/legendpropmodel.h"

#include "core/quantoraapp.h"
#include "platform/stringtable.h"

QUANTORA_STRINGS(legendpropmodel, {{CLegendPropModel::kSheetTitle, "Properties"}})

void CLegendPropModel::Load(int dpiY) {
  CQuantoraApp& app = CQuantoraApp::Instance();
  m_face = app.GetProfileString(profilekeys::kLegendFontName, app.GetLanguageFontFace());
  // A stored 0 gets the default just below: 20 points at 96 dpi gives -((1920 + 36) / 72) = -27.
  m_height = app.GetProfileInt(profilekeys::kLegendFontSize);
  // Rounded as the legend rounds its default.
  if (m_height == 0) m_height = -((kDefaultPoints * dpiY + 36) / 72);
}

void CLegendPropModel::Save() const {
  CQuantoraApp& app = CQuantoraApp::Instance();
  app.WriteProfileString(profilekeys::kLegendFontName, m_face);
  app.WriteProfileInt(profilekeys::kLegendFontSize, m_height);
}

void CLegendPropModel::SetFont(const QString& face, int height) {
  m_face = face;
  m_height = height;
}
