// The ceiling-system record: the layout of every file version, checked
// against records written field by field.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ceiling/gridsystem.h"
#include "ceilingtestsupport.h"
#include "gridsystembytes.h"

namespace {

QByteArray Stored(CGridSystem& system) { return Store(system); }

TEST(GridSystemRecord, WritesTheNewestLayoutFieldByField) {
  CGridSystem system;
  FillSystem(system, 9);
  EXPECT_EQ(Stored(system), GridSystemBytes(system, 9, /*wide=*/true));
}

TEST(GridSystemRecord, RoundTripAtVersion9) {
  CGridSystem system;
  FillSystem(system, 9);
  const QByteArray bytes = Stored(system);
  CGridSystem loaded;
  ASSERT_TRUE(Load(loaded, bytes, 9));
  EXPECT_EQ(Stored(loaded), bytes);
  EXPECT_EQ(loaded.GetManualArea(), 2500000.0);
  EXPECT_EQ(loaded.GetReservedValue(), 42.0);
  EXPECT_EQ(loaded.GetChannel().GetItemNumber(), "CH-4");
  ASSERT_EQ(loaded.GetAccessories().GetCount(), 2u);
  EXPECT_EQ(loaded.GetAccessories().GetHead()->GetAccessoryType(), CAccessories::TypeCWWedges);
  EXPECT_EQ(loaded.GetColumns().GetList().GetCount(), 1u);
  EXPECT_EQ(loaded.GetCells().GetPlacedItemCount(), 1);
  EXPECT_EQ(loaded.GetCells().IsBuilt(), 1);
  EXPECT_EQ(loaded.GetRoofShape().GetPointCount(), 4);
}

// Every version at which some part of the record changes, read from bytes
// written by hand in that version's layout (8-bit strings, as older files
// hold them). What a version does not hold keeps the value of a new system.
TEST(GridSystemRecord, ReadsTheLayoutOfEveryVersion) {
  for (int version : {2, 3, 4, 5, 6, 7, 8, 9}) {
    SCOPED_TRACE(version);
    CGridSystem expected;
    FillSystem(expected, version);
    const QByteArray bytes = GridSystemBytes(expected, version);
    CGridSystem loaded;
    ASSERT_TRUE(Load(loaded, bytes, static_cast<uint16_t>(version)));
    EXPECT_EQ(Stored(loaded), Stored(expected));
  }
}

TEST(GridSystemRecord, Version2LeavesTheLaterFieldsAsTheyWere) {
  CGridSystem source;
  FillSystem(source, 2);
  const QByteArray bytes = GridSystemBytes(source, 2);

  CGridSystem loaded;
  loaded.SetReservedValue(7.0);
  loaded.GetChannel().SetItemNumber("KEEP");
  loaded.GetAccessories().AddTail(std::make_unique<CAccessories>(CAccessories::TypeLWedges));
  loaded.GetColumns().AddColumn(0);
  ASSERT_TRUE(Load(loaded, bytes, 2));
  EXPECT_EQ(loaded.GetReservedValue(), 7.0);
  EXPECT_EQ(loaded.GetChannel().GetItemNumber(), "KEEP");
  EXPECT_EQ(loaded.GetAccessories().GetCount(), 1u);
  EXPECT_EQ(loaded.GetColumns().GetList().GetCount(), 1u);
  // Version 2 brings traced cells, no placed items.
  EXPECT_EQ(loaded.GetCells().GetCells().GetCount(), 1u);
  EXPECT_EQ(loaded.GetCells().GetPlacedItemCount(), 0);
  EXPECT_EQ(loaded.GetMainRunner().GetItemNumber(), "MR-3");
}

TEST(GridSystemRecord, BadInputRaisesArchiveErrors) {
  CGridSystem system;
  FillSystem(system, 9);
  const QByteArray good = Stored(system);

  // Cut anywhere: a clear archive error, never a crash.
  for (qsizetype n :
       {qsizetype(0), qsizetype(7), qsizetype(16), good.size() / 2, good.size() - 1}) {
    CGridSystem loaded;
    EXPECT_THROW(Load(loaded, good.left(n), 9), CArchiveException) << n;
  }

  // An area that is not a number is damage.
  for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    SCOPED_TRACE(bad);
    QByteArray damaged = good;
    memcpy(damaged.data(), &bad, sizeof bad);
    CGridSystem loaded;
    try {
      Load(loaded, damaged, 9);
      ADD_FAILURE() << "an area that is not a number accepted";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.kind(), CArchiveException::BadValue);
    }
    EXPECT_EQ(loaded.GetManualArea(), 0.0);
  }
}

