/*
 * Builds the seven-by-four address table once from the document's supplier and client addresses,
 * then prints it in slices. PrintPart draws as many whole rows as fit in the area it is given and
 * keeps the next row in m_nextRow, so a later call carries on from that row on the next page.
 * RemainingHeight reports the height of the rows still to print. The drawing mapping has y
 * pointing up, so rows step downwards from the area's bottom coordinate, and each text is flipped
 * so that it reads upright.
 */
#include "results/ui/addresstable.h"

#include <QFontMetrics>
#include <QPainter>

#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "geometry/drawcontext.h"
#include "platform/stringtable.h"
#include "settings/adress.h"

QUANTORA_STRINGS(addresstable, {{17719, "Supplier"},
                                {17720, "Client"},
                                {32885, "Company Name"},
                                {18506, "Contact:"},
                                {17715, "Street Address"},
                                {17716, "City & Zip Code"},
                                {17717, "Phone"},
                                {17718, "Email"}})

namespace {

QFont TableFont(bool bold) {
  QFont font(CQuantoraApp::Instance().GetLanguageFontFace());
  font.setPixelSize(CAddressTable::kTextHeight);
  font.setBold(bold);
  return font;
}

}  // namespace

CAddressTable::CAddressTable(CQuantoraDoc& document)
    : m_grid(BuildGrid(document.GetUserAdress(), document.GetCustomerAdress())) {}

// Row 0 is the heading, with "Supplier" in column 1 and "Client" in column 3. Rows 1 to 6 hold a
// label in column 2*i and the value in column 2*i+1. For example, the client's street lands in row
// 3, column 3. The six labels match the kRows-1 rows that the loop fills.
CResultsGrid CAddressTable::BuildGrid(const CAdress& supplier, const CAdress& client) {
  CResultsGrid grid;
  grid.SetRowCount(kRows);
  grid.SetColumnCount(kColumns);
  grid.SetFixedRowCount(1);
  grid.SetItemText(0, 1, CStringTable::Load(17719));
  grid.SetItemText(0, 3, CStringTable::Load(17720));
  const int labels[] = {32885, 18506, 17715, 17716, 17717, 17718};
  const CAdress* addresses[] = {&supplier, &client};
  for (int i = 0; i < 2; ++i) {
    const CAdress& a = *addresses[i];
    const QString values[] = {a.GetCompany(), a.GetContactName(), a.GetStreet(),
                              a.GetTown(),    a.GetTelFax(),      a.GetEmail()};
    for (int r = 0; r < kRows - 1; ++r) {
      grid.SetItemText(r + 1, 2 * i, CStringTable::Load(labels[r]));
      grid.SetItemText(r + 1, 2 * i + 1, values[r]);
    }
  }
  return grid;
}

// The row height is the line height of the plain table font plus 6 units of padding.
int CAddressTable::RowHeight() const { return QFontMetrics(TableFont(false)).height() + 6; }

// Neither the context nor the width changes the result. After 3 rows have been printed, it gives 4
// row heights.
int CAddressTable::RemainingHeight(CDrawContext& dc, int width) {
  (void)dc;
  (void)width;
  return (kRows - m_nextRow) * RowHeight();
}

int CAddressTable::PrintPart(CDrawContext& dc, const QRect& area) {
  QPainter& painter = dc.Painter();
  const QRect box = area.normalized();
  const int rowHeight = RowHeight();
  const int columnWidth = box.width() / kColumns;
  int top = box.bottom();  // y up: rows go downwards from the top edge
  int used = 0;
  painter.save();
  // Only whole rows are drawn. When not even one row fits, it returns 0 and m_nextRow stays the
  // same, so the next call starts that row again.
  while (m_nextRow < kRows && top - rowHeight >= box.top()) {
    const bool heading = m_nextRow == 0;
    for (int c = 0; c < kColumns; ++c) {
      const QRect cell(box.left() + c * columnWidth, top - rowHeight, columnWidth, rowHeight);
      if (heading) painter.fillRect(cell, QColor(230, 230, 230));
      painter.setPen(QPen(Qt::black, 1));
      painter.drawRect(cell);
      const QString text = m_grid.GetItemText(m_nextRow, c);
      // Empty cells still get their border and, in the heading row, the grey fill.
      if (text.isEmpty()) continue;
      // Text upright in a y-up mapping.
      painter.save();
      // The origin moves to the cell's top edge and the y axis is mirrored. The text box from 0 to
      // rowHeight then covers the cell again with the text upright.
      painter.translate(cell.left() + 3, top);
      painter.scale(1.0, -1.0);
      painter.setFont(TableFont(heading));
      painter.drawText(QRect(0, 0, columnWidth - 6, rowHeight),
                       Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);
      painter.restore();
    }
    top -= rowHeight;
    used += rowHeight;
    ++m_nextRow;
  }
  painter.restore();
  // The result is the number of rows drawn times the row height.
  return used;
}
