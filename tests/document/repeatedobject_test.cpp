// Every object list of a project file owns its objects: a list that names an
// object it already holds (a reference back to it where a new object is
// required) is damage. The file is refused as a damaged file is, with the
// damage named, and the document stays as it was.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "ceiling/accessories.h"
#include "ceiling/ceils.h"
#include "ceiling/cell.h"
#include "ceiling/column.h"
#include "ceiling/gridsettings.h"
#include "ceiling/gridsystem.h"
#include "ceiling/hangersgraphic.h"
#include "ceiling/panels.h"
#include "ceiling/service.h"
#include "core/quantoraapp.h"
#include "document/dimline.h"
#include "document/quantoradoc.h"
#include "document/ui/projectprompts.h"
#include "geometry/polyshape.h"
#include "gridsystembytes.h"
#include "platform/archive.h"
#include "platform/uiseam.h"

namespace {

constexpr const char* kRepeated = "a repeated object where a new one is required";

uint16_t WordAt(const QByteArray& bytes, qsizetype at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1])
                                                                     << 8);
}

QByteArray Word(uint16_t v) {
  QByteArray out(2, '\0');
  out[0] = static_cast<char>(v & 0xFF);
  out[1] = static_cast<char>(v >> 8);
  return out;
}

// `one` holds a list whose first object is the first of its class in the
// archive (`className`), `two` the same with one more object of that class
// at the list's end. Returns `one` with its list naming its first object
// again after its last: the count one higher and a reference to the object
// (its class took the index before it, as the tag of the added object in
// `two` tells). Empty, with a failure, when the bytes are not so.
QByteArray NamedTwice(const QByteArray& one, const QByteArray& two, const char* className) {
  qsizetype count = 0;
  while (count < one.size() && count < two.size() && one[count] == two[count]) ++count;
  if (count + 8 > one.size()) {
    ADD_FAILURE() << "no list count differs";
    return {};
  }
  const uint16_t n = WordAt(one, count);
  const qsizetype first = count + 2;
  if (WordAt(two, count) != n + 1 || WordAt(one, first) != 0xFFFF ||
      one.mid(first + 6, WordAt(one, first + 4)) != QByteArray(className)) {
    ADD_FAILURE() << "the list does not begin with the first " << className << " of the file";
    return {};
  }
  qsizetype end = first;
  while (end < one.size() && end < two.size() && one[end] == two[end]) ++end;
  const uint16_t added = end + 2 <= two.size() ? WordAt(two, end) : 0;
  if (end + 2 > one.size() || !(added & 0x8000) || added == 0xFFFF) {
    ADD_FAILURE() << "no object of the list's class added after its last";
    return {};
  }
  const uint16_t firstObject = (added & 0x7FFF) + 1;
  return one.left(count) + Word(n + 1) + one.mid(first, end - first) + Word(firstObject) +
         one.mid(end);
}

QByteArray Store(CQuantoraDoc& doc) {
  QByteArray out;
  CArchive ar(&out);
  doc.Serialize(ar);
  return out;
}

// A ceiling system in the active space, with a 6 x 4 m room unless
// `outline` is cleared.
CGridSystem& AddSystem(CQuantoraDoc& doc, bool outline = true) {
  auto system = std::make_unique<CGridSystem>();
  if (outline) {
    auto& corners = system->GetRoofShape().GetPointList();
    for (auto [x, y] : {std::pair{0, 4000}, {6000, 4000}, {6000, 0}, {0, 0}})
      corners.AddTail(std::make_unique<CDPoint>(x, y, 1));
  }
  return *doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
}

CColumn& AddColumn(CGridSystem& system, double x) {
  CColumn* column = system.GetColumns().AddColumn(0);
  column->AddHead(CFPoint(x, 1000));
  column->MakeRectangle(CFPoint(x + 500, 1500));
  column->Normalize();
  system.GetColumns().SetSelected(nullptr);
  return *column;
}

CDimLine& AddLine(CQuantoraDoc& doc, double y) {
  const CDPoint a(0, y), b(3000, y);
  return *doc.GetActiveSpace()->GetDimLines().AddTail(
      std::make_unique<CDimLine>(a, b, a, b, 2000, CDimLine::Aligned));
}

CCell& AddPlacedItem(CGridSystem& system, float x) {
  auto item = std::make_unique<CCell>(600.0f, 600.0f);
  item->MoveOrigin(x, 0.0);
  item->SetType(1);
  return *system.GetCells().GetPlacedItems().AddTail(std::move(item));
}

CService& AddService(CQuantoraDoc& doc, uint8_t type) {
  CPanels panels;
  return *doc.GetActiveSpace()->GetServices().GetList().AddTail(
      std::make_unique<CService>(type, &panels, nullptr));
}

