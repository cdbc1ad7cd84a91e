#include "ceiling/gridsystemfile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <cmath>
#include <functional>

#include "ceiling/gridsystem.h"
#include "ceilingtestsupport.h"
#include "gridsystembytes.h"
#include "platform/uiseam.h"
#include "stocklengthcases.h"
#include "systemnumberfields.h"
#include "testsupport.h"

namespace {

QByteArray Stored(CGridSystem& system) { return Store(system); }

class GridSystemFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = m_dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }

  QTemporaryDir m_dir;
};

TEST_F(GridSystemFileTest, SaveAndLoad) {
  CGridSystem system;
  FillSystem(system, 9);
  const QString path = m_dir.filePath("Ceiling System 1.egs");
  QString error;
  ASSERT_TRUE(CGridSystemFile::Save(path, system, &error)) << error.toStdString();
  // The file holds the record and nothing else.
  EXPECT_EQ(testsupport::ReadAll(path), Stored(system));

  std::unique_ptr<CGridSystem> loaded = CGridSystemFile::Load(path, &error);
  ASSERT_NE(loaded, nullptr) << error.toStdString();
  EXPECT_EQ(Stored(*loaded), Stored(system));
}

TEST_F(GridSystemFileTest, OlderFilesReadAtTheirVersion) {
  // Versions without a change of layout read as the newest one like them.
  const std::pair<int, int> cases[] = {{2, 2}, {3, 4}, {4, 4}, {5, 5},
                                       {6, 6}, {7, 8}, {8, 8}, {9, 9}};
  for (const auto& [written, detected] : cases) {
    SCOPED_TRACE(written);
    CGridSystem expected;
    FillSystem(expected, written);
    const QByteArray bytes = GridSystemBytes(expected, written);
    EXPECT_EQ(CGridSystemFile::DetectVersion(bytes), detected);
    const QString path = Write(QStringLiteral("v%1.egs").arg(written), bytes);
    std::unique_ptr<CGridSystem> loaded = CGridSystemFile::Load(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Stored(*loaded), Stored(expected));
  }
}

TEST_F(GridSystemFileTest, FailedTriesLeaveNothingBehind) {
  // Read at version 3 and up, a version 2 record puts the outline's bytes
  // into the reserved value before it fails; the system taken must not keep
  // anything from those tries.
  CGridSystem expected;
  FillSystem(expected, 2);
  const QByteArray bytes = GridSystemBytes(expected, 2);
  CGridSystem partial;
  {
    CArchive ar(bytes);
    ar.SetFileVersion(3);
    EXPECT_ANY_THROW(partial.Serialize(ar));
  }
  ASSERT_NE(partial.GetReservedValue(), 0.0);

  std::unique_ptr<CGridSystem> loaded = CGridSystemFile::Load(Write("v2.egs", bytes));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetReservedValue(), 0.0);
  EXPECT_EQ(Stored(*loaded), Stored(expected));
}

TEST_F(GridSystemFileTest, BlanksAreRemovedFromItemNumbers) {
  CGridSystem system;
  system.GetMainRunner().SetItemNumber("MR 24");
  system.GetPanels().SetItemNumber("P 1");
  system.GetPanels().SetWidth(600.0);
  system.GetPanels().SetLength(600.0);
  const QString path = m_dir.filePath("blanks.egs");
  ASSERT_TRUE(CGridSystemFile::Save(path, system));
  std::unique_ptr<CGridSystem> loaded = CGridSystemFile::Load(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetMainRunner().GetItemNumber(), "MR24");
  EXPECT_EQ(loaded->GetPanels().GetItemNumber(), "P 1");
}

