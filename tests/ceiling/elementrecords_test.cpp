// Records of the element classes: the layout written today, byte for byte,
// and the layouts of older file versions read back.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "ceiling/accessories.h"
#include "ceiling/gridelement.h"
#include "ceiling/hangers.h"
#include "ceiling/light.h"
#include "ceiling/panels.h"
#include "ceiling/perimeter.h"
#include "ceilingtestsupport.h"

namespace {

// Strings as the program writes them (UTF-16 form) or as old files may hold
// them (8-bit form).
class Record {
 public:
  Record(uint16_t version, bool wide) : m_version(version), m_wide(wide) {}
  Record& Text(const char* s) {
    if (!m_wide) {
      m_b.Text(s);
      return *this;
    }
    const auto n = static_cast<uint8_t>(std::strlen(s));
    m_b.Byte(0xFF).Word(0xFFFE).Byte(n);
    for (uint8_t i = 0; i < n; ++i) m_b.Word(static_cast<uint8_t>(s[i]));
    return *this;
  }
  Record& Double(double v) {
    m_b.Double(v);
    return *this;
  }
  Record& Int(int32_t v) {
    m_b.Int(v);
    return *this;
  }
  Record& Float(float v) {
    m_b.Float(v);
    return *this;
  }
  // The element part and its packaging as files of the version hold them.
  Record& ElementPart(double price = 2.5, double discount = 10, double time = 0.25) {
    Text("Name").Text("ITEM-1").Double(price).Double(discount);
    if (m_version >= 6) Double(time);
    Int(16);
    if (m_version >= 3)
      Double(5.76);
    else
      Int(6);
    Double(24.2).Int(40);
    if (m_version >= 9)
      Text("95");
    else
      m_b.Word(95);
    return *this;
  }
  uint16_t Version() const { return m_version; }
  const QByteArray& Data() const { return m_b.Data(); }

