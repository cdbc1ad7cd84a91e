// The project document: a new project, profile defaults, spaces and
// systems, views, closing and the list of open documents.
#include "document/quantoradoc.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>

#include "ceiling/gridsystem.h"
#include "core/quantoraapp.h"
#include "document/documentview.h"
#include "document/opendocuments.h"
#include "platform/commandids.h"
#include "platform/profile.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "testsupport.h"

namespace {

// Profile values for the duration of a test.
class ProfileValues {
 public:
  // Runs when a test ends, even after a failed assertion, and takes each key that Set wrote back
  // out of the profile, so no value reaches the next test or the next case of a loop.
  ~ProfileValues() {
    for (const auto& [section, key] : m_written)
      CQuantoraApp::Instance().Profile().Remove(section, key);
  }
  // ASSERT_TRUE returns from Set when the write fails, so only keys that were really written are
  // recorded for removal.
  void Set(const QString& section, const QString& key, const QString& value) {
    ASSERT_TRUE(CQuantoraApp::Instance().WriteProfileString(section, key, value));
    m_written.push_back({section, key});
  }

 private:
  // The section and key of each successful Set, in the order written; a key set twice appears
  // twice.
  std::vector<std::pair<QString, QString>> m_written;
};

// A window that counts what the document tells it.
class FakeView : public CDocumentView {
 public:
  // Only the drawing view passes true; it is the only view that writes its scroll position into
  // the stored record, so the results view leaves the record alone.
  explicit FakeView(bool drawing) : m_drawing(drawing) {}
  void OnUpdate(CDocumentView*, long) override { ++updates; }
  void OnBeforeSave() override { ++beforeSave; }
  void OnOpened() override { ++opened; }
  void OnResultsFontChanged() override { ++fontChanges; }
  // The document calls this while it serializes, which is how the scroll position ends up in the
  // stored view record checked after Serialize and OnSaveDocument.
  void OnBeforeStore(CStoredView& record) override {
    if (m_drawing) record.drawingScroll = scroll;
  }
  void OnContentDeleted() override { ++deleted; }
  // Reads the document's stored view when the views are told of new content, to prove the loaded
  // scroll position is already in place by then; needs `doc` set first.
  void OnContentReplaced() override {
    ++replaced;
    if (doc) taken = doc->GetStoredView().drawingScroll;
  }

  int updates = 0;
  int beforeSave = 0;
  int opened = 0;
  int fontChanges = 0;
  int deleted = 0;
  int replaced = 0;
  QPoint scroll;
  // The document whose stored view is read after a load, and what was read.
  const CQuantoraDoc* doc = nullptr;
  QPoint taken;

