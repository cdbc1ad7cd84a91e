// The panels page of a laid-out 600 x 600 lay-in system over the sample
// product data: the "Type:" list and its filtering, and the sound and light
// data of the chosen panel.
#include "systemdialogs/panelspropmodel.h"

#include <QStringList>

#include "ceiling/panels.h"
#include "laidoutroomtest.h"
#include "systemdialogs/dlggridmodel.h"
#include "systemdialogs/gridcommands.h"
#include "systemdialogs/selectpropertysheetmodel.h"
#include "testsupport.h"

namespace {

class PanelsPage : public LaidOutRoomTest {
 protected:
  void SetUp() override {
    LaidOutRoomTest::SetUp();
    App().SetLocalDataFileName(CopyDatabase("local_data.db"));
    m_system = LaidOutRoom(6000, 4800);
    m_sheet = std::make_unique<CSelectPropertySheetModel>(m_doc, *m_system);
    ASSERT_TRUE(m_sheet->Open());
  }
  void TearDown() override {
    m_sheet.reset();
    LaidOutRoomTest::TearDown();
  }

  std::unique_ptr<CPanelsPropModel> Page(const QString& filter, CPanels* panels = nullptr) {
    std::unique_ptr<CElementPropPageModel> page = m_sheet->CreatePanelsPage(filter, panels);
    auto* p = dynamic_cast<CPanelsPropModel*>(page.get());
    EXPECT_NE(p, nullptr);
    page.release();
    return std::unique_ptr<CPanelsPropModel>(p);
  }

  // Item numbers of the list entries after "(none)".
  static QString Listed(const CPanelsPropModel& page) {
    QStringList out;
    for (int i = 1; i < page.ListTexts().size(); ++i)
      out << page.Rows()[static_cast<std::size_t>(page.RowOfListIndex(i))].itemNr;
    return out.join(' ');
  }

  static int ListIndexOf(const CPanelsPropModel& page, const QString& itemNr) {
    for (int i = 1; i < page.ListTexts().size(); ++i)
      if (page.Rows()[static_cast<std::size_t>(page.RowOfListIndex(i))].itemNr == itemNr) return i;
    ADD_FAILURE() << itemNr.toStdString();
    return 0;
  }

