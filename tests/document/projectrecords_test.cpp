// Records of the cost settings, the address and the project details in the
// project file of every version, and the values only the extension block
// keeps.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "document/projectdetails.h"
#include "recordbytes.h"
#include "settings/adress.h"
#include "settings/extensionblock.h"
#include "settings/generalsettings.h"

using records::Bytes;
using records::Load;
using records::Store;

namespace {

// Every field away from its default, so a field read into the wrong place
// shows.
CGeneralSettings FilledSettings() {
  // Builds a settings record in which every field, including the hours and extraordinary costs
  // that only the extension block carries, differs from its default; tests load into a copy of
  // this to show which fields a record overwrites and which it leaves alone.
  CGeneralSettings s;
  s.SetDrawingStep(12.5f, 25.0f);
  s.SetFaxText("fax");
  s.SetOrderFormTitle("title");
  s.SetFlag(1);
  s.SetAutoDimension(0);
  s.SetCurrency("GBP");
  s.SetDefaultCurrency("USD");
  // GetCosts hands back a reference, so the assignments below change the cost block inside s
  // itself.
  CCostBlock& c = s.GetCosts();
  c.discount = 3.5;
  c.discount2 = 4.5;
  c.taxOther = 17.5;
  c.taxOnPanels = 7.0;
  c.waste = 8;
  c.foremanRate = 30.0;
  c.carpenterRate = 25.0;
  c.nonSkilledRate = 15.0;
  c.atticStock = 2;
  c.taxOnLabour = 11.0;
  c.overheadOnMaterial = 6;
  c.overheadOnLabour = 9;
  c.profit = 12;
  c.foremanHours = 3.0;
  c.nonSkilledHours = 4.0;
  c.extraCost1 = 100.0;
  // Negative on purpose, so a round trip that lost the sign would show.
  c.extraCost2 = -20.0;
  return s;
}

TEST(GeneralSettingsRecord, WritesEveryFieldInFileOrderButNoHours) {
  CGeneralSettings s = FilledSettings();
  // The record begins with two fixed placeholder strings, not with the fax text or title set
  // above. The foreman and non-skilled hours and both extra costs are absent, so the stored record
  // ends with the default currency.
  const QByteArray expected = Bytes()
                                  .S("dummy")
                                  .S("dummy")
                                  .D(12.5)
                                  .D(25.0)
                                  .D(3.5)
                                  .D(4.5)
                                  .S("GBP")
                                  .D(17.5)
                                  .D(7.0)
                                  .I(8)
                                  .B(1)
                                  .S("fax")
                                  .S("title")
                                  .B(0)
                                  .D(11.0)
                                  .I(6)
                                  .I(9)
                                  .I(12)
                                  .D(30.0)
                                  .D(25.0)
                                  .D(15.0)
                                  .I(2)
                                  .S("USD");
  EXPECT_EQ(Store(s), expected);

  CGeneralSettings back;
  // Reads into a default object, so the check on the foreman hours below sees the default rather
  // than a value left over from the filled settings.
  ASSERT_TRUE(Load(back, expected, 9));
  EXPECT_EQ(Store(back), expected);
  // The fresh object starts at zero hours and the record holds none, so zero proves the reader did
  // not invent or shift a value into that field.
  EXPECT_EQ(back.GetCosts().foremanHours, 0.0);  // only the extension block has them
}

// These defaults are what a version 1 or 2 file leaves in place for the title and auto dimension
// when it is read into a new document.
TEST(GeneralSettingsRecord, DefaultsOfANewRecord) {
  CGeneralSettings s;
  EXPECT_EQ(s.GetFaxText(), "562 738 562 739");
  EXPECT_EQ(s.GetFlag(), 1);
  EXPECT_EQ(s.GetAutoDimension(), 1);
  EXPECT_EQ(s.GetCosts().waste, 5);
  EXPECT_EQ(s.GetCosts().discount, 0.0);
  EXPECT_TRUE(s.GetCurrency().isEmpty());
}

// A record as version `v` wrote it: the fields of that version only, with
// marker values.
QByteArray OldSettings(int v) {
  // Builds old layouts by version: from 5 the drawing steps are doubles, before that two unsigned
  // words; below 6 an extra value sits after the discounts; the title appears from 3, the auto
  // dimension flag from 3, and the labour and profit fields from 6.
  Bytes b;
  b.A("dummy").A("dummy");
  if (v >= 5) {
    b.D(40.0).D(50000.0);
  } else {
    // 50000 does not fit a signed 16-bit value, so reading it as 50000.0 proves the word is taken
    // as unsigned.
    b.W(40).W(50000);  // unsigned: above 32767
  }
  b.D(1.0).D(2.0);
  // No check looks for 999, so a reader that did not skip it would shift every later field by one
  // and fail the currency check.
  if (v < 6) b.D(999.0);  // the dropped value
  b.S("CHF").D(8.0).D(9.0).I(10).B(0).S("oldfax");
  if (v > 2) b.S("oldtitle");
  if (v >= 3) b.B(1);
  if (v >= 6) b.D(13.0).I(14).I(15).I(16).D(17.0).D(18.0).D(19.0).I(20).S("SEK");
  return b;
}

// Loads each version into filled settings rather than defaults, so every field the older layout
// lacks must still hold its filled value afterwards.
TEST(GeneralSettingsRecord, ReadsTheFieldsOfEveryVersion) {
  for (int v = 1; v <= 9; ++v) {
    SCOPED_TRACE(v);
    CGeneralSettings s = FilledSettings();  // what the new document held
    ASSERT_TRUE(Load(s, OldSettings(v), static_cast<uint16_t>(v)));
    const CCostBlock& c = s.GetCosts();
    EXPECT_EQ(s.GetStepX(), 40.0);
    EXPECT_EQ(s.GetStepY(), 50000.0);
    EXPECT_EQ(c.discount, 1.0);
    EXPECT_EQ(c.discount2, 2.0);
    EXPECT_EQ(s.GetCurrency(), "CHF");
    EXPECT_EQ(c.taxOther, 8.0);
    EXPECT_EQ(c.taxOnPanels, 9.0);
    EXPECT_EQ(c.waste, 10);
    EXPECT_EQ(s.GetFlag(), 0);
    EXPECT_EQ(s.GetFaxText(), "oldfax");
    // Versions 1 and 2 carry no title, so the filled "title" survives.
    EXPECT_EQ(s.GetOrderFormTitle(), v > 2 ? "oldtitle" : "title");
    // Versions 1 and 2 carry no auto dimension flag, so the filled 0 survives; from 3 the marker
    // byte 1 is read.
    EXPECT_EQ(s.GetAutoDimension(), v >= 3 ? 1 : 0);
    if (v >= 6) {
      EXPECT_EQ(c.taxOnLabour, 13.0);
      EXPECT_EQ(c.overheadOnMaterial, 14);
      EXPECT_EQ(c.overheadOnLabour, 15);
      EXPECT_EQ(c.profit, 16);
      EXPECT_EQ(c.foremanRate, 17.0);
      EXPECT_EQ(c.carpenterRate, 18.0);
      EXPECT_EQ(c.nonSkilledRate, 19.0);
      EXPECT_EQ(c.atticStock, 20);
      EXPECT_EQ(s.GetDefaultCurrency(), "SEK");
    } else {
      // Values the file lacks keep what the document took from the profile.
      EXPECT_EQ(c.taxOnLabour, 11.0);
      EXPECT_EQ(c.profit, 12);
      EXPECT_EQ(c.carpenterRate, 25.0);
      EXPECT_EQ(c.atticStock, 2);
      EXPECT_EQ(s.GetDefaultCurrency(), "USD");
    }
    // Not in any record: kept as they were.
    EXPECT_EQ(c.foremanHours, 3.0);
    // Hours and extra costs exist only in the extension block, so no version of this record
    // touches them.
    EXPECT_EQ(c.extraCost2, -20.0);
  }
}

// Only the low byte of the flag is stored: 0x1FE is written as 0xFE and read back as 254, with the
// ninth bit gone.
TEST(GeneralSettingsRecord, FlagIsOneByteAndReadBackAsThatByte) {
  CGeneralSettings s;
  s.SetFlag(0x1FE);
  CGeneralSettings back;
  ASSERT_TRUE(Load(back, Store(s), 9));
  EXPECT_EQ(back.GetFlag(), 0xFE);
}

// Cuts at nothing, inside the placeholders and one byte short of the end. Every cut must throw and
// leave the settings exactly as filled, so the load is all or nothing even when most fields were
// already decoded.
TEST(GeneralSettingsRecord, ShortRecordFailsAndChangesNothing) {
  const QByteArray full = OldSettings(9);
  CGeneralSettings filled = FilledSettings();
  const QByteArray before = Store(filled);
  for (qsizetype cut : {qsizetype(0), qsizetype(10), full.size() - 1}) {
    CGeneralSettings s = FilledSettings();
    EXPECT_THROW(Load(s, full.left(cut), 9), CArchiveException) << cut;
    EXPECT_EQ(Store(s), before) << cut;
  }
}

// Counting from the start: two placeholders give 28 for step x. Two steps of 8 give 44 for the
// discount. Two discounts and "GBP" give 70 for the other tax and 78 for the tax on panels. The
// carpenter rate follows after the waste, flag, fax, title, auto dimension, tax on labour, three
// whole numbers and the foreman rate.
TEST(GeneralSettingsRecord, ValueThatIsNotANumberIsRefused) {
  CGeneralSettings filled = FilledSettings();
  const QByteArray before = Store(filled);
  // Offsets of the step x, the discount, the tax on panels and the
  // carpenter rate in the record above: each placeholder takes 14 bytes,
  // "GBP" 10, "fax" 10 and "title" 14.
  for (qsizetype offset : {28, 44, 78, 144}) {
    QByteArray bytes = before;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Overwrites exactly the eight bytes of one double in place, so the record keeps its length
    // and only that value turns into NaN.
    bytes.replace(offset, 8, reinterpret_cast<const char*>(&nan), 8);
    CGeneralSettings s = FilledSettings();
    EXPECT_THROW(Load(s, bytes, 9), CArchiveException) << offset;
    EXPECT_EQ(Store(s), before) << offset;
  }
}

// A finite cost value outside its range is read at its nearest bound, and
// the archive notes the value with the bound it now has; values inside
// their ranges (a surcharge, waste above 100 %) are read as they are.
TEST(GeneralSettingsRecord, CostValueOutOfRangeIsBroughtToItsBound) {
  // Whole-number cases store INT_MAX and expect it read at the bound of one million, so the upper
  // bound applies to the int fields as well as the doubles.
  const int intMax = std::numeric_limits<int>::max();
  const struct {
    const char* what;
    double CCostBlock::*number;
    int32_t CCostBlock::*whole;
    double value;
    double read;
    // The note text is the field's description, a colon and the bound the value was brought to.
    const char* note;  // empty: nothing noted
  } cases[] = {
      {"carpenter rate 1e308", &CCostBlock::carpenterRate, nullptr, 1e308, 1e12,
       "Labour cost of a carpenter per hour: 1000000000000"},
      {"foreman rate 5e9", &CCostBlock::foremanRate, nullptr, 5e9, 5e9, ""},
      {"non-skilled rate -5", &CCostBlock::nonSkilledRate, nullptr, -5, 0,
       "Labour cost of a non-skilled worker per hour: 0"},
      {"waste -50 %", nullptr, &CCostBlock::waste, -50, 0,
       "Waste added to the material, in percent: 0"},
      {"waste INT_MAX", nullptr, &CCostBlock::waste, intMax, 1e6,
       "Waste added to the material, in percent: 1000000"},
      {"waste 150 %", nullptr, &CCostBlock::waste, 150, 150, ""},
      {"discount 150 %", &CCostBlock::discount, nullptr, 150, 100,
       "Discount on components other than panels, in percent: 100"},
      {"discount -5 % (a surcharge)", &CCostBlock::discount, nullptr, -5, -5, ""},
      {"panel discount -1e7 %", &CCostBlock::discount2, nullptr, -1e7, -1e6,
       "Discount on panels, in percent: -1000000"},
      {"tax other -20 %", &CCostBlock::taxOther, nullptr, -20, 0,
       "Tax on components other than panels, in percent: 0"},
      {"tax on panels 1500 %", &CCostBlock::taxOnPanels, nullptr, 1500, 1500, ""},
      {"tax on panels 1e7 %", &CCostBlock::taxOnPanels, nullptr, 1e7, 1e6,
       "Tax on panels, in percent: 1000000"},
      {"tax on labour 1500 %", &CCostBlock::taxOnLabour, nullptr, 1500, 1500, ""},
      {"tax on labour -0.5 %", &CCostBlock::taxOnLabour, nullptr, -0.5, 0,
       "Tax on labour, in percent: 0"},
      {"attic stock 250 %", nullptr, &CCostBlock::atticStock, 250, 250, ""},
      {"attic stock -100 %", nullptr, &CCostBlock::atticStock, -100, 0,
       "Attic stock, in percent: 0"},
      {"overhead on labour -1 %", nullptr, &CCostBlock::overheadOnLabour, -1, 0,
       "Overhead on labour, in percent: 0"},
      {"overhead on material INT_MAX", nullptr, &CCostBlock::overheadOnMaterial, intMax, 1e6,
       "Overhead on material, in percent: 1000000"},
      {"overhead on labour 1500 %", nullptr, &CCostBlock::overheadOnLabour, 1500, 1500, ""},
      {"profit 1500 %", nullptr, &CCostBlock::profit, 1500, 1500, ""},
      {"profit INT_MAX", nullptr, &CCostBlock::profit, intMax, 1e6, "Profit, in percent: 1000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CGeneralSettings written = FilledSettings();
    // Exactly one of the two member pointers is set per case; the other is null.
    if (c.number) {
      written.GetCosts().*c.number = c.value;
    } else {
      written.GetCosts().*c.whole = static_cast<int32_t>(c.value);
    }
    CGeneralSettings s;
    const QByteArray bytes = Store(written);
    // Uses an archive directly instead of the Load helper so the changed values it collected can
    // be inspected afterwards.
    CArchive ar(bytes);
    ar.SetFileVersion(9);
    s.Serialize(ar);
    // Even when a value is brought to its bound, the reader must consume the whole record, or
    // later records in the file would be misread.
    EXPECT_TRUE(ar.AtEnd());
    // A whole-number field is widened to double so that both kinds compare against the same
    // expected column.
    const double read = c.number ? s.GetCosts().*c.number : s.GetCosts().*c.whole;
    EXPECT_EQ(read, c.read);
    // The note strings are literals, so testing the first character tells an empty one from a real
    // note.
    if (*c.note) {
      EXPECT_EQ(ar.GetChangedValues(), QStringList{c.note});
    } else {
      EXPECT_TRUE(ar.GetChangedValues().isEmpty());
    }
    // Everything else is read as written.
    if (c.number) {
      written.GetCosts().*c.number = c.read;
    } else {
      written.GetCosts().*c.whole = static_cast<int32_t>(c.read);
    }
    EXPECT_EQ(Store(s), Store(written));
  }
}

// Only what no program writes is damage: a cost value that is not a
// number. The settings keep what they had.
TEST(GeneralSettingsRecord, CostValueThatIsNoNumberIsDamage) {
  // NaN and both infinities are refused as damage, unlike the finite out-of-range values above,
  // which are brought to a bound.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    double CCostBlock::*number;
    double value;
  } cases[] = {
      {"foreman rate NaN", &CCostBlock::foremanRate, nan},
      {"discount -inf", &CCostBlock::discount, -inf},
      {"tax on panels inf", &CCostBlock::taxOnPanels, inf},
  };
  CGeneralSettings filled = FilledSettings();
  const QByteArray before = Store(filled);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CGeneralSettings bad = FilledSettings();
    bad.GetCosts().*c.number = c.value;
    CGeneralSettings s = FilledSettings();
    EXPECT_THROW(Load(s, Store(bad), 9), CArchiveException);
    // The target began as the filled settings, so matching the stored bytes shows the failed load
    // left every field as it was.
    EXPECT_EQ(Store(s), before);
  }
}