// A finite area outside its range (a negative one was once stored without a
// check; one above a square kilometre would overflow the costs) is read at
// its nearest bound, noted by the archive.
TEST(GridSystemRecord, AreasOutsideTheirRangeAreReadAtTheirBound) {
  CGridSystem system;
  FillSystem(system, 9);
  const QByteArray good = Stored(system);
  const struct {
    double stored;
    double read;
    const char* noted;
  } cases[] = {
      {std::nextafter(1e12, 2e12), 1e12, "Ceiling area, mm²: 1000000000000"},
      {2e12, 1e12, "Ceiling area, mm²: 1000000000000"},
      {1e308, 1e12, "Ceiling area, mm²: 1000000000000"},
      {-5.0, 0.0, "Ceiling area, mm²: 0"},
      {-2.5e6, 0.0, "Ceiling area, mm²: 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    QByteArray bytes = good;
    memcpy(bytes.data(), &c.stored, sizeof c.stored);
    CGridSystem loaded;
    CArchive ar(bytes);
    ar.SetFileVersion(9);
    try {
      loaded.Serialize(ar);
    } catch (const CArchiveException& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    EXPECT_EQ(loaded.GetManualArea(), c.read);
    EXPECT_EQ(ar.GetChangedValues(), QStringList{QString::fromUtf8(c.noted)});
  }
}

// A size that is not a number is damage, named, wherever the record holds
// it: none is taken in silence and written back.
TEST(GridSystemRecord, SizesThatAreNoNumberAreNamedDamage) {
  const float nan = std::nanf("");
  const float inf = HUGE_VALF;
  const struct {
    const char* what;
    std::function<void(CGridSystem&)> change;
  } cases[] = {
      {"a minimum border size that is not a number",
       [&](CGridSystem& s) {
         CGridSettings& g = s.GetSettings();
         g.SetLayout(g.GetSystemType(), g.GetModuleText(), g.GetSystemText(), 0, 1.0f, 1.0f, nan,
                     300.0f, g.GetGridAngle());
       }},
      {"a minimum border size that is not a number",
       [&](CGridSystem& s) {
         CGridSettings& g = s.GetSettings();
         g.SetLayout(g.GetSystemType(), g.GetModuleText(), g.GetSystemText(), 0, 1.0f, 1.0f, 300.0f,
                     -inf, g.GetGridAngle());
       }},
      {"a channel distance that is not a number",
       [&](CGridSystem& s) { s.GetSettings().SetChannelDistance(inf); }},
      {"a plenum depth that is not a number",
       [&](CGridSystem& s) { s.GetSettings().SetPlenumDepth(nan); }},
      {"a panel thickness that is not a number",
       [&](CGridSystem& s) { s.GetPanels().SetThickness(std::nan("")); }},
      {"a panel thickness that is not a number",
       [&](CGridSystem& s) { s.GetPanels().SetThickness(-HUGE_VAL); }},
      {"a largest distance of a hanger to the wall that is not a number",
       [&](CGridSystem& s) { s.GetSettings().SetHangerDistances(1200.0f, nan); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CGridSystem system;
    FillSystem(system, 9);
    c.change(system);
    CGridSystem loaded;
    try {
      Load(loaded, Stored(system), 9);
      ADD_FAILURE() << "a value that is not a number accepted";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.kind(), CArchiveException::BadValue);
      EXPECT_STREQ(e.what(), c.what);
    }
  }
}

TEST(GridSystemRecord, AccessoryListsAcceptOnlyAccessories) {
  CGridSystem system;
  RecordWriter w(9);
  WriteGridSystem(w, system);
  // Replace the empty accessory list at the end by one holding a panel.
  QByteArray bytes = w.Data();
  bytes.chop(2);
  CPanels panel;
  RecordWriter tail(9);
  tail.Count(1).Object("CPanels");
  WritePanels(tail, panel);
  bytes += tail.Data();
  CGridSystem loaded;
  try {
    Load(loaded, bytes, 9);
    FAIL() << "a panel accepted as an accessory";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.kind(), CArchiveException::UnexpectedClass);
  }
}

}  // namespace
