// Checks the sample databases built from data/sql: every table and column the
// program reads is there, every filter and keyword the program applies finds
// rows, and the tables agree with each other where the program joins them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <map>
#include <memory>

#include "platform/database.h"
#include "platform/profile.h"
#include "platform/uiseam.h"

namespace {

// Every test opens its files from this folder of the build tree. The macro and the literal are
// joined at compile time into one string.
QString DataDir() { return QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora"); }

// The fixture is created anew for each test, so the cache of open databases and the recorded
// messages last for one test only.
class SampleDatabases : public ::testing::Test {
 protected:
  // On first use, operator[] inserts a null pointer, and the file is then opened read-only. Later
  // calls with the same name reuse that object. If opening fails, the failure is recorded but the
  // object is still kept and returned, so later queries on it fail inside Rows with the database's
  // own error text.
  CDatabase& Open(const QString& file) {
    auto& db = m_open[file];
    if (!db) {
      db = std::make_unique<CDatabase>();
      EXPECT_TRUE(db->Open(DataDir() + "/" + file, /*readOnly=*/true)) << file.toStdString();
    }
    return *db;
  }

  // All rows of a query as maps of column to text.
  std::vector<std::map<QString, QString>> Rows(const QString& file, const QString& sql,
                                               const QVariantList& params = {}) {
    // A failing query records its SQL and LastError and gives an empty list. Any test that expects
    // rows from it therefore fails a second time.
    std::vector<std::map<QString, QString>> rows;
    auto rs = Open(file).Query(sql, params);
    EXPECT_TRUE(rs.has_value()) << sql.toStdString() << ": "
                                << Open(file).LastError().toStdString();
    if (!rs) return rows;
    // Each field is read as text by column name. A result with two columns of the same name keeps
    // only the later value in the map.
    for (; !rs->IsEOF(); rs->MoveNext()) {
      std::map<QString, QString> row;
      for (const QString& c : rs->Columns()) row[c] = rs->GetFieldString(c);
      rows.push_back(std::move(row));
    }
    return rows;
  }

  // Any message that the code under test sent to the user interface during the test fails it. The
  // streamed text is only built when the expectation fails, so front() is never reached on an
  // empty list.
  void TearDown() override {
    EXPECT_TRUE(m_ui.messages.empty()) << m_ui.messages.front().text.toStdString();
  }

  // Owns one database per file name for the length of one test.
  std::map<QString, std::unique_ptr<CDatabase>> m_open;
  // Collects the messages whose texts TearDown checks.
  CScopedRecordingUserInterface m_ui;
};

// Both product databases must have the same tables, so every table listed with this list is
// checked in each of the two files.
const QStringList kProductFiles = {"data_eng.db", "data_usa.db"};

TEST_F(SampleDatabases, EveryTableHasTheColumnsTheProgramReads) {
  // The carton and priced column groups are shared by the product tables and joined to each
  // table's own columns with QStringList's operator+.
  const QStringList carton = {"PIECES_PER_CARTON", "SURFACE_PER_CARTON", "CARTON_WEIGHT",
                              "CARTONS_PER_PALLET", "HUMIDITY"};
  const QStringList priced = {"ITEM_NR", "NAME", "PRICE", "INST_TIME", "MEASUREMENT_SYSTEM"};
  struct Table {
    QStringList files;
    const char* name;
    QStringList columns;
  };
  // SURFACES lists no columns: it is only checked to exist and to have rows.
  const std::vector<Table> tables = {
      {{"settings.db"},
       "DATA_GROUPS",
       {"ID", "NAME_ORIG", "NAME_ENG", "NAME_USA", "NAME_DEU", "NAME_FRN", "NAME_HOL",
        "MAIN_DATA_FILE_NAME", "ACOUSTIC_DATA_FILE_NAME", "AVAILABLE", "GRID_SYSTEMS_OFFER",
        "TEMPLATENAME"}},
      {{"settings.db"},
       "EXTRA_INFO",
       {"ITEM_NR", "TYPE", "SUB_TYPE", "FOR_EDGE_DETAIL", "COUNTRY", "EXTRA_DATA"}},
      {{"settings.db"},
       "SYSTEMS",
       {"TYPE", "MEASUREMENT_SYSTEM", "COUNTRY", "SYSTEM_TYPE", "TYPE_ORDER", "WIDTH", "HEIGHT",
        "SIZE_ORDER"}},
      {kProductFiles, "SETTINGS", {"CURRENCY", "DATE", "PANELS_DATA_SHEET"}},
      {kProductFiles, "GRIDS",
       priced + carton +
           QStringList{"ITEM_NR_EXT", "COLOUR", "GRID_TYPE", "FOR_EDGE_DETAIL", "SYSTEM", "EXPOSED",
                       "LENGTH", "HEIGHT", "THICKNESS", "F_L_SLOTS", "MIDDLE_SLOTS"}},
      {kProductFiles, "PANELS",
       priced + carton +
           QStringList{"ITEM_NR_EXT", "COLOUR", "PANEL_TYPE", "EDGE_DETAIL", "PRODUCT_RANGE",
                       "WIDTH", "LENGTH", "THICKNESS", "FIRE_RATING", "SOUND_ABSORPTION",
                       "SOUND_ATTENUATION", "LIGTH_REFLECTANCE", "SURFACE_DESC", "DATA_SHEET"}},
      {kProductFiles, "HANGERS",
       priced + carton +
           QStringList{"FOR_EDGE_DETAIL", "FOR_HANGER", "LENGTH_MIN", "LENGTH_MAX", "HEIGHT",
                       "GAUGE"}},
      {kProductFiles, "PERIMETER",
       priced + carton +
           QStringList{"ITEM_NR_EXT", "COLOUR", "FOR_EDGE_DETAIL", "LENGTH", "EXPOSED", "HEIGHT",
                       "GAUGE"}},
      {kProductFiles, "ACCESSORIES",
       priced + carton + QStringList{"TYPE", "FOR_EDGE_DETAIL", "GAUGE"}},
      {kProductFiles, "SURFACES", {}},
      {{"acoustic.db"},
       "OBJECTS",
       {"NAME", "TYPE", "SHOW_AS_TREATMENT", "SA_125", "SA_250", "SA_500", "SA_1000", "SA_2000",
        "SA_4000", "NRC"}},
      {{"acoustic.db"},
       "RECOMENDET_VALUES",
       {"NAME", "CONSTANT_K", "CONSTANT_Q", "F125_MIN", "F125_MAX", "F250_MIN", "F250_MAX",
        "F500_MIN", "F500_MAX", "F1000_MIN", "F1000_MAX", "F2000_MIN", "F2000_MAX", "F4000_MIN",
        "F4000_MAX", "DEMO_WAV"}},
      {{"local_data.db"}, "ITEM_PRICES", {"ITEM_NR", "CURRENCY", "PRICE"}},
      {{"local_data.db"}, "ITEM_INST_TIMES", {"ITEM_NR", "INST_TIME"}},
  };
  // HasField checks the result's columns, so a column is found even when its table is empty.
  // ASSERT ends the test at the first table that cannot be queried.
  for (const Table& t : tables) {
    for (const QString& file : t.files) {
      SCOPED_TRACE(file.toStdString() + " " + t.name);
      // The table name is put in with arg because a bound parameter can only stand for a value,
      // not for a table.
      const auto rs = Open(file).Query(QStringLiteral("SELECT * FROM %1").arg(t.name));
      ASSERT_TRUE(rs.has_value());
      for (const QString& c : t.columns) EXPECT_TRUE(rs->HasField(c)) << c.toStdString();
      // Only the local prices ship empty.
      if (file != "local_data.db") {
        EXPECT_GT(rs->RowCount(), 0u);
      }
    }
  }
}

TEST_F(SampleDatabases, InstallationKeyOfTheBuildTreePointsAtTheBuiltFiles) {
  const CProfile setup(DataDir() + "/setup.ini", /*readOnly=*/true);
  const QString folder = setup.GetString("DATABASE_OPTIONS", "PATH");
  // Canonical paths let the same folder compare equal even when it is spelled with a different
  // separator, a "..", or a link.
  EXPECT_EQ(QFileInfo(folder).canonicalFilePath(), QFileInfo(DataDir()).canonicalFilePath());
  EXPECT_FALSE(setup.GetString("SETUP", "REINSTALLED").isEmpty());
  EXPECT_TRUE(setup.Contains("", "COMPANY"));
  // The "/" is appended so that a folder named like the setup folder plus more text, such as
  // "quantora2" beside "quantora", does not pass.
  for (const char* key : {"LANGUAGE_PATH", "ACOUSTICWAVSPATH", "GRIDSYSTEMSPATH", "TEMPLATEPATH",
                          "REGEMAILTEMPPATH", "HELPPATH"})
    EXPECT_TRUE(setup.GetString("GENERAL_OPTIONS", key).startsWith(folder + "/")) << key;
  for (const char* file : {"settings.db", "acoustic.db", "local_data.db"})
    EXPECT_TRUE(QFileInfo::exists(folder + "/" + file)) << file;
  // row.at throws if DATA_GROUPS lacks the column, which fails the test.
  for (const auto& row : Rows("settings.db", "SELECT * FROM DATA_GROUPS")) {
    EXPECT_TRUE(QFileInfo::exists(folder + "/" + row.at("MAIN_DATA_FILE_NAME")))
        << row.at("NAME_ORIG").toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + "/" + row.at("ACOUSTIC_DATA_FILE_NAME")));
  }
}