// Foreman cost 30 × 2 = 60 and non-skilled cost 12.5 × 4 = 50; before the hours are set they are
// zero, so the cost is zero too.
TEST(GeneralSettingsCosts, ForemanAndNonSkilledCostAreRateTimesHours) {
  CGeneralSettings s;
  s.GetCosts().foremanRate = 30.0;
  s.GetCosts().nonSkilledRate = 12.5;
  EXPECT_EQ(s.GetForemanCost(), 0.0);  // no hours yet
  s.GetCosts().foremanHours = 2.0;
  s.GetCosts().nonSkilledHours = 4.0;
  EXPECT_EQ(s.GetForemanCost(), 60.0);
  EXPECT_EQ(s.GetNonSkilledCost(), 50.0);
  s.SetDiscount(3.0);
  s.SetDiscount2(4.0);
  EXPECT_EQ(s.GetCosts().discount, 3.0);
  EXPECT_EQ(s.GetCosts().discount2, 4.0);
}

// Carries the hours and extraordinary costs through an extension block written to bytes and read
// back, the only path these four values have into a file.
TEST(GeneralSettingsExtension, HoursAndExtraordinaryCostsRoundTrip) {
  const CGeneralSettings filled = FilledSettings();
  CExtensionBlock block;
  filled.WriteExtension(block);
  QByteArray bytes;
  {
    // The writing archive lives only inside this brace block, so it is destroyed before a reading
    // archive is opened on the same bytes.
    CArchive ar(&bytes);
    block.Write(ar);
  }
  CExtensionBlock read;
  CArchive ar(bytes);
  ASSERT_TRUE(read.Read(ar));
  CGeneralSettings s;
  s.ReadExtension(read);
  EXPECT_EQ(s.GetCosts().foremanHours, 3.0);
  EXPECT_EQ(s.GetCosts().nonSkilledHours, 4.0);
  EXPECT_EQ(s.GetCosts().extraCost1, 100.0);
  EXPECT_EQ(s.GetCosts().extraCost2, -20.0);
}

