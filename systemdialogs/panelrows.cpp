/*
 * Reads the PANELS table into PanelRow values, narrows them to the panels that fit a ceiling
 * system, and builds the text a panel shows in a list. ReadPanelRows reads every row and gives
 * each the base name of its item number. FilterPanelRows then picks rows by type, edge detail,
 * size and range. FormatPanelName and PanelNameByColour add edge and size to a name.
 */
#include "systemdialogs/panelrows.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <cmath>

#include "ceiling/gridsettings.h"
#include "geometry/numbertext.h"
#include "geometry/rounding.h"
#include "platform/database.h"
#include "platform/units.h"
#include "platform/usermessages.h"
#include "systemdialogs/colourchoice.h"
#include "systemdialogs/elementpricemodel.h"
#include "systemdialogs/gridrowfilter.h"
#include "systemdialogs/itemssheet.h"
#include "systemdialogs/productrowfields.h"

namespace {

// The panel of the record `rs` stands on (its base name not yet known).
PanelRow ReadPanelRow(const CRecordset& rs) {
  const CProductRowFields row(rs);
  const auto text = [&](const char* f) { return row.Text(f); };
  const auto number = [&](const char* f) { return row.Number(f); };
  const auto length = [&](const char* f) { return row.Length(f); };
  PanelRow r;
  r.itemNr = CElementPriceModel::NormaliseItemNr(text("ITEM_NR"));
  r.name = text("NAME");
  r.panelType = text("PANEL_TYPE").trimmed();
  r.edgeDetail = text("EDGE_DETAIL");
  r.productRange = text("PRODUCT_RANGE");
  r.colour = text("COLOUR");
  r.humidity = text("HUMIDITY").trimmed();
  r.dataSheet = text("DATA_SHEET");
  r.fireRating = text("FIRE_RATING");
  r.surfaceDesc = text("SURFACE_DESC");
  // The packaging messages of each row are shown as soon as that row is read.
  CUserMessages packaging;
  r.carton.LoadFromRecord(rs, true, &packaging);
  ShowMessages(packaging);
  r.width = length("WIDTH");
  // Compares the raw number, so a WIDTH of 592.5 marks the row and a metric grid shows its width
  // with one decimal.
  r.widthFractional = number("WIDTH") != std::trunc(number("WIDTH"));
  r.length = length("LENGTH");
  r.thickness = length("THICKNESS");
  r.price = number("PRICE");
  r.instTime = number("INST_TIME");
  const auto decimals2 = [&](const char* f) {
    const QString t = text(f).trimmed();
    return t.isEmpty() ? QString() : FormatDecimals(t, 2);
  };
  r.soundAbsorption = decimals2("SOUND_ABSORPTION");
  r.soundAttenuation = decimals2("SOUND_ATTENUATION");
  // The column is spelled so in the product data.
  r.lightReflectance = decimals2("LIGTH_REFLECTANCE");
  // Only the row whose extension equals its item number carries a base name; ReadPanelRows spreads
  // it to the other rows of that number.
  if (text("ITEM_NR_EXT").trimmed() == text("ITEM_NR").trimmed()) r.baseName = r.name;
  return r;
}

}  // namespace

std::vector<PanelRow> ReadPanelRows(CDatabase& db) {
  std::vector<PanelRow> rows;
  auto rs = db.Query(QStringLiteral("SELECT * FROM PANELS ORDER BY NAME DESC"));
  if (!rs) return rows;
  for (; !rs->IsEOF(); rs->MoveNext()) rows.push_back(ReadPanelRow(*rs));
  QHash<QString, QString> names;
  // Rows come in descending NAME order, so of several base-name rows of one item number the first
  // in that order is kept. Items with none get an empty base name.
  for (const PanelRow& r : rows)
    if (!r.baseName.isEmpty() && !names.contains(r.itemNr)) names.insert(r.itemNr, r.baseName);
  for (PanelRow& r : rows) r.baseName = names.value(r.itemNr);
  return rows;
}