 private:
  bool m_drawing;
};

TEST(QuantoraDoc, ANewProjectHasOneEmptySpaceAndTheDefaults) {
  CQuantoraDoc doc;
  ASSERT_EQ(doc.GetSpaces().GetCount(), 1u);
  EXPECT_EQ(doc.GetActiveSpace(), doc.GetSpaces().GetHead());
  EXPECT_EQ(doc.GetGridSystemCount(), 0);
  EXPECT_EQ(doc.GetActiveGridSystem(), nullptr);
  EXPECT_FALSE(doc.IsAreaOnly());
  // Mode 2 is one of the modes that IsToolMode reports as having no tool at work.
  EXPECT_EQ(doc.GetStoredView().editMode, 2);
  EXPECT_EQ(doc.GetStoredView().drawFlags, 0x00FF);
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
  // DISCOUNT2 is not in the profile, and the project still starts with 1.0.
  EXPECT_EQ(s.GetCosts().discount2, 1.0);
  EXPECT_EQ(s.GetCosts().waste, 8);
  // "12.9" gives 12: the profit is read into a whole number and cut, not rounded.
  EXPECT_EQ(s.GetCosts().profit, 12);
  // "7.5" is expected to come back as 7.0.
  EXPECT_EQ(s.GetCosts().taxOnLabour, 7.0);
  EXPECT_EQ(s.GetCurrency(), "EUR");
  // Switches compare exactly.
  EXPECT_EQ(s.GetAutoDimension(), 0);
  // The "yes" given for SHOW leaves it at 0, as with AUTOCREATEDIMLINES above.
  EXPECT_EQ(doc.GetUserAdress().GetShow(), 0);
  EXPECT_EQ(doc.GetUserAdress().GetStreet(), "High St");
  EXPECT_EQ(doc.GetCustomerAdress().GetCountry(), "Austria");
  // Hundredths of a millimetre, kept as floats.
  EXPECT_EQ(s.GetStepX(), static_cast<double>(123.45f));
  // 250 hundredths is 2.5, which a float holds exactly, so no cast is needed here, unlike 123.45
  // above.
  EXPECT_EQ(s.GetStepY(), 2.5);
}

// A cost value of the profile outside its range would give the new project
// negative or overflowing money: it is brought to its nearest bound, and the
// user is told once which values changed. A text that is no number is the
// setting's default (5 % waste, not 0), told as well. Values far above
// 100 % inside the ranges are taken as they are. The message names each
// value as its option page does, in the program's language, with the number
// in the user's format.
TEST(QuantoraDoc, ProfileCostsOutsideTheirRangeAreBroughtToTheirBoundAndTold) {
  using Read = double (*)(const CCostBlock&);
  // Integer fields are turned into double so every row shares one Read type; lambdas without
  // captures convert to that function pointer.
  const Read waste = [](const CCostBlock& c) { return double(c.waste); };
  const Read profit = [](const CCostBlock& c) { return double(c.profit); };
  // Each row sets one key alone: `expected` is what the cost block holds afterwards, and the two
  // texts are the one line the message must add after its header.
  const struct {
    const char* key;
    const char* value;
    Read read;
    double expected;
    bool noNumber;        // told as no number rather than brought into range
    const char* english;  // the line of the message; empty: nothing told
    const char* german;
  } cases[] = {
      {"WASTE", "-50", waste, 0, false, "Waste added to the material, in percent: 0",
       "Verschnitt auf das Material, in Prozent: 0"},
      {"WASTE", "2147483647", waste, 1e6, false,
       "Waste added to the material, in percent: 1,000,000",
       "Verschnitt auf das Material, in Prozent: 1.000.000"},
      {"WASTE", "nan", waste, 5, true, "Waste added to the material, in percent: 5",
       "Verschnitt auf das Material, in Prozent: 5"},
      {"WASTE", "inf", waste, 5, true, "Waste added to the material, in percent: 5",
       "Verschnitt auf das Material, in Prozent: 5"},
      {"WASTE", "1e400", waste, 5, true, "Waste added to the material, in percent: 5",
       "Verschnitt auf das Material, in Prozent: 5"},
      {"DISCOUNT", "150", [](const CCostBlock& c) { return c.discount; }, 100, false,
       "Discount on components other than panels, in percent: 100",
       "Rabatt auf Komponenten außer Platten, in Prozent: 100"},
      // A project takes a discount it is not given as 1.
      {"DISCOUNT", "nan", [](const CCostBlock& c) { return c.discount; }, 1, true,
       "Discount on components other than panels, in percent: 1",
       "Rabatt auf Komponenten außer Platten, in Prozent: 1"},
      {"DISCOUNT2", "-3e6", [](const CCostBlock& c) { return c.discount2; }, -1e6, false,
       "Discount on panels, in percent: -1,000,000", "Rabatt auf Platten, in Prozent: -1.000.000"},
      {"VAT", "-20", [](const CCostBlock& c) { return c.taxOther; }, 0, false,
       "Tax on components other than panels, in percent: 0",
       "Steuer auf Komponenten außer Platten, in Prozent: 0"},
      {"VAT2", "1e308", [](const CCostBlock& c) { return c.taxOnPanels; }, 1e6, false,
       "Tax on panels, in percent: 1,000,000", "Steuer auf Platten, in Prozent: 1.000.000"},
      {"VAT2", "-inf", [](const CCostBlock& c) { return c.taxOnPanels; }, 0, true,
       "Tax on panels, in percent: 0", "Steuer auf Platten, in Prozent: 0"},
      {"ATTIC_STOCK", "-100", [](const CCostBlock& c) { return double(c.atticStock); }, 0, false,
       "Attic stock, in percent: 0", "Reservematerial, in Prozent: 0"},
      {"PROFIT", "99999999999", profit, 1e6, false, "Profit, in percent: 1,000,000",
       "Gewinn, in Prozent: 1.000.000"},
      {"PROFIT", "1500", profit, 1500, false, "", ""},
      {"TAX_ON_LABOUR", "1500", [](const CCostBlock& c) { return c.taxOnLabour; }, 1500, false, "",
       ""},
      {"OVERHEAD_ON_MATERIAL", "1500",
       [](const CCostBlock& c) { return double(c.overheadOnMaterial); }, 1500, false, "", ""},
      {"OVERHEAD_ON_LABOUR", "-1", [](const CCostBlock& c) { return double(c.overheadOnLabour); },
       0, false, "Overhead on labour, in percent: 0", "Gemeinkosten auf Lohn, in Prozent: 0"},
      {"LABOUR_COST_CARPENTER", "1e308", [](const CCostBlock& c) { return c.carpenterRate; }, 1e12,
       false, "Labour cost of a carpenter per hour: 1,000,000,000,000",
       "Lohnkosten eines Monteurs pro Stunde: 1.000.000.000.000"},
      {"LABOUR_COST_FOREMAN", "-8", [](const CCostBlock& c) { return c.foremanRate; }, 0, false,
       "Labour cost of a foreman per hour: 0", "Lohnkosten eines Vorarbeiters pro Stunde: 0"},
      {"LABOUR_COST_NON_SKILLED", "nan", [](const CCostBlock& c) { return c.nonSkilledRate; }, 0,
       true, "Labour cost of a non-skilled worker per hour: 0",
       "Lohnkosten eines Hilfsarbeiters pro Stunde: 0"},
  };
  // A message is one of these headers followed by the row's line; which header depends on
  // `noNumber`, chosen below.
  const QString englishOutside =
      "Some values of the program's settings lay outside their ranges and were brought to the "
      "nearest value allowed:\n";
  const QString englishNoNumber =
      "Some values of the program's settings were no numbers, and their defaults are used:\n";
  const QString germanOutside =
      "Einige Werte der Programmeinstellungen lagen außerhalb ihres Bereichs und wurden auf den "
      "nächsten zulässigen Wert gesetzt:\n";
  const QString germanNoNumber =
      "Einige Werte der Programmeinstellungen waren keine Zahlen; ihre Standardwerte werden "
      "verwendet:\n";
  // Each case runs twice, because both the wording and the number format change with language and
  // locale: 1,000,000 in US English, 1.000.000 in German.
  for (const bool german : {false, true}) {
    SCOPED_TRACE(german ? "German" : "English");
    testsupport::LocaleScope locale(german ? QLocale(QLocale::German, QLocale::Germany)
                                           : QLocale(QLocale::English, QLocale::UnitedStates));
    // The German pack is held only for the German pass and unloaded when `pack` leaves scope;
    // without it the German texts could not match.
    std::optional<testsupport::PackScope> pack;
    if (german) {
      pack.emplace("ger");
      ASSERT_TRUE(pack->Loaded());
    }
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.key) + " = " + c.value);
      // Made inside the loop so each case's key is removed before the next case sets its own.
      ProfileValues profile;
      profile.Set("GENERAL_OPTIONS", c.key, c.value);
      // Set up before the document exists, because the values are checked and reported while the
      // document is being built.
      CScopedUserMessageRecorder reports;
      CQuantoraDoc doc;
      EXPECT_EQ(c.read(doc.GetSettings().GetCosts()), c.expected);
      // A row with no English line expects its value taken as it is and no message at all.
      if (!*c.english) {
        EXPECT_TRUE(reports.reported.IsEmpty())
            << reports.reported.Texts().join(" | ").toStdString();
        continue;
      }
      const QString header = german ? (c.noNumber ? germanNoNumber : germanOutside)
                                    : (c.noNumber ? englishNoNumber : englishOutside);
      // Joining with a separator makes a second message show up as a mismatch: exactly one message
      // is expected.
      EXPECT_EQ(reports.reported.Texts().join("\n--\n").toStdString(),
                QString(header + QString::fromUtf8(german ? c.german : c.english)).toStdString());
    }
  }
  // Several values: one message names them all.
  testsupport::LocaleScope locale(QLocale(QLocale::English, QLocale::UnitedStates));
  // VAT -1 becomes 0 and PROFIT 2000000 becomes 1,000,000, both out of range, while WASTE "nan" is
  // no number and becomes 5.
  ProfileValues profile;
  profile.Set("GENERAL_OPTIONS", "VAT", "-1");
  profile.Set("GENERAL_OPTIONS", "PROFIT", "2000000");
  profile.Set("GENERAL_OPTIONS", "WASTE", "nan");
  CScopedUserMessageRecorder reports;
  CQuantoraDoc doc;
  // Both groups arrive in one message: the out-of-range section first, a blank line, then the
  // no-number section.
  EXPECT_EQ(reports.reported.Texts().join("\n--\n").toStdString(),
            QString(englishOutside +
                    "Tax on components other than panels, in percent: 0\n"
                    "Profit, in percent: 1,000,000\n\n" +
                    englishNoNumber + "Waste added to the material, in percent: 5")
                .toStdString());
}