TEST_F(GridSystemFileTest, UnreadableFilesAreReportedByName) {
  CGridSystem system;
  FillSystem(system, 9);
  const QByteArray good = Stored(system);

  CGridSystem badType;
  FillSystem(badType, 9);
  badType.GetAccessories().GetHead()->SetAccessoryType(99);
  CGridSystem badSettings;
  FillSystem(badSettings, 9);
  badSettings.GetSettings().SetLayout(7, "600 x 600", "Standard F", 0, 1.0f, 1.0f, 300.0f, 300.0f,
                                      0);

  CGridSystem nanCorner;
  FillSystem(nanCorner, 9);
  nanCorner.GetRoofShape().GetPointList().GetHead()->y = std::nan("");
  CGridSystem infiniteCorner;
  FillSystem(infiniteCorner, 9);
  infiniteCorner.GetRoofShape().GetPointList().GetTail()->x = -HUGE_VAL;

  // Sizes that would drop or zero items of the take-off.
  const auto changed = [](const std::function<void(CGridSystem&)>& change) {
    CGridSystem s;
    FillSystem(s, 9);
    change(s);
    return Stored(s);
  };
  const QByteArray mainRunner0 = changed([](CGridSystem& s) { s.GetMainRunner().SetLength(0.0); });
  const QByteArray panelTiny = changed([](CGridSystem& s) { s.GetPanels().SetLength(1e-300); });
  const QByteArray hangersBelow0 =
      changed([](CGridSystem& s) { s.GetSettings().SetHangerDistances(-1200.0f, 600.0f); });
  const QByteArray panel0 = changed([](CGridSystem& s) { s.GetPanels().SetWidth(0.0); });
  const QByteArray nanHangers =
      changed([](CGridSystem& s) { s.GetSettings().SetHangerDistances(std::nanf(""), 600.0f); });

  const std::pair<const char*, QByteArray> cases[] = {
      {"mainrunner0.egs", mainRunner0},
      {"paneltiny.egs", panelTiny},
      {"hangersbelow0.egs", hangersBelow0},
      {"panel0.egs", panel0},
      {"nanhangers.egs", nanHangers},
      {"nancorner.egs", Stored(nanCorner)},
      {"infinitecorner.egs", Stored(infiniteCorner)},
      {"empty.egs", QByteArray()},
      {"garbage.egs", QByteArray(300, '\x5a')},
      {"cut.egs", good.left(good.size() - 3)},
      {"trailing.egs", good + QByteArray(1, '\0')},
      {"type99.egs", Stored(badType)},
      {"systemtype7.egs", Stored(badSettings)},
  };
  for (const auto& [name, bytes] : cases) {
    CScopedRecordingUserInterface ui;
    const QString path = Write(name, bytes);
    QString error;
    EXPECT_EQ(CGridSystemFile::Load(path, &error), nullptr) << name;
    EXPECT_TRUE(error.contains(QLatin1String(name))) << name;
    EXPECT_TRUE(ui.messages.empty()) << name;
    // The file is left as it was.
    EXPECT_EQ(testsupport::ReadAll(path), bytes);
  }

  CScopedRecordingUserInterface ui;
  QString error;
  EXPECT_EQ(CGridSystemFile::Load(m_dir.filePath("missing.egs"), &error), nullptr);
  EXPECT_TRUE(error.contains("missing.egs"));
  EXPECT_EQ(CGridSystemFile::Load(m_dir.path(), &error), nullptr);  // a folder
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(GridSystemFileTest, ANewSystemAndOneWithoutPanelAreRead) {
  // A new system has no panel (size 0, no item number); "(none)" on the
  // panels page leaves a system so.
  CGridSystem fresh;
  CGridSystem none;
  FillSystem(none, 9);
  none.GetPanels().Reset();
  for (CGridSystem* system : {&fresh, &none}) {
    const QString path = Write("nopanel.egs", Stored(*system));
    std::unique_ptr<CGridSystem> loaded = CGridSystemFile::Load(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Stored(*loaded), Stored(*system));
  }
}

// A preset the program could have written is read: a trim stock of 0 (no
// trim pieces) and a surcharge as they are, a value outside its range at its
// bound with the notice that names it.
TEST_F(GridSystemFileTest, ValuesOutsideTheirRangesAreReadAtTheirBound) {
  const struct {
    const char* name;
    std::function<void(CGridSystem&)> change;
    std::function<void(CGridSystem&)> expected;
    const char* line;         // the notice's line; empty: no notice
    double storedArea = 0.0;  // written in place of the system's area unless 0
  } cases[] = {
      {"trim0.egs", [](CGridSystem& s) { s.GetPerimeter().SetStockLength(0); },
       [](CGridSystem& s) { s.GetPerimeter().SetStockLength(0); }, ""},
      {"surcharge.egs", [](CGridSystem& s) { s.GetPanels().SetDiscount(-5.0); },
       [](CGridSystem& s) { s.GetPanels().SetDiscount(-5.0); }, ""},
      {"trimnegative.egs", [](CGridSystem& s) { s.GetPerimeter().SetStockLength(-3000); },
       [](CGridSystem& s) { s.GetPerimeter().SetStockLength(0); },
       "PER-7, Stock length of one piece: 0"},
      {"price.egs", [](CGridSystem& s) { s.GetHanger().SetUnitPrice(5e12); },
       [](CGridSystem& s) { s.GetHanger().SetUnitPrice(1e12); },
       "HAN-6, Price per unit before the discount: 1000000000000"},
      // The Grid & Panels dialog once stored the distance to the wall as
      // typed, a negative one too.
      {"wallnegative.egs",
       [](CGridSystem& s) { s.GetSettings().SetHangerDistances(1200.0f, -600.0f); },
       [](CGridSystem& s) { s.GetSettings().SetHangerDistances(1200.0f, 0.0f); },
       "Largest distance of a hanger to the wall, mm: 0"},
      // The area, the record's first value, as an older build stored it.
      {"areanegative.egs", [](CGridSystem&) {}, [](CGridSystem& s) { s.SetManualArea(0.0); },
       "Ceiling area, mm²: 0", -5.0},
      {"arealarge.egs", [](CGridSystem&) {}, [](CGridSystem& s) { s.SetManualArea(1e12); },
       "Ceiling area, mm²: 1000000000000", 2e12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGridSystem written;
    FillSystem(written, 9);
    c.change(written);
    CGridSystem expected;
    FillSystem(expected, 9);
    c.expected(expected);
    QByteArray bytes = Stored(written);
    if (c.storedArea != 0.0) memcpy(bytes.data(), &c.storedArea, sizeof c.storedArea);
    QString error;
    QString notice = QStringLiteral("left over");
    std::unique_ptr<CGridSystem> loaded =
        CGridSystemFile::Load(Write(c.name, bytes), &error, &notice);
    if (!loaded) {
      ADD_FAILURE() << error.toStdString();
      continue;
    }
    EXPECT_EQ(Stored(*loaded), Stored(expected));
    if (*c.line) {
      EXPECT_TRUE(notice.contains(QLatin1String(c.name)));
      EXPECT_TRUE(notice.endsWith(u'\n' + QString::fromUtf8(c.line))) << notice.toStdString();
    } else {
      EXPECT_TRUE(notice.isEmpty());
    }
  }
}

// A stock length below 0 is read as the project reader reads it: at 0 with
// the notice for a channel, cross tee or trim, damage for a main runner.
TEST_F(GridSystemFileTest, AStockLengthBelow0IsReadAsTheProjectReaderReadsIt) {
  for (const NegativeStockCase& c : NegativeStockCases()) {
    SCOPED_TRACE(c.name);
    CGridSystem written;
    FillSystem(written, 9);
    c.change(written);
    const QString path = Write("stock.egs", Stored(written));
    QString error;
    QString notice;
    std::unique_ptr<CGridSystem> loaded = CGridSystemFile::Load(path, &error, &notice);
    if (c.refused) {
      EXPECT_EQ(loaded, nullptr);
      EXPECT_TRUE(error.contains(QLatin1String(c.told))) << error.toStdString();
      continue;
    }
    if (!loaded) {
      ADD_FAILURE() << error.toStdString();
      continue;
    }
    EXPECT_EQ(c.stock(*loaded), 0.0);
    EXPECT_TRUE(notice.endsWith(u'\n' + QString::fromUtf8(c.told))) << notice.toStdString();
    // Such a system is saved as a preset again, at 0.
    EXPECT_TRUE(CGridSystemFile::Save(m_dir.filePath("again.egs"), written, &error))
        << error.toStdString();
  }
}

// What the reader refuses is never written: the save fails with a message
// naming the file and the old file stays as it was.
TEST_F(GridSystemFileTest, ASystemItsReaderWouldRefuseIsNotWritten) {
  const struct {
    const char* name;
    std::function<void(CGridSystem&)> change;
    const char* why;  // what the message names
  } cases[] = {
      {"panel side below 1 mm", [](CGridSystem& s) { s.GetPanels().SetWidth(0.5); },
       "a chosen panel with a side below 1 mm"},
      {"price that is not a number",
       [](CGridSystem& s) { s.GetHanger().SetUnitPrice(std::nan("")); },
       "an item price, discount or installation time that is not a number"},
      {"hanger distance of -5",
       [](CGridSystem& s) { s.GetSettings().SetHangerDistances(-5.0f, 600.0f); },
       "a hanger distance below 0 or not a number"},
      {"plenum depth that is not a number",
       [](CGridSystem& s) { s.GetSettings().SetPlenumDepth(std::nanf("")); },
       "a plenum depth that is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGridSystem system;
    FillSystem(system, 9);
    c.change(system);
    const QString path = Write("kept.egs", "old");
    QString error;
    EXPECT_FALSE(CGridSystemFile::Save(path, system, &error));
    EXPECT_TRUE(error.contains("kept.egs")) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String(c.why))) << error.toStdString();
    EXPECT_EQ(testsupport::ReadAll(path), "old");
  }
  // A value the reader brings into its range is written (and read at its
  // bound).
  CGridSystem priced;
  FillSystem(priced, 9);
  priced.GetHanger().SetUnitPrice(5e9);
  QString error;
  EXPECT_TRUE(CGridSystemFile::Save(m_dir.filePath("priced.egs"), priced, &error))
      << error.toStdString();
}

// A value that is no number or infinite, in any floating-point field of
// the record, is damage the refusal names by the file's name; the project
// reader refuses the same values with the same reasons.
TEST_F(GridSystemFileTest, ANumberThatIsNoNumberIsNamedDamageInEveryField) {
  for (const SystemNumberField& f : SystemNumberFields()) {
    SCOPED_TRACE(f.name);
    CGridSystem system;
    FillSystem(system, 9);
    f.set(system, kNumberMarker);
    const QByteArray marked = Stored(system);
    for (const double bad : kNotNumbers) {
      SCOPED_TRACE(bad);
      int copies = 0;
      const QByteArray bytes = ReplaceMarker(marked, f.stored4Bytes, bad, &copies);
      ASSERT_EQ(copies, 1);
      CScopedRecordingUserInterface ui;
      QString error;
      EXPECT_EQ(CGridSystemFile::Load(Write("damaged.egs", bytes), &error), nullptr);
      EXPECT_TRUE(error.startsWith("The ceiling system file \"damaged.egs\" cannot be read."))
          << error.toStdString();
      EXPECT_TRUE(error.contains(QLatin1String(f.damage))) << error.toStdString();
      EXPECT_TRUE(ui.messages.empty());
    }
  }
}

// The one value nothing uses is kept as it is, written and read back, as
// the project reader keeps it.
TEST_F(GridSystemFileTest, AReservedValueNothingUsesIsKeptAsItIs) {
  for (const double kept : kNotNumbers) {
    SCOPED_TRACE(kept);
    CGridSystem system;
    FillSystem(system, 9);
    system.SetReservedValue(kept);
    const QString path = m_dir.filePath("reserved.egs");
    QString error;
    ASSERT_TRUE(CGridSystemFile::Save(path, system, &error)) << error.toStdString();
    std::unique_ptr<CGridSystem> loaded = CGridSystemFile::Load(path, &error);
    ASSERT_NE(loaded, nullptr) << error.toStdString();
    EXPECT_EQ(Stored(*loaded), Stored(system));
  }
}

// Under a language pack the refusal and its damage are in the pack's
// language.
TEST_F(GridSystemFileTest, ARefusalUnderAPackNamesItsDamageInThePacksLanguage) {
  QTranslator german;
  ASSERT_TRUE(german.load(QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/lang/lang_ger.qm")));
  ASSERT_TRUE(QCoreApplication::installTranslator(&german));
  CGridSystem system;
  FillSystem(system, 9);
  system.GetHanger().SetGauge(kNumberMarker);
  int copies = 0;
  const QByteArray bytes = ReplaceMarker(Stored(system), false, std::nan(""), &copies);
  ASSERT_EQ(copies, 1);
  QString error;
  EXPECT_EQ(CGridSystemFile::Load(Write("damaged.egs", bytes), &error), nullptr);
  EXPECT_EQ(error.toStdString(),
            std::string("Die Deckensystemdatei „damaged.egs“ kann nicht gelesen werden.\n"
                        "Die Datei ist beschädigt oder unvollständig (eine Drahtstärke "
                        "eines Abhängers, die keine Zahl ist)."));
  QCoreApplication::removeTranslator(&german);
}

TEST_F(GridSystemFileTest, SaveFailureKeepsTheOldFile) {
  CGridSystem system;
  QString error;
  EXPECT_FALSE(CGridSystemFile::Save(m_dir.filePath("no/such/folder/x.egs"), system, &error));
  EXPECT_FALSE(error.isEmpty());

  const QString path = Write("kept.egs", "old");
  QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
  const bool saved = CGridSystemFile::Save(path, system, &error);
  QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (!saved) {
    EXPECT_EQ(testsupport::ReadAll(path), "old");
  }  // else: running as root, the folder stays writable
}

}  // namespace