// Every market is named in every program language: the country lists and
// the status bar show no English name in another language.
TEST_F(SampleDatabases, EveryCountryIsNamedInEveryLanguage) {
  // The eleven codes are the program languages whose NAME_ columns must all be filled.
  for (const auto& row : Rows("settings.db", "SELECT * FROM DATA_GROUPS")) {
    for (const char* language :
         {"ENG", "USA", "SPA", "DEU", "FRN", "RUS", "POL", "HOL", "ITA", "CHI", "SVK"}) {
      // find is used instead of at so that a missing column gives a readable failure instead of an
      // exception.
      const auto name = row.find(QStringLiteral("NAME_") + language);
      ASSERT_NE(name, row.end()) << "no column NAME_" << language;
      // trimmed makes a name made only of blanks count as empty.
      EXPECT_FALSE(name->second.trimmed().isEmpty())
          << row.at("NAME_ORIG").toStdString() << " has no name in " << language;
    }
  }
}

// Each case's query must return at least one row in every one of its files.
TEST_F(SampleDatabases, EveryFilterOfTheProgramFindsRows) {
  struct Case {
    QStringList files;
    QString sql;
    QVariantList params;
  };
  const QStringList eng = {"data_eng.db"};
  const QStringList both = kProductFiles;
  std::vector<Case> cases = {
      {{"settings.db"}, "SELECT * FROM DATA_GROUPS WHERE NAME_ORIG = ?", {"United Kingdom"}},
      {{"settings.db"},
       "SELECT * FROM DATA_GROUPS WHERE AVAILABLE = 'Y' AND GRID_SYSTEMS_OFFER = ?",
       {"NA"}},
      {{"settings.db"}, "SELECT * FROM DATA_GROUPS WHERE AVAILABLE <> 'Y'", {}},
      {{"settings.db"}, "SELECT * FROM EXTRA_INFO WHERE FOR_EDGE_DETAIL <> ''", {}},
      {both, "SELECT DISTINCT PRODUCT_RANGE FROM PANELS WHERE PANEL_TYPE='P'", {}},
      {both, "SELECT DISTINCT PRODUCT_RANGE FROM PANELS WHERE PANEL_TYPE='T'", {}},
      {both, "SELECT * FROM PANELS WHERE PRODUCT_RANGE LIKE '%Métal%'", {}},
      {eng, "SELECT * FROM PANELS WHERE PRODUCT_RANGE LIKE ?", {"Architect's Choice"}},
      {eng, "SELECT * FROM PANELS WHERE PRODUCT_RANGE LIKE '%Metal%' AND PANEL_TYPE='P'", {}},
      {both, "SELECT * FROM PANELS WHERE HUMIDITY = '100'", {}},
      {both, "SELECT * FROM PANELS WHERE ITEM_NR <> ITEM_NR_EXT", {}},
      {eng, "SELECT * FROM GRIDS WHERE GRID_TYPE LIKE '%MR%' AND GRID_TYPE LIKE '%LCT%'", {}},
      {eng, "SELECT * FROM GRIDS WHERE ITEM_NR LIKE '%527196%'", {}},
      {eng, "SELECT * FROM HANGERS WHERE FOR_HANGER <> ''", {}},
      {eng, "SELECT * FROM PERIMETER WHERE ITEM_NR IN ('J308461', 'J308462', 'J308463')", {}},
      {eng, "SELECT * FROM PERIMETER WHERE ITEM_NR LIKE '%Y2605%' OR ITEM_NR LIKE '%Y2717%'", {}},
  };
  // The type is wrapped in wildcards, so "MR" becomes "%MR%" and matches any GRID_TYPE that
  // contains it.
  for (const char* type : {"MR", "MCH", "LCT", "SCT", "SCG"})
    cases.push_back({both,
                     "SELECT DISTINCT * FROM GRIDS WHERE GRID_TYPE LIKE ?",
                     {QStringLiteral("%%1%").arg(type)}});
  // These types are bound without wildcards, so the whole TYPE value must match the pattern.
  for (const char* type : {"Wedges", "HangerBracket", "ZSectionConnector", "MRConnector",
                           "MRtoWallConnector", "MRtoSpringBarConnector", "SpringBarConnector",
                           "PlugInClip", "SecurityClip", "CFWeddges", "LWeddges", "Accessories"})
    cases.push_back({eng, "SELECT DISTINCT * FROM ACCESSORIES WHERE TYPE LIKE ?", {type}});
  for (const char* item : {"J417283", "J417053", "E26347", "E5910", "E5920", "HX694", "HX37"})
    cases.push_back(
        {eng, "SELECT * FROM HANGERS WHERE ITEM_NR LIKE ?", {QStringLiteral("%%1%").arg(item)}});
  // The ten lists of the acoustic data window.
  for (const char* where : {"TYPE LIKE 'W'AND SHOW_AS_TREATMENT LIKE 'Y'",
                            "TYPE LIKE 'F'AND SHOW_AS_TREATMENT LIKE 'Y'",
                            "(TYPE LIKE 'C' OR TYPE LIKE 'c') AND SHOW_AS_TREATMENT LIKE 'Y'",
                            "TYPE LIKE 'B'", "TYPE LIKE 'W'", "(TYPE LIKE 'C' OR TYPE LIKE 'c') ",
                            "TYPE LIKE 'c'", "TYPE LIKE 'F'", "TYPE LIKE 'M'", "TYPE LIKE 'O'"})
    cases.push_back(
        {{"acoustic.db"}, QStringLiteral("SELECT DISTINCT * FROM OBJECTS WHERE ") + where, {}});
  // Only the rows with a DEMO_WAV other than 'S' are required here.
  cases.push_back(
      {{"acoustic.db"}, "SELECT DISTINCT * FROM RECOMENDET_VALUES WHERE DEMO_WAV <> 'S'", {}});

  for (const Case& c : cases) {
    for (const QString& file : c.files) {
      // The trace shows only the first parameter, and no case here has more than one.
      SCOPED_TRACE(
          file.toStdString() + ": " + c.sql.toStdString() + " " +
          (c.params.isEmpty() ? std::string() : c.params.front().toString().toStdString()));
      EXPECT_FALSE(Rows(file, c.sql, c.params).empty());
    }
  }
}