// STEPXY gives 1000 hundredths, so 10.0 for units 3 and 0; for units 2 the step is 609.6 whatever
// the profile says.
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
    // Both sides go through float, since the step is kept as a float.
    EXPECT_EQ(doc.GetSettings().GetStepX(), static_cast<double>(static_cast<float>(c.step)));
  }
  // The application instance is shared by all tests, so its units go back to 0 for those that
  // follow.
  CQuantoraApp::Instance().SetUnits(0);
}

// DeleteContents empties the space list; GetActiveSpace then makes a space, puts it at the head
// and returns it.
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
  // The column is selected at this point, which the next step must undo.
  ASSERT_EQ(a->GetColumns().GetSelected(), column);
  // Moving to system b clears a's selected column.
  doc.SetActiveGridSystem(b);
  EXPECT_EQ(a->GetColumns().GetSelected(), nullptr);

  // b now has a column, so switching spaces below has something to deselect.
  b->GetColumns().AddColumn(0);
  // The new space is given the document and is owned by its list.
  CProjectSpace* other = doc.GetSpaces().AddTail(std::make_unique<CProjectSpace>(&doc));
  doc.SetActiveSpace(other);
  // A space switch leaves no active system at all, and b's column loses its selection as well.
  EXPECT_EQ(doc.GetActiveGridSystem(), nullptr);
  EXPECT_EQ(b->GetColumns().GetSelected(), nullptr);
}

