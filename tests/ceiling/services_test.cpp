/*
 * Checks the service table, in which each service keeps its own copies of a panel and/or a light
 * under a one-byte code. The table hands out codes, counts uses, finds duplicates, compacts codes,
 * sorts, and stores and loads its record. Panel and Light build products that differ only in the
 * fields a test sets. Codes lists codes in list order, so a check covers both which codes exist
 * and their order. Tests add services through FindOrAdd, which picks the code, or straight onto
 * the list with a chosen code to set up duplicates and gaps.
 */
#include "ceiling/services.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ceiling/light.h"
#include "ceiling/panels.h"
#include "ceilingtestsupport.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"

namespace {

// The defaults keep width and colour equal across panels, so only the item number tells them apart
// unless a caller passes others.
CPanels Panel(const char* item, double width = 600.0, const char* colour = "White (WH)") {
  CPanels p;
  p.SetItemNumber(item);
  p.SetWidth(width);
  p.SetColour(colour);
  return p;
}

CLight Light(const char* item) {
  CLight l;
  l.SetItemNumber(item);
  return l;
}

std::vector<int> Codes(const CServices& services) {
  std::vector<int> out;
  for (const auto& s : services.GetList()) out.push_back(s->GetType());
  return out;
}

TEST(Service, ElementsAndPanelFlag) {
  const CPanels panels = Panel("P1");
  const struct {
    const char* light;
    int elements;
    uint8_t plainPanelFlag;
  } cases[] = {{"", 1, 1}, {"1", 2, 1}, {"2", 2, 0}, {"12", 2, 1}};
  for (const auto& c : cases) {
    const CLight light = Light(c.light);
    const CService s(4, &panels, &light);
    EXPECT_EQ(s.GetType(), 4);
    EXPECT_EQ(s.GetElementCount(), c.elements) << c.light;
    EXPECT_EQ(s.CountsAsPlainPanel(), c.plainPanelFlag) << c.light;
    EXPECT_EQ(s.GetUseCount(), 0);
    ASSERT_NE(s.GetPanels(), nullptr);
    // The service keeps its own copy, so its pointer never equals the caller's object.
    EXPECT_NE(s.GetPanels(), &panels);  // an owned copy
    if (c.elements == 2) {
      // The light goes in front of the panels.
      EXPECT_STREQ(s.GetElements().GetHead()->GetClassName(), "CLight");
      EXPECT_NE(s.FindElementOfClass("CLight"), nullptr);
    }
  }
  const CLight spot = Light("1");
  const CService lightOnly(1, nullptr, &spot);
  EXPECT_EQ(lightOnly.GetPanels(), nullptr);
  EXPECT_EQ(lightOnly.FindElementOfClass("CPanels"), nullptr);
  // Lookup compares class names exactly, so a lower-case name finds nothing.
  EXPECT_EQ(lightOnly.FindElementOfClass("clight"), nullptr);  // exact name
}

// Matches returns the service's code on a match and 0 otherwise, so 3 means a match and 0 means
// none.
TEST(Service, MatchingAndComparing) {
  const CPanels white = Panel("P1", 600, "White (WH)");
  const CPanels whiteOtherName = [&] {
    CPanels p = white;
    p.SetName("Another name");
    p.SetColour("Snow (WH) matt");
    return p;
  }();
  const CPanels grey = Panel("P1", 600, "Grey (GR)");
  const CPanels wider = Panel("P1", 1200, "White (WH)");
  const CLight spot = Light("1");
  const CLight modular = Light("2");

  const CService s(3, &white, &spot);
  EXPECT_EQ(s.Matches(&white, &spot), 3);
  EXPECT_EQ(s.Matches(&whiteOtherName, &spot), 3);  // names and colour names do not count
  EXPECT_EQ(s.Matches(&grey, &spot), 0);
  // A different width, unlike a different name, breaks the match.
  EXPECT_EQ(s.Matches(&wider, &spot), 0);
  EXPECT_EQ(s.Matches(&white, &modular), 0);
  // A missing panel or a missing light against a service that holds both never matches.
  EXPECT_EQ(s.Matches(nullptr, &spot), 0);
  EXPECT_EQ(s.Matches(&white, nullptr), 0);

  EXPECT_TRUE(s.ContainsElement(&white));
  EXPECT_TRUE(s.ContainsElement(&spot));
  EXPECT_FALSE(s.ContainsElement(&grey));
  EXPECT_FALSE(s.ContainsElement(nullptr));

  // `same` differs only in the ignored fields, `fewer` lacks the light, and `other` differs in
  // colour.
  const CService same(7, &whiteOtherName, &spot);
  const CService fewer(8, &white, nullptr);
  const CService other(9, &grey, &spot);
  EXPECT_TRUE(s.HasSameElements(same));
  EXPECT_FALSE(s.HasSameElements(fewer));
  EXPECT_FALSE(s.HasSameElements(other));
}

TEST(Service, RemoveElementLike) {
  const CPanels panels = Panel("P1");
  const CLight light = Light("2");
  CService s(1, &panels, &light);
  // A default CPanels removes whatever panels the service holds; the second call finds none and
  // returns false.
  EXPECT_TRUE(s.RemoveElementLike(CPanels()));
  EXPECT_EQ(s.GetPanels(), nullptr);
  EXPECT_FALSE(s.RemoveElementLike(CPanels()));
  // After the panels go, the light is the only element left, so the count drops from 2 to 0 over
  // the two removals.
  EXPECT_TRUE(s.RemoveElementLike(CElement()));  // any element
  EXPECT_EQ(s.GetElementCount(), 0);
}

TEST(Services, FindOrAddHandsOutOneCodePerCombination) {
  CServices services;
  const CPanels a = Panel("A");
  const CPanels b = Panel("B");
  const CLight none = Light("");
  const CLight spot = Light("1");

  // A null panel with an empty or null light makes no service and yields code 0, which is kept for
  // "no service".
  EXPECT_EQ(services.FindOrAdd(nullptr, &none), 0);
  EXPECT_EQ(services.FindOrAdd(nullptr, nullptr), 0);
  EXPECT_EQ(services.GetCount(), 0);

  // Codes are handed out as 1, 2, 3, 4 in the order new combinations appear, and repeating a
  // combination returns its code.
  EXPECT_EQ(services.FindOrAdd(&a, &none), 1);
  EXPECT_EQ(services.FindOrAdd(&a, &none), 1);
  EXPECT_EQ(services.FindOrAdd(&a, &spot), 2);  // the same panels with a light
  EXPECT_EQ(services.FindOrAdd(nullptr, &spot), 3);
  EXPECT_EQ(services.FindOrAdd(&b, &spot), 4);
  EXPECT_EQ(services.FindOrAdd(&a, &spot), 2);
  EXPECT_EQ(services.GetCount(), 4);
  // A new service starts with no uses; uses come only from AddUse.
  EXPECT_EQ(services.FindByType(2)->GetUseCount(), 0);
  EXPECT_EQ(services.FindByType(9), nullptr);
}

TEST(Services, FreedCodesAreGivenAgain) {
  CServices services;
  const CLight none = Light("");
  for (const char* item : {"A", "B", "C"}) {
    const CPanels p = Panel(item);
    services.FindOrAdd(&p, &none);
  }
  // Uses end as 1 for code 1, 2 for code 3 and 0 for code 2, because its one use was released;
  // RemoveUnused then drops code 2.
  services.AddUse(1);
  services.AddUse(3);
  services.AddUse(3);
  services.AddUse(2);
  services.ReleaseUse(2);
  services.AddUse(77);  // no such code: nothing happens
  services.RemoveUnused();
  EXPECT_EQ(Codes(services), (std::vector<int>{1, 3}));
  EXPECT_EQ(services.FindByType(3)->GetUseCount(), 2);
  // GetFirstFreeCode returns the lowest unused code at or above its start: from 1 that is the gap
  // at 2, from 3 it is 4.
  EXPECT_EQ(services.GetFirstFreeCode(1), 2);
  EXPECT_EQ(services.GetFirstFreeCode(3), 4);
  EXPECT_EQ(services.GetHighestCode(), 3);

  const CPanels d = Panel("D");
  // The new combination fills the gap at 2, and the list stays in code order.
  EXPECT_EQ(services.FindOrAdd(&d, &none), 2);
  EXPECT_EQ(Codes(services), (std::vector<int>{1, 2, 3}));
}

TEST(Services, A256thCodeIsRefusedWithAMessage) {
  CScopedRecordingUserInterface ui;
  CServices services;
  const CLight none = Light("");
  // Codes 1 to 255 are all taken, each panel's item number being its expected code.
  for (int i = 1; i <= 255; ++i) {
    const CPanels p = Panel(QByteArray::number(i).constData());
    ASSERT_EQ(services.FindOrAdd(&p, &none), i);
  }
  EXPECT_TRUE(ui.messages.empty());
  const CPanels extra = Panel("extra");
  CUserMessages messages;
  // The refusal returns 0 and goes to the passed message list, whose text names the 255 limit; the
  // recording UI gets nothing.
  EXPECT_EQ(services.FindOrAdd(&extra, &none, &messages), 0);
  EXPECT_EQ(services.GetCount(), 255);
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(messages[0].Text().contains("255"));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(services.GetFirstFreeCode(1), CServices::kNoFreeCode);
  // Combinations already placed are still found.
  const CPanels known = Panel("17");
  // A full table still finds existing combinations, because only new ones need a code.
  EXPECT_EQ(services.FindOrAdd(&known, &none), 17);
  // Compaction has nothing to do with every code taken.
  EXPECT_FALSE(services.CompactHighestCode(nullptr, nullptr));
}

TEST(Services, SharesPanel) {
  CServices services;
  const CPanels a = Panel("A", 600, "White (WH)");
  const CPanels aGrey = Panel("A", 600, "Grey (GR)");
  const CPanels b = Panel("B");
  const CLight none = Light("");
  const CLight spot = Light("1");
  const CLight modular = Light("2");
  // Codes 1 to 6 are set up in order so the cases below can name them.
  ASSERT_EQ(services.FindOrAdd(&a, &none), 1);
  ASSERT_EQ(services.FindOrAdd(nullptr, &spot), 2);
  ASSERT_EQ(services.FindOrAdd(nullptr, &modular), 3);
  ASSERT_EQ(services.FindOrAdd(&a, &modular), 4);
  ASSERT_EQ(services.FindOrAdd(&b, &none), 5);
  ASSERT_EQ(services.FindOrAdd(&aGrey, &none), 6);
  const struct {
    uint8_t a, b;
    bool shares;
  } cases[] = {
      {0, 0, true},   {0, 2, true},   {2, 0, true},  // a spot light sits in the plain panel
      {0, 3, false},  {3, 0, false},                 // a modular light replaces it
      {0, 1, false},                                 // other panels
      {1, 4, true},   {1, 6, true},                  // same item number
      {1, 5, false},  {2, 3, false},                 // different or no panels
      {0, 99, false}, {1, 99, false},                // no such service
  };
  for (const auto& c : cases)
    EXPECT_EQ(services.SharesPanel(c.a, c.b), c.shares) << int(c.a) << "/" << int(c.b);
}

TEST(Services, DuplicatesAndCompaction) {
  CServices services;
  const CPanels a = Panel("A");
  const CLight spot = Light("1");
  // Services that became equal (say after their panels were changed).
  services.GetList().AddTail(std::make_unique<CService>(1, &a, &spot));
  services.GetList().AddTail(std::make_unique<CService>(2, nullptr, &spot));
  services.GetList().AddTail(std::make_unique<CService>(5, &a, &spot));
  CService* first = nullptr;
  CService* second = nullptr;
  // FindDuplicatePair skips unused services: 1 and 5 are equal, but neither has uses yet.
  EXPECT_FALSE(services.FindDuplicatePair(&first, &second));  // none is used
  services.AddUse(1);
  services.AddUse(2);
  // Code 2 holds only the light, so using 1 and 2 still gives no pair.
  EXPECT_FALSE(services.FindDuplicatePair(&first, &second));
  services.AddUse(5);
  // Once 5 is used too, the pair comes back with the lower code first.
  ASSERT_TRUE(services.FindDuplicatePair(&first, &second));
  EXPECT_EQ(first->GetType(), 1);
  EXPECT_EQ(second->GetType(), 5);

  uint8_t oldCode = 0, newCode = 0;
  // The highest code, 5, moves to the first free code, 3, and the list stays sorted.
  ASSERT_TRUE(services.CompactHighestCode(&oldCode, &newCode));
  EXPECT_EQ(oldCode, 5);
  EXPECT_EQ(newCode, 3);
  EXPECT_EQ(Codes(services), (std::vector<int>{1, 2, 3}));
  // Codes 1 to 3 leave no gap below the highest, so nothing moves and the output values are left
  // as they were.
  EXPECT_FALSE(services.CompactHighestCode(&oldCode, &newCode));
  EXPECT_EQ(oldCode, 5);  // untouched

  CServices empty;
  EXPECT_FALSE(empty.CompactHighestCode(nullptr, nullptr));
}

TEST(Services, MarksAndSorting) {
  CServices services;
  const CLight spot = Light("1");
  const CPanels a = Panel("A");
  services.GetList().AddTail(std::make_unique<CService>(4, &a, nullptr));
  services.GetList().AddTail(std::make_unique<CService>(2, nullptr, &spot));
  // Sort orders by code, so 4 added before 2 comes second.
  services.Sort();
  EXPECT_EQ(Codes(services), (std::vector<int>{2, 4}));
  for (const auto& s : services.GetList()) s->SetMarked(1);
  services.ClearMarks();
  for (const auto& s : services.GetList()) EXPECT_EQ(s->IsMarked(), 0);
  services.RemoveService(services.FindByType(2));
  EXPECT_EQ(Codes(services), (std::vector<int>{4}));
  services.RemoveAll();
  EXPECT_EQ(services.GetCount(), 0);
}

TEST(ServicesRecord, RoundTrip) {
  CServices services;
  CPanels a = Panel("A", 625, "White (WH)");
  a.SetDataSheet("a.pdf");
  const CLight none = Light("");
  const CLight modular = Light("2");
  services.FindOrAdd(&a, &none);
  services.FindOrAdd(&a, &modular);
  services.AddUse(2);
  services.AddUse(2);
  // Service 2 holds the panel and the modular light, with two uses, so the round trip covers the
  // use count, the cleared plain-panel flag and the panel's data sheet.
  const QByteArray bytes = Store(services);

  CServices back;
  ASSERT_TRUE(Load(back, bytes));
  EXPECT_EQ(Codes(back), (std::vector<int>{1, 2}));
  const CService* two = back.FindByType(2);
  EXPECT_EQ(two->GetUseCount(), 2);
  EXPECT_EQ(two->CountsAsPlainPanel(), 0);
  EXPECT_EQ(two->GetElementCount(), 2);
  ASSERT_NE(two->GetPanels(), nullptr);
  EXPECT_EQ(two->GetPanels()->GetDataSheet(), "a.pdf");
  EXPECT_EQ(two->Matches(&a, &modular), 2);
  // Storing the loaded table gives the same bytes, so reading and writing keep every stored field.
  EXPECT_EQ(Store(back), bytes);
}

// The element part of a light at version 9.
void LightRecord(Bytes& b, const char* item) {
  // Of these light fields, the test below reads back the item "1" as light kind 1, 12.5 as the
  // unit price and 0.25 as the installation time.
  b.Text("Spot").Text(item).Double(12.5).Double(0).Double(0.25);
  b.Int(0).Double(0).Double(0).Int(0).Text("");
}

// Each block builds a record by hand: a service count, then per service its class, a panel flag
// byte, a code byte, a use count and an element count followed by the elements.
TEST(ServicesRecord, HandBuiltBytesAndBadInput) {
  {
    // Any panel flag above 0 reads as 1.
    Bytes b;
    // Panel flag 5, code 7, three uses and one light element are expected to come back as flag 1,
    // code 7 and three uses.
    b.Word(1).NewClass("CService").Byte(5).Byte(7).Int(3).Word(1).NewClass("CLight");
    LightRecord(b, "1");
    CServices s;
    ASSERT_TRUE(Load(s, b.Data()));
    const CService* seven = s.FindByType(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->CountsAsPlainPanel(), 1);
    EXPECT_EQ(seven->GetUseCount(), 3);
    const auto* light = dynamic_cast<const CLight*>(seven->FindElementOfClass("CLight"));
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->GetLightKind(), 1);
    EXPECT_EQ(light->GetUnitPrice(), 12.5);
    EXPECT_EQ(light->GetInstallationTime(), 0.25);
  }
  {
    // Code 0 means "no service" in the cells.
    Bytes b;
    // A service with code 0 would clash with the cells' meaning of 0, so the reader throws.
    b.Word(1).NewClass("CService").Byte(1).Byte(0).Int(1).Word(0);
    CServices s;
    EXPECT_THROW(Load(s, b.Data()), CArchiveException);
  }
  {
    // Two services with one code.
    Bytes b;
    b.Word(2).NewClass("CService").Byte(1).Byte(3).Int(1).Word(0);
    // The second service refers back to the class by ClassRef and repeats code 3. The load throws
    // and leaves the table empty rather than half filled.
    b.ClassRef(1).Byte(1).Byte(3).Int(1).Word(0);
    CServices s;
    EXPECT_THROW(Load(s, b.Data()), CArchiveException);
    EXPECT_EQ(s.GetCount(), 0);
  }
  {
    // A plain element is neither panels nor a light.
    Bytes b;
    // The element is stored as a plain CElement carrying light data, which fits neither slot, so
    // the reader throws.
    b.Word(1).NewClass("CService").Byte(1).Byte(3).Int(1).Word(1).NewClass("CElement");
    LightRecord(b, "1");
    CServices s;
    EXPECT_THROW(Load(s, b.Data()), CArchiveException);
  }
}

}  // namespace
