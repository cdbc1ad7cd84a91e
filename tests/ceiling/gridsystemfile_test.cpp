#include "ceiling/gridsystemfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "ceiling/gridsystem.h"
#include "ceilingtestsupport.h"
#include "gridsystembytes.h"
#include "platform/uiseam.h"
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
  const QByteArray trim0 = changed([](CGridSystem& s) { s.GetPerimeter().SetStockLength(0); });
  const QByteArray trimNegative =
      changed([](CGridSystem& s) { s.GetPerimeter().SetStockLength(-3000); });
  const QByteArray panel0 = changed([](CGridSystem& s) { s.GetPanels().SetWidth(0.0); });
  const QByteArray nanHangers =
      changed([](CGridSystem& s) { s.GetSettings().SetHangerDistances(std::nanf(""), 600.0f); });

  const std::pair<const char*, QByteArray> cases[] = {
      {"mainrunner0.egs", mainRunner0},
      {"trim0.egs", trim0},
      {"trimnegative.egs", trimNegative},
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
