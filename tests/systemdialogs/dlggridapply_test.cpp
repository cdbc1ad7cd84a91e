// Applying the "Grid & Panels" choice to the active ceiling system, against
// the sample databases.
#include <QRegularExpression>
#include <functional>

#include "ceiling/accessories.h"
#include "platform/profile.h"
#include "systemdialogs/dlggrideditmodel.h"
#include "systemdialogs/dlggridmodel.h"
#include "systemdialogstest.h"
#include "testsupport.h"

namespace {

// m_system is created by the first Open in a test and then kept, so later models in the same test
// apply to the same system and see what earlier applies left there. Tests that need a fresh room,
// or a room in another market, set it back to nullptr first.
class DlgGridApplyTest : public SystemDialogsTest {
 protected:
  // A dialog on a 6 m x 4.8 m room (made once per test) with the edge
  // detail and module size chosen by their texts.
  std::unique_ptr<CDlgGridModel> Open(const char* type = "Flatpan", const char* size = nullptr,
                                      bool planks = false) {
    if (!m_system) m_system = AddRoom(6000, 4800);
    // Each call builds a new model on the document with mode 0. Planks are switched on before the
    // type and size are chosen.
    auto m = std::make_unique<CDlgGridModel>(&m_doc, 0);
    EXPECT_TRUE(m->Initialise());
    if (planks) m->OnPlanks();
    Choose(*m, type, size);
    return m;
  }
  // Finds list entries by their shown text and calls the model's selection handlers. A failed
  // ASSERT here returns only from this helper, and the caller carries on with whatever is
  // selected.
  static void Choose(CDlgGridModel& m, const char* type, const char* size) {
    for (std::size_t i = 0; i < m.m_typeList.size(); ++i)
      if (m.m_typeList[i].text == QLatin1String(type)) m.OnSelChangeSystemType(static_cast<int>(i));
    ASSERT_EQ(m.m_strSystemType, type);
    if (!size) return;
    for (std::size_t i = 0; i < m.m_moduleList.size(); ++i)
      if (m.m_moduleList[i].text == QLatin1String(size))
        m.OnSelChangeModuleSize(static_cast<int>(i));
    ASSERT_EQ(m.m_strModuleSize, size);
  }
  // Switches to a custom module and writes the sizes straight into the model's fields. They are
  // checked only when applying, as the out-of-range case shows.
  static void Custom(CDlgGridModel& m, float w, float l) {
    m.OnCustom(true);
    m.m_fCustomWidth = w;
    m.m_fCustomLength = l;
  }
  // Lists the main elements' item numbers in a fixed order, then each accessory's. Two lists
  // compare equal only if every product and the accessory order are unchanged.
  QStringList ItemNumbers() const {
    QStringList items;
    for (const CElement* e : std::initializer_list<const CElement*>{
             &m_system->GetPanels(), &m_system->GetMainRunner(), &m_system->GetChannel(),
             &m_system->GetLongCrossTee(), &m_system->GetShortCrossTee(), &m_system->GetHanger()})
      items << e->GetItemNumber();
    for (const auto& a : m_system->GetAccessories()) items << a->GetItemNumber();
    return items;
  }
  std::vector<int> AccessoryTypes() const {
    std::vector<int> types;
    for (const auto& a : m_system->GetAccessories()) types.push_back(a->GetAccessoryType());
    return types;
  }

