/*
 * Filters the accessory rows offered for a main runner by marks found as substrings in the
 * extra-information texts.
 */
#include "systemdialogs/accessoryrows.h"

#include "ceiling/accessories.h"

namespace {
// Case-sensitive substring test.
bool Has(const QString& text, const char* word) { return text.contains(QLatin1String(word)); }
}  // namespace

bool AccessoryListClosed(const AccessoryContext& c) {
  return (c.edgeCode.contains(QLatin1String("H2J2")) ||
          c.edgeCode.contains(QLatin1String("QV2"))) &&
         (c.type == CAccessories::TypeMainRunnerConnectors ||
          c.type == CAccessories::TypeWallConnector) &&
         !Has(c.mainExtra, "Bandraster");
}

bool AccessoryFits(const QString& rowExtra, double gaugeMm, const AccessoryContext& c) {
  if (c.edgeCode == QLatin1String("HN3")) {
    const bool mainV2 = Has(c.mainExtra, "HookOn3_V2");
    const bool rowV2 = Has(rowExtra, "HookOn3_V2");
    const bool rowV1 = Has(rowExtra, "HookOn3_V1");
    // A row passes when its V2 mark matches the main runner's, or when the main runner lacks V2
    // and the row carries both V1 and V2. A V2-only row under a non-V2 main runner is refused.
    if (!(mainV2 == rowV2 || (!mainV2 && rowV2 && rowV1))) return false;
  }
  if (Has(rowExtra, "NonCorrosive") != Has(c.mainExtra, "NonCorrosive")) return false;
  if (Has(c.mainExtra, "Bandraster") && gaugeMm != c.mainHeight) return false;
  return true;
}
