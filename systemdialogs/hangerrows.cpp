/*
 * Reads hanger products from the HANGERS table and narrows them for the hangers page.
 * ReadHangerRows loads the rows of an edge detail once. FilterHangers keeps the hangers that fit
 * the plenum depth and the main runner's keywords. HangerAccessories picks the rows that name a
 * chosen hanger, and HangerTooShort judges that hanger against the plenum. The filters read only
 * rows and keyword text, so they can run again on every context change without touching the
 * database.
 */
#include "systemdialogs/hangerrows.h"

#include <QLocale>

#include "geometry/stringhelpers.h"
#include "platform/database.h"
#include "platform/usermessages.h"
#include "systemdialogs/elementpricemodel.h"
#include "systemdialogs/gridrowfilter.h"
#include "systemdialogs/productrowfields.h"

namespace {

// Keyword tests are plain substring searches, so a key that is part of a longer word also matches.
bool Has(const QString& extra, const char* key) { return extra.contains(QLatin1String(key)); }

// The fallback is returned whenever the bracketed read fails, whatever the reader left in v.
double Number(const QString& extra, const char* key, double fallback) {
  double v = fallback;
  return ReadNumberInBrackets(extra, QString::fromLatin1(key), &v) ? v : fallback;
}

QString Text(const QString& extra, const char* key) {
  QString v;
  return ReadTextInBrackets(extra, QString::fromLatin1(key), &v) ? v : QString();
}

}  // namespace