// A block holding only the non-skilled hours tag changes that value and leaves the foreman hours
// at the filled 3.0.
TEST(GeneralSettingsExtension, AbsentTagsLeaveValuesAlone) {
  CGeneralSettings s = FilledSettings();
  CExtensionBlock block;
  block.SetDouble(CGeneralSettings::kTagNonSkilledHours, 1.5);
  s.ReadExtension(block);
  EXPECT_EQ(s.GetCosts().foremanHours, 3.0);
  EXPECT_EQ(s.GetCosts().nonSkilledHours, 1.5);
}

// Refuses negative hours, NaN, 1e308 as hours, infinities and ±1e308 as costs.
TEST(GeneralSettingsExtension, RefusesValuesThatAreNoHoursOrCosts) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    uint16_t tag;
    double value;
  };
  const Case cases[] = {
      {CGeneralSettings::kTagForemanHours, -1.0},     {CGeneralSettings::kTagNonSkilledHours, nan},
      {CGeneralSettings::kTagNonSkilledHours, 1e308}, {CGeneralSettings::kTagExtraCost1, inf},
      {CGeneralSettings::kTagExtraCost1, 1e308},      {CGeneralSettings::kTagExtraCost2, -1e308},
      {CGeneralSettings::kTagExtraCost2, -inf}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    CGeneralSettings s = FilledSettings();
    CExtensionBlock block;
    // The valid foreman hours in the same block must not be applied either when a later tag is
    // refused, so the foreman hours stay at 3.0.
    block.SetDouble(CGeneralSettings::kTagForemanHours, 7.0);  // valid, but not taken either
    block.SetDouble(c.tag, c.value);
    EXPECT_THROW(s.ReadExtension(block), CArchiveException);
    EXPECT_EQ(s.GetCosts().foremanHours, 3.0);
    EXPECT_EQ(s.GetCosts().extraCost1, 100.0);
  }
  CGeneralSettings s = FilledSettings();
  CExtensionBlock wrongSize;
  // A tag holding four bytes where a double needs eight is refused rather than read short.
  wrongSize.SetBytes(CGeneralSettings::kTagExtraCost1, QByteArray(4, '\0'));
  EXPECT_THROW(s.ReadExtension(wrongSize), CArchiveException);
}