// Covers modes 1 to 19: exactly 2, 3, 6, 7 and 9 are the modes without a tool.
TEST(QuantoraDoc, NoToolIsAtWorkInTheIdleAndSelectionModes) {
  for (int mode = 1; mode <= 19; ++mode) {
    const bool noTool = mode == 2 || mode == 3 || mode == 6 || mode == 7 || mode == 9;
    EXPECT_EQ(EditMode::IsToolMode(mode), !noTool) << mode;
  }
}

TEST(QuantoraDoc, ViewsAreToldWhatHappens) {
  CQuantoraDoc doc;
  FakeView drawing(true);
  FakeView results(false);
  doc.AddView(&drawing);
  doc.AddView(&results);
  // Marks the document modified and updates each view once.
  doc.SetModifiedAndUpdate();
  EXPECT_EQ(drawing.updates, 1);
  EXPECT_EQ(results.updates, 1);
  EXPECT_TRUE(doc.IsModified());

  // The view passed in is the one that sent the change and is skipped, so only the results view
  // counts a second update.
  doc.UpdateAllViews(&drawing);
  EXPECT_EQ(drawing.updates, 1);
  EXPECT_EQ(results.updates, 2);

  doc.NotifyResultsFontChanged();
  EXPECT_EQ(drawing.fontChanges, 1);
  EXPECT_EQ(results.fontChanges, 1);

  // Storing takes the drawing view's scroll position.
  drawing.scroll = QPoint(70, -30);
  // Serializing asks each view for OnBeforeStore; only the drawing view writes its scroll, so (70,
  // -30) reaches the record.
  QByteArray bytes;
  CArchive ar(&bytes);
  doc.Serialize(ar);
  EXPECT_EQ(doc.GetStoredView().drawingScroll, QPoint(70, -30));

  // Saving lets the views write their pending edits first; an open tells
  // them once the project is laid out.
  QTemporaryDir dir;
  // A save tells each view once beforehand and does not count as an open.
  ASSERT_TRUE(doc.OnSaveDocument(dir.filePath("v.quantora")));
  EXPECT_EQ(results.beforeSave, 1);
  EXPECT_EQ(drawing.beforeSave, 1);
  EXPECT_EQ(results.opened, 0);
  const int updates = results.updates;
  // The view's scroll is changed after the save, so a taken value of (70, -30) can only have come
  // from the file.
  drawing.scroll = QPoint(5, 6);
  drawing.doc = &doc;
  ASSERT_TRUE(doc.OnOpenDocument(dir.filePath("v.quantora")));
  // The views drop what they kept of the old content and take the read
  // scroll position back.
  EXPECT_EQ(drawing.deleted, 1);
  EXPECT_EQ(drawing.replaced, 1);
  EXPECT_EQ(drawing.taken, QPoint(70, -30));
  EXPECT_EQ(results.opened, 1);
  EXPECT_EQ(drawing.opened, 1);
  // Opening updates each view exactly once more.
  EXPECT_EQ(results.updates, updates + 1);
  EXPECT_EQ(results.beforeSave, 1);
  // The views are declared after the document and are destroyed before it, so they are removed
  // first; otherwise the document would still point at them.
  doc.RemoveView(&drawing);
  doc.RemoveView(&results);
}

