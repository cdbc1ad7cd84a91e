// Predefined ceiling systems: the folder's list, saving, reading back at
// older versions, deleting and applying.
#include "systemdialogs/dlgselectgsmodel.h"

#include <QFile>

#include "ceiling/gridsystemfile.h"
#include "platform/archive.h"
#include "systemdialogs/dlggridmodel.h"
#include "systemdialogstest.h"
#include "testsupport.h"

namespace {

class DlgSelectGSModelTest : public SystemDialogsTest {
 protected:
  void SetUp() override {
    SystemDialogsTest::SetUp();
    m_system = AddRoom(6000, 4800);
    // The grid model has to initialise and apply before anything else so that the room's system
    // has a grid; without one, saving is refused with the grid message, as the
    // SavingNeedsAGridAndAConfirmedSheet test shows.
    CDlgGridModel grid(&m_doc, 0);
    ASSERT_TRUE(grid.Initialise());
    ASSERT_TRUE(grid.ApplyToGridSystem());
    m_system->GetPanels().SetItemNumber("P-SO-F600");
    m_system->GetPanels().SetName("Sonara fine fissured");
    // The items sheet confirms whatever it is shown.
    itemssheet::SetRunner([this](CQuantoraDoc&, CGridSystem&, const QString&, int page) {
      m_pages.push_back(page);
      return 1;
    });
  }
  // Builds a name asker that overwrites the proposed name with the given one and returns true, as
  // if the user typed it and confirmed.
  static CDlgSelectGSModel::NameAsker Answer(const QString& name) {
    return [name](QString& proposal) {
      proposal = name;
      return true;
    };
  }

  // The room's system from AddRoom; tests change it directly, then check what the model read from
  // it or wrote back to it.
  CGridSystem* m_system = nullptr;
  std::vector<int> m_pages;
};

TEST_F(DlgSelectGSModelTest, AnEmptyFolderOffersOnlyANewSystem) {
  // The folder does not exist yet: Initialise creates it and lists only the placeholder entry, so
  // OK, Remove and Edit stay disabled.
  App().SetGridSystemsFolder(Path("missing/GS"));
  CDlgSelectGSModel m(&m_doc, m_system);
  m.Initialise();
  EXPECT_TRUE(QDir(Path("missing/GS")).exists());
  EXPECT_EQ(m.Entries(), QStringList{"- new system -"});
  EXPECT_EQ(m.Selection(), 0);
  EXPECT_FALSE(m.OkEnabled());
  EXPECT_FALSE(m.RemoveEnabled());
  EXPECT_FALSE(m.EditEnabled());
  EXPECT_EQ(m.ProposedName(), "Ceiling System 1");
}

TEST_F(DlgSelectGSModelTest, SavedSystemRoundTrip) {
  CDlgSelectGSModel m(&m_doc, m_system);
  m.Initialise();
  ASSERT_TRUE(m.OnAddSystem(Answer("Office 600")));
  // Saving opens the items sheet once, at page 0, before the file is written.
  EXPECT_EQ(m_pages, std::vector<int>{0});
  EXPECT_TRUE(QFile::exists(Path("gs/Office 600.egs")));
  EXPECT_EQ(m.Entries(), (QStringList{"- new system -", "Office 600"}));
  EXPECT_EQ(m.Selection(), 1);
  EXPECT_TRUE(m.OkEnabled());
  EXPECT_TRUE(m.EditEnabled());

  // A project whose system has the same items opens with it selected and
  // takes its settings.
  CGridSystem other;
  // The copy differs from the saved system only in its grid angle (33), so its items still match
  // entry 1.
  other = *m_system;
  other.GetSettings().SetGridAngle(33);
  CDlgSelectGSModel again(&m_doc, &other);
  again.Initialise();
  EXPECT_EQ(again.Selection(), 1);
  // The selected saved system replaces the project's settings, so the angle reads 0 rather than
  // 33.
  EXPECT_EQ(again.WorkingSystem().GetSettings().GetGridAngle(), 0);
  EXPECT_EQ(again.Items().front().value, "Sonara fine fissured");

  // The file holds the system record written at version 9, nothing else.
  std::unique_ptr<CGridSystem> read = CDlgSelectGSModel::LoadSystemFile("Office 600");
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->IsSameSystem(*m_system));
  EXPECT_EQ(CGridSystemFile::DetectVersion(testsupport::ReadAll(Path("gs/Office 600.egs"))), 9);
}

