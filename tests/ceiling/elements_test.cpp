#include <gtest/gtest.h>

#include "ceiling/light.h"
#include "ceiling/panels.h"
#include "ceilingtestsupport.h"

namespace {

TEST(Element, ResetNamesByKind) {
  CElement e;
  EXPECT_EQ(e.GetName(), "(none)");
  EXPECT_EQ(e.GetItemNumber(), "");
  e.SetItemNumber("X1");
  e.SetUnitPrice(3.5);
  e.GetCarton().SetPiecesPerCarton(12);
  const struct {
    int32_t kind;
    const char* name;
    const char* item;
  } cases[] = {
      {CElement::KindLongCrossTee, "(none) (Long Cross Sections)", "-1"},
      {CElement::KindShortCrossTee, "(none) (Short Cross Sections)", "-2"},
      {CElement::KindPanels, "(none)", ""},
  };
  for (const auto& c : cases) {
    e.SetElementKind(c.kind);
    e.Reset();
    EXPECT_EQ(e.GetName(), c.name);
    EXPECT_EQ(e.GetItemNumber(), c.item);
    EXPECT_EQ(e.GetUnitPrice(), 0.0);
    EXPECT_EQ(e.GetCarton().GetPiecesPerCarton(), 0u);
    EXPECT_EQ(e.GetElementKind(), c.kind);  // the reset keeps the kind
  }
}

TEST(Element, ComparisonIgnoresNameAndPackaging) {
  CLight a;
  a.SetItemNumber("2");
  a.SetUnitPrice(10);
  a.SetDiscount(5);
  a.SetInstallationTime(0.5);
  CLight b = a;
  b.SetName("Other");
  b.GetCarton().SetHumidity("85");
  EXPECT_TRUE(a == b);
  for (int field = 0; field < 4; ++field) {
    CLight c = a;
    if (field == 0) c.SetItemNumber("2 ");
    if (field == 1) c.SetUnitPrice(10.01);
    if (field == 2) c.SetInstallationTime(0.6);
    if (field == 3) c.SetElementKind(CElement::KindPanels);
    EXPECT_FALSE(a == c) << field;
  }
}

TEST(Light, KindFromItemNumber) {
  const struct {
    const char* item;
    int kind;
  } cases[] = {{"", 0}, {"1", 1}, {"2", 2}, {"3", 0}, {"01", 0}, {"12", 0}};
  for (const auto& c : cases) {
    CLight l;
    l.SetItemNumber(c.item);
    EXPECT_EQ(l.GetLightKind(), c.kind) << c.item;
  }
}

TEST(Panels, SamePanelNeedsWidthAndColourCode) {
  CPanels a;
  a.SetItemNumber("P1");
  a.SetWidth(600);
  a.SetColour("White (WH)");
  CPanels b = a;
  b.SetColour("Brilliant white (WHX)");  // the same two letters
  b.SetLength(1200);                     // not compared
  EXPECT_TRUE(a.IsSamePanel(&b));
  b.SetColour("White");
  EXPECT_FALSE(a.IsSamePanel(&b));
  CPanels c = a;
  c.SetWidth(625);
  EXPECT_FALSE(a.IsSamePanel(&c));
  EXPECT_FALSE(a.IsSamePanel(nullptr));
}

CPanels FullPanel() {
  CPanels p;
  p.SetName("Tile");
  p.SetItemNumber("P-7");
  p.SetUnitPrice(4.25);
  p.SetDiscount(10);
  p.SetInstallationTime(0.1);
  p.GetCarton().SetPiecesPerCarton(16);
  p.GetCarton().SetSurfacePerCarton(5.76);
  p.GetCarton().SetCartonWeight(12.5);
  p.GetCarton().SetCartonsPerPallet(40);
  p.GetCarton().SetHumidity("95");
  p.SetWidth(600);
  p.SetLength(1200);
  p.SetThickness(15);
  p.SetProductRange("Mineral");
  p.SetColourKey("P-7");
  p.SetColour("White (WH)");
  p.SetEdgeDetail("Board");
  p.SetFireRating("A2");
  p.SetSoundAbsorption(0.9);
  p.SetSoundAttenuation(25);
  p.SetLightReflectance(-1.0);
  p.SetSurfaceDescription("Fine");
  p.SetDataSheet("p7.pdf");
  return p;
}

TEST(ElementRecord, PanelsRoundTrip) {
  CPanels a = FullPanel();
  a.SetElementKind(CElement::KindPanels);
  const QByteArray bytes = Store(a);
  CPanels b;
  ASSERT_TRUE(Load(b, bytes));
  EXPECT_EQ(b.GetName(), "Tile");
  EXPECT_EQ(b.GetDataSheet(), "p7.pdf");
  EXPECT_EQ(b.GetSurfaceDescription(), "Fine");
  EXPECT_EQ(b.GetLightReflectance(), -1.0);
  EXPECT_EQ(b.GetCarton().GetHumidity(), "95");
  EXPECT_EQ(b.GetCarton().GetSurfacePerCarton(), 5.76);
  EXPECT_EQ(b.GetElementKind(), 0);  // the kind is not stored
  b.SetElementKind(CElement::KindPanels);
  EXPECT_TRUE(a.IsSamePanel(&b));
  EXPECT_EQ(Store(b), bytes);
}

// Version 2: surface description but no data sheet, no installation time,
// the carton surface as a whole number and the humidity as a number.
TEST(ElementRecord, PanelsAtVersion2) {
  Bytes b;
  b.Double(600).Double(600).Double(15);
  b.Text("Mineral").Text("P-7").Text("White (WH)").Text("Board").Text("A1");
  b.Double(0.7).Double(30).Double(0.85);
  b.Text("Smooth");
  b.Text("Tile").Text("P-7").Double(4.25).Double(0);
  b.Int(16).Int(6).Double(12.5).Int(40).Word(85);
  CPanels p;
  p.SetDataSheet("kept");
  p.SetInstallationTime(0.3);
  ASSERT_TRUE(Load(p, b.Data(), 2));
  EXPECT_EQ(p.GetSurfaceDescription(), "Smooth");
  EXPECT_EQ(p.GetDataSheet(), "kept");
  EXPECT_EQ(p.GetInstallationTime(), 0.3);
  EXPECT_EQ(p.GetCarton().GetSurfacePerCarton(), 6.0);
  EXPECT_EQ(p.GetCarton().GetHumidity(), "85");
  EXPECT_EQ(p.GetCarton().GetCartonsPerPallet(), 40u);
}

}  // namespace