TEST(QuantoraDoc, OpenDocumentsListFollowsTheirLifetime) {
  // Other documents may already be open, so counts are compared against this starting value.
  const int before = COpenDocuments::GetCount();
  {
    CQuantoraDoc a;
    auto b = std::make_unique<CQuantoraDoc>();
    EXPECT_EQ(COpenDocuments::GetCount(), before + 2);
    EXPECT_TRUE(COpenDocuments::Contains(&a));
    // The address is kept only to compare, never used after reset.
    const CQuantoraDoc* gone = b.get();
    b.reset();
    EXPECT_FALSE(COpenDocuments::Contains(gone));
    // The list keeps creation order; with b gone, a is last.
    EXPECT_EQ(COpenDocuments::GetAll().back(), &a);
  }
  // Both documents are out of the list once they are destroyed.
  EXPECT_EQ(COpenDocuments::GetCount(), before);
}

// The important notices are the hanger warnings of the project as it
// stands: a hanger too short for the plenum gives one, and fixing the
// plenum takes it away.
TEST(QuantoraDoc, ImportantNoticesFollowTheHangers) {
  CQuantoraDoc doc;
  // A project without systems has no notices.
  EXPECT_TRUE(doc.GetImportantNotices().isEmpty());
  CGridSystem* system =
      doc.GetActiveSpace()->GetGridSystems().AddTail(std::make_unique<CGridSystem>());
  // The warning needs a hanger with an item number, as the last check shows.
  system->GetHanger().SetItemNumber("H-1000");
  system->GetHanger().SetMaxLength(1000);
  // 1500 is more than the hanger's maximum of 1000, which gives the one warning.
  system->GetSettings().SetPlenumDepth(1500);
  const QStringList notices = doc.GetImportantNotices();
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices[0].startsWith("The plenum depth is greater than the maximum length"))
      << notices[0].toStdString();

  // 800 fits within 1000, and the notice is gone on the next read, with nothing cached.
  system->GetSettings().SetPlenumDepth(800);
  EXPECT_TRUE(doc.GetImportantNotices().isEmpty());
  // The depth goes back to 1500 so the next check fails only for the missing item number.
  system->GetSettings().SetPlenumDepth(1500);
  // A hanger without an item number warns of nothing.
  system->GetHanger().SetItemNumber("");
  EXPECT_TRUE(doc.GetImportantNotices().isEmpty());
}

}  // namespace