std::vector<HangerRow> ReadHangerRows(CDatabase& db, const QString& edgeCode,
                                      const std::function<QString(const QString&)>& extra) {
  std::vector<HangerRow> rows;
  // The edge code is bound with its LIKE wildcards escaped and wrapped in %, so "HN3" becomes
  // %HN3% and matches anywhere in FOR_EDGE_DETAIL.
  auto rs = db.Query(
      QStringLiteral("SELECT DISTINCT * FROM HANGERS WHERE FOR_EDGE_DETAIL LIKE ? ESCAPE '\\'"),
      {QStringLiteral("%") + EscapeLike(edgeCode) + QStringLiteral("%")});
  // A failed query gives no rows rather than an error.
  if (!rs) return rows;
  const CProductRowFields row(*rs);
  const auto text = [&](const char* f) { return row.Text(f); };
  const auto number = [&](const char* f) { return row.Number(f); };
  const auto length = [&](const char* f) { return row.Length(f); };
  for (; !rs->IsEOF(); rs->MoveNext()) {
    HangerRow r;
    r.itemNr = CElementPriceModel::NormaliseItemNr(text("ITEM_NR"));
    r.name = text("NAME");
    r.forEdgeDetail = text("FOR_EDGE_DETAIL");
    r.forHanger = text("FOR_HANGER");
    r.minLength = length("LENGTH_MIN");
    r.maxLength = length("LENGTH_MAX");
    r.height = length("HEIGHT");
    r.price = number("PRICE");
    r.instTime = number("INST_TIME");
    r.gauge = number("GAUGE");
    if (extra) r.extra = extra(r.itemNr);
    CUserMessages packaging;
    // Each row's packaging messages are shown as soon as that row is loaded.
    r.carton.LoadFromRecord(*rs, true, &packaging);
    ShowMessages(packaging);
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<HangerRow> FilterHangers(const std::vector<HangerRow>& rows, const HangerContext& c) {
  const bool band = Has(c.mainExtra, "Bandraster");
  const bool mainNonCorrosive = Has(c.mainExtra, "NonCorrosive");
  const bool mainV2 = Has(c.mainExtra, "HookOn3_V2");
  std::vector<HangerRow> out;
  // Each row is copied, so the MinDepth/MaxDepth overrides below change only the returned rows,
  // not the input.
  for (HangerRow r : rows) {
    const double factor = Number(r.extra, "Expandable", 1.0);
    const QString corridorFor = Text(r.extra, "Corridor");
    // A corridor row needs a non-empty Corridor value contained in the main runner's item number;
    // such a row escapes the exclusion below and the depth test.
    const bool corridor =
        Has(r.extra, "Corridor") && !corridorFor.isEmpty() && c.mainItemNr.contains(corridorFor);
    // With a plank layout without grid, system type 5, edge detail index 0, module side above 2100
    // and that main runner item number, only corridor rows remain.
    if (c.plankLayoutWithoutGrid && c.systemType == 5 && c.edgeDetailIndex == 0 &&
        c.moduleMaxSide > 2100.0 && c.mainItemNr.contains(QLatin1String("527196")) && !corridor)
      continue;
    if (Has(r.extra, "ForMR") && !c.mainItemNr.contains(Text(r.extra, "ForMR"))) continue;
    if (Has(r.extra, "MinDepth") && Has(r.extra, "MaxDepth")) {
      r.minLength = Number(r.extra, "MinDepth", r.minLength);
      r.maxLength = Number(r.extra, "MaxDepth", r.maxLength);
    }
    // Example: lengths 300 to 1000 with Expandable 1.5 fit a plenum of 1400 (300 ≤ 1400 ≤ 1500)
    // but not 1600; a plenum depth of 0 or less lets every row through.
    const bool plenumFits =
        c.plenumDepth <= 0 ||
        (r.minLength <= c.plenumDepth && c.plenumDepth <= r.maxLength * factor) || corridor;
    if (!plenumFits) continue;
    // Without Bandraster on the main runner, the row's NonCorrosive keyword must match the main
    // runner's; with it, only Bandraster rows qualify, and a MaxWidth below the main runner height
    // excludes the row.
    if (!band) {
      if (Has(r.extra, "NonCorrosive") != mainNonCorrosive) continue;
    } else {
      if (!Has(r.extra, "Bandraster")) continue;
      if (Has(r.extra, "MaxWidth") && Number(r.extra, "MaxWidth", 0) < c.mainHeight) continue;
    }
    if (c.edgeCode == QLatin1String("HN3") && Has(r.extra, "HookOn3_V2") != mainV2) continue;
    out.push_back(r);
  }
  return out;
}

std::vector<HangerRow> HangerAccessories(const std::vector<HangerRow>& rows,
                                         const HangerRow& hanger, const HangerContext& c) {
  const bool band = Has(c.mainExtra, "Bandraster");
  std::vector<HangerRow> out;
  if (hanger.itemNr.isEmpty()) return out;
  for (const HangerRow& r : rows) {
    QString list = r.forHanger;
    const QString more = Text(r.extra, "Accessories");
    // FOR_HANGER and the optional Accessories value are joined into one comma list: "A1,A2" plus
    // "B7" gives "A1,A2,B7".
    if (!more.isEmpty()) list += (list.isEmpty() ? QString() : QStringLiteral(",")) + more;
    for (const QString& token : list.split(QLatin1Char(','))) {
      // Item numbers are compared without blanks on both sides.
      if (token.isEmpty() || !CElementPriceModel::SameItemNr(token, hanger.itemNr)) continue;
      // A Connection row is offered only when the plenum is at least as deep as the hanger's
      // maximum length.
      if (Has(r.extra, "Connection") && c.plenumDepth < hanger.maxLength) continue;
      // Without a band main runner, Bandraster rows appear only if also marked Normal; with one,
      // only Bandraster rows appear, and their height must equal the main runner's unless
      // IgnoreHeight is set.
      if (!band) {
        if (Has(r.extra, "Bandraster") && !Has(r.extra, "Normal")) continue;
      } else if (!Has(r.extra, "Bandraster") ||
                 (!Has(r.extra, "IgnoreHeight") && r.height != c.mainHeight)) {
        continue;
      }
      out.push_back(r);
    }
  }
  return out;
}

bool HangerTooShort(const HangerRow& hanger, const std::vector<HangerRow>& accessories,
                    const HangerContext& c) {
  if (hanger.itemNr.isEmpty() || c.plankLayoutWithoutGrid) return false;
  // Example: a maximum length of 1500 in a plenum of 1800 is too short unless an accessory carries
  // Connection; 1800 or more never is.
  if (!(hanger.maxLength < c.plenumDepth)) return false;
  for (const HangerRow& a : accessories)
    if (Has(a.extra, "Connection")) return false;
  return true;
}
