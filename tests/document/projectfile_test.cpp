// Project files of every version, built byte by byte, read into a document;
// round trips, conversions, refused and damaged files, atomic saves and the
// extension block after the last record.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

#include "ceiling/column.h"
#include "ceiling/gridlayout.h"
#include "core/quantoraapp.h"
#include "document/dimline.h"
#include "document/documentresults.h"
#include "document/legend.h"
#include "document/projectdetailsppmodel.h"
#include "document/quantoradoc.h"
#include "document/ui/projectprompts.h"
#include "gridsystembytes.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "settings/extensionblock.h"
#include "settings/generalsettings.h"
#include "stocklengthcases.h"
#include "systemnumberfields.h"
#include "testsupport.h"

namespace {

// What the fixtures put into each file.
constexpr double kManualArea = 2500000.0;
constexpr int32_t kEditMode = 7;
constexpr uint16_t kDrawFlags = 0x3F;

// An acoustic block in state 0 with one room of four walls and, from
// version 3 on, one column; every list is empty.
void WriteAcoustic(RecordWriter& w) {
  const int v = w.Version();
  w.Int(0);
  if (v != 2) w.Int(1);
  w.Double(3000).Double(2e7).Int(1).Int(4);
  for (auto [x, y] : {std::pair{0, 0}, {5000, 0}, {5000, 4000}, {0, 4000}}) w.Double(x).Double(y);
  w.Double(5001).Double(4001).Double(-1).Double(-1);
  for (int i = 0; i < 7; ++i) w.Int(0);
  if (v == 2) {
    for (int i = 0; i < 6; ++i) w.Double(99.0);
  } else {
    for (int i = 0; i < 4; ++i) w.Int(0);
    w.Int(4);
    for (int i = 0; i < 4; ++i) w.Int(0);
  }
  if (v >= 3) {
    w.Int(1).Word(4);
    for (auto [x, y] : {std::pair{1000, 1000}, {1000, 1400}, {1400, 1400}, {1400, 1000}}) {
      // Before version 8 a column point carried 8 bytes of nothing first.
      if (v < 8) w.Double(-7.0);
      w.Double(x).Double(y);
    }
    w.Int(0);
  }
}

void WriteCostSettings(RecordWriter& w) {
  const int v = w.Version();
  w.Str("dummy").Str("dummy");
  if (v >= 5)
    w.Double(250.0).Double(300.0);
  else
    w.Word(250).Word(300);
  w.Double(3.0).Double(4.0);
  if (v < 6) w.Double(99.0);
  w.Str("GBP").Double(17.5).Double(5.0).Int(7).Byte(1).Str("fax");
  if (v > 2) w.Str("title");
  if (v >= 3) w.Byte(0);
  if (v >= 6) {
    w.Double(8.0).Int(10).Int(11).Int(12).Double(20.0).Double(21.0).Double(22.0).Int(2);
    w.Str("USD");
  }
}

// The file with x of the room corner (3000, 4000) replaced.
QByteArray WithCornerX(QByteArray file, float x) {
  const float corner[2] = {3000.0f, 4000.0f};
  const qsizetype at = file.indexOf(QByteArray(reinterpret_cast<const char*>(corner), 8));
  EXPECT_GT(at, 0);
  if (at > 0) memcpy(file.data() + at, &x, 4);
  return file;
}

// The file with y of the room corner (3000, 4000) replaced.
QByteArray WithCornerY(QByteArray file, float y) {
  const float corner[2] = {3000.0f, 4000.0f};
  const qsizetype at = file.indexOf(QByteArray(reinterpret_cast<const char*>(corner), 8));
  EXPECT_GT(at, 0);
  if (at > 0) memcpy(file.data() + at + 4, &y, 4);
  return file;
}

// The file with the four room corners replaced, in order.
QByteArray WithRoom(QByteArray file, std::initializer_list<std::pair<float, float>> room) {
  const float corners[4][2] = {{0, 4000}, {3000, 4000}, {3000, 0}, {0, 0}};
  auto to = room.begin();
  for (const auto& corner : corners) {
    const qsizetype at = file.indexOf(QByteArray(reinterpret_cast<const char*>(corner), 8));
    EXPECT_GT(at, 0);
    if (at > 0) {
      memcpy(file.data() + at, &to->first, 4);
      memcpy(file.data() + at + 4, &to->second, 4);
    }
    ++to;
  }
  return file;
}

// The file with the panels' width (side 0) or length (side 1) replaced.
QByteArray WithPanelSide(QByteArray file, int side, double value) {
  const double sizes[3] = {600.0, 600.0, 15.0};  // width, length, thickness
  const qsizetype at = file.indexOf(QByteArray(reinterpret_cast<const char*>(sizes), 24));
  EXPECT_GT(at, 0);
  if (at > 0) memcpy(file.data() + at + 8 * side, &value, 8);
  return file;
}

// The file with the first copy of `from`'s bytes replaced by `to`'s.
template <typename T>
QByteArray WithValue(QByteArray file, const T& from, const T& to) {
  const qsizetype at = file.indexOf(QByteArray(reinterpret_cast<const char*>(&from), sizeof(T)));
  EXPECT_GT(at, 0);
  if (at > 0) memcpy(file.data() + at, &to, sizeof(T));
  return file;
}

// The hanger distance and the greatest distance to a wall of the fixture.
struct HangerDistances {
  float distance;
  float maxToWall;
};

// The channel shift, distance and largest border and the plenum depth of
// the fixture, side by side.
struct ChannelAndPlenum {
  float shift;
  float distance;
  float maxBorder;
  float plenum;
};

// Two floats side by side: the fixture's minimum border sizes (200 and 250).
struct TwoFloats {
  float first;
  float second;
};

// Two doubles side by side: the fixture's discounts (3 and 4), its taxes
// (17.5 and 5).
struct TwoDoubles {
  double first;
  double second;
};

// Price, discount and installation time of the fixture's perimeter trim.
struct PriceDiscountTime {
  double price;
  double discount;
  double time;
};

// The file with the waste after the fixture's taxes replaced.
QByteArray WithWaste(QByteArray file, int32_t waste) {
  const TwoDoubles taxes{17.5, 5.0};
  const qsizetype at = file.indexOf(QByteArray(reinterpret_cast<const char*>(&taxes), 16));
  EXPECT_GT(at, 0);
  if (at > 0) memcpy(file.data() + at + 16, &waste, 4);
  return file;
}

// The file with the fixture's tax on labour (8) and profit (12) replaced.
QByteArray WithLabourTaxAndProfit(QByteArray file, double tax, int32_t profit) {
  const double fixtureTax = 8.0;
  const int32_t fixtureWholes[3] = {10, 11, 12};
  QByteArray from(reinterpret_cast<const char*>(&fixtureTax), 8);
  from.append(reinterpret_cast<const char*>(fixtureWholes), 12);
  const qsizetype at = file.indexOf(from);
  EXPECT_GT(at, 0);
  if (at > 0) {
    memcpy(file.data() + at, &tax, 8);
    memcpy(file.data() + at + 16, &profit, 4);
  }
  return file;
}

void WriteAdress(RecordWriter& w) {
  w.Str("Acme").Str("Ann").Str("Main St").Str("Town").Str("Land").Str("123").Byte(0);
  if (w.Version() > 1) w.Str("Serif");
  if (w.Version() >= 6) w.Str("Back St").Str("ann@example.org");
}

void WriteTransfer(RecordWriter& w) {
  w.Int(150).Int(80).Int(100).Float(10.0f).Float(20.0f);
  if (w.Version() < 3) w.Byte(0xAA);
  w.Byte(1);
}

void WriteLegend(RecordWriter& w) {
  w.Byte(1).Byte(0).Float(100.0f).Float(200.0f).Float(900.0f).Float(50.0f);
}

void WriteResults(RecordWriter& w) {
  const int v = w.Version();
  for (int i = 1; i <= 8; ++i) w.Str(QStringLiteral("form %1").arg(i));
  if (v > 6) {
    w.Str("form 10").Str("form 9");
    for (int i = 11; i <= 14; ++i) w.Str(QStringLiteral("form %1").arg(i));
  }
}

// A project file of `version` with one space holding `systems` ceiling
// systems (versions 1 and 2 always hold exactly one).
QByteArray ProjectFile(int version, int systems = 1) {
  RecordWriter w(version, version >= 9);
  w.Word(static_cast<uint16_t>(version));
  if (version < 3) w.Double(kManualArea);
  w.Int(0).Int(11).Int(12).Int(13).Int(14).Int(kEditMode);
  if (version > 2) w.Word(kDrawFlags);

  CGridSystem system;
  FillSystem(system, version);
  if (version >= 6) {
    w.Count(1).Object("CProjectSpace");
    w.Count(static_cast<uint16_t>(systems));
    for (int i = 0; i < systems; ++i) {
      w.Object("CGridSystem");
      WriteGridSystem(w, system);
    }
    WriteTransfer(w);
    w.Count(0).Count(0);  // dimension lines, services
    WriteLegend(w);
    WriteAcoustic(w);
    WriteCostSettings(w);
    WriteAdress(w);
    w.Str("Project X").Str("01.02.2003");
  } else if (version >= 3) {
    w.Count(static_cast<uint16_t>(systems));
    for (int i = 0; i < systems; ++i) {
      w.Object("CGridSystem");
      WriteGridSystem(w, system);
    }
    WriteTransfer(w);
    WriteCostSettings(w);
    w.Count(0).Count(0);
    WriteLegend(w);
    WriteAdress(w);
    WriteAcoustic(w);
  } else {
    WriteOutline(w, system.GetRoofShape());
    WriteSettings(w, system.GetSettings());
    WriteCells(w, system.GetCells());
    WriteTransfer(w);
    WriteGridElement(w, system.GetMainRunner());
    WriteGridElement(w, system.GetLongCrossTee());
    WriteGridElement(w, system.GetShortCrossTee());
    WritePanels(w, system.GetPanels());
    WriteHanger(w, system.GetHanger());
    WriteAccessoryList(w, system.GetHangerAccessories());
    w.Str("edge");  // the one accessory record, without a tag
    WriteElementPart(w, CAccessories());
    WritePerimeter(w, system.GetPerimeter());
    WriteCostSettings(w);
    if (version == 2) WriteAcoustic(w);
  }
  if (version > 3) WriteResults(w);
  return w.Data();
}

// Files are opened as the program's window opens them: the conversion is
// asked through the seam and what the open reports is shown there.
using projectprompts::AskToConvert;
using projectprompts::Open;

// Loads `bytes` through the document's own record reader.
bool LoadRecord(CQuantoraDoc& doc, const QByteArray& bytes, bool* atEnd = nullptr) {
  doc.SetConversionQuestion(AskToConvert);
  doc.DeleteContents();
  CArchive ar(bytes);
  doc.Serialize(ar);
  if (atEnd) *atEnd = ar.AtEnd();
  return !doc.GetLastLoadRefused();
}

class ProjectFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    CQuantoraApp::Instance().SetUnits(0);
  }
  QString Path(const QString& name) const { return m_dir.filePath(name); }
  QString Write(const QString& name, const QByteArray& bytes) const {
    QFile f(Path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return Path(name);
  }
  // `bytes` are refused on opening, with the damage named in the message.
  void ExpectRefusedNaming(const QByteArray& bytes, const char* damage) {
    CQuantoraDoc opened;
    m_ui.messages.clear();
    EXPECT_FALSE(Open(opened, Write("damaged.quantora", bytes)));
    QString text;
    for (const auto& m : m_ui.messages)
      if (m.text.contains("damaged or incomplete")) text = m.text;
    EXPECT_TRUE(text.contains(QLatin1String(damage))) << text.toStdString();
  }

  // `bytes` open with their one ceiling system kept as the file holds it
  // (`kept`, as OutlineNumbers gives it) and not laid out, saying `why`
  // once; saved and opened again they are the same.
  void ExpectOpenedKeptAndRefused(const QByteArray& bytes, const QString& why,
                                  const std::vector<double>& kept);

  QTemporaryDir m_dir;
  CScopedRecordingUserInterface m_ui;
};