TEST_F(SampleDatabases, EveryExtraInfoKeywordIsCarriedByAnArticle) {
  // Maps an EXTRA_INFO TYPE to the product table that holds the article. A TYPE missing from this
  // map stops the test.
  const std::map<QString, QString> tableOfType = {{"GRIDS", "GRIDS"},
                                                  {"HANGER", "HANGERS"},
                                                  {"ACCESSORY", "ACCESSORIES"},
                                                  {"PERIMETER", "PERIMETER"}};
  // Every EXTRA_DATA is joined with blanks into one text, so each keyword only needs to appear in
  // some row.
  QString all;
  for (const auto& row : Rows("settings.db", "SELECT * FROM EXTRA_INFO")) {
    SCOPED_TRACE(row.at("ITEM_NR").toStdString());
    all += row.at("EXTRA_DATA") + " ";
    const auto table = tableOfType.find(row.at("TYPE"));
    ASSERT_NE(table, tableOfType.end());
    // Rows for the "NA" market are looked up in the US file, and every other COUNTRY in the
    // English file.
    const QString file = row.at("COUNTRY") == "NA" ? "data_usa.db" : "data_eng.db";
    EXPECT_FALSE(Rows(file, QStringLiteral("SELECT * FROM %1 WHERE ITEM_NR = ?").arg(table->second),
                      {row.at("ITEM_NR")})
                     .empty());
  }
  // The search is case-sensitive. The trailing "(" requires the argument form: "WireLength(3)"
  // does not contain "Wire(", so both keywords are listed.
  for (const char* keyword :
       {"Bandraster", "NonCorrosive", "HookOn3_V2", "HookOn3_V1", "Expandable(", "Corridor(",
        "ForMR(", "MinDepth(", "MaxDepth(", "MaxWidth(", "Accessories(", "Connection", "Normal",
        "IgnoreHeight", "IgnoreCorrosive", "Wire(", "WireLength("})
    EXPECT_TRUE(all.contains(keyword)) << keyword;
}

