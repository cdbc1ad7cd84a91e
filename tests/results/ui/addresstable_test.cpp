// The address table printed with the drawing: its cells, and its printing
// in parts when the page has no room for all of it.
#include "results/ui/addresstable.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "document/quantoradoc.h"
#include "geometry/drawcontext.h"
#include "settings/adress.h"

namespace {

TEST(AddressTable, LabelsBesideBothAddresses) {
  CAdress supplier;
  supplier.Set("Northern Ceilings", "Ann", "1 Mill Road", "Unit 4", "Leeds", "UK", "0113",
               "ann@example.org");
  const CResultsGrid grid = CAddressTable::BuildGrid(supplier, CAdress());
  ASSERT_EQ(grid.GetRowCount(), 7);
  ASSERT_EQ(grid.GetColumnCount(), 4);
  EXPECT_EQ(grid.GetFixedRowCount(), 1);
  EXPECT_EQ(grid.GetItemText(0, 1), "Supplier");
  EXPECT_EQ(grid.GetItemText(0, 3), "Client");
  const char* labels[] = {"Company Name",    "Contact:", "Street Address",
                          "City & Zip Code", "Phone",    "Email"};
  const char* values[] = {"Northern Ceilings", "Ann", "1 Mill Road", "Leeds", "0113",
                          "ann@example.org"};
  for (int r = 1; r < 7; ++r) {
    EXPECT_EQ(grid.GetItemText(r, 0), labels[r - 1]);
    EXPECT_EQ(grid.GetItemText(r, 2), labels[r - 1]);
    EXPECT_EQ(grid.GetItemText(r, 1), values[r - 1]);
    // An empty client address leaves its cells empty.
    EXPECT_EQ(grid.GetItemText(r, 3), "");
  }
}

TEST(AddressTable, PrintsInPartsUntilFinished) {
  CQuantoraDoc doc;
  CAddressTable table(doc);
  QImage image(2000, 2000, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  CDrawContext dc(painter, true);
  const int whole = table.RemainingHeight(dc, 1800);
  EXPECT_EQ(whole, 7 * table.RowHeight());
  // Room for three rows only: the rest stays for the next page.
  const int used = table.PrintPart(dc, QRect(QPoint(0, 0), QPoint(1800, 3 * table.RowHeight())));
  EXPECT_EQ(used, 3 * table.RowHeight());
  EXPECT_FALSE(table.IsFinished());
  EXPECT_EQ(table.RemainingHeight(dc, 1800), 4 * table.RowHeight());
  table.PrintPart(dc, QRect(QPoint(0, 0), QPoint(1800, 1900)));
  EXPECT_TRUE(table.IsFinished());
  painter.end();
  // The heading row is shaded.
  int grey = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < 1800; x += 50)
      if (image.pixel(x + 20, y) == qRgb(230, 230, 230)) ++grey;
  EXPECT_GT(grey, 0);
}

}  // namespace
