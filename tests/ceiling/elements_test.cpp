/*
 * Exercises the element classes on their own: how Reset takes placeholder names from the element
 * kind, what operator== and IsSamePanel compare, and how a light's kind follows its item number.
 * Store and Load turn an element into record bytes and back, so equal bytes stand for equal stored
 * fields. The element kind is not part of the record and is checked separately. Services are
 * stored and reloaded to show that a panel read back from a file is still found as the same panel.
 */
#include <gtest/gtest.h>

#include "ceiling/accessories.h"
#include "ceiling/gridelement.h"
#include "ceiling/hangers.h"
#include "ceiling/light.h"
#include "ceiling/panels.h"
#include "ceiling/perimeter.h"
#include "ceiling/service.h"
#include "ceiling/services.h"
#include "ceilingtestsupport.h"

namespace {

// One element is reused across the cases, so each Reset must replace the name and item number left
// by the previous kind. Price and carton are cleared every time, while the kind set before the
// reset survives it.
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

// A copy that is renamed and given another carton humidity still compares equal, so name and
// packaging are outside operator==. Each loop pass changes one other field alone, and even a
// trailing space in the item number breaks equality.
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

// One rule decides the kind of a light, for the light itself and for the
// service that holds it: only a modular light takes the panel's place.
TEST(Light, KindFromItemNumber) {
  // Only the exact texts "1" and "2" give a non-zero kind; a leading zero, a longer number or an
  // empty text gives 0.
  const struct {
    const char* item;
    int kind;
  } cases[] = {{"", 0}, {"1", 1}, {"2", 2}, {"3", 0}, {"01", 0}, {"12", 0}, {"21", 0}};
  for (const auto& c : cases) {
    CLight l;
    l.SetItemNumber(c.item);
    EXPECT_EQ(l.GetLightKind(), c.kind) << c.item;
    EXPECT_EQ(CLight::KindOfItemNumber(c.item), c.kind) << c.item;
    // The service gets the light as its third argument. It counts as a plain panel unless the
    // light's kind is ModularLight.
    const CService s(1, nullptr, &l);
    EXPECT_EQ(s.CountsAsPlainPanel(), c.kind == CLight::ModularLight ? 0 : 1) << c.item;
  }
}

// Length is not compared, and a null panel is never the same. The two colours counted as equal
// differ in text but share the letters WH in their code, while a colour with no code in
// parentheses fails.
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

// Every settable field is given a value, so a field lost in a copy, reset or record shows up as a
// byte difference.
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

// The kind reads back as 0 because records leave it out. Once it is set again, the panel matches
// the original and writes identical bytes.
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

// Panels placed in cells are copies of the system's panel. The copy read
// back from a file has lost the system's kind, and must still be the same
// panel, or every reopening would add the same service again.
TEST(Panels, SamePanelWhateverTheKind) {
  CPanels system = FullPanel();
  system.SetElementKind(CElement::KindPanels);
  CServices services;
  const uint8_t code = services.FindOrAdd(&system, nullptr);
  ASSERT_EQ(code, 1);

  CServices reopened;
  ASSERT_TRUE(Load(reopened, Store(services)));
  const CPanels* copy = reopened.FindByType(code)->GetPanels();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetElementKind(), CElement::KindNone);
  EXPECT_TRUE(copy->IsSamePanel(&system));
  EXPECT_TRUE(system.IsSamePanel(copy));
  // FindOrAdd must find the reloaded copy instead of adding a second service, which leaves the
  // count at 1.
  EXPECT_EQ(reopened.FindOrAdd(&system, nullptr), code);
  EXPECT_EQ(reopened.GetCount(), 1);
  // The plain element comparison still tells the kinds apart.
  EXPECT_FALSE(*copy == system);
}

void FillElement(CElement& e) {
  e.SetName("Chosen");
  e.SetItemNumber("A-1");
  e.SetUnitPrice(7.5);
  e.SetDiscount(3);
  e.SetInstallationTime(0.2);
  e.GetCarton().SetPiecesPerCarton(10);
  e.GetCarton().SetSurfacePerCarton(2.5);
  e.GetCarton().SetCartonWeight(9.5);
  e.GetCarton().SetCartonsPerPallet(30);
  e.GetCarton().SetHumidity("100");
}

CGridElement FullGridElement() {
  CGridElement g;
  FillElement(g);
  g.SetExposedWidth(24);
  g.SetSystem("Trilon 24");
  g.SetColourKey("G24");
  g.SetColour("Black (BK)");
  g.SetLength(3600);
  g.SetHeight(38);
  g.SetThickness(0.3);
  g.SetMeasurementSystem("M");
  g.SetEndSlots("75");
  g.SetMiddleSlots("150");
  return g;
}

CHangers FullHangers() {
  CHangers h;
  FillElement(h);
  h.SetEdgeDetail("F");
  h.SetMinLength(100);
  h.SetMaxLength(900);
  h.SetHeight(12);
  h.SetHangerCode("W4");
  h.SetGauge(4);
  return h;
}

