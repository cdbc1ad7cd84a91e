#pragma once
// The colour list of a grid, panel or perimeter page: the colour variants of
// the chosen product, their prices, the one colour that all grid components
// of a sheet share, and the product name of a colour.

#include <QString>
#include <vector>

class CColorData;
class CDatabase;
class CLocalPrices;

struct ColourVariant {
  QString colour;
  QString itemNrExt;
  double price = 0;  // catalogue price
};

// The variants of the product whose catalogue item number is `key`, in the
// catalogue's order; empty for "#" or an unknown key (the page then shows
// kUnknownColour alone).
std::vector<ColourVariant> ColourVariants(const CColorData* data, const QString& key);
inline constexpr const char* kUnknownColour = "- ??? -";

// A grid page with colour `own` accepts `colour` when it has none yet ("" or
// "#") or the same one.
bool GridPageAcceptsColour(const QString& own, const QString& colour);
// Every other grid page accepts `colour`.
bool AllAcceptColour(const std::vector<QString>& otherColours, const QString& colour);
// The index of the colour a grid page starts with: the first variant all
// other grid pages accept, else the first; -1 without variants.
int FirstSharedColour(const std::vector<ColourVariant>& variants,
                      const std::vector<QString>& otherColours);

// Price of a variant: the local price of its extended item number, else the
// catalogue price less the global discount (percent).
double VariantPrice(const ColourVariant& variant, CLocalPrices* local, double globalDiscount);

// NAME of the first row of `table` (GRIDS, PANELS or PERIMETER) with that
// item number whose COLOUR contains `colour`; "" when none or for another
// table. Values are bound; wildcards in the colour match only themselves.
QString ItemNameByColour(CDatabase& db, const QString& table, const QString& itemNr,
                         const QString& colour);
