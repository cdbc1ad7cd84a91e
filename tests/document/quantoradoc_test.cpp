// The project document: a new project, profile defaults, spaces and
// systems, views, closing and the list of open documents.
#include "document/quantoradoc.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ceiling/gridsystem.h"
#include "core/quantoraapp.h"
#include "document/documentview.h"
#include "document/opendocuments.h"
#include "platform/commandids.h"
#include "platform/profile.h"
#include "platform/uiseam.h"

namespace {

// Profile values for the duration of a test.
class ProfileValues {
 public:
  ~ProfileValues() {
    for (const auto& [section, key] : m_written)
      CQuantoraApp::Instance().Profile().Remove(section, key);
  }
  void Set(const QString& section, const QString& key, const QString& value) {
    ASSERT_TRUE(CQuantoraApp::Instance().WriteProfileString(section, key, value));
    m_written.push_back({section, key});
  }

 private:
  std::vector<std::pair<QString, QString>> m_written;
};

class FakeView : public CDocumentView {
 public:
  explicit FakeView(const char* className) : m_class(className) {}
  QString GetViewClassName() const override { return QString::fromLatin1(m_class); }
  void OnUpdate(CDocumentView*, long) override { ++updates; }
  QPoint GetScrollPosition() const override { return scroll; }
  void PostCommand(int id) override { posted.push_back(id); }
  void ApplyOrderFormEdits() override { ++orderFormEdits; }
  void ApplyDetailedEdits() override { ++detailedEdits; }

  int updates = 0;
  int orderFormEdits = 0;
  int detailedEdits = 0;
  std::vector<int> posted;
  QPoint scroll;