struct DocumentCase {
  const char* list;
  const char* className;  // of the list's objects
  // Makes the project with the list of its objects, `more` of them added.
  std::function<void(CQuantoraDoc&, int more)> fill;
  const char* damage;
};

class RepeatedObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    CQuantoraApp::Instance().SetUnits(0);
  }
  QString Write(const QString& name, const QByteArray& bytes) const {
    QFile f(m_dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return m_dir.filePath(name);
  }

  QTemporaryDir m_dir;
  CScopedRecordingUserInterface m_ui;
};

// Each list a project file of today holds, opened through the document as
// the program opens a file: the list names its first object twice.
TEST_F(RepeatedObjectTest, AProjectWhoseListNamesAnObjectTwiceIsRefusedAsDamaged) {
  const DocumentCase cases[] = {
      {"spaces", "CProjectSpace",
       [](CQuantoraDoc& doc, int more) {
         for (int i = 0; i < more; ++i)
           doc.GetSpaces().AddTail(std::make_unique<CProjectSpace>(&doc));
       },
       kRepeated},
      {"ceiling systems", "CGridSystem",
       [](CQuantoraDoc& doc, int more) {
         for (int i = 0; i <= more; ++i) AddSystem(doc);
       },
       kRepeated},
      {"room corners", "CDPoint",
       [](CQuantoraDoc& doc, int more) {
         CGridSystem& system = AddSystem(doc);
         for (int i = 0; i < more; ++i)
           system.GetRoofShape().GetPointList().AddTail(std::make_unique<CDPoint>(0, 2000, 1));
       },
       kRepeated},
      // (A room without corners: the column's are the first points of the file.)
      {"column corners", "CDPoint",
       [](CQuantoraDoc& doc, int more) {
         CColumn& column = AddColumn(AddSystem(doc, false), 2000);
         for (int i = 0; i < more; ++i)
           column.GetPointList().AddTail(std::make_unique<CDPoint>(2000, 1250, 1));
       },
       kRepeated},
      {"columns", "CColumn",
       [](CQuantoraDoc& doc, int more) {
         CGridSystem& system = AddSystem(doc);
         for (int i = 0; i <= more; ++i) AddColumn(system, 1000 + 2000 * i);
       },
       kRepeated},
      {"row kinds", "CCeils",
       [](CQuantoraDoc& doc, int more) {
         CGridSystem& system = AddSystem(doc);
         for (int i = 0; i <= more; ++i) {
           const CDPoint a(0, 600 * (i + 1)), b(6000, 600 * (i + 1));
           system.GetSettings().GetRowKinds().AddTail(
               std::make_unique<CCeils>(a, b, 1, static_cast<uint16_t>(i + 1)));
         }
       },
       kRepeated},
      {"placed items", "CCell",
       [](CQuantoraDoc& doc, int more) {
         CGridSystem& system = AddSystem(doc);
         for (int i = 0; i <= more; ++i) AddPlacedItem(system, 600.0f * i);
       },
       kRepeated},
      // (Each corner is copied into the item and dropped at once: the
      // archive holds no corner to name again.)
      {"corners of a placed item", "CFPoint",
       [](CQuantoraDoc& doc, int more) {
         CCell& item = AddPlacedItem(AddSystem(doc), 0.0f);
         for (int i = 0; i < more; ++i) item.AddCorner(CCellCorner(0.0f, 300.0f));
       },
       "never stored or no longer held"},
      {"hanger accessories", "CAccessories",
       [](CQuantoraDoc& doc, int more) {
         CGridSystem& system = AddSystem(doc);
         for (int i = 0; i <= more; ++i)
           system.GetHangerAccessories().AddTail(std::make_unique<CAccessories>(1));
       },
       kRepeated},
      {"accessories", "CAccessories",
       [](CQuantoraDoc& doc, int more) {
         CGridSystem& system = AddSystem(doc);
         for (int i = 0; i <= more; ++i)
           system.GetAccessories().AddTail(std::make_unique<CAccessories>(1));
       },
       kRepeated},
      {"dimension lines", "CDimLine",
       [](CQuantoraDoc& doc, int more) {
         for (int i = 0; i <= more; ++i) AddLine(doc, 1000.0 * i);
       },
       kRepeated},
      // (No room: the line's are the first points of the file.)
      {"dimension line points", "CDPoint",
       [](CQuantoraDoc& doc, int more) {
         CDimLine& line = AddLine(doc, 0);
         for (int i = 0; i < more; ++i)
           line.GetPointList().AddTail(std::make_unique<CDPoint>(5000, 0));
       },
       kRepeated},
      {"services", "CService",
       [](CQuantoraDoc& doc, int more) {
         for (int i = 0; i <= more; ++i) AddService(doc, static_cast<uint8_t>(i + 1));
       },
       kRepeated},
      // (A service is made with its elements; the test adds one more.)
      {"elements of a service", "CPanels",
       [](CQuantoraDoc& doc, int more) {
         CService& service = AddService(doc, 1);
         auto& elements = const_cast<CService::ElementList&>(service.GetElements());
         for (int i = 0; i < more; ++i) elements.AddTail(std::make_unique<CPanels>());
       },
       "a service element that is null or repeated"},
  };
  for (const DocumentCase& c : cases) {
    SCOPED_TRACE(c.list);
    QByteArray one, two;
    for (int more : {0, 1}) {
      CQuantoraDoc made;
      c.fill(made, more);
      (more ? two : one) = Store(made);
    }
    const QByteArray crafted = NamedTwice(one, two, c.className);
    ASSERT_FALSE(crafted.isEmpty());

    CQuantoraDoc doc;
    ASSERT_TRUE(projectprompts::Open(doc, Write("good.quantora", one)));
    const QByteArray before = doc.SaveToBytes();
    m_ui.messages.clear();
    EXPECT_FALSE(projectprompts::Open(doc, Write("named-twice.quantora", crafted)));
    QString text;
    for (const auto& m : m_ui.messages)
      if (m.text.contains("damaged or incomplete")) text = m.text;
    EXPECT_TRUE(text.contains(QLatin1String(c.damage))) << text.toStdString();
    // The document goes on as it was.
    EXPECT_EQ(doc.SaveToBytes(), before);
    EXPECT_EQ(doc.GetPathName().toStdString(), m_dir.filePath("good.quantora").toStdString());
  }
}

