/*
 * Builds a product's colour variants, picks the colour all grid pages can share, prices a variant
 * and looks up a product name by colour.
 */
#include "systemdialogs/colourchoice.h"

#include "ceiling/colordata.h"
#include "platform/database.h"
#include "systemdialogs/elementpricemodel.h"
#include "systemdialogs/gridrowfilter.h"

std::vector<ColourVariant> ColourVariants(const CColorData* data, const QString& key) {
  std::vector<ColourVariant> out;
  // A null colour table or the "#" key yields no variants.
  if (!data || key == QLatin1String("#")) return out;
  const CColorGroup* group = data->FindGroup(key);
  if (!group) return out;
  for (const auto& v : group->GetVariants())
    out.push_back({v->GetColour(), v->GetItemNumberExt(), double(v->GetPrice())});
  return out;
}

bool GridPageAcceptsColour(const QString& own, const QString& colour) {
  return own.isEmpty() || own == QLatin1String("#") || own == colour;
}

bool AllAcceptColour(const std::vector<QString>& otherColours, const QString& colour) {
  for (const QString& own : otherColours)
    if (!GridPageAcceptsColour(own, colour)) return false;
  return true;
}

int FirstSharedColour(const std::vector<ColourVariant>& variants,
                      const std::vector<QString>& otherColours) {
  if (variants.empty()) return -1;
  // With other pages {"", "white"} and variants {black, white}, the result is 1. With others
  // {"red"}, no variant is shared and the result falls back to 0.
  for (std::size_t i = 0; i < variants.size(); ++i)
    if (AllAcceptColour(otherColours, variants[i].colour)) return int(i);
  return 0;
}

double VariantPrice(const ColourVariant& variant, CLocalPrices* local, double globalDiscount) {
  return CElementPriceModel::ResolvePrice(local, variant.itemNrExt, variant.price, globalDiscount);
}

QString ItemNameByColour(CDatabase& db, const QString& table, const QString& itemNr,
                         const QString& colour) {
  // Only these three table names reach the query text; the values themselves are bound.
  if (table != QLatin1String("GRIDS") && table != QLatin1String("PANELS") &&
      table != QLatin1String("PERIMETER"))
    return {};
  // The colour is LIKE-escaped and wrapped in %, so it matches anywhere in COLOUR.
  auto rs = db.Query(QStringLiteral("SELECT NAME FROM ") + table +
                         QStringLiteral(" WHERE ITEM_NR = ? AND COLOUR LIKE ? ESCAPE '\\'"),
                     {itemNr, QStringLiteral("%") + EscapeLike(colour) + QStringLiteral("%")});
  if (!rs || rs->IsEOF()) return {};
  return rs->GetFieldString(QStringLiteral("NAME"));
}