// ---- address --------------------------------------------------------------

CAdress FilledAddress() {
  // Every field set away from its default, with show at 0, so a version lacking a field visibly
  // keeps the filled value.
  CAdress a;
  a.Set("Co", "Name", "Street", "Street2", "Town", "Country", "Tel", "Mail");
  a.SetShow(0);
  a.SetFontName("Font");
  return a;
}

TEST(AdressRecord, StoresStreet2AndMailAfterTheFontName) {
  CAdress a = FilledAddress();
  // The street and mail lines added later are stored after the font name, in that order, so older
  // readers find their fields at the same places.
  const QByteArray expected = Bytes()
                                  .S("Co")
                                  .S("Name")
                                  .S("Street")
                                  .S("Town")
                                  .S("Country")
                                  .S("Tel")
                                  .B(0)
                                  .S("Font")
                                  .S("Street2")
                                  .S("Mail");
  EXPECT_EQ(Store(a), expected);
  CAdress back;
  ASSERT_TRUE(Load(back, expected, 9));
  EXPECT_EQ(Store(back), expected);
  EXPECT_EQ(back.GetStreet2(), "Street2");
  EXPECT_EQ(back.GetShow(), 0);
}

// Version 1 has no font; versions 2 to 5 add the font; from 6 the second street line and the mail
// follow it.
TEST(AdressRecord, ReadsTheFieldsOfEveryVersion) {
  struct Case {
    uint16_t version;
    bool font;
    bool laterFields;
  };
  const Case cases[] = {{1, false, false}, {2, true, false}, {5, true, false}, {6, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Bytes b;
    b.A("oCo").A("oName").A("oStreet").A("oTown").A("oCountry").A("oTel").B(1);
    if (c.font) b.A("oFont");
    if (c.laterFields) b.A("oStreet2").A("oMail");
    CAdress a = FilledAddress();
    ASSERT_TRUE(Load(a, b, c.version));
    EXPECT_EQ(a.GetCompany(), "oCo");
    EXPECT_EQ(a.GetTelFax(), "oTel");
    EXPECT_EQ(a.GetShow(), 1);
    // Where the version lacks a field, the filled value stays in place rather than being cleared.
    EXPECT_EQ(a.GetFontName(), c.font ? "oFont" : "Font");
    EXPECT_EQ(a.GetStreet2(), c.laterFields ? "oStreet2" : "Street2");
    EXPECT_EQ(a.GetEmail(), c.laterFields ? "oMail" : "Mail");
  }
}

// Three strings are far short of a full address, so the load throws and the company keeps its
// filled value.
TEST(AdressRecord, ShortRecordFailsAndChangesNothing) {
  CAdress a = FilledAddress();
  const QByteArray bytes = Bytes().S("x").S("y").S("z");
  EXPECT_THROW(Load(a, bytes, 9), CArchiveException);
  EXPECT_EQ(a.GetCompany(), "Co");
}

// The same two strings are read for version 6 and 9. A non-ASCII name checks that the text
// survives the round trip.
TEST(ProjectDetailsRecord, NameAndDateInEveryVersion) {
  CProjectDetails d;
  d.projectName = QString::fromUtf8("Büro 3");
  d.date = "01.02.2024";
  const QByteArray bytes = Bytes().S(QString::fromUtf8("Büro 3")).S("01.02.2024");
  EXPECT_EQ(Store(d), bytes);
  CProjectDetails back;
  ASSERT_TRUE(Load(back, bytes, 6));
  EXPECT_EQ(back.projectName, d.projectName);
  EXPECT_EQ(back.date, d.date);

  CProjectDetails keep;
  keep.projectName = "kept";
  // Dropping a single byte cuts into the date, so the load throws and the name stays "kept".
  EXPECT_THROW(Load(keep, bytes.left(bytes.size() - 1), 9), CArchiveException);
  EXPECT_EQ(keep.projectName, "kept");
}

}  // namespace
