/*
 * Reads the grid components of one kind from the GRIDS table and narrows them to the ones a grid
 * page may list. A dialog caption id picks both the component kind and the GRID_TYPE text searched
 * for. ReadGridRows turns each record into a GridRow with its lengths in mm and its packaging
 * loaded. FilterGridRows then applies edge detail, length, system, corrosion and slot rules from a
 * GridFilter, keeping the first row of each normalised item number. Extra product text comes from
 * the filter's extra callback, keyed by item number and component code.
 */
#include "systemdialogs/gridrowfilter.h"

#include <QLocale>
#include <QSet>
#include <cmath>

#include "geometry/rounding.h"
#include "platform/database.h"
#include "platform/units.h"
#include "platform/usermessages.h"
#include "systemdialogs/elementpricemodel.h"

namespace {

double Number(const CRecordset& rs, const char* field) {
  // Parsed in the C locale after trimming, so a decimal point is always '.'. Text that does not
  // parse yields 0.
  return QLocale::c().toDouble(rs.GetFieldString(QString::fromLatin1(field)).trimmed());
}

// A length of the table in mm; "I" rows are in inches.
double Length(const CRecordset& rs, const char* field, bool inches) {
  const double v = Number(rs, field);
  // Only the unit changes: 48 in becomes 1219.2 mm.
  return inches ? v * units::kMmPerInch : v;
}

bool Contains(const QString& text, const QString& part) {
  return text.contains(part, Qt::CaseInsensitive);
}

// The two numbers after the edge code in extra text "...F:1200:-1...".
bool ModuleInRange(const QString& extra, const QString& code, double side) {
  // Example: extra "F:1200:-1", code "F", side 1000. Here low is 1200, so the result is false,
  // while side 1300 gives true. A high of -1, or no second colon, leaves no upper bound.
  const int at = extra.indexOf(code);
  if (at < 0) return false;
  const int c1 = extra.indexOf(QLatin1Char(':'), at + code.size());
  if (c1 < 0) return false;
  const int c2 = extra.indexOf(QLatin1Char(':'), c1 + 1);
  auto number = [&](int from) {
    // The number runs over digits, '.' and '-' and stops at the next other character. An empty run
    // parses to 0.
    int end = from;
    while (end < extra.size() && (extra[end].isDigit() || extra[end] == QLatin1Char('.') ||
                                  extra[end] == QLatin1Char('-')))
      ++end;
    return QLocale::c().toDouble(extra.mid(from, end - from));
  };
  const double low = number(c1 + 1);
  const double high = c2 < 0 ? -1.0 : number(c2 + 1);
  return side >= low && (high == -1.0 || side <= high);
}

}  // namespace

GridComponent GridComponentOfCaption(int captionId) {
  // Each listed caption id maps to one component kind; any other id counts as Special.
  switch (captionId) {
    case 149:
      return GridComponent::MainRunner;
    case 155:
      return GridComponent::Channel;
    case 141:
      return GridComponent::LongCrossTee;
    case 137:
    case 163:
      return GridComponent::ShortCrossTee;
    default:
      return GridComponent::Special;
  }
}

QString GridTypeOfCaption(int captionId) {
  // Uses the same mapping as GridComponentOfCaption. These codes are matched as substrings of
  // GRID_TYPE.
  switch (captionId) {
    case 149:
      return QStringLiteral("MR");
    case 155:
      return QStringLiteral("MCH");
    case 141:
      return QStringLiteral("LCT");
    case 137:
    case 163:
      return QStringLiteral("SCT");
    default:
      return QStringLiteral("SCG");
  }
}

QString EscapeLike(const QString& text) {
  QString out;
  for (QChar c : text) {
    // Escapes LIKE wildcards and the escape character itself, so the type code matches literally
    // under ESCAPE '\'.
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
      out.append(QLatin1Char('\\'));
    out.append(c);
  }
  return out;
}