// The lists only older files hold, read in the layout of version 2: the
// record of each names the first object of the list again.
TEST(RepeatedObjectRecords, AListOfAnOlderFileThatNamesAnObjectTwiceIsDamage) {
  // A point of a version 2 record, as its fields are written.
  const auto point = [](RecordWriter& w, float x, float y) { w.Float(x).Float(y).Byte(0).Byte(1); };
  // The four lists that close version 2 settings (main lines, cross lines,
  // hanger marks, row kinds): `repeated` holds an object and names it again.
  const auto settingsWith = [&](int repeated) {
    CGridSystem system;
    FillSystem(system, 2);
    RecordWriter head(2);
    WriteSettings(head, system.GetSettings());
    EXPECT_EQ(head.Data().right(8), QByteArray(8, '\0'));
    RecordWriter w(2);
    for (int list = 0; list < 4; ++list) {
      if (list != repeated) {
        w.Count(0);
        continue;
      }
      // Class 1, then the object 2.
      w.Count(2);
      if (list != 2) {
        w.Object("CCeils").Byte(1).Word(1);
        point(w, 0, 600);
        point(w, 6000, 600);
      } else {
        w.Object("CHangersGraphic").Double(100.0);
        for (int i = 0; i < 3; ++i) point(w, 600, 600);
      }
      w.Word(2);
    }
    return head.Data().chopped(8) + w.Data();
  };
  struct Case {
    const char* list;
    QByteArray bytes;
    std::function<void(CArchive&)> read;
  };
  const auto readSettings = [](CArchive& ar) {
    CGridSettings settings;
    settings.Serialize(ar);
  };
  // The traced cells a version 2 system kept: the first of two, again.
  QByteArray cells[2];
  for (int more : {0, 1}) {
    CGridSystem system;
    FillSystem(system, 2);
    for (int i = 0; i <= more; ++i)
      system.GetCells().GetCells().AddTail(std::make_unique<CCell>(600.0f, 600.0f));
    cells[more] = GridSystemBytes(system, 2);
  }
  // An outline's second list, read and dropped, naming a corner of the
  // outline again: the corner would be dropped with it.
  RecordWriter outline(2);
  outline.Count(4);
  for (auto [x, y] : {std::pair{0, 4000}, {6000, 4000}, {6000, 0}, {0, 0}}) {
    outline.Object("CDPoint");
    point(outline, x, y);
  }
  // Class 1, the corners 2 to 5.
  outline.Count(1).Word(2);

  const Case cases[] = {
      {"main lines", settingsWith(0), readSettings},
      {"cross lines", settingsWith(1), readSettings},
      {"hanger marks", settingsWith(2), readSettings},
      {"row kinds", settingsWith(3), readSettings},
      {"traced cells", NamedTwice(cells[0], cells[1], "CCell"),
       [](CArchive& ar) {
         CGridSystem system;
         system.Serialize(ar);
       }},
      {"an outline's second list", outline.Data(),
       [](CArchive& ar) {
         CPolyShape shape;
         shape.Serialize(ar);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    ASSERT_FALSE(c.bytes.isEmpty());
    CArchive ar(c.bytes);
    ar.SetFileVersion(2);
    try {
      c.read(ar);
      ADD_FAILURE() << "the repeated object was taken";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.kind(), CArchiveException::BadReference);
      EXPECT_EQ(e.Reason().toStdString(), kRepeated);
    }
  }
}

}  // namespace
