// The choices, lists and defaults of the "Grid & Panels" dialog against the
// sample databases.
#include "systemdialogs/dlggridmodel.h"

#include "systemdialogstest.h"

namespace {

// The helpers read the model's list members directly, so the tests check what the dialog would
// show without any widgets.
class DlgGridModelTest : public SystemDialogsTest {
 protected:
  QStringList TypeTexts(const CDlgGridModel& m) const {
    QStringList texts;
    for (const auto& item : m.m_typeList) texts << item.text;
    return texts;
  }
  QStringList ModuleTexts(const CDlgGridModel& m) const {
    QStringList texts;
    for (const auto& item : m.m_moduleList) texts << item.text;
    return texts;
  }
  int IndexOfType(const CDlgGridModel& m, const QString& text) const {
    for (std::size_t i = 0; i < m.m_typeList.size(); ++i)
      if (m.m_typeList[i].text == text) return static_cast<int>(i);
    // -1 means the text is not in the type list.
    return -1;
  }
};

TEST_F(DlgGridModelTest, TypeAndUnitChoicesFollowTheMarket) {
  struct Case {
    const char* market;
    const char* dataFile;
    const char* removeRows;  // SYSTEMS rows taken out of the sample first
    bool tile, planks, metric, imperial;
    int panelType, panelUnits;
  };
  const Case cases[] = {
      {"EURO", "data_eng.db", nullptr, true, true, true, false, 0, 0},
      {"NA", "data_usa.db", nullptr, true, true, false, true, 0, 1},
      // Only imperial planks: TILE and Metrics off, PLANKS and Imperial on.
      {"NA", "data_usa.db", "TYPE = 'T'", false, true, false, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.market);
    // Each case works on a fresh copy of the settings database, so the rows deleted for one case
    // do not carry over into the next.
    App().SetSettingsDataFileName(CopyDatabase("settings.db"));
    if (c.removeRows)
      ExecSettings(QStringLiteral("DELETE FROM SYSTEMS WHERE COUNTRY = '%1' AND %2")
                       .arg(QLatin1String(c.market), QLatin1String(c.removeRows)));
    // The market and its data file decide which systems, panel kinds and units can be chosen.
    UseMarket(c.market, c.dataFile);
    AddRoom(6000, 4800);
    CDlgGridModel m(&m_doc, 0);
    ASSERT_TRUE(m.Initialise());
    EXPECT_EQ(m.m_tileEnabled, c.tile);
    EXPECT_EQ(m.m_planksEnabled, c.planks);
    EXPECT_EQ(m.m_metricEnabled, c.metric);
    EXPECT_EQ(m.m_imperialEnabled, c.imperial);
    // With only plank rows left, the panel type and units come from the one choice that remains.
    EXPECT_EQ(m.m_nPanelType, c.panelType);
    EXPECT_EQ(m.m_nPanelUnits, c.panelUnits);
    EXPECT_FALSE(m.m_typeList.empty());
    EXPECT_FALSE(m.m_moduleList.empty());
  }
}

TEST_F(DlgGridModelTest, AMarketWithoutSystemsEndsTheDialog) {
  // The market value reaches the query as a value, quotes and all.
  for (const char* market : {"XX", "EURO' OR '1'='1"}) {
    SCOPED_TRACE(market);
    UseMarket(market, "data_eng.db");
    AddRoom(6000, 4800);
    CDlgGridModel m(&m_doc, 0);
    m_ui.messages.clear();
    // An unknown market makes Initialise fail, gives a single message and leaves every choice
    // disabled.
    EXPECT_FALSE(m.Initialise());
    ASSERT_EQ(m_ui.messages.size(), 1u);
    EXPECT_TRUE(m_ui.messages[0].text.startsWith("There are currently no ceiling systems"));
    EXPECT_FALSE(m.m_tileEnabled || m.m_planksEnabled || m.m_metricEnabled || m.m_imperialEnabled);
  }
}

TEST_F(DlgGridModelTest, ListsKeepTheOrderOfTheSettingsDatabase) {
  AddRoom(6000, 4800);
  CDlgGridModel m(&m_doc, 0);
  ASSERT_TRUE(m.Initialise());
  EXPECT_EQ(TypeTexts(m),
            (QStringList{"Flatpan", "Recessa", "Recessa W2", "SlimLine", "Elvo", "Dorado",
                         "Lunetta", "Semi-concealed H2J2", "Semi-concealed QV2", "H4J4",
                         "Hook-on 5mm bevel", "Hook-on 3mm bevel"}));
  // The data of an item is its system index, not its list position: "Recessa W2" is third in the
  // list but has data 4, matching SystemIndexOfText.
  EXPECT_EQ(m.m_typeList[IndexOfType(m, "Recessa W2")].data, 4);
  EXPECT_EQ(m.m_typeList[IndexOfType(m, "Recessa")].data, 2);
  EXPECT_EQ(ModuleTexts(m), (QStringList{"600 x 600", "600 x 1200", "625 x 625"}));

  // OnPlanks swaps both lists for the plank systems and plank sizes.
  m.OnPlanks();
  EXPECT_EQ(TypeTexts(m), (QStringList{"Flatpan", "Recessa", "Semi-concealed H2J2"}));
  EXPECT_EQ(ModuleTexts(m), (QStringList{"300 x 1200", "300 x 1500", "300 x 1800", "300 x 2500"}));
}

TEST_F(DlgGridModelTest, SystemIndexOfText) {
  const std::pair<const char*, int> cases[] = {
      {"Flatpan", 0},    {"Flatpan, Close", 1},
      {"Recessa", 2},    {"Recessa, Close", 3},
      {"RecessaW2", 4},  {"Recessa W2", 4},
      {"Slimline", 5},   {"Slimline, Close", 6},
      {"H2J2", 7},       {"QV2", 8},
      {"H4J4", 9},       {"Hook-on 5", 10},
      {"Hook-on 3", 11}, {"Elvo", 12},
      {"Dorado", 13},    {"Lunetta", 14},
      {"", -1},          {"flatpan", -1},
      {"Hook-on", -1},
  };
  // Matching is exact and case-sensitive, so "flatpan" and "Hook-on" give -1; "RecessaW2" and
  // "Recessa W2" both give 4, so the round trip holds whichever text SystemTextOfIndex(4) returns.
  for (const auto& [text, index] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(CDlgGridModel::SystemIndexOfText(QString::fromLatin1(text)), index);
    if (index >= 0) {
      // Every system text of the table leads back to its own index.
      EXPECT_EQ(CDlgGridModel::SystemIndexOfText(CDlgGridModel::SystemTextOfIndex(index)), index);
    }
  }
}

TEST_F(DlgGridModelTest, DefaultsKey) {
  struct Case {
    int panelType, edge, units;
    const char* key;
  };
  const Case cases[] = {{0, 7, 2, "P7_IMP"},
                        {1, 0, 1, "T0"},
                        {0, 9, 3, "P9_IMP"},
                        {0, 12, 0, "P12"},
                        {1, 14, 4, "T14"}};
  for (const Case& c : cases) {
    // In these cases the key is "P" or "T" by panel type, then the edge number, with "_IMP" added
    // for units 2 and 3; units 0, 1 and 4 add nothing.
    EXPECT_EQ(CDlgGridModel::DefaultsKey(c.panelType, c.edge, c.units), c.key);
  }
}

TEST_F(DlgGridModelTest, ChannelDefaultsByEdgeDetailAndUnit) {
  struct Case {
    int units;
    const char* type;
    float distance, border;
    bool enabled;
    const char* caption;
  };
  const Case cases[] = {
      {0, "H4J4", 1200.0f, 600.0f, true, "Primary Grid (mm)"},
      {2, "H4J4", 48.0f, 24.0f, true, "Primary Grid (in.)"},
      {0, "Semi-concealed H2J2", 1800.0f, 750.0f, true, "Secondary Grid (mm)"},
      {1, "Hook-on 5mm bevel", 1.5f, 0.6f, true, "Primary Grid (m)"},
      {0, "Flatpan", 0.0f, 0.0f, false, "Secondary Grid (mm)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    App().SetUnits(c.units);
    AddRoom(6000, 4800);
    CDlgGridModel m(&m_doc, 0);
    ASSERT_TRUE(m.Initialise());
    // The type is chosen by the text's list position, which is what the dialog's combo hands over.
    m.OnSelChangeSystemType(IndexOfType(m, c.type));
    EXPECT_FLOAT_EQ(m.m_fChannelDistance, c.distance);
    EXPECT_FLOAT_EQ(m.m_fChannelMaxBorder, c.border);
    EXPECT_EQ(m.m_channelEditsEnabled, c.enabled);
    EXPECT_EQ(m.m_primaryGridCaption, c.caption);
  }
}

TEST_F(DlgGridModelTest, StoredChannelDefaultsWinAndAreKeptInHundredths) {
  AddRoom(6000, 4800);
  CDlgGridModel m(&m_doc, 0);
  ASSERT_TRUE(m.Initialise());
  m.OnSelChangeSystemType(IndexOfType(m, "H4J4"));
  m.m_fChannelDistance = 1199.7f;
  m.m_fChannelMaxBorder = 433.333f;
  // Values are stored as integers in hundredths and cut, not rounded: 1199.7 gives 119970 and
  // 433.333 gives 43333, under the "P9" key and the "600 x 600" entry.
  m.SaveChannelDefaults();
  EXPECT_EQ(App().GetProfileInt("GENERAL_OPTIONS\\DEF_CHANNEL_DIST\\P9", "600 x 600", 0), 119970);
  EXPECT_EQ(App().GetProfileInt("GENERAL_OPTIONS\\DEF_CHANNEL_DELTA\\P9", "600 x 600", 0), 43333);

  // Choosing the edge detail again reads them back.
  m.OnSelChangeSystemType(0);
  m.OnSelChangeSystemType(IndexOfType(m, "H4J4"));
  EXPECT_FLOAT_EQ(m.m_fChannelDistance, 1199.7f);
  // The read-back border is 433.33, because only hundredths were stored.
  EXPECT_FLOAT_EQ(m.m_fChannelMaxBorder, 433.33f);
}

TEST_F(DlgGridModelTest, HangerDefaultsFollowTheModule) {
  struct Case {
    bool planks;
    const char* size;
    float distance, wall;
  };
  // Tiles: 1200 and 600; planks: 1500000 / the longer side.
  const Case cases[] = {{false, "600 x 600", 1200.0f, 600.0f},
                        {true, "300 x 1200", 1250.0f, 600.0f},
                        {true, "300 x 2500", 600.0f, 600.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    AddRoom(6000, 4800);
    CDlgGridModel m(&m_doc, 0);
    ASSERT_TRUE(m.Initialise());
    if (c.planks) m.OnPlanks();
    // The size is picked by its shown text; if none matches, the check on m_strModuleSize fails.
    for (std::size_t i = 0; i < m.m_moduleList.size(); ++i)
      if (m.m_moduleList[i].text == c.size) m.OnSelChangeModuleSize(static_cast<int>(i));
    EXPECT_EQ(m.m_strModuleSize, c.size);
    EXPECT_FLOAT_EQ(m.m_fHangerDistance, c.distance);
    EXPECT_FLOAT_EQ(m.m_fMaxToWall, c.wall);
  }
}

TEST_F(DlgGridModelTest, FormatModuleForPanelUnit) {
  struct Case {
    const char* module;
    int unit;
    const char* shown;
  };
  // Unit 2 divides by 25.4 and drops trailing zeros: 609.60 gives 24, 1219.20 gives 48 and 1200
  // gives 47.24, shown as 47.2.
  const Case cases[] = {{"600.00 x 600.00", 0, "600 x 600"}, {"600.00 x 1200.00", 0, "600 x 1200"},
                        {"609.60 x 1219.20", 2, "24 x 48"},  {"600.00 x 1200.00", 2, "24 x 47.2"},
                        {"304.80 x 609.60", 2, "12 x 24"},   {"625.50 x 625.50", 0, "626 x 625.5"}};
  for (const Case& c : cases) {
    EXPECT_EQ(CDlgGridModel::FormatModuleForPanelUnit(c.module, c.unit), c.shown) << c.module;
  }
}

TEST_F(DlgGridModelTest, AnExistingLayoutSelectsItsSizeInEitherOrientation) {
  struct Case {
    const char* market;
    const char* dataFile;
    const char* module;
    uint16_t measurement;
    const char* selected;
  };
  const Case cases[] = {
      {"NA", "data_usa.db", "609.60 x 1219.20", 2, "24 x 48"},
      // A module stored the other way round is the same size.
      {"NA", "data_usa.db", "1219.20 x 609.60", 2, "24 x 48"},
      {"EURO", "data_eng.db", "1200.00 x 600.00", 0, "600 x 1200"},
      // 600 x 1200 mm is 24 x 47.2 in: no size of the list, the first one.
      {"NA", "data_usa.db", "600.00 x 1200.00", 2, "24 x 24"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    UseMarket(c.market, c.dataFile);
    CGridSystem* system = AddRoom(6000, 4800);
    system->GetSettings().SetLayout(CGridSettings::TypeTiles, c.module, "Flatpan", 0, 0, 0, 300,
                                    300, 0);
    system->GetSettings().SetMeasurementSystem(c.measurement);
    CDlgGridModel m(&m_doc, 0);
    ASSERT_TRUE(m.Initialise());
    EXPECT_EQ(m.SelectedModuleText(), c.selected);
    // Flatpan, the edge detail of the stored layout, is selected as well.
    EXPECT_EQ(m.m_typeList[m.m_typeSel].text, "Flatpan");
  }
}

TEST_F(DlgGridModelTest, RememberedPositionsBeyondTheLists) {
  // Position 40 lies beyond the type list, while size 1 lies inside the first edge detail's sizes,
  // so its second entry "600 x 1200" is selected.
  App().WriteProfileInt("GENERAL_OPTIONS", "GRIDSYSTEM_NAME", 40);
  App().WriteProfileInt("GENERAL_OPTIONS", "GRIDSYSTEM_SIZE", 1);
  AddRoom(6000, 4800);
  CDlgGridModel m(&m_doc, 0);
  ASSERT_TRUE(m.Initialise());
  // No edge detail chosen; the sizes of the first edge detail stay.
  EXPECT_EQ(m.m_typeSel, -1);
  EXPECT_EQ(m.SelectedModuleText(), "600 x 1200");
  // With no type selected, the selected system text is empty.
  EXPECT_TRUE(m.GetSelectedSystemText().isEmpty());
}

TEST_F(DlgGridModelTest, CustomSizeRange) {
  struct Case {
    int panelUnits;
    float width, length;
    bool outOfRange;
    const char* limits;
  };
  const Case cases[] = {
      {0, 10.0f, 10000.0f, false, nullptr},
      {0, 9.99f, 600.0f, true, "between 10.00 and 10000.00."},
      {0, 600.0f, 10000.01f, true, "between 10.00 and 10000.00."},
      {1, 0.39f, 24.0f, true, "between 0.39 and 393.70."},
      {1, 0.4f, 393.7f, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    CDlgGridModel m(&m_doc, 0);
    m.m_nPanelUnits = c.panelUnits;
    m.m_bCustom = true;
    m.m_fCustomWidth = c.width;
    m.m_fCustomLength = c.length;
    m_ui.messages.clear();
    // An out-of-range size gives a single message that ends with the limits in the panel unit.
    EXPECT_EQ(m.IsCustomSizeOutOfRange(), c.outOfRange);
    if (c.limits) {
      ASSERT_EQ(m_ui.messages.size(), 1u);
      EXPECT_TRUE(m_ui.messages[0].text.endsWith(c.limits)) << m_ui.messages[0].text.toStdString();
    } else {
      EXPECT_TRUE(m_ui.messages.empty());
    }
    // Without the check box the sizes are not looked at.
    m.m_bCustom = false;
    EXPECT_FALSE(m.IsCustomSizeOutOfRange());
  }
}

TEST_F(DlgGridModelTest, PanelsForAModuleMatchEitherOrientation) {
  CDlgGridModel m(&m_doc, 0);
  struct Case {
    double w, l;
    const char* code;
    int type;
    bool found;
  };
  const Case cases[] = {
      {600, 1200, "F", CGridSettings::TypeTiles, true},
      {1200, 600, "F", CGridSettings::TypeTiles, true},
      {600, 600, "f", CGridSettings::TypeTiles, true},
      {700, 700, "F", CGridSettings::TypeTiles, false},
      {0, 0, "W2", CGridSettings::TypeTiles, true},
      {1200, 300, "F", CGridSettings::TypePlanks, true},
      {600, 600, "F", CGridSettings::TypePlanks, false},
      {600, 600, "", CGridSettings::TypeTiles, false},
      // The edge code is a value searched for, not SQL.
      {600, 600, "F' OR '1'='1", CGridSettings::TypeTiles, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.l << " " << c.code);
    EXPECT_EQ(m.HasPanelsForModule(c.w, c.l, c.code, c.type), c.found);
  }
}

TEST_F(DlgGridModelTest, ImperialCatalogueRowsAreReadInInches) {
  UseMarket("NA", "data_usa.db");
  CDlgGridModel m(&m_doc, 0);
  // NA rows are in inches: 609.6 mm is 24 in and matches, while 600 mm is 23.62 in and matches no
  // row.
  EXPECT_TRUE(m.HasPanelsForModule(609.6, 609.6, "F", CGridSettings::TypeTiles));
  EXPECT_TRUE(m.HasPanelsForModule(1219.2, 609.6, "F", CGridSettings::TypeTiles));
  EXPECT_FALSE(m.HasPanelsForModule(600, 600, "F", CGridSettings::TypeTiles));
}

TEST_F(DlgGridModelTest, ModulePreview) {
  const CDlgGridModel::Preview flat = CDlgGridModel::ModulePreview(104, 80, 600, 1200, 0);
  // Half sides 9.88 and 19.76 pixels about the centre (52, 40).
  EXPECT_EQ(flat.corners[0], QPoint(42, 20));
  EXPECT_EQ(flat.corners[2], QPoint(62, 60));
  EXPECT_TRUE(flat.filled);
  const CDlgGridModel::Preview turned = CDlgGridModel::ModulePreview(104, 80, 600, 1200, 90);
  // At 90 degrees the long side lies along x: 52 + 19.76 = 71.76 gives 72 and 40 - 9.88 = 30.12
  // gives 30.
  EXPECT_EQ(turned.corners[0], QPoint(72, 30));
  EXPECT_EQ(turned.corners[2], QPoint(32, 50));
  // A zero-sized module gives an unfilled preview.
  EXPECT_FALSE(CDlgGridModel::ModulePreview(104, 80, 0, 0, 0).filled);
}

TEST_F(DlgGridModelTest, ChangingTheUnitsClearsTheCustomSize) {
  AddRoom(6000, 4800);
  CDlgGridModel m(&m_doc, 0);
  ASSERT_TRUE(m.Initialise());
  // Ticking custom enables the custom edits and disables the module list.
  m.OnCustom(true);
  EXPECT_TRUE(m.m_customEditsEnabled);
  EXPECT_FALSE(m.m_moduleListEnabled);
  m.m_fCustomWidth = 500.0f;
  m.m_fCustomLength = 700.0f;
  // Switching units zeroes both custom sizes, so no figure typed in one unit is read in the other.
  m.OnMetric();
  EXPECT_EQ(m.m_fCustomWidth, 0.0f);
  EXPECT_EQ(m.m_fCustomLength, 0.0f);
}

}  // namespace