// The Grid & Panels dialog offers the module sizes of SYSTEMS and refuses a
// module for which the market's product database has no panel.
TEST_F(SampleDatabases, EveryOfferedSystemHasPanelsGridHangersAndTrims) {
  // If two data groups share a GRID_SYSTEMS_OFFER, the later row decides the file.
  std::map<QString, QString> productFileOfMarket;
  for (const auto& row : Rows("settings.db", "SELECT * FROM DATA_GROUPS"))
    productFileOfMarket[row.at("GRID_SYSTEMS_OFFER")] = row.at("MAIN_DATA_FILE_NAME");

  const auto systems = Rows("settings.db", "SELECT * FROM SYSTEMS");
  ASSERT_FALSE(systems.empty());
  QSet<QString> combos;
  // For each offered system, the market's product file must have a fitting panel, an MR grid, a
  // hanger with an empty FOR_HANGER, and a perimeter trim.
  for (const auto& s : systems) {
    const QString code = s.at("SYSTEM_TYPE");
    SCOPED_TRACE((s.at("COUNTRY") + " " + s.at("TYPE") + s.at("MEASUREMENT_SYSTEM") + " " + code +
                  " " + s.at("WIDTH") + " x " + s.at("HEIGHT"))
                     .toStdString());
    // The key joins market, TYPE and unit. For example, "EURO" + "T" + "M" gives "EUROTM", which
    // the loop at the end looks for.
    combos.insert(s.at("COUNTRY") + s.at("TYPE") + s.at("MEASUREMENT_SYSTEM"));
    ASSERT_TRUE(productFileOfMarket.count(s.at("COUNTRY")));
    const QString file = productFileOfMarket.at(s.at("COUNTRY"));
    // The code is matched as a substring, so a one-letter code such as "F" matches any edge detail
    // that contains it.
    const QString like = "%" + code + "%";
    const QString unit = s.at("MEASUREMENT_SYSTEM");
    // The size is tried both ways round, so a panel stored as 600 wide and 1200 long satisfies a
    // 1200 x 600 module.
    EXPECT_FALSE(Rows(file,
                      "SELECT * FROM PANELS WHERE PANEL_TYPE = ? AND EDGE_DETAIL LIKE ? AND "
                      "MEASUREMENT_SYSTEM = ? AND "
                      "((WIDTH = ? AND LENGTH = ?) OR (WIDTH = ? AND LENGTH = ?))",
                      {s.at("TYPE"), like, unit, s.at("WIDTH"), s.at("HEIGHT"), s.at("HEIGHT"),
                       s.at("WIDTH")})
                     .empty());
    EXPECT_FALSE(Rows(file,
                      "SELECT * FROM GRIDS WHERE GRID_TYPE LIKE '%MR%' AND FOR_EDGE_DETAIL LIKE ?",
                      {like})
                     .empty());
    EXPECT_FALSE(
        Rows(file, "SELECT * FROM HANGERS WHERE FOR_EDGE_DETAIL LIKE ? AND FOR_HANGER = ''", {like})
            .empty());
    EXPECT_FALSE(
        Rows(file, "SELECT * FROM PERIMETER WHERE FOR_EDGE_DETAIL LIKE ?", {like}).empty());
  }
  // Both markets offer tiles and planks; the metric market in mm only.
  for (const char* combo : {"EUROTM", "EUROPM", "NATI", "NAPI"})
    EXPECT_TRUE(combos.contains(combo)) << combo;
}