CPerimeter FullPerimeter() {
  CPerimeter t;
  FillElement(t);
  t.SetColourKey("J1");
  t.SetColour("White (WH)");
  t.SetEdgeDetail("F");
  t.SetStockLength(3050);
  t.SetExposedWidth(24);
  t.SetHeight(24);
  t.SetGauge(0.5);
  return t;
}

CAccessories FullAccessory() {
  CAccessories a(CAccessories::TypePlugInClip);
  FillElement(a);
  a.SetEdgeDetail("HN3");
  return a;
}

// Copies carry every field and the kind; a reset leaves exactly what a new
// element of the same kind has after its reset. Records compare every
// stored field at once.
template <class T>
void ExpectCopyAndReset(T filled, int32_t kind) {
  // filled is taken by value, so the caller's object is untouched. The kind is compared on its own
  // because records do not hold it.
  filled.SetElementKind(kind);
  T assigned;
  assigned = filled;
  EXPECT_EQ(Store(assigned), Store(filled));
  EXPECT_EQ(assigned.GetElementKind(), kind);
  T constructed(filled);
  EXPECT_EQ(Store(constructed), Store(filled));
  EXPECT_EQ(constructed.GetElementKind(), kind);

  // A fresh element of the same kind is reset too, because Reset uses the kind to choose the
  // placeholder name and item number. Both must then store identical bytes.
  T fresh;
  fresh.SetElementKind(kind);
  fresh.Reset();
  filled.Reset();
  EXPECT_EQ(Store(filled), Store(fresh));
  EXPECT_EQ(filled.GetElementKind(), kind);
}

TEST(Element, EveryClassCopiesAndResetsAllFields) {
  ExpectCopyAndReset(FullGridElement(), CElement::KindLongCrossTee);
  ExpectCopyAndReset(FullPanel(), CElement::KindPanels);
  ExpectCopyAndReset(FullHangers(), CElement::KindHangers);
  ExpectCopyAndReset(FullPerimeter(), CElement::KindPerimeter);
  ExpectCopyAndReset(FullAccessory(), CElement::KindNone);
  CLight light;
  FillElement(light);
  ExpectCopyAndReset(light, CElement::KindNone);
}

TEST(Element, Defaults) {
  // Kinds are set after construction: a new cross tee has the short name.
  CGridElement crossTee;
  EXPECT_EQ(crossTee.GetName(), "(none)");
  EXPECT_EQ(crossTee.GetItemNumber(), "");
  EXPECT_EQ(crossTee.GetLength(), 0.0);
  crossTee.SetElementKind(CElement::KindLongCrossTee);
  crossTee.Reset();
  EXPECT_EQ(crossTee.GetName(), "(none) (Long Cross Sections)");
  EXPECT_EQ(crossTee.GetItemNumber(), "-1");

  CPerimeter trim;
  // The stock length starts at 3000, and Reset brings it back there, not to 0.
  EXPECT_EQ(trim.GetStockLength(), 3000);
  EXPECT_EQ(trim.GetExposedWidth(), 0);
  trim.SetStockLength(2500);
  trim.Reset();
  EXPECT_EQ(trim.GetStockLength(), 3000);

  CHangers hangers;
  EXPECT_EQ(hangers.GetName(), "(none)");
  EXPECT_EQ(hangers.GetMaxLength(), 0);
  EXPECT_EQ(hangers.GetGauge(), 0.0);

  // The typed constructor names the placeholder; a reset forgets the type.
  CAccessories clip(CAccessories::TypeSecurityClip);
  // The typed constructor gives the security clip its own placeholder name and item number -8.
  // Reset sets the type back to 0 and with it the plain placeholder.
  EXPECT_EQ(clip.GetAccessoryType(), CAccessories::TypeSecurityClip);
  EXPECT_EQ(clip.GetName(), "(none) ( Security Clip )");
  EXPECT_EQ(clip.GetItemNumber(), "-8");
  clip.Reset();
  EXPECT_EQ(clip.GetAccessoryType(), 0);
  EXPECT_EQ(clip.GetName(), "(none)");
  EXPECT_EQ(clip.GetItemNumber(), "");
  EXPECT_EQ(CAccessories().GetAccessoryType(), 0);
}

// Version 2: surface description but no data sheet, no installation time,
// the carton surface as a whole number and the humidity as a number.
TEST(ElementRecord, PanelsAtVersion2) {
  // The record is built by hand in the version 2 layout: panel fields up to the surface
  // description, then the element part. That part has no installation time, holds the carton
  // surface as an Int and the humidity as a Word.
  Bytes b;
  b.Double(600).Double(600).Double(15);
  b.Text("Mineral").Text("P-7").Text("White (WH)").Text("Board").Text("A1");
  b.Double(0.7).Double(30).Double(0.85);
  b.Text("Smooth");
  b.Text("Tile").Text("P-7").Double(4.25).Double(0);
  b.Int(16).Int(6).Double(12.5).Int(40).Word(85);
  CPanels p;
  // The data sheet and installation time are set beforehand because a version 2 record holds
  // neither, so the read must leave these values in place.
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