  CGridSystem* m_system = nullptr;
};

TEST_F(DlgGridApplyTest, HangerDistanceMinimumByDisplayUnit) {
  struct Case {
    int units;
    float distance;
    bool passes;
  };
  // The smallest accepted distance in each display unit: 100 for unit 0, more than 0.1 for unit 1,
  // 4 for unit 2 and 0.34 for unit 3. Each refusal names the distance as too small.
  const Case cases[] = {{0, 100.0f, true}, {0, 99.99f, false}, {1, 0.1f, false}, {1, 0.102f, true},
                        {2, 4.0f, true},   {2, 3.99f, false},  {3, 0.34f, true}, {3, 0.33f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units << " " << c.distance);
    App().SetUnits(c.units);
    auto m = Open();
    m->m_fHangerDistance = c.distance;
    // Messages are cleared for each case, so HasMessage sees only this apply's output.
    m_ui.messages.clear();
    EXPECT_EQ(m->ApplyToGridSystem(), c.passes);
    EXPECT_EQ(HasMessage("The hanger distance is too small"), !c.passes);
  }
}

// The hanger distances the placement can hold: a distance above 0, a
// distance to the wall of 0 (hangers at the ends of a run) or more, both at
// most 65535 mm; anything else is refused before the system changes, with
// the range.
TEST_F(DlgGridApplyTest, HangerDistancesOutsideTheirRangeAreRefused) {
  const struct {
    float distance;
    float wall;
    const char* message;  // empty: applied
  } cases[] = {
      {1200.0f, 600.0f, ""},
      {65535.0f, 65535.0f, ""},
      {1200.0f, 0.0f, ""},
      {70000.0f, 600.0f, "The hanger distance must lie between 100.00 and 65535.00 mm."},
      {1200.0f, -600.0f, "The hanger distance to the wall must lie between 0.00 and 65535.00 mm."},
      {1200.0f, 70000.0f, "The hanger distance to the wall must lie between 0.00 and 65535.00 mm."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " " << c.wall);
    // Millimetres, so the limits in the messages read 100 and 65535 mm.
    App().SetUnits(0);
    // Every case opens a new model on the same system. A refused case must therefore find 1200 and
    // 0, stored by the third case, still in place.
    auto m = Open();
    m->m_fHangerDistance = c.distance;
    m->m_fMaxToWall = c.wall;
    float distanceBefore = 0.0f, wallBefore = 0.0f;
    m_system->GetSettings().GetHangerDistances(&distanceBefore, &wallBefore);
    m_ui.messages.clear();
    // An empty message marks an accepted case: ApplyToGridSystem must return true for it and false
    // for the others.
    EXPECT_EQ(m->ApplyToGridSystem(), !*c.message);
    if (!*c.message) {
      float distance = -1.0f, wall = -1.0f;
      m_system->GetSettings().GetHangerDistances(&distance, &wall);
      EXPECT_EQ(distance, c.distance);
      EXPECT_EQ(wall, c.wall);
    } else {
      ASSERT_FALSE(m_ui.messages.empty());
      EXPECT_EQ(m_ui.messages.back().text, c.message);
      float distance = 0.0f, wall = 0.0f;
      m_system->GetSettings().GetHangerDistances(&distance, &wall);
      EXPECT_EQ(distance, distanceBefore);
      EXPECT_EQ(wall, wallBefore);
    }
  }
}

// In inches and feet a refused hanger distance's message ends with the unit
// label's own full stop, in every language pack and in both dialogs that
// take the distances: "... and 2,580.12 in.", never "in..".
TEST_F(DlgGridApplyTest, ARefusedHangerDistanceInInchesOrFeetEndsWithOneFullStop) {
  using Field = CDlgGridEditModel::Field;
  const struct {
    const char* dialog;
    // Readies the room the dialog works on.
    std::function<void()> prepare;
    // The distance (or the distance to the wall) set to `value` and applied
    // (Grid & Panels) or the field left (the grid edit dialog): FALSE when
    // refused.
    std::function<bool(bool wall, float value)> set;
    // The whole message in the "usa" pack, in inches, for the wall.
    const char* usaInchesWall;
  } dialogs[] = {
      {"grid & panels", [] {},
       [this](bool wall, float value) {
         // A new model for each call, opened on the room that persists across calls.
         auto m = Open();
         (wall ? m->m_fMaxToWall : m->m_fHangerDistance) = value;
         return m->ApplyToGridSystem();
       },
       "The hanger distance to the wall must lie between 0.00 and 2,580.12 in."},
      // The room with a laid-out 600 x 600 Flatpan grid.
      {"grid edit",
       [this] {
         // The grid edit dialog needs a grid to edit, so the room first gets the default Flatpan
         // layout through the Grid & Panels model.
         ASSERT_TRUE(Open()->ApplyToGridSystem());
         ASSERT_TRUE(m_system->GetSettings().HasGrid());
       },
       [this](bool wall, float value) {
         CDlgGridEditModel m(&m_doc);
         m.SetValue(wall ? Field::kMaxToWall : Field::kHangerDistance, value);
         return m.OnHangerChanged();
       },
       "The hanger distance to the wall must lie between 0.000 and 2,580.118 in."},
  };
  // US English is held for the whole loop, so the comma grouping and decimal point in the expected
  // text do not depend on the machine's locale.
  const testsupport::LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
  for (const auto& dialog : dialogs) {
    App().SetUnits(0);
    // prepare runs once per dialog, in unit 0, before the packs and units change.
    dialog.prepare();
    for (const char* pack :
         {"usa", "spa", "ger", "frn", "rus", "pol", "hol", "chi", "ita", "svk"}) {
      const testsupport::PackScope scope(pack);
      ASSERT_TRUE(scope.Loaded()) << pack;
      for (const int units : {2, 3}) {
        for (const bool wall : {false, true}) {
          SCOPED_TRACE(testing::Message()
                       << dialog.dialog << " " << pack << " " << units << (wall ? " wall" : ""));
          App().SetUnits(units);
          m_ui.messages.clear();
          // 1e6 is above the upper limit in both units and for both fields. The limit of 65535 mm
          // is 2,580.118 in, since 65535 / 25.4 = 2580.118.
          EXPECT_FALSE(dialog.set(wall, 1e6f));
          // Each refusal gives exactly one message, whatever the pack.
          ASSERT_EQ(m_ui.messages.size(), 1u);
          const QString text = m_ui.messages.back().text;
          EXPECT_FALSE(text.contains(QStringLiteral(".."))) << text.toStdString();
          EXPECT_TRUE(text.contains(App().GetUnitsLabel())) << text.toStdString();
          // The full text is compared only for the usa pack in unit 2 for the wall. The two
          // dialogs differ there in decimals: two for Grid & Panels, three for the grid edit
          // dialog.
          if (QByteArray(pack) == "usa" && units == 2 && wall) {
            EXPECT_EQ(text.toStdString(), dialog.usaInchesWall);
          }
        }
      }
    }
  }
}

// The range in the message is written as the user's regional format
// writes numbers: grouped, with its decimal separator.
TEST_F(DlgGridApplyTest, TheRangeOfARefusedHangerDistanceIsWrittenInTheUsersFormat) {
  // The range follows the locale held by LocaleScope: German groups with dots and uses a decimal
  // comma, US English the reverse.
  const struct {
    QLocale locale;
    const char* message;
  } cases[] = {
      {QLocale(QLocale::German, QLocale::Germany),
       "The hanger distance to the wall must lie between 0,00 and 65.535,00 mm."},
      {QLocale(QLocale::English, QLocale::UnitedStates),
       "The hanger distance to the wall must lie between 0.00 and 65,535.00 mm."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    testsupport::LocaleScope locale(c.locale);
    App().SetUnits(0);
    auto m = Open();
    // 70000 is above the wall limit of 65535 mm.
    m->m_fMaxToWall = 70000.0f;
    m_ui.messages.clear();
    EXPECT_FALSE(m->ApplyToGridSystem());
    ASSERT_FALSE(m_ui.messages.empty());
    EXPECT_EQ(m_ui.messages.back().text, c.message);
  }
}

TEST_F(DlgGridApplyTest, PlankHangerLimitIsAskedOnce) {
  auto m = Open("Flatpan", "300 x 1200", true);
  // Planks of 300 x 1200 allow hangers at most 1250 apart. At 1300 the first apply refuses with
  // that limit, asks for focus on the distance field and lays out no grid.
  m->m_fHangerDistance = 1300.0f;
  EXPECT_FALSE(m->ApplyToGridSystem());
  ASSERT_FALSE(m_ui.messages.empty());
  EXPECT_EQ(m_ui.messages.back().text,
            "The distance between hangers is too large; the maximum distance is:1250.00");
  EXPECT_EQ(m->m_focusRequest, CDlgGridModel::IdHangerDistance);
  EXPECT_FALSE(m_system->GetSettings().HasGrid());
  // The next OK of this dialog applies.
  EXPECT_TRUE(m->ApplyToGridSystem());
  // The second apply on the same model passes without the message and lays out the grid.
  EXPECT_TRUE(m_system->GetSettings().HasGrid());

  // A custom plank size is never limited.
  auto custom = Open("Flatpan", nullptr, true);
  // A custom plank of the same 300 x 1200 is not held to the 1250 limit.
  Custom(*custom, 300.0f, 1200.0f);
  custom->m_fHangerDistance = 1300.0f;
  // Cleared so the check sees only the custom apply's messages.
  m_ui.messages.clear();
  EXPECT_TRUE(custom->ApplyToGridSystem());
  EXPECT_FALSE(HasMessage("maximum distance"));
}

// The plank hanger limit and the custom size range have always been written
// with two decimals and no digit grouping; they keep that in every locale,
// with the user's decimal separator.
TEST_F(DlgGridApplyTest, LimitsOfTheHangerAndCustomSizeMessagesAreNotGrouped) {
  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale british(QLocale::English, QLocale::UnitedKingdom);
  const QLocale american(QLocale::English, QLocale::UnitedStates);
  const char* const hanger = "The distance between hangers is too large; the maximum distance is:";
  const char* const range = "The custom panel size is out of range. Possible values are between ";
  const struct {
    QLocale locale;
    bool customSize;  // a custom size out of range, else planks hung too far apart
    QString message;
  } cases[] = {
      {german, false, QString::fromLatin1(hanger) + "1250,00"},
      {british, false, QString::fromLatin1(hanger) + "1250.00"},
      {american, false, QString::fromLatin1(hanger) + "1250.00"},
      {german, true, QString::fromLatin1(range) + "10,00 and 10000,00."},
      {british, true, QString::fromLatin1(range) + "10.00 and 10000.00."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    testsupport::LocaleScope locale(c.locale);
    // Every case uses 300 x 1200 planks. Either the custom length goes out of range (10000.5 is
    // above the 10000 maximum) or the hanger distance passes the 1250 limit.
    auto m = Open("Flatpan", "300 x 1200", true);
    if (c.customSize) {
      Custom(*m, 300.0f, 10000.5f);
    } else {
      m->m_fHangerDistance = 1300.0f;
    }
    m_ui.messages.clear();
    EXPECT_FALSE(m->ApplyToGridSystem());
    ASSERT_FALSE(m_ui.messages.empty());
    EXPECT_EQ(m_ui.messages.back().text, c.message);
  }
}

TEST_F(DlgGridApplyTest, CrossTeeAndPanelSizesByModule) {
  struct Case {
    bool planks;
    const char* type;
    float w, l;
    double longTee, shortTee, panelW, panelL;
  };
  // A custom 1200 x 600 gives a 600 x 1200 panel, with the shorter side as width. The long tee is
  // 600 for 300 x 600 and 1200 for the other tile modules. For planks it is 2500 for Flatpan 300 x
  // 2000 but 2000 for H2J2, and 1800 for 300 x 1800.
  const Case cases[] = {
      {false, "Flatpan", 300, 600, 600, 600, 300, 600},
      {false, "Flatpan", 600, 600, 1200, 600, 600, 600},
      {false, "Flatpan", 600, 1200, 1200, 600, 600, 1200},
      {false, "Flatpan", 1200, 600, 1200, 600, 600, 1200},
      {true, "Flatpan", 300, 2000, 2500, 300, 300, 2000},
      {true, "Semi-concealed H2J2", 300, 2000, 2000, 300, 300, 2000},
      {true, "Flatpan", 300, 1800, 1800, 300, 300, 1800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.w << " x " << c.l);
    auto m = Open(c.type, nullptr, c.planks);
    Custom(*m, c.w, c.l);
    ASSERT_TRUE(m->ApplyToGridSystem());
    EXPECT_EQ(m_system->GetLongCrossTee().GetLength(), c.longTee);
    EXPECT_EQ(m_system->GetShortCrossTee().GetLength(), c.shortTee);
    EXPECT_EQ(m_system->GetPanels().GetWidth(), c.panelW);
    EXPECT_EQ(m_system->GetPanels().GetLength(), c.panelL);
    // A custom module leaves the long cross tee without a product, item number -1.
    EXPECT_EQ(m_system->GetLongCrossTee().GetItemNumber(), "-1");
    // The module text shows the custom sizes with two decimals, so 300 x 600 reads 300.00 x
    // 600.00.
    EXPECT_EQ(m_system->GetSettings().GetModuleText(),
              QStringLiteral("%1.00 x %2.00").arg(c.w).arg(c.l));
  }
}

TEST_F(DlgGridApplyTest, ModuleRasterAndMainRunnerStock) {
  struct Case {
    const char* market;
    const char* dataFile;
    const char* size;
    const char* raster;
    double length;
    const char* endSlots;
    const char* middleSlots;
  };
  // In each case the main runner is six modules long, with end and middle slots at an eighth and a
  // quarter of a module. 625 gives 3750, 78.125 and 156.25; 24 in is 609.6 mm, which gives 3657.6,
  // 76.2 and 152.4.
  const Case cases[] = {
      {"EURO", "data_eng.db", "625 x 625", "D", 3750.0, "78.125", "156.25"},
      {"EURO", "data_eng.db", "600 x 1200", "M", 3600.0, "75", "150"},
      {"NA", "data_usa.db", "24 x 24", "M", 3657.6, "76.2", "152.4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    UseMarket(c.market, c.dataFile);
    // A new market needs a new room, so the system is dropped before opening.
    m_system = nullptr;
    auto m = Open("Flatpan", c.size);
    ASSERT_TRUE(m->ApplyToGridSystem());
    const CGridElement& main = m_system->GetMainRunner();
    EXPECT_EQ(m_system->GetSettings().GetModuleClassText(), c.raster);
    EXPECT_EQ(main.GetLength(), c.length);
    EXPECT_EQ(main.GetEndSlots(), c.endSlots);
    EXPECT_EQ(main.GetMiddleSlots(), c.middleSlots);
    EXPECT_TRUE(main.GetName().endsWith("( Main )"));
    EXPECT_EQ(m_system->GetChannel().GetName(), "(none) ( Secondary )");
  }
}

TEST_F(DlgGridApplyTest, ChannelStockAndNamesByEdgeDetail) {
  struct Case {
    const char* type;
    bool imperial;
    double channel;
    const char* mainSuffix;
    const char* channelSuffix;
  };
  // H4J4 swaps the name suffixes: its main runner is named Secondary and its channel Main.
  // Imperial channel stock is 3657 for H2J2 and 3657.6 for H4J4 and Flatpan.
  const Case cases[] = {
      {"Semi-concealed H2J2", false, 3500.0, "( Main )", "( Secondary )"},
      {"Semi-concealed H2J2", true, 3657.0, "( Main )", "( Secondary )"},
      {"H4J4", false, 4000.0, "( Secondary )", "( Main )"},
      {"H4J4", true, 3657.6, "( Secondary )", "( Main )"},
      {"Flatpan", true, 3657.6, "( Main )", "( Secondary )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.imperial);
    m_system = nullptr;
    auto m = Open(c.type, "600 x 600");
    // Panel units of 1 select the imperial channel stock.
    if (c.imperial) m->m_nPanelUnits = 1;
    ASSERT_TRUE(m->ApplyToGridSystem());
    EXPECT_EQ(m_system->GetChannel().GetLength(), c.channel);
    EXPECT_TRUE(m_system->GetMainRunner().GetName().endsWith(c.mainSuffix));
    EXPECT_TRUE(m_system->GetChannel().GetName().endsWith(c.channelSuffix));
  }
}

TEST_F(DlgGridApplyTest, AccessoriesAreAddedInTheirOrder) {
  struct Case {
    const char* type;
    std::vector<int> types;  // head to tail
  };
  // The accessory types and their order are fixed for each edge detail, and each accessory gets
  // its type's default item number.
  const Case cases[] = {
      {"Flatpan", {21, 20, 8}},
      {"Semi-concealed H2J2", {12, 13}},
      {"H4J4", {11, 8}},
      {"Hook-on 3mm bevel", {21, 20, 16, 15, 14, 12, 13}},
      {"Hook-on 5mm bevel", {21, 20, 15, 14, 12, 17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    m_system = nullptr;
    auto m = Open(c.type, "600 x 600");
    ASSERT_TRUE(m->ApplyToGridSystem());
    EXPECT_EQ(AccessoryTypes(), c.types);
    for (const auto& a : m_system->GetAccessories())
      EXPECT_EQ(a->GetItemNumber(), CAccessories::DefaultItemNumberForType(a->GetAccessoryType()));
  }
}

TEST_F(DlgGridApplyTest, ChangeLevels) {
  auto m = Open("H4J4", "600 x 600");
  ASSERT_TRUE(m->ApplyToGridSystem());
  // The first apply on a new room lays out the grid and reports level 1.
  EXPECT_EQ(m->GetChangeLevel(), 1);
  ASSERT_TRUE(m_system->GetSettings().HasGrid());
  const std::size_t mainLines = m_system->GetSettings().GetMainLines().GetCount();
  ASSERT_GT(mainLines, 0u);

  // Nothing changed: no layout.
  m_system->GetSettings().SetGridShift(7, 9);
  // Only the shift changed, and outside the model, so the level is 0 and the main runner shift of
  // 7 survives because no layout ran.
  ASSERT_TRUE(m->ApplyToGridSystem());
  EXPECT_EQ(m->GetChangeLevel(), 0);
  EXPECT_EQ(m_system->GetSettings().GetMainRunnerShift(), 7);

  // The channel distance alone: level 2.
  m->m_fChannelDistance = 1100.0f;
  ASSERT_TRUE(m->ApplyToGridSystem());
  // A changed channel distance alone reports level 2 and stores the new distance.
  EXPECT_EQ(m->GetChangeLevel(), 2);
  EXPECT_EQ(m_system->GetSettings().GetChannelDistance(), 1100.0f);

  // The grid angle alone: level 1 and both shifts 0.
  m_system->GetSettings().SetGridShift(7, 9);
  m->m_nGridAngle = 30;
  // A new angle lays the grid out again, reports level 1 and resets both shifts to 0.
  ASSERT_TRUE(m->ApplyToGridSystem());
  EXPECT_EQ(m->GetChangeLevel(), 1);
  EXPECT_EQ(m_system->GetSettings().GetMainRunnerShift(), 0);
  EXPECT_EQ(m_system->GetSettings().GetCrossTeeShift(), 0);

  // Angle and channel together: level 1.
  m->m_nGridAngle = 0;
  m->m_fChannelDistance = 1000.0f;
  ASSERT_TRUE(m->ApplyToGridSystem());
  EXPECT_EQ(m->GetChangeLevel(), 1);
}

TEST_F(DlgGridApplyTest, OkWithoutAChangeKeepsTheProductsInEveryUnit) {
  struct Case {
    const char* market;
    const char* dataFile;
    int units;
    const char* type;
    const char* size;
    bool custom;
  };
  // Each market, unit and edge detail, plus a custom 612.3 x 1187.7 module in unit 2. Confirming
  // the dialog a second time must not reset products chosen in between.
  const Case cases[] = {
      {"EURO", "data_eng.db", 0, "Flatpan", "600 x 600", false},
      {"EURO", "data_eng.db", 2, "H4J4", "600 x 600", false},
      {"EURO", "data_eng.db", 3, "Flatpan", "625 x 625", false},
      {"NA", "data_usa.db", 2, "Flatpan", "24 x 48", false},
      {"NA", "data_usa.db", 1, "Semi-concealed H2J2", "24 x 24", false},
      {"EURO", "data_eng.db", 2, "Flatpan", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.market << " " << c.units << " " << c.type);
    UseMarket(c.market, c.dataFile);
    App().SetUnits(c.units);
    m_system = nullptr;
    auto first = Open(c.type, c.size);
    if (c.custom) Custom(*first, 612.3f, 1187.7f);
    ASSERT_TRUE(first->ApplyToGridSystem());
    // Products chosen afterwards on the element pages.
    m_system->GetPanels().SetItemNumber("P1");
    // These item numbers stand for choices made on the element pages; the head accessory stands
    // for the whole list.
    m_system->GetMainRunner().SetItemNumber("M1");
    m_system->GetChannel().SetItemNumber("C1");
    m_system->GetHanger().SetItemNumber("H1");
    m_system->GetAccessories().GetHead()->SetItemNumber("A1");
    const QStringList chosen = ItemNumbers();
    const QString module = m_system->GetSettings().GetModuleText();
    float distance = 0, wall = 0;
    m_system->GetSettings().GetHangerDistances(&distance, &wall);
    const float channel = m_system->GetSettings().GetChannelDistance();

    // The dialog opened again and confirmed as it stands.
    CDlgGridModel again(&m_doc, 0);
    // A second model is initialised from the system as the first apply left it and applied
    // unchanged. It must report level 0, and every recorded value must stay equal.
    ASSERT_TRUE(again.Initialise());
    ASSERT_TRUE(again.ApplyToGridSystem());
    EXPECT_EQ(again.GetChangeLevel(), 0);
    EXPECT_EQ(ItemNumbers(), chosen);
    EXPECT_EQ(m_system->GetSettings().GetModuleText(), module);
    float distance2 = 0, wall2 = 0;
    m_system->GetSettings().GetHangerDistances(&distance2, &wall2);
    EXPECT_EQ(distance2, distance);
    EXPECT_EQ(wall2, wall);
    EXPECT_EQ(m_system->GetSettings().GetChannelDistance(), channel);
  }
}

TEST_F(DlgGridApplyTest, AKeptEdgeCodeKeepsTheProducts) {
  // "Recessa W2" holds the code "W2"; going to "Recessa" ("R") is a change.
  auto m = Open("Recessa W2", "600 x 600");
  ASSERT_TRUE(m->ApplyToGridSystem());
  m_system->GetPanels().SetItemNumber("P1");
  auto recessa = Open("Recessa", "600 x 600");
  ASSERT_TRUE(recessa->ApplyToGridSystem());
  // The panel product chosen under W2 is cleared because the edge code changed.
  EXPECT_EQ(m_system->GetPanels().GetItemNumber(), "");
}

TEST_F(DlgGridApplyTest, NoEdgeDetailIsRefused) {
  // A stored system name of 99 matches no edge detail, so the model opens with nothing selected.
  App().WriteProfileInt("GENERAL_OPTIONS", "GRIDSYSTEM_NAME", 99);
  m_system = AddRoom(6000, 4800);
  CDlgGridModel m(&m_doc, 0);
  ASSERT_TRUE(m.Initialise());
  ASSERT_TRUE(m.GetSelectedSystemText().isEmpty());
  EXPECT_FALSE(m.ApplyToGridSystem());
  EXPECT_TRUE(HasMessage("edge detail"));
  // The refusal leaves the system without a grid and writes no system type to the profile.
  EXPECT_EQ(m_system->GetSettings().GetSystemType(), CGridSettings::TypeNoGrid);
  EXPECT_FALSE(App().Profile().Contains("GENERAL_OPTIONS", "GRIDSYSTEM_TYPE"));
}

TEST_F(DlgGridApplyTest, ProfileValuesWritten) {
  UseMarket("NA", "data_usa.db");
  App().SetUnits(2);
  auto m = Open("Recessa", "24 x 48");
  m->m_fBorderX = 12.0f;
  ASSERT_TRUE(m->ApplyToGridSystem());
  // The profile gets panel units 2 and the type, name and size indexes of Recessa 24 x 48. The 12
  // in border is stored in millimetres as 304.80, since 12 x 25.4 = 304.8.
  EXPECT_EQ(App().GetProfileInt(profilekeys::kGridSystemPanelUnits, -1), 2);
  EXPECT_EQ(App().GetProfileInt(profilekeys::kGridSystemType, -1), 0);
  EXPECT_EQ(App().GetProfileInt(profilekeys::kGridSystemName, -1), 1);
  EXPECT_EQ(App().GetProfileInt(profilekeys::kGridSystemSize, -1), 1);
  EXPECT_EQ(App().GetProfileString(profilekeys::kBorderXImperial), "304.80");
  // 4 ft in hundredths of a millimetre, for the key of tiles, Recessa, inches.
  EXPECT_EQ(App().GetProfileInt("GENERAL_OPTIONS\\DEF_HNG_DIST\\P2_IMP", "24 x 48", 0), 121920);
  // The system's measurement system follows the units: 2.
  EXPECT_EQ(m_system->GetSettings().GetMeasurementSystem(), 2);

  // A new system reads the border back.
  m_system = nullptr;
  // A fresh room's model reads the border from the profile back into inches.
  auto next = Open("Recessa", "24 x 48");
  EXPECT_FLOAT_EQ(next->m_fBorderX, 12.0f);
}

TEST_F(DlgGridApplyTest, AreaOnlyProjectGetsNoLayout) {
  m_system = AddRoom(6000, 4800);
  // In an area-only project the area field is enabled, and applying keeps a grid with no main
  // lines.
  m_doc.SetAreaOnly(true);
  auto m = Open("Flatpan", "600 x 600");
  EXPECT_TRUE(m->m_areaEnabled);
  m->m_dArea = 40.0;
  ASSERT_TRUE(m->ApplyToGridSystem());
  EXPECT_TRUE(m_system->GetSettings().HasGrid());
  EXPECT_EQ(m_system->GetSettings().GetMainLines().GetCount(), 0u);
  // The area is stored multiplied by 10^6, so 40 becomes 40.0e6.
  EXPECT_DOUBLE_EQ(m_system->GetManualArea(), 40.0e6);

  // An area of 0 asks; Cancel keeps the dialog open.
  m->m_dArea = 0.0;
  m_ui.answers.push_back(IUserInterface::IdCancel);
  EXPECT_FALSE(m->ApplyToGridSystem());
}

TEST_F(DlgGridApplyTest, PlenumOutsideTheHangerRange) {
  auto m = Open("Flatpan", "600 x 600");
  m_system->GetHanger().SetItemNumber("J417053");
  m_system->GetHanger().SetMinLength(300);
  m_system->GetHanger().SetMaxLength(1500);
  // A plenum of 200 is below the hanger's 300 to 1500 range. Cancel to the question refuses the
  // apply and keeps the hanger.
  m->m_fPlenumDepth = 200.0f;
  m_ui.answers.push_back(IUserInterface::IdCancel);
  EXPECT_FALSE(m->ApplyToGridSystem());
  EXPECT_TRUE(HasMessage("not compatible with this plenum depth"));
  EXPECT_EQ(m_system->GetHanger().GetItemNumber(), "J417053");

  int page = 0;
  // The items-sheet runner is replaced to see where the OK answer leads: the sheet for this
  // system, filter All, opened on page 6. With the stub returning 1, the apply goes on and stores
  // the plenum depth.
  itemssheet::SetRunner([&](CQuantoraDoc&, CGridSystem& s, const QString& filter, int start) {
    EXPECT_EQ(&s, m_system);
    EXPECT_EQ(filter, "All");
    page = start;
    return 1;
  });
  m_ui.answers.push_back(IUserInterface::IdOk);
  EXPECT_TRUE(m->ApplyToGridSystem());
  // Page 6 is the start page the apply asked for.
  EXPECT_EQ(page, 6);
  EXPECT_EQ(m_system->GetSettings().GetPlenumDepth(), 200.0f);
}

TEST_F(DlgGridApplyTest, GuideSpecificationModeRunsTheGuideAfterApplying) {
  int runs = 0;
  // The guide runner is a static hook. It checks that the grid is already applied when it runs,
  // and it is reset at the end so later tests are unaffected.
  CDlgGridModel::SetGuideSpecRunner([&](CQuantoraDoc& doc) {
    EXPECT_EQ(&doc, &m_doc);
    EXPECT_TRUE(m_system->GetSettings().HasGrid());
    ++runs;
  });
  m_system = AddRoom(6000, 4800);
  // Mode 1 makes OnOK run the guide once after applying, and then clears the mode.
  CDlgGridModel m(&m_doc, 1);
  ASSERT_TRUE(m.Initialise());
  EXPECT_TRUE(m.OnOK());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(m.m_nGuideSpecMode, 0);
  // The button keeps the dialog open; OK afterwards applies without it.
  m.OnGuideSpec();
  // OnGuideSpec runs the guide directly; the next OnOK, with the mode now 0, does not run it.
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(m.OnOK());
  EXPECT_EQ(runs, 2);
  CDlgGridModel::SetGuideSpecRunner(nullptr);
}

TEST_F(DlgGridApplyTest, NoPanelForTheModuleIsToldButApplied) {
  auto m = Open("Flatpan");
  // A custom 700 x 700 module has no panel in the data: the user is told, but the apply still
  // succeeds.
  Custom(*m, 700.0f, 700.0f);
  EXPECT_TRUE(m->ApplyToGridSystem());
  EXPECT_TRUE(HasMessage("No data available for the current selection."));
}

}  // namespace
