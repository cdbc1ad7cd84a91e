#include "view/legendpropmodel.h"

#include "core/quantoraapp.h"
#include "platform/stringtable.h"

QUANTORA_STRINGS(legendpropmodel, {{CLegendPropModel::kSheetTitle, "Properties"}})

namespace {

const QString kSection = QStringLiteral("LEGEND_PROP");
const QString kFontNameKey = QStringLiteral("FONT_NAME");
const QString kFontSizeKey = QStringLiteral("FONT_SIZE");

}  // namespace

void CLegendPropModel::Load(int dpiY) {
  CQuantoraApp& app = CQuantoraApp::Instance();
  m_face = app.GetProfileString(kSection, kFontNameKey, app.GetLanguageFontFace());
  m_height = app.GetProfileInt(kSection, kFontSizeKey, 0);
  // Rounded as the legend rounds its default.
  if (m_height == 0) m_height = -((kDefaultPoints * dpiY + 36) / 72);
}

void CLegendPropModel::Save() const {
  CQuantoraApp& app = CQuantoraApp::Instance();
  app.WriteProfileString(kSection, kFontNameKey, m_face);
  app.WriteProfileInt(kSection, kFontSizeKey, m_height);
}

void CLegendPropModel::SetFont(const QString& face, int height) {
  m_face = face;
  m_height = height;
}