 private:
  uint16_t m_version;
  bool m_wide;
  Bytes m_b;
};

// `timeBefore` is the installation time the element had before the read.
void ExpectElementPart(const CElement& e, uint16_t version, double timeBefore) {
  SCOPED_TRACE(version);
  EXPECT_EQ(e.GetName(), "Name");
  EXPECT_EQ(e.GetItemNumber(), "ITEM-1");
  EXPECT_EQ(e.GetUnitPrice(), 2.5);
  EXPECT_EQ(e.GetDiscount(), 10.0);
  EXPECT_EQ(e.GetInstallationTime(), version >= 6 ? 0.25 : timeBefore);
  const CCarton& c = e.GetCarton();
  EXPECT_EQ(c.GetPiecesPerCarton(), 16u);
  EXPECT_EQ(c.GetSurfacePerCarton(), version >= 3 ? 5.76 : 6.0);
  EXPECT_EQ(c.GetCartonWeight(), 24.2);
  EXPECT_EQ(c.GetCartonsPerPallet(), 40u);
  EXPECT_EQ(c.GetHumidity(), "95");
}

// The grid element changed its numbers at versions 3 and 5; the element part
// gained the installation time at 6 and the text humidity at 9.
Record GridElementRecord(uint16_t version, bool wide) {
  Record r(version, wide);
  if (version >= 5)
    r.Double(24.5);
  else
    r.Int(24);
  r.Text("Trilon 24").Text("G24-MR36").Text("White (WH)");
  if (version >= 5)
    r.Double(3600.25);
  else if (version >= 3)
    r.Float(3600.5f);
  else
    r.Int(3600);
  if (version >= 5)
    r.Double(38.5);
  else
    r.Int(38);
  r.Double(0.3).Text("M").Text("150").Text("150.5");
  return r.ElementPart();
}

TEST(ElementRecord, GridElementAtEveryLayout) {
  for (uint16_t version : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    SCOPED_TRACE(version);
    const Record r = GridElementRecord(version, version == 9);
    CGridElement g;
    g.SetInstallationTime(0.75);
    ASSERT_TRUE(Load(g, r.Data(), version));
    EXPECT_EQ(g.GetExposedWidth(), version >= 5 ? 24.5 : 24.0);
    EXPECT_EQ(g.GetSystem(), "Trilon 24");
    EXPECT_EQ(g.GetColourKey(), "G24-MR36");
    EXPECT_EQ(g.GetColour(), "White (WH)");
    EXPECT_EQ(g.GetLength(), version >= 5 ? 3600.25 : version >= 3 ? 3600.5 : 3600.0);
    EXPECT_EQ(g.GetHeight(), version >= 5 ? 38.5 : 38.0);
    EXPECT_EQ(g.GetThickness(), 0.3);
    EXPECT_EQ(g.GetMeasurementSystem(), "M");
    EXPECT_EQ(g.GetEndSlots(), "150");
    EXPECT_EQ(g.GetMiddleSlots(), "150.5");
    ExpectElementPart(g, version, 0.75);
    // Today's layout, whatever was read.
    if (version == 9) {
      EXPECT_EQ(Store(g), r.Data());
    }
  }
}

TEST(ElementRecord, PanelsAtVersion9AndTheDataSheetSwitch) {
  for (uint16_t version : {5, 6, 9}) {
    SCOPED_TRACE(version);
    Record r(version, version == 9);
    r.Double(600).Double(1200).Double(15);
    r.Text("SO").Text("P-SO").Text("White (WH)").Text("F").Text("A2");
    r.Double(0.7).Double(34).Double(-1.0);
    r.Text("fissured");
    if (version >= 6) r.Text("so.pdf");
    r.ElementPart();
    CPanels p;
    p.SetDataSheet("before");
    ASSERT_TRUE(Load(p, r.Data(), version));
    EXPECT_EQ(p.GetLength(), 1200.0);
    EXPECT_EQ(p.GetFireRating(), "A2");
    EXPECT_EQ(p.GetLightReflectance(), -1.0);
    EXPECT_EQ(p.GetSurfaceDescription(), "fissured");
    EXPECT_EQ(p.GetDataSheet(), version >= 6 ? "so.pdf" : "before");
    ExpectElementPart(p, version, 0.0);
    if (version == 9) {
      EXPECT_EQ(Store(p), r.Data());
    }
  }
}

// Hangers and trims have one layout of their own; only the element part
// follows the version.
TEST(ElementRecord, HangersAndPerimeter) {
  for (uint16_t version : {2, 5, 9}) {
    SCOPED_TRACE(version);
    Record h(version, version == 9);
    h.Text("F,R").Int(150).Int(1500).Int(40).Double(4.0).Text("WH-4").ElementPart();
    CHangers hangers;
    ASSERT_TRUE(Load(hangers, h.Data(), version));
    EXPECT_EQ(hangers.GetEdgeDetail(), "F,R");
    EXPECT_EQ(hangers.GetMinLength(), 150);
    EXPECT_EQ(hangers.GetMaxLength(), 1500);
    EXPECT_EQ(hangers.GetHeight(), 40);
    EXPECT_EQ(hangers.GetGauge(), 4.0);
    EXPECT_EQ(hangers.GetHangerCode(), "WH-4");
    ExpectElementPart(hangers, version, 0.0);

    Record t(version, version == 9);
    t.Text("J308461").Text("Black (BK)").Text("F").Int(3050).Int(24).Int(22).Double(0.5);
    t.ElementPart();
    CPerimeter trim;
    ASSERT_TRUE(Load(trim, t.Data(), version));
    EXPECT_EQ(trim.GetColourKey(), "J308461");
    EXPECT_EQ(trim.GetColour(), "Black (BK)");
    EXPECT_EQ(trim.GetEdgeDetail(), "F");
    EXPECT_EQ(trim.GetStockLength(), 3050);
    EXPECT_EQ(trim.GetExposedWidth(), 24);
    EXPECT_EQ(trim.GetHeight(), 22);
    EXPECT_EQ(trim.GetGauge(), 0.5);
    ExpectElementPart(trim, version, 0.0);

    if (version == 9) {
      EXPECT_EQ(Store(hangers), h.Data());
      EXPECT_EQ(Store(trim), t.Data());
    }
  }
}

TEST(ElementRecord, AccessoryTypeFromVersion3) {
  for (uint16_t version : {2, 3, 9}) {
    SCOPED_TRACE(version);
    Record r(version, version == 9);
    r.Text("H2J2");
    if (version >= 3) r.Int(CAccessories::TypeWallConnector);
    r.ElementPart();
    CAccessories a(CAccessories::TypeSecurityClip);
    ASSERT_TRUE(Load(a, r.Data(), version));
    EXPECT_EQ(a.GetEdgeDetail(), "H2J2");
    // Older files have no type: the accessory keeps the one it had.
    EXPECT_EQ(a.GetAccessoryType(),
              version >= 3 ? CAccessories::TypeWallConnector : CAccessories::TypeSecurityClip);
    ExpectElementPart(a, version, 0.0);
    if (version == 9) {
      EXPECT_EQ(Store(a), r.Data());
    }
  }
}

TEST(ElementRecord, LightIsTheElementPartAlone) {
  for (uint16_t version : {2, 9}) {
    Record r(version, version == 9);
    r.ElementPart();
    CLight l;
    ASSERT_TRUE(Load(l, r.Data(), version));
    ExpectElementPart(l, version, 0.0);
    if (version == 9) {
      EXPECT_EQ(Store(l), r.Data());
    }
  }
}

// A price, discount or installation time that is not a number is damage,
// as a panel size that is not a number is: the element keeps what it had.
// A finite one outside its range is read at its nearest bound and noted
// with the item and the bound; a surcharge is a discount like any other.
TEST(ElementRecord, PriceDiscountOrTimeOutOfRangeIsBroughtToItsBound) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    double price, discount, time;
    bool damaged;
    double readPrice, readDiscount, readTime;
    const char* note;  // empty: nothing noted
  } cases[] = {
      {"price NaN", nan, 10, 0.25, true, 0, 0, 0, ""},
      {"price inf", inf, 10, 0.25, true, 0, 0, 0, ""},
      {"discount NaN", 2.5, nan, 0.25, true, 0, 0, 0, ""},
      {"time NaN", 2.5, 10, nan, true, 0, 0, 0, ""},
      {"price 1e308", 1e308, 10, 0.25, false, 1e12, 10, 0.25,
       "ITEM-1, Price per unit before the discount: 1000000000000"},
      {"price 5e9", 5e9, 10, 0.25, false, 5e9, 10, 0.25, ""},
      {"price -1", -1, 10, 0.25, false, 0, 10, 0.25,
       "ITEM-1, Price per unit before the discount: 0"},
      {"discount 150 %", 2.5, 150, 0.25, false, 2.5, 100, 0.25, "ITEM-1, Discount in percent: 100"},
      {"discount -5 % (a surcharge)", 2.5, -5, 0.25, false, 2.5, -5, 0.25, ""},
      {"time 1e308", 2.5, 10, 1e308, false, 2.5, 10, 1e6,
       "ITEM-1, Installation time in hours per unit: 1000000"},
      {"time 50,000 hours", 2.5, 10, 5e4, false, 2.5, 10, 5e4, ""},
      {"time -0.5", 2.5, 10, -0.5, false, 2.5, 10, 0,
       "ITEM-1, Installation time in hours per unit: 0"},
      {"the bounds", 1e12, 100, 1e6, false, 1e12, 100, 1e6, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLight written;
    written.SetItemNumber("ITEM-1");
    written.SetUnitPrice(c.price);
    written.SetDiscount(c.discount);
    written.SetInstallationTime(c.time);
    const QByteArray bytes = Store(written);
    CLight l;
    l.SetUnitPrice(7.0);
    l.SetDiscount(3.0);
    CArchive ar(bytes);
    ar.SetFileVersion(9);
    if (c.damaged) {
      EXPECT_THROW(l.Serialize(ar), CArchiveException);
      EXPECT_EQ(l.GetUnitPrice(), 7.0);
      EXPECT_EQ(l.GetDiscount(), 3.0);
      continue;
    }
    l.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd());
    EXPECT_EQ(l.GetUnitPrice(), c.readPrice);
    EXPECT_EQ(l.GetDiscount(), c.readDiscount);
    EXPECT_EQ(l.GetInstallationTime(), c.readTime);
    if (*c.note) {
      EXPECT_EQ(ar.GetChangedValues(), QStringList{c.note});
    } else {
      EXPECT_TRUE(ar.GetChangedValues().isEmpty());
    }
  }
}

// A record cut short raises the archive's exception for the caller to
// report; it never reads past the end.
TEST(ElementRecord, ShortRecordRaises) {
  const QByteArray full = GridElementRecord(9, true).Data();
  for (const qsizetype cut : {qsizetype(1), qsizetype(9), full.size() / 2, full.size() - 1}) {
    CGridElement g;
    EXPECT_THROW(Load(g, full.left(cut)), CArchiveException) << cut;
  }
}

}  // namespace