TEST_F(DlgSelectGSModelTest, OlderFilesAreReadAtTheirVersion) {
  for (int version : {8, 5, 2}) {
    SCOPED_TRACE(version);
    QByteArray bytes;
    {
      CArchive ar(&bytes);
      ar.SetFileVersion(static_cast<uint16_t>(version));
      m_system->Serialize(ar);
    }
    QFile f(Path("gs/Old.egs"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    // Cleared each round, so the check below sees only what loading this version reported.
    m_ui.messages.clear();
    std::unique_ptr<CGridSystem> read = CDlgSelectGSModel::LoadSystemFile("Old");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetPanels().GetItemNumber(), "P-SO-F600");
    EXPECT_TRUE(m_ui.messages.empty());
  }
}

TEST_F(DlgSelectGSModelTest, AnUnreadableFileIsReportedByName) {
  QFile f(Path("gs/Broken.egs"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a ceiling system");
  f.close();
  CDlgSelectGSModel m(&m_doc, m_system);
  m.Initialise();
  // Initialise reports the unreadable file by name but still lists it, giving two entries.
  EXPECT_TRUE(HasMessage("\"Broken.egs\" cannot be read"));
  ASSERT_EQ(m.Entries().size(), 2);
  m_ui.messages.clear();
  // Selecting the broken entry tries the read again and reports the file once more.
  m.OnSelchangeSystem(1);
  EXPECT_TRUE(HasMessage("Broken.egs"));
  // Nothing was read: an empty system, nothing to apply items from.
  EXPECT_FALSE(m.EditEnabled());
}

TEST_F(DlgSelectGSModelTest, NamesThatCannotLeaveTheFolder) {
  // Names with path separators, a leading dot, "..", control characters or only blanks are
  // refused; spaces, parentheses and non-ASCII letters pass.
  const std::pair<const char*, bool> cases[] = {
      {"Office 600", true}, {"Büro (Nord)", true}, {"", false},          {"   ", false},
      {"../evil", false},   {"a/b", false},        {"a\\b", false},      {"..", false},
      {".hidden", false},   {"tab\there", false},  {"new\nline", false}, {"x..y", false},
  };
  for (const auto& [name, valid] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(CDlgSelectGSModel::IsValidName(QString::fromUtf8(name)), valid);
  }
  // A name of 201 characters is too long.
  EXPECT_FALSE(CDlgSelectGSModel::IsValidName(QString(201, u'a')));

  CDlgSelectGSModel m(&m_doc, m_system);
  m.Initialise();
  // The name is checked before anything is written, so no file appears outside the folder and the
  // list keeps its single entry.
  EXPECT_FALSE(m.OnAddSystem(Answer("../outside")));
  EXPECT_TRUE(HasMessage("cannot contain"));
  EXPECT_FALSE(QFile::exists(Path("outside.egs")));
  EXPECT_EQ(m.Entries().size(), 1);
  // An existing name is refused too.
  ASSERT_TRUE(m.OnAddSystem(Answer("A")));
  EXPECT_EQ(CDlgSelectGSModel::CheckNewName("A"),
            "A file with this name already exists. Enter another name.");
}

TEST_F(DlgSelectGSModelTest, SavingNeedsAGridAndAConfirmedSheet) {
  CDlgSelectGSModel m(&m_doc, m_system);
  m.Initialise();
  // A cancelled items sheet saves nothing.
  itemssheet::SetRunner([](CQuantoraDoc&, CGridSystem&, const QString&, int) { return 2; });
  EXPECT_FALSE(m.OnAddSystem(Answer("X")));
  EXPECT_FALSE(QFile::exists(Path("gs/X.egs")));
  // "- new system -" is an empty system: no grid, message 18474.
  m.OnSelchangeSystem(0);
  EXPECT_FALSE(m.OkEnabled());
  EXPECT_FALSE(m.OnAddSystem(Answer("Y")));
  EXPECT_TRUE(HasMessage("To add a new grid system type"));
}

TEST_F(DlgSelectGSModelTest, ProposedNameCountsTheEntries) {
  CDlgSelectGSModel m(&m_doc, m_system);
  m.Initialise();
  ASSERT_TRUE(m.OnAddSystem(Answer("B")));
  ASSERT_TRUE(m.OnAddSystem(Answer("Ab")));
  // Three entries (placeholder, B, Ab) give "Ceiling System 3": the number is the entry count, as
  // one entry gave 1 above.
  EXPECT_EQ(m.ProposedName(), "Ceiling System 3");
  // The first entry beginning with the name is selected.
  ASSERT_TRUE(m.OnAddSystem(Answer("A")));
  // Saved names follow the placeholder in sorted order: A, Ab, B.
  EXPECT_EQ(m.Entries(), (QStringList{"- new system -", "A", "Ab", "B"}));
  EXPECT_EQ(m.Selection(), 1);
}

TEST_F(DlgSelectGSModelTest, DeletingAsksFirstAndStaysDone) {
  CDlgSelectGSModel m(&m_doc, m_system);
  m.Initialise();
  ASSERT_TRUE(m.OnAddSystem(Answer("Gone")));
  // m_ui.answers queues the reply to the deletion prompt; IdCancel leaves the file in place.
  m_ui.answers.push_back(IUserInterface::IdCancel);
  EXPECT_FALSE(m.OnRemoveSystem());
  EXPECT_TRUE(QFile::exists(Path("gs/Gone.egs")));
  m_ui.answers.push_back(IUserInterface::IdOk);
  EXPECT_TRUE(m.OnRemoveSystem());
  EXPECT_FALSE(QFile::exists(Path("gs/Gone.egs")));
  EXPECT_EQ(m.Entries().size(), 1);
}

TEST_F(DlgSelectGSModelTest, ItemRowsAndDoubleClicks) {
  CDlgSelectGSModel m(&m_doc, m_system);
  m.Initialise();
  QStringList types;
  std::vector<int> pages;
  for (const auto& row : m.Items()) {
    types << row.type;
    pages.push_back(row.startPage);
  }
  // Flatpan tiles: no channel; accessories by their type.
  EXPECT_EQ(types, (QStringList{"Panels", "Main Runners", "Long Cross Sections",
                                "Short Cross Sections", "Perimeter Trims", "Hangers", "Accessories",
                                "Accessories", "Accessories"}));
  // startPage is the page each row opens the sheet at, so a double click on row 2 opens page 3,
  // and index -1 opens nothing.
  EXPECT_EQ(pages, (std::vector<int>{5, 1, 3, 4, 7, 6, 21, 20, 8}));
  m.OnDblclkItemList(2);
  m.OnDblclkItemList(-1);
  EXPECT_EQ(m_pages, std::vector<int>{3});
}

TEST_F(DlgSelectGSModelTest, OkChecksTheAreaBeforeApplying) {
  CDlgSelectGSModel save(&m_doc, m_system);
  save.Initialise();
  ASSERT_TRUE(save.OnAddSystem(Answer("Saved")));

  // An area-only project whose area is refused keeps its own system.
  m_doc.SetAreaOnly(true);
  // The changed item number makes the project's system differ from the saved one, so an applied
  // system would show here.
  m_system->GetPanels().SetItemNumber("OTHER");
  CDlgSelectGSModel m(&m_doc, m_system);
  m.Initialise();
  m.OnSelchangeSystem(1);
  ASSERT_TRUE(m.OkEnabled());
  // An area of 0 is refused: the prompt is answered with Cancel, OnOK fails, and the system keeps
  // "OTHER".
  m.m_area = 0.0;
  m_ui.answers.push_back(IUserInterface::IdCancel);
  EXPECT_FALSE(m.OnOK());
  EXPECT_EQ(m_system->GetPanels().GetItemNumber(), "OTHER");

  // An accepted area of 30 is applied together with the saved items and stored as the manual area
  // times a million: 30 becomes 30.0e6.
  m.m_area = 30.0;
  EXPECT_TRUE(m.OnOK());
  EXPECT_EQ(m_system->GetPanels().GetItemNumber(), "P-SO-F600");
  EXPECT_DOUBLE_EQ(m_system->GetManualArea(), 30.0e6);
}

}  // namespace