std::vector<GridRow> ReadGridRows(CDatabase& db, int captionId) {
  std::vector<GridRow> rows;
  auto rs = db.Query(
      QStringLiteral("SELECT DISTINCT * FROM GRIDS WHERE GRID_TYPE LIKE ? ESCAPE '\\'"),
      {QStringLiteral("%") + EscapeLike(GridTypeOfCaption(captionId)) + QStringLiteral("%")});
  // A failed query yields an empty list.
  if (!rs) return rows;
  for (; !rs->IsEOF(); rs->MoveNext()) {
    GridRow r;
    r.itemNr = rs->GetFieldString(QStringLiteral("ITEM_NR"));
    r.name = rs->GetFieldString(QStringLiteral("NAME"));
    r.colour = rs->GetFieldString(QStringLiteral("COLOUR"));
    r.gridType = rs->GetFieldString(QStringLiteral("GRID_TYPE"));
    r.forEdgeDetail = rs->GetFieldString(QStringLiteral("FOR_EDGE_DETAIL"));
    r.system = rs->GetFieldString(QStringLiteral("SYSTEM"));
    r.measurementSystem = rs->GetFieldString(QStringLiteral("MEASUREMENT_SYSTEM"));
    r.humidity = rs->GetFieldString(QStringLiteral("HUMIDITY"));
    // The unit is read per row, so one table can mix metric and imperial rows. Price and time are
    // not converted.
    const bool inches = r.measurementSystem.trimmed() == QLatin1String("I");
    r.exposed = Length(*rs, "EXPOSED", inches);
    r.length = Length(*rs, "LENGTH", inches);
    r.height = Length(*rs, "HEIGHT", inches);
    r.thickness = Length(*rs, "THICKNESS", inches);
    r.endSlots = Length(*rs, "F_L_SLOTS", inches);
    r.middleSlots = Length(*rs, "MIDDLE_SLOTS", inches);
    r.price = Number(*rs, "PRICE");
    r.instTime = Number(*rs, "INST_TIME");
    // Packaging messages are collected and shown separately for each row.
    CUserMessages packaging;
    r.carton.LoadFromRecord(*rs, true, &packaging);
    ShowMessages(packaging);
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<GridRow> FilterGridRows(const std::vector<GridRow>& rows, const GridFilter& f) {
  const GridComponent kind = GridComponentOfCaption(f.captionId);
  const bool channel = kind == GridComponent::Channel;
  auto extra = [&](const QString& item, const char* sub) {
    // Without a callback the extra text is empty, so no "NonCorrosive", "Bandraster" or edge code
    // is ever found in it.
    return f.extra ? f.extra(item, QString::fromLatin1(sub)) : QString();
  };
  // In a neighbour-free layout the cross tees skip the main-system and corrosion match and the
  // long-plank slot rule. The system text is matched case-insensitively.
  const bool neighbourSystemsFree = Contains(f.systemText, QStringLiteral("H2J2")) ||
                                    Contains(f.systemText, QStringLiteral("QV2")) ||
                                    f.plankLayoutWithoutGrid;
  const bool mainNonCorrosive =
      !f.mainItemNr.isEmpty() && extra(f.mainItemNr, "MR").contains(QLatin1String("NonCorrosive"));

  std::vector<GridRow> out;
  QSet<QString> seen;
  for (const GridRow& r : rows) {
    const QString item = CElementPriceModel::NormaliseItemNr(r.itemNr);
    // Edge detail, length and neighbour system (the list's base filter).
    if (f.useEdgeFilter && !channel) {
      if (!r.forEdgeDetail.contains(f.edgeCode, Qt::CaseInsensitive)) continue;
      if (kind == GridComponent::LongCrossTee) {
        // Long cross tees may be longer than asked, with 0.005 mm of slack below. Short cross tees
        // must match within 0.05 mm.
        if (r.length < f.longLength - 0.005) continue;
        if (!f.shortSystem.isEmpty() && r.system != f.shortSystem) continue;
      } else if (kind == GridComponent::ShortCrossTee) {
        if (std::fabs(r.length - f.shortLength) > 0.05) continue;
        if (!f.longSystem.isEmpty() && r.system != f.longSystem) continue;
      }
    }
    const bool rowIsMainRunner = r.gridType.contains(QLatin1String("MR"));
    if (kind == GridComponent::LongCrossTee) {
      if (!rowIsMainRunner) {
        // The catalogue's length against the whole length asked for, both in
        // the row's own unit: an imperial row is in inches, and 48 in is
        // 1219.2 mm, no whole number of millimetres.
        if (r.measurementSystem.trimmed() == QLatin1String("I")) {
          // Example: longLength 1219.2 rounds to 48, and a row of 1219.2 mm gives 48.00, so the
          // row is kept. A metric row of 1200 is compared with floor(1200.4), which is also 1200.
          if (RoundHalfUp(r.length / units::kMmPerInch, 2) !=
              RoundHalfUp(f.longLength / units::kMmPerInch, 0))
            continue;
        } else if (RoundHalfUp(r.length, 2) != std::floor(f.longLength)) {
          continue;
        }
        // For long planks, a row with less than 1800 mm between middle slots is dropped.
        if (f.longPlank && !neighbourSystemsFree && r.middleSlots < 1800.0) continue;
      } else {
        const QString e = extra(item, "MR");
        // A main runner is offered as a long cross tee only in system type 5, when its MR text
        // holds the edge code with a range that includes moduleMaxSide.
        if (!e.contains(f.edgeCode) || f.systemType != 5 ||
            !ModuleInRange(e, f.edgeCode, f.moduleMaxSide))
          continue;
      }
    }
    if (kind == GridComponent::LongCrossTee || kind == GridComponent::ShortCrossTee) {
      if (!neighbourSystemsFree) {
        if (!f.mainSystem.isEmpty() && !f.mainSystem.contains(r.system)) continue;
        if (!f.mainItemNr.isEmpty() && f.captionId != 163) {
          const bool rowNonCorrosive =
              extra(item, kind == GridComponent::LongCrossTee ? "LCT" : "SCT")
                  .contains(QLatin1String("NonCorrosive"));
          // A cross tee must share the main runner's non-corrosive mark, or its lack. Caption 163
          // skips this check.
          if (rowNonCorrosive != mainNonCorrosive) continue;
        }
      }
    }
    // The item number is marked as seen before the slot and Bandraster checks, so a row dropped by
    // them still hides later rows with the same item number.
    if (seen.contains(item)) continue;
    seen.insert(item);
    if (f.systemType != 5 && r.middleSlots != 0.0 && f.shortLength > 0) {
      // Example: shortLength 600 with middle slots 300 gives 2.00, so the row is kept; slots of
      // 400 give 1.50, so it is dropped.
      const double ratio = RoundHalfUp(f.shortLength / r.middleSlots, 2);
      if (ratio != std::floor(ratio)) continue;
    }
    if (kind == GridComponent::MainRunner && f.systemType == 4 &&
        extra(item, "MR").contains(QLatin1String("Bandraster")))
      continue;
    out.push_back(r);
  }
  return out;
}
