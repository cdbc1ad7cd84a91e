#pragma once
// A project with one rectangular room, a temporary profile and copies of the
// sample databases (settings and the product data of a market), for the
// tests of the ceiling-system dialogs.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "ceiling/gridsystem.h"
#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "platform/database.h"
#include "platform/uiseam.h"
#include "systemdialogs/itemssheet.h"

class SystemDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    App().ResetForTest();
    App().SetProfilePaths(Path("profile.ini"), Path("setup.ini"));
    App().SetDatabaseEnabled(true);
    App().SetUnits(0);
    App().SetSettingsDataFileName(CopyDatabase("settings.db"));
    UseMarket("EURO", "data_eng.db");
    QDir().mkpath(Path("gs"));
    App().SetGridSystemsFolder(Path("gs"));
    itemssheet::SetRunner(nullptr);
  }

  void TearDown() override {
    itemssheet::SetRunner(nullptr);
    App().ResetForTest();
  }

  static CQuantoraApp& App() { return CQuantoraApp::Instance(); }
  QString Path(const QString& name) const { return m_dir.filePath(name); }

  // The market of the chosen country and its product database.
  void UseMarket(const char* market, const char* dataFile) {
    App().WriteProfileString(QStringLiteral("DATABASE_OPTIONS"),
                             QStringLiteral("GRID_SYSTEMS_OFFER"), QString::fromLatin1(market));
    App().SetDataFileName(CopyDatabase(QString::fromLatin1(dataFile)));
  }

  QString CopyDatabase(const QString& name) {
    const QString target = Path("db/" + name);
    QDir().mkpath(Path("db"));
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/") + name, target))
        << name.toStdString();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
  }

  // Changes the copy of the settings database.
  void ExecSettings(const QString& sql) {
    CDatabase db;
    ASSERT_TRUE(db.Open(App().GetSettingsDatabasePath()));
    ASSERT_GE(db.Execute(sql), 0) << db.LastError().toStdString();
  }

  // A rectangular room of w x h mm with its ceiling system, made active.
  // A w x h rectangle with its lower left corner at (x0, y0).
  CGridSystem* AddRoom(double w, double h, double x0 = 0.0, double y0 = 0.0) {
    auto system = std::make_unique<CGridSystem>();
    auto& corners = system->GetRoofShape().GetPointList();
    for (auto [x, y] : {std::pair{0.0, h}, {w, h}, {w, 0.0}, {0.0, 0.0}})
      corners.AddTail(std::make_unique<CDPoint>(x0 + x, y0 + y, 1));
    CGridSystem* added = m_doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
    m_doc.SetActiveGridSystem(added);
    return added;
  }

  bool HasMessage(const QString& part) const {
    for (const auto& m : m_ui.messages)
      if (m.text.contains(part)) return true;
    return false;
  }

  QTemporaryDir m_dir;
  CScopedRecordingUserInterface m_ui;
  CQuantoraDoc m_doc;
};
