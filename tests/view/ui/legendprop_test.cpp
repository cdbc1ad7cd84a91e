// The legend's properties page: the stored font shown, a chosen font kept
// by face and height, stored on OK only.
#include "view/ui/legendprop.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>

#include "core/quantoraapp.h"
#include "platform/profile.h"
#include "platform/ui/propertysheet.h"

namespace {

class LegendPropTest : public testing::Test {
 protected:
  // Removing the section keeps a font stored by one test from showing up in the next.
  void TearDown() override { CQuantoraApp::Instance().Profile().RemoveSection("LEGEND_PROP"); }
  CQuantoraApp& app = CQuantoraApp::Instance();
};

TEST_F(LegendPropTest, DefaultIsTwentyPointsOfTheLanguageFace) {
  CLegendPropModel form;
  // Load takes the screen resolution: twenty points is 20 × 96 / 72 ≈ 26.7, stored as -27; at 144
  // it is exactly 40, stored as -40.
  form.Load(96);
  EXPECT_EQ(form.Face(), app.GetLanguageFontFace());
  EXPECT_EQ(form.Height(), -27);
  form.Load(144);
  EXPECT_EQ(form.Height(), -40);
}

TEST_F(LegendPropTest, OkStoresTheChosenFontAndCancelNothing) {
  app.WriteProfileString("LEGEND_PROP", "FONT_NAME", "Courier");
  app.WriteProfileInt("LEGEND_PROP", "FONT_SIZE", -30);
  // The Cancel pass runs first, so the OK pass still opens on the stored Courier at -30.
  for (bool ok : {false, true}) {
    CPropertySheet sheet("Properties");
    auto* page = new CLegendProp;
    sheet.AddPage(page);
    sheet.show();
    EXPECT_EQ(page->FaceLabel()->text(), "Courier");
    EXPECT_EQ(page->Form().Height(), -30);
    QFont font("Serif");
    font.setPixelSize(41);
    font.setBold(true);
    page->TakeFont(font);
    EXPECT_EQ(page->FaceLabel()->text(), "Serif");
    ASSERT_TRUE(ok ? sheet.PressOK() : sheet.PressCancel());
    EXPECT_EQ(app.GetProfileString(profilekeys::kLegendFontName, ""), ok ? "Serif" : "Courier");
    // The stored size is the negative of the chosen font's pixel size, 41 here; its bold weight is
    // not checked.
    EXPECT_EQ(app.GetProfileInt(profilekeys::kLegendFontSize), ok ? -41 : -30);
  }
}

}  // namespace