QString FormatPanelName(const QString& name, const PanelRow& row, bool imperialGrid,
                        int displayUnits) {
  // Millimetres only for a metric grid shown in mm or m; every other case divides by kMmPerInch.
  // An imperial grid gets two decimals for each size.
  const bool mm = !imperialGrid && units::IsMmOrMetres(displayUnits);
  const auto shown = [&](double v, int decimals) {
    return QLocale::c().toString(mm ? v : v / units::kMmPerInch, 'f', decimals);
  };
  const QString width = shown(row.width, imperialGrid ? 2 : (row.widthFractional ? 1 : 0));
  const QString length = shown(row.length, imperialGrid ? 2 : 0);
  const QString thickness = shown(row.thickness, imperialGrid ? 2 : 0);
  QString out = name;
  const QString edge = CGridSettings::EdgeDetailDisplayName(row.edgeDetail.trimmed());
  if (!out.toUpper().contains(QLatin1String("ELVO")) && !edge.isEmpty() &&
      !out.toUpper().contains(edge.toUpper()))
    out += QStringLiteral(", ") + edge;
  // Only the width text is searched, so a name that already holds "600" gets no size for a 600 mm
  // wide panel.
  if (!out.contains(width)) out += QStringLiteral(", ") + width + u'x' + length + u'x' + thickness;
  return out;
}

std::vector<PanelRow> FilterPanelRows(const std::vector<PanelRow>& rows, const PanelFilter& f) {
  const QString type = f.planks ? QStringLiteral("P") : QStringLiteral("T");
  const bool anyRange = f.productRange.isEmpty() || f.productRange == itemssheet::AllFilter();
  // Edge detail and size are checked only when both module sizes are set; otherwise every row of
  // the type and range passes.
  const bool sized = f.moduleWidth != 0 && f.moduleLength != 0;
  const double w = RoundHalfUp(f.panelWidth, 2), l = RoundHalfUp(f.panelLength, 2);
  std::vector<PanelRow> out;
  QSet<QString> seen;
  for (const PanelRow& r : rows) {
    if (r.panelType != type) continue;
    if (sized && !r.edgeDetail.contains(f.edgeCode, Qt::CaseInsensitive)) continue;
    if (!anyRange && r.productRange.compare(f.productRange, Qt::CaseInsensitive) != 0) continue;
    // Both sides are rounded half up to two decimals before the exact comparison. Either
    // orientation fits: a 1200 x 600 row passes for a 600 x 1200 panel.
    const double rw = RoundHalfUp(r.width, 2), rl = RoundHalfUp(r.length, 2);
    if (sized && !((rw == w && rl == l) || (rw == l && rl == w))) continue;
    // Keeps the first row of each item number in table order.
    if (seen.contains(r.itemNr)) continue;
    seen.insert(r.itemNr);
    out.push_back(r);
  }
  return out;
}

bool GridRefusesHumidity(const QString& panelHumidity, const std::vector<QString>& gridHumidities) {
  // Only a panel of humidity "100" is ever refused. With grid classes "" and "90", the "90"
  // refuses it; with "" and "100", nothing does.
  if (panelHumidity.trimmed() != QLatin1String("100")) return false;
  for (const QString& h : gridHumidities)
    if (!h.trimmed().isEmpty() && h.trimmed() != panelHumidity.trimmed()) return true;
  return false;
}

QString PanelNameByColour(CDatabase& db, const QString& itemNr, const QString& colour,
                          bool imperialGrid, int displayUnits) {
  const QString name = ItemNameByColour(db, QStringLiteral("PANELS"), itemNr, colour);
  if (name.isEmpty()) return name;
  // The colour is wrapped in % so any COLOUR containing it matches. Only the first returned row
  // gives the edge and size; without one, the bare name is returned.
  auto rs = db.Query(
      QStringLiteral("SELECT * FROM PANELS WHERE ITEM_NR = ? AND COLOUR LIKE ? ESCAPE '\\'"),
      {itemNr, QStringLiteral("%") + EscapeLike(colour) + QStringLiteral("%")});
  if (!rs || rs->IsEOF()) return name;
  return FormatPanelName(name, ReadPanelRow(*rs), imperialGrid, displayUnits);
}