 private:
  const char* m_class;
};

TEST(QuantoraDoc, ANewProjectHasOneEmptySpaceAndTheDefaults) {
  CQuantoraDoc doc;
  ASSERT_EQ(doc.GetSpaces().GetCount(), 1u);
  EXPECT_EQ(doc.GetActiveSpace(), doc.GetSpaces().GetHead());
  EXPECT_EQ(doc.GetGridSystemCount(), 0);
  EXPECT_EQ(doc.GetActiveGridSystem(), nullptr);
  EXPECT_EQ(doc.GetEditMode(), 2);
  EXPECT_EQ(doc.GetDrawFlags(), 0x00FF);
  EXPECT_EQ(doc.GetDataVersion(), 9);
  EXPECT_EQ(doc.GetGlobalResults(), 1);
  EXPECT_EQ(doc.NeedsRecalculation(), 1);
  EXPECT_EQ(doc.GetSavePrompt(), 1);
  EXPECT_EQ(doc.GetResults().GetDocument(), &doc);
  EXPECT_EQ(doc.GetActiveSpace()->GetDocument(), &doc);
}

TEST(QuantoraDoc, TakesItsSettingsFromTheProfile) {
  ProfileValues profile;
  profile.Set("GENERAL_OPTIONS", "DISCOUNT", "2.5");
  profile.Set("GENERAL_OPTIONS", "WASTE", "8");
  profile.Set("GENERAL_OPTIONS", "PROFIT", "12.9");
  profile.Set("GENERAL_OPTIONS", "TAX_ON_LABOUR", "7.5");
  profile.Set("GENERAL_OPTIONS", "AUTOCREATEDIMLINES", "yes");
  profile.Set("GENERAL_OPTIONS", "STEPXY", "12345,250");
  profile.Set("USER_ADRESS", "SHOW", "yes");
  profile.Set("USER_ADRESS", "STREET", "High St");
  profile.Set("DATABASE_OPTIONS", "COUNTRY_LOCALIZED", "Austria");
  CQuantoraDoc doc;
  const CGeneralSettings& s = doc.GetSettings();
  EXPECT_EQ(s.GetCosts().discount, 2.5);
  EXPECT_EQ(s.GetCosts().discount2, 1.0);
  EXPECT_EQ(s.GetCosts().waste, 8);
  EXPECT_EQ(s.GetCosts().profit, 12);
  EXPECT_EQ(s.GetCosts().taxOnLabour, 7.0);
  EXPECT_EQ(s.GetCurrency(), "EUR");
  // Switches compare exactly.
  EXPECT_EQ(s.GetAutoDimension(), 0);
  EXPECT_EQ(doc.GetUserAdress().GetShow(), 0);
  EXPECT_EQ(doc.GetUserAdress().GetStreet(), "High St");
  EXPECT_EQ(doc.GetCustomerAdress().GetCountry(), "Austria");
  // Hundredths of a millimetre, kept as floats.
  EXPECT_EQ(s.GetStepX(), static_cast<double>(123.45f));
  EXPECT_EQ(s.GetStepY(), 2.5);
}

TEST(QuantoraDoc, TheDrawingStepOfInchesComesFromItsOwnValue) {
  ProfileValues profile;
  profile.Set("GENERAL_OPTIONS", "STEPXY", "1000,1000");
  struct Case {
    int units;
    double step;
  };
  for (const Case& c : {Case{2, 609.6}, Case{3, 10.0}, Case{0, 10.0}}) {
    SCOPED_TRACE(c.units);
    CQuantoraApp::Instance().SetUnits(c.units);
    CQuantoraDoc doc;
    EXPECT_EQ(doc.GetSettings().GetStepX(), static_cast<double>(static_cast<float>(c.step)));
  }
  CQuantoraApp::Instance().SetUnits(0);
}

TEST(QuantoraDoc, AnEmptiedSpaceListGetsANewSpaceOnDemand) {
  CQuantoraDoc doc;
  doc.DeleteContents();
  EXPECT_TRUE(doc.GetSpaces().IsEmpty());
  CProjectSpace* space = doc.GetActiveSpace();
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(doc.GetSpaces().GetHead(), space);
}

TEST(QuantoraDoc, ChangingTheSpaceOrSystemDeselectsTheOldSystemsColumn) {
  CQuantoraDoc doc;
  auto& systems = doc.GetActiveSpace()->GetGridSystems();
  CGridSystem* a = systems.AddTail(std::make_unique<CGridSystem>());
  CGridSystem* b = systems.AddTail(std::make_unique<CGridSystem>());
  CColumn* column = a->GetColumns().AddColumn(0);
  doc.SetActiveGridSystem(a);
  ASSERT_EQ(a->GetColumns().GetSelected(), column);
  doc.SetActiveGridSystem(b);
  EXPECT_EQ(a->GetColumns().GetSelected(), nullptr);

  b->GetColumns().AddColumn(0);
  CProjectSpace* other = doc.GetSpaces().AddTail(std::make_unique<CProjectSpace>(&doc));
  doc.SetActiveSpace(other);
  EXPECT_EQ(doc.GetActiveGridSystem(), nullptr);
  EXPECT_EQ(b->GetColumns().GetSelected(), nullptr);
}

TEST(QuantoraDoc, NoToolIsAtWorkInTheIdleAndSelectionModes) {
  CQuantoraDoc doc;
  for (int mode = 1; mode <= 19; ++mode) {
    doc.SetEditMode(mode);
    const bool noTool = mode == 2 || mode == 3 || mode == 6 || mode == 7 || mode == 9;
    EXPECT_EQ(doc.IsToolMode(), !noTool) << mode;
  }
}

TEST(QuantoraDoc, ViewsAreUpdatedAndFoundByTheirClass) {
  CQuantoraDoc doc;
  FakeView drawing(CDocumentView::kDrawingViewClass);
  FakeView results(CDocumentView::kResultsViewClass);
  doc.AddView(&drawing);
  doc.AddView(&results);
  doc.SetModifiedAndUpdate();
  EXPECT_EQ(drawing.updates, 1);
  EXPECT_EQ(results.updates, 1);
  EXPECT_TRUE(doc.IsModified());

  doc.UpdateAllViews(&drawing);
  EXPECT_EQ(drawing.updates, 1);
  EXPECT_EQ(results.updates, 2);

  doc.PostCommandToDrawingViews(CommandId::ZoomBestFit);
  EXPECT_EQ(drawing.posted, std::vector<int>{CommandId::ZoomBestFit});

  // Storing takes the drawing view's scroll position.
  drawing.scroll = QPoint(70, -30);
  QByteArray bytes;
  CArchive ar(&bytes);
  doc.Serialize(ar);
  EXPECT_EQ(doc.GetDrawingScrollPosition(), QPoint(70, -30));

  // Saving writes the results pane's pending edits first.
  QTemporaryDir dir;
  ASSERT_TRUE(doc.OnSaveDocument(dir.filePath("v.quantora")));
  EXPECT_EQ(results.orderFormEdits, 1);
  EXPECT_EQ(results.detailedEdits, 1);
  EXPECT_EQ(drawing.orderFormEdits, 0);
  doc.RemoveView(&drawing);
  doc.RemoveView(&results);
}

TEST(QuantoraDoc, ClosingAsksOnlyForAChangedProjectWithThePromptOn) {
  CScopedRecordingUserInterface ui;
  QTemporaryDir dir;
  struct Case {
    const char* name;
    bool modified;
    uint8_t prompt;
    IUserInterface::Answer answer;
    bool canClose;
    size_t questions;
  };
  const Case cases[] = {
      {"unchanged", false, 1, IUserInterface::IdYes, true, 0},
      {"prompt off", true, 0, IUserInterface::IdYes, true, 0},
      {"no", true, 1, IUserInterface::IdNo, true, 1},
      {"cancel", true, 1, IUserInterface::IdCancel, false, 1},
      {"yes", true, 1, IUserInterface::IdYes, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    ui.answers = {c.answer};
    CQuantoraDoc doc;
    doc.SetPathName(dir.filePath(QString::fromLatin1(c.name) + ".quantora"));
    doc.SetModifiedFlag(c.modified);
    doc.SetSavePrompt(c.prompt);
    EXPECT_EQ(doc.SaveModified(), c.canClose);
    EXPECT_EQ(ui.messages.size(), c.questions);
  }
  EXPECT_TRUE(QFile::exists(dir.filePath("yes.quantora")));
  EXPECT_FALSE(QFile::exists(dir.filePath("no.quantora")));
}

TEST(QuantoraDoc, SavingAnUnnamedProjectAsksForAPath) {
  CScopedRecordingUserInterface ui;
  QTemporaryDir dir;
  CQuantoraDoc doc;
  ui.fileChoices = {QString()};
  EXPECT_FALSE(doc.DoFileSave());
  ui.fileChoices = {dir.filePath("chosen")};
  EXPECT_TRUE(doc.DoFileSave());
  EXPECT_EQ(doc.GetPathName(), dir.filePath("chosen.quantora"));
  EXPECT_EQ(doc.GetTitle(), "chosen.quantora");
  EXPECT_FALSE(doc.IsModified());
}

TEST(QuantoraDoc, OpenDocumentsListFollowsTheirLifetime) {
  const int before = COpenDocuments::GetCount();
  {
    CQuantoraDoc a;
    auto b = std::make_unique<CQuantoraDoc>();
    EXPECT_EQ(COpenDocuments::GetCount(), before + 2);
    EXPECT_TRUE(COpenDocuments::Contains(&a));
    const CQuantoraDoc* gone = b.get();
    b.reset();
    EXPECT_FALSE(COpenDocuments::Contains(gone));
    EXPECT_EQ(COpenDocuments::GetAll().back(), &a);
  }
  EXPECT_EQ(COpenDocuments::GetCount(), before);
}

// The important notices are the hanger warnings of the project as it
// stands: a hanger too short for the plenum gives one, and fixing the
// plenum takes it away.
TEST(QuantoraDoc, ImportantNoticesFollowTheHangers) {
  CQuantoraDoc doc;
  EXPECT_TRUE(doc.GetImportantNotices().isEmpty());
  CGridSystem* system =
      doc.GetActiveSpace()->GetGridSystems().AddTail(std::make_unique<CGridSystem>());
  system->GetHanger().SetItemNumber("H-1000");
  system->GetHanger().SetMaxLength(1000);
  system->GetSettings().SetPlenumDepth(1500);
  const QStringList notices = doc.GetImportantNotices();
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices[0].startsWith("The plenum depth is greater than the maximum length"))
      << notices[0].toStdString();

  system->GetSettings().SetPlenumDepth(800);
  EXPECT_TRUE(doc.GetImportantNotices().isEmpty());
  system->GetSettings().SetPlenumDepth(1500);
  // A hanger without an item number warns of nothing.
  system->GetHanger().SetItemNumber("");
  EXPECT_TRUE(doc.GetImportantNotices().isEmpty());
}

}  // namespace