  CGridSystem* m_system = nullptr;
  std::unique_ptr<CSelectPropertySheetModel> m_sheet;
};

TEST_F(PanelsPage, TypeListNarrowsThePanelsByProductRange) {
  auto page = Page("All");
  ASSERT_GE(page->Ranges().size(), 3);
  EXPECT_EQ(page->Ranges().first(), "All");
  EXPECT_TRUE(page->Ranges().contains("SO"));
  EXPECT_TRUE(page->Ranges().contains("Architect's Choice"));
  EXPECT_FALSE(page->Ranges().contains("Metal Planks"));  // planks are not offered on tiles

  struct Case {
    const char* filter;
    const char* listed;
    const char* typeEntry;  // the entry the list shows: the first that begins with the filter
  } cases[] = {
      {"All", "P-SO-F600 P-SO-F600H P-AC-F600", "All"},
      {"SO", "P-SO-F600 P-SO-F600H", "SO"},
      {"so", "P-SO-F600 P-SO-F600H", "SO"},  // ranges compare without case
      {"Architect's Choice", "P-AC-F600", "Architect's Choice"},
      {"VI", "", "VI"},  // no Vinora of this edge detail
      {"Nowhere", "", ""},
  };
  for (const Case& c : cases) {
    page->SetTypeFilter(c.filter);
    EXPECT_EQ(Listed(*page), c.listed) << c.filter;
    EXPECT_EQ(page->ListTexts().first(), "(none)");
    EXPECT_EQ(page->TypeIndex() < 0 ? QString() : page->Ranges()[page->TypeIndex()], c.typeEntry)
        << c.filter;
  }
  // The caller's filter is where the list starts.
  EXPECT_EQ(Listed(*Page("Architect's Choice")), "P-AC-F600");
  EXPECT_EQ(Listed(*Page("")), "P-SO-F600 P-SO-F600H P-AC-F600");
}

TEST_F(PanelsPage, ChoiceStaysWhenAnotherRangeNoLongerListsIt) {
  auto page = Page("All");
  page->Choose(ListIndexOf(*page, "P-AC-F600"));
  page->SetTypeFilter("SO");
  EXPECT_EQ(page->CurrentIndex(), 0);
  EXPECT_EQ(page->Fields().GetItemNr(), "P-AC-F600");
  page->SetTypeFilter("All");
  EXPECT_EQ(page->CurrentIndex(), ListIndexOf(*page, "P-AC-F600"));
  page->SetTypeFilter("SO");
  page->Confirm();
  EXPECT_EQ(m_system->GetPanels().GetItemNumber(), "P-AC-F600");
  EXPECT_EQ(m_system->GetPanels().GetProductRange(), "Architect's Choice");
  EXPECT_DOUBLE_EQ(m_system->GetPanels().GetSoundAbsorption(), 0.95);
  EXPECT_EQ(m_system->GetPanels().GetFireRating(), "A2-s1,d0");
  EXPECT_EQ(m_system->GetPanels().GetSurfaceDescription(), "sanded");
  EXPECT_EQ(m_system->GetPanels().GetCarton().GetPiecesPerCarton(), 16u);
}

TEST_F(PanelsPage, SoundAndLightDataOfTheChoice) {
  CPanels panels = m_system->GetPanels();
  struct Load {
    double absorption, attenuation, reflectance;
    const char *absorptionText, *attenuationText, *reflectanceText;
  } loads[] = {
      {0.7, 34, 0.75, "0.7", "34", "0.75"},
      {0.123456789012, 0, -1, "0.123456789", "0", ""},
  };
  for (const Load& l : loads) {
    panels.SetSoundAbsorption(l.absorption);
    panels.SetSoundAttenuation(l.attenuation);
    panels.SetLightReflectance(l.reflectance);
    auto page = Page("All", &panels);
    EXPECT_EQ(page->SoundAbsorptionText(), l.absorptionText);
    EXPECT_EQ(page->SoundAttenuationText(), l.attenuationText);
    EXPECT_EQ(page->LightReflectanceText(), l.reflectanceText);
  }

  // A chosen panel shows its row's values with two decimals.
  auto page = Page("All", &panels);
  page->Choose(ListIndexOf(*page, "P-SO-F600H"));
  EXPECT_EQ(page->SoundAbsorptionText(), "0.55");
  EXPECT_EQ(page->SoundAttenuationText(), "34.00");
  EXPECT_EQ(page->LightReflectanceText(), "0.86");
  page->Choose(0);
  EXPECT_EQ(page->SoundAbsorptionText(), "0");
  EXPECT_EQ(page->LightReflectanceText(), "0");
  EXPECT_FALSE(page->Fields().IsChoiceMade());
}

// The sound and light data are shown as the user writes numbers, the
// catalogue's right after the choice as the element's when the page opens
// again.
TEST_F(PanelsPage, SoundAndLightDataInTheUsersFormat) {
  testsupport::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
  CPanels panels = m_system->GetPanels();
  auto page = Page("All", &panels);
  page->Choose(ListIndexOf(*page, "P-SO-F600H"));
  EXPECT_EQ(page->SoundAbsorptionText(), "0,55");
  EXPECT_EQ(page->SoundAttenuationText(), "34,00");
  EXPECT_EQ(page->LightReflectanceText(), "0,86");
  page->Confirm();
  EXPECT_DOUBLE_EQ(panels.GetSoundAbsorption(), 0.55);
  EXPECT_DOUBLE_EQ(panels.GetSoundAttenuation(), 34.0);
  EXPECT_DOUBLE_EQ(panels.GetLightReflectance(), 0.86);
  page = Page("All", &panels);
  EXPECT_EQ(page->SoundAbsorptionText(), "0,55");
  EXPECT_EQ(page->SoundAttenuationText(), "34");
  EXPECT_EQ(page->LightReflectanceText(), "0,86");
}

TEST_F(PanelsPage, ColourWithACodeHasNoLightReflectance) {
  CPanels panels = m_system->GetPanels();
  auto page = Page("All", &panels);
  page->Choose(ListIndexOf(*page, "P-SO-F600"));
  ASSERT_EQ(page->Colours().size(), 2u);
  EXPECT_EQ(page->LightReflectanceText(), "0.86");
  page->ChooseColour(page->Colours()[0].colour == "Black (BK)" ? 0 : 1);
  EXPECT_EQ(page->Colour(), "Black (BK)");
  EXPECT_EQ(page->LightReflectanceText(), "");
  page->Confirm();
  EXPECT_EQ(panels.GetColour(), "Black (BK)");
  EXPECT_DOUBLE_EQ(panels.GetLightReflectance(), -1.0);
  EXPECT_DOUBLE_EQ(panels.GetSoundAttenuation(), 34.0);
  // The system's own panel is not the page's.
  EXPECT_NE(m_system->GetPanels().GetColour(), "Black (BK)");

  // No light reflectance stays none when the page is confirmed unchanged.
  CPanels plain;
  plain.SetColour("White");
  plain.SetLightReflectance(-1.0);
  auto untouched = Page("All", &plain);
  untouched->Confirm();
  EXPECT_DOUBLE_EQ(plain.GetLightReflectance(), -1.0);
}

}  // namespace