TEST_F(ProjectFileTest, EveryVersionReadsItsOwnLayout) {
  for (int version = 1; version <= 9; ++version) {
    SCOPED_TRACE(version);
    CQuantoraDoc doc;
    m_ui.messages.clear();
    bool atEnd = false;
    ASSERT_TRUE(LoadRecord(doc, ProjectFile(version), &atEnd));
    EXPECT_TRUE(atEnd);
    // Older files are converted only after the user agreed.
    EXPECT_EQ(m_ui.messages.size(), version < 9 ? 1u : 0u);
    EXPECT_EQ(doc.GetDataVersion(), 9);

    EXPECT_EQ(doc.GetStoredView().drawingScroll, QPoint(11, 12));
    EXPECT_EQ(doc.GetStoredView().textScroll, QPoint(13, 14));
    EXPECT_EQ(doc.GetStoredView().editMode, kEditMode);
    EXPECT_TRUE(doc.IsAreaOnly());
    EXPECT_EQ(doc.GetStoredView().drawFlags,
              version > 2 ? kDrawFlags : CStoredView::kDefaultDrawFlags);

    ASSERT_EQ(doc.GetSpaces().GetCount(), 1u);
    CProjectSpace* space = doc.GetSpaces().GetHead();
    EXPECT_EQ(doc.GetActiveSpace(), space);
    ASSERT_EQ(space->GetGridSystems().GetCount(), 1u);
    const CGridSystem* system = space->GetGridSystems().GetHead();
    EXPECT_EQ(system->GetManualArea(), kManualArea);
    EXPECT_EQ(system->GetRoofShape().GetPointCount(), 4);
    EXPECT_EQ(space->GetTransfer().GetZoom(), 150);

    // Versions 1 and 2 hold the system's single accessory record at the head.
    if (version < 3) {
      ASSERT_FALSE(system->GetAccessories().IsEmpty());
      EXPECT_EQ(system->GetAccessories().GetHead()->GetEdgeDetail(), "edge");
    } else {
      EXPECT_FALSE(space->GetLegend().IsNotPlaced());
    }

    // The acoustic block exists from version 2 on; a column from version 3.
    const CAcousticData& acoustic = space->GetAcoustic().data;
    if (version == 1) {
      EXPECT_TRUE(acoustic.rooms.empty());
    } else {
      ASSERT_EQ(acoustic.rooms.size(), 1u);
      if (version >= 3) {
        ASSERT_EQ(acoustic.rooms[0].columns.size(), 1u);
        ASSERT_EQ(acoustic.rooms[0].columns[0]->outline.size(), 4u);
        EXPECT_EQ(acoustic.rooms[0].columns[0]->outline[2].x, 1400.0);
      }
    }

    const CGeneralSettings& settings = doc.GetSettings();
    EXPECT_EQ(settings.GetCurrency(), "GBP");
    EXPECT_EQ(settings.GetStepX(), 250.0);
    EXPECT_EQ(settings.GetCosts().waste, 7);
    EXPECT_EQ(settings.GetCosts().profit, version >= 6 ? 12 : 0);
    EXPECT_EQ(settings.GetDefaultCurrency(), version >= 6 ? "USD" : "EUR");

    // No customer address before version 3, no project details before 6.
    EXPECT_EQ(doc.GetCustomerAdress().GetCompany(), version >= 3 ? "Acme" : "");
    EXPECT_EQ(doc.GetCustomerAdress().GetStreet2(), version >= 6 ? "Back St" : "");
    EXPECT_EQ(doc.GetProjectDetails().projectName, version >= 6 ? "Project X" : "");
    // The results record from version 4 on, its last strings from version 7.
    const CResults& results = doc.GetResults();
    EXPECT_EQ(results.GetOrderFormText(0), version > 3 ? "form 1" : "");
    EXPECT_EQ(results.GetOrderFormText(CResults::kTelFax), version > 6 ? "form 10" : "");
  }
}

TEST_F(ProjectFileTest, VersionsOutsideOneToNineAreRefusedAfterTheVersion) {
  // A later version of the program's projects gets the version message; a
  // file that starts with no plausible version is no project at all.
  const struct {
    int version;
    const char* message;
  } cases[] = {{10, "Incompatible data file version."},
               {255, "Incompatible data file version."},
               {0, "This file is not a Quantora project."},
               {256, "This file is not a Quantora project."},
               {0x4B50, "This file is not a Quantora project."},  // "PK": a zip archive
               {0xFFFF, "This file is not a Quantora project."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    CQuantoraDoc doc;
    m_ui.messages.clear();
    QByteArray bytes = ProjectFile(9);
    bytes[0] = static_cast<char>(c.version & 0xFF);
    bytes[1] = static_cast<char>(c.version >> 8);
    CArchive ar(bytes);
    doc.DeleteContents();
    doc.Serialize(ar);
    EXPECT_TRUE(doc.GetLastLoadRefused());
    EXPECT_EQ(ar.Position(), 2);
    // Reported to the caller, shown by none.
    EXPECT_TRUE(m_ui.messages.empty());
    const CUserMessages& messages = doc.GetLastLoadMessages();
    ASSERT_EQ(messages.Size(), 1u);
    EXPECT_EQ(messages[0].Text(), c.message);
    EXPECT_EQ(messages[0].icon, IUserInterface::Exclamation);
    EXPECT_TRUE(doc.GetSpaces().IsEmpty());
  }
  // Too short to hold a version: no project either.
  for (const QByteArray& bytes : {QByteArray(), QByteArray(1, '\x09')}) {
    CQuantoraDoc doc;
    m_ui.messages.clear();
    CArchive ar(bytes);
    doc.DeleteContents();
    doc.Serialize(ar);
    EXPECT_TRUE(doc.GetLastLoadRefused());
    ASSERT_EQ(doc.GetLastLoadMessages().Size(), 1u);
    EXPECT_EQ(doc.GetLastLoadMessages()[0].Text(), "This file is not a Quantora project.");
  }
}

// Opening a file that is not a project (a text file here) says so, and
// keeps the document as it was.
TEST_F(ProjectFileTest, OpeningATextFileSaysItIsNoProject) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("notes.quantora");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Meeting room 2: 4 x 5 m\n");
  file.close();
  CQuantoraDoc doc;
  m_ui.messages.clear();
  EXPECT_FALSE(Open(doc, path));
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(m_ui.messages[0].text, "This file is not a Quantora project.");
}

TEST_F(ProjectFileTest, Version9RoundTripsByteForByte) {
  // The record as read is the record written.
  const QByteArray file = ProjectFile(9, 2);
  CQuantoraDoc doc;
  ASSERT_TRUE(LoadRecord(doc, file));
  QByteArray stored;
  {
    CArchive ar(&stored);
    doc.Serialize(ar);
  }
  EXPECT_EQ(stored.toHex(), file.toHex());

  // A saved project opens and saves again unchanged, record and block.
  CQuantoraDoc opened;
  ASSERT_TRUE(Open(opened, Write("round.quantora", file)));
  ASSERT_TRUE(opened.OnSaveDocument(Path("saved.quantora")));
  const QByteArray saved = testsupport::ReadAll(Path("saved.quantora"));
  CQuantoraDoc again;
  ASSERT_TRUE(Open(again, Path("saved.quantora")));
  EXPECT_EQ(again.SaveToBytes().toHex(), saved.toHex());
  // Nothing in it needs the extension block: the file is the record alone.
  QByteArray record;
  {
    CArchive ar(&record);
    again.Serialize(ar);
  }
  EXPECT_EQ(saved.toHex(), record.toHex());

  // With saved hours the block follows the record.
  again.GetSettings().GetCosts().foremanHours = 2.0;
  const QByteArray withHours = again.SaveToBytes();
  EXPECT_TRUE(withHours.startsWith(record));
  EXPECT_EQ(withHours.indexOf(CExtensionBlock::Marker()), record.size());
}

// Opening a project and saving it, then opening and saving what was saved,
// gives the same bytes twice: nothing in a file read changes with each save.
TEST_F(ProjectFileTest, OpenThenSaveIsAFixedPoint) {
  QByteArray angled;
  {
    // The program's own setter keeps the angle below 360, as reading does.
    CQuantoraDoc doc;
    auto system = std::make_unique<CGridSystem>();
    FillSystem(*system, 9);
    system->GetSettings().SetGridAngle(65535);
    EXPECT_EQ(system->GetSettings().GetGridAngle(), 15);
    doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
    angled = doc.SaveToBytes();
  }
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"version 1", ProjectFile(1)},
      {"version 1, a corner below the normal floats", WithCornerY(ProjectFile(1), 4.48e-44f)},
      {"version 9, a corner below the normal floats", WithCornerY(ProjectFile(9), 4.48e-44f)},
      {"version 9, a corner at the smallest float", WithCornerY(ProjectFile(9), 1.4e-45f)},
      // The topmost corner above a level wall by a float below the normal
      // range: its slope underflows in floats.
      {"version 1, the top corner below the normal floats",
       WithRoom(ProjectFile(1), {{0, 4.48e-44f}, {3000, 0}, {3000, -4000}, {0, -4000}})},
      {"version 9, the top corner below the normal floats, anticlockwise",
       WithRoom(ProjectFile(9), {{0, -4000}, {3000, -4000}, {3000, 0}, {0, 4.48e-44f}})},
      {"version 5", ProjectFile(5)},
      {"a grid angle of 65535 set", angled},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CQuantoraDoc first;
    ASSERT_TRUE(Open(first, Write("first.quantora", c.bytes)));
    const QByteArray once = first.SaveToBytes();
    CQuantoraDoc second;
    ASSERT_TRUE(Open(second, Write("second.quantora", once)));
    const QByteArray twice = second.SaveToBytes();
    EXPECT_EQ(twice.toHex(), once.toHex());
    CQuantoraDoc third;
    ASSERT_TRUE(Open(third, Write("third.quantora", twice)));
    EXPECT_EQ(third.SaveToBytes().toHex(), twice.toHex());
  }
}

TEST_F(ProjectFileTest, OpeningVersion7AndSavingWritesVersion9) {
  CQuantoraDoc doc;
  ASSERT_TRUE(Open(doc, Write("old.quantora", ProjectFile(7))));
  ASSERT_TRUE(doc.OnSaveDocument(Path("new.quantora")));
  const QByteArray saved = testsupport::ReadAll(Path("new.quantora"));
  ASSERT_GE(saved.size(), 2);
  EXPECT_EQ(static_cast<uint8_t>(saved[0]), 9);
  EXPECT_EQ(static_cast<uint8_t>(saved[1]), 0);

  // And it reads back the same.
  CQuantoraDoc again;
  m_ui.messages.clear();
  ASSERT_TRUE(Open(again, Path("new.quantora")));
  // No conversion asked: the file is of the current version.
  for (const auto& m : m_ui.messages)
    EXPECT_NE(m.text, "This file will be converted to the new version.");
  EXPECT_EQ(again.SaveToBytes(), doc.SaveToBytes());
}

namespace {

// An extension block that keeps 2 foreman hours.
QByteArray HoursBlock() {
  CExtensionBlock block;
  block.SetDouble(CGeneralSettings::kTagForemanHours, 2.0);
  QByteArray bytes;
  CArchive ar(&bytes);
  block.Write(ar);
  return bytes;
}

}  // namespace