// A system's name carries its edge detail as the text that the layout looks
// for; the first name found, in the layout's order, must give the row's code.
TEST_F(SampleDatabases, SystemNamesCarryTheirEdgeDetail) {
  // The pairs are searched in this order and the first hit wins. A name with none of these texts
  // leaves the code empty, which fails unless SYSTEM_TYPE is empty too.
  const std::vector<std::pair<QString, QString>> nameToCode = {
      {"Flatpan", "F"},     {"W2", "W2"},   {"Recessa", "R"}, {"Slimline", "S"},
      {"H2J2", "H2J2"},     {"QV2", "QV2"}, {"H4J4", "H4J4"}, {"Hook-on 5", "HN5"},
      {"Hook-on 3", "HN3"}, {"Elvo", "E"},  {"Dorado", "D"},  {"Lunetta", "LU"}};
  for (const auto& s : Rows("settings.db", "SELECT * FROM SYSTEMS")) {
    QString code;
    for (const auto& [name, c] : nameToCode) {
      if (s.at("NAME").contains(name)) {
        code = c;
        break;
      }
    }
    EXPECT_EQ(code, s.at("SYSTEM_TYPE")) << s.at("NAME").toStdString();
  }
}

// Runs over each of the three tables in both product files.
TEST_F(SampleDatabases, ColourVariantsHaveTheirBaseRowAndColourCode) {
  for (const QString& file : kProductFiles) {
    for (const char* table : {"PANELS", "PERIMETER", "GRIDS"}) {
      SCOPED_TRACE(file.toStdString() + " " + table);
      for (const auto& row :
           Rows(file,
                QStringLiteral("SELECT ITEM_NR_EXT,ITEM_NR,COLOUR,PRICE FROM %1").arg(table))) {
        const QString item = row.at("ITEM_NR");
        // Each row's ITEM_NR must also be found as a row whose ITEM_NR_EXT and ITEM_NR both equal
        // it.
        EXPECT_FALSE(
            Rows(file,
                 QStringLiteral("SELECT NAME FROM %1 WHERE ITEM_NR_EXT = ? AND ITEM_NR = ?")
                     .arg(table),
                 {item, item})
                .empty())
            << item.toStdString();
        // COLOUR must end with two word characters in parentheses. "(WH)" at the end passes, while
        // "(W)" or a trailing blank fails.
        EXPECT_TRUE(row.at("COLOUR").contains(QRegularExpression(R"(\(\w\w\)$)")))
            << row.at("COLOUR").toStdString();
        EXPECT_GT(row.at("PRICE").toDouble(), 0.0);
      }
    }
  }
}

TEST_F(SampleDatabases, ProductSettingsGiveCurrencyAndDate) {
  struct Case {
    const char* file;
    const char* currency;
  };
  for (const Case& c : {Case{"data_eng.db", "EUR"}, Case{"data_usa.db", "USD"}}) {
    const auto rows = Rows(c.file, "SELECT DISTINCT * FROM SETTINGS");
    // DISTINCT folds identical duplicate rows into one, so only settings rows that differ fail the
    // one-row check.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("CURRENCY"), c.currency);
    // DATE must be two digits, a blank, two digits, a blank and four digits, with nothing around
    // them.
    EXPECT_TRUE(rows[0].at("DATE").contains(QRegularExpression(R"(^\d\d \d\d \d{4}$)")))
        << rows[0].at("DATE").toStdString();
  }
}

}  // namespace
