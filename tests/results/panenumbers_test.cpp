// The numbers of the results pane follow the user's regional settings: one
// format in every cell, typed numbers read back in it, and a text export
// whose numbers a spreadsheet in the same locale reads as numbers (checked
// by reading the export back with that locale's own parser).
#include "results/panenumbers.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>

#include "results/detailedpage.h"
#include "results/orderformpage.h"
#include "results/overheadpage.h"
#include "results/resultsgrid.h"
#include "results/wastepage.h"
#include "sampleresults.h"
#include "testsupport.h"

namespace {

using testsupport::LocaleScope;

const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kBritish(QLocale::English, QLocale::UnitedKingdom);

TEST(PaneNumbers, FormatReadAndExportFollowTheLocale) {
  const struct {
    QLocale locale;
    double value;
    const char* shown;
    const char* exported;
  } cases[] = {
      {QLocale::c(), 6407.73, "6407.73", "6407.73"},
      {kBritish, 6407.73, "6,407.73", "6407.73"},
      {kBritish, -1234567.5, "-1,234,567.50", "-1234567.50"},
      {kGerman, 6407.73, "6.407,73", "6407,73"},
      {kGerman, 5472.0, "5.472,00", "5472,00"},
      {kGerman, 0.5, "0,50", "0,50"},
      {kGerman, 999.99, "999,99", "999,99"},
  };
  for (const auto& c : cases) {
    LocaleScope scope(c.locale);
    const QString shown = panenumbers::Format(c.value, 2);
    EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.shown;
    EXPECT_EQ(panenumbers::Parse(shown), c.value) << c.shown;
    const QString exported = panenumbers::ForExport(shown);
    EXPECT_EQ(exported, QString::fromUtf8(c.exported)) << c.shown;
    bool ok = false;
    EXPECT_DOUBLE_EQ(c.locale.toDouble(exported, &ok), c.value) << c.exported;
    EXPECT_TRUE(ok) << c.exported;
  }
}

TEST(PaneNumbers, TypedNumbersAreReadInTheLocaleOrTheCLocale) {
  LocaleScope german(kGerman);
  const struct {
    const char* text;
    double value;
  } cases[] = {{"1.234,5", 1234.5},  {"12,5", 12.5},      {"12.5", 12.5}, {" 7 ", 7},
               {"1 234,50", 1234.5}, {"25,00 EUR", 25.0}, {"--", 0},      {"", 0},
               {"abc", 0},           {"3,5abc", 3.5},     {"inf", 0},     {"-2,25", -2.25}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(panenumbers::ReadLeading(QString::fromUtf8(c.text)), c.value) << c.text;
  EXPECT_TRUE(CResultsGrid::IsNumberText("1.234,5"));
  EXPECT_FALSE(CResultsGrid::IsNumberText("5%"));
  // Texts that are not numbers leave the export as they are.
  for (const char* text : {"BP9120M4G01", "Total Surface :(m2)", "--", "1 234,56 EUR"})
    EXPECT_EQ(panenumbers::ForExport(QString::fromUtf8(text)), QString::fromUtf8(text));
}

// Digits after the locale's decimal point of `text`.
int DecimalsOf(const QString& text, const QLocale& locale) {
  const qsizetype point = text.lastIndexOf(locale.decimalPoint());
  return point < 0 ? 0 : int(text.size() - point - locale.decimalPoint().size());
}

class PaneNumbersPages : public ::testing::TestWithParam<QLocale> {
 protected:
  PaneNumbersPages() : m_costs(sampleresults::SampleCosts()) {
    sampleresults::FillSample(m_results, m_costs);
  }

  std::vector<CResultsGrid> Pages() {
    const CResultsPageContext context = sampleresults::Context(m_results, m_costs, false);
    std::vector<CResultsGrid> pages(4);
    CDetailedPage::FillDetailedPage(pages[0], context);
    CDetailedPage::FillDetailedEditValues(pages[0], context);
    COverheadPage::FillOverheadPage(pages[1], context);
    COverheadPage::FillOverheadValues(pages[1], context);
    CWastePage::FillWastePage(pages[2], context);
    COrderFormPage::FillOrderFormPage(pages[3], context);
    COrderFormPage::FillOrderFormValues(pages[3], context);
    return pages;
  }

  LocaleScope m_locale{GetParam()};
  sampleresults::UnitsScope m_units{0};
  CProjectCosts m_costs;
  CResults m_results;
};

TEST_P(PaneNumbersPages, OneFormatInThePaneAndNumbersTheSpreadsheetReads) {
  const QLocale locale = GetParam();
  int grouped = 0;
  int numbers = 0;
  for (const CResultsGrid& grid : Pages()) {
    const QList<QByteArray> lines = grid.ToText().split('\n');
    for (int r = grid.GetFixedRowCount(); r < grid.GetRowCount(); ++r) {
      const QList<QByteArray> fields = lines.at(r).chopped(1).split('\t');
      ASSERT_EQ(fields.size(), grid.GetColumnCount()) << r;
      for (int c = 0; c < grid.GetColumnCount(); ++c) {
        if (!(grid.GetItemFormat(r, c) & CResultsGrid::FormatRight)) continue;
        const QString text = grid.GetItemText(r, c).trimmed();
        // Row numbers of the order form ("1.") are labels, not values.
        if (text.isEmpty() || text.endsWith(u'.') || !panenumbers::Parse(text)) continue;
        // The pane: every number written as the locale writes it.
        bool ok = false;
        const double value = locale.toDouble(text, &ok);
        ASSERT_TRUE(ok) << text.toStdString() << " at " << r << "," << c;
        EXPECT_EQ(text, locale.toString(value, 'f', DecimalsOf(text, locale)))
            << text.toStdString();
        ++numbers;
        if (std::fabs(value) >= 1000) ++grouped;
        // The export: read back by the same locale's parser, no grouping.
        const QString field = QString::fromUtf8(fields.at(c));
        const double read = locale.toDouble(field, &ok);
        EXPECT_TRUE(ok) << field.toStdString();
        EXPECT_DOUBLE_EQ(read, value) << field.toStdString();
        EXPECT_FALSE(field.contains(locale.groupSeparator())) << field.toStdString();
      }
    }
  }
  EXPECT_GT(numbers, 50);
  EXPECT_GT(grouped, 0) << "the sample should hold amounts of a thousand or more";
}

// What the pane writes itself (not the texts the user types into the Order
// Form) goes out without digit grouping on every page, wherever it stands.
TEST_P(PaneNumbersPages, NoPageExportsAGroupedNumber) {
  const QLocale locale = GetParam();
  const QString group = locale.groupSeparator();
  // An order line of thousands in each of its numbers: 2,000 cartons,
  // 1,440 m2 and a price above 50,000.
  sampleresults::Add(m_results, m_results.GetPanelList(),
                     {"Metal Tile 1200x600", "MT1200", 2000, 44254.03, 0.0, 0.72, 0, 0, 1, 2.0});
  int grouped = 0;
  for (const CResultsGrid& grid : Pages()) {
    const QList<QByteArray> lines = grid.ToText().split('\n');
    for (int r = 0; r < grid.GetRowCount(); ++r) {
      const QList<QByteArray> fields = lines.at(r).chopped(1).split('\t');
      for (int c = 0; c < grid.GetColumnCount(); ++c) {
        const QString text = grid.GetItemText(r, c);
        // Row numbers of the order form ("1.") are labels, not values.
        if (grid.IsCellEditable(r, c) || !text.contains(group) || text.endsWith(u'.')) continue;
        const std::optional<double> value = panenumbers::Parse(text);
        if (!value) continue;
        ++grouped;
        const QString field = QString::fromUtf8(fields.at(c));
        EXPECT_FALSE(field.contains(group))
            << field.toStdString() << " at " << r << "," << c << " of " << grid.GetColumnCount();
        bool ok = false;
        EXPECT_DOUBLE_EQ(locale.toDouble(field, &ok), *value) << field.toStdString();
        EXPECT_TRUE(ok) << field.toStdString();
      }
    }
  }
  if (locale != QLocale::c()) {
    EXPECT_GT(grouped, 0) << "the sample should hold grouped amounts";
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, PaneNumbersPages,
                         ::testing::Values(QLocale::c(), kBritish, kGerman),
                         [](const ::testing::TestParamInfo<QLocale>& info) {
                           return info.param.name().replace('_', "").toStdString();
                         });

}  // namespace