TEST_F(ProjectFileTest, RefusedOpensLeaveTheDocumentAsItWasAndUnbound) {
  struct Case {
    const char* name;
    QByteArray bytes;
    bool cancel;
  };
  QByteArray damaged = ProjectFile(9);
  damaged[damaged.indexOf("CProjectSpace") + 1] = 'X';
  const std::vector<Case> cases = {
      {"cancel at the conversion", ProjectFile(5), true},
      {"version 0", QByteArray("\x00\x00", 2) + ProjectFile(9).mid(2), false},
      {"version 10", QByteArray("\x0a\x00", 2) + ProjectFile(9).mid(2), false},
      {"short", ProjectFile(9).left(40), false},
      {"unknown class", damaged, false},
      {"empty", QByteArray(), false},
      // What follows the last record can only be the extension block.
      {"bytes after the last record", ProjectFile(9) + QByteArray("\x00\x00\xff\x01garbage", 11),
       false},
      {"the block's marker cut short", ProjectFile(9) + CExtensionBlock::Marker().left(4), false},
      {"a byte after a whole block", ProjectFile(9) + HoursBlock() + QByteArray(1, '\0'), false},
      {"a second block", ProjectFile(9) + HoursBlock() + HoursBlock(), false},
      {"a room corner that is not a number", WithCornerX(ProjectFile(9), std::nanf("")), false},
      {"an infinite room corner", WithCornerX(ProjectFile(9), HUGE_VAL), false},
      {"a panel width that is not a number", WithPanelSide(ProjectFile(9), 0, std::nan("")), false},
      {"a panel length that is not a number", WithPanelSide(ProjectFile(1), 1, std::nan("")),
       false},
      {"a negative panel width", WithPanelSide(ProjectFile(9), 0, -600.0), false},
      {"a negative panel length", WithPanelSide(ProjectFile(5), 1, -0.5), false},
      {"an infinite panel length", WithPanelSide(ProjectFile(9), 1, HUGE_VAL), false},
      // Sizes that would drop or zero items of the take-off.
      {"a chosen panel of width 0", WithPanelSide(ProjectFile(9), 0, 0.0), false},
      {"a chosen panel of length 0", WithPanelSide(ProjectFile(5), 1, 0.0), false},
      {"a main-runner stock length of 0", WithValue(ProjectFile(9), 3600.0, 0.0), false},
      {"a main-runner stock length below 0", WithValue(ProjectFile(9), 3600.0, -3600.0), false},
      {"a main-runner stock length of 0 in version 1", WithValue<uint32_t>(ProjectFile(1), 3600, 0),
       false},
      {"a chosen panel of 1e-300 mm", WithPanelSide(ProjectFile(9), 0, 1e-300), false},
      {"a chosen panel 0.5 mm long", WithPanelSide(ProjectFile(9), 1, 0.5), false},
      {"a hanger distance of -1200",
       WithValue(ProjectFile(9), HangerDistances{1200.0f, 600.0f},
                 HangerDistances{-1200.0f, 600.0f}),
       false},
      {"a discount that is not a number",
       WithValue(ProjectFile(9), TwoDoubles{3.0, 4.0}, TwoDoubles{std::nan(""), 4.0}), false},
      {"an item discount that is not a number",
       WithValue(ProjectFile(9), PriceDiscountTime{17.0, 7.0, 3.5},
                 PriceDiscountTime{17.0, std::nan(""), 3.5}),
       false},
      {"a hanger distance that is not a number",
       WithValue(ProjectFile(9), HangerDistances{1200.0f, 600.0f},
                 HangerDistances{std::nanf(""), 600.0f}),
       false},
      {"a distance to the wall that is not a number",
       WithValue(ProjectFile(7), HangerDistances{1200.0f, 600.0f},
                 HangerDistances{1200.0f, std::nanf("")}),
       false},
      {"a plenum depth that is not a number",
       WithValue(ProjectFile(9), ChannelAndPlenum{-5.0f, 1000.0f, 400.0f, 450.0f},
                 ChannelAndPlenum{-5.0f, 1000.0f, 400.0f, std::nanf("")}),
       false},
      {"a channel distance that is infinite",
       WithValue(ProjectFile(9), ChannelAndPlenum{-5.0f, 1000.0f, 400.0f, 450.0f},
                 ChannelAndPlenum{-5.0f, HUGE_VALF, 400.0f, 450.0f}),
       false},
      {"a minimum border that is not a number",
       WithValue(ProjectFile(9), TwoFloats{200.0f, 250.0f}, TwoFloats{std::nanf(""), 250.0f}),
       false},
      {"a panel thickness that is not a number",
       WithValue(ProjectFile(9), TwoDoubles{600.0, 15.0}, TwoDoubles{600.0, std::nan("")}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CQuantoraDoc doc;
    ASSERT_TRUE(Open(doc, Write("good.quantora", ProjectFile(9))));
    doc.GetCustomerAdress().Set("Kept", "", "", "", "", "", "", "");
    const QByteArray before = doc.SaveToBytes();
    m_ui.messages.clear();
    m_ui.answers.clear();
    if (c.cancel) m_ui.answers.push_back(IUserInterface::IdCancel);

    EXPECT_FALSE(Open(doc, Write("bad.quantora", c.bytes)));
    EXPECT_EQ(doc.GetPathName(), Path("good.quantora"));
    EXPECT_EQ(doc.SaveToBytes(), before);
    // Every refusal says why, except the user's own Cancel.
    if (!c.cancel) {
      EXPECT_FALSE(m_ui.messages.empty());
    }
  }
}

// What the program could have written opens: values inside their ranges
// as they are, finite values outside brought to their nearest bound with
// one message naming each; the project then counts as changed.
TEST_F(ProjectFileTest, ValuesOutsideTheirRangesOpenAtTheirBoundWithOneMessage) {
  const auto trimOf = [](CQuantoraDoc& d) -> CPerimeter& {
    return d.GetSpaces().GetHead()->GetGridSystems().GetHead()->GetPerimeter();
  };
  const auto settingsOf = [](CQuantoraDoc& d) -> CGridSettings& {
    return d.GetSpaces().GetHead()->GetGridSystems().GetHead()->GetSettings();
  };
  const auto systemOf = [](CQuantoraDoc& d) -> CGridSystem& {
    return *d.GetSpaces().GetHead()->GetGridSystems().GetHead();
  };
  struct Case {
    const char* name;
    QByteArray bytes;
    QStringList changed;  // the message's lines; none: no message
    std::function<void(CQuantoraDoc&)> check;
  };
  const std::vector<Case> cases = {
      {"a waste of 150 %",
       WithWaste(ProjectFile(9), 150),
       {},
       [](CQuantoraDoc& d) { EXPECT_EQ(d.GetSettings().GetCosts().waste, 150); }},
      {"a global discount of -5",
       WithValue(ProjectFile(9), TwoDoubles{3.0, 4.0}, TwoDoubles{-5.0, 4.0}),
       {},
       [](CQuantoraDoc& d) { EXPECT_EQ(d.GetSettings().GetCosts().discount, -5.0); }},
      {"an element discount of -5",
       WithValue(ProjectFile(9), PriceDiscountTime{17.0, 7.0, 3.5},
                 PriceDiscountTime{17.0, -5.0, 3.5}),
       {},
       [&](CQuantoraDoc& d) { EXPECT_EQ(trimOf(d).GetDiscount(), -5.0); }},
      {"a tax of 17.5",
       ProjectFile(9),
       {},
       [](CQuantoraDoc& d) { EXPECT_EQ(d.GetSettings().GetCosts().taxOther, 17.5); }},
      {"a trim stock length of 0",
       WithValue<int32_t>(ProjectFile(9), 3050, 0),
       {},
       [&](CQuantoraDoc& d) { EXPECT_EQ(trimOf(d).GetStockLength(), 0); }},
      {"a trim stock length of 0 in version 2",
       WithValue<int32_t>(ProjectFile(2), 3050, 0),
       {},
       [&](CQuantoraDoc& d) { EXPECT_EQ(trimOf(d).GetStockLength(), 0); }},
      {"a trim stock length below 0",
       WithValue<int32_t>(ProjectFile(9), 3050, -3000),
       {"PER-7, Stock length of one piece: 0"},
       [&](CQuantoraDoc& d) { EXPECT_EQ(trimOf(d).GetStockLength(), 0); }},
      {"a profit and a tax on labour of 1500 %",
       WithLabourTaxAndProfit(ProjectFile(9), 1500.0, 1500),
       {},
       [](CQuantoraDoc& d) {
         EXPECT_EQ(d.GetSettings().GetCosts().profit, 1500);
         EXPECT_EQ(d.GetSettings().GetCosts().taxOnLabour, 1500.0);
       }},
      {"a profit of 2,000,000 %",
       WithLabourTaxAndProfit(ProjectFile(9), 8.0, 2000000),
       {"Profit, in percent: 1000000"},
       [](CQuantoraDoc& d) { EXPECT_EQ(d.GetSettings().GetCosts().profit, 1000000); }},
      {"a waste of 2,000,000 %",
       WithWaste(ProjectFile(9), 2000000),
       {"Waste added to the material, in percent: 1000000"},
       [](CQuantoraDoc& d) { EXPECT_EQ(d.GetSettings().GetCosts().waste, 1000000); }},
      {"an element discount of 150 % and a global one of -1e9",
       WithValue(WithValue(ProjectFile(9), PriceDiscountTime{17.0, 7.0, 3.5},
                           PriceDiscountTime{17.0, 150.0, 3.5}),
                 TwoDoubles{3.0, 4.0}, TwoDoubles{-1e9, 4.0}),
       // In the order of the file: the systems, then the cost block.
       {"PER-7, Discount in percent: 100",
        "Discount on components other than panels, in percent: -1000000"},
       [&](CQuantoraDoc& d) {
         EXPECT_EQ(d.GetSettings().GetCosts().discount, -1e6);
         EXPECT_EQ(trimOf(d).GetDiscount(), 100.0);
       }},
      {"a hanger distance of 70000 mm",
       WithValue(ProjectFile(9), HangerDistances{1200.0f, 600.0f},
                 HangerDistances{70000.0f, 600.0f}),
       {"Distance between hangers, mm: 65535"},
       [&](CQuantoraDoc& d) { EXPECT_EQ(settingsOf(d).GetHangerDistance(), 65535.0f); }},
      // The Grid & Panels dialog once stored the distance to the wall as typed.
      {"a distance to the wall of -600 mm",
       WithValue(ProjectFile(9), HangerDistances{1200.0f, 600.0f},
                 HangerDistances{1200.0f, -600.0f}),
       {"Largest distance of a hanger to the wall, mm: 0"},
       [&](CQuantoraDoc& d) {
         float distance = 0.0f, wall = -1.0f;
         settingsOf(d).GetHangerDistances(&distance, &wall);
         EXPECT_EQ(distance, 1200.0f);
         EXPECT_EQ(wall, 0.0f);
       }},
      {"a ceiling area of 2e12 mm²",
       WithValue(ProjectFile(9), kManualArea, 2e12),
       {"Ceiling area, mm²: 1000000000000"},
       [&](CQuantoraDoc& d) { EXPECT_EQ(systemOf(d).GetManualArea(), 1e12); }},
      {"a ceiling area one step above 1e12 mm² in version 2",
       WithValue(ProjectFile(2), kManualArea, std::nextafter(1e12, 2e12)),
       {"Ceiling area, mm²: 1000000000000"},
       [&](CQuantoraDoc& d) { EXPECT_EQ(systemOf(d).GetManualArea(), 1e12); }},
      {"a ceiling area below 0",
       WithValue(ProjectFile(9), kManualArea, -2.5e6),
       {"Ceiling area, mm²: 0"},
       [&](CQuantoraDoc& d) { EXPECT_EQ(systemOf(d).GetManualArea(), 0.0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CQuantoraDoc doc;
    m_ui.messages.clear();
    const QString path = Write("values.quantora", c.bytes);
    if (!Open(doc, path)) {
      ADD_FAILURE() << "refused";
      continue;
    }
    c.check(doc);
    EXPECT_EQ(doc.IsModified(), !c.changed.isEmpty());
    // (What the layout of the fixture's room says is left aside.)
    QStringList told;
    for (const auto& m : m_ui.messages)
      if (m.text.contains("outside their ranges")) told << m.text;
    if (c.changed.isEmpty()) {
      EXPECT_TRUE(told.isEmpty());
      continue;
    }
    EXPECT_EQ(told.size(), 1);
    if (told.size() != 1) continue;
    const QString text = told[0];
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(text.endsWith(u'\n' + c.changed.join(u'\n'))) << text.toStdString();
  }
}

// A stock length below 0 is read as the preset reader reads it: at 0 with
// the one message for a channel, cross tee or trim, damage for a main runner.
TEST_F(ProjectFileTest, AStockLengthBelow0IsReadAsThePresetReaderReadsIt) {
  const QString good = Write("good.quantora", ProjectFile(9));
  for (const NegativeStockCase& c : NegativeStockCases()) {
    SCOPED_TRACE(c.name);
    CQuantoraDoc doc;
    ASSERT_TRUE(Open(doc, good));
    c.change(*doc.GetSpaces().GetHead()->GetGridSystems().GetHead());
    const QString path = Write("stock.quantora", doc.SaveToBytes());
    m_ui.messages.clear();
    CQuantoraDoc opened;
    const bool open = Open(opened, path);
    QStringList told;
    for (const auto& m : m_ui.messages)
      if (m.text.contains(c.refused ? "damaged or incomplete" : "outside their ranges"))
        told << m.text;
    if (told.size() != 1) {
      ADD_FAILURE() << "told " << told.size() << " times";
      continue;
    }
    if (c.refused) {
      EXPECT_FALSE(open);
      EXPECT_TRUE(told[0].contains(QLatin1String(c.told))) << told[0].toStdString();
      continue;
    }
    if (!open) continue;
    EXPECT_EQ(c.stock(*opened.GetSpaces().GetHead()->GetGridSystems().GetHead()), 0.0);
    EXPECT_TRUE(told[0].endsWith(u'\n' + QString::fromUtf8(c.told))) << told[0].toStdString();
  }
}

TEST_F(ProjectFileTest, APanelNothingWasChosenForOpensWithItsSizeOf0) {
  // "(none)" on the panels page leaves the panel without item number and
  // size; such a project is the program's own and opens.
  CQuantoraDoc source;
  ASSERT_TRUE(LoadRecord(source, ProjectFile(9)));
  CGridSystem* system = source.GetSpaces().GetHead()->GetGridSystems().GetHead();
  system->GetPanels().Reset();
  ASSERT_EQ(system->GetPanels().GetWidth(), 0.0);
  ASSERT_TRUE(source.OnSaveDocument(Path("none.quantora")));

  CQuantoraDoc doc;
  ASSERT_TRUE(Open(doc, Path("none.quantora")));
  const CPanels& panels = doc.GetSpaces().GetHead()->GetGridSystems().GetHead()->GetPanels();
  EXPECT_TRUE(panels.GetItemNumber().isEmpty());
  EXPECT_EQ(panels.GetLength(), 0.0);
}

TEST_F(ProjectFileTest, AnOpenedProjectIsUnmodifiedWithItsHistoryStartingThere) {
  CQuantoraDoc doc;
  ASSERT_TRUE(Open(doc, Write("p.quantora", ProjectFile(9))));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_FALSE(doc.CanRedo());
  EXPECT_EQ(doc.GetUndoList().GetCount(), 1u);
  EXPECT_EQ(doc.GetPathName(), Path("p.quantora"));
  EXPECT_EQ(doc.GetTitle(), "p.quantora");
  EXPECT_EQ(doc.GetGlobalResults(), 1);
  EXPECT_EQ(doc.NeedsRecalculation(), 1);
}

TEST_F(ProjectFileTest, EverySystemOfEverySpaceIsLaidOutOnOpen) {
  CQuantoraDoc source;
  {
    QByteArray bytes = ProjectFile(9, 2);
    ASSERT_TRUE(LoadRecord(source, bytes));
  }
  // A second space with one more system.
  auto second = std::make_unique<CProjectSpace>(&source);
  auto system = std::make_unique<CGridSystem>();
  FillSystem(*system, 9);
  second->GetGridSystems().AddTail(std::move(system));
  source.GetSpaces().AddTail(std::move(second));
  ASSERT_TRUE(source.OnSaveDocument(Path("two.quantora")));

  CQuantoraDoc doc;
  ASSERT_TRUE(Open(doc, Path("two.quantora")));
  ASSERT_EQ(doc.GetSpaces().GetCount(), 2u);
  int systems = 0;
  for (const auto& space : doc.GetSpaces()) {
    for (const auto& s : space->GetGridSystems()) {
      ++systems;
      EXPECT_FALSE(s->GetSettings().GetMainLines().IsEmpty());
      EXPECT_FALSE(s->GetSettings().GetCrossLines().IsEmpty());
    }
  }
  EXPECT_EQ(systems, 3);
  // The first space is active, with its last system.
  EXPECT_EQ(doc.GetActiveSpace(), doc.GetSpaces().GetHead());
  EXPECT_EQ(doc.GetActiveGridSystem(), doc.GetSpaces().GetHead()->GetGridSystems().GetTail());
}

TEST_F(ProjectFileTest, LoadedEditModesKeepNoToolState) {
  struct Case {
    int32_t stored;
    int expected;
  };
  for (const Case& c : {Case{2, 2}, Case{7, 7}, Case{1, 2}, Case{5, 2}, Case{19, 2}, Case{-4, 2}}) {
    SCOPED_TRACE(c.stored);
    QByteArray bytes = ProjectFile(9);
    const int32_t mode = c.stored;
    memcpy(bytes.data() + 2 + 5 * 4, &mode, 4);
    CQuantoraDoc doc;
    ASSERT_TRUE(LoadRecord(doc, bytes));
    EXPECT_EQ(doc.GetStoredView().editMode, c.expected);
    // The area-only mode makes an area-only project.
    EXPECT_EQ(doc.IsAreaOnly(), c.expected == EditMode::kAreaOnly);
  }
}

TEST_F(ProjectFileTest, NegativeAreasOpenAsZeroAndNonFiniteOnesAreRefused) {
  // The area is the header's first value in version 2 and the first value
  // of the system's record from version 3 on.
  const struct {
    int version;
    double area;
    bool opens;
  } cases[] = {{2, -1.0, true},          {9, -1.0, true},      {9, -2.5e6, true},
               {2, std::nan(""), false}, {9, HUGE_VAL, false}, {9, -HUGE_VAL, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << ", area " << c.area);
    QByteArray bytes = ProjectFile(c.version);
    const QByteArray stored(reinterpret_cast<const char*>(&kManualArea), 8);
    const qsizetype at = bytes.indexOf(stored);
    ASSERT_GT(at, 0);
    memcpy(bytes.data() + at, &c.area, 8);
    CQuantoraDoc doc;
    m_ui.messages.clear();
    ASSERT_EQ(Open(doc, Write("area.quantora", bytes)), c.opens);
    if (!c.opens) {
      EXPECT_TRUE(doc.GetPathName().isEmpty());
      continue;
    }
    ASSERT_NE(doc.GetActiveGridSystem(), nullptr);
    EXPECT_EQ(doc.GetActiveGridSystem()->GetManualArea(), 0.0);
    // Said in the one message of values brought into their ranges.
    int told = 0;
    for (const auto& m : m_ui.messages)
      told += m.text.contains("outside their ranges") && m.text.endsWith("\nCeiling area, mm²: 0");
    EXPECT_EQ(told, 1);
    // Typing a negative area stays refused.
    EXPECT_FALSE(doc.GetActiveGridSystem()->SetManualArea(-1.0));
  }
}

TEST_F(ProjectFileTest, AFailedSaveLeavesThePreviousFileWhole) {
  // The file's name leaves no room for the temporary file beside it, so the
  // save fails before the file is touched (whoever runs the test).
  const QString name = QString(246, QLatin1Char('p')) + QStringLiteral(".quantora");
  const QByteArray original = ProjectFile(9);
  const QString path = Write(name, original);
  ASSERT_EQ(testsupport::ReadAll(path), original);
  CQuantoraDoc doc;
  ASSERT_TRUE(Open(doc, path));
  doc.GetCustomerAdress().Set("Changed", "", "", "", "", "", "", "");
  doc.SetModifiedFlag(true);
  CUserMessages messages;
  if (doc.OnSaveDocument(path, &messages))
    GTEST_SKIP() << "this file system took the temporary name";
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(messages.Size(), 1u);
  EXPECT_EQ(testsupport::ReadAll(path), original);
}

// A project its own reader would refuse is not written: the save fails with
// the message that names the value, and the old file stays as it was.
TEST_F(ProjectFileTest, AProjectItsReaderWouldRefuseIsNotWritten) {
  const struct {
    const char* name;
    std::function<void(CGridSystem&)> change;
    const char* why;
  } cases[] = {
      {"a panel side below 1 mm", [](CGridSystem& s) { s.GetPanels().SetLength(0.5); },
       "a chosen panel with a side below 1 mm"},
      {"a price that is not a number",
       [](CGridSystem& s) { s.GetPerimeter().SetUnitPrice(std::nan("")); },
       "an item price, discount or installation time that is not a number"},
      {"a hanger distance of -5",
       [](CGridSystem& s) { s.GetSettings().SetHangerDistances(-5.0f, 600.0f); },
       "a hanger distance below 0 or not a number"},
      {"a plenum depth that is not a number",
       [](CGridSystem& s) { s.GetSettings().SetPlenumDepth(std::nanf("")); },
       "a plenum depth that is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Write("kept.quantora", ProjectFile(9));
    const QByteArray original = testsupport::ReadAll(path);
    CQuantoraDoc doc;
    ASSERT_TRUE(Open(doc, path));
    c.change(*doc.GetSpaces().GetHead()->GetGridSystems().GetHead());
    doc.SetModifiedFlag(true);
    CUserMessages messages;
    EXPECT_FALSE(doc.OnSaveDocument(path, &messages));
    EXPECT_EQ(messages.Size(), 1u);
    const QString text = messages.Size() ? messages[0].Text() : QString();
    EXPECT_TRUE(text.startsWith("The project was not saved to \"" + QDir::toNativeSeparators(path)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String(c.why))) << text.toStdString();
    EXPECT_EQ(testsupport::ReadAll(path), original);
    EXPECT_TRUE(doc.IsModified());
  }
}

// A value that is no number or infinite, in any floating-point field of
// the file, is damage the refusal names: none opens in silence to be saved
// back. The ceiling-system fields are those the preset reader refuses too.
TEST_F(ProjectFileTest, ANumberThatIsNoNumberIsNamedDamageInEveryField) {
  struct Field {
    std::string name;
    std::function<void(CQuantoraDoc&, double)> set;
    bool stored4Bytes;
    const char* damage;
  };
  const auto spaceOf = [](CQuantoraDoc& d) -> CProjectSpace& { return *d.GetSpaces().GetHead(); };
  std::vector<Field> fields;
  for (const SystemNumberField& f : SystemNumberFields()) {
    const auto set = f.set;
    fields.push_back({f.name,
                      [set, spaceOf](CQuantoraDoc& d, double v) {
                        set(*spaceOf(d).GetGridSystems().GetHead(), v);
                      },
                      f.stored4Bytes, f.damage});
  }
  const char* const costDamage = "damaged project settings: a cost value that is not a number";
  const std::pair<const char*, double CCostBlock::*> costs[] = {
      {"discount", &CCostBlock::discount},
      {"discount on panels", &CCostBlock::discount2},
      {"tax", &CCostBlock::taxOther},
      {"tax on panels", &CCostBlock::taxOnPanels},
      {"tax on labour", &CCostBlock::taxOnLabour},
      {"foreman rate", &CCostBlock::foremanRate},
      {"carpenter rate", &CCostBlock::carpenterRate},
      {"non-skilled rate", &CCostBlock::nonSkilledRate},
  };
  for (const auto& [name, member] : costs) {
    const auto m = member;
    fields.push_back({name, [m](CQuantoraDoc& d, double v) { d.GetSettings().GetCosts().*m = v; },
                      false, costDamage});
  }
  const std::vector<Field> projectFields = {
      {"drawing step",
       [](CQuantoraDoc& d, double v) { d.GetSettings().SetDrawingStep(float(v), 300.0f); }, false,
       "damaged project settings: a value that is not a number"},
      {"drawing offset x",
       [&](CQuantoraDoc& d, double v) { spaceOf(d).GetTransfer().SetOffset(CDPoint(v, 20.0)); },
       true, "a drawing offset that is not a number"},
      {"drawing offset y",
       [&](CQuantoraDoc& d, double v) { spaceOf(d).GetTransfer().SetOffset(CDPoint(10.0, v)); },
       true, "a drawing offset that is not a number"},
      {"dimension line end",
       [&](CQuantoraDoc& d, double v) {
         spaceOf(d).GetDimLines().AddTail(
             std::make_unique<CDimLine>(CDPoint(0.0, v), CDPoint(3000.0, 0.0), CDPoint(0.0, v),
                                        CDPoint(3000.0, 0.0), 2000, CDimLine::Aligned));
       },
       true, "a dimension line point that is not a number"},
      {"dimension line point",
       [&](CQuantoraDoc& d, double v) {
         auto line =
             std::make_unique<CDimLine>(CDPoint(0.0, 0.0), CDPoint(3000.0, 0.0), CDPoint(0.0, 0.0),
                                        CDPoint(3000.0, 0.0), 2000, CDimLine::Aligned);
         line->GetPointList().AddTail(std::make_unique<CDPoint>(1500.0, v));
         spaceOf(d).GetDimLines().AddTail(std::move(line));
       },
       true, "a dimension line point that is not a number"},
      {"legend corner",
       [&](CQuantoraDoc& d, double v) { spaceOf(d).GetLegend().SetSecondCorner(CFPoint(v, 50.0)); },
       true, "legend corner is not a finite number"},
  };
  fields.insert(fields.end(), projectFields.begin(), projectFields.end());

  const QString good = Write("good.quantora", ProjectFile(9));
  for (const Field& f : fields) {
    SCOPED_TRACE(f.name);
    CQuantoraDoc doc;
    ASSERT_TRUE(Open(doc, good));
    f.set(doc, kNumberMarker);
    const QByteArray marked = doc.SaveToBytes();
    for (const double bad : kNotNumbers) {
      SCOPED_TRACE(bad);
      int copies = 0;
      const QByteArray bytes = ReplaceMarker(marked, f.stored4Bytes, bad, &copies);
      ASSERT_GE(copies, 1);
      ExpectRefusedNaming(bytes, f.damage);
    }
  }
}

// The same for every floating-point field of the acoustic data: a room's
// sizes and points, a column's points, and the values of a material entry
// in each kind of list.
TEST_F(ProjectFileTest, ANumberThatIsNoNumberIsNamedDamageInEveryAcousticField) {
  const char* const size = "a room height or floor area in the acoustic data that is not a number";
  const char* const point = "a room or column point in the acoustic data that is not a number";
  const char* const material =
      "a material's surface, share or absorption value in the acoustic data that is not a number";
  // An entry with the marker in one of its values.
  const auto entry = [](double CMaterialInfo::*field, int band = -1) {
    return [field, band](double v) {
      CMaterialInfo e(QStringLiteral("plaster"), 2e6, 10.0);
      e.coefficients.fill(0.1);
      e.nrc = 0.2;
      if (band >= 0)
        e.coefficients[std::size_t(band)] = v;
      else
        e.*field = v;
      return e;
    };
  };
  const auto surface = entry(&CMaterialInfo::surface);
  const auto percent = entry(&CMaterialInfo::percent);
  const auto nrc = entry(&CMaterialInfo::nrc);
  const auto band125 = entry(nullptr, 0);
  const auto band4000 = entry(nullptr, 5);
  const struct {
    const char* name;
    std::function<void(CAcousticRoom&, double)> set;
    const char* damage;
  } fields[] = {
      {"height", [](CAcousticRoom& r, double v) { r.height = v; }, size},
      {"floor area", [](CAcousticRoom& r, double v) { r.floorArea = v; }, size},
      {"outline x", [](CAcousticRoom& r, double v) { r.outline[1].x = v; }, point},
      {"outline y", [](CAcousticRoom& r, double v) { r.outline[2].y = v; }, point},
      {"upper corner", [](CAcousticRoom& r, double v) { r.upperCorner.y = v; }, point},
      {"lower corner", [](CAcousticRoom& r, double v) { r.lowerCorner.x = v; }, point},
      {"column point", [](CAcousticRoom& r, double v) { r.columns[0]->outline[2].x = v; }, point},
      {"wall material surface",
       [&](CAcousticRoom& r, double v) { r.walls[0].push_back(surface(v)); }, material},
      {"floor material share",
       [&](CAcousticRoom& r, double v) { r.floor[0].push_back(percent(v)); }, material},
      {"ceiling treatment at 125 Hz",
       [&](CAcousticRoom& r, double v) {
         r.ceiling[0].push_back(surface(1.0));
         r.ceiling[0].push_back(band125(v));
       },
       material},
      {"object at 4000 Hz",
       [&](CAcousticRoom& r, double v) { r.objects[0].push_back(band4000(v)); }, material},
      {"ceiling door NRC",
       [&](CAcousticRoom& r, double v) { r.openings.ceiling.doors.push_back(nrc(v)); }, material},
      {"wall window share",
       [&](CAcousticRoom& r, double v) {
         r.openings.walls[0] = SurfaceOpenings{{}, {percent(v)}};
       },
       material},
      {"column material surface",
       [&](CAcousticRoom& r, double v) { r.columns[0]->materials.push_back(surface(v)); },
       material},
  };
  const QString good = Write("good.quantora", ProjectFile(9));
  for (const auto& f : fields) {
    SCOPED_TRACE(f.name);
    CQuantoraDoc doc;
    ASSERT_TRUE(Open(doc, good));
    CAcousticData& acoustic = doc.GetSpaces().GetHead()->GetAcoustic().data;
    ASSERT_EQ(acoustic.rooms.size(), 1u);
    f.set(acoustic.rooms[0], kNumberMarker);
    const QByteArray marked = doc.SaveToBytes();
    for (const double bad : kNotNumbers) {
      SCOPED_TRACE(bad);
      int copies = 0;
      const QByteArray bytes = ReplaceMarker(marked, false, bad, &copies);
      ASSERT_EQ(copies, 1);
      ExpectRefusedNaming(bytes, f.damage);
    }
  }
}

// The one value of a ceiling system that nothing uses is kept as it is, as
// the preset reader keeps it.
TEST_F(ProjectFileTest, AReservedValueNothingUsesIsKeptAsItIs) {
  const QString good = Write("good.quantora", ProjectFile(9));
  for (const double kept : kNotNumbers) {
    SCOPED_TRACE(kept);
    CQuantoraDoc doc;
    ASSERT_TRUE(Open(doc, good));
    doc.GetSpaces().GetHead()->GetGridSystems().GetHead()->SetReservedValue(kept);
    const QString path = Path("reserved.quantora");
    CUserMessages messages;
    ASSERT_TRUE(doc.OnSaveDocument(path, &messages));
    const QByteArray saved = testsupport::ReadAll(path);
    CQuantoraDoc opened;
    ASSERT_TRUE(Open(opened, path));
    EXPECT_EQ(opened.SaveToBytes(), saved);
  }
}

// Under a language pack the refusal says its damage in the pack's language
// too, not English inside a translated sentence.
TEST_F(ProjectFileTest, ARefusalUnderAPackNamesItsDamageInThePacksLanguage) {
  QTranslator german;
  ASSERT_TRUE(german.load(QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/lang/lang_ger.qm")));
  ASSERT_TRUE(QCoreApplication::installTranslator(&german));
  const struct {
    const char* name;
    std::function<void(CGridSystem&, double)> set;
    bool stored4Bytes;
    bool saved;  // a save refused, else an open
    const char* german;
  } cases[] = {
      {"a plenum depth that is not a number",
       [](CGridSystem& s, double v) { s.GetSettings().SetPlenumDepth(float(v)); }, true, false,
       "Das Projekt „%1“ kann nicht gelesen werden: Die Datei ist beschädigt oder unvollständig "
       "(eine Abhängehöhe, die keine Zahl ist)."},
      {"an infinite hanger gauge", [](CGridSystem& s, double v) { s.GetHanger().SetGauge(v); },
       false, false,
       "Das Projekt „%1“ kann nicht gelesen werden: Die Datei ist beschädigt oder unvollständig "
       "(eine Drahtstärke eines Abhängers, die keine Zahl ist)."},
      {"a save with a trim gauge that is not a number",
       [](CGridSystem& s, double v) { s.GetPerimeter().SetGauge(v); }, false, true,
       "Das Projekt wurde nicht unter „%1“ gespeichert: Es enthält einen Wert, der sich nicht "
       "wieder lesen ließe (eine Materialstärke des Wandwinkels, die keine Zahl ist). Die Datei "
       "bleibt unverändert."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CQuantoraDoc doc;
    ASSERT_TRUE(Open(doc, Write("good.quantora", ProjectFile(9))));
    CGridSystem& system = *doc.GetSpaces().GetHead()->GetGridSystems().GetHead();
    const double bad = c.saved ? std::nan("") : HUGE_VAL;
    QString told;
    const QString path = Path("damaged.quantora");
    if (c.saved) {
      c.set(system, bad);
      CUserMessages messages;
      EXPECT_FALSE(doc.OnSaveDocument(path, &messages));
      told = messages.Size() ? messages[0].Text() : QString();
    } else {
      c.set(system, kNumberMarker);
      int copies = 0;
      Write("damaged.quantora", ReplaceMarker(doc.SaveToBytes(), c.stored4Bytes, bad, &copies));
      ASSERT_EQ(copies, 1);
      m_ui.messages.clear();
      CQuantoraDoc opened;
      EXPECT_FALSE(Open(opened, path));
      for (const auto& m : m_ui.messages)
        if (m.text.contains("beschädigt")) told = m.text;
    }
    EXPECT_EQ(told.toStdString(),
              QString::fromUtf8(c.german).arg(QDir::toNativeSeparators(path)).toStdString());
  }
  QCoreApplication::removeTranslator(&german);
}

TEST_F(ProjectFileTest, SavingIntoAMissingFolderFailsWithAMessage) {
  CQuantoraDoc doc;
  CUserMessages messages;
  EXPECT_FALSE(doc.OnSaveDocument(Path("no/such/folder/p.quantora"), &messages));
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(messages[0].Text().startsWith("The project could not be saved to "))
      << messages[0].Text().toStdString();
  EXPECT_TRUE(m_ui.messages.empty());
  EXPECT_TRUE(doc.GetPathName().isEmpty());
}

TEST_F(ProjectFileTest, HoursAndExtraordinaryCostsLiveInTheExtensionBlock) {
  CQuantoraDoc doc;
  CCostBlock& costs = doc.GetSettings().GetCosts();
  costs.foremanHours = 12.5;
  costs.nonSkilledHours = 3.0;
  costs.extraCost1 = 100.0;
  costs.extraCost2 = 250.25;
  ASSERT_TRUE(doc.OnSaveDocument(Path("hours.quantora")));

  CQuantoraDoc again;
  ASSERT_TRUE(Open(again, Path("hours.quantora")));
  const CCostBlock& read = again.GetSettings().GetCosts();
  EXPECT_EQ(read.foremanHours, 12.5);
  EXPECT_EQ(read.nonSkilledHours, 3.0);
  EXPECT_EQ(read.extraCost1, 100.0);
  EXPECT_EQ(read.extraCost2, 250.25);

  // A file without the block gives zero hours, whatever the document had.
  CQuantoraDoc plain;
  plain.GetSettings().GetCosts().foremanHours = 9.0;
  ASSERT_TRUE(Open(plain, Write("plain.quantora", ProjectFile(9))));
  EXPECT_EQ(plain.GetSettings().GetCosts().foremanHours, 0.0);
  EXPECT_EQ(plain.GetSettings().GetCosts().extraCost2, 0.0);
}

TEST_F(ProjectFileTest, SnapshotsCarryNoExtensionBlock) {
  CQuantoraDoc doc;
  doc.GetSettings().GetCosts().foremanHours = 4.0;
  doc.CheckPoint();
  const QByteArray& snapshot = doc.GetUndoList().GetHead()->Data();
  EXPECT_EQ(snapshot.indexOf(CExtensionBlock::Marker()), -1);
  // Undo keeps the hours typed on the results pane.
  EXPECT_TRUE(doc.Undo().IsEmpty());
  EXPECT_EQ(doc.GetSettings().GetCosts().foremanHours, 4.0);
}

TEST_F(ProjectFileTest, ADamagedExtensionBlockOpensTheProjectWithoutItsValues) {
  CQuantoraDoc source;
  source.GetCustomerAdress().Set("Kept", "", "", "", "", "", "", "");
  source.GetSettings().GetCosts().foremanHours = 12.5;
  const QByteArray whole = source.SaveToBytes();
  const qsizetype block = whole.indexOf(CExtensionBlock::Marker());
  ASSERT_GT(block, 0);
  QByteArray negativeHours = whole;
  const double minusOne = -1.0;
  const QByteArray twelveAndAHalf(
      reinterpret_cast<const char*>(&source.GetSettings().GetCosts().foremanHours), 8);
  memcpy(negativeHours.data() + negativeHours.indexOf(twelveAndAHalf, block), &minusOne, 8);
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"marker only", whole.left(block) + CExtensionBlock::Marker() + QByteArray("\x01", 1)},
      {"cut inside a value", whole.left(whole.size() - 3)},
      {"negative hours", negativeHours},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CQuantoraDoc doc;
    doc.GetSettings().GetCosts().extraCost1 = 7.0;
    m_ui.messages.clear();
    ASSERT_TRUE(Open(doc, Write("ext.quantora", c.bytes)));
    EXPECT_EQ(doc.GetPathName(), Path("ext.quantora"));
    EXPECT_EQ(doc.GetCustomerAdress().GetCompany(), "Kept");
    const CCostBlock& costs = doc.GetSettings().GetCosts();
    EXPECT_EQ(costs.foremanHours, 0.0);
    EXPECT_EQ(costs.extraCost1, 0.0);
    int told = 0;
    for (const auto& m : m_ui.messages) told += m.text.contains("hours and extraordinary costs");
    EXPECT_EQ(told, 1);
  }
}

// The day of the project's date lives in the extension block beside the
// text it names: a US reader shows 2 January for the Spanish "2/1/26" only
// when the block names that day for that very text. A day kept for another
// text (the text changed by a program that kept the block) or one that
// cannot be read is left aside without a word: the text is read as a file
// without the day reads it, which is as no day, since "2/1/26" may be 2
// January or 1 February. Saved again, the block keeps what held.
TEST_F(ProjectFileTest, TheDayOfTheDateIsTakenOnlyForTheTextItWasKeptWith) {
  const QLocale american(QLocale::English, QLocale::UnitedStates);
  const QDate january(2026, 1, 2), none;
  auto payload = [](const char* day, const char* text) {
    QByteArray bytes;
    CArchive ar(&bytes);
    ar << QString::fromLatin1(day) << QString::fromLatin1(text);
    return bytes;
  };
  const struct {
    const char* name;
    QByteArray day;  // the value of the block; empty: none
    QDate shown;
  } rows[] = {
      {"the day of the text", payload("2026-01-02", "2/1/26"), january},
      {"the day of another text", payload("2026-01-02", "3/1/26"), none},
      {"no day", QByteArray(), none},
      {"a day that is none", payload("2026-02-30", "2/1/26"), none},
      {"a value cut short", QByteArray("\x05", 1), none},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QByteArray bytes;
    {
      CQuantoraDoc doc;
      doc.GetProjectDetails().date = QStringLiteral("2/1/26");
      bytes = doc.SaveToBytes();
      CExtensionBlock block;
      block.SetDouble(CGeneralSettings::kTagForemanHours, 2.0);
      if (!row.day.isEmpty()) block.SetBytes(CExtensionBlock::kTagProjectDay, row.day);
      CArchive ar(&bytes);
      block.Write(ar);
    }
    for (const char* name : {"dated.quantora", "saved.quantora"}) {
      CQuantoraDoc opened;
      m_ui.messages.clear();
      ASSERT_TRUE(Open(opened, Write(name, bytes)));
      EXPECT_TRUE(m_ui.messages.empty());
      EXPECT_EQ(opened.GetProjectDetails().date, "2/1/26");
      EXPECT_EQ(opened.GetSettings().GetCosts().foremanHours, 2.0);
      EXPECT_EQ(CProjectDetailsPPModel(&opened.GetProjectDetails()).DateToShow(american),
                row.shown);
      bytes = opened.SaveToBytes();
    }
  }
}

}  // namespace

namespace {

// A project whose system reads a module of 2 x 2 mm (a damaged file) in a
// room of 3 m x 3 m: over two million cells, more than the layout takes on;
// or a module of 16 x 1 mm in a room of 3.17 m x 3.17 m, whose 628,000 cells
// stay within the bound of the work but not within that of the cells. Each
// opens with the system not laid out and a message, as fast as any small
// project, instead of taking seconds and hundreds of megabytes.
TEST_F(ProjectFileTest, ALayoutPastTheBoundOpensUnlaidWithAMessage) {
  const struct {
    const char* module;
    double side;
  } cases[] = {{"2 x 2", 3000.0}, {"16 x 1", 3170.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.module);
    QByteArray bytes;
    {
      CQuantoraDoc doc;
      auto system = std::make_unique<CGridSystem>();
      auto& corners = system->GetRoofShape().GetPointList();
      for (auto [x, y] : {std::pair{0.0, c.side}, {c.side, c.side}, {c.side, 0.0}, {0.0, 0.0}})
        corners.AddTail(std::make_unique<CDPoint>(x, y, 1));
      system->GetMainRunner().SetLength(3600.0);
      system->GetShortCrossTee().SetLength(600.0);
      system->GetSettings().SetLayout(4, c.module, "Recessa", 0, 1.0f, 1.0f, 1.0f, 1.0f, 0);
      doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
      bytes = doc.SaveToBytes();
    }
    CQuantoraDoc opened;
    m_ui.messages.clear();
    ASSERT_TRUE(Open(opened, Write("tiny-module.quantora", bytes)));
    ASSERT_EQ(m_ui.messages.size(), 1u);
    EXPECT_TRUE(m_ui.messages[0].text.contains("cannot be laid out"))
        << m_ui.messages[0].text.toStdString();
    ASSERT_EQ(opened.GetActiveSpace()->GetGridSystems().GetCount(), 1u);
    const CGridSystem& system = *opened.GetActiveSpace()->GetGridSystems().GetHead();
    EXPECT_EQ(system.GetRoofShape().GetPointCount(), 4);
    EXPECT_TRUE(system.GetSettings().GetMainLines().IsEmpty());
    EXPECT_EQ(system.GetCells().GetCells().GetCount(), 0u);
    EXPECT_FALSE(system.GetLayoutRefusal().isEmpty());
  }
}

// Rooms a project file brings in as no dialog or tool of the program makes
// them (from an earlier build or another program): with a corner given
// twice, or with walls on the drawing limit. Each opens laid out, with the
// take-off of the room as it is meant.
TEST_F(ProjectFileTest, RoomsWithACornerGivenTwiceOrOnTheDrawingLimitOpenWithEveryCell) {
  using Corners = std::vector<std::pair<double, double>>;
  const double limit = CGridLayout::kMaxCoordinate;
  const struct {
    const char* name;
    Corners room;
    // The same room as the program draws it.
    Corners clean;
  } rows[] = {
      {"a pentagon with its top corner given twice",
       {{9100, 8100}, {4900, 8900}, {4900, 8900}, {1500, 3300}, {4900, 1100}, {9100, 1900}},
       {{9100, 8100}, {4900, 8900}, {1500, 3300}, {4900, 1100}, {9100, 1900}}},
      {"a diamond with its top corner given first and last",
       {{3000, 3000}, {6000, 0}, {3000, -3000}, {0, 0}, {3000, 3000}},
       {{3000, 3000}, {6000, 0}, {3000, -3000}, {0, 0}}},
      {"a room of whole modules on the drawing limit",
       {{limit - 6000, limit - 4200}, {limit - 6000, limit}, {limit, limit}, {limit, limit - 4200}},
       {{0, 0}, {0, 4200}, {6000, 4200}, {6000, 0}}},
  };
  // Opened from a file: the cells traced and the panels taken off.
  auto open = [&](const Corners& corners, const QString& name) {
    QByteArray bytes;
    {
      CQuantoraDoc doc;
      auto system = std::make_unique<CGridSystem>();
      for (auto [x, y] : corners)
        system->GetRoofShape().GetPointList().AddTail(std::make_unique<CDPoint>(x, y, 1));
      system->GetMainRunner().SetLength(3600.0);
      system->GetShortCrossTee().SetLength(600.0);
      system->GetSettings().SetLayout(4, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
      CPanels& panels = system->GetPanels();
      panels.SetItemNumber("T1");
      panels.SetWidth(600.0);
      panels.SetLength(600.0);
      doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
      bytes = doc.SaveToBytes();
    }
    CQuantoraDoc opened;
    m_ui.messages.clear();
    EXPECT_TRUE(Open(opened, Write(name, bytes)));
    EXPECT_TRUE(m_ui.messages.empty());
    const CGridSystem& system = *opened.GetActiveSpace()->GetGridSystems().GetHead();
    EXPECT_EQ(system.GetCells().IsBuilt(), 1);
    opened.SetGlobalResults(1);
    opened.SetRecalculation(1);
    CDocumentResults::UpdateResults(opened);
    double panels = 0.0;
    for (const auto& r : opened.GetResults().GetPanelList())
      if (r->itemNumber == "T1") panels += r->quantity;
    struct Opened {
      size_t cells;
      double panels;
      int corners;
    };
    return Opened{system.GetCells().GetCells().GetCount(), panels,
                  system.GetRoofShape().GetPointCount()};
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto opened = open(row.room, "room.quantora");
    const auto clean = open(row.clean, "clean.quantora");
    EXPECT_GT(clean.cells, 0u);
    EXPECT_GT(clean.panels, 0.0);
    EXPECT_EQ(opened.cells, clean.cells);
    EXPECT_EQ(opened.panels, clean.panels);
    // The file keeps what it holds.
    EXPECT_EQ(opened.corners, static_cast<int>(row.room.size()));
  }
}

// A project file of another program closes each outline by giving its first
// corner again at the end, or gives the first corner twice. On a slanted
// grid the lines start from the leftmost corner met first in the list: the
// room opens laid out as the outline listed from its first corner, with its
// cells and hanger marks, either way round; and the same for a column.
TEST_F(ProjectFileTest, OutlinesWithTheFirstCornerGivenAgainOpenAsListedFromIt) {
  using Corners = std::vector<std::pair<double, double>>;
  const Corners ell = {{0, 0}, {7000, 0}, {7000, 3000}, {3000, 3000}, {3000, 6000}, {0, 6000}};
  const Corners rectangle = {{0, 0}, {8000, 0}, {8000, 6000}, {0, 6000}};
  const Corners column = {{2000, 1000}, {2600, 1000}, {2600, 2500}, {2000, 2500}};
  struct Opened {
    size_t cells;
    size_t hangers;
    std::vector<double> lines;
  };
  auto open = [&](const Corners& room, const Corners& pillar) {
    QByteArray bytes;
    {
      CQuantoraDoc doc;
      auto system = std::make_unique<CGridSystem>();
      for (auto [x, y] : room)
        system->GetRoofShape().GetPointList().AddTail(std::make_unique<CDPoint>(x, y, 1));
      if (!pillar.empty()) {
        CColumn* c = system->GetColumns().AddColumn(0);
        for (auto [x, y] : pillar) c->GetPointList().AddTail(std::make_unique<CDPoint>(x, y, 1));
      }
      system->GetMainRunner().SetLength(3750.0);
      system->GetShortCrossTee().SetLength(625.0);
      system->GetSettings().SetLayout(4, "625 x 625", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 30);
      doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
      bytes = doc.SaveToBytes();
    }
    CQuantoraDoc opened;
    m_ui.messages.clear();
    EXPECT_TRUE(Open(opened, Write("closed.quantora", bytes)));
    EXPECT_TRUE(m_ui.messages.empty());
    const CGridSystem& system = *opened.GetActiveSpace()->GetGridSystems().GetHead();
    Opened o{system.GetCells().GetCells().GetCount(),
             system.GetSettings().GetHangerMarks().GetCount(),
             {}};
    for (const auto& line : system.GetSettings().GetMainLines()) {
      o.lines.push_back(line->GetStart().x);
      o.lines.push_back(line->GetStart().y);
    }
    return o;
  };
  auto reversed = [](Corners c) {
    std::reverse(c.begin(), c.end());
    return c;
  };
  auto closed = [](Corners c) {
    c.push_back(c.front());
    return c;
  };
  auto firstTwice = [](Corners c) {
    c.insert(c.begin(), c.front());
    return c;
  };
  for (const bool turned : {false, true}) {
    for (const auto& [name, room, pillar] :
         {std::tuple{"an L", ell, Corners{}}, std::tuple{"a column", rectangle, column}}) {
      SCOPED_TRACE(std::string(name) + (turned ? ", turning the other way" : ""));
      const bool ofColumn = !pillar.empty();
      const Corners given =
          turned ? reversed(ofColumn ? pillar : room) : (ofColumn ? pillar : room);
      // Named apart: clang before 16 captures no structured binding.
      const Corners& outline = room;
      auto openWith = [&](const Corners& c) { return ofColumn ? open(outline, c) : open(c, {}); };
      const Opened clean = openWith(given);
      EXPECT_GT(clean.cells, 0u);
      EXPECT_GT(clean.hangers, 0u);
      for (const auto& [how, corners] : {std::pair{"closed", closed(given)},
                                         std::pair{"first corner twice", firstTwice(given)}}) {
        SCOPED_TRACE(how);
        const Opened o = openWith(corners);
        EXPECT_EQ(o.cells, clean.cells);
        EXPECT_EQ(o.hangers, clean.hangers);
        EXPECT_EQ(o.lines, clean.lines);
      }
    }
  }
}

// The corners of the room and of its columns, then the counts of its
// lines, cells and hanger marks.
std::vector<double> OutlineNumbers(const CGridSystem& system) {
  std::vector<double> out;
  for (const auto& corner : system.GetRoofShape().GetPointList()) {
    out.push_back(corner->x);
    out.push_back(corner->y);
  }
  for (const auto& column : system.GetColumns().GetList())
    for (const auto& corner : column->GetPointList()) {
      out.push_back(corner->x);
      out.push_back(corner->y);
    }
  const CGridSettings& settings = system.GetSettings();
  for (const size_t count :
       {settings.GetMainLines().GetCount(), settings.GetCrossLines().GetCount(),
        system.GetCells().GetCells().GetCount(), settings.GetHangerMarks().GetCount()})
    out.push_back(static_cast<double>(count));
  return out;
}

void ProjectFileTest::ExpectOpenedKeptAndRefused(const QByteArray& bytes, const QString& why,
                                                 const std::vector<double>& kept) {
  CQuantoraDoc opened;
  m_ui.messages.clear();
  ASSERT_TRUE(Open(opened, Write("kept.quantora", bytes)));
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(m_ui.messages[0].text, why);
  ASSERT_EQ(opened.GetActiveSpace()->GetGridSystems().GetCount(), 1u);
  const CGridSystem& system = *opened.GetActiveSpace()->GetGridSystems().GetHead();
  EXPECT_EQ(system.GetLayoutRefusal(), why);
  EXPECT_EQ(OutlineNumbers(system), kept);

  const QByteArray once = opened.SaveToBytes();
  CQuantoraDoc again;
  m_ui.messages.clear();
  ASSERT_TRUE(Open(again, Write("again.quantora", once)));
  EXPECT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(OutlineNumbers(*again.GetActiveSpace()->GetGridSystems().GetHead()), kept);
  EXPECT_EQ(again.SaveToBytes().toHex(), once.toHex());
}

// A tiled room of 6 m x 4 m (panels "T1") with a column, its lowest corner
// at (x, y).
std::unique_ptr<CGridSystem> TiledRoomAt(double x, double y) {
  auto system = std::make_unique<CGridSystem>();
  auto& corners = system->GetRoofShape().GetPointList();
  for (auto [cx, cy] : {std::pair{0.0, 4000.0}, {6000.0, 4000.0}, {6000.0, 0.0}, {0.0, 0.0}})
    corners.AddTail(std::make_unique<CDPoint>(cx + x, cy + y, 1));
  CColumn* column = system->GetColumns().AddColumn(0);
  for (auto [cx, cy] :
       {std::pair{2000.0, 1000.0}, {2700.0, 1000.0}, {2700.0, 1700.0}, {2000.0, 1700.0}})
    column->InsertAfter(column->GetPointList().end(), CFPoint(cx + x, cy + y));
  system->GetMainRunner().SetLength(3600.0);
  system->GetShortCrossTee().SetLength(600.0);
  system->GetSettings().SetLayout(4, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
  CPanels& panels = system->GetPanels();
  panels.SetItemNumber("T1");
  panels.SetWidth(600.0);
  panels.SetLength(600.0);
  return system;
}

// The panels "T1" of the project's take-off.
double TakenOffPanels(CQuantoraDoc& doc) {
  doc.SetGlobalResults(1);
  doc.SetRecalculation(1);
  CDocumentResults::UpdateResults(doc);
  double panels = 0.0;
  for (const auto& r : doc.GetResults().GetPanelList())
    if (r->itemNumber == "T1") panels += r->quantity;
  return panels;
}

// OutlineNumbers with every corner moved by (dx, dy).
std::vector<double> MovedBy(std::vector<double> numbers, size_t corners, double dx, double dy) {
  for (size_t i = 0; i < corners; ++i) {
    numbers[2 * i] += dx;
    numbers[2 * i + 1] += dy;
  }
  return numbers;
}

// A project (of an earlier build, which drew as far as 16.8 km) whose room
// and column lie kilometres out, beyond the drawing. Its space opens moved
// as a whole by one whole-metre shift into the drawing (the room's middle
// to the whole metre nearest the origin, along each axis it lay beyond),
// with its dimension line, legend, acoustic room and view, and is laid out
// there just as the same room drawn there. It says so once, in the user's
// language and number format, and the project is modified: saved and opened
// again it stays where it was moved.
TEST_F(ProjectFileTest, ARoomBeyondTheDrawingOpensMovedIntoItAndLaidOut) {
  QTranslator german;
  ASSERT_TRUE(german.load(QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/lang/lang_ger.qm")));
  const struct {
    const char* name;
    double x, y;        // the room's lowest corner
    double dx, dy;      // the shift expected
    const char* shown;  // what the message says, '|' between the parts
    bool inGerman;
  } rows[] = {
      {"5 km out across", 5e6, 0.0, -5003000.0, 0.0,
       "more than 2097152 mm|by -5003000 mm across and 0 mm up", false},
      {"5 km out across, in German", 5e6, 0.0, -5003000.0, 0.0,
       "2.097.152 mm|-5.003.000 mm|verschoben", true},
      {"10 km across and 6 km up", 1e7, 6e6, -10003000.0, -6002000.0,
       "more than 2097152 mm|by -10003000 mm across and -6002000 mm up", false},
      {"as far as the earlier build drew", 1.6e7, 1.6e7, -16003000.0, -16002000.0,
       "more than 2097152 mm|by -16003000 mm across and -16002000 mm up", false},
      {"4 km across and 2.4 km down", 4e6, -2.4e6, -4003000.0, 2398000.0,
       "more than 2097152 mm|by -4003000 mm across and 2398000 mm up", false},
      {"a millimetre beyond", 2091153.0, 0.0, -2094000.0, 0.0,
       "more than 2097152 mm|by -2094000 mm across and 0 mm up", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const QLocale savedLocale;
    if (row.inGerman) {
      QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
      QCoreApplication::installTranslator(&german);
    }
    CFPoint first, second, legend, offset;
    std::vector<double> acoustic;
    QByteArray bytes;
    {
      CQuantoraDoc doc;
      CProjectSpace& space = *doc.GetActiveSpace();
      space.GetGridSystems().AddTail(TiledRoomAt(row.x, row.y));
      // A dimension line under the room's lower wall.
      const CDPoint a(row.x, row.y), b(row.x + 6000, row.y);
      space.GetDimLines().AddTail(std::make_unique<CDimLine>(a, b, a, b, 5000, CDimLine::Aligned));
      space.GetDimLines().GetHead()->GetEndPoints(first, second);
      space.GetLegend().SetCorners(CFPoint(row.x + 7000, row.y + 4000),
                                   CFPoint(row.x + 7000, row.y + 4000), false);
      legend = space.GetLegend().GetFirstCorner();
      // The view showing the room.
      space.GetTransfer().SetOffset(CDPoint(-row.x, -row.y));
      offset = space.GetTransfer().GetOffset();
      CAcousticRoom room;
      for (const auto& c : space.GetGridSystems().GetHead()->GetRoofShape().GetPointList())
        room.outline.emplace_back(c->x, c->y);
      room.lowerCorner = CAcousticPoint(row.x - 1, row.y - 1);
      room.upperCorner = CAcousticPoint(row.x + 6001, row.y + 4001);
      space.GetAcoustic().data.rooms.push_back(std::move(room));
      space.GetAcoustic().state = CAcoustic::Current;
      bytes = doc.SaveToBytes();
    }
    // The same room drawn where the move puts it.
    QByteArray there;
    {
      CQuantoraDoc doc;
      doc.GetActiveSpace()->GetGridSystems().AddTail(TiledRoomAt(row.x + row.dx, row.y + row.dy));
      there = doc.SaveToBytes();
    }
    CQuantoraDoc drawnThere;
    m_ui.messages.clear();
    ASSERT_TRUE(Open(drawnThere, Write("there.quantora", there)));
    EXPECT_TRUE(m_ui.messages.empty());
    const std::vector<double> laidOut =
        OutlineNumbers(*drawnThere.GetActiveSpace()->GetGridSystems().GetHead());
    const double panels = TakenOffPanels(drawnThere);
    ASSERT_GT(panels, 0.0);

    CQuantoraDoc opened;
    m_ui.messages.clear();
    const QString path = Write("far.quantora", bytes);
    ASSERT_TRUE(Open(opened, path));
    ASSERT_EQ(m_ui.messages.size(), 1u);
    const QString told = m_ui.messages[0].text;
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path))) << told.toStdString();
    for (const QString& number : QString::fromUtf8(row.shown).split(u'|'))
      EXPECT_TRUE(told.contains(number)) << told.toStdString() << " lacks " << number.toStdString();

    CProjectSpace& space = *opened.GetActiveSpace();
    ASSERT_EQ(space.GetGridSystems().GetCount(), 1u);
    const CGridSystem& system = *space.GetGridSystems().GetHead();
    EXPECT_TRUE(system.GetLayoutRefusal().isEmpty()) << system.GetLayoutRefusal().toStdString();
    EXPECT_EQ(OutlineNumbers(system), laidOut);
    EXPECT_EQ(TakenOffPanels(opened), panels);
    CFPoint movedFirst, movedSecond;
    space.GetDimLines().GetHead()->GetEndPoints(movedFirst, movedSecond);
    EXPECT_EQ(movedFirst, CFPoint(first.x + row.dx, first.y + row.dy));
    EXPECT_EQ(movedSecond, CFPoint(second.x + row.dx, second.y + row.dy));
    EXPECT_EQ(space.GetLegend().GetFirstCorner(), CFPoint(legend.x + row.dx, legend.y + row.dy));
    EXPECT_EQ(static_cast<CFPoint>(space.GetTransfer().GetOffset()),
              CFPoint(offset.x - row.dx, offset.y - row.dy));
    const CAcousticRoom& room = space.GetAcoustic().data.rooms.at(0);
    EXPECT_EQ(room.outline.at(0), CAcousticPoint(row.x + row.dx, row.y + 4000 + row.dy));
    EXPECT_EQ(room.lowerCorner, CAcousticPoint(row.x - 1 + row.dx, row.y - 1 + row.dy));
    // Changed since the file: closing asks to save.
    EXPECT_TRUE(opened.IsModified());
    EXPECT_TRUE(opened.NeedsSavePrompt());

    ASSERT_TRUE(opened.OnSaveDocument(Path("moved.quantora")));
    const QByteArray once = opened.SaveToBytes();
    CQuantoraDoc again;
    m_ui.messages.clear();
    ASSERT_TRUE(Open(again, Path("moved.quantora")));
    EXPECT_TRUE(m_ui.messages.empty());
    EXPECT_FALSE(again.IsModified());
    EXPECT_EQ(OutlineNumbers(*again.GetActiveSpace()->GetGridSystems().GetHead()), laidOut);
    EXPECT_EQ(again.SaveToBytes().toHex(), once.toHex());
    if (row.inGerman) {
      QCoreApplication::removeTranslator(&german);
      QLocale::setDefault(savedLocale);
    }
  }
}

// A space no whole-metre shift brings into the drawing (what it holds lies
// further apart than the drawing is wide) keeps its place: it opens as the
// file holds it, unmodified, the rooms within the drawing laid out and the
// one beyond it not, told once that the space is too wide for the drawing.
TEST_F(ProjectFileTest, ASpaceTooWideForTheDrawingOpensWhereItIsAndSaysWhy) {
  const double limit = CGridLayout::kMaxCoordinate;
  const struct {
    const char* name;
    std::function<void(CProjectSpace&)> fill;
    const char* extent;  // as the message tells it
  } rows[] = {
      {"a room within the drawing, another beyond it on the other side",
       [&](CProjectSpace& space) {
         space.GetGridSystems().AddTail(TiledRoomAt(-limit + 7000, 0.0));
         space.GetGridSystems().AddTail(TiledRoomAt(limit + 3000, 0.0));
       },
       "reach 4196304 mm across and 4000 mm up"},
      {"a room taller than the drawing, with a column",
       [&](CProjectSpace& space) {
         auto system = TiledRoomAt(0.0, 0.0);
         auto& corners = system->GetRoofShape().GetPointList();
         corners.GetHead()->y = static_cast<float>(limit + 1000);
         corners.GetTail()->y = static_cast<float>(-limit);
         std::next(corners.begin(), 1)->get()->y = static_cast<float>(limit + 1000);
         std::next(corners.begin(), 2)->get()->y = static_cast<float>(-limit);
         space.GetGridSystems().AddTail(std::move(system));
       },
       "reach 6000 mm across and 4195304 mm up"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QByteArray bytes;
    {
      CQuantoraDoc doc;
      row.fill(*doc.GetActiveSpace());
      bytes = doc.SaveToBytes();
    }
    CQuantoraDoc stored;
    ASSERT_TRUE(LoadRecord(stored, bytes));
    std::vector<std::vector<double>> corners;
    for (const auto& system : stored.GetActiveSpace()->GetGridSystems())
      corners.push_back(OutlineNumbers(*system));

    CQuantoraDoc opened;
    m_ui.messages.clear();
    ASSERT_TRUE(Open(opened, Write("wide.quantora", bytes)));
    ASSERT_EQ(m_ui.messages.size(), 1u);
    const QString told = m_ui.messages[0].text;
    EXPECT_TRUE(told.contains(QStringLiteral("The project \"%1\" is too wide for the drawing")
                                  .arg(QDir::toNativeSeparators(Path("wide.quantora")))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String(row.extent))) << told.toStdString();
    EXPECT_FALSE(opened.IsModified());
    size_t i = 0;
    for (const auto& system : opened.GetActiveSpace()->GetGridSystems()) {
      const std::vector<double> numbers = OutlineNumbers(*system);
      // The corners as stored (the counts of the stored record are none).
      const size_t count = corners[i].size() - 4;
      EXPECT_EQ(std::vector<double>(numbers.begin(), numbers.begin() + count),
                std::vector<double>(corners[i].begin(), corners[i].begin() + count));
      EXPECT_EQ(system->GetLayoutRefusal().isEmpty(), CGridLayout::WithinReach(*system));
      EXPECT_EQ(system->GetCells().GetCells().IsEmpty(), !CGridLayout::WithinReach(*system));
      ++i;
    }
  }
}

// A project of several spaces of which some lie beyond the drawing: the
// message names each space moved and its own shift, unless the whole
// project moved by one; a space too wide for the drawing is named as such,
// in place of the refusals of its rooms beyond the drawing.
TEST_F(ProjectFileTest, MessagesOfFarSpacesNameTheSpaceAndSayWhenItIsTooWide) {
  const double limit = CGridLayout::kMaxCoordinate;
  using Rooms = std::vector<std::pair<double, double>>;  // lowest corners
  const struct {
    const char* name;
    std::vector<Rooms> spaces;
    const char* told;     // what the one message says, '|' between the parts
    const char* notTold;  // what it does not say
    qsizetype messages;   // one for the moves, one for each space too wide
    bool modified;
  } rows[] = {
      {"the second space alone moved",
       {{{0.0, 0.0}}, {{0.0, 7e6}}},
       "project space 2 of 2 by 0 mm across and -7002000 mm up|Each of these project spaces",
       "It has been moved as a whole",
       1,
       true},
      {"each space by its own shift",
       {{{5e6, 0.0}}, {{0.0, 7e6}}},
       "project space 1 of 2 by -5003000 mm across and 0 mm up; project space 2 of 2 by 0 mm "
       "across and -7002000 mm up",
       "It has been moved as a whole",
       1,
       true},
      {"both spaces by one shift",
       {{{5e6, 0.0}}, {{5e6, 0.0}}},
       "It has been moved as a whole|by -5003000 mm across and 0 mm up",
       "project space",
       1,
       true},
      {"the second space too wide",
       {{{0.0, 0.0}}, {{-limit + 7000, 0.0}, {limit + 3000, 0.0}}},
       "Project space 2 of 2 of the project|is too wide for the drawing|reach 4196304 mm across "
       "and 4000 mm up|within 2097152 mm of the origin",
       "a corner of the room",
       1,
       false},
      {"one space moved, another too wide",
       {{{0.0, 7e6}}, {{-limit + 7000, 0.0}, {limit + 3000, 0.0}}, {{0.0, 0.0}}},
       "project space 1 of 3 by 0 mm across and -7002000 mm up|Project space 2 of 3 of the "
       "project",
       "a corner of the room",
       2,
       true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QByteArray bytes;
    {
      CQuantoraDoc doc;
      bool first = true;
      for (const Rooms& rooms : row.spaces) {
        if (!first) doc.GetSpaces().AddTail(std::make_unique<CProjectSpace>(&doc));
        first = false;
        for (const auto& [x, y] : rooms)
          doc.GetSpaces().GetTail()->GetGridSystems().AddTail(TiledRoomAt(x, y));
      }
      bytes = doc.SaveToBytes();
    }
    CQuantoraDoc opened;
    m_ui.messages.clear();
    ASSERT_TRUE(Open(opened, Write("spaces.quantora", bytes)));
    QStringList texts;
    for (const auto& m : m_ui.messages) texts << m.text;
    const QString told = texts.join(u'\n');
    for (const QString& part : QString::fromUtf8(row.told).split(u'|'))
      EXPECT_TRUE(told.contains(part)) << told.toStdString() << " lacks " << part.toStdString();
    EXPECT_FALSE(told.contains(QLatin1String(row.notTold))) << told.toStdString();
    EXPECT_EQ(texts.size(), row.messages);
    EXPECT_EQ(opened.IsModified(), row.modified);
  }
}

// A space with a room within the drawing, laid out wherever it is opened,
// and one beyond it: the move brings both in, and the take-off of the first
// is what it was where the file has it.
TEST_F(ProjectFileTest, ARoomLaidOutWhereTheFileHasItIsTakenOffTheSameWhenItsSpaceIsMoved) {
  auto file = [](std::initializer_list<double> xs) {
    CQuantoraDoc doc;
    for (double x : xs) doc.GetActiveSpace()->GetGridSystems().AddTail(TiledRoomAt(x, 300000.0));
    return doc.SaveToBytes();
  };
  CQuantoraDoc near;
  ASSERT_TRUE(Open(near, Write("near.quantora", file({1e6}))));
  ASSERT_TRUE(m_ui.messages.empty());
  const std::vector<double> laidOut =
      OutlineNumbers(*near.GetActiveSpace()->GetGridSystems().GetHead());
  const double panels = TakenOffPanels(near);
  ASSERT_GT(panels, 0.0);

  CQuantoraDoc both;
  ASSERT_TRUE(Open(both, Write("both.quantora", file({1e6, 2.5e6}))));
  ASSERT_EQ(m_ui.messages.size(), 1u);
  // The middle of both rooms (1,753 m across) to the origin; up they lie
  // within the drawing.
  const auto& systems = both.GetActiveSpace()->GetGridSystems();
  ASSERT_EQ(systems.GetCount(), 2u);
  EXPECT_EQ(OutlineNumbers(*systems.GetHead()), MovedBy(laidOut, 8, -1753000.0, 0.0));
  EXPECT_TRUE(systems.GetTail()->GetLayoutRefusal().isEmpty());
  // Two of the same room.
  EXPECT_EQ(TakenOffPanels(both), 2 * panels);
}

// A project (of another program) whose room and column lie farther out
// than any build drew, beyond 2^24 mm, where a float no longer holds whole
// millimetres, up to 1e30 mm, where the walls' own numbers no longer tell
// whether they cross. It opens, says once why the room is not laid out
// (naming the drawing's reach), and keeps the room and its column as the
// file holds them, with no lines, cells or hanger marks of a layout gone
// wrong; saved and opened again it is the same.
TEST_F(ProjectFileTest, ARoomFarBeyondTheDrawingOpensKeptAndSaysWhyItIsNotLaidOut) {
  for (const auto& [dx, dy] : {std::pair{1.6777216e7 + 1000.0, 0.0},
                               {0.0, -1.68e7},
                               {1e8, 0.0},
                               {1e11, 1e11},
                               {0.0, -1e11},
                               {1e30, -1e30}}) {
    SCOPED_TRACE(std::to_string(dx) + ", " + std::to_string(dy));
    QByteArray bytes;
    {
      CQuantoraDoc doc;
      doc.GetActiveSpace()->GetGridSystems().AddTail(TiledRoomAt(dx, dy));
      bytes = doc.SaveToBytes();
    }
    const std::vector<double> corners = {
        dx,        dy + 4000, dx + 6000, dy + 4000, dx + 6000, dy,        dx,        dy,
        dx + 2000, dy + 1000, dx + 2700, dy + 1000, dx + 2700, dy + 1700, dx + 2000, dy + 1700};
    // As the file stores them.
    std::vector<double> kept;
    for (const double v : corners) kept.push_back(static_cast<float>(v));
    kept.insert(kept.end(), {0, 0, 0, 0});
    ExpectOpenedKeptAndRefused(bytes, CGridLayout::BeyondReachText(0), kept);
  }
}

// A project file brings in a column whose walls cross each other (a corner
// drawn again a hair beside a corner, folding a wall across the next; a
// bow-tie), as no tool of the program makes one. It opens, says once why the
// room is not laid out, and keeps the column as the file holds it; saved and
// opened again it is the same.
TEST_F(ProjectFileTest, AColumnWhoseWallsCrossOpensKeptAndSaysWhy) {
  using Corners = std::vector<std::pair<double, double>>;
  const struct {
    const char* name;
    Corners column;
  } rows[] = {
      {"folded 0.002 mm",
       {{1000, 1000}, {1600, 1000}, {1600, 1600}, {1000, 1600}, {1000.002, 999.998}}},
      {"folded 5 mm", {{1000, 1000}, {1600, 1000}, {1600, 1600}, {1000, 1600}, {1005, 995}}},
      {"a bow-tie", {{1000, 1000}, {1600, 1600}, {1600, 1000}, {1000, 1600}}},
  };
  const QString why = "The lines intersect. The walls of column 1 of 1 cross each other.";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QByteArray bytes;
    {
      CQuantoraDoc doc;
      auto system = std::make_unique<CGridSystem>();
      auto& corners = system->GetRoofShape().GetPointList();
      for (auto [x, y] : {std::pair{0.0, 6000.0}, {8000.0, 6000.0}, {8000.0, 0.0}, {0.0, 0.0}})
        corners.AddTail(std::make_unique<CDPoint>(x, y, 1));
      CColumn* column = system->GetColumns().AddColumn(1);
      for (auto [x, y] : row.column)
        column->GetPointList().AddTail(std::make_unique<CDPoint>(x, y, 1));
      system->GetMainRunner().SetLength(3600.0);
      system->GetShortCrossTee().SetLength(600.0);
      system->GetSettings().SetLayout(4, "600 x 600", "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
      doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
      bytes = doc.SaveToBytes();
    }
    std::vector<double> kept = {0, 6000, 8000, 6000, 8000, 0, 0, 0};
    // As the file stores them.
    for (const auto& [x, y] : row.column) {
      kept.push_back(static_cast<float>(x));
      kept.push_back(static_cast<float>(y));
    }
    kept.insert(kept.end(), {0, 0, 0, 0});
    ExpectOpenedKeptAndRefused(bytes, why, kept);
  }
}

}  // namespace
